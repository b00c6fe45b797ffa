// Values the calculators share with other tools.
#pragma once

// 1 after a list file that another open tool shows was rewritten (saved equations, named
// formulas, redox data, thermochemistry equations); tools that show such a list reload it on
// their next activation and clear it. 0 at start.
extern int DataListChangedFlag;

// 1 while the formula information window is open, so the chemical database refreshes it.
extern int FormulaInfoActive;
