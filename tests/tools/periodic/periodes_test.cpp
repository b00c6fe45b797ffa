#include "tools/periodic/periodes.h"
#include "tools/run_functions.h"

#include "kit/kit.h"

class PeriodicTable : public kit::GuiTest {};

TEST_F(PeriodicTable, Opens) {
    kit::onNextModal([](plat::Dialog& dlg) { kit::click(dlg, 2); });
    EXPECT_EQ(RunPeriodicTableDialog(nullptr), 2);
}
