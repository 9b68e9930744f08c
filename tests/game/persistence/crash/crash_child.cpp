// Saves a changing record in a loop until it is killed, printing the counter after each completed
// save. Started by the crash test: crash_child <data-dir> <content-dir>.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "CrashRecord.h"
#include "game/persistence/KvFileManager.h"
#include "platform/engine/Paths.h"
#include "platform/engine/Resources.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: crash_child <data-dir> <content-dir>\n");
        return 2;
    }
    engine::Paths::SetDataDir(argv[1]);
    engine::Resources::SetContentDir(argv[2]);

    auto data = kv::KvFileManager::getFileData(crashtest::kRecordName);
    auto body = data ? data->fileBody.As<kv::KvFileBodyHashtable>() : nullptr;
    if (!body) {
        std::fprintf(stderr, "crash_child: no record to start from\n");
        return 3;
    }
    // The shipped default starts at 0; a saved record continues from its own counter.
    int32_t counter = crashtest::SavedCounter(*body);
    if (counter < 0) counter = 0;

    // Bounded, in case the parent never comes to kill it.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < end) {
        ++counter;
        *body = crashtest::MakeRecord(counter, false);
        kv::KvFileManager::writeCacheFile(crashtest::kRecordName);
        const std::string line = std::to_string(counter) + "\n";
        if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return 4;
    }
    return 0;
}
