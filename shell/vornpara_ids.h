// Control ids of Setup's template "VORNPARA" (Close is plat::IdCancel). A start-up radio's id
// is its start-up tool value plus 100 (None stands for 0).
#pragma once

namespace VornparaId {
constexpr int Save = 10101, Group = 100;
constexpr int Periodic = 101, Database = 102, Balance = 103, Molecular = 104, None = 106;
constexpr int Thermo = 110, SolProduct = 111, AcidBase = 112, Dictionary = 113;
// The radio id of a start-up tool value, and back.
constexpr int StartupRadio(int tool) { return tool + 100; }
constexpr int StartupToolOf(int radio) { return radio - 100; }
}  // namespace VornparaId
