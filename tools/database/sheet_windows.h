// The data sheet window and the quick phrase editor open each other: their openers, kept apart
// from the two window classes so that neither dialog's source needs the other's header.
#pragma once

namespace plat {
class Window;
}

class Cwm_DatabladDlg;
class Cwm_PLAKATDlg;

// Shows and focuses the data sheet window, creating it over parent when there is none. Answers
// the window; null after "Cannot create dialog box DATABLAD" when it cannot be created.
Cwm_DatabladDlg* OpenDataSheetDialog(plat::Window* parent);
// Opens or brings the data sheet to the front and appends a pending phrase transfer, as every
// activation does.
void CallDataSheetDialog(plat::Window* parent);

// Shows and focuses the quick phrase editor, creating it over parent when there is none.
// Answers the window; null after "Cannot create dialog box PLAKAT" when it cannot be created.
Cwm_PLAKATDlg* OpenQuickEditDialog(plat::Window* parent);
