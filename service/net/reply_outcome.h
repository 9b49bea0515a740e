#pragma once
// Sorting a finished request into the request layer's three outcomes: the decoded
// reply (code 200), an expired sign-in (code 401 inside a successful HTTP reply), or
// an error text for the user.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "service/json/json_codec.h"
#include "service/messages/response_envelope.h"
#include "service/net/field_value.h"

namespace Tools {

struct TokenExpired {};
struct ErrorText {
  std::string text;
};

template <class T>
using ReplyOutcome = std::variant<std::shared_ptr<T>, TokenExpired, ErrorText>;

// "Error: {kind}, HTTP Status Code: {status}, Error: {error}" for a transport or HTTP
// failure; status 0 when nothing came back.
std::string TransportErrorText(std::string_view kind, long status, std::string_view error);

// Decodes the body of a successful HTTP reply and sorts it by its "code".
template <ScenesScripts::PublicServer::JsonRecord T>
ReplyOutcome<T> SortReply(std::string_view body) {
  std::shared_ptr<T> reply;
  try {
    reply = ScenesScripts::PublicServer::SharedFromJson<T>(body);
  } catch (const std::exception& error) {
    return ErrorText{std::string("JSON Parse Error: ") + error.what()};
  }
  // A reply type without "code" counts as 0, one without "msg" as having none.
  const int code = GetFieldOrPropertyValue<int>(reply.get(), "code");
  if (code == ScenesScripts::PublicServer::kResponseCodeSuccess) return reply;
  if (code == ScenesScripts::PublicServer::kResponseCodeTokenExpired) return TokenExpired{};
  const auto msg = GetFieldOrPropertyValue<std::optional<std::string>>(reply.get(), "msg");
  if (msg) return ErrorText{*msg};
  return ErrorText{"Unknown error"};
}

}  // namespace Tools
