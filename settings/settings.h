// Process-wide settings values. Each value lives at a fixed line of dats\vornpar.dat; the tools
// read and change them in memory, and only Setup's "Save settings" writes the file.
#pragma once

// 47 Norwegian, 44 English (line 3). Code that finds 44 puts the English texts in place.
extern int LanguageCode;
