// The administrator page viewer (a tool, win32): shows the administrator's sheet on its Profile and
// Settings page (or its Achievements page over a demo pilot's logbook, its Airline Definitions,
// Aircraft Characteristics, Load Maps or My Fleet page), the Media Control
// dialog, the Virtual Airline Export dialog, its Configure dialog, the Import Load Chart dialog, the Flight
// Dispatch page (searching, or planning the first flight found) and its dialogs and document viewer, or
// the status dialog of a weather download part-way, or the airline schedule's dialogs (the schedule,
// a flight of it in the editor, the hub generator, Remove Hub, the flight-plan import), over a
// simulator folder, saves a PNG of the window as it shows on the screen, and closes it.
//   admin_viewer.exe career|settings|airlines|aircraft|loadmaps|fleet|flightlog|dispatch|dispatch-plan|media|
//                    vaexport|vaconfig|import|status|specify|winds|rejected|viewer|
//                    schedule|schedule-flight|schedule-generate|schedule-remove|schedule-import
//                    <simulator folder> <png file>
// scripts/admin-png.sh runs it under wine on a virtual display.
#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Administrator/Operations/DispatchPage.h"
#include "Administrator/Operations/DispatchState.h"
#include "Administrator/Operations/DocumentViewer.h"
#include "Administrator/Operations/FlightDetailsDialogs.h"
#include "Administrator/Operations/FlightPlanImport.h"
#include "Administrator/Operations/HubGenerator.h"
#include "Administrator/Operations/ScheduleDialog.h"
#include "Administrator/Shell/AdminDialogs.h"
#include "Administrator/Shell/ReleaseText.h"
#include "Administrator/Shell/AdminWindow.h"
#include "Administrator/Shell/MediaDialog.h"
#include "Administrator/Shell/ModuleLifecycle.h"
#include "Administrator/Shell/AircraftScan.h"
#include "Administrator/Shell/DialogUtilities.h"
#include "Administrator/Shell/LoadChartImport.h"
#include "Administrator/Shell/SimulatorDetection.h"
#include "Administrator/Shell/VaExport.h"
#include "Foundation/Identity.h"
#include "Foundation/Logbook.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "SimHost/Deflate.h"
#include "SimLink/SimState.h"
#include "Weather/WindsAloft.h"
#include "WorldData/Airline.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Schedule.h"

