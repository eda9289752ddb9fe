#pragma once
// File permissions do not stop root, and the tests may run as root. A test
// of what permissions do runs its part in a child process that is an
// ordinary user (nobody) when the tests run as root.
#include <functional>
#include <optional>

namespace ruitbord::test {

// Runs `doe` in a child process and returns what it returned (0..255);
// nothing when the child could not become an ordinary user or ended
// otherwise. The child leaves without running any destructor, so it
// removes none of the test's folders.
std::optional<int> als_gewone_gebruiker(const std::function<int()>& doe);

}  // namespace ruitbord::test
