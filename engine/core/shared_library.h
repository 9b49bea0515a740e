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

// A library with its table of bound calls `Api`, which `bind_all(library, api)` fills.
// A missing symbol marks the library not loaded, so `api()` needs no flag of its own.
template <typename Api>
class BoundLibrary {
 public:
  template <typename BindAll>
  BoundLibrary(const char* soname, BindAll bind_all) : library_(soname) {
    bind_all(library_, api_);
  }

  // The bound calls, or null when the library or one of its symbols is missing.
  const Api* api() const { return library_.loaded() ? &api_ : nullptr; }
  const std::string& error() const { return library_.error(); }

 private:
  SharedLibrary library_;
  Api api_{};
};

}  // namespace engine
