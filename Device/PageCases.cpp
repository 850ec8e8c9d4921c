// The page cases (PageCases.h).
#include "Device/PageCases.h"

#include "Device/LoadingPages.h"
#include "Device/PendingDevice.h"

namespace vt {

void ProcessPageCode(int page, int code) {
  if (LoadingPageCode(page, code)) return;
  ProcessOtherPageCode(page, code);
}

void DrawPageCase(int page) {
  if (DrawLoadingPage(page)) return;
  DrawOtherPageCase(page);
}

}  // namespace vt
