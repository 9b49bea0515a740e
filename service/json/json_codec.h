/*
 * Walks the tuple returned by a record's Fields() and, for each entry, reads the member from a
 * JsonNode, writes it to a JsonWriter or adds it as a query parameter. The member's C++ type
 * selects the branch at compile time, and nested records and lists recurse through ReadValue and
 * WriteValue. A new field therefore needs only an entry in Fields(), while a new field type needs
 * a branch in both of those functions.
 */
#pragma once
// Generic JSON reading, JSON writing and query conversion over a record's field table.
//
// A record lists its fields once:
//   static constexpr auto Fields() {
//     return std::make_tuple(Field("levelId", &LevelModel::levelId), ...);
//   }
// Field types: int, std::string, std::optional<std::string>, std::shared_ptr<Record>,
// std::vector<std::string>, std::vector<std::shared_ptr<Record>>.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "service/json/json_node.h"

namespace ScenesScripts::PublicServer {

template <class Record, class Member>
struct FieldEntry {
  // Only the pointer is kept, so the name must outlive the entry, as a string literal does.
  const char* name;
  Member Record::*member;
};

// Deduces the record and member types from the member pointer, so a field list need not spell them
// out.
template <class Record, class Member>
constexpr FieldEntry<Record, Member> Field(const char* name, Member Record::*member) {
  return {name, member};
}

// Checks only that T::Fields() can be called; what it returns is first used in ForEachField.
template <class T>
concept JsonRecord = requires { T::Fields(); };

using QueryParameters = std::vector<std::pair<std::string, std::string>>;

namespace json_detail {

// std::is_same_v compares with one exact type, so matching a shared_ptr or a vector of whatever
// element type takes these specialised traits.
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// std::apply unpacks the tuple and the comma fold calls fn from left to right. The order in
// Fields() is therefore the order of keys in the written JSON and of query parameters.
template <class Record, class Fn>
void ForEachField(Fn&& fn) {
  std::apply([&](const auto&... field) { (fn(field), ...); }, Record::Fields());
}

// Declared ahead because ReadValue and ReadRecord call each other, as do WriteValue and
// WriteRecord.
template <JsonRecord Record>
void ReadRecord(const JsonNode& node, Record& record);
template <JsonRecord Record>
void WriteRecord(JsonWriter& writer, const Record& record);

// The name in `what` is used only for error messages; list items are reported under the name of
// their list, without an index.
template <class Value>
void ReadValue(const JsonNode& node, std::string_view what, Value& out) {
  if constexpr (std::is_same_v<Value, int>) {
    out = node.AsInt(what);
  } else if constexpr (std::is_same_v<Value, std::string> ||
                       std::is_same_v<Value, std::optional<std::string>>) {
    out = node.AsText(what);
  } else if constexpr (IsSharedPtr<Value>::value) {
    // Checked here so that the error names this field. Left to ReadRecord, it would name the first
    // key of the nested record instead.
    node.RequireObject(what);
    // The record is filled before it is assigned, so a throw while reading leaves `out` as it was.
    // Lists below work the same way.
    auto record = std::make_shared<typename Value::element_type>();
    ReadRecord(node, *record);
    out = std::move(record);
  } else if constexpr (IsVector<Value>::value) {
    Value items;
    for (const JsonNode& item : node.Items(what)) {
      // A null item keeps its place: ["a", null, "b"] gives three items with an empty second one.
      // In a list of records that item is a null pointer, which readers have to expect.
      if (item.IsNull()) {
        items.emplace_back();
        continue;
      }
      ReadValue(item, what, items.emplace_back());
    }
    out = std::move(items);
  } else {
    // The condition depends on Value, so it fails only when this branch is instantiated for an
    // unsupported type.
    static_assert(sizeof(Value) == 0, "unsupported field type");
  }
}

template <class Value>
void WriteValue(JsonWriter& writer, const Value& value) {
  if constexpr (std::is_same_v<Value, int>) {
    writer.Int(value);
  } else if constexpr (std::is_same_v<Value, std::string>) {
    writer.Text(value);
  } else if constexpr (std::is_same_v<Value, std::optional<std::string>>) {
    // An unset text does not survive a round trip: it is read back as set and empty.
    writer.Text(value.value_or(""));
  } else if constexpr (IsSharedPtr<Value>::value) {
    // A null pointer does survive a round trip, because reading skips a key that holds null.
    if (value) {
      WriteRecord(writer, *value);
    } else {
      writer.Null();
    }
  } else if constexpr (IsVector<Value>::value) {
    writer.BeginArray();
    for (const auto& item : value) WriteValue(writer, item);
    writer.EndArray();
  } else {
    static_assert(sizeof(Value) == 0, "unsupported field type");
  }
}

template <JsonRecord Record>
void ReadRecord(const JsonNode& node, Record& record) {
  ForEachField<Record>([&](const auto& field) {
    // The first value of a wrong type throws and the remaining fields are not read; FromJson then
    // drops the partly filled record.
    if (auto member = node.Member(field.name)) ReadValue(*member, field.name, record.*(field.member));
  });
}

template <JsonRecord Record>
void WriteRecord(JsonWriter& writer, const Record& record) {
  writer.BeginObject();
  ForEachField<Record>([&](const auto& field) {
    // The writer holds the key until the next value is attached, so each key must come directly
    // before its value.
    writer.Key(field.name);
    WriteValue(writer, record.*(field.member));
  });
  writer.EndObject();
}

}  // namespace json_detail

// Decodes a JSON object: keys match field names exactly, extra keys are ignored,
// missing keys and nulls leave the field empty. Throws JsonDecodeError.
template <JsonRecord Record>
Record FromJson(std::string_view text) {
  // Has to be a named variable that lives until reading is done, since the nodes are pointers into
  // it.
  JsonDocument document = JsonDocument::Parse(text);
  document.Root().RequireObject("top level");
  Record record;
  json_detail::ReadRecord(document.Root(), record);
  return record;
}

template <JsonRecord Record>
std::shared_ptr<Record> SharedFromJson(std::string_view text) {
  return std::make_shared<Record>(FromJson<Record>(text));
}

// Every field in declaration order; texts that are not set are written as "".
template <JsonRecord Record>
std::string ToJson(const Record& record) {
  JsonWriter writer;
  json_detail::WriteRecord(writer, record);
  return writer.Dump();
}

// One parameter per field that is set, in declaration order (ints in decimal).
template <JsonRecord Record>
QueryParameters ToQueryParameters(const Record& record) {
  QueryParameters parameters;
  json_detail::ForEachField<Record>([&](const auto& field) {
    const auto& value = record.*(field.member);
    using Value = std::decay_t<decltype(value)>;
    // An int or a plain text has no unset state and is sent even when it is 0 or empty. Nested
    // records and lists match no branch and add no parameter.
    if constexpr (std::is_same_v<Value, int>) {
      parameters.emplace_back(field.name, std::to_string(value));
    } else if constexpr (std::is_same_v<Value, std::string>) {
      parameters.emplace_back(field.name, value);
    } else if constexpr (std::is_same_v<Value, std::optional<std::string>>) {
      if (value) parameters.emplace_back(field.name, *value);
    }
  });
  return parameters;
}

}  // namespace ScenesScripts::PublicServer
