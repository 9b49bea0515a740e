#pragma once
// Reading one field of a record by its name through the record's field table, so the
// request layer can sort any reply type by its "code" and "msg".
#include <string_view>
#include <type_traits>

#include "service/json/json_codec.h"

namespace Tools {

// The value of the field called `name` when `instance` has one of type T; T's default
// when `instance` is absent or has no such field.
template <class T, ScenesScripts::PublicServer::JsonRecord Record>
T GetFieldOrPropertyValue(const Record* instance, std::string_view name) {
  T result{};
  if (!instance) return result;
  ScenesScripts::PublicServer::json_detail::ForEachField<Record>([&](const auto& field) {
    using Member = std::decay_t<decltype(instance->*(field.member))>;
    if constexpr (std::is_same_v<Member, T>) {
      if (name == field.name) result = instance->*(field.member);
    }
  });
  return result;
}

}  // namespace Tools
