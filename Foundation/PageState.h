// The device's page state that every room reads or sets: the current page and its sub-page, the
// offline mode, and the request that the gauge repaint its screen. Low so the monitor, the link and
// the papers can read and set them without the device's page model (Device/PageModel.h), which
// includes this. Saved with the flight state.
#pragma once

namespace vt {

// Page ids: 0..77 the device's pages, 98 the message list, 99 one message, -1 the sign-on page,
// -2 and -3 pages of the VCOM build.
constexpr int kPageSignOn = -1;
constexpr int kPageMessageList = 98;
constexpr int kPageMessage = 99;
constexpr int kNoReturnPage = -1;

// The loading pages the monitor's pushback opens: the load's progress and its abort.
constexpr int kPageLoadProgress = 21;
constexpr int kPageLoadAborted = 45;

// The cockpit view, page 75's first screen (the unattended flight is its second).
constexpr int kCockpitViewScreen = 0;
constexpr int kCockpitUnattendedScreen = 1;

extern int CurrentPage;
extern int SubPage;      // the sub-page of a page with several screens (0 = the first)
extern int OfflineMode;  // 1 after the pilot chose to work offline; no automatic stage transition then
extern int ScreenDirty;  // the gauge repaints the screen table on its next update while set

// When the page differs from CurrentPage, SubPage becomes 0; CurrentPage becomes the page. Does not
// draw. Returns the page.
int SetPage(int page);

}  // namespace vt
