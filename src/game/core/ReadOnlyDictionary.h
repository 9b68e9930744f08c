#pragma once
// A read-only view of a dictionary owned elsewhere: lookups pass through, every change fails.
// The view holds a reference, so the owner's later changes show through it and the owner must
// outlive it.
#include <cstddef>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kv {

class NotSupportedError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

}  // namespace kv

template <class TKey, class TValue, class Map = std::map<TKey, TValue>>
class ReadOnlyDictionary {
  public:
    using value_type = typename Map::value_type;
    using const_iterator = typename Map::const_iterator;

    explicit ReadOnlyDictionary(const Map& dictionary) : _dictionary(&dictionary) {}

    bool ContainsKey(const TKey& key) const { return _dictionary->find(key) != _dictionary->end(); }
    bool TryGetValue(const TKey& key, TValue& value) const {
        auto it = _dictionary->find(key);
        if (it == _dictionary->end()) return false;
        value = it->second;
        return true;
    }
    // Throws std::out_of_range for a missing key.
    const TValue& operator[](const TKey& key) const { return _dictionary->at(key); }
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        keys.reserve(_dictionary->size());
        for (const auto& [k, v] : *_dictionary) keys.push_back(k);
        return keys;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        values.reserve(_dictionary->size());
        for (const auto& [k, v] : *_dictionary) values.push_back(v);
        return values;
    }
    bool Contains(const std::pair<TKey, TValue>& item) const {
        auto it = _dictionary->find(item.first);
        return it != _dictionary->end() && it->second == item.second;
    }
    // Copies every entry into `array` from `arrayIndex` on; throws std::out_of_range when they
    // do not fit.
    void CopyTo(std::vector<std::pair<TKey, TValue>>& array, std::size_t arrayIndex) const {
        if (arrayIndex > array.size() || array.size() - arrayIndex < _dictionary->size())
            throw std::out_of_range("ReadOnlyDictionary::CopyTo: destination too small");
        for (const auto& [k, v] : *_dictionary) array[arrayIndex++] = {k, v};
    }
    std::size_t Count() const { return _dictionary->size(); }
    bool IsReadOnly() const { return true; }
    const_iterator begin() const { return _dictionary->begin(); }
    const_iterator end() const { return _dictionary->end(); }

    [[noreturn]] void Add(const TKey&, const TValue&) { Refuse(); }
    [[noreturn]] void Add(const std::pair<TKey, TValue>&) { Refuse(); }
    [[noreturn]] void Set(const TKey&, const TValue&) { Refuse(); }
    [[noreturn]] bool Remove(const TKey&) { Refuse(); }
    [[noreturn]] bool Remove(const std::pair<TKey, TValue>&) { Refuse(); }
    [[noreturn]] void Clear() { Refuse(); }

  private:
    [[noreturn]] static void Refuse() { throw kv::NotSupportedError("This dictionary is read-only"); }
    const Map* _dictionary;
};
