#pragma once
// Outcome of a crypto operation that can fail on bad input. Save files and preferences come from
// disk and may be damaged, so failures travel as values the caller can fall back on instead of
// exceptions that would have to be caught at every call site.
#include <string>
#include <utility>

namespace crypto {

template <typename T>
class Result {
  public:
    static Result Success(T value) { return Result(std::move(value), {}, true); }
    static Result Failure(std::string error) { return Result(T{}, std::move(error), false); }

    bool Ok() const { return _ok; }
    explicit operator bool() const { return _ok; }

    // On a failure this is the empty T, so a careless read never touches invalid memory.
    const T& Value() const& { return _value; }
    T& Value() & { return _value; }
    T Value() && { return std::move(_value); }

    // Empty on success; on failure says which operation failed and why.
    const std::string& Error() const { return _error; }

  private:
    Result(T value, std::string error, bool ok)
        : _value(std::move(value)), _error(std::move(error)), _ok(ok) {}

    T _value;
    std::string _error;
    bool _ok;
};

}  // namespace crypto
