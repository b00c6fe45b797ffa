// In-place operations on the text of a chemical equation, used to build a redox equation from
// two half-reactions and to tidy a balanced one. They tell a charge sign from a separating '+'
// only by the characters around it. Texts of any length and any number of species are handled.
#pragma once
#include <string>

// Joins L1=R1 and L2=R2 ('=' or '>') into L1+L2>R1+R2 without blanks; always 0. A half-reaction
// without a separator counts wholly as its left side.
int JoinHalfReactions(std::string& first, const std::string& second);

// Blanks out every "(aq)", "(g)", "(s)" and "(l)" (lower case only); answers the text length.
int RemovePhaseMarks(std::string& text);

// Blanks out electron terms ("2e-" with the '+' that joins it) after removing all blanks and
// putting one blank in front; always 0.
int RemoveElectronTerms(std::string& text);

// Removes the leading number of every species and writes the last side separator as '>';
// a text without '=' or '>' is left unchanged. Always 0.
int StripCoefficients(std::string& text);

// Writes the side separators and the separating '+' with a blank on each side (after removing
// all blanks); charge signs stay unspaced. Always 1.
int SpaceEquationOperators(std::string& text);

// Turns H+ or H3O+ with OH- of the same side into water. Answers 1 when no letter is left (the
// text then reads "   ? = ?"), else 0.
int MergeWaterIons(std::string& text);

// mode 0: merge equal species on each side, then cancel those on both sides; 1: merge only;
// 2: cancel only; 3: only rebuild the spaced text. Answers 1 when no letter is left (the text
// then reads "   ? = ?"), else 0.
int CancelCommonSpecies(int mode, std::string& text);
