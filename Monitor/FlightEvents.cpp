/*
 * Writes the block of diagnostic log lines that describes one moment of a flight, and judges the
 * touchdown against the runway's touchdown zone. LogFlightEvent takes the simulator's values once,
 * then prints section after section from that snapshot, from FlightEventInputs and from the
 * monitor's shared state; the event code decides which sections appear. At ON it runs
 * MeasureTouchdownZone before anything is printed, because a later section logs the text left in
 * FlightEventResult. At IN it also stores the nearest parking spot in the flight record.
 * FlightEventInputs must be filled before the call, and ResetFlightEventState clears both records.
 */
#include "Monitor/FlightEvents.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "Foundation/DateTime.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Geodesy.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Units.h"
#include "Monitor/FlightLimits.h"
#include "Record/FlightScore.h"
#include "Monitor/Touchdown.h"
#include "Weather/FlightPlanFile.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingMonitor.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/VariableAccess.h"
#include "WorldData/AirportSuitability.h"
#include "WorldData/PendingAircraft.h"
#include "WorldData/Airports.h"
#include "WorldData/Runways.h"
#include "WorldData/Schedule.h"

namespace vt {

// The values an event prints but does not measure itself. The code here reads them and clears them
// in ResetFlightEventState, so whoever supplies them must do so after a reset and before the
// event.
FlightEventInputsRec FlightEventInputs;
// Holds the event count, the last code and text, and the touchdown verdict. TdzResult is 1 inside
// the zone, 2 beyond it, 3 for no runway found and -1 where the zone does not apply.
FlightEventResultRec FlightEventResult;

namespace {

constexpr int kLineSize = 512;  // the diagnostic log's line buffer

// One "##! " line built piece by piece inside the 512-character buffer: a longer line is cut.
struct Line {
  // Starts as an empty string, so the buffer is terminated even before the first Add.
  char text[kLineSize] = "";
  int used = 0;
  // The attribute lets the compiler check the arguments against the format. The positions are 2
  // and 3 because the hidden object pointer counts as argument 1.
  void Add(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    // With 511 characters used only the terminator's place is left, so further pieces are dropped.
    if (used >= kLineSize - 1) return;
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(text + used, static_cast<size_t>(kLineSize - used), format, args);
    va_end(args);
    // vsnprintf returns the length the piece would have had without the cut, so the sum is capped:
    // 500 used plus a piece of 40 gives 511, not 540. A negative return, a formatting error,
    // leaves the position where it was.
    if (n > 0) used = std::min(used + n, kLineSize - 1);
  }
  void Write() const { LogMessage(text); }
};

// The surface types that count as hard. A type absent from this list is treated as soft or water
// by MeasureTouchdownZone.
constexpr int kHardSurfaces[] = {0, 4, 13, 14, 15, 16, 17, 19, 23};

}  // namespace

int HardSurfaceType(int surfaceType) {
  for (int s : kHardSurfaces)
    if (s == surfaceType) return 1;
  return 0;
}

// Expects the touchdown position in degrees and the simulator's surface type, and leaves its
// verdict and the text for the log in FlightEventResult. A declared emergency suppresses the
// unfavourable verdicts 2 and 3: TdzResult then keeps the value it had before the call.
void MeasureTouchdownZone(double lat, double lon, int surfaceType) {
  FlightEventResultRec& out = FlightEventResult;
  // Rotorcraft leave before the runway search, so the runway fields and the text keep their
  // earlier contents.
  if (IsRotorcraft()) {
    out.TdzResult = -1;
    return;
  }
  const int id = BAM(lat, lon, 1);
  // The index stays -1 when no runway was identified, and a negative index takes the no-runway
  // branch below. RunwayTable may only be read with an index that has passed that test.
  const int index = id > 0 ? FindRunwayById(id) : -1;
  out.RunwayId = id > 0 ? id : 0;
  out.RunwayIndex = index;
  char runway[16] = "";
  if (index < 0) {
    LogMessage("##! You do not appear to have landed on a simulator runway, so there is no TDZ to measure against.  Oops.");
    if (!EmergencyDeclared) {
      std::snprintf(out.TdzText, sizeof out.TdzText, "Rwy:N/A  TDZ:N/A");
      out.TdzResult = 3;
    }
  } else {
    const RunwayRec& r = RunwayTable.Entry[index];
    RunwayOrientationText(r.Id, runway, sizeof runway);
    // The offset is taken off because the zone is sized by the length left for landing, not by the
    // full runway.
    const int landingLength = r.Length - r.Offset;
    // The zone is 3000 ft, or half of a landing length below 6000 ft. A runway of 5000 ft with an
    // offset of 400 leaves 4600 and a zone of 2300. At 6000 both rules give 3000, so there is no
    // jump.
    const int zone = landingLength >= 6000 ? 3000 : landingLength / 2;
    double course = 0;
    // Nautical miles become metres and then feet, since the runway lengths and the zone are
    // compared in feet.
    const int distance =
        static_cast<int>(std::lround(GreatCircle(&course, r.ThresholdLat, r.ThresholdLon, lat, lon) * 1852.0 * kFeetPerMetre));
    char amount[kUnitTextSize];
    Line line;
    // The zone's end still counts as inside. With a zone of 3000, a touchdown at 1800 has 1200
    // remaining, and one at 3400 misses by 400. The amount is shown in the profile's altitude
    // unit, while the zone itself is printed as the plain number.
    if (distance <= zone) {
      FormatAltitude(zone - distance, ProfileSettings.Altitude, 0, amount, sizeof amount);
      line.Add("##! Landed in TDZ, Runway %s, %s remaining from %d.", runway, amount, zone);
      std::snprintf(out.TdzText, sizeof out.TdzText, "Rwy:%s  TDZ:%s", runway, amount);
      out.TdzResult = 1;
    } else {
      FormatAltitude(distance - zone, ProfileSettings.Altitude, 0, amount, sizeof amount);
      line.Add("##! Missed TDZ, Runway %s, by %s from %d.", runway, amount, zone);
      std::snprintf(out.TdzText, sizeof out.TdzText, "Rwy:%s  TDZ:+%s", runway, amount);
      if (!EmergencyDeclared) out.TdzResult = 2;
      if (FlightEventInputs.TouchdownDetails[0]) line.Add("  Details: %s", FlightEventInputs.TouchdownDetails);
    }
    line.Write();
  }
  // Both conditions are needed: a soft surface at a destination without soft runways keeps the
  // verdict found above. The measurement has already been logged by now, so this only replaces the
  // result and its text.
  if (!HardSurfaceType(surfaceType) && AirportHasSoftRunways(CurrentFlight.Dest)) {
    LogMessage("TDZ Not Applied on soft or water surfaces.");
    // Result 3 already carries a text with N/A for both parts. Otherwise the runway's name is kept
    // and only the zone becomes N/A.
    if (out.TdzResult != 3) std::snprintf(out.TdzText, sizeof out.TdzText, "Rwy:%s  TDZ:N/A", runway);
    out.TdzResult = -1;
  }
}

// Logs one event and returns 0 in every case; a null text is logged as empty. The range tests on
// the code below rely on the numeric order of the kEvent constants, with OFF before ON before IN,
// so renumbering them changes which sections are printed.
int LogFlightEvent(const char* text, int code) {
  if (!text) text = "";
  FlightEventResultRec& result = FlightEventResult;
  result.Count++;
  result.LastCode = code;
  std::snprintf(result.LastText, sizeof result.LastText, "%s", text);
  const FlightEventInputsRec& in = FlightEventInputs;

  // 1. The simulator.
  double localSeconds = 0;
  GetEvar("(E:LOCAL TIME,seconds)", &localSeconds, nullptr, nullptr);
  const int local = static_cast<int>(localSeconds);
  int year = 0, day = 0, zhour = 0, zminute = 0;
  GetZuluTime(&year, &day, &zhour, &zminute);
  const double cg = AvarReal("(A:CG PERCENT,percent over 100)");
  const double pitch = AvarReal("(A:PLANE PITCH DEGREES,degrees)");
  const double bank = AvarReal("(A:PLANE BANK DEGREES,degrees)");
  const double lat = AvarReal("(A:PLANE LATITUDE,degrees)");
  const double lon = AvarReal("(A:PLANE LONGITUDE,degrees)");
  const int altitude = static_cast<int>(AvarReal("(A:PLANE ALTITUDE,feet)"));
  const int indicated = static_cast<int>(AvarReal("(A:INDICATED ALTITUDE,feet)"));
  const int visibility = static_cast<int>(AvarReal("(A:AMBIENT VISIBILITY,feet)"));
  const int temperature = static_cast<int>(AvarReal("(A:AMBIENT TEMPERATURE,celsius)"));
  const int tat = static_cast<int>(AvarReal("(A:TOTAL AIR TEMPERATURE,celsius)"));
  const double windDirection = AvarReal("(A:AMBIENT WIND DIRECTION,degrees)");
  const double windSpeed = AvarReal("(A:AMBIENT WIND VELOCITY,knots)");
  const double seaLevelPressure = AvarReal("(A:SEA LEVEL PRESSURE,millibars)");
  const int precip = static_cast<int>(AvarReal("(A:AMBIENT PRECIP STATE,enum)"));
  const int tas = static_cast<int>(AvarReal("(A:AIRSPEED TRUE,knots)"));
  const int ias = static_cast<int>(AvarReal("(A:AIRSPEED INDICATED,knots)"));
  const int gs = static_cast<int>(AvarReal("(A:GROUND VELOCITY,knots)"));
  const double kohlsman = AvarReal("(A:KOHLSMAN SETTING HG,inHG)");
  const int agl = static_cast<int>(AvarReal("(A:PLANE ALT ABOVE GROUND,feet)"));
  double g = AvarReal("(A:G FORCE,Gforce)");
  const double heading = AvarReal("(A:PLANE HEADING DEGREES MAGNETIC,degrees)");
  const double magvar = AvarReal("(A:MAGVAR,degrees)");
  const int vs = static_cast<int>(AvarReal("(A:VERTICAL SPEED,feet per minute)"));
  const double weight = AvarReal("(A:TOTAL WEIGHT,pounds)");
  const double emptyWeight = AvarReal("(A:EMPTY WEIGHT,pounds)");
  const double gallons = AvarReal("(A:FUEL TOTAL QUANTITY,gallons)");
  const int gear = static_cast<int>(AvarReal("(A:GEAR HANDLE POSITION,bool)"));
  const int surface = static_cast<int>(AvarReal("(A:SURFACE TYPE,enum)"));
  // The sum of the flows of engines 1 to 4, in pounds per hour.
  double flow = 0;
  for (const char* engine : {"(A:ENG FUEL FLOW PPH:1,pounds per hour)", "(A:ENG FUEL FLOW PPH:2,pounds per hour)",
                             "(A:ENG FUEL FLOW PPH:3,pounds per hour)", "(A:ENG FUEL FLOW PPH:4,pounds per hour)"})
    flow += AvarReal(engine);
  GetMinutes(code + 100);
  // The density is held in tenths of a pound per gallon, with 67 as the fallback when the record
  // has none. 1000 gallons at 67 give 6700 pounds.
  const int density = CurrentRecord.Rec.FuelDensity > 0 ? CurrentRecord.Rec.FuelDensity : 67;
  const int fuel = static_cast<int>(gallons * density / 10);

  // 2. The touchdown zone.
  if (code == kEventOn) MeasureTouchdownZone(lat, lon, surface);

  // 3. The printed G and the magnetic wind.
  if (code == kEventOn) g = in.TouchdownG / 10000.0;
  // Comes after the touchdown value has replaced the sampled G, so the option overrides both.
  // TouchdownG is held in ten-thousandths: 13500 prints as 1.35.
  if (OptionSettings.DISABLE_GFORCE) g = 1;
  // Subtracting the variation turns the true wind direction into a magnetic one. A result below
  // zero is wrapped: 5 degrees with a variation of 12 gives -7, printed as 353.
  int wind = static_cast<int>(std::lround(windDirection - magvar));
  if (wind < 0) wind += 360;

  // 4. What happened and where.
  {
    FormatDateTime(year, day, zhour, zminute);
    Line line;
    line.Add("##! Flight Event: %s. ", text);
    if (code < 4 || code == kEventIn)
      line.Add("Year: %d. DOY: %d. SV: %d. WS: %d. ", year, day, in.SimVersion, in.WeatherSource);
    // The local time arrives as seconds of the day: 52215 gives hour 14 and, from 870 minutes,
    // minute 30.
    line.Add("Std Time: %s. Local Hour: %d. Local Minutes: %d. Block Minutes: %d. ", TimeText, local / 3600 % 24,
             local / 60 % 60, MinutesSinceOut);
    if (in.CaptainAway == 1) line.Add("Captain Away (1): %d. ", in.AwayCount);
    else if (in.CaptainAway == 2) line.Add("Captain Away (2): %d. ", in.AwayMinutes);
    line.Add("Lat: %f. Long: %f. Magvar: %2.3f. Plane Altitude: %d ft. (Indicated: %d ft.) AGL: %d ft.", lat, lon,
             magvar, altitude, indicated, agl);
    line.Write();
  }
  // 5. The next waypoint of the flight plan, between OFF and ON.
  const int next = FlightPlan.PreviousWaypoint + 1;
  // The index is checked against both the plan's count and the array's capacity before the
  // waypoint is read. The OFF and ON texts are tested besides the code, so an event with a low
  // code logged after landing prints no waypoint.
  if (FlightPlan.WaypointCount > 1 && next > 0 && next < FlightPlan.WaypointCount && next < kPlanWaypoints &&
      code < kEventOn && FlightOffText[0] != 0 && FlightOnText[0] == 0) {
    const PlanWaypoint& w = FlightPlan.Waypoint[next];
    const int leg = DistanceAndBearing(FlightPlan.PreviousLatitude, FlightPlan.PreviousLongitude, w.Latitude,
                                       w.Longitude, 0);
    // Called for LastBearing alone, so its distance is dropped. It must follow the leg's call, or
    // the bearing read next would be the one from the previous waypoint.
    DistanceAndBearing(lat, lon, w.Latitude, w.Longitude, 0);
    const double course = LastBearing;  // from the aircraft to the waypoint
    Line line;
    line.Add("##! Next Waypoint: %s (%d of %d). Distance (from Last Waypoint): %d. Lat: %f. Long: %f. Bearing: %d. "
             "DeviateCount: %d. MessagesFromDispatch: %d.",
             w.Ident[0] ? w.Ident : w.Name, next, FlightPlan.WaypointCount, leg, w.Latitude, w.Longitude,
             static_cast<int>(std::lround(course)), in.RouteDeviations, in.RouteMessages);
    line.Write();
  }
  // 6. The aircraft.
  {
    // The weight that empty weight, payload and fuel do not explain: 140000 - 90000 - 30000 -
    // 18000 leaves 2000 pounds.
    const int extra = static_cast<int>(weight - emptyWeight - CurrentFlight.Payload - fuel);
    Line line;
    // The last figure is FuelWritten plus 231, times 3, so 1000 appears as 3693. To read it back,
    // divide by 3 and subtract 231.
    line.Add("##! Aircraft Data: IAS: %d. TAS: %d. GS:%d. VS:%d. Pitch: %f. Bank: %f. C/G: %2.2f%%. GForce:%2.4f "
             "MaxG: %d. MinG: %d. A/C Weight: %f. (Xtra Weight: %d.) Fuel remaining: %d. Fuel flow (current): %d. "
             "Heading: %d. CabinPressure: %d ft. CabinTemp: %dC. Landing Gear: %d. Exhaust cutoff: %d.",
             ias, tas, gs, vs, pitch, bank, cg * 100, g, StageTransition.gMax, StageTransition.gMin, weight, extra,
             fuel, static_cast<int>(flow), static_cast<int>(heading), in.CabinAltitude, in.CabinTemperature, gear,
             (in.FuelWritten + 231) * 3);
    line.Add(in.AltimeterInop ? " Altimeter (INOP): %2.2f inHg." : " Altimeter: %2.2f inHg.", kohlsman);
    // OFF is named separately so that the ice weight is still printed when the aircraft has
    // already left the ground.
    if (FlightSensors.iceWeight > 0 && (OnGround || code == kEventOff))
      line.Add(" GroundIce (Extra weight): %d.", FlightSensors.iceWeight);
    if (OptionSettings.ENABLE_ORVO_BRAKES || in.BrakeTemperatures) line.Add(" Max Brake Temp: %d.", in.MaxBrakeTemperature);
    line.Write();
  }
  // 7. The weather.
  {
    // The wind is true and the heading magnetic, so the variation is taken off as well. Wind from
    // 100, heading 60 and variation 10 give 30 degrees; at 20 knots that is a headwind of 17.3 and
    // a crosswind of 10. A negative headwind is a tailwind, and a positive crosswind comes from
    // the right.
    const double radians = (windDirection - heading - magvar) * 3.14159265358979323846 / 180.0;
    const double headWind = windSpeed * std::cos(radians), crossWind = windSpeed * std::sin(radians);
    Line line;
    // The divisor turns millibars into inches of mercury: 1013.25 prints as about 29.92.
    line.Add("##! WX Data: Wind: %d at %d. Sea Level Pressure: %f. Temp: %d. TAT: %d. HW: %f. XW: %f. "
             "Reported Visibility: %d. Turb: %d. ",
             wind, static_cast<int>(std::lround(windSpeed)), seaLevelPressure / 33.8638866667, temperature, tat, headWind,
             crossWind, visibility, in.Turbulence);
    if (in.TurbulenceMax > 0) line.Add(" (max: %d duration: %d).", in.TurbulenceMax, in.TurbulenceDuration);
    if ((code == kEventOut || code == kEventOff) && in.EstimatedTakeoffRun != 0)
      line.Add(" Est TOR: %5.1f.", in.EstimatedTakeoffRun);
    if (code == kEventLoadingComplete || code == kEventOut || code == kEventOff || code == kEventOn || code == kEventIn)
      line.Add(" Surface: %d.", surface);
    if (precip == 4) line.Add(" Precip: Rain.");
    if (precip == 8) line.Add(" Precip: Snow.");
    line.Write();
  }
  // 8. The touchdown zone's score text.
  if (code == kEventOn && result.TdzText[0]) LogMessage(result.TdzText);
  // 9. The flight's timing.
  if (code >= kEventOff && code <= kEventIn) {
    const int deviation = OnTimeTolerance(CurrentRecord.Rec.ETE, MinutesSinceOut, nullptr, nullptr);
    const int a = std::abs(deviation);
    Line line;
    // The sign is printed apart from the hours because a deviation under an hour would lose it: -5
    // divided by 60 is 0, yet it has to read -0:05.
    line.Add("##! Flight Data: Block Time %s%d:%02d. AAP:%d.", deviation < 0 ? "-" : "", a / 60, a % 60, AirPhase);
    if (code < kEventIn) {
      int remaining = 0;
      const int dest = SearchAirportTable(CurrentFlight.Dest);
      // A destination missing from the airport table leaves the distance at 0.
      if (dest >= 0) remaining = DistanceAndBearing(lat, lon, AirportTable.Lat[dest], AirportTable.Lon[dest], 0);
      line.Add(" Remaining Direct Distance: %d.", remaining);
      // Held at 0 once the flight has run past its planned block time.
      line.Add(" Minutes to IN (Estimated): %d.", std::max(CurrentRecord.Rec.ETE - MinutesSinceOut, 0));
    }
    if (CurrentRecord.BlockRevisions > 0) line.Add(" Block Time Revisions: %d.", CurrentRecord.BlockRevisions);
    if (in.MsdCount != 0) line.Add(" MSD Count: %d.", in.MsdCount);
    if (code == kEventOff) line.Add(" Complainer: %d.", StageTransition.complainer);
    line.Write();
  }
  // 10. The cabin service of a passenger flight with flight attendants.
  if (code >= kEventOff && code <= kEventOn && CurrentFlight.Passengers > 0 && AttendantNumber > 0 &&
      CabinServiceValues.SC != -1) {
    const FlightMarksRec& m = FlightMarks;
    Line line;
    line.Add("##! PAX Service: Code: %d. Type: %d. Prohibit: %d. Status: %d. Limit: %d. PAX: %d. NSP: %d. NSC: %d. "
             "Completed: %d.",
             CabinServiceValues.SC, CabinServiceValues.SCO, in.ServiceProhibit, CabinServiceValues.ST,
             CabinServiceValues.LST, CabinServiceValues.Passengers, m.ServicesSkipped, m.ServicesOrdered,
             m.ServicesCompleted);
    if (in.ServiceRunning) line.Add(" Counter: %d. Limit: %d.", in.ServiceCounter, in.ServiceCounterLimit);
    line.Write();
  }
  // 11. The G samples.
  if (code >= kEventOff && code <= kEventIn && FlightStage >= 4 && FlightStage <= 6) {
    LogGSamples();
  }
  // 12. The parking.
  if (CurrentFlight.Gate >= 0) {
    const int spot = CurrentFlight.GateIndex;
    // The gate's index may lie outside the parking table loaded at present; the name code is then
    // 0 instead of a read past the entries.
    const int nameCode = spot >= 0 && spot <= ParkingSpotTable.Last ? ParkingSpotTable.Entry[spot].NameCode : 0;
    Line line;
    line.Add("Parking details for %s.  GNo:%d, GNa:%d, GNe:%d, GI:%d.", CurrentFlight.Dest, CurrentFlight.Gate, nameCode,
             spot, spot);
    line.Write();
  }
  if (code == kEventIn) {
    // The stands of the airport where IN is taken: the table may still hold none, or another
    // airport's, until the IN release loads them.
    if (CurrentAirport.Icao[0] &&
        (ParkingSpotTable.Last < 0 || std::strcmp(ParkingSpotTable.Icao, CurrentAirport.Icao) != 0))
      LoadParkingSpots(CurrentAirport.Icao, 0);
    int nearest = -1;
    double best = 0;
    for (int i = 0; i <= ParkingSpotTable.Last && i < kMaxParkingSpots; ++i) {
      double course = 0;
      const double metres =
          GreatCircle(&course, lat, lon, ParkingSpotTable.Entry[i].Lat, ParkingSpotTable.Entry[i].Lon) * 1852.0;
      // The first spot is taken unconditionally, and the strict comparison keeps the earlier of
      // two equally distant spots. An empty table has Last below 0, so the loop does not run and
      // nearest stays -1.
      if (nearest < 0 || metres < best) {
        nearest = i;
        best = metres;
      }
    }
    // Without a spot the flight record's parking fields are left as they were.
    if (nearest < 0) {
      LogMessage("No parking spot is detected.");
    } else {
      char name[64];
      ParkingSpotName(nearest, name, sizeof name, 0);
      Line line;
      line.Add("%s %s (%d/%dM)", "Nearest parking:", name, static_cast<int>(std::lround(best)),
               ParkingSpotTable.Entry[nearest].Radius);
      line.Write();
      // The record keeps the spot where the flight came in.
      CurrentRecord.Rec.ParkingNo = static_cast<uint8_t>(ParkingSpotTable.Entry[nearest].Number);
      CurrentRecord.Rec.ParkingName = static_cast<uint8_t>(ParkingSpotTable.Entry[nearest].NameCode);
    }
  }
  return 0;
}

// Puts both records back to their defaults, including the event count and the touchdown verdict,
// so that nothing from one flight is carried into the next.
void ResetFlightEventState() {
  FlightEventInputs = FlightEventInputsRec{};
  FlightEventResult = FlightEventResultRec{};
}

}  // namespace vt
