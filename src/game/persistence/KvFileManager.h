#pragma once
// The game's persistent records by logical name: loaded once into an in-memory cache (from the
// main file, else its backup, else the default shipped in content/data/), handed to their owner,
// and written back with a copy-then-rotate save that keeps the previous save as the backup.
//
// Files live in the private files directory, engine::Paths::DataDir() (the --data-dir flag,
// $SOCCER_DATA_DIR or the user's data folder), as <userID><name>.bytes, <userID><name>_backup.bytes
// and <userID><name>_copy.bytes; the shipped default of a name is content/data/<name>.bytes. Their
// bytes are the stored form of KvFileCodec.h.
//
// Loads and saves of cached names never fail towards the caller: a source that cannot be read is
// skipped, a save that cannot be written keeps the files as they were. The operations on a given
// full path or on bytes report failures as KvFileResult values. Everything runs on the calling
// thread; nothing is locked.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/persistence/KvFileCodec.h"
#include "game/persistence/KvFileData.h"
#include "game/persistence/KvFileResult.h"
#include "game/persistence/KvFileXml.h"
#include "platform/crypto/Base64.h"
#include "platform/engine/Resources.h"

namespace kv {

class KvFileManager {
  public:
    using Bytes = std::vector<uint8_t>;
    using ByteView = std::span<const uint8_t>;

    static constexpr const char* kResourceFileDataPath = "data/";
    static constexpr const char* kFileExtString = ".bytes";

    // --- names -----------------------------------------------------------------------------------

    // The private files directory.
    static std::string internalPath();
    // Put in front of the logical name for the cache key and the file names; empty by default.
    static const std::string& userID();
    static void SetUserID(std::string id);
    static std::string MainFilePath(const std::string& path);
    static std::string BackupFilePath(const std::string& path);
    static std::string CopyFilePath(const std::string& path);
    // The content path of the shipped default ("data/<path>.bytes"; no user prefix).
    static std::string OriginalResourcePath(const std::string& path);

    // --- loading ---------------------------------------------------------------------------------

    // The cached record, else the first of main file, backup, shipped default that reads as a
    // record (which is then cached with its readTime set). Null when all fail, or when the first
    // source that reads holds a stored null.
    static std::shared_ptr<KvFileData> getFileData(const std::string& path);
    static std::shared_ptr<KvFileData> readFile(const std::string& path) { return getFileData(path); }
    static KvFileBody readFileBody(const std::string& path);
    // The body of getFileData(path) if it is a T, otherwise null.
    template <class T>
    static std::shared_ptr<T> readFileBodyT(const std::string& path) {
        return readFileBody(path).As<T>();
    }
    // The backup file only; on success it replaces the cache entry.
    static std::shared_ptr<KvFileData> getFileDataFromBackup(const std::string& path);
    static KvFileBody readFileBodyFromBackup(const std::string& path);
    // The shipped default only; on success it replaces the cache entry.
    static std::shared_ptr<KvFileData> getOriginalFileData(const std::string& path);
    static KvFileBody readOriginalFileBody(const std::string& path);

    // --- the cache -------------------------------------------------------------------------------

    // The cache entry only; never touches storage.
    static std::shared_ptr<KvFileData> GetKvFileData(const std::string& path);
    // Adds `data` unless the name is cached already (the existing entry stays).
    static void InsertFileDataToCache(const std::string& path, std::shared_ptr<KvFileData> data);
    // Forgets every cached record (the game never does; tests and tools start over with it).
    static void ClearCache();

    // --- saving ----------------------------------------------------------------------------------

    // The safe save of the cached record: write the copy file and flush it to disk, then rotate
    // (main to backup, copy to main). Nothing happens when the name is not cached; a copy that
    // cannot be written leaves main and backup as they were. Never reports failure.
    static void writeCacheFile(const std::string& path);
    // Writes the cached record straight over the main file (no copy, no backup); failures ignored.
    static void saveDataFile(const std::string& path);
    // Writes `data` as <internalPath>/<path>.bytes and caches it under `path` (no user prefix in
    // either), replacing any entry.
    static KvFileResult<void> writeFileData(const std::string& path, std::shared_ptr<KvFileData> data);
    // Writes `data` to the given full path; no cache.
    static KvFileResult<void> writeKvFileData(const std::string& fullPath, KvFileData& data);
    static KvFileResult<std::shared_ptr<KvFileData>> readKvFileData(const std::string& fullPath);
    static KvFileResult<KvFileBody> readKvFileBody(const std::string& fullPath);
    // The bytes a main file would get for the cached record (setting its writeTime); none when the
    // name is not cached or the record cannot be written.
    static std::optional<Bytes> ObjectToByteArray(const std::string& path);
    // Whether the bytes are a valid stored record (enciphered, a KvFileData at the root); the
    // record is not kept.
    static KvFileResult<void> FromString(ByteView bytes);

