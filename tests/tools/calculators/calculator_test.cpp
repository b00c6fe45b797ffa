// The Calculator dialog driven as a user drives it: the keypad, the constants, the x table and
// the integral, the angle and stop modes and the remembered settings.
#include <gtest/gtest.h>

#include <QImage>
#include <QtCore/Qt>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/windows/controls.h"
#include "settings/settings.h"
#include "tests/kit/kit.h"
#include "tools/calculators/calculat.h"
#include "tools/calculators/calculat_engine.h"
#include "tools/calculators/calculat_ids.h"
#include "tools/calculators/shared.h"

namespace {

using namespace CalculatorId;

// Three constants, the second with a value longer than a slot takes, and the closing
// backslash line the shipped file ends with.
const char* ConstantsFixture =
    "Lines before the first record are no constant\r\n"
    "\\\r\n"
    "6.02214076E23\r\n"
    "Avogadro's constant\r\n"
    "Avogadros konstant\r\n"
    "\\\r\n"
    "1.2345678901234567890123456789\r\n"
    "A long value\r\n"
    "En lang verdi\r\n"
    "an ignored fourth line\r\n"
    "\\\r\n"
    "96485.33\r\n"
    "Faraday's constant\r\n"
    "Faradays konstant\r\n"
    "\\\r\n";

// Fixture for the Calculator: saves the four globals the dialog reads and changes, then starts
// each test in English, degrees, step mode and 11 points with the fixture constants file.
class CalculatorTest : public kit::GuiTest {
protected:
    void SetUp() override {
        kit::GuiTest::SetUp();
        // Kept in this order; TearDown writes them back by index.
        saved_ = {LanguageCode, CalculatorAngleMode, CalculatorStopMode, CalculatorPointCount};
        LanguageCode = LanguageEnglish;
        CalculatorAngleMode = 0;
        CalculatorStopMode = 0;
        // Eleven points with the default start 0 and step 1 give the rows 0 to 10 that several
        // tests expect.
        CalculatorPointCount = 11;
        WriteConstants(ConstantsFixture);
    }
    void TearDown() override {
        LanguageCode = saved_[0];
        CalculatorAngleMode = saved_[1];
        CalculatorStopMode = saved_[2];
        CalculatorPointCount = saved_[3];
        kit::GuiTest::TearDown();
    }

    // Binary mode keeps the CRLF bytes of the given content unchanged on any platform.
    static void WriteConstants(const std::string& content) {
        std::filesystem::create_directories("dats/datfiles/atomdata");
        std::ofstream("dats/datfiles/atomdata/clcconst.dat", std::ios::binary) << content;
    }

    // Opens the Calculator and runs the script in it.
    static void Run(const std::function<void(plat::Dialog&)>& script) {
        // Stays false when no modal dialog opens, which the assertion below reports.
        bool ran = false;
        // Registered before the dialog is opened, because the script has to run inside it while it
        // is open.
        kit::onNextModal([&](plat::Dialog& dlg) {
            ran = true;
            script(dlg);
        });
        RunCalculatorDialog(nullptr);
        ASSERT_TRUE(ran) << "the Calculator did not open";
    }

    static plat::Edit& ExpressionField(plat::Dialog& dlg) {
        // Assumes the Expression item is an Edit; the cast yields null for any other control type.
        return *dynamic_cast<plat::Edit*>(dlg.item(Expression));
    }

    // Clicks the keys in order.
    static void Keys(plat::Dialog& dlg, std::initializer_list<int> ids) {
        // An ASSERT here returns only from this helper, so the calling script goes on after a
        // failed click.
        for (int id : ids) ASSERT_TRUE(kit::click(dlg, id)) << id;
    }

