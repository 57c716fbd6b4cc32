#pragma once

#include <optional>

#include "platform/store/save_file.h"

namespace cc {

// The save and its last good copy, held against other copies of the game for as long as this lives.
class SaveFolder {
 public:
  enum class Health {
    Sound,
    Restored,    // the save was damaged, and the last good copy took its place
    Lost,        // it was damaged, and there was no good copy
    Unreadable,  // it may well be sound, so nothing is ever written over it
  };

  struct Contents {
    SavedEntries entries;
    Health health = Health::Sound;
  };

  // A folder that another copy of the game holds is a FatalError.
  explicit SaveFolder(std::filesystem::path path);
  SaveFolder(const SaveFolder&) = delete;
  ~SaveFolder();

  Contents load();
  // Both throw a SaveError and may be tried again.
  void write(const SavedEntries& changes, const SavedEntries& everything);
  void sync();

 private:
  bool lock();
  Contents recover();
  void moveDamagedSaveAside() const;
  void keepGoodCopy(const SavedEntries& entries) const;

  std::filesystem::path path_;
  int lock_ = -1;
  std::optional<SaveFile> file_;
  bool holdsSoundSave_ = false;
  bool holdsDamagedSave_ = false;
  bool unreadable_ = false;
};

// $XDG_DATA_HOME/closecall, or its usual place in the home folder.
std::filesystem::path defaultSaveFolder();

}  // namespace cc
