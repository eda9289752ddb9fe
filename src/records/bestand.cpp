#include "records/bestand.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace ruitbord {

namespace {
std::string reden(int fout) { return std::strerror(fout); }

// Closes a descriptor when it goes out of scope.
struct Handvat {
  int fd = -1;
  ~Handvat() {
    if (fd >= 0) ::close(fd);
  }
  int sluit() {
    const int r = ::close(fd);
    fd = -1;
    return r;
  }
};

bool alles_schrijven(int fd, std::string_view inhoud) {
  while (!inhoud.empty()) {
    const ssize_t n = ::write(fd, inhoud.data(), inhoud.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    inhoud.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

int mislukt() { return errno != 0 ? errno : EIO; }

// Writes an existing file over its old contents: for a file that may be
// written in a folder that may not, where no new file can stand beside it.
std::string op_zijn_plaats(const std::string& pad, std::string_view inhoud) {
  Handvat h{::open(pad.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC)};
  if (h.fd < 0) return reden(errno);
  errno = 0;
  int fout = 0;
  if (!alles_schrijven(h.fd, inhoud) || ::fsync(h.fd) != 0) fout = mislukt();
  if (h.sluit() != 0 && fout == 0) fout = mislukt();
  return fout == 0 ? "" : reden(fout);
}
}  // namespace

std::optional<std::string> lees_bestand(const std::string& pad, std::size_t hoogstens) {
  // Non-blocking, so that a pipe chosen by name cannot hang the program.
  Handvat h{::open(pad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (h.fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(h.fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  std::string inhoud;
  char buffer[65536];
  while (inhoud.size() < hoogstens) {
    const std::size_t wil = std::min(sizeof buffer, hoogstens - inhoud.size());
    const ssize_t n = ::read(h.fd, buffer, wil);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    inhoud.append(buffer, static_cast<std::size_t>(n));
  }
  return inhoud;
}

std::string schrijf_bestand(const std::string& pad, std::string_view inhoud) {
  namespace fs = std::filesystem;
  fs::path doel(pad);
  std::error_code ec;
  if (fs::is_symlink(doel, ec)) {
    const fs::path echt = fs::canonical(doel, ec);
    if (!ec) doel = echt;
  }
  fs::path map = doel.parent_path();
  if (map.empty()) map = ".";

  // A fresh name in the same folder, so that the rename stays on one disk.
  Handvat h;
  std::string tijdelijk;
  for (int poging = 0; poging < 100 && h.fd < 0; ++poging) {
    tijdelijk = (map / (".ruitbord-" + std::to_string(::getpid()) + "-" + std::to_string(poging) +
                        ".tmp"))
                    .string();
    h.fd = ::open(tijdelijk.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (h.fd < 0 && errno != EEXIST) break;
  }
  if (h.fd < 0) {
    const int fout = errno;
    struct stat st {};
    if ((fout == EACCES || fout == EPERM) && ::stat(doel.c_str(), &st) == 0 && S_ISREG(st.st_mode))
      return op_zijn_plaats(doel.string(), inhoud);
    return reden(fout);
  }

  struct stat oud {};
  if (::stat(doel.c_str(), &oud) == 0) ::fchmod(h.fd, oud.st_mode & 07777);

  int fout = 0;
  errno = 0;
  if (!alles_schrijven(h.fd, inhoud) || ::fsync(h.fd) != 0) fout = mislukt();
  if (h.sluit() != 0 && fout == 0) fout = mislukt();
  if (fout == 0 && ::rename(tijdelijk.c_str(), doel.c_str()) != 0) fout = mislukt();
  if (fout != 0) {
    ::unlink(tijdelijk.c_str());
    return reden(fout);
  }
  // The new name is only lasting once the folder is on disk too.
  Handvat m{::open(map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (m.fd >= 0) ::fsync(m.fd);
  return "";
}

}  // namespace ruitbord
