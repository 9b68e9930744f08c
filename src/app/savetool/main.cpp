// savetool: reads and writes the player's save files through the game's own save code.
//
//   savetool [--content-dir DIR] decode FILE             the stored record as JSON
//   savetool [--content-dir DIR] encode JSON OUT         a stored file from that JSON
//   savetool [--content-dir DIR] check FILE              whether the file loads, and why not
//   savetool [--content-dir DIR] load --data-dir DIR     the game's load chain on a data directory
//   savetool [--content-dir DIR] store JSON --data-dir DIR   save a profile as the game does
//
// Exit codes: 0 done, 1 a file that does not load (one line on stderr says why), 2 bad arguments.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/catalog/KvConst.h"
#include "game/persistence/KvFileManager.h"
#include "game/persistence/ProfileJson.h"
#include "game/persistence/ProfileTypes.h"
#include "game/persistence/SecuritySettings.h"
#include "platform/engine/Paths.h"
#include "platform/engine/Resources.h"

namespace {

using kv::KvFileData;
using kv::KvFileManager;

constexpr const char* kProfileName = "userData";
constexpr int kBadFile = 1;
constexpr int kBadArguments = 2;

const char* const kUsage =
    "usage: savetool [--content-dir DIR] decode FILE | encode JSON OUT | check FILE |\n"
    "                load --data-dir DIR | store JSON --data-dir DIR\n";

int Usage(const std::string& why) {
    std::cerr << "savetool: " << why << "\n" << kUsage;
    return kBadArguments;
}

int Fail(const std::string& why) {
    std::cerr << "savetool: " << why << "\n";
    return kBadFile;
}

bool IsProfile(const std::shared_ptr<KvFileData>& data) {
    return data && data->fileBody.Is<UserData>();
}

// The record in a file, which must be a profile.
kv::KvFileResult<std::shared_ptr<KvFileData>> ReadProfileFile(const std::string& path) {
    using R = kv::KvFileResult<std::shared_ptr<KvFileData>>;
    auto read = KvFileManager::readKvFileData(path);
    if (!read) return read;
    if (!read.Value()) return R::Failure(path + ": the file holds a stored null, not a profile");
    if (!IsProfile(read.Value())) {
        const auto* type = read.Value()->fileBody.Type();
        return R::Failure(path + ": the record holds " +
                          (type ? "a " + type->Name() : std::string("no body")) + ", not a profile");
    }
    return read;
}

int PrintRecord(const KvFileData& record) {
    auto json = kv::ProfileJson::Write(record);
    if (!json) return Fail(json.Error());
    std::cout << json.Value().dump(2) << "\n";
    return 0;
}

kv::KvFileResult<std::shared_ptr<KvFileData>> ReadJsonFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return kv::KvFileResult<std::shared_ptr<KvFileData>>::Failure(path + ": cannot open");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto record = kv::ProfileJson::Parse(text);
    if (!record) return kv::KvFileResult<std::shared_ptr<KvFileData>>::Failure(path + ": " + record.Error());
    return record;
}

int Decode(const std::string& file) {
    auto record = ReadProfileFile(file);
    if (!record) return Fail(record.Error());
    return PrintRecord(*record.Value());
}

int Encode(const std::string& jsonFile, const std::string& out) {
    auto record = ReadJsonFile(jsonFile);
    if (!record) return Fail(record.Error());
    // The header is written as the JSON gives it (writeKvFileData would stamp the write time), so
    // a file built from JSON decodes back to the same JSON.
    auto written = KvFileManager::EncryptAndSerialize(out, *record.Value());
    if (!written) return Fail(written.Error());
    return 0;
}

int Check(const std::string& file) {
    auto record = ReadProfileFile(file);
    if (!record) return Fail(record.Error());
    std::cout << file << ": loads (profile '" << record.Value()->fileName << "')\n";
    return 0;
}

// Which stored source getFileData took: the first of main, backup, shipped default that reads as a
// record, which is the order it tries them in.
std::string SourceOf(const std::string& name) {
    if (KvFileManager::readKvFileData(KvFileManager::MainFilePath(name))) return "main";
    if (KvFileManager::readKvFileData(KvFileManager::BackupFilePath(name))) return "backup";
    return "shipped default";
}

int Load() {
    KvFileManager::ClearCache();
    auto data = KvFileManager::getFileData(kProfileName);
    std::string source = data ? SourceOf(kProfileName) : "";
    // A record of another type where the profile belongs is no profile: the backup, then the
    // shipped default, take its place, as they do for a file that does not read at all.
    if (!IsProfile(data)) {
        data = KvFileManager::getFileDataFromBackup(kProfileName);
        source = "backup";
    }
    if (!IsProfile(data)) {
        data = KvFileManager::getOriginalFileData(kProfileName);
        source = "shipped default";
    }
    if (!IsProfile(data))
        return Fail("no profile loads from " + engine::Paths::DataDir() + " or the shipped default");
    std::cout << "source: " << source << "\n";
    return PrintRecord(*data);
}

int Store(const std::string& jsonFile) {
    auto record = ReadJsonFile(jsonFile);
    if (!record) return Fail(record.Error());
    record.Value()->fileBody.As<UserData>()->version = KvConst::dataVer;
    KvFileManager::ClearCache();
    KvFileManager::InsertFileDataToCache(kProfileName, record.Value());
    KvFileManager::writeCacheFile(kProfileName);
    // The safe save keeps the old files when it cannot write; say so instead of pretending.
    const std::string main = KvFileManager::MainFilePath(kProfileName);
    auto back = ReadProfileFile(main);
    if (!back || back.Value()->writeTime != record.Value()->writeTime)
        return Fail("the save did not reach " + main);
    std::cout << "stored " << main << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> words;
    std::string dataDir;
    std::string contentDir;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--data-dir" || a == "--content-dir") {
            if (i + 1 >= argc) return Usage(a + " needs a directory");
            (a == "--data-dir" ? dataDir : contentDir) = argv[++i];
        } else if (a == "-h" || a == "--help") {
            std::cout << kUsage;
            return 0;
        } else if (a.starts_with("--")) {
            return Usage("unknown option '" + a + "'");
        } else {
            words.push_back(a);
        }
    }
    if (words.empty()) return Usage("no command");
    const std::string command = words[0];
    const auto args = words.size() - 1;

    if (!contentDir.empty()) {
        if (!std::filesystem::is_directory(contentDir))
            return Usage("content directory '" + contentDir + "' does not exist");
        engine::Resources::SetContentDir(contentDir);
    }
    const bool needsDataDir = command == "load" || command == "store";
    if (needsDataDir) {
        if (dataDir.empty()) return Usage(command + " needs --data-dir DIR");
        std::error_code ec;
        if (command == "store") std::filesystem::create_directories(dataDir, ec);
        if (!std::filesystem::is_directory(dataDir))
            return Usage("data directory '" + dataDir + "' does not exist");
    }
    if (!dataDir.empty()) engine::Paths::SetDataDir(dataDir);
    // The keys come from the content folder and the data directory chosen above.
    kv::SecuritySettings::Reload();
    kv::RegisterKvFileBodyType<UserData>();

    if (command == "decode" && args == 1) return Decode(words[1]);
    if (command == "encode" && args == 2) return Encode(words[1], words[2]);
    if (command == "check" && args == 1) return Check(words[1]);
    if (command == "load" && args == 0) return Load();
    if (command == "store" && args == 1) return Store(words[1]);
    if (command == "decode" || command == "encode" || command == "check" || command == "load" ||
        command == "store")
        return Usage("wrong number of arguments for " + command);
    return Usage("unknown command '" + command + "'");
}
