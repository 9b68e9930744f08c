#pragma once
// Outcome of a save-file operation whose failure the caller must see (reading a given file,
// decoding bytes from the cloud, ...). Damaged files are ordinary, not exceptional, so they come
// back as values with a message instead of exceptions thrown through game code.
#include <optional>
#include <string>
#include <utility>

namespace kv {

template <class T>
class KvFileResult {
  public:
    static KvFileResult Success(T value) { return KvFileResult(std::move(value), {}); }
    static KvFileResult Failure(std::string error) { return KvFileResult(std::nullopt, std::move(error)); }

    bool Ok() const { return _value.has_value(); }
    explicit operator bool() const { return Ok(); }

    // Only valid when Ok().
    const T& Value() const& { return *_value; }
    T& Value() & { return *_value; }
    T Value() && { return std::move(*_value); }

    // Empty on success; on failure says what failed and why.
    const std::string& Error() const { return _error; }

  private:
    KvFileResult(std::optional<T> value, std::string error)
        : _value(std::move(value)), _error(std::move(error)) {}

    std::optional<T> _value;
    std::string _error;
};

template <>
class KvFileResult<void> {
  public:
    static KvFileResult Success() { return KvFileResult(true, {}); }
    static KvFileResult Failure(std::string error) { return KvFileResult(false, std::move(error)); }

    bool Ok() const { return _ok; }
    explicit operator bool() const { return _ok; }
    const std::string& Error() const { return _error; }

  private:
    KvFileResult(bool ok, std::string error) : _ok(ok), _error(std::move(error)) {}

    bool _ok;
    std::string _error;
};

}  // namespace kv
