/*
 * Measures the aircraft at ON, collects what the flight's watchers marked, and at IN turns both
 * into the values, bit sets and log lines of the flight record. The shared records are cleared and
 * primed at OUT, filled by the touchdown measurement and the watchers, and read by SIT at IN. SIT
 * only checks that an ON exists and hands over to SITWithoutOn, which builds FlightSummary step by
 * step and then has it copied into CurrentRecord. The order matters: the OUT reset must precede
 * the touchdown, and the IN time and fuel must be stamped before the burn report and the summary
 * use them.
 */
#include "Monitor/Touchdown.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Foundation/DateTime.h"
#include "Monitor/CabinCrew.h"
#include "Papers/PendingDocuments.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/FlightStateCalls.h"
#include "Foundation/LogbookOps.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "Monitor/Exits.h"
#include "Monitor/FlightEvents.h"
#include "Monitor/FlightLimits.h"
#include "Monitor/FlightStart.h"
#include "Monitor/PendingHeaderValues.h"
#include "Record/FlightScore.h"
#include "Monitor/FlightStages.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingFlightRecord.h"
#include "Monitor/PendingMonitor.h"
#include "SimLink/InterfaceDetection.h"
#include "SimLink/PendingGauge.h"
#include "SimLink/PendingSimConnect.h"
#include "SimLink/VariableAccess.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Airports.h"
#include "WorldData/Runways.h"
#include "WorldData/PendingAircraft.h"
#include "WorldData/Schedule.h"

