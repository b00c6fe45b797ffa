// Values the chemical database shares with other tools.
#pragma once
#include <string>

// The formula of the chemical the database shows, at most 49 characters; the formula
// information window computes from it on every activation.
extern std::string CurrentChemicalFormula;
