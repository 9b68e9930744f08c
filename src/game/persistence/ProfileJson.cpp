/*
 * Converts a stored profile record to JSON that people can edit, and back. Write builds a header
 * and a profile object from the record; Parse turns text into JSON and hands it to Read, which
 * rebuilds the record. Reading is strict: a missing, unknown, mistyped or out-of-range field
 * throws BadField with its path, and Read returns that as a failure. The writer and reader
 * functions come in pairs that must agree on their field names.
 */
#include "game/persistence/ProfileJson.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/core/ScrambleText.h"
#include "game/persistence/ProfileTypes.h"

namespace kv::ProfileJson {
namespace {

using nlohmann::json;

// The position of a name is its KvFileVersionControlType value: Write indexes by the value and
// Read casts the index back. A new kind has to be added here in order, and the limit of 5 in both
// functions raised with it.
constexpr const char* kControlNames[] = {"KvDefault", "noControl", "overwrite", "append", "update"};

// Thrown inside the reader only; Read turns it into a failure with the field's path.
struct BadField : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An unset version gives empty text; Write asks only when one is set and puts null otherwise.
std::string VersionText(const std::optional<KvFileVersion>& v) {
    return v ? v->ToString() : std::string();
}

// Reads two to four numbers separated by dots. "1.2" fills the first two parts and leaves build
// and revision at kUnset, while "1" is refused for having too few.
std::optional<KvFileVersion> ParseVersion(const std::string& text) {
    int32_t parts[4] = {0, 0, KvFileVersion::kUnset, KvFileVersion::kUnset};
    const char* p = text.data();
    const char* end = p + text.size();
    int count = 0;
    while (count < 4) {
        auto [next, ec] = std::from_chars(p, end, parts[count]);
        // A sign is accepted by from_chars, so negatives are refused here; otherwise "1.2.-1"
        // would pass for an unset build. A number too large for 32 bits comes back as an error in
        // ec.
        if (ec != std::errc() || parts[count] < 0) return std::nullopt;
        ++count;
        p = next;
        if (p == end) break;
        if (*p != '.') return std::nullopt;
        ++p;
    }
    // After four parts the loop ends even if text is left, as in "1.2.3.4.5", and that remainder
    // is refused here.
    if (p != end || count < 2) return std::nullopt;
    return KvFileVersion{parts[0], parts[1], parts[2], parts[3]};
}

// An absent part becomes an explicit null and its key stays, because the reader insists on finding
// each key.
template <class T>
json Optional(const std::optional<T>& value, json (*write)(const T&)) {
    return value ? write(*value) : json(nullptr);
}

// The casts take plain integers out of the guarded numbers for JSON.
json WriteStat(const PlayerStat& s) {
    return {{"power", static_cast<int>(s.power)},
            {"spin", static_cast<int>(s.spin)},
            {"accuracy", static_cast<int>(s.accuracy)},
            {"goalKeeping", static_cast<int>(s.goalKeeping)}};
}

// Starting from json::array() makes an empty list come out as [] and not as null, which would read
// back as no list.
json WriteStates(const std::vector<MissionDailyData::MissionState>& states) {
    json list = json::array();
    for (const auto& s : states)
        list.push_back({{"id", s.Id()}, {"currentStep", s.CurrentStep()}, {"isPaid", s.IsPaid()}});
    return list;
}

json WriteMissions(const MissionDailyData& m) {
    return {{"singleMissionState", Optional(m.singleMissionState, &WriteStates)},
            {"chainedMissionState", Optional(m.chainedMissionState, &WriteStates)},
            {"chainedMissionStep", static_cast<int>(m.chainedMissionStep)}};
}

// A card list that was never set is written as null, an empty one as [], and ReadCards keeps the
// two apart.
json WriteCards(const DailyRandomCardData& d) {
    if (!d.randomCard) return {{"randomCard", nullptr}};
    json list = json::array();
    for (const auto& c : *d.randomCard)
        list.push_back({{"cardId", c.CardId()}, {"remainCount", c.RemainCount()}});
    return {{"randomCard", list}};
}

json WriteRecord(const GameRecordData& r) {
    return {{"recentPlayedLeagueNum", r.recentPlayedLeagueNum},
            {"totalEarnCoinsFromLeague", static_cast<int64_t>(r.totalEarnCoinsFromLeague)},
            {"totalSingleScore", static_cast<int64_t>(r.totalSingleScore)},
            {"bestSingleScore", static_cast<int64_t>(r.bestSingleScore)}};
}

// Optional takes a function pointer, so this conversion of a string list to a JSON array needs a
// function of its own.
json WriteIds(const std::vector<std::string>& ids) {
    return ids;
}

// Item ids become the keys. Starting from json::object() keeps an empty map as {}, distinct from
// the null of an absent one.
json WriteUpgrades(const std::map<std::string, ItemUpgradeInfo>& upgrades) {
    json out = json::object();
    for (const auto& [id, u] : upgrades)
        out[id] = {{"level", u.Level()}, {"exp", u.Exp()},           {"power", u.Power()},
                   {"spin", u.Spin()},   {"accuracy", u.Accuracy()}, {"goalKeeping", u.GoalKeeping()}};
    return out;
}

// Keys pass through ScrambleText here and again in ReadFlags, so the round trip depends on that
// function undoing itself.
json WriteFlags(const std::map<std::string, GuardedInt>& flags) {
    json out = json::object();
    for (const auto& [key, value] : flags) out[ScrambleText(key)] = static_cast<int>(value);
    return out;
}

// Each name here is also asked for in ReadProfile. A field added to only one of the two makes
// reading fail, as either unknown or missing.
json WriteProfile(const UserData& u) {
    return {{"version", u.version},
            {"bucks", u.Bucks()},
            {"coin", u.Coin()},
            {"deckNor", u.DeckNor()},
            {"deckPrm", u.DeckPrm()},
            {"joker", u.Joker()},
            {"vsFree", u.VsFree()},
            {"level", u.Level()},
            {"exp", u.Exp()},
            {"playerStat", Optional(u.playerStat, &WriteStat)},
            {"missionDailyData", Optional(u.missionDailyData, &WriteMissions)},
            {"deckNormalRandomSeed", u.deckNormalRandomSeed},
            {"deckPremiumRandomSeed", u.deckPremiumRandomSeed},
            {"randomBallCardRandomSeed", u.randomBallCardRandomSeed},
            {"lastRewardAdBucksTime", u.LastRewardAdBucksTime()},
            {"dailyRandomCardData", Optional(u.dailyRandomCardData, &WriteCards)},
            {"freekickRecord", Optional(u.freekickRecord, &WriteRecord)},
            {"dribbleRecord", Optional(u.dribbleRecord, &WriteRecord)},
            {"totalPlayTime", static_cast<double>(u.totalPlayTime)},
            {"equippedItemList", Optional(u.equippedItemList, &WriteIds)},
            {"purchasedItemList", Optional(u.purchasedItemList, &WriteIds)},
            {"upgradeDict", Optional(u.upgradeDict, &WriteUpgrades)},
            {"flag", Optional(u.flag, &WriteFlags)}};
}

// One JSON object read field by field; Done() rejects the fields nobody asked for.
class Obj {
  public:
    // Keeps a reference to the JSON value, which must outlive the reader. path is where the value
    // sits in the document and starts each error message.
    Obj(const json& j, std::string path) : _j(j), _path(std::move(path)) {
        if (!j.is_object()) throw BadField(_path + ": expected an object");
    }

