// Every record of the shipped acconst.dat and solprod.dat passes the editors' checks as stored,
// and the tools compute with it as they do when the record is chosen from their lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tools/equilibria/acid_base_tool.h"
#include "tools/equilibria/equilibrium_records.h"
#include "tools/equilibria/solubility_tool.h"
#include "core/records/records.h"
#include "settings/settings.h"

namespace {

class ShippedEquilibriumDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Keeps the starting directory so TearDown can restore it; otherwise every later test in
        // the same process would run from the source tree.
        oldDir_ = std::filesystem::current_path();
        // The data paths are relative, so they resolve against the source tree here and the tests
        // read the shipped files themselves.
        std::filesystem::current_path(VORNAT_SOURCE_DIR);
        BalanceLimitMin = 1;
        BalanceLimitMid = 10;
        BalanceLimitMax = 20;
    }
    void TearDown() override { std::filesystem::current_path(oldDir_); }

    // A failed read is recorded as a non-fatal failure naming the path, and whatever the vector
    // then holds is still returned, so the size check below also fails.
    static std::vector<Record> Load(const char* path) {
        std::vector<Record> records;
        EXPECT_EQ(ReadRecordFile(path, records), FileOk) << path;
        return records;
    }

private:
    std::filesystem::path oldDir_;
};

TEST_F(ShippedEquilibriumDataTest, AcidConstants) {
    const std::vector<Record> records = Load(AcidConstantsPath);
    // Requiring at least 50 records keeps an empty or cut-short file from passing with a loop that
    // checks nothing.
    EXPECT_GE(records.size(), 50u);
    for (const Record& r : records) {
        // Every failure inside this iteration is reported with the record's formula, so a bad
        // record can be found in the file.
        SCOPED_TRACE(RecordField(r, FormulaLine));
        // ASSERT ends the test at a record of the wrong length, because the fixed indexes below
        // would otherwise read past its end.
        ASSERT_EQ(r.size(), static_cast<std::size_t>(EquilibriumRecordLines));
        EXPECT_TRUE(r[3].empty() && r[4].empty());
        const EquilibriumRecordCheck check = CheckAcidConstantRecord(r);
        // When the check refuses, the reported dissociation value shows which part of the record
        // it objected to.
        EXPECT_TRUE(check.Accepted()) << "dissociation " << check.dissociation;

        // Chosen in the tool: the equilibrium at an initial concentration of 1.
        AcidBaseToolInput in;
        in.formula = RecordField(r, FormulaLine);
        in.ion = RecordField(r, FirstIonLine);
        in.conjugate = RecordField(r, SecondIonLine);
        in.constant = RecordField(r, ConstantLine);
        in.acidConcentration = "1";
        const AcidBaseToolOutcome out = CalculateWeakAcidBase(in);
        // No messages means the tool accepted every field exactly as the record stores it, with
        // nothing reformatted first.
        EXPECT_TRUE(out.messages.empty());
        EXPECT_NE(out.pH, "");
        EXPECT_EQ(out.speciesFormula, in.formula);
    }
}

TEST_F(ShippedEquilibriumDataTest, SolubilityProducts) {
    const std::vector<Record> records = Load(SolubilityDataPath);
    EXPECT_GE(records.size(), 50u);
    for (const Record& r : records) {
        SCOPED_TRACE(RecordField(r, FormulaLine));
        ASSERT_EQ(r.size(), static_cast<std::size_t>(EquilibriumRecordLines));
        // Only the fourth line must be empty here, because the component field is also read from
        // the record.
        EXPECT_TRUE(r[3].empty());
        const EquilibriumRecordCheck check = CheckSolubilityRecord(r);
        EXPECT_TRUE(check.Accepted()) << "dissociation " << check.dissociation;

        // Chosen in the tool: the saturated solution in 1 kg of water.
        SolubilityToolInput in;
        in.formula = RecordField(r, FormulaLine);
        in.component = RecordField(r, ComponentLine);
        in.cation = RecordField(r, FirstIonLine);
        in.anion = RecordField(r, SecondIonLine);
        in.ksp = RecordField(r, ConstantLine);
        in.solventMass = "1";
        const SolubilityToolOutcome out = CalculateSolubilityProduct(in);
        EXPECT_TRUE(out.messages.empty());
        // The constant must come back unchanged as text, so the tool neither reformats nor rounds
        // the stored value.
        EXPECT_EQ(out.resultKsp, in.ksp);
        // value_or("") turns an absent amount into an empty string, so the check fails cleanly
        // instead of throwing.
        EXPECT_NE(out.amounts[0].value_or(""), "");
        EXPECT_NE(out.masses[0].value_or(""), "");
    }
}

}  // namespace
