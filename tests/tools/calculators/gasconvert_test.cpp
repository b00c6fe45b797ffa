#include <gtest/gtest.h>

#include "kit/kit.h"
#include "tools/run_functions.h"

TEST(GasConvertTool, RunFunctionsLink) {
    EXPECT_NE(&RunGasEquationsDialog, nullptr);
    EXPECT_NE(&RunConvertDialog, nullptr);
}
