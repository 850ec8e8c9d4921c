// The page renderer frame: the unpowered screen, the MENU overlay page and the dispatch by page,
// the page header with its alert line, and small line builders that several pages share.
#pragma once
#include "Record/LoggedFlight.h"

namespace vt {

// Rebuilds the screen table for the current page and binds its keys; always marks the screen.
// Returns the page drawn (-1 with the device off, 0 for the MENU overlay). In the VCOM build the
// powered device's pages are drawn by the VCOM's renderer (DrawVcomPage).
int DrawVcduPage();
// The VCOM's page renderer (Vcom/VcomFrame.cpp); VcomDrawCount counts its calls.
void DrawVcomPage();
extern int VcomDrawCount;
// The VCOM's own handling of a key before the shared page cases (Vcom/VcomFrame.cpp): 1 when it took
// the key; it may change the code to the one the shared case expects for the same action.
int VcomPageCode(int page, int* code);
// Begins the table for `page` and writes the header rows 0 and 1 ("%d/%d" of subPage over count).
void WritePageHeader(int subPage, int subPageCount, const char* title, int page);
// "HOT Remaining: %02d:%02d" of the de-icing holdover time, centred, large.
void HotRemainingLine(int row, int colour);
// DescribeFlight, the one-line description of the flight: Record/LoggedFlight.h.
// "Last Service: " with the kind (1 drink, 2 snack, 3 meal) and "- %dM".
void LastServiceLine(char* out, int size, int kind, int minutesSince);

constexpr int kHeaderTexts = 6;
constexpr int kHeaderTextSize = 40;
// The texts the header of the previous page remembered; emptied by each header.
extern char HeaderTexts[kHeaderTexts][kHeaderTextSize];
extern int PageParkingBrake;  // the parking brake as the renderer read it for the pages
extern int PageDrawCount;     // DrawVcduPage calls (a page drawn, for the gauge's tests)

void ResetPageRendererState();

}  // namespace vt