namespace {

constexpr UINT kPsmSetCurSel = WM_USER + 101;

// Set for a mode that is not in kSheetViews. Tick then skips choosing a page, and FindShown takes
// the first visible window of the thread whatever its title, so it must be settled before the
// first tick.
int g_media = 0;  // a dialog of its own, not the sheet
const char* g_mode = "";

// The pages of the sheet it can show: their PSM_SETCURSEL index, and whether they need MSFS.
struct SheetView {
  const char* Mode;
  // Zero-based index, sent as it stands in the wParam of the page-select message, so it must
  // follow the order of the sheet's pages.
  int Page;
  // Copied to SimulatorKind.Msfs before the sheet is built.
  int Msfs;
};
// "airlines" and "fleet" share index 5, and only the Msfs flag tells them apart. The planning view
// shares page 2 with "dispatch" and differs in what Tick does there on its second step.
constexpr SheetView kSheetViews[] = {{"career", 0, 0},   {"settings", 4, 0}, {"airlines", 5, 0},  {"aircraft", 6, 0},
                                     {"loadmaps", 7, 0}, {"fleet", 5, 1},    {"flightlog", 3, 0}, {"dispatch", 2, 0},
                                     {"dispatch-plan", 2, 0}};
constexpr UINT kPsmGetCurrentPageHwnd = WM_USER + 118;
const SheetView* g_sheet = nullptr;
const char* g_png = nullptr;
// Counts only the ticks that found a window, so a dialog that is slow to appear delays the whole
// sequence instead of losing a step.
int g_step = 0;
// Becomes the exit code: it stays 1 until Tick tries a capture, then turns 0 for a written PNG or
// 2 for a failed one.
int g_result = 1;

// The CRC-32 that PNG uses, lowest bit first and one bit at a time. It returns the running value
// without the final inversion, so Chunk does that itself; a caller could also pass the result back
// as c to go on over more bytes.
uint32_t Crc(const uint8_t* p, size_t n, uint32_t c = 0xFFFFFFFFu) {
  for (size_t i = 0; i < n; ++i) {
    c ^= p[i];
    // The subtraction builds a mask without a branch: a low bit of 1 gives 0xFFFFFFFF and applies
    // the polynomial, a low bit of 0 gives 0 and leaves a plain shift.
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return c;
}

// PNG stores its integers with the high byte first, whatever the machine's order: 800 (0x320) is
// appended as 00 00 03 20.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

// Appends length, type, data and CRC. The length counts the data alone while the CRC covers type
// and data, which is why the two are joined in body first. The type must have at least four
// characters, as exactly four are read.
void Chunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
  Put32(png, static_cast<uint32_t>(data.size()));
  std::vector<uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  png.insert(png.end(), body.begin(), body.end());
  Put32(png, Crc(body.data(), body.size()) ^ 0xFFFFFFFFu);
}

// An RGB PNG, its rows unfiltered and deflated (the stand-in's own compressor, SimHost/Deflate.h).
bool WritePng(const char* path, int width, int height, const std::vector<uint8_t>& bgra) {
  std::vector<uint8_t> raw;
  for (int y = 0; y < height; ++y) {
    // Each row starts with its filter type, 0 for none, so a row takes 1 + 3 * width bytes; at a
    // width of 800 that is 2401.
    raw.push_back(0);
    for (int x = 0; x < width; ++x) {
      // The cast comes before the multiplication so that the offset is worked out in size_t and
      // not in int.
      const uint8_t* p = &bgra[(static_cast<size_t>(y) * width + x) * 4];
      // The capture holds blue, green, red and an unused byte; PNG wants red first, and the fourth
      // byte is dropped.
      raw.push_back(p[2]);
      raw.push_back(p[1]);
      raw.push_back(p[0]);
    }
  }
  const std::string deflated = simhost::ZlibCompress(raw.data(), raw.size());
  const std::vector<uint8_t> z(deflated.begin(), deflated.end());
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  Put32(header, static_cast<uint32_t>(width));
  Put32(header, static_cast<uint32_t>(height));
  // Eight bits a channel, colour type 2 (RGB without alpha), then the standard compression and
  // filter methods and no interlacing. The colour type must agree with the three bytes a pixel
  // written above.
  header.insert(header.end(), {8, 2, 0, 0, 0});
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", z);
  Chunk(png, "IEND", {});
  // Binary mode matters: text mode would expand the newline bytes of the signature and of the
  // compressed data.
  FILE* f = std::fopen(path, "wb");
  if (!f) return false;
  bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
  // The file is closed even after a short write, and a failing close counts as a failure too,
  // since buffered bytes may reach the disk only then.
  return std::fclose(f) == 0 && ok;
}

// The window as it shows on the screen.
bool Capture(HWND window, const char* path) {
  RECT r;
  if (!GetWindowRect(window, &r)) return false;
  int w = r.right - r.left, h = r.bottom - r.top;
  // The copy is taken from the screen and not from the window's own drawing, so anything lying
  // over the window is in the picture as well.
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  // GetDIBits requires that the bitmap is not selected into a device context, so it is taken out
  // before the read below.
  SelectObject(memory, old);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = -h;  // top-down
  info.bmiHeader.biPlanes = 1;
  // At 32 bits a pixel the rows need no padding, so w * h * 4 bytes hold the image exactly and
  // WritePng can index it without a stride.
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  std::vector<uint8_t> pixels(static_cast<size_t>(w) * h * 4);
  int lines = GetDIBits(memory, bitmap, 0, static_cast<UINT>(h), pixels.data(), &info, DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  // GetDIBits returns the number of rows it copied; a partial or failed read is refused here,
  // after the GDI objects have been released.
  return lines == h && WritePng(path, w, h, pixels);
}

HWND g_found = nullptr;
// Returning FALSE ends the enumeration, so the first visible match wins. Tick clears g_found
// before each search, so null afterwards means that nothing suitable is showing yet.
BOOL CALLBACK FindShown(HWND window, LPARAM) {
  if (!IsWindowVisible(window)) return TRUE;
  char title[256] = "";
  GetWindowTextA(window, title, sizeof title);
  if (g_media || std::strstr(title, "Valtorine") || std::strcmp(title, "Media Control") == 0 ||
      std::strstr(title, "Virtual Airline") || std::strcmp(title, "Import Load Chart") == 0) {
    g_found = window;
    return FALSE;
  }
  return TRUE;
}

// Runs from whichever message loop is active, which lets it drive a dialog while WinMain is still
// blocked inside the call that shows it. For a sheet, step 1 picks the page; the dispatch views
// use step 2 for their search; then the window is captured and closed.
void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD) {
  g_found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindShown, 0);
  if (!g_found) return;
  ++g_step;
  if (g_step == 1 && !g_media) {
    SendMessageA(g_found, kPsmSetCurSel, static_cast<WPARAM>(g_sheet ? g_sheet->Page : 4), 0);
    return;
  }
  // The dispatch page searches the hub's flights; its planning view selects the first of them.
  if (g_sheet && std::strncmp(g_mode, "dispatch", 8) == 0 && g_step == 2) {
    // The buttons belong to the page and not to the sheet's frame, so the commands must go to the
    // page now showing.
    HWND page = reinterpret_cast<HWND>(SendMessageA(g_found, kPsmGetCurrentPageHwnd, 0, 0));
    if (page) {
      // A bare control number in wParam reads as a button click. SendMessage returns only once the
      // page has handled it, so the selection below comes after the search command.
      SendMessageA(page, WM_COMMAND, vt::dfp::kList, 0);
      if (std::strcmp(g_mode, "dispatch-plan") == 0) {
        vplat::ListViewSelect(page, vt::dfp::kFlights, 0);
        SendMessageA(page, WM_COMMAND, vt::dfp::kSelect, 0);
      }
    }
    return;
  }
  // Dispatch views are captured on step 4, since step 2 went on the search; other sheet pages and
  // the single dialogs on step 3. At 700 ms a tick, a page has at least one idle tick between the
  // last action and the picture.
  if (g_step < (g_sheet && std::strncmp(g_mode, "dispatch", 8) == 0 ? 4 : 3)) return;  // let it paint
  g_result = Capture(g_found, g_png) ? 0 : 2;
  // Stopped before the window is closed, so that no later tick captures again or closes another
  // window.
  KillTimer(nullptr, timer);
  // The status dialog runs in ShowStatus's own loop, which ends on the quit message. The others
  // are closed as if Cancel had been pressed, which lets the call that shows them return to
  // WinMain.
  if (std::strcmp(g_mode, "status") == 0) PostQuitMessage(0);
  else PostMessageA(g_found, WM_COMMAND, IDCANCEL, 0);
}