    // Merges a newer shipped default into the cached record as the shipped record's control type
    // says. Nothing happens when either is missing or the cached version is at least the shipped
    // one. The merged record is not written; the caller saves it.
    static void versionUpdate(const std::string& path);

    // --- any object ------------------------------------------------------------------------------

    template <serial::Storable T>
    static KvFileResult<void> EncryptAndSerialize(const std::string& fullPath, const T& object) {
        auto bytes = KvFileCodec::Encode(object);
        if (!bytes) return KvFileResult<void>::Failure(fullPath + ": " + bytes.Error());
        return WriteFile(fullPath, bytes.Value(), false);
    }
    // Null when the file holds a stored null.
    template <serial::Storable T>
    static KvFileResult<std::shared_ptr<T>> DecryptAndDeserialize(const std::string& fullPath) {
        auto bytes = ReadFile(fullPath);
        if (!bytes) return KvFileResult<std::shared_ptr<T>>::Failure(bytes.Error());
        return Named<T>(fullPath, KvFileCodec::Decode<T>(bytes.Value()));
    }
    // From the content resource `name` + ".bytes".
    template <serial::Storable T>
    static KvFileResult<std::shared_ptr<T>> DecryptAndDeserializeFromTextAsset(const std::string& name) {
        const std::string resource = name + kFileExtString;
        auto text = engine::Resources::ReadText(resource);
        if (!text)
            return KvFileResult<std::shared_ptr<T>>::Failure("content/" + resource + ": no such resource");
        return Named<T>("content/" + resource, KvFileCodec::Decode<T>(View(*text)));
    }

    // The object graph of `object`, not enciphered (the cloud form).
    template <serial::Storable T>
    static KvFileResult<Bytes> ToByteArray(const T& object) {
        return KvFileCodec::Serialize(object);
    }
    template <serial::Storable T>
    static KvFileResult<std::shared_ptr<T>> ByteArrayToObject(ByteView bytes) {
        return KvFileCodec::Parse<T>(bytes);
    }
    template <serial::Storable T>
    static KvFileResult<std::string> ToString(const T& object) {
        auto bytes = ToByteArray(object);
        if (!bytes) return KvFileResult<std::string>::Failure(bytes.Error());
        return KvFileResult<std::string>::Success(crypto::Base64Encode(bytes.Value()));
    }
    template <serial::Storable T>
    static KvFileResult<std::shared_ptr<T>> StringToObject(std::string_view text) {
        auto bytes = crypto::Base64Decode(text);
        if (!bytes) return KvFileResult<std::shared_ptr<T>>::Failure(bytes.Error());
        return ByteArrayToObject<T>(bytes.Value());
    }
    // The stored members of `object` as XML (KvFileXml.h).
    template <serial::Storable T>
    static KvFileResult<std::string> Serialize(const T& object) {
        try {
            return KvFileResult<std::string>::Success(KvFileGraphToXml(serial::ToGraph(object)));
        } catch (const std::exception& e) {
            return KvFileResult<std::string>::Failure(std::string("cannot write XML: ") + e.what());
        }
    }

    // --- files (also used by the benchmark) --------------------------------------------------------

    static KvFileResult<Bytes> ReadFile(const std::string& fullPath);
    // Creates or truncates; with `flush` the data reaches the disk before this returns.
    static KvFileResult<void> WriteFile(const std::string& fullPath, ByteView bytes, bool flush);
    // The end of the safe save: main to backup (when there is a main file), copy to main.
    static void Rotate(const std::string& path);

  private:
    static ByteView View(const std::string& text) {
        return ByteView(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    }
    template <class T>
    static KvFileResult<std::shared_ptr<T>> Named(const std::string& where,
                                                  KvFileResult<std::shared_ptr<T>> r) {
        if (r) return r;
        return KvFileResult<std::shared_ptr<T>>::Failure(where + ": " + r.Error());
    }
    static std::string Key(const std::string& path) { return userID() + path; }
};

}  // namespace kv
