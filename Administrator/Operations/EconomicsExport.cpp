// The economics export and the computation of one flight's economics.
#include "Administrator/Operations/EconomicsExport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "Administrator/Operations/AirlineAircraft.h"
#include "Administrator/Operations/ExtendedLog.h"
#include "Administrator/Shell/AircraftScan.h"
#include "Administrator/Shell/ModuleLifecycle.h"
#include "Cabin/ItemTypes.h"
#include "Cabin/LoadMaps.h"
#include "Cabin/PayloadDraw.h"
#include "Foundation/ConfigFiles.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Logbook.h"
#include "Foundation/Tokenizer.h"
#include "Record/FlightScore.h"
#include "Record/PilotTotals.h"
#include "Platform/Api/Dialogs.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "Selection/OpenFlights.h"
#include "WorldData/Schedule.h"

namespace vt {

// Works out what a flight earned and cost, keeps the figures in the extended log and writes them
// as a table with a running bottom line. EP walks the logbook in order, taking a row from the
// extended log where it still fits and calling ComputeFlightEconomics otherwise. VaExtendedValues
// gives the figures of one flight through the same computation. The rows depend on each other:
// EconomicsExport carries the goodwill of the row before, and TotalsWalk the pilot totals up to
// the current record, so records must be taken in rising order.
EconomicsExportRec EconomicsExport;

namespace {

constexpr int kEconPathSize = 300;
// Fare values of a route line: economy, business, first, the cargo rates (general, Special bits 1, 2
// and 4) and premium economy.
enum Fare { kEconomy = 0, kBusiness = 1, kFirst = 2, kCargoGeneral = 3, kCargoBit1 = 4, kCargoBit2 = 5,
            kCargoBit4 = 6, kPremium = 7 };

// The 31 columns must stay in step with the format and arguments in WriteRow.
const char kHeader[] =
    "Flight,Seq,Out Date,Out TimeZ,TZ,Pilot #,ACType,ACID,Type,FROM,TO,Cargo,PAX,PAX_F_J_W_Y,Special,Distance,"
    "Minutes,Code,Damage,Fuel Burn,Rep,Pay,Total Pay,Hours Flown,Flight Score,Average Score,Revenue,Crew Cost,"
    "Operating Cost,Flight Profit,Airline Bottom Line";

// A code that begins with XX marks a crash, which earns nothing, multiplies the costs and lowers
// the goodwill.
bool Crashed(const logrec& r) { return std::strncmp(r.Code, "XX", 2) == 0; }

// Values outside the field are held at its ends instead of wrapping: -5 is stored as 0 and 70000
// as 65535.
uint16_t Saturated16(int64_t v) { return static_cast<uint16_t>(std::clamp<int64_t>(v, 0, 65535)); }
int32_t Cents(double amount) {
  // Cut toward zero, so 12.349 is kept as 1234. The clamp runs on the double because converting
  // one that doesn't fit an int32_t is undefined.
  const double c = std::trunc(amount * 100.0);
  return static_cast<int32_t>(std::clamp(c, -2147483648.0, 2147483647.0));
}

bool Matches(const char* pattern, const char* icao) {
  return std::strcmp(pattern, "*") == 0 || std::strcmp(pattern, icao) == 0;
}

// The last route whose airports and distance band hold the flight, or null.
const TicketEntry* LastMatchingRoute(const logrec& r, int distance) {
  const TicketEntry* found = nullptr;
  // There is no early exit: a line further down replaces an earlier match, so a specific pair
  // placed after a "*" line wins. Both ends of the distance band belong to it.
  for (int i = 0; i < AirlineConfig.RouteCount && i < kFareTableSize; ++i) {
    const TicketEntry& t = AirlineConfig.RouteFares[i];
    if (Matches(t.Origin, r.SRC) && Matches(t.Destination, r.DST) && distance >= t.LowerNm && distance <= t.UpperNm)
      found = &t;
  }
  return found;
}

// The dispatch settings of the aircraft configuration just read.
void ApplyAircraftSettings() {
  const AircraftConfigRec& a = AircraftConfig;
  EconomicsExportRec& e = EconomicsExport;
  e.Copilot = std::max(0, a.COPILOT);
  e.Attendants = std::max(0, a.ATTENDANTS);
  e.ExtraCockpitCrew = std::max(0, a.EXTRA_COCKPIT_CREW);
  // Fuel type 67 is priced as Jet A later and 60 as avgas. Any other value falls back on the
  // engine type, with Piston giving 60 and the rest 67.
  if (a.FUELTYPE == 60 || a.FUELTYPE == 67) e.FuelType = a.FUELTYPE;
  else e.FuelType = std::strcmp(a.ENGINETYPE, "Piston") == 0 ? 60 : 67;
  e.VolumeClass = a.VOLUMECLASS >= 0 ? a.VOLUMECLASS : VolumeClassFromWeight(std::max(0, a.MAXGROSSWEIGHT));
  e.PaxSeats = std::max(0, a.PAXSEATS);
}

// The baggage allowance for m = the larger of the passengers and the seats; 150 to 499 keep the
// allowance in force. The shared setting is left as it is.
int BagWeightFor(int pax, int seats) {
  // The seats count even when few are taken: 100 passengers in 140 seats give m = 140 and an
  // allowance of 40.
  const int m = std::max(pax, seats);
  if (m < 5) return 10;
  if (m < 20) return 20;
  if (m < 90) return 30;
  if (m < 150) return 40;
  if (m > 499) return 15;
  return PayloadResult.BagAllowance;
}

// The seats per class of the aircraft that flew the record, from its load map; 0 when not found.
void SeatsByClass(const logrec& r, int seats[4]) {
  seats[0] = seats[1] = seats[2] = seats[3] = 0;
  if (!r.ACID[0]) return;
  for (int i = 0; i < ScannedAircraft.Count; ++i) {
    const ScannedAircraftEntry& a = ScannedAircraft.Entry[i];
    if (!std::strstr(a.Registrations, r.ACID)) continue;
    // An aircraft without a configuration file has no load map to read, so the seats stay 0 and
    // the search ends.
    if (!a.ConfigFile[0] || std::strcmp(a.ConfigFile, "\\") == 0) return;
    // FlightType is shared, so it is changed just for this call and put back at once. LoadMap is
    // not restored.
    const int savedType = FlightType;
    FlightType = 2;  // the passenger map
    const int loaded = LoadMapping(r.ACType, "", r.ACID, 0, 0);
    FlightType = savedType;
    if (loaded == 1) {
      seats[0] = LoadMap.SeatsF;
      seats[1] = LoadMap.SeatsJ;
      seats[2] = LoadMap.SeatsW;
      seats[3] = LoadMap.SeatsY;
    }
    return;
  }
}

// The airport's index, read from the airport database when the table lacks it; -1 unknown.
int EconomicsAirport(const char* icao) {
  int index = FindAirport(icao);
  if (index >= 0) return index;
  char load[kIcaoSize];
  scpy(load, sizeof load, icao);
  if (LoadAirportByIcao(load) == 0) return -1;
  return FindAirport(icao);
}

// The fuel burn of a record that logged none: the planner's estimate for its payload and time.
int EstimatedFuelBurn(const logrec& r) {
  // The estimate arrives in CurrentFlight.Fuel, which belongs to the flight being planned, so that
  // value is saved and put back. When no flight time results, the size of the logged figure is
  // used.
  const int savedFuel = CurrentFlight.Fuel;
  const int altitude = AircraftConfig.CRUISEALT > 0 ? AircraftConfig.CRUISEALT : 10000;
  const int minutes = NewDes(-2, r.Payload, r.ETE, altitude, r.SRC, r.DST);
  const int burn = minutes > 0 ? CurrentFlight.Fuel : std::abs(r.FuelBurn);
  CurrentFlight.Fuel = savedFuel;
  return burn;
}

void QuotedDoubled(char* out, int size, const char* text) {
  int n = 0;
  // A quote takes two places, so the loop stops while a pair and the terminator still fit. A"B
  // becomes A""B, as a quoted CSV field needs.
  for (const char* c = text; *c && n < size - 2; ++c) {
    if (*c == '"') out[n++] = '"';
    out[n++] = *c;
  }
  out[n] = 0;
}

// The row of one record.
void WriteRow(Rewrite& file, const logrec& r, const ExtendedLogRecord& x, const FlightEconomicsRec& f) {
  // A negative year marks Zulu times: -2008 stands for 2008 with the Zulu day, hour and minute.
  // Otherwise the local fields are used and the TZ column shows L.
  const bool zulu = r.OutYear < 0;
  const int year = zulu ? -r.OutYear : r.LocalOutYear;
  const int day = zulu ? r.OutDay : r.LocalOutDay;
  const int hour = zulu ? r.OutHour : r.LocalOutHour;
  const int minute = zulu ? r.LogOutMin : r.LocalOutMin;
  // Must run before the date is printed, since the month and the day of the month are read from
  // the shared values it sets.
  FormatDateTime(year, day, hour, minute);
  char date[24], time[8], type[8], acType[40], acId[40];
  std::snprintf(date, sizeof date, "%d-%d-%d", year, DateMonthNumber, DateDayOfMonth);
  std::snprintf(time, sizeof time, "%02d:%02d", hour % 100, minute % 100);
  std::snprintf(type, sizeof type, "%s", r.Type == 1 ? "Cargo" : r.Type == 2 ? "PAX" : r.Type == 3 ? "Ferry" : "");
  QuotedDoubled(acType, sizeof acType, r.ACType);
  QuotedDoubled(acId, sizeof acId, r.ACID);
  char split[48];
  std::snprintf(split, sizeof split, "%d %d %d %d", x.PaxF, x.PaxJ, x.PaxW, x.PaxY);
  // BottomLine must already include this flight. Pay is held in hundredths and divided here, while
  // TotalPay is printed as it is held.
  file.Printf(
      "%d,%d,%s,%s,%s,%d,\"%s\",\"%s\",%s,%s,%s,%d,%d,%s,%d,%d,%d,%s,%d,%d,%d,%.2f,%.2f,%d,%d,%d,%.2f,%.2f,%.2f,%.2f,"
      "%.2f\n",
      static_cast<int>(r.Logno), r.Seq, date, time, zulu ? "Z" : "L", r.PilotNo, acType, acId, type, r.SRC, r.DST,
      f.Cargo, r.PAX, split, static_cast<int>(r.Special), f.Distance, static_cast<int>(r.Minutes), r.Code,
      static_cast<int>(r.LogDamage), std::abs(static_cast<int>(r.FuelBurn)), f.Rep, x.Pay / 100.0,
      static_cast<double>(x.TotalPay), static_cast<int>(x.HoursFlown), x.FlightScore, x.AverageScore, f.Revenue,
      f.CrewCost, f.OperatingValue, f.Profit, EconomicsExport.BottomLine);
}

// The figures kept in the extended record, as the export's row uses them.
FlightEconomicsRec StoredFigures(const logrec& r, const ExtendedLogRecord& x) {
  FlightEconomicsRec f;
  f.Distance = x.Distance;
  f.Cargo = x.Cargo;
  f.Rep = x.Rep;
  // PreviousRep must still be that of the row before; EP moves it on after this call.
  f.RepChange = x.Rep - EconomicsExport.PreviousRep;
  f.Revenue = x.Revenue / 100.0;
  f.CrewCost = x.CrewCost / 100.0;
  f.FuelCost = x.FuelCost / 100.0;
  f.OperatingValue = x.OperatingCost / 100.0;
  f.Profit = x.Profit / 100.0;
  f.FuelBurn = std::abs(r.FuelBurn);
  return f;
}

// Opens the new table beside the old one; asks while it cannot. 1 open; 0 the pilot gave up.
bool OpenTable(std::optional<Rewrite>& file, const char* path) {
  for (;;) {
    // Each try builds a new Rewrite in place of the last, so a retry opens the file afresh.
    file.emplace(path);
    if (file->file) return true;
    LogFormat("ERROR: Profit file write fail (%s)", path);
    const int answer = vplat::MessageBoxShow(
        AdminShell.CurrentWindow,
        "The Administrator could not write the Profit / Loss file for your airline.  (Perhaps you may have it open "
        "in another application?\?)\n\nWould you like to:\nCancel the export,\nTry Again to write the file, or\n"
        "Continue with no economic data visible?",
        "Economic File Write Fail", vplat::kMbCancelTryContinue | vplat::kMbIconWarning);
    if (answer == vplat::kIdTryAgain) continue;
    // Continue and Cancel both give up the table; they differ just in the logged line.
    LogMessage(answer == vplat::kIdContinue ? "EP() continues without the profit file."
                                            : "EP() cancelled: the profit file was not written.");
    return false;
  }
}

// The logs' counts agree, or the pilot chose the rebuild. false: the export is abandoned.
bool LogsAgree() {
  // A shorter extended log is no mismatch, because EP computes the records it lacks. A longer one
  // holds records the logbook doesn't have.
  if (ExtendedLog.Count <= LogCount) return true;
  std::snprintf(LogText, sizeof LogText, "Extended Log has %d records, Airline Log has %d records. ",
                static_cast<int>(ExtendedLog.Count), LogCount);
  const int answer = vplat::MessageBoxShow(
      AdminShell.CurrentWindow,
      "There is a mismatch between your Airline Log and your\nExtended Log, so your Airline Economy Export cannot\n"
      "occur.  'Yes' will rebuild your Extended Log and continue.\n'No' will cancel the export.",
      "Log Mismatch", vplat::kMbYesNo | vplat::kMbIconQuestion);
  const bool rebuild = answer == vplat::kIdYes;
  AppendBoundedEx(LogText, rebuild ? "Rebuilding Extended Log." : "Export cancelled.", sizeof LogText, 0);
  LogBuffer();
  // Clearing is all that happens here; EP's loop then computes the rows again.
  if (rebuild) ClearExtendedLog(0, 0);
  return rebuild;
}

}  // namespace

namespace {

// The pilot totals as of each record, for an export that walks the logbook once.
struct TotalsWalkRec {
  PilotTotalsWalk Walk;
  int32_t Next = 0;     // the next record to step
  int32_t Active = 0;   // ComputeFlightEconomics takes the walk's totals
};
TotalsWalkRec TotalsWalk;

// The totals up to and including index: the walk when it is active (stepped on), else a full count.
void TotalsUpTo(int index) {
  // The walk saves counting the logbook from the start for each row. It moves only forward, so
  // indexes must not fall while it is active. Records that EP skipped or took from the log are
  // caught up at the next computed one.
  if (!TotalsWalk.Active) {
    ComputePilotTotals(index);
    return;
  }
  while (TotalsWalk.Next <= index) StepPilotTotals(TotalsWalk.Walk, TotalsWalk.Next++);
  FinishPilotTotals(TotalsWalk.Walk);
}

}  // namespace

// Fills out (which may be null) and the extended record, and returns the record's type, or 0 for
// an index outside the logs. HavePreviousRow and PreviousRep must describe the flight before this
// one; on return they describe this one.
int ComputeFlightEconomics(int index, FlightEconomicsRec* out) {
  FlightEconomicsRec f;
  if (index < 0 || index >= LogCount || index >= kExtendedLogSize) {
    if (out) *out = f;
    return 0;
  }
  const logrec& r = Logbook[index];
  ExtendedLogRecord& x = ExtendedLog.Record[index];
  EconomicsExportRec& e = EconomicsExport;

  // 1-2. The airline's figures for the type; the aircraft only when the record's figures are absent.
  ReadAirlineAircraft(r.ACType, 1);
  // A distance of 0 means the record has no figures yet.
  const bool present = x.Distance != 0;
  if (!present) {
    e.AircraftUsable = LoadAircraft(r.ACType, "", "", "") == 1 ? 1 : 0;
    if (e.AircraftUsable) ApplyAircraftSettings();
  }

  // 3. The pilot totals up to this record (the goodwill before it first, for a crash in the first row).
  int goodwillBefore = e.PreviousRep;
  // The second call moves the shared goodwill on to this record, so the value before the crash
  // must be taken first. The order can't be turned round: the level, pay and scores used below
  // come from the last call.
  if (!e.HavePreviousRow && Crashed(r)) {
    TotalsUpTo(index - 1);
    goodwillBefore = PaxGoodwill;
  }
  TotalsUpTo(index);

  // 4. Distance (also for a record without payload) and cargo.
  if (present) {
    f.Distance = x.Distance;
  } else {
    const int from = EconomicsAirport(r.SRC), to = EconomicsAirport(r.DST);
    if (from >= 0 && to >= 0)
      f.Distance = static_cast<int>(GreatCircle(nullptr, AirportTable.Lat[from], AirportTable.Lon[from],
                                                AirportTable.Lat[to], AirportTable.Lon[to]));
  }
  const TicketEntry* route = LastMatchingRoute(r, f.Distance);
  double cargoRevenue = 0, paxRevenue = 0;
  int split[4] = {0, 0, 0, 0};  // F, J, W, Y
  // Without payload there is no cargo or ticket revenue, but the costs below still apply.
  if (r.Payload > 0) {
    if (present && x.Cargo != kNoCargoFigure) {
      f.Cargo = x.Cargo;
    } else {
      // What is left after people and non-revenue weight is cargo. At 170 a head, a payload of
      // 20000 with 100 passengers and 500 non-revenue leaves 20000 - 17000 - 500 = 2500.
      f.Cargo = r.Payload - r.PAX * WeightOfHumans - AirlineAircraft.NonRevenueWeight;
      // A negative rest is replaced by the baggage: 100 passengers in 120 seats give 100 * 40 =
      // 4000.
      if (f.Cargo < 0) f.Cargo = r.PAX == 0 ? 0 : r.PAX * BagWeightFor(r.PAX, e.PaxSeats);
    }
    if (route) {
      double rate = route->Fare[kCargoGeneral];
      // The last test that fits wins, so bit 4 goes before bit 1 and bit 1 before bit 2; Special 3
      // takes the bit 1 rate.
      if (r.Special & 2) rate = route->Fare[kCargoBit2];
      if (r.Special & 1) rate = route->Fare[kCargoBit1];
      if (r.Special & 4) rate = route->Fare[kCargoBit4];
      cargoRevenue = f.Cargo * rate;
    }
    // 5. Passengers by class.
    if (r.PAX != 0 && r.Type == 2) {
      if (present && x.PaxF + x.PaxJ + x.PaxW + x.PaxY != 0) {
        split[0] = x.PaxF, split[1] = x.PaxJ, split[2] = x.PaxW, split[3] = x.PaxY;
      } else if (e.AircraftUsable) {
        int seats[4];
        SeatsByClass(r, seats);
        const int s = seats[0] + seats[1] + seats[2] + seats[3];
        // The larger of passengers and seats keeps a class from getting more people than it has
        // seats. 100 passengers over 10 F, 20 J and 120 Y seats give d = 1500, F 6 and J 13;
        // economy takes the remaining 81, so the sum always fits. With no seats known, all fly
        // economy.
        const int d = 10 * std::max<int>(r.PAX, s);
        for (int c = 0; c < 3; ++c) split[c] = 10 * r.PAX * seats[c] / d;
        split[3] = r.PAX - split[0] - split[1] - split[2];
      } else {
        split[3] = r.PAX;
      }
      if (route)
        paxRevenue = split[0] * route->Fare[kFirst] + split[1] * route->Fare[kBusiness] +
                     split[2] * route->Fare[kPremium] + split[3] * route->Fare[kEconomy];
    }
  }
  // 6.
  f.Revenue = Crashed(r) ? 0 : paxRevenue + cargoRevenue;

  // 7. Fuel.
  f.FuelBurn = r.FuelBurn;
  // A negative burn was not logged as used: -3200 is replaced by the planner's estimate when the
  // aircraft could be loaded, and counts as 3200 otherwise.
  if (f.FuelBurn < 0) f.FuelBurn = e.AircraftUsable ? EstimatedFuelBurn(r) : -f.FuelBurn;
  const double pricePerPound = e.FuelType == 67 ? AirlineConfig.JetAPrice : AirlineConfig.AvgasPrice;
  double fuelCost = f.FuelBurn * pricePerPound;

  // 8. Operating cost.
  const int t = r.Minutes;
  // Two sums run side by side: counted is charged against the profit, OperatingValue is what the
  // row shows. They differ by the hourly part, except where one rate covers fuel and all.
  double counted = 0;
  if (AirlineAircraft.HourlyWithFuel <= 0 && AirlineAircraft.HourlyWithoutFuel <= 0) {
    // The rule of thumb for a type without rates. Two engines at a ground speed of 420 give 150 *
    // 3 = 450, and a payload of 25000 adds 200; 90 minutes at 650 an hour make 975 on top of the
    // fuel.
    double hourly = r.EngineCount * 75.0;
    if (r.AvgGS > 300) hourly *= 3;
    else if (r.AvgGS > 200) hourly *= 2;
    hourly += std::max(0, static_cast<int>(r.Payload) - 5000) / 100.0;
    f.OperatingValue = fuelCost;
    counted = fuelCost + hourly / 60.0 * t;
  } else if (!AirlineAircraft.FuelSeparate) {
    f.OperatingValue = static_cast<double>(AirlineAircraft.HourlyWithFuel / 60) * t;
    // The hourly rate already contains the fuel, so a separate fuel cost would count it twice.
    fuelCost = 0;
    counted = f.OperatingValue;
  } else {
    f.OperatingValue = fuelCost;
    counted = fuelCost + static_cast<double>(AirlineAircraft.HourlyWithoutFuel / 60) * t;
  }
  f.FuelCost = fuelCost;

  // 9. Crew.
  const int level = std::min<int>(PilotTotals.Level, kPayLevels - 1);
  const int lower = std::max(level - 1, 0);
  const double captain = AirlineConfig.PayRate[level], crew = AirlineConfig.PayRate[lower];
  // Attendants get half the rate of the last cockpit member counted. With captain 120, crew 90, a
  // copilot, four attendants and 90 minutes: 180 + 135 + 270 = 585. Without passengers no
  // attendants are paid.
  double lastRate = captain;
  f.CrewCost = captain / 60.0 * t;
  if (e.Copilot) {
    f.CrewCost += crew / 60.0 * t;
    lastRate = crew;
  }
  if (e.ExtraCockpitCrew > 0) {
    f.CrewCost += crew / 60.0 * t * e.ExtraCockpitCrew;
    lastRate = crew;
  }
  if (e.Attendants > 0 && r.PAX != 0) f.CrewCost += lastRate / 2.0 / 60.0 * t * e.Attendants;

  // 10. Profit and goodwill.
  double costs = f.CrewCost + counted;
  f.Rep = PaxGoodwill;
  if (Crashed(r)) {
    // A crash in volume class 2 costs five times the usual sum, and the goodwill is set to 10
    // below that of the flight before, whatever the totals gave.
    costs *= e.VolumeClass + 3;
    f.Rep = goodwillBefore - 10;
  }
  f.Profit = f.Revenue - costs;
  f.RepChange = e.HavePreviousRow ? f.Rep - e.PreviousRep : f.Rep;

  // 11. Stored for later exports.
  x.Logno = static_cast<uint16_t>(r.Logno & 0xFFFF);
  x.Cargo = Saturated16(f.Cargo);
  x.Distance = Saturated16(f.Distance);
  // Four attendants, a copilot and one extra member are packed as 402.
  x.CrewCode = Saturated16(static_cast<int64_t>(e.Attendants) * 100 + e.Copilot + e.ExtraCockpitCrew);
  x.PaxF = Saturated16(split[0]), x.PaxJ = Saturated16(split[1]);
  x.PaxW = Saturated16(split[2]), x.PaxY = Saturated16(split[3]);
  x.Reserved16 = 0;
  x.Reserved18 = 0xFFFF;
  x.Level = Saturated16(PilotTotals.Level);
  x.Pay = Saturated16(PilotTotals.LastPay);
  x.FlightScore = static_cast<int16_t>(std::clamp(PilotTotals.LastScore, -32768, 32767));
  x.LevelScore = static_cast<int16_t>(std::clamp(PilotTotals.LevelAverage, -32768, 32767));
  x.AverageScore = static_cast<int16_t>(std::clamp(PilotTotals.AverageScore, -32768, 32767));
  x.HoursFlown = PilotTotals.Hours;
  x.TotalPay = PilotTotals.TotalPay;
  x.LoadFactor = Saturated16(LoadFactor);
  x.Rep = static_cast<int16_t>(std::clamp(f.Rep, -32768, 32767));
  x.Revenue = Cents(f.Revenue);
  x.CrewCost = Cents(f.CrewCost);
  x.FuelCost = Cents(f.FuelCost);
  x.OperatingCost = Cents(f.OperatingValue);
  x.Profit = Cents(f.Profit);
  if (ExtendedLog.Count < index) ExtendedLog.Count = index;

  e.HavePreviousRow = 1;
  e.PreviousRep = f.Rep;
  if (out) *out = f;
  return r.Type;
}

// Records from index first on are computed again; earlier ones are taken from the extended log
// where it still fits. ExportBusy is set past the two opening checks and must be cleared on each
// way out after that.
void EP(int first) {
  EconomicsExportRec& e = EconomicsExport;
  if (AirlineConfig.RoutesLoaded == 0) {
    LogMessage("EP() not needed.");
    return;
  }
  // A logbook that was never read would write an empty table over the airline's.
  if (LogCount < 0) {
    LogMessage("EP() not run: the logbook is not loaded.");
    return;
  }
  e.ExportBusy = 1;
  e.RowsWritten = 0;
  LogMessage("EP() starts");
  char path[kEconPathSize];
  LogbookFilePath(path, sizeof path, "_Flights.csv");
  std::optional<Rewrite> file;
  // The table is opened before the extended log is read, so a locked file stops the export before
  // any record has been changed.
  if (!OpenTable(file, path)) {
    e.ExportBusy = 0;
    return;
  }
  LoadLogExtended();
  if (!LogsAgree()) {
    e.ExportBusy = 0;
    return;  // the new file is discarded; the old table stays
  }
  e.BottomLine = 0;
  e.HavePreviousRow = 0;
  e.PreviousRep = 0;
  file->Printf("%s\n", kHeader);  // text mode: CR LF
  // One walk of the pilot totals for the whole export (each record's totals are those up to it).
  TotalsWalk = TotalsWalkRec{};
  BeginPilotTotals(TotalsWalk.Walk);
  TotalsWalk.Active = 1;
  for (int i = 0; i < LogCount && i < kExtendedLogSize; ++i) {
    const logrec& r = Logbook[i];
    if (r.Logno < 1 || r.Status != 1) continue;
    const ExtendedLogRecord& x = ExtendedLog.Record[i];
    FlightEconomicsRec f;
    int type;
    // The entry must lie within the log, carry this flight's number and have a cargo figure;
    // otherwise the row is computed, even below first.
    const bool stored = i < first && i < ExtendedLog.Count && x.Logno != 0 &&
                        x.Logno == static_cast<uint16_t>(r.Logno & 0xFFFF) && x.Cargo != kNoCargoFigure;
    if (stored) {
      f = StoredFigures(r, x);
      e.HavePreviousRow = 1;
      // Stored rows also move the goodwill on, so that a computed row after them gets the right
      // change.
      e.PreviousRep = f.Rep;
      type = r.Type;
    } else {
      type = ComputeFlightEconomics(i, &f);
      // Lowered to the earliest record computed, which the test after the loop uses to decide on
      // writing the extended log.
      if (ExtendedLog.RewriteFrom > i) ExtendedLog.RewriteFrom = i;
    }
    if (type == 0) continue;
    e.BottomLine += f.Profit;
    WriteRow(*file, r, x, f);
    e.RowsWritten++;
  }
  // Switched off so that a later single computation makes a full count instead of stepping a
  // finished walk.
  TotalsWalk.Active = 0;
  if (file->Commit() != 1) LogFormat("ERROR: Profit file write fail (%s)", path);
  if (ExtendedLog.RewriteFrom < LogCount - 1 || first != 0) WriteExtendedLog();
  e.ExportBusy = 0;
  LogMessage("EP() ends");
}

// Returns the default values for an index outside the logs or when no routes are loaded. It
// overwrites the previous-row fields of EconomicsExport, so it must not run in the middle of an
// export.
VaExtendedValuesRec VaExtendedValues(int index) {
  VaExtendedValuesRec v;
  if (index < 0 || index >= LogCount || index >= kExtendedLogSize || !AirlineConfig.RoutesLoaded) return v;
  // A negative count means the extended log has not been read yet.
  if (ExtendedLog.Count < 0) LoadLogExtended();
  auto valid = [](int i) {
    const ExtendedLogRecord& x = ExtendedLog.Record[i];
    return i < ExtendedLog.Count && x.Logno != 0 && x.Logno == static_cast<uint16_t>(Logbook[i].Logno & 0xFFFF) &&
           x.Distance != 0 && x.Cargo != kNoCargoFigure;
  };
  // The goodwill of the flight before it (the base of the change and of a crash's tally).
  EconomicsExportRec& e = EconomicsExport;
  e.HavePreviousRow = 0;
  e.PreviousRep = 0;
  // The search ends at the nearest earlier flight that counts. If its figures are not usable, this
  // flight is treated as a first row with a base of 0.
  for (int i = index - 1; i >= 0; --i) {
    if (Logbook[i].Logno < 1 || Logbook[i].Status != 1) continue;
    if (valid(i)) {
      e.HavePreviousRow = 1;
      e.PreviousRep = ExtendedLog.Record[i].Rep;
    }
    break;
  }
  // Copied now because ComputeFlightEconomics replaces both fields with this flight's own.
  const int previousRep = e.PreviousRep;
  const bool hadPrevious = e.HavePreviousRow;
  if (!valid(index)) ComputeFlightEconomics(index, nullptr);
  const ExtendedLogRecord& x = ExtendedLog.Record[index];
  v.Reputation = x.Rep;
  v.Opinion = hadPrevious ? x.Rep - previousRep : x.Rep;
  std::snprintf(v.OpinionText, sizeof v.OpinionText, "%s",
                v.Opinion > 0 ? "Pleased" : v.Opinion < 0 ? "Disappointed" : "Satisfied");
  v.Revenue = x.Revenue / 100.0;
  v.CrewPay = x.CrewCost / 100.0;
  v.Profit = x.Profit / 100.0;
  // Taken as the remainder so that the figures add up: revenue 10000, profit 4000 and crew pay 585
  // leave 5415. This takes in the hourly part and a crash's multiplied costs, which the stored
  // operating cost lacks.
  v.Costs = v.Revenue - v.Profit - v.CrewPay;
  return v;
}

void ResetEconomicsExportState() { EconomicsExport = EconomicsExportRec{}; }

}  // namespace vt
