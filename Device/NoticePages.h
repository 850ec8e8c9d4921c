// The notices of the start-up sequence: page 2 "Resolve Model" (what the simulator says of the
// aircraft against the type the system resolved), page 3 "Notice" (the sign-on stopped before the
// folders were tested: sign on again, or without the write test), page 4 "Notice" (the load or fuel
// map does not fit the aircraft: the default mapping is used), page 7 "Wrong Aircraft" (the
// aircraft's ATC airline is not the airline's ATC name) and page 33 (the flight monitor gauge does
// not answer). Their codes are the VCOM's function keys on the same pages: 1 continue or sign on
// again, 2 sign on without the write test, 9 return, 10 INIT RST.
#pragma once

namespace vt {

constexpr int kPageResolveModel = 2;
constexpr int kPageSignOnNotice = 3;
constexpr int kPageMonitorUnreachable = 33;

int DrawNoticePage(int page);            // 1 when the page is 2, 3, 4, 7 or 33
int NoticePageCode(int page, int code);  // 1 when the page is 2, 3, 4, 7 or 33

}  // namespace vt
