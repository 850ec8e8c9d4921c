// The Flight Dispatch page's flight plan and weather: Select Plan (a simulator flight plan for the
// leg), Get Weather (METARs and TAFs of the leg's airports and the winds aloft) and the weather of
// the nearest station (GNW).
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "Administrator/Operations/DispatchPage.h"
#include "Administrator/Operations/DispatchState.h"
#include "Administrator/Shell/AirportRebuild.h"
#include "Administrator/Shell/DialogUtilities.h"
#include "Administrator/Shell/ModuleLifecycle.h"
#include "Administrator/Shell/NetExchange.h"
#include "Administrator/Shell/PageFields.h"
#include "Administrator/Shell/WeatherDownload.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Units.h"
#include "Platform/Api/Files.h"
#include "SimLink/SimState.h"
#include "Weather/FlightPlanCompute.h"
#include "Weather/FlightPlanFile.h"
#include "Weather/WindsAloft.h"
#include "WorldData/Airports.h"
#include "WorldData/Schedule.h"

namespace vt {

namespace {

using namespace dfp;

// Attaches a flight plan and weather texts to the current leg's slot in LegPlanning. SelectPlan
// reads a plan file into the shared FlightPlan, checks it against CurrentFlight and takes its
// cruising altitude as the planned one. GetWeather fills the slot's six report texts, turns to GNW
// for a neighbour's report when a station has none, and then gathers the winds points.
// FlightPlan's waypoint count links the two: it decides whether the winds come from the airports
// or from the route.
constexpr int kTryAgain = 10, kContinue = 11;
constexpr uint32_t kMbCancelTryContinue = 0x06;

// Set once InternetStart has succeeded, so later commands don't start it again; a failed start
// leaves it 0 and the next Get Weather tries anew.
int NetworkStarted = 0;

// The simulator's own flight-plan folder under the documents folder.
const char* SimulatorPlanFolder() {
  // Each folder begins with a backslash, which SelectPlan skips when the documents path already
  // ends in one.
  if (SimulatorKind.Generation == 9) return "\\Flight Simulator Files\\";
  switch (SimulatorKind.P3dVersion) {
    case 5: return "\\Prepar3D v5 Files\\";
    case 4: return "\\Prepar3D v4 Files\\";
    case 3: return "\\Prepar3D v3 Files\\";
    case 1: return "\\Prepar3D v2 Files\\";
    default: break;
  }
  return SimulatorKind.Steam ? "\\Flight Simulator X - Steam Edition Files\\" : "\\Flight Simulator X Files\\";
}

// "K" + a three-letter code, or the code itself.
int SameAirport(const char* planned, const char* leg) {
  // The match works one way: a planned KBOS fits the leg's BOS, but a planned BOS does not fit a
  // leg's KBOS.
  if (std::strcmp(planned, leg) == 0) return 1;
  return planned[0] == 'K' && std::strcmp(planned + 1, leg) == 0;
}

}  // namespace

// Returns the distance in nautical miles of the airport whose report was used, or -1 when none was
// found. On -1 text is left untouched, and it must have room for kWeatherTextSize characters.
int GNW(int kind, const char* station, char* text) {
  const char* what = kind == 2 ? "taf" : "metar";
  int at = FindAirport(station);
  if (at < 0) {
    // The table may not hold the station yet, so the airports near the aircraft are loaded and the
    // lookup is repeated; the rebuild prompt comes up when that load fails.
    if (!LoadAirportsNearAircraft()) {
      LogMessage("APDB-GNW()");
      OfferAirportRebuild();
    }
    at = FindAirport(station);
    if (at < 0) return -1;
  }
  // The table is scanned once for each whole mile, so the first report found is from the nearest
  // airport that has one. Distances are cut to whole miles: 7.9 counts as 7. Airports at the same
  // mile are tried in table order.
  for (int d = 1; d <= 24; ++d) {
    for (int i = 0; i < AirportTable.Count; ++i) {
      if (i == at) continue;
      double course = 0;
      const int miles = static_cast<int>(
          GreatCircle(&course, AirportTable.Lat[at], AirportTable.Lon[at], AirportTable.Lat[i], AirportTable.Lon[i]));
      if (miles != d) continue;
      char report[kWeatherTextSize] = "";
      // A stored report within the age limit is used as it is; an older one is fetched again.
      if (GetWeatherData(2201, what, AirportTable.Icao[i], report, sizeof report) <= 5) continue;
      // The asked station's code in place of the source's station group, wherever it stands.
      char code[8];
      // The code is written over the source's in place, so both must be four characters long. A
      // three-letter station is padded: asked for BOS, "KBED 121651Z" becomes "BOS  121651Z".
      std::snprintf(code, sizeof code, std::strlen(station) == 3 ? "%s " : "%s", station);
      const char* source = AirportTable.Icao[i];
      char* group = std::strstr(report, source);
      const size_t n = std::strlen(source);
      // The group must stand at the start or after a space and end at a space or the end of the
      // text, so the same letters inside a longer word are not overwritten.
      if (group && (group == report || group[-1] == ' ') && (group[n] == ' ' || group[n] == 0) && n == 4 &&
          std::strlen(code) == 4)
        std::memcpy(group, code, 4);
      // The bracket keeps the true source visible after the code was replaced, for example "[KBED
      // 13NM]".
      std::snprintf(text, kWeatherTextSize, "%s [%s %dNM]", report, source, d);
      return d;
    }
  }
  return -1;
}

// PlanFile, the route line and the page's altitude and speed change only after the file was read,
// has two or more waypoints and joins the leg's two airports. Leaving earlier keeps them as they
// were.
void SelectPlan(vplat::WindowHandle page) {
  char folder[kChosenPathSize] = "";
  // Once a folder is remembered it is used as it stands; the default below is worked out just
  // while RememberedFolder is empty, and then remembered too.
  if (RememberedFolder[0]) {
    std::snprintf(folder, sizeof folder, "%s", RememberedFolder);
  } else {
    char documents[kChosenPathSize] = "";
    vplat::GetDocumentsFolder(documents, sizeof documents);
    if (OptionSettings.USE_NETWORK_DOCUMENTS_PATH == 1) {
      char computer[64] = "";
      vplat::GetMachineName(computer, sizeof computer);
      // The drive is dropped and the computer's name put in front: C:\Users\me\Documents on DESK
      // becomes \\DESK\Users\me\Documents.
      const char* from = std::strchr(documents, '\\');
      std::snprintf(folder, sizeof folder, "\\\\%s%s", computer, from ? from : "");
    } else {
      std::snprintf(folder, sizeof folder, "%s", documents);
    }
    const size_t n = std::strlen(folder);
    std::snprintf(folder + n, sizeof folder - n, "%s", SimulatorPlanFolder() + (n && folder[n - 1] == '\\' ? 1 : 0));
    std::snprintf(RememberedFolder, sizeof RememberedFolder, "%s", folder);
  }
  char alt[8] = "";
  GetItemTrimmed(page, kAlternate, alt, 5);
  for (char* p = alt; *p; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
  // The alternate is taken over before the file dialog opens, so it stays even when the pilot
  // cancels there. A code that FindAirport doesn't know is ignored.
  if (alt[0] && std::strcmp(alt, CurrentFlight.Alt) != 0 && FindAirport(alt) >= 0) {
    std::snprintf(CurrentFlight.Alt, sizeof CurrentFlight.Alt, "%s", alt);
    vplat::ItemSetText(page, kAlternateName, AirportTable.Name[FindAirport(alt)]);
  }
  // The plans of this leg first, then those from its departure, to its destination, every plan, every file.
  const char* dep = CurrentFlight.Dep;
  const char* dest = CurrentFlight.Dest;
  char texts[3][96], patterns[3][48], name[kChosenPathSize] = "";
  std::snprintf(texts[0], sizeof texts[0], "Departure -> Destination PLN Files (*%s*%s*.PLN)", dep, dest);
  std::snprintf(patterns[0], sizeof patterns[0], "*%s*%s*.pln", dep, dest);
  std::snprintf(texts[1], sizeof texts[1], "Departure PLN Files (*%s*.PLN)", dep);
  std::snprintf(patterns[1], sizeof patterns[1], "*%s*.pln", dep);
  std::snprintf(texts[2], sizeof texts[2], "Destination PLN Files (*%s*.PLN)", dest);
  std::snprintf(patterns[2], sizeof patterns[2], "*%s*.pln", dest);
  const vplat::FileFilter filters[] = {{texts[0], patterns[0]},
                                       {texts[1], patterns[1]},
                                       {texts[2], patterns[2]},
                                       {"All Flight Plans (*.PLN)", "*.PLN"},
                                       {"All Files (*.*)", "*.*"}};
  if (!ChooseOpenFile("Select a Flight Plan", name, "", filters, 5)) return;
  char path[kChosenPathSize * 2];
  std::snprintf(path, sizeof path, "%s%s", ChosenPath, name);
  LegPlanSlot& s = LegPlanning.Slot[LegPlanning.Current];
  // A result of -1 is let through to the waypoint test; lower ones count as a failed read.
  if (ReadFlightPlan(path, LegPlanning.Current) < -1 || FlightPlan.WaypointCount < 2) {
    vplat::MessageBoxShow(AdminShell.CurrentWindow, "Flight Plan could not be loaded", "Flight Plans", vplat::kMbOk);
    return;
  }
  if (!SameAirport(FlightPlan.DepartureId, CurrentFlight.Dep) || !SameAirport(FlightPlan.DestinationId, CurrentFlight.Dest)) {
    char text[128];
    std::snprintf(text, sizeof text, "That plan is from %s to %s!", FlightPlan.DepartureId, FlightPlan.DestinationId);
    vplat::MessageBoxShow(AdminShell.CurrentWindow, text, "Flight Plans", vplat::kMbOk);
    return;
  }
  std::snprintf(s.PlanFile, sizeof s.PlanFile, "%s", path);
  const int distance = PlanLegDistances();
  char unit[kUnitTextSize];
  FormatDistance(distance, ProfileSettings.Distance, 0, unit, sizeof unit);
  std::snprintf(LegPlanning.RouteLine, sizeof LegPlanning.RouteLine, "%s - %s", FlightPlan.Title, unit);
  vplat::ItemSetText(page, kRoute, LegPlanning.RouteLine);
  // A plan without a cruising altitude leaves the planned altitude alone, and the field below is
  // written again from whichever value holds.
  if (FlightPlan.CruisingAltitude > 0) DispatchPage.PlannedAltitude = FlightPlan.CruisingAltitude;
  char text[kUnitTextSize];
  FormatAltitude(DispatchPage.PlannedAltitude, ProfileSettings.Altitude, 0, text, sizeof text);
  vplat::ItemSetText(page, kAltitude, text);
  // The ground speed field gets the aircraft's plain cruise speed; no wind enters into it here.
  FormatSpeed(DispatchAircraft.CruiseSpeed, ProfileSettings.Speed, 0, text, sizeof text);
  vplat::ItemSetText(page, kGroundSpeed, text);
}

void GetWeather(vplat::WindowHandle page) {
  char altitude[16] = "";
  GetItemTrimmed(page, kAltitude, altitude, 7);
  // A blank field keeps the planned altitude. With the altitude setting 0 the number is taken as
  // metres and converted, otherwise as feet. This comes first because the winds points below copy
  // the planned altitude.
  if (altitude[0]) {
    const double value = std::atof(altitude);
    DispatchPage.PlannedAltitude = ProfileSettings.Altitude == 0 ? MetresToFeet(value) : static_cast<int>(value);
  }
  if (!NetworkStarted) {
    if (InternetStart() < 0) {
      vplat::MessageBoxShow(AdminShell.CurrentWindow, "Windows TCP/IP Socket Init Failed", "Weather", vplat::kMbOk);
      return;
    }
    NetworkStarted = 1;
  }
  LegPlanSlot& s = LegPlanning.Slot[LegPlanning.Current];
  // One pass fetches the reports and the winds; Try Again repeats all of it, apart from the TAFs
  // already held.
  for (;;) {
    // Weather[0] to [2] take the METARs and [3] to [5] the TAFs, both in the order departure,
    // destination, alternate.
    struct Report {
      int code, kind;
      const char* station;
      char* text;
    } reports[] = {{2001, 1, CurrentFlight.Dep, s.Weather[0]},  {2002, 1, CurrentFlight.Dest, s.Weather[1]},
                   {2004, 1, CurrentFlight.Alt, s.Weather[2]},  {2003, 2, CurrentFlight.Dep, s.Weather[3]},
                   {2003, 2, CurrentFlight.Dest, s.Weather[4]}, {2005, 2, CurrentFlight.Alt, s.Weather[5]}};
    for (Report& r : reports) {
      if (!r.station[0]) continue;
      if (r.kind == 2 && std::strlen(r.text) >= 6) continue;  // a TAF held for the flight is used
      char text[kWeatherTextSize] = "";
      GetWeatherData(r.code, r.kind == 2 ? "taf" : "metar", r.station, text, sizeof text);
      // Fewer than five characters count as no report. The departure and destination then take a
      // neighbour's; the alternate (2004 and 2005) goes without.
      if (std::strlen(text) < 5 && r.code != 2004 && r.code != 2005) GNW(r.kind, r.station, text);
      std::snprintf(r.text, kLegWeatherSize, "%s", text);
    }
    int fuel = kPlanNewFuel;
    CP(&fuel);
    // A plan of two waypoints or fewer has no points between its ends, so the leg's airports serve
    // as winds points. For a longer one AcquireMetars is called, and the same count is tested
    // afterwards.
    if (FlightPlan.WaypointCount <= 2) {
      RouteWeatherPoints.count = 0;
      for (const char* station : {CurrentFlight.Dep, CurrentFlight.Dest, CurrentFlight.Alt}) {
        if (!station[0] || RouteWeatherPoints.count >= kRouteWeatherPoints) continue;
        const int at = FindAirport(station);
        if (at < 0) continue;
        static char winds[kWindsTextSize];
        // An airport without winds takes no place in the list, so a count of 0 after this loop
        // means that none was available.
        if (DownloadWindsAloft(station, winds, AirportTable.Lat[at], AirportTable.Lon[at]) < 0) continue;
        RouteWeatherPointRec& w = RouteWeatherPoints.point[RouteWeatherPoints.count++];
        // Setting the count to 0 leaves old points in the array, so the place is emptied before it
        // is filled.
        w = RouteWeatherPointRec{};
        std::snprintf(w.waypoint, sizeof w.waypoint, "%s", station);
        std::snprintf(w.station, sizeof w.station, "%s", station);
        w.latitude = AirportTable.Lat[at];
        w.longitude = AirportTable.Lon[at];
        w.altitude = DispatchPage.PlannedAltitude;
      }
    } else {
      AcquireMetars();
    }
    vplat::ItemEnable(page, kWinds, 0);
    if (RouteWeatherPoints.count > 0) return;
    const int answer = vplat::MessageBoxShow(AdminShell.CurrentWindow,
                                             "Winds aloft data was not available; you can retry or continue and enter "
                                             "it, or leave blank for no wind adjustments.",
                                             "NOAA Weather", kMbCancelTryContinue);
    // Continue, Cancel and closing the box all end here; the reports fetched so far stay in the
    // slot.
    if (answer != kTryAgain) return;
    vplat::ItemEnable(page, kWinds, 1);
  }
}

void ResetDispatchWeatherState() { NetworkStarted = 0; }

}  // namespace vt
