// The document viewer.
#include "Administrator/Operations/DocumentViewer.h"

#include <cstdio>

#include "Administrator/Shell/AdminDialogs.h"
#include "Administrator/Shell/DialogUtilities.h"
#include "Administrator/Shell/GaugeLink.h"
#include "Administrator/Shell/ModuleLifecycle.h"
#include "Administrator/Shell/ReleaseText.h"

namespace vt {

// Shows the release text held in ReleaseView in a modal dialog and takes the pilot's answer.
// RunReleaseViewer starts the dialog, whose procedure fills the text box through ViewerText and
// passes each button's exit through Close. Approval leaves through SwitchRequests, and printing
// goes through PrintTextBuffer.
DocumentViewerRec DocumentViewer;

namespace {

constexpr int kTextEdit = 1018, kApprove = 3, kOk = 1, kPrint = 2;

char ShownText[kViewerTextLimit + 1];

// Open is cleared before the dialog ends, so a caller that continues after it finds the viewer
// closed.
void Close(vplat::WindowHandle dialog, intptr_t result) {
  DocumentViewer.Open = 0;
  vplat::DialogEnd(dialog, result);
}

}  // namespace

int ViewerText(const char* document, char* out, int size) {
  // One place is kept for the terminator, so size must be at least 1. "A\nB" comes out as four
  // characters; a cut can fall between a carriage return and its line feed.
  int limit = size - 1 < kViewerTextLimit ? size - 1 : kViewerTextLimit;
  int n = 0;
  for (const char* p = document; *p && n < limit; ++p) {
    if (*p == '\n') {
      out[n++] = '\r';
      if (n >= limit) break;
    }
    out[n++] = *p;
  }
  out[n] = 0;
  return n;
}

intptr_t VT_WINDOW_CALL DocumentViewerDlgProc(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam,
                                              intptr_t) {
  switch (message) {
    case vplat::kWmInitDialog: {
      ReportWriteFailure();
      DocumentViewer.Open = 1;
      int hasText = ReleaseView.Text[0] != 0;
      if (hasText) {
        ViewerText(ReleaseView.Text, ShownText, sizeof ShownText);
        vplat::ItemSetText(dialog, kTextEdit, ShownText);
      } else {
        vplat::ItemSetText(dialog, kTextEdit, kNoDocumentText);
      }
      vplat::ItemEnable(dialog, kPrint, hasText);
      // Approve is offered just for a real text that is not yet approved.
      vplat::ItemEnable(dialog, kApprove, hasText && !SwitchRequests.ReleaseApproved);
      return 1;
    }
    case vplat::kWmCommand:
      switch (vplat::CommandId(wParam)) {
        case kOk:
          Close(dialog, kOk);
          return 1;
        case kPrint:
          if (ReleaseView.Text[0]) {
            // The print takes the release text itself, without the added carriage returns of
            // ShownText.
            std::snprintf(PrintTextBuffer, sizeof PrintTextBuffer, "%s", ReleaseView.Text);
            PrintText(AdminShell.Instance, dialog);
          }
          Close(dialog, kPrint);
          return 1;
        case kApprove:
          SwitchRequests.ReleaseApproved = 1;
          vplat::ItemEnable(dialog, kApprove, 0);
          Close(dialog, kApprove);
          return 1;
        default:
          return 0;
      }
    default:
      return 0;
  }
}

void RunReleaseViewer(vplat::WindowHandle owner) {
  RegisterAdminDialogs();
  vplat::DialogRun(AdminShell.Instance, kDialogViewer, owner, DocumentViewerDlgProc, 0);
}

void ResetDocumentViewerState() { DocumentViewer = DocumentViewerRec{}; }

}  // namespace vt