    // The x values of the table's rows.
    static std::vector<std::string> RowXs(const std::string& table) {
        // Reads whitespace-separated tokens two at a time and keeps the first of each pair; "10
        // 100\r\n" gives the x "10".
        std::vector<std::string> xs;
        std::istringstream in(table);
        std::string x, rest;
        while (in >> x) {
            xs.push_back(x);
            in >> rest;
        }
        return xs;
    }

private:
    std::vector<int> saved_;
};

TEST_F(CalculatorTest, EachKeyInsertsItsText) {
    // Digits, signs and X insert a single character, while function keys insert their name with
    // the opening parenthesis.
    const std::vector<std::pair<int, std::string>> keys = {{FirstDigitKey + 0, "0"},
                                                           {FirstDigitKey + 1, "1"},
                                                           {FirstDigitKey + 2, "2"},
                                                           {FirstDigitKey + 3, "3"},
                                                           {FirstDigitKey + 4, "4"},
                                                           {FirstDigitKey + 5, "5"},
                                                           {FirstDigitKey + 6, "6"},
                                                           {FirstDigitKey + 7, "7"},
                                                           {FirstDigitKey + 8, "8"},
                                                           {FirstDigitKey + 9, "9"},
                                                           {PointKey, "."},
                                                           {ExponentKey, "E"},
                                                           {TimesKey, "*"},
                                                           {DivideKey, "/"},
                                                           {PlusKey, "+"},
                                                           {MinusKey, "-"},
                                                           {LogKey, "LOG("},
                                                           {TenPowerKey, "10^"},
                                                           {LnKey, "LN("},
                                                           {EPowerKey, "e^"},
                                                           {SqrtKey, "SQRT("},
                                                           {SinKey, "SIN("},
                                                           {AsinKey, "ASIN("},
                                                           {CosKey, "COS("},
                                                           {AcosKey, "ACOS("},
                                                           {TanKey, "TAN("},
                                                           {AtanKey, "ATAN("},
                                                           {SinhKey, "SINH("},
                                                           {CoshKey, "COSH("},
                                                           {TanhKey, "TANH("},
                                                           {DegKey, "DEG("},
                                                           {RadKey, "RAD("},
                                                           {AbsKey, "ABS("},
                                                           {FloorKey, "FLOOR("},
                                                           {CeilKey, "CEIL("},
                                                           {RndKey, "RND("},
                                                           {XKey, "X"},
                                                           {OpenKey, "("},
                                                           {CloseKey, ")"},
                                                           {PowerKey, "^"},
                                                           {McalcKey, "MCALC("}};
    Run([&](plat::Dialog& dlg) {
        for (const auto& [id, text] : keys) {
            // Clearing before each key leaves the field holding only that key's text.
            ASSERT_TRUE(kit::click(dlg, ClearKey));
            ASSERT_TRUE(kit::click(dlg, id)) << id;
            EXPECT_EQ(kit::field(dlg, Expression), text) << id;
        }
    });
}

TEST_F(CalculatorTest, KeysBuildASumAndCalculateShowsIt) {
    Run([](plat::Dialog& dlg) {
        // Calculate is clicked through the same helper as the keys; the keys themselves only build
        // the text.
        Keys(dlg, {FirstDigitKey + 2, PlusKey, FirstDigitKey + 3, Calculate});
        EXPECT_EQ(kit::field(dlg, Expression), "2+3");
        EXPECT_EQ(kit::field(dlg, Result), "5");
        // An expression without X makes neither a table nor an integral.
        EXPECT_EQ(kit::field(dlg, Table), "");
        EXPECT_EQ(kit::field(dlg, Integral), "");
        // Focus goes back to the expression after a button, so typing can go on there.
        EXPECT_EQ(kit::focusedId(dlg), Expression);
        // Enter in a field calculates too.
        ASSERT_TRUE(kit::setField(dlg, Expression, "7*6"));
        // Return in the expression field calculates like the button.
        kit::pressKey(dlg, Qt::Key_Return);
        EXPECT_EQ(kit::field(dlg, Result), "42");
    });
}

TEST_F(CalculatorTest, ClearAndDelete) {
    Run([](plat::Dialog& dlg) {
        Keys(dlg, {FirstDigitKey + 1, FirstDigitKey + 2, FirstDigitKey + 3, Calculate});
        EXPECT_EQ(kit::field(dlg, Result), "123");
        // DEL takes the character before the caret and keeps the result.
        ASSERT_TRUE(kit::click(dlg, DeleteKey));
        EXPECT_EQ(kit::field(dlg, Expression), "12");
        EXPECT_EQ(kit::field(dlg, Result), "123");
        // DEL with the caret at the start does nothing.
        ExpressionField(dlg).setSel(0, 0);
        ASSERT_TRUE(kit::click(dlg, DeleteKey));
        EXPECT_EQ(kit::field(dlg, Expression), "12");
        // Deleting the last characters empties the result too.
        ExpressionField(dlg).setSel(2, 2);
        Keys(dlg, {DeleteKey, DeleteKey});
        EXPECT_EQ(kit::field(dlg, Expression), "");
        EXPECT_EQ(kit::field(dlg, Result), "");
        ASSERT_TRUE(kit::click(dlg, DeleteKey));  // on an empty text: nothing
        // CLR empties the expression and every result field.
        ASSERT_TRUE(kit::setField(dlg, Expression, "X^2"));
        ASSERT_TRUE(kit::click(dlg, Calculate));
        EXPECT_NE(kit::field(dlg, Table), "");
        ASSERT_TRUE(kit::click(dlg, ClearKey));
        EXPECT_EQ(kit::field(dlg, Expression), "");
        EXPECT_EQ(kit::field(dlg, Result), "");
        EXPECT_EQ(kit::field(dlg, Table), "");
        EXPECT_EQ(kit::field(dlg, Integral), "");
    });
}

TEST_F(CalculatorTest, KeysWorkAtTheCaretAndReplaceASelection) {
    Run([](plat::Dialog& dlg) {
        ASSERT_TRUE(kit::setField(dlg, Expression, "123456"));
        plat::Edit& edit = ExpressionField(dlg);
        // Caret between "12" and "3456"; the key inserts there and the caret moves past the
        // inserted text.
        edit.setSel(2, 2);
        ASSERT_TRUE(kit::click(dlg, PlusKey));
        EXPECT_EQ(kit::field(dlg, Expression), "12+3456");
        int s = 0, e = 0;
        edit.getSel(s, e);
        EXPECT_EQ(s, 3);
        EXPECT_EQ(e, 3);
        // A key replaces the selection.
        edit.setSel(4, 6);
        ASSERT_TRUE(kit::click(dlg, SinKey));
        EXPECT_EQ(kit::field(dlg, Expression), "12+3SIN(6");
        edit.getSel(s, e);
        EXPECT_EQ(s, 8);
        // DEL with a selection removes only the selection.
        edit.setSel(0, 3);
        ASSERT_TRUE(kit::click(dlg, DeleteKey));
        EXPECT_EQ(kit::field(dlg, Expression), "3SIN(6");
        edit.getSel(s, e);
        EXPECT_EQ(s, 0);
        EXPECT_EQ(e, 0);
        // Calculating leaves the caret at the start of the selection.
        ASSERT_TRUE(kit::setField(dlg, Expression, "1+2"));
        // Calculate evaluates the whole text even when "+2" is selected, then collapses the
        // selection to its start, 1.
        edit.setSel(1, 3);
        ASSERT_TRUE(kit::click(dlg, Calculate));
        EXPECT_EQ(kit::field(dlg, Result), "3");
        edit.getSel(s, e);
        EXPECT_EQ(s, 1);
        EXPECT_EQ(e, 1);
    });
}

TEST_F(CalculatorTest, AKeyThatWouldMakeTheExpression200LongIsNotApplied) {
    Run([](plat::Dialog& dlg) {
        // With 198 characters, one key makes 199 and is taken, but the next would make 200 and is
        // refused.
        const std::string long198(198, '1');
        ASSERT_TRUE(kit::setField(dlg, Expression, long198));
        ASSERT_TRUE(kit::click(dlg, FirstDigitKey + 2));
        EXPECT_EQ(kit::field(dlg, Expression), long198 + "2");
        ASSERT_TRUE(kit::click(dlg, FirstDigitKey + 3));
        EXPECT_EQ(kit::field(dlg, Expression), long198 + "2");
        // The caret stays where it was.
        int s = 0, e = 0;
        ExpressionField(dlg).getSel(s, e);
        EXPECT_EQ(s, 199);
        EXPECT_EQ(e, 199);
        // Not even as the replacement of a selection.
        ExpressionField(dlg).setSel(0, 1);
        ASSERT_TRUE(kit::click(dlg, McalcKey));
        EXPECT_EQ(kit::field(dlg, Expression), long198 + "2");
    });
}

TEST_F(CalculatorTest, DegreesAndRadians) {
    Run([](plat::Dialog& dlg) {
        // Degrees is the mode SetUp chose, so it shows checked on opening.
        EXPECT_EQ(kit::buttonState(dlg, Degrees) & plat::ButtonChecked, plat::ButtonChecked);
        EXPECT_EQ(kit::buttonState(dlg, Radians) & plat::ButtonChecked, 0u);
        ASSERT_TRUE(kit::setField(dlg, Expression, "SIN(30)"));
        ASSERT_TRUE(kit::click(dlg, Calculate));
        EXPECT_EQ(kit::field(dlg, Result), "0.5");
        // Switching recalculates at once.
        ASSERT_TRUE(kit::click(dlg, Radians));
        EXPECT_EQ(CalculatorAngleMode, 1);
        // In radians the same 30 gives sine −0.988032.
        EXPECT_EQ(kit::field(dlg, Result), "-0.988032");
        ASSERT_TRUE(kit::click(dlg, Degrees));
        EXPECT_EQ(CalculatorAngleMode, 0);
        EXPECT_EQ(kit::field(dlg, Result), "0.5");
        // With nothing to calculate the switch only changes the mode.
        ASSERT_TRUE(kit::click(dlg, ClearKey));
        ASSERT_TRUE(kit::click(dlg, Radians));
        EXPECT_EQ(CalculatorAngleMode, 1);
        EXPECT_EQ(kit::field(dlg, Result), "");
    });
}

// Without an explicit X, Result is the expression at the start value, which is why X^2 shows 0
// here and 4 from start 2.
TEST_F(CalculatorTest, TableAndIntegralFromStartAndStep) {
    Run([](plat::Dialog& dlg) {
        EXPECT_EQ(kit::field(dlg, XStart), "0");
        EXPECT_EQ(kit::field(dlg, XSecond), "1");
        EXPECT_EQ(kit::field(dlg, Points), "11");
        ASSERT_TRUE(kit::setField(dlg, Expression, "X^2"));
        ASSERT_TRUE(kit::click(dlg, Calculate));
        EXPECT_EQ(kit::field(dlg, Result), "0");
        const std::string table = kit::field(dlg, Table);
        EXPECT_EQ(RowXs(table), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7",
                                                          "8", "9", "10"}));
        EXPECT_NE(table.find("10         100\r\n"), std::string::npos) << table;
        EXPECT_EQ(kit::field(dlg, Lower), "0");
        EXPECT_EQ(kit::field(dlg, Upper), "10");
        // Integral of x² from 0 to 10: 1000 / 3 = 333.333.
        EXPECT_EQ(kit::field(dlg, Integral), "333.333");
        // A negative step: the limits are the smaller and the larger end.
        ASSERT_TRUE(kit::setField(dlg, XStart, "2"));
        ASSERT_TRUE(kit::setField(dlg, XSecond, "-0.5"));
        ASSERT_TRUE(kit::click(dlg, Calculate));
        EXPECT_EQ(kit::field(dlg, Result), "4");
        EXPECT_EQ(RowXs(kit::field(dlg, Table)).front(), "2");
        EXPECT_EQ(RowXs(kit::field(dlg, Table)).back(), "-3");
        EXPECT_EQ(kit::field(dlg, Lower), "-3");
        EXPECT_EQ(kit::field(dlg, Upper), "2");
        EXPECT_EQ(kit::field(dlg, Integral), "11.6667");
        // A step of 0 makes no table; its fields are emptied.
        ASSERT_TRUE(kit::setField(dlg, XSecond, "0"));
        ASSERT_TRUE(kit::click(dlg, Calculate));
        EXPECT_EQ(kit::field(dlg, Result), "4");
        EXPECT_EQ(kit::field(dlg, Table), "");
        EXPECT_EQ(kit::field(dlg, Integral), "");
        EXPECT_EQ(kit::field(dlg, Lower), "");
        EXPECT_EQ(kit::field(dlg, Upper), "");
        // An empty start field counts as 0 and shows it.
        ASSERT_TRUE(kit::setField(dlg, XStart, ""));
        ASSERT_TRUE(kit::setField(dlg, XSecond, "1"));
        ASSERT_TRUE(kit::click(dlg, Calculate));
        EXPECT_EQ(kit::field(dlg, XStart), "0");
        EXPECT_EQ(kit::field(dlg, Integral), "333.333");
    });
}

