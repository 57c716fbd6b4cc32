#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace cc {

using SavedValue = std::variant<int, float, std::string>;
using SavedEntries = std::map<std::string, SavedValue, std::less<>>;

// The disk refused: it is full, read-only or failing.
struct SaveError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The file is there, but it is not a sound save.
struct DamagedSave : SaveError {
  using SaveError::SaveError;
};

// One database of entries. Every operation either happens whole or throws a SaveError.
class SaveFile {
 public:
  enum class Access {
    ReadWrite,  // makes the file when it is missing
    ReadOnly,   // needs no room and no right to write
  };

  SaveFile(const std::filesystem::path& file, Access access);

  // The file beside a database that holds its latest writes.
  static std::filesystem::path logOf(std::filesystem::path database) { return database += "-wal"; }

  SavedEntries readAll() const;
  void write(const SavedEntries& entries);
  // Written entries survive a kill at once, and a power cut after this.
  void sync();

 private:
  void execute(const char* sql) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace cc
