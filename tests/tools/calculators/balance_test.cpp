#include "kit/kit.h"

#include "tools/calculators/balanser.h"
#include "tools/calculators/formelin.h"
#include "tools/run_functions.h"

#include <string>

namespace {

class BalanceTool : public kit::GuiTest {};

TEST_F(BalanceTool, OpensAndCloses) {
    bool opened = false;
    kit::onNextModal([&](plat::Dialog& dlg) {
        opened = true;
        EXPECT_EQ(dlg.text(), "BALANSERE");
        kit::click(dlg, 2);
    });
    EXPECT_EQ(RunBalanceDialog(nullptr), 2);
    EXPECT_TRUE(opened);
}

}  // namespace
