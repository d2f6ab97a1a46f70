/*
 * Drives the file-backed store against real files in a scratch folder and checks both what it
 * answers and what it leaves on disk. The usual path is to prepare a save with raw bytes, SQL or
 * an earlier store, open it through a helper that captures stderr, then compare the message, the
 * mode flags and the values read back. Stores are closed before a damaged or locked file is put in
 * their place. Two tests fork: one to get a competing copy of the game, one to get a writer that
 * is killed mid-work. The last fixture covers how the save path follows the environment.
 */
#include "engine/store/sqlite_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

// The whole file, or nothing when it is missing.
std::string ReadBytes(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return {};
  std::string bytes(size, '\0');
  std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size));
  return bytes;
}

// Replaces whatever the file held, since opening for output truncates. The temporary stream closes
// at the end of the statement, so the bytes are written out before the caller opens the file
// again.
void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Runs SQL on the file directly, as another tool (or a damaged disk) would.
void RunSql(const fs::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  EXPECT_EQ(code, SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// First column of every row of a query, as text.
std::vector<std::string> QueryColumn(const fs::path& path, const std::string& sql) {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  sqlite3_stmt* statement = nullptr;
  // EXPECT rather than ASSERT here: a fatal assertion returns without a value, which only a void
  // function allows.
  EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK);
  while (sqlite3_step(statement) == SQLITE_ROW) {
    // SQLite returns a null pointer for an SQL NULL, and a std::string must not be built from
    // that. The text belongs to the statement and lasts only until the next step, so it is copied
    // into the row at once.
    const unsigned char* text = sqlite3_column_text(statement, 0);
    rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
  }
  // Finalize comes before close, because sqlite3_close refuses to close a connection that still
  // has a live statement.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

// Opens the store and hands back what it said on stderr.
std::string OpenQuietly(const fs::path& path, std::optional<SqliteStore>& store) {
  ::testing::internal::CaptureStderr();
  // emplace destroys a store already held before it builds the new one, so two stores never
  // overlap in the same optional. A caller that changes the file between two opens still has to
  // reset first.
  store.emplace(path);
  return ::testing::internal::GetCapturedStderr();
}

// The name given to the n-th save moved aside. += adds to the file name without a separator, so
// "save.db" with n = 1 becomes "save.db.damaged-1" in the same folder.
fs::path Damaged(const fs::path& path, int n) {
  fs::path moved = path;
  moved += ".damaged-" + std::to_string(n);
  return moved;
}

TEST(SqliteStore, KeepsEachValueWithItsOwnTypeInAWalFile) {
  TempFolder folder;
  const auto path = folder / "save.db";
  {
    SqliteStore store(path);
    // The three values all look like 1, so a column that converted between types would show up in
    // typeof. The key prefixes a, b and c fix the row order for the comparison below.
    store.SetInt("a-int", 1);
    store.SetFloat("b-float", 1.0f);
    store.SetString("c-text", "1");
  }
  EXPECT_EQ(QueryColumn(path, "SELECT typeof(value) FROM kv ORDER BY key"),
            (std::vector<std::string>{"integer", "real", "text"}));
  // WAL mode is recorded in the database file itself, so this separate connection sees it after
  // the store has closed.
  EXPECT_EQ(QueryColumn(path, "PRAGMA journal_mode"), std::vector<std::string>{"wal"});
}

TEST(SqliteStore, CreatesTheMissingFolder) {
  TempFolder folder;
  const auto path = folder / "deep" / "er" / "save.db";
  {
    SqliteStore store(path);
    EXPECT_TRUE(store.IsPersistent());
    store.SetInt("Coins", 4);
  }
  EXPECT_EQ(SqliteStore(path).GetInt("Coins"), 4);
}

TEST(SqliteStore, AnEmptyFileIsANewSaveNotADamagedOne) {
  TempFolder folder;
  const auto path = folder / "save.db";
  // A file of zero bytes is a valid empty database to SQLite, so it must not take the path that
  // garbage takes.
  WriteBytes(path, "");
  std::optional<SqliteStore> store;
  EXPECT_EQ(OpenQuietly(path, store), "");
  EXPECT_TRUE(store->IsPersistent());
  store->SetInt("Coins", 1);
  store.reset();
  EXPECT_FALSE(fs::exists(Damaged(path, 1)));
  EXPECT_EQ(SqliteStore(path).GetInt("Coins"), 1);
}

// A creation killed half-way leaves its ".new" file behind; the next launch still makes a whole,
// WAL-mode save in the real place, with the table, and nothing is taken for damage.
TEST(SqliteStore, ANewSaveIsWholeInWalModeDespiteAKilledEarlierCreation) {
  TempFolder folder;
  const auto path = folder / "save.db";
  fs::path leftover = path;
  leftover += ".new";
  // Only the first 15 bytes of the 16-byte header string SQLite files begin with: enough to look
  // like a database, too little to be one.
  WriteBytes(leftover, "SQLite format 3");
  std::optional<SqliteStore> store;
  EXPECT_EQ(OpenQuietly(path, store), "");
  EXPECT_TRUE(store->IsPersistent());
  // Before any write: the file in place already holds the table and the WAL flag.
  EXPECT_EQ(QueryColumn(path, "PRAGMA journal_mode"), std::vector<std::string>{"wal"});
  // The exact list also fails if the store creates any further table, index or view.
  EXPECT_EQ(QueryColumn(path, "SELECT name FROM sqlite_schema"), std::vector<std::string>{"kv"});
  store->SetInt("Coins", 3);
  store.reset();
  EXPECT_FALSE(fs::exists(leftover));
  EXPECT_FALSE(fs::exists(Damaged(path, 1)));
  EXPECT_EQ(SqliteStore(path).GetInt("Coins"), 3);
}

// One way to spoil a save. The name becomes part of the test name, so it may hold only letters,
// digits and underscores; make receives a path where no file exists yet and must leave the spoiled
// save there.
struct Damage {
  const char* name;
  std::function<void(const fs::path&)> make;
};

// Builds a valid save first, then spoils its inside. 400 values of 200 bytes make at least 80,000
// bytes, well over the 32,768 asserted below, so the overwritten range 12,288 to 24,575 lies
// within the file. The start of the file stays intact, so the header alone does not give the
// damage away.
void FillThenCorruptAPage(const fs::path& path) {
  {
    SqliteStore store(path);
    for (int i = 0; i < 400; ++i)
      store.SetString("key-" + std::to_string(i), std::string(200, 'v'));
  }
  std::string bytes = ReadBytes(path);
  ASSERT_GT(bytes.size(), 8u * 4096u);
  // Scribble over the middle of the b-tree: page headers and cell pointers turn to nonsense.
  for (size_t i = 3 * 4096; i < 6 * 4096; ++i) bytes[i] = static_cast<char>(0xA5 ^ (i * 7));
  WriteBytes(path, bytes);
}

class DamagedSaveFile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedSaveFile, IsMovedAsideAndTheGameStartsFresh) {
  TempFolder folder;
  const auto path = folder / "save.db";
  GetParam().make(path);
  // Both the file and its journal are read before the store opens, because opening is what moves
  // them away.
  const std::string damagedBytes = ReadBytes(path);
  fs::path journal = path;
  // SQLite finds the write-ahead log by this suffix on the database name. The pair has to move
  // together: a log left at the old name would sit beside the fresh save.
  journal += "-wal";
  const bool hadJournal = fs::exists(journal);
  const std::string journalBytes = hadJournal ? ReadBytes(journal) : "";

  std::optional<SqliteStore> store;
  const std::string message = OpenQuietly(path, store);
  EXPECT_NE(message.find(path.string()), std::string::npos) << message;
  EXPECT_NE(message.find(Damaged(path, 1).string()), std::string::npos) << message;
  // The first newline must also be the last character, which makes the message exactly one line.
  EXPECT_EQ(message.find('\n'), message.size() - 1) << "one line: " << message;
  // Compared as a flag: a failure would print the whole file.
  EXPECT_TRUE(ReadBytes(Damaged(path, 1)) == damagedBytes) << "the old save is kept as it was";
  if (hadJournal) {
    fs::path movedJournal = Damaged(path, 1);
    movedJournal += "-wal";
    EXPECT_TRUE(ReadBytes(movedJournal) == journalBytes) << "its journal goes with it";
  }

  EXPECT_TRUE(store->IsPersistent());
  // "key-1" is among the keys the corrupted-page case saved, so the fresh save must not carry over
  // rows from the damaged one.
  EXPECT_FALSE(store->HasKey("key-1"));
  store->SetInt("Coins", 9);
  store.reset();

  EXPECT_EQ(OpenQuietly(path, store), "") << "the fresh save is healthy";
  EXPECT_EQ(store->GetInt("Coins"), 9);
}

// The kinds go from files that are no database at all, through sound databases whose table differs
// from the expected one, to a proper save with ruined pages. The wrong tables count as damage too,
// although SQLite opens them without complaint.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedSaveFile,
    ::testing::Values(
        Damage{"garbage",
               [](const fs::path& p) { WriteBytes(p, std::string(5000, '\x17') + "not sqlite"); }},
        Damage{"short_garbage", [](const fs::path& p) { WriteBytes(p, "hello"); }},
        Damage{"garbage_with_a_journal",
               [](const fs::path& p) {
                 WriteBytes(p, std::string(4096, '\x01'));
                 fs::path journal = p;
                 journal += "-wal";
                 WriteBytes(journal, std::string(8192, '\x02'));
               }},
        Damage{"other_program_database",
               [](const fs::path& p) { RunSql(p, "CREATE TABLE scores (name TEXT, points INT)"); }},
        Damage{"table_of_another_shape",
               [](const fs::path& p) { RunSql(p, "CREATE TABLE kv (k TEXT PRIMARY KEY, v)"); }},
        Damage{"right_names_without_strictness",
               [](const fs::path& p) {
                 // Without STRICT, a column declared ANY gets numeric affinity, so the text '12'
                 // is stored as the integer 12. A string saved into such a table would come back
                 // as another type, which is why matching column names are not enough.
                 RunSql(p,
                        "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value ANY) "
                        "WITHOUT ROWID; INSERT INTO kv VALUES ('level', '12')");
               }},
        Damage{"right_names_with_other_types",
               [](const fs::path& p) {
                 RunSql(p,
                        "CREATE TABLE kv (key INT PRIMARY KEY NOT NULL, value TEXT) "
                        "STRICT, WITHOUT ROWID; INSERT INTO kv VALUES (1, 'x')");
               }},
        Damage{"right_names_with_a_rowid",
               [](const fs::path& p) {
                 // Same columns and strictness as the expected table, with only WITHOUT ROWID left
                 // out.
                 RunSql(p, "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value ANY) STRICT");
               }},
        Damage{"corrupted_page", FillThenCorruptAPage}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(SqliteStore, EachDamageGetsTheFirstFreeAsideName) {
  TempFolder folder;
  const auto path = folder / "save.db";
  // Number 1 is taken before the store ever runs. The first damage must therefore go to number 2
  // and the second to number 3, and no file moved aside earlier may be overwritten.
  WriteBytes(Damaged(path, 1), "left by an earlier run");
  WriteBytes(path, "first garbage");
  std::optional<SqliteStore> store;
  EXPECT_NE(OpenQuietly(path, store).find(Damaged(path, 2).string()), std::string::npos);
  store.reset();
  WriteBytes(path, "second garbage");
  EXPECT_NE(OpenQuietly(path, store).find(Damaged(path, 3).string()), std::string::npos);

  EXPECT_EQ(ReadBytes(Damaged(path, 1)), "left by an earlier run");
  EXPECT_EQ(ReadBytes(Damaged(path, 2)), "first garbage");
  EXPECT_EQ(ReadBytes(Damaged(path, 3)), "second garbage");
}

TEST(SqliteStore, ValuesOfOtherTypesAreSkippedAndTheRestLoads) {
  TempFolder folder;
  const auto path = folder / "save.db";
  { SqliteStore(path).SetInt("Coins", 7); }
  // Each of the first four rows is legal in the table but has no matching store type: a blob, 2 to
  // the 40th which exceeds a 32-bit int, a NULL, and 1e300 which exceeds the largest float of
  // about 3.4e38. 'Name' is an ordinary row placed after them, to show that loading goes on past
  // the skipped ones.
  RunSql(path,
         "INSERT INTO kv VALUES ('Blob', x'00ff'), ('Huge', 1099511627776), ('Null', NULL),"
         " ('Vast', 1e300), ('Name', 'Ada')");

  std::optional<SqliteStore> store;
  const std::string message = OpenQuietly(path, store);
  EXPECT_NE(message.find("\"Blob\""), std::string::npos) << message;
  EXPECT_EQ(store->GetInt("Coins"), 7);
  EXPECT_EQ(store->GetString("Name"), "Ada");
  for (const char* key : {"Blob", "Huge", "Null", "Vast"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(store->HasKey(key));
    EXPECT_EQ(store->GetInt(key, -1), -1);
    EXPECT_EQ(store->GetFloat(key, -1.0f), -1.0f);
    EXPECT_EQ(store->GetString(key, "-"), "-");
  }

  // The skipped rows can still be replaced and deleted.
  store->SetInt("Blob", 3);
  // HasKey is false for this key, yet the delete must still reach the file. The row count at the
  // end of the test checks that.
  store->DeleteKey("Huge");
  store.reset();
  // Only "Blob" is looked for, since the 'Null' and 'Vast' rows are still in the file and may
  // still be reported.
  EXPECT_EQ(OpenQuietly(path, store).find("\"Blob\""), std::string::npos) << "now an int";
  EXPECT_EQ(store->GetInt("Blob"), 3);
  store.reset();
  EXPECT_EQ(QueryColumn(path, "SELECT count(*) FROM kv WHERE key = 'Huge'"),
            std::vector<std::string>{"0"});
}

// One reason a save cannot be opened at all. make both sets up the obstacle in the folder and
// returns the path that runs into it.
struct Unopenable {
  const char* name;
  std::function<fs::path(const TempFolder&)> make;  // returns the save path to open
};

class UnopenableSavePath : public ::testing::TestWithParam<Unopenable> {};

TEST_P(UnopenableSavePath, RunsInMemoryAndSaysProgressIsNotKept) {
  TempFolder folder;
  const fs::path path = GetParam().make(folder);
  std::optional<SqliteStore> store;
  const std::string message = OpenQuietly(path, store);
  EXPECT_NE(message.find(path.string()), std::string::npos) << message;
  EXPECT_NE(message.find("not kept"), std::string::npos) << message;
  EXPECT_FALSE(store->IsPersistent());
  store->SetInt("Coins", 2);
  EXPECT_EQ(store->GetInt("Coins"), 2);
  EXPECT_FALSE(fs::exists(Damaged(path, 1))) << "nothing was damaged, nothing is moved";
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnopenableSavePath,
                         ::testing::Values(Unopenable{"folder_is_a_file",
                                                      [](const TempFolder& f) {
                                                        WriteBytes(f / "blocker",
                                                                   "a file where a folder belongs");
                                                        // The parent of this path is a regular file, so
                                                        // creating the missing folders has to fail.
                                                        return f / "blocker" / "save.db";
                                                      }},
                                           Unopenable{"path_is_a_folder",
                                                      [](const TempFolder& f) {
                                                        // Something exists at the save path, but it is a
                                                        // folder, which SQLite cannot open as a database.
                                                        fs::create_directories(f / "save.db");
                                                        return f / "save.db";
                                                      }}),
                         [](const auto& param) { return std::string(param.param.name); });

// A save the game may read but not write: its progress is there, changes stay in memory and
// each key whose change is lost is named.
struct Unwritable {
  // unlock must undo everything lock did. The test reopens the save afterwards, and the scratch
  // folder can only be emptied once its subfolder is writable again.
  const char* name;
  std::function<void(const fs::path& save, const fs::path& folder)> lock;
  std::function<void(const fs::path& save, const fs::path& folder)> unlock;
};

class UnwritableSave : public ::testing::TestWithParam<Unwritable> {};

TEST_P(UnwritableSave, OpensReadOnlyWithTheProgressAndNamesEachLostKey) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  TempFolder folder;
  // The save gets a subfolder of its own, so that a case can take away write permission on the
  // folder without touching the scratch folder around it.
  const fs::path path = folder / "save" / "save.db";
  // The temporary store creates the folder and the file and is closed at the end of this
  // statement, before the permissions change.
  SqliteStore(path).SetInt("level", 41);
  GetParam().lock(path, path.parent_path());

  std::optional<SqliteStore> store;
  const std::string message = OpenQuietly(path, store);
  EXPECT_NE(message.find("read-only"), std::string::npos) << message;
  EXPECT_EQ(message.find('\n'), message.size() - 1) << "one line: " << message;
  EXPECT_TRUE(store->IsReadOnly());
  EXPECT_FALSE(store->IsPersistent());
  EXPECT_EQ(store->GetInt("level"), 41);

  ::testing::internal::CaptureStderr();
  // "level" changes twice and "coin" once, both in memory only: the session ends with 43 while the
  // file keeps 41.
  store->SetInt("level", 42);
  store->SetInt("coin", 7);
  store->SetInt("level", 43);
  const std::string lost = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(lost.find("\"level\""), std::string::npos) << lost;
  EXPECT_NE(lost.find("\"coin\""), std::string::npos) << lost;
  EXPECT_EQ(store->GetInt("level"), 43) << "the session keeps the value in memory";
  EXPECT_TRUE(store->LostWrites());
  store.reset();

  GetParam().unlock(path, path.parent_path());
  EXPECT_EQ(SqliteStore(path).GetInt("level"), 41) << "the file still holds the progress";
  EXPECT_FALSE(fs::exists(Damaged(path, 1)));
}

void SetWritable(const fs::path& target, bool writable) {
  // add and remove touch only the owner's write bit and leave the other permissions as they are.
  fs::permissions(target, fs::perms::owner_write,
                  writable ? fs::perm_options::add : fs::perm_options::remove);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UnwritableSave,
    ::testing::Values(Unwritable{
                          "read_only_file",
                          [](const fs::path& save, const fs::path&) { SetWritable(save, false); },
                          [](const fs::path& save, const fs::path&) { SetWritable(save, true); }},
                      Unwritable{"read_only_file_and_folder",
                                 [](const fs::path& save, const fs::path& folder) {
                                   SetWritable(save, false);
                                   SetWritable(folder, false);
                                 },
                                 [](const fs::path& save, const fs::path& folder) {
                                   SetWritable(folder, true);
                                   SetWritable(save, true);
                                 }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(SqliteStore, ASecondCopyOfTheGameDoesNotOverwriteTheFirstOnesProgress) {
  TempFolder folder;
  const fs::path path = folder / "save.db";
  // The second copy runs in a child process: the lock is per process.
  SqliteStore first(path);
  first.SetInt("level", 5);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::testing::internal::CaptureStderr();
    // The child reports through its exit code, because a failed expectation in its copy of the
    // test would not reach the parent.
    bool ok = false;
    {
      // A second open of the file in a child of its own process: no lock is inherited by it.
      SqliteStore second(path);
      const std::string message = ::testing::internal::GetCapturedStderr();
      ok = second.GetInt("level") == 5 && second.IsReadOnly() &&
           message.find("another copy of the game") != std::string::npos;
      ::testing::internal::CaptureStderr();
      second.SetInt("level", 0);
      (void)::testing::internal::GetCapturedStderr();
    }
    // _Exit skips the destructors of the objects copied by fork. Leaving normally would run the
    // one of TempFolder and delete the folder the parent is still using.
    std::_Exit(ok ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // The first copy must still be able to write after the second has come and gone.
  first.SetInt("coin", 3);
  EXPECT_EQ(SqliteStore(path).GetInt("level"), 5);
}

// The child saves keys in a loop and reports each acknowledged write through a pipe; it is
// killed at a random point, mostly in the middle of a write.
[[noreturn]] void RunWriter(const fs::path& path, int first, int reportFd) {
  SqliteStore store(path);
  for (int i = first; i < first + 100000; ++i) {
    // The numbered key is saved before "last", and the report goes out only after both calls have
    // returned. A number read from the pipe therefore vouches for both writes.
    store.SetInt("key-" + std::to_string(i), i);
    store.SetString("last", std::to_string(i));
    if (write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) break;
  }
  // Reached only when the loop ends without a kill. The exit is then a normal one, which the
  // parent detects with WIFSIGNALED.
  _exit(0);
}

bool ReadReport(int fd, int& value) {
  return read(fd, &value, sizeof value) == static_cast<ssize_t>(sizeof value);
}

TEST(SqliteStoreCrash, AKilledWriterLosesNoAcknowledgedWrite) {
  TempFolder folder;
  const auto path = folder / "save.db";
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::vector<int> acknowledged;

  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      // Rounds start 1,000,000 apart and a writer uses at most 100,000 numbers, so no round
      // overwrites the keys of another. Round 2, for example, starts at key-2000000.
      RunWriter(path, round * 1000000, fds[1]);
    }
    // The parent must give up its write end: otherwise the pipe never reaches its end after the
    // child dies, and the draining loop below would block forever.
    close(fds[1]);

    const int killAfter = std::uniform_int_distribution<int>(3, 200)(random);
    int value = 0;
    for (int n = 0; n < killAfter && ReadReport(fds[0], value); ++n) acknowledged.push_back(value);
    // Up to 3 ms of extra delay moves the kill away from the moment of a report, so it can land at
    // any stage of a write.
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own";
    // Reports that were sent before the kill are acknowledged writes too.
    int lastReported = value;
    while (ReadReport(fds[0], value)) {
      acknowledged.push_back(value);
      lastReported = value;
    }
    close(fds[0]);

    std::optional<SqliteStore> store;
    EXPECT_EQ(OpenQuietly(path, store), "") << "the file is healthy after the kill";
    // The list grows over all rounds, so each reopening also checks what earlier rounds saved. The
    // numbers start at 0, which leaves -1 free to mean missing.
    for (int i : acknowledged) ASSERT_EQ(store->GetInt("key-" + std::to_string(i), -1), i);
    // The kill may land after the next "last" was saved but before it was reported.
    const int last = std::atoi(store->GetString("last").c_str());
    EXPECT_TRUE(last == lastReported || last == lastReported + 1) << last << " vs " << lastReported;
  }
}

// Keeps the two variables as they were before the test and puts them back afterwards, because the
// environment is shared by the whole process. An empty optional means unset, which is kept apart
// from set but empty.
class DefaultSavePathFromEnvironment : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto& [name, saved] : saved_) {
      const char* value = std::getenv(name);
      if (value != nullptr) saved = value;
    }
  }
  void TearDown() override {
    for (const auto& [name, saved] : saved_) Set(name, saved);
  }
  static void Set(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

 private:
  std::pair<const char*, std::optional<std::string>> saved_[2] = {{"XDG_DATA_HOME", {}},
                                                                  {"HOME", {}}};
};

TEST_F(DefaultSavePathFromEnvironment, FollowsTheDataFolderConvention) {
  // The first row uses an absolute data folder as it is. An unset, empty or relative one falls
  // back to .local/share under the home folder, and without a usable home the save goes into the
  // current folder.
  struct Row {
    std::optional<std::string> dataHome, home;
    fs::path expected;
  };
  const Row rows[] = {
      {"/data", "/home/ada", "/data/serum-arena/save.db"},
      {std::nullopt, "/home/ada", "/home/ada/.local/share/serum-arena/save.db"},
      {"", "/home/ada", "/home/ada/.local/share/serum-arena/save.db"},
      {"relative/data", "/home/ada", "/home/ada/.local/share/serum-arena/save.db"},
      {std::nullopt, std::nullopt, "./save.db"},
      {std::nullopt, "", "./save.db"},
  };
  for (const Row& row : rows) {
    Set("XDG_DATA_HOME", row.dataHome);
    Set("HOME", row.home);
    EXPECT_EQ(DefaultSavePath(), row.expected)
        << "XDG_DATA_HOME=" << row.dataHome.value_or("(unset)")
        << " HOME=" << row.home.value_or("(unset)");
  }
}

}  // namespace
}  // namespace engine
