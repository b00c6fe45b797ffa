// Control ids of the H[1] and C[13] shift list editor's template "MASSNMR" (Close is
// plat::IdCancel).
#pragma once

namespace MassnmrId {
constexpr int AssignmentLabel = 100, CommentLabel = 105, ToleranceLabel = 116, RangeGroup = 112;
constexpr int EditGroup = 113, AddGroup = 114, Assignment = 10167, Comment = 10321;
constexpr int Tolerance = 10344, EraseText = 10176;
// The 45 shift fields, record lines 4 to 48, in three columns of 15.
constexpr int FirstShift = 118, LastShift = 162;
constexpr int List = 10120, Before = 10173, After = 10174, Replace = 10179, Delete = 10144;
constexpr int Writer = 10175;  // hidden: the list writer
}  // namespace MassnmrId
