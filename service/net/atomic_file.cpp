/*
 * Writes the bytes to a temporary file, flushes it, then renames it over the target, so a reader
 * finds the old content or the new, never a part. Each failure is reported with the system's
 * reason.
 */
#include "service/net/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/storage/atomic_file.h"

namespace Tools {
namespace {

// errno must still hold the failed call's value here; a null `error` just drops the text.
bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::byte> bytes,
                         std::string* error) {
  const std::string temporary = engine::TemporaryPathFor(path).string();
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(error, "cannot create " + temporary);
  const auto* data = reinterpret_cast<const char*>(bytes.data());
  std::size_t left = bytes.size();
  // write may take fewer bytes than asked: of 10, a first call taking 4 leaves 6. Empty input
  // skips the loop and yields an empty file.
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      // close and unlink may overwrite errno, which Fail reads afterwards.
      const int saved = errno;
      ::close(fd);
      ::unlink(temporary.c_str());
      errno = saved;
      return Fail(error, "cannot write " + temporary);
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    const int saved = errno;
    ::unlink(temporary.c_str());
    errno = saved;
    return Fail(error, "cannot flush " + temporary);
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    const int saved = errno;
    ::unlink(temporary.c_str());
    errno = saved;
    return Fail(error, "cannot replace " + path.string());
  }
  return true;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view text, std::string* error) {
  return WriteFileAtomically(path, std::as_bytes(std::span<const char>(text.data(), text.size())), error);
}

}  // namespace Tools
