// Accounts: sign-in codes, sign-in, tokens, profile, feedback and account removal.

#include <chrono>
#include <regex>

#include "content_service/src/content_service_core.h"
#include "content_service/src/crypto_utils.h"
#include "content_service/src/service_log.h"

namespace content {
namespace {

// Sign-in takes two requests: SendSmsCode stores the hash of a code for a phone and type, then
// Login passes the typed code through CheckSmsCode and issues a token. Authenticate turns that
// token back into a User, which the profile, feedback and removal methods receive from their
// caller. RemoveAccount uses the same code check with the removal type. Input is validated before
// mutex_ is taken, and the private helpers CheckSmsCode and WrongTriesLockedOut expect it to be
// held already, since one thread cannot lock a std::mutex twice.
constexpr int kSignInCode = 1;
constexpr int kRemovalCode = 2;
constexpr std::size_t kMaxNickNameLength = 16;
constexpr std::size_t kMaxSuggestLength = 500;

std::int64_t Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

bool IsValidPhone(const std::string& phone) {
  static const std::regex form("^1[3-9][0-9]{9}$");
  return std::regex_match(phone, form);
}

// Phone and type are hashed with the digits, as in 13800001234:1:123456, so a sign-in code does
// not match as a removal code. SendSmsCode and CheckSmsCode must both build the text here.
std::string CodeHash(const std::string& phone, int type, const std::string& code) {
  return Sha256Hex(phone + ":" + std::to_string(type) + ":" + code);
}

// Drops bytes up to 0x20 at both ends. The unsigned cast matters: with a signed char, UTF-8 bytes
// from 0x80 up would be negative and be trimmed as blanks.
std::string Trim(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return s.substr(b, e - b);
}

bool HasControlCharacters(const std::string& s) {
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7f) return true;
  return false;
}

}  // namespace

// A JSON null counts as missing, and so does every key when the body is not an object, because
// find then returns end().
std::string TextField(const Json& body, const char* key) {
  auto it = body.find(key);
  if (it == body.end() || it->is_null()) return "";
  if (!it->is_string()) throw FieldError{std::string("字段") + key + "应为字符串"};
  return it->get<std::string>();
}

std::optional<long long> IntField(const Json& body, const char* key) {
  auto it = body.find(key);
  if (it == body.end() || it->is_null()) return std::nullopt;
  if (!it->is_number_integer()) throw FieldError{std::string("字段") + key + "应为整数"};
  return it->get<long long>();
}

bool IsValidUtf8(const std::string& text) {
  std::size_t i = 0, n = text.size();
  while (i < n) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    // The lead byte gives the number of bytes that must follow: 0xe4 gives 2. A stray continuation
    // byte or anything above 0xf4 gives 0 and is refused.
    std::size_t extra = c >= 0xc2 && c <= 0xdf ? 1 : c >= 0xe0 && c <= 0xef ? 2 : c >= 0xf0 && c <= 0xf4 ? 3 : 0;
    // Catches text cut off inside a character: with extra 2 at i 0, three bytes pass and two fail.
    if (extra == 0 || i + extra >= n) return false;
    for (std::size_t k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
    i += extra + 1;
  }
  return true;
}

// Counts the bytes that start a character, so 学员1234 is 6 although it takes 10 bytes. This holds
// only for valid UTF-8, so callers run IsValidUtf8 first.
std::size_t Utf8Length(const std::string& text) {
  std::size_t n = 0;
  for (unsigned char c : text)
    if ((c >> 6) != 0x2) ++n;
  return n;
}

// db_ is opened from the member options_, as the parameter has been moved from by then. This needs
// options_ to stay declared before db_ in the class.
ContentServiceCore::ContentServiceCore(ServiceOptions options, std::unique_ptr<Catalogue> catalogue)
    : options_(std::move(options)), catalogue_(std::move(catalogue)), db_(options_.db) {}

void ContentServiceCore::SetPublicBase(std::string base) { public_base_ = std::move(base); }

std::string ContentServiceCore::MediaUrl(const std::string& relativePath) const {
  return public_base_ + "/data/" + relativePath;
}

