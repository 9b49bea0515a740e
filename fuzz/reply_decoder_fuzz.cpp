// Every reply record the app decodes, picked by the first byte; the rest is the body.
// A reply either decodes or fails with JsonDecodeError, and what decodes survives a
// write-and-read-back unchanged (the response cache stores replies that way).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "service/messages/messages.h"
#include "service/net/reply_outcome.h"
#include "words/public_word_data.h"

namespace {

using namespace ScenesScripts::PublicServer;

template <JsonRecord Record>
void Decode(std::string_view body) {
  Record record;
  try {
    record = FromJson<Record>(body);
  } catch (const JsonDecodeError&) {
    return;
  }
  const std::string written = ToJson(record);
  const std::string rewritten = ToJson(FromJson<Record>(written));
  if (rewritten != written) std::abort();
  if constexpr (requires { record.code; }) {
    const auto outcome = Tools::SortReply<Record>(body);
    const bool decoded = std::holds_alternative<std::shared_ptr<Record>>(outcome);
    if (decoded != (record.code == kResponseCodeSuccess)) std::abort();
  }
}

using Decoder = void (*)(std::string_view);
constexpr Decoder kDecoders[] = {
    Decode<BaseResponseModel>,          Decode<LoginResponseModel>,        Decode<UserInfoResponseModel>,
    Decode<GetWordBookListResponse>,    Decode<CurrentResponseModel>,      Decode<LevelListResponseModel>,
    Decode<LoadLevelDataResponseModel>, Decode<GetGamesResponseModel>,     Decode<GetRandomPlayersResponseModel>,
    Decode<GetAllAvatarResponseModel>,  Decode<GetCommonInfoResponseModel>, Decode<CheckAppUpdateResponseModel>,
    Decode<ScenesScripts::Public::PublicWordDataList>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Decoder decode = kDecoders[data[0] % std::size(kDecoders)];
  decode(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  return 0;
}
