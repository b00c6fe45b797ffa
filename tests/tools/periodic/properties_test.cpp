#include "tools/periodic/egenskap.h"

#include "kit/kit.h"
#include "tools/periodic/shared.h"

namespace {

class PropertiesWindow : public kit::GuiTest {};

TEST_F(PropertiesWindow, NoWindowBeforeAnyClick) {
    EXPECT_EQ(ElementPropertiesWindow, nullptr);
}

} // namespace
