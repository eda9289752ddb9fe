// The two pieces that step or jump: knight and king. Neither looks at bord.
#include "rules/regels.h"

namespace ruitbord {

void Regels::paard() {
  const int n = s.naar;
  const int d = n - s.van;
  const bool sprong = d == 21 || d == 19 || d == 12 || d == 8 || d == -8 || d == -12 ||
                      d == -19 || d == -21;
  if (!(op_bord() && sprong)) s.fout = 1;
}

void Regels::koning() {
  const int n = s.naar;
  const int d = n - s.van;
  const bool stap = d == 1 || d == 10 || d == 11 || d == 9 || d == -1 || d == -10 ||
                    d == -11 || d == -9;
  if (!(op_bord() && stap)) s.fout = 1;
}

}  // namespace ruitbord