std::optional<User> ContentServiceCore::Authenticate(const std::string& header) {
  static const std::string prefix = "Bearer ";
  if (header.size() <= prefix.size() || header.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  std::string token = Trim(header.substr(prefix.size()));
  if (token.size() != 32) return std::nullopt;
  std::lock_guard lock(mutex_);
  // Expired rows are deleted only when somebody signs in, so the expiry test has to be here too.
  // The join makes a token without a user row fail.
  auto st = db_.Prepare(
      "SELECT u.id, u.phone, u.nick_name, u.avatar, u.book_id FROM tokens t JOIN users u ON u.id = t.user_id "
      "WHERE t.token_hash = ?1 AND t.expires_at > ?2");
  st.Bind(1, Sha256Hex(token)).Bind(2, Now());
  if (!st.Step()) return std::nullopt;
  return User{st.Int(0), st.Text(1), st.Text(2), st.Text(3), st.Text(4)};
}

ApiResult ContentServiceCore::SendSmsCode(const Json& body, const std::optional<User>& user) {
  std::string phone = Trim(TextField(body, "phone"));
  auto type = IntField(body, "type");
  if (!type || (*type != kSignInCode && *type != kRemovalCode)) return ApiResult::Error(kBadRequest, "验证码类型不正确");
  if (*type == kRemovalCode) {
    // Removal codes always go to the signed-in user's own phone.
    if (!user) return ApiResult::Error(kUnauthorized, "请先登录");
    phone = user->phone;
  } else if (!IsValidPhone(phone)) {
    return ApiResult::Error(kBadRequest, "请填写正确的手机号");
  }
  std::int64_t now = Now();
  std::lock_guard lock(mutex_);
  db_.Prepare("DELETE FROM sms_sends WHERE sent_at < ?1").Bind(1, now - 3600).Run();
  {
    auto st = db_.Prepare("SELECT sent_at FROM sms_sends WHERE phone = ?1 AND type = ?2 ORDER BY sent_at DESC LIMIT 1");
    st.Bind(1, phone).Bind(2, *type);
    if (st.Step()) {
      // Sent at 1000 with an interval of 60: at 1045 the wait is 15 seconds, at 1060 it is 0 and a
      // new code may go out.
      std::int64_t wait = st.Int(0) + options_.smsIntervalSeconds - now;
      if (wait > 0) return ApiResult::Error(kTooManyRequests, "验证码发送过于频繁，请" + std::to_string(wait) + "秒后再试");
    }
  }
  if (options_.smsPerMinute > 0) {
    auto st = db_.Prepare("SELECT COUNT(*) FROM sms_sends WHERE sent_at > ?1");
    st.Bind(1, now - 60);
    if (st.Step() && st.Int(0) >= options_.smsPerMinute) {
      Log(LogLevel::Warning, "sms_cap", {{"phone", MaskPhone(phone)}});
      return ApiResult::Error(kTooManyRequests, "验证码发送过于频繁，请稍后再试");
    }
  }
  // A new code would reset its own wrong_tries but not this hourly count, and CheckSmsCode would
  // refuse it anyway, so none is sent.
  if (WrongTriesLockedOut(phone)) return ApiResult::Error(kTooManyRequests, "验证码错误次数过多，请一小时后再试");
  // A configured devSmsCode must be six bytes long, or Login and RemoveAccount refuse it before
  // checking.
  std::string code = options_.devSmsCode.empty() ? RandomDigits(6) : options_.devSmsCode;
  db_.Prepare(
         "INSERT INTO sms_codes (phone, type, code_hash, sent_at, expires_at, wrong_tries) VALUES (?1, ?2, ?3, ?4, ?5, 0) "
         "ON CONFLICT (phone, type) DO UPDATE SET code_hash = excluded.code_hash, sent_at = excluded.sent_at, "
         "expires_at = excluded.expires_at, wrong_tries = 0")
      .Bind(1, phone)
      .Bind(2, *type)
      .Bind(3, CodeHash(phone, static_cast<int>(*type), code))
      .Bind(4, now)
      .Bind(5, now + options_.smsTtlSeconds)
      .Run();
  // Kept apart from sms_codes because that row is deleted once the code is used, while the
  // interval must still hold.
  db_.Prepare("INSERT INTO sms_sends (phone, type, sent_at) VALUES (?1, ?2, ?3)").Bind(1, phone).Bind(2, *type).Bind(3, now).Run();
  // No SMS gateway here: the log stands in for the phone.
  Log(LogLevel::Info, "sms_code", {{"phone", MaskPhone(phone)}, {"type", std::to_string(*type)}, {"code", code}});
  return ApiResult::Ok();
}

// Counts the phone's wrong tries of the last 3600 seconds, sign-in and removal together. Zero or
// less in the option disables the lockout.
bool ContentServiceCore::WrongTriesLockedOut(const std::string& phone) {
  if (options_.smsWrongTriesPerHour <= 0) return false;
  auto st = db_.Prepare("SELECT COUNT(*) FROM sms_wrong_tries WHERE phone = ?1 AND tried_at > ?2");
  st.Bind(1, phone).Bind(2, Now() - 3600);
  return st.Step() && st.Int(0) >= options_.smsWrongTriesPerHour;
}

// Runs inside the caller's lock and transaction. Failures can write too, as they count tries or
// delete a spent code, so the caller must commit even when this returns an error.
ApiResult ContentServiceCore::CheckSmsCode(const std::string& phone, int type, const std::string& code) {
  // Guessing over many codes is capped per phone, not only per code.
  if (WrongTriesLockedOut(phone)) return ApiResult::Error(kBadRequest, "验证码错误次数过多，请一小时后再试");
  auto st = db_.Prepare("SELECT code_hash, expires_at, wrong_tries FROM sms_codes WHERE phone = ?1 AND type = ?2");
  st.Bind(1, phone).Bind(2, type);
  if (!st.Step()) return ApiResult::Error(kBadRequest, "请先获取验证码");
  std::string hash = st.Text(0);
  std::int64_t expires = st.Int(1), tries = st.Int(2);
  auto forget = [&] { db_.Prepare("DELETE FROM sms_codes WHERE phone = ?1 AND type = ?2").Bind(1, phone).Bind(2, type).Run(); };
  if (expires <= Now()) {
    forget();
    return ApiResult::Error(kBadRequest, "验证码已过期，请重新获取");
  }
  // With a limit of 5, the fifth wrong code raises wrong_tries to 5 and leaves the row. The next
  // attempt stops here and deletes it, even if its code is right.
  if (tries >= options_.smsMaxWrongTries) {
    forget();
    return ApiResult::Error(kBadRequest, "验证码错误次数过多，请重新获取");
  }
  if (!ConstantTimeEquals(hash, CodeHash(phone, type, code))) {
    db_.Prepare("UPDATE sms_codes SET wrong_tries = wrong_tries + 1 WHERE phone = ?1 AND type = ?2")
        .Bind(1, phone)
        .Bind(2, type)
        .Run();
    std::int64_t now = Now();
    db_.Prepare("DELETE FROM sms_wrong_tries WHERE tried_at < ?1").Bind(1, now - 3600).Run();
    db_.Prepare("INSERT INTO sms_wrong_tries (phone, tried_at) VALUES (?1, ?2)").Bind(1, phone).Bind(2, now).Run();
    if (tries + 1 >= options_.smsMaxWrongTries) return ApiResult::Error(kBadRequest, "验证码错误次数过多，请重新获取");
    return ApiResult::Error(kBadRequest, "验证码错误");
  }
  forget();  // a code signs in once
  return ApiResult::Ok();
}

ApiResult ContentServiceCore::Login(const Json& body) {
  std::string phone = Trim(TextField(body, "phone"));
  std::string code = Trim(TextField(body, "smsCode"));
  if (!IsValidPhone(phone)) return ApiResult::Error(kBadRequest, "请填写正确的手机号");
  // Checked before CheckSmsCode, so a code of the wrong length does not count as a wrong try.
  if (code.size() != 6) return ApiResult::Error(kBadRequest, "请正确填写验证码");
  std::lock_guard lock(mutex_);
  // Declared after the lock, so it is destroyed first, while mutex_ is still held. Using up the
  // code, creating the account and adding the token take effect together at Commit.
  Transaction tx(db_);
  if (auto check = CheckSmsCode(phone, kSignInCode, code); check.code != kOk) {
    tx.Commit();  // keep the wrong-try count
    return check;
  }
  std::int64_t now = Now();
  std::int64_t user_id = 0;
  std::string nick;
  {
    auto st = db_.Prepare("SELECT id, nick_name FROM users WHERE phone = ?1");
    st.Bind(1, phone);
    if (st.Step()) {
      user_id = st.Int(0);
      nick = st.Text(1);
    }
  }
  if (user_id == 0) {
    nick = "学员" + phone.substr(phone.size() - 4);
    db_.Prepare("INSERT INTO users (phone, nick_name, avatar, book_id, created_at) VALUES (?1, ?2, ?3, '', ?4)")
        .Bind(1, phone)
        .Bind(2, nick)
        .Bind(3, catalogue_->avatars().front().file)
        .Bind(4, now)
        .Run();
    user_id = db_.LastInsertId();
    Log(LogLevel::Info, "user_created", {{"userId", std::to_string(user_id)}, {"phone", MaskPhone(phone)}});
  }
  // The plain token leaves only in this answer; the table keeps its hash. Earlier tokens of the
  // user stay valid until they expire, so several devices can be signed in at once.
  std::string token = RandomHex(16);
  db_.Prepare("DELETE FROM tokens WHERE expires_at <= ?1").Bind(1, now).Run();
  db_.Prepare("INSERT INTO tokens (token_hash, user_id, expires_at) VALUES (?1, ?2, ?3)")
      .Bind(1, Sha256Hex(token))
      .Bind(2, user_id)
      .Bind(3, now + options_.tokenTtlSeconds)
      .Run();
  tx.Commit();
  Log(LogLevel::Info, "signed_in", {{"userId", std::to_string(user_id)}});
  Json data;
  data["user"] = Json{{"userId", std::to_string(user_id)}, {"userName", nick}};
  data["token"] = token;
  return ApiResult::Ok(data);
}

ApiResult ContentServiceCore::UserInfo(const User& user) {
  Json data;
  data["userId"] = std::to_string(user.id);
  data["nickName"] = user.nickName;
  data["avatar"] = MediaUrl(AvatarPath(user.avatarFile));
  return ApiResult::Ok(data);
}

// A blank or missing field means no change. Both fields are checked before the first write, so a
// bad nickname cannot leave a changed avatar behind.
ApiResult ContentServiceCore::UpdateInfo(const User& user, const Json& body) {
  std::string avatar = Trim(TextField(body, "avatar"));
  std::string nick = Trim(TextField(body, "nickName"));
  if (avatar.empty() && nick.empty()) return ApiResult::Error(kBadRequest, "没有需要修改的内容");
  std::string avatar_file;
  if (!avatar.empty()) {
    // Only the service's own avatars: the address must be one handed out by getAllAvatar.
    for (const auto& a : catalogue_->avatars())
      if (avatar == MediaUrl(AvatarPath(a.file))) avatar_file = a.file;
    if (avatar_file.empty()) return ApiResult::Error(kBadRequest, "头像不存在");
  }
  if (!nick.empty()) {
    if (!IsValidUtf8(nick) || HasControlCharacters(nick)) return ApiResult::Error(kBadRequest, "昵称包含无效字符");
    if (Utf8Length(nick) > kMaxNickNameLength)
      return ApiResult::Error(kBadRequest, "昵称不能超过" + std::to_string(kMaxNickNameLength) + "个字");
  }
  std::lock_guard lock(mutex_);
  Transaction tx(db_);
  if (!avatar_file.empty()) db_.Prepare("UPDATE users SET avatar = ?1 WHERE id = ?2").Bind(1, avatar_file).Bind(2, user.id).Run();
  if (!nick.empty()) db_.Prepare("UPDATE users SET nick_name = ?1 WHERE id = ?2").Bind(1, nick).Bind(2, user.id).Run();
  tx.Commit();
  return ApiResult::Ok();
}

ApiResult ContentServiceCore::CommitSuggest(const User& user, const Json& body) {
  std::string text = Trim(TextField(body, "suggest"));
  if (text.empty()) return ApiResult::Error(kBadRequest, "建议内容不能为空");
  if (!IsValidUtf8(text)) return ApiResult::Error(kBadRequest, "建议内容包含无效字符");
  if (Utf8Length(text) > kMaxSuggestLength)
    return ApiResult::Error(kBadRequest, "建议内容不能超过" + std::to_string(kMaxSuggestLength) + "个字");
  std::lock_guard lock(mutex_);
  db_.Prepare("INSERT INTO suggestions (user_id, text, created_at) VALUES (?1, ?2, ?3)")
      .Bind(1, user.id)
      .Bind(2, text)
      .Bind(3, Now())
      .Run();
  Log(LogLevel::Info, "suggestion", {{"userId", std::to_string(user.id)}, {"length", std::to_string(Utf8Length(text))}});
  return ApiResult::Ok();
}

ApiResult ContentServiceCore::RemoveAccount(const User& user, const Json& body) {
  std::string code = Trim(TextField(body, "smsCode"));
  if (code.size() != 6) return ApiResult::Error(kBadRequest, "请正确填写验证码");
  std::lock_guard lock(mutex_);
  Transaction tx(db_);
  // The phone comes from the signed-in user, matching where SendSmsCode sends removal codes; a
  // phone in the body is ignored.
  if (auto check = CheckSmsCode(user.phone, kRemovalCode, code); check.code != kOk) {
    tx.Commit();
    return check;
  }
  // The users row goes last, so no step leaves rows pointing at a missing user. Without its tokens
  // the account is signed out everywhere.
  for (const char* sql : {"DELETE FROM commits WHERE user_id = ?1", "DELETE FROM commit_keys WHERE user_id = ?1",
                          "DELETE FROM unlocks WHERE user_id = ?1",
                          "DELETE FROM suggestions WHERE user_id = ?1", "DELETE FROM tokens WHERE user_id = ?1",
                          "DELETE FROM users WHERE id = ?1"})
    db_.Prepare(sql).Bind(1, user.id).Run();
  // These tables are keyed by phone, not user id. Clearing them lets the same number sign up again
  // without waiting out an old interval or lockout.
  for (const char* sql : {"DELETE FROM sms_codes WHERE phone = ?1", "DELETE FROM sms_sends WHERE phone = ?1",
                          "DELETE FROM sms_wrong_tries WHERE phone = ?1"})
    db_.Prepare(sql).Bind(1, user.phone).Run();
  tx.Commit();
  Log(LogLevel::Info, "account_removed", {{"userId", std::to_string(user.id)}});
  return ApiResult::Ok();
}

}  // namespace content
