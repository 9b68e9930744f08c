#pragma once
// A copy of a short list that callbacks may change while it is walked, kept on the stack when it
// is short (as it nearly always is) instead of in a new vector each time.
#include <cstddef>
#include <vector>

namespace engine::detail {

template <class T>
class Snapshot {
  public:
    template <class Range, class Get>
    Snapshot(const Range& from, Get get) : _size(from.size()) {
        if (_size > kInline) {
            _heap.reserve(_size);
            for (auto& x : from) _heap.push_back(get(x));
            _data = _heap.data();
        } else {
            size_t i = 0;
            for (auto& x : from) _inline[i++] = get(x);
            _data = _inline;
        }
    }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;
    const T* begin() const { return _data; }
    const T* end() const { return _data + _size; }
    size_t size() const { return _size; }
    const T& operator[](size_t i) const { return _data[i]; }

  private:
    static constexpr size_t kInline = 16;
    size_t _size;
    T _inline[kInline];
    std::vector<T> _heap;
    T* _data;
};

}  // namespace engine::detail
