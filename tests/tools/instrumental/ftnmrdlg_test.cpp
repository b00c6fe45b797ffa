// The FT-NMR window driven as a user would: loading files, the command line, the operation
// lists, the Fourier Transform button, the drags, the zoom and the plot as captured.
#include "tools/instrumental/ftnmrdlg.h"
#include "tools/instrumental/ftnmrdlg_ids.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "kit/foreign_names.h"
#include "kit/kit.h"
#include "platform/services/services.h"
#include "platform/windows/controls.h"
#include "settings/settings.h"
#include "tools/instrumental/nmr_fixtures.h"
#include "tools/instrumental/nmr_workspace.h"

namespace {

using namespace nmrtest;
namespace Id = FtNmrDlgId;

// A decaying line at 125 Hz sampled at 1000 Hz: after the centred transform its peak is point
// 384 of 1024, 1.25 ppm at 100 MHz.
Block32 LineBlock(int n) {
    Block32 b;
    for (int j = 0; j < n; ++j) {
        const std::complex<double> v =
            1000.0 * std::exp(std::complex<double>(-j / 200.0, -2 * M_PI * 125.0 * j / 1000.0));
        b.re.push_back(v.real());
        b.im.push_back(v.imag());
    }
    return b;
}

std::string LineFile(int n) {
    Fid32 f;
    f.sw = 1000;
    f.frequency = 100;
    f.offset = 0;
    f.piv = 0;
    f.ph0 = f.ph1 = 0;
    f.lb = 1.5;
    f.blocks = {LineBlock(n)};
    return MakeFid32(f);
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> ComboItems(plat::Dialog& dlg, int id) {
    std::vector<std::string> items;
    auto* combo = dynamic_cast<plat::ComboBox*>(dlg.item(id));
    for (int i = 0; combo && i < combo->count(); ++i) items.push_back(combo->getText(i));
    return items;
}

int ComboSelection(plat::Dialog& dlg, int id) {
    auto* combo = dynamic_cast<plat::ComboBox*>(dlg.item(id));
    return combo ? combo->curSel() : -2;
}

bool IsBlack(QRgb p) { return qRed(p) < 80 && qGreen(p) < 80 && qBlue(p) < 80; }
bool IsRed(QRgb p) { return qRed(p) > 180 && qGreen(p) < 100 && qBlue(p) < 100; }

int CountInPlot(const QImage& image, bool (*test)(QRgb)) {
    int n = 0;
    for (int y = 0; y < 534 && y < image.height(); ++y)
        for (int x = 0; x < 630 && x < image.width(); ++x)
            if (test(image.pixel(x, y))) ++n;
    return n;
}

const std::vector<double>& Real() { return NmrWorkspace.current().real; }

class FtNmrWindow : public kit::GuiTest {
protected:
    void SetUp() override {
        kit::GuiTest::SetUp();
        savedOperation_ = FtNmrOperation;
        FtNmrOperation = 0;
        FreshWorkspace();
    }
    void TearDown() override {
        FtNmrOperation = savedOperation_;
        kit::GuiTest::TearDown();
    }
    // Runs the window with the script, then closes it.
    void run(const std::function<void(plat::Dialog&)>& script) {
        kit::onNextModal([script](plat::Dialog& dlg) {
            script(dlg);
            EXPECT_TRUE(kit::click(dlg, plat::IdCancel));
        });
        EXPECT_EQ(RunFtNmrDialog(nullptr), 2);
    }
    // The default file, a 1024-point line, waiting for the cursor.
    static void DefaultFile() { WriteFile("dats/ftnmr/nuts.dat", LineFile(1024)); }
    static void Command(plat::Dialog& dlg, const std::string& line) {
        ASSERT_TRUE(kit::setField(dlg, Id::CommandLine, line));
        ASSERT_TRUE(kit::click(dlg, Id::RunCommand));
    }
    int savedOperation_ = 0;
};

TEST_F(FtNmrWindow, LoadsTheDefaultFileWhenTheCursorComesOver) {
    DefaultFile();
    FtNmrOperation = 1;  // saved in the settings: Pivot
    run([](plat::Dialog& dlg) {
        EXPECT_EQ(dlg.text(), "FTNMRDLG");
        EXPECT_EQ(kit::listItems(dlg, Id::ViewList), (std::vector<std::string>{"Scale units", "Display"}));
        EXPECT_EQ(kit::listSelection(dlg, Id::ViewList), 0);
        EXPECT_EQ(ComboItems(dlg, Id::AxisUnit), (std::vector<std::string>{"Seconds", "PPM", "Hz", "Points"}));
        EXPECT_EQ(ComboSelection(dlg, Id::AxisUnit), 0);
        EXPECT_EQ(kit::listItems(dlg, Id::FidList),
                  (std::vector<std::string>{"Fid Shift", "Zero Filling", "Linear Prediction", "Apodize"}));
        EXPECT_EQ(kit::listItems(dlg, Id::SpectrumList).size(), 10u);
        EXPECT_EQ(kit::listSelection(dlg, Id::SpectrumList), 1);
        for (int hidden : {plat::IdOk, Id::Unused}) EXPECT_FALSE(kit::click(dlg, hidden)) << hidden;

        kit::hover(dlg);
        const NmrSlot& slot = NmrWorkspace.current();
        ASSERT_EQ(slot.si, 1024);
        EXPECT_EQ(slot.zoomFrom, 0);
        EXPECT_EQ(slot.zoomTo, 1024);
        EXPECT_GT(CountInPlot(kit::capture(dlg), IsBlack), 1000);

        // Pivot chosen from the start: the first click sets it.
        kit::mouseClick(dlg, 315, 300);
        EXPECT_NEAR(slot.piv, 512, 1e-9);
        EXPECT_EQ(NmrWorkspace.pendingPivot, slot.piv);
        EXPECT_EQ(kit::field(dlg, Id::SpectrumValue), "Piv=512");

        // "Display" empties the unit box; "Scale units" fills it again at the unit shown.
        ASSERT_TRUE(kit::selectItem(dlg, Id::ViewList, 1));
        EXPECT_TRUE(ComboItems(dlg, Id::AxisUnit).empty());
        ASSERT_TRUE(kit::selectItem(dlg, Id::ViewList, 0));
        EXPECT_EQ(ComboItems(dlg, Id::AxisUnit).size(), 4u);
        EXPECT_EQ(ComboSelection(dlg, Id::AxisUnit), 0);

        // The cursor coming over again reads nothing again.
        Command(dlg, "mul 2");
        const double doubled = slot.real[3];
        kit::hover(dlg);
        EXPECT_EQ(slot.real[3], doubled);
    });
    EXPECT_TRUE(NmrWorkspace.slots[0].real.empty());  // closing freed every slot
    EXPECT_EQ(FtNmrOperation, 1);
}

// A keyboard user's pointer may never come over the window: its activation reads the file too.
TEST_F(FtNmrWindow, LoadsTheDefaultFileWhenActivatedWithoutTheCursor) {
    DefaultFile();
    plat::setCursorPos(5000, 5000);  // the pointer far from where the window opens
    run([](plat::Dialog& dlg) {
        kit::activate(dlg);
        EXPECT_EQ(NmrWorkspace.current().si, 1024);
    });
}

TEST_F(FtNmrWindow, MissingDefaultFileGivesAnEmptyPlotAndNoMessageBox) {
    run([](plat::Dialog& dlg) {
        kit::hover(dlg);
        EXPECT_EQ(NmrWorkspace.current().si, 0);
        EXPECT_NE(kit::field(dlg, Id::Answer).find("nuts.dat"), std::string::npos);
        EXPECT_EQ(CountInPlot(kit::capture(dlg), IsBlack), 0);
        // Every operation on the empty slot says why it did nothing.
        ASSERT_TRUE(kit::click(dlg, Id::FourierTransform));
        EXPECT_EQ(kit::field(dlg, Id::Answer), "slot 0 is empty");
        ASSERT_TRUE(kit::selectItem(dlg, Id::SpectrumList, 2));
        kit::mouseDrag(dlg, 300, 300, 300, 280);
        EXPECT_EQ(kit::field(dlg, Id::Answer), "slot 0 is empty");
        EXPECT_EQ(NmrWorkspace.pendingPh0, 0);
    });
    EXPECT_TRUE(kit::messageBoxes().empty());
}

TEST_F(FtNmrWindow, ChosenFilesAreReadEachByItsOwnFormat) {
    DefaultFile();
    Fid32 big;
    big.blocks = {Block32{Ramp(8192, 1), Ramp(8192, -1, -1)}};
    WriteFile("dats/ftnmr/big.dat", MakeFid32(big));
    Fid24 fid;
    fid.re.assign(1024, 5);
    fid.im.assign(1024, -5);
    WriteFile("dats/ftnmr/fid.001", MakeFid24(fid));
    WriteFile("dats/ftnmr/bad.dat", std::string(100, 'x'));
    // The same two under names 1252 cannot hold, of the same length: each pick reads its own.
    const std::string text = std::string("dats/ftnmr/") + kit::GreekText + ".dat";
    const std::string document = std::string("dats/ftnmr/") + kit::GreekDocument + ".dat";
    WriteFile(text, MakeFid32(big));
    WriteFile(document, MakeFid24(fid));
    run([&](plat::Dialog& dlg) {
        kit::hover(dlg);
        NmrSlot& slot = NmrWorkspace.current();
        ASSERT_EQ(slot.si, 1024);
        EXPECT_NEAR(slot.aq, 1.024, 1e-9);
        ASSERT_TRUE(kit::click(dlg, Id::FourierTransform));
        EXPECT_EQ(ComboSelection(dlg, Id::AxisUnit), 1);

        // 8192 points of the 32-bit format stay as read (8192 is not a square).
        kit::chooseFileNext("dats/ftnmr/big.dat");
        ASSERT_TRUE(kit::click(dlg, Id::Open));
        ASSERT_EQ(slot.si, 8192);
        EXPECT_EQ(slot.real[8191], 8192);
        EXPECT_EQ(slot.offset, 1234);
        EXPECT_EQ(ComboSelection(dlg, Id::AxisUnit), 0);  // back to seconds, box and axis alike

        // A 24-bit file holds no offset or acquisition time: none is taken from the file before.
        kit::chooseFileNext("dats/ftnmr/fid.001");
        ASSERT_TRUE(kit::click(dlg, Id::Open));
        ASSERT_EQ(slot.si, 1024);
        EXPECT_EQ(slot.real[0], 5);
        EXPECT_EQ(slot.offset, 0);
        EXPECT_EQ(slot.aq, 0);

        // A file neither reader takes keeps the data shown and says why; a cancelled choice
        // changes nothing.
        kit::chooseFileNext("dats/ftnmr/bad.dat");
        ASSERT_TRUE(kit::click(dlg, Id::Open));
        EXPECT_EQ(slot.si, 1024);
        EXPECT_EQ(slot.real[0], 5);
        EXPECT_NE(kit::field(dlg, Id::Answer).find("bad.dat"), std::string::npos);
        ASSERT_TRUE(kit::click(dlg, Id::Open));
        EXPECT_EQ(slot.si, 1024);

        kit::chooseFileNext(text);
        ASSERT_TRUE(kit::click(dlg, Id::Open));
        EXPECT_EQ(slot.si, 8192);
        kit::chooseFileNext(document);
        ASSERT_TRUE(kit::click(dlg, Id::Open));
        EXPECT_EQ(slot.si, 1024);

        // A file refused under such a name is named in its own characters.
        const std::string refused = std::string("dats/ftnmr/") + kit::GreekText + ".001";
        WriteFile(refused, std::string(100, 'x'));
        kit::chooseFileNext(refused);
        ASSERT_TRUE(kit::click(dlg, Id::Open));
        EXPECT_EQ(slot.si, 1024);
        QWidget* answer = dlg.item(Id::Answer)->widget();
        const QString shown = qobject_cast<QLineEdit*>(answer) ? qobject_cast<QLineEdit*>(answer)->text()
                                                               : qobject_cast<QPlainTextEdit*>(answer)->toPlainText();
        EXPECT_EQ(shown, QString::fromUtf8("\"" + refused + "\" is too short for a 24-bit FID header (100 bytes)"));
    });
}

TEST_F(FtNmrWindow, FourierTransformShowsThePhasedSpectrumInPpm) {
    DefaultFile();
    run([](plat::Dialog& dlg) {
        kit::hover(dlg);
        ASSERT_TRUE(kit::selectItem(dlg, Id::FidList, 2));
        ASSERT_TRUE(kit::click(dlg, Id::FourierTransform));
        EXPECT_EQ(FtNmrOperation, -1);
        EXPECT_EQ(ComboSelection(dlg, Id::AxisUnit), 1);
        EXPECT_EQ(kit::listSelection(dlg, Id::SpectrumList), -1);
        EXPECT_EQ(kit::listSelection(dlg, Id::FidList), -1);
        int tallest = 0;
        for (int p = 0; p < 1024; ++p)
            if (std::fabs(Real()[p]) > std::fabs(Real()[tallest])) tallest = p;
        EXPECT_EQ(tallest, 384);
        EXPECT_GT(Real()[tallest], 0);  // auto-phased into absorption

        // The peak's column: point 384 of 1024 over the curve's 604.8 pixels from x 12.6.
        const QImage image = kit::capture(dlg);
        int top = 534, column = -1;
        for (int x = 0; x < 630; ++x)
            for (int y = 0; y < top; ++y)
                if (IsBlack(image.pixel(x, y))) {
                    top = y;
                    column = x;
                }
        EXPECT_NEAR(column, 239, 1);
        EXPECT_LT(top, 20);
    });
}

TEST_F(FtNmrWindow, CommandLineRunsOnEnterAndShowsItsAnswer) {
    DefaultFile();
    run([](plat::Dialog& dlg) {
        kit::hover(dlg);
        ASSERT_TRUE(kit::setField(dlg, Id::CommandLine, "si"));
        kit::pressKey(dlg, Qt::Key_Return);
        EXPECT_EQ(kit::field(dlg, Id::Answer), " si=1024");
        Command(dlg, "zoom 100 300 dm");
        EXPECT_EQ(kit::field(dlg, Id::Answer), " dm=0");
        EXPECT_EQ(NmrWorkspace.current().zoomFrom, 100);
        Command(dlg, "work 5 set 1");
        EXPECT_EQ(kit::field(dlg, Id::Answer), "");
        EXPECT_EQ(NmrWorkspace.work, 5);
        // A line longer than the window takes runs nothing, and says so.
        Command(dlg, "work 2" + std::string(93, ' '));
        EXPECT_EQ(NmrWorkspace.work, 2);
        Command(dlg, "work 3" + std::string(98, ' '));
        EXPECT_EQ(kit::field(dlg, Id::Answer),
                  " The command line holds 104 characters, more than the 99 taken: nothing was run");
        EXPECT_EQ(NmrWorkspace.work, 2);
    });
}

// The answer field tells the last refusal only until an operation goes through.
TEST_F(FtNmrWindow, ARefusalIsClearedWhenTheNextOperationSucceeds) {
    DefaultFile();
    run([](plat::Dialog& dlg) {
        kit::hover(dlg);
        NmrSlot& slot = NmrWorkspace.current();
        // Claims more points than the slot holds: every operation refuses.
        auto overlong = [&](const std::function<void()>& action) {
            slot.si = slot.siIm = 4096;
            action();
            slot.si = slot.siIm = 1024;
        };
        const struct {
            const char* name;
            std::function<void()> refused, done;
        } cases[] = {
            {"spectrum list", [&] { overlong([&] { kit::selectItem(dlg, Id::SpectrumList, 5); }); },
             [&] { kit::selectItem(dlg, Id::SpectrumList, 6); }},
            {"transform", [&] { overlong([&] { kit::click(dlg, Id::FourierTransform); }); },
             [&] { kit::click(dlg, Id::FourierTransform); }},
            {"execute",
             [&] {
                 kit::selectItem(dlg, Id::FidList, 0);
                 kit::setField(dlg, Id::FidOption, "Up");
                 kit::click(dlg, Id::Execute);
             },
             [&] {
                 kit::setField(dlg, Id::FidOption, "Left");
                 kit::click(dlg, Id::Execute);
             }},
            {"apodize", [&] { overlong([&] { kit::selectItem(dlg, Id::FidList, 3); }); },
             [&] { kit::selectItem(dlg, Id::FidList, 3); }},
        };
        for (const auto& c : cases) {
            c.refused();
            EXPECT_NE(kit::field(dlg, Id::Answer), "") << c.name;
            c.done();
            EXPECT_EQ(kit::field(dlg, Id::Answer), "") << c.name;
        }
    });
}

TEST_F(FtNmrWindow, SpectrumOperationsActOnTheCurrentSlot) {
    DefaultFile();
    run([](plat::Dialog& dlg) {
        kit::hover(dlg);
        const std::vector<double> before = Real();
        ASSERT_TRUE(kit::selectItem(dlg, Id::FidList, 2));
        ASSERT_TRUE(kit::selectItem(dlg, Id::SpectrumList, 6));  // Invert
        EXPECT_EQ(FtNmrOperation, 6);
        EXPECT_EQ(Real()[7], -before[7]);
        EXPECT_EQ(kit::listSelection(dlg, Id::FidList), -1);
        ASSERT_TRUE(kit::selectItem(dlg, Id::SpectrumList, 7));  // Magnitude
        EXPECT_EQ(Real()[7], std::fabs(before[7]));
        const struct {
            int item;
            const char* value;
        } values[] = {{0, "Scf=0.49"}, {1, "Piv=0"}, {2, "Ph0=0"}, {3, "Ph1=0"}, {4, ""}};
        for (const auto& v : values) {
            ASSERT_TRUE(kit::selectItem(dlg, Id::SpectrumList, v.item));
            EXPECT_EQ(kit::field(dlg, Id::SpectrumValue), v.value) << v.item;
            EXPECT_EQ(FtNmrOperation, v.item);
        }
        ASSERT_TRUE(kit::selectItem(dlg, Id::SpectrumList, 9));  // Auto Phase
        const NmrSlot& slot = NmrWorkspace.current();
        EXPECT_EQ(kit::field(dlg, Id::SpectrumValue),
                  "Ph0=" + std::to_string(static_cast<int>(slot.ph0)) + ",Ph1=0,Piv=0");
        // A slot that claims more points than it holds is refused, with the reason.
        Command(dlg, "si 4096");
        const std::vector<double> kept = Real();
        ASSERT_TRUE(kit::selectItem(dlg, Id::SpectrumList, 5));  // Swap
        EXPECT_EQ(Real(), kept);
        EXPECT_NE(kit::field(dlg, Id::Answer).find("larger than"), std::string::npos);
    });
    EXPECT_EQ(FtNmrOperation, 5);
}

TEST_F(FtNmrWindow, FidShiftAndZeroFillingRunOnExecute) {
    DefaultFile();
    run([](plat::Dialog& dlg) {
        kit::hover(dlg);
        ASSERT_TRUE(kit::selectItem(dlg, Id::SpectrumList, 6));
        ASSERT_TRUE(kit::selectItem(dlg, Id::FidList, 1));  // Zero Filling
        EXPECT_EQ(FtNmrOperation, 101);
        EXPECT_EQ(kit::listSelection(dlg, Id::SpectrumList), -1);
        EXPECT_EQ(ComboItems(dlg, Id::FidOption),
                  (std::vector<std::string>{"128", "256", "512", "1024", "2048", "4096", "8192"}));
        EXPECT_EQ(kit::field(dlg, Id::FidOption), "2048");
        ASSERT_TRUE(kit::click(dlg, Id::Execute));
        EXPECT_EQ(NmrWorkspace.current().si, 2048);
        EXPECT_EQ(NmrWorkspace.current().zoomTo, 2048);

        ASSERT_TRUE(kit::selectItem(dlg, Id::FidList, 0));  // Fid Shift
        EXPECT_EQ(FtNmrOperation, 100);
        EXPECT_EQ(kit::field(dlg, Id::FidParameter), "0");
        EXPECT_EQ(ComboItems(dlg, Id::FidOption), (std::vector<std::string>{"Left", "Right", "Cyclic"}));
        EXPECT_EQ(kit::field(dlg, Id::FidOption), "Left");
        const std::vector<double> before = Real();
        ASSERT_TRUE(kit::setField(dlg, Id::FidParameter, "2"));
        ASSERT_TRUE(kit::click(dlg, Id::Execute));
        EXPECT_EQ(Real()[0], before[2]);
        EXPECT_EQ(Real()[2047], 0);
        // No mode in the option text, or a count beyond the data: refused, the data kept.
        const std::vector<double> shifted = Real();
        ASSERT_TRUE(kit::setField(dlg, Id::FidOption, "Up"));
        ASSERT_TRUE(kit::click(dlg, Id::Execute));
        EXPECT_NE(kit::field(dlg, Id::Answer).find("Left, Right or Cyclic"), std::string::npos);
        ASSERT_TRUE(kit::setField(dlg, Id::FidOption, "Cyclic"));
        ASSERT_TRUE(kit::setField(dlg, Id::FidParameter, "-3"));
        ASSERT_TRUE(kit::click(dlg, Id::Execute));
        EXPECT_NE(kit::field(dlg, Id::Answer).find("-3"), std::string::npos);
        EXPECT_EQ(Real(), shifted);
    });
}

TEST_F(FtNmrWindow, ApodizationIsAppliedWhenAskedForAndOnlyToTheSavedData) {
    DefaultFile();
    run([](plat::Dialog& dlg) {
        kit::hover(dlg);
        NmrSlot& slot = NmrWorkspace.current();
        const std::vector<double> fid = Real();
        auto windowed = [&fid](int i, double lb) { return fid[i] * std::exp(-i * lb / 2000); };

        ASSERT_TRUE(kit::selectItem(dlg, Id::FidList, 3));  // Apodize, lb 1.5 from the file
        EXPECT_EQ(FtNmrOperation, 103);
        EXPECT_EQ(kit::field(dlg, Id::FidParameter), "1.500000");
        EXPECT_EQ(kit::field(dlg, Id::FidOption), "Exponential");
        EXPECT_NEAR(Real()[500], windowed(500, 1.5), 1e-9);
        EXPECT_GT(CountInPlot(kit::capture(dlg), IsRed), 100);  // the window over the data

        // A repaint applies nothing.
        slot.lb = 20;
        kit::capture(dlg);
        EXPECT_NEAR(Real()[500], windowed(500, 1.5), 1e-9);
        slot.lb = 1.5;

        // Dragging down 20 pixels broadens by 1 Hz; nothing is left pending.
        kit::mouseDrag(dlg, 300, 300, 300, 320);
        EXPECT_DOUBLE_EQ(slot.lb, 2.5);
        EXPECT_EQ(NmrWorkspace.pendingLb, 0);
        EXPECT_EQ(kit::field(dlg, Id::FidParameter), "2.5");
        EXPECT_NEAR(Real()[500], windowed(500, 2.5), 1e-9);

        ASSERT_TRUE(kit::chooseComboItem(dlg, Id::FidOption, 1));  // Gaussian over 1.024 s
        const double t = 500 * 1.024 / 1024, a = M_PI * 2.5 * t;
        EXPECT_NEAR(Real()[500], fid[500] * std::exp(-a * a / (4 * std::log(2.0))), 1e-9);

        // Data replaced by a command: the saved copy no longer belongs to them.
        Command(dlg, "mul 2");
        const std::vector<double> doubled = Real();
        ASSERT_TRUE(kit::chooseComboItem(dlg, Id::FidOption, 0));
        EXPECT_NE(kit::field(dlg, Id::Answer).find("choose Apodize again"), std::string::npos);
        EXPECT_EQ(Real(), doubled);
        EXPECT_EQ(CountInPlot(kit::capture(dlg), IsRed), 0);

        // No spectral width: the window leaves the data and says so.
        Command(dlg, "sw 0");
        ASSERT_TRUE(kit::selectItem(dlg, Id::FidList, 3));
        EXPECT_EQ(kit::field(dlg, Id::Answer), "the spectral width is 0: data unchanged");
        EXPECT_EQ(Real(), doubled);
    });
}

TEST_F(FtNmrWindow, LeftDragsTurnThePhaseAndScaleThePlot) {
    DefaultFile();
    run([](plat::Dialog& dlg) {
        kit::hover(dlg);
        NmrSlot& slot = NmrWorkspace.current();
        const std::complex<double> before(slot.real[10], slot.imag[10]);
        ASSERT_TRUE(kit::selectItem(dlg, Id::SpectrumList, 2));  // Zero order phase correction
        // Up by 30 pixels in one move: 30 degrees, shown as the drag goes and after it.
        kit::mouseDrag(dlg, 300, 300, 300, 270);
        EXPECT_EQ(slot.ph0, 30);
        EXPECT_EQ(kit::field(dlg, Id::SpectrumValue), " =30.000000");
        EXPECT_EQ(kit::field(dlg, Id::Answer), " ph0=30.000000");
        const std::complex<double> turned = before * std::polar(1.0, -30 * M_PI / 180);
        EXPECT_NEAR(slot.real[10], turned.real(), 1e-9);
        EXPECT_NEAR(slot.imag[10], turned.imag(), 1e-9);

        ASSERT_TRUE(kit::selectItem(dlg, Id::SpectrumList, 3));  // First order
        kit::mouseDrag(dlg, 300, 300, 300, 290);
        EXPECT_EQ(slot.ph1, 10);
        EXPECT_EQ(kit::field(dlg, Id::Answer), " ph1=10.000000");

        // Y-Scaling: up 20 pixels adds 0.1; a scale that would turn negative is not taken.
        ASSERT_TRUE(kit::selectItem(dlg, Id::SpectrumList, 0));
        kit::mouseDrag(dlg, 300, 300, 300, 280);
        EXPECT_FLOAT_EQ(NmrWorkspace.scf[0][0], 0.59f);
        EXPECT_EQ(kit::field(dlg, Id::Answer), "0.590000");
        EXPECT_EQ(kit::field(dlg, Id::SpectrumValue), "0.590000");
        kit::mouseDrag(dlg, 300, 100, 300, 300);
        EXPECT_FLOAT_EQ(NmrWorkspace.scf[0][0], 0.59f);
        EXPECT_EQ(kit::field(dlg, Id::Answer), "-0.410000");
    });
}

TEST_F(FtNmrWindow, RightDragZoomsAndAClickShowsEverything) {
    DefaultFile();
    run([](plat::Dialog& dlg) {
        kit::hover(dlg);
        NmrSlot& slot = NmrWorkspace.current();
        Command(dlg, "zoom 100 300");
        kit::mouseRightDrag(dlg, 100, 200, 101, 200);  // ends 1 pixel apart: everything
        EXPECT_EQ(slot.zoomFrom, 0);
        EXPECT_EQ(slot.zoomTo, 1024);
        kit::mouseRightDrag(dlg, 102, 200, 100, 200);  // 2 pixels, either way: a zoom
        EXPECT_NEAR(slot.zoomFrom, (100 - 12.6) / 0.590625, 1e-9);
        EXPECT_NEAR(slot.zoomTo, (102 - 12.6) / 0.590625, 1e-9);
        kit::mouseClick(dlg, 300, 200, true);
        EXPECT_EQ(slot.zoomFrom, 0);
        EXPECT_EQ(slot.zoomTo, 1024);
        // Leaving the plot's inner area ends the selection there.
        kit::mouseRightDrag(dlg, 315, 200, 625, 200);
        EXPECT_NEAR(slot.zoomFrom, 512, 1e-9);
        EXPECT_EQ(slot.zoomTo, 1024);
        EXPECT_EQ(plat::currentCursor(), plat::CursorShape::Arrow);
    });
}

}  // namespace
