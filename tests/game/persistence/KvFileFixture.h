#pragma once
// A private files directory and a content folder of its own for each test, a frozen clock, and an
// empty record cache. Records in these tests carry a "from" entry naming where they were written,
// so a load shows which source it came from.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/core/Clock.h"
#include "game/persistence/KvFileBodyHashtable.h"
#include "game/persistence/KvFileCodec.h"
#include "game/persistence/KvFileManager.h"
#include "game/persistence/SecuritySettings.h"
#include "platform/engine/Paths.h"
#include "platform/engine/Resources.h"
#include "support/TempDir.h"

namespace kvtest {

using kv::KvFileBodyHashtable;
using kv::KvFileData;
using kv::KvFileManager;
using kv::KvTable;

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline kv::KvFileCodec::ByteView View(const std::string& bytes) {
    return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

inline std::string AsText(const kv::KvFileCodec::Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// A record whose body is a KvFileBodyHashtable {"from": from} plus `extra`.
inline std::shared_ptr<KvFileData> Tagged(const std::string& from, KvTable extra = {}) {
    extra["from"] = from;
    return std::make_shared<KvFileData>("userData",
                                        kv::KvFileBody::Of(KvFileBodyHashtable(std::move(extra))));
}

// The "from" entry of a record's KvFileBodyHashtable body; "" when there is none.
inline std::string FromOf(const std::shared_ptr<KvFileData>& data) {
    if (!data) return "";
    auto body = data->fileBody.As<KvFileBodyHashtable>();
    if (!body) return "";
    auto it = body->fileBody.find("from");
    if (it == body->fileBody.end() || !std::holds_alternative<std::string>(it->second)) return "";
    return std::get<std::string>(it->second);
}

// The stored form of a record.
inline std::string Stored(const KvFileData& data) {
    return AsText(kv::KvFileCodec::Encode(data).Value());
}

// Enciphered arbitrary bytes: deciphers fine, parses as nothing.
inline std::string EncipheredPlain(const std::string& plain) {
    return AsText(kv::KvFileCodec::Encipher(View(plain)).Value());
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class KvFileFixture : public ::testing::Test {
  protected:
    testsupport::TempDir data;
    testsupport::TempDir content;
    const kv::DateTime now = kv::DateTime(2031, 5, 6, 7, 8, 9);

    void SetUp() override {
        std::filesystem::create_directories(content.File("config"));
        std::filesystem::copy_file(std::string(KV_CONTENT_DIR) + "/config/security.json",
                                   content.File("config/security.json"));
        engine::Paths::SetDataDir(data.Path());
        engine::Resources::SetContentDir(content.Path());
        kv::SecuritySettings::Reload();
        KvFileManager::ClearCache();
        KvFileManager::SetUserID("");
        kv::Clock::Freeze(now);
    }

    void TearDown() override {
        KvFileManager::ClearCache();
        KvFileManager::SetUserID("");
        kv::Clock::UseSystem();
        engine::Paths::Reset();
        engine::Resources::SetContentDir(KV_CONTENT_DIR);
        kv::SecuritySettings::Reload();
    }

    std::string Main(const std::string& name = "userData") const { return KvFileManager::MainFilePath(name); }
    std::string Backup(const std::string& name = "userData") const {
        return KvFileManager::BackupFilePath(name);
    }
    std::string Copy(const std::string& name = "userData") const { return KvFileManager::CopyFilePath(name); }

    void WriteShipped(const std::string& name, const std::string& bytes) const {
        content.Write("data/" + name + ".bytes", bytes);
    }
    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }
};

}  // namespace kvtest
