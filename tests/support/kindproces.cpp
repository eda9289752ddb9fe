/*
 * Runs a function in a forked child process and returns its exit status. When the tests run as
 * root, the child first drops every extra group and becomes the nobody group and user.
 */
#include "support/kindproces.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ruitbord::test {

namespace {
constexpr int kKanNiet = 255;  // the child could not become an ordinary user
constexpr uid_t kNobody = 65534;
}  // namespace

std::optional<int> als_gewone_gebruiker(const std::function<int()>& doe) {
  const pid_t kind = ::fork();
  if (kind < 0) return std::nullopt;
  if (kind == 0) {
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
      ::_exit(kKanNiet);
    ::_exit(doe() & 0xff);
  }
  int status = 0;
  if (::waitpid(kind, &status, 0) != kind || !WIFEXITED(status)) return std::nullopt;
  // 255 is kept for a child that could not drop root, so a function returning 255 (or 511, whose
  // low byte is 255) also gives nothing.
  if (WEXITSTATUS(status) == kKanNiet) return std::nullopt;
  return WEXITSTATUS(status);
}

}  // namespace ruitbord::test
