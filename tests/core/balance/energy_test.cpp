// The balancer's energy mode: enthalpy and entropy sums from thermody.dat, the heat term, the
// chosen quantity column, and the file cases (missing, long line, no final line feed).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/balance/balance.h"
#include "core/files/scratch_dir.h"
#include "core/formula/formula.h"
#include "settings/settings.h"

namespace {

const char* const DataPath = "dats/datfiles/atomdata/thermody.dat";

// One record as the data editor writes it: key, names, "1", dHf, dGf, S, Cp.
std::string Record(const std::string& key, const std::string& h, const std::string& g,
                   const std::string& s, const std::string& cp,
                   const std::string& name = "name") {
    return "\\\r\n\r\n" + key + "\r\n" + name + "\r\n" + name + "\r\n1\r\n" + h + "\r\n" + g +
           "\r\n" + s + "\r\n" + cp + "\r\n";
}

std::string StandardData() {
    return Record("H2(g)", "0", "0", "130.68", "28.82") +
           Record("O2(g)", "0", "0", "205.14", "29.36") +
           Record("H2O(l)", "-285.83", "-237.13", "69.91", "75.29") +
           Record("HCl(g)", " -92.31 kJ/mol", "-95.30", "", "29.12") + "\\\r\n";
}

struct Energy {
    int status = -1;
    std::string equation, table;
    uint8_t hMissing = 0, sMissing = 0;
    float dH = 0, dS = 0;
    std::vector<std::string> rows;
};

Energy Calculate(const std::string& equation, bool dissociation = false) {
    Energy e;
    e.equation = equation;
    FormulaMessageBuffer.clear();
    if (dissociation) {
        e.status = BalanceDissociationEquation(2, e.hMissing, e.sMissing, 1, 1, 10, 20, e.dH, e.dS,
                                               e.equation, e.table);
    } else {
        e.status = BalanceChemicalEquation(2, e.hMissing, e.sMissing, 1, 1, 10, 20, e.dH, e.dS,
                                           e.equation, e.table);
    }
    std::size_t start = 0;
    for (std::size_t end; (end = e.table.find('\n', start)) != std::string::npos; start = end + 1) {
        e.rows.push_back(e.table.substr(start, end - start));
    }
    return e;
}

class EnergyTest : public ScratchDirTest {
protected:
    void SetUp() override {
        ScratchDirTest::SetUp();
        ThermoQuantityIndex = 0;
    }
    void TearDown() override {
        ThermoQuantityIndex = 0;
        ScratchDirTest::TearDown();
    }
};

TEST_F(EnergyTest, SumsEnthalpyAndEntropy) {
    WriteRaw(DataPath, StandardData());
    Energy e = Calculate("H2(g)+O2(g)>H2O(l)");
    ASSERT_EQ(e.status, 0) << FormulaMessageBuffer;
    EXPECT_EQ(e.equation, "2H2(g) + O2(g) = 2H2O(l) + 571.66kJ");
    EXPECT_FLOAT_EQ(e.dH, -571.66f);
    EXPECT_FLOAT_EQ(e.dS, 2 * 69.91f - 2 * 130.68f - 205.14f);  // products minus reactants
    EXPECT_EQ(e.hMissing, 0);
    EXPECT_EQ(e.sMissing, 0);
    ASSERT_EQ(e.rows.size(), 3u);
    EXPECT_EQ(e.rows[0], "H2(g)\t\t\t\t\t0\t\t2 ");
    EXPECT_EQ(e.rows[2], "H2O(l)\t\t\t\t\t-571.66\t\t2 ");

    // The reverse reaction takes the heat up: the term is subtracted.
    Energy r = Calculate("H2O(l)>H2(g)+O2(g)");
    EXPECT_EQ(r.equation, "2H2O(l) = 2H2(g) + O2(g) - 571.66kJ");
    EXPECT_FLOAT_EQ(r.dH, 571.66f);

    Energy c = Calculate("H2(g)+O2(g)>H2O(l)", true);
    EXPECT_EQ(c.equation, "2H2(g)+O2(g)=2H2O(l)+571.66kJ");
    Energy d = Calculate("H2O(l)>H2(g)+O2(g)", true);
    EXPECT_EQ(d.equation, "2H2O(l)=2H2(g)+O2(g)-571.66kJ");
}

TEST_F(EnergyTest, MissingValuesShowQuestionMarks) {
    WriteRaw(DataPath, StandardData());
    // Cl2(g) has no record; HCl(g) has no entropy and a value line with text after the number.
    Energy e = Calculate("H2(g)+Cl2(g)>HCl(g)");
    ASSERT_EQ(e.status, 0) << FormulaMessageBuffer;
    EXPECT_EQ(e.equation, "H2(g) + Cl2(g) = 2HCl(g) + ?kJ");
    EXPECT_EQ(e.hMissing, 1);
    EXPECT_EQ(e.sMissing, 1);
    EXPECT_FLOAT_EQ(e.dH, -184.62f);  // the sum of the values found
    EXPECT_EQ(e.rows[1], "Cl2(g)\t\t\t\t\t?\t\t1 ");
    EXPECT_EQ(e.rows[2], "HCl(g)\t\t\t\t\t-184.62\t\t2 ");

    // The phase mark is part of the key: H2O without one has no data.
    Energy w = Calculate("H2(g)+O2(g)>H2O");
    EXPECT_EQ(w.equation, "2H2(g) + O2(g) = 2H2O + ?kJ");
}

TEST_F(EnergyTest, SecondColumnFollowsTheChosenQuantity) {
    WriteRaw(DataPath, StandardData());
    const char* expected[][3] = {
        {"2", "1", "2"},                    // moles
        {"4.03176", "31.9988", "36.0306"},  // grams
        {"0", "0", "-474.26"},              // Gibbs energy
        {"261.36", "205.14", "139.82"},     // entropy
        {"57.64", "29.36", "150.58"},       // heat capacity
    };
    for (int q = 0; q < 5; ++q) {
        ThermoQuantityIndex = static_cast<uint8_t>(q);
        Energy e = Calculate("H2(g)+O2(g)>H2O(l)");
        ASSERT_EQ(e.rows.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            const std::string& row = e.rows[i];
            const std::string second = row.substr(row.rfind('\t') + 1);
            EXPECT_EQ(second, std::string(expected[q][i]) + " ") << q << " " << row;
        }
    }
    ThermoQuantityIndex = 3;
    Energy h = Calculate("H2(g)+Cl2(g)>HCl(g)");
    EXPECT_EQ(h.rows[2].substr(h.rows[2].rfind('\t') + 1), "? ");
}

TEST_F(EnergyTest, MissingFileMakesEveryValueMissing) {
    Energy e = Calculate("H2(g)+O2(g)>H2O(l)");
    ASSERT_EQ(e.status, 0);
    EXPECT_EQ(e.equation, "2H2(g) + O2(g) = 2H2O(l) + ?kJ");
    EXPECT_EQ(e.hMissing, 1);
    EXPECT_EQ(e.sMissing, 1);
    EXPECT_EQ(e.dH, 0);
    EXPECT_EQ(e.rows[0], "H2(g)\t\t\t\t\t?\t\t2 ");
}

TEST_F(EnergyTest, LongLinesAndALastLineWithoutLineFeed) {
    // A name far longer than any line buffer must not shift the record's line numbers, and the
    // last line keeps its last character when no line feed follows it.
    const std::string longName(400, 'x');
    std::string data = Record("H2(g)", "0", "0", "130.68", "28.82", longName) +
                       Record("O2(g)", "0", "0", "205.14", "29.36") +
                       Record("H2O(l)", "-285.83", "-237.13", "69.91", "75.29", longName);
    data.resize(data.size() - 2);  // no CR LF after the last value
    WriteRaw(DataPath, data);
    ThermoQuantityIndex = 4;
    Energy e = Calculate("H2(g)+O2(g)>H2O(l)");
    ASSERT_EQ(e.status, 0);
    EXPECT_EQ(e.equation, "2H2(g) + O2(g) = 2H2O(l) + 571.66kJ");
    EXPECT_EQ(e.rows[0], "H2(g)\t\t\t\t\t0\t\t57.64 ");
    EXPECT_EQ(e.rows[2], "H2O(l)\t\t\t\t\t-571.66\t\t150.58 ");

    // The same file with LF line ends only reads the same.
    std::string lf;
    for (char c : data) {
        if (c != '\r') lf += c;
    }
    WriteRaw(DataPath, lf);
    Energy l = Calculate("H2(g)+O2(g)>H2O(l)");
    EXPECT_EQ(l.rows[2], "H2O(l)\t\t\t\t\t-571.66\t\t150.58 ");
}

// The shipped data file serves the Thermochemistry tool's common reactions.
TEST(ShippedThermoData, GivesReactionEnthalpies) {
    const std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::current_path(VORNAT_SOURCE_DIR);
    ThermoQuantityIndex = 0;
    Energy e = Calculate("CH4(g)+O2(g)>CO2(g)+H2O(l)");
    Energy s = Calculate("NaCl(s)>Na+(aq)+Cl-(aq)");
    std::filesystem::current_path(old);
    EXPECT_EQ(e.equation, "CH4(g) + 2O2(g) = CO2(g) + 2H2O(l) + 890.36kJ");
    EXPECT_EQ(e.hMissing, 0);
    EXPECT_EQ(e.sMissing, 0);
    EXPECT_NEAR(e.dS, -242.98, 0.05);
    EXPECT_EQ(s.equation, "NaCl(s) = Na+(aq) + Cl-(aq) - 3.87kJ");
}

}  // namespace
