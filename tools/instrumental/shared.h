// Values the Spectroscopy dialog shares with its reference list editors.
#pragma once

// Which reference list the editor opened next edits: set by the Spectroscopy dialog's editor
// buttons just before the editor opens, read by the shift list editor when it opens (3 the
// H[1] list, 4 the C[13] list). Not saved; 0 at start.
extern int SpectroscopyEditorMode;
constexpr int IrEditorMode = 1, H1EditorMode = 3, C13EditorMode = 4;  // 2 was a UV list
