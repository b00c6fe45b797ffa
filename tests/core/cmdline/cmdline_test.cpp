#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/cmdline/cmdline.h"
#include "core/formula/formula.h"
#include "settings/settings.h"

TEST(Csplit, SplitsWordsAndReportsStarts) {
    std::string command = "find  NaCl";
    std::string word;
    int position = 0, start = -1;
    EXPECT_EQ(csplit(command, word, position, start), "find");
    EXPECT_EQ(start, 0);
    EXPECT_EQ(csplit(command, word, position, start), "NaCl");
    EXPECT_EQ(start, 5);
    EXPECT_EQ(csplit(command, word, position, start), "");
    EXPECT_EQ(start, 11);
    EXPECT_EQ(csplit(command, word, position, start), "");  // stays at the end
}

TEST(Csplit, LongCommandIsEmptiedWithMessage18) {
    LanguageCode = LanguageEnglish;
    std::string command(2049, 'x');
    std::string word = "stale";
    int position = 0, start = -1;
    FormulaMessageBuffer.clear();
    EXPECT_EQ(csplit(command, word, position, start), "");
    EXPECT_TRUE(command.empty());
    EXPECT_EQ(position, 1);
    EXPECT_EQ(FormulaMessageBuffer, "Error 18 :Number of characters must not exceed 2047 (csplit func.) !");
    LanguageCode = LanguageNorwegian;
}

TEST(Csplit, CommandOfExactly2048CharactersIsSplitWhole) {
    std::string command = std::string(1000, 'a') + " " + std::string(1047, 'b');
    std::string word;
    int position = 0, start = 0;
    FormulaMessageBuffer.clear();
    EXPECT_EQ(csplit(command, word, position, start), std::string(1000, 'a'));
    EXPECT_EQ(csplit(command, word, position, start), std::string(1047, 'b'));
    EXPECT_TRUE(FormulaMessageBuffer.empty());
}

TEST(Igetstr, ReadsLinesAndRefusesLongOnes) {
    std::string path = (std::filesystem::temp_directory_path() / "vornat-input-XXXXXX").string();
    int fd = ::mkstemp(&path[0]);
    ASSERT_GE(fd, 0);
    ::close(fd);
    {
        std::ofstream in(path, std::ios::binary);
        in << "hello\r\n"
           << "toolongline\n"
           << "next\n"
           << "last";
    }
    ASSERT_NE(std::freopen(path.c_str(), "r", stdin), nullptr);
    LanguageCode = LanguageEnglish;
    std::string buffer;
    EXPECT_EQ(igetstr(buffer, 10), 5);
    EXPECT_EQ(buffer, "hello");
    FormulaMessageBuffer.clear();
    EXPECT_EQ(igetstr(buffer, 5), 5 - 11);  // the whole line is read and dropped
    EXPECT_EQ(buffer, "");
    EXPECT_EQ(FormulaMessageBuffer, "Error 18 :Number of characters must not exceed 5 (igetstr func.) !");
    EXPECT_EQ(igetstr(buffer, 0), 0);  // reads nothing
    EXPECT_EQ(igetstr(buffer, 4), 0);
    EXPECT_EQ(buffer, "next");
    EXPECT_EQ(igetstr(buffer, 10), 6);  // a last line without a line feed
    EXPECT_EQ(buffer, "last");
    EXPECT_EQ(igetstr(buffer, 10), 10);  // end of input
    EXPECT_EQ(buffer, "");
    LanguageCode = LanguageNorwegian;
    std::filesystem::remove(path);
}
