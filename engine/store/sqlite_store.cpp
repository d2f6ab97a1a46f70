#include "engine/store/sqlite_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {

namespace {

// STRICT with ANY keeps each value exactly as bound (no affinity turns "12" into 12), and
// sqlite's typeof() then tells ints, floats and strings apart.
constexpr const char* kCreateTable =
    "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value ANY) STRICT, WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO kv (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kErase = "DELETE FROM kv WHERE key = ?1";
constexpr const char* kClear = "DELETE FROM kv";
constexpr const char* kSelectAll = "SELECT key, value FROM kv";
// Another process holding the file (a second copy of the game) gets this long before a write
// gives up.
constexpr int kBusyTimeoutMs = 2000;
constexpr size_t kMaxReasonLength = 200;

// Error codes that mean the bytes of the file are bad, as opposed to the file being unreachable.
bool IsDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string ErrorText(sqlite3* db) {
  return db != nullptr ? sqlite3_errmsg(db) : "out of memory";
}

// Equal values need no write. Floats compare by bits so that -0 replaces 0 and NaN is written.
bool SameValue(const StoreValue& a, const StoreValue& b) {
  if (a.index() != b.index()) return false;
  if (const float* fa = std::get_if<float>(&a)) {
    return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(std::get<float>(b));
  }
  return a == b;
}

void Report(const std::string& line) {
  std::fprintf(stderr, "save store: %s\n", line.c_str());
}

std::string Quoted(const std::filesystem::path& path) {
  // Appended piece by piece: GCC 12 at -O3 gives a false -Wrestrict on "\"" + string.
  std::string text(1, '"');
  text += path.string();
  text += '"';
  return text;
}

// The value of one loaded row, or nothing when its type is not one the store keeps.
bool ReadValue(sqlite3_stmt* row, StoreValue& out, std::string& unexpected) {
  switch (sqlite3_column_type(row, 1)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 value = sqlite3_column_int64(row, 1);
      if (value < INT_MIN || value > INT_MAX) {
        unexpected = "an integer beyond 32 bits";
        return false;
      }
      out = static_cast<int>(value);
      return true;
    }
    case SQLITE_FLOAT: {
      const double value = sqlite3_column_double(row, 1);
      if (std::isfinite(value) && std::fabs(value) > FLT_MAX) {
        unexpected = "a number beyond float range";
        return false;
      }
      out = static_cast<float>(value);
      return true;
    }
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
      out = std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, 1)));
      return true;
    }
    case SQLITE_BLOB:
      unexpected = "a blob";
      return false;
    default:
      // NULL: how SQLite stores a NaN float; nothing worth a message.
      return false;
  }
}

// A file: URI for `path` with `query`; the characters a URI gives meaning to are escaped.
std::string FileUri(const std::filesystem::path& path, const char* query) {
  std::string uri = "file:";
  for (const char c : std::filesystem::absolute(path).string()) {
    if (c == '%' || c == '?' || c == '#') {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
      uri += escaped;
    } else {
      uri += c;
    }
  }
  return uri + "?" + query;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, const std::string& suffix) {
  std::filesystem::path result = path;
  result += suffix;
  return result;
}

// Moves the damaged file to the first free "<path>.damaged-<n>", its journal first: a journal
// left behind would be replayed into the fresh save. The shared-memory index is only a cache
// SQLite rebuilds, so it is dropped.
bool MoveAside(const std::filesystem::path& path, std::filesystem::path& movedTo) {
  std::error_code error;
  for (int n = 1; n < 10000; ++n) {
    const std::filesystem::path candidate = WithSuffix(path, ".damaged-" + std::to_string(n));
    if (std::filesystem::exists(candidate, error) || error) continue;
    for (const char* journal : {"-wal", "-journal"}) {
      const std::filesystem::path side = WithSuffix(path, journal);
      if (!std::filesystem::exists(side, error)) continue;
      std::filesystem::rename(side, WithSuffix(candidate, journal), error);
      if (error) return false;
    }
    std::filesystem::rename(path, candidate, error);
    if (error) return false;
    std::filesystem::remove(WithSuffix(path, "-shm"), error);
    movedTo = candidate;
    return true;
  }
  return false;
}

