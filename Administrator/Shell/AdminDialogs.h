// The administrator's dialog templates (Administrator/Shell/AdminDialogs.def) and the ids of the
// dialogs and pages.
#pragma once

namespace vt {

constexpr int kDialogAbout = 103;
constexpr int kDialogStatus = 148;
constexpr int kDialogAdminMain = 157;
constexpr int kDialogViewer = 160;
constexpr int kPageAchievements = 1200;
constexpr int kPageConcerns = 1210;
constexpr int kPageDispatch = 162;
constexpr int kPageFlightLog = 136;
constexpr int kPageSettings = 107;
constexpr int kPageMyFleet = 1832;
constexpr int kPageAirlines = 130;
constexpr int kPageAircraft = 131;
constexpr int kPageLoadMaps = 155;
constexpr int kDialogMedia = 1800;
constexpr const char* kPrintDialogName = "PrintDlgBox";

// Makes the templates known to the platform's dialogs (the host's headless model; the win32
// build reads them from the module's resources). Safe to call again.
void RegisterAdminDialogs();

}  // namespace vt
