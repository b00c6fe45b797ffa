// The Calculator dialog driven as a user drives it.
#include <gtest/gtest.h>

#include "settings/settings.h"
#include "tests/kit/kit.h"
#include "tools/run_functions.h"

namespace {

class CalculatorTest : public kit::GuiTest {};

TEST_F(CalculatorTest, OpensFromItsTemplate) {
    bool opened = false;
    kit::onNextModal([&](plat::Dialog& dlg) { opened = dlg.exists(); });
    RunCalculatorDialog(nullptr);
    EXPECT_TRUE(opened);
}

} // namespace