// Flushes a file (or a folder's entries) to the disk.
bool SyncPath(const std::filesystem::path& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

void RemoveWithJournals(const std::filesystem::path& path) {
  std::error_code ignored;
  for (const char* suffix : {"", "-journal", "-wal", "-shm"})
    std::filesystem::remove(WithSuffix(path, suffix), ignored);
}

// A brand-new save, made whole beside its place and then linked into it. Made in place, SQLite
// would first write the WAL flag through a rollback journal and then the table through the WAL,
// seven syncs; here there is nothing yet to protect, so the file is written with no journal and
// no syncs, and one sync of the file and one of its folder make it durable. The link never
// replaces a file (another copy of the game may have made one meanwhile), and a killed creation
// leaves at most the ".new" file, which the next one overwrites. False leaves creating it to
// the ordinary open.
bool CreateFreshSave(const std::filesystem::path& path) {
  const std::filesystem::path fresh = WithSuffix(path, ".new");
  RemoveWithJournals(fresh);
  sqlite3* raw = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  bool made = sqlite3_open_v2(fresh.c_str(), &raw, flags, nullptr) == SQLITE_OK;
  const std::string setup = std::string("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; ") +
                            kCreateTable + "; PRAGMA journal_mode = WAL;";
  made = made && sqlite3_exec(raw, setup.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  made = sqlite3_close(raw) == SQLITE_OK && made;
  made = made && SyncPath(fresh, O_RDWR);
  made = made && ::link(fresh.c_str(), path.c_str()) == 0;
  RemoveWithJournals(fresh);
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  return made && SyncPath(folder, O_RDONLY | O_DIRECTORY);
}

}  // namespace

void SqliteStore::DbCloser::operator()(sqlite3* db) const {
  sqlite3_close(db);
}

void SqliteStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

int SqliteStore::Step(sqlite3* db, const char* sql, Statement& statement) {
  sqlite3_stmt* raw = nullptr;
  const int prepared = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  statement.reset(raw);
  return prepared == SQLITE_OK ? sqlite3_step(raw) : prepared;
}

SqliteStore::SqliteStore(std::filesystem::path path) : path_(std::move(path)) {
  Open();
}

SqliteStore::~SqliteStore() {
  Close();
}

void SqliteStore::Open() {
  std::string reason;
  OpenResult result = OpenResult::kFailed;
  std::error_code error;
  if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), error);
  if (error) {
    reason = "cannot create its folder: " + error.message();
  } else {
    result = TryOpen(reason);
  }
  if (result == OpenResult::kDamaged) {
    std::filesystem::path movedTo;
    if (!MoveAside(path_, movedTo)) {
      Report("save file " + Quoted(path_) + " is damaged (" + reason +
             ") and could not be moved aside; progress is not kept this session");
      return;
    }
    Report("save file " + Quoted(path_) + " is damaged (" + reason + "); moved it to " +
           Quoted(movedTo) + " and started a fresh save");
    result = TryOpen(reason);
  }
  if (result == OpenResult::kFailed && std::filesystem::exists(path_, error)) {
    std::string readOnlyReason;
    if (TryOpenReadOnly(readOnlyReason) == OpenResult::kOpened) {
      Report("save file " + Quoted(path_) + " cannot be written (" + reason +
             "); opened it read-only: changes this session are not kept");
      return;
    }
  }
  if (result != OpenResult::kOpened) {
    Report("cannot open save file " + Quoted(path_) + " (" + reason +
           "); progress is not kept this session");
    return;
  }
  if (readOnly_) {
    Report("save file " + Quoted(path_) +
           " is read-only; opened it with its progress, but changes this session are not kept");
  } else if (!Lock()) {
    readOnly_ = true;
    Report("save file " + Quoted(path_) +
           " is in use by another copy of the game; opened it read-only so that copy's progress "
           "is not overwritten: changes made here are not kept");
  }
}

