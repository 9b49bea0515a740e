#pragma once
// A thin view onto parsed JSON and a streaming writer, so that the generic record
// codec can live in headers without pulling nlohmann-json into every file.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ScenesScripts::PublicServer {

// A reply that is not JSON, or whose values have the wrong JSON type. The request
// layer shows what() after "JSON Parse Error: ".
class JsonDecodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One value inside a JsonDocument; valid while the document lives.
class JsonNode {
 public:
  explicit JsonNode(const void* value) : value_(value) {}

  bool IsNull() const;
  // Throws JsonDecodeError naming `what` when this value is not an object.
  void RequireObject(std::string_view what) const;
  // The value under `key`; nothing when the key is missing or holds null. Throws
  // JsonDecodeError when this value is not an object.
  std::optional<JsonNode> Member(std::string_view key) const;
  // Throws JsonDecodeError when this value is not an array.
  std::vector<JsonNode> Items(std::string_view what) const;
  // Throws JsonDecodeError unless this value is an integer that fits an int.
  int AsInt(std::string_view what) const;
  // Throws JsonDecodeError unless this value is a string.
  std::string AsText(std::string_view what) const;

 private:
  const void* value_;  // a nlohmann::json inside its document
};

class JsonDocument {
 public:
  // Throws JsonDecodeError when `text` is not JSON.
  static JsonDocument Parse(std::string_view text);
  JsonDocument(JsonDocument&&) noexcept;
  JsonDocument& operator=(JsonDocument&&) noexcept;
  ~JsonDocument();

  JsonNode Root() const;

 private:
  struct Impl;
  explicit JsonDocument(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// Builds one JSON value; keys of an object keep the order in which they are written.
class JsonWriter {
 public:
  JsonWriter();
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;
  ~JsonWriter();

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  void Key(std::string_view key);
  void Int(std::int64_t value);
  void Text(std::string_view value);
  void Null();

  // Compact text of the finished value; invalid UTF-8 in texts becomes U+FFFD.
  std::string Dump() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ScenesScripts::PublicServer
