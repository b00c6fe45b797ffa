// The process-wide values the tools share, each declared in its owner's shared.h.
#include <string>

#include "tools/calculators/shared.h"
#include "tools/database/shared.h"
#include "tools/instrumental/shared.h"
#include "tools/periodic/shared.h"

int DataListChangedFlag = 0;
int FormulaInfoActive = 0;
int SelectedElementZ = 0;
std::string CurrentChemicalFormula;
int SpectroscopyEditorMode = 0;
