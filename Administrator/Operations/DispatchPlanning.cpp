// Leg planning on the Flight Dispatch page: the six leg slots, the leg display with its route line,
// alternate, block time, fuel and destination parking, << and >>, Recalculate and its entry checks
// (GDIFP), typed fuel amounts, the release preview, the parking box, and loading the dispatch
// aircraft.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Administrator/Operations/CodeshareParking.h"
#include "Administrator/Operations/DispatchPage.h"
#include "Administrator/Operations/DispatchState.h"
#include "Administrator/Operations/DocumentViewer.h"
#include "Administrator/Shell/AircraftScan.h"
#include "Administrator/Shell/ModuleLifecycle.h"
#include "Administrator/Shell/PageFields.h"
#include "Administrator/Shell/ReleaseText.h"
#include "Cabin/LoadMaps.h"
#include "Cabin/Manifest.h"
#include "Cabin/PayloadDraw.h"
#include "Papers/PreflightFile.h"
#include "Papers/ReleaseFiles.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Units.h"
#include "Platform/Api/Files.h"
#include "SimLink/SimState.h"
#include "Weather/Alternates.h"
#include "Weather/DirectRoute.h"
#include "Weather/FlightEstimates.h"
#include "Weather/FlightPlanCompute.h"
#include "Weather/FlightPlanFile.h"
#include "Selection/FlightPlanLoading.h"
#include "Weather/FlightPlanLoad.h"
#include "Weather/FuelEstimate.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/AirportSuitability.h"
#include "WorldData/Airports.h"
#include "WorldData/Runways.h"
#include "WorldData/Schedule.h"

#include "Selection/OpenFlights.h"
#include "Weather/WindsAloft.h"

