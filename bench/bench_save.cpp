// One save and one load of a profile-sized record, in their parts. Targets on this machine's disk:
// serialise + encipher under 0.2 ms, the whole load under 0.3 ms, the whole save with its flush
// under 1 ms.
//
// The body stands in for the player profile with the same shape and size: currencies and counters,
// owned and worn item ids, an upgrade record per ball, named flags (about 500 stored members).
// The files go to a folder beside this executable, on the build's disk, not to a memory file system.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/persistence/KvFileBodyHashtable.h"
#include "game/persistence/KvFileCodec.h"
#include "game/persistence/KvFileManager.h"
#include "platform/engine/Paths.h"
#include "platform/serial/Serializer.h"

namespace {

using kv::KvFileManager;

// One nested record with six numbers, held in the profile's map under a ball id.
struct BenchUpgrade {
    int32_t level = 0, exp = 0, power = 0, spin = 0, accuracy = 0, goalKeeping = 0;
    static const serial::ClassDescription<BenchUpgrade>& SerialDescription() {
        // Built on the first call and shared by all later ones. The strings are the stored names,
        // separate from the C++ member names.
        static const auto d = serial::ClassDescription<BenchUpgrade>("BenchUpgrade", kv::kKvFileLibrary)
                                  .Field("_level", &BenchUpgrade::level)
                                  .Field("_exp", &BenchUpgrade::exp)
                                  .Field("_power", &BenchUpgrade::power)
                                  .Field("_spin", &BenchUpgrade::spin)
                                  .Field("_accuracy", &BenchUpgrade::accuracy)
                                  .Field("_goalKeeping", &BenchUpgrade::goalKeeping);
        return d;
    }
};

// Mixes the shapes a serialiser treats differently: plain numbers, lists of numbers and strings, a
// map of records and a map of numbers. A new member is saved only once it also has a Field line
// below.
struct BenchProfile {
    int32_t version = 0;
    std::vector<int32_t> currencies;
    std::vector<int64_t> records;
    double lastRewardTime = 0;
    float totalPlayTime = 0;
    std::vector<std::string> equippedItemList;
    std::vector<std::string> purchasedItemList;
    std::map<std::string, BenchUpgrade> upgradeDict;
    std::map<std::string, int32_t> flag;
    static const serial::ClassDescription<BenchProfile>& SerialDescription() {
        static const auto d = serial::ClassDescription<BenchProfile>("BenchProfile", kv::kKvFileLibrary)
                                  .Field("version", &BenchProfile::version)
                                  .Field("currencies", &BenchProfile::currencies)
                                  .Field("records", &BenchProfile::records)
                                  .Field("lastRewardTime", &BenchProfile::lastRewardTime)
                                  .Field("totalPlayTime", &BenchProfile::totalPlayTime)
                                  .Field("equippedItemList", &BenchProfile::equippedItemList)
                                  .Field("purchasedItemList", &BenchProfile::purchasedItemList)
                                  .Field("upgradeDict", &BenchProfile::upgradeDict)
                                  .Field("flag", &BenchProfile::flag);
        return d;
    }
};

// Builds the same profile on every call, with no random values, so sizes and times can be compared
// between runs.
BenchProfile FullProfile() {
    BenchProfile p;
    p.currencies = {1250, 98000, 3, 1, 7, 2, 11, 40210, 12, 9, 4, 1};
    p.records = {4, 125000, 880000, 15400, 2, 98000, 410000, 12800};
    p.lastRewardTime = 63871234567.0;
    p.totalPlayTime = 123456.5f;
    const char* kinds[] = {"char", "ha", "uUp", "uDn", "sc", "sh", "ball"};
    // Goes by position with `kinds`: a new kind needs an entry in both arrays and a higher loop
    // limit. The counts add up to 163 item ids.
    const int counts[] = {10, 18, 30, 30, 15, 30, 30};
    for (int k = 0; k < 7; ++k) {
        for (int i = 1; i <= counts[k]; ++i) {
            // Pads the number to two digits, giving "ball07" and "ball30".
            std::string id = kinds[k] + std::string(i < 10 ? "0" : "") + std::to_string(i);
            p.purchasedItemList.push_back(id);
            // Kind 6 is "ball", the only one with upgrades. Its 30 ids get varied small values:
            // ball07 has level 1, exp 2, power 3, spin 4, accuracy 5 and goalKeeping 4.
            if (k == 6)
                p.upgradeDict[id] = BenchUpgrade{i % 6, i % 5, 3 + i % 7, 2 + i % 5, 4 + i % 3, 1 + i % 4};
            // The first item of each kind counts as worn, seven in all.
            if (i == 1) p.equippedItemList.push_back(id);
        }
    }
    // The multiplier spreads the names from flag0 to flag308841 without a repeat; the values cycle
    // through 0, 1 and 2.
    for (int i = 0; i < 40; ++i) p.flag["flag" + std::to_string(i * 7919)] = i % 3;
    return p;
}

// Prepares a data folder, a cached profile and that profile in its plain and enciphered forms, so
// each part of a save or load can be timed alone on matching input.
class Fixture {
  public:
    Fixture() {
        std::error_code ec;
        // /proc/self/exe is Linux's link to the running program, so the folder doesn't depend on
        // the directory the benchmark is started from.
        _dir = std::filesystem::canonical("/proc/self/exe", ec).parent_path() / "bench_save_data";
        std::filesystem::remove_all(_dir, ec);
        std::filesystem::create_directories(_dir);
        // Must come before any use of KvFileManager below, so that its files go to this folder.
        engine::Paths::SetDataDir(_dir.string());
        KvFileManager::ClearCache();
        KvFileManager::InsertFileDataToCache(
            "userData", std::make_shared<kv::KvFileData>("userData", kv::KvFileBody::Of(FullProfile())));
        record = KvFileManager::GetKvFileData("userData");
        // `plain` comes from the cached record and `cipher` from `plain`, so the order of these
        // lines matters.
        plain = serial::Serialize(*record);
        cipher = kv::KvFileCodec::Encipher(plain).Value();
        // Saved twice, so that the timed saves begin with a main file that has already been
        // replaced once, and the load has a file to read.
        KvFileManager::writeCacheFile("userData");
        KvFileManager::writeCacheFile("userData");
    }
    // Runs at program exit, since the only instance is a static one.
    ~Fixture() {
        KvFileManager::ClearCache();
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }

