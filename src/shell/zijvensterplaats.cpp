#include "shell/zijvensterplaats.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <vector>

namespace ruitbord {

namespace {

long long oppervlak(const QRect& r) { return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height(); }
long long overlap(const QRect& a, const QRect& b) { return oppervlak(a.intersected(b)); }

// How far a window lies from beside the board's top: the gap between them
// plus the difference of their tops.
long long afstand(const QRect& r, const QRect& bord) {
  const int dx = std::max({0, r.left() - bord.right() - 1, bord.left() - r.right() - 1});
  const int dy = std::max({0, r.top() - bord.bottom() - 1, bord.top() - r.bottom() - 1});
  return dx + dy + std::abs(r.top() - bord.top());
}

// Lefts and tops that put a window of size `maat` against an edge of the
// board, of the screen, of a bar or of the window `ander` placed before it.
std::vector<QPoint> plekken(const Zijindeling& in, QSize maat, const QRect* ander) {
  const int g = in.tussenruimte, w = maat.width(), h = maat.height();
  const QRect& b = in.bord;
  const QRect& s = in.scherm;
  std::vector<int> xs = {b.right() + 1 + g, b.left() - g - w, s.left(), s.right() + 1 - w};
  std::vector<int> ys = {b.top(), b.bottom() + 1 + g, b.top() - g - h, s.top(), s.bottom() + 1 - h};
  for (const QRect& balk : in.balken) ys.insert(ys.end(), {balk.bottom() + 1, balk.top() - h});
  if (ander) {
    const QRect& o = *ander;
    xs.insert(xs.end(), {o.right() + 1 + g, o.left() - g - w, o.left(), o.right() + 1 - w});
    ys.insert(ys.end(), {o.bottom() + 1 + g, o.top() - g - h, o.top()});
  }
  std::vector<QPoint> p;
  for (int x : xs)
    for (int y : ys) p.emplace_back(x, y);
  return p;
}

QRect titelbalk(const QRect& r, int hoogte) { return QRect(r.topLeft(), QSize(r.width(), hoogte)); }

using Kosten = std::tuple<long long, long long, long long, long long, long long, long long>;

// a is the captured pieces window, b the move list, which stands above it.
Kosten kosten(const Zijindeling& in, const QRect& a, const QRect& b) {
  long long balken = 0;
  for (const QRect& balk : in.balken) balken += overlap(a, balk) + overlap(b, balk);
  return {overlap(a, in.bord) + overlap(b, in.bord),
          oppervlak(a) - overlap(a, in.scherm) + oppervlak(b) - overlap(b, in.scherm),
          balken,
          overlap(titelbalk(a, in.titelhoogte), b),
          overlap(a, b),
          afstand(a, in.bord) + afstand(b, in.bord)};
}

}  // namespace

Zijplaatsen zijvensters_plaatsen(const Zijindeling& in) {
  Zijplaatsen beste;
  Kosten laagste{};
  bool gevonden = false;
  // Either window may be the one placed against the other.
  for (const bool geslagen_eerst : {true, false}) {
    const QSize eerste = geslagen_eerst ? in.geslagen : in.zetten;
    const QSize tweede = geslagen_eerst ? in.zetten : in.geslagen;
    for (const QPoint& p : plekken(in, eerste, nullptr)) {
      const QRect a(p, eerste);
      for (const QPoint& q : plekken(in, tweede, &a)) {
        const QRect b(q, tweede);
        const Kosten k = geslagen_eerst ? kosten(in, a, b) : kosten(in, b, a);
        if (gevonden && !(k < laagste)) continue;
        gevonden = true;
        laagste = k;
        beste = geslagen_eerst ? Zijplaatsen{p, q} : Zijplaatsen{q, p};
      }
    }
  }
  return beste;
}

Zijplaatsen zijvensters_apart(const Zijindeling& in, int smalste) {
  auto goed = [&in](const Zijindeling& i, const Zijplaatsen& p) {
    const QRect a(p.geslagen, i.geslagen), b(p.zetten, i.zetten);
    const Kosten k = kosten(i, a, b);
    return std::get<0>(k) == 0 && std::get<1>(k) == 0 && std::get<2>(k) == 0 && std::get<4>(k) == 0;
  };
  const Zijplaatsen eerst = zijvensters_plaatsen(in);
  if (goed(in, eerst)) return eerst;
  Zijindeling smal = in;
  for (int b = in.zetten.width() - 2; b >= smalste; b -= 2) {
    smal.zetten.setWidth(b);
    Zijplaatsen p = zijvensters_plaatsen(smal);
    if (goed(smal, p)) {
      p.zetten_breedte = b;
      return p;
    }
  }
  return eerst;
}

}  // namespace ruitbord
