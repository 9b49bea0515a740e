#pragma once
// A shared library opened when first needed instead of at program start, for the
// big stacks (the Secret Service's GLib, the sound decoders) that the first frame
// does not use. Each one linked up front cost the loader time and resident pages.
#include <string>

namespace engine {

class SharedLibrary {
 public:
  // Opens `soname` (searched like the loader does); `loaded()` is false, with the
  // loader's message in `error()`, when it is missing.
  explicit SharedLibrary(const char* soname);
  ~SharedLibrary();
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  bool loaded() const { return handle_ != nullptr; }
  const std::string& error() const { return error_; }

  // Binds `fn` to the symbol `name`; false (and the library counts as not loaded)
  // when the symbol is missing, so a caller checks once after binding everything.
  template <typename Fn>
  bool Bind(Fn*& fn, const char* name) {
    fn = reinterpret_cast<Fn*>(Find(name));
    return fn != nullptr;
  }

 private:
  void* Find(const char* name);

  void* handle_ = nullptr;
  std::string error_;
};

}  // namespace engine
