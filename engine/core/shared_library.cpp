#include "engine/core/shared_library.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* soname) : handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
  if (!handle_) {
    const char* why = dlerror();
    error_ = why ? why : std::string("cannot open ") + soname;
  }
}

// Kept open for the process: bound function pointers and library state (GLib's
// types, the mixer's decoders) must outlive every caller.
SharedLibrary::~SharedLibrary() = default;

void* SharedLibrary::Find(const char* name) {
  if (!handle_) return nullptr;
  dlerror();
  void* symbol = dlsym(handle_, name);
  if (!symbol) {
    const char* why = dlerror();
    error_ = why ? why : std::string("missing symbol ") + name;
    handle_ = nullptr;
  }
  return symbol;
}

}  // namespace engine
