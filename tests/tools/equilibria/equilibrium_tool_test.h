// The fixture of the equilibrium tools' kit tests: a Norwegian start with the usual balance
// limits and an empty data folder, a dialog run by its run function under a script, field
// checks and the message boxes shown.
#pragma once
#include "kit/kit.h"
#include "kit/list_files.h"

#include "core/records/records.h"
#include "settings/settings.h"

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace equilibrium_test {

using Lines = std::vector<std::string>;
using Fields = std::vector<std::pair<int, std::string>>;

// A record file holding these records.
inline void WriteRecords(const std::string& path, const std::vector<Record>& records) {
    ASSERT_EQ(WriteTextLines(path, kit::recordFileLines(records)), FileOk);
}

class EquilibriumToolTest : public kit::GuiTest {
protected:
    void SetUp() override {
        kit::GuiTest::SetUp();
        LanguageCode = LanguageNorwegian;
        BalanceLimitMin = 1;
        BalanceLimitMid = 10;
        BalanceLimitMax = 20;
        std::filesystem::create_directories("dats/datfiles/atomdata");
    }
    void TearDown() override {
        LanguageCode = LanguageNorwegian;
        kit::GuiTest::TearDown();
    }
    // Runs the dialog of `run` with the script, then closes it; the script must have run.
    static void RunDialog(int (*run)(plat::Window*), const std::function<void(plat::Dialog&)>& script) {
        kit::runAndClose(run, script);
    }
    static void Expect(plat::Dialog& dlg, const Fields& fields, const std::string& what) {
        for (const auto& f : fields) EXPECT_EQ(kit::field(dlg, f.first), f.second) << what << ", field " << f.first;
    }
    // The message boxes shown since `from`, each titled "VORNAT" with an OK button.
    static Lines BoxesSince(std::size_t from) { return kit::plainBoxTexts(from); }
};

}  // namespace equilibrium_test
