// The first sections of the dispatch release. Every line is built in a local buffer and written at
// once through WriteBoth (so the HTML copy is escaped); weather texts go through WriteReleaseLine.
#include "Papers/ReleaseContents.h"
#include "Papers/ReleaseRemarks.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Cabin/LoadMaps.h"
#include "Cabin/LoadSheet.h"
#include "Cabin/Manifest.h"
#include "Cabin/PendingCabin.h"
#include "Papers/PendingDocuments.h"
#include "Papers/PreflightFile.h"
#include "Papers/ReleaseFiles.h"
#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/Identity.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "SimLink/PendingSimConnect.h"
#include "Weather/DirectRoute.h"
#include "Weather/FlightEstimates.h"
#include "Weather/FlightPlanCompute.h"
#include "Weather/FlightPlanFile.h"
#include "Weather/FuelEstimate.h"
#include "Weather/MetarReport.h"
#include "Weather/RunwayCondition.h"
#include "Weather/WeatherSources.h"
#include "Weather/WindsAloft.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/AirportSuitability.h"
#include "WorldData/Airports.h"
#include "WorldData/Schedule.h"

namespace vt {

// Prints the dispatch release from title to load plan, each line to a text file and an HTML file.
// WriteReleaseContents looks up the airports, has PrepareRoute and PlanFuel settle route and fuel,
// then runs the sections in printed order and hands over to WriteReleaseRemarks. The sections
// share ReleaseState: it is cleared at the start of a document, holds the airport indices and
// labels, and collects fuel, weather and altitude figures on the way, so the order of the calls
// matters. PlanReleaseFuel goes through the same preparation but prints nothing. Line and text
// buffers are static or shared, so one document is built at a time.
ReleaseSettingsRec ReleaseSettings;
ReleaseStateRec ReleaseState{};

namespace {

constexpr int kLineSize = 1536;
constexpr int kVersion[3] = {1, 8, 3};

// The two files of the document and the line being built.
struct Doc {
  vplat::File* text;
  vplat::File* html;
  // Shared by Printf and the sections that build a line in steps. Printf writes over it, so its
  // arguments must not point into it.
  char line[kLineSize];

