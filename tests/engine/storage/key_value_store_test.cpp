/*
 * Checks the SQLite-backed settings store: typed reads and defaults, what survives a reopen or a
 * dead process, how often the disk is synced, and recovery from a damaged file. Most tests open a
 * store in a temporary folder, write, and read back, often through a second store so that the
 * values must come from the file. Save commits at once, while the sync is left to
 * MainLoop::RunFrame, so the sync test has to run frames by hand. A damaged file is found through
 * the ".corrupt-" in its new name.
 */
#include "engine/storage/key_value_store.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <fstream>

#include "engine/core/main_loop.h"

#include "tests/engine/storage/test_support.h"

namespace engine {
namespace {

using testing_support::LogCapture;
using testing_support::TempDir;

// Looks only at the folder's direct entries and matches ".corrupt-" anywhere in the name, so
// callers need not know what follows it.
std::vector<std::filesystem::path> MovedAside(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos) found.push_back(entry.path());
  }
  return found;
}

TEST(KeyValueStore, TypedValuesRoundTripAndMismatchedTypesGiveTheDefault) {
  TempDir dir;
  auto store = KeyValueStore::Open(dir.path() / "prefs.db");
  EXPECT_FALSE(store->HasKey("WordSnakeSpeedKey"));
  EXPECT_EQ(store->GetInt("WordSnakeSpeedKey", 2), 2);

  store->SetInt("WordSnakeSpeedKey", 3);
  store->SetFloat("volume", 0.25f);
  store->SetString("QuestionTypeSelectionKey", "True,False,True");
  store->SetString("nickname", "小明 ˈwɜːd");
  store->SetString("empty", "");

  EXPECT_TRUE(store->HasKey("WordSnakeSpeedKey"));
  EXPECT_EQ(store->GetInt("WordSnakeSpeedKey"), 3);
  EXPECT_FLOAT_EQ(store->GetFloat("volume"), 0.25f);
  EXPECT_EQ(store->GetString("QuestionTypeSelectionKey"), "True,False,True");
  EXPECT_EQ(store->GetString("nickname"), "小明 ˈwɜːd");
  EXPECT_TRUE(store->HasKey("empty"));
  EXPECT_EQ(store->GetString("empty", "x"), "");
  // A value of another type reads as the caller's default, never as garbage.
  EXPECT_EQ(store->GetInt("nickname", -1), -1);
  EXPECT_EQ(store->GetString("WordSnakeSpeedKey", "none"), "none");
  EXPECT_FLOAT_EQ(store->GetFloat("WordSnakeSpeedKey", 9.f), 9.f);

  store->SetInt("WordSnakeSpeedKey", 1);  // replaces, even across types
  EXPECT_EQ(store->GetInt("WordSnakeSpeedKey"), 1);
  store->SetString("WordSnakeSpeedKey", "fast");
  // The earlier number must be gone, not kept beside the string, or this would give 1.
  EXPECT_EQ(store->GetInt("WordSnakeSpeedKey", 0), 0);
  EXPECT_EQ(store->GetString("WordSnakeSpeedKey"), "fast");

  store->DeleteKey("volume");
  EXPECT_FALSE(store->HasKey("volume"));
  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("nickname"));
  EXPECT_FALSE(store->HasKey("WordSnakeSpeedKey"));
}

TEST(KeyValueStore, KeysAndValuesAreDataNotSql) {
  TempDir dir;
  auto store = KeyValueStore::Open(dir.path() / "prefs.db");
  // Pasted into a statement, the quote would end the literal after k and the rest would run as
  // SQL. Bound as data, the whole text is one key, so no key "k" may appear.
  const std::string key = "k'); DROP TABLE prefs; --";
  const std::string value = "v' OR '1'='1";
  store->SetString(key, value);
  store->SetInt("other", 5);
  store->Save();
  EXPECT_EQ(store->GetString(key), value);
  EXPECT_EQ(store->GetInt("other"), 5);
  EXPECT_FALSE(store->HasKey("k"));
}

TEST(KeyValueStore, SavedValuesSurviveAProcessThatDiesRightAfterSave) {
  TempDir dir;
  const auto file = dir.path() / "prefs.db";
  // The fork comes before any Open, as an SQLite connection must not be carried into a child
  // process. What the child handed to the kernel outlives it, so the parent can check that Save
  // left nothing in the child's memory.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto store = KeyValueStore::Open(file);
    store->SetInt("BackgroundMusicKey", 0);
    store->SetString("QuestionTypeSelectionKey", "False,True,False");
    store->SetFloat("volume", 0.5f);
    store->Save();
    ::_exit(0);  // no destructor, no clean close: only what Save made durable counts
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Without this check a crash in the child would show up only as missing values below.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  auto store = KeyValueStore::Open(file);
  // The default is 1 and the saved value 0, so a lost key cannot pass for a saved one.
  EXPECT_EQ(store->GetInt("BackgroundMusicKey", 1), 0);
  EXPECT_EQ(store->GetString("QuestionTypeSelectionKey"), "False,True,False");
  EXPECT_FLOAT_EQ(store->GetFloat("volume"), 0.5f);
}

