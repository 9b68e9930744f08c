#pragma once
// Routines: coroutines that wait across frames, owned by a component.
//
//   Routine Blink() {
//       co_await WaitForSeconds{0.5f};     // game seconds (stops while time scale is 0)
//       co_await WaitForSecondsRealtime{1}; // real seconds
//       co_await NextFrame{};
//       co_await EndOfFrame{};
//       co_await WaitUntil{[&] { return ready; }};
//       co_await Other();                  // runs Other() to its end first
//   }
//   StartRoutine(Blink());
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = uint64_t;
class Component;

enum class WaitKind { None, NextFrame, EndOfFrame, GameSeconds, RealSeconds, Until, While, Child };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0;                  // clock value for the two seconds kinds
    std::function<bool()> predicate;  // Until / While
    RoutineId child = 0;               // Child
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        std::exception_ptr error;
        Component* owner = nullptr;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (_h) _h.destroy();
            _h = std::exchange(o._h, {});
        }
        return *this;
    }
    ~Routine() {
        if (_h) _h.destroy();
    }
    Handle Release() { return std::exchange(_h, {}); }
    explicit operator bool() const { return static_cast<bool>(_h); }

    // Awaiting a routine from inside another one starts it at once and resumes the caller when it ends.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    Handle _h;
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
};
inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

// Clock readings for the awaiters (defined with the engine's time).
double RoutineGameClock();
double RoutineRealClock();

struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = {WaitKind::GameSeconds, RoutineGameClock() + seconds, {}, 0};
    }
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = {WaitKind::RealSeconds, RoutineRealClock() + seconds, {}, 0};
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { h.promise().wait = {WaitKind::NextFrame, 0, {}, 0}; }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { h.promise().wait = {WaitKind::EndOfFrame, 0, {}, 0}; }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) const { h.promise().wait = {WaitKind::Until, 0, predicate, 0}; }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate(); }
    void await_suspend(Routine::Handle h) const { h.promise().wait = {WaitKind::While, 0, predicate, 0}; }
    void await_resume() const noexcept {}
};

}  // namespace engine
