// Closing the tools whose fields are checked as they lose the focus, with a bad value in the field
// being edited: by Escape, by the Close button and by the window manager's close. The messages
// are shown for real (with their own loop, as the user sees them), so a check that ran while its
// window hid or went would run its box inside that. The field's check runs before the close
// begins; when it has something to say, the window stays with the message, every time.
#include "kit/kit.h"

#include "platform/hooks.h"
#include "settings/settings.h"
#include "tools/calculators/calculat.h"
#include "tools/calculators/calculat_engine.h"
#include "tools/calculators/calculat_ids.h"
#include "tools/database/kjemik1.h"
#include "tools/database/kjemik1_ids.h"
#include "tools/database/shared.h"
#include "tools/instrumental/masssp.h"
#include "tools/instrumental/masssp_ids.h"
#include "tools/plot/printopt.h"
#include "tools/plot/printopt_ids.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The window the desktop gives the keys to (on a Wayland compositor that comes a while after a
// show or a close).
bool HasTheKeys(QWidget* window) {
    return !kit::onWayland() || (window && QGuiApplication::focusWindow() == window->windowHandle());
}

// Message boxes shown for real, each answered with its default button once it is up and has the
// keys, as the user sees it.
class RealMessageBoxes {
public:
    RealMessageBoxes() {
        plat::hooks::setMessageBox(nullptr);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || !HasTheKeys(box)) return;
            texts_.push_back(box->text().toStdString());
            QAbstractButton* answer = box->button(std::exchange(answer_, QMessageBox::NoButton));
            if (!answer) answer = box->defaultButton();
            if (answer) answer->click();
            else box->close();
        });
        poll_.start(5);
    }
    const std::vector<std::string>& texts() const { return texts_; }
    // The next message is answered by this button where it has it (else by its default).
    void answerNext(QMessageBox::StandardButton button) { answer_ = button; }

private:
    QMessageBox::StandardButton answer_ = QMessageBox::NoButton;
    QTimer poll_;
    std::vector<std::string> texts_;
};

enum class Way { Escape, CloseButton, WindowManager };
const char* Named(Way way) {
    switch (way) {
    case Way::Escape: return "Escape";
    case Way::CloseButton: return "the Close button";
    case Way::WindowManager: return "the window manager";
    }
    return "";
}
constexpr Way Ways[] = {Way::Escape, Way::CloseButton, Way::WindowManager};

// Closes the dialog as the user would.
void Close(plat::Dialog& dlg, Way way, const RealMessageBoxes& boxes) {
    QWidget* window = dlg.widget();
    ASSERT_NE(window, nullptr);
    QApplication::setActiveWindow(window);
    switch (way) {
    case Way::Escape: kit::pressKey(dlg, Qt::Key_Escape); break;
    case Way::CloseButton: {
        ASSERT_NE(dlg.item(plat::IdCancel), nullptr);
        QPointer<QWidget> button = dlg.item(plat::IdCancel)->widget();
        const std::size_t before = boxes.texts().size();
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        // A message that opened as the focus moved to the button took the button's release.
        if (boxes.texts().size() == before && button)
            QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        break;
    }
    case Way::WindowManager: {
        QCloseEvent close;
        QCoreApplication::sendEvent(window->windowHandle(), &close);
        break;
    }
    }
    kit::processEvents();
    // A message the close showed gave the keys back to the window as it went: what the user
    // types next goes there once the desktop has done so. (Typed before, a late loss of the keys
    // would run the field's check ahead of the next close.)
    const QPointer<QWidget> shown = window;
    if (shown && shown->isVisible()) kit::processEventsUntil([&shown] { return !shown || HasTheKeys(shown); }, 5);
}

bool Closed(plat::Dialog& dlg) { return !dlg.exists() || dlg.isEnding(); }

// A checked field, a bad value typed into it and what its check makes of it.
struct Case {
    int field;
    const char* typed;
    std::function<void()> expectChecked;  // the check ran: what it stored
    // The question the close asks of what was typed, answered No ("": none).
    std::string asked = "";
};

class ClosingTools : public kit::GuiTest {
protected:
    void SetUp() override {
        kit::GuiTest::SetUp();
        copyFixture("dats", "dats");
        saved_.language = LanguageCode;
        saved_.spectroscopy = SpectroscopySettings;
        saved_.points = CalculatorPointCount;
        saved_.printPoints = PrintPointsX;
        saved_.tolerance = DatabaseSearchTolerance;
        LanguageCode = LanguageNorwegian;
    }
    void TearDown() override {
        LanguageCode = saved_.language;
        SpectroscopySettings = saved_.spectroscopy;
        CalculatorPointCount = saved_.points;
        PrintPointsX = saved_.printPoints;
        DatabaseSearchTolerance = saved_.tolerance;
        kit::GuiTest::TearDown();
    }

    // For each way of closing and each case: the tool opens, the bad value is typed into the
    // field (other fields first as `prepare` sets them), and the close closes the tool at once,
    // with no message but the case's question about what was typed, once the check has run.
    void ExpectClosesAfterTheCheck(const std::function<int(plat::Window*)>& run, const std::vector<Case>& cases,
                                   const std::function<void(plat::Dialog&)>& prepare = nullptr) {
        for (Way way : Ways) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(Named(way)) + ", field " + std::to_string(c.field) + " \"" + c.typed + "\"");
                RealMessageBoxes boxes;
                boxes.answerNext(QMessageBox::No);
                bool ran = false;
                kit::onNextModal([&](plat::Dialog& dlg) {
                    ran = true;
                    if (prepare) prepare(dlg);
                    ASSERT_TRUE(kit::setField(dlg, c.field, c.typed));
                    Close(dlg, way, boxes);
                    EXPECT_TRUE(Closed(dlg));
                });
                EXPECT_EQ(run(nullptr), plat::IdCancel);
                EXPECT_TRUE(ran);
                if (c.asked.empty()) {
                    EXPECT_TRUE(boxes.texts().empty()) << boxes.texts().front();
                } else {
                    ASSERT_EQ(boxes.texts().size(), 1u);
                    EXPECT_EQ(boxes.texts().front().substr(0, c.asked.size()), c.asked);
                }
                c.expectChecked();
            }
        }
    }

