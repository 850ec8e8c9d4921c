// The VCOM pages before a flight exists: log out of date (-3), pilot choice (-2), sign-on (-1),
// configuration error (0), the load-map and aircraft notices (4, 9), wrong aircraft (7), wrong or
// unknown airport (8), FDR communication failure (33), FDR link error (46), offline menu (58) and
// the choice of the departure airport (67).
#include <cstdio>
#include <cstring>

#include "Device/CommandProcessor.h"
#include "Device/PageRenderer.h"
#include "Foundation/Units.h"
#include "SimLink/PendingSimConnect.h"
#include "Weather/WeatherSources.h"

#include "Device/PageModel.h"
#include "Device/PendingDevice.h"
#include "Device/ScreenTable.h"
#include "Device/StartUp.h"
#include "Device/StartUpPages.h"
#include "Foundation/Logbook.h"
#include "Foundation/Profile.h"
#include "SimLink/SimConnectLink.h"
#include "SimLink/SimState.h"
#include "SimLink/InterfaceDetection.h"
#include "Vcom/VcomFrame.h"
#include "Vcom/VcomPages.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AircraftIdentification.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/PendingAircraft.h"
#include "WorldData/Runways.h"
#include "WorldData/Schedule.h"

namespace vt {

// Set by each draw of the sign-on page from the self-test result, and read by VcomStartPageCode to
// decide whether F7 may sign on.
int VcomDebugMode = 0;
// Raised when a restored flight turns out to be a mission flight; the sign-on page then shows the
// request on row 9. The next restore attempt or a reset of the pages clears it.
int RestoredWantsVcdu = 0;
// For each function key of the airport choice, the index of its airport in NearbyAirports. Slot 0
// belongs to F1, and only the first VcomAirportKeyCount slots have a meaning.
int VcomAirportKeys[kVcomListedAirports] = {};
int VcomAirportKeyCount = 0;

namespace {

constexpr int kBlue = kColourBlue;
constexpr int kWhite = kColourWhite;

// Draws the strings on consecutive rows from the given one. The count is not checked against the
// array, so it has to be changed along with the text.
void Lines(int row, int column, const char* const* lines, int count) {
  for (int i = 0; i < count; ++i) VcomLine(row + i, column, lines[i]);
}

void Revision(int row) { VcomTextF(row, kVcomCentre, kColourGreen, "S/W Rev. %02d.%02d.%02d", 1, 8, 3); }

const char* SimulatorName() {
  // It is enough for either the set or the detected generation to be 10 to leave FS9; the Prepar3d
  // version then separates the last two names.
  if (SimulatorKind.Generation != 10 && SimulatorKind.DetectedGeneration != 10) return "FS9";
  return SimulatorKind.P3dVersion == 0 ? "FSX" : "Prepar3d";
}

// The start-up checks as the configuration load and the folder access test left them: the profile
// (base.cfg) read, no folder access failed, the airport table loaded.
bool BaseCfgFound() { return ProfileLoaded != 0; }
bool AccessChecksPassed() { return WriteAccessResult >= 0; }
bool AirportsCfgFound() { return AirportTable.Count > 0; }
// Passes on only a failure code. Any result of 0 or above becomes 0, for which PermissionLine
// gives an empty text.
int PermissionsCode() { return WriteAccessResult < 0 ? WriteAccessResult : 0; }

// ---- -3 -----------------------------------------------------------------------------------------
void DrawLogOutOfDate() {
  BeginScreen(-3);
  VcomLine(0, kVcomCentre, AirlineConfig.DISPLAYNAME);
  Revision(2);
  static const char* const kText[] = {"Your flight log is out of date.", "Run the log conversion utility",
                                      "provided with the latest update,", "then press the RST key or restart",
                                      "your flight."};
  Lines(5, 6, kText, 5);
  VcomKeys(kVcomRst);
  PageLive = 0;
}

// ---- -2 -----------------------------------------------------------------------------------------
void DrawSelectPilot() {
  BeginScreen(-2);
  VcomLine(0, kVcomCentre, "Select Pilot for this Mission");
  int count = VcomPilotCount();
  // The list is cut to the rows available; the first name stands on row 2, beside F1.
  int shown = count < kVcomPilotRows ? count : kVcomPilotRows;
  for (int i = 1; i <= shown; ++i) VcomTextF(1 + i, 5, kColourGreen, "F%d=%s", i, ProfileSettings.Pilots[i - 1].Name);
  // F1 and F2 are active whatever the number of pilots, while F3 to F8 need a pilot each.
  // ChoosePilot compares the key with the list again, so a press beyond it selects nobody.
  int mask = VcomF(1) | VcomF(2) | VcomF(9) | kVcomRst;
  for (int n = 3; n <= 8; ++n) {
    if (count >= n) mask |= VcomF(n);
  }
  VcomKeys(mask);
  PageLive = 0;
}

// ---- -1 -----------------------------------------------------------------------------------------
void DrawSignOn() {
  BeginScreen(-1);
  VcomLine(0, kVcomCentre, AirlineConfig.DISPLAYNAME);
  Revision(2);
  VcomTextF(3, kVcomCentre, kColourGreen, "%s%s", SimulatorName(), FsuipcLinkOpen() ? " FSUIPC" : "");
  // The self test covers the profile and the folder access. An empty airport table does not fail
  // it, though the configuration error page does report one.
  const bool passed = BaseCfgFound() && AccessChecksPassed();
  // Debug mode is worked out anew on each draw, so it ends by itself once the checks pass.
  VcomDebugMode = passed ? 0 : 1;
  VcomText(6, kVcomCentre, passed ? "SELF-TEST OK" : "SELF-TEST FAIL", kWhite);
  // Three texts share row 9 and are drawn in rising importance: the interface label, the request
  // to use the VCDU, then the newest scratchpad message. A later one is written over an earlier
  // one, so their order matters.
  if (AircraftInterface.Label[0]) VcomTextF(9, kVcomCentre, kWhite, "<%s>", AircraftInterface.Label);
  if (RestoredWantsVcdu) VcomText(9, kVcomCentre, "[USE THE VCDU]", kWhite);
  if (ScratchpadMessages.Count > 0)
    VcomText(9, kVcomCentre, ScratchpadMessages.Text[ScratchpadMessages.Count - 1], kWhite);
  const bool ground = OnGround != 0;
  const bool saved = CallSlot(FlightStateCalls.SaveFileExists) == 1;
  // Log-in is offered only on the ground and Restore only with a saved flight, which gives four
  // prompts. The mask below uses the same two conditions.
  const char* prompt = ground ? (saved ? "F1=Login  F2=Offline  F4=Restore" : "F1 to login or F2 for Offline Mode")
                              : (saved ? "F2=Offline  F4=Restore" : "Press F2 for Offline Mode");
  VcomText(11, kVcomCentre, prompt, kBlue);
  // With one airport or none nearby there is nothing to choose, so F3 stays off.
  const bool choice = NearbyAirports.Count > 1;
  if (choice) VcomText(10, kVcomCentre, "Press F3 to Select Airport", kBlue);
  if (VcomDebugMode) VcomText(7, kVcomCentre, "Debug Mode", kColourRed);
  // Drawn after the debug line on the same row, so that a log status takes its place.
  if (LogLoadStatus[0]) VcomText(7, kVcomCentre, LogLoadStatus, kColourRed);
  int mask = VcomF(2) | kVcomRst;
  if (ground) mask |= VcomF(1);
  if (choice) mask |= VcomF(3);
  if (saved) mask |= VcomF(4);
  // F7 is active only in debug mode; VcomStartPageCode turns it into the log-in code.
  if (VcomDebugMode) mask |= VcomF(7);
  VcomKeys(mask);
  PageLive = 1;
}

// ---- 0 ------------------------------------------------------------------------------------------
const char* PermissionLine(int code) {
  // Codes of 0 and above mean no failure and give an empty text, which the caller takes as a sign
  // to draw nothing.
  if (code >= 0) return "";
  static const char* const kLines[4][4] = {
      {"* Permissions in Config folder (w)", "* Permissions in Config folder (rn)",
       "* Permissions in Config folder (r)", "* Permissions in Config folder (d)"},
      {"* Permissions your Logs folder (w)", "* Permissions your Logs folder (rn)",
       "* Permissions your Logs folder (r)", "* Permissions your Logs folder (d)"},
      {"* Permissions - Airlines folder (w)", "* Permissions - Airlines folder (rn)",
       "* Permissions - Airlines folder (r)", "* Permissions - Airlines folder (d)"},
      {"* Permissions - Aircraft folder (w)", "* Permissions - Aircraft folder (rn)",
       "* Permissions - Aircraft folder (r)", "* Permissions - Aircraft folder (d)"}};
  // The tens of the negated code pick the folder and the units pick the kind of access, counted
  // from 1. For -23 the folder is 2 and the access 3, which gives the Airlines folder with (r).
  int folder = -code / 10;
  int access = -code % 10;
  // Codes outside the table, such as -20 with access 0 or -45 with folder 4, get the general line
  // instead of an index past the array.
  if (folder > 3 || access < 1 || access > 4) return "* Permissions in the Valtorine Folder";
  return kLines[folder][access - 1];
}

void DrawConfigError() {
  BeginScreen(0);
  VcomLine(0, 10, "Configuration Error");
  VcomLine(1, 3, "Your installation is not configured");
  VcomLine(2, 3, "properly.  The problem(s) is/are:");
  // Each problem has its own fixed row, so several can be shown at once and a problem that is
  // absent leaves its row blank.
  if (!BaseCfgFound()) VcomLine(4, 3, "* Base.cfg file not found");
  if (!AirportsCfgFound()) VcomLine(5, 3, "* Airports.cfg file not found");
  // An empty airport code is put down to the gauge only when the airport table was loaded; without
  // the table the line above already reports a cause.
  if (AirportsCfgFound() && CurrentAirport.Icao[0] == 0) VcomLine(6, 3, "* FDR gauge not installed");
  const char* permission = PermissionLine(PermissionsCode());
  if (permission[0]) VcomLine(7, 3, permission);
  VcomLine(8, 1, "Consult the documentation and correct");
  VcomLine(9, 1, "this/these problem(s) then try F1.");
  VcomText(11, 9, "F1=Re-initialize", kBlue);
  VcomKeys(VcomF(1) | kVcomRst);
  PageLive = 0;
}

// ---- 4 ------------------------------------------------------------------------------------------
void DrawLoadMapNotice() {
  WriteVcomPageHeader("Notice", 4);
  VcomLine(2, kVcomCentre, "The configuration for this Aircraft:");
  VcomTextF(3, kVcomCentre, kWhite, "'%s.cfg'", AircraftConfig.TYPE);
  static const char* const kText[] = {"The load or fuel map does not match ", "the fuel or payload defined in the  ",
                                      "aircraft.cfg file.  Default mapping ", "will be used.  We suggest you should",
                                      "review its load maps located in the ", "Valtorine\\Aircraft\\Maps folder.     "};
  // The strings are padded with spaces to 36 characters each, so that centring them still gives a
  // straight left edge. Edited text should keep that length.
  Lines(4, kVcomCentre, kText, 6);
  VcomText(11, kVcomCentre, "F1=Continue", kBlue);
  VcomKeys(VcomF(1) | kVcomRst);
  PageLive = 0;
}

// ---- 7 ------------------------------------------------------------------------------------------
void DrawWrongAircraft() {
  WriteVcomPageHeader("Wrong Aircraft", 7);
  VcomTextF(2, kVcomCentre, kColourGreen, "A/C Type %s Registration %s", AircraftConfig.TYPE, SimAircraft.Registration);
  VcomLine(3, kVcomCentre, "Has the following in atc_airline:");
  // The quotation marks show where the aircraft's value begins and ends, for comparison with the
  // airline's required value two rows below.
  VcomTextF(4, kVcomCentre, kColourGreen, "'%s'", SimStateRecord.AtcAirline);
  VcomTextF(5, kVcomCentre, kColourGreen, "To be flown for %s it must be:", AirlineConfig.SHORTNAME);
  VcomTextF(6, kVcomCentre, kColourGreen, "'%s'", AirlineConfig.ATCNAME);
  static const char* const kText[] = {"You must select another airplane, or", "change the atc_airline on this one, or",
                                      "remove the restriction on the airline."};
  Lines(7, 1, kText, 3);
  VcomText(11, kVcomCentre, "F9=Return", kBlue);
  VcomKeys(VcomF(9) | kVcomRst);
  PageLive = 0;
}

// ---- 8 ------------------------------------------------------------------------------------------
void DrawAirportPage() {
  // The airport has to be identified before its index is looked up. The index is also stored in
  // the shared CurrentAirport record, so drawing this page changes more than the screen.
  IdentifyCurrentAirport();
  CurrentAirport.Index = StandingAirportIndex();
  // One page serves two situations: an index of -1 means that the airport is not in the database,
  // and any other that it is known but is not the departure airport.
  const bool unknown = CurrentAirport.Index == -1;
  WriteVcomPageHeader(unknown ? "Unknown Airport" : "Wrong Airport", 8);
  VcomTextF(3, 1, kColourGreen, "The airport at your location (%s),", CurrentAirport.Icao);
  if (unknown) {
    static const char* const kText[] = {"is not in the Airport Database.", "You will need to rebuild or modify the",
                                        "database before you can fly from this", "airport."};
    Lines(4, 1, kText, 4);
  } else {
    VcomLine(4, 1, "is not the departure airport for your");
    // A departure recorded in WrongAirportDeparture takes precedence; the current flight's own is
    // named only when that is empty.
    VcomTextF(5, 1, kColourGreen, "current flight, which is %s.  You must",
              WrongAirportDeparture[0] ? WrongAirportDeparture : CurrentFlight.Dep);
    VcomLine(6, 1, "be located at this airport to start or");
    VcomLine(7, 1, "resume your current flight.");
  }
  VcomText(11, kVcomCentre, "F9=Return", kBlue);
  VcomKeys(VcomF(9) | kVcomRst);
  PageLive = 0;
}

// ---- 9 ------------------------------------------------------------------------------------------
void DrawAircraftNotice() {
  WriteVcomPageHeader("Notice", 9);
  // An aircraft with a type gets the notice of its new default configuration and may continue with
  // F1. Without a type there is no name for such a file, so the page explains what to add and
  // leaves only the RST key active.
  if (AircraftConfig.TYPE[0]) {
    VcomTextF(2, kVcomCentre, kColourGreen, "This aircraft type: '%s'", AircraftConfig.TYPE);
    VcomLine(3, kVcomCentre, "is not configured in the database.");
    VcomLine(4, kVcomCentre, "A default configuration file:");
    VcomTextF(5, kVcomCentre, kWhite, "'%s.cfg'", AircraftConfig.TYPE);
    VcomLine(6, kVcomCentre, "has been created in the folder:");
    VcomText(7, kVcomCentre, "Valtorine\\Aircraft", kWhite);
    VcomLine(8, kVcomCentre, "It is recommended that you review");
    VcomLine(9, kVcomCentre, "and edit this configuration using");
    VcomLine(10, kVcomCentre, "the Valtorine Administrator program.");
    VcomText(11, kVcomCentre, "F1=Continue", kBlue);
    VcomKeys(VcomF(1) | kVcomRst);
  } else {
    static const char* const kTop[] = {"This aircraft cannot be used with", "the VCOM device because it does not",
                                       "have an aircraft model defined in its",
                                       "configuration (the aircraft.cfg file)"};
    Lines(2, 2, kTop, 4);
    static const char* const kBottom[] = {"To fly in this aircraft with the VCOM", "you must supply the 'atc_model='",
                                          "parameter in the aircraft.cfg file", "with an aircraft type code."};
    Lines(7, 2, kBottom, 4);
    VcomKeys(kVcomRst);
  }
  PageLive = 0;
}

// ---- 33 -----------------------------------------------------------------------------------------
void DrawFdrFailure() {
  BeginScreen(33);
  static const char* const kText[] = {"Communication with the FDR in", "this A/C is not operational. Check",
                                      "your documentation and the placement", "of the FDR devices in panel.cfg and",
                                      "reload the A/C and try again."};
  Lines(3, 2, kText, 5);
  VcomKeys(kVcomRst);
  PageLive = 0;
}

// ---- 46 -----------------------------------------------------------------------------------------
void DrawFdrLinkError() {
  BeginScreen(46);
  VcomText(1, kVcomCentre, "Configuration Error", kColourRed);
  static const char* const kText[] = {"This ACARS cannot establish a link", "with the Flight Data Recorder",
                                      "gauge, which must be installed in the", "aircraft's panel.cfg file. Consult",
                                      "your installation instructions", "to fix this problem then re-load this",
                                      "aircraft to use it with the ORVO system."};
  Lines(3, 1, kText, 7);
  // No key is active here, not even RST, which the communication failure page keeps: the text asks
  // for the aircraft to be loaded again.
  VcomKeys(0);
}

// ---- 58 -----------------------------------------------------------------------------------------
void DrawOfflineMenu() {
  WriteVcomPageHeader("Offline Mode", 58);
  static const char* const kText[] = {"F1=Characteristics", "F2=Weather Display", "F3=Weather Ahead",
                                      "F4=Information",     "F5=Gate Assignment", "F6=Special Requests"};
  Lines(2, 12, kText, 6);
  // A negative OfflineGate means that no gate is assigned; 0 is a valid parking spot.
  if (OfflineGate >= 0) {
    // The spot can be named only while the parking table holds the gate's own airport and reaches
    // that index. Otherwise row 8 stays empty, as the index would point at some other airport's
    // spot.
    if (OfflineGate <= ParkingSpotTable.Last && std::strcmp(OfflineGateAirport, ParkingSpotTable.Icao) == 0) {
      char spot[kScreenTextSize];
      ParkingSpotName(OfflineGate, spot, sizeof spot, 0);
      VcomTextF(8, kVcomCentre, kColourGreen, "%s %s", OfflineGateAirport, spot);
    }
  } else {
    VcomLine(8, kVcomCentre, "No Gate Assignment");
    if (OfflineGateAirport[0] == 0) VcomLine(9, kVcomCentre, "Use F2 To Select Airport");
  }
  // Comes after the gate lines because it shares row 9 with the hint to select an airport, and
  // replaces it when both apply.
  if (NoWeatherReports()) VcomText(9, kVcomCentre, "No Reports Available", kWhite);
  VcomText(11, kVcomCentre, "Press F1-F6", kBlue);
  VcomKeys(VcomF(1) | VcomF(2) | VcomF(3) | VcomF(4) | VcomF(5) | VcomF(6) | kVcomRst);
  PageLive = 0;
}

// ---- 67 -----------------------------------------------------------------------------------------
void DrawSelectLocation() {
  WriteVcomPageHeader("Select Location", 67);
  // The key list is rebuilt on each draw, so the count has to start from 0 again.
  VcomAirportKeyCount = 0;
  // Going through the distances from 0 to 5 lists the nearest airports first without sorting the
  // table; those at equal distance keep their table order and those beyond 5 are left out.
  // Distances of 3, 0 and 3 put entry 1 on F1, entry 0 on F2 and entry 2 on F3.
  for (int nm = 0; nm <= 5 && VcomAirportKeyCount < kVcomListedAirports; ++nm) {
    for (int i = 0; i < NearbyAirports.Count && VcomAirportKeyCount < kVcomListedAirports; ++i) {
      const NearbyAirportRec& a = NearbyAirports.Entry[i];
      if (a.Distance != nm) continue;
      int n = ++VcomAirportKeyCount;
      // The key stands for the table index and not for the row, since the order on the screen
      // differs from that of the table.
      VcomAirportKeys[n - 1] = i;
      VcomTextF(n + 1, 2, kColourGreen, "F%d: %4s %2d %s", n, a.Icao, a.Distance, a.Name);
    }
  }
  VcomTextF(11, kVcomCentre, kBlue, "F1-F%d=Select Airport   F9=Return", VcomAirportKeyCount);
  int mask = VcomF(9);
  // Only keys that have an airport listed are switched on, besides F9.
  for (int n = 1; n <= VcomAirportKeyCount; ++n) mask |= VcomF(n);
  VcomKeys(mask);
  PageLive = 0;
}

}  // namespace

// Puts the state that the VCOM pages keep between draws back to its start values, including
// variables that belong to other pages, such as the airport entry. A new variable of this kind
// needs a line here, or its old value outlasts the reset.
void ResetVcomPagesState() {
  VcomDebugMode = 0;
  RestoredWantsVcdu = 0;
  VcomAdjustedBlockMinutes = 0;
  VcomPaxCount = 0;
  VcomLoadHalt = 0;
  VcomAirportKeyCount = 0;
  for (int& k : VcomAirportKeys) k = 0;
  VcomAirportEntry = VcomAirportEntryRec{};
  VcomBlockLimits = VcomBlockLimitsRec{};
  VcomFailureTestRow = 0;
}

// The count from the profile is held to 0 to kMaxPilots. Both the drawing of the list and
// ChoosePilot rely on this to stay inside the Pilots array.
int VcomPilotCount() {
  int count = ProfileSettings.PilotCount;
  if (count < 0) count = 0;
  if (count > kMaxPilots) count = kMaxPilots;
  return count;
}

namespace {

constexpr int kPageSelectPilot = -2;
constexpr int kPageFlightStatus = 23;
constexpr int kSignOnLogin = 1;  // the shared sign-on case's log-in

// The page is set first, so that the redraw is for the new page and not for the one being left.
void ShowPage(int page) {
  SetPage(page);
  DrawVcomPage();
}

// Fn makes the nth pilot of the list current; a key beyond the list, and F9, change nothing. Both
// return to the sign-on page.
void ChoosePilot(int code) {
  // The key must be within both the rows shown and the pilots present. With two pilots, F5 fails
  // the last test and the current pilot stays.
  if (code >= 1 && code <= kVcomPilotRows && code <= VcomPilotCount()) {
    // Only the low 16 bits of the Id are kept: 0x12345 becomes 0x2345. The name is selected
    // afterwards, once the new current pilot is in place.
    ProfileSettings.CurrentPilot = ProfileSettings.Pilots[code - 1].Id & 0xFFFF;
    SelectPilotName();
  }
  ShowPage(kPageSignOn);
}

// The saved flight restored, as the VCDU's RESTORE> does: an airline flight opens its Flight Status
// page; a mission flight stays on the sign-on page and asks for the VCDU. A refusal's text is the
// sign-on's status message.
void RestoreSavedFlight() {
  // Cleared before the attempt, so that a request left by an earlier restore does not stay on the
  // page if this one is refused.
  RestoredWantsVcdu = 0;
  const int result = CallSlot(FlightStateCalls.RestoreFlight, 1);
  const char* text = RestoreResultText(result);
  // The message goes on the scratchpad list, whose newest entry the sign-on page draws on row 9.
  if (text) PushScratchpadMessage(text);
  if (result == 1 && !MissionFlight) {
    ShowPage(kPageFlightStatus);
    return;
  }
  if (result == 1) {
    // The sign-on's status message would overdraw the request to use the VCDU: the restore's own
    // "Flight Restored" is taken back.
    RestoredWantsVcdu = 1;
    ScratchpadMessagesRec& m = ScratchpadMessages;
    // Compares the first 15 characters, the length of the phrase, so a message with more text
    // after it matches as well. Lowering the count is enough to remove it, and an older message,
    // if there is one, becomes the newest again.
    if (m.Count > 0 && std::strncmp(m.Text[m.Count - 1], "Flight Restored", 15) == 0) m.Count--;
  }
  // Reached by a refused restore and by a restored mission flight; an airline flight has already
  // returned.
  ShowPage(kPageSignOn);
}

}  // namespace

// Returns 1 when the key is dealt with here and 0 when the shared case is to act on the code,
// which may have been rewritten. Pages other than the pilot choice and the sign-on are passed on
// untouched.
int VcomStartPageCode(int page, int* code) {
  if (page == kPageSelectPilot) {
    // Keys that are neither a pilot row nor F9 do nothing, but the page still claims them, so they
    // do not reach the shared case.
    if ((*code >= 1 && *code <= kVcomPilotRows) || *code == 9) ChoosePilot(*code);
    return 1;
  }
  if (page != kPageSignOn) return 0;
  if (*code == 4) {
    RestoreSavedFlight();
    return 1;
  }
  // Debug mode's F7 signs on as F1 does (on the ground only, by the shared case); the flag the
  // failed self test set stays, so the dispatch page shows its mode line.
  if (*code == 7) {
    // Outside debug mode F7 is swallowed, so the shared case does not see a code 7 from this page.
    if (!VcomDebugMode) return 1;
    *code = kSignOnLogin;
  }
  return 0;
}

// Returns 1 after drawing one of these pages and 0 for any other number. A new page needs a case
// here as well as its drawing function.
int DrawVcomStartPage(int page) {
  switch (page) {
    case -3: DrawLogOutOfDate(); break;
    case -2: DrawSelectPilot(); break;
    case -1: DrawSignOn(); break;
    case 0: DrawConfigError(); break;
    case 4: DrawLoadMapNotice(); break;
    case 7: DrawWrongAircraft(); break;
    case 8: DrawAirportPage(); break;
    case 9: DrawAircraftNotice(); break;
    case 33: DrawFdrFailure(); break;
    case 46: DrawFdrLinkError(); break;
    case 58: DrawOfflineMenu(); break;
    case 67: DrawSelectLocation(); break;
    default: return 0;
  }
  return 1;
}

}  // namespace vt
