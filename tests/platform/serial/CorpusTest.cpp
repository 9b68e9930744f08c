// The committed fuzz corpus doubles as a store of old saves: the valid streams written by earlier
// builds must keep reading to the same values, and the broken ones must keep failing cleanly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Fixtures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace serial_test {
namespace {

const std::filesystem::path kCorpus = std::filesystem::path(KV_SOURCE_DIR) / "tests/platform/serial/corpus";

std::vector<uint8_t> Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SerialCorpus, SavesOfEarlierBuildsStillReadTheSame) {
    EXPECT_TRUE(serial::Deserialize<Profile>(Load(kCorpus / "valid_profile.bin")) == SampleProfile());
    EXPECT_TRUE(serial::Deserialize<AllPrimitives>(Load(kCorpus / "valid_primitives.bin")) ==
                SampleAllPrimitives());
    EXPECT_FALSE(serial::Deserialize<std::optional<Profile>>(Load(kCorpus / "valid_null_root.bin")));
    // Writing today gives the committed bytes: the stored layout has not drifted.
    EXPECT_EQ(serial::Serialize(SampleProfile()), Load(kCorpus / "valid_profile.bin"));
}

TEST(SerialCorpus, ValidFilesReadBrokenFilesFailAndTheFuzzTargetTakesAll) {
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kCorpus)) {
        std::string name = entry.path().filename().string();
        auto bytes = Load(entry.path());
        if (name.starts_with("valid_")) {
            EXPECT_NO_THROW(serial::ReadGraph(bytes)) << name;
        } else {
            EXPECT_THROW(serial::ReadGraph(bytes), serial::Error) << name;
        }
        EXPECT_EQ(LLVMFuzzerTestOneInput(bytes.data(), bytes.size()), 0) << name;
        ++files;
    }
    EXPECT_GE(files, 8u);
}

}  // namespace
}  // namespace serial_test