// A demo pilot's logbook for the Achievements page: twelve legs between Denver and Colorado Springs
// on consecutive days, on time with nice landings, one with the lights wrong.
void WriteDemoLogbook() {
  // Starts the logbook in memory over again, dropping entries already there, and the result goes
  // to WriteLogBin. SampleLogbook, in contrast, keeps a logbook that loads with entries.
  vt::LogCount = 0;
  for (int i = 0; i < 12; ++i) {
    vt::logrec r{};
    r.Status = 1;
    r.PilotNo = static_cast<uint16_t>(vt::ProfileSettings.CurrentPilot);
    r.Logno = 2101 + i;
    r.Type = 2;
    r.PAX = static_cast<uint16_t>(60 + 5 * i);
    r.Payload = r.PAX * 200;
    // Even legs fly out and odd legs fly back, so each leg starts where the one before it ended.
    std::snprintf(r.SRC, sizeof r.SRC, "%s", i % 2 ? "KCOS" : "KDEN");
    std::snprintf(r.DST, sizeof r.DST, "%s", i % 2 ? "KDEN" : "KCOS");
    std::snprintf(r.Code, sizeof r.Code, "--");
    std::snprintf(r.ACType, sizeof r.ACType, "B738");
    r.ETE = 300;
    // Gives 295, 296 and 297 minutes in turn against an ETE of 300, so no leg runs over its time.
    r.Minutes = 295 + i % 3;
    r.MinG = 9000;
    r.MaxG = 11000;
    r.LandSpeed = -140;
    r.Comment = 0x40;
    // Only the tenth leg carries a violation bit.
    r.Violations = i == 9 ? 0x2 : 0;
    r.Complainer = 10;
    r.Arrival = -1;
    r.OutYear = r.InYear = 2024;
    r.OutDay = r.InDay = static_cast<int16_t>(140 + i);
    r.OutHour = 9;
    r.InHour = 14;
    vt::Logbook[vt::LogCount++] = r;
  }
  vt::WriteLogBin(0);
}

