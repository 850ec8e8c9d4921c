// The document viewer (dialog 160): shows the release view's text (the release preview of the
// Flight Dispatch page, or the flight's release opened from the add-on menu), prints it, and lets
// the pilot approve the release, which the gauges learn through the switch requests.
#pragma once
#include <cstdint>

#include "Platform/Api/Dialogs.h"

namespace vt {

// At most this many characters are shown, the added carriage returns included.
constexpr int kViewerTextLimit = 32000;
constexpr const char* kNoDocumentText = "(Document is not available at this time)";

struct DocumentViewerRec {
  int32_t Open = 0;  // set while the viewer is up (View Release does nothing meanwhile)
};
extern DocumentViewerRec DocumentViewer;

intptr_t VT_WINDOW_CALL DocumentViewerDlgProc(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam,
                                              intptr_t lParam);
// Runs the viewer modally over the release view's text.
void RunReleaseViewer(vplat::WindowHandle owner);
// The text the viewer shows for a document: line feeds as carriage return and line feed, cut at
// kViewerTextLimit characters. Returns its length.
int ViewerText(const char* document, char* out, int size);

void ResetDocumentViewerState();

}  // namespace vt
