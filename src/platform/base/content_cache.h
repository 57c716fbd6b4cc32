#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

// Generated meshes, textures and sounds are made once and shared. Any thread may ask.
namespace cc {
namespace contentCache {

std::shared_ptr<void> find(const std::string& key, const std::function<std::shared_ptr<void>()>& make);

// A scene load brackets itself with these two: what nobody holds, and nobody asked for in between, is dropped.
void beginLoad();
void dropUnused();
// Trades memory for time: while this is on, nothing is dropped.
void setKeepsUnused(bool keeps);

}  // namespace contentCache

// The value stored under `key`; the first caller runs `make`, which returns the value, while others wait for it.
template <class Make>
auto cached(std::string_view key, Make make) {
  using Value = decltype(make());
  const auto entry = contentCache::find(typeid(Value).name() + std::string(key),
                                        [&]() -> std::shared_ptr<void> { return std::make_shared<Value>(make()); });
  return std::static_pointer_cast<Value>(entry);
}

}  // namespace cc
