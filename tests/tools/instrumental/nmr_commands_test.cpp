/*
 * Tests the NMR command-line interpreter RunNmrCommandLine, which works on the global
 * NmrWorkspace. Queries answer with " name=value" text. Setting commands change the current slot
 * or workspace-wide values. Refused arguments return a reason and change nothing. The "/g" prefix
 * carries the next command to every slot. Each test, and each table row, starts from
 * FreshWorkspace so one case's slots, pending values and prefix cannot leak into the next.
 * Constant and Transformed build a slot with a flat real part and recognise its transform. File
 * commands run in a scratch directory so they read only the files the test wrote.
 */
#include "tools/instrumental/nmr_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/files/scratch_dir.h"
#include "tools/instrumental/nmr_fixtures.h"
#include "tools/instrumental/nmr_processing.h"
#include "tools/instrumental/nmr_workspace.h"

using namespace nmrtest;

namespace {

// Returns a reference into the global workspace, so a write through it is what the next command
// line sees.
NmrSlot& Slot(int s) { return NmrWorkspace.slots[s]; }

// A slot of n points whose transform is easy to see: a constant real part.
void Constant(int s, int n) {
    // SetSlot fills the slot that work selects, so work is pointed at s for the call and restored
    // after it; the slot the test treats as current stays the same.
    const int kept = NmrWorkspace.work;
    NmrWorkspace.work = s;
    SetSlot(std::vector<double>(static_cast<size_t>(n), 1.0),
            std::vector<double>(static_cast<size_t>(n), 0.0));
    NmrWorkspace.work = kept;
}
// A flat signal's transform puts its energy in one point. Before a transform, real[0] is 1.0 and
// fails the first check. After a transform, real[0] is near 0 and the point at si/2 is above 1.
bool Transformed(int s) {
    return std::fabs(Slot(s).real[0]) < 1e-9 && Slot(s).real[Slot(s).si / 2] > 1;
}

class NmrCommandTest : public ::testing::Test {
protected:
    void SetUp() override { FreshWorkspace(); }
};

// A value in parentheses is set but not yet applied. "ph0 30 ph0" shows (30.000000), while "ph0 30
// ph ph0" shows 30.000000 because ph applies it first; a pivot left pending in the workspace shows
// the same way.
TEST_F(NmrCommandTest, QueriesAndTheirAnswers) {
    const struct {
        std::function<void()> setup;
        const char* line;
        const char* answer;
    } cases[] = {
        {[] {}, "si", " si=0"},
        {[] {}, "par",
         " work=0 si=0 resi=0 set=1.000000 dm=0 sw = 0.000000 scf=0.490000 ph0=0.000000"
         " ph1=0.000000 piv=0.000000 lb=0.000000"},
        {[] {}, "work si resi set dm mul", " work=0 si=0 resi=0 set=1.000000 dm=0 mul=0.000000"},
        {[] { Constant(0, 8); }, "ph0 30 ph0", " ph0=(30.000000)"},
        {[] { Constant(0, 8); }, "ph0 30 ph ph0", " ph0=30.000000"},
        {[] { Constant(0, 8); }, "ph1 -45 ph1 lb 2 lb", " ph1=(-45.000000) lb=(2.000000)"},
        {[] {}, "piv 5 piv", " piv=5.000000"},
        {[] { NmrWorkspace.pendingPivot = 3; }, "piv", " piv=(3.000000)"},
        {[] {}, "sw 6000 sw", " sw = 6000.000000"},
        {[] {}, "dm 2 scf 0.7 scf dm", " scf=0.700000 dm=2"},
        {[] {}, "gexp 2", " dm=0"},
        {[] {}, "gsin 1 x 3", " dm=0"},
        {[] {}, "PAR bye par", ""},
        {[] {}, "ai dy dx", ""},
        {[] {}, "work 3 work", " work=3"},
        {[] {}, "scf -0.1", " scf=0.490000"},  // a negative scale is no argument of scf
    };
    // Each row gets a fresh workspace before its setup, so the pending ph0 of one row is not in
    // the next row's answer.
    for (const auto& c : cases) {
        FreshWorkspace();
        c.setup();
        EXPECT_EQ(RunNmrCommandLine(c.line), c.answer) << c.line;
    }
}

TEST_F(NmrCommandTest, SettingCommands) {
    // si resizes slot 0, and set 0 fills both of its arrays with 1024 zeros.
    EXPECT_EQ(RunNmrCommandLine("si 1024 set 0"), "");
    EXPECT_EQ(Slot(0).si, 1024);
    EXPECT_EQ(Slot(0).real, std::vector<double>(1024, 0.0));
    EXPECT_EQ(Slot(0).imag, std::vector<double>(1024, 0.0));

    // set 2.5 fills the 4 points with 2.5, and mul -2 scales them to -5. Both factors are kept in
    // the workspace.
    EXPECT_EQ(RunNmrCommandLine("si 4 set 2.5 mul -2"), "");
    EXPECT_EQ(Slot(0).real, std::vector<double>(4, -5.0));
    EXPECT_EQ(NmrWorkspace.setValue, 2.5);
    EXPECT_EQ(NmrWorkspace.mulValue, -2);

    // "/g" reaches only si 64, which lands in slot 0 and slot 2045 alike. resi 8 goes to slot 0
    // alone, and the second "/g resi 16" then sets 16 in both.
    EXPECT_EQ(RunNmrCommandLine("/g si 64 resi 8 /g resi 16"), "");
    EXPECT_EQ(Slot(0).si, 64);
    EXPECT_EQ(Slot(2045).siIm, 64);
    EXPECT_EQ(Slot(0).resi, 16);
    EXPECT_EQ(Slot(2045).resi, 16);

    // work: the new slot has nothing pending, and its own pivot.
    Slot(5).ph0 = 40;
    Slot(5).piv = 12;
    NmrWorkspace.pendingPh0 = 7;
    NmrWorkspace.pendingLb = 1;
    // Switching slots drops the pending lb of 1, which is why lb reads 0. ph0 and piv come from
    // slot 5's own stored values.
    EXPECT_EQ(RunNmrCommandLine("work 5 ph0 piv lb"), " ph0=40.000000 piv=12.000000 lb=0.000000");
    EXPECT_EQ(NmrWorkspace.work, 5);

    FreshWorkspace();
    Constant(0, 1024);
    const struct {
        const char* line;
        double from, to;
    } zooms[] = {{"zoom 300 100", 100, 300}, {"zoom 100 5000", 0, 0}, {"zoom 7 7", 0, 0},
                 {"zoom 1024 0", 0, 1024},   {"zoom 50 ft", 0, 600}, {"zoom ft", 50, 600}};
    // On a 1024-point slot, a reversed pair is put in order. A range past si, or of zero width,
    // resets both ends to 0. "zoom ft" with no number leaves 50..600 as it was.
    for (const auto& z : zooms) {
        // Each row starts from the range 50..600, so a row that changes nothing shows those
        // values.
        Slot(0).zoomFrom = 50;
        Slot(0).zoomTo = 600;
        EXPECT_EQ(RunNmrCommandLine(z.line), "") << z.line;
        EXPECT_EQ(Slot(0).zoomFrom, z.from) << z.line;
        EXPECT_EQ(Slot(0).zoomTo, z.to) << z.line;
    }
}

TEST_F(NmrCommandTest, OutOfRangeArgumentsAreRefusedAndChangeNothing) {
    Constant(0, 8);
    const struct {
        const char* line;
        const char* answer;
    } cases[] = {
        {"work 2046", " work: 2046 is not a slot (0 to 2045)"},
        {"work 99999999999999", " work: 99999999999999 is not a slot (0 to 2045)"},
        {"si 131073", " si: 131073 points: at most 131072"},
        {"resi 200000", " resi: 200000 points: at most 131072"},
        {"dm 3", " dm: 3 is not a display mode (0 to 2)"},
        {"set 1e999", " set: 1e999 is out of range"},
        {"mul -1e999", " mul: -1e999 is out of range"},
        {"scf 1e300", " scf: 1e300 is out of range"},
        {"gexp 2 0", " gexp: the decay constant is 0: data unchanged"},
        {"gf 2 1 0", " gf: the decay constant is 0: data unchanged"},
        {"em", " em: no copy of the data was taken for apodization: choose Apodize first"},
    };
    // Every refused line must leave the workspace exactly as Constant(0, 8) made it: work, dm, set
    // value, slot size, data, resi and lb.
    for (const auto& c : cases) {
        EXPECT_EQ(RunNmrCommandLine(c.line), c.answer) << c.line;
        EXPECT_EQ(NmrWorkspace.work, 0);
        EXPECT_EQ(NmrWorkspace.dm, 0);
        EXPECT_EQ(NmrWorkspace.setValue, 1.0);
        EXPECT_EQ(Slot(0).si, 8);
        EXPECT_EQ(Slot(0).resi, 0);
        EXPECT_EQ(Slot(0).real, std::vector<double>(8, 1.0)) << c.line;
        EXPECT_EQ(Slot(0).lb, 0);
    }
    // A slot whose si outgrew its arrays is refused by every operation.
    EXPECT_EQ(RunNmrCommandLine("si 16 ph0 10 ph mul 2 ft"),
              " ph: si 16 is larger than the 8 points slot 0 holds"
              " mul: the points to change lie outside the slot's data"
              " ft: si 16 is larger than the 8 points slot 0 holds");
    // The 8 data points are still 1.0 after ph, mul and ft each refused the oversized si.
    EXPECT_EQ(Slot(0).real, std::vector<double>(8, 1.0));
}

TEST_F(NmrCommandTest, TransformsAndTheAllSlotsPrefix) {
    Constant(0, 8);
    // With nothing pending, the ph0 query answers the stored 0, and ft then transforms slot 0.
    EXPECT_EQ(RunNmrCommandLine("ph0 ft"), " ph0=0.000000");
    EXPECT_TRUE(Transformed(0));

    FreshWorkspace();
    Constant(0, 8);
    // bft gathers the 8 unit points into one point of value 8, at index 3 rather than at si/2
    // where ft puts it.
    EXPECT_EQ(RunNmrCommandLine("bft"), "");
    EXPECT_NEAR(Slot(0).real[3], 8, 1e-12);

    FreshWorkspace();
    Constant(0, 1000);
    EXPECT_EQ(RunNmrCommandLine("ft"), "");
    EXPECT_EQ(Slot(0).si, 1024);  // zero-filled to a power of two first

    // Both lines transform every slot that holds data. Slot 1, with si 0, stays empty. The
    // all-slots flag is clear again when the line ends.
    for (const char* line : {"/g ft", "/g dm ft"}) {
        FreshWorkspace();
        Constant(0, 8);
        Constant(7, 16);
        Constant(2045, 4);
        EXPECT_EQ(RunNmrCommandLine(line), std::string(line) == "/g ft" ? "" : " dm=0") << line;
        EXPECT_TRUE(Transformed(0) && Transformed(7) && Transformed(2045)) << line;
        EXPECT_EQ(Slot(1).si, 0);
        EXPECT_FALSE(NmrWorkspace.applyToAllSlots);
    }

    // "/g" reaches only the next command, and never the next line.
    const struct {
        const char* line;
        const char* next;
        bool other;
    } prefixes[] = {{"/g bye", "ft", false}, {"/g", "ft", false}, {"/g 5 ft", "", false},
                    {"/g zoom ft", "ft", false}, {"/g /g ft", "", true}};
    // Slot 0 is current, so the second line always transforms it. Slot 1 is transformed only when
    // a "/g" still applies as ft runs, which among these rows is only "/g /g ft".
    for (const auto& p : prefixes) {
        FreshWorkspace();
        Constant(0, 8);
        Constant(1, 8);
        RunNmrCommandLine(p.line);
        RunNmrCommandLine(p.next);
        EXPECT_TRUE(Transformed(0)) << p.line;
        EXPECT_EQ(Transformed(1), p.other) << p.line;
    }

    FreshWorkspace();
    Constant(0, 8);
    Constant(1, 8);
    NmrWorkspace.dm = 2;
    // dr in display mode 2 fills partMax and tailMean for every slot, and leaves the current slot
    // at 0.
    EXPECT_EQ(RunNmrCommandLine("/g dr"), "");
    EXPECT_EQ(Slot(1).partMax[0], 1);
    EXPECT_EQ(Slot(1).tailMean[1], 0);
    EXPECT_EQ(NmrWorkspace.work, 0);
}

TEST_F(NmrCommandTest, GeneratorsMakeASlotWhenThereIsNone) {
    // set 2 supplies the amplitude, so with a 90° phase the first real point is 2·sin(90°) = 2.
    EXPECT_EQ(RunNmrCommandLine("set 2 gsin 1 64 90"), "");
    ASSERT_EQ(Slot(0).si, 256);
    EXPECT_NEAR(Slot(0).real[0], 2, 1e-12);  // 2 * sin(90°)
    EXPECT_NEAR(Slot(0).imag[0], 0, 1e-12);
    EXPECT_NEAR(Slot(0).real[1], 2 * std::cos(0.5 * 3.14159265358979323846), 1e-12);

    FreshWorkspace();
    // At point 64 the value is exp(-1), so the decay constant 64 is counted in points; the first
    // number is kept as gexpScale.
    EXPECT_EQ(RunNmrCommandLine("gexp 256 64"), "");
    ASSERT_EQ(Slot(0).si, 256);
    EXPECT_NEAR(Slot(0).real[64], std::exp(-1.0), 1e-12);
    EXPECT_EQ(NmrWorkspace.gexpScale, 256);

    FreshWorkspace();
    EXPECT_EQ(RunNmrCommandLine("gf 256 0 64"), "");  // sine bell of amplitude 256, then decay
    EXPECT_NEAR(Slot(0).real[64], 0, 1e-12);  // sin(0) = 0 everywhere
    EXPECT_NEAR(Slot(0).imag[64], 256, 1e-12);
    EXPECT_EQ(NmrWorkspace.gsinAmplitude, 256);
    EXPECT_EQ(NmrWorkspace.gexpDecay, 64);

    FreshWorkspace();
    EXPECT_EQ(RunNmrCommandLine("gsin 1 2 ft"), " dm=0");  // ft runs; the numbers are kept
    EXPECT_EQ(NmrWorkspace.gsinCycles, 2);
    EXPECT_EQ(Slot(0).si, 0);
}

TEST_F(NmrCommandTest, LineBroadeningIsAppliedByEm) {
    Constant(0, 64);
    Slot(0).sw = 10;
    // em is refused without a saved apodization copy (see the refused-arguments test), so the copy
    // is taken first.
    ASSERT_EQ(SaveNmrApodizationCopy(), 0);
    // With sw 10 and lb 2, point 10 falls to exp(-1). The exponent is lb·10/(2·sw).
    EXPECT_EQ(RunNmrCommandLine("lb 2 em lb"), " lb=2.000000");
    EXPECT_NEAR(Slot(0).real[10], std::exp(-1.0), 1e-12);
    // lb adds up to 6 and em works from the saved copy, not from the already broadened data. So
    // point 10 is exp(-6·10/20) = exp(-3), not exp(-1)·exp(-2).
    EXPECT_EQ(RunNmrCommandLine("lb 4 em"), "");
    EXPECT_NEAR(Slot(0).real[10], std::exp(-3.0), 1e-12);  // lb 6, from the saved copy

    Slot(0).sw = 0;
    EXPECT_EQ(RunNmrCommandLine("lb 1 em lb"),
              " em: the spectral width is 0: data unchanged lb=(7.000000)");
    // The refused em leaves the slot's lb at 6, while the query shows the pending 6 + 1 = 7 in
    // parentheses.
    EXPECT_EQ(Slot(0).lb, 6);
}

class NmrFileCommandTest : public ScratchDirTest {
protected:
    void SetUp() override {
        ScratchDirTest::SetUp();
        FreshWorkspace();
    }
};

// ren reads the 32-bit format and re the 24-bit one. Each read sets zoomTo to the new point count.
TEST_F(NmrFileCommandTest, ReadCommandsAndTheirFailures) {
    Fid32 f;
    f.blocks = {{Ramp(300, 1), Ramp(300, 0)}};
    WriteRaw("a.dat", MakeFid32(f));
    Fid24 g;
    g.re = {1, 2, 3};
    g.im = {4, 5, 6};
    WriteRaw("b.fid", MakeFid24(g));

    EXPECT_EQ(RunNmrCommandLine("ren a.dat si"), " si=300");
    EXPECT_EQ(Slot(0).zoomTo, 300);
    EXPECT_EQ(RunNmrCommandLine("work 1 re b.fid si"), " si=3");
    EXPECT_EQ(Slot(1).zoomTo, 3);
    // re refuses the 32-bit file by name, and slot 1 keeps its 3 points.
    EXPECT_EQ(RunNmrCommandLine("re a.dat si"),
              " re: \"a.dat\" is a 32-bit FID file, not a 24-bit one (ren reads it) si=3");
    // A failed ren changes nothing. re with no file name after it tries the empty name.
    EXPECT_EQ(RunNmrCommandLine("ren missing.dat re"),
              " ren: Cannot open \"missing.dat\" re: Cannot open \"\"");
    EXPECT_EQ(Slot(1).si, 3);
    EXPECT_EQ(Slot(1).zoomTo, 3);
}

TEST(NmrCommandLine, LineLongerThanTheLimitRunsNothing) {
    FreshWorkspace();
    std::string line = "si 5";
    // One character past NmrLineLimit refuses the whole line, so the leading "si 5" is not run
    // either.
    line.resize(NmrLineLimit + 1, ' ');
    EXPECT_EQ(RunNmrCommandLine(line),
              " The command line holds 2049 characters, more than the 2048 taken: nothing was run");
    EXPECT_EQ(NmrWorkspace.current().si, 0);
    line.resize(NmrLineLimit);
    EXPECT_EQ(RunNmrCommandLine(line), "");
    EXPECT_EQ(NmrWorkspace.current().si, 5);
    // A minus sign or a digit starts a number argument; a leading '.' does not.
    EXPECT_TRUE(IsNmrNumberStart('-'));
    EXPECT_TRUE(IsNmrNumberStart('7'));
    EXPECT_FALSE(IsNmrNumberStart('.'));
}

}  // namespace
