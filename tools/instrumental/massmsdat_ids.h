// Control ids of the MS fragment list editor's template "MASSMSDAT" (Close is plat::IdCancel).
#pragma once

namespace MassmsdatId {
constexpr int FormulaLabel = 107, AssignmentLabel = 108, MassLabel = 111, AddGroup = 109;
constexpr int EditGroup = 110, Formula = 10165, Mass = 10375, Assignment = 10167;
constexpr int EraseText = 10337;
constexpr int List = 10120, Before = 10173, After = 10174, Replace = 10179, Delete = 10144;
constexpr int Writer = 10175;  // hidden: the list writer
}  // namespace MassmsdatId
