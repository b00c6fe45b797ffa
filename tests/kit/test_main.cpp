// The main of every test program (vornat_test(), cmake/VornatModules.cmake): GoogleTest's,
// except that
// - a program whose cases all passed, in every repetition, and one or more of which skipped ends
//   with SkippedExitCode, which CTest reports as skipped, not passed. A failed case still fails
//   the program. The lines "[  SKIPPED ] Suite.Case" in its output name the skipped cases
//   (scripts/test.sh lists them in its summary);
// - a run in which no case ran fails: a program whose cases were all left out (none linked in,
//   every one disabled, a shard beyond the last case) would otherwise pass without testing
//   anything. Only a filter given on purpose (--gtest_filter or GTEST_FILTER, other than "*")
//   may match nothing, and --gtest_list_tests runs no case.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

constexpr int SkippedExitCode = 77;

class RunWatch : public testing::EmptyTestEventListener {
public:
    bool skipped = false, failed = false;
    int ran = 0;

private:
    void OnTestEnd(const testing::TestInfo& info) override {
        ++ran;
        if (info.result()->Skipped()) skipped = true;
    }
    void OnTestIterationEnd(const testing::UnitTest& unit, int) override {
        if (unit.Failed()) failed = true;
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    auto* watch = new RunWatch;  // the listener list owns it
    testing::UnitTest::GetInstance()->listeners().Append(watch);
    if (RUN_ALL_TESTS() != 0) return 1;
    const bool filtered = std::string(GTEST_FLAG_GET(filter)) != "*";
    if (watch->ran == 0 && !filtered && !GTEST_FLAG_GET(list_tests)) {
        std::fprintf(stderr, "No case ran: a test program must run at least one.\n");
        return 1;
    }
    return watch->skipped && !watch->failed ? SkippedExitCode : 0;
}
