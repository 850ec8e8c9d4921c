// The preflight menu and flight selection pages (SelectionPages.h).
#include "Device/SelectionPages.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Cabin/LoadMaps.h"
#include "Cabin/Loader.h"
#include "Cabin/Manifest.h"
#include "Cabin/PayloadDraw.h"
#include "Cabin/StationReaders.h"
#include "Device/KeyboardCapture.h"
#include "Device/LoadingPages.h"
#include "Device/MessageQueue.h"
#include "Device/PageCases.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/PendingDevice.h"
#include "Device/ScreenTable.h"
#include "Device/StatisticsPages.h"
#include "Papers/Kneeboard.h"
#include "Papers/ReleaseFiles.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/MissionCalls.h"
#include "Foundation/Logbook.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "Monitor/Exits.h"
#include "Monitor/FlightStart.h"
#include "Monitor/Readiness.h"
#include "Platform/Api/Files.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/InterfaceDetection.h"
#include "SimLink/SimState.h"
#include "SimLink/VariableAccess.h"
#include "Weather/FlightEstimates.h"
#include "Weather/FlightPlanCompute.h"
#include "Weather/FlightPlanFile.h"
#include "Weather/FuelEstimate.h"
#include "Weather/WeatherSources.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airline.h"
#include "WorldData/Airports.h"
#include "Selection/FlightSelection.h"
#include "Selection/OpenFlights.h"
#include "WorldData/PendingAircraft.h"
#include "WorldData/Schedule.h"

