// The start-up sequence at sign-on (Device/StartUp.h).
#include "Device/StartUp.h"

#include <cstring>

#include "Cabin/AircraftIdentify.h"
#include "Cabin/CrewSpeech.h"
#include "Cabin/ItemTypes.h"
#include "Cabin/LoadMaps.h"
#include "Cabin/Loader.h"
#include "Cabin/Music.h"
#include "Cabin/SoundOutput.h"
#include "Device/Gauges.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Monitor/AirPhases.h"
#include "Monitor/Failures.h"
#include "Device/SelectionPages.h"
#include "Device/StartUpPages.h"
#include "Papers/ReleaseFiles.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/MissionCalls.h"
#include "Foundation/Logbook.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Monitor/FlightStart.h"
#include "Monitor/LoadingDriver.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingMonitor.h"
#include "Platform/Api/Random.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/GaugeModule.h"
#include "SimLink/PendingGauge.h"
#include "SimLink/SimConnectLink.h"
#include "SimLink/SimState.h"
#include "SimLink/VariableAccess.h"
#include "Weather/FlightPlanFile.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AircraftIdentification.h"
#include "WorldData/Airline.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "Selection/OpenFlights.h"
#include "WorldData/Runways.h"
#include "WorldData/Schedule.h"

namespace vt {

int WriteAccessResult = 0;
int StartUpFirstPassDone = 0;
int SignOnWithoutWriteTest = 0;
int DispatchRequest = 0;
int LastLogLoadResult = 0;
int StartUpLogWrites = 0;
int PassengerSeatCount = 0;
int IgnitionStartFlag = 0;
char StartUpRemark[16] = "";
int FailureDrawMade = 0;

int DispatchRequestPending() { return DispatchRequest; }

int DispatchLevel() {
  return !OfflineMode && DispatchRequest && AdminLink.Linked && FdrLinkToken == kAdminLinkLevel ? 2 : 0;
}

int StandingAirportIndex() {
  const int index = FindAirport(CurrentAirport.Icao);
  if (index < 0) return -1;
  // The nearest airport of the table may lie far away: an aircraft more than 5 NM from it stands
  // at no airport the database knows.
  return AwayFromAirport(CurrentAirport.Icao) ? -1 : index;
}

int AircraftConfigMismatch() { return IdentificationResult < 1 ? 1 : 0; }

int LoadMapMismatch() { return WorkingMap.Loaded && !WorkingMap.Verified ? 1 : 0; }

void ResetStartUpState() {
  WriteAccessResult = 0;
  StartUpFirstPassDone = 0;
  SignOnWithoutWriteTest = 0;
  DispatchRequest = 0;
  LastLogLoadResult = 0;
  StartUpLogWrites = 0;
  PassengerSeatCount = 0;
  IgnitionStartFlag = 0;
  StartUpRemark[0] = '\0';
  FailureDrawMade = 0;
  ResetStartUpPagesState();
}

namespace {

// Step 4: the configuration, the sounds and the simulator objects, when the profile is not loaded.
void LoadConfiguration() {
  LoadCfg();
  LogMessage("Configuration Loaded");
  WriteAccessResult = SignOnWithoutWriteTest ? 1 : TestWriteAccess();
  LoadVoices();
  LogMessage("Voices Loaded");
  LoadCAR();
  LogMessage("Load Sounds Configured");
  LoadMusic(0);
  LogMessage("Music Loaded");
  if (SimulatorKind.Msfs) {
    LogMessage("Can't yet handle external SimObjects in MSFS");
    return;
  }
  CallSlot(MissionCalls.LoadSimObjects, "SimObjects_STD.cfg");
  LogMessage("SimObjects Master List Loaded");
  CallSlot(MissionCalls.LoadSimObjects, "SimObjects_USER.cfg");
  LogMessage("SimObjects User List Loaded");
}

// Step 8, once the first pass is done: the airport the aircraft stands at, or page 8.
void TakeAirport() {
  if (CurrentAirport.Index < 0) {
    double lat = AvarReal("(A:PLANE LATITUDE,degrees)");
    double lon = AvarReal("(A:PLANE LONGITUDE,degrees)");
    SetPage(kPageAirportUnknown);
    LogFormat("ERROR, Airport Unknown.  Base: %s Nearest: %s NodeNext=%d Lat %f Long %f", ProfileSettings.CurrentAirline,
              CurrentAirport.Icao, SelectionPages.SearchNodes, lat, lon);
    return;
  }
  FlightStage = 0;
  MonitorStage = 0;
  if (!OptionSettings.DISABLE_LOG_STAGE) {
    LogFormat("Stage: %d IA()", FlightStage);
    LogFormat("Stage: A=%d", MonitorStage);
  }
  SetPage(kPageFlightMenuStart);
  if (AircraftConfigMismatch()) {
    LogMessage("Config Mismatch Issued");
    SetPage(kPageAircraftNotice);
  }
  if (DispatchRequestPending() && LoadMapMismatch()) {
    LogMessage("Mapping Mismatch Issued");
    SetPage(kPageLoadMapNotice);
  }
}

// Step 11: the airline that asks for it flies only aircraft whose ATC airline is its own ATC name
// (compared upper-cased); another aircraft ends on the wrong-aircraft page.
void CompareAtcAirline() {
  if (AirlineConfig.REQUIREDAC == 0) return;
  char atc[kSimTextSize] = "";
  GetAvar("(A:ATC AIRLINE, string)", nullptr, nullptr, atc, sizeof atc);
  char mine[kAirlineNameSize];
  scpy_s(mine, sizeof mine, AirlineConfig.ATCNAME, 0);
  UpperCase(atc);
  UpperCase(mine);
  if (std::strcmp(atc, mine) != 0) SetPage(kPageWrongAircraft);
}

// Step 12: the engine start needs the ignition when the aircraft's interface reports the switch, or
// on the SimConnect simulators when the ignition switch is read and the engines are jets or
// turboprops.
int IgnitionStartWanted() {
  if (AircraftSignals.IGNITION != 0) return 1;
  if (SimulatorKind.Generation != 10 || !OptionSettings.ENABLE_DEFAULT_IGNITION) return 0;
  const int kind = EngineTypeCode(AircraftConfig.ENGINETYPE);
  return kind == 1 || kind == 5 ? 1 : 0;
}

// Step 10: the seats passengers may take: the aircraft's passenger seats, or its jump seats when it
// has no passenger seats.
int SeatCount() {
  if (AircraftConfig.PAXSEATS > 0) return AircraftConfig.PAXSEATS;
  return AircraftConfig.JUMPSEATS > 0 ? AircraftConfig.JUMPSEATS : 0;
}

}  // namespace

int IA() {
  FailureDrawMade = 0;
  // 1. The banner, the options.
  vplat::SeedRandFromTime();
  LogFormat("Sim Version %d", SimulatorKind.DetectedGeneration);
  LogFormat("Running VOZOZ-32 version %d.%d.%d.%d (%s %s)\n", 1, 8, 3, 0, __DATE__, __TIME__);
  LogMessage("LoadOptions-2");
  LoadOptions();
  if (MusicChannelOpen()) SoundClose("music");
  // 2. No flight; the slow cycle's counter.
  FlightStage = -1;
  WrongAirportDeparture[0] = '\0';
  LoadingState.FuelLoaded = 0;
  LoadingState.CargoLoaded = 0;
  SCT = 59;
  LogFormat("SCT=%d", SCT);
  // 3. The administrator link.
  if (FdrLinkToken != kAdminLinkLevel || !AdminLink.Linked) {
    LogFormat("ERROR: Version mismatch found %d expected %d", FdrLinkToken, kAdminLinkLevel);
    SetPage(kPageNotLinked);
    return DrawVcduPage();
  }
  // 4. The configuration.
  if (ProfileLoaded == 0) {
    LoadConfiguration();
  } else if (WriteAccessResult != 1) {
    // The gauge's first update read the profile already: the folders are proved writable here all
    // the same, or no sign-on could ever pass the check below.
    WriteAccessResult = SignOnWithoutWriteTest ? 1 : TestWriteAccess();
  }
  // 5. The aircraft's own product flag: no drawn failures with it.
  AircraftSignals.FLAG = static_cast<int32_t>(AvarReal("(L:ORVOFLAG,enum)"));
  if (AircraftSignals.FLAG != 0) ProfileSettings.FailurePct = 0;
  // 6. Airline, crew, nodes, ground crew, items.
  if (ProfileLoaded) {
    LogMessage("Configuration Valid");
    if (!AirlineLoaded) {
      scpy_s(AirlineCode, kAirlineCodeSize, ProfileSettings.CurrentAirline, 0);
      UpperCase(AirlineCode);
      LoadAirline();
      LogFormat("Airline Loaded: %s", AirlineCode);
    }
    LoadCrew();
    if (AirlineConfig.NodeCount == 0) LoadNodes();
    if (GroundFiles.Count == 0) {
      LoadGC();
      LogFormat("GC Loaded: %d", GroundFiles.Count);
    }
    if (ItemTypeTable.Count == 0) {
      LoadItems();
      LogFormat("Items Loaded: %d", ItemTypeTable.Count);
    }
  }
  // 7. A clean flight.
  LogMessage("IA(0)");
  ClearFlightPlan();
  ResetFailureState();
  RFD(3);
  RFT(3);
  ZR(5);
  EnableFACallouts();
  EnableFOCallouts();
  LogMessage("IA(0.5)");
  // 8. The logbook, the aircraft and the airport.
  if (ProfileLoaded == 1 && WriteAccessResult == 1) {
    const int loaded = LoadLog();
    LastLogLoadResult = loaded;
    LogFormat("Log Processed: %d Count: %d", loaded, LogCount);
    if (loaded == kLogNoFile) LogCount = 0;
    SA(1);
    if (AircraftConfig.TYPE[0] == '\0') {
      // Logging pauses and the next sign-on loads the configuration again.
      ProfileLoaded = 0;
      SetPage(kPageAircraftNotice);
      return DrawVcduPage();
    }
    SetFCA();
    LogMessage("Aircraft Configured");
    IdentifyCurrentAirport();
    CurrentAirport.Index = StandingAirportIndex();
    LogFormat("Current Airport: %s ptr %d (others: %d)", CurrentAirport.Icao, CurrentAirport.Index, NearbyAirports.Count);
    LoadRunways(CurrentAirport.Icao);
    if (!StartUpFirstPassDone) {
      if (loaded == kLogVersionMismatch || LogLoadDamaged(loaded)) {
        // The logbook stays as it is on disk, and so does its backup: nothing of a flight starts
        // on it. The pilot is told why and chooses a new logbook or offline work on page -3.
        SetPage(kPageLogbookNotice);
        return DrawVcduPage();
      }
      LogMessage("Writelog(0) Location 04");
      Writelog(0);
      LogMessage("New Log Created");
      IdentifyCurrentAirport();
      CurrentAirport.Index = StandingAirportIndex();
      LogFormat("Current Airport: %s ptr %d", CurrentAirport.Icao, CurrentAirport.Index);
      StartUpFirstPassDone = 1;
    }
    TakeAirport();
  } else {
    LogFormat("IA(-99) CV %d, PE %d.", ProfileLoaded, WriteAccessResult);
    SetPage(kPageConfigError);
  }
  // 9. The logbook written, the open flight.
  LogMessage("IA(1)");
  LogMessage("IA(2)");
  if (!LogbookUnchanged()) {
    ++StartUpLogWrites;
    LogMessage("Writelog(0) Location 05");
    Writelog(0);
  }
  LogMessage("IA(3)");
  CurrentFlight.FlightNo = 0;  // the per-flight markers
  if (!OfflineMode && DispatchRequestPending()) {
    CurrentRecord.ZuluTimes = OptionSettings.FlightZuluTimes;
    LogMessage("IA(4)");
    const int open = FindOpenFlight();
    if (open < 0) {
      LogMessage("IA(6)");
      const int near = FindNearbyOpenFlight();
      if (near >= 0) {
        // The open flight leaves from an airport close by: page 8 names it.
        scpy_s(WrongAirportDeparture, sizeof WrongAirportDeparture, Logbook[near].SRC, 0);
        SetPage(kPageAirportUnknown);
      }
    } else {
      LogMessage("IA(5)");
      StartFlight(open);
    }
  }
  // 10. A load in progress resumes; the seats.
  if (LoadingInProgress()) {
    LogMessage("IA(7)");
    Loader(2, 0, 0, 0, 0);
  }
  PassengerSeatCount = SeatCount();
  LogMessage("IA(8)");
  // 11. The day's draws, the airline's aircraft rule, the greeting.
  if (ProfileLoaded) {
    MakeFailure();
    BirdStrike();
    TireBlow();
    CabinEmer();
    FailureDrawMade = 1;
    LogMessage("IA(9)");
    scpy_s(StartUpRemark, sizeof StartUpRemark, "NONE", 0);
    CompareAtcAirline();
    ResetCallouts();
    Greet();
    SettleReleaseSet();
    DeleteTempRelease();
    LogMessage("IA(10)");
  }
  // 12. The aircraft's own watches, object events, the session stamp.
  LogMessage("IA(11)");
  WatchInterfaceSignals();
  LogMessage("IA(12)");
  InitObjectEvents();
  const int atc250 = DecideATC250();
  EnsureSessionStamp();
  LogMessage("IA(13)");
  const double agl = AvarReal("(A:PLANE ALT ABOVE GROUND,feet)");
  if (agl >= 0 && agl <= 99999) FlightSensors.startupAgl = static_cast<int32_t>(agl);
  IgnitionStartFlag = IgnitionStartWanted();
  LogFormat("Initialization Complete, Request = %d, ATC250 = %d, AAO = %d, ISP=%d.", DispatchRequestPending(), atc250, 0,
            IgnitionStartFlag);
  if (OfflineMode && ProfileLoaded) SetPage(kPageOfflineMenu);
  if (!OptionSettings.DISABLE_ASSIGNMENTS && !SimulatorKind.Msfs) {
    if (!ProfileSettings.NoMissions) {
      // The missions are offered on the flight menu; a notice or error page found above stays
      // for the pilot to read first (the flight menu follows it).
      LogMessage("IA(15)");
      const int volumeClass = CallSlot(MissionCalls.AircraftVolumeClass);
      MissionsListed = CallSlot(MissionCalls.BuildMissionArray, CurrentAirport.Icao, volumeClass) > 0 ? 1 : 0;
    } else if (DispatchRequestPending()) {
      LogMessage("IA(14)");
      CallSlot(MissionCalls.FindMission, CurrentAirport.Icao, CallSlot(MissionCalls.AircraftVolumeClass));
    }
  }
  LogMessage("IA(99)");
  // 13. The first page.
  return DrawVcduPage();
}

int ReinitializeAcars() { return IA(); }

int InitObjectEvents() {
  SubscribeObjectEvents();
  CallSlot(MissionCalls.ResetMission);
  return 1;
}

}  // namespace vt