namespace vt {

// Replaced at OUT except for its Count, so the measured values always belong to the current flight
// while the count runs on until ResetTouchdownState.
TouchdownRec Touchdown;
FlightMarksRec FlightMarks;
FlightSummaryRec FlightSummary;
ArrivalTimesRec ArrivalTimes;

namespace {

int SitRunOnce = 0;  // the first IN of the run has cleared the arrival services and exits

// Appends to a "Violations:" or "Comments:" line inside the log buffer.
struct Text {
  char text[512] = "";
  // Appends behind the present text. Words that no longer fit are cut off, and the terminator is
  // kept, so a long list of findings cannot run past the 512 bytes.
  void Add(const char* piece) {
    const size_t used = std::strlen(text);
    std::snprintf(text + used, sizeof text - used, "%s", piece);
  }
};

// A configured weight of 500 or less counts as no known limit. The landing tests then skip the
// weight comparison instead of finding every aircraft overweight.
bool HasMaxLandingWeight() { return AircraftConfig.MAXLANDINGWEIGHT > 500; }

// Bit 0x8: the cabin service fell short of what the flight ordered.
void BadService(int pax, bool complainer, int planned, int* bits, Text* text) {
  const FlightMarksRec& m = FlightMarks;
  const int code = CabinServiceValues.SC, order = CabinServiceValues.SCO;
  if (!m.CabinCrewAboard || OptionSettings.DISABLE_NOSERV || code <= 0 || order <= 0 || planned <= 60 ||
      MedicalEmergency)
    return;
  const int done = m.ServicesCompleted, skipped = m.ServicesSkipped, ordered = m.ServicesOrdered;
  char words[96];
  // A complainer reports any shortfall. Otherwise the chance grows with the services skipped: 100
  // passengers and 10 skipped compare RandomBelow(101) with 50 + 10 = 60.
  if ((skipped > 0 || done < ordered) && (complainer || RandomBelow(pax + 1) < pax / 2 + skipped)) {
    std::snprintf(words, sizeof words, " Bad service (1) NSP:%d SC1:%d SC2:%d SCO:%d.", skipped, code, done, order);
  } else if (done < ordered) {
    // Second chance for a shortfall that the first draw let pass. With 1 ordered and 0 done the
    // span is 0 - 4 + 14 = 10, so a draw of 7 or more from RandomBelow(11) forgives it. With 3
    // ordered and 1 done the span is 3, and RandomBelow(4) stays below 7, so the comment is given.
    // A span of 0 or less becomes RandomBelow(1).
    const int span = done - 4 * ordered + 14;
    if (!complainer && RandomBelow(span > 0 ? span + 1 : 1) >= 7) return;
    std::snprintf(words, sizeof words, " Bad service (2) SC1:%d SC2:%d SCO:%d.", code, done, order);
  } else {
    return;
  }
  *bits |= 0x8;
  text->Add(words);
}

}  // namespace

void TouchdownMeasurements() {
  TouchdownRec& t = Touchdown;
  t.Count++;
  t.VerticalSpeed = FlightSensors.verticalSpeed;  // the shared reader's value of this update
  t.InstantG = static_cast<int>(AvarReal("(A:G FORCE,Gforce)") * 10000);
  int g = FlightSensors.gForce;
  t.ReaderG = g;
  t.Spread = 0;
  // A reader value at or below 1.02 G is replaced by 10200 plus a random part. The spread is the
  // distance of InstantG from 10200, but at least 20000: an InstantG of 13000 gives 2800, raised
  // to 20000, while 35000 gives 24800, which stands. ReaderG keeps the value from before the
  // replacement.
  if (g <= 10200) {
    const int larger = g > 10200 ? g : 10200;
    int spread = std::abs(t.InstantG - larger);
    if (spread < 20000) spread = 20000;
    t.Spread = spread;
    g = 10200 + RandomBelow(spread);
  }
  t.G = g;
  // The event code gets the same G as the record, substituted or not, so both judge one value.
  FlightEventInputs.TouchdownG = g;
  t.Lat = FlightSensors.latitude;
  t.Lon = FlightSensors.longitude;
  t.Ias = static_cast<int>(FlightSensors.indicatedAirspeed);
  // Pitch and bank are held in hundredths of a degree, the scale in which the LANDING_MAX limits
  // are compared here and in SITWithoutOn.
  t.Pitch = FlightSensors.pitch * 100;
  t.Bank = FlightSensors.bank * 100;
  t.Weight = static_cast<int>(AvarReal("(A:TOTAL WEIGHT,pounds)"));
  const bool damaged = FlightMarks.GearDamaged || FlightMarks.FlapDamaged;
  const int gear = static_cast<int>(AvarReal("(A:GEAR HANDLE POSITION,bool)"));
  // Needs the gear handle down, no gear or flap damage, no emergency, a descent no faster than
  // 1199 feet per minute, and pitch and bank within their limits.
  t.CleanAttitude = !EmergencyDeclared && !damaged && gear == 1 && t.VerticalSpeed >= -1199 &&
                    std::abs(t.Bank) <= OptionSettings.LANDING_MAX_BANK &&
                    std::abs(t.Pitch) <= OptionSettings.LANDING_MAX_PITCH;
}

void LogTouchdownLines() {
  const TouchdownRec& t = Touchdown;
  // V: the touchdown rate (the rate before it), K: IAS, P/B: pitch and bank x 100, G: the touchdown
  // G, ILG: the instantaneous G, GFD: the substitute's spread (0 when the reading stood), GT: the G
  // reader's value, GC: the touchdowns of the flight, L: the ON time.
  LogFormat("ON V:%d(%d), K:%d, P:%d, B:%d, G:%d, ILG:%d, GFD:%d, GT:%d, GC:%d, L:%s", t.VerticalSpeed,
            PreviousVerticalSpeed, t.Ias, t.Pitch, t.Bank, t.G, t.InstantG, t.Spread, t.ReaderG, t.Count, FlightOnText);
  LogGSamples();
}

int FurtherLegFollows() {
  // Leg serves directly as the index of the following leg, so a Leg of 1 looks at Legs[1]. The
  // range test keeps the last possible leg from reading past the table, and a zero first field
  // means no leg is entered there.
  const int next = CurrentFlight.Leg;
  return next >= 0 && next < kFlightLegs && CurrentFlight.Legs[next][0] != 0 ? 1 : 0;
}

void TouchdownServices() {
  const int pax = CurrentFlight.Passengers;
  int staying = 0;
  if (FurtherLegFollows() && pax > 0) {
    // Between about a quarter and a half of the passengers stay: 100 aboard gives 50 less a draw
    // from RandomBelow(25). Below 4 passengers the quarter is 0, so no draw is made and half of
    // them, rounded down, stay.
    staying = pax / 2 - (pax / 4 > 0 ? RandomBelow(pax / 4) : 0);
    if (staying < 0) staying = 0;
  }
  // Kept because SITWithoutOn subtracts it again for the deboarding count. It is 0 when no leg
  // follows, so everybody gets off.
  Touchdown.PassengersStaying = staying;
  SetGsxCrewCounts(0, 0, 0);
  SetGsxPaxCount(pax - staying);
  ClearCabinSignMarks();  // the header's sign marks start again on the ground
}

void StartFlightRecordMarks() {
  FlightMarks = FlightMarksRec{};
  FlightSummary = FlightSummaryRec{};
  // The penalties and the watches start again; the light reminders given at the stand and the
  // dispatch's 250-knot authorisation stay.
  const FlightLimitsRec kept = FlightLimits;
  ResetFlightLimitsState();
  FlightLimitsRec& f = FlightLimits;
  // These fields are put back from the copy taken before the reset. The weather deadline is
  // carried over in the same way.
  f.NavCount = kept.NavCount;
  f.NavSaid = kept.NavSaid;
  f.BeaconCount = kept.BeaconCount;
  f.BeaconSaid = kept.BeaconSaid;
  f.Speed250Authorised = kept.Speed250Authorised;
  f.WeatherDeadline = kept.WeatherDeadline;
  const int count = Touchdown.Count;
  Touchdown = TouchdownRec{};
  Touchdown.Count = count;
  // SITWithoutOn reads the touchdown zone result for the violations and the nice landing, so a
  // result from the flight before must not remain.
  FlightEventResult.TdzResult = 0;
  FlightEventResult.TdzText[0] = 0;
  FlightMarksRec& m = FlightMarks;
  // Starting point of the FuelBurn figure at IN, so the OUT fuel must be stamped before this
  // method runs.
  m.FuelAtDeparture = StageTimes.fuelOut;
  m.UnpavedCapable = AircraftConfig.GRASSTAXI == 1;
  m.AircraftInterface = AircraftInterface.Number;
  m.PositionReportsRequired = AirlineConfig.POLICYPOS > 0;
  m.BeltSignSupplied = AircraftConfig.SEATBELTSWITCH > 0;
  m.CabinCrewAboard = CurrentFlight.Passengers > 0 && AttendantNumber > 0;
}

// Only writes to the log. One stage time that is not positive, or one fuel value of 0, ends the
// report with a single failure line showing all the values, because the phase differences would
// mean nothing.
void ReportFuelBurn() {
  const StageTimesRec& s = StageTimes;
  if (s.minutesAtOff <= 0 || s.minutesAtToc <= 0 || s.minutesAtTod <= 0 || s.minutesAtOn <= 0 || s.minutesAtIn <= 0) {
    LogFormat("CFBFF Time Failure - Out:%d, Off:%d, TOC:%d, TOD:%d, On:%d, In:%d.", 0, s.minutesAtOff, s.minutesAtToc,
              s.minutesAtTod, s.minutesAtOn, s.minutesAtIn);
    return;
  }
  if (s.fuelLoaded == 0 || s.fuelOut == 0 || s.fuelOff == 0 || s.fuelToc == 0 || s.fuelTod == 0 || s.fuelOn == 0 ||
      s.fuelIn == 0) {
    LogFormat("CFBFF Fuel Failure - Loaded:%d, Out:%d, Off:%d, TOC:%d, TOD:%d, On:%d, In:%d.", s.fuelLoaded, s.fuelOut,
              s.fuelOff, s.fuelToc, s.fuelTod, s.fuelOn, s.fuelIn);
    return;
  }
  LogMessage("Fuel Burn Data for Flight");
  LogFormat("Fuel @ LOADED = %d", s.fuelLoaded);
  LogFormat("Fuel @ OUT = %d", s.fuelOut);
  LogFormat("Fuel @ OFF = %d", s.fuelOff);
  LogFormat("Minutes @ OFF = %d", s.minutesAtOff);
  LogFormat("Fuel @ TOC = %d", s.fuelToc);
  LogFormat("Minutes @ TOC = %d", s.minutesAtToc);
  LogFormat("Fuel @ TOD = %d", s.fuelTod);
  LogFormat("Minutes @ TOD = %d", s.minutesAtTod);
  LogFormat("Fuel @ ON = %d", s.fuelOn);
  LogFormat("Minutes @ ON = %d", s.minutesAtOn);
  LogFormat("Fuel @ IN = %d", s.fuelIn);
  LogFormat("Minutes @ IN = %d", s.minutesAtIn);
  // Each phase is the absolute difference of two stage readings, and the totals add these amounts.
  // They are not the difference between the first and the last reading.
  const int taxiOut = std::abs(s.fuelOut - s.fuelOff), climb = std::abs(s.fuelOff - s.fuelToc),
            cruise = std::abs(s.fuelToc - s.fuelTod), descent = std::abs(s.fuelTod - s.fuelOn),
            taxiIn = std::abs(s.fuelOn - s.fuelIn);
  LogFormat("Fuel Used:  Taxi out=%d, Climb=%d, Cruise=%d, Descent=%d, Taxi in=%d, Total Taxi=%d, Total Flight=%d, "
            "Total Block=%d.",
            taxiOut, climb, cruise, descent, taxiIn, taxiOut + taxiIn, climb + cruise + descent,
            taxiOut + climb + cruise + descent + taxiIn);
  // The stage minutes count from OUT, so the OFF value is itself the taxi-out time. With OFF at 12
  // and the top of climb at 30, the climb took 18 minutes.
  const int mTaxiOut = s.minutesAtOff, mClimb = s.minutesAtToc - s.minutesAtOff, mCruise = s.minutesAtTod - s.minutesAtToc,
            mDescent = s.minutesAtOn - s.minutesAtTod, mTaxiIn = s.minutesAtIn - s.minutesAtOn;
  LogFormat("Minutes:  Taxi out=%d, Climb=%d, Cruise=%d, Descent=%d, Taxi in=%d, Total Taxi=%d, Total Flight=%d, "
            "Total Block=%d.",
            mTaxiOut, mClimb, mCruise, mDescent, mTaxiIn, mTaxiOut + mTaxiIn, mClimb + mCruise + mDescent,
            mTaxiOut + mClimb + mCruise + mDescent + mTaxiIn);
  // A phase of 0 minutes (the top of climb in the minute of OFF) has no flow.
  const auto pph = [](int fuel, int minutes) { return minutes > 0 ? fuel * 60.0 / minutes : 0.0; };
  // Pounds per hour: 600 pounds burned in 20 minutes give 1800.0.
  LogFormat("CLB PPH = %5.1f", pph(climb, mClimb));
  LogFormat("CRZ PPH = %5.1f", pph(cruise, mCruise));
  LogFormat("DES PPH = %5.1f", pph(descent, mDescent));
}

void SIT() {
  // A declared emergency passes without an ON time, so a flight that ended that way still gets its
  // IN and its summary.
  if (FlightOnText[0] == 0 && !EmergencyDeclared) {
    LogMessage("SIT(On)");
    return;
  }
  SITWithoutOn();
}

void SITWithoutOn() {
  // The IN text marks the work as done. Without this guard a second call would stamp a later IN
  // time and judge the flight again with counters already cleared below.
  if (FlightInText[0] != 0) {
    LogMessage("SIT(In)");
    return;
  }
  FlightMarksRec& m = FlightMarks;
  logrec& rec = CurrentRecord.Rec;
  // 2 and 3: the IN event, time and fuel.
  IdentifyCurrentAirport();
  char text[64];
  std::snprintf(text, sizeof text, "IN at %s", StageTransition.parkingText);
  LogFlightEvent(text, kEventIn);
  scpy(StageTransition.inLocation, sizeof StageTransition.inLocation, CurrentAirport.Icao);
  GetMinutes(7);
  // 3. The IN times (zulu, and the simulator's local hour and minute), fuel and weight.
  StampStageText(FlightInText, &StageTimes.in);
  // The minutes and fuel at IN go in before ReportFuelBurn, which otherwise ends in its failure
  // line.
  StageTimes.minutesAtIn = MinutesSinceOut;
  StageTimes.fuelIn = FuelOnBoardPounds();
  rec.InYear = rec.LocalInYear = static_cast<int16_t>(StageTimes.in.year);
  rec.InDay = rec.LocalInDay = static_cast<int16_t>(StageTimes.in.day);
  rec.InHour = static_cast<int16_t>(StageTimes.in.hour);
  rec.Min = static_cast<int16_t>(StageTimes.in.minute);
  double local = 0;
  GetEvar("(E:LOCAL TIME,seconds)", &local, nullptr, nullptr);
  // The local time is in seconds since midnight: 45296 gives hour 12 and, through 754 whole
  // minutes, minute 34.
  rec.LocalInHour = static_cast<int16_t>(static_cast<int>(local) / 3600 % 24);
  rec.LocalInMin = static_cast<int16_t>(static_cast<int>(local) / 60 % 60);
  scpy(rec.InAirport, sizeof rec.InAirport, CurrentAirport.Icao);
  rec.InWeight = static_cast<float>(AvarReal("(A:TOTAL WEIGHT,pounds)"));
  // The record field has 16 bits without sign, so the gallons are held to 0 to 65535 instead of
  // wrapping round. The burn figures use pounds from StageTimes.
  rec.InFuel = static_cast<uint16_t>(FlightSensors.fuelGallons < 0 ? 0 : FlightSensors.fuelGallons > 65535 ? 65535
                                                                                                      : FlightSensors.fuelGallons);
  ReportFuelBurn();
  SimPlanLoaded = 0;
  if (StageTransition.bounceUpdates > 0) LogFormat("Bounced for %d ticks", StageTransition.bounceUpdates);
  // 4. The ground service's counts for the deboarding (boarding too when the trip ends here).
  const int further = FurtherLegFollows();
  SetGsxCrewCounts(0, 0, further ? 0 : 1);
  SetGsxPaxCount(CurrentFlight.Passengers - Touchdown.PassengersStaying);
  const bool struck = FailureStrikeKind() != 0;
  LogFormat("AFF:%d IFF:%d FA:%d ED:%d SL:%d AD:%d", FlightFailureCode(), InFlightFailureCode(), FailureActive,
            EmergencyDeclared, FailureStrikeKind(), AircraftDamageCode());

  // 5. The record values.
  FlightSummaryRec& s = FlightSummary;
  s = FlightSummaryRec{};
  s.Minutes = MinutesSinceOut;
  s.LandSpeed = Touchdown.VerticalSpeed;
  // The struck failure's code comes first, then the in-flight code, and last the fault the record
  // already carries. The result goes back into the record because the score bonus below is worked
  // out from it.
  s.Fault = struck && FlightFailureCode() > 0 ? FlightFailureCode() : InFlightFailureCode();
  if (s.Fault == 0) s.Fault = rec.Fault;
  rec.Fault = s.Fault;
  const int damage = AircraftDamageCode();
  // A damage code of the aircraft outranks the marks. Without one, gear damage gives 101 and flap
  // damage 102, and gear wins when both are marked.
  s.LogDamage = damage != 0 ? damage : m.GearDamaged ? 101 : m.FlapDamaged ? 102 : 0;
  // The extremes come from two sources, the stage tracking and the watchers' marks, and the wider
  // value wins. MinGMark starts at 10000, so the minimum is never above 1 G.
  const int minG = StageTransition.gMin < m.MinGMark ? StageTransition.gMin : m.MinGMark;
  const int maxG = StageTransition.gMax > m.MaxGMark ? StageTransition.gMax : m.MaxGMark;
  s.MinG = minG;
  s.MaxG = maxG;
  // The sign tells whether personal oxygen was enabled: 12 minutes are stored as -12 with it and
  // as 12 without. A pressurized aircraft stores 0.
  s.AltMins = AircraftConfig.PRESSURIZED ? 0 : (OptionSettings.ENABLE_PERSONAL_OXYGEN ? -m.HypoxiaMinutes : m.HypoxiaMinutes);
  s.MaxHead = m.MaxHead;
  s.AvgTas = m.Samples > 0 ? m.TasSum / m.Samples : 0;
  s.AvgGs = m.Samples > 0 ? m.GsSum / m.Samples : 0;
  s.FuelBurn = m.FuelAtDeparture - StageTimes.fuelIn;
  LogFormat("Dam:%d MaG:%d MiG:%d ATAS:%d AGS:%d FB:%d", s.LogDamage, s.MaxG, s.MinG, s.AvgTas, s.AvgGs, s.FuelBurn);

  // 6. Violations.
  const bool cancelled = rec.Code[0] == 'C';
  const bool crashed = std::strncmp(rec.Code, "XX", 2) == 0;
  // A bonus other than 0 excuses the flight from the position report violation and from both belt
  // sign comments.
  const int bonus = FailureScoreBonus(rec.Fault, rec.FaultAlt, 183, 0, 0);
  int v = 0;
  Text vt;
  vt.Add("Violations:");
  // Sets the bit and adds its words together, so the logged line and the stored bits agree.
  const auto mark = [&](bool on, int bit, const char* words) {
    if (!on) return;
    v |= bit;
    vt.Add(words);
  };
  // One missed report is tolerated. It takes a second one, or one still overdue at IN.
  mark(m.PositionReportsRequired && bonus == 0 && !m.ReportExempt && (m.MissedReports > 1 || m.ReportOverdue), 0x1,
       " Missed Position Report.");
  mark(m.LightPenalty, 0x2, " Lights not set properly.");
  mark(m.AltimeterPenalty, 0x4, " Altimeter not set properly.");
  mark(m.GearDamaged, 0x8, " Gear damage.");
  mark(m.GearOverspeed, 0x10, " Gear overspeed.");
  mark(m.FlapDamaged, 0x20, " Flap damage.");
  mark(m.FlapOverspeed, 0x40, " Flap overspeed.");
  mark(m.Speed250, 0x80, " 250kts violation.");
  mark(m.MsdViolated, 0x100, " Violated MSD.");
  mark(m.BellyLanding && !OptionSettings.DISABLE_CRASH, 0x200, " Belly landing.");
  mark(!crashed && !cancelled && !OptionSettings.DISABLE_FUEL_CHEAT && StageTimes.fuelIn > StageTimes.fuelLoaded, 0x400,
       " Fuel overload.");
  const int tdz = FlightEventResult.TdzResult;
  // An overrun shares bit 0x800 with the missed touchdown zone, so only the logged words tell them
  // apart. It also sets 0x1000 without words when the aircraft is not fit for unpaved ground.
  if (m.Overrun) {
    mark(true, 0x800, " Runway overrun.");
    if (!m.UnpavedCapable) v |= 0x1000;
  } else {
    mark(OptionSettings.ENABLE_TDZ_NICE_LANDING && (tdz == 2 || tdz == 3), 0x800, " Missed TDZ.");
    mark(m.LeftHardSurface && !m.UnpavedCapable, 0x1000, " Off hard surface.");
  }
  mark(m.MaxSpeedExceeded, 0x2000, " Overspeed.");
  // Carries over a 0x4000 bit already in the record, which CollectFlightRecordValues would
  // otherwise lose when it overwrites the whole field.
  mark(m.SlowUnload || (rec.Violations & 0x4000), 0x4000, " Too slow to unload.");
  mark(m.Stalled, 0x8000, " Stalled.");
  if (v == 0) vt.Add(" None.");
  LogMessage(vt.text);

  // 6. Passenger comments.
  int c = 0;
  Text ct;
  ct.Add("Comments:");
  const auto comment = [&](bool on, int bit, const char* words) {
    if (!on) return;
    c |= bit;
    ct.Add(words);
  };
  const int pax = CurrentFlight.Passengers;
  // Must come before the complainer flag is read below: a soothed complainer no longer worsens the
  // service, nice landing, smooth flight or low flying judgements.
  if (pax > 0 && StageTransition.complainer && m.SoothingAnnouncements > 0) {
    StageTransition.complainer = 0;
    ct.Add(" Complainer mollified by soothing voices.");
  }
  int leniency = m.BeltLeniency;
  // A belt sign last changed more than 15 minutes before ON costs one step of leniency. A change
  // at minute 60 with ON at 80 turns 2 into 1, and the belt comments, which need a value below 2,
  // apply again.
  if (m.LastBeltSignMinute >= 0 && StageTimes.minutesAtOn - m.LastBeltSignMinute > 15 && leniency > 0) --leniency;
  const bool complainer = StageTransition.complainer != 0;
  int late = 0, early = 0;
  const int d = OnTimeTolerance(rec.ETE, s.Minutes, &late, &early);
  // The difference is planned minus actual minutes, so only a positive one can be too early. An
  // arrival too early rules out both the nice landing and the pro service.
  const bool earlyBeyond = d >= 0 && d > early;
  bool proPossible = true;
  if (pax > 0) {
    const bool belts = m.BeltSignSupplied && bonus == 0 && leniency < 2;
    comment(belts && m.BeltOnMissed, 0x1, " No Belt On sign.");
    comment(belts && m.BeltOffMissed, 0x2, " No Belt Off sign.");
    comment(m.UnbeltedInjury, 0x4, " Unbelted injury.");
    BadService(pax, complainer, rec.ETE, &c, &ct);
    comment(m.CabinCrewAboard && !m.TakeoffAlertGiven, 0x100, " No T/O warning.");
    comment(m.CabinCrewAboard && !m.LandingAlertGiven, 0x200, " No LAND warning.");
    // The chance rises with the number of passengers, and the draw is made only when the mark is
    // set.
    comment(m.EarPain && 1 + RandomBelow(100) < pax, 0x10, " Ear pain.");
    comment(m.CabinTemperature && 1 + RandomBelow(100) < pax, 0x20, " Bad cabin temps.");
    // Nice landing.
    int lo = OptionSettings.NiceLandingMinRate, hi = OptionSettings.NiceLandingMaxRate;
    if (OptionSettings.ENABLE_TDZ_NICE_LANDING) {
      // With the touchdown zone option on, the zone result replaces the configured rates. Result 1
      // accepts 0 to 500 feet per minute, while 2 and 3 set a range from 1 to 0 that no rate can
      // meet.
      if (tdz == 1) {
        lo = 0;
        hi = 500;
        LogMessage("Using TDZ Landing Criteria for 'Nice Landing'.");
      } else if (tdz == 2 || tdz == 3) {
        lo = 1;
        hi = 0;
      }
    }
    const int fpm = std::abs(Touchdown.VerticalSpeed);
    const bool withinMlw = !HasMaxLandingWeight() || Touchdown.Weight <= AircraftConfig.MAXLANDINGWEIGHT;
    // The bounce allowance shrinks by 18 updates per step of LANDING_RATE_NICE, so a setting of 2
    // allows 36. Pitch is tested twice: its size against the option, and its signed value against
    // 5 degrees.
    comment(fpm >= lo && fpm <= hi && !cancelled && rec.Code[0] != 'X' && !earlyBeyond && !complainer && !m.Collision &&
                StageTransition.bounceUpdates <= 72 - 18 * OptionSettings.LANDING_RATE_NICE && withinMlw &&
                std::abs(Touchdown.Pitch) <= OptionSettings.LANDING_MAX_PITCH && Touchdown.Pitch <= 500 &&
                std::abs(Touchdown.Bank) <= OptionSettings.LANDING_MAX_BANK && !m.Overrun,
            0x40, " Nice Landing!");
    // Hard landing.
    const int hardRate = AircraftConfig.MAX_INSPECTIVE_LANDING_VSPEED > 0 ? AircraftConfig.MAX_INSPECTIVE_LANDING_VSPEED : 1000;
    // A hard landing sets no comment bit but rules out the pro service. The limit is 1000 feet per
    // minute unless the aircraft configuration gives a positive one.
    if (!EmergencyDeclared && fpm >= hardRate) {
      proPossible = false;
      if (!HasMaxLandingWeight()) {
        ct.Add(" HARD Landing!");
        RequestInspection(2, 1);
      } else if (Touchdown.Weight > AircraftConfig.MAXLANDINGWEIGHT) {
        ct.Add(" VERY HARD Landing!");
        RequestInspection(3, 2);
      }
    }
    // Smooth flight: the two aircraft whose G readings are not to be trusted draw it instead.
    if (m.AircraftInterface == 36 || std::strcmp(AircraftConfig.TYPE, "MJ/Q-400") == 0) {
      const bool rough = m.GearDamaged || m.FlapDamaged || m.BrakeDamaged || m.GearOverspeed || m.FlapOverspeed ||
                         m.MaxSpeedExceeded || m.Speed250 || m.Stalled || m.Overrun || m.BellyLanding ||
                         m.UnbeltedInjury || m.MaxBank > 31 || m.MaxTaxiSpeed >= 37 || complainer || m.Collision ||
                         m.IceSeen || m.RoughFlight;
      if (rough) {
        ct.Add(" Not a smooth flight this time.");
      } else {
        const int draw = RandomBelow(101);
        char words[48];
        // Even a flight without rough marks is refused on a draw of 95 or more, and the drawn
        // number is shown in the words.
        if (draw > 94) {
          std::snprintf(words, sizeof words, " Not a smooth flight this time (%d)!", draw);
          ct.Add(words);
        } else {
          std::snprintf(words, sizeof words, " Smooth flight (%d) !", draw);
          comment(true, 0x400, words);
        }
      }
    } else {
      // Accepts 0.6 to 1.4 G over the flight, with no go-around.
      comment(minG >= 6000 && maxG <= 14000 && StageTransition.goArounds == 0 && !complainer && !m.Collision &&
                  !m.RoughFlight,
              0x400, " Smooth flight!");
    }
    comment(m.MaxTaxiSpeed > 37, 0x800, " Taxi too fast.");
    comment(m.IceSeen, 0x4000, " Ice seen on wings.");
    // Two warnings are needed, or a single one with a complainer aboard.
    comment(m.MsdWarning + (complainer ? 1 : 0) > 1, 0x8000, " Flew too low.");
    // Reads the bits gathered so far, so it must stay behind the comments it tests. Ice on the
    // wings (0x4000) is not in the mask and does not by itself cost the pro service.
    const bool bad = (c & (0x1 | 0x2 | 0x4 | 0x8 | 0x100 | 0x200 | 0x10 | 0x20 | 0x800 | 0x8000)) != 0;
    comment(proPossible && !bad && !earlyBeyond && m.MaxBank < 45 && !cancelled && rec.Code[0] != 'X' && !m.MsdWarning &&
                !m.Collision && !m.TaxiWhileLoading && !m.RoughFlight && !m.ServicesShort && !complainer &&
                (!m.LeftHardSurface || m.UnpavedCapable),
            0x80, " Pro service!");
  }
  // Clears the bits only, so the logged words remain. It stands before the emergency block so that
  // the emergency bit survives on a cancelled flight.
  if (cancelled || m.CancelledLeg) c = 0;
  if (EmergencyDeclared) {
    c |= 0x2000;
    ct.Add(" Emergency declared!");
    if (FlightOnText[0] != 0 || m.EmergencyLanded) {
      // Replaces every earlier comment bit and drops all violations from the record. The
      // violations line is already in the log by then and still shows what was found.
      c = 0x3000;
      v = 0;
      ct.Add(" Successful Emergency Landing!");
    }
  }
  char aci[24];
  std::snprintf(aci, sizeof aci, " ACI=%d.", m.AircraftInterface);
  ct.Add(aci);
  // The heading has 9 characters, so a total below 11 plus the ACI part means no comment was
  // added. With \" ACI=5.\" that is 16 against 18.
  if (std::strlen(ct.text) < 11 + std::strlen(aci)) ct.Add(" None.");
  LogMessage(ct.text);
  s.Violations = static_cast<uint16_t>(v);
  s.Comment = static_cast<uint16_t>(c);
  if (MonitorStage == -2) s.Check = static_cast<uint16_t>(m.CheckBits);
  // Must be set before the next call, which copies nothing from an unfinished summary.
  s.Done = 1;
  CollectFlightRecordValues();
  // 11. Ready for what follows the flight.
  if (AirlineConfig.ASSIGNGATES == 1 && ProfileSettings.RequireGate != 0 &&
      std::strcmp(ParkingSpotTable.Icao, CurrentFlight.Dest) != 0)
    CheckAirlineGates(CurrentFlight.Dest);
  // Cleared only now that the violations and comments have used them. The other marks stay until
  // the next OUT or reset.
  m.MissedReports = 0;
  m.ReportOverdue = 0;
  m.ServicesCompleted = m.ServicesSkipped = 0;
  ClearCabinSignMarks();
  EnableFOCallouts();
  // Runs at the first IN only. ResetTouchdownState allows it again.
  if (!SitRunOnce) {
    SitRunOnce = 1;
    ClearArrivalServices();
    std::memset(ExitState, 0, sizeof ExitState);
    GsxStartupMark = 0;
  }
  ResetCallouts();
  // Set this late because the summary was cleared further up. An emergency leaves it at 0.
  if (OptionSettings.SIM_AUTOSAVE_WHEN_IN && !EmergencyDeclared) FlightSummary.AutosaveIn = 1;
  // The simulator autosave and, when it saved, the flight state; the position log ends.
  CallSlot(FlightStateCalls.SaveAtStage, 1);
}

void CollectFlightRecordValues() {
  const FlightSummaryRec& s = FlightSummary;
  // Without this guard a call before IN would overwrite the record with zeros.
  if (!s.Done) return;
  logrec& rec = CurrentRecord.Rec;
  rec.Minutes = s.Minutes;
  rec.LandSpeed = static_cast<int16_t>(s.LandSpeed);
  // Held to the range of the 16-bit field: a minimum of -200 would otherwise be stored as 65336, a
  // huge G.
  rec.MinG = static_cast<uint16_t>(s.MinG < 0 ? 0 : s.MinG > 65535 ? 65535 : s.MinG);
  rec.MaxG = static_cast<uint16_t>(s.MaxG < 0 ? 0 : s.MaxG > 65535 ? 65535 : s.MaxG);
  rec.AltMins = s.AltMins;
  rec.MaxHead = s.MaxHead;
  rec.AvgTAS = s.AvgTas;
  rec.AvgGS = s.AvgGs;
  rec.FuelBurn = s.FuelBurn;
  rec.Violations = s.Violations;
  rec.Comment = s.Comment;
  rec.Fault = s.Fault;
  rec.LogDamage = s.LogDamage;
  rec.MaxTurb = static_cast<uint16_t>(FlightEventInputs.TurbulenceMax < 0 ? 0 : FlightEventInputs.TurbulenceMax);
  CurrentRecord.ComplainerValue = StageTransition.complainer;
  // Outside stage -2 the check value already in the record is left alone.
  if (MonitorStage == -2) rec.Check = s.Check;
}

void ArrivalTolerances() {
  ArrivalTimesRec& a = ArrivalTimes;
  a.Difference = OnTimeTolerance(CurrentRecord.Rec.ETE, MinutesSinceOut, &a.LateTolerance, &a.EarlyTolerance);
  // With 90 minutes planned and 110 flown the difference is -20, and a late tolerance of 15 gives
  // status 1. Flown in 70 it is +20, and an early tolerance of 15 gives -1. A difference equal to
  // the tolerance still counts as on time.
  a.Status = -a.Difference > a.LateTolerance ? 1 : a.Difference > a.EarlyTolerance ? -1 : 0;
}

// Goes further than the reset at OUT: the touchdown count and the first IN mark start again too.
void ResetTouchdownState() {
  ArrivalTimes = ArrivalTimesRec{};
  SitRunOnce = 0;
  Touchdown = TouchdownRec{};
  FlightMarks = FlightMarksRec{};
  FlightSummary = FlightSummaryRec{};
}

}  // namespace vt
