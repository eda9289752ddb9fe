#pragma once
// Window layouts are given in twips, 1/1440 inch. They become pixels through
// the screen's logical DPI.

namespace ruitbord {

// Pixels for a length in twips on the primary screen (96 DPI: 15 twips a pixel).
int px(int twips);
// The logical DPI used by px(); 96 when there is no screen.
double logische_dpi();

}  // namespace ruitbord