private:
    struct {
        int language = 0;
        SpectroscopySettingsValues spectroscopy;
        int points = 0;
        int printPoints = 0;
        float tolerance = 0;
    } saved_;
};

TEST_F(ClosingTools, TheDatabaseStaysWithTheNumberMessageAndClosesOnceTheFieldIsRight) {
    const std::string numberError = "TALLFEIL\n\nVORNAT har registrert feilaktig bruk av tallfelt!";
    for (Way way : Ways) {
        SCOPED_TRACE(Named(way));
        for (int round = 0; round < 2; ++round) {
            RealMessageBoxes boxes;
            int checked = 0;
            kit::onNextModal([&](plat::Dialog& dlg) {
                kit::processEventsUntil([&dlg] { return HasTheKeys(dlg.widget()); }, 5);
                for (int id : KjemikaliedatabaseId::NumberFields) {
                    if (!kit::setField(dlg, id, "12x.5..e")) continue;  // hidden or read-only
                    SCOPED_TRACE("field " + std::to_string(id));
                    ++checked;
                    const std::size_t before = boxes.texts().size();
                    Close(dlg, way, boxes);
                    ASSERT_FALSE(Closed(dlg));
                    ASSERT_EQ(boxes.texts().size(), before + 1);
                    EXPECT_EQ(boxes.texts().back(), numberError);
                    EXPECT_EQ(kit::field(dlg, id), id == KjemikaliedatabaseId::Tolerance ? "1.100000" : "");
                    // The Close button keeps the focus it took; the other ways give it back.
                    if (way != Way::CloseButton) {
                        EXPECT_EQ(kit::focusedId(dlg), id);
                    }
                }
                // The fields now hold what the checks left there, which differs from the record
                // shown: the next close asks about the changes, and No closes.
                const std::size_t before = boxes.texts().size();
                boxes.answerNext(QMessageBox::No);
                Close(dlg, way, boxes);
                EXPECT_TRUE(Closed(dlg));
                ASSERT_EQ(boxes.texts().size(), before + 1);
                EXPECT_EQ(boxes.texts().back().substr(0, 18), "ULAGREDE ENDRINGER");
            });
            EXPECT_EQ(RunChemicalDatabaseDialog(nullptr), plat::IdCancel);
            EXPECT_GT(checked, 10);
        }
    }
}

TEST_F(ClosingTools, TheDatabaseClosesAfterTheFormulaCheck) {
    ExpectClosesAfterTheCheck(RunChemicalDatabaseDialog,
                              {{KjemikaliedatabaseId::Formula, "Xx9((H2O",
                                [] { EXPECT_EQ(CurrentChemicalFormula, "Xx9((H2O"); }, "ULAGREDE ENDRINGER"}});
}

TEST_F(ClosingTools, SpectroscopyClosesWithWhatTheChecksStored) {
    namespace Id = MassspId;
    SpectroscopySettings = SpectroscopySettingsValues{};
    SpectroscopySettings.irLptv = SpectroscopySettings.h1Lptv = SpectroscopySettings.c13Lptv = 5;
    SpectroscopySettings.msTolerance = 5;
    ExpectClosesAfterTheCheck(
        RunSpectroscopyDialog,
        {{Id::IrLptv, "abc", [] { EXPECT_EQ(SpectroscopySettings.irLptv, 1); }},
         {Id::H1Lptv, "-4", [] { EXPECT_EQ(SpectroscopySettings.h1Lptv, 1); }},
         {Id::C13Lptv, "7 ppm", [] { EXPECT_EQ(SpectroscopySettings.c13Lptv, 7); }},
         {Id::Tolerance, "x2", [] { EXPECT_EQ(SpectroscopySettings.msTolerance, 0); }},
         {Id::Formula, "((C6", [] { EXPECT_EQ(SpectroscopySettings.molecularFormula, "((C6"); }}});
}

TEST_F(ClosingTools, TheCalculatorClosesWithThePointCountItChecked) {
    CalculatorPointCount = 11;
    // With an expression (one it cannot calculate) the check calculates again and takes the
    // focus to the expression.
    ExpectClosesAfterTheCheck(
        RunCalculatorDialog,
        {{CalculatorId::Points, "abc", [] { EXPECT_EQ(CalculatorPointCount, CalculatorMinPoints); }},
         {CalculatorId::Points, "99999", [] { EXPECT_EQ(CalculatorPointCount, CalculatorMaxPoints); }}},
        [](plat::Dialog& dlg) { ASSERT_TRUE(kit::setField(dlg, CalculatorId::Expression, "2*x+(")); });
}

TEST_F(ClosingTools, ThePrintOptionsCloseWithTheNumberOfPointsChecked) {
    PrintPointsX = 50;
    ExpectClosesAfterTheCheck(RunPrintOptionsDialog,
                              {{PrintoptId::PrintPoints, "abc", [] { EXPECT_EQ(PrintPointsX, 0); }},
                               {PrintoptId::PrintPoints, "120", [] { EXPECT_EQ(PrintPointsX, 120); }}});
}

}  // namespace
