/*
 * Compares the touches of a step with those remembered: the ones that are gone end first, then the
 * rest enter or stay. Both sides of a touch are told. As a listener may disable or destroy
 * anything, colliders and listeners are checked again just before they are used.
 */
#include "platform/physics/touch_list.h"

#include "platform/physics/rigidbody.h"

namespace cc {
namespace {

bool isLive(const Collision& side) { return side.collider && side.collider->isActiveAndEnabled(); }

std::vector<Ref<Component>> listenersOf(const Collider& collider) {
  std::vector<Ref<Component>> listeners = collider.object()->getAll<Component>();
  const Ref<Rigidbody> body = collider.body();
  // A body on the collider's own object is already in the list, and would be told twice.
  if (body && body->object() != collider.object()) {
    for (const Ref<Component>& component : body->object()->getAll<Component>()) listeners.push_back(component);
  }
  return listeners;
}

}  // namespace

void TouchList::update(const std::vector<Touch>& touches) {
  // The binary search relies on the touches being sorted by key.
  endWhere([&](const Key& key) { return !std::ranges::binary_search(touches, key, {}, &Touch::key); });
  for (const Touch& touch : touches) {
    // A call made earlier in this loop may have switched a collider off.
    if (!std::ranges::all_of(touch.seenBy, isLive)) continue;
    // Remembered before the calls, so that a listener that removes a collider on entering still
    // brings about the exit.
    const bool isNew = lasting_.try_emplace(touch.key, touch.seenBy[0].collider, touch.seenBy[1].collider).second;
    announce(touch, isNew ? Phase::Enter : Phase::Stay);
  }
}

void TouchList::forget(uint64_t serial) {
  endWhere([&](const Key& key) { return std::get<0>(key) == serial || std::get<1>(key) == serial; });
}

void TouchList::endWhere(const std::function<bool(const Key&)>& hasEnded) {
  // Listeners are called after the erasing, since a call may come back here and change the map.
  std::vector<Touch> ended;
  std::erase_if(lasting_, [&](const auto& entry) {
    const auto& [key, colliders] = entry;
    if (!hasEnded(key)) return false;
    ended.push_back({key, {{colliders.first}, {colliders.second}}});
    return true;
  });
  for (const Touch& touch : ended) announce(touch, Phase::Exit);
}

void TouchList::announce(const Touch& touch, Phase phase) {
  for (int side = 0; side < 2; ++side) {
    // Each entry names the other side's collider, so a side's own one is in the opposite entry.
    const Ref<Collider> own = touch.seenBy[1 - side].collider;
    // Tested for each side, as the first side's listeners may have destroyed either collider.
    if (!own || !touch.seenBy[side].collider) return;
    for (const Ref<Component>& listener : listenersOf(*own)) {
      if (!listener || !listener->isActiveAndEnabled() || !listener->object()->activeInHierarchy()) continue;
      guarded(*listener, [&] { tell(*listener, touch.seenBy[side], std::get<bool>(touch.key), phase); });
    }
  }
}

void TouchList::tell(Component& listener, const Collision& collision, bool isTrigger, Phase phase) {
  switch (phase) {
    case Phase::Enter:
      return isTrigger ? listener.OnTriggerEnter(collision.collider) : listener.OnCollisionEnter(collision);
    case Phase::Stay:
      return isTrigger ? listener.OnTriggerStay(collision.collider) : listener.OnCollisionStay(collision);
    case Phase::Exit:
      return isTrigger ? listener.OnTriggerExit(collision.collider) : listener.OnCollisionExit(collision);
  }
}

}  // namespace cc
