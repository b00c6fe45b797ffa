// Control ids of the IR list editor's template "MASSIRDAT" (Close is plat::IdCancel).
#pragma once

namespace MassirdatId {
constexpr int AssignmentLabel = 100, CommentLabel = 105, RangeGroup = 112, EditGroup = 113;
constexpr int AddGroup = 114, Assignment = 10167, Comment = 10321, EraseText = 10335;
// The range fields in record order: lower bound of range 1, upper bound of range 1, lower bound
// of range 2, ... (the lower bounds in the left column, the upper ones in the right).
inline constexpr int BoundFields[] = {115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130};
inline constexpr int DashLabels[] = {131, 132, 133, 134, 135, 136, 137, 138};
constexpr int List = 10120, Before = 10173, After = 10174, Replace = 10179, Delete = 10144;
constexpr int Writer = 10175;  // hidden: the list writer
}  // namespace MassirdatId
