// Control ids of the Spectroscopy dialog's template "MASSSP" (Close is plat::IdCancel).
#pragma once

namespace MassspId {
constexpr int Calculate = 10260, Report = 10313;
constexpr int MsGroup = 110, MsMasses = 10314, Tolerance = 10316, Formula = 10315;
constexpr int PlusMinusLabel = 105, MassLabel = 107, ElectronLabel = 108;
constexpr int Iterate = 10328, ShowIsotopeFormula = 10334;
constexpr int IrGroup = 112, IrNumbers = 10319, H1Group = 117, H1Shifts = 10324;
constexpr int C13Group = 123, C13Shifts = 10325;
constexpr int LptvGroup = 131, IrLptv = 10377, H1Lptv = 10378, C13Lptv = 10379;
constexpr int HitGroup = 125, Hit100 = 10348, Hit75 = 10349, Hit50 = 10350, Hit25 = 10351;
constexpr int HitAny = 10370;  // ">0"
constexpr int DataGroup = 122, MsEditor = 10317, IrEditor = 10318, H1Editor = 10326;
constexpr int C13Editor = 10327, RemoveData = 10336;
constexpr int UvEditor = 10322, UvField = 10323;  // hidden and disabled
constexpr int AddGroup = 119, NameGroup = 121, Name = 10167, List = 10120, EditGroup = 120;
constexpr int Before = 10173, After = 10174, Replace = 10179, Delete = 10144;
constexpr int Writer = 10175;  // hidden: the list writer
}  // namespace MassspId
