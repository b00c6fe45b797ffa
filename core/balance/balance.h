// The chemical equation balancer: splits an equation at '>' and '+', parses every species with
// dcalk, searches whole-number coefficients within the balance limits, and writes the balanced
// equation and a table of moles and grams (in energy mode also the reaction enthalpy and
// entropy from dats\datfiles\atomdata\thermody.dat). Failures leave their message in
// FormulaMessageBuffer in the language of LanguageCode.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Status codes of the balancer (the message number handed to FormatFormulaError in brackets).
enum BalanceStatus : int {
    BalanceOk = 0,
    BalanceElementOnlyFirst = 1,   // an element only on the first processing side (26)
    BalanceElementOnlySecond = 2,  // an element only on the second processing side (26)
    BalanceSpeciesTooLong = 3,     // a species of 40 or more characters (17, "40")
    BalanceBadInput = 4,           // empty (11), no '>' (14), unreadable species (15/14), > 30 (16)
    BalanceNoSolution = 5,         // no coefficients within the limits, or no exact balance (27)
    BalanceTooManySpecies = 6,     // more than 12 species, 6 in the dissociation form (31)
    BalanceResultTooLong = 7,      // the balanced equation would not fit the caller's limit (18)
    BalanceTooManyGroups = 8,      // 9 or more groups, 5 in the dissociation form (32)
    BalanceSeveralArrows = 9,      // more than one '>' (1)
    BalanceWorkLimit = 10,         // the search ran out of its fixed budget of work (28)
    BalanceBracketMismatch = 22,   // unequal numbers of opening and closing brackets (50)
    BalanceAfterPhaseMark = 23,    // something other than the species end after a phase mark (52)
};

// The longest species text the balancer reads; a longer one fails with status 4 (16).
constexpr std::size_t BalanceSpeciesTextLimit = 30;

// The callers' equation buffers hold 255 characters and the terminator.
constexpr std::size_t BalanceEquationLimit = 255;

// Balances equation (blanks already removed). Answers 0 with equation replaced by the balanced
// text (" + " and " = ", in energy mode followed by the heat term) and table filled with one row
// per species; any other status is a failure with its message in FormulaMessageBuffer, table
// untouched and equation holding the split text. dH, dS and the missing flags are only added to
// or set (the caller zeroes them); energyFlag 1 reads thermody.dat. A balanced text longer than
// equationLimit fails with status 7.
int BalanceChemicalEquation(uint8_t mode, uint8_t& dHMissing, uint8_t& dSMissing, int energyFlag,
                            int minLimit, int midLimit, int maxLimit, float& dH, float& dS,
                            std::string& equation, std::string& table,
                            std::size_t equationLimit = BalanceEquationLimit);

// The same balancer for at most 6 species and 4 groups; writes the balanced text without
// blanks ("Ag2CrO4=2Ag++CrO4--") and the heat term as "+" or "-" with the value.
int BalanceDissociationEquation(uint8_t mode, uint8_t& dHMissing, uint8_t& dSMissing,
                                int energyFlag, int minLimit, int midLimit, int maxLimit,
                                float& dH, float& dS, std::string& equation, std::string& table,
                                std::size_t equationLimit = BalanceEquationLimit);

// Cuts equation in place into species: separators and '>' become blanks, phase marks are taken
// off into phases (one entry per species), starts gets each species' offset, reactants and
// products are added to. Answers 0, or 4, 9, 22 or 23 (the last problem found) with its message.
int SplitEquationText(std::string& equation, std::vector<std::string>& phases,
                      std::vector<std::size_t>& starts, int& reactants, int& products);