    // The typed readers below all fetch through this method, so asking for a field is what marks
    // it as known to Done. A null value counts as present; the caller judges its type.
    const json& Get(const std::string& key) {
        const auto it = _j.find(key);
        if (it == _j.end()) throw BadField(Path(key) + ": missing");
        _seen.insert(key);
        return *it;
    }
    // Joins with a dot, as in "header.fileName"; the top object has an empty path, so its fields
    // appear by name alone.
    std::string Path(const std::string& key) const { return _path.empty() ? key : _path + "." + key; }

    int64_t Integer(const std::string& key, int64_t lo, int64_t hi) {
        return AsInteger(Get(key), Path(key), lo, hi);
    }
    int32_t Int(const std::string& key) {
        return static_cast<int32_t>(
            Integer(key, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    }
    // Values a setter would clamp are refused rather than changed silently.
    int32_t NonNegative(const std::string& key) {
        return static_cast<int32_t>(Integer(key, 0, std::numeric_limits<int32_t>::max()));
    }
    int64_t Long(const std::string& key) {
        return Integer(key, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
    }
    // Whole numbers are accepted too, so 5 reads as 5.0.
    double Number(const std::string& key) {
        const json& v = Get(key);
        if (!v.is_number()) throw BadField(Path(key) + ": expected a number");
        return v.get<double>();
    }
    bool Bool(const std::string& key) {
        const json& v = Get(key);
        if (!v.is_boolean()) throw BadField(Path(key) + ": expected true or false");
        return v.get<bool>();
    }
    std::string String(const std::string& key) {
        const json& v = Get(key);
        if (!v.is_string()) throw BadField(Path(key) + ": expected a string");
        return v.get<std::string>();
    }
    // Null for a missing optional part.
    template <class T, class F>
    std::optional<T> Nullable(const std::string& key, F read) {
        // The key itself must be there, since Get throws without it; only an explicit null means
        // no value. The nested reader receives the full path for its own messages.
        const json& v = Get(key);
        if (v.is_null()) return std::nullopt;
        return read(v, Path(key));
    }

    // Call it after the last field has been read: whatever was not asked for by then counts as
    // unknown. This catches a misspelled key that would otherwise be ignored.
    void Done() const {
        for (const auto& item : _j.items())
            if (!_seen.count(item.key())) throw BadField(Path(item.key()) + ": unknown field");
    }

    // Static, so that values which are not fields of an Obj, such as the flags, get the same
    // check. A number written as 5.0 is refused because JSON parsing makes it a floating-point
    // value.
    static int64_t AsInteger(const json& v, const std::string& path, int64_t lo, int64_t hi) {
        if (!v.is_number_integer()) throw BadField(path + ": expected an integer");
        // Must come before the conversion to int64_t: 9223372036854775808 would wrap to the lowest
        // negative number and pass the range test of Long. The cast needs hi to be 0 or more.
        if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(hi))
            throw BadField(path + ": out of range");
        const auto n = v.get<int64_t>();
        if (n < lo || n > hi)
            throw BadField(path + ": " + std::to_string(n) + " is outside " + std::to_string(lo) + " to " +
                           std::to_string(hi));
        return n;
    }

  private:
    const json& _j;
    std::string _path;
    std::set<std::string> _seen;
};

// Returns its argument so that the loops below can test the type in their condition, before the
// first element is touched.
const json& Array(const json& v, const std::string& path) {
    if (!v.is_array()) throw BadField(path + ": expected an array");
    return v;
}

// Any 32-bit value is accepted for the four points; no upper limit is checked here.
PlayerStat ReadStat(const json& j, const std::string& path) {
    Obj o(j, path);
    PlayerStat s;
    s.power = o.Int("power");
    s.spin = o.Int("spin");
    s.accuracy = o.Int("accuracy");
    s.goalKeeping = o.Int("goalKeeping");
    o.Done();
    return s;
}

// Elements carry their index in the path, so an error in the third one names
// "singleMissionState[2]".
std::vector<MissionDailyData::MissionState> ReadStates(const json& j, const std::string& path) {
    std::vector<MissionDailyData::MissionState> states;
    for (size_t i = 0; i < Array(j, path).size(); ++i) {
        Obj o(j[i], path + "[" + std::to_string(i) + "]");
        MissionDailyData::MissionState s(o.String("id"));
        s.SetCurrentStep(o.Int("currentStep"));
        s.SetPaid(o.Bool("isPaid"));
        o.Done();
        states.push_back(std::move(s));
    }
    return states;
}

MissionDailyData ReadMissions(const json& j, const std::string& path) {
    Obj o(j, path);
    MissionDailyData m;
    m.singleMissionState =
        o.Nullable<std::vector<MissionDailyData::MissionState>>("singleMissionState", ReadStates);
    m.chainedMissionState =
        o.Nullable<std::vector<MissionDailyData::MissionState>>("chainedMissionState", ReadStates);
    m.chainedMissionStep = o.Int("chainedMissionStep");
    o.Done();
    return m;
}

std::vector<DailyRandomCardData::CardEntity> ReadCardList(const json& j, const std::string& path) {
    std::vector<DailyRandomCardData::CardEntity> cards;
    for (size_t i = 0; i < Array(j, path).size(); ++i) {
        Obj o(j[i], path + "[" + std::to_string(i) + "]");
        // Read into a local first because the order in which call arguments are evaluated is not
        // fixed. This way a card lacking both fields is always reported for cardId.
        std::string id = o.String("cardId");
        cards.emplace_back(std::move(id), o.Int("remainCount"));
        o.Done();
    }
    return cards;
}

DailyRandomCardData ReadCards(const json& j, const std::string& path) {
    Obj o(j, path);
    DailyRandomCardData d;
    d.randomCard = o.Nullable<std::vector<DailyRandomCardData::CardEntity>>("randomCard", ReadCardList);
    o.Done();
    return d;
}

// Serves both the free kick and the dribble record; the path tells them apart in messages.
GameRecordData ReadRecord(const json& j, const std::string& path) {
    Obj o(j, path);
    GameRecordData r;
    r.recentPlayedLeagueNum = o.Int("recentPlayedLeagueNum");
    r.totalEarnCoinsFromLeague = o.Long("totalEarnCoinsFromLeague");
    r.totalSingleScore = o.Long("totalSingleScore");
    r.bestSingleScore = o.Long("bestSingleScore");
    o.Done();
    return r;
}

std::vector<std::string> ReadIds(const json& j, const std::string& path) {
    std::vector<std::string> ids;
    for (size_t i = 0; i < Array(j, path).size(); ++i) {
        // The elements are bare strings, not objects, so the type is checked by hand in place of
        // an Obj.
        if (!j[i].is_string()) throw BadField(path + "[" + std::to_string(i) + "]: expected a string");
        ids.push_back(j[i].get<std::string>());
    }
    return ids;
}

// The outer keys are item ids, so any key is accepted, while the fields inside each entry are
// checked strictly.
std::map<std::string, ItemUpgradeInfo> ReadUpgrades(const json& j, const std::string& path) {
    if (!j.is_object()) throw BadField(path + ": expected an object");
    std::map<std::string, ItemUpgradeInfo> out;
    for (const auto& item : j.items()) {
        Obj o(item.value(), path + "." + item.key());
        ItemUpgradeInfo u;
        u.SetLevel(o.Int("level"));
        u.SetExp(o.Int("exp"));
        u.SetPower(o.Int("power"));
        u.SetSpin(o.Int("spin"));
        u.SetAccuracy(o.Int("accuracy"));
        u.SetGoalKeeping(o.Int("goalKeeping"));
        o.Done();
        out.emplace(item.key(), std::move(u));
    }
    return out;
}

std::map<std::string, GuardedInt> ReadFlags(const json& j, const std::string& path) {
    if (!j.is_object()) throw BadField(path + ": expected an object");
    std::map<std::string, GuardedInt> out;
    for (const auto& item : j.items()) {
        // The limits are those of a 32-bit integer, so the cast to int below cannot lose anything.
        const auto value =
            Obj::AsInteger(item.value(), path + "." + item.key(), std::numeric_limits<int32_t>::min(),
                           std::numeric_limits<int32_t>::max());
        out[ScrambleText(item.key())] = static_cast<int>(value);
    }
    return out;
}

// Fills a new profile in the order of WriteProfile and returns it only once every field has been
// accepted; a BadField on the way discards it.
std::shared_ptr<UserData> ReadProfile(const json& j) {
    Obj o(j, "profile");
    auto u = std::make_shared<UserData>();
    u->version = o.Int("version");
    u->SetBucks(o.NonNegative("bucks"));
    u->SetCoin(o.NonNegative("coin"));
    u->SetDeckNor(o.NonNegative("deckNor"));
    u->SetDeckPrm(o.NonNegative("deckPrm"));
    u->SetJoker(o.NonNegative("joker"));
    u->SetVsFree(o.NonNegative("vsFree"));
    // Set before the experience, because how much experience fits depends on the level.
    u->SetLevel(static_cast<int>(o.Integer("level", 0, UserData::kTopLevel)));
    // Kept in a local so that the value in the document can be compared with what the setter made
    // of it.
    const int exp = o.NonNegative("exp");
    u->SetExp(exp);
    // The property levels up on its own; a stored experience never reaches the next level.
    if (u->Exp() != exp)
        throw BadField(o.Path("exp") + ": " + std::to_string(exp) + " is beyond what the level holds");
    u->playerStat = o.Nullable<PlayerStat>("playerStat", ReadStat);
    u->missionDailyData = o.Nullable<MissionDailyData>("missionDailyData", ReadMissions);
    u->deckNormalRandomSeed = o.Int("deckNormalRandomSeed");
    u->deckPremiumRandomSeed = o.Int("deckPremiumRandomSeed");
    u->randomBallCardRandomSeed = o.Int("randomBallCardRandomSeed");
    u->SetLastRewardAdBucksTime(o.Number("lastRewardAdBucksTime"));
    u->dailyRandomCardData = o.Nullable<DailyRandomCardData>("dailyRandomCardData", ReadCards);
    u->freekickRecord = o.Nullable<GameRecordData>("freekickRecord", ReadRecord);
    u->dribbleRecord = o.Nullable<GameRecordData>("dribbleRecord", ReadRecord);
    // Was widened from float to double for writing, so narrowing it again gives back the same
    // value.
    u->totalPlayTime = static_cast<float>(o.Number("totalPlayTime"));
    u->equippedItemList = o.Nullable<std::vector<std::string>>("equippedItemList", ReadIds);
    u->purchasedItemList = o.Nullable<std::vector<std::string>>("purchasedItemList", ReadIds);
    u->upgradeDict = o.Nullable<std::map<std::string, ItemUpgradeInfo>>("upgradeDict", ReadUpgrades);
    u->flag = o.Nullable<std::map<std::string, GuardedInt>>("flag", ReadFlags);
    o.Done();
    return u;
}

}  // namespace

// Adds the ticks within the second as seven digits. The zero padding is needed: 1234 ticks must
// read ".0001234", since ParseTime takes the digits as a plain tick count.
std::string TimeText(const DateTime& time) {
    char fraction[16];
    std::snprintf(fraction, sizeof fraction, ".%07lld",
                  static_cast<long long>(time.Ticks() % TimeSpan::kTicksPerSecond));
    return time.ToString() + fraction;
}

// Accepts just the form TimeText writes. The length test asks for the dot and exactly seven
// digits, so a short ".5" is refused and not taken for 5 ticks.
std::optional<DateTime> ParseTime(std::string_view text) {
    const auto dot = text.find('.');
    if (dot == std::string_view::npos || text.size() != dot + 8) return std::nullopt;
    const auto whole = DateTime::Parse(text.substr(0, dot));
    if (!whole) return std::nullopt;
    int64_t ticks = 0;
    const auto digits = text.substr(dot + 1);
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        ticks = ticks * 10 + (c - '0');
    }
    // Seven digits are at most 9999999 ticks, less than a second, so the sum cannot spill into the
    // next one.
    return DateTime(whole->Ticks() + ticks);
}

// Works only for a record whose body is a UserData; another type or no body gives a failure that
// names what was found.
KvFileResult<nlohmann::json> Write(const KvFileData& record) {
    const auto profile = record.fileBody.As<UserData>();
    if (!profile) {
        const auto* type = record.fileBody.Type();
        return KvFileResult<json>::Failure(
            "the record holds " + (type ? "a " + type->Name() : std::string("no body")) + ", not a profile");
    }
    // Taken as a number because a stored value may lie outside the five named kinds. Such a value
    // is written as the bare number, while Read accepts names only.
    const auto control = static_cast<int32_t>(record.versionControlType);
    const json header = {
        {"version", record.version ? json(VersionText(record.version)) : json(nullptr)},
        {"fileName", record.fileName},
        {"versionControlType", control >= 0 && control < 5 ? json(kControlNames[control]) : json(control)},
        {"readTime", TimeText(record.readTime)},
        {"writeTime", TimeText(record.writeTime)}};
    return KvFileResult<json>::Success({{"header", header}, {"profile", WriteProfile(*profile)}});
}

// Checks the header before the profile and stops at the first problem, so a failure reports one
// field. Only BadField becomes a failure result; other exceptions pass through to the caller.
KvFileResult<std::shared_ptr<KvFileData>> Read(const nlohmann::json& j) {
    try {
        Obj top(j, "");
        Obj h(top.Get("header"), "header");
        auto record = std::make_shared<KvFileData>();
        const json& version = h.Get("version");
        if (!version.is_null()) {
            if (!version.is_string())
                throw BadField("header.version: expected a string such as \"1.0\" or null");
            // ParseVersion answers bad text with an empty optional, which would look like a record
            // without a version; the test after it keeps the two cases apart.
            record->version = ParseVersion(version.get<std::string>());
            if (!record->version)
                throw BadField("header.version: '" + version.get<std::string>() +
                               "' is not a version such as 1.0");
        }
        record->fileName = h.String("fileName");
        const std::string control = h.String("versionControlType");
        bool known = false;
        // The comparison is exact, including upper and lower case, and the index found is the enum
        // value.
        for (int i = 0; i < 5; ++i)
            if (control == kControlNames[i]) {
                record->versionControlType = static_cast<KvFileVersionControlType>(i);
                known = true;
            }
        if (!known) throw BadField("header.versionControlType: unknown type '" + control + "'");
        // Both times share one check and one message. The key is made a std::string for the
        // comparison because comparing two const char pointers would compare addresses, not text.
        for (const char* key : {"readTime", "writeTime"}) {
            const auto time = ParseTime(h.String(key));
            if (!time) throw BadField(h.Path(key) + ": expected yyyy-MM-dd HH:mm:ss.fffffff");
            (std::string(key) == "readTime" ? record->readTime : record->writeTime) = *time;
        }
        h.Done();
        // Runs after the header is finished, and top.Done then refuses anything beside "header"
        // and "profile".
        record->fileBody = KvFileBody::Of(ReadProfile(top.Get("profile")));
        top.Done();
        return KvFileResult<std::shared_ptr<KvFileData>>::Success(std::move(record));
    } catch (const BadField& e) {
        return KvFileResult<std::shared_ptr<KvFileData>>::Failure(e.what());
    }
}

// Malformed text gets a failure of its own, with the parser's message. The parsed document stays
// alive in j during Read, whose Obj readers hold references into it.
KvFileResult<std::shared_ptr<KvFileData>> Parse(std::string_view text) {
    json j;
    try {
        j = json::parse(text);
    } catch (const json::parse_error& e) {
        return KvFileResult<std::shared_ptr<KvFileData>>::Failure(std::string("not JSON: ") + e.what());
    }
    return Read(j);
}

}  // namespace kv::ProfileJson
