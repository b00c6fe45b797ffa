// The NMR workspace: 2046 numbered slots, each one complex data set (an FID or a spectrum) with
// its acquisition and processing values, and the values shared by all slots. One process-wide
// block, used from the UI thread only. The readers (nmr_files.h), the operations
// (nmr_processing.h) and the command interpreter (nmr_commands.h) all work on it.
#pragma once
#include <string>
#include <vector>

#ifdef VORNAT_NMR_SLOT_COUNT
constexpr int NmrSlotCount = VORNAT_NMR_SLOT_COUNT;  // the fuzz build's small workspace
#else
constexpr int NmrSlotCount = 2046;
#endif
// The largest data set a slot holds: files, `set`, zero filling and the transform stay within it.
constexpr int NmrMaxPoints = 131072;
constexpr int NmrWindowCurvePoints = 256;

struct NmrSlot {
    int si = 0;    // points of the real array; the working size of every operation
    int siIm = 0;  // points of the imaginary array (every setter keeps it equal to si)
    int resi = 0;  // when positive, a reader keeps at most this many points
    // The data. An operation works on the first si values and refuses a slot whose arrays are
    // shorter than si (possible after the command `si`).
    std::vector<double> real, imag;
    double ph0 = 0;        // zero-order phase applied so far, degrees
    double ph1 = 0;        // first-order phase applied so far, degrees across the data set
    double piv = 0;        // pivot of the first-order phase, a point index
    double lb = 0;         // line broadening of the apodization windows, Hz
    double sw = 0;         // spectral width, Hz
    double frequency = 0;  // spectrometer frequency, MHz (kept by a reset)
    double offset = 0;     // frequency of the centre point, Hz (kept by a reset)
    double aq = 0;         // acquisition time, s (si / sw, set by the 32-bit reader)
    double zoomFrom = 0, zoomTo = 0;  // shown point range; both 0 show everything
    // Plot geometry per part (0 real, 1 imaginary) and, for the zero line, per display mode.
    double plotLeft[2] = {0.02, 0.02};
    double plotRight[2] = {0.98, 0.98};
    int baselineY[2][3] = {{267, 267, 178}, {267, 267, 400}};
    // Baseline statistics (CorrectNmrBaseline): largest, smallest, mean of the last tenth.
    float partMax[2] = {0, 0}, partMin[2] = {0, 0}, tailMean[2] = {0, 0};
    // Counts every change of the data other than by an apodization window, so a window is never
    // applied from a saved copy of data that have since been replaced.
    unsigned long dataVersion = 0;
};

struct NmrWorkspaceBlock {
    NmrSlot slots[NmrSlotCount];
    int work = 0;  // the current slot: every command and window action works on it
    int dm = 0;    // display mode: 0 real part, 1 imaginary part, 2 both
    float scf[2][3] = {{0.49f, 0.49f, 0.3f}, {0.49f, 0.49f, 0.3f}};  // plot scale, part and mode
    // Phase and line-broadening increments not yet applied, and the pivot for the next phase
    // correction.
    double pendingPh0 = 0, pendingPh1 = 0, pendingPivot = 0, pendingLb = 0;
    double setValue = 1.0;  // fill value of `set` and of slots made by gexp, gsin and gf
    double mulValue = 0;
    double gexpScale = 0, gexpDecay = 0;
    double gsinAmplitude = 0, gsinCycles = 0, gsinShift = 0;
    bool applyToAllSlots = false;  // "/g" before a command
    // The copy the apodization windows start from (SaveNmrApodizationCopy): valid only for the
    // slot and data version it was taken from.
    std::vector<double> savedRe, savedIm;
    bool savedValid = false;
    int savedSlot = 0;
    unsigned long savedVersion = 0;
    // The apodization window drawn over the data, scaled to the data, per part.
    double windowCurve[2][NmrWindowCurvePoints] = {};

    NmrSlot& current() { return slots[work]; }
};

extern NmrWorkspaceBlock NmrWorkspace;

// Back to an empty workspace: every slot's data freed and its values reset (frequency, offset and
// the baseline statistics kept), current slot 0, display mode 0, scale factors 0.49/0.49/0.3, no
// saved copy. The pending values, the command arguments and the window curve keep their values.
void ResetNmrWorkspace();

// Replaces the current slot's arrays by new ones of si and siIm zeros.
void AllocateNmrSlotArrays();

// Frees the data of every slot and the saved copy.
void FreeNmrBuffers();

// Notes that a slot's data changed (see NmrSlot::dataVersion).
void MarkNmrSlotChanged(NmrSlot& slot);

// Empty when the current slot can be worked on; otherwise why not (empty slot, or si larger than
// its arrays), as a sentence for the answer text.
std::string NmrSlotProblem();
