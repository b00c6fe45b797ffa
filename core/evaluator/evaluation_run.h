// Shared by the entry points and the integration (not part of the evaluator's contract): one
// evaluation of prepared text with the x (and y) assignments written in front of it.
#pragma once
#include <string>

// Sets AngleFactor: radians for a non-zero flag, degrees otherwise.
void SetAngleMode(int radiansFlag);
// Evaluates "(x=%g)*0+" (and "(y=%g)*0+" when twoVariables) followed by prepared. x and y reach
// the expression with six significant digits, or with fullPrecision exactly (the shortest text
// that reads back as the same double); roundedX receives the x the expression saw.
// Returns EvaluatorError.
int EvaluateAt(const std::string& prepared, bool twoVariables, double x, double y,
               double& result, double* roundedX = nullptr, bool fullPrecision = false);
