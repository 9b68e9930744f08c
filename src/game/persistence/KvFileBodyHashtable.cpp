#include "game/persistence/KvFileBodyHashtable.h"

#include "game/persistence/KvFileData.h"

namespace kv {

void KvFileBodyHashtable::versionOverwrite(const KvTable* newData) {
    fileBody.clear();
    // The values are plain data, so a copy is as deep as a round trip through the serializer.
    if (newData) fileBody = *newData;
}

void KvFileBodyHashtable::versionAppend(const KvTable* newData) {
    KvFileData::hashtableVersionAppend(&fileBody, newData);
}

void KvFileBodyHashtable::versionUpdate(const KvTable* newData) {
    KvFileData::hashtableVersionUpdate(&fileBody, newData);
}

const serial::ClassDescription<KvFileBodyHashtable>& KvFileBodyHashtable::SerialDescription() {
    static const auto d = serial::ClassDescription<KvFileBodyHashtable>("KvFileBodyHashtable", kKvFileLibrary)
                              .Field("fileBody", &KvFileBodyHashtable::fileBody);
    return d;
}

}  // namespace kv
