/*
 * Wraps one SQLite connection so that failed calls surface as std::runtime_error. Database opens
 * the file and creates the tables, its statements bind, step and read columns on that connection,
 * and Transaction brackets several of them. Statements must be destroyed before their Database,
 * because sqlite3_close refuses to close while any is unfinalized.
 */
#include "content_service/src/sqlite_db.h"

#include <sqlite3.h>

#include <stdexcept>

namespace content {
namespace {

// Runs at every open, which IF NOT EXISTS makes harmless. For the same reason, editing a column
// here does not change a table that already exists.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS users (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  phone TEXT NOT NULL UNIQUE,
  nick_name TEXT NOT NULL,
  avatar TEXT NOT NULL,
  book_id TEXT NOT NULL DEFAULT '',
  created_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS tokens (
  token_hash TEXT PRIMARY KEY,
  user_id INTEGER NOT NULL,
  expires_at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS tokens_user ON tokens(user_id);
CREATE TABLE IF NOT EXISTS sms_codes (
  phone TEXT NOT NULL,
  type INTEGER NOT NULL,
  code_hash TEXT NOT NULL,
  sent_at INTEGER NOT NULL,
  expires_at INTEGER NOT NULL,
  wrong_tries INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (phone, type)
);
-- Kept apart from the codes, so a code used up or signed in with never resets the
-- interval or the caps; rows older than an hour are pruned as new ones come.
CREATE TABLE IF NOT EXISTS sms_sends (
  phone TEXT NOT NULL,
  type INTEGER NOT NULL,
  sent_at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS sms_sends_phone ON sms_sends(phone, type, sent_at);
CREATE INDEX IF NOT EXISTS sms_sends_time ON sms_sends(sent_at);
CREATE TABLE IF NOT EXISTS sms_wrong_tries (
  phone TEXT NOT NULL,
  tried_at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS sms_wrong_tries_phone ON sms_wrong_tries(phone, tried_at);
CREATE TABLE IF NOT EXISTS commits (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id INTEGER NOT NULL,
  level_id TEXT NOT NULL,
  book_id TEXT NOT NULL,
  game_id TEXT NOT NULL,
  gems INTEGER NOT NULL,
  status INTEGER NOT NULL,
  created_at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS commits_user_level ON commits(user_id, level_id);
CREATE TABLE IF NOT EXISTS commit_keys (
  user_id INTEGER NOT NULL,
  idempotency_key TEXT NOT NULL,
  commit_id INTEGER NOT NULL,
  PRIMARY KEY (user_id, idempotency_key)
);
CREATE TABLE IF NOT EXISTS unlocks (
  user_id INTEGER NOT NULL,
  level_id TEXT NOT NULL,
  created_at INTEGER NOT NULL,
  PRIMARY KEY (user_id, level_id)
);
CREATE TABLE IF NOT EXISTS suggestions (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id INTEGER NOT NULL,
  text TEXT NOT NULL,
  created_at INTEGER NOT NULL
);
)sql";

// sqlite3_errmsg describes the connection's latest call, so call this straight after the failure.
[[noreturn]] void Fail(sqlite3* db, const char* what) {
  throw std::runtime_error(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "no database"));
}

}  // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
  // The length is passed, so `sql` needs no terminating NUL. A failed prepare leaves stmt_ null,
  // so throwing from the constructor leaks nothing.
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK)
    Fail(db, "prepare");
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

// Parameter indexes start at 1, whereas the column indexes of Int and Text start at 0.
Statement& Statement::Bind(int index, std::int64_t value) {
  if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) Fail(db_, "bind");
  return *this;
}

Statement& Statement::Bind(int index, std::string_view value) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may be gone before Step.
  if (sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) != SQLITE_OK)
    Fail(db_, "bind");
  return *this;
}

bool Statement::Step() {
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  Fail(db_, "step");
}

void Statement::Run() {
  while (Step()) {
  }
}

std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }

std::string Statement::Text(int column) const {
  const unsigned char* text = sqlite3_column_text(stmt_, column);
  // The byte count keeps embedded NULs; an SQL NULL becomes an empty string.
  return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(stmt_, column)) : std::string();
}

Database::Database(const std::string& path) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    // A failed open usually still yields a handle. Its message must be copied before the close,
    // and the close belongs here because the destructor does not run when a constructor throws.
    std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    throw std::runtime_error("cannot open database " + path + ": " + message);
  }
  // Waits up to 5 seconds for another connection's lock before reporting busy.
  sqlite3_busy_timeout(db_, 5000);
  Exec("PRAGMA foreign_keys = ON;");
  if (path != ":memory:") Exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;");
  Exec(kSchema);
}

Database::~Database() { sqlite3_close(db_); }

void Database::Exec(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error("sql: " + message);
  }
}

std::int64_t Database::LastInsertId() const { return sqlite3_last_insert_rowid(db_); }
int Database::Changes() const { return sqlite3_changes(db_); }

// IMMEDIATE takes the write lock at once, so a transaction that reads first cannot lose the lock
// to another writer midway. Transactions do not nest: a second BEGIN throws.
Transaction::Transaction(Database& db) : db_(db) { db_.Exec("BEGIN IMMEDIATE;"); }
Transaction::~Transaction() {
  if (!done_) {
    // An exception leaving a destructor would end the program, and ROLLBACK can fail when SQLite
    // has already rolled back.
    try {
      db_.Exec("ROLLBACK;");
    } catch (...) {
    }
  }
}
void Transaction::Commit() {
  db_.Exec("COMMIT;");
  // Set after COMMIT succeeds, so a commit that throws is still rolled back.
  done_ = true;
}

}  // namespace content
