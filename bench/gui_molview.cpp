// The 3-D molecule viewer opened (offscreen, through the test kit) on a generated protein of
// 100,000 atom records as its default molecule: the file is read, the kept atoms centred and
// scaled, the warning about the atoms left out answered and the molecule drawn once.
//
// Before the viewer centred and scaled on the kept atoms, such a file showed a blank window.
// Goal: under 0.2 s.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/kit_session.h"
#include "kit/list_files.h"
#include "settings/settings.h"
#include "tools/plot/molview.h"

namespace {

// A PDB file of n atoms scattered through a ball of radius 40, as a globular protein's atom
// records lie.
void WriteProtein(const std::string& path, int n) {
    static const char* const names[] = {" N  ", " CA ", " C  ", " O  ", " CB "};
    std::ofstream out(path, std::ios::binary);
    out << "COMPND    GENERATED PROTEIN\r\n";
    char line[100];
    unsigned seed = 2024;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return ((seed >> 8) & 0xFFFF) / 32768.0 - 1.0;  // -1 .. 1
    };
    for (int i = 0; i < n; ++i) {
        double x, y, z;
        do {
            x = next(), y = next(), z = next();
        } while (x * x + y * y + z * z > 1);
        std::snprintf(line, sizeof line, "ATOM  %5d %-4s ALA A%4d    %8.3f%8.3f%8.3f  1.00  0.00\r\n", i % 100000,
                      names[i % 5], (i / 5) % 10000, 40 * x, 40 * y, 40 * z);
        out << line;
    }
    out << "END\r\n";
}

void BM_OpenViewerOn100000Atoms(benchmark::State& state) {
    bench::KitSession session;
    std::filesystem::create_directories("dats/pdbfiles");
    std::filesystem::copy_file(std::string(VORNAT_SOURCE_DIR) + "/dats/mwpara.dat", "dats/mwpara.dat");
    WriteProtein("dats/pdbfiles/vornat.pdb", static_cast<int>(state.range(0)));
    LanguageCode = LanguageNorwegian;
    for (auto _ : state) {
        kit::runAndClose(RunMoleculeViewerDialog, [](plat::Dialog& dlg) {
            kit::activate(dlg);
            benchmark::DoNotOptimize(kit::capture(dlg));
        });
    }
}
BENCHMARK(BM_OpenViewerOn100000Atoms)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
