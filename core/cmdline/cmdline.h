// The command-line word splitter and line reader. They report their limits through the formula
// message texts, so they live in a folder and library of their own above the formula parser.
#pragma once
#include <string>

// One word of a command text per call, position 0 on the first call (which appends a blank to
// the command). start receives the position the call began at; the position moves just past
// the word's ending blank. Returns word, empty at the end of the text. A command longer than
// 2048 characters is emptied, position set to 1, and message 18 reported ("2047 (csplit
// func.)").
std::string& csplit(std::string& command, std::string& word, int& position, int& start);

// Reads one line from standard input into buffer (without its line feed). Returns capacity
// minus the characters read; a line of more than capacity characters empties buffer, reports
// message 18 ("capacity (igetstr func.)") and gives a negative result. Capacity 0 or less reads
// nothing.
int igetstr(std::string& buffer, int capacity);
