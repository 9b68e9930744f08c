/*
 * Builds stored records, merges a newer record into an older one, and describes the record's
 * members to the serializer. versionControl takes the rule from the newer record, hands its body
 * to the overwrite, append or update step, and then adopts the newer version. The append and
 * update steps unwrap both bodies as a plain table or a dictionary of tables and pass raw pointers
 * to the static helpers. Update builds on append in both forms: missing keys are added first, then
 * keys the newer side lacks are removed.
 */
#include "game/persistence/KvFileData.h"

#include <vector>

#include "game/persistence/KvFileBodyHashtable.h"

namespace kv {
namespace {

constexpr KvFileVersion kZeroVersion{0, 0, 0, KvFileVersion::kUnset};

// Times are stored as the format's date-time primitive, marked as local time.
serial::DateTime ToStored(const DateTime& time) {
    // The tick count goes through unchanged and the kind is only a label: the setters in
    // SerialDescription take back the ticks and ignore the kind.
    return serial::DateTime::FromTicks(time.Ticks(), serial::DateTimeKind::Local);
}

// A name that was never set is stored as null, and null reads back as no name.
std::optional<std::string> StoredName(const KvFileData& data) {
    if (data.fileName.empty()) return std::nullopt;
    return data.fileName;
}

}  // namespace

KvFileData::KvFileData(KvFileVersion v, std::string name)
    : KvFileData(v, std::move(name), KvFileVersionControlType::noControl, {}) {}
KvFileData::KvFileData(std::string name)
    : KvFileData(kZeroVersion, std::move(name), KvFileVersionControlType::noControl, {}) {}
KvFileData::KvFileData(KvFileVersion v, std::string name, KvFileVersionControlType controlType)
    : KvFileData(v, std::move(name), controlType, {}) {}
KvFileData::KvFileData(std::string name, KvFileVersionControlType controlType)
    : KvFileData(kZeroVersion, std::move(name), controlType, {}) {}
KvFileData::KvFileData(std::string name, KvFileBody body)
    : KvFileData(kZeroVersion, std::move(name), KvFileVersionControlType::noControl, std::move(body)) {}
// The other constructors in this file delegate to this one. The read and write times are not
// arguments and keep their defaults.
KvFileData::KvFileData(KvFileVersion v, std::string name, KvFileVersionControlType controlType,
                       KvFileBody body)
    : version(v), fileName(std::move(name)), versionControlType(controlType), fileBody(std::move(body)) {}
KvFileData::KvFileData(std::string name, KvFileVersionControlType controlType, KvFileBody body)
    : KvFileData(kZeroVersion, std::move(name), controlType, std::move(body)) {}

void KvFileData::versionControl(const KvFileData* newVersion) {
    // Checked before anything changes, so the merge steps can unwrap the new body as the same type
    // they find in the old one.
    if (!newVersion || !fileBody || !newVersion->fileBody || !fileBody.SameTypeAs(newVersion->fileBody))
        return;
    // The rule comes from the newer record; this record's own versionControlType is neither
    // consulted nor changed.
    switch (newVersion->versionControlType) {
        case KvFileVersionControlType::KvDefault:
        case KvFileVersionControlType::noControl:
            return;
        case KvFileVersionControlType::overwrite:
            versionControlOverwrite(newVersion->fileBody);
            break;
        case KvFileVersionControlType::append:
            versionControlAppend(newVersion->fileBody);
            break;
        case KvFileVersionControlType::update:
            versionControlUpdate(newVersion->fileBody);
            break;
        default:
            // A control type this build does not know: the body stays, the version moves on.
            break;
    }
    // Set last, so a merge step that throws leaves the old version in place. It is also reached
    // when append or update found a body that is no table and left it alone.
    version = newVersion->version;
}

void KvFileData::versionControlOverwrite(const KvFileBody& newBody) {
    fileBody = newBody;
}

void KvFileData::versionControlAppend(const KvFileBody& newBody) {
    if (auto table = fileBody.As<KvTable>()) {
        hashtableVersionAppend(table.get(), newBody.As<KvTable>().get());
    } else if (auto dictionary = fileBody.As<KvTableDictionary>()) {
        dicHashtableVersionAppend(dictionary.get(), newBody.As<KvTableDictionary>().get());
    }
}

void KvFileData::versionControlUpdate(const KvFileBody& newBody) {
    if (auto table = fileBody.As<KvTable>()) {
        hashtableVersionUpdate(table.get(), newBody.As<KvTable>().get());
    } else if (auto dictionary = fileBody.As<KvTableDictionary>()) {
        dicHashtableVersionUpdata(dictionary.get(), newBody.As<KvTableDictionary>().get());
    }
}

void KvFileData::hashtableVersionAppend(KvTable* oldData, const KvTable* newData) {
    if (!oldData || !newData || oldData == newData) return;
    // try_emplace leaves an existing key untouched: old {a:1, b:2} with new {b:9, c:3} becomes
    // {a:1, b:2, c:3}.
    for (const auto& [key, value] : *newData) oldData->try_emplace(key, value);
}

void KvFileData::hashtableVersionUpdate(KvTable* oldData, const KvTable* newData) {
    if (!oldData || !newData || oldData == newData) return;
    hashtableVersionAppend(oldData, newData);
    // Carrying on from the append example, a is not in the new table and goes, which leaves {b:2,
    // c:3}: b still has its old value.
    std::erase_if(*oldData, [newData](const auto& entry) { return !newData->contains(entry.first); });
}

void KvFileData::dicHashtableVersionAppend(KvTableDictionary* oldData, const KvTableDictionary* newData) {
    if (!oldData || !newData || oldData == newData) return;
    for (const auto& [key, table] : *newData) {
        auto it = oldData->find(key);
        if (it != oldData->end()) {
            hashtableVersionAppend(&it->second, &table);
        } else {
            // The tables are values here, so the new table is copied rather than shared; the shipped
            // record it comes from is never cached, so nothing could tell the two apart.
            oldData->emplace(key, table);
        }
    }
}

void KvFileData::dicHashtableVersionUpdata(KvTableDictionary* oldData, const KvTableDictionary* newData) {
    if (!oldData || !newData || oldData == newData) return;
    // After this the tables both sides have already hold the new keys, so the update in the loop
    // only removes from them. Tables copied in here pass through it unchanged.
    dicHashtableVersionAppend(oldData, newData);
    // Keys to drop are collected first, because erasing the current element inside the range-for
    // would invalidate the iterator the loop still has to advance.
    std::vector<std::string> marked;
    for (auto& [key, table] : *oldData) {
        auto it = newData->find(key);
        if (it != newData->end()) {
            hashtableVersionUpdate(&table, &it->second);
        } else {
            marked.push_back(key);
        }
    }
    for (const auto& key : marked) oldData->erase(key);
}

const serial::ClassDescription<KvFileData>& KvFileData::SerialDescription() {
    // Built on the first call and then shared, so the returned reference stays good for later
    // calls.
    static const auto d =
        serial::ClassDescription<KvFileData>("KvFileData", kKvFileLibrary)
            .Field("version", &KvFileData::version)
            .Property(
                "fileName", StoredName,
                [](KvFileData& data, std::optional<std::string> name) { data.fileName = name.value_or(""); })
            .Field("versionControlType", &KvFileData::versionControlType)
            .Property(
                "readTime", [](const KvFileData& data) { return ToStored(data.readTime); },
                [](KvFileData& data, serial::DateTime t) { data.readTime = DateTime(t.Ticks()); })
            .Property(
                "writeTime", [](const KvFileData& data) { return ToStored(data.writeTime); },
                [](KvFileData& data, serial::DateTime t) { data.writeTime = DateTime(t.Ticks()); })
            .Field("fileBody", &KvFileData::fileBody);
    return d;
}

}  // namespace kv
