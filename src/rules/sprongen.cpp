// The two pieces that step or jump: knight and king. Neither looks at bord.
#include "rules/regels.h"

namespace ruitbord::regels {

bool paard(const Bord&, int van, int naar) {
  const int d = naar - van;
  const bool sprong = d == 21 || d == 19 || d == 12 || d == 8 || d == -8 || d == -12 ||
                      d == -19 || d == -21;
  return is_veld(van) && is_veld(naar) && sprong;
}

bool koning(const Bord&, int van, int naar) {
  const int d = naar - van;
  const bool stap = d == 1 || d == 10 || d == 11 || d == 9 || d == -1 || d == -10 ||
                    d == -11 || d == -9;
  return is_veld(van) && is_veld(naar) && stap;
}

}  // namespace ruitbord::regels