// Each x is computed as start + row × step rather than by adding steps, so row 5 is −1 + 5 × 0.2 =
// 0 exactly as shown.
TEST_F(CalculatorTest, EachXIsStartPlusRowTimesStep) {
    Run([](plat::Dialog& dlg) {
        ASSERT_TRUE(kit::setField(dlg, Expression, "X"));
        ASSERT_TRUE(kit::setField(dlg, XStart, "-1"));
        ASSERT_TRUE(kit::setField(dlg, XSecond, "0.2"));
        ASSERT_TRUE(kit::click(dlg, Calculate));
        // Steps added up would make the sixth x -5.55112E-17.
        EXPECT_EQ(RowXs(kit::field(dlg, Table)),
                  (std::vector<std::string>{"-1", "-0.8", "-0.6", "-0.4", "-0.2", "0", "0.2", "0.4", "0.6",
                                            "0.8", "1"}));
    });
}

// A comma anywhere a number is read, whether in the start, the step, the stop value, the
// expression or a function argument, gives the number error in the current language.
TEST_F(CalculatorTest, ADecimalCommaIsANumberError) {
    struct Case {
        int language;
        int stopMode;
        const char *expression, *start, *second, *result;
        bool table;
    };
    const Case cases[] = {
        {LanguageEnglish, 0, "X^2", "0,5", "1", "NUMBER-ERROR", false},
        {LanguageNorwegian, 0, "X^2", "0", "0,2", "TALLFEIL", false},
        {LanguageEnglish, 1, "X^2", "0", "1,5", "NUMBER-ERROR", false},  // the stop value
        {LanguageEnglish, 0, "2*1,5", "0", "1", "NUMBER-ERROR", false},
        {LanguageNorwegian, 0, "SIN(0,5)", "0", "1", "TALLFEIL", false},
        // Without an x the X fields are not read.
        {LanguageEnglish, 0, "2+3", "0", "0,2", "5", false},
        {LanguageEnglish, 0, "X+1", "0", "1", "1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.expression) + " from " + c.start + " by " + c.second);
        LanguageCode = c.language;
        CalculatorStopMode = c.stopMode;
        Run([&](plat::Dialog& dlg) {
            ASSERT_TRUE(kit::setField(dlg, Expression, c.expression));
            ASSERT_TRUE(kit::setField(dlg, XStart, c.start));
            ASSERT_TRUE(kit::setField(dlg, XSecond, c.second));
            ASSERT_TRUE(kit::click(dlg, Calculate));
            EXPECT_EQ(kit::field(dlg, Result), c.result);
            EXPECT_EQ(kit::field(dlg, Table).empty(), !c.table);
            EXPECT_EQ(kit::field(dlg, Integral).empty(), !c.table);
            // A refused start field keeps the typed text; it is not rewritten to 0.
            EXPECT_EQ(kit::field(dlg, XStart), c.start);
        });
    }
}

// A decimal comma in the point field is refused as in the X fields: the count and the field
// stay as they were, and an expression with x shows the number error until the field is mended.
TEST_F(CalculatorTest, ADecimalCommaInThePointFieldIsANumberError) {
    struct Case {
        int language;
        const char *expression, *points, *result;
        bool table;
        int count;
    };
    const Case cases[] = {
        {LanguageEnglish, "X^2", "1,5", "NUMBER-ERROR", false, 11},
        {LanguageNorwegian, "X+1", "20,", "TALLFEIL", false, 11},
        {LanguageEnglish, "2+3", "1,5", "5", false, 11},  // without an x the field is not read
        {LanguageEnglish, "X^2", "15", "0", true, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.expression) + " with points " + c.points);
        LanguageCode = c.language;
        CalculatorPointCount = 11;
        Run([&](plat::Dialog& dlg) {
            ASSERT_TRUE(kit::setField(dlg, Expression, c.expression));
            ASSERT_TRUE(kit::setField(dlg, Points, c.points));
            // Moving the focus away commits the point field, which is where the comma is refused.
            ASSERT_TRUE(kit::focus(dlg, XStart));   // the point field loses the focus
            // The first pass checks the state right after the field loses focus, the second after
            // an explicit Calculate; both must agree.
            for (int pass = 0; pass < 2; ++pass) {  // and Calculate again
                EXPECT_EQ(kit::field(dlg, Points), c.points);
                // A refused field leaves the count at 11; only the valid 15 is stored.
                EXPECT_EQ(CalculatorPointCount, c.count);
                EXPECT_EQ(kit::field(dlg, Result), c.result);
                EXPECT_EQ(kit::field(dlg, Table).empty(), !c.table);
                EXPECT_EQ(kit::field(dlg, Integral).empty(), !c.table);
                ASSERT_TRUE(kit::click(dlg, Calculate));
            }
        });
    }
}

