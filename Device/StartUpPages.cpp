// The pages before a flight exists (StartUpPages.h).
#include "Device/StartUpPages.h"

#include <cstdio>
#include <cstring>

#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/ScreenTable.h"
#include "Device/SelectionPages.h"
#include "Device/StartUp.h"
#include "Device/WeatherPages.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Logbook.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Monitor/MonitorState.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/SimConnectLink.h"
#include "SimLink/SimState.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/PendingAircraft.h"
#include "WorldData/Runways.h"
#include "WorldData/Schedule.h"
#include "Weather/WeatherHazards.h"

namespace vt {

char WrongAirportDeparture[8] = "";
int OfflineGate = -1;
char OfflineGateAirport[8] = "";

void ResetStartUpPagesState() {
  WrongAirportDeparture[0] = '\0';
  OfflineGate = -1;
  OfflineGateAirport[0] = '\0';
}

namespace {

// Pages reached from here whose own issues draw them (the code changes the page only).
constexpr int kPageAircraft = 39;
constexpr int kPageInformation = 59;
constexpr int kRequestOfflineWeather = 581;  // the weather request of the offline menu

// Codes of the pages.
constexpr int kCodeLogin = 1;
constexpr int kCodeOffline = 2;
constexpr int kCodeSelectAirport = 3;
constexpr int kCodeReturn = 9;
constexpr int kCodeReset = 10;              // INIT RST executes it on the start pages
// page -3: a page code of its own, so that no function key of the captured keyboard starts a new
// logbook; only the bezel key beside the label does.
constexpr int kCodeNewLogbook = 12;
constexpr int kCodeRetry = 1;               // page 0
constexpr int kCodeBypass = 2;
constexpr int kCodeContinue = 1;            // page 9
constexpr int kCodeGate = 5;                // page 58
constexpr int kCodeFirstAirport = 12;       // page 67: 12 .. 21 the listed airports

void Centre(int row, const char* text, int colour = kColourGreen) {
  AddScreenText(row, kAlignCentre, kFontByRow, text, colour);
}
void Small(int row, const char* text, int colour = kColourGreen) {
  AddScreenText(row, kAlignCentre, kFontSmall, text, colour);
}
// Rows of small centred text from `row` on.
void SmallLines(int row, const char* const* lines, int count) {
  for (int i = 0; i < count; ++i) Small(row + i, lines[i]);
}

void Redraw(int page) {
  SetPage(page);
  DrawVcduPage();
}

const char* SimulatorName() {
  if (SimulatorKind.Generation != 10 && SimulatorKind.DetectedGeneration != 10) return "FS9";
  return SimulatorKind.P3dVersion == 0 ? "FSX" : "Prepar3d";
}

// A pilot signs on with the aircraft on the ground (the monitor's flag); in the air only offline
// work is offered.
bool SignOnAllowed() { return OnGround != 0; }
// The airport is chosen when more than one lies within the identification range.
bool AirportChoice() { return NearbyAirports.Count > 1; }

// ---- page -1 ------------------------------------------------------------------------------------
void DrawSignOn() {
  // The airline is known once a start-up sequence loaded it; before that the page says what it is.
  WritePageHeader(0, 1, AirlineConfig.DISPLAYNAME[0] ? AirlineConfig.DISPLAYNAME : "SIGN ON", kPageSignOn);
  char text[kScreenTextSize];
  std::snprintf(text, sizeof text, "S/W Rev. %02d.%02d.%02d", 1, 8, 3);
  Centre(3, text);
  std::snprintf(text, sizeof text, "%s%s", SimulatorName(), FsuipcLinkOpen() ? " FSUIPC" : "");
  Centre(4, text);
  if (AirportOverride.Active) {
    std::snprintf(text, sizeof text, "Airport %s selected", AirportOverride.ChosenIcao);
    Small(5, text, kColourWhite);
  }
  const bool onGround = SignOnAllowed();
  AddScreenText(7, kAlignCentre, kFontLarge, onGround ? "Press LOGIN> to sign on" : "Land to sign on", kColourWhite);
  const bool choice = AirportChoice();
  int r6 = 0, l5 = 0;
  if (onGround) {
    AddLskLabel(12, "LOGIN>");
    r6 = kCodeLogin;
  }
  if (choice) {
    AddLskLabel(5, "<SELECT AIRPORT");
    l5 = kCodeSelectAirport;
  }
  AddLskLabel(6, "<OFFLINE");
  BindLineSelectKeys(0, 0, 0, 0, l5, kCodeOffline, 0, 0, 0, 0, 0, r6);
  BindPageKeys(0, 0, 0, 0);
  PageLive = 1;
}

void SignOnCode(int code) {
  switch (code) {
    // The captured keyboard's F1..F9 send their codes whatever the page offers: each code acts
    // only when its key is offered.
    case kCodeLogin:
      if (!SignOnAllowed()) break;
      OfflineMode = 0;
      DispatchRequest = 1;
      IA();  // ends on the page the sequence reached, drawn
      break;
    case kCodeOffline:
      // The start-up sequence still loads the configuration; offline it ends on the offline menu.
      OfflineMode = 1;
      DispatchRequest = 0;
      IA();
      break;
    case kCodeSelectAirport:
      if (!AirportChoice()) break;
      Redraw(kPageSelectAirport);
      break;
    default:
      break;
  }
}

// ---- page -3 ------------------------------------------------------------------------------------
void DrawLogbookNotice() {
  WritePageHeader(1, 1, "Logbook Notice", kPageLogbookNotice);
  Centre(2, LogLoadMessage(LastLogLoadResult), kColourRed);
  char file[kScreenTextSize];
  char code[sizeof ProfileSettings.CurrentAirline];
  scpy_s(code, sizeof code, ProfileSettings.CurrentAirline, 0);
  UpperCase(code);
  std::snprintf(file, sizeof file, "%s.log", code);
  Centre(3, file, kColourWhite);
  if (LastLogLoadResult == kLogVersionMismatch) {
    static const char* const kOld[] = {"Your flight log is of", "another version. Convert", "it with the log utility",
                                       "then press <RETRY."};
    SmallLines(4, kOld, 4);
  } else {
    static const char* const kDamaged[] = {"The logbook could not be", "read whole. It and its",
                                           "backup are left as they", "are: nothing is written."};
    SmallLines(4, kDamaged, 4);
  }
  Small(8, "A new logbook keeps the", kColourWhite);
  Small(9, "old file as .log_damaged", kColourWhite);
  AddLskLabel(5, "<RETRY");
  AddLskLabel(6, "<OFFLINE");
  AddLskLabel(12, "NEW LOGBOOK>");
  BindLineSelectKeys(0, 0, 0, 0, kCodeReset, kCodeOffline, 0, 0, 0, 0, 0, kCodeNewLogbook);
  BindPageKeys(0, 0, 0, 0);
  PageLive = 0;
}

// The pilot starts a new logbook: the file as found is kept aside, its backup stays as it is, and
// an empty logbook takes its place; the sequence then runs again on it.
void StartNewLogbook() {
  AllowLogWrites();
  LogCount = 0;
  // The binary form whatever the text-log setting: the sequence loads the file it writes here.
  if (WriteLogBin(0) != 0) {
    LogMessage("ERROR: New logbook not written");
    PushScratchpadMessage("LOGBOOK NOT WRITTEN");
    DrawVcduPage();
    return;
  }
  LogMessage("New logbook started at the pilot's choice");
  IA();
}

void LogbookNoticeCode(int code) {
  switch (code) {
    case kCodeNewLogbook:
      StartNewLogbook();
      break;
    case kCodeOffline:
      // Offline work needs no logbook: it stays as it is on disk and unwritten.
      OfflineMode = 1;
      DispatchRequest = 0;
      Redraw(kPageOfflineMenu);
      break;
    case kCodeReset:
      IA();
      break;
    default:
      break;
  }
}

// ---- page 0 -------------------------------------------------------------------------------------
// The folder and access of a failed write test, "" for none.
const char* PermissionText(int code) {
  if (code >= 0) return "";
  static const char* const kFolders[] = {"Config", "Logs", "Airlines", "Aircraft"};
  static const char* const kAccess[] = {"w", "rn", "r", "d"};
  const int folder = -code / 10;
  const int access = -code % 10;
  static char text[kScreenTextSize];
  if (folder > 3 || access < 1 || access > 4) return "* Valtorine folder";
  std::snprintf(text, sizeof text, "* %s folder (%s)", kFolders[folder], kAccess[access - 1]);
  return text;
}

bool BypassOffered() { return ProfileLoaded != 0 && WriteAccessResult != 1; }

void DrawConfigError() {
  WritePageHeader(1, 1, "Configuration Error", kPageConfigError);
  Small(2, "Your installation is not");
  Small(3, "configured properly:");
  int row = 5;
  if (!ProfileLoaded) Small(row++, "* No profile or base.cfg", kColourWhite);
  const char* access = PermissionText(WriteAccessResult);
  if (access[0]) Small(row++, access, kColourWhite);
  Small(8, "See the documentation to");
  Small(9, "correct it, then RETRY.");
  AddLskLabel(6, "<RETRY");
  int r6 = 0;
  if (BypassOffered()) {
    AddLskLabel(12, "BYPASS>");
    r6 = kCodeBypass;
  }
  BindLineSelectKeys(0, 0, 0, 0, 0, kCodeRetry, 0, 0, 0, 0, 0, r6);
  BindPageKeys(0, 0, 0, 0);
  PageLive = 0;
}

void ConfigErrorCode(int code) {
  switch (code) {
    case kCodeRetry:
    case kCodeReset:
      // The configuration is loaded and the folders tested again.
      ProfileLoaded = 0;
      IA();
      break;
    case kCodeBypass:
      if (!BypassOffered()) break;
      LogMessage("Sign-on without the write test");
      SignOnWithoutWriteTest = 1;
      ProfileLoaded = 0;
      IA();
      break;
    default:
      break;
  }
}

// ---- page 8 -------------------------------------------------------------------------------------
const char* WrongAirportFlightDeparture() {
  return WrongAirportDeparture[0] ? WrongAirportDeparture : CurrentFlight.Dep;
}

void DrawAirportPage() {
  IdentifyCurrentAirport();
  CurrentAirport.Index = StandingAirportIndex();
  const bool unknown = CurrentAirport.Index < 0;
  WritePageHeader(1, 1, unknown ? "Unknown Airport" : "Wrong Airport", kPageAirportUnknown);
  char text[kScreenTextSize];
  if (unknown) {
    static const char* const kUnknown[] = {"No airport of the", "database is at your", "location:"};
    SmallLines(3, kUnknown, 3);
    const double lat = SimStateRecord.PlaneLatitude;
    const double lon = SimStateRecord.PlaneLongitude;
    std::snprintf(text, sizeof text, "%c%.4f %c%.4f", lat < 0 ? 'S' : 'N', lat < 0 ? -lat : lat, lon < 0 ? 'W' : 'E',
                  lon < 0 ? -lon : lon);
    Small(6, text, kColourWhite);
    static const char* const kRebuild[] = {"Rebuild or modify the", "database before you fly", "from this airport."};
    SmallLines(7, kRebuild, 3);
  } else {
    Small(3, "The airport at your");
    std::snprintf(text, sizeof text, "location (%s)", CurrentAirport.Icao);
    Small(4, text, kColourWhite);
    Small(5, "is not the departure of");
    std::snprintf(text, sizeof text, "your flight, %s.", WrongAirportFlightDeparture());
    Small(6, text, kColourWhite);
    Small(7, "Be at that airport to");
    Small(8, "start or resume it.");
  }
  AddLskLabel(6, "<RETURN");
  BindLineSelectKeys(0, 0, 0, 0, 0, kCodeReturn, 0, 0, 0, 0, 0, 0);
  BindPageKeys(0, 0, 0, 1);
  PageLive = 0;
}

void AirportPageCode(int code) {
  if (code != kCodeReturn && code != kCodeReset) return;
  // Before sign-on is complete the pilot moves the aircraft (or picks the airport) and signs on
  // again; a flight already chosen goes back to the preflight menu.
  Redraw(MonitorStage == 0 && StartUpFirstPassDone && CurrentAirport.Index >= 0 ? kPagePreflightMenu : kPageSignOn);
}

// ---- page 9 -------------------------------------------------------------------------------------
void DrawAircraftNotice() {
  WritePageHeader(1, 1, "Notice", kPageAircraftNotice);
  char text[kScreenTextSize];
  if (AircraftConfig.TYPE[0]) {
    Small(2, "This aircraft type:");
    std::snprintf(text, sizeof text, "'%s'", AircraftConfig.TYPE);
    Small(3, text, kColourWhite);
    Small(4, "is not configured. The");
    Small(5, "default configuration");
    std::snprintf(text, sizeof text, "'%s.cfg'", AircraftConfig.TYPE);
    Small(6, text, kColourWhite);
    Small(7, "has been written to");
    Small(8, "Valtorine\\Aircraft", kColourWhite);
    Small(9, "Review and edit it with");
    Small(10, "the Administrator.");
    AddLskLabel(12, "CONTINUE>");
    BindLineSelectKeys(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kCodeContinue);
  } else {
    static const char* const kNoModel[] = {"This aircraft cannot be", "used: its aircraft.cfg",
                                           "gives no aircraft model.", "Supply atc_model= with",
                                           "an aircraft type code", "and sign on again."};
    SmallLines(3, kNoModel, 6);
    AddLskLabel(6, "<SIGN ON");
    BindLineSelectKeys(0, 0, 0, 0, 0, kCodeReturn, 0, 0, 0, 0, 0, 0);
  }
  BindPageKeys(0, 0, 0, 1);
  PageLive = 0;
}

void AircraftNoticeCode(int code) {
  const bool typed = AircraftConfig.TYPE[0] != 0;
  if (typed && (code == kCodeContinue || code == kCodeReset)) Redraw(kPagePreflightMenu);
  if (!typed && (code == kCodeReturn || code == kCodeReset)) Redraw(kPageSignOn);
}

// ---- page 46 ------------------------------------------------------------------------------------
void DrawNotLinked() {
  BeginScreen(kPageNotLinked);
  AddScreenText(0, kAlignCentre, kFontLarge, "Configuration Error", kColourRed);
  if (FdrLinkToken != kAdminLinkLevel) {
    static const char* const kFdr[] = {"This ACARS cannot link", "with the Flight Data",  "Recorder gauge, which",
                                       "must be installed in the", "aircraft's panel.cfg.", "Consult the installation",
                                       "instructions and reload", "the aircraft."};
    SmallLines(2, kFdr, 8);
  } else {
    static const char* const kAdmin[] = {"This ACARS cannot link", "with the Valtorine",      "module, which the",
                                         "simulator must load.", "Consult the installation", "instructions and reload",
                                         "the aircraft."};
    SmallLines(2, kAdmin, 7);
  }
  // No key acts here; the function keys are off too.
  BindLineSelectKeys(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  BindPageKeys(0, 0, 0, 0);
  EnableFunctionKeys({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1});
}

// ---- page 58 ------------------------------------------------------------------------------------
void DrawOfflineMenu() {
  WritePageHeader(1, 1, "Offline Mode", kPageOfflineMenu);
  AddLskLabel(1, "<AIRCRAFT");
  AddLskLabel(2, "<WX DISPLAY");
  AddLskLabel(3, "<WX AHEAD");
  AddLskLabel(4, "<INFORMATION");
  AddLskLabel(7, "GATE ASSIGN>");
  AddLskLabel(6, "<SIGN ON");
  char text[kScreenTextSize];
  if (OfflineGate >= 0 && OfflineGate <= ParkingSpotTable.Last &&
      std::strcmp(OfflineGateAirport, ParkingSpotTable.Icao) == 0) {
    char spot[kScreenTextSize];
    ParkingSpotName(OfflineGate, spot, sizeof spot, 0);
    std::snprintf(text, sizeof text, "%s %s", OfflineGateAirport, spot);
    Small(11, text, kColourWhite);
  } else {
    Small(11, "No Gate Assignment", kColourWhite);
  }
  BindLineSelectKeys(1, 2, 3, 4, 0, kCodeReturn, kCodeGate, 0, 0, 0, 0, 0);
  BindPageKeys(0, 0, 0, 1);
  PageLive = 0;
}

// The stand for offline work: the airline's assignment when it assigns gates, else the stand
// nearest the aircraft.
void AssignOfflineGate() {
  OfflineGate = -1;
  scpy_s(OfflineGateAirport, sizeof OfflineGateAirport, CurrentAirport.Icao, 0);
  if (LoadParkingSpots(CurrentAirport.Icao, 0) != 1) {
    PushScratchpadMessage("NO STANDS KNOWN");
    return;
  }
  int spot = AssignGate(0);
  if (spot < 0) {
    FindNearestParkingSpot(0);
    spot = GateIndex.Index;
  }
  OfflineGate = spot >= 0 && spot <= ParkingSpotTable.Last ? spot : -1;
  LogFormat("Offline gate assignment: %s %d", OfflineGateAirport, OfflineGate);
}

void OfflineMenuCode(int code) {
  // The announcements of the offline menu are counted into the flight record's two counters.
  if (code >= 1 && code <= 8) {
    uint8_t& count = (code == 2 || code == 6 || code == 7) ? CurrentRecord.Rec.AnnounceCountB : CurrentRecord.Rec.AnnounceCountA;
    if (count < 255) ++count;
  }
  switch (code) {
    case 1:
      Redraw(kPageAircraft);
      break;
    case 2:
      // The weather where the aircraft stands; without a known airport, the request page.
      if (CurrentAirport.Index >= 0 && CurrentAirport.Icao[0])
        ShowStationWeather(kRequestOfflineWeather, CurrentAirport.Icao, kPageOfflineMenu);
      else
        Redraw(kPageWxRequest);
      break;
    case 3:
      WeatherPages.SubPage = 0;
      IcingPirepDanger();
      Redraw(kPageSignificantWeather);
      break;
    case 4:
      Redraw(kPageInformation);
      break;
    case kCodeGate:
      AssignOfflineGate();
      DrawVcduPage();
      break;
    case kCodeReturn:
      OfflineMode = 0;
      Redraw(kPageSignOn);
      break;
    case kCodeReset:
      DrawVcduPage();
      break;
    default:
      break;
  }
}

// ---- page 67 ------------------------------------------------------------------------------------
// The airports listed, nearest first (whole miles 0..5, list order within one distance).
int ListedAirports(int (&listed)[kSelectAirportRows]) {
  int n = 0;
  for (int nm = 0; nm <= 5 && n < kSelectAirportRows; ++nm)
    for (int i = 0; i < NearbyAirports.Count && n < kSelectAirportRows; ++i)
      if (NearbyAirports.Entry[i].Distance == nm) listed[n++] = i;
  return n;
}

void DrawSelectAirport() {
  WritePageHeader(1, 1, "Select Location", kPageSelectAirport);
  int listed[kSelectAirportRows];
  const int n = ListedAirports(listed);
  int codes[12] = {};
  char text[kScreenTextSize];
  for (int k = 0; k < n; ++k) {
    const NearbyAirportRec& a = NearbyAirports.Entry[listed[k]];
    const bool left = k < 5;
    const int key = left ? k + 1 : k - 5 + 7;
    const int row = 2 * (left ? k + 1 : k - 4);
    if (left)
      std::snprintf(text, sizeof text, "<%s %dNM", a.Icao, a.Distance);
    else
      std::snprintf(text, sizeof text, "%s %dNM>", a.Icao, a.Distance);
    AddLskLabel(key, text);
    // The name under the key's label, set in from the edge as the label's text is.
    char name[14];
    std::snprintf(name, sizeof name, left ? " %.12s" : "%.12s ", a.Name);
    AddScreenText(row + 1, left ? kAlignLeft : kAlignRight, kFontSmall, name, kColourWhite);
    codes[key - 1] = kCodeFirstAirport + k;
  }
  if (n == 0) Centre(7, "No airport in range", kColourWhite);
  AddLskLabel(6, "<RETURN");
  codes[5] = kCodeReturn;
  BindLineSelectKeys(codes[0], codes[1], codes[2], codes[3], codes[4], codes[5], codes[6], codes[7], codes[8], codes[9],
                     codes[10], codes[11]);
  BindPageKeys(0, 0, 0, 0);
  PageLive = 0;
}

void SelectAirportCode(int code) {
  if (code == kCodeReturn) {
    Redraw(kPageSignOn);
    return;
  }
  int listed[kSelectAirportRows];
  const int n = ListedAirports(listed);
  const int k = code - kCodeFirstAirport;
  if (k < 0 || k >= n) return;
  const NearbyAirportRec& a = NearbyAirports.Entry[listed[k]];
  // The identification keeps taking the chosen airport where it finds the nearest one.
  const int nearest = NearestAirport();
  AirportOverride.Active = 1;
  scpy_s(AirportOverride.IdentifiedIcao, sizeof AirportOverride.IdentifiedIcao,
         nearest >= 0 ? AirportTable.Icao[nearest] : CurrentAirport.Icao, 0);
  scpy_s(AirportOverride.ChosenIcao, sizeof AirportOverride.ChosenIcao, a.Icao, 0);
  scpy_s(CurrentAirport.Icao, sizeof CurrentAirport.Icao, a.Icao, 0);
  CurrentAirport.Index = FindAirport(a.Icao);
  LogFormat("Airport selected: %s (identified %s)", AirportOverride.ChosenIcao, AirportOverride.IdentifiedIcao);
  Redraw(kPageSignOn);
}

}  // namespace

int DrawStartUpPage(int page) {
  switch (page) {
    case kPageSignOn:
      DrawSignOn();
      break;
    case kPageLogbookNotice:
      DrawLogbookNotice();
      break;
    case kPageConfigError:
      DrawConfigError();
      break;
    case kPageAirportUnknown:
      DrawAirportPage();
      break;
    case kPageAircraftNotice:
      DrawAircraftNotice();
      break;
    case kPageNotLinked:
      DrawNotLinked();
      break;
    case kPageOfflineMenu:
      DrawOfflineMenu();
      break;
    case kPageSelectAirport:
      DrawSelectAirport();
      break;
    default:
      return 0;
  }
  ScreenDirty = 1;
  return 1;
}

int StartUpPageCode(int page, int code) {
  switch (page) {
    case kPageSignOn:
      SignOnCode(code);
      return 1;
    case kPageLogbookNotice:
      LogbookNoticeCode(code);
      return 1;
    case kPageConfigError:
      ConfigErrorCode(code);
      return 1;
    case kPageAirportUnknown:
      AirportPageCode(code);
      return 1;
    case kPageAircraftNotice:
      AircraftNoticeCode(code);
      return 1;
    case kPageNotLinked:
      return 1;  // no key acts on this page
    case kPageOfflineMenu:
      OfflineMenuCode(code);
      return 1;
    case kPageSelectAirport:
      SelectAirportCode(code);
      return 1;
    default:
      return 0;
  }
}

}  // namespace vt