namespace vt {

// Runs the device's preflight menu, the list of offered flights, the accepted flight and the two
// duration screens. A draw function writes the screen table and binds keys to codes; the matching
// code function changes state, chooses the next page with Open and finishes with Done, which
// redraws. SelectionPages keeps what must last between pages, such as the airport last searched,
// the return pages and the ferry and destination marks. The main path runs from the search through
// AcceptFlight, which plans the leg and writes its papers, to StartLoad, which picks the loading
// page.
SelectionPagesRec SelectionPages;
// AcceptFlight builds the manifest through this pointer, so the builder can be exchanged. A
// replacement must return a negative number when it made no manifest. ResetSelectionPagesState
// puts BuildManifestLeg0 back.
int (*AcceptManifestBuilder)() = BuildManifestLeg0;

namespace {

constexpr int kPageFlightPlanSetup = 8;
constexpr int kPageHistory = 18;
constexpr int kPageLoadComplete = 22;
constexpr int kPageTransit = 32;
constexpr int kPageWeather = 38;
constexpr int kPageInfo = 39;
constexpr int kPageManifest = 41;
constexpr int kPageCheckride = 50;
constexpr int kPageReviseFlight = 53;
constexpr int kPageAirportSelect = 54;
constexpr int kPagePaxCounts = 57;
constexpr int kPageFlightDetails = 68;
constexpr int kPageInspection = 74;
constexpr int kGsxAvailable = 1;
constexpr int kGsxRequested = 4;
constexpr int kGsxUnderway = 5;

SelectionPagesRec& S() { return SelectionPages; }

// Compares without regard to case, folding only a to z: "kjfk" equals "KJFK", while "KJF" differs
// from it at the fourth character. Neither pointer may be null.
bool Same(const char* a, const char* b) {
  for (;; ++a, ++b) {
    const char x = (*a >= 'a' && *a <= 'z') ? static_cast<char>(*a - 32) : *a;
    const char y = (*b >= 'a' && *b <= 'z') ? static_cast<char>(*b - 32) : *b;
    if (x != y) return false;
    if (!x) return true;
  }
}

const char* ClockLetter() { return OptionSettings.USE_ZULU_TIME ? "Z" : "L"; }

void Centre(int row, int font, const char* text, int colour = kColourGreen) {
  AddScreenText(row, kAlignCentre, font, text, colour);
}
void Left(int row, const char* text) { AddScreenText(row, kAlignLeft, kFontByRow, text, kColourGreen); }
void Right(int row, const char* text) { AddScreenText(row, kAlignRight, kFontByRow, text, kColourGreen); }

// Logs the page now current and draws it. Code functions call it after all state changes, so the
// screen shows the result; a code they don't know returns earlier and redraws nothing.
void Done() {
  LogFormat("R:%d", CurrentPage);
  DrawVcduPage();
}

// Only selects the page; drawing waits for Done. The default sub-page 0 stops a new page from
// starting on the sub-page of the one before.
void Open(int page, int subPage = 0) {
  SetPage(page);
  SubPage = subPage;
}

void FuelText(char* out, int size, int pounds, int overCapacity) {
  char fuel[24];
  FormatFuel(pounds, ProfileSettings.Liquid, 0, AircraftConfig.FUELTYPE > 0 ? AircraftConfig.FUELTYPE : 67, fuel, 12);
  const int capacity = AircraftConfig.FUELCAPACITY;
  // The capacity test also guards the division. With a capacity of 10000, an overCapacity of 2500
  // prints X1 and 12000 prints X2.
  if (overCapacity > 0 && capacity > 0)
    std::snprintf(out, size, "%s X%d", fuel, overCapacity / capacity + 1);
  else
    std::snprintf(out, size, "%s", fuel);
}

void WeightText(char* out, int size, int pounds) { FormatWeight(pounds, ProfileSettings.Weight, 0, out, size > 11 ? 10 : size - 1); }

// 95 minutes become " 1:35"; the hour is padded to two places.
void BlockText(char* out, int size, int minutes) { std::snprintf(out, size, "%2d:%02d", minutes / 60, minutes % 60); }

// The description of an offered flight: DescribeFlight reads the current flight.
void DescribeChoice(const FlightChoice& c, char* out, int size) {
  // The whole record is saved and put back, so browsing the offers leaves the current flight
  // unchanged. Any new early exit between here and the restore would leave the offer's figures in
  // it.
  const CurrentFlightRec saved = CurrentFlight;
  CurrentFlight.Passengers = c.Passengers;
  CurrentFlight.SpecialLoad = c.SpecialLoad;
  CurrentFlight.Service = c.Flight.Service;
  CurrentFlight.Payload = c.Payload;
  DescribeFlight(out, size);
  CurrentFlight = saved;
}

// Unpressurised aircraft may fly high on personal oxygen (the option) over a longer flight.
void PersonalOxygenLine(int distance) {
  if (distance > 100 && OptionSettings.ENABLE_PERSONAL_OXYGEN != 0 && AircraftConfig.PRESSURIZED == 0)
    Centre(11, kFontSmall, "Personal Oxygen Available", kColourWhite);
}

// Turns a clock time such as 1345 into 825 minutes (13 * 60 + 45), the scale of ScheduleTimeNow.
// The raw hhmm numbers can be ordered but not compared with minutes.
int MinutesOfDay(int hhmm) { return hhmm / 100 * 60 + hhmm % 100; }

// The load map of the other flight type exists for the aircraft (offers "<MAKE PAX"/"<MAKE CARGO").
bool OtherTypeMapExists() {
  // Only types 1 and 2 have a counterpart; with any other type the menu offers no change.
  if (FlightType != 1 && FlightType != 2) return false;
  char paths[8][261];
  const int n = LoadMapCandidates(AircraftConfig.TYPE, AircraftConfig.REG, FlightType == 1 ? 2 : 1, paths);
  for (int i = 0; i < n && i < 8; ++i)
    if (vplat::FileExists(paths[i]) == 1) return true;
  return false;
}

// ---- page 10 ------------------------------------------------------------------------------------
void DrawPreflightMenu() {
  // A required inspection takes over before anything of the menu is written. The return keeps the
  // menu's key bindings from replacing those of the inspection page.
  if (InspectionRequired()) {
    SetPage(kPageInspection);
    DrawPageCase(kPageInspection);
    return;
  }
  WritePageHeader(1, 1, "Preflight Menu", kPagePreflightMenu);
  if (MissionSelectionShown) {
    CallSlot(MissionCalls.DrawMissionSelection);
    return;
  }
  char line[kScreenTextSize];
  std::snprintf(line, sizeof line, "%s %s", AircraftConfig.TYPE, AircraftConfig.NAME);
  Centre(2, kFontByRow, line);
  // A negative index means the airport is not in the table; its code is then shown without a name.
  const int here = SearchAirportTable(CurrentAirport.Icao);
  std::snprintf(line, sizeof line, "%s %s", CurrentAirport.Icao, here >= 0 ? AirportTable.Name[here] : "");
  Centre(3, kFontByRow, line);
  // Captions stand on odd rows, directly above the key label they belong to: row 5 is the caption
  // row of keys 3 and 9, whose labels are on row 6.
  Left(5, FlightType == 1 ? " Select Cargo" : " Select Pax");
  AddLskLabel(3, "<FLIGHT");
  Left(7, " Review");
  AddLskLabel(4, "<HISTORY");
  Left(9, " Enter Time");
  AddLskLabel(5, "<LIMIT");
  Right(5, "Select ");
  AddLskLabel(9, "DEST>");
  Right(7, MissionsListed ? "Select " : "Display ");
  AddLskLabel(10, MissionsListed ? "MISSION>" : "INFO>");
  Right(9, "Setup ");
  AddLskLabel(11, "FERRY>");
  // Stays 0 unless the label is written, so a key without a label sends a code that
  // PreflightMenuCode ignores. The same holds for r6 below.
  int l6 = 0;
  if (OtherTypeMapExists()) {
    AddLskLabel(6, FlightType == 1 ? "<MAKE PAX" : "<MAKE CARGO");
    l6 = 8;
  }
  const int others = OpenCommitmentCount();
  int r6 = 0;
  if (others > 0) {
    std::snprintf(line, sizeof line, "(Note: %d other commitment%s)", others, others > 1 ? "s" : "");
    Centre(11, kFontSmall, line);
    AddLskLabel(12, "REVIEW OTHER>");
    r6 = 7;
  }
  // The twelve codes run from key 1 to key 12, so key 3, labelled FLIGHT, sends 1 and key 9,
  // labelled DEST, sends 4. Key 1 sends 9, the voice toggle, without a label. A label moved to
  // another key needs its code moved too.
  BindLineSelectKeys(9, 0, 1, 2, 3, l6, 0, 0, 4, 5, 6, r6);
  BindPageKeys(0, 0, 0, 1);
  PageLive = 1;
}

void RunSearch() {
  double seconds = 0;
  GetEvar(OptionSettings.USE_ZULU_TIME ? "(E:ZULU TIME,seconds)" : "(E:LOCAL TIME,seconds)", &seconds, nullptr, nullptr);
  // Seconds since midnight become minutes: 49500 gives 825, which is 13:45.
  ScheduleTimeNow = static_cast<int>(seconds) / 60;
  MFT(GetLocalDayOfWeek(), -1, CurrentAirport.Icao, 0);
  // The airport and the number of flights are noted after the search; PreflightMenuCode compares
  // them later to decide whether the list can be used again.
  scpy(S().SearchAirport, sizeof S().SearchAirport, CurrentAirport.Icao);
  S().SearchNodes = FlightChoices.Count;
}

void PreflightMenuCode(int code) {
  // While the mission selection is shown, or when AtpActive is off, all codes go to the mission
  // handler and none reach the menu's own cases.
  if (!OptionSettings.AtpActive || MissionSelectionShown) {
    CallSlot(MissionCalls.MissionSelectionCode, code);
    Done();
    return;
  }
  switch (code) {
    case 1:
      // The airport table has to be filled before the airport is identified, and the search
      // further down works from CurrentAirport, so these steps keep their order.
      if (AirportTable.Count == 0) LoadAirportsNearAircraft();
      IdentifyCurrentAirport();
      LoadSchedule();
      CheckrideStatus();
      // A pilot who is not qualified is sent to the check ride page before any search is run.
      if (!CheckrideState.Qualified) {
        Open(kPageCheckride);
        break;
      }
      // The earlier list is used again only for the same airport and when it held at least five
      // flights. With four, every press searches anew.
      if (!Same(CurrentAirport.Icao, S().SearchAirport) || S().SearchNodes < 5) RunSearch();
      // A new list may be shorter than the last one, so browsing restarts at the first flight.
      FlightChoices.Shown = 0;
      Open(FlightChoices.Count > 0 ? kPageFlightAvailable : kPageFlightUnavailable);
      break;
    case 2:
      if (!S().HistoryShown) {
        S().HistoryShown = 1;
        PostDispatchMessage(0, "Downloading History", "Please Wait", "", 0, 2 + RandomBelow(2), 0);
      }
      Open(kPageHistory);
      break;
    case 3:
      // The old limit is kept so that RETURN on the time page can restore it, even when it was 0.
      // For editing, 0 is replaced by 120 minutes.
      SavedMaxFlightMinutes = MaxFlightMinutes;
      if (MaxFlightMinutes == 0) MaxFlightMinutes = 120;
      Open(kPageTimeConstraint);
      break;
    case 4:
      // Passenger counts first: a passenger flight whose prompt is set and whose aircraft has jump seats.
      if (FlightType == 2 && AircraftConfig.PAXPROMPT > 0 && AircraftConfig.JUMPSEATS > 0) {
        // The jump seat passengers are capped before the page that shows the counts is opened.
        CapJumpseatPax();
        S().ReturnPage = kPagePreflightMenu;
        Open(kPagePaxCounts);
        break;
      }
      // Makes RETURN on the accepted flight lead back to this menu instead of the list of offers.
      S().DestMark = 1;
      S().SelectMode = 1;
      S().SelectReturn = kPagePreflightMenu;
      // The airport page is shared: SelectNext names the page that follows a choice, here the
      // accepted flight, and in the ferry case below the revision page.
      S().SelectNext = kPageFlightAccepted;
      Open(kPageAirportSelect);
      break;
    case 5:
      if (!MissionsListed) {
        Open(kPageInfo);
      } else {
        // The list is built before the flag is set, because the redraw in Done then hands the
        // menu's screen to the mission drawing.
        CallSlot(MissionCalls.BuildMissionList);
        MissionSelectionShown = 1;
      }
      break;
    case 6:
      // The ferry mark outlives this page: it turns the load labels of the accepted flight into
      // PROCEED and makes StartLoad skip the loading.
      S().FerryMark = 1;
      // A negative time is shown as "----" on the accepted flight page.
      CurrentFlight.SchedArr = -1;
      // Cleared first, so that no earlier typing remains when there is no plan destination to
      // offer.
      Scratchpad = ScratchpadRec{};
      // With a GPS plan active, the loaded plan's destination stands ready in the scratchpad.
      GpsFlightPlanActive();
      if (GpsPlanFlags.Plan && FlightPlan.Loaded && FlightPlan.DestinationId[0] != 0) {
        std::snprintf(Scratchpad.Text, sizeof Scratchpad.Text, "%s", FlightPlan.DestinationId);
        Scratchpad.Length = static_cast<int32_t>(std::strlen(Scratchpad.Text));
      }
      // A ferry flight starts without manifest lines. Leg is checked because it indexes the table.
      if (CurrentFlight.Leg >= 0 && CurrentFlight.Leg < kManifestLegs) ManifestTable.Leg[CurrentFlight.Leg].LineCount = 0;
      S().SelectMode = 1;
      S().SelectReturn = kPagePreflightMenu;
      S().SelectNext = kPageReviseFlight;
      Open(kPageAirportSelect);
      break;
    case 7:
      Open(kPageCommitments);
      break;
    case 8:
      FlightType = FlightType == 1 ? 2 : 1;
      // The offers were searched for the other flight type. Clearing the count and the airport
      // makes the next FLIGHT key search again.
      S().SearchNodes = 0;
      S().SearchAirport[0] = 0;
      FM(AircraftConfig.TYPE, AircraftConfig.REG, 2);
      LMD();
      break;
    case 9:
      VoicesMuted = !VoicesMuted;
      break;
    case 10:
      Open(kPageSignOn);
      break;
    default:
      return;
  }
  Done();
}

// ---- page 11 ------------------------------------------------------------------------------------
void DrawFlightAvailable() {
  const int count = FlightChoices.Count;
  int shown = FlightChoices.Shown;
  // Corrects only the local copy; FlightChoices.Shown itself is left as it is.
  if (shown < 0 || shown >= count) shown = 0;
  WritePageHeader(shown + 1, count > 0 ? count : 1, "Flight Available", kPageFlightAvailable);
  BindLineSelectKeys(8, 0, 0, 0, 0, 9, 0, 0, 0, 0, 4, 3);
  // The first two codes belong to the next and previous page keys, which here step through the
  // offers.
  BindPageKeys(1, 2, 0, 1);
  PageLive = 0;
  // AcceptFlight draws this interim screen while it works on a flight without an alternate. The
  // list returns as soon as SubPage is no longer -1.
  if (SubPage == -1) {
    Centre(7, kFontByRow, "Checking for Alternate");
    return;
  }
  if (count <= 0) return;
  const FlightChoice& c = FlightChoices.Entry[shown];
  char line[kScreenTextSize];
  char when[16];
  // A negative departure time stands for a charter. Otherwise 905 prints as 9:05 with the clock
  // letter.
  if (c.DepTime < 0)
    std::snprintf(when, sizeof when, "Charter");
  else
    std::snprintf(when, sizeof when, "%d:%02d%s", c.DepTime / 100, c.DepTime % 100, ClockLetter());
  std::snprintf(line, sizeof line, "Flt %d %s", c.FlightNo, when);
  Centre(2, kFontByRow, line);
  Left(3, "Departing");
  Left(4, c.Dep);
  Right(3, "Arriving");
  Right(4, c.Arr);
  // Fewer than two characters count as no alternate; AcceptFlight uses the same test.
  if (std::strlen(c.Alt) < 2) Centre(4, kFontSmall, "Alternate TBD");
  Left(5, "Distance");
  FormatDistance(c.Distance, ProfileSettings.Distance, 0, line, sizeof line);
  Left(6, line);
  Right(5, "Block Time");
  BlockText(line, sizeof line, c.BlockMinutes);
  Right(6, line);
  Left(7, "Fuel");
  FuelText(line, sizeof line, c.Fuel, c.OverCapacity);
  Left(8, line);
  Right(7, "Payload");
  WeightText(line, sizeof line, c.Payload);
  Right(8, line);
  DescribeChoice(c, line, sizeof line);
  Centre(9, kFontByRow, line);
  std::snprintf(line, sizeof line, "%s WX>", c.Arr);
  AddLskLabel(11, line);
  if (c.Passengers > 0 && GroundService.State != 0) {
    const int state = AircraftSignals.GsxDeboarding;
    const char* name = GroundService.ShortName[0] ? GroundService.ShortName : "GSX";
    if (state == kGsxAvailable)
      std::snprintf(line, sizeof line, "%s Deboarding Available", name);
    else if (state == 0 || state == 2 || state == 3 || state == 6)
      std::snprintf(line, sizeof line, "%s Deboarding Unavailable", name);
    else
      line[0] = 0;
    if (line[0]) Centre(11, kFontSmall, line, kColourWhite);
  }
  if (c.Passengers > 0) PersonalOxygenLine(c.Distance);
  AddLskLabel(6, "<RETURN");
  AddLskLabel(12, "ACCEPT>");
}

void AcceptFlight() {
  // With all three marks cleared, RETURN on the accepted flight leads back to the list of offers.
  S().FerryMark = 0;
  S().DestMark = 0;
  S().Resumed = 0;
  const FlightChoice& c = FlightChoices.Entry[FlightChoices.Shown];
  if (std::strlen(c.Alt) < 2) {
    SubPage = -1;
    // Drawn directly, since Done runs only after all the planning below and the notice would never
    // be seen.
    DrawVcduPage();
  }
  // The fuel init still pending: the tanks take their minimum fuel now (the device's init, 100).
  if (FuelTankTable.FuelInitPending) Loader(0, 1, 0, 100, -1);
  // The leg's airports come first, because the fuel plan and the manifest are made for that leg.
  SetupLegAirports(FlightChoices.Shown);
  PlanAcceptedLegFuel();
  ZR(1);
  // A failed manifest is only logged: no manifest or release is written and Built is not set, yet
  // the accepted flight page still opens.
  if (AcceptManifestBuilder() < 0) {
    LogMessage("Manifest not created nor written - 1");
  } else {
    WriteManifest(CurrentFlight.Dest, 0);
    ManifestState.Built = 1;
    WriteRelease(AirlineCode, kReleasePreliminary, "11", CurrentFlight.Leg, 0);
    CopyReleaseToKneeboard(AirlineCode, 0, "11");
  }
  // Sub-page 0 also ends the interim screen's -1.
  Open(kPageFlightAccepted, 0);
}

void FlightAvailableCode(int code) {
  switch (code) {
    case 1:
      // Browsing stops at both ends of the list; it does not wrap around.
      if (FlightChoices.Shown + 1 < FlightChoices.Count) ++FlightChoices.Shown;
      break;
    case 2:
      if (FlightChoices.Shown > 0) --FlightChoices.Shown;
      break;
    case 3:
      // Guards AcceptFlight, which reads the shown entry without checking the count itself.
      if (FlightChoices.Count <= 0) return;
      AcceptFlight();
      break;
    case 4:
      ReturnPages.Wx = kPageFlightAvailable;
      if (FlightChoices.Count > 0) RequestAcm(701, FlightChoices.Entry[FlightChoices.Shown].Arr);
      Open(kPageWeather);
      break;
    case 8:
      VoicesMuted = !VoicesMuted;
      break;
    case 9:
      Open(kPagePreflightMenu);
      break;
    case 10:
      Open(kPageSignOn);
      break;
    default:
      return;
  }
  Done();
}

// ---- page 12 ------------------------------------------------------------------------------------
void DrawFlightUnavailable() {
  WritePageHeader(1, 1, "Flight Unavailable", kPageFlightUnavailable);
  BindLineSelectKeys(0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0);
  BindPageKeys(0, 0, 0, 1);
  PageLive = 0;
  char line[kScreenTextSize];
  std::snprintf(line, sizeof line, "No flights avail from %s", CurrentAirport.Icao);
  Centre(2, kFontByRow, line);
  const int now = ScheduleTimeNow;
  std::snprintf(line, sizeof line, "at current time %02d%02d%s", now / 60, now % 60, ClockLetter());
  Centre(3, kFontByRow, line);
  AddLskLabel(6, "<RETURN");
  if (ScheduleCount <= 0) {
    Centre(5, kFontByRow, "No Sched Flights Avail");
    return;
  }
  // The two counts choose the message: no flight from this airport, none for this aircraft's size,
  // or the next one that fits.
  int fromHere = 0, ofSize = 0, later = -1, earlier = -1;
  for (int i = 0; i < ScheduleCount; ++i) {
    const ScheduledFlight& e = ScheduleTable[i];
    if (!Same(e.From, CurrentAirport.Icao)) continue;
    ++fromHere;
    if (e.Size != AircraftConfig.VOLUMECLASS) continue;
    ++ofSize;
    const int m = MinutesOfDay(e.Dep);
    // Finds the soonest departure after now, while the next line finds the first one of the day.
    // At 13:45, departures at 0600, 0900 and 1500 give 1500; without the last, the answer is 0600.
    // A departure in the present minute counts as neither.
    if (m > now && (later < 0 || m < MinutesOfDay(ScheduleTable[later].Dep))) later = i;
    if (m < now && (earlier < 0 || m < MinutesOfDay(ScheduleTable[earlier].Dep))) earlier = i;
  }
  const int next = later >= 0 ? later : earlier;
  if (fromHere == 0) {
    std::snprintf(line, sizeof line, "No Sched flights from %s", CurrentAirport.Icao);
    Centre(5, kFontByRow, line);
  } else if (ofSize == 0) {
    Centre(5, kFontByRow, "No scheduled flights avail");
    std::snprintf(line, sizeof line, "for %s type A/C", AircraftConfig.TYPE);
    Centre(6, kFontByRow, line);
  } else if (next < 0) {
    Centre(5, kFontByRow, "No next flight found.");
  } else {
    const ScheduledFlight& e = ScheduleTable[next];
    std::snprintf(line, sizeof line, "Next flt: %d->%s @ %d:%02d%s", e.FlightNumber, e.To, e.Dep / 100, e.Dep % 100,
                  ClockLetter());
    Centre(5, kFontByRow, line);
  }
}

void FlightUnavailableCode(int code) {
  if (code == 9)
    Open(kPagePreflightMenu);
  else if (code == 10)
    Open(kPageSignOn);
  else
    return;
  Done();
}

// ---- page 13 ------------------------------------------------------------------------------------
bool NormalLoadOffered() { return LoadingPages.DeviceLoads >= 1; }
// True already when the service merely offers boarding (1), not only when it is requested (4) or
// underway (5). StartLoad then asks for confirmation before it goes on.
bool GroundServiceBusy() {
  const int s = AircraftSignals.GsxBoarding;
  return GroundService.State != 0 && (s == kGsxAvailable || s == kGsxRequested || s == kGsxUnderway);
}
bool ConfirmFirst() { return OptionSettings.HONOR_OTHER_GROUND_SERVICES >= 2 || GroundServiceBusy(); }

void DrawFlightAccepted() {
  const CurrentFlightRec& f = CurrentFlight;
  char title[kScreenTextSize];
  std::snprintf(title, sizeof title, "Flight %d", f.FlightNo);
  // Any sub-page other than 1 shows the first screen.
  const int sub = SubPage == 1 ? 1 : 0;
  WritePageHeader(sub + 1, 2, title, kPageFlightAccepted);
  PageLive = 1;
  char line[kScreenTextSize];
  char alt[16] = "";
  if (std::strlen(f.Alt) >= 2) std::snprintf(alt, sizeof alt, "ALTN %s", f.Alt);
  std::snprintf(line, sizeof line, "%s->%s %s", f.Dep, f.Dest, alt);
  Centre(2, kFontByRow, line);
  if (sub == 0) {
    Left(3, "Departure Time");
    if (f.SchedDep < 0)
      std::snprintf(line, sizeof line, "----");
    else
      std::snprintf(line, sizeof line, "%04d%s", f.SchedDep, ClockLetter());
    Left(4, line);
    Right(3, "Arrival Time");
    if (f.SchedArr < 0)
      std::snprintf(line, sizeof line, "----");
    else
      std::snprintf(line, sizeof line, "%04d%s", f.SchedArr, ClockLetter());
    Right(4, line);
    Left(5, "Distance");
    std::snprintf(line, sizeof line, "%d", LegPlan.Distance);
    Left(6, line);
    Right(5, "Block Time");
    BlockText(line, sizeof line, PlannedFlight.BlockMinutes);
    Right(6, line);
    Left(7, "Payload");
    WeightText(line, sizeof line, f.Payload);
    Left(8, line);
    Right(7, "Fuel");
    FuelText(line, sizeof line, f.Fuel, PlannedFlight.ExcessFuel);
    Right(8, line);
    DescribeFlight(line, sizeof line);
    Centre(9, kFontByRow, line);
    if (GroundService.State != 0) {
      const char* name = GroundService.ShortName[0] ? GroundService.ShortName : "GSX";
      const int s = AircraftSignals.GsxRefueling;
      if (s == kGsxAvailable) std::snprintf(line, sizeof line, "%s Refueling Available", name);
      if (s == kGsxRequested) std::snprintf(line, sizeof line, "%s Refueling Called", name);
      if (s == kGsxUnderway) std::snprintf(line, sizeof line, "%s Refueling Underway", name);
      // Tested again because in any other state the buffer still holds the flight's description
      // from row 9.
      if (s == kGsxAvailable || s == kGsxRequested || s == kGsxUnderway)
        Centre(11, kFontSmall, line, s == kGsxAvailable ? kColourWhite : s == kGsxRequested ? kColourYellow : kColourRed);
    }
    if (f.Passengers > 0) PersonalOxygenLine(LegPlan.Distance);
    AddLskLabel(5, "<REVISE");
    AddLskLabel(6, "<RETURN");
    if (S().FerryMark) {
      AddLskLabel(12, "PROCEED>");
    } else {
      AddLskLabel(11, "MANUAL LOAD>");
      if (NormalLoadOffered()) AddLskLabel(12, "NORMAL LOAD>");
    }
    // Both screens share the keys but not the codes: keys 11 and 12 send 2 and 1 for loading here,
    // and 7 and 8 for weather on the second screen. Each screen therefore binds its own set.
    BindLineSelectKeys(6, 0, 0, 0, 3, 19, 0, 0, 0, 0, 2, 1);
    // The next key sends 101, which selects the second screen; there the previous key sends 102,
    // which leads back.
    BindPageKeys(101, 0, 0, 1);
    return;
  }
  Left(3, "Heading");
  std::snprintf(line, sizeof line, "%d", LegPlan.Course);
  Left(4, line);
  Right(3, "Speed");
  FormatSpeed(AircraftConfig.CRUISESPEED, ProfileSettings.Speed, 0, line, sizeof line);
  Right(4, line);
  if (f.Passengers > 0) {
    Left(5, "Service Code");
    static const char* const kService[] = {"Optional Service", "Required Snack", "Required Meal"};
    // The range check protects the table index; a service of 7 prints as "7 - none".
    const char* text = f.Service >= 0 && f.Service <= 2 ? kService[f.Service] : "none";
    std::snprintf(line, sizeof line, "%d - %s", f.Service, text);
    Left(6, line);
  }
  AddLskLabel(5, "<MANIFEST");
  std::snprintf(line, sizeof line, "%s WX>", f.Dep);
  AddLskLabel(11, line);
  std::snprintf(line, sizeof line, "%s WX>", f.Dest);
  AddLskLabel(12, line);
  AddLskLabel(6, "<RETURN");
  BindLineSelectKeys(6, 0, 0, 0, 4, 19, 0, 0, 0, 0, 7, 8);
  BindPageKeys(0, 102, 0, 1);
}

// Adds one step to the trace that FlightAcceptedCode begins and logs. A normal load that is ready
// at once leaves "13:F1-NF-RTL=2-R=20-" when ReadyToLoadCheck returned 2.
void Mark(const char* format, int value = 0) {
  char step[32];
  std::snprintf(step, sizeof step, format, value);
  AppendBounded(S().Trace, step, sizeof S().Trace);
}

// Picks the page that follows a load request, and the first match wins: ferry, ready to load,
// wrong airport, confirmation, then load progress. Code 1 is the normal load, 2 the manual one.
void StartLoad(int code) {
  CurrentFlightRec& f = CurrentFlight;
  if (S().FerryMark) {
    char held[16] = "";
    GetAvar("(A:ATC FLIGHT NUMBER, string)", nullptr, nullptr, held, sizeof held);
    // The simulator's flight number is written only when it differs; a text without digits reads
    // as 0.
    if (std::atoi(held) != f.FlightNo) SetAtcInfo(f.FlightNo);
    S().LoadDone = 0;
    Open(kPageLoadComplete);
    Mark("R=22-");
    WriteRelease(AirlineCode, kReleasePreliminary, "Ferry 22 (1)", f.Leg, 0);
    CopyReleaseToKneeboard(AirlineCode, 5, "Ferry 22 (1)");
    return;
  }
  Mark("NF-");
  S().LoadDone = S().Preloaded = 0;
  S().PendingLoad = 1;
  for (int& n : S().LoadedUnits) n = 0;
  if (code == 1) {
    SetGsxPaxCount(f.Passengers);
    SetGsxCrewCounts(0, 0, 0);
    // Decides at the end whether the load run starts by itself or the progress page opens with
    // nothing running.
    if (NormalLoadOffered()) S().Preloaded = 1;
    Loader(0, 1, 1, 13, -1);
    Loader(1, 1, 0, 13, -1);
  } else {
    const int fuel = CheckFuelRestored();
    const bool fuelOption = LoadingPages.DeviceLoads != 0;
    // With these three results Loader runs in either case, and the device option only selects its
    // first argument. With any other result it runs only when the option is on.
    if (fuel == -2 || fuel == 1 || fuel == 2)
      Loader(fuelOption ? 1 : 4, 1, 0, 13, -1);
    else if (fuelOption)
      Loader(1, 1, 0, 13, -1);
  }
  // A positive result ends the method here, before the airport is checked and before the stage is
  // set to loaded.
  const int rtl = ReadyToLoadCheck();
  if (rtl > 0) {
    Mark("RTL=%d-", rtl);
    LoadingPages.ReturnPage = kPageFlightAccepted;
    if (ConfirmFirst()) {
      Open(kPageLoadConfirm);
      Mark("R=42-");
    } else {
      Open(kPageReadyToLoad);
      Mark("R=20-");
      WriteRelease(AirlineCode, kReleasePreliminary, "20", f.Leg, 0);
    }
    return;
  }
  Mark("RTL=0-");
  // On a later leg the airport is taken from the flight's own departure, so the comparison below
  // is a real test only for the first leg, where the airport is identified anew.
  if (f.Leg > 0) {
    scpy(CurrentAirport.Icao, sizeof CurrentAirport.Icao, f.Dep);
    CurrentAirport.Index = SearchAirportTable(f.Dep);
    Mark("NAP=LEG-");
  } else {
    Mark("NAP=%d-", IdentifyCurrentAirport());
  }
  // At the wrong airport no load run starts; the flight plan setup page opens instead.
  if (!Same(CurrentAirport.Icao, f.Dep)) {
    LogFormat("Not at SRC Airport: '%s' vs '%s' NodeNext=%d Lat %f Long %f", CurrentAirport.Icao, f.Dep, S().SearchNodes,
              SimStateRecord.PlaneLatitude, SimStateRecord.PlaneLongitude);
    Open(kPageFlightPlanSetup);
    return;
  }
  if (ConfirmFirst()) {
    Open(kPageLoadConfirm);
    Mark("S-");
    return;
  }
  // The stage is set before the run starts, and only after every earlier exit has been passed.
  SetStageLoaded();
  if (S().Preloaded) {
    Mark("TOL=1-");
    StartLoadRun();
  } else {
    Mark("TOL=0-");
    S().LoadDone = 0;
  }
  Open(kPageLoadProgress);
  WriteRelease(AirlineCode, kReleasePreliminary, "21", f.Leg, 0);
}

void Weather(int request, const char* icao) {
  // The return page is set before the weather page opens, so that its RETURN leads back to the
  // accepted flight.
  ReturnPages.Wx = kPageFlightAccepted;
  S().ReturnPage = kPageFlightAccepted;
  RequestAcm(request, icao);
  Open(kPageWeather);
}

void FlightAcceptedCode(int code) {
  // Starts the trace afresh for every key, so one log line covers one press. An unknown code
  // returns before the line is logged.
  std::snprintf(S().Trace, sizeof S().Trace, "13:");
  Mark("F%d-", code);
  const CurrentFlightRec& f = CurrentFlight;
  // The odd request number: the flight came from the list beyond its first entry and is not resumed.
  const int odd = FlightChoices.Shown > 0 && !S().Resumed ? 1 : 0;
  switch (code) {
    case 1:
    case 2:
      StartLoad(code);
      break;
    case 3:
      S().SavedBlockMinutes = PlannedFlight.BlockMinutes;
      // Both copies start from the planned time: the revised one is edited, while the saved one is
      // what RETURN restores and what the upper limit is reckoned from.
      S().RevisedBlockMinutes = PlannedFlight.BlockMinutes;
      S().ReturnPage = kPageFlightAccepted;
      Open(kPageReviseFlight, 0);
      Mark("R=53-");
      break;
    case 4: {
      S().ReturnPage = kPageFlightAccepted;
      const int leg = f.Leg >= 0 && f.Leg < kManifestLegs ? f.Leg : 0;
      // Rounds up to pages of eight lines: 16 lines give 2 pages, 17 give 3 and none gives 0.
      S().ManifestPages = (ManifestTable.Leg[leg].LineCount + 7) / 8;
      Open(kPageManifest);
      break;
    }
    case 5:
      // Flipped before it is read, so repeated presses alternate between the destination's and the
      // departure's weather.
      S().WeatherToggle = !S().WeatherToggle;
      if (S().WeatherToggle)
        Weather(702 + odd, f.Dest);
      else
        Weather(704 + odd, f.Dep);
      break;
    case 6:
      VoicesMuted = !VoicesMuted;
      break;
    case 7:
      Weather(706 + odd, f.Dep);
      break;
    case 8:
      Weather(708 + odd, f.Dest);
      break;
    case 9:
      S().ReturnPage = kPageFlightAccepted;
      Open(kPageFlightDetails);
      Mark("R=68-");
      break;
    case 10:
      Open(kPageSignOn);
      Mark("R=-1-");
      break;
    case 19:
      // A leg stored before a revision goes back into the current flight.
      if (SavedFlightRecord.SRC[0]) {
        RF(0);
        Mark("RF0-");
      }
      // Leads back to where the flight came from. The ferry and destination marks are tested
      // before Resumed and so win when both are set.
      if (S().FerryMark || S().DestMark) {
        Open(kPagePreflightMenu);
        Mark("R=10-");
      } else if (S().Resumed) {
        Open(kPageTransit);
        Mark("R=32-");
      } else {
        Open(kPageFlightAvailable);
        Mark("R=11-");
      }
      break;
    case 101:
      SubPage = 1;
      break;
    case 102:
      SubPage = 0;
      break;
    default:
      return;
  }
  LogMessage(S().Trace);
  Done();
}

// ---- pages 14 and 15 ----------------------------------------------------------------------------
void DrawTimeConstraint(int page, int minutes) {
  WritePageHeader(1, 1, "Time Constraint", page);
  Centre(4, kFontByRow, "Max duration of flights:");
  char line[kScreenTextSize];
  // 150 minutes print as "2H 30M".
  std::snprintf(line, sizeof line, "%dH %02dM", minutes / 60, minutes % 60);
  Centre(8, kFontLarge, line);
  if (minutes > 30) AddLskLabel(5, "<DECREASE");
  AddLskLabel(11, "INCREASE>");
  AddLskLabel(12, "ACCEPT>");
  AddLskLabel(6, "<RETURN");
  BindLineSelectKeys(0, 0, 0, 0, 1, 9, 0, 0, 0, 0, 2, 3);
  BindPageKeys(0, 0, 0, 1);
  PageLive = 0;
}

void BlockRevisionCode(int code) {
  // A reference, so each step changes the stored value that the redraw displays.
  int& m = S().RevisedBlockMinutes;
  const int minimum = LegPlan.Minutes > 0 ? LegPlan.Minutes : 1;
  // With a leg of 50 minutes and a saved block time of 70, the range is 50 to 200 (2 * 70 + 60).
  // Using the saved time keeps the limit from growing with each increase.
  const int maximum = 2 * (S().SavedBlockMinutes > minimum ? S().SavedBlockMinutes : minimum) + 60;
  switch (code) {
    case 1:
      // Steps of five stop exactly at the limit: with a minimum of 50, 52 becomes 50 and not 47.
      m = m - 5 < minimum ? minimum : m - 5;
      SetExecPending(1);
      break;
    case 2:
      m = m + 5 > maximum ? maximum : m + 5;
      SetExecPending(1);
      break;
    case 3:
      EstimateFlightTime(LegPlan.Distance, RoutePlan.GroundMinTotal,
                         AircraftConfig.CRUISEALT > 0 ? AircraftConfig.CRUISEALT : 10000);
      NewDes(2, CurrentFlight.Payload, m, AircraftConfig.CRUISEALT, CurrentFlight.Dep, CurrentFlight.Dest);
      break;
    case 4:
      SetExecPending(0);
      // Only here does the edited time become the planned one; until then PlannedFlight is
      // untouched by the steps.
      PlannedFlight.BlockMinutes = m;
      Open(kPageReviseFlight);
      break;
    case 9:
      SetExecPending(0);
      PlannedFlight.BlockMinutes = S().SavedBlockMinutes;
      S().ReturnPage = kPageFlightAccepted;
      Open(kPageReviseFlight);
      break;
    case 10:
      Open(kPageSignOn);
      break;
    default:
      return;
  }
  Done();
}

void TimeConstraintCode(int code) {
  switch (code) {
    case 1:
      // From 60 the limit falls to 30 and stays there. The result is at least 1, so decreasing
      // never reaches 0, which the menu would replace by 120.
      if (MaxFlightMinutes >= 31) MaxFlightMinutes -= 30;
      break;
    case 2:
      MaxFlightMinutes += 30;
      break;
    case 3:
      // No longer matches the current airport, so the next FLIGHT key searches again with the new
      // limit.
      scpy(S().SearchAirport, sizeof S().SearchAirport, "NONE");
      Open(kPagePreflightMenu);
      break;
    case 9:
      // Undoes every step made on this page, including the 120 put in for an unset limit.
      MaxFlightMinutes = SavedMaxFlightMinutes;
      Open(kPagePreflightMenu);
      break;
    case 10:
      Open(kPageSignOn);
      break;
    default:
      return;
  }
  Done();
}

}  // namespace

// Returns 1 when the page belongs to this group and was drawn, 0 so that the caller can try
// elsewhere. The two duration pages share one drawing and differ only in the minutes passed.
int DrawSelectionPage(int page) {
  switch (page) {
    case kPagePreflightMenu: DrawPreflightMenu(); return 1;
    case kPageFlightAvailable: DrawFlightAvailable(); return 1;
    case kPageFlightUnavailable: DrawFlightUnavailable(); return 1;
    case kPageFlightAccepted: DrawFlightAccepted(); return 1;
    case kPageBlockRevision: DrawTimeConstraint(page, S().RevisedBlockMinutes); return 1;
    case kPageTimeConstraint: DrawTimeConstraint(page, MaxFlightMinutes); return 1;
    default: return 0;
  }
}

// Answers 1 for a page of this group even when its handler ignored the code.
int SelectionPageCode(int page, int code) {
  switch (page) {
    case kPagePreflightMenu: PreflightMenuCode(code); return 1;
    case kPageFlightAvailable: FlightAvailableCode(code); return 1;
    case kPageFlightUnavailable: FlightUnavailableCode(code); return 1;
    case kPageFlightAccepted: FlightAcceptedCode(code); return 1;
    case kPageBlockRevision: BlockRevisionCode(code); return 1;
    case kPageTimeConstraint: TimeConstraintCode(code); return 1;
    default: return 0;
  }
}

void ResetSelectionPagesState() {
  SelectionPages = SelectionPagesRec{};
  AcceptManifestBuilder = BuildManifestLeg0;
}

}  // namespace vt
