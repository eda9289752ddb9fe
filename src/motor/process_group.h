#pragma once
// An engine's processes as one: the engine leads a session and process
// group of its own, so that whatever it starts (a helper, a shell's
// background job) is ended with it by one signal to the group.
//
// Should this program die without ending the group (a crash, SIGKILL),
// two things end it still. The kernel kills the engine itself
// (PR_SET_PDEATHSIG). And a guard process, forked into the group before
// the engine runs, waits on a pipe whose only writer is this program: the
// kernel closes it when the program dies, whatever the way, and the guard
// then kills the whole group, itself included. What escapes is only a
// process that leaves the group on purpose (setsid, setpgid).
#include <functional>

namespace ruitbord::motor {

// What the child runs between fork and exec (QProcess's child process
// modifier): the new session, the guard, the death signal. Only calls that
// are safe after fork in a program with threads.
std::function<void()> own_process_group();

// Sends `signal` to the group that the process `leader` leads; nothing
// for a leader of 0 or less.
void signal_group(long long leader, int signal);

}  // namespace ruitbord::motor
