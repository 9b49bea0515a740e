/*
 * Replaces a file's contents by writing the bytes to a uniquely named sibling, syncing it,
 * renaming it onto the target and then syncing the folder. The order matters: renaming before the
 * sync could leave the target's name on data that had not reached the disk at a power loss. The
 * writer makes the temporary suffix and the clean-up recognises it by its form, so the two must
 * change together.
 */
#include "engine/storage/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

namespace engine {
namespace {

// Reads errno, so call it before a clean-up call such as close or unlink can overwrite the cause.
bool Fail(std::string* error, std::string what) {
  if (error) *error = std::move(what) + ": " + std::strerror(errno);
  return false;
}

constexpr std::string_view kTempMark = ".tmp-";

// The pid is printed in decimal because std::hex comes after it. The counter sits above 24 random
// bits: count 1 with digits 0x00abcd gives 0x100abcd, written "100abcd".
std::string TempSuffix() {
  static std::random_device device;
  static std::atomic<std::uint64_t> counter{0};
  std::uniform_int_distribution<std::uint64_t> digits(0, 0xffffff);
  std::ostringstream out;
  // The counter keeps two writes of one file in this process apart.
  out << kTempMark << ::getpid() << '-' << std::hex << ((counter++ << 24) | digits(device));
  return out.str();
}

bool AllOf(std::string_view text, int (*is)(int)) {
  if (text.empty()) return false;
  for (char c : text)
    if (!is(static_cast<unsigned char>(c))) return false;
  return true;
}

// Syncs and closes `fd` (the temporary file `temp`), then renames it onto `file` and
// syncs the folder so the rename survives a crash too. On failure `temp` is removed.
bool SyncAndReplace(int fd, const std::string& temp, const std::filesystem::path& file, std::string* error) {
  const bool synced = ::fsync(fd) == 0;
  // close may overwrite errno, so the sync's error is kept for the message.
  const int syncError = errno;
  const bool closed = ::close(fd) == 0;  // closed even when the sync failed
  if (!synced || !closed) {
    if (!synced) errno = syncError;
    Fail(error, "cannot sync " + temp);
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    Fail(error, "cannot replace " + file.string());
    ::unlink(temp.c_str());
    return false;
  }
  std::string dir = file.has_parent_path() ? file.parent_path().string() : std::string(".");
  // The target is already replaced here, so failing to open the folder does not turn the write
  // into a failure.
  int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

}  // namespace

std::filesystem::path TemporaryPathFor(const std::filesystem::path& file) { return file.string() + TempSuffix(); }

bool IsLeftoverTemporaryFile(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  const std::size_t mark = name.rfind(kTempMark);
  // A name such as "a.json.tmp-412-1f" passes: the mark is at 6, the rest is "412-1f", and its two
  // parts are decimal and hex digits. A mark at 0 would leave no target name.
  if (mark == std::string::npos || mark == 0) return false;
  const std::string_view rest = std::string_view(name).substr(mark + kTempMark.size());
  const std::size_t dash = rest.find('-');
  return dash != std::string_view::npos && AllOf(rest.substr(0, dash), ::isdigit) &&
         AllOf(rest.substr(dash + 1), ::isxdigit);
}

int RemoveLeftoverTemporaryFiles(const std::filesystem::path& folder) {
  std::error_code ec;
  int removed = 0;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code ignored;
    if (it->is_regular_file(ignored) && IsLeftoverTemporaryFile(it->path()) &&
        std::filesystem::remove(it->path(), ignored))
      ++removed;
  }
  return removed;
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, mode_t mode,
                         std::string* error) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  const std::string temp = TemporaryPathFor(file).string();
  // O_EXCL makes the open fail when the name exists, so another writer's temporary file is not
  // truncated.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) return Fail(error, "cannot create " + temp);
  // The umask may have narrowed the mode; set exactly what was asked.
  ::fchmod(fd, mode);
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(error, "cannot write " + temp);
      ::close(fd);
      ::unlink(temp.c_str());
      return false;
    }
    // write may take only part: with 10 bytes left and 4 written, the next round sends the
    // remaining 6.
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return SyncAndReplace(fd, temp, file, error);
}

bool ReadWholeFile(const std::filesystem::path& file, std::string& bytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream out;
  out << in.rdbuf();
  if (in.bad()) return false;
  // `bytes` is assigned only here, so it keeps its old contents when the function returns false.
  bytes = std::move(out).str();
  return true;
}

}  // namespace engine
