// What the tests of the element properties window share: the window opened from a frame that
// stands for the periodic table, with the shipped element data lists in the working folder.
#pragma once

#include "tools/periodic/egenskap.h"
#include "tools/periodic/egenskap_ids.h"

#include "kit/kit.h"

#include "platform/windows/controls.h"
#include "platform/windows/dialog.h"
#include "settings/settings.h"
#include "tools/periodic/element_properties.h"
#include "tools/periodic/shared.h"

#include <gtest/gtest.h>

#include <vector>

namespace properties_window {

// The window is owned by a frame that stands for the periodic table.
class PropertiesWindow : public kit::GuiTest {
protected:
    void SetUp() override {
        kit::GuiTest::SetUp();
        copyFixture("dats/datfiles/atomdef", "dats/datfiles/atomdef");
        LanguageCode = LanguageNorwegian;
        ElementListMode = 0;
        SelectedElementZ = 0;
        ASSERT_TRUE(table.create("PERIODESYSTEMET", "NONAME"));
    }
    void TearDown() override {
        if (table.exists()) table.destroy();
        kit::processEvents();
        EXPECT_EQ(ElementPropertiesWindow, nullptr);
        LanguageCode = LanguageNorwegian;
        ElementListMode = 0;
        SelectedElementZ = 0;
        kit::GuiTest::TearDown();
    }
    // What an element button of the table does.
    Cwm_EgenskaperDlg* Click(int z) {
        SelectedElementZ = z;
        return ShowElementPropertiesDialog(&table);
    }
    static std::vector<int> CheckedRadios(plat::Window& w) {
        std::vector<int> ids;
        for (int id = EgenskaperId::FirstModeRadio; id <= EgenskaperId::LastModeRadio; ++id)
            if (kit::buttonState(w, id) & plat::ButtonChecked) ids.push_back(id);
        return ids;
    }
    plat::FrameWindow table;
};

}  // namespace properties_window
