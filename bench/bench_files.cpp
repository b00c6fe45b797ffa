// Speed of the file layer on the files the program reads and writes most: lists of some hundred
// bytes to some tens of kilobytes (the shipped lists are mostly 1 to 60 kB). Every list command
// reads its file and rewrites it, every tool reads its data files when it opens, and the fuzz
// targets read and write a few files for every input, so a fixed cost per file (a buffer of a
// megabyte filled whatever the file's size took twice the time of a small file's read) shows
// everywhere.
//
// The files live in a scratch folder under /dev/shm where it can be written (else the system's
// temporary folder): a save waits for the disk, which on a disk would be most of a write's time.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/scratch_folder.h"
#include "core/files/files.h"

namespace {

// A scratch working directory in memory where it can be had (see above).
class ScratchFolder : public bench::ScratchFolder {
public:
    ScratchFolder() : bench::ScratchFolder(Base()) { std::filesystem::create_directories("dats/datfiles/atomdata"); }

private:
    static std::filesystem::path Base() {
        const std::filesystem::path shm = "/dev/shm";
        return ::access(shm.c_str(), W_OK) == 0 ? shm : std::filesystem::temp_directory_path();
    }
};

const char* const ListPath = "dats\\datfiles\\atomdata\\balequ.dat";

// Lines of an equation list, about `bytes` bytes in all.
std::vector<std::string> ListOfSize(size_t bytes) {
    std::vector<std::string> lines;
    for (size_t size = 0; size < bytes;) {
        lines.push_back("K2Cr2O7+FeSO4+H2SO4>Cr2(SO4)3+Fe2(SO4)3+K2SO4+H2O " + std::to_string(lines.size()));
        size += lines.back().size() + 2;
    }
    return lines;
}

std::string TextOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// A read of a list of about range(0) bytes, as lines or as one text.
template <typename Result>
void BM_Read(benchmark::State& state, FileStatus (*read)(const std::string&, Result&, std::uint64_t)) {
    const ScratchFolder folder;
    WriteTextLines(ListPath, ListOfSize(static_cast<size_t>(state.range(0))));
    Result result;
    for (auto _ : state) {
        if (read(ListPath, result, DataFileSizeLimit) != FileOk) state.SkipWithError("the file was not read");
        benchmark::DoNotOptimize(result.data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK_CAPTURE(BM_Read, ReadTextLines, &ReadTextLines)
    ->Arg(200)
    ->Arg(4 << 10)
    ->Arg(64 << 10)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Read, ReadTextFile, &ReadTextFile)
    ->Arg(200)
    ->Arg(4 << 10)
    ->Arg(64 << 10)
    ->Unit(benchmark::kMicrosecond);

// A whole save of a list of about range(0) bytes, from its lines or from one text: the hold on
// the file, the temporary file written and synced, the rename.
template <typename Content>
void BM_Write(benchmark::State& state, FileStatus (*write)(const std::string&, const Content&),
              Content (*content)(const std::vector<std::string>&)) {
    const ScratchFolder folder;
    const Content written = content(ListOfSize(static_cast<size_t>(state.range(0))));
    for (auto _ : state)
        if (write(ListPath, written) != FileOk) state.SkipWithError("the file was not written");
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
std::vector<std::string> LinesOf(const std::vector<std::string>& lines) { return lines; }
BENCHMARK_CAPTURE(BM_Write, WriteTextLines, &WriteTextLines, &LinesOf)
    ->Arg(200)
    ->Arg(4 << 10)
    ->Arg(64 << 10)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Write, WriteTextFile, &WriteTextFile, &TextOf)
    ->Arg(200)
    ->Arg(4 << 10)
    ->Arg(64 << 10)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
