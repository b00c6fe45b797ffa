// Opening the chemical database dialog (offscreen, through the test kit) on a generated database
// of 10,000 and 100,000 records: the list file and the database are read, the name list filled
// and the first record shown. Search and browse in the dialog run the engine's command, whose
// speed bench_database measures.
//
// Before the name list was filled in one go, each name walked the sorted list from its start:
// 10,000 records took about 12 s, 100,000 records (the list takes 32,767 names) far longer.
// Goal: under 0.3 s with 10,000 records and under 3 s with 100,000.
#include <benchmark/benchmark.h>

#include "bench/generated_database.h"
#include "kit/list_files.h"
#include "settings/settings.h"
#include "tools/database/kjemik1.h"
#include "tools/database/kjemik1_ids.h"

namespace {

// The kit's working directory and hooks around one benchmark.
class KitSession : public kit::GuiTest {
public:
    KitSession() { SetUp(); }
    ~KitSession() override { TearDown(); }
    void TestBody() override {}
};

void BM_OpenDatabaseDialog(benchmark::State& state) {
    KitSession session;
    // Records of some 1 KB: 100,000 of them stay below the reader's limit of 128 MB.
    bench::GeneratedDatabase database(static_cast<int>(state.range(0)), 300);
    LanguageCode = LanguageNorwegian;
    int names = 0;
    for (auto _ : state) {
        kit::runAndClose(RunChemicalDatabaseDialog, [&](plat::Dialog& dlg) {
            names = static_cast<int>(kit::listItems(dlg, KjemikaliedatabaseId::SearchName).size());
        });
    }
    state.SetLabel(std::to_string(names) + " names in the list");
}
BENCHMARK(BM_OpenDatabaseDialog)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
