// Commit on the Flight Dispatch page: the checks, the question, the logbook record (refused
// whole when it cannot be stored), then for every leg its manifest, preflight file and final
// release, and the page back in search mode.
#include <cstdio>
#include <cstring>

#include "Administrator/Operations/DispatchPage.h"
#include "Administrator/Operations/DispatchState.h"
#include "Administrator/Operations/LogCorrections.h"
#include "Administrator/Shell/DialogUtilities.h"
#include "Administrator/Shell/ModuleLifecycle.h"
#include "Administrator/Shell/PageFields.h"
#include "Cabin/ItemTypes.h"
#include "Cabin/LoadSheet.h"
#include "Cabin/Manifest.h"
#include "Monitor/LogbookWrites.h"
#include "Papers/PreflightFile.h"
#include "Papers/ReleaseFiles.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Logbook.h"
#include "Foundation/Profile.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Options.h"
#include "Foundation/Units.h"
#include "Weather/DirectRoute.h"
#include "Weather/FlightPlanCompute.h"
#include "Weather/FlightPlanFile.h"
#include "Weather/FuelEstimate.h"
#include "Weather/WindsAloft.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "Selection/OpenFlights.h"
#include "WorldData/Runways.h"
#include "WorldData/Schedule.h"

#include "WorldData/AircraftConfig.h"