// The status dialog of a download part-way: its text and six steps of the bar.
intptr_t ShowStatus(HINSTANCE instance) {
  // Six of these sixteen steps are taken below, so the bar stands a little over a third of the
  // way.
  vt::StatusDialog.Steps = 16;
  std::snprintf(vt::StatusDialog.Text, sizeof vt::StatusDialog.Text, "Downloading NOAA METAR for KSFO");
  vplat::WindowHandle d = vplat::DialogCreate(instance, vt::kDialogStatus, nullptr, vt::StatusDlgProc, 0);
  if (!d) return -1;
  for (int i = 0; i < 6; ++i) vplat::ProgressStep(d, 1216);
  MSG m;
  // The dialog is modeless, so it needs this loop, which also delivers the timer messages that
  // call Tick. It ends when Tick posts the quit message, or on an error, because GetMessage then
  // returns -1.
  while (GetMessageA(&m, nullptr, 0, 0) > 0) {
    if (!IsDialogMessageA(static_cast<HWND>(d), &m)) {
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
  }
  vplat::WindowDestroy(d);
  return 1;
}

// A few flights of the current pilot for the Flight Log page, when the airline has no logbook yet:
// closed ones (one sent, one cancelled, one crashed) and an open one.
void SampleLogbook() {
  // A logbook that loads and has entries is left as it is; only a failed load or an empty one is
  // replaced by the samples.
  if (vt::LoadLog() == 0 && vt::LogCount > 0) return;
  struct Sample {
    const char *From, *To, *Code;
    int Status, Mark, Minutes, Pax;
  };
  const Sample samples[] = {{"KDEN", "KCOS", "--", 1, 1, 48, 62},  {"KCOS", "KDEN", "--", 1, 0, 44, 70},
                            {"KDEN", "KSLC", "DW", 1, 0, 95, 118}, {"KSLC", "KDEN", "CW", 1, 0, 0, 0},
                            {"KDEN", "KABQ", "--", 1, 0, 70, 95},  {"KABQ", "KDEN", "--", 0, 0, 0, 88}};
  vt::LogCount = 0;
  int logno = 5101;
  for (const Sample& s : samples) {
    // The count has already gone up when the fields below use it, so the first flight gets day 151
    // and hour 8, the sixth day 156 and hour 13.
    vt::logrec& r = vt::Logbook[vt::LogCount++];
    r = vt::logrec{};
    r.Logno = logno++;
    r.Status = static_cast<int8_t>(s.Status);
    r.Reserved41 = static_cast<uint8_t>(s.Mark);
    r.PilotNo = static_cast<uint16_t>(vt::ProfileSettings.CurrentPilot);
    vt::scpy(r.ACType, sizeof r.ACType, "B738");
    vt::scpy(r.ACID, sizeof r.ACID, "N738RG");
    r.Type = 2;
    r.EngineCount = 2;
    vt::scpy(r.SRC, sizeof r.SRC, s.From);
    vt::scpy(r.DST, sizeof r.DST, s.To);
    vt::scpy(r.Code, sizeof r.Code, s.Code);
    r.PAX = static_cast<uint16_t>(s.Pax);
    // The first sample, with 62 passengers, comes to 170 * 62 + 2400 = 12940.
    r.Payload = 170 * s.Pax + 2400;
    r.Minutes = s.Minutes;
    r.ETE = s.Minutes;
    r.LocalOutYear = r.OutYear = 2024;
    r.LocalOutDay = r.OutDay = static_cast<int16_t>(150 + vt::LogCount);
    r.LocalOutHour = static_cast<int16_t>(7 + vt::LogCount);
    r.LocalOutMin = 15;
    // The open flight, Status 0, is given arrival year 0.
    r.LocalInYear = r.InYear = s.Status ? 2024 : 0;
    r.LocalInDay = r.InDay = r.OutDay;
    r.LocalInHour = static_cast<int16_t>(r.LocalOutHour + s.Minutes / 60);
    r.LocalInMin = static_cast<int16_t>(15 + s.Minutes % 60);
    r.FuelBurn = 40 * s.Minutes;
    r.MaxG = 12500;
    r.MinG = 9000;
  }
  vt::WriteLogBin(0);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  // The program's own name counts as one, so four means that mode, folder and PNG path are all
  // there.
  if (__argc < 4) {
    MessageBoxA(nullptr,
                "admin_viewer career|settings|airlines|aircraft|loadmaps|fleet|flightlog|media|vaexport|vaconfig|import|status <simulator folder> "
                "<png file>",
                "Valtorine", MB_OK);
    return 1;
  }
  g_mode = __argv[1];
  for (const SheetView& v : kSheetViews)
    if (std::strcmp(g_mode, v.Mode) == 0) g_sheet = &v;
  g_media = g_sheet == nullptr;
  // Opened only at the capture, after the current directory has been changed below, so a relative
  // path is taken from the simulator folder.
  g_png = __argv[3];
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  vt::SetDeliverable(vt::Deliverable::Administrator);
  vt::AdminShell.Instance = instance;
  std::snprintf(vt::SimRoot, sizeof vt::SimRoot, "%s", __argv[2]);
  SetCurrentDirectoryA(__argv[2]);
  // Comes before either logbook is filled, since their entries are stamped with the current
  // pilot's number.
  vt::LoadCfg();
  vt::ListAirlines();
  if (std::strcmp(g_mode, "flightlog") == 0) SampleLogbook();
  std::snprintf(vt::SimulatorFound.Caption, sizeof vt::SimulatorFound.Caption, "Valtorine 1.8.3 Administrator - %s",
                "Demo");
  // Started before any dialog because the calls that show one block until it closes. With no
  // window given, the system picks the timer's number, which Tick receives and uses to stop it.
  SetTimer(nullptr, 0, 700, Tick);
  vt::SimulatorKind.Generation = 10;
  vt::SimulatorKind.Msfs = g_sheet ? g_sheet->Msfs : 0;
  if (std::strcmp(g_mode, "career") == 0) WriteDemoLogbook();
  if (std::strcmp(g_mode, "aircraft") == 0) std::snprintf(vt::AircraftEdit.Type, sizeof vt::AircraftEdit.Type, "B738");
  if (std::strcmp(g_mode, "import") == 0 || std::strncmp(g_mode, "dispatch", 8) == 0 || std::strcmp(g_mode, "rejected") == 0) {
    vt::OptionSettings.AUTOSCAN_AIRCRAFT_ON_START = 1;
    vt::ScanAircraft();
  }
  vt::RegisterAdminDialogs();
  intptr_t shown = 0;
  if (std::strcmp(g_mode, "media") == 0) shown = vplat::DialogRun(instance, vt::kDialogMedia, nullptr, vt::MediaDlgProc, 0);
  else if (std::strcmp(g_mode, "vaexport") == 0)
    shown = vplat::DialogRun(instance, vt::kDialogVaExport, nullptr, vt::VaExportDlgProc, 0);
  else if (std::strcmp(g_mode, "vaconfig") == 0) {
    // The settings are read first, so the dialog opens after VaConfig has been filled. Despite its
    // name, WriteVaDefaultCfg is passed on the next line as the dialog's procedure.
    vt::ReadVaDefaultCfg();
    shown = vplat::DialogRun(instance, vt::kDialogVaConfigure, nullptr, vt::WriteVaDefaultCfg, 0);
  } else if (std::strcmp(g_mode, "import") == 0) {
    shown = vplat::DialogRun(instance, vt::kDialogImportLoadChart, nullptr, vt::ImportLoadChartDlgProc, 0);
  } else if (std::strcmp(g_mode, "specify") == 0) {
    std::snprintf(vt::FlightSpecification.Destination, sizeof vt::FlightSpecification.Destination, "KCOS");
    vt::FlightSpecification.DepartureTime = 730;
    shown = vplat::DialogRun(instance, vt::kDialogSpecifyFlight, nullptr, vt::DlgSp, 0);
  } else if (std::strcmp(g_mode, "winds") == 0) {
    const char* names[] = {"KDEN", "DBL", "KCOS"};
    for (int i = 0; i < 3; ++i) {
      vt::RouteWeatherPointRec& w = vt::RouteWeatherPoints.point[i];
      std::snprintf(w.waypoint, sizeof w.waypoint, "%s", names[i]);
      // The middle point is the cruise one: the three get 6000, 35000 and 6000 for altitude, 250,
      // 260 and 270 for direction, and 20, 45 and 70 for speed.
      w.altitude = i == 1 ? 35000 : 6000;
      w.direction = 250 + 10 * i;
      w.speed = 20 + 25 * i;
      w.temperature = i == 1 ? -52 : 12;
    }
    vt::RouteWeatherPoints.count = 3;
    shown = vplat::DialogRun(instance, vt::kDialogEnrouteWinds, nullptr, vt::EnrouteWindsDlgProc, 0);
  } else if (std::strcmp(g_mode, "rejected") == 0) {
    // Set after the aircraft scan above, so these two entries are the ones in the list when the
    // dialog opens, whatever the scan left there.
    vt::RejectedTypes.Count = 2;
    std::snprintf(vt::RejectedTypes.Entry[0].Type, sizeof vt::RejectedTypes.Entry[0].Type, "C172");
    std::snprintf(vt::RejectedTypes.Entry[0].Reason, sizeof vt::RejectedTypes.Entry[0].Reason,
                  "No C172.cfg found in Valtorine\\Aircraft");
    std::snprintf(vt::RejectedTypes.Entry[1].Type, sizeof vt::RejectedTypes.Entry[1].Type, "C172");
    std::snprintf(vt::RejectedTypes.Entry[1].Reason, sizeof vt::RejectedTypes.Entry[1].Reason, "ATC_ID not defined, or blank");
    shown = vplat::DialogRun(instance, vt::kDialogRejectedTypes, nullptr, vt::RejectedTypesDlgProc, 0);
  } else if (std::strcmp(g_mode, "viewer") == 0) {
    vt::SetReleaseViewText(
        "RIDGELINE AIR  DISPATCH RELEASE\nFLIGHT 00181 B738  N738RD\nKDEN-KCOS  ALTN KPUB\n\nETD 0955L  ETA 1040L  BLOCK "
        "0:39\nFUEL  TRIP 4210  RESV 3300  ALTN 1800  TOTAL 12102 LB\n");
    shown = vplat::DialogRun(instance, vt::kDialogViewer, nullptr, vt::DocumentViewerDlgProc, 0);
  } else if (std::strncmp(g_mode, "schedule", 8) == 0) {
    // The demo airline's schedule; the editor shows its three-leg flight 201.
    std::snprintf(vt::SelectedAirline, sizeof vt::SelectedAirline, "RDG");
    // The two loads below take no arguments, so the airline has to be set in the globals before
    // they are called.
    std::snprintf(vt::AirlineCode, sizeof vt::AirlineCode, "RDG");
    vt::LoadAirline();
    vt::LoadSchedule();
    if (std::strcmp(g_mode, "schedule") == 0) {
      vt::RunScheduleDialog(nullptr);
      shown = 1;
    } else if (std::strcmp(g_mode, "schedule-flight") == 0) {
      vt::ScheduleDialog.FlightMode = vt::kFlightChange;
      // The lookup needs the schedule loaded above; the editor is then told which flight to open
      // through this shared state.
      vt::ScheduleDialog.Selected = vt::FindFlightNumber(201);
      shown = vplat::DialogRun(instance, vt::kDialogScheduledFlight, nullptr, vt::DlgF, 0);
    } else if (std::strcmp(g_mode, "schedule-generate") == 0) {
      shown = vplat::DialogRun(instance, vt::kDialogGenerateHub, nullptr, vt::DlgG, 0);
    } else if (std::strcmp(g_mode, "schedule-remove") == 0) {
      shown = vplat::DialogRun(instance, vt::kDialogRemoveHub, nullptr, vt::DlgR, 0);
    } else {
      std::snprintf(vt::ImportPaths.Aircraft, sizeof vt::ImportPaths.Aircraft, "%s",
                    "C:\\TrafficTools\\Ridge Air\\aircraft_RDG.txt");
      std::snprintf(vt::ImportPaths.Plans, sizeof vt::ImportPaths.Plans, "%s",
                    "C:\\TrafficTools\\Ridge Air\\flightplans_RDG.txt");
      shown = vplat::DialogRun(instance, vt::kDialogImportPlans, nullptr, vt::ImportFlightPlansDlgProc, 0);
    }
  } else if (std::strcmp(g_mode, "status") == 0) shown = ShowStatus(instance);
  else shown = vt::RunAdminPropertySheet(nullptr);
  // Covers both a window closed before any capture (1) and a capture that failed (2); the value of
  // shown helps to tell a dialog that never opened.
  if (g_result != 0) std::fprintf(stderr, "admin_viewer: shown %d, nothing captured (%lu)\n", static_cast<int>(shown),
                                  static_cast<unsigned long>(GetLastError()));
  return g_result;
}