// In stop mode five points from 0 to 1 step by (1 − 0) / (5 − 1) = 0.25, and the integral of 2x is
// 1.
TEST_F(CalculatorTest, StopValueModeSpreadsThePointsFromStartToStop) {
    CalculatorPointCount = 5;
    Run([](plat::Dialog& dlg) {
        EXPECT_EQ(kit::field(dlg, SecondLabel), "X-step value:");
        ASSERT_TRUE(kit::setField(dlg, Expression, "2*X"));
        ASSERT_TRUE(kit::click(dlg, StopValue));
        EXPECT_EQ(CalculatorStopMode, 1);
        EXPECT_EQ(kit::field(dlg, SecondLabel), "X-stop value:");
        // The toggle recalculates with the second field read as the stop value.
        EXPECT_EQ(RowXs(kit::field(dlg, Table)),
                  (std::vector<std::string>{"0", "0.25", "0.5", "0.75", "1"}));
        EXPECT_EQ(kit::field(dlg, Integral), "1");
        // Start and stop equal: the step is 0 and there is no table.
        ASSERT_TRUE(kit::setField(dlg, XSecond, "0"));
        ASSERT_TRUE(kit::click(dlg, Calculate));
        EXPECT_EQ(kit::field(dlg, Table), "");
        EXPECT_EQ(kit::field(dlg, Integral), "");
        // Back to step mode.
        ASSERT_TRUE(kit::setField(dlg, XSecond, "1"));
        ASSERT_TRUE(kit::click(dlg, StopValue));
        EXPECT_EQ(CalculatorStopMode, 0);
        EXPECT_EQ(kit::field(dlg, SecondLabel), "X-step value:");
        // Back in step mode the second field's 1 is a step again, giving 0 to 4 for five points.
        EXPECT_EQ(RowXs(kit::field(dlg, Table)),
                  (std::vector<std::string>{"0", "1", "2", "3", "4"}));
    });
}