bool SqliteStore::Lock() {
  lockFd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  // A file that cannot be opened for the lock is left unlocked rather than unplayable.
  if (lockFd_ < 0) return true;
  return ::flock(lockFd_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

SqliteStore::OpenResult SqliteStore::TryOpenReadOnly(std::string& reason) {
  // "mode=ro" still reads a journal left by a killed run; "immutable" is the last resort where
  // even the journal's index cannot be made (a read-only folder).
  for (const char* query : {"mode=ro", "immutable=1"}) {
    sqlite3* raw = nullptr;
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    const int opened = sqlite3_open_v2(FileUri(path_, query).c_str(), &raw, flags, nullptr);
    db_.reset(raw);
    readOnly_ = true;
    cache_.clear();
    if (opened == SQLITE_OK && Load(reason) == OpenResult::kOpened) return OpenResult::kOpened;
    if (opened != SQLITE_OK) reason = ErrorText(raw);
    Close();
  }
  readOnly_ = false;
  return OpenResult::kFailed;
}

SqliteStore::OpenResult SqliteStore::TryOpen(std::string& reason) {
  std::error_code error;
  if (!std::filesystem::exists(path_, error) && !error) CreateFreshSave(path_);
  sqlite3* raw = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  const int opened = sqlite3_open_v2(path_.c_str(), &raw, flags, nullptr);
  db_.reset(raw);
  if (opened != SQLITE_OK) {
    reason = ErrorText(raw);
    Close();
    return OpenResult::kFailed;
  }
  return Load(reason);
}

SqliteStore::OpenResult SqliteStore::Load(std::string& reason) {
  sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);
  // Until the checks pass, closing must not fold the journal into the file: a file that turns
  // out damaged is moved aside exactly as it was found.
  SetCheckpointOnClose(false);
  bool empty = false;
  OpenResult result = CheckIntegrity(reason);
  if (result == OpenResult::kOpened) result = CheckTable(empty, reason);
  if (result == OpenResult::kOpened) result = Configure(empty, reason);
  if (result == OpenResult::kOpened) result = LoadCache(reason);
  if (result == OpenResult::kOpened && !readOnly_) result = PrepareWrites(reason);
  if (result != OpenResult::kOpened) Close();
  return result;
}

SqliteStore::OpenResult SqliteStore::Failure(std::string& reason) const {
  const int code = sqlite3_errcode(db_.get());
  reason = ErrorText(db_.get());
  return IsDamage(code) ? OpenResult::kDamaged : OpenResult::kFailed;
}

SqliteStore::OpenResult SqliteStore::CheckIntegrity(std::string& reason) {
  // Also where a file that is no database at all shows.
  Statement check;
  if (Step(db_.get(), "PRAGMA quick_check", check) != SQLITE_ROW) return Failure(reason);
  const unsigned char* text = sqlite3_column_text(check.get(), 0);
  std::string verdict = text != nullptr ? reinterpret_cast<const char*>(text) : "";
  if (verdict == "ok") return OpenResult::kOpened;
  // The report runs over many lines; the message stays on one.
  std::replace(verdict.begin(), verdict.end(), '\n', ' ');
  if (verdict.size() > kMaxReasonLength) verdict = verdict.substr(0, kMaxReasonLength) + "...";
  reason = "integrity check: " + verdict;
  return OpenResult::kDamaged;
}

SqliteStore::OpenResult SqliteStore::CheckTable(bool& empty, std::string& reason) {
  Statement shape;
  const char* sql =
      "SELECT (SELECT count(*) FROM sqlite_schema), "
      "(SELECT group_concat(name || ':' || type || ':' || pk || ':' || \"notnull\", ',') "
      "FROM pragma_table_info('kv')), "
      "(SELECT 'strict:' || strict || ',without rowid:' || wr FROM pragma_table_list "
      "WHERE schema = 'main' AND name = 'kv')";
  if (Step(db_.get(), sql, shape) != SQLITE_ROW) return Failure(reason);
  // No schema at all is a save that was created but never got its table (killed in between);
  // anything else must hold our table as we made it.
  empty = sqlite3_column_int(shape.get(), 0) == 0;
  // Strictness and the ANY type are what keep a saved "12" text and 12 apart; a table without
  // them would hand back values of other types than were saved.
  const unsigned char* columns = sqlite3_column_text(shape.get(), 1);
  const unsigned char* kind = sqlite3_column_text(shape.get(), 2);
  const std::string found = columns != nullptr ? reinterpret_cast<const char*>(columns) : "";
  const std::string table = kind != nullptr ? reinterpret_cast<const char*>(kind) : "";
  if (empty) return OpenResult::kOpened;
  if (found.empty()) {
    reason = "no key-value table";
  } else if (found != "key:TEXT:1:1,value:ANY:0:0") {
    reason = "unexpected key-value columns " + found;
  } else if (table != "strict:1,without rowid:1") {
    reason = "key-value table is not " + std::string("STRICT, WITHOUT ROWID") + " (" + table + ")";
  } else {
    return OpenResult::kOpened;
  }
  return OpenResult::kDamaged;
}

void SqliteStore::SetCheckpointOnClose(bool checkpoint) {
  sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, checkpoint ? 0 : 1, nullptr);
}

