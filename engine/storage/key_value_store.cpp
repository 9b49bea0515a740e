/*
 * Keeps typed settings in a one-table SQLite database and goes on working when that database is
 * damaged or cannot be opened. Setters go through Write, which opens a transaction on the first
 * change; Save commits it, and a frame hook then syncs the log once for the frame's commits.
 * Getters read through the same connection, so they see changes not saved yet. Opening and writing
 * share one recovery path: move the bad files aside, start a fresh database, and failing that use
 * one in memory.
 */
#include "engine/storage/key_value_store.h"

#include <sqlite3.h>

#include <chrono>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/frame_hooks.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Not owned: whoever calls SetDefault keeps the store alive while it is set. Null until then.
KeyValueStore* g_default = nullptr;

// Extended codes carry the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
// 0xff is 11, SQLITE_CORRUPT.
bool IsCorruption(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// One SQLite database in WAL mode; writes collect in an open transaction that Save
// commits into the log, so a Save that returned survives a crash of the app. The log is
// synced to disk once at the end of the frame (a sign-in saves some twenty settings in
// one frame), which makes the frame's saves survive a power loss as well.
class SqliteKeyValueStore final : public KeyValueStore {
 public:
  explicit SqliteKeyValueStore(std::filesystem::path file) : file_(std::move(file)) {
    OpenOrRecover();
    FrameHook hook;
    hook.afterUpdate = [this] { SyncLog(); };
    frameHook_ = FrameHooks::Add(std::move(hook));
  }
  ~SqliteKeyValueStore() override {
    // The hook captured `this`, so it goes first. Save must precede SyncLog, which does nothing
    // unless a commit set `unsynced_`, and both need the connection still open.
    FrameHooks::Remove(frameHook_);
    Save();
    SyncLog();
    Close();
  }

  bool HasKey(std::string_view key) const override {
    return WithValue(key, [](sqlite3_stmt*) {});
  }

  int GetInt(std::string_view key, int defaultValue) const override {
    int result = defaultValue;
    WithValue(key, [&](sqlite3_stmt* s) {
      // The value column has no declared type, so SQLite keeps the type that was bound. A setting
      // written by SetFloat with 2 is stored as a float, and GetInt returns the default for it
      // instead of converting.
      if (sqlite3_column_type(s, 0) == SQLITE_INTEGER) result = sqlite3_column_int(s, 0);
    });
    return result;
  }

  float GetFloat(std::string_view key, float defaultValue) const override {
    float result = defaultValue;
    WithValue(key, [&](sqlite3_stmt* s) {
      if (sqlite3_column_type(s, 0) == SQLITE_FLOAT) result = static_cast<float>(sqlite3_column_double(s, 0));
    });
    return result;
  }

  std::string GetString(std::string_view key, std::string_view defaultValue) const override {
    std::string result(defaultValue);
    WithValue(key, [&](sqlite3_stmt* s) {
      if (sqlite3_column_type(s, 0) == SQLITE_TEXT) {
        // The text is fetched before its byte count, so the count is that of the UTF-8 form; using
        // it keeps embedded zero bytes.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        result.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
      }
    });
    return result;
  }

  void SetInt(std::string_view key, int value) override {
    Write("INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", key,
          [&](sqlite3_stmt* s) { sqlite3_bind_int(s, 2, value); });
  }
  void SetFloat(std::string_view key, float value) override {
    Write("INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", key,
          [&](sqlite3_stmt* s) { sqlite3_bind_double(s, 2, static_cast<double>(value)); });
  }
  void SetString(std::string_view key, std::string_view value) override {
    Write("INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", key, [&](sqlite3_stmt* s) {
      sqlite3_bind_text(s, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
  }
  void DeleteKey(std::string_view key) override {
    Write("DELETE FROM prefs WHERE key = ?1", key, [](sqlite3_stmt*) {});
  }
  void DeleteAll() override {
    Write("DELETE FROM prefs", std::nullopt, [](sqlite3_stmt*) {});
  }

  void Save() override {
    if (!db_ || !inTransaction_) return;
    int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      Log::Error("settings: cannot save " + file_.string() + ": " + sqlite3_errmsg(db_));
      // The rollback discards the writes since the last commit and ends the transaction, so the
      // next write can begin a new one.
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    inTransaction_ = false;
    unsynced_ = rc == SQLITE_OK;
  }

 private:
  // One sync of the write-ahead log for every commit since the last one.
  void SyncLog() {
    if (!unsynced_ || !db_) return;
    unsynced_ = false;
    sqlite3_file* log = nullptr;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK || !log ||
        !log->pMethods) {
      return;  // in memory: nothing to sync
    }
    if (log->pMethods->xSync(log, SQLITE_SYNC_FULL) != SQLITE_OK)
      Log::Error("settings: cannot sync " + file_.string() + "-wal");
  }

  template <typename Row>
  bool WithValue(std::string_view key, Row&& row) const {
    if (!db_) return false;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = ?1", -1, &s, nullptr) != SQLITE_OK) {
      return false;
    }
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    bool found = sqlite3_step(s) == SQLITE_ROW;
    // The column values belong to the statement, so `row` has to copy what it needs before the
    // finalize.
    if (found) row(s);
    sqlite3_finalize(s);
    return found;
  }

  template <typename Bind>
  void Write(const char* sql, std::optional<std::string_view> key, Bind&& bind) {
    // The second round runs only after a corruption recovery. If round 0 returns SQLITE_CORRUPT,
    // the database is replaced and round 1 repeats the statement on the new one; other errors are
    // logged at once. Uncommitted writes made before the failing one are not replayed.
    for (int attempt = 0; attempt < 2; ++attempt) {
      int rc = TryWrite(sql, key, bind);
      if (rc == SQLITE_DONE) return;
      if (!IsCorruption(rc) || attempt == 1) {
        Log::Error("settings: cannot write " + file_.string() + ": " + sqlite3_errstr(rc));
        return;
      }
      // The file went bad under us (another process, the disk): start a fresh one and
      // apply the write there rather than losing it.
      inTransaction_ = false;
      Close();
      MoveAsideAndRecreate(sqlite3_errstr(rc));
    }
  }

  template <typename Bind>
  int TryWrite(const char* sql, std::optional<std::string_view> key, Bind& bind) {
    if (!db_) return SQLITE_CANTOPEN;
    if (!inTransaction_) {
      // IMMEDIATE takes the write lock now, so a competing writer shows up here, after the busy
      // timeout, and not in the middle of the transaction.
      int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
      if (rc != SQLITE_OK) return rc;
      inTransaction_ = true;
    }
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql, -1, &s, nullptr);
    if (rc != SQLITE_OK) return rc;
    if (key) sqlite3_bind_text(s, 1, key->data(), static_cast<int>(key->size()), SQLITE_TRANSIENT);
    bind(s);
    // Success is SQLITE_DONE here, not SQLITE_OK, and Write tests for that.
    rc = sqlite3_step(s);
    sqlite3_finalize(s);
    return rc;
  }

  // Opens the file and proves it is a usable database; returns an SQLite code.
  int TryOpen() {
    // SQLite can hand back a connection even when opening fails, so after an error the callers
    // close it, directly or through OpenInMemory.
    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return rc;
    sqlite3_busy_timeout(db_, 2000);
    // WAL with NORMAL leaves commits unsynced, which is why SyncLog exists. A file that is not a
    // database is reported by these statements, not by the open above.
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;";
    rc = sqlite3_exec(db_, setup, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return rc;
    sqlite3_stmt* s = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &s, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(s);
    // The text must be compared before the finalize frees it. A healthy database yields a row
    // saying "ok"; other text becomes SQLITE_CORRUPT below although the step itself succeeded.
    bool ok = rc == SQLITE_ROW && std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))) == "ok";
    if (rc == SQLITE_ROW) rc = SQLITE_OK;
    sqlite3_finalize(s);
    if (rc != SQLITE_OK) return rc;
    return ok ? SQLITE_OK : SQLITE_CORRUPT;
  }

  void OpenOrRecover() {
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    int rc = TryOpen();
    if (rc == SQLITE_OK) return;
    Close();
    const int primary = rc & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
      // Healthy but held by another process: never move that aside.
      OpenInMemory("cannot open " + file_.string() + " (" + sqlite3_errstr(rc) + ")");
      return;
    }
    MoveAsideAndRecreate(sqlite3_errstr(rc));
  }

  void OpenInMemory(const std::string& why) {
    Close();
    sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_exec(db_, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;", nullptr, nullptr,
                 nullptr);
    Log::Error("settings: " + why + "; settings are kept in memory for this run");
  }

  // The connection must be closed first, as both callers do.
  void MoveAsideAndRecreate(const std::string& reason) {
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    const std::string aside = file_.string() + ".corrupt-" + std::to_string(stamp);
    std::error_code ec;
    if (std::filesystem::exists(file_, ec)) std::filesystem::rename(file_, aside, ec);
    // The side files take the same new stem: a leftover log must not meet the fresh database, and
    // the old copy may need it to be read. Missing ones are ignored. "a.db-wal" moved at second
    // 1000 becomes "a.db.corrupt-1000-wal".
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
      std::error_code ignored;
      std::filesystem::rename(file_.string() + suffix, aside + suffix, ignored);
    }
    int rc = TryOpen();
    if (rc == SQLITE_OK) {
      Log::Error("settings: " + file_.string() + " was unreadable (" + reason + "); moved to " + aside +
                 " and started afresh");
      return;
    }
    // Even a fresh file cannot be made (read-only folder, full disk): keep the settings in
    // memory for this run so the app goes on.
    OpenInMemory("cannot open " + file_.string() + " (" + reason + ", then " + sqlite3_errstr(rc) + ")");
  }

  void Close() {
    if (db_) sqlite3_close_v2(db_);
    // Null marks the store as closed: reads, writes and Save test for it, and a second Close does
    // nothing.
    db_ = nullptr;
  }

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  // True from a successful BEGIN until Save or a recovery ends it.
  bool inTransaction_ = false;
  bool unsynced_ = false;  // committed since the last sync of the log
  int frameHook_ = 0;
};

}  // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::filesystem::path& file) {
  return std::make_unique<SqliteKeyValueStore>(file);
}

KeyValueStore* KeyValueStore::Default() { return g_default; }
void KeyValueStore::SetDefault(KeyValueStore* store) { g_default = store; }

}  // namespace engine
