#include "opponent/tegenstander.h"

#include "core/scherm.h"

namespace ruitbord {

void Tegenstander::opponent() { s.fout = 0; }
void Tegenstander::kan_speler_slaan() {}
void Tegenstander::Probeer_stuk_slaan() {}
void Tegenstander::kan_pc_slaan_en_sla_hoogste_stuk() {}
void Tegenstander::bereid_slaan_voor() {}
void Tegenstander::veilig_verplaatsen() {}
void Tegenstander::probeer_stuk_wegzetten() {}
void Tegenstander::een() {}
void Tegenstander::multi() {}
void Tegenstander::spelmodus(int spelers) { s.spelers = spelers; }

}  // namespace ruitbord