namespace vt {

namespace {

using namespace dfp;
constexpr const char* kCaption = "Flights";

int YearDays(int year) { return year % 4 == 0 ? 366 : 365; }

// A day of year moved by one, across the year's end either way.
void MoveDay(int* year, int* day, int step) {
  *day += step;
  if (*day > YearDays(*year)) {
    ++*year;
    *day = 1;
  } else if (*day < 1) {
    --*year;
    *day = YearDays(*year);
  }
}

void SetText(char* field, size_t size, const char* text) {
  std::memset(field, 0, size);
  std::memcpy(field, text, std::strlen(text) < size ? std::strlen(text) : size);
}

// The record values of the current leg for BuildLogRecord.
void FillRecordValues(const LegTimeRec& out, const LegTimeRec& in, int zulu) {
  logrec& r = CurrentRecord.Rec;
  r.Logno = CurrentFlight.FlightNo;
  r.Seq = static_cast<uint16_t>(CurrentFlight.Seq);
  r.Status = 0;
  // The pilot who is to fly it: the gauges take up only the current pilot's open flights.
  r.PilotNo = static_cast<uint16_t>(ProfileSettings.CurrentPilot);
  SetText(r.ACType, sizeof r.ACType, DispatchAircraft.Type);
  SetText(r.ACID, sizeof r.ACID, "");
  r.Type = static_cast<uint16_t>(DispatchPage.SearchType);
  SetText(r.SRC, sizeof r.SRC, CurrentFlight.Dep);
  SetText(r.DST, sizeof r.DST, CurrentFlight.Dest);
  SetText(r.ALT, sizeof r.ALT, CurrentFlight.Alt);
  r.Payload = CurrentFlight.Payload;
  r.PAX = static_cast<uint16_t>(CurrentFlight.Passengers > 0 ? CurrentFlight.Passengers : 0);
  r.ETE = static_cast<int16_t>(PlannedFlight.BlockMinutes);
  r.Service = static_cast<int16_t>(CurrentFlight.Service);
  // The main set holds the zulu date and time (its year negative when the flight keeps zulu times),
  // the second set the local ones, as the gauges write them at OUT and read them back: a time
  // typed in local time is converted first.
  const int outYear = zulu ? out.Year : out.OtherYear, outDay = zulu ? out.Day : out.OtherDay;
  const int outHour = zulu ? out.Hour : out.OtherHour;
  const int inYear = zulu ? in.Year : in.OtherYear, inDay = zulu ? in.Day : in.OtherDay;
  const int inHour = zulu ? in.Hour : in.OtherHour;
  r.OutYear = static_cast<int16_t>(zulu ? -outYear : outYear);
  r.OutDay = static_cast<int16_t>(outDay);
  r.OutHour = static_cast<int16_t>(outHour);
  r.LogOutMin = static_cast<int16_t>(out.Minute);
  r.LocalOutYear = static_cast<int16_t>(zulu ? out.OtherYear : out.Year);
  r.LocalOutDay = static_cast<int16_t>(zulu ? out.OtherDay : out.Day);
  r.LocalOutHour = static_cast<int16_t>(zulu ? out.OtherHour : out.Hour);
  r.LocalOutMin = static_cast<int16_t>(out.Minute);
  r.InYear = static_cast<int16_t>(inYear);
  r.InDay = static_cast<int16_t>(inDay);
  r.InHour = static_cast<int16_t>(inHour);
  r.Min = static_cast<int16_t>(in.Minute);
  r.LocalInYear = static_cast<int16_t>(zulu ? in.OtherYear : in.Year);
  r.LocalInDay = static_cast<int16_t>(zulu ? in.OtherDay : in.Day);
  r.LocalInHour = static_cast<int16_t>(zulu ? in.OtherHour : in.Hour);
  r.LocalInMin = static_cast<int16_t>(in.Minute);
  r.FuelDensity = static_cast<int16_t>(AircraftConfig.FUELTYPE > 0 ? AircraftConfig.FUELTYPE : 67);
  if (LegPlanning.Slot[LegPlanning.Current].SpotNumber >= 0) {
    r.ParkingNo = static_cast<uint8_t>(LegPlanning.Slot[LegPlanning.Current].SpotNumber);
    r.ParkingName = static_cast<uint8_t>(LegPlanning.Slot[LegPlanning.Current].SpotType);
  }
  r.FlightNo2 = DispatchVaFlightNumber >= 1 ? DispatchVaFlightNumber : 0;
  // The trip's later destinations: a gauge, or a re-dispatch, continues the flight leg by leg from them.
  for (int i = 0; i < kFlightLegs && i < 5; ++i) SetText(r.Remarks[i], sizeof r.Remarks[i], CurrentFlight.Legs[i]);
  CurrentRecord.ZuluTimes = zulu;
}

// The leg's parking text from the chosen spot (empty when none or not found again).
void TakeParkingText(int leg) {
  LegPlanSlot& s = LegPlanning.Slot[leg];
  CheckAirlineGates(CurrentFlight.Dest);
  const int spot = s.SpotNumber >= 0 ? LocateParkingSpot(s.SpotNumber, s.SpotType) : -1;
  if (spot < 0) {
    s.SpotText[0] = 0;
    CurrentFlight.Gate = -1;
    return;
  }
  ParkingSpotName(spot, s.SpotText, sizeof s.SpotText, 0);
  for (char* p = s.SpotText; *p; ++p)
    if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
  CurrentFlight.Gate = s.SpotNumber;
  CurrentFlight.GateIndex = spot;
}

// The leg's route made current again before its files are written: the planning holds the route of
// the leg shown last. A leg with a plan file reads it again, another gets its direct route at its
// planned altitude as the page showed it; the route is planned with the leg's total fuel kept, and the
// leg's own fuel parts, times and minutes are put back over what the planning rewrote.
void RestoreLegRoute(int leg) {
  const LegPlanSlot& s = LegPlanning.Slot[leg];
  if (s.PlanFile[0]) {
    ReadFlightPlan(s.PlanFile, leg);
  } else {
    char name[sizeof LegPlanning.RouteLine];
    const int from = FindAirport(CurrentFlight.Dep), to = FindAirport(CurrentFlight.Dest);
    int distance = 0, course = 0;
    if (from >= 0 && to >= 0) {
      distance = DistanceAndBearing(AirportTable.Lat[from], AirportTable.Lon[from], AirportTable.Lat[to],
                                    AirportTable.Lon[to], 0);
      course = static_cast<int>(LastBearing);
    }
    char unit[kUnitTextSize];
    FormatDistance(distance, ProfileSettings.Distance, 0, unit, sizeof unit);
    std::snprintf(name, sizeof name, "%s->%s Direct %d true %s", CurrentFlight.Dep, CurrentFlight.Dest, course, unit);
    ClearFlightPlan();
    SetupRoute(name, CurrentFlight.Dep, CurrentFlight.Dest, DispatchPage.PlannedAltitude);
  }
  RoutePlanRec& r = RoutePlan;
  if (r.ClimbRate <= 0) r.ClimbRate = AircraftConfig.CLIMBFPM;
  if (r.ClimbSpeed <= 0) r.ClimbSpeed = AircraftConfig.CLIMBSPEED;
  if (r.CruiseSpeed <= 0) r.CruiseSpeed = AircraftConfig.CRUISESPEED;
  if (r.DescentSpeed <= 0) r.DescentSpeed = AircraftConfig.DESCENTSPEED;
  int fuel = 0;  // the total kept
  CP(&fuel);
  LoadLegPlan(leg);
}

// The preflight record in memory is the one written for the leg before: its fuel figures, which a
// release takes in place of the planned ones, are not this leg's.
void ForgetPreflightFuel() {
  PreflightFileRec& r = PreflightFile;
  r.TaxiFuel = r.TripFuel = r.AltFuel = r.ReserveFuel = r.HoldFuel = r.AdjustedFuel = 0;
}

// The fuel added on the page to the current leg (its seventh part).
int AddedFuelPart() {
  int32_t parts[7];
  CurrentFuelParts(parts);
  return parts[6];
}

// The manifest of a new leg when the loaded one does not hold the planned payload.
void BuildLegManifest(int leg) {
  const LegPlanSlot& s = LegPlanning.Slot[leg];
  if (ManifestMatchesPayload(s.Passengers, s.Baggage, s.Cargo, leg) == 1) return;
  LoadItems();
  BMa(leg);
}

}  // namespace

LegTimeRec ConvertLegTime(int year, int day, int hour, int minute, int zulu, int bias) {
  LegTimeRec t{year, day, hour, minute, year, day, 0};
  t.OtherHour = zulu ? hour - bias : hour + bias;
  if (t.OtherHour < 0) {
    t.OtherHour += 24;
    MoveDay(&t.OtherYear, &t.OtherDay, -1);
  } else if (t.OtherHour >= 24) {
    t.OtherHour -= 24;
    MoveDay(&t.OtherYear, &t.OtherDay, 1);
  }
  return t;
}

int ManifestMatchesPayload(int passengers, int baggage, int cargo, int leg) {
  if ((passengers == -1 && baggage == -1 && cargo == -1) || (passengers == 0 && baggage == 0 && cargo == 0)) return 0;
  if (leg < 0 || leg >= kManifestLegs) return 0;
  int pax = 0, bags = 0, other = 0;
  const ManifestLeg& m = ManifestTable.Leg[leg];
  for (int i = 0; i < m.LineCount && i < kManifestLines; ++i) {
    const ManifestLine& l = m.Line[i];
    if (std::strcmp(l.Category, "PAX") == 0 || std::strcmp(l.Category, "VIP") == 0 || std::strcmp(l.Category, "GROUP") == 0)
      pax += l.Count;
    else if (std::strcmp(l.Description, "Fixed Weight") == 0)
      continue;
    else if (std::strcmp(l.Description, "Baggage") == 0)
      bags += l.Weight;
    else
      other += l.Weight;
  }
  return pax == passengers && bags == baggage && other == cargo ? 1 : 0;
}

void CommitFlight(vplat::WindowHandle page) {
  const int legs = LegPlanning.LegCount;
  for (int i = 1; i < legs; ++i)
    if (!LegPlanning.Slot[i].Shown) {
      DispatchBox(kCaption, vplat::kMbOk,
                  "This flight contains %d legs and you haven't planned all of them.  Use the >> button to advance to "
                  "subsequent legs, review and modify each as necessary.",
                  legs);
      return;
    }
  DispatchPage.ShiftHeld = vplat::ShiftKeyHeld();
  if (GDIFP(page) == 1) return;
  char alt[8] = "";
  GetItemTrimmed(page, kAlternate, alt, 5);
  for (char* p = alt; *p; ++p)
    if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
  if (alt[0]) {
    const int index = FindAirport(alt);
    if (index < 0) {
      DispatchBox(kCaption, vplat::kMbOk, "Alternate airport not found: %s", alt);
      return;
    }
    std::snprintf(CurrentFlight.Alt, sizeof CurrentFlight.Alt, "%s", alt);
    vplat::ItemSetText(page, kAlternateName, AirportTable.Name[index]);
  }
  const int redispatch = DispatchPage.RedispatchIndex >= 0;
  const int previousPayload = CurrentFlight.Payload;
  CurrentFlight.Payload = CMW(LegPlanning.Current);
  if (!redispatch) CurrentFlight.Seq = NFS(CurrentFlight.FlightNo, CurrentFlight.Dest);
  SaveLegPlan(LegPlanning.Current);
  if (FuelPartsSum() > DispatchAircraft.FuelCapacity)
    DispatchBox(kCaption, vplat::kMbOk, "Fuel for this flight is over aircraft capacity of %dLB", DispatchAircraft.FuelCapacity);
  if (PlannedFlight.ExcessFuel - PlannedFlight.TripFuel / 2 - PlannedFlight.AlternateFuel >= 1)
    DispatchBox(kCaption, vplat::kMbOk, "%s", "Note: Consider enroute refueling stop(s) for this flight.");

  char question[256];
  const char* verb = redispatch ? "Ready to update flight" : "Really want to commit to flight";
  if (CurrentFlight.Seq != 0)
    std::snprintf(question, sizeof question, "%s %d-%d %s to %s in %s?", verb, CurrentFlight.FlightNo, CurrentFlight.Seq,
                  CurrentFlight.Dep, CurrentFlight.Dest, DispatchAircraft.Type);
  else
    std::snprintf(question, sizeof question, "%s %d %s to %s in %s?", verb, CurrentFlight.FlightNo, CurrentFlight.Dep,
                  CurrentFlight.Dest, DispatchAircraft.Type);
  LogMessage(question);
  if (vplat::MessageBoxShow(AdminShell.CurrentWindow, question, "Commit Flight", vplat::kMbYesNo) != vplat::kIdYes) {
    if (previousPayload != 0) CurrentFlight.Payload = previousPayload;
    LogMessage("IOK(-99)");
    return;
  }

  int year = 0, dayOfYear = 0, hour = 0, minute = 0, bias = 0;
  GetUtcDateTime(&year, &dayOfYear, &hour, &minute, &bias);
  LogFormat("Planning to write Leg 1 / %d.", legs);
  LoadLegPlan(0);
  LegPlanning.Current = 0;
  const LegPlanSlot& first = LegPlanning.Slot[0];
  if (!redispatch) {
    year = DispatchPage.SearchYear;
    dayOfYear = DispatchPage.SearchDayOfYear;
  }
  // The flight's stored date, which its preflight files carry to the gauges.
  CurrentFlight.DateYear = year;
  CurrentFlight.DateDay = dayOfYear;
  // The leg's planned altitude is the flight's: the preflight file hands it to the gauges.
  PreflightFile.Altitude = DispatchPage.PlannedAltitude;
  RestoreLegRoute(0);
  // The leg's planned fuel, which its preflight file hands to the gauges: the sum of its parts.
  CurrentFlight.Fuel = FuelPartsSum();
  // The fuel added on the page is the flight's adjusted fuel in its preflight file and release (their
  // extra), so the gauges' total is the leg's fuel too; the planning's own value comes back after.
  const int adjustedBefore = PlannedFlight.AdjustedFuel;
  PlannedFlight.AdjustedFuel = AddedFuelPart();
  const int zulu = redispatch ? Logbook[DispatchPage.RedispatchIndex].OutYear < 0 : OptionSettings.USE_ZULU_TIME != 0;
  int depHour = hour, depMinute = minute;
  if (CurrentFlight.SchedDep >= 0) {
    depHour = CurrentFlight.SchedDep / 100;
    depMinute = CurrentFlight.SchedDep % 100;
  }
  const LegTimeRec out = ConvertLegTime(year, dayOfYear, depHour, depMinute, zulu, bias);
  int arrHour = 0, arrMinute = 0;
  if (CurrentFlight.SchedArr >= 0) {
    arrHour = CurrentFlight.SchedArr / 100;
    arrMinute = CurrentFlight.SchedArr % 100;
  } else {
    arrHour = (depHour + (PlannedFlight.BlockMinutes + 30) / 60) % 24;
    arrMinute = depMinute;
  }
  // The arrival day: the departure's, or the next when the arrival time of day is earlier.
  int arrYear = year, arrDay = dayOfYear;
  if (arrHour * 60 + arrMinute < depHour * 60 + depMinute) MoveDay(&arrYear, &arrDay, 1);
  const LegTimeRec in = ConvertLegTime(arrYear, arrDay, arrHour, arrMinute, zulu, bias);
  if (redispatch) CurrentFlight.Seq = first.Seq;
  FillRecordValues(out, in, zulu);

  // The record first: a logbook that cannot take it stops the commitment before any file.
  const int countBefore = LogCount;
  const int reused = LOFS(CurrentFlight.FlightNo, CurrentFlight.Dest, CurrentFlight.Seq);
  logrec saved{};
  if (reused >= 0) saved = Logbook[reused];
  const int slot = BuildLogRecord(0);
  int written = slot >= 0 ? WriteLogBin(0) : -1;
  if (slot < 0 || written < 0) {
    if (slot >= 0) {
      if (reused >= 0) {
        Logbook[reused] = saved;
      } else {
        LogCount = countBefore;
        std::memset(&Logbook[slot], 0, sizeof(logrec));
      }
    }
    LogFormat("IOK() flight %d not committed: the logbook record could not be %s.", CurrentFlight.FlightNo,
              slot < 0 ? "stored (logbook full)" : "written");
    DispatchBox(kCaption, vplat::kMbOk,
                "Flight %d cannot be committed: its logbook record could not be %s.  Nothing was written.",
                CurrentFlight.FlightNo, slot < 0 ? "stored (the logbook is full)" : "written");
    return;
  }

  char manifest[300] = "";
  ManifestFilePath(manifest, sizeof manifest, CurrentFlight.Dest);
  EnsureFolderOf(manifest);
  if (!redispatch) {
    const LegPlanSlot& s = LegPlanning.Slot[0];
    if (ManifestMatchesPayload(s.Passengers, s.Baggage, s.Cargo, 0) != 1) {
      LoadItems();
      BMa(0);
    }
    WriteManifest(CurrentFlight.Dest, 0);
  }
  TakeParkingText(0);
  LogFormat("IOK() RF=%d, HF=%d, AF=%d, TF=%d, TF=%d, PMF=%d, AF=%d", PlannedFlight.ReserveFuel, PlannedFlight.HoldingFuel,
            PlannedFlight.AlternateFuel, PlannedFlight.TripFuel, PlannedFlight.TaxiFuel, DispatchAircraft.Pmf,
            LegPlanning.Slot[0].FuelParts[6]);
  WritePreflight(CurrentFlight.Dest);
  WriteRelease(AirlineConfig.CODE, kReleaseFinal, "", 0, 0);

  for (int i = 1; i < legs; ++i) {
    LogFormat("Planning to write Leg %d / %d.", i + 1, legs);
    LoadLegPlan(i);
    LegPlanning.Current = i;
    PreflightFile.Altitude = DispatchPage.PlannedAltitude;
    const LegPlanSlot& s = LegPlanning.Slot[i];
    RestoreLegRoute(i);
    ForgetPreflightFuel();
    PlannedFlight.AdjustedFuel = AddedFuelPart();
    if (redispatch) {
      CurrentFlight.Seq = s.Seq;
      WriteRelease(AirlineConfig.CODE, kReleaseFinal, "", i, 1);
    } else {
      CurrentFlight.Seq = NFS(CurrentFlight.FlightNo, CurrentFlight.Dest);
      NewDes(33, s.Payload, s.BlockMinutes, s.PlannedAltitude, CurrentFlight.Dep, CurrentFlight.Dest);
      CurrentFlight.Fuel = FuelPartsSum();
      BuildLegManifest(i);
      WriteManifest(CurrentFlight.Dest, i);
      if (s.SpotNumber >= 0) TakeParkingText(i);
      WriteRelease(AirlineConfig.CODE, kReleaseFinal, "", i, 1);
    }
    WritePreflight(CurrentFlight.Dest);
  }
  PlannedFlight.AdjustedFuel = adjustedBefore;
  DispatchVaFlightNumber = 0;  // the next flight starts without one
  ReturnToSearchMode(page, 0);
  LogMessage("IOK(-99)");
}

}  // namespace vt