TEST_F(CalculatorTest, PointCountIsKeptBetween2And400) {
    Run([](plat::Dialog& dlg) {
        ASSERT_TRUE(kit::setField(dlg, Expression, "X"));
        ASSERT_TRUE(kit::click(dlg, Calculate));
        const std::vector<std::pair<std::string, std::string>> cases = {
            {"1", "2"}, {"7", "7"}, {"401", "400"}, {"abc", "2"}, {"-5", "2"},
            {"99999999999", "400"}};
        for (const auto& [typed, kept] : cases) {
            ASSERT_TRUE(kit::setField(dlg, Points, typed));
            ASSERT_TRUE(kit::focus(dlg, XStart)); // the field loses the focus
            EXPECT_EQ(kit::field(dlg, Points), kept) << typed;
            // The clamped count is also stored in the global setting.
            EXPECT_EQ(CalculatorPointCount, std::stoi(kept)) << typed;
            // The table is made again with the new count.
            EXPECT_EQ(RowXs(kit::field(dlg, Table)).size(), std::stoul(kept)) << typed;
        }
    });
}

TEST_F(CalculatorTest, EnterInThePointFieldCalculatesWithTheNewCount) {
    Run([](plat::Dialog& dlg) {
        ASSERT_TRUE(kit::setField(dlg, Expression, "X*3"));
        ExpressionField(dlg).setSel(1, 1);
        // The caret set at 1 in the expression before the point field is edited is checked again
        // after the Return.
        ASSERT_TRUE(kit::setField(dlg, Points, "3"));
        kit::pressKey(dlg, Qt::Key_Return);
        EXPECT_EQ(kit::field(dlg, Points), "3");
        // Three points from 0 by 1; the integral of 3x from 0 to 2 is 6.
        EXPECT_EQ(RowXs(kit::field(dlg, Table)), (std::vector<std::string>{"0", "1", "2"}));
        EXPECT_EQ(kit::field(dlg, Integral), "6");
        // Focus and caret return to the expression as they were before the point field was edited.
        EXPECT_EQ(kit::focusedId(dlg), Expression);
        int s = 0, e = 0;
        ExpressionField(dlg).getSel(s, e);
        EXPECT_EQ(s, 1);
        EXPECT_EQ(e, 1);
    });
}