// The default VFS with every file sync counted.
struct CountingVfs {
  // SQLite allocates szOsFile bytes for a file and knows only the sqlite3_file at their start.
  // base must therefore stay the first member, or the casts in R and Open would read the wrong
  // bytes. real points to a block of its own that belongs to the wrapped VFS.
  struct File {
    sqlite3_file base;
    sqlite3_file* real;
  };
  static inline sqlite3_vfs* real = nullptr;
  static inline sqlite3_vfs vfs{};
  static inline sqlite3_io_methods methods{};
  static inline int syncs = 0;

  static sqlite3_file* R(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
  static int Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(f);
    // The size of the wrapped VFS's file object is known only at run time, so it cannot be a plain
    // member of File.
    file->real = static_cast<sqlite3_file*>(sqlite3_malloc(real->szOsFile));
    int rc = real->xOpen(real, name, file->real, flags, outFlags);
    // SQLite calls xClose whenever pMethods is set, even after a failed open. When the real open
    // set none, ours stays null too; xClose will then not run, so the block is freed here.
    file->base.pMethods = file->real->pMethods ? &methods : nullptr;
    if (!file->base.pMethods) sqlite3_free(file->real);
    return rc;
  }
  static void Install() {
    real = sqlite3_vfs_find(nullptr);
    // The copy keeps the default VFS's other entries, such as delete, access and time, so only the
    // name, the file size and xOpen need replacing.
    vfs = *real;
    vfs.zName = "counting";
    vfs.szOsFile = sizeof(File);
    vfs.xOpen = Open;
    // Version 3 tells SQLite that the shared-memory and fetch entries exist, so each of them has
    // to be filled in below. It also relies on the wrapped methods being of version 3, since the
    // calls are passed on without a check.
    methods.iVersion = 3;
    methods.xClose = [](sqlite3_file* f) {
      // The real file is closed first, because its state lives in the block freed next.
      int rc = R(f)->pMethods->xClose(R(f));
      sqlite3_free(R(f));
      return rc;
    };
    methods.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return R(f)->pMethods->xRead(R(f), b, n, o); };
    methods.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
      return R(f)->pMethods->xWrite(R(f), b, n, o);
    };
    methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) { return R(f)->pMethods->xTruncate(R(f), n); };
    // Counts the call before passing it on, so a sync that fails is counted as well.
    methods.xSync = [](sqlite3_file* f, int flags) {
      ++syncs;
      return R(f)->pMethods->xSync(R(f), flags);
    };
    methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) { return R(f)->pMethods->xFileSize(R(f), n); };
    methods.xLock = [](sqlite3_file* f, int l) { return R(f)->pMethods->xLock(R(f), l); };
    methods.xUnlock = [](sqlite3_file* f, int l) { return R(f)->pMethods->xUnlock(R(f), l); };
    methods.xCheckReservedLock = [](sqlite3_file* f, int* out) { return R(f)->pMethods->xCheckReservedLock(R(f), out); };
    methods.xFileControl = [](sqlite3_file* f, int op, void* arg) { return R(f)->pMethods->xFileControl(R(f), op, arg); };
    methods.xSectorSize = [](sqlite3_file* f) { return R(f)->pMethods->xSectorSize(R(f)); };
    methods.xDeviceCharacteristics = [](sqlite3_file* f) { return R(f)->pMethods->xDeviceCharacteristics(R(f)); };
    methods.xShmMap = [](sqlite3_file* f, int pg, int sz, int ext, void volatile** p) {
      return R(f)->pMethods->xShmMap(R(f), pg, sz, ext, p);
    };
    methods.xShmLock = [](sqlite3_file* f, int off, int n, int fl) { return R(f)->pMethods->xShmLock(R(f), off, n, fl); };
    methods.xShmBarrier = [](sqlite3_file* f) { R(f)->pMethods->xShmBarrier(R(f)); };
    methods.xShmUnmap = [](sqlite3_file* f, int del) { return R(f)->pMethods->xShmUnmap(R(f), del); };
    methods.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return R(f)->pMethods->xFetch(R(f), o, n, p); };
    methods.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) { return R(f)->pMethods->xUnfetch(R(f), o, p); };
    // The 1 makes this the default VFS, which lets KeyValueStore::Open pick it up without being
    // told its name.
    sqlite3_vfs_register(&vfs, 1);
  }
  // Makes the wrapped VFS the default again, so later tests are not counted. Files opened through
  // the counting VFS must be closed by then, as their calls still go through it.
  static void Uninstall() {
    sqlite3_vfs_unregister(&vfs);
    sqlite3_vfs_register(real, 1);
  }
};

