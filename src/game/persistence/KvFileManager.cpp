/*
 * Loads, caches and saves records, normally under a key made of the user ID and the logical name.
 * A load looks in the cache, then tries main file, backup and shipped default in turn, and caches
 * what it finds as a shared pointer, so callers change the cached record itself. Saves of cached
 * names stamp the write time and encode the record before they touch a file. WriteFile puts the
 * bytes on disk, and Rotate moves a finished copy into place. SetUserID changes both keys and file
 * names, so it has to come before the loads for that user.
 */
#include "game/persistence/KvFileManager.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "game/core/Clock.h"
#include "platform/engine/FileUtil.h"
#include "platform/engine/Paths.h"

namespace kv {
namespace {

std::unordered_map<std::string, std::shared_ptr<KvFileData>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<KvFileData>> cache;
    return cache;
}

std::string& UserIdStore() {
    static std::string id;
    return id;
}

// Outcome of reading one source of the load chain: nothing when it failed (the chain moves on),
// otherwise the record, which is null for a stored null (the chain stops).
using SourceResult = std::optional<std::shared_ptr<KvFileData>>;

// The error text is dropped here, which is why the load chain is silent. A success holding a null
// pointer becomes a filled optional, so callers must test the optional and the pointer separately.
SourceResult FromResult(KvFileResult<std::shared_ptr<KvFileData>> result) {
    if (!result) return std::nullopt;
    return std::move(result).Value();
}

SourceResult ReadSource(const std::string& fullPath) {
    return FromResult(KvFileManager::readKvFileData(fullPath));
}

SourceResult ReadShipped(const std::string& path) {
    // The extension is left off because the callee appends it: "bag" is passed as "data/bag" and
    // read from "data/bag.bytes".
    return FromResult(KvFileManager::DecryptAndDeserializeFromTextAsset<KvFileData>(
        std::string(KvFileManager::kResourceFileDataPath) + path));
}

// A null record is returned but not cached, so the next load goes back to storage. An existing
// entry is replaced: whoever still holds the old pointer keeps a record that saves by name no
// longer write.
std::shared_ptr<KvFileData> CacheLoaded(const std::string& key, std::shared_ptr<KvFileData> data) {
    if (data) {
        data->readTime = Clock::Now();
        Cache()[key] = data;
    }
    return data;
}

bool Exists(const std::string& fullPath) {
    return ::access(fullPath.c_str(), F_OK) == 0;
}

// Reads errno, so it must run before another system call can change it.
std::string Why(const std::string& fullPath, const char* what) {
    return fullPath + ": cannot " + what + " (" + std::strerror(errno) + ")";
}

}  // namespace

// --- names -----------------------------------------------------------------------------------------

std::string KvFileManager::internalPath() {
    return engine::Paths::DataDir();
}

const std::string& KvFileManager::userID() {
    return UserIdStore();
}

void KvFileManager::SetUserID(std::string id) {
    // Cached records are not dropped. Those under the previous prefix stay in the map and are
    // found again when that ID returns.
    UserIdStore() = std::move(id);
}

std::string KvFileManager::MainFilePath(const std::string& path) {
    // With user ID "u1", the name "bag" gives "u1bag.bytes" in the data directory.
    return internalPath() + "/" + Key(path) + kFileExtString;
}

std::string KvFileManager::BackupFilePath(const std::string& path) {
    return internalPath() + "/" + Key(path) + "_backup" + kFileExtString;
}

std::string KvFileManager::CopyFilePath(const std::string& path) {
    return internalPath() + "/" + Key(path) + "_copy" + kFileExtString;
}

std::string KvFileManager::OriginalResourcePath(const std::string& path) {
    return std::string(kResourceFileDataPath) + path + kFileExtString;
}

// --- loading ---------------------------------------------------------------------------------------

std::shared_ptr<KvFileData> KvFileManager::getFileData(const std::string& path) {
    const std::string key = Key(path);
    if (auto it = Cache().find(key); it != Cache().end()) return it->second;
    SourceResult read = ReadSource(MainFilePath(path));
    // Tests whether the source could be read, not whether it held a record: a stored null in the
    // main file ends the chain with the backup untried.
    if (!read) read = ReadSource(BackupFilePath(path));
    if (!read) read = ReadShipped(path);
    if (!read) return nullptr;
    return CacheLoaded(key, std::move(*read));
}

KvFileBody KvFileManager::readFileBody(const std::string& path) {
    auto data = getFileData(path);
    return data ? data->fileBody : KvFileBody();
}

std::shared_ptr<KvFileData> KvFileManager::getFileDataFromBackup(const std::string& path) {
    SourceResult read = ReadSource(BackupFilePath(path));
    return read ? CacheLoaded(Key(path), std::move(*read)) : nullptr;
}

KvFileBody KvFileManager::readFileBodyFromBackup(const std::string& path) {
    auto data = getFileDataFromBackup(path);
    return data ? data->fileBody : KvFileBody();
}

std::shared_ptr<KvFileData> KvFileManager::getOriginalFileData(const std::string& path) {
    SourceResult read = ReadShipped(path);
    return read ? CacheLoaded(Key(path), std::move(*read)) : nullptr;
}

KvFileBody KvFileManager::readOriginalFileBody(const std::string& path) {
    auto data = getOriginalFileData(path);
    return data ? data->fileBody : KvFileBody();
}

// --- the cache -------------------------------------------------------------------------------------

std::shared_ptr<KvFileData> KvFileManager::GetKvFileData(const std::string& path) {
    // find rather than operator[], which would add a null entry that getFileData would then return
    // as a hit.
    auto it = Cache().find(Key(path));
    return it == Cache().end() ? nullptr : it->second;
}

void KvFileManager::InsertFileDataToCache(const std::string& path, std::shared_ptr<KvFileData> data) {
    // A null pointer is stored like any other, and getFileData would then return it without
    // reading a file.
    Cache().try_emplace(Key(path), std::move(data));
}

void KvFileManager::ClearCache() {
    Cache().clear();
}

// --- saving ----------------------------------------------------------------------------------------

void KvFileManager::writeCacheFile(const std::string& path) {
    auto data = GetKvFileData(path);
    if (!data) return;
    // Stamped before encoding so that the stored bytes carry the time; it stays changed in memory
    // even if the save then fails.
    data->writeTime = Clock::Now();
    auto bytes = KvFileCodec::Encode(*data);
    if (!bytes) return;
    // Flushed before the renames: otherwise a power cut can leave a main file that was renamed into
    // place but whose data never reached the disk.
    if (!WriteFile(CopyFilePath(path), bytes.Value(), true)) return;
    Rotate(path);
}

// Expects a complete copy file. If main holds save 7, backup 6 and copy 8, the result is main 8
// and backup 7. Stopped between the two renames, it leaves no main and backup 7, which getFileData
// then loads.
void KvFileManager::Rotate(const std::string& path) {
    const std::string main = MainFilePath(path);
    const std::string backup = BackupFilePath(path);
    // Without a main file (a save interrupted between its renames, or the first save) the backup is
    // the only readable state: keep it. Deleting it would leave, should this save be interrupted
    // too, nothing but the copy file, which no load reads.
    if (Exists(main)) {
        // Main still holds the last save at this point, so one of the two names exists throughout.
        std::remove(backup.c_str());
        std::rename(main.c_str(), backup.c_str());
    }
    std::rename(CopyFilePath(path).c_str(), main.c_str());
    // The renames are not synced: a power cut may undo them, which brings back the previous
    // consistent state (old main, old backup), never a damaged one, and a save stays one flush.
}

void KvFileManager::saveDataFile(const std::string& path) {
    auto data = GetKvFileData(path);
    if (!data) return;
    data->writeTime = Clock::Now();
    auto bytes = KvFileCodec::Encode(*data);
    // Nothing is rotated, so the backup keeps whatever older save it held.
    if (bytes) WriteFile(MainFilePath(path), bytes.Value(), false);
}

KvFileResult<void> KvFileManager::writeFileData(const std::string& path, std::shared_ptr<KvFileData> data) {
    if (!data) return KvFileResult<void>::Failure(path + ": no record to write");
    // The path is used as given, for the file and for the cache. With user ID "u1", passing
    // "u1bag" reaches the same file and entry that the other methods use for "bag".
    auto written = writeKvFileData(internalPath() + "/" + path + kFileExtString, *data);
    // Only after a successful write, so a failure leaves the earlier cache entry in place.
    if (written) Cache()[path] = std::move(data);
    return written;
}