namespace vt {

namespace {

using namespace dfp;
constexpr const char* kCaption = "Flights";

// Pounds by which a typed fuel total differs from the planned parts; negative when less was typed.
// It is the seventh fuel part, so it is saved with each leg and counted by FuelPartsSum.
int32_t AddedFuel = 0;
// Last folder name of the aircraft loaded most recently. LoadDispatchAircraft compares against it
// to decide whether the load map overrides are due.
char LastLiveryFolder[260] = "";

// Density in tenths of a pound per gallon, which is why FuelTextToPounds divides it by 10. A
// FUELTYPE of zero or less falls back to 67, that is 6.7 pounds per gallon.
int FuelDensity() { return AircraftConfig.FUELTYPE > 0 ? AircraftConfig.FUELTYPE : 67; }

void ShowFuel(vplat::WindowHandle page, int pounds) {
  char text[24];
  FormatFuelEx(pounds, ProfileSettings.Liquid, 0, FuelDensity(), text, 12, 0);
  vplat::ItemSetText(page, kFuel, text);
}

// Minutes are padded to two digits: 125 is shown as "2:05".
void ShowBlock(vplat::WindowHandle page, int minutes) {
  char text[16];
  std::snprintf(text, sizeof text, "%d:%02d", minutes / 60, minutes % 60);
  vplat::ItemSetText(page, kBlock, text);
}

// The altitude is the one planned for the leg, not the cruise altitude of the aircraft; the two
// differ on short legs or after a typed change.
void ShowSpeedAndAltitude(vplat::WindowHandle page) {
  char text[kUnitTextSize];
  FormatSpeed(DispatchAircraft.CruiseSpeed, ProfileSettings.Speed, 0, text, sizeof text);
  vplat::ItemSetText(page, kGroundSpeed, text);
  FormatAltitude(DispatchPage.PlannedAltitude, ProfileSettings.Altitude, 0, text, sizeof text);
  vplat::ItemSetText(page, kAltitude, text);
}

// Block time text: "h:mm" or minutes. 1 with hours and minutes, 0 unreadable.
void ReadBlock(const char* text, int* hours, int* minutes) {
  // With a colon the two sides are taken as typed, so "1:75" gives 1 and 75 and the range check is
  // left to the caller. Text without a leading number reads as 0.
  const char* colon = std::strchr(text, ':');
  if (colon) {
    *hours = std::atoi(text);
    *minutes = std::atoi(colon + 1);
  } else {
    // A plain number is a total in minutes: "135" gives 2 hours and 15 minutes.
    const int total = std::atoi(text);
    *hours = total / 60;
    *minutes = total % 60;
  }
}

// SimRoot has to end in a backslash, because the format adds no separator after it.
int AircraftFileExists(const char* type) {
  char path[300];
  std::snprintf(path, sizeof path, "%sValtorine\\Aircraft\\%s.cfg", SimRoot, type);
  return vplat::FileExists(path);
}

}  // namespace

// Works on a copy, since the path is cut at its last backslash to leave the folder. A path without
// a backslash names no folder and nothing is created.
void EnsureFolderOf(const char* path) {
  char folder[300];
  std::snprintf(folder, sizeof folder, "%s", path);
  if (char* slash = std::strrchr(folder, '\\')) {
    *slash = 0;
    if (!vplat::FolderExists(folder)) vplat::FolderCreateAll(folder);
  }
}

int DispatchAircraftFileExists(const char* type) { return AircraftFileExists(type); }

// Fills the parts in a fixed order: trip, taxi, alternate, reserve, holding, the aircraft's Pmf,
// added fuel. Saved legs and the sums in GDIFP and Recalculate use these positions, so a change of
// order must be made in all of them.
void CurrentFuelParts(int32_t parts[7]) {
  const PlannedFlightRec& p = PlannedFlight;
  const int32_t values[7] = {p.TripFuel, p.TaxiFuel, p.AlternateFuel, p.ReserveFuel, p.HoldingFuel, DispatchAircraft.Pmf,
                             AddedFuel};
  std::memcpy(parts, values, sizeof values);
}

// Counterpart of CurrentFuelParts, except that index 5 is skipped: Pmf belongs to the loaded
// aircraft and not to a leg. TotalFuel is left alone too, so the caller must set it.
void SetFuelParts(const int32_t parts[7]) {
  PlannedFlightRec& p = PlannedFlight;
  p.TripFuel = parts[0];
  p.TaxiFuel = parts[1];
  p.AlternateFuel = parts[2];
  p.ReserveFuel = parts[3];
  p.HoldingFuel = parts[4];
  AddedFuel = parts[6];
}

// Sums all seven parts, added fuel included. Parts of 5000, 200, 800, 900, 0 and 300 with -200
// added give 7000.
int FuelPartsSum() {
  int32_t parts[7];
  CurrentFuelParts(parts);
  int sum = 0;
  for (int32_t v : parts) sum += v;
  return sum;
}

// Puts every slot back to its defaults, which also clears Shown and Planned, so each leg is
// planned afresh when it is next reached. One leg remains until ShowLegPlan counts the others.
void ResetLegPlanning() {
  for (LegPlanSlot& s : LegPlanning.Slot) {
    s = LegPlanSlot{};
  }
  LegPlanning.Current = 0;
  LegPlanning.LegCount = 1;
  RouteWeatherPoints.count = 0;
  AddedFuel = 0;
}

// Copies the shared flight, fuel and altitude values into the slot of the leg. It must run before
// another leg is loaded, because all legs use the same globals. The parking spot, the plan file
// name and the Shown and Planned marks are not touched here. A leg number out of range is ignored.
void SaveLegPlan(int leg) {
  if (leg < 0 || leg >= kLegPlanSlots) return;
  LegPlanSlot& s = LegPlanning.Slot[leg];
  s.Seq = CurrentFlight.Seq;
  CurrentFuelParts(s.FuelParts);
  s.TotalFuel = PlannedFlight.TotalFuel;
  s.BlockMinutes = PlannedFlight.BlockMinutes;
  s.Passengers = CurrentFlight.Passengers;
  s.ServiceCode = CurrentFlight.Service;
  s.Payload = CurrentFlight.Payload;
  s.SchedDep = CurrentFlight.SchedDep;
  s.SchedArr = CurrentFlight.SchedArr;
  std::snprintf(s.Departure, sizeof s.Departure, "%s", CurrentFlight.Dep);
  std::snprintf(s.Destination, sizeof s.Destination, "%s", CurrentFlight.Dest);
  std::snprintf(s.Alternate, sizeof s.Alternate, "%s", CurrentFlight.Alt);
  s.PlannedAltitude = DispatchPage.PlannedAltitude;
  s.GroundMinutes = RoutePlan.GroundMinTotal;
  s.AlternateMinutes = PlannedFlight.AlternateMinutes;
}

// Reverse of SaveLegPlan: makes the slot the current flight, overwriting what the globals held.
// Pmf is not restored, as SetFuelParts leaves it out.
void LoadLegPlan(int leg) {
  if (leg < 0 || leg >= kLegPlanSlots) return;
  const LegPlanSlot& s = LegPlanning.Slot[leg];
  CurrentFlight.Seq = s.Seq;
  SetFuelParts(s.FuelParts);
  PlannedFlight.TotalFuel = s.TotalFuel;
  PlannedFlight.BlockMinutes = s.BlockMinutes;
  CurrentFlight.Passengers = s.Passengers;
  CurrentFlight.Service = s.ServiceCode;
  CurrentFlight.Payload = s.Payload;
  CurrentFlight.SchedDep = s.SchedDep;
  CurrentFlight.SchedArr = s.SchedArr;
  std::snprintf(CurrentFlight.Dep, sizeof CurrentFlight.Dep, "%s", s.Departure);
  std::snprintf(CurrentFlight.Dest, sizeof CurrentFlight.Dest, "%s", s.Destination);
  std::snprintf(CurrentFlight.Alt, sizeof CurrentFlight.Alt, "%s", s.Alternate);
  CurrentFlight.Leg = leg;
  DispatchPage.PlannedAltitude = s.PlannedAltitude;
  if (s.Shown) {  // a leg not shown yet is planned when it is
    RoutePlan.GroundMinTotal = s.GroundMinutes;
    PlannedFlight.AlternateMinutes = s.AlternateMinutes;
  }
}

// The parking box of the leg (see the parking rules of the page).
void ShowParking(vplat::WindowHandle page, int firstTime) {
  LegPlanSlot& s = LegPlanning.Slot[LegPlanning.Current];
  vplat::ComboClear(page, kParking);
  // Parking is assigned only when both the profile and the airline ask for it. Otherwise the box
  // shows one fixed line, is disabled, and the spot stored for the leg stays as it was.
  if (!(ProfileSettings.RequireGate && AirlineConfig.ASSIGNGATES)) {
    vplat::ComboAdd(page, kParking, "  <no assigned parking>");
    vplat::ComboSelect(page, kParking, 0);
    vplat::ItemEnable(page, kParking, 0);
    return;
  }
  char code[8] = "";
  GetItemTrimmed(page, kCodeshare, code, 4);
  for (char* p = code; *p; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
  std::snprintf(DispatchPage.Codeshare, sizeof DispatchPage.Codeshare, "%s", code);
  if (DispatchAircraft.Helicopter) LoadHelipads(CurrentFlight.Dest);
  if (CheckAirlineGates(CurrentFlight.Dest) < 1) {
    vplat::ComboAdd(page, kParking, "       <no parking>");
    vplat::ComboSelect(page, kParking, 0);
    vplat::ItemEnable(page, kParking, 0);
    return;
  }
  // On the first showing PAG proposes a spot. Later the stored spot is looked up again by number
  // and name code, because the slot does not keep a table index. A leg that got no spot the first
  // time has -1 stored and so shows n/a on later visits.
  int spot = -1;
  if (!firstTime && s.SpotNumber >= 0) {
    for (int i = 0; i <= ParkingSpotTable.Last; ++i)
      if (ParkingSpotTable.Entry[i].Number == s.SpotNumber && ParkingSpotTable.Entry[i].NameCode == s.SpotType) spot = i;
  } else if (firstTime) {
    spot = PAG();
  }
  if (spot < 0) {
    vplat::ComboAdd(page, kParking, "              <n/a>");
    vplat::ComboSelect(page, kParking, 0);
    vplat::ItemEnable(page, kParking, 0);
    // -1 in both fields together with an empty text is how a slot says that it has no spot.
    s.SpotNumber = s.SpotType = -1;
    s.SpotText[0] = 0;
    return;
  }
  // Surface codes 1 and 2 count as water here. An airport that is not in the table counts as land,
  // so its docks are left out of the list.
  const int water = FindAirport(CurrentFlight.Dest) >= 0 && AirportTable.Surface[FindAirport(CurrentFlight.Dest)] >= 1 &&
                    AirportTable.Surface[FindAirport(CurrentFlight.Dest)] <= 2;
  int shown = 0, chosenLine = 0;
  for (int i = 0; i <= ParkingSpotTable.Last; ++i) {
    const int kind = ParkingSpotTable.Entry[i].Kind;
    if ((kind == kSpotDock && !water) || kind == kSpotFuel || kind == kSpotVehicles) continue;
    char text[kParkingTextSize];
    FormatParkingName(i, text, sizeof text);
    vplat::ComboAdd(page, kParking, text);
    if (i == spot) chosenLine = shown;
    ++shown;
  }
  vplat::ComboSelect(page, kParking, chosenLine);
  vplat::ItemEnable(page, kParking, 1);
  s.SpotNumber = ParkingSpotTable.Entry[spot].Number;
  s.SpotType = ParkingSpotTable.Entry[spot].NameCode;
  ParkingSpotName(spot, s.SpotText, sizeof s.SpotText, 0);
  for (char* p = s.SpotText; *p; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
}

// Stores the spot picked in the box. The spot is found by its text because the box leaves out some
// table entries, so the line number cannot serve as a table index.
void ChooseParking(vplat::WindowHandle page) {
  LegPlanSlot& s = LegPlanning.Slot[LegPlanning.Current];
  char text[kParkingTextSize] = "";
  const int line = vplat::ComboSelected(page, kParking);
  if (line >= 0) vplat::ComboEntryText(page, kParking, line, text, sizeof text);
  const int spot = FindParkingByName(text);
  if (spot < 0) {
    s.SpotNumber = s.SpotType = -1;
    s.SpotText[0] = 0;
  } else {
    s.SpotNumber = ParkingSpotTable.Entry[spot].Number;
    s.SpotType = ParkingSpotTable.Entry[spot].NameCode;
    ParkingSpotName(spot, s.SpotText, sizeof s.SpotText, 0);
    for (char* p = s.SpotText; *p; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
  }
  // Release text already in memory may still name the previous spot, so it is dropped.
  ReleaseView.Text[0] = 0;
}

// Makes a leg current and fills the page from the shared globals, so for any other leg LoadLegPlan
// has to run first. The first showing also plans the leg, assigns parking and, for leg 0, sets up
// the legs that follow. Later showings keep the stored block time and fuel. A leg number out of
// range is taken as 0.
void ShowLegPlan(vplat::WindowHandle page, int leg) {
  if (leg < 0 || leg >= kLegPlanSlots) leg = 0;
  LegPlanning.Current = leg;
  CurrentFlight.Leg = leg;
  LegPlanSlot& s = LegPlanning.Slot[leg];
  // Read before Shown is set further down; planning, parking and the building of later legs all
  // depend on this earlier value.
  const int firstTime = !s.Shown;
  const int from = FindAirport(CurrentFlight.Dep);
  int to = FindAirport(CurrentFlight.Dest);
  // The lookup is repeated after LSA because the table may hold the destination by then. It can
  // still be missing, so the steps below test for a negative index.
  if (to < 0) {
    char dest[8];
    std::snprintf(dest, sizeof dest, "%s", CurrentFlight.Dest);
    LSA(dest, 0, 100, DispatchAircraft.RequiredRunway);
    to = FindAirport(CurrentFlight.Dest);
  }
  // Both stay 0 when either airport is unknown. DistanceAndBearing leaves the bearing in
  // LastBearing, which has to be read before another call replaces it.
  int distance = 0;
  double course = 0;
  if (from >= 0 && to >= 0) {
    distance = DistanceAndBearing(AirportTable.Lat[from], AirportTable.Lon[from], AirportTable.Lat[to], AirportTable.Lon[to], 0);
    course = LastBearing;
  }
  if (DispatchPage.PlannedAltitude <= 0) DispatchPage.PlannedAltitude = DispatchAircraft.CruiseAltitude;
  // Without a plan file the leg gets a direct route, described in RouteLine; with one, the stored
  // plan is read again each time the leg is shown.
  if (!s.PlanFile[0]) {
    char unit[kUnitTextSize];
    FormatDistance(distance, ProfileSettings.Distance, 0, unit, sizeof unit);
    std::snprintf(LegPlanning.RouteLine, sizeof LegPlanning.RouteLine, "%s->%s Direct %d true %s", CurrentFlight.Dep,
                  CurrentFlight.Dest, static_cast<int>(course), unit);
    // Short legs get a lower altitude: a distance of 200 planned at 25000 gives 20000, which is
    // below 25000, so a new altitude is chosen. The airport tests matter because an unknown
    // airport leaves distance at 0, which would pass the comparison for any positive altitude.
    if (distance * 100 < DispatchPage.PlannedAltitude && from >= 0 && to >= 0)
      DispatchPage.PlannedAltitude = ChooseCruiseAltitude(distance, static_cast<int>(course), from, to);
    // The leg starts from a cleared plan: the store may still hold another flight's.
    ClearFlightPlan();
    SetupRoute(LegPlanning.RouteLine, CurrentFlight.Dep, CurrentFlight.Dest, DispatchPage.PlannedAltitude);
  } else {
    ReadFlightPlan(s.PlanFile, leg);
  }
  if (firstTime) {
    // The temporary plan leaves its block minutes in PlannedFlight; a failed one leaves them as they were.
    const int before = PlannedFlight.BlockMinutes;
    if (PrepareTempPlan(1, DispatchPage.PlannedAltitude) != 1) PlannedFlight.BlockMinutes = before;
    // Summed after the temporary plan has run, so that the total includes the fuel parts as they
    // stand after planning.
    PlannedFlight.TotalFuel = FuelPartsSum();
  }
  vplat::ItemSetText(page, kRoute, LegPlanning.RouteLine);
  vplat::ItemEnable(page, kRoute, 0);
  for (int id : {kSelectPlan, kWinds, kAlternate, kVaNumber, kAlternateName, kRecalculate, kAltitude, kWeather,
                 kViewRelease, kReject})
    vplat::ItemEnable(page, id, 1);
  const int gauge = PullGaugeValues();
  // Commit is disabled only when the gauge values were read and carry a positive flight number.
  vplat::ItemEnable(page, kCommit, gauge != 1 || GaugeValues.FlightNumber <= 0);

  if (std::strlen(CurrentFlight.Alt) > 1) {
    vplat::ItemSetText(page, kAlternate, CurrentFlight.Alt);
    const int alt = FindAirport(CurrentFlight.Alt);
    if (alt >= 0) vplat::ItemSetText(page, kAlternateName, AirportTable.Name[alt]);
  }
  ShowBlock(page, PlannedFlight.BlockMinutes);
  ShowFuel(page, PlannedFlight.TotalFuel);
  ShowSpeedAndAltitude(page);
  for (int id : {kBlock, kFuel, kGroundSpeed, kAltitude}) vplat::ItemEnable(page, id, 1);
  char title[256];
  const char* depName = from >= 0 ? AirportTable.Name[from] : "";
  const char* destName = to >= 0 ? AirportTable.Name[to] : "";
  // A sequence of 0 means none, so the title reads "Flight 120" instead of "Flight 120-2".
  if (CurrentFlight.Seq != 0)
    std::snprintf(title, sizeof title, "Flight %d-%d %s %s to %s %s", CurrentFlight.FlightNo, CurrentFlight.Seq,
                  CurrentFlight.Dep, depName, CurrentFlight.Dest, destName);
  else
    std::snprintf(title, sizeof title, "Flight %d %s %s to %s %s", CurrentFlight.FlightNo, CurrentFlight.Dep, depName,
                  CurrentFlight.Dest, destName);
  vplat::ItemSetText(page, kTitle, title);
  ShowParking(page, firstTime);

  // Saves the values just planned, so that leaving the leg and returning brings back the same
  // figures.
  SaveLegPlan(leg);
  s.Shown = 1;
  // The remaining legs are chained once, from the first leg: each departs from the destination
  // before it. With destination KORD and further legs KDEN and KSFO, slot 1 is KORD to KDEN, slot
  // 2 is KDEN to KSFO and LegCount becomes 3. The first empty entry ends the chain.
  if (leg == 0 && firstTime) {
    int count = 1;
    char previous[8];
    std::snprintf(previous, sizeof previous, "%s", CurrentFlight.Dest);
    for (int k = 0; k < kFlightLegs && CurrentFlight.Legs[k][0]; ++k) {
      LegPlanSlot& next = LegPlanning.Slot[k + 1];
      next = LegPlanSlot{};
      std::snprintf(next.Departure, sizeof next.Departure, "%s", previous);
      std::snprintf(next.Destination, sizeof next.Destination, "%s", CurrentFlight.Legs[k]);
      next.Seq = 0;
      // Times and service come from schedule entries with the same flight number that list this
      // destination. The search does not stop at a match, so the last one wins; without a match
      // the fields keep their defaults.
      for (int e = 0; e < ScheduleCount; ++e) {
        const ScheduledFlight& entry = ScheduleTable[e];
        if (entry.FlightNumber != CurrentFlight.FlightNo) continue;
        for (int m = 0; m < kScheduleLegSlots; ++m)
          if (std::strcmp(entry.Legs[m], next.Destination) == 0) {
            next.SchedDep = entry.LegDep[m];
            next.SchedArr = entry.LegArr[m];
            next.ServiceCode = entry.LegService[m];
          }
      }
      const int a = FindAirport(next.Departure), b = FindAirport(next.Destination);
      if (a >= 0 && b >= 0) {
        // The destination is passed first and the departure second. An alternate equal to the
        // departure of the first leg is not used, and the field then stays empty.
        const int alt = PickAlternate(b, a);
        if (alt >= 0 && std::strcmp(AirportTable.Icao[alt], LegPlanning.Slot[0].Departure) != 0)
          std::snprintf(next.Alternate, sizeof next.Alternate, "%s", AirportTable.Icao[alt]);
      }
      next.PlannedAltitude = DispatchAircraft.CruiseAltitude;
      std::snprintf(previous, sizeof previous, "%s", next.Destination);
      ++count;
    }
    LegPlanning.LegCount = count;
  }
}

// Moves on one leg. GDIFP comes first, so a refused entry keeps the page on the present leg; then
// the leg is saved, the next one loaded and shown. On the last leg the entries are still saved
// before the early return.
void NextLeg(vplat::WindowHandle page) {
  if (GDIFP(page) == 1) return;
  SaveLegPlan(LegPlanning.Current);
  if (LegPlanning.Current + 1 >= LegPlanning.LegCount) return;
  const int leg = LegPlanning.Current + 1;
  LegPlanSlot& s = LegPlanning.Slot[leg];
  LoadLegPlan(leg);
  // Except in a redispatch, the sequence number from the slot is replaced by the one NFS gives for
  // this flight number and destination.
  if (DispatchPage.RedispatchIndex < 0) CurrentFlight.Seq = NFS(CurrentFlight.FlightNo, CurrentFlight.Dest);
  // Payload is set up once per leg, so stepping back and forth does not change it. A redispatch
  // reads it from the preflight and manifest of the destination; other flights have it made by
  // MakePayload.
  if (!s.Planned) {
    s.Planned = 1;
    if (DispatchPage.RedispatchIndex >= 0) {
      ReadPreflight(CurrentFlight.Dest);
      LoadManifest(CurrentFlight.Dest, leg);
      // Fuel, block time and waypoints are cleared after the two reads, so nothing from the
      // previous leg or the reads remains in them when ShowLegPlan plans the leg.
      const int32_t none[7] = {};
      SetFuelParts(none);
      PlannedFlight.TotalFuel = PlannedFlight.BlockMinutes = 0;
      FlightPlan.WaypointCount = 0;
    } else {
      MakePayload(0);
    }
    s.Passengers = CurrentFlight.Passengers;
    s.ServiceCode = CurrentFlight.Service;
    s.Payload = CurrentFlight.Payload;
  }
  ShowLegPlan(page, leg);
  vplat::ItemEnable(page, kPrevious, leg >= 1);
  vplat::ItemEnable(page, kNext, leg + 1 < LegPlanning.LegCount);
  // Has to follow ShowLegPlan, which enables this field on every leg. Here it is limited to the
  // first leg.
  vplat::ItemEnable(page, kVaNumber, leg == 0);
  // Legs count from 0 in the code and from 1 on the page.
  SetItemInt(page, kLegNumber, leg + 1);
  vplat::ItemSetText(page, kDeparture, CurrentFlight.Dep);
}

// Mirror of NextLeg, but it only restores the saved slot: neither the payload step nor the
// sequence lookup is repeated.
void PreviousLeg(vplat::WindowHandle page) {
  if (GDIFP(page) == 1) return;
  SaveLegPlan(LegPlanning.Current);
  if (LegPlanning.Current == 0) return;
  const int leg = LegPlanning.Current - 1;
  LoadLegPlan(leg);
  ShowLegPlan(page, leg);
  vplat::ItemEnable(page, kPrevious, leg >= 1);
  vplat::ItemEnable(page, kNext, leg + 1 < LegPlanning.LegCount);
  vplat::ItemEnable(page, kVaNumber, leg == 0);
  SetItemInt(page, kLegNumber, leg + 1);
  vplat::ItemSetText(page, kDeparture, CurrentFlight.Dep);
}

// Finds the unit by its letters anywhere in the text, in either case; without a known unit the
// number is taken as pounds. Conversions add 1 before the cast cuts the fraction, so the result
// does not fall below the exact value: "1000 KG" is 2204.62 pounds and returns 2205. Text that
// does not start with a number gives 0.
int FuelTextToPounds(const char* text) {
  char upper[32] = "";
  std::snprintf(upper, sizeof upper, "%s", text);
  for (char* p = upper; *p; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
  const double value = std::atof(upper);
  const double perGallon = FuelDensity() / 10.0;
  double pounds = value;
  if (std::strstr(upper, "LT"))
    pounds = value / 3.78541178 * perGallon + 1;
  else if (std::strstr(upper, "GA") || std::strstr(upper, "GL"))
    pounds = value * perGallon + 1;
  else if (std::strstr(upper, "KG"))
    pounds = value * 2.204622621848776 + 1;
  return static_cast<int>(pounds);
}

// Takes over what was typed on the page: alternate and altitude each time, block time and fuel
// only in a forced recalculation. Returns 1 after telling the user about a refused entry,
// otherwise 0. Values accepted before a refusal stay in place, so a bad fuel figure does not undo
// a new alternate.
int GDIFP(vplat::WindowHandle page) {
  char alt[8] = "";
  GetItemTrimmed(page, kAlternate, alt, 5);
  for (char* p = alt; *p; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
  // An empty field or an unchanged code skips the lookup, so clearing the field does not remove
  // the stored alternate.
  if (alt[0] && std::strcmp(alt, CurrentFlight.Alt) != 0) {
    int found = LoadAirportsByIcaoList(alt);
    // 0 leads to the rebuild prompt and one more try; a negative result is refused at once.
    if (found == 0) {
      DispatchRebuildPrompt("APDB-GDIFP()");
      found = LoadAirportsByIcaoList(alt);
      if (found <= 0) {
        DispatchBox(kCaption, vplat::kMbOk, "The Alternate ICAO ( %s ) was not found in the Airline's database. Gpi0", alt);
        return 1;
      }
    } else if (found < 0) {
      DispatchBox(kCaption, vplat::kMbOk, "The Alternate ICAO ( %s ) was not found in the Airline's database. Gpi-1", alt);
      return 1;
    }
    std::snprintf(CurrentFlight.Alt, sizeof CurrentFlight.Alt, "%s", alt);
    const LegPlanSlot& s = LegPlanning.Slot[LegPlanning.Current];
    // The plan file is read again only after CurrentFlight.Alt holds the new code, so the leg is
    // reloaded with that alternate in place.
    if (s.PlanFile[0]) ReadFlightPlan(s.PlanFile, LegPlanning.Current);
  }
  char text[16] = "";
  GetItemTrimmed(page, kAltitude, text, 7);
  if (text[0]) {
    const double value = std::atof(text);
    // PlannedAltitude is kept in feet. Setting 0 means the page shows metres, so a typed 10000
    // becomes 32808. An empty field leaves the altitude as it was.
    DispatchPage.PlannedAltitude =
        ProfileSettings.Altitude == 0 ? static_cast<int>(std::lround(value * 3.280839895013123)) : static_cast<int>(value);
  }
  // This is the stored flag and not the key itself; Recalculate sets it just before calling here.
  if (!DispatchPage.ShiftHeld) return 0;
  GetItemTrimmed(page, kBlock, text, 5);
  int hours = 0, minutes = 0;
  ReadBlock(text, &hours, &minutes);
  if (hours < 0 || minutes > 59) {
    DispatchBox(kCaption, vplat::kMbOk, "Invalid ETE figure: %s", text);
    return 1;
  }
  PlannedFlight.BlockMinutes = hours * 60 + minutes;
  char fuelText[16] = "";
  GetItemTrimmed(page, kFuel, fuelText, 9);
  const int fuel = FuelTextToPounds(fuelText);
  int32_t parts[7];
  CurrentFuelParts(parts);
  // Direct fuel is trip, taxi and Pmf; the second limit adds the reserve. With 5000, 200, 300 and
  // a reserve of 900 the limits are 5500 and 6400.
  const int direct = parts[0] + parts[1] + parts[5];
  const int noAlternate = parts[3] + direct;
  // Checks run in order and the first failure is reported. Capacity always applies; option value 2
  // asks for direct fuel and value 1 for the higher limit with reserve. Any other value sets no
  // minimum.
  struct Limit {
    int applies, below, limit;
    const char* format;
  } limits[] = {
      {1, fuel > DispatchAircraft.FuelCapacity, DispatchAircraft.FuelCapacity, "Fuel is over aircraft capacity of %s."},
      {OptionSettings.DISPATCH_REQUIRES_MIN_FUEL == 2, fuel < direct, direct,
       "Fuel is below minimum direct flight recommendation of %s."},
      {OptionSettings.DISPATCH_REQUIRES_MIN_FUEL == 1, fuel < noAlternate, noAlternate,
       "Fuel is below minimum no-Alternate flight recommendation of %s."},
  };
  for (const Limit& l : limits) {
    if (!l.applies || !l.below) continue;
    char shown[24], message[160];
    FormatFuelEx(l.limit, ProfileSettings.Liquid, 0, FuelDensity(), shown, 12, 0);
    std::snprintf(message, sizeof message, l.format, shown);
    // The field is filled with the limit itself in the user's unit, while TotalFuel keeps its
    // earlier value.
    vplat::ItemSetText(page, kFuel, shown);
    LogMessage(message);
    DispatchBox(kCaption, vplat::kMbOk, "%s", message);
    return 1;
  }
  PlannedFlight.TotalFuel = fuel;
  return 0;
}

// Without Shift the leg is planned again and typed block time and fuel are replaced. With Shift
// the typed figures are forced, and planning runs only if the fuel reads as 0.
void Recalculate(vplat::WindowHandle page) {
  ReleaseView.Text[0] = 0;
  // Must be set before GDIFP, which reads the flag to decide whether block time and fuel are
  // checked.
  DispatchPage.ShiftHeld = vplat::ShiftKeyHeld();
  if (GDIFP(page) == 1) return;
  // An earlier correction is dropped first, so that it does not count again in the new total.
  AddedFuel = 0;
  char buffer[512] = "";
  int recalculate = !DispatchPage.ShiftHeld;
  if (DispatchPage.ShiftHeld) {
    char text[16] = "";
    GetItemTrimmed(page, kBlock, text, 5);
    int hours = 0, minutes = 0;
    ReadBlock(text, &hours, &minutes);
    // Stricter than the check in GDIFP: hours above 23 and negative minutes are refused as well.
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59) {
      DispatchBox(kCaption, vplat::kMbOk, "Invalid Block Time value: %d hours and %d minutes.", hours, minutes);
      return;
    }
    ShowBlock(page, hours * 60 + minutes);
    PlannedFlight.BlockMinutes = hours * 60 + minutes;
    std::snprintf(buffer, sizeof buffer, "Forced Recalculate: %d hours and %d minutes - ", hours, minutes);
    char fuelText[16] = "";
    GetItemTrimmed(page, kFuel, fuelText, 9);
    const int typed = FuelTextToPounds(fuelText);
    int32_t parts[7];
    CurrentFuelParts(parts);
    const int sum = parts[0] + parts[1] + parts[2] + parts[3] + parts[4] + parts[5];
    // The difference goes into AddedFuel so that the parts still add up to the typed total: with a
    // sum of 7200, typing 8000 adds 800 and typing 7000 adds -200. A typed 0 counts as no figure.
    if (typed != 0 && typed != sum) {
      AddedFuel = typed - sum;
      PlannedFlight.TotalFuel = typed;
    }
    // Read a second time so that the log line shows the new added fuel as its seventh part.
    CurrentFuelParts(parts);
    const size_t n = std::strlen(buffer);
    std::snprintf(buffer + n, sizeof buffer - n, "%d pounds fuel against %d: %d, %d, %d, %d, %d, %d, %d, %d", typed, sum,
                  parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], parts[6], PlannedFlight.TotalFuel);
    LogMessage(buffer);
    if (typed == 0) recalculate = 1;
  }
  if (!recalculate) return;
  const int before = PlannedFlight.BlockMinutes;
  const int prepared = PrepareTempPlan(1, DispatchPage.PlannedAltitude);
  // -1 marks a failed plan, and the earlier block time is then put back. The fuel sum is still
  // shown and stored before the message appears.
  const int block = prepared == 1 ? static_cast<int>(PlannedFlight.BlockMinutes) : -1;
  if (prepared != 1) PlannedFlight.BlockMinutes = before;
  const int fuel = FuelPartsSum();
  ShowFuel(page, fuel);
  PlannedFlight.TotalFuel = fuel;
  if (block < 0) {
    DispatchBox(kCaption, vplat::kMbOk, "%s", "Your chosen altitude is too high for that distance");
    return;
  }
  PlannedFlight.BlockMinutes = block;
  ShowBlock(page, block);
  LogFormat("%d pounds fuel noted into %d pounds.", fuel, fuel);
  LogFormat("Recalculate: %d hours and %d minutes - ", block / 60, block % 60);
  ShowSpeedAndAltitude(page);
  vplat::ItemEnable(page, kWeather, 1);
}

// Writes a preliminary release for the current leg and opens it in the viewer; does nothing while
// a document is already open.
void ViewRelease(vplat::WindowHandle page) {
  if (DocumentViewer.Open) return;
  char alt[8] = "";
  GetItemTrimmed(page, kAlternate, alt, 5);
  // Unlike GDIFP, this accepts an alternate only if it is already in the airport table; an unknown
  // code is passed over without a message.
  if (alt[0] && FindAirport(alt) >= 0) std::snprintf(CurrentFlight.Alt, sizeof CurrentFlight.Alt, "%s", alt);
  const LegPlanSlot& s = LegPlanning.Slot[LegPlanning.Current];
  if (DispatchPage.RedispatchIndex < 0 &&
      ManifestMatchesPayload(s.Passengers, s.Baggage, s.Cargo, LegPlanning.Current) != 1)
    BMa(LegPlanning.Current);
  // WriteRelease gets only the leg number, so the slot is brought up to date before the call.
  SaveLegPlan(LegPlanning.Current);
  ReleaseNamesRec names{};
  ReleaseFileNames(AirlineConfig.CODE, kReleasePreliminary, "Manifests\\Temp.txt", &names);
  EnsureFolderOf(names.Release);
  WriteRelease(AirlineConfig.CODE, kReleasePreliminary, "Manifests\\Temp.txt", LegPlanning.Current, 1);
  // A file that cannot be read, or a text shorter than 34 characters, counts as no release; the
  // viewer then opens with the notice instead.
  if (ReadReleaseText(names.Release) < 0 || std::strlen(ReleaseView.Text) < 34)
    SetReleaseViewText("[Dispatch Release not available]");
  RunReleaseViewer(AdminShell.CurrentWindow);
}

// The line must equal the type, a space and the display name of a scanned aircraft exactly; with
// duplicates the first wins. Returns its index in the scan, -1 without a match and -2 when loading
// fails. On -1 the current aircraft is untouched.
int LoadDispatchAircraft(const char* line) {
  LogMessage("FAS() initialized");
  int index = -1;
  for (int i = 0; i < ScannedAircraft.Count && i < kMaxScannedAircraft; ++i) {
    char text[160];
    std::snprintf(text, sizeof text, "%s %s", ScannedAircraft.Entry[i].Type, ScannedAircraft.Entry[i].DisplayName);
    if (std::strcmp(text, line) == 0) {
      index = i;
      break;
    }
  }
  if (index < 0) return -1;
  const ScannedAircraftEntry& e = ScannedAircraft.Entry[index];
  char folder[kScanPathSize];
  std::snprintf(folder, sizeof folder, "%s", e.FolderName);
  // Slashes are made uniform because the livery name is cut off at the last backslash below.
  for (char* p = folder; *p; ++p)
    if (*p == '/') *p = '\\';
  const int loaded = LoadAircraft(e.Type, "", folder, "");
  if (loaded < 0) {
    LogFormat("LoadAircraft(%s) Returned %d", e.Type, loaded);
    return -2;
  }
  // Values found by the scan only fill gaps; figures from the configuration take precedence. For
  // the engine type 0 is a valid value, so only a negative one is replaced.
  if (AircraftConfig.MAXGROSSWEIGHT <= 0) AircraftConfig.MAXGROSSWEIGHT = e.MaxGrossWeight;
  if (AircraftConfig.EMPTYWEIGHT <= 0) AircraftConfig.EMPTYWEIGHT = e.EmptyWeight;
  if (AircraftConfig.SimEngineType < 0) AircraftConfig.SimEngineType = e.EngineClass;
  std::snprintf(DispatchAircraft.Line, sizeof DispatchAircraft.Line, "%s", line);
  const char* livery = std::strrchr(folder, '\\');
  livery = livery ? livery + 1 : folder;
  ApplyAircraftToDispatch();
  if (std::strcmp(livery, LastLiveryFolder) != 0) {
    std::snprintf(LastLiveryFolder, sizeof LastLiveryFolder, "%s", livery);
    if (FM(AircraftConfig.TYPE, AircraftConfig.REG, 0) >= 0) {
      struct Override {
        int32_t value;
        int32_t* target;
        const char* log;
      } overrides[] = {{LoadMap.NOLOAD, &AircraftConfig.NOLOAD, "OverNoLoad-FAS Set to %d"},
                       {LoadMap.NOLOADFUEL, &AircraftConfig.NOLOADFUEL, "OverNoLoadFuel-FAS Set to %d"},
                       {LoadMap.SIMLOAD, &AircraftConfig.SIMLOAD, "OverSimLoad-FAS Set to %d"}};
      if (LoadMap.PAXSEATS > 0) AircraftConfig.PAXSEATS = LoadMap.PAXSEATS;
      for (const Override& o : overrides) {
        // A negative value means the load map has no override. 0 is a real setting and is applied,
        // unlike PAXSEATS, which must be above 0.
        if (o.value < 0) continue;
        *o.target = o.value;
        LogFormat(o.log, o.value);
      }
    }
  }
  // Applied a second time because the block above may have changed AircraftConfig, for example the
  // seat count copied into DispatchAircraft.
  ApplyAircraftToDispatch();
  return index;
}

// Derives DispatchAircraft from AircraftConfig, replacing unusable values with defaults.
// DispatchAircraft is a copy, so this must run again after any change to the configuration.
void ApplyAircraftToDispatch() {
  const AircraftConfigRec& c = AircraftConfig;
  DispatchAircraftRec& a = DispatchAircraft;
  a.Loaded = 1;
  std::snprintf(a.Type, sizeof a.Type, "%s", c.TYPE);
  std::snprintf(a.Registration, sizeof a.Registration, "%s", c.REG);
  // Names must match exactly, including case. Any other text gives -1, and the engine type from
  // the simulator is then used if it is known.
  a.EngineCode = std::strcmp(c.ENGINETYPE, "Piston") == 0        ? kEnginePiston
                 : std::strcmp(c.ENGINETYPE, "Turboprop") == 0   ? kEngineTurboprop
                 : std::strcmp(c.ENGINETYPE, "HeliTurbine") == 0 ? kEngineHeliTurbine
                 : std::strcmp(c.ENGINETYPE, "Jet") == 0         ? kEngineJet
                                                                 : -1;
  if (a.EngineCode < 0 && c.SimEngineType >= 0) a.EngineCode = c.SimEngineType;
  a.Configuration = c.CONFIG;
  a.VolumeClass = c.VOLUMECLASS;
  // The captain, a first officer unless NOFO is set, and any extra crew: with NOFO off and one
  // extra the result is 3.
  a.CockpitCrew = 1 + (c.NOFO ? 0 : 1) + c.EXTRA_COCKPIT_CREW;
  a.Attendants = c.ATTENDANTS > 0 ? c.ATTENDANTS : 0;
  const int takeoff = c.MIN_RUNWAY_TAKEOFF > 0 ? c.MIN_RUNWAY_TAKEOFF : c.MINRUNWAY;
  const int landing = c.MIN_RUNWAY_LANDING > 0 ? c.MIN_RUNWAY_LANDING : c.MINRUNWAY;
  // The longer of the two needs decides. A missing figure falls back to MINRUNWAY: takeoff 5000,
  // no landing figure and MINRUNWAY 6000 give 6000.
  a.RequiredRunway = takeoff > landing ? takeoff : landing;
  a.Seats = c.PAXSEATS > 0 ? c.PAXSEATS : 0;
  a.JumpSeats = c.JUMPSEATS > 0 ? c.JUMPSEATS : 0;
  a.Helicopter = a.EngineCode == kEngineHeliTurbine || c.ROTOR == 1;
  a.LandingWeight = c.MAXLANDINGWEIGHT;
  a.TakeoffWeight = c.MAXTAKEOFFWEIGHT;
  a.GrossWeight = c.MAXGROSSWEIGHT;
  a.EmptyWeight = c.EMPTYWEIGHT;
  a.MaxPayload = c.MAXPAYLOAD;
  a.CruiseAltitude = c.CRUISEALT;
  a.CruiseSpeed = c.CRUISESPEED;
  a.ClimbSpeed = c.CLIMBSPEED;
  a.FuelCapacity = c.FUELCAPACITY;
  // Comes from the aircraft's FUELRESERVE and is counted as fuel part 5, separately from the
  // planned ReserveFuel.
  a.Pmf = c.FUELRESERVE > 0 ? c.FUELRESERVE : 0;
  // The three rates are held at 1 or more, so a missing figure does not turn into a burn of zero.
  a.BurnPerMinute = c.CruiseBurn >= 1 ? c.CruiseBurn : 1;
  a.ClimbBurnPerMinute = c.ClimbBurn >= 1 ? c.ClimbBurn : 1;
  a.DescentPerMinute = c.DescentBurn >= 1 ? c.DescentBurn : 1;
  // Only 251 to 3999 is accepted; anything outside, such as 250 or 4000, becomes 1000.
  a.PricePerMile = c.TAXI_PPM_MULTIPLIER >= 251 && c.TAXI_PPM_MULTIPLIER <= 3999 ? c.TAXI_PPM_MULTIPLIER : 1000;
}

// Clears the two values private to this file. With the folder name emptied, the next aircraft
// loaded goes through the livery overrides again, even if it is the same one.
void ResetDispatchPlanningState() {
  AddedFuel = 0;
  LastLiveryFolder[0] = 0;
}

}  // namespace vt