TEST_F(CalculatorTest, ZeroPointsFromTheSettingsFileMakeNoTableUntilTheFieldIsEdited) {
    CalculatorPointCount = 0;
    Run([](plat::Dialog& dlg) {
        // A count of 0 from the settings is shown as is, and no table is made from it.
        EXPECT_EQ(kit::field(dlg, Points), "0");
        ASSERT_TRUE(kit::setField(dlg, Expression, "X+1"));
        ASSERT_TRUE(kit::click(dlg, Calculate));
        EXPECT_EQ(kit::field(dlg, Result), "1");
        EXPECT_EQ(kit::field(dlg, Table), "");
        ASSERT_TRUE(kit::setField(dlg, Points, "0"));
        ASSERT_TRUE(kit::focus(dlg, Expression));
        // Editing the field, even to the same 0, runs the clamp and gives 2 points.
        EXPECT_EQ(kit::field(dlg, Points), "2");
        EXPECT_EQ(RowXs(kit::field(dlg, Table)), (std::vector<std::string>{"0", "1"}));
    });
}

TEST_F(CalculatorTest, OnePointInStopModeMakesNoTable) {
    // One point leaves no room for a step between start and stop.
    CalculatorPointCount = 1;
    CalculatorStopMode = 1;
    Run([](plat::Dialog& dlg) {
        ASSERT_TRUE(kit::setField(dlg, Expression, "X+1"));
        ASSERT_TRUE(kit::click(dlg, Calculate));
        // Result is still the value at the start, 0 + 1.
        EXPECT_EQ(kit::field(dlg, Result), "1");
        EXPECT_EQ(kit::field(dlg, Table), "");
        EXPECT_EQ(kit::field(dlg, Integral), "");
    });
}

TEST_F(CalculatorTest, MolarMassTermsAndErrors) {
    struct Case {
        const char* expression;
        const char* shown;
    };
    const Case cases[] = {
        {"MCALC(H2O)*2", "36.0306"},
        {"MCALC(H2O", "UNSPEC.-ERROR"},
        {"MCALC(Xy)", "MCALC Error"},
        {"MCALC(2gC,CO2)", "',' MCALC Error"},
        {"1/0", "DIVZERO-ERROR"},
        {"EXP(1)", "2.71828"},
    };
    Run([&](plat::Dialog& dlg) {
        for (const Case& c : cases) {
            // A table from an earlier expression goes when this one fails.
            ASSERT_TRUE(kit::setField(dlg, Expression, "X"));
            ASSERT_TRUE(kit::click(dlg, Calculate));
            ASSERT_NE(kit::field(dlg, Table), "");
            ASSERT_TRUE(kit::setField(dlg, Expression, c.expression));
            ASSERT_TRUE(kit::click(dlg, Calculate));
            // An unclosed call, an unknown element, the comma form, division by zero and an
            // ordinary function each give their own text.
            EXPECT_EQ(kit::field(dlg, Result), c.shown) << c.expression;
        }
        // "EXP(" holds an X: it makes a table and an integral too.
        EXPECT_EQ(RowXs(kit::field(dlg, Table)).size(), 11u);
        EXPECT_NE(kit::field(dlg, Integral), "");
        // A failing molar mass term removes the table and the integral made by the EXP case.
        ASSERT_TRUE(kit::setField(dlg, Expression, "MCALC(Xy)"));
        ASSERT_TRUE(kit::click(dlg, Calculate));
        EXPECT_EQ(kit::field(dlg, Table), "");
        EXPECT_EQ(kit::field(dlg, Integral), "");
    });
}

TEST_F(CalculatorTest, ErrorNamesAreNorwegianFor47) {
    LanguageCode = LanguageNorwegian;
    Run([](plat::Dialog& dlg) {
        ASSERT_TRUE(kit::setField(dlg, Expression, "MCALC(H2O"));
        ASSERT_TRUE(kit::click(dlg, Calculate));
        // The unspecified error has its own Norwegian short name.
        EXPECT_EQ(kit::field(dlg, Result), "USPES. FEIL");
    });
}

