// Kills a child that saves in a loop at random moments. After every kill the next load must give
// the last save the child reported or the one it was in the middle of (which may have completed
// just before the kill), never a torn record, an older one or the shipped default.
//
// KV_CRASH_RUNS sets the number of kills (50 by default; tools/crashtest.sh --runs 500), and
// KV_CRASH_SEED the random moments, which are printed so a failure can be replayed.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "KvFileFixture.h"
#include "crash/CrashRecord.h"

namespace kvtest {
namespace {

int EnvInt(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

// The child's process and the pipe it prints its counters to.
class Child {
  public:
    Child(const std::string& dataDir, const std::string& contentDir) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        _pid = ::fork();
        if (_pid == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::execl(KV_CRASH_CHILD, KV_CRASH_CHILD, dataDir.c_str(), contentDir.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        _out = fds[0];
    }
    ~Child() {
        if (_pid > 0) Kill();
        if (_out >= 0) ::close(_out);
    }

    bool Started() const { return _pid > 0; }
    // Reads what the child printed within `timeout`; false once the pipe is closed.
    bool Read(std::chrono::microseconds timeout) {
        pollfd p{_out, POLLIN, 0};
        const int ms = static_cast<int>((timeout.count() + 999) / 1000);
        if (::poll(&p, 1, ms) <= 0) return true;
        char buffer[4096];
        const ssize_t n = ::read(_out, buffer, sizeof buffer);
        if (n <= 0) return false;
        for (ssize_t i = 0; i < n; ++i) {
            if (buffer[i] == '\n') {
                _last = std::atoi(_line.c_str());
                ++_lines;
                _line.clear();
            } else {
                _line += buffer[i];
            }
        }
        return true;
    }
    // SIGKILL, then everything it printed before dying; the exit status.
    int Kill() {
        ::kill(_pid, SIGKILL);
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _pid = -1;
        while (Read(std::chrono::microseconds(0))) {
            pollfd p{_out, POLLIN, 0};
            if (::poll(&p, 1, 0) <= 0) break;
        }
        return status;
    }
    int Lines() const { return _lines; }
    int Last() const { return _last; }

  private:
    pid_t _pid = -1;
    int _out = -1;
    std::string _line;
    int _lines = 0;
    int _last = -1;
};

class KvFileCrash : public KvFileFixture {};

TEST_F(KvFileCrash, KilledSavesLeaveTheLastOrTheNextRecord) {
    const int runs = EnvInt("KV_CRASH_RUNS", 50);
    const unsigned seed =
        static_cast<unsigned>(EnvInt("KV_CRASH_SEED", static_cast<int>(std::random_device()() >> 1)));
    std::printf("crash test: %d kills, KV_CRASH_SEED=%u\n", runs, seed);
    std::mt19937 random(seed);

    KvFileData shipped(crashtest::kRecordName, kv::KvFileBody::Of(crashtest::MakeRecord(0, true)));
    WriteShipped(crashtest::kRecordName, Stored(shipped));

    int confirmed = 0;  // the counter the last load gave
    int sawLast = 0, sawNext = 0, mainMissing = 0, totalSaves = 0;
    for (int run = 0; run < runs; ++run) {
        SCOPED_TRACE(::testing::Message() << "kill " << run + 1 << ", KV_CRASH_SEED=" << seed);
        Child child(data.Path(), content.Path());
        ASSERT_TRUE(child.Started());
        // Most kills land at a random moment of the save loop, once the child has reported its
        // first save; some while it is still starting and loading (never the first, so that there
        // is a saved record to check against).
        const bool whileStarting = run > 0 && random() % 8 == 0;
        const auto delay = std::chrono::microseconds(random() % (whileStarting ? 3000 : 20000));
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        bool open = true;
        while (open && child.Lines() < (whileStarting ? 0 : 1) &&
               std::chrono::steady_clock::now() < deadline) {
            open = child.Read(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(open) << "the child ended before it was killed";
        const auto killAt = std::chrono::steady_clock::now() + delay;
        while (open && std::chrono::steady_clock::now() < killAt) {
            open = child.Read(std::chrono::duration_cast<std::chrono::microseconds>(
                killAt - std::chrono::steady_clock::now()));
        }
        ASSERT_TRUE(open) << "the child ended before it was killed";
        const int status = child.Kill();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

        const int last = child.Lines() > 0 ? child.Last() : confirmed;
        totalSaves += child.Lines();
        if (!Exists(Main(crashtest::kRecordName))) ++mainMissing;
        KvFileManager::ClearCache();
        auto body = KvFileManager::readFileBodyT<KvFileBodyHashtable>(crashtest::kRecordName);
        ASSERT_TRUE(body) << "nothing loads after the kill";
        const int loaded = crashtest::SavedCounter(*body);
        ASSERT_NE(loaded, -1) << "the load gave a record no save wrote (torn, or the shipped default)";
        ASSERT_TRUE(loaded == last || loaded == last + 1)
            << "loaded " << loaded << " after the child reported " << last;
        ++(loaded == last ? sawLast : sawNext);
        confirmed = loaded;
    }
    std::printf(
        "crash test: %d saves reported; load gave the last reported save %d times, the one in "
        "progress %d times; %d kills left no main file\n",
        totalSaves, sawLast, sawNext, mainMissing);
}

}  // namespace
}  // namespace kvtest