  void Write(const char* s) { WriteBoth(s, text, html); }
  // The attribute counts the hidden this pointer as argument 1, so the format is 2 and the values
  // start at 3.
  void Printf(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    Write(line);
  }
  void Wrapped(const char* s) { WriteReleaseLine(s, text, html); }
};

// Appends blanks to text until it is column characters long.
void PadTo(char* text, int size, int column) {
  // A text already at or past the column stays as it is. "AIRCRAFT N123" has 13 characters, so
  // padding it to 25 adds 12 blanks.
  int n = static_cast<int>(std::strlen(text));
  while (n < column && n < size - 1) text[n++] = ' ';
  text[n] = 0;
}

void Append(char* text, int size, const char* format, ...) __attribute__((format(printf, 3, 4)));
void Append(char* text, int size, const char* format, ...) {
  const size_t n = std::strlen(text);
  // A full buffer is left alone. Otherwise the added text is cut at the space that remains, and
  // the result stays terminated.
  if (static_cast<int>(n) >= size - 1) return;
  va_list args;
  va_start(args, format);
  std::vsnprintf(text + n, static_cast<size_t>(size) - n, format, args);
  va_end(args);
}

void Summary(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Summary(const char* format, ...) {
  // A token for the summary holds at most 255 characters; the printed line is not affected by this
  // limit.
  char token[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(token, sizeof token, format, args);
  va_end(args);
  AddReleaseSummary(token);
}

// Unit texts in the pilot's units.
struct Units {
  // Eight buffers are used in turn, so up to eight unit texts can be arguments of one print call.
  // A ninth call writes over the first text, so a text that must last longer has to be copied.
  char buf[8][kUnitTextSize + 16];
  int next = 0;
  char* Slot() { return buf[next++ % 8]; }
};
Units UnitTexts;

int FuelDensity() { return AircraftConfig.FuelDensity > 0 ? AircraftConfig.FuelDensity : 67; }

const char* Fuel(int pounds, int width, int* shown = nullptr) {
  char* out = UnitTexts.Slot();
  // The number FormatFuel returns goes to the caller through shown, so that FuelSection can add up
  // the printed figures.
  int value = FormatFuel(pounds, ProfileSettings.Liquid, 0, FuelDensity(), out, width);
  if (shown) *shown = value;
  return out;
}

const char* Weight(int pounds, int width) {
  char* out = UnitTexts.Slot();
  FormatWeight(pounds, ProfileSettings.Weight, 0, out, width);
  return out;
}

const char* Altitude(int feet) {
  char* out = UnitTexts.Slot();
  FormatAltitude(feet, ProfileSettings.Altitude, 0, out, 8);
  return out;
}

// The navigation log's altitude: a flight level above 9999 ft, else the altitude in the pilot's unit.
const char* LogAltitude(int feet) {
  if (feet > 9999) {
    char* out = UnitTexts.Slot();
    // 35000 ft gives FL350 and 10000 ft gives FL100, while 9999 ft is still printed in the pilot's
    // unit.
    std::snprintf(out, kUnitTextSize, "FL%03d", feet / 100);
    return out;
  }
  return Altitude(feet);
}

const char* Minutes(int minutes) {
  char* out = UnitTexts.Slot();
  if (minutes < 0) minutes = 0;
  // 125 minutes give "2:05". Negative times have been raised to 0 above, since the remainder of a
  // negative number would print a second minus sign.
  std::snprintf(out, kUnitTextSize, "%d:%02d", minutes / 60, minutes % 60);
  return out;
}

int AtLeastZero(int value) { return value < 0 ? 0 : value; }

int LegLines(int leg) { return ManifestTable.Leg[LegSlot(leg)].LineCount; }

// ---- preparation ------------------------------------------------------------------------------

struct FuelPlan {
  // The extra fuel may be negative; total is the sum of the seven parts before it.
  int minimum, taxi, trip, alternate, reserve, hold, extra, total;
  int taxiMinutes, enrouteMinutes, alternateMinutes, reserveMinutes, holdMinutes;
};

// Zero in the preflight file means not given, so the file cannot force a part to 0. A negative
// extra fuel does pass.
int Override(int preflight, int planned) { return preflight != 0 ? preflight : planned; }

// The fuel parts and minutes the release prints (dst and alt: the destination's and the
// alternate's airport-table indices).
void PlanFuel(FuelPlan* f, bool haveAlternate, int dst, int alt) {
  const PlannedFlightRec& p = PlannedFlight;
  const bool heli = IsRotorcraft();
  const int reserveOption = heli ? OptionSettings.RESERVE_FUEL_IN_MINUTES_HELI : OptionSettings.RESERVE_FUEL_IN_MINUTES;
  const int holdOption = heli ? OptionSettings.HOLDING_FUEL_IN_MINUTES_HELI : OptionSettings.HOLDING_FUEL_IN_MINUTES;

  int alternate = p.AlternateFuel;
  int alternateMinutes = p.AlternateMinutes;
  if (haveAlternate && alternate <= 0) {
    // No alternate fuel planned: the time from the destination to the alternate at cruise speed.
    const int distance = DistanceAndBearing(AirportTable.Lat[dst], AirportTable.Lon[dst], AirportTable.Lat[alt],
                                            AirportTable.Lon[alt], 0.0);
    const int speed = AircraftConfig.CRUISESPEED;
    // The arithmetic is in whole numbers and cuts at each step: distance 75 at speed 450 gives
    // 7500 / 450 = 16, then 960 / 100 = 9 minutes instead of the exact 10. A speed of 0 gives no
    // time and so no fuel.
    alternateMinutes = speed > 0 ? distance * 100 / speed * 60 / 100 : 0;
    alternate = alternateMinutes * AircraftCruiseBurn();
  }
  // Figures planned for an alternate are dropped when the flight has none, or they would still
  // count in the total.
  if (!haveAlternate) alternate = alternateMinutes = 0;

  // The minimum comes from the aircraft alone; the preflight file has no say in it.
  f->minimum = AtLeastZero(AircraftConfig.FUELRESERVE);
  f->taxi = Override(PreflightFile.TaxiFuel, p.TaxiFuel);
  f->trip = Override(PreflightFile.TripFuel, p.TripFuel);
  f->alternate = haveAlternate ? Override(PreflightFile.AltFuel, alternate) : 0;
  f->reserve = Override(PreflightFile.ReserveFuel, p.ReserveFuel);
  f->hold = Override(PreflightFile.HoldFuel, p.HoldingFuel);
  f->extra = Override(PreflightFile.AdjustedFuel, p.AdjustedFuel);
  f->total = f->reserve + f->hold + f->alternate + f->taxi + f->trip + f->minimum + f->extra;

  const RoutePlanRec& r = RoutePlan;
  const int block = p.BlockMinutes;
  // The route's ground minutes come first. Without them the taxi time is what the block time
  // leaves after climb, cruise and descent, which needs a route of at least two points.
  if (r.GroundMinTotal > 0) f->taxiMinutes = r.GroundMinTotal;
  else if (r.PointCount >= 2) f->taxiMinutes = AtLeastZero(block - static_cast<int>(r.ClimbMinutes + r.CruiseMinutes + r.DescentMinutes));
  else f->taxiMinutes = 0;
  // The enroute time is the rest of the block time: block 95 with taxi 15 gives 80. A taxi time
  // above the block time gives 0.
  f->enrouteMinutes = AtLeastZero(block - f->taxiMinutes);
  f->alternateMinutes = alternateMinutes;
  // The minutes are the configured ones, not worked out from the fuel, and are shown only when
  // there is such fuel.
  f->reserveMinutes = f->reserve > 0 ? reserveOption : 0;
  f->holdMinutes = f->hold > 0 ? holdOption : 0;
}

// Makes sure the flight has a planned route: the plan file when one is named and not read yet, else
// a direct route "DCT" at the cruise altitude, planned by CP (dep and dst: the departure's and the
// destination's airport-table indices).
void PrepareRoute(int dep, int dst) {
  // A plan already loaded is not read again, so changes made to it since then are kept.
  if (!FlightPlan.Loaded && FlightPlan.Path[0] != 0) {
    if (IsGaugeLibrary() && SimPlanLoaded)
      LogMessage("After loading a PLN from the simulation, PLN files can no longer be loaded. (4)");
    else
      ReadFlightPlan(FlightPlan.Path, CurrentFlight.Leg);  // read here, not loaded: a load would write
                                                           // this very release again
  }
  const bool haveRoute = FlightPlan.WaypointCount >= 2;
  if (!haveRoute) {
    // The flight's cruise altitude is used when it has one; only without it is one chosen from
    // distance and direction.
    int altitude = PlannedFlight.CruiseAltitude;
    if (altitude <= 0) {
      const int distance = DistanceAndBearing(AirportTable.Lat[dep], AirportTable.Lon[dep], AirportTable.Lat[dst],
                                              AirportTable.Lon[dst], 0.0);
      // LastBearing belongs to the DistanceAndBearing call just above, so no other distance may be
      // worked out in between.
      altitude = ChooseCruiseAltitude(distance, static_cast<int>(LastBearing), dep, dst);
    }
    SetupRoute("DCT", CurrentFlight.Dep, CurrentFlight.Dest, altitude);
    AcquireMetars();
  }
  // Equal point counts are taken as the sign that this plan has been through the planning. A
  // direct route set up above always goes on to it.
  if (haveRoute && RoutePlan.PointCount == FlightPlan.WaypointCount) return;  // planned already
  RoutePlanRec& r = RoutePlan;
  // Only missing speeds are filled from the aircraft, so values already set for the route stay.
  if (r.ClimbRate <= 0) r.ClimbRate = AircraftConfig.CLIMBFPM;
  if (r.ClimbSpeed <= 0) r.ClimbSpeed = AircraftConfig.CLIMBSPEED;
  if (r.CruiseSpeed <= 0) r.CruiseSpeed = AircraftConfig.CRUISESPEED;
  if (r.DescentSpeed <= 0) r.DescentSpeed = AircraftConfig.DESCENTSPEED;
  // A flight that has a total fuel passes 0 to CP; one without passes kPlanNewFuel.
  int fuel = PlannedFlight.TotalFuel > 0 ? 0 : kPlanNewFuel;
  const int minutes = CP(&fuel);
  // A block time that is already set wins over the computed minutes.
  if (PlannedFlight.BlockMinutes <= 0) PlannedFlight.BlockMinutes = minutes;
}

// ---- sections ------------------------------------------------------------------------------------

void TitleSection(Doc& d, int type, int leg) {
  char* line = d.line;
  std::snprintf(line, kLineSize, "%s", AirlineConfig.NAME);
  // Lines the title up at column 26. A longer name gets no blanks and pushes the title to the
  // right.
  PadTo(line, kLineSize, 26);
  Append(line, kLineSize, "DISPATCH RELEASE        VALTORINE %d.%d.%d\n", kVersion[0], kVersion[1], kVersion[2]);
  UpperCase(line);
  d.Write(line);
  // A release of any type is marked preliminary while the leg has no manifest lines.
  if (type == kReleasePreliminary || LegLines(leg) == 0) d.Write("                        P R E L I M I N A R Y\n");
  d.Write("\n");
}

void FlightSection(Doc& d) {
  const CurrentFlightRec& f = CurrentFlight;
  const ReleaseStateRec& s = ReleaseState;
  const bool alternate = f.Alt[0] != 0;
  // Only the letter behind the times changes; the times themselves are printed as stored, without
  // conversion.
  const char* zone = OptionSettings.USE_ZULU_TIME ? "Z" : "L";
  char* line = d.line;
  // Without a scheduled departure the line shows the current Zulu date and time as LOGGED.
  // FormatDateTime has to run first, because DateText and TimeText are printed from what it leaves
  // there.
  if (f.SchedDep < 0) {
    int y = 0, day = 0, h = 0, m = 0;
    GetZuluTime(&y, &day, &h, &m);
    FormatDateTime(y, day, h, m);
    if (alternate)
      std::snprintf(line, kLineSize, "FLIGHT %d %s -- %s -- ALT %s  LOGGED  %s %s", f.FlightNo, s.Label[0], s.Label[1],
                    s.Label[2], DateText, TimeText);
    else
      std::snprintf(line, kLineSize, "FLIGHT %d %s -- %s  LOGGED  %s %s", f.FlightNo, s.Label[0], s.Label[1], DateText,
                    TimeText);
  } else {
    int y = f.DateYear, day = f.DateDay;
    // A flight without a full date takes year and day from the clock, so the two belong together.
    if (y <= 0 || day <= 0) GetZuluTime(&y, &day, nullptr, nullptr);
    FormatDateTime(y, day, 0, 0);
    // Times are kept as HHMM: 1405 splits into 14 and 5, printed as 14:05.
    const int dh = f.SchedDep / 100, dm = f.SchedDep % 100;
    if (f.SchedArr < 0) {
      if (alternate)
        std::snprintf(line, kLineSize, "FLIGHT %d %s -- %s -- ALT %s   %s %02d:%02d%s", f.FlightNo, s.Label[0],
                      s.Label[1], s.Label[2], DateText, dh, dm, zone);
      else
        std::snprintf(line, kLineSize, "FLIGHT %d %s -- %s    %s %02d:%02d%s", f.FlightNo, s.Label[0], s.Label[1],
                      DateText, dh, dm, zone);
    } else {
      const int ah = f.SchedArr / 100, am = f.SchedArr % 100;
      if (alternate)
        std::snprintf(line, kLineSize, "FLIGHT %d %s -- %s -- ALT %s   %s %02d:%02d%s  ARRIVE %02d:%02d%s", f.FlightNo,
                      s.Label[0], s.Label[1], s.Label[2], DateText, dh, dm, zone, ah, am, zone);
      else
        std::snprintf(line, kLineSize, "FLIGHT %d %s -- %s  %s  %02d:%02d%s  ARRIVE %02d:%02d%s", f.FlightNo,
                      s.Label[0], s.Label[1], DateText, dh, dm, zone, ah, am, zone);
    }
  }
  // The line has no line end yet, so it can go into the summary as it stands; the line ends follow
  // in the document only.
  Summary("%s ", line);
  d.Write(line);
  d.Write("\n\n");
}

// A time not yet known is printed as a rule, to be filled in by hand.
const char* TimeOrBlank(const char* text) { return text && text[0] ? text : "_______"; }

void AircraftSection(Doc& d) {
  char* line = d.line;
  const char* id = CurrentRecord.Rec.ACID;
  // Nine characters of label and at most 15 of the identifier make 24, so a blank always remains
  // before column 25.
  std::snprintf(line, kLineSize, "AIRCRAFT %.15s", id[0] ? id : "(TBA)");
  PadTo(line, kLineSize, 25);
  Append(line, kLineSize, "OUT: %s", TimeOrBlank(FlightOutText));
  PadTo(line, kLineSize, 50);
  Append(line, kLineSize, "OFF: %s\n", TimeOrBlank(FlightOffText));
  d.Write(line);

  // The logbook record's type goes first, and the aircraft configuration's is used when the record
  // has none.
  const char* type = CurrentRecord.Rec.ACType[0] ? CurrentRecord.Rec.ACType : AircraftConfig.TYPE;
  std::snprintf(line, kLineSize, "TYPE     %.15s", type);
  PadTo(line, kLineSize, 25);
  Append(line, kLineSize, "ON:  %s", TimeOrBlank(FlightOnText));
  PadTo(line, kLineSize, 50);
  Append(line, kLineSize, "IN:  %s\n", TimeOrBlank(FlightInText));
  d.Write(line);
  d.Write("\n");
}

void CrewSection(Doc& d) {
  const ProfileSettingsRec& p = ProfileSettings;
  char dispatcher[kProfileNameSize];
  if (p.DispatcherCount > 0) {
    int day = 0;
    GetZuluTime(nullptr, &day, nullptr, nullptr);
    int count = p.DispatcherCount < kMaxDispatchers ? p.DispatcherCount : kMaxDispatchers;
    // The dispatchers take turns by the day: with four names, day 45 gives 45 % 4 = 1, the second
    // name. All releases of one Zulu day therefore carry the same name while the list is
    // unchanged.
    int index = day % count;
    if (index < 0) index += count;
    scpy(dispatcher, sizeof dispatcher, p.Dispatchers[index]);
  } else {
    scpy(dispatcher, sizeof dispatcher, ReleaseSettings.DefaultDispatcher);
  }
  char pilot[kPilotNameSize] = "";
  const int pilots = p.PilotCount < kMaxPilots ? p.PilotCount : kMaxPilots;
  // Only the low 16 bits of a pilot's Id are compared with the current pilot. Without a match the
  // first pilot in the list signs.
  for (int i = 0; i < pilots; ++i)
    if ((p.Pilots[i].Id & 0xFFFF) == p.CurrentPilot) {
      scpy(pilot, sizeof pilot, p.Pilots[i].Name);
      break;
    }
  if (pilot[0] == 0 && pilots > 0) scpy(pilot, sizeof pilot, p.Pilots[0].Name);

  int column = 25;
  // Six characters of label and one blank make the 7. The longer of the two names sets the column
  // for both lines, so the signature rules stand below each other.
  const int dl = static_cast<int>(std::strlen(dispatcher)) + 7, pl = static_cast<int>(std::strlen(pilot)) + 7;
  if (dl > column) column = dl;
  if (pl > column) column = pl;
  // Stops a very long name from pushing the signature rule further right than column 46. PadTo
  // adds nothing to a name beyond it.
  if (column > 45) column = 45;
  column += 1;

  d.Write("CREW INFORMATION:\n");
  char* line = d.line;
  const char* const names[2][2] = {{"DISP: ", dispatcher}, {"PIC : ", pilot}};
  for (const auto& n : names) {
    std::snprintf(line, kLineSize, "%s%s", n[0], n[1]);
    UpperCase(line);
    PadTo(line, kLineSize, column);
    Append(line, kLineSize, "/ ____________________________ (signed)\n");
    d.Write(line);
  }
  d.Write("\n");
}

void FuelSection(Doc& d, const FuelPlan& f) {
  const CurrentFlightRec& c = CurrentFlight;
  const AircraftConfigRec& a = AircraftConfig;
  const bool alternate = c.Alt[0] != 0;
  const int zfw = AtLeastZero(a.EMPTYWEIGHT) + c.Payload;
  // Half the taxi fuel is counted before takeoff and half after landing. With total 20000, taxi
  // 400 and trip 12000 the takeoff fuel is 19800, the fuel at landing 7800 and the fuel at the
  // destination 7600.
  const int takeoffFuel = f.total - f.taxi / 2;
  const int tow = zfw + takeoffFuel;
  const int ldw = zfw + f.total - f.trip - f.taxi / 2;
  const int destinationFob = AtLeastZero(f.total - f.trip - f.taxi);
  const int alternateFob = alternate ? f.total - f.trip - f.taxi - f.alternate : 0;
  // Kept in pounds for the sections that follow, whatever unit the lines below are printed in.
  ReleaseState.TotalFuel = f.total;
  ReleaseState.TakeoffFuel = takeoffFuel;
  ReleaseState.ZeroFuelWeight = zfw;
  ReleaseState.TripFuel = f.trip;
  ReleaseState.TaxiFuel = f.taxi;
  ReleaseState.ReserveFuel = f.reserve;
  ReleaseState.HoldFuel = f.hold;

  // The seven fuel figures as printed in the pilot's unit, to be compared with the printed total
  // at the end.
  int shown[7] = {};
  char left[kLineSize];
  char* line = d.line;
  // Prints what stands in left, padded to the column, followed by the right half. Each row must
  // fill left anew before the call.
  auto pair = [&](int column, const char* right) {
    PadTo(left, kLineSize, column);
    std::snprintf(line, kLineSize, "%s%s", left, right);
    d.Write(line);
  };
  char right[kLineSize];

  std::snprintf(left, sizeof left, "%s", "\n");
  d.Write(left);
  std::snprintf(left, sizeof left, "FUEL CALCULATION");
  pair(32, "WEIGHT/FUEL BREAKDOWN\n");

  std::snprintf(left, sizeof left, "MIN    %8s", Fuel(f.minimum, 8, &shown[0]));
  std::snprintf(right, sizeof right, "          ZFW %8s\n", Weight(zfw, 8));
  pair(30, right);

  std::snprintf(left, sizeof left, "%s   %8s   %4dMIN", IsRotorcraft() ? "MNVR" : "TAXI", Fuel(f.taxi, 8, &shown[1]),
                f.taxiMinutes);
  std::snprintf(right, sizeof right, "      T/O FOB %8s", Fuel(takeoffFuel, 8));
  if (a.FUELCAPACITY > 0) Append(right, sizeof right, " (MAX: %s)", Fuel(a.FUELCAPACITY, 8));
  Append(right, sizeof right, "\n");
  pair(30, right);

  // The field shrinks as the identifier grows, so the fuel always ends at column 15: 4 + 3 + 8 for
  // KSEA, 3 + 3 + 9 for a name of three letters.
  const int width = 12 - static_cast<int>(std::strlen(c.Dest));
  std::snprintf(left, sizeof left, "%s   %*s   %4dMIN", c.Dest, width, Fuel(f.trip, 8, &shown[2]), f.enrouteMinutes);
  std::snprintf(right, sizeof right, "  PLANNED TOW %8s", Weight(tow, 8));
  if (a.MAXTAKEOFFWEIGHT > 0) {
    Append(right, sizeof right, " (MAX: %s)", Weight(a.MAXTAKEOFFWEIGHT, 8));
    // Two asterisks mark a planned weight above the aircraft's limit; the release is printed all
    // the same.
    if (tow > a.MAXTAKEOFFWEIGHT) Append(right, sizeof right, " **");
  }
  Append(right, sizeof right, "\n");
  pair(30, right);

  if (alternate)
    std::snprintf(left, sizeof left, "%s   %*s   %4dMIN", c.Alt, 12 - static_cast<int>(std::strlen(c.Alt)),
                  Fuel(f.alternate, 8, &shown[3]), f.alternateMinutes);
  else
    std::snprintf(left, sizeof left, "NONE  %9s", Fuel(0, 8, &shown[3]));
  std::snprintf(right, sizeof right, " ENROUTE BURN %8s", Fuel(f.trip, 8));
  // The most fuel the aircraft may land with. A landing limit of 130000 with 115000 zero fuel
  // weight leaves 15000, so from a takeoff fuel of 19800 it has to burn 4800. A limit of 500 or
  // less counts as not set.
  const int landingFuel = a.MAXLANDINGWEIGHT - zfw;
  if (a.MAXLANDINGWEIGHT > 500 && landingFuel < f.total && landingFuel < takeoffFuel)
    Append(right, sizeof right, " (Burn %s for MLW)\n", Fuel(takeoffFuel - landingFuel, 8));
  else
    Append(right, sizeof right, "\n");
  pair(30, right);

  std::snprintf(left, sizeof left, "RSV    %8s   %4dMIN", Fuel(f.reserve, 8, &shown[4]), f.reserveMinutes);
  std::snprintf(right, sizeof right, "  PLANNED LDW %8s", Weight(ldw, 8));
  if (a.MAXLANDINGWEIGHT > 500) {
    Append(right, sizeof right, " (MAX: %s)", Weight(a.MAXLANDINGWEIGHT, 8));
    if (ldw > a.MAXLANDINGWEIGHT) Append(right, sizeof right, " **");
  }
  Append(right, sizeof right, "\n");
  pair(30, right);

  std::snprintf(left, sizeof left, "HOLD   %8s   %4dMIN", Fuel(f.hold, 8, &shown[5]), f.holdMinutes);
  std::snprintf(right, sizeof right, "DESTINATION FOB %8s\n", Fuel(destinationFob, 8));
  // The label is two characters longer than those above, so it starts two columns earlier and the
  // figures stay in line.
  pair(28, right);

  if (f.extra < 0) std::snprintf(left, sizeof left, "EXTRA (%8s)", Fuel(-f.extra, 8, &shown[6]));
  else std::snprintf(left, sizeof left, "EXTRA  %8s ", Fuel(f.extra, 8, &shown[6]));
  // Printed as a positive number in parentheses, the figure needs its minus sign back before the
  // parts are added.
  if (f.extra < 0) shown[6] = -shown[6];
  std::snprintf(right, sizeof right, "              ALTERNATE FOB %8s\n", Fuel(alternateFob, 8));
  pair(30, right);

  d.Write("*************************\n");
  int roundedTotal = 0;
  const char* total = Fuel(f.total, 8, &roundedTotal);
  // The minimum and the extra fuel have no minutes of their own, so they add fuel to the total but
  // no time.
  const int minutes = f.taxiMinutes + f.enrouteMinutes + f.alternateMinutes + f.reserveMinutes + f.holdMinutes;
  d.Printf("TOTAL  %8s %6dMIN", total, minutes);
  d.Write("\n\n");

  int sum = 0;
  for (int v : shown) sum += v;
  // Each part is converted to the pilot's unit on its own, so their sum can differ slightly from
  // the converted total. The difference is only logged.
  if (sum != roundedTotal) LogFormat("WR() RFT=%d, CF=%d", sum, roundedTotal);
}

// The METAR of an airport: the stored text, else fetched from the weather source.
void MetarOf(const char* icao, const char* stored, char* out, int size) {
  out[0] = 0;
  // A stored text of fewer than five characters counts as none and leads to a fetch.
  if (stored && std::strlen(stored) >= 5) {
    scpy(out, size, stored);
    return;
  }
  GetMetarForRelease("metar", icao, out, size);
}

// Writes one airport's METAR and keeps its decoded values for the closing sections.
bool WriteMetar(Doc& d, int k, const char* icao, const char* stored, int minimum) {
  static char text[kMetarTextSize];
  MetarOf(icao, stored, text, sizeof text);
  ReleaseAirportWeather& w = ReleaseState.Weather[k];
  // The values are reset before the length check, so an airport without a report does not keep
  // those of an earlier release. Minus one marks pressure and wind as unknown.
  w = ReleaseAirportWeather{};
  w.Pressure = w.WindDirection = w.WindSpeed = -1;
  w.Temperature = 15;
  w.Precipitation = ' ';
  w.Obscuration = ' ';
  if (static_cast<int>(std::strlen(text)) < minimum) {
    d.Printf("%s  METAR not available\n", icao);
    return false;
  }
  // ParseMetar takes no text, so the report and its station have to be in these shared buffers
  // before the call.
  scpy(MetarText, kMetarTextSize, text);
  scpy(MetarStation, kStationSize, icao);
  if (ParseMetar(401) == 1) {
    w.Known = 1;
    w.Pressure = MetarReport.altimeter;
    w.WindDirection = MetarReport.windDirection;
    w.WindSpeed = MetarReport.windSpeed;
    w.Gust = MetarReport.gust;
    w.Temperature = MetarReport.temperature;
    w.Precipitation = MetarReport.precipitation[0];
    // Every parse resets the letter, so each airport keeps its own report's.
    w.Obscuration = Obscuration ? Obscuration : ' ';
    // The braking of the report's runway state group, else what its precipitation makes of the runway.
    const int weatherLevel = RunwayLevelFromWeather(MetarReport.precipitation[0], MetarReport.intensity[0],
                                                    MetarReport.temperature);
    // The reported braking class counts only when it is higher than the level the weather gives: 3
    // against 1 gives 3, but 1 against 2 stays 2.
    w.BrakingLevel = BrakingReportSeen && ReportedBrakingClass > weatherLevel ? ReportedBrakingClass : weatherLevel;
    w.Report = MetarReport;
  }
  // The report is printed as received even when it could not be decoded; only the decoded values
  // are then missing.
  d.Wrapped(text);
  return true;
}

// The TAF of an airport: from the METAR cache, else from the simulator when it is the source.
void TafOf(const char* icao, char* out, int size) {
  out[0] = 0;
  for (const MetarCacheEntry& e : MetarCache.entry)
    if (e.target != 0 && std::strcmp(e.station, icao) == 0 && e.taf[0] != 0) {
      scpy(out, size, e.taf);
      return;
    }
  // With MetarSource 1 the cache is the only place asked, and an airport not in it has no TAF.
  if (ProfileSettings.MetarSource != 1) GetMetarForRelease("taf", icao, out, size);
}

void WeatherSection(Doc& d, int leg) {
  const CurrentFlightRec& f = CurrentFlight;
  const bool alternate = f.Alt[0] != 0;
  d.Write("\nWEATHER INFORMATION:\n");
  d.Write("* METARs\n");
  if (WriteMetar(d, kLegDeparture, f.Dep, DepartureMetarText, 5)) AddReleaseSummary("Dept METAR ok ");
  if (WriteMetar(d, kLegDestination, f.Dest, DestinationMetarText, 5)) AddReleaseSummary("Dst METAR okay ");
  if (alternate && WriteMetar(d, kLegAlternate, f.Alt, AlternateMetarText, 6)) AddReleaseSummary("Alt METAR okay ");

  // Winds aloft: the route's wind stations, then the airports of the flight not yet among them.
  constexpr int kMaxWindStations = kRouteWeatherPoints + 3;
  static char stations[kMaxWindStations][kStationSize];
  int count = 0;
  auto add = [&](const char* ident) {
    // Stations unknown to FindPwaStation are left out, as are repeats, so one that serves both
    // route and airport is printed once.
    if (!ident || ident[0] == 0 || FindPwaStation(ident) < 0 || count >= kMaxWindStations) return;
    for (int i = 0; i < count; ++i)
      if (std::strcmp(stations[i], ident) == 0) return;
    scpy(stations[count++], kStationSize, ident);
  };
  for (int i = 0; i < RouteWeatherPoints.count && i < kRouteWeatherPoints; ++i) add(RouteWeatherPoints.point[i].station);
  const char* airports[3] = {f.Dep, f.Dest, alternate ? f.Alt : ""};
  for (int k = 0; k < 3; ++k) {
    const int index = ReleaseState.Airport[k];
    // An absent alternate has an empty name and index -1, and the airport table must not be read
    // with that index.
    if (airports[k][0] == 0 || index < 0) continue;
    char fd[kFtLineSize];
    const int ft = GetWindsAloft(airports[k], AirportTable.Lat[index], AirportTable.Lon[index], fd, sizeof fd);
    // What joins the list is the station whose winds serve the airport, not the airport itself.
    // Its line is built again below with all the others.
    if (ft >= 0) add(FtTable.station[ft].ident);
  }
  Summary("Wind points=%d ", count);
  if (count == 0) {
    d.Printf("\n%s Winds Aloft not available\n", f.Dest);
  } else {
    d.Write("\n* Weather Aloft\n");
    FtLine();
    d.Printf("       %s", FtHeaderLine);
    d.Write("   ID  ---- ---- ------- ------- ------- ------- ------- ------- ------- -------\n");
    for (int i = 0; i < count; ++i) {
      char winds[kFtLineSize];
      WindsAloftLine(stations[i], winds, sizeof winds);
      char name[kStationSize + 2];
      // The name column is five wide, so a longer identifier is cut to four characters with a
      // percent sign behind it.
      if (std::strlen(stations[i]) > 5) std::snprintf(name, sizeof name, "%.4s%%", stations[i]);
      else scpy(name, sizeof name, stations[i]);
      d.Printf("%5s: %s", name, winds);
      const size_t n = std::strlen(winds);
      // A line that comes without its line end gets one here, so the next station starts on a new
      // line.
      if (n == 0 || winds[n - 1] != '\n') d.Write("\n");
    }
    d.Write("\n");
  }

  d.Write("* TAFs\n");
  for (int k = 0; k < 3; ++k) {
    if (airports[k][0] == 0) continue;
    static char taf[kMetarTextSize];
    TafOf(airports[k], taf, sizeof taf);
    // A text for the alternate that does not contain its identifier is dropped, and the airport is
    // listed as having no TAF. The other two airports are not tested this way.
    if (k == kLegAlternate && !std::strstr(taf, airports[k])) taf[0] = 0;
    if (taf[0] != 0) {
      d.Wrapped(taf);
      d.Write("\n");
    } else {
      d.Printf("%s TAF not available\n\n", airports[k]);
    }
  }

  const int pireps = WriteReleasePireps(d.text, d.html);
  Summary("Pireps=%d ", pireps);
  WriteReleaseNotams(d.text, d.html, leg);
}

void NavigationLog(Doc& d, const FuelPlan& fuel) {
  const RoutePlanRec& r = RoutePlan;
  const int n = FlightPlan.WaypointCount < kPlanWaypoints ? FlightPlan.WaypointCount : kPlanWaypoints;
  // Reset before the early return, so a flight without waypoints leaves zeros behind.
  ReleaseState.HighMinutes = 0;
  ReleaseState.HighestAltitude = 0;
  if (n < 1) return;
  const int cruise = PlannedFlight.CruiseAltitude;
  Summary("Cruise Alt=%d Block Time=%d ", cruise, PlannedFlight.BlockMinutes);
  d.Printf("\nFLIGHT PLAN:        (CRUISE ALT: %s)\n", Altitude(cruise));
  // One waypoint with a frequency is enough to widen the whole table, so that all rows share the
  // same columns.
  bool wide = false;
  for (int i = 0; i < n; ++i)
    if (FlightPlan.Waypoint[i].Frequency[0] != 0) wide = true;
  if (wide) {
    d.Write("VIA    POS  (NAV)   HDG   ALT   DIST  TIME BLOCK  FUEL    WIND DIR SPD ADJ\n");
    d.Write("--------------------------------------------------------------------------\n");
  } else {
    d.Write("VIA    POS    HDG   ALT   DIST  TIME BLOCK  FUEL    WIND DIR SPD ADJ\n");
    d.Write("--------------------------------------------------------------------\n");
  }
  // A row whose remaining fuel falls below reserve, holding and minimum together is marked with an
  // asterisk.
  const int minimumReserve = fuel.reserve + fuel.hold + fuel.minimum;
  const bool unpressurised = AircraftConfig.PRESSURIZED != 1;
  int onBoard = fuel.total;
  int remaining = PlannedFlight.BlockMinutes;
  int totalDistance = 0;
  auto row = [&](const char* via, const char* name, const char* navaid, int course, int altitude, int distance,
                 int legMinutes, int block, int fob, int windSpeed, int windDirection, int speed, int adjust) {
    char point[64];
    if (wide && navaid[0]) std::snprintf(point, sizeof point, "%-4s(%s)", name, navaid);
    else std::snprintf(point, sizeof point, "%-4s", name);
    char heading[8];
    std::snprintf(heading, sizeof heading, "%03d", course);
    char fobText[kUnitTextSize + 8] = "";
    // At less than one pound the fuel column stays blank, though the row still gets its mark if
    // the required reserve is higher.
    if (fob >= 1) scpy(fobText, sizeof fobText, Fuel(fob, 7));
    const char mark = fob < minimumReserve ? '*' : ' ';
    if (wide)
      d.Printf("%-6s %-12s %-3s  %-6s %4d %5s %5s %7s%c%4d %03d %3d %3d\n", via, point, heading, LogAltitude(altitude),
               distance, Minutes(legMinutes), Minutes(block), fobText, mark, windSpeed, windDirection, speed, adjust);
    else
      d.Printf("%-6s %-6s %-3s  %-6s %4d %5s %5s %7s%c%4d %03d %3d %3d\n", via, point, heading, LogAltitude(altitude),
               distance, Minutes(legMinutes), Minutes(block), fobText, mark, windSpeed, windDirection, speed, adjust);
  };
  for (int i = 0; i < n; ++i) {
    const PlanWaypoint& w = FlightPlan.Waypoint[i];
    const int legMinutes = static_cast<int>(r.LegMinutes[i]);
    // The first half of the taxi fuel is gone before the first leg, as in the fuel section. From
    // 20000 with taxi 400 and a first leg of 1500 the second row shows 18300.
    if (i == 1) onBoard -= fuel.taxi / 2;
    // Each entry describes the leg that leads to its point, so the first point has nothing to
    // subtract.
    if (i >= 1) {
      onBoard -= r.LegFuel[i];
      remaining -= legMinutes;
      totalDistance += r.LegDistance[i];
    }
    const int altitude = r.PlannedAltitude[i];
    if (altitude > ReleaseState.HighestAltitude) ReleaseState.HighestAltitude = altitude;
    // Adds up the minutes of legs whose end point is planned at 12000 ft or higher, for aircraft
    // not marked as pressurized.
    if (unpressurised && i >= 1 && altitude >= 12000) ReleaseState.HighMinutes += legMinutes;
    row(w.Airway, w.Name, w.Frequency, i >= 1 ? r.LegCourse[i] : 0, altitude, i >= 1 ? r.LegDistance[i] : 0, legMinutes,
        remaining, onBoard, r.WindSpeed[i], r.WindDirection[i], r.PlannedSpeed[i], r.WindAdjustment[i]);
  }
  if (CurrentFlight.Alt[0] != 0) {
    // Both indices are valid here, because WriteReleaseContents gives up earlier when a named
    // airport is unknown.
    const int dst = ReleaseState.Airport[kLegDestination], alt = ReleaseState.Airport[kLegAlternate];
    const int distance = DistanceAndBearing(AirportTable.Lat[dst], AirportTable.Lon[dst], AirportTable.Lat[alt],
                                            AirportTable.Lon[alt], 0.0);
    const int course = static_cast<int>(LastBearing);
    const int altitude = AirportTable.Alt[alt];  // the altitude at the point: the alternate's elevation
    const int last = n - 1;
    // No wind is planned for the way to the alternate, so the row repeats that of the last
    // waypoint. Its block column shows the alternate's own minutes, not the rest of the flight.
    row("(ALT)", CurrentFlight.Alt, "", course, altitude, distance, fuel.alternateMinutes, fuel.alternateMinutes,
        onBoard - fuel.alternate, r.WindSpeed[last], r.WindDirection[last], r.PlannedSpeed[last], r.WindAdjustment[last]);
  }
  Summary("Plan Points=%d Distance=%d ", n, totalDistance);
  // With two points the only leg's row already shows the whole distance.
  if (n > 2) {
    if (wide) {
      d.Write("--------------------------------------------------------------------------\n");
      d.Printf("                               %5d NM TOTAL DISTANCE\n", totalDistance);
    } else {
      d.Write("--------------------------------------------------------------------\n");
      d.Printf("                         %5d NM TOTAL DISTANCE\n", totalDistance);
    }
  }
  d.Write("\n");
}

void AtsRouting(Doc& d) {
  const int n = FlightPlan.WaypointCount < kPlanWaypoints ? FlightPlan.WaypointCount : kPlanWaypoints;
  if (n < 1) return;
  static char route[2048];
  scpy(route, sizeof route, FlightPlan.Waypoint[0].Name);
  for (int i = 1; i < n; ++i) {
    const PlanWaypoint& w = FlightPlan.Waypoint[i];
    AppendBoundedEx(route, " ", sizeof route, 1);
    // With B reached by J1 and C reached directly, the route reads "A J1 B C", or "A J1 B DCT C"
    // when the option asks for explicit directs.
    if (w.Airway[0] != 0) {
      AppendBoundedEx(route, w.Airway, sizeof route, 1);
      AppendBoundedEx(route, " ", sizeof route, 1);
    } else if (OptionSettings.EXPLICIT_DCT_IN_ATS) {
      AppendBoundedEx(route, "DCT ", sizeof route, 1);
    }
    AppendBoundedEx(route, w.Name, sizeof route, 1);
  }
  if (CurrentFlight.Alt[0] != 0) {
    AppendBoundedEx(route, " ", sizeof route, 1);
    AppendBoundedEx(route, CurrentFlight.Alt, sizeof route, 1);
  }
  // WrapText leaves its result in WrappedLines, and when it gives no lines the heading is not
  // printed either.
  if (WrapText(route, 68, 1) <= 0) return;
  d.Write("* ATS Routing\n");
  for (int k = 0; k < WrappedLines.Count; ++k) d.Write(WrappedLines.Line[k]);
  d.Write("\n");
}

// The station loads of the working map as the load sheet left them.
int StationLoads() {
  int sum = 0;
  for (const LoadStation& s : WorkingMap.Station) sum += s.SheetWeight;
  return sum;
}

void ManifestSection(Doc& d, int leg) {
  const int slot = LegSlot(leg);
  const ManifestLeg& m = ManifestTable.Leg[slot];
  if (m.LineCount <= 0) return;
  // Balance the load sheet against the manifest: a few passes of the small adjustment.
  for (int pass = 0; pass < 10; ++pass) {
    const int difference = CMW(slot) - (ManifestSums.FixedWeight + StationLoads());
    // Only a manifest heavier than the sheet is adjusted, and only when some station already
    // carries weight. The difference is worked out again on each pass, as ALS may have changed the
    // loads.
    if (difference <= 0 || StationLoads() <= 0) break;
    if (ALS(slot, difference) != 0) break;
  }
  d.Write("\nLOAD MANIFEST:\n");
  int total = 0;
  int number = 0;
  const int lines = m.LineCount < kManifestLines ? m.LineCount : kManifestLines;
  for (int i = 0; i < lines; ++i) {
    const ManifestLine& l = m.Line[i];
    if (l.Count <= 0 && l.Weight <= 0) continue;
    // The number is raised only for printed lines, so skipped empty entries leave no gap in the
    // numbering.
    d.Printf("%2d) %3d %-8s %-44s %8s\n", ++number, l.Count, l.Category, l.Description, Weight(l.Weight, 8));
    total += l.Weight;
    // Only the start of the category is compared, so "VIP" and "GROUP" may be followed by more
    // text.
    const bool priorityLine = std::strncmp(l.Category, "VIP", 3) == 0 || std::strncmp(l.Category, "GROUP", 5) == 0;
    if (priorityLine && !(CurrentFlight.SpecialLoad & 1)) {
      CurrentFlight.SpecialLoad |= 1;
      // Marks that the flag was set by this very document. WriteReleaseContents then writes the
      // preflight file again even if one exists, so that its SPECIAL value includes the new bit.
      ReleaseState.PriorityJustSet = 1;
    }
  }
  d.Write("                                                              ********\n");
  d.Printf("                                                TOTAL PAYLOAD %8s\n", Weight(total, 8));
  d.Write("\n");
  Summary("Total Payload=%d ", total);
}

// The weight of one passenger on the load sheet: the manifest's average, else the load map's.
int PassengerUnitWeight() {
  // Uses the same rule as the preflight file's load plan line, so both give the same head count.
  // 3800 for 20 passengers gives 190 each.
  if (ManifestSums.Passengers > 0) return ManifestSums.PassengerWeight / ManifestSums.Passengers;
  return LoadMap.POUNDS_PER_PAX;
}

char StationKind(char c) {
  switch (c) {
    case 'C': case 'F': case 'J': case 'W': case 'Y': return c;
    // A station without a class, or with any other letter, is counted as cargo.
    default: return 'G';
  }
}

void LoadPlanSection(Doc& d, int leg) {
  const int slot = LegSlot(leg);
  if (OptionSettings.NODETAILLOAD || ManifestTable.Leg[slot].LineCount <= 0) return;
  int result = 1;
  // A plan from the preflight file, or weights already on the stations, are kept. BLS runs only
  // when there is neither, and the 1 set above lets an existing plan through as a success.
  if (!LoadPlanInPlace && StationLoads() <= 0) result = BLS(slot);
  ReleaseState.LoadSheetResult = result;
  if (result != 1) {
    char why[64];
    LoadPlanFailureText(result, OverLoadWeight, why, sizeof why);
    d.Write("\n");
    d.Printf("(NO LOAD PLAN: %s)", why);
    d.Write("\n\n");
    Summary("(NO LOAD PLAN: %s) ", why);
    return;
  }
  const char* type = CurrentRecord.Rec.ACType[0] ? CurrentRecord.Rec.ACType : AircraftConfig.TYPE;
  d.Printf("* %s Load Plan\n", type);
  d.Write("STN TYPE  UNITS     WEIGHT    DESCRIPTION\n");
  d.Write("------------------------------------------------------------\n");
  const int passengerWeight = PassengerUnitWeight();
  // The order must match that of the labels below, since both are read with the same index.
  const char kinds[6] = {'C', 'F', 'J', 'W', 'Y', 'G'};
  int units[6] = {}, weights[6] = {};
  for (int i = 0; i < kMaxLoadStations; ++i) {
    const LoadStation& s = WorkingMap.Station[i];
    if (s.SheetWeight <= 0) continue;
    const char kind = StationKind(s.Class);
    int count;
    // Fixed and cargo stations carry their own count, while for passengers it follows from the
    // weight: 3800 at 190 gives 20.
    if (kind == 'C' || kind == 'G') count = s.Units;
    else count = passengerWeight > 0 ? s.SheetWeight / passengerWeight : 0;
    // The station's own class letter is printed, not the kind it is summed under, so an unusual
    // letter still shows here.
    d.Printf("%03d  %c  %3d/%-7s %-9s %s\n", i + 1, s.Class ? s.Class : 'G', count, s.Description,
             Weight(s.SheetWeight, 9), LoadMap.Station[i].Name);
    for (int k = 0; k < 6; ++k)
      if (kinds[k] == kind) {
        units[k] += count;
        weights[k] += s.SheetWeight;
      }
  }
  d.Write("\n");
  d.Write("* Load Summary\n");
  static const char* const labels[6] = {"C FIXED    %3d %-9s\n", "F PAX/F    %3d %-9s\n", "J PAX/J    %3d %-9s\n",
                                        "W PAX/W    %3d %-9s\n", "Y PAX/Y    %3d %-9s\n", "G CARGO    %3d %-9s\n"};
  for (int k = 0; k < 6; ++k) {
    if (weights[k] <= 0) continue;
    char line[128];
    std::snprintf(line, sizeof line, labels[k], units[k], Weight(weights[k], 9));
    d.Write(line);
    // The summary gets the weight in pounds, unlike the printed line, which uses the pilot's unit.
    Summary("%c=%d ", kinds[k], weights[k]);
  }
  d.Write("\n");
}

}  // namespace

void LoadPlanFailureText(int result, int overload, char* out, int size) {
  // The overload figure is used only for -4 and -2. A code without a case of its own, such as -3,
  // gives the general text.
  switch (result) {
    case -6: std::snprintf(out, static_cast<size_t>(size), "NO LOADSTATIONS FOUND"); break;
    case -5: std::snprintf(out, static_cast<size_t>(size), "NO LOADMAP FOUND"); break;
    // The load sheet's -4: the manifest weighs more than the fixed weight and the station loads.
    case -4: std::snprintf(out, static_cast<size_t>(size), "OVERLOAD BY %d", overload); break;
    case -2: std::snprintf(out, static_cast<size_t>(size), "CARGO OVERLOAD BY %d", overload); break;
    case -1: std::snprintf(out, static_cast<size_t>(size), "PAX OVERLOAD"); break;
    default: std::snprintf(out, static_cast<size_t>(size), "INTERNAL ERROR"); break;
  }
}

int WriteReleaseContents(vplat::File* textFile, vplat::File* htmlFile, int type, int leg) {
  static Doc d;
  d.text = textFile;
  d.html = htmlFile;
  ReleaseStateRec& s = ReleaseState;
  s = ReleaseStateRec{};
  const CurrentFlightRec& f = CurrentFlight;

  // Airport labels; an airport that is not in the database ends the document.
  const char* idents[3] = {f.Dep, f.Dest, f.Alt};
  for (int k = 0; k < 3; ++k) {
    // Set before the alternate is skipped, so that an index of -1 tells the later sections there
    // is none.
    s.Airport[k] = -1;
    if (k == kLegAlternate && idents[k][0] == 0) continue;
    const int index = FindAirport(idents[k]);
    if (index < 0) {
      LogFormat("WriteRelease: airport %s is not in the airport database.", idents[k]);
      // Nothing has been printed or planned at this point, so an unknown airport leaves both files
      // as they were.
      return 0;
    }
    s.Airport[k] = index;
    const char* iata = AirportTable.Iata[index];
    // With an IATA code of at least two letters the label reads "KSEA (SEA)", otherwise it is the
    // identifier alone.
    if (std::strlen(iata) >= 2) std::snprintf(s.Label[k], sizeof s.Label[k], "%s (%s)", idents[k], iata);
    else std::snprintf(s.Label[k], sizeof s.Label[k], "%s", idents[k]);
  }

  PrepareRoute(s.Airport[kLegDeparture], s.Airport[kLegDestination]);
  FuelPlan fuel{};
  // Has to follow PrepareRoute, because the fuel and minutes are taken from the route and block
  // time planned there.
  PlanFuel(&fuel, f.Alt[0] != 0, s.Airport[kLegDestination], s.Airport[kLegAlternate]);

  TitleSection(d, type, leg);
  FlightSection(d);
  AircraftSection(d);
  CrewSection(d);
  FuelSection(d, fuel);
  WeatherSection(d, leg);
  NavigationLog(d, fuel);
  AtsRouting(d);
  // Comes before the load plan, because it may still adjust the station loads which that section
  // prints.
  ManifestSection(d, leg);
  LoadPlanSection(d, leg);

  // The leg's first release writes the file, except a release of type kReleaseIn. An existing file
  // is kept unless the manifest has just set the priority flag.
  if ((type != kReleaseIn && !FindPreflightFile(f.Dest)) || s.PriorityJustSet) WritePreflight(f.Dest);
  WriteReleaseRemarks(textFile, htmlFile, type, leg);
  return 1;
}

int PlanReleaseFuel() {
  const CurrentFlightRec& f = CurrentFlight;
  const int dep = FindAirport(f.Dep), dst = FindAirport(f.Dest);
  const int alt = f.Alt[0] ? FindAirport(f.Alt) : -1;
  // An alternate that is named but unknown fails as well, since its position may be needed for the
  // alternate fuel.
  if (dep < 0 || dst < 0 || (f.Alt[0] && alt < 0)) return -1;
  // Not a pure query: a flight without a plan gets its direct route and block time set up here,
  // and a later release finds them in place.
  PrepareRoute(dep, dst);
  FuelPlan fuel{};
  PlanFuel(&fuel, f.Alt[0] != 0, dst, alt);
  return fuel.total;
}

void ResetReleaseContentsState() {
  ReleaseState = ReleaseStateRec{};
  ReleaseSettings = ReleaseSettingsRec{};
  // The grant is not part of the two records above, so it has to be cleared separately.
  WeatherReleaseGrant = WeatherReleaseGrantRec{};
}

void ResetDocumentsState() {
  ResetPreflightFileState();
  ResetReleaseFilesState();
  ResetReleaseContentsState();
}

}  // namespace vt