SqliteStore::OpenResult SqliteStore::Configure(bool empty, std::string& reason) {
  if (readOnly_ || sqlite3_db_readonly(db_.get(), "main") != 0) {
    // Readable but not writable: the values load, nothing is ever written.
    readOnly_ = true;
    return OpenResult::kOpened;
  }
  SetCheckpointOnClose(true);
  const char* setup = "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;";
  if (sqlite3_exec(db_.get(), setup, nullptr, nullptr, nullptr) != SQLITE_OK) {
    return Failure(reason);
  }
  if (empty && sqlite3_exec(db_.get(), kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK) {
    return Failure(reason);
  }
  return OpenResult::kOpened;
}

SqliteStore::OpenResult SqliteStore::PrepareWrites(std::string& reason) {
  const std::pair<Statement*, const char*> kept[] = {
      {&upsert_, kUpsert}, {&erase_, kErase}, {&clear_, kClear}};
  for (const auto& [target, sql] : kept) {
    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v2(db_.get(), sql, -1, &statement, nullptr);
    target->reset(statement);
    if (code != SQLITE_OK) return Failure(reason);
  }
  return OpenResult::kOpened;
}

SqliteStore::OpenResult SqliteStore::LoadCache(std::string& reason) {
  Statement rows;
  int step = Step(db_.get(), kSelectAll, rows);
  for (; step == SQLITE_ROW; step = sqlite3_step(rows.get())) {
    sqlite3_stmt* row = rows.get();
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    std::string key(keyText, static_cast<size_t>(sqlite3_column_bytes(row, 0)));
    StoreValue value;
    std::string unexpected;
    if (ReadValue(row, value, unexpected)) {
      cache_.insert_or_assign(std::move(key), std::move(value));
    } else if (!unexpected.empty()) {
      Report("key \"" + key + "\" in " + Quoted(path_) + " holds " + unexpected + "; ignoring it");
    }
  }
  if (step == SQLITE_DONE) return OpenResult::kOpened;
  cache_.clear();
  return Failure(reason);
}

void SqliteStore::Close() {
  upsert_.reset();
  erase_.reset();
  clear_.reset();
  db_.reset();
  // Only after the connection: closing any descriptor of the file drops SQLite's own locks.
  if (lockFd_ >= 0) ::close(lockFd_);
  lockFd_ = -1;
}

const StoreValue* SqliteStore::Find(std::string_view key) const {
  const auto it = cache_.find(key);
  return it != cache_.end() ? &it->second : nullptr;
}

void SqliteStore::Put(std::string_view key, StoreValue value) {
  auto it = cache_.find(key);
  if (it != cache_.end()) {
    if (!writeFailed_ && SameValue(it->second, value)) return;
    it->second = std::move(value);
  } else {
    it = cache_.emplace(std::string(key), std::move(value)).first;
  }
  if (!db_) return;
  if (readOnly_) return ReportUnsaved(key, "the save is read-only");

  sqlite3_stmt* statement = upsert_.get();
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  const StoreValue& stored = it->second;
  if (const int* i = std::get_if<int>(&stored)) {
    sqlite3_bind_int(statement, 2, *i);
  } else if (const float* f = std::get_if<float>(&stored)) {
    sqlite3_bind_double(statement, 2, static_cast<double>(*f));
  } else {
    const std::string& s = std::get<std::string>(stored);
    sqlite3_bind_text(statement, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
  }
  RunWrite(statement, "save", key);
}

void SqliteStore::Erase(std::string_view key) {
  // Deleted in the file even when not cached: the row may hold a value of a type that was
  // skipped at load.
  const auto it = cache_.find(key);
  if (it != cache_.end()) cache_.erase(it);
  if (!db_) return;
  if (readOnly_) return ReportUnsaved(key, "the save is read-only");
  sqlite3_bind_text(erase_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  RunWrite(erase_.get(), "delete", key);
}

void SqliteStore::Clear() {
  cache_.clear();
  if (db_ && readOnly_) return ReportUnsaved({}, "the save is read-only");
  if (db_) RunWrite(clear_.get(), "delete all keys", {});
}

void SqliteStore::RunWrite(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
  const int code = sqlite3_step(statement);
  const std::string error = code == SQLITE_DONE ? "" : ErrorText(db_.get());
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (code == SQLITE_DONE) {
    unsavedReported_.clear();
    return;
  }
  writeFailed_ = true;
  ReportUnsaved(key, "cannot " + std::string(what) + ": " + error);
}

void SqliteStore::ReportUnsaved(std::string_view key, const std::string& why) {
  lostWrites_ = true;
  // Every key that loses a change is named, but a key written each frame is named once.
  if (!unsavedReported_.emplace(key).second) return;
  const std::string what = key.empty() ? "deleting all keys" : "\"" + std::string(key) + "\"";
  Report(what + " is not saved in " + Quoted(path_) + " (" + why +
         "); the change holds for this session only");
}

std::filesystem::path DefaultSavePath() {
  const std::filesystem::path leaf = std::filesystem::path("serum-arena") / "save.db";
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome != nullptr && std::filesystem::path(dataHome).is_absolute()) {
    return std::filesystem::path(dataHome) / leaf;
  }
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / leaf;
  }
  return std::filesystem::path(".") / "save.db";
}

}  // namespace engine
