#pragma once

#include "platform/scene/engine.h"
#include "platform/store/save_folder.h"

namespace cc {

// The state behind the store:: functions. It tells the player when the disk lets them down.
class SavedState : public System {
 public:
  SavedState() = default;  // in memory only
  explicit SavedState(const std::filesystem::path& folder);

  // Empty when nothing is kept on disk.
  const std::filesystem::path& folder() const { return path_; }
  const SavedEntries& entries() const { return entries_; }
  void put(std::string_view name, SavedValue value);

  int order() const override { return Component::kLate; }
  void sceneChanged() override { syncDue_ = true; }
  void beginFrame(float realSeconds) override { retryIn_ -= realSeconds; }
  void endFrame() override;
  void focusChanged(bool focused) override;
  void shutDown() override { flush(); }

 private:
  void commit();
  void flush();

  std::filesystem::path path_;
  std::optional<SaveFolder> folder_;
  SavedEntries entries_;
  SavedEntries unsaved_;
  bool syncDue_ = false;
  bool failing_ = false;
  float retryIn_ = 0;  // seconds
};

}  // namespace cc
