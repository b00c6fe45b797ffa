// What the Balance tool and the formula information window compute, apart from their windows:
// the texts they show for a typed equation or a formula.
#pragma once
#include <string>

// The engines' tables end every row with a blank and a line feed; a multi-line edit field wants
// CR LF. Turns the character just before every line feed (except one at the very start) into a
// carriage return.
void TableLineEndsForEdit(std::string& table);

// The equation as the balancer takes it: every character of code 32 or less removed (bytes
// above 127 stay).
std::string StripEquationText(const std::string& typed);

// Balances a typed equation with the balance limits of the settings. On success (answer 0)
// shown is the balanced equation and table the table of moles and grams with CR LF row ends;
// otherwise shown is the balancer's message and table is empty. Leaves the unspecified-error
// text (code 99) in FormulaMessageBuffer either way.
int BalanceTypedEquation(const std::string& typed, std::string& shown, std::string& table);

// Formula mass (or mass or amount of a prefixed formula) and composition of a formula, taken
// as it stands. True on success with result and table (CR LF row ends) filled; false with
// result holding the parser's message and table empty. Leaves the code-99 text in
// FormulaMessageBuffer either way.
bool ComputeFormulaInfo(const std::string& formula, std::string& result, std::string& table);
