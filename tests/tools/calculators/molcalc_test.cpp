#include "kit/kit.h"

#include "tools/calculators/molclc2.h"
#include "tools/run_functions.h"

namespace {

class MolecularCalculator : public kit::GuiTest {};

TEST_F(MolecularCalculator, OpensAndCloses) {
    kit::onNextModal([](plat::Dialog& dlg) { EXPECT_TRUE(kit::click(dlg, 2)); });
    EXPECT_EQ(RunMolecularCalculatorDialog(nullptr), plat::IdCancel);
    kit::onNextModal([](plat::Dialog& dlg) { EXPECT_TRUE(kit::click(dlg, 2)); });
    EXPECT_EQ(RunNameFormulaListDialog(nullptr), plat::IdCancel);
    EXPECT_TRUE(kit::messageBoxes().empty());
}

} // namespace
