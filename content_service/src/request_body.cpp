/*
 * Parses the body and turns malformed JSON, or valid JSON such as [1] that is no object, into an
 * error result.
 */
#include "content_service/src/request_body.h"

namespace content {

std::variant<Json, ApiResult> ParseRequestBody(const std::string& body) {
  try {
    Json parsed = body.empty() ? Json::object() : Json::parse(body);
    if (!parsed.is_object()) return ApiResult::Error(kBadRequest, "请求格式错误：请求体应为JSON对象");
    return parsed;
  } catch (const Json::exception& e) {
    return ApiResult::Error(kBadRequest, std::string("请求格式错误：") + e.what());
  }
}

}  // namespace content
