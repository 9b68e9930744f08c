#pragma once
// One stored record: a small header (content version, name, merge rule, read and write times) and
// one body object. The record with its body is what a save file holds.
#include <optional>
#include <string>

#include "game/core/DateTime.h"
#include "game/persistence/KvFileBody.h"
#include "game/persistence/KvFileTable.h"
#include "game/persistence/KvFileVersion.h"
#include "game/persistence/KvFileVersionControlType.h"
#include "platform/serial/ClassDescription.h"

namespace kv {

class KvFileData {
  public:
    // Empty when the record has no version at all; an unversioned record is older than any other.
    std::optional<KvFileVersion> version;
    std::string fileName;
    KvFileVersionControlType versionControlType = KvFileVersionControlType::KvDefault;
    DateTime readTime;
    DateTime writeTime;
    KvFileBody fileBody;

    // No version, no name, KvDefault, no body.
    KvFileData() = default;
    // Without a version argument the version is 0.0.0; without a control type it is noControl.
    KvFileData(KvFileVersion version, std::string name);
    explicit KvFileData(std::string name);
    KvFileData(KvFileVersion version, std::string name, KvFileVersionControlType controlType);
    KvFileData(std::string name, KvFileVersionControlType controlType);
    KvFileData(std::string name, KvFileBody body);
    KvFileData(KvFileVersion version, std::string name, KvFileVersionControlType controlType,
               KvFileBody body);
    KvFileData(std::string name, KvFileVersionControlType controlType, KvFileBody body);
    virtual ~KvFileData() = default;
    KvFileData(const KvFileData&) = default;
    KvFileData& operator=(const KvFileData&) = default;

    const KvFileBody& FileBody() const { return fileBody; }
    void SetFileBody(KvFileBody body) { fileBody = std::move(body); }

    // Merges a newer version of this record (the shipped one) into this one, as the newer record's
    // control type says, and takes its version unless the type is KvDefault or noControl. Nothing
    // happens when `newVersion` is null, either body is empty or the bodies differ in type.
    virtual void versionControl(const KvFileData* newVersion);
    void versionControlOverwrite(const KvFileBody& newBody);
    // Plain tables and dictionaries of tables merge; other bodies stay as they are.
    void versionControlAppend(const KvFileBody& newBody);
    void versionControlUpdate(const KvFileBody& newBody);

    // Adds the keys of newData that oldData lacks; keys in both keep oldData's values.
    static void hashtableVersionAppend(KvTable* oldData, const KvTable* newData);
    // As hashtableVersionAppend, then removes the keys newData lacks: oldData ends with exactly
    // newData's keys.
    static void hashtableVersionUpdate(KvTable* oldData, const KvTable* newData);
    // Per key: append into tables both have, take new tables as they are.
    static void dicHashtableVersionAppend(KvTableDictionary* oldData, const KvTableDictionary* newData);
    // As dicHashtableVersionAppend, then update the tables both have and drop the ones newData lacks.
    static void dicHashtableVersionUpdata(KvTableDictionary* oldData, const KvTableDictionary* newData);

    static const serial::ClassDescription<KvFileData>& SerialDescription();
};

}  // namespace kv
