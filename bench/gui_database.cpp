// The chemical database dialog (offscreen, through the test kit) on a generated database of
// 10,000 and 100,000 records (about 10 and 100 MB): opening it (the list file and the database
// read, the name list filled, the first record shown), and at 100,000 records its browse steps,
// a search and its stores, each a click as the user makes it.
//
// Before the name list was filled in one go, each name walked the sorted list from its start:
// 10,000 records took about 12 s, 100,000 records (the list takes 32,767 names) far longer.
// Goals: opening under 0.3 s with 10,000 records and under 3 s with 100,000; at 100,000 a browse
// step or a search under 50 ms and a store under 1 s.
//
// And the quick phrase editor beside it on a phrase file that holds a line of 3 MB (a file
// edited outside the program): each list row laid out the whole line at every paint, and a click
// on the category or on "After" took 5 to 15 s. Goal: under 0.5 s.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/generated_database.h"
#include "bench/kit_session.h"
#include "kit/list_files.h"
#include "settings/settings.h"
#include "tools/database/datablad.h"
#include "tools/database/datablad_ids.h"
#include "tools/database/datasheet.h"
#include "tools/database/kjemik1.h"
#include "tools/database/kjemik1_ids.h"
#include "tools/database/plakat.h"
#include "tools/database/plakat_ids.h"

namespace {

namespace Id = KjemikaliedatabaseId;

// Records of some 1 KB: 100,000 of them stay below the reader's limit of 128 MB.
constexpr size_t SheetLength = 300;

void BM_OpenDatabaseDialog(benchmark::State& state) {
    bench::KitSession session;
    bench::GeneratedDatabase database(static_cast<int>(state.range(0)), SheetLength);
    LanguageCode = LanguageNorwegian;
    int names = 0;
    for (auto _ : state) {
        kit::runAndClose(RunChemicalDatabaseDialog, [&](plat::Dialog& dlg) {
            names = static_cast<int>(kit::listItems(dlg, Id::SearchName).size());
        });
    }
    state.SetLabel(std::to_string(names) + " names in the list");
}
BENCHMARK(BM_OpenDatabaseDialog)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

// One button of the open dialog, clicked over and over: before each click, prepare (untimed)
// brings the dialog to where the click starts from.
void ClickInDialog(benchmark::State& state, int button, const std::function<void(plat::Dialog&)>& prepare) {
    bench::KitSession session;
    bench::GeneratedDatabase database(100000, SheetLength);
    LanguageCode = LanguageNorwegian;
    DatabaseDeleteWarningOff = 1;
    DatabaseWholeNameSearch = 1;
    kit::runAndClose(RunChemicalDatabaseDialog, [&](plat::Dialog& dlg) {
        for (auto _ : state) {
            state.PauseTiming();
            prepare(dlg);
            state.ResumeTiming();
            if (!kit::click(dlg, button)) {
                state.SkipWithError("the button did not take the click");
                break;
            }
        }
        state.SetLabel("record " + kit::field(dlg, Id::RecordNumber));
    });
}

// Shows the record of this name (a search for it).
void ShowByName(plat::Dialog& dlg, const std::string& name) {
    kit::setField(dlg, Id::SearchName, name);
    kit::click(dlg, Id::Search);
    kit::setField(dlg, Id::SearchName, "");
}

void BM_DialogNext(benchmark::State& state) {
    ClickInDialog(state, Id::Next, [](plat::Dialog&) {});
}
BENCHMARK(BM_DialogNext)->Unit(benchmark::kMillisecond);

void BM_DialogLast(benchmark::State& state) {
    ClickInDialog(state, Id::Last, [](plat::Dialog&) {});
}
BENCHMARK(BM_DialogLast)->Unit(benchmark::kMillisecond);

// "Søke" for the name only the last record holds: the whole file is searched.
void BM_DialogSearch(benchmark::State& state) {
    ClickInDialog(state, Id::Search,
                  [](plat::Dialog& dlg) { kit::setField(dlg, Id::SearchName, "stoff nummer 100000"); });
}
BENCHMARK(BM_DialogSearch)->Unit(benchmark::kMillisecond);

// The stores on records in the middle (one after the other: a delete leaves no record of the
// name), the colour changed.
void BM_DialogStore(benchmark::State& state, int button) {
    int next = 50000;
    ClickInDialog(state, button, [&next](plat::Dialog& dlg) {
        ShowByName(dlg, "stoff nummer " + std::to_string(next++));
        kit::setField(dlg, Id::Colour, "endret");
    });
}
BENCHMARK_CAPTURE(BM_DialogStore, Save, Id::Save)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_DialogStore, Overwrite, Id::Overwrite)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_DialogStore, Delete, Id::Delete)->Unit(benchmark::kMillisecond)->Iterations(5);

// The phrase editor on a file of three phrases, the middle one 3 MB long: reading the category
// (its click) and inserting a phrase after the first ("After", which reads, checks and rewrites
// the file and shows the list again), each timed on its own.
void BM_PhraseListWithALongLine(benchmark::State& state, int button) {
    bench::KitSession session;
    bench::GeneratedDatabase database(10, SheetLength);
    LanguageCode = LanguageNorwegian;
    const std::vector<std::string> phrases = {"R1 Eksplosiv. ", std::string(3000000, 'x'), "R36 Irriterer. "};
    std::filesystem::create_directories("dats/datfiles/fastedit");
    kit::runAndClose(RunChemicalDatabaseDialog, [&](plat::Dialog& dlg) {
        kit::click(dlg, KjemikaliedatabaseId::DataSheet);
        kit::processEvents();
        if (!DataSheetWindow || !kit::click(*DataSheetWindow, DatabladId::QuickEdit)) return;
        kit::processEvents();
        if (!QuickEditWindow) return;
        Cwm_PLAKATDlg& editor = *QuickEditWindow;
        for (auto _ : state) {
            state.PauseTiming();
            WriteTextLines(PhraseCategoryFile(1), phrases);
            if (button == PlakatId::After) {
                kit::click(editor, PlakatId::Categories[1]);
                kit::setField(editor, PlakatId::NewPhrase, "R50 Giftig. ");
                kit::selectItem(editor, PlakatId::Phrases, 0);
            }
            state.ResumeTiming();
            kit::click(editor, button);
            kit::processEvents();
        }
        state.SetLabel(std::to_string(kit::listItems(editor, PlakatId::Phrases).size()) + " phrases listed");
    });
}
BENCHMARK_CAPTURE(BM_PhraseListWithALongLine, Category, PlakatId::Categories[1])
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_PhraseListWithALongLine, After, PlakatId::After)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
