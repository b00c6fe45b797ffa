// Values the periodic table shares with the element properties window.
#pragma once

// The atomic number of the element clicked last in the periodic table; 0 at start.
extern int SelectedElementZ;
