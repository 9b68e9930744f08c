// Compares the library with the openssl command line on random data, both ways: what we encipher
// openssl must decipher, and what openssl enciphers we must decipher.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "CryptoTestHelpers.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/DesCbc.h"
#include "platform/crypto/Md5.h"
#include "platform/crypto/TripleDesEcb.h"

namespace crypto {
namespace {

namespace fs = std::filesystem;

// Covers empty input, both sides of the 8 byte block, whole blocks (8, 16 and 1000 bytes, which
// gain a full padding block) and partial ones.
constexpr size_t kLengths[] = {0, 1, 7, 8, 9, 16, 31, 1000};

// Runs the command in the shell and takes exit status 0 as success. Its output is thrown away, so
// callers get results through files.
bool Succeeds(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// Gives each test its own directory for the files exchanged with openssl. GoogleTest builds a new
// fixture for each test, so _rng starts from the same seed every time and the data does not depend
// on which tests ran before.
class OpenSslOracle : public ::testing::Test {
  protected:
    void SetUp() override {
        // The skip returns from SetUp at once and the test body is not run, but TearDown still is,
        // with _dir empty.
        if (!Succeeds("command -v openssl"))
            GTEST_SKIP() << "openssl is not on PATH; oracle comparison skipped";
        // The directory name is random so that runs at the same time do not share files, while the
        // data below comes from a fixed seed so that a mismatch can be repeated.
        std::random_device seed;
        std::string name = "kv_crypto_oracle_" + std::to_string(seed());
        _dir = fs::temp_directory_path() / name;
        fs::create_directories(_dir);
        _rng.seed(20240601);
    }
    void TearDown() override {
        std::error_code ignored;
        // An empty _dir means SetUp skipped before making one. With the error code overload, a
        // directory that cannot be removed does not throw here.
        if (!_dir.empty()) fs::remove_all(_dir, ignored);
    }

    // Quotes the full path for the shell, so that spaces in the temporary directory do not split
    // it into several arguments.
    std::string PathOf(const std::string& name) const {
        std::string quoted = "'";
        quoted += (_dir / name).string();
        quoted += '\'';
        return quoted;
    }

    void Write(const std::string& name, ByteView bytes) const {
        // Binary mode keeps the bytes unchanged, and the stream closes on return, so the file is
        // complete before openssl opens it.
        std::ofstream out(_dir / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    Bytes Read(const std::string& name) const {
        std::ifstream in(_dir / name, std::ios::binary);
        // A file that cannot be opened reads as empty. For zero length data that is also the right
        // answer, so OpenSsl has to check the exit status as well.
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Runs openssl on file `in`, writing file `out`; fails the test when openssl reports an error.
    // `dgst` takes its input file as a plain argument, the other commands after -in.
    Bytes OpenSsl(const std::string& args, const std::string& in, ByteView input, const std::string& out,
                  const std::string& inputFlag = "-in ") {
        Write(in, input);
        std::string command = "openssl " + args + " -out " + PathOf(out) + " " + inputFlag + PathOf(in);
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failure is recorded
        // here and the output is read anyway.
        EXPECT_TRUE(Succeeds(command)) << command;
        return Read(out);
    }

    fs::path _dir;
    std::mt19937 _rng;
};

TEST_F(OpenSslOracle, DesCbcAgreesBothWays) {
    // OpenSSL 3 keeps single DES in the legacy provider. Naming any provider stops the default one
    // from loading by itself, so both are listed.
    const std::string legacy = " -provider legacy -provider default";
    // An openssl that does not accept these options fails here too, and the test is skipped
    // instead of reporting a wrong cipher.
    if (!Succeeds("openssl list -cipher-algorithms" + legacy)) {
        GTEST_SKIP() << "openssl has no legacy provider for single DES";
    }
    for (size_t length : kLengths) {
        SCOPED_TRACE(length);
        Bytes plain = test::RandomBytes(_rng, length);
        Bytes key = test::RandomBytes(_rng, 8);
        Bytes iv = test::RandomBytes(_rng, 8);
        // With -K and -iv the key and iv are used as given, with no password or salt header, so
        // both ciphertexts can be compared byte for byte.
        std::string args = "enc -des-cbc -K " + ToHex(key) + " -iv " + ToHex(iv) + legacy;

        auto ours = EncryptDesCbc(plain, key, iv);
        ASSERT_TRUE(ours.Ok()) << ours.Error();
        EXPECT_EQ(OpenSsl(args + " -d", "ours.bin", ours.Value(), "ours.dec"), plain);

        Bytes theirs = OpenSsl(args, "plain.bin", plain, "theirs.bin");
        EXPECT_EQ(ToHex(theirs), ToHex(ours.Value()));
        auto back = DecryptDesCbc(theirs, key, iv);
        ASSERT_TRUE(back.Ok()) << back.Error();
        EXPECT_EQ(back.Value(), plain);
    }
}

TEST_F(OpenSslOracle, TwoKeyTripleDesEcbAgreesBothWays) {
    for (size_t length : kLengths) {
        SCOPED_TRACE(length);
        Bytes plain = test::RandomBytes(_rng, length);
        Bytes key = test::RandomBytes(_rng, 16);
        // In openssl, des-ede is two-key triple DES in ECB mode, so it takes the 16 byte key and
        // no iv.
        std::string args = "enc -des-ede -K " + ToHex(key);

        auto ours = EncryptTripleDesEcb(plain, key);
        ASSERT_TRUE(ours.Ok()) << ours.Error();
        EXPECT_EQ(OpenSsl(args + " -d", "ours.bin", ours.Value(), "ours.dec"), plain);

        Bytes theirs = OpenSsl(args, "plain.bin", plain, "theirs.bin");
        EXPECT_EQ(ToHex(theirs), ToHex(ours.Value()));
        auto back = DecryptTripleDesEcb(theirs, key);
        ASSERT_TRUE(back.Ok()) << back.Error();
        EXPECT_EQ(back.Value(), plain);
    }
}

TEST_F(OpenSslOracle, Md5Agrees) {
    for (size_t length : kLengths) {
        SCOPED_TRACE(length);
        Bytes data = test::RandomBytes(_rng, length);
        // With -binary, dgst writes the 16 raw digest bytes instead of a line of text, and ToHex
        // brings them into the form of Md5Hex.
        EXPECT_EQ(ToHex(OpenSsl("dgst -md5 -binary", "data.bin", data, "digest.bin", "")), Md5Hex(data));
    }
}

TEST_F(OpenSslOracle, Base64AgreesBothWays) {
    for (size_t length : kLengths) {
        SCOPED_TRACE(length);
        Bytes data = test::RandomBytes(_rng, length);
        std::string ours = Base64Encode(data);

        // The -A option keeps the text on one line. A newline at the end is removed before the
        // comparison and before Base64Decode, which refuses line breaks.
        Bytes theirs = OpenSsl("base64 -A", "data.bin", data, "data.txt");
        while (!theirs.empty() && theirs.back() == '\n') theirs.pop_back();
        EXPECT_EQ(ToText(theirs), ours);

        EXPECT_EQ(OpenSsl("base64 -d -A", "ours.txt", ToBytes(ours), "ours.bin"), data);
        auto back = Base64Decode(ToText(theirs));
        ASSERT_TRUE(back.Ok()) << back.Error();
        EXPECT_EQ(back.Value(), data);
    }
}

}  // namespace
}  // namespace crypto
