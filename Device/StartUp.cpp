// The start-up sequence at sign-on (Device/StartUp.h).
#include "Device/StartUp.h"

#include "Cabin/CrewSpeech.h"
#include "Cabin/ItemTypes.h"
#include "Cabin/Loader.h"
#include "Cabin/Music.h"
#include "Cabin/SoundOutput.h"
#include "Device/Gauges.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/PendingStartUp.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Logbook.h"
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
#include "WorldData/OpenFlights.h"
#include "WorldData/Runways.h"

namespace vt {

int WriteAccessResult = 0;
int StartUpFirstPassDone = 0;
int SignOnWithoutWriteTest = 0;

void ResetStartUpState() {
  WriteAccessResult = 0;
  StartUpFirstPassDone = 0;
  SignOnWithoutWriteTest = 0;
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
  LoadSimObjects("SimObjects_STD.cfg");
  LogMessage("SimObjects Master List Loaded");
  LoadSimObjects("SimObjects_USER.cfg");
  LogMessage("SimObjects User List Loaded");
}

// Step 8, once the first pass is done: the airport the aircraft stands at, or page 8.
void TakeAirport() {
  if (CurrentAirport.Index < 0) {
    double lat = AvarReal("(A:PLANE LATITUDE,degrees)");
    double lon = AvarReal("(A:PLANE LONGITUDE,degrees)");
    SetPage(kPageAirportUnknown);
    LogFormat("ERROR, Airport Unknown.  Base: %s Nearest: %s NodeNext=%d Lat %f Long %f", ProfileSettings.CurrentAirline,
              NearbyAirports.Count > 0 ? NearbyAirports.Entry[0].Icao : "", NodeNext(), lat, lon);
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
    SetPage(4);
  }
}

}  // namespace

int IA() {
  // 1. The banner, the options.
  vplat::SeedRandFromTime();
  LogFormat("Sim Version %d", SimulatorKind.DetectedGeneration);
  LogFormat("Running VOZOZ-32 version %d.%d.%d.%d (%s %s)\n", 1, 8, 3, 0, __DATE__, __TIME__);
  LogMessage("LoadOptions-2");
  LoadOptions();
  if (MusicChannelOpen()) SoundClose("music");
  // 2. No flight; the slow cycle's counter.
  FlightStage = -1;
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
  if (ProfileLoaded == 0) LoadConfiguration();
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
  SwitchOnCrewCallouts();
  LogMessage("IA(0.5)");
  // 8. The logbook, the aircraft and the airport.
  if (ProfileLoaded == 1 && WriteAccessResult == 1) {
    int loaded = LoadLog();
    LogFormat("Log Processed: %d Count: %d", loaded, LogCount);
    if (loaded == -1) LogCount = 0;
    SA(1);
    if (AircraftConfig.TYPE[0] == '\0') {
      ProfileLoaded = 0;
      SetPage(kPageAircraftNotice);
      return DrawVcduPage();
    }
    SetFCA();
    LogMessage("Aircraft Configured");
    IdentifyCurrentAirport();
    CurrentAirport.Index = FindAirport(CurrentAirport.Icao);
    LogFormat("Current Airport: %s ptr %d (others: %d)", CurrentAirport.Icao, CurrentAirport.Index, NearbyAirports.Count);
    LoadRunways(CurrentAirport.Icao);
    if (!StartUpFirstPassDone) {
      if (loaded == kLogVersionMismatch || LogLoadDamaged(loaded)) {
        // The logbook stays as it is on disk: the pilot is told why and chooses on page -3.
        SetPage(kPageLogbookNotice);
        return DrawVcduPage();
      }
      LogMessage("Writelog(0) Location 04");
      Writelog(0);
      LogMessage("New Log Created");
      IdentifyCurrentAirport();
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
    LogMessage("Writelog(0) Location 05");
    Writelog(0);
  }
  LogMessage("IA(3)");
  ResetFlightMarkers();
  if (!OfflineMode && DispatchRequestPending()) {
    LogMessage("IA(4)");
    int open = FindOpenFlight();
    if (open < 0) {
      LogMessage("IA(6)");
      if (FindNearbyOpenFlight() >= 0) SetPage(kPageAirportUnknown);
    } else {
      LogMessage("IA(5)");
      StartFlight(open);
    }
  }
  // 10. A load in progress resumes.
  if (LoadingInProgress()) {
    LogMessage("IA(7)");
    Loader(2, 0, 0, 0, 0);
  }
  LogMessage("IA(8)");
  // 11. The day's draws.
  if (ProfileLoaded) {
    MakeFailure();
    BirdStrike();
    TireBlow();
    CabinEmer();
    LogMessage("IA(9)");
    // Still to come here: the remark text "NONE", the airline's ATC-name comparison (page 7), the
    // call-outs reset and the temporary release deleted.
    Greet();
    LogMessage("IA(10)");
  }
  // 12. The aircraft's own watches, object events, the session stamp.
  LogMessage("IA(11)");
  // Still to come here: the aircraft interface's engine, G-force, vertical-speed and gear watches.
  LogMessage("IA(12)");
  InitObjectEvents();
  int atc250 = DecideATC250();
  EnsureSessionStamp();
  LogMessage("IA(13)");
  double agl = AvarReal("(A:PLANE ALT ABOVE GROUND,feet)");
  if (agl >= 0 && agl <= 99999) FlightSensors.startupAgl = static_cast<int32_t>(agl);
  LogFormat("Initialization Complete, Request = %d, ATC250 = %d, AAO = %d, ISP=%d.", DispatchRequestPending(), atc250, 0, 0);
  if (OfflineMode && ProfileLoaded) SetPage(kPageOfflineMenu);
  if (!OptionSettings.DISABLE_ASSIGNMENTS && !SimulatorKind.Msfs) {
    // The missions replace the flight menu only: an error page found above stays for the pilot.
    if (CurrentPage == kPageFlightMenuStart) {
      LogMessage("IA(15)");
      BuildMissionArray();
      SetPage(kPageFlightMenuStart);
    } else if (DispatchRequestPending()) {
      LogMessage("IA(14)");
      FindMission();
    }
  }
  LogMessage("IA(99)");
  // 13. The first page.
  return DrawVcduPage();
}

int ReinitializeAcars() { return IA(); }

int InitObjectEvents() {
  SubscribeObjectEvents();
  ResetMission();
  return 1;
}

}  // namespace vt
