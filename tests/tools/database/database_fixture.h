// Database files for the tests: records built from a few fields, files written in the stored
// form (code page 1252, CR LF) into a scratch working directory.
#pragma once
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tools/database/browse_store.h"
#include "core/files/scratch_dir.h"
#include "settings/settings.h"

using Lines = std::vector<std::string>;
using Fields = std::map<int, std::string>;

// One record's 200 lines: the backslash line, the given fields, the data sheet line 199.
inline Lines RecordOf(const Fields& fields, const std::string& sheet = std::string()) {
    Lines lines(RecordLineCount);
    lines[0] = "\\";
    for (const auto& [line, text] : fields) lines[line - 1] = text;
    lines[FieldDataSheet - 1] = sheet;
    return lines;
}

// A database file's lines: the records and the closing backslash line.
inline Lines DatabaseOf(const std::vector<Lines>& records) {
    Lines lines;
    for (const Lines& r : records) lines.insert(lines.end(), r.begin(), r.end());
    lines.push_back("\\");
    return lines;
}

// Records named prefix1, prefix2, ... (field 3), each with its number as melting point.
inline Lines NumberedDatabase(const std::string& prefix, int count) {
    std::vector<Lines> records;
    for (int i = 1; i <= count; ++i)
        records.push_back(RecordOf({{FieldName, prefix + std::to_string(i)},
                                    {FieldMeltingPoint, std::to_string(i)}}));
    return DatabaseOf(records);
}

// A database file in memory, as the engine reads it.
inline DatabaseFileImage ImageOf(const Lines& lines) {
    DatabaseFileImage image;
    for (const std::string& l : lines) image.text += l + "\n";
    IndexDatabaseRecords(image);
    return image;
}

inline std::string Crlf(const Lines& lines) {
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\r\n";
    return bytes;
}

class DatabaseTest : public ScratchDirTest {
protected:
    void SetUp() override {
        ScratchDirTest::SetUp();
        LanguageCode = LanguageNorwegian;
        DatabaseSearchDefault = 2;
        DatabaseSearchTolerance = 1.1f;
        DatabaseSaveAfterRecord = 1;
        DatabaseAutoFormulaMass = 1;
        DatabaseFormulaOptions = 3;
        DatabaseFormulaTextMode = 0;
        FormulaMessageBuffer.clear();
        ChemicalRecord.Clear();
        DataSheetText.clear();
        HazardSymbolCodes = HazardSymbolCodeValues();
        PrepareDatabaseStep(DatabaseStepOpen);
    }
    void TearDown() override {
        LanguageCode = LanguageNorwegian;
        ReleaseDatabaseFiles();
        ScratchDirTest::TearDown();
    }

    static void WriteLines(const std::string& path, const Lines& lines) { WriteRaw(path, Crlf(lines)); }
    // Waits until a file written now gets another modification time than the file at `path`
    // has: where the file system's clock ticks coarsely (older kernels), an edit within one tick
    // of the last is indistinguishable by its stamp, which no program can rely on.
    static void WaitForTheFileClockToTick(const std::string& path) {
        namespace fs = std::filesystem;
        const fs::file_time_type last = fs::last_write_time(path);
        const std::string probe = path + ".tick";
        for (int i = 0; i < 2000; ++i) {
            WriteRaw(probe, "");
            if (fs::last_write_time(probe) != last) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        fs::remove(probe);
    }
    static Lines LinesOf(const std::string& path) {
        Lines lines;
        ReadTextLines(path, lines);
        return lines;
    }
};
