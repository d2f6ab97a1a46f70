#pragma once
// The save file: a key-value store kept in one SQLite database.
//
// Every Set/Delete call is committed and synced to disk before it returns (WAL journal,
// synchronous=FULL), so killing the process at any moment neither loses an acknowledged write
// nor corrupts the file. Reads never touch the disk: the whole table is loaded into memory when
// the store opens. A Set with the value the key already holds writes nothing.
// A new save is made whole (table and WAL flag) beside its place and linked in with two syncs.
//
// Opening never fails and never crashes on a bad file:
// - a damaged file (not a database, failing its integrity check, or without the expected table)
//   is renamed to "<path>.damaged-<n>" (first free n), one line on stderr names both paths, and
//   the store starts empty in a new file;
// - a row whose value is not an int, a float or a string is skipped (left in the file, invisible
//   to the getters) and the other rows load;
// - the folder of the path is created when it is missing;
// - a file whose table has the right column names but not the types or strictness the store
//   relies on counts as damaged, like any other table;
// - a save that can be read but not written (a read-only file or folder) opens read-only with the
//   player's progress and one line on stderr; changes then hold in memory only;
// - a save another copy of the game has open (an advisory lock on the file tells) opens
//   read-only too, so the second copy never writes over the first one's progress;
// - when the file cannot be opened or created at all (e.g. an unwritable folder), the store says
//   so on stderr and runs in memory only: the game plays on, but PROGRESS IS NOT KEPT after the
//   process ends. IsPersistent() tells which case holds.
// A write that fails later (disk full...) still takes effect for this session, with a message on
// stderr naming each key it lost. A float NaN has no representation in SQLite and does not survive
// a reopen.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/store/store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStore final : public KeyValueStore {
 public:
  explicit SqliteStore(std::filesystem::path path);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  // False when changes live in memory only: no file could be opened, or it opened read-only.
  [[nodiscard]] bool IsPersistent() const { return db_ != nullptr && !readOnly_; }
  // True when the save's values were read from the file but changes cannot be written to it.
  [[nodiscard]] bool IsReadOnly() const { return db_ != nullptr && readOnly_; }
  // True once some change could not be written to the file (read-only, disk full...).
  [[nodiscard]] bool LostWrites() const { return lostWrites_; }
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  struct DbCloser {
    void operator()(sqlite3* db) const;
  };
  struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Db = std::unique_ptr<sqlite3, DbCloser>;
  using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
  enum class OpenResult { kOpened, kDamaged, kFailed };

  [[nodiscard]] const StoreValue* Find(std::string_view key) const override;
  void Put(std::string_view key, StoreValue value) override;
  void Erase(std::string_view key) override;
  void Clear() override;

  // Prepares `sql` into `statement` and takes its first step: the code of whichever failed.
  static int Step(sqlite3* db, const char* sql, Statement& statement);
  void Open();
  // Fills db_, the statements and the cache; on failure leaves them empty and says why.
  [[nodiscard]] OpenResult TryOpen(std::string& reason);
  // Opens the existing file for reading only, for a save that cannot be written.
  [[nodiscard]] OpenResult TryOpenReadOnly(std::string& reason);
  // Runs the checks and loads the values of an opened connection.
  [[nodiscard]] OpenResult Load(std::string& reason);
  // Takes the advisory lock that keeps a second copy of the game from writing; false when
  // another process holds it.
  [[nodiscard]] bool Lock();
  // Reports a change that only holds in memory, once per key.
  void ReportUnsaved(std::string_view key, const std::string& why);
  [[nodiscard]] OpenResult CheckIntegrity(std::string& reason);
  [[nodiscard]] OpenResult CheckTable(bool& empty, std::string& reason);
  void SetCheckpointOnClose(bool checkpoint);
  [[nodiscard]] OpenResult Configure(bool empty, std::string& reason);
  [[nodiscard]] OpenResult LoadCache(std::string& reason);
  [[nodiscard]] OpenResult PrepareWrites(std::string& reason);
  // Classifies the connection's last error and puts its text in `reason`.
  [[nodiscard]] OpenResult Failure(std::string& reason) const;
  void Close();
  // Runs a prepared write and resets it; reports a failure once per failing spell.
  void RunWrite(sqlite3_stmt* statement, std::string_view what, std::string_view key);

  std::filesystem::path path_;
  StoreMap cache_;
  // Once a write has failed the file may lag behind the cache, so no write is skipped as
  // unchanged after that.
  bool writeFailed_ = false;
  bool lostWrites_ = false;
  bool readOnly_ = false;
  // Keys whose lost change was reported during the current failing spell.
  std::unordered_set<std::string> unsavedReported_;
  int lockFd_ = -1;
  // Declared before the statements: they must be finalized before the connection closes.
  Db db_;
  Statement upsert_;
  Statement erase_;
  Statement clear_;
};

// Where the game keeps its save: $XDG_DATA_HOME/serum-arena/save.db, else
// $HOME/.local/share/serum-arena/save.db, else ./save.db. An empty or relative XDG_DATA_HOME and
// an empty HOME count as unset. The folder is not created here; opening the store does that.
[[nodiscard]] std::filesystem::path DefaultSavePath();

}  // namespace engine
