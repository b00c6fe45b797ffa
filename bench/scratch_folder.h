// A scratch working directory for one benchmark: made under a base folder (the system's
// temporary folder unless told), worked in while it lives, then removed and the old working
// directory restored.
#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench {

class ScratchFolder {
public:
    explicit ScratchFolder(const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
        oldDir_ = std::filesystem::current_path();
        std::string pattern = (base / "vornat-bench-XXXXXX").string();
        if (::mkdtemp(&pattern[0]) == nullptr) std::abort();
        dir_ = pattern;
        std::filesystem::current_path(dir_);
    }
    ~ScratchFolder() {
        std::filesystem::current_path(oldDir_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

private:
    std::filesystem::path oldDir_, dir_;
};

}  // namespace bench
