// The list editors' message texts: an upper-case heading, a blank line and the explanation.
#pragma once

// The selection is missing: English for language code 44, Norwegian otherwise.
const char* MissingHighlightText(int languageCode);
// The new key is already in the list: English for language code 44, Norwegian otherwise.
const char* DuplicationWarningText(int languageCode);
