/*
 * Keeps the save database in a locked folder, with a second database beside it as the last good
 * copy. Loading reads the main file: success refreshes the copy, damage falls back to it, and
 * another failure blocks later writes. Writing first settles what loading found, setting a damaged
 * file aside and building the main file from all entries unless it is known to be sound. Changes
 * then go through one connection that stays open until a write fails. Load before the first write,
 * or that write replaces an existing save.
 */
#include "platform/store/save_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

#include "platform/base/error.h"
#include "platform/base/log.h"

namespace cc {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSave = "save.db";
constexpr const char* kGoodCopy = "save.good.db";
constexpr const char* kDraft = "save.draft";

bool isPresent(const fs::path& file) {
  std::error_code unknown;
  return fs::exists(file, unknown);
}

void move(const fs::path& from, const fs::path& to) {
  std::error_code failure;
  fs::rename(from, to, failure);
  if (failure) throw SaveError(failure.message());
}

SavedEntries readEntries(const fs::path& file) { return SaveFile(file, SaveFile::Access::ReadOnly).readAll(); }

// Writes a whole database beside its place and then moves it there, so that a kill never leaves half of one.
void replaceFile(const fs::path& file, const SavedEntries& entries) {
  const fs::path draft = file.parent_path() / kDraft;
  std::error_code ignored;
  // A draft left by an interrupted run goes first, with its log, so that the new database starts
  // empty.
  fs::remove(draft, ignored);
  fs::remove(SaveFile::logOf(draft), ignored);
  {
    SaveFile fresh(draft, SaveFile::Access::ReadWrite);
    fresh.write(entries);
    fresh.sync();
  }
  // The log is found by the database's name, so the old one must not be there when the draft takes
  // that name.
  fs::remove(SaveFile::logOf(file), ignored);
  move(draft, file);
}

}  // namespace

SaveFolder::SaveFolder(fs::path path) : path_(std::move(path)) {
  if (!lock()) throw FatalError(fmt::format("the game is already running on the save in {}", path_.string()));
}

SaveFolder::~SaveFolder() {
  // The database closes before the lock goes, so that no other copy gets in while the file is
  // still open here.
  file_.reset();
  if (lock_ >= 0) close(lock_);
}

// The folder itself is locked, which takes no room and no right to write. False when somebody else holds it.
bool SaveFolder::lock() {
  if (lock_ >= 0) return true;
  std::error_code ignored;
  fs::create_directories(path_, ignored);
  // A child process must not inherit the descriptor, since a flock lasts until its last duplicate
  // is closed.
  lock_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Only a lock held elsewhere gives false. If the folder cannot be opened, lock_ stays -1 and the
  // next write tries again.
  if (lock_ < 0 || flock(lock_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return true;
  close(std::exchange(lock_, -1));
  return false;
}

SaveFolder::Contents SaveFolder::load() {
  if (!isPresent(path_ / kSave)) return {};
  try {
    Contents contents{readEntries(path_ / kSave)};
    holdsSoundSave_ = true;
    keepGoodCopy(contents.entries);
    return contents;
  } catch (const DamagedSave& damage) {
    logging::info(fmt::format("the save is damaged: {}", damage.what()));
    return recover();
  } catch (const SaveError& failure) {
    logging::info(fmt::format("the save cannot be read: {}", failure.what()));
    unreadable_ = true;
    return {.health = Health::Unreadable};
  }
}

SaveFolder::Contents SaveFolder::recover() {
  // Set whether or not the good copy can be read, so that the next write sets the damaged file
  // aside in both cases.
  holdsDamagedSave_ = true;
  try {
    return {readEntries(path_ / kGoodCopy), Health::Restored};
  } catch (const SaveError&) {
    return {.health = Health::Lost};
  }
}

void SaveFolder::keepGoodCopy(const SavedEntries& entries) const {
  try {
    replaceFile(path_ / kGoodCopy, entries);
  } catch (const SaveError& failure) {
    logging::info(fmt::format("no copy of the save could be kept: {}", failure.what()));
  }
}

void SaveFolder::moveDamagedSaveAside() const {
  fs::path aside;
  // An empty `aside` forces the first round. With save.damaged-1.db present, the loop ends on
  // save.damaged-2.db.
  for (int number = 1; aside.empty() || isPresent(aside); ++number) {
    aside = path_ / fmt::format("save.damaged-{}.db", number);
  }
  // A second name, not a move: until the new save stands in its place, the next start must find the damage again.
  std::error_code failure;
  fs::create_hard_link(path_ / kSave, aside, failure);
  // Where the file system refuses a hard link, the file is moved after all.
  if (failure) move(path_ / kSave, aside);
  // Left behind, the log would be deleted by replaceFile().
  if (isPresent(SaveFile::logOf(path_ / kSave))) move(SaveFile::logOf(path_ / kSave), SaveFile::logOf(aside));
}

void SaveFolder::write(const SavedEntries& changes, const SavedEntries& everything) {
  if (unreadable_) throw SaveError("the save could not be read");
  if (!lock()) throw SaveError("another copy of the game holds the save");
  if (holdsDamagedSave_) moveDamagedSaveAside();
  // Cleared only once the move has worked. If the rebuild then fails, holdsSoundSave_ is still
  // false and the next try rebuilds without setting anything aside again.
  holdsDamagedSave_ = false;
  if (!holdsSoundSave_) replaceFile(path_ / kSave, everything);
  holdsSoundSave_ = true;
  try {
    if (!file_) file_.emplace(path_ / kSave, SaveFile::Access::ReadWrite);
    file_->write(changes);
  } catch (const SaveError&) {
    // A connection made while the disk was read-only stays so.
    file_.reset();
    throw;
  }
}

void SaveFolder::sync() {
  if (file_) file_->sync();
}

fs::path defaultSaveFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "closecall";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw FatalError("there is no home folder to save in: name one with --save");
  return fs::path(home) / ".local/share/closecall";
}

}  // namespace cc
