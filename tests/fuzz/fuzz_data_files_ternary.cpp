// The ternary plot's reader for fuzz_data_files.
#include <string>
#include <vector>

#include "core/records/record_texts.h"
#include "fuzz/fuzz_support.h"
#include "settings/settings.h"
#include "tools/ternary/ternary_experiment.h"

void ReadTernaryExperiments(const std::string& content, const std::string& input) {
    std::string path = ExperimentFilePath(LanguageCode);
    const std::string programPath = path;
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    fuzz::WriteFile(path, content);
    std::vector<std::string> names;
    const FileStatus status = ReadExperimentNames(programPath, names);
    if (status != FileOk && status != FileMissing) {
        fuzz::Check(!FileReadErrorText(LanguageCode, programPath, status).empty(),
                    "a refused file without a message", input);
    }
    ExperimentRecord record;
    if (!names.empty()) LoadExperiment(programPath, names.front(), record);
}
