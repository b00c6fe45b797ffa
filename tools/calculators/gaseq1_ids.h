// Control ids of the Gas equations' template "GASEQ1" (Close is plat::IdCancel). The quantity
// fields (101-104, 106-111, 112-115, 116-118) are listed by equation in gaseq1_solve.h.
#pragma once

namespace Gaseq1Id {
constexpr int Calculate = 10260;  // hidden default button: Enter solves
// The quantity fields of each equation.
constexpr int IdealP = 101, IdealV = 102, IdealN = 103, IdealT = 104;
constexpr int CombinedP1 = 106, CombinedV1 = 107, CombinedT1 = 108;
constexpr int CombinedP2 = 109, CombinedV2 = 110, CombinedT2 = 111;
constexpr int GrahamV1 = 112, GrahamV2 = 113, GrahamM2 = 114, GrahamM1 = 115;
constexpr int KineticE = 116, KineticM = 117, KineticV = 118;
constexpr int IdealGroup = 141, CombinedGroup = 164, GrahamGroup = 196, KineticGroup = 208;
constexpr int HiddenDensity1 = 181, HiddenCube1 = 182, HiddenDensity2 = 183, HiddenCube2 = 184;
constexpr int HiddenCube3 = 172, HiddenSpeed = 191;
}  // namespace Gaseq1Id
