#include "motor/process_group.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#endif

namespace ruitbord::motor {

#ifdef Q_OS_LINUX

namespace {

// The read end of the pipe that tells the guards this program is alive:
// its write end stays open, in this program alone (close-on-exec), until
// the program ends. -1 when no pipe could be made.
int life_line() {
  static const int read_end = [] {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return -1;
    return ends[0];  // the write end, ends[1], is never closed
  }();
  return read_end;
}

// The guard: it keeps nothing open but the pipe, ignores every signal but
// SIGKILL, and when the pipe's last writer is gone it kills its group.
[[noreturn]] void guard(int pipe) {
  ::prctl(PR_SET_NAME, "ruitbord-guard");
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  for (int s : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE, SIGUSR1, SIGUSR2}) ::sigaction(s, &ignore, nullptr);
  if (pipe > 0) ::close_range(0, unsigned(pipe) - 1, 0);
  ::close_range(unsigned(pipe) + 1, ~0U, 0);
  for (char byte;;) {
    const ssize_t n = ::read(pipe, &byte, 1);
    if (n == 0 || (n < 0 && errno != EINTR)) break;
  }
  ::kill(0, SIGKILL);
  ::_exit(0);
}

}  // namespace

std::function<void()> own_process_group() {
  const int pipe = life_line();
  const pid_t program = ::getpid();
  return [pipe, program] {
    ::setsid();
    if (pipe >= 0) {
      // Forked twice, so that the guard is no child of the engine's: the
      // engine never sees it, and init collects it.
      const pid_t middle = ::fork();
      if (middle == 0) {
        if (::fork() == 0) guard(pipe);
        ::_exit(0);
      }
      if (middle > 0) ::waitpid(middle, nullptr, 0);
    }
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The program died before the death signal was asked for.
    if (::getppid() != program) ::_exit(127);
  };
}

void signal_group(long long leader, int signal) {
  if (leader > 0) ::kill(-pid_t(leader), signal);
}

#else

std::function<void()> own_process_group() { return {}; }
void signal_group(long long, int) {}

#endif

}  // namespace ruitbord::motor
