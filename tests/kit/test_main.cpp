// The main of every test program (vornat_test(), cmake/VornatModules.cmake): GoogleTest's,
// except that a program whose cases all passed, in every repetition, and one or more of which
// skipped ends with SkippedExitCode, which CTest reports as skipped, not passed. A failed case
// still fails the program. The lines "[  SKIPPED ] Suite.Case" in its output name the skipped
// cases (scripts/test.sh lists them in its summary).
#include <gtest/gtest.h>

namespace {

constexpr int SkippedExitCode = 77;

class SkipWatch : public testing::EmptyTestEventListener {
public:
    bool skipped = false, failed = false;

private:
    void OnTestEnd(const testing::TestInfo& info) override {
        if (info.result()->Skipped()) skipped = true;
    }
    void OnTestIterationEnd(const testing::UnitTest& unit, int) override {
        if (unit.Failed()) failed = true;
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    auto* watch = new SkipWatch;  // the listener list owns it
    testing::UnitTest::GetInstance()->listeners().Append(watch);
    if (RUN_ALL_TESTS() != 0) return 1;
    return watch->skipped && !watch->failed ? SkippedExitCode : 0;
}
