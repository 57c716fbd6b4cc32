/*
 * Keeps one shared value per key, made on the first request. One lock guards the map and the load
 * numbers, while each entry has its own lock for making, so a slow make holds up only callers of
 * the same key. Each request stamps its entry with the current load, and dropUnused() erases
 * entries with an older stamp that nobody holds.
 */
#include "platform/base/content_cache.h"

#include <mutex>
#include <unordered_map>

namespace cc::contentCache {
namespace {

struct Entry {
  std::mutex making;
  std::shared_ptr<void> value;
  int lastLoad = 0;
};

std::mutex entriesLock;
std::unordered_map<std::string, std::shared_ptr<Entry>> entries;
int currentLoad = 0;
bool keepsUnused = false;

std::shared_ptr<Entry> touch(const std::string& key) {
  const std::scoped_lock lock(entriesLock);
  auto& entry = entries[key];
  if (!entry) entry = std::make_shared<Entry>();
  entry->lastLoad = currentLoad;
  return entry;
}

}  // namespace

std::shared_ptr<void> find(const std::string& key, const std::function<std::shared_ptr<void>()>& make) {
  const auto entry = touch(key);
  const std::scoped_lock lock(entry->making);
  // If make throws, the value stays empty and the next caller tries again.
  if (!entry->value) entry->value = make();
  return entry->value;
}

void beginLoad() {
  const std::scoped_lock lock(entriesLock);
  ++currentLoad;
}

void setKeepsUnused(bool keeps) { keepsUnused = keeps; }

void dropUnused() {
  if (keepsUnused) return;
  const std::scoped_lock lock(entriesLock);
  const auto unused = [](const auto& item) {
    const auto& entry = item.second;
    // An entry count of 1 means that only the map holds it, so no find() is midway through it.
    return entry->lastLoad != currentLoad && entry.use_count() == 1 && entry->value.use_count() <= 1;
  };
  // Dropping one entry may release the last hold on another.
  while (std::erase_if(entries, unused) > 0) continue;
}

}  // namespace cc::contentCache
