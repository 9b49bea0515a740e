/*
 * Implements the JSON view and the writer on top of nlohmann-json. Nodes are untyped pointers into
 * the tree owned by JsonDocument, and parse errors and wrong types leave as JsonDecodeError. The
 * writer keeps a stack of open containers: a finished value joins the container on top, or becomes
 * the result when none is open. Wrong nesting in the writer is a std::logic_error instead, as it
 * comes from the calling code and not from the data.
 */
#include "service/json/json_node.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace ScenesScripts::PublicServer {
namespace {

using Json = nlohmann::json;

// The cast is unchecked, so a JsonNode may only be built from the address of a Json value.
const Json& Get(const void* value) { return *static_cast<const Json*>(value); }

// A number under levelId where text is expected gives "levelId: type must be string, but is
// number".
std::string TypeError(std::string_view what, std::string_view expected, const Json& value) {
  std::string message(what);
  message += ": type must be ";
  message += expected;
  message += ", but is ";
  message += value.type_name();
  return message;
}

}  // namespace

bool JsonNode::IsNull() const { return Get(value_).is_null(); }

void JsonNode::RequireObject(std::string_view what) const {
  const Json& value = Get(value_);
  if (!value.is_object()) throw JsonDecodeError(TypeError(what, "object", value));
}

std::optional<JsonNode> JsonNode::Member(std::string_view key) const {
  const Json& value = Get(value_);
  // A node does not know its own name, so the message names the key that was looked up.
  if (!value.is_object()) throw JsonDecodeError(TypeError(key, "object", value));
  auto it = value.find(key);
  // The end test has to come first, because end() must not be dereferenced.
  if (it == value.end() || it->is_null()) return std::nullopt;
  return JsonNode(&*it);
}

std::vector<JsonNode> JsonNode::Items(std::string_view what) const {
  const Json& value = Get(value_);
  if (!value.is_array()) throw JsonDecodeError(TypeError(what, "array", value));
  std::vector<JsonNode> items;
  items.reserve(value.size());
  // The loop variable has to be a reference: its address is stored in the node, and a copy would
  // be gone after each turn.
  for (const Json& item : value) items.emplace_back(&item);
  return items;
}

int JsonNode::AsInt(std::string_view what) const {
  const Json& value = Get(value_);
  // The library parses non-negative integers as unsigned, and is_number_integer holds for those
  // too, so this test comes first. 3000000000 enters this branch, exceeds 2147483647 and falls
  // through to the range error at the end. 2.0 is a floating-point value and is reported as a
  // wrong type.
  if (value.is_number_unsigned()) {
    auto n = value.get<std::uint64_t>();
    if (n <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(n);
  } else if (value.is_number_integer()) {
    auto n = value.get<std::int64_t>();
    if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) {
      return static_cast<int>(n);
    }
  } else {
    throw JsonDecodeError(TypeError(what, "integer", value));
  }
  throw JsonDecodeError(std::string(what) + ": integer out of range");
}

std::string JsonNode::AsText(std::string_view what) const {
  const Json& value = Get(value_);
  // Nothing is converted: a number or a boolean is refused, not turned into text.
  if (!value.is_string()) throw JsonDecodeError(TypeError(what, "string", value));
  return value.get<std::string>();
}

struct JsonDocument::Impl {
  Json root;
};

// The special members are defined here because std::unique_ptr needs the complete Impl to delete
// it.
JsonDocument::JsonDocument(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

JsonDocument JsonDocument::Parse(std::string_view text) {
  auto impl = std::make_unique<Impl>();
  try {
    impl->root = Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    throw JsonDecodeError(e.what());
  }
  return JsonDocument(std::move(impl));
}

// The tree sits in the heap-allocated Impl, so nodes stay valid when the document is moved. A
// moved-from document has no Impl and must not be asked for its root.
JsonNode JsonDocument::Root() const { return JsonNode(&impl_->root); }

struct JsonWriter::Impl {
  // A container that is not closed yet. pendingKey matters only for objects and names the next
  // value attached.
  struct Open {
    nlohmann::ordered_json value;
    std::string pendingKey;
  };
  std::vector<Open> stack;
  nlohmann::ordered_json result;

  // For {"a":[1]}, the object is pushed, "a" becomes pending, the array is pushed and 1 is
  // appended to it. Closing the array stores [1] under "a", and closing the object makes it the
  // result.
  void Attach(nlohmann::ordered_json value) {
    if (stack.empty()) {
      // A second value written at the top level replaces the first.
      result = std::move(value);
      return;
    }
    Open& top = stack.back();
    if (top.value.is_array()) {
      top.value.push_back(std::move(value));
    } else {
      top.value[top.pendingKey] = std::move(value);
      top.pendingKey.clear();
    }
  }
  void Close() {
    if (stack.empty()) throw std::logic_error("JsonWriter: nothing to close");
    // Taken out and popped before Attach, so that the top of the stack is then the parent.
    nlohmann::ordered_json value = std::move(stack.back().value);
    stack.pop_back();
    Attach(std::move(value));
  }
};

JsonWriter::JsonWriter() : impl_(std::make_unique<Impl>()) {}
JsonWriter::~JsonWriter() = default;

void JsonWriter::BeginObject() { impl_->stack.push_back({nlohmann::ordered_json::object(), {}}); }
void JsonWriter::EndObject() { impl_->Close(); }
void JsonWriter::BeginArray() { impl_->stack.push_back({nlohmann::ordered_json::array(), {}}); }
void JsonWriter::EndArray() { impl_->Close(); }
void JsonWriter::Key(std::string_view key) {
  if (impl_->stack.empty() || !impl_->stack.back().value.is_object()) {
    throw std::logic_error("JsonWriter: a key outside an object");
  }
  impl_->stack.back().pendingKey = key;
}
void JsonWriter::Int(std::int64_t value) { impl_->Attach(value); }
void JsonWriter::Text(std::string_view value) { impl_->Attach(std::string(value)); }
void JsonWriter::Null() { impl_->Attach(nullptr); }

std::string JsonWriter::Dump() const {
  return impl_->result.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace ScenesScripts::PublicServer
