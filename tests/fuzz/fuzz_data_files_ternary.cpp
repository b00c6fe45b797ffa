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
    const ListFileFormat format = ExperimentListFormat(LanguageCode);
    std::vector<std::string> names;
    const FileStatus status = ReadListKeys(format, names);
    if (status != FileOk && status != FileMissing) {
        fuzz::Check(!FileReadErrorText(LanguageCode, programPath, status).empty(),
                    "a refused file without a message", input);
    }
    Record fields;
    if (!names.empty() && FindListRecord(format, names.front(), fields)) ReadExperimentRecord(fields);
}
