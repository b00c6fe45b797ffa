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
#include <iterator>
#include <string>
#include <vector>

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
// The same for a message written out: no text is made unless the check fails (a target that
// checks thousands of values an input would spend its time making them).
inline void Check(bool holds, const char* what, const std::string& input) {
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
    for (const char* folder : {"dats/datfiles/atomdata", "dats/datfiles/atomdef", "dats/database", "dats/ftnmr",
                               "dats/pdbfiles", "dats/datfiles/fastedit"}) {
        std::filesystem::create_directories(folder);
    }
    // The folder goes when the run ends.
    static const std::string scratch = pattern;
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(scratch, ec);
    });
}

// The lines of an input text: split at line feeds, a CR before one dropped.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::size_t stop = end;
        if (stop > start && text[stop - 1] == '\r') --stop;
        lines.push_back(text.substr(start, stop - start));
        start = end + 1;
    }
    return lines;
}

// True when every byte of the lines is one a line of a file can hold as read: from 0x20 up
// (those 1252 leaves undefined too), a tab, or BEL (a multi-line field's line break). The program
// writes its files as 1252, and a rewritten file of such lines must read back as written,
// whatever its bytes happen to form. Another control byte comes only from a fuzzed file, never
// from typing, and may end a line: the file layer's tests cover those, and the targets check the
// round trips of such lines only.
inline bool Typed(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        for (unsigned char c : line) {
            if (c < 0x20 && c != '\t' && c != '\a') return false;
        }
    return true;
}

// The bytes of a file as they are on disk ("" when it cannot be read).
inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The disk path of a program path whose folders the scratch folder has ("dats\\x.dat" ->
// "dats/x.dat").
inline std::string Disk(std::string path) {
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    return path;
}

// Writes the bytes to a path relative to the working directory (as the disk spells it).
inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fuzz
