/*
 * Gives each entity a slot in the handle table and recycles slots after destruction. Raising the
 * generation makes old handles read as empty even when the slot has a new entity.
 */
#include "platform/scene/ref.h"

#include "platform/base/error.h"

namespace cc {
namespace {

std::vector<uint32_t> freeSlots;

}  // namespace

void handles::failEmpty(const char* where) {
  const std::string_view function = where;
  const size_t type = function.find("T = ");
  throw GameError(fmt::format("used an empty reference [{}", function.substr(type == function.npos ? 0 : type + 4)));
}

Entity::Entity() {
  if (freeSlots.empty()) {
    freeSlots.push_back(uint32_t(handles::slots.size()));
    handles::slots.emplace_back();
  }
  handle_.slot = freeSlots.back();
  freeSlots.pop_back();
  handles::slots[handle_.slot].entity = this;
  handle_.generation = handles::slots[handle_.slot].generation;
}

Entity::~Entity() {
  // Runs after the derived destructors, so references to the entity still resolve during those.
  handles::slots[handle_.slot] = {nullptr, handle_.generation + 1};
  freeSlots.push_back(handle_.slot);
}

}  // namespace cc
