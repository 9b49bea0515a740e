// Books, levels, commits, unlocks and the read-only info calls.

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <regex>

#include "content_service/src/content_service_core.h"
#include "content_service/src/service_log.h"

namespace content {
namespace {

// Progress is derived from two tables: Commit appends a row for each accepted result, GainedGems
// sums those rows for a level, and Unlock compares the previous level's sum with its target before
// adding the unlocks row that IsLevelOpen reads. LevelList, LoadLevelData and Current report
// through the same helpers. Catalogue lookups need no lock, while database access runs under
// mutex_, which GainedGems and IsLevelOpen expect the caller to hold. The const methods cannot
// lock mutex_, so they must stay away from db_.
constexpr long long kMaxGemsPerCommit = 10000;
constexpr std::size_t kMaxIdempotencyKeyLength = 128;
constexpr int kPlayersPerLevel = 3;

std::int64_t Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

// Lost games count too, since status is not filtered. SUM over no rows is NULL, which COALESCE
// turns into 0, and the aggregate yields one row in any case, so the result of Step is not needed.
std::int64_t ContentServiceCore::GainedGems(std::int64_t userId, const std::string& levelId) {
  auto st = db_.Prepare("SELECT COALESCE(SUM(gems), 0) FROM commits WHERE user_id = ?1 AND level_id = ?2");
  st.Bind(1, userId).Bind(2, levelId);
  st.Step();
  return st.Int(0);
}

bool ContentServiceCore::IsLevelOpen(std::int64_t userId, const LevelEntry& level) {
  if (level.index == 0) return true;  // the first level of a book is always open
  auto st = db_.Prepare("SELECT 1 FROM unlocks WHERE user_id = ?1 AND level_id = ?2");
  st.Bind(1, userId).Bind(2, level.id);
  return st.Step();
}

ApiResult ContentServiceCore::Books() const {
  Json sections = Json::array();
  for (const auto& s : catalogue_->sections()) {
    Json editions = Json::array();
    for (const auto& e : s.editions) {
      Json books = Json::array();
      for (const auto& b : e.books) books.push_back(Json{{"bookId", b.id}, {"bookName", b.name}});
      editions.push_back(Json{{"editionId", e.id}, {"editionName", e.name}, {"books", books}});
    }
    sections.push_back(Json{{"sectionId", s.id}, {"sectionName", s.name}, {"editions", editions}});
  }
  return ApiResult::Ok(Json{{"sections", sections}});
}

// Progress stays as it is: commits are stored by level, so returning to an earlier book shows its
// old counts.
ApiResult ContentServiceCore::ChangeBook(const User& user, const Json& body) {
  std::string book_id = TextField(body, "bookId");
  if (book_id.empty()) return ApiResult::Error(kBadRequest, "请选择词书");
  if (!catalogue_->FindBook(book_id)) return ApiResult::Error(kNotFound, "词书不存在");
  std::lock_guard lock(mutex_);
  db_.Prepare("UPDATE users SET book_id = ?1 WHERE id = ?2").Bind(1, book_id).Bind(2, user.id).Run();
  Log(LogLevel::Info, "book_changed", {{"userId", std::to_string(user.id)}, {"bookId", book_id}});
  return ApiResult::Ok();
}

// A bookId the catalogue does not know gives zero counts and empty names, not an error.
ApiResult ContentServiceCore::Current(const User& user) {
  const BookEntry* book = catalogue_->FindBook(user.bookId);
  Json data;
  int learned = 0, total = 0;
  if (book) {
    std::lock_guard lock(mutex_);
    // Derived from the commits, so a level counts once however often it is replayed.
    for (const auto& level : book->levels) {
      int words = static_cast<int>(level.words.size());
      total += words;
      // A level counts whole or not at all: with a target of 30, commits of 20 and 15 gems make
      // all its words learned, 20 alone none.
      if (GainedGems(user.id, level.id) >= level.targetGems) learned += words;
    }
  }
  data["wordHasLearn"] = learned;
  data["wordWaitForLearn"] = total - learned;
  data["currentBook"] = Json{{"bookId", book ? book->id : ""}, {"bookName", book ? book->name : ""}};
  return ApiResult::Ok(data);
}

ApiResult ContentServiceCore::LevelList(const User& user, const std::string& bookId) {
  if (bookId.empty()) return ApiResult::Error(kBadRequest, "缺少参数bookId");
  const BookEntry* book = catalogue_->FindBook(bookId);
  if (!book) return ApiResult::Error(kNotFound, "词书不存在");
  Json levels = Json::array();
  std::lock_guard lock(mutex_);
  for (const auto& level : book->levels) {
    Json l;
    l["levelId"] = level.id;
    l["levelName"] = level.name;
    l["wordCount"] = level.words.size();
    l["targetGems"] = level.targetGems;
    l["gainGems"] = GainedGems(user.id, level.id);
    // 1 is open and 0 locked here; in commits the same name tells whether the game was won.
    l["status"] = IsLevelOpen(user.id, level) ? 1 : 0;
    l["unit"] = level.unit;
    levels.push_back(std::move(l));
  }
  Json data;
  data["levels"] = levels;
  data["total"] = book->levels.size();
  return ApiResult::Ok(data);
}

// The flag true picks the Chinese recording and the number picks the sentence, so each must agree
// with the key it fills.
Json ContentServiceCore::ElementJson(const WordEntry& w) const {
  Json e;
  e["elementEn"] = w.en;
  e["elementTear"] = w.tear;
  e["meaningZh"] = w.meaningZh;
  e["elementType"] = w.elementType;
  e["pronunciation"] = w.pronunciation;
  e["partOfSpeech"] = w.partOfSpeech;
  e["voiceZh"] = MediaUrl(WordAudioPath(w, true));
  e["voiceEn"] = MediaUrl(WordAudioPath(w, false));
  e["image"] = MediaUrl(WordImagePath(w));
  e["meaningZhEasy"] = w.meaningZhEasy;
  e["sentence1"] = w.sentence1;
  e["voiceSentence1"] = MediaUrl(SentenceAudioPath(w, 1, false));
  e["sentence1Zh"] = w.sentence1Zh;
  e["voiceSentence1Zh"] = MediaUrl(SentenceAudioPath(w, 1, true));
  e["sentence2"] = w.sentence2;
  e["voiceSentence2"] = MediaUrl(SentenceAudioPath(w, 2, false));
  e["sentence2Zh"] = w.sentence2Zh;
  e["voiceSentence2Zh"] = MediaUrl(SentenceAudioPath(w, 2, true));
  e["rootsAffixes"] = w.rootsAffixes;
  return e;
}

Json ContentServiceCore::PlayerJson(const PlayerEntry& p) const {
  return Json{{"name", p.name}, {"avatar", MediaUrl(AvatarPath(p.avatarFile))}};
}

ApiResult ContentServiceCore::LoadLevelData(const User& user, const Json& body) {
  std::string level_id = TextField(body, "levelId");
  if (level_id.empty()) return ApiResult::Error(kBadRequest, "缺少参数levelId");
  const LevelEntry* level = catalogue_->FindLevel(level_id);
  if (!level) return ApiResult::Error(kNotFound, "关卡不存在");
  {
    // Only the unlock check needs the database; the answer is built from the catalogue after the
    // lock is released, so it does not hold up other requests.
    std::lock_guard lock(mutex_);
    if (!IsLevelOpen(user.id, *level)) return ApiResult::Error(kForbidden, "该关卡尚未解锁");
  }
  Json elements = Json::array();
  for (const WordEntry* w : level->words) elements.push_back(ElementJson(*w));
  // The same players for a level every time: a stable pick from the level id.
  Json players = Json::array();
  const auto& all = catalogue_->players();
  std::size_t start = std::hash<std::string>{}(level->id);
  // Wraps round the list: with 10 players and a start that leaves remainder 9, the picks are 9, 0
  // and 1. Stopping at the list's size keeps a position from being picked twice, and an empty list
  // never reaches the modulo.
  for (int i = 0; i < kPlayersPerLevel && !all.empty() && i < static_cast<int>(all.size()); ++i)
    players.push_back(PlayerJson(all[(start + i) % all.size()]));
  Json data;
  data["elements"] = elements;
  data["players"] = players;
  return ApiResult::Ok(data);
}

// The level need not be open, and a game never played is listed with zeros.
ApiResult ContentServiceCore::Games(const User& user, const std::string& levelId) {
  if (levelId.empty()) return ApiResult::Error(kBadRequest, "缺少参数levelId");
  if (!catalogue_->FindLevel(levelId)) return ApiResult::Error(kNotFound, "关卡不存在");
  Json games = Json::array();
  std::lock_guard lock(mutex_);
  for (const auto& g : catalogue_->games()) {
    // A comparison is 1 or 0 in SQLite, so summing status = 1 counts wins: rows of 10 gems won and
    // 5 gems lost give 2 plays, 15 gems and 1 win.
    auto st = db_.Prepare(
        "SELECT COUNT(*), COALESCE(SUM(gems), 0), COALESCE(SUM(status = 1), 0) FROM commits "
        "WHERE user_id = ?1 AND level_id = ?2 AND game_id = ?3");
    st.Bind(1, user.id).Bind(2, levelId).Bind(3, g.id);
    st.Step();
    Json j;
    j["gameId"] = g.id;
    j["gameName"] = g.name;
    j["gameCode"] = g.code;
    j["totalPlayCount"] = st.Int(0);
    j["totalGems"] = st.Int(1);
    j["totalWinCount"] = st.Int(2);
    games.push_back(std::move(j));
  }
  return ApiResult::Ok(Json{{"games", games}});
}

// The key is looked up last, after the body checks and the unlock check. A refused commit stores
// no key, so it can be sent again later with the same one and still count.
ApiResult ContentServiceCore::Commit(const User& user, const Json& body, const std::string& idempotencyKey) {
  if (idempotencyKey.size() > kMaxIdempotencyKeyLength) return ApiResult::Error(kBadRequest, "Idempotency-Key过长");
  std::string level_id = TextField(body, "levelId");
  std::string book_id = TextField(body, "bookId");
  std::string game_id = TextField(body, "gameId");
  auto gems = IntField(body, "gems");
  auto status = IntField(body, "status");
  const LevelEntry* level = catalogue_->FindLevel(level_id);
  if (!level) return ApiResult::Error(kNotFound, "关卡不存在");
  if (level->book->id != book_id) return ApiResult::Error(kBadRequest, "关卡不属于该词书");
  if (!catalogue_->FindGame(game_id)) return ApiResult::Error(kBadRequest, "游戏不存在");
  if (!gems || *gems < 0 || *gems > kMaxGemsPerCommit) return ApiResult::Error(kBadRequest, "宝石数量不正确");
  if (!status || (*status != 0 && *status != 1)) return ApiResult::Error(kBadRequest, "游戏结果不正确");
  std::lock_guard lock(mutex_);
  if (!IsLevelOpen(user.id, *level)) return ApiResult::Error(kForbidden, "该关卡尚未解锁");
  // The same lock covers this lookup and the insert below, so two copies arriving together cannot
  // both be recorded. The key alone decides and the body is not compared, so each new result needs
  // a new key.
  if (!idempotencyKey.empty()) {
    auto seen = db_.Prepare("SELECT 1 FROM commit_keys WHERE user_id = ?1 AND idempotency_key = ?2");
    seen.Bind(1, user.id).Bind(2, idempotencyKey);
    if (seen.Step()) {
      Log(LogLevel::Info, "commit_repeated", {{"userId", std::to_string(user.id)}, {"levelId", level_id}});
      return ApiResult::Ok();
    }
  }
  // Joins the result and its key: if only the first were stored, a resend would add the gems
  // again.
  Transaction tx(db_);
  db_.Prepare(
         "INSERT INTO commits (user_id, level_id, book_id, game_id, gems, status, created_at) "
         "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
      .Bind(1, user.id)
      .Bind(2, level_id)
      .Bind(3, book_id)
      .Bind(4, game_id)
      .Bind(5, *gems)
      .Bind(6, *status)
      .Bind(7, Now())
      .Run();
  if (!idempotencyKey.empty()) {
    // LastInsertId must be read before this statement runs, while it still names the commits row.
    db_.Prepare("INSERT INTO commit_keys (user_id, idempotency_key, commit_id) VALUES (?1, ?2, ?3)")
        .Bind(1, user.id)
        .Bind(2, idempotencyKey)
        .Bind(3, db_.LastInsertId())
        .Run();
  }
  tx.Commit();
  Log(LogLevel::Info, "commit", {{"userId", std::to_string(user.id)}, {"levelId", level_id}, {"gameId", game_id},
                                 {"gems", std::to_string(*gems)}, {"status", std::to_string(*status)}});
  return ApiResult::Ok();
}

// Levels open in order, and gems are compared, not spent. Unlocking an open level again answers
// success.
ApiResult ContentServiceCore::Unlock(const User& user, const Json& body) {
  std::string level_id = TextField(body, "levelId");
  const LevelEntry* level = catalogue_->FindLevel(level_id);
  if (!level) return ApiResult::Error(kNotFound, "关卡不存在");
  std::lock_guard lock(mutex_);
  if (IsLevelOpen(user.id, *level)) return ApiResult::Ok();
  // index is not 0 here, because IsLevelOpen has already returned true for that case, so the
  // subtraction stays in range.
  const LevelEntry& previous = level->book->levels[level->index - 1];
  if (!IsLevelOpen(user.id, previous)) return ApiResult::Error(kForbidden, "请先解锁前置关卡！");
  if (GainedGems(user.id, previous.id) < previous.targetGems)
    return ApiResult::Error(kForbidden, "前一关卡达到" + std::to_string(previous.targetGems) + "宝石解锁该关卡！");
  db_.Prepare("INSERT OR IGNORE INTO unlocks (user_id, level_id, created_at) VALUES (?1, ?2, ?3)")
      .Bind(1, user.id)
      .Bind(2, level_id)
      .Bind(3, Now())
      .Run();
  Log(LogLevel::Info, "unlock", {{"userId", std::to_string(user.id)}, {"levelId", level_id}});
  return ApiResult::Ok();
}

ApiResult ContentServiceCore::RandomPlayers(const std::string& count) const {
  static const std::regex digits("^[0-9]{1,3}$");
  const auto& all = catalogue_->players();
  // The pattern is tested first so that stoi sees only one to three digits and cannot throw; 0 and
  // counts above the list size are refused.
  if (!std::regex_match(count, digits) || std::stoi(count) < 1 || std::stoul(count) > all.size())
    return ApiResult::Error(kBadRequest, "人数应在1到" + std::to_string(all.size()) + "之间");
  std::vector<std::size_t> order(all.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // One generator per thread, as it changes on each draw and no lock is held here.
  thread_local std::mt19937 rng{std::random_device{}()};
  // Shuffling positions and taking the first few picks no position twice and leaves the
  // catalogue's list untouched.
  std::shuffle(order.begin(), order.end(), rng);
  Json players = Json::array();
  for (int i = 0; i < std::stoi(count); ++i) players.push_back(PlayerJson(all[order[i]]));
  return ApiResult::Ok(players);
}

// UpdateInfo compares a chosen avatar with these exact addresses, so both must build them the same
// way.
ApiResult ContentServiceCore::AllAvatars() const {
  Json list = Json::array();
  for (const auto& a : catalogue_->avatars()) list.push_back(MediaUrl(AvatarPath(a.file)));
  return ApiResult::Ok(list);
}

// info holds the catalogue's contact entry for LXWM but a page address for the other known codes.
ApiResult ContentServiceCore::CommonInfo(const std::string& infoCode) const {
  if (infoCode == "LXWM") return ApiResult::Ok(Json{{"info", catalogue_->contact()}});
  if (const PageEntry* page = catalogue_->FindPageByCode(infoCode))
    return ApiResult::Ok(Json{{"info", public_base_ + "/pages/" + page->file}});
  return ApiResult::Error(kBadRequest, "未知的信息类型");
}

ApiResult ContentServiceCore::CheckAppUpdate(const std::string& appVersion) const {
  // An update is offered only when both versions are given and the app's is lower: an equal one
  // compares as 0 and gives needUpdate 0. The app object is present only with needUpdate 1.
  bool newer = !options_.latestVersion.empty() && !appVersion.empty() &&
               CompareVersions(appVersion, options_.latestVersion) < 0;
  Json data;
  data["needUpdate"] = newer ? 1 : 0;
  if (newer) {
    Json app;
    app["version"] = options_.latestVersion;
    app["url"] = options_.updateUrl;
    app["isMust"] = options_.updateMust ? 1 : 0;
    app["fileSize"] = options_.updateFileSize;
    app["platform"] = options_.updatePlatform;
    data["app"] = app;
  }
  return ApiResult::Ok(data);
}

}  // namespace content
