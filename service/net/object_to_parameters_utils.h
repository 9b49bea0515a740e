#pragma once
// A request message as query parameters: one entry per field that is set, in
// declaration order, named like the field.
#include <memory>

#include "service/json/json_codec.h"

namespace Tools {

using ScenesScripts::PublicServer::QueryParameters;

struct ObjectToParametersUtils {
  template <ScenesScripts::PublicServer::JsonRecord Record>
  static QueryParameters ConvertToParameters(const Record& record) {
    return ScenesScripts::PublicServer::ToQueryParameters(record);
  }
  // An absent message gives no parameters.
  template <ScenesScripts::PublicServer::JsonRecord Record>
  static QueryParameters ConvertToParameters(const Record* record) {
    return record ? ConvertToParameters(*record) : QueryParameters{};
  }
  template <ScenesScripts::PublicServer::JsonRecord Record>
  static QueryParameters ConvertToParameters(const std::shared_ptr<Record>& record) {
    return ConvertToParameters(record.get());
  }
};

}  // namespace Tools
