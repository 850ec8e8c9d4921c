// The loading pages (LoadingPages.h).
#include "Device/LoadingPages.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Cabin/ItemTypes.h"
#include "Cabin/LoadMaps.h"
#include "Cabin/Loader.h"
#include "Cabin/Manifest.h"
#include "Cabin/PayloadDraw.h"
#include "Cabin/StationReaders.h"
#include "Device/BlockTimePages.h"
#include "Device/MessageQueue.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/PendingDevice.h"
#include "Device/ScreenTable.h"
#include "Device/SetUpPages.h"
#include "Papers/Kneeboard.h"
#include "Papers/ReleaseFiles.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Units.h"
#include "Monitor/Exits.h"
#include "Monitor/FlightStart.h"
#include "Monitor/LoadingDriver.h"
#include "Monitor/MonitorState.h"
#include "Monitor/Readiness.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/InterfaceDetection.h"
#include "SimLink/InterfaceReaders.h"
#include "SimLink/VariableAccess.h"
#include "Weather/FlightPlanFile.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airline.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/PendingAircraft.h"
#include "WorldData/Schedule.h"

namespace vt {

// Draws the six loading pages and acts on the codes their keys carry. A draw function reads the
// aircraft and flight state, writes the text and binds each key to a code; LoadingPageCode hands a
// pressed code to that page's handler, which changes state, picks the next page and redraws
// through Done. The usual path is commit on page 42, clearance on 20, progress on 21, then page 22
// or the reconciliation page 64. Pages 20, 42 and 21 can also run their own code 1 while being
// drawn, when the ground service is far enough along. LoadingPages holds the choices shared
// between pages, and MeasureLoadProgress supplies the figures and the LoadReconciled answer that
// page 21 relies on.
LoadingPagesRec LoadingPages;
LoadProgressRec LoadProgress;

namespace {

constexpr int kPageFlightPlan = 16;
constexpr int kPageLoadComplete = 22;
constexpr int kPageTransit = 32;
constexpr int kPagePreflight = 13;
constexpr int kPageStart = 10;
constexpr int kPageReconciliation = 64;
constexpr int kPageRevisePax = 65;
// States compared with the AircraftSignals.Gsx values; the same numbers index the word tables of
// page 42, so both must change together.
constexpr int kGsxAvailable = 1;
constexpr int kGsxBypassed = 3;
constexpr int kGsxRequested = 4;
constexpr int kGsxUnderway = 5;
constexpr int kGsxCompleted = 6;

bool Honour() { return OptionSettings.HONOR_OTHER_GROUND_SERVICES != 0; }
bool GroundServiceInUse() { return GroundService.State != 0; }
const char* ServiceName() { return GroundService.ShortName[0] ? GroundService.ShortName : "GSX"; }
bool BypassOffered() { return OptionSettings.ALLOW_BYPASS_OF_READYTO != 0; }

void Centre(int row, int font, const char* text, int colour) { AddScreenText(row, kAlignCentre, font, text, colour); }

void Header(const char* title, int page) { WritePageHeader(0, 1, title, page); }

// Runs a code of the page as its key would, the page drawn afterwards.
void Execute(int page, int code) {
  // The handler draws the following page before it returns, so a draw function that calls Execute
  // must return at once or it would write over that page.
  SetPage(page);
  LoadingPageCode(page, code);
}

// Handlers come here after SetPage, so the log holds the page being entered. A code they don't
// know returns before this point and leaves the screen as it is.
void Done() {
  LogFormat("R:%d", CurrentPage);
  DrawVcduPage();
}

// ---- page 20 ------------------------------------------------------------------------------------
void DrawReadyToLoad() {
  // Cleared before the check, so the test for the OVERRIDE label sees only an offer made during
  // this drawing.
  OverrideOffered = 0;
  const int result = ReadyToLoadCheck();
  Header("Ready to Load", kPageReadyToLoad);
  int r1 = 0, r4 = 0, r5 = 0, r6 = 0;
  // A result of 0 or less means cleared and above 0 means conditions are open; ReadyToLoadCode
  // tests it the same way.
  if (result < 1) {
    const int boarding = AircraftSignals.GsxBoarding;
    // Boarding that is requested or underway with at least one passenger counted starts the load
    // without a key press. Code 1 empties GsxPassengers, so the same count can't trigger this
    // again.
    if (Honour() && (boarding == kGsxRequested || boarding == kGsxUnderway) && GsxPassengers.Total > 0) {
      LogMessage("Auto-committing F20");
      Execute(kPageReadyToLoad, 1);
      return;
    }
    Centre(6, kFontByRow, "CLEARED FOR LOAD", kColourGreen);
    // The service line is for information only. A boarding state other than available, requested
    // or underway, including completed, is shown as grey "Unavailable".
    if (Honour() && CurrentFlight.Passengers > 0 && GroundServiceInUse()) {
      char line[kScreenTextSize];
      int colour = kColourGrey;
      const char* state = "Unavailable";
      if (boarding == kGsxAvailable) {
        state = "Available";
        colour = kColourGreen;
      } else if (boarding == kGsxRequested) {
        state = "Requested";
        colour = kColourYellow;
      } else if (boarding == kGsxUnderway) {
        state = "Underway";
        colour = kColourWhite;
      }
      std::snprintf(line, sizeof line, "%s Boarding %s", ServiceName(), state);
      Centre(9, kFontSmall, line, colour);
    }
    AddLskLabel(12, "PROCEED>");
    r6 = 1;
  } else {
    Centre(3, kFontByRow, "Not Cleared for Load Start", kColourWhite);
    FillConditionList(4, 6);
    // The key vanishes once used, because code 2 sets FaultOverride[0].
    if (OverrideOffered && FaultOverride[0] == 0) {
      AddLskLabel(11, "OVERRIDE>");
      r5 = 2;
    }
    if (BypassOffered()) {
      AddLskLabel(7, "RTL>");
      r1 = 4;
    }
  }
  if (FlightPlanRead) {
    AddLskLabel(10, "PLN>");
    r4 = 3;
  }
  AddLskLabel(6, "<RETURN");
  // The twelve arguments follow the label numbers, 1 to 6 on the left and 7 to 12 on the right; 0
  // leaves a key without a code. A label and its argument must be changed together.
  BindLineSelectKeys(0, 0, 0, 0, 0, 9, r1, 0, 0, r4, r5, r6);
  BindPageKeys(0, 102, 0, 1);
  PageLive = 1;
  ScreenDirty = 1;
}

// The load starts: fuel init while pending, the stations initialised, the fuel put in at once,
// the run started for the driver.
void StartTheLoad() {
  if (LoadingPages.DeviceLoads) {
    if (FuelTankTable.FuelInitPending) Loader(0, 1, 0, 99, -1);
    Loader(0, 0, 1, 99, -1);
    Loader(1, 1, 0, 99, -1);
    // Any former run is ended before the new one starts; the other way round, the new run would be
    // ended at once.
    EndLoadRun();
    StartLoadRun();
  } else {
    // With no active run, page 21 shows neither "Load Interrupted" nor "Auto-Load in Progress" for
    // a load done by hand.
    LoadRunMarks.Active = 0;
  }
}

void ReadyToLoadCode(int code) {
  switch (code) {
    case 1:
      // The check is repeated because the aircraft may have changed since the page was drawn. On
      // failure page 20 is drawn again and lists the conditions, and nothing of the load has been
      // started.
      if (ReadyToLoadCheck() > 0) {
        SetPage(kPageReadyToLoad);
        break;
      }
      SetStageLoaded();
      if (FlightType < 1) {
        FM(AircraftConfig.TYPE, AircraftConfig.REG, 3);
        LMD();
      }
      StartTheLoad();
      SetPage(kPageLoadProgress);
      SetGsxPaxCount(CurrentFlight.Passengers);
      // The counts of an earlier boarding are dropped when a load starts. An old cargo percentage
      // of 98 or more would make MeasureLoadProgress treat a boarding that has just begun as
      // finished.
      GsxPassengers = GsxPassengerCountRec{};
      GsxCargoPercentLast = 0;
      SetGsxCrewCounts(0, 0, 0);
      break;
    case 2:
      // The override is only noted here; the redraw runs the check again, and its answer decides
      // what the page shows.
      FaultOverride[0] = 1;
      SetPage(kPageReadyToLoad);
      break;
    case 3:
      LoadingPages.ReturnPage = kPageReadyToLoad;
      ReturnPages.Pln = kPageReadyToLoad;
      SetPage(kPageFlightPlan);
      break;
    case 4:
      ReadinessBypass = 1;
      SetPage(kPageReadyToLoad);
      break;
    case 9:
      SetPage(LoadingPages.ReturnPage);
      break;
    case 10:
      SetPage(kPageSignOn);
      break;
    default:
      return;
  }
  Done();
}

// ---- page 42 ------------------------------------------------------------------------------------
const char* ServiceState(int state, const char* const (&words)[7]) {
  // Null comes back for a state outside 0 to 6 and for a state whose table entry is null. With the
  // refuel table, state 4 gives "Enroute" and state 1 gives null, which makes the caller leave the
  // line out.
  return state >= 0 && state <= 6 ? words[state] : nullptr;
}

void DrawLoadConfirm() {
  Header("Load Confirm", kPageLoadConfirm);
  ReadFuelTanks(0);
  char line[kScreenTextSize];
  // Three forms: the plan alone with a note while GroundServicesWait is set, aboard/plan once some
  // fuel is measured, and the plan alone while the tanks read 0.
  if (LoadingState.GroundServicesWait)
    std::snprintf(line, sizeof line, "Fuel: %d (Load Option Off)", CurrentFlight.Fuel);
  else if (LoadedFuelWeight > 0)
    std::snprintf(line, sizeof line, "Fuel: %d/%d", LoadedFuelWeight, CurrentFlight.Fuel);
  else
    std::snprintf(line, sizeof line, "Fuel: %d", CurrentFlight.Fuel);
  Centre(2, kFontSmall, line, kColourGreen);
  const int result = ReadyToLoadCheck();
  int r1 = 0;
  if (result > 0) {
    FillConditionList(4, 6);
    if (BypassOffered()) {
      AddLskLabel(7, "RTL>");
      r1 = 5;
    }
  } else if (GroundServiceInUse()) {
    Centre(4, kFontLarge, "READY TO LOAD", kColourGreen);
    static const char* const catering[7] = {"Unavailable", "Available", "Unavailable", "Bypassed",
                                            "Enroute",     "Underway",  "Completed"};
    static const char* const refuel[7] = {nullptr, nullptr, nullptr, "Bypassed", "Enroute", "Enroute", "Completed"};
    static const char* const boarding[7] = {nullptr, nullptr, nullptr, "Bypassed", nullptr, nullptr, "Completed"};
    // The row moves on only when a line is written, so the lines close up. At most four are
    // written, rows 5 to 8, which stay clear of the flight line on row 10.
    int row = 5;
    const char* word = ServiceState(AircraftSignals.GsxCatering, catering);
    // Catering has a line in every state: a number outside the table falls back to "Unavailable"
    // where the other services would be left out.
    std::snprintf(line, sizeof line, "%s Catering %s", ServiceName(), word ? word : "Unavailable");
    Centre(row++, kFontSmall, line, kColourGreen);
    if ((word = ServiceState(AircraftSignals.GsxRefueling, refuel)) != nullptr) {
      std::snprintf(line, sizeof line, "%s Refueling %s", ServiceName(), word);
      Centre(row++, kFontSmall, line, kColourGreen);
    }
    if (AircraftSignals.GsxDeicing == kGsxUnderway) {
      std::snprintf(line, sizeof line, "%s Deicing Underway", ServiceName());
      Centre(row++, kFontSmall, line, kColourGreen);
    }
    if ((word = ServiceState(AircraftSignals.GsxBoarding, boarding)) != nullptr) {
      std::snprintf(line, sizeof line, "%s Boarding %s", ServiceName(), word);
      Centre(row++, kFontSmall, line, kColourGreen);
    }
    // Finished boarding commits the flight by itself. Code 1 sets Committed before it draws the
    // next page, so coming back to this page doesn't commit a second time.
    if (AircraftSignals.GsxBoarding == kGsxCompleted && !LoadingPages.Committed) {
      LogMessage(CurrentFlight.Passengers > 0 ? "Auto-committing F42-P1" : "Auto-committing F42-C");
      Execute(kPageLoadConfirm, 1);
      return;
    }
  }
  // Both formats take the flight number and then the destination, so the argument list serves
  // either one.
  std::snprintf(line, sizeof line, result > 0 ? "PREPARING Flight %d to %s" : "COMMIT Flight %d to %s",
                CurrentFlight.FlightNo, CurrentFlight.Dest);
  Centre(10, kFontSmall, line, kColourWhite);
  AddLskLabel(6, "<RETURN");
  AddLskLabel(12, "COMMIT>");
  // COMMIT is bound even while conditions are listed. It leads to page 20, which runs the check
  // again before a load can start.
  BindLineSelectKeys(0, 0, 0, 0, 0, 9, r1, 0, 0, 0, 0, 1);
  BindPageKeys(0, 0, 0, 1);
}

// Makes sure the leg has its manifest, written.
void EnsureManifest() {
  // A leg number outside the table is read as leg 0, which keeps the index within bounds.
  const int leg = CurrentFlight.Leg >= 0 && CurrentFlight.Leg < kManifestLegs ? CurrentFlight.Leg : 0;
  const int items = ManifestTable.Leg[leg].LineCount;
  if (items > 0) {
    LogFormat("Manifest appears to be in place with %d items.", items);
    return;
  }
  // A negative result means no manifest was built, so writing is skipped. Failures here are only
  // logged, and the commit goes on.
  if (BuildManifestLeg0() < 0) {
    LogMessage("Manifest not created nor written - 3");
    return;
  }
  LogMessage("New manifest created - 3");
  LogMessage(WriteManifest(CurrentFlight.Dest, 0) >= 1 ? "New manifest written - 3" : "Manifest not written - 3");
}

// The format must hold exactly one %d, for the stage.
void StageLine(const char* format, int stage) {
  if (OptionSettings.DISABLE_LOG_STAGE == 0) LogFormat(format, stage);
}

void LoadConfirmCode(int code) {
  switch (code) {
    case 1:
      GetZuluTime(&LoadingPages.StartYear, &LoadingPages.StartDay, &LoadingPages.StartHour, &LoadingPages.StartMinute);
      // The order matters: the manifest is in place before the release is written, and the release
      // is written before it is copied to the kneeboard.
      EnsureManifest();
      WriteRelease(AirlineCode, kReleasePreliminary, "Starting from VCDU", CurrentFlight.Leg, 0);
      CopyReleaseToKneeboard(AirlineCode, 0, "Starting from VCDU");
      PostDispatchMessage(0, "Flight Update Transmitted", "", "", 0, 0, 0);
      LoadingPages.Committed = 1;
      // Both stages move to 1 together, before page 20 is drawn and its check runs.
      FlightStage = MonitorStage = 1;
      StageLine("Stage: %d 42:", FlightStage);
      StageLine("Stage: A=%d", MonitorStage);
      SetPage(kPageReadyToLoad);
      break;
    case 5:
      ReadinessBypass = 1;
      SetPage(kPageLoadConfirm);
      break;
    case 9:
      SetPage(LoadingPages.ReturnPage);
      break;
    case 10:
      SetPage(kPageSignOn);
      break;
    default:
      return;
  }
  Done();
}

// ---- page 21 ------------------------------------------------------------------------------------
// A weight in the profile's unit (out holds at least 16 characters).
void Pounds(char* out, int size, int pounds) { FormatWeight(pounds, ProfileSettings.Weight, 0, out, size > 11 ? 10 : size - 1); }

// Drops leading blanks only, so "   1200" becomes "1200". Longer text is cut to size - 1
// characters, and the text must not be null.
void TrimCopy(char* out, int size, const char* text) {
  while (*text == ' ') ++text;
  std::snprintf(out, static_cast<size_t>(size), "%s", text);
}

void DrawLoadProgress() {
  const int departure = AircraftSignals.GsxDeparture;
  // LoadReconciled is the answer of an earlier measurement here, since this drawing measures only
  // further down. A load that becomes reconciled now is therefore committed at a later drawing at
  // the earliest. Departure states 4, 5 and 6 have the same meaning as the requested, underway and
  // completed constants.
  if (Honour() && LoadReconciled == 1 && (departure == 4 || departure == 5 || departure == 6)) {
    LogMessage("Auto-committing F21");
    Execute(kPageLoadProgress, 1);
    return;
  }
  Header("Load Progress", kPageLoadProgress);
  int r1 = BypassOffered() ? 5 : 0;
  // Only an active run can be interrupted. This branch returns before the measurement, so
  // LoadProgress and LoadReconciled keep their last values.
  if (LoadRunMarks.Active && ReadyToLoadCheck() > 0) {
    Centre(3, kFontByRow, "Load Interrupted", kColourWhite);
    FillConditionList(4, 6);
    AddLskLabel(6, "<CANCEL");
    if (r1) AddLskLabel(7, "RTL>");
    BindLineSelectKeys(8, 0, 0, 0, 0, 9, r1, 0, 0, 0, 0, 0);
    BindPageKeys(0, 0, 0, 1);
    PageLive = 1;
    return;
  }
  MeasureLoadProgress();
  // A reference to the shared record, which the call above has just refilled; the page keeps no
  // figures of its own.
  const LoadProgressRec& p = LoadProgress;
  char line[kScreenTextSize];
  std::snprintf(line, sizeof line, "%s %d %s to %s", AirlineCode, CurrentFlight.FlightNo, CurrentFlight.Dep,
                CurrentFlight.Dest);
  Centre(2, kFontSmall, line, kColourGreen);
  char aboard[16], planned[16];
  if (p.Passengers > 0) {
    if (p.PassengersReady)
      std::snprintf(line, sizeof line, "%d PAX Loaded", p.Passengers);
    else
      std::snprintf(line, sizeof line, "PAX %d/%d", p.Boarded, p.Passengers);
    Centre(5, kFontLarge, line, kColourGreen);
  }
  // Formatted weights can begin with blanks, so both are trimmed before they are joined by the
  // slash.
  Pounds(aboard, sizeof aboard, p.PayloadAboard);
  Pounds(planned, sizeof planned, p.PayloadPlanned);
  char a[16], b[16];
  TrimCopy(a, sizeof a, aboard);
  TrimCopy(b, sizeof b, planned);
  if (p.PayloadReady) {
    std::snprintf(line, sizeof line, "%s Loaded", b);
    Centre(6, kFontLarge, line, kColourGreen);
  } else {
    std::snprintf(line, sizeof line, "PAYLOAD %s/%s", a, b);
    // Red for more aboard than planned comes before the boarding colour, so an overload is visible
    // during boarding too.
    const int colour = p.PayloadAboard > p.PayloadPlanned ? kColourRed
                       : AircraftSignals.GsxBoarding == kGsxUnderway ? kColourWhite
                                                                       : kColourGreen;
    Centre(6, kFontLarge, line, colour);
  }
  if (p.FuelExcess > 0) {
    std::snprintf(line, sizeof line, "Fuel %s", p.FuelText);
    Centre(7, kFontLarge, line, kColourRed);
  } else if (p.FuelReady) {
    std::snprintf(line, sizeof line, "%d/%d Fuel Loaded", p.FuelAboard, p.FuelPlanned);
    Centre(7, kFontLarge, line, kColourGreen);
  } else {
    std::snprintf(line, sizeof line, "FUEL %d/%d", p.FuelAboard, p.FuelPlanned);
    Centre(7, kFontLarge, line, kColourGreen);
  }
  bool proceed = true;
  // The gross weight is tested only once payload and fuel are both ready. A limit of 0 or less
  // skips the test. With a limit of 150000 and a total of 150500 the page shows an overload of 500
  // pounds, in the profile's unit, and PROCEED is withheld.
  if (p.PayloadReady && p.FuelReady) {
    const int maxGross = static_cast<int>(AvarReal("(A:MAX GROSS WEIGHT,pounds)"));
    const int total = GetTotalWeight();
    if (maxGross > 0 && total > maxGross) {
      char over[16], text[16];
      Pounds(over, sizeof over, total - maxGross);
      TrimCopy(text, sizeof text, over);
      std::snprintf(line, sizeof line, "(Overloaded by %s)", text);
      Centre(10, kFontSmall, line, kColourWhite);
      proceed = false;
    }
  }
  if (!LoadingPages.DeviceLoads) {
    Centre(9, kFontSmall, "(Manually Adjust Payload/Fuel)", kColourWhite);
    proceed = false;
  }
  int l6 = 9, r5 = 0, r6 = 0;
  const bool reconciled = LoadReconciled == 1;
  // Three things hold the page back: a run not yet reconciled, exits that are inoperative, and an
  // exit still open. The branches inside go in that order of importance, with a failed run ahead
  // of the exits.
  if ((LoadRunMarks.Active && !reconciled) || ExitsInop() || ExitState[kSlotAnyOpen] > 0) {
    if (LoadRunMarks.Active && !reconciled) {
      Centre(9, kFontSmall, "Auto-Load in Progress", kColourWhite);
      if (AircraftSignals.GsxBoarding == kGsxRequested || AircraftSignals.GsxBoarding == kGsxUnderway) {
        std::snprintf(line, sizeof line, "%s Boarding is %s", ServiceName(),
                      AircraftSignals.GsxBoarding == kGsxRequested ? "Requested" : "Underway");
        Centre(8, kFontSmall, line, kColourWhite);
      }
      AddLskLabel(6, "<INTERRUPT");
    } else if (LoadRunMarks.Failed) {
      Centre(9, kFontSmall, "AutoLoad Incomplete", kColourRed);
      AddLskLabel(6, "<CHECK");
    } else if (ExitsInop()) {
      AddLskLabel(6, "<CANCEL");
      // Inoperative exits don't block a load that is otherwise fit to proceed; the label just
      // reads differently.
      if (proceed) {
        AddLskLabel(12, "PROCEED W/READY>");
        r6 = 1;
      }
    } else {
      AddLskLabel(6, "<CANCEL");
      // The crew closes the exits only if the pilot's option and the airline both allow it and the
      // exit maps are valid, and then not before all passengers are aboard. Otherwise the pilot is
      // asked to close them.
      const bool crew = OptionSettings.CREW_OPERATES_DOORS != 0 && AirlineConfig.CREWDOEXITS != 0 && ExitMapsValid();
      if (crew && p.PassengersReady) {
        Centre(9, kFontSmall, "Exit(s) Closing", kColourWhite);
        // The page is drawn many times while the exits close; the flag makes the command go out on
        // the first of these drawings only.
        if (!LoadingPages.ExitsClosing) {
          LoadingPages.ExitsClosing = 1;
          InterfaceLogging = 1;  // the aircraft interface writes its exit account with the command
          CAE(1, 1, 1, ExitState[kSlotCloseValue], 21);
        }
      } else {
        Centre(9, kFontSmall, "Close Exit(s) to Proceed", kColourWhite);
      }
    }
  } else if (proceed) {
    Centre(10, kFontSmall, "Ready To Proceed", kColourWhite);
    AddLskLabel(12, "        PROCEED>");
    AddLskLabel(6, "<RETURN");
    r6 = 1;
  }
  // This comes last on purpose: a payload taken as done gets its PROCEED key even where the tests
  // above withheld it.
  if (LoadingPages.TakenAsDone) {
    AddLskLabel(12, "PROCEED>");
    r6 = 1;
    r5 = 2;
  }
  if (r1) AddLskLabel(7, "RTL>");
  // Key 6 sends code 9 whatever its label reads, and on this page code 9 opens page 62 and not
  // ReturnPage. Key 1 switches the voices and key 11 opens the passenger revision; neither has a
  // label here.
  BindLineSelectKeys(8, 0, 0, 0, 0, l6, r1, 0, 0, 0, r5 ? r5 : 2, r6);
  BindPageKeys(0, 0, 0, 1);
  PageLive = 1;
  ScreenDirty = 1;
}

void LoadProgressCode(int code) {
  switch (code) {
    case 1:
      // An incomplete load goes to reconciliation, with the remainder worked out before that page
      // is drawn. A complete one goes to page 22, which is given page 21 to return to.
      if (IsLoadComplete(0) == 0) {
        UpdateLoadRemaining();
        SetPage(kPageReconciliation);
      } else {
        LoadingPages.ReturnPage = kPageLoadProgress;
        SetPage(kPageLoadComplete);
      }
      break;
    case 2:
      // The revision starts from the flight's count and comes back here.
      CapJumpseatPax();
      // The count is copied after CapJumpseatPax has run, so a change made there is included.
      SetUpPages.PaxCount = CurrentFlight.Passengers;
      SetUpPages.PaxReturn = kPageLoadProgress;
      SetPage(kPageRevisePax);
      break;
    case 3:
      LoadingPages.DeviceLoads = 1;
      StartLoadRun();
      SetPage(kPageLoadProgress);
      break;
    case 5:
      ReadinessBypass = 1;
      SetPage(kPageLoadProgress);
      break;
    case 8:
      VoicesMuted = VoicesMuted ? 0 : 1;
      SetPage(kPageLoadProgress);
      break;
    case 9:
      // Set before page 62 is shown. RESUME and CANCEL on that page clear it again, while STOP
      // goes to reconciliation with it still set.
      LoadRunMarks.Suspended = 1;
      SetPage(kPageSuspendLoad);
      break;
    case 10:
      SetPage(kPageSignOn);
      break;
    default:
      return;
  }
  Done();
}

// ---- page 62 ------------------------------------------------------------------------------------
void DrawSuspendLoad() {
  Header("Suspend Load", kPageSuspendLoad);
  Centre(2, kFontByRow, "Loading Suspended", kColourWhite);
  AddLskLabel(2, "<RESUME");
  AddScreenText(5, kAlignLeft, kFontSmall, " the load process.", kColourGreen);
  AddLskLabel(3, "<STOP");
  AddScreenText(7, kAlignLeft, kFontSmall, " and reconcile the load.", kColourGreen);
  AddLskLabel(4, "<CANCEL");
  AddScreenText(9, kAlignLeft, kFontSmall, " and return to start page.", kColourGreen);
  // Keys 2, 3 and 4 carry resume, stop and cancel; code 9 means cancel here, not return.
  BindLineSelectKeys(0, 1, 2, 9, 0, 0, 0, 0, 0, 0, 0, 0);
  BindPageKeys(0, 0, 0, 1);
  const int flags[kFunctionFlags] = {1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 2};
  EnableFunctionKeys(flags);
}

void SuspendLoadCode(int code) {
  switch (code) {
    case 1:
      LoadRunMarks.Suspended = 0;
      SetPage(kPageLoadProgress);
      break;
    case 2:
      UpdateLoadRemaining();
      SetPage(kPageReconciliation);
      break;
    case 9:
      // The progress is saved before EndLoadRun closes the run it is read from. Without an active
      // run an earlier saved load is left untouched.
      if (LoadRunMarks.Active) {
        SavedLoad.Saved = 1;
        SavedLoad.Boarded = LoadRun.Boarded;
        SavedLoad.LoadedItems = LoadRun.LoadedItems;
        SavedLoad.LoadedWeight = LoadRun.LoadedWeight;
      }
      EndLoadRun();
      // While this is 0, StartTheLoad takes its by-hand branch and starts no run.
      LoadingPages.DeviceLoads = 0;
      LoadingState.GroundServicesWait = 0;
      LoadRunMarks.Suspended = 0;
      SetPage(LoadingPages.TransitStop ? kPageTransit : kPagePreflight);
      break;
    default:
      return;
  }
  Done();
}

// ---- page 34 ------------------------------------------------------------------------------------
void DrawLoadSuspended() {
  Header("Load Suspended", kPageLoadSuspended);
  Centre(2, kFontLarge, "Aircraft not properly configured:", kColourGreen);
  // The result is not used; the page goes by the number of conditions listed. The labels appear
  // only when that list is empty.
  ReadyToLoadCheck();
  FillConditionList(4, 8);
  if (ConditionList.Count == 0) {
    AddLskLabel(6, "<CANCEL FLT");
    AddLskLabel(12, "PROCEED>");
  }
  // Both keys stay bound while conditions are listed. Code 1 only leads to page 20, where the
  // check decides again.
  BindLineSelectKeys(0, 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 1);
  BindPageKeys(0, 0, 0, 0);
  PageLive = 1;
}

void LoadSuspendedCode(int code) {
  switch (code) {
    case 1:
      SetPage(kPageReadyToLoad);
      break;
    case 9:
      // Set before the cancel page opens, so a later return from pages 20 or 42 goes to the
      // transit page. The argument below names this page as the one the cancellation was opened
      // from.
      LoadingPages.ReturnPage = kPageTransit;
      OpenCancelFlight(kPageLoadSuspended);
      break;
    case 10:
      SetPage(kPageSignOn);
      break;
    default:
      return;
  }
  Done();
}

// ---- page 45 ------------------------------------------------------------------------------------
void DrawLoadAborted() {
  BeginScreen(kPageLoadAborted);
  Centre(4, kFontByRow, "Aircraft Load Aborted!", kColourRed);
  Centre(6, kFontByRow, "Aircraft moved during load", kColourWhite);
  Centre(8, kFontSmall, "Flight Canceled due to Pilot Error", kColourGreen);
  AddLskLabel(12, "ACKNOWLEDGE>");
  BindLineSelectKeys(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
  BindPageKeys(0, 0, 0, 1);
  PageLive = 0;
}

void LoadAbortedCode(int code) {
  // Acknowledging only changes the page; no flight or load state is cleared here.
  if (code == 1)
    SetPage(kPageStart);
  else if (code == 10)
    SetPage(kPageSignOn);
  else
    return;
  Done();
}

}  // namespace

void MeasureLoadProgress() {
  LoadProgressRec& p = LoadProgress;
  // Everything is reset first, because the branches below set only the flags that apply; an old
  // excess or ready flag would otherwise survive.
  p = LoadProgressRec{};
  GetPayloadStationCount();
  p.PayloadAboard = PayloadStationTable.Total;
  // A payload taken as done is its own plan, so nothing is left to go.
  p.PayloadPlanned = LoadingPages.TakenAsDone ? p.PayloadAboard : CurrentFlight.Payload;
  const int toGo = p.PayloadPlanned - p.PayloadAboard;
  // While the ground service is still boarding, a matching weight is not enough: at 97 percent of
  // the cargo the payload is not ready, at 98 it can be.
  const bool gsxBoarding = AircraftSignals.GsxBoarding == kGsxUnderway && GsxCargoPercentLast < 98;
  // The match is exact, so a single pound too few or too many keeps the payload from being ready.
  p.PayloadReady = toGo == 0 && !gsxBoarding;
  if (p.PayloadReady) {
    std::snprintf(p.PayloadText, sizeof p.PayloadText, "READY");
  } else {
    char w[16];
    Pounds(w, sizeof w, toGo);
    std::snprintf(p.PayloadText, sizeof p.PayloadText, "%7s", w);
  }

  FuelTankTable.TotalQuantity = AvarReal("(A:FUEL TOTAL QUANTITY,gallons)");
  ReadFuelTanks(0);
  p.FuelPlanned = CurrentFlight.Fuel;
  p.FuelAboard = LoadingPages.TakenAsDone ? p.FuelPlanned : LoadedFuelWeight;
  const int fuelToGo = p.FuelPlanned - p.FuelAboard;
  // Shortage and excess have separate limits, and the division comes first, so both are rounded
  // down. For a plan of 20000 the tolerance is 401 and the excess limit 6000: 19600 to 26000
  // aboard counts as ready. A plan of 0 accepts only empty tanks.
  const int tolerance = p.FuelPlanned / 100 * 2 + 1;
  const int excessLimit = p.FuelPlanned / 10 * 3;
  const bool addOnFuelled = AircraftSignals.GsxRefueling == kGsxCompleted;
  // Refueling reported as completed makes the fuel ready whatever the amount, so no excess is
  // shown in that case.
  if ((fuelToGo < tolerance && std::abs(fuelToGo) <= excessLimit) || addOnFuelled) {
    p.FuelReady = 1;
    std::snprintf(p.FuelText, sizeof p.FuelText, "READY");
  } else if (-fuelToGo > excessLimit) {
    // Only the part above the limit is kept: with 20000 planned and 26100 aboard, 6100 - 6000
    // gives "+100".
    p.FuelExcess = -fuelToGo - excessLimit;
    std::snprintf(p.FuelText, sizeof p.FuelText, "+%d", p.FuelExcess);
  } else {
    std::snprintf(p.FuelText, sizeof p.FuelText, "%7d", fuelToGo);
  }

  p.Passengers = CurrentFlight.Passengers;
  if (LoadingPages.TakenAsDone) {
    // The fallback of 170 also keeps the division below from dividing by zero.
    const int weight = WeightOfHumans > 0 ? WeightOfHumans : 170;
    // The service's own count is preferred; without one the number is estimated from the weight.
    // At 170 each, 17000 pounds gives 100 passengers. The cap that follows is needed because the
    // payload can weigh more than the planned passengers alone.
    p.Boarded = GsxPassengers.Total > 0 ? GsxPassengers.Total : p.PayloadAboard / weight;
    if (p.Boarded > p.Passengers) p.Boarded = p.Passengers;
  } else {
    // A prepared run keeps its own count; before that the count in LoadingState applies.
    p.Boarded = LoadRun.Prepared ? LoadRun.Boarded : LoadingState.BoardedPassengers;
  }
  // A flight without passengers is ready at once, since 0 is not below 0.
  p.PassengersReady = p.Boarded >= p.Passengers;
  if (p.PassengersReady)
    std::snprintf(p.PassengerText, sizeof p.PassengerText, "READY");
  else
    std::snprintf(p.PassengerText, sizeof p.PassengerText, "%7d", p.Passengers - p.Boarded);
  // Page 21 reads this right after measuring to decide whether the run is still in progress, and
  // at its next drawing to commit by itself.
  LoadReconciled = p.PayloadReady && p.FuelReady && (p.PassengersReady || p.Passengers == 0) ? 1 : 0;
}

// The answer tells only whether the page belongs here. When a page commits itself, the screen
// already shows the page that follows.
int DrawLoadingPage(int page) {
  switch (page) {
    case kPageReadyToLoad: DrawReadyToLoad(); return 1;
    case kPageLoadProgress: DrawLoadProgress(); return 1;
    case kPageLoadSuspended: DrawLoadSuspended(); return 1;
    case kPageLoadConfirm: DrawLoadConfirm(); return 1;
    case kPageLoadAborted: DrawLoadAborted(); return 1;
    case kPageSuspendLoad: DrawSuspendLoad(); return 1;
    default: return 0;
  }
}

// A page of this group answers 1 even for a code its handler ignores, so the answer doesn't prove
// that anything was done.
int LoadingPageCode(int page, int code) {
  switch (page) {
    case kPageReadyToLoad: ReadyToLoadCode(code); return 1;
    case kPageLoadProgress: LoadProgressCode(code); return 1;
    case kPageLoadSuspended: LoadSuspendedCode(code); return 1;
    case kPageLoadConfirm: LoadConfirmCode(code); return 1;
    case kPageLoadAborted: LoadAbortedCode(code); return 1;
    case kPageSuspendLoad: SuspendLoadCode(code); return 1;
    default: return 0;
  }
}

// The records go back to the defaults in their declarations, so the device does the loading again
// and returns lead to page 13.
void ResetLoadingPagesState() {
  LoadingPages = LoadingPagesRec{};
  VoicesMuted = 0;
  LoadProgress = LoadProgressRec{};
}

}  // namespace vt
