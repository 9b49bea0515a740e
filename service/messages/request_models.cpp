/*
 * Turns a CommonInfoParameter into the text of its own name; the views point at string literals,
 * so they stay valid.
 */
#include "service/messages/request_models.h"

namespace ScenesScripts::PublicServer {

std::string_view ToString(CommonInfoParameter parameter) {
  switch (parameter) {
    case CommonInfoParameter::LXWM: return "LXWM";
    case CommonInfoParameter::GYWM: return "GYWM";
    case CommonInfoParameter::YSZC: return "YSZC";
    case CommonInfoParameter::YHFWXY: return "YHFWXY";
  }
  // Reached only by a value outside the four names.
  return "";
}

}  // namespace ScenesScripts::PublicServer
