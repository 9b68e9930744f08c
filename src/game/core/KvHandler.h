#pragma once
// A subscriber of an event field (KvAction): something to call plus an identity, so that
// subscribing the same thing twice can be detected and a later unsubscription finds it again.
//
// Identity rules:
// - Bind(obj, &Cls::Method): the same member function on the same object. Two Bind calls made at
//   different times are equal, so a screen can unsubscribe with a fresh Bind in its disable hook.
// - A free function pointer: the same function.
// - A closure (lambda): the same closure type (the same lambda expression in the source) with the
//   same captured bytes. Two closures from one lambda expression that captured different objects or
//   numbers are two handlers. Byte equality is only trustworthy without padding and without values
//   that have two byte forms, so the closure must be captureless or capture by value only pointers,
//   `this`, integers, enums and bools packed without padding (std::has_unique_object_representations).
//   Capture an object's address as a pointer ([log = &log]) rather than by reference: compilers
//   disagree on whether reference captures qualify. Anything else (floats, strings, smart pointers,
//   std::function, mixed sizes with padding) does not compile here: use Keyed(key, f).
// - Keyed(key, f): equal when the keys have the same type and compare equal; the callable itself
//   is not looked at.
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace kv {

// Arguments reach every subscriber as const lvalues: one firing feeds many handlers, so none of
// them may move from (or change) what the next one receives.
template <class T>
using KvArg = const std::remove_cvref_t<T>&;

namespace detail {

template <class... Args>
class HandlerImpl {
  public:
    virtual ~HandlerImpl() = default;
    virtual void Invoke(KvArg<Args>... args) const = 0;
    virtual bool SameAs(const HandlerImpl& other) const = 0;
};

template <class T, class M, class... Args>
class BoundHandler final : public HandlerImpl<Args...> {
  public:
    BoundHandler(T* target, M method) : _target(target), _method(method) {}
    void Invoke(KvArg<Args>... args) const override { (_target->*_method)(args...); }
    bool SameAs(const HandlerImpl<Args...>& other) const override {
        auto* o = dynamic_cast<const BoundHandler*>(&other);
        return o != nullptr && o->_target == _target && o->_method == _method;
    }

  private:
    T* _target;
    M _method;
};

template <class F, class... Args>
class CallableHandler final : public HandlerImpl<Args...> {
  public:
    explicit CallableHandler(const F& f) {
        // Zero first so that an empty closure (whose single byte is never written) compares equal.
        std::memset(static_cast<void*>(_storage), 0, sizeof(_storage));
        ::new (static_cast<void*>(_storage)) F(f);
    }
    ~CallableHandler() override { Get().~F(); }
    CallableHandler(const CallableHandler&) = delete;
    CallableHandler& operator=(const CallableHandler&) = delete;

    void Invoke(KvArg<Args>... args) const override { Get()(args...); }
    bool SameAs(const HandlerImpl<Args...>& other) const override {
        auto* o = dynamic_cast<const CallableHandler*>(&other);
        if (o == nullptr) return false;
        if constexpr (std::is_empty_v<F>) {
            return true;
        } else {
            return std::memcmp(_storage, o->_storage, sizeof(F)) == 0;
        }
    }

  private:
    const F& Get() const { return *std::launder(reinterpret_cast<const F*>(_storage)); }
    alignas(F) unsigned char _storage[sizeof(F)];
};

// The key alone is the identity, whatever callable comes with it.
template <class K, class... Args>
class KeyedIdentity : public HandlerImpl<Args...> {
  public:
    explicit KeyedIdentity(K key) : _key(std::move(key)) {}
    bool SameAs(const HandlerImpl<Args...>& other) const override {
        auto* o = dynamic_cast<const KeyedIdentity*>(&other);
        return o != nullptr && o->_key == _key;
    }

  private:
    K _key;
};

template <class K, class F, class... Args>
class KeyedHandler final : public KeyedIdentity<K, Args...> {
  public:
    KeyedHandler(K key, F f) : KeyedIdentity<K, Args...>(std::move(key)), _f(std::move(f)) {}
    void Invoke(KvArg<Args>... args) const override { _f(args...); }

  private:
    F _f;
};

template <class M>
struct MemberClass;
template <class R, class C>
struct MemberClass<R C::*> {
    using type = C;
};

template <class F>
concept ByteComparable = std::is_trivially_copyable_v<F> &&
    (std::is_empty_v<F> || std::has_unique_object_representations_v<F>);

}  // namespace detail

template <class... Args>
class KvHandler {
  public:
    // A member function of `target`; `method` may take its parameters by value or const reference.
    template <class T, class M>
    static KvHandler Bind(T* target, M method) {
        static_assert(std::is_member_function_pointer_v<M>, "Bind takes a member function pointer");
        if (target == nullptr || method == nullptr)
            throw std::invalid_argument("KvHandler::Bind: null target");
        static_assert(std::is_invocable_v<M, T*, KvArg<Args>...>, "the method does not take these arguments");
        // Store the object as the method's own class so that the same object reached through a
        // derived or a base pointer still gives one identity. The const_cast is safe: the check
        // above already refused a non-const method on a const object.
        using C = typename detail::MemberClass<M>::type;
        C* object = const_cast<C*>(static_cast<const C*>(target));
        return KvHandler(std::make_shared<detail::BoundHandler<C, M, Args...>>(object, method));
    }

    // Any callable with an explicit identity; `key` must be copyable and equality comparable.
    template <class K, class F>
    static KvHandler Keyed(K key, F f) {
        return KvHandler(std::make_shared<detail::KeyedHandler<K, std::decay_t<F>, Args...>>(std::move(key),
                                                                                             std::move(f)));
    }

    // Free functions and closures, identified by their type and captured bytes (see above).
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, KvHandler> &&
             std::is_invocable_v<const std::decay_t<F>&, KvArg<Args>...>)
        KvHandler(F&& f) {  // NOLINT: implicit on purpose, so OnAction([this] { ... }) reads naturally
        using D = std::decay_t<F>;
        static_assert(detail::ByteComparable<D>,
                      "this closure has no unique byte form: capture pointers instead of references, or use "
                      "KvHandler::Keyed");
        if constexpr (std::is_pointer_v<D>) {
            if (f == nullptr) throw std::invalid_argument("KvHandler: null function");
        }
        _impl = std::make_shared<detail::CallableHandler<D, Args...>>(f);
    }

    void operator()(KvArg<Args>... args) const { _impl->Invoke(args...); }
    bool operator==(const KvHandler& other) const {
        return _impl == other._impl || _impl->SameAs(*other._impl);
    }

  private:
    explicit KvHandler(std::shared_ptr<const detail::HandlerImpl<Args...>> impl) : _impl(std::move(impl)) {}
    std::shared_ptr<const detail::HandlerImpl<Args...>> _impl;
};

}  // namespace kv
