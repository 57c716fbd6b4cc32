#include "platform/store/save_file.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cmath>
#include <optional>

namespace cc {
namespace {

void check(sqlite3* database, int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  // The statements are fixed, so a plain error means that the tables are not ours.
  const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  if (damaged) throw DamagedSave(sqlite3_errmsg(database));
  throw SaveError(sqlite3_errmsg(database));
}

// A database with no log beside it is whole, and is read as a fixed file: otherwise a log would have to be made.
std::string addressOf(const std::filesystem::path& file, SaveFile::Access access) {
  std::string address = "file:";
  for (const unsigned char letter : file.string()) address += fmt::format("%{:02x}", letter);
  std::error_code unknown;
  const bool fixed = access == SaveFile::Access::ReadOnly && !std::filesystem::exists(SaveFile::logOf(file), unknown);
  return fixed ? address + "?immutable=1" : address;
}

class Statement {
 public:
  Statement(sqlite3* database, const char* sql) : database_(database) {
    check(database_, sqlite3_prepare_v2(database_, sql, -1, &statement_, nullptr));
  }
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement_); }

  void bind(int place, int value) { check(database_, sqlite3_bind_int(statement_, place, value)); }
  void bind(int place, float value) { check(database_, sqlite3_bind_double(statement_, place, value)); }
  void bind(int place, const std::string& value) {
    check(database_, sqlite3_bind_text(statement_, place, value.data(), int(value.size()), SQLITE_STATIC));
  }

  bool nextRow() {
    const int result = sqlite3_step(statement_);
    check(database_, result);
    if (result == SQLITE_DONE) sqlite3_reset(statement_);
    return result == SQLITE_ROW;
  }

  std::string text(int column) const {
    const auto* letters = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return letters ? std::string(letters, size_t(sqlite3_column_bytes(statement_, column))) : std::string();
  }

  // Empty for what the game could not have written.
  std::optional<SavedValue> value(int column) const {
    const int kind = sqlite3_column_type(statement_, column);
    if (kind == SQLITE_TEXT) return text(column);
    if (kind == SQLITE_INTEGER) {
      const int64_t whole = sqlite3_column_int64(statement_, column);
      if (whole == int(whole)) return int(whole);
    } else if (kind == SQLITE_FLOAT) {
      const float number = float(sqlite3_column_double(statement_, column));
      if (std::isfinite(number)) return number;
    }
    return std::nullopt;
  }

 private:
  sqlite3* database_;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace

SaveFile::SaveFile(const std::filesystem::path& file, Access access) : database_(nullptr, sqlite3_close) {
  const bool writing = access == Access::ReadWrite;
  const int flags = writing ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
  sqlite3* opened = nullptr;
  // The save folder has its own lock, and a reader could not take the database's.
  const int result = sqlite3_open_v2(addressOf(file, access).c_str(), &opened, flags | SQLITE_OPEN_URI, "unix-none");
  database_.reset(opened);
  check(opened, result);
  // With one connection the log's index can stay in memory, so reading needs no file of its own.
  execute("PRAGMA locking_mode = EXCLUSIVE");
  if (!writing) return;
  execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  execute("CREATE TABLE IF NOT EXISTS entries (name TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

SavedEntries SaveFile::readAll() const {
  Statement verdict(database_.get(), "PRAGMA integrity_check(1)");
  if (!verdict.nextRow() || verdict.text(0) != "ok") throw DamagedSave(verdict.text(0));

  SavedEntries entries;
  Statement rows(database_.get(), "SELECT name, value FROM entries");
  while (rows.nextRow()) {
    if (auto value = rows.value(1)) entries[rows.text(0)] = std::move(*value);
  }
  return entries;
}

void SaveFile::write(const SavedEntries& entries) {
  execute("BEGIN");
  try {
    Statement put(database_.get(), "INSERT OR REPLACE INTO entries VALUES (?, ?)");
    for (const auto& [name, value] : entries) {
      put.bind(1, name);
      std::visit([&](const auto& held) { put.bind(2, held); }, value);
      put.nextRow();
    }
    execute("COMMIT");
  } catch (const SaveError&) {
    // Fails harmlessly when the database has rolled back by itself.
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void SaveFile::sync() { execute("PRAGMA wal_checkpoint(TRUNCATE)"); }

void SaveFile::execute(const char* sql) const {
  check(database_.get(), sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

}  // namespace cc