KvFileResult<void> KvFileManager::writeKvFileData(const std::string& fullPath, KvFileData& data) {
    data.writeTime = Clock::Now();
    return EncryptAndSerialize(fullPath, data);
}

KvFileResult<std::shared_ptr<KvFileData>> KvFileManager::readKvFileData(const std::string& fullPath) {
    return DecryptAndDeserialize<KvFileData>(fullPath);
}

KvFileResult<KvFileBody> KvFileManager::readKvFileBody(const std::string& fullPath) {
    auto data = readKvFileData(fullPath);
    if (!data) return KvFileResult<KvFileBody>::Failure(data.Error());
    // A stored null counts as a successful read with an empty body; only an unreadable file or
    // undecodable bytes give a failure.
    return KvFileResult<KvFileBody>::Success(data.Value() ? data.Value()->fileBody : KvFileBody());
}

std::optional<KvFileManager::Bytes> KvFileManager::ObjectToByteArray(const std::string& path) {
    auto data = GetKvFileData(path);
    if (!data) return std::nullopt;
    data->writeTime = Clock::Now();
    auto bytes = KvFileCodec::Encode(*data);
    if (!bytes) return std::nullopt;
    return std::move(bytes).Value();
}

KvFileResult<void> KvFileManager::FromString(ByteView bytes) {
    auto data = KvFileCodec::DecodeRecord(bytes);
    if (!data) return KvFileResult<void>::Failure(data.Error());
    // Decoding accepts a stored null, so it needs its own check here to count as a failure.
    if (!data.Value()) return KvFileResult<void>::Failure("the bytes hold no record (a stored null)");
    return KvFileResult<void>::Success();
}

void KvFileManager::versionUpdate(const std::string& path) {
    auto current = getFileData(path);
    // Read directly and not through getOriginalFileData, which would replace the cached record
    // with the shipped one before the merge.
    auto shipped = DecryptAndDeserializeFromTextAsset<KvFileData>(std::string(kResourceFileDataPath) + path);
    if (!current || !shipped || !shipped.Value()) return;
    // An unversioned record counts as older than any version.
    if (current->version >= shipped.Value()->version) return;
    try {
        // Under KvDefault or noControl, or when this throws, the cached version stays behind, so
        // the next call gets this far again.
        current->versionControl(shipped.Value().get());
    } catch (const std::exception&) {
        // A merge that fails keeps whatever it had done; the caller saves or not as usual.
    }
}

// --- files -----------------------------------------------------------------------------------------

KvFileResult<KvFileManager::Bytes> KvFileManager::ReadFile(const std::string& fullPath) {
    auto text = engine::FileUtil::ReadAll(fullPath);
    if (!text) return KvFileResult<Bytes>::Failure(Why(fullPath, "read"));
    return KvFileResult<Bytes>::Success(Bytes(text->begin(), text->end()));
}

KvFileResult<void> KvFileManager::WriteFile(const std::string& fullPath, ByteView bytes, bool flush) {
    // The mode applies only when the file is created: read and write for the owner alone. An
    // existing file is emptied at once, so a later failure leaves it incomplete.
    const int fd = ::open(fullPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return KvFileResult<void>::Failure(Why(fullPath, "open for writing"));
    const uint8_t* p = bytes.data();
    size_t left = bytes.size();
    // write may take fewer bytes than asked: if 6 of 10 go out, p moves on by 6 and the next round
    // writes the remaining 4. With no bytes the loop is skipped and the file ends up empty.
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // A signal arrived before anything was written, so the same range is tried again.
            if (errno == EINTR) continue;
            // The message is built before close, which could overwrite errno.
            auto failure = KvFileResult<void>::Failure(Why(fullPath, "write"));
            ::close(fd);
            return failure;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (flush && ::fdatasync(fd) != 0) {
        auto failure = KvFileResult<void>::Failure(Why(fullPath, "flush"));
        ::close(fd);
        return failure;
    }
    // Some file systems report a delayed write error only at close, so its result counts as part
    // of the write.
    if (::close(fd) != 0) return KvFileResult<void>::Failure(Why(fullPath, "close"));
    return KvFileResult<void>::Success();
}

}  // namespace kv
