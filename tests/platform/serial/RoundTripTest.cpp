#include <gtest/gtest.h>

#include "Fixtures.h"
#include "platform/serial/GraphDump.h"

namespace serial_test {
namespace {

TEST(SerialRoundTrip, ProfileComesBackEqual) {
    Profile original = SampleProfile();
    original.cachedRank = 12;
    auto bytes = serial::Serialize(original);
    Profile loaded = serial::Deserialize<Profile>(bytes);
    EXPECT_EQ(loaded.cachedRank, -1) << "a member left out of the description must not travel";
    loaded.cachedRank = original.cachedRank;
    EXPECT_TRUE(loaded == original) << serial::DumpGraph(serial::ReadGraph(bytes));
}

}  // namespace
}  // namespace serial_test
