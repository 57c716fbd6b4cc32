#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace cc {

// A multicast event, usually a static member. Every handler has an owner and ends with it. Handlers run in the order
// in which they subscribed, may leave out all the arguments, and may subscribe, unsubscribe or destroy during a raise.
template <class... Args>
class Event {
 public:
  // `handler` is a method of the owner or anything callable.
  template <class Owner, class Handler>
  void subscribe(Ref<Owner> owner, Handler handler) {
    add({owner, nullptr, 0, bind(owner, std::move(handler))});
  }

  template <class Owner, class Handler>
  void subscribe(Owner* owner, Handler handler) {
    subscribe(Ref<Owner>(owner), std::move(handler));
  }

  template <class Owner, class Handler>
  void subscribeWhileEnabled(Ref<Owner> owner, Handler handler) {
    add({owner, owner.get(), owner->timesDisabled(), bind(owner, std::move(handler))});
  }

  void unsubscribe(Ref<Entity> owner) {
    for (const auto& listener : listeners_) {
      if (listener->owner == owner) listener->owner = {};
    }
  }

  void raise(Args... args) const {
    const auto listeners = listeners_;
    for (const auto& listener : listeners) {
      if (listener->isLive()) guarded(*listener->owner, [&] { listener->call(args...); });
    }
  }

 private:
  struct Listener {
    Ref<Entity> owner;
    const Component* whileEnabled;
    uint32_t timesDisabled;
    std::function<void(Args...)> call;

    bool isLive() const { return owner && (!whileEnabled || whileEnabled->timesDisabled() == timesDisabled); }
  };

  template <class Owner, class Handler>
  static std::function<void(Args...)> bind([[maybe_unused]] Ref<Owner> owner, Handler handler) {
    if constexpr (!std::is_member_function_pointer_v<Handler>) {
      if constexpr (std::is_invocable_v<Handler&, Args...>) {
        return handler;
      } else {
        return [handler](Args...) mutable { handler(); };
      }
    } else if constexpr (std::is_invocable_v<Handler, Owner*, Args...>) {
      return [owner, handler](Args... args) { (owner.get()->*handler)(args...); };
    } else {
      return [owner, handler](Args...) { (owner.get()->*handler)(); };
    }
  }

  void add(Listener listener) {
    std::erase_if(listeners_, [](const auto& old) { return !old->isLive(); });
    listeners_.push_back(std::make_shared<Listener>(std::move(listener)));
  }

  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace cc
