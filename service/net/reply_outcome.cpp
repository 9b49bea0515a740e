/*
 * Joins the parts of a transport failure into one line, such as "Error: ConnectionError, HTTP
 * Status Code: 0, Error: timeout".
 */
#include "service/net/reply_outcome.h"

namespace Tools {

std::string TransportErrorText(std::string_view kind, long status, std::string_view error) {
  std::string text = "Error: ";
  text += kind;
  text += ", HTTP Status Code: ";
  text += std::to_string(status);
  text += ", Error: ";
  text += error;
  return text;
}

}  // namespace Tools
