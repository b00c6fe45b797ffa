// A fresh, empty working directory for one test: created under the system's temporary folder,
// made the working directory, and removed (with the old working directory restored) afterwards.
#pragma once
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// What another program that takes no lock does to a file: writes it in place (open, empty,
// write), as a text editor or a script does, or writes a new file and renames it over the old.
// 0 when done (a number for the step that failed otherwise), for a child process's answer.
inline int WriteWithoutLock(const char* path, const std::string& bytes, bool byRename) {
    const std::string temporary = std::string(path) + ".editor";
    const int fd = ::open(byRename ? temporary.c_str() : path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return 1;
    const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    if (::close(fd) != 0 || !written) return 2;
    return byRename && ::rename(temporary.c_str(), path) != 0 ? 3 : 0;
}

class ScratchDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        oldDir_ = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "vornat-XXXXXX").string();
        ASSERT_NE(::mkdtemp(&pattern[0]), nullptr);
        dir_ = pattern;
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        std::filesystem::current_path(oldDir_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Exact bytes in and out of a file, relative to the scratch directory.
    static void WriteRaw(const std::string& path, const std::string& bytes) {
        std::filesystem::path p(path);
        if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    static std::string ReadRaw(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void MakeReadOnly(const std::string& path) { ::chmod(path.c_str(), 0444); }
    // Number of entries in a folder (to see that no temporary file was left behind).
    static int CountEntries(const std::string& folder) {
        int n = 0;
        for (auto& e : std::filesystem::directory_iterator(folder)) (void)e, ++n;
        return n;
    }

    std::filesystem::path oldDir_;
    std::filesystem::path dir_;
};
