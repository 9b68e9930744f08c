#pragma once
// Name-value pairs as designers list them on components (stats, rewards, weights).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

template <class T, class U>
struct KvPair {
    T key{};
    U val{};

    KvPair() = default;
    KvPair(T tVal, U uVal) : key(std::move(tVal)), val(std::move(uVal)) {}

    // Index of the first pair whose key equals `item`, or -1.
    static int IndexOf(const std::vector<KvPair>& pairList, const T& item) {
        for (size_t i = 0; i < pairList.size(); ++i)
            if (pairList[i].key == item) return static_cast<int>(i);
        return -1;
    }
};

namespace kv {

// Lookups by string key shared by the string-int pair types. A missing list (nullptr) finds
// nothing, as an unset designer list does.
template <class Pair>
struct StringKeyLookups {
    static int IndexOf(const std::vector<Pair>* pairList, std::string_view item) {
        if (pairList == nullptr) return -1;
        for (size_t i = 0; i < pairList->size(); ++i)
            if ((*pairList)[i].key == item) return static_cast<int>(i);
        return -1;
    }
    static int IndexOf(const std::vector<Pair>& pairList, std::string_view item) {
        return IndexOf(&pairList, item);
    }

    // `val` of the first pair with that key, or -1.
    static int GetValue(const std::vector<Pair>* pairList, std::string_view item) {
        const Pair* p = GetPair(pairList, item);
        return p ? p->val : -1;
    }
    static int GetValue(const std::vector<Pair>& pairList, std::string_view item) {
        return GetValue(&pairList, item);
    }

    // The first pair with that key, or nullptr.
    static const Pair* GetPair(const std::vector<Pair>* pairList, std::string_view item) {
        const int i = IndexOf(pairList, item);
        return i < 0 ? nullptr : &(*pairList)[static_cast<size_t>(i)];
    }
    static const Pair* GetPair(const std::vector<Pair>& pairList, std::string_view item) {
        return GetPair(&pairList, item);
    }
};

}  // namespace kv

struct KvStringIntPair : kv::StringKeyLookups<KvStringIntPair> {
    std::string key;
    int val = 0;

    KvStringIntPair() = default;
    KvStringIntPair(std::string tVal, int uVal) : key(std::move(tVal)), val(uVal) {}
};

// A second pair type with the same shape, kept apart because components declare it separately.
struct KvStringOpsIntPair : kv::StringKeyLookups<KvStringOpsIntPair> {
    std::string key;
    int val = 0;

    KvStringOpsIntPair() = default;
    KvStringOpsIntPair(std::string tVal, int uVal) : key(std::move(tVal)), val(uVal) {}
};
