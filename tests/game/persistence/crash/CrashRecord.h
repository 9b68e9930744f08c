#pragma once
// The record the crash test saves over and over: a counter and a few hundred entries derived from
// it, so that a load can tell a whole save from a torn or mixed one, and the shipped default from
// any save.
#include <cstdint>
#include <string>

#include "game/persistence/KvFileBodyHashtable.h"

namespace crashtest {

inline constexpr const char* kRecordName = "crash";
inline constexpr int kEntries = 200;

inline kv::KvFileBodyHashtable MakeRecord(int32_t counter, bool shipped) {
    kv::KvFileBodyHashtable body;
    body.fileBody["counter"] = counter;
    body.fileBody["origin"] = std::string(shipped ? "shipped" : "saved");
    const std::string round = std::to_string(counter);
    for (int i = 0; i < kEntries; ++i) {
        const std::string index = std::to_string(i);
        body.fileBody[std::string(1, 'n').append(index)] = int64_t{counter} * 1000 + i;
        body.fileBody[std::string(1, 's').append(index)] =
            std::string("value ").append(round).append(1, '/').append(index);
    }
    return body;
}

// The counter of a record that is exactly MakeRecord(counter, false); -1 for anything else.
inline int32_t SavedCounter(const kv::KvFileBodyHashtable& body) {
    auto it = body.fileBody.find("counter");
    if (it == body.fileBody.end() || !std::holds_alternative<int32_t>(it->second)) return -1;
    const int32_t counter = std::get<int32_t>(it->second);
    return body == MakeRecord(counter, false) ? counter : -1;
}

}  // namespace crashtest
