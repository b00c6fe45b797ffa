// The fixture of the tests that run the program's main window: the settings of a fresh start
// (Norwegian, no start-up tool, the panel's first cursor and focus still to come), the program's
// commands registered, and afterwards the main window (when one was made) destroyed.
#pragma once
#include "kit/kit.h"

#include "shell/client_panel.h"
#include "shell/omvorn1.h"
#include "shell/vornat.h"

#include "settings/settings.h"

class MainWindowTest : public kit::GuiTest {
protected:
    void SetUp() override {
        kit::GuiTest::SetUp();
        LanguageCode = LanguageNorwegian;
        StartupTool = 0;
        AutoStartPending = 1;
        MenuSwitchPending = 0;
        RegisterCommandTable(kit::app());
    }
    void TearDown() override {
        if (MainFrame) MainFrame->destroy();
        kit::processEvents();
        LanguageCode = LanguageNorwegian;
        kit::GuiTest::TearDown();
    }
};

// The same with the shipped data folder in the working directory, for tests that open the tools.
class MainWindowDataTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        copyFixture("dats", "dats");
    }
};
