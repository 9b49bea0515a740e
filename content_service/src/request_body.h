#pragma once
// Reading a POST body: the endpoints take a JSON object (an empty body counts as {}).

#include <string>
#include <variant>

#include "content_service/src/content_service_core.h"

namespace content {

// The body as a JSON object, or the code-400 answer that says why it is not one.
std::variant<Json, ApiResult> ParseRequestBody(const std::string& body);

}  // namespace content
