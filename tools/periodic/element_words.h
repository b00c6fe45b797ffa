// The words both periodic windows show for an element's codes and oxidation states.
#pragma once
#include <cstdint>
#include <string>

// The acid-base word of a code (3, 4 acidic, 5 amphoteric, 6 to 8 basic); "" for other codes.
const char* AcidBaseText(int code, bool english);
// The crystal-structure words of a code 1 to 8; "" for other codes.
const char* CrystalStructureText(int code, bool english);
// At most the first five oxidation states up to the first 0, "%d" joined by ","; "" for none.
std::string OxidationStatesText(const int8_t states[8]);