// A sign-in stores some twenty settings with a Save each; syncing each of them made the
// frame wait for the disk twenty times.
TEST(KeyValueStore, SavesOfOneFrameReachTheDiskWithOneSync) {
  TempDir dir;
  const auto file = dir.path() / "prefs.db";
  CountingVfs::Install();
  {
    auto store = KeyValueStore::Open(file);
    // Lets a frame deal with whatever opening the store left to do, so the count starts with the
    // saves alone.
    MainLoop::RunFrame(1.f / 60);
    CountingVfs::syncs = 0;
    for (int i = 0; i < 18; ++i) {
      store->SetInt("key" + std::to_string(i), i);
      store->Save();
    }
    auto reader = KeyValueStore::Open(file);  // committed at once: another connection sees it
    EXPECT_EQ(reader->GetInt("key17", -1), 17);
    MainLoop::RunFrame(1.f / 60);
    // A sync per Save would make at least 18. The count also takes in the reader's Open, which
    // comes after the reset.
    EXPECT_LE(CountingVfs::syncs, 2) << "one sync for the frame's saves";
    EXPECT_GE(CountingVfs::syncs, 1) << "the saves must still reach the disk";
    CountingVfs::syncs = 0;
    // A second frame shows that the first one cleared the pending sync and does not repeat it.
    MainLoop::RunFrame(1.f / 60);
    EXPECT_EQ(CountingVfs::syncs, 0) << "nothing saved, nothing to sync";
  }
  // The block above has closed both stores by now. It uses only EXPECT, since a failing ASSERT
  // would return with the counting VFS still installed.
  CountingVfs::Uninstall();
}

TEST(KeyValueStore, ValuesSurviveCloseAndReopen) {
  TempDir dir;
  // The folder "nested" does not exist yet, so Open has to create it.
  const auto file = dir.path() / "nested" / "prefs.db";
  {
    auto store = KeyValueStore::Open(file);
    store->SetInt("a", 1);
    store->Save();
    store->SetInt("b", 2);  // closing saves what is pending
  }
  auto store = KeyValueStore::Open(file);
  EXPECT_EQ(store->GetInt("a"), 1);
  EXPECT_EQ(store->GetInt("b"), 2);
  EXPECT_TRUE(MovedAside(file.parent_path()).empty());
}

struct Damage {
  const char* name;
  void (*apply)(const std::filesystem::path&);
};

// Replaces the whole file, header included, with 200 times 23 bytes, so nothing in its 4600 bytes
// looks like SQLite.
void WriteGarbage(const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  for (int i = 0; i < 200; ++i) out << "this is not a database ";
}

void ScribbleOverPages(const std::filesystem::path& file) {
  // Keep the 100-byte header, trash everything after it.
  std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
  // The header still names an SQLite database, so the damage shows only once pages are read.
  // Offset 100 holds the first page's type, which becomes A5, a value SQLite does not use.
  io.seekp(100);
  for (int i = 0; i < 8192; ++i) io.put(static_cast<char>(0xA5 ^ i));
}

class KeyValueStoreDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(KeyValueStoreDamage, IsMovedAsideAndAFreshStoreTakesWrites) {
  TempDir dir;
  const auto file = dir.path() / "prefs.db";
  {
    auto store = KeyValueStore::Open(file);
    // 300 values of 40 characters make 12000 bytes, more than the 8292 that ScribbleOverPages
    // reaches, so its bytes land on stored data.
    for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(40, 'x'));
    store->Save();
  }
  // A leftover write-ahead log could bring back good pages over the damaged ones. Removing a file
  // that is already gone is no error.
  std::filesystem::remove(file.string() + "-wal");
  std::filesystem::remove(file.string() + "-shm");
  GetParam().apply(file);

  // Starts after the damage is done, so the single line counted belongs to the Open that recovers.
  LogCapture log;
  auto store = KeyValueStore::Open(file);
  EXPECT_EQ(log.lines.size(), 1u) << "one log line about the recovery";
  EXPECT_EQ(MovedAside(dir.path()).size(), 1u);
  EXPECT_FALSE(store->HasKey("key1"));
  store->SetString("TokenKey", "");
  store->SetInt("WordSnakeSpeedKey", 3);
  store->Save();
  // Closes the store, so the values read next must come from the new file.
  store.reset();

  auto reopened = KeyValueStore::Open(file);
  EXPECT_EQ(reopened->GetInt("WordSnakeSpeedKey"), 3);
  EXPECT_EQ(MovedAside(dir.path()).size(), 1u) << "the fresh store is healthy";
}

// The names become part of the test names, where GoogleTest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, KeyValueStoreDamage,
                         ::testing::Values(Damage{"Garbage", WriteGarbage}, Damage{"ScribbledPages", ScribbleOverPages}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeyValueStore, AFolderThatCannotBeMadeStillGivesAWorkingStoreForThisRun) {
  TempDir dir;
  // A regular file stands where the folder should be, so the folder cannot be created, whatever
  // rights the test runs with.
  std::ofstream(dir.path() / "not-a-folder") << "x";
  LogCapture log;
  auto store = KeyValueStore::Open(dir.path() / "not-a-folder" / "prefs.db");
  store->SetInt("a", 4);
  store->Save();
  EXPECT_EQ(store->GetInt("a"), 4);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine
