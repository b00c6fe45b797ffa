// Shared by the libFuzzer targets: the input as text, a scratch working directory for targets
// that read files, and the answer checks, which abort (a finding, like a crash) when an answer
// is wrong.
#pragma once
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzz {

inline std::string Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Stops the run with the finding's description; libFuzzer keeps the input as a crash.
[[noreturn]] inline void Finding(const std::string& what, const std::string& input) {
    std::fprintf(stderr, "WRONG ANSWER: %s\ninput: %s\n", what.c_str(), input.c_str());
    std::abort();
}

inline void Check(bool holds, const std::string& what, const std::string& input) {
    if (!holds) Finding(what, input);
}

// Makes a fresh temporary folder the working directory, once per process, with the data
// folders the readers look in.
inline void EnterScratchFolder() {
    static bool entered = false;
    if (entered) return;
    entered = true;
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vornat-fuzz-XXXXXX").string();
    if (!::mkdtemp(&pattern[0])) std::abort();
    std::filesystem::current_path(pattern);
    for (const char* folder : {"dats/datfiles/atomdata", "dats/datfiles/atomdef", "dats/database",
                               "dats/ftnmr", "dats/pdbfiles"}) {
        std::filesystem::create_directories(folder);
    }
    // The folder goes when the run ends.
    static const std::string scratch = pattern;
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(scratch, ec);
    });
}

// Writes the bytes to a path relative to the working directory (as the disk spells it).
inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fuzz
