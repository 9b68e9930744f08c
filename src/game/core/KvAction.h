#pragma once
// KvAction<Args...>: the event field every data owner embeds, one per notification.
// KvAction<> has no arguments; KvAction<int>, KvAction<int, int>, KvAction<std::string>, ... carry
// what changed.
//
// The game's forms of subscribing map onto methods as follows:
//   onAction += h   -> AddAction(h)      appends, even when an equal handler is already there
//   onAction -= h   -> RemoveAction(h)   removes the last equal entry, if any
//   OnAction += h   -> OnAction(h)       appends only when no equal handler is there
//   OnAction -= h   -> OffAction(h)      removes the last equal entry, if any
//   JustAction += h -> JustAction(h)     h becomes the only subscriber
//   JustAction -= h -> OffJustAction(h)  same as RemoveAction
//   doAction(...)   -> doAction(...)     calls every subscriber in subscription order
//   onAction        -> onAction()        the current list (null when nothing is subscribed)
// Everything outside the toolkit subscribes with OnAction/OffAction and fires with doAction; the
// raw forms and JustAction are building blocks.
//
// The handler list is immutable: every change builds a new list and swaps it in. A firing holds on
// to the list it started with, so handlers that subscribe or unsubscribe (themselves included)
// during a firing change only the next firing, and a list never disappears under a running loop.
// Copying a KvAction shares the current list; the copies then change independently.
//
// Subscribing never calls the handler: a subscriber that needs the current value refreshes itself
// right after subscribing.
#include <cstddef>
#include <memory>
#include <vector>

#include "game/core/KvHandler.h"

template <class... Args>
class KvAction {
  public:
    using Handler = kv::KvHandler<Args...>;
    using HandlerList = std::vector<Handler>;

    void AddAction(const Handler& handler) {
        auto next = _list ? std::make_shared<HandlerList>(*_list) : std::make_shared<HandlerList>();
        next->push_back(handler);
        _list = std::move(next);
    }

    void RemoveAction(const Handler& handler) {
        if (!_list) return;
        for (std::size_t i = _list->size(); i-- > 0;) {
            if ((*_list)[i] == handler) {
                if (_list->size() == 1) {
                    _list.reset();
                    return;
                }
                auto next = std::make_shared<HandlerList>(*_list);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                _list = std::move(next);
                return;
            }
        }
    }

    void OnAction(const Handler& handler) {
        if (!Contains(handler)) AddAction(handler);
    }
    void OffAction(const Handler& handler) {
        if (Contains(handler)) RemoveAction(handler);
    }
    // Shorthands for the common case of a screen's member function.
    template <class T, class M>
    void OnAction(T* target, M method) {
        OnAction(Handler::Bind(target, method));
    }
    template <class T, class M>
    void OffAction(T* target, M method) {
        OffAction(Handler::Bind(target, method));
    }

    void JustAction(const Handler& handler) {
        _list.reset();
        AddAction(handler);
    }
    void OffJustAction(const Handler& handler) { RemoveAction(handler); }

    void doAction(kv::KvArg<Args>... args) const {
        const std::shared_ptr<const HandlerList> list = _list;  // read once: see the header comment
        if (!list) return;
        for (const Handler& h : *list) h(args...);
    }

    std::shared_ptr<const HandlerList> onAction() const { return _list; }
    bool Contains(const Handler& handler) const {
        if (!_list) return false;
        for (const Handler& h : *_list)
            if (h == handler) return true;
        return false;
    }
    std::size_t Count() const { return _list ? _list->size() : 0; }
    bool Empty() const { return !_list; }

  private:
    std::shared_ptr<const HandlerList> _list;
};
