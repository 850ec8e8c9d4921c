// The VCOM's page frame: the renderer's entry over the page catalogue -3..68, the page header with
// its fault line, the entry writer that centres on 40 columns, the function-key flags a page
// enables, the readiness rows and the Confirm Exit page that RST opens over a page.
#pragma once

namespace vt {

constexpr int kVcomCentre = -1;    // the column of a centred entry
constexpr int kVcomFirstPage = -3;
constexpr int kVcomLastPage = 68;
constexpr int kVcomConfirmExit = 68;
constexpr int kVcomKeyRst = 10;

// Function-key masks for VcomKeys: bit n-1 enables Fn (n = 1..9), kVcomRst enables RST.
constexpr int VcomF(int n) { return 1 << (n - 1); }
constexpr int kVcomRst = 1 << 9;

// Rebuilds the screen for CurrentPage: nothing but an empty screen with the device off, nothing at
// all while a message is displayed, no change for an id outside -3..68; else the page.
void DrawVcomPage();
// Begins the screen for `page` and writes row 0 (date, title one column right of centre, time) and
// the fault line of row 1.
void WriteVcomPageHeader(const char* title, int page);
// Appends one entry at row and column (kVcomCentre: column (40 - length) / 2). The new count.
int VcomText(int row, int column, const char* text, int colour);
int VcomLine(int row, int column, const char* text);  // green
// printf-style forms of the two.
int VcomTextF(int row, int column, int colour, const char* format, ...) __attribute__((format(printf, 4, 5)));
// Enables the keys of the mask (F1..F9 and RST), disables the others; the further key unchanged.
void VcomKeys(int mask);
// Hides rows startRow .. startRow + count - 1 and writes the first readiness lines there, white, at
// the column; OverrideOffered tells whether a written line may be overridden.
void WriteReadinessRows(int startRow, int count, int column);

// The page the pilot is about to leave while Confirm Exit (68) is shown.
extern int VcomExitPage;

// The VCOM's own handling of a key on a page (declared in Device/PageRenderer.h): RST on a page
// that offers other keys opens Confirm Exit over it, whose F1 hands RST to the kept page and F9
// returns to it; Select Location's F-keys become the shared case's airport codes; the pages before a
// flight act on their own keys (VcomStartPageCode). Every other key runs the shared case from here;
// one that would open a page the VCOM lacks (69..77) leaves the VCOM on its page, drawn again.
// Returns 1: the shared processor has nothing left to do.
int VcomPageCode(int page, int* code);

void ResetVcomState();

}  // namespace vt
