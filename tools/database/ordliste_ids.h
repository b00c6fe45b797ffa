// Control ids of the dictionary's template "ORDLISTE" (Close is plat::IdCancel).
#pragma once

namespace OrdlisteId {
constexpr int EraseText = 100, EditGroup = 101, WordLabel = 102, ExplanationLabel = 103;
constexpr int ListLabel = 104, AddGroup = 105;
constexpr int Word = 10165, Explanation = 10166, List = 10120;
constexpr int Before = 10173, After = 10174, Replace = 10179, Delete = 10144;
constexpr int Writer = 10175;  // hidden: the list writer
}  // namespace OrdlisteId