TEST_F(CalculatorTest, IntegrationFailureShowsItsMessageBesideTheTable) {
    Run([](plat::Dialog& dlg) {
        ASSERT_TRUE(kit::setField(dlg, XStart, "-1"));
        ASSERT_TRUE(kit::setField(dlg, XSecond, "0.2"));
        ASSERT_TRUE(kit::setField(dlg, Expression, "1/X"));
        ASSERT_TRUE(kit::click(dlg, Calculate));
        // Result is 1 / (−1) at the start, and the table is still made.
        EXPECT_EQ(kit::field(dlg, Result), "-1");
        EXPECT_NE(kit::field(dlg, Table), "");
        const std::string message = kit::field(dlg, Integral);
        // The x values reach 0 at the sixth row, so the integration fails with the division error,
        // shown in the integral field.
        EXPECT_EQ(message, "DIVZERO-ERROR");
    });
}

TEST_F(CalculatorTest, ConstantsListAndInsertion) {
    Run([](plat::Dialog& dlg) {
        EXPECT_EQ(kit::listItems(dlg, Constants),
                  (std::vector<std::string>{"Avogadro's constant", "A long value",
                                            "Faraday's constant"}));
        // With more than one record, the first is selected on opening, yet its value reaches the
        // expression only when picked.
        EXPECT_EQ(kit::listSelection(dlg, Constants), 0);
        EXPECT_EQ(kit::field(dlg, Expression), ""); // selected without inserting
        ASSERT_TRUE(kit::setField(dlg, Expression, "2*"));
        ASSERT_TRUE(kit::selectItem(dlg, Constants, 2));
        // Picking inserts the value at the caret and returns focus to the expression.
        EXPECT_EQ(kit::field(dlg, Expression), "2*96485.33");
        EXPECT_EQ(kit::focusedId(dlg), Expression);
        // No insertion is left pending once the value is in the field.
        EXPECT_EQ(PendingConstantIndex, -1);
        ASSERT_TRUE(kit::click(dlg, Calculate));
        // 2 × 96485.33 = 192970.66, shown with six significant digits as 192971.
        EXPECT_EQ(kit::field(dlg, Result), "192971");
        // At the caret, replacing a selection; a value is cut at 23 characters.
        ExpressionField(dlg).setSel(0, 1);
        ASSERT_TRUE(kit::selectItem(dlg, Constants, 1));
        EXPECT_EQ(kit::field(dlg, Expression), "1.234567890123456789012*96485.33");
        // Clicking the selected item again inserts it again.
        ExpressionField(dlg).setSel(0, 0);
        // Picking the already selected row inserts again, here at the caret at 0, before the
        // previous copy.
        ASSERT_TRUE(kit::selectItem(dlg, Constants, 1));
        EXPECT_EQ(kit::field(dlg, Expression),
                  "1.2345678901234567890121.234567890123456789012*96485.33");
    });
}

TEST_F(CalculatorTest, ConstantDescriptionsInNorwegian) {
    LanguageCode = LanguageNorwegian;
    Run([](plat::Dialog& dlg) {
        EXPECT_EQ(kit::listItems(dlg, Constants),
                  (std::vector<std::string>{"Avogadros konstant", "En lang verdi",
                                            "Faradays konstant"}));
    });
}

TEST_F(CalculatorTest, MissingOrSingleConstant) {
    std::filesystem::remove("dats/datfiles/atomdata/clcconst.dat");
    // Without the file the list is simply empty.
    Run([](plat::Dialog& dlg) { EXPECT_TRUE(kit::listItems(dlg, Constants).empty()); });
    // One record: listed, but not selected.
    WriteConstants("\\\r\n3\r\nThree\r\nTre\r\n\\\r\n");
    Run([](plat::Dialog& dlg) {
        EXPECT_EQ(kit::listItems(dlg, Constants), std::vector<std::string>{"Three"});
        // Unlike the three-record fixture, a single record is left unselected.
        EXPECT_EQ(kit::listSelection(dlg, Constants), -1);
    });
}

TEST_F(CalculatorTest, ShippedConstantsAreNumbersTheCalculatorReads) {
    copyFixture("dats/datfiles/atomdata", "dats/datfiles/atomdata");
    Run([](plat::Dialog& dlg) {
        const std::vector<std::string> items = kit::listItems(dlg, Constants);
        // At least thirty shipped constants are expected.
        EXPECT_GE(items.size(), 30u);
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_NE(items[i], "") << i;
            // Each constant is inserted alone into a cleared field and must calculate to something
            // with a digit in it.
            ASSERT_TRUE(kit::click(dlg, ClearKey));
            ASSERT_TRUE(kit::selectItem(dlg, Constants, static_cast<int>(i)));
            ASSERT_TRUE(kit::click(dlg, Calculate));
            const std::string value = kit::field(dlg, Result);
            EXPECT_FALSE(value.empty()) << items[i];
            EXPECT_NE(value.find_first_of("0123456789"), std::string::npos)
                << items[i] << ": " << value;
        }
    });
}

