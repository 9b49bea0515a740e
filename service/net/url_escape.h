#pragma once
// Form-style URL escaping for query keys and values: letters, digits and "-_.*" stay,
// a space becomes "+", every other byte becomes %XX.
#include <string>
#include <string_view>

namespace Tools {

std::string FormUrlEscape(std::string_view text);

}  // namespace Tools
