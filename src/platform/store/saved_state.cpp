/*
 * Serves store::read and store::write from memory and passes changes on to disk in batches. put()
 * updates the memory and collects the change, and endFrame() commits the batch unless a retry wait
 * is running. A scene change only marks a sync as due, while losing focus and shutting down commit
 * at once, even during that wait.
 */
#include "platform/store/saved_state.h"

#include "platform/base/log.h"
#include "platform/bridge/presenter.h"
#include "platform/store/store.h"

namespace cc {
namespace {

constexpr float kRetrySeconds = 2;

SavedState& state() { return engine().system<SavedState>(); }

}  // namespace

SavedState::SavedState(const std::filesystem::path& folder) : path_(folder), folder_(std::in_place, folder) {
  auto [entries, health] = folder_->load();
  entries_ = std::move(entries);
  if (health == SaveFolder::Health::Restored) {
    // The whole copy counts as unsaved, so the next commit rebuilds the main file even if nothing
    // changes in play.
    unsaved_ = entries_;
    showNotice("Your save was damaged. The last good copy has been restored.");
  } else if (health == SaveFolder::Health::Lost) {
    showNotice("Your save was damaged and has been set aside. A new game has begun.");
  } else if (health == SaveFolder::Health::Unreadable) {
    // Starting out as failing keeps commit() from adding its own notice to this one when the
    // folder refuses a write.
    failing_ = true;
    showNotice("Your save cannot be read. It is left as it is, and this game cannot be saved.");
  }
}

void SavedState::put(std::string_view name, SavedValue value) {
  const auto known = entries_.find(name);
  // An equal value stops here, so setting the same one in each frame causes no writes.
  if (known != entries_.end() && known->second == value) return;
  // This copy comes first, because the next line moves the value away.
  if (folder_) unsaved_[std::string(name)] = value;
  entries_[std::string(name)] = std::move(value);
}

void SavedState::endFrame() {
  if (retryIn_ <= 0) commit();
}

void SavedState::focusChanged(bool focused) {
  if (!focused) flush();
}

void SavedState::flush() {
  syncDue_ = true;
  commit();
}

void SavedState::commit() {
  if (!folder_) return;
  try {
    if (!unsaved_.empty()) {
      folder_->write(unsaved_, entries_);
      // Reached only when the write went through. After a throw the batch stays, and a later put()
      // of the same name replaces the older value in it.
      unsaved_.clear();
      if (std::exchange(failing_, false)) showNotice("Your progress is being saved again.");
    }
    if (std::exchange(syncDue_, false)) folder_->sync();
  } catch (const SaveError& failure) {
    retryIn_ = kRetrySeconds;
    // Only the first failure in a row is logged and shown.
    if (std::exchange(failing_, true)) return;
    logging::info(fmt::format("cannot save in {}: {}", path_.string(), failure.what()));
    showNotice("The game cannot save: the disk is full or read-only. It will keep trying.");
  }
}

template <class T>
std::optional<T> store::read(std::string_view name) {
  if constexpr (std::is_same_v<T, DateTime>) {
    return Date::parse(read<std::string>(name).value_or(""));
  } else {
    const SavedEntries& entries = state().entries();
    const auto entry = entries.find(name);
    const T* value = entry == entries.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? std::optional(*value) : std::nullopt;
  }
}

template <class T>
void store::write(std::string_view name, const T& value) {
  if constexpr (std::is_same_v<T, DateTime>) {
    state().put(name, Date::toText(value));
  } else {
    state().put(name, value);
  }
}

// The templates are defined in this file alone, so a kind without its lines here fails to link.
template std::optional<int> store::read(std::string_view);
template std::optional<float> store::read(std::string_view);
template std::optional<std::string> store::read(std::string_view);
template std::optional<DateTime> store::read(std::string_view);
template void store::write(std::string_view, const int&);
template void store::write(std::string_view, const float&);
template void store::write(std::string_view, const std::string&);
template void store::write(std::string_view, const DateTime&);

}  // namespace cc