    std::shared_ptr<kv::KvFileData> record;
    std::vector<uint8_t> plain;
    std::vector<uint8_t> cipher;

  private:
    std::filesystem::path _dir;
};

// Built by the first benchmark that asks and then shared. Each benchmark calls it ahead of its
// loop, so the set-up is never timed; in return, each has to leave the files and cache usable for
// the next.
Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_SaveSerialise(benchmark::State& state) {
    auto& f = Shared();
    for (auto _ : state) benchmark::DoNotOptimize(serial::Serialize(*f.record));
    state.counters["bytes"] = static_cast<double>(f.plain.size());
}

void BM_SaveEncipher(benchmark::State& state) {
    auto& f = Shared();
    for (auto _ : state) benchmark::DoNotOptimize(kv::KvFileCodec::Encipher(f.plain));
}

void BM_SaveSerialiseAndEncipher(benchmark::State& state) {
    auto& f = Shared();
    for (auto _ : state) benchmark::DoNotOptimize(kv::KvFileCodec::Encode(*f.record));
}

// The copy file is a new file at every save (the last one was renamed to main), and flushing a new
// file costs more than rewriting an old one, so each write here starts with no copy file.
void BM_SaveWriteWithFlush(benchmark::State& state) {
    auto& f = Shared();
    const std::string copy = KvFileManager::CopyFilePath("userData");
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(copy);
        state.ResumeTiming();
        benchmark::DoNotOptimize(KvFileManager::WriteFile(copy, f.cipher, true));
    }
    // The last pass leaves a copy file behind; it goes, so that the next benchmark doesn't find
    // it.
    std::filesystem::remove(copy);
}

void BM_SaveRotate(benchmark::State& state) {
    auto& f = Shared();
    const std::string copy = KvFileManager::CopyFilePath("userData");
    for (auto _ : state) {
        state.PauseTiming();
        // Rotating uses up the copy file, so every pass needs a fresh one, written while the clock
        // is stopped.
        KvFileManager::WriteFile(copy, f.cipher, false);
        state.ResumeTiming();
        KvFileManager::Rotate("userData");
    }
}

void BM_SaveWhole(benchmark::State& state) {
    // Called only for its effect: the data folder is set and "userData" is in the cache, ready to
    // be written.
    Shared();
    for (auto _ : state) KvFileManager::writeCacheFile("userData");
}

void BM_LoadDecipher(benchmark::State& state) {
    auto& f = Shared();
    for (auto _ : state) benchmark::DoNotOptimize(kv::KvFileCodec::Decipher(f.cipher));
}

void BM_LoadParse(benchmark::State& state) {
    auto& f = Shared();
    // Starts from the plain bytes, so neither the disk nor the cipher counts.
    for (auto _ : state) benchmark::DoNotOptimize(kv::KvFileCodec::Parse<kv::KvFileData>(f.plain));
}

// Read the main file, decipher, parse, cache: what the game does once at start.
void BM_LoadWhole(benchmark::State& state) {
    auto& f = Shared();
    for (auto _ : state) {
        // With the record still cached, the next line would have no need to read the file.
        // Clearing is part of the timed pass.
        KvFileManager::ClearCache();
        benchmark::DoNotOptimize(KvFileManager::getFileData("userData"));
    }
    // Puts the fixture's own record back in place of the one just loaded, so later users of the
    // cache find what the constructor put there.
    KvFileManager::ClearCache();
    KvFileManager::InsertFileDataToCache("userData", f.record);
}

}  // namespace

// In microseconds the targets at the top read 200 for serialising and enciphering, 300 for the
// whole load and 1,000 for the whole save.
BENCHMARK(BM_SaveSerialise)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveEncipher)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveSerialiseAndEncipher)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveWriteWithFlush)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveRotate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveWhole)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadDecipher)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadWhole)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