TEST_F(CalculatorTest, EnglishAndNorwegianTexts) {
    struct Text {
        int id;
        const char* english;
        const char* norwegian;
    };
    const Text texts[] = {
        {XGroup, "X-Calculations", "Beregninger med X"},
        {StartLabel, "X-start value:", "X-startverdi:"},
        {SecondLabel, "X-step value:", "X-stegverdi:"},
        {StopValue, "Stop value->", "Stoppverdi->"},
        {TableHeader, "X-value        Result", "X verdi                   Resultat"},
        {ConstantsGroup, "Constants", "Konstanter"},
        {plat::IdCancel, "Close", "Lukk"},
        {Calculate, "Calculate", "Beregne"},
        {Degrees, "DEG", "GRAD"},
        {Radians, "RAD", "RAD"},
        {PointsLabel, "  No. of X,Y points:", "Antall X,Y punkter:"},
        {Integrand, "f(x)dx =", "f(x)dx ="},
        {DeleteKey, "_<-DEL", "_<-DEL"},
    };
    for (int code : {LanguageEnglish, LanguageNorwegian}) {
        LanguageCode = code;
        Run([&](plat::Dialog& dlg) {
            EXPECT_EQ(dlg.text(), code == LanguageEnglish ? "VORNAT - CALCULATOR" : "KALKULATOR");
            for (const Text& t : texts)
                EXPECT_EQ(kit::field(dlg, t.id), code == LanguageEnglish ? t.english : t.norwegian) << t.id;
            // Toggling stop mode renames the second field's label at once.
            ASSERT_TRUE(kit::click(dlg, StopValue));
            EXPECT_EQ(kit::field(dlg, SecondLabel), code == LanguageEnglish ? "X-stop value:" : "X-stoppverdi:");
        });
        // Stop mode is remembered: the next opening names the field so at once.
        Run([&](plat::Dialog& dlg) {
            EXPECT_EQ(kit::field(dlg, SecondLabel), code == LanguageEnglish ? "X-stop value:" : "X-stoppverdi:");
            EXPECT_EQ(kit::buttonState(dlg, StopValue) & plat::ButtonChecked, plat::ButtonChecked);
        });
        // Reset by hand so that the next language's first run opens in step mode again.
        CalculatorStopMode = 0;
    }
}

TEST_F(CalculatorTest, SettingsSurviveTheDialogAndTheXFieldsStartAgain) {
    // Set before opening to show that the Calculator clears it.
    DataListChangedFlag = 1;
    Run([](plat::Dialog& dlg) {
        EXPECT_EQ(DataListChangedFlag, 0);
        ASSERT_TRUE(kit::click(dlg, Radians));
        ASSERT_TRUE(kit::click(dlg, StopValue));
        // The count is committed only when the focus leaves the field, hence the focus move before
        // Cancel.
        ASSERT_TRUE(kit::setField(dlg, Points, "25"));
        ASSERT_TRUE(kit::focus(dlg, XStart));
        ASSERT_TRUE(kit::setField(dlg, XStart, "3"));
        ASSERT_TRUE(kit::setField(dlg, XSecond, "9"));
        ASSERT_TRUE(kit::click(dlg, plat::IdCancel));
    });
    // Angle mode, stop mode and point count outlive the dialog in the globals.
    EXPECT_EQ(CalculatorAngleMode, 1);
    EXPECT_EQ(CalculatorStopMode, 1);
    EXPECT_EQ(CalculatorPointCount, 25);
    Run([](plat::Dialog& dlg) {
        EXPECT_EQ(kit::buttonState(dlg, Radians) & plat::ButtonChecked, plat::ButtonChecked);
        EXPECT_EQ(kit::buttonState(dlg, Degrees) & plat::ButtonChecked, 0u);
        EXPECT_EQ(kit::field(dlg, Points), "25");
        // The X fields are not kept; they open at 0 and 1 again, and focus starts in the
        // expression.
        EXPECT_EQ(kit::field(dlg, XStart), "0");
        EXPECT_EQ(kit::field(dlg, XSecond), "1");
        EXPECT_EQ(kit::focusedId(dlg), Expression);
    });
}

TEST_F(CalculatorTest, Screenshots) {
    for (int code : {LanguageEnglish, LanguageNorwegian}) {
        LanguageCode = code;
        Run([&](plat::Dialog& dlg) {
            ASSERT_TRUE(kit::setField(dlg, Expression, "X^2"));
            ASSERT_TRUE(kit::click(dlg, Calculate));
            const QImage image = kit::capture(dlg);
            EXPECT_FALSE(image.isNull());
            // Saves one capture for each language to fixed /tmp paths named by the language code.
            image.save(QString::fromStdString("/tmp/calctool_calculator_" + std::to_string(code) +
                                              ".png"));
        });
    }
}

} // namespace
