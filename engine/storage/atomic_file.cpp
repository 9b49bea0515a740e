/*
 * Replaces a file in one step and reads whole files back. The write path creates a uniquely named
 * temporary file, fills it, syncs it and renames it over the target, in that order. Failures from
 * creation through rename are reported through Fail, which turns errno into the caller's message.
 */
#include "engine/storage/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

namespace engine {
namespace {

// Reads errno, so call it before any cleanup such as close or unlink, which may change it.
bool Fail(std::string* error, std::string what) {
  if (error) *error = std::move(what) + ": " + std::strerror(errno);
  return false;
}

std::string TempSuffix() {
  static std::random_device device;
  std::uniform_int_distribution<unsigned> digits(0, 0xffffff);
  std::ostringstream out;
  out << ".tmp-" << ::getpid() << '-' << std::hex << digits(device);
  return out.str();
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, mode_t mode,
                         std::string* error) {
  // The folder error is not checked here; if the folder is unusable, the open below fails and
  // reports it.
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  // Staying in the target's folder keeps both names on one file system, which rename requires.
  const std::string temp = file.string() + TempSuffix();
  // O_EXCL makes a name collision fail instead of writing into an existing file.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) return Fail(error, "cannot create " + temp);
  // The umask may have narrowed the mode; set exactly what was asked.
  ::fchmod(fd, mode);
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  // write may accept fewer bytes than asked, so continue from where it stopped; an interrupted
  // call is retried.
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(error, "cannot write " + temp);
      ::close(fd);
      ::unlink(temp.c_str());
      return false;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  // Sync before renaming; otherwise a crash could leave the new name pointing at contents that
  // never reached the disk.
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    Fail(error, "cannot sync " + temp);
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    Fail(error, "cannot replace " + file.string());
    ::unlink(temp.c_str());
    return false;
  }
  // Make the rename itself durable.
  std::string dir = file.has_parent_path() ? file.parent_path().string() : std::string(".");
  int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Best effort: the target is already replaced, so failing to open the folder does not change the
  // result.
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

bool ReadWholeFile(const std::filesystem::path& file, std::string& bytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream out;
  out << in.rdbuf();
  if (in.bad()) return false;
  // Assigned only after a successful read, so on failure the caller's string is untouched.
  bytes = std::move(out).str();
  return true;
}

}  // namespace engine
