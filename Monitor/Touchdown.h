// The touchdown measured at ON, and at IN the flight's summary: the IN values, the fuel burn by
// phase, and the two bit sets the score and the logbook carry (Violations and Comment).
#pragma once
#include <cstdint>

namespace vt {

struct TouchdownRec {
  int32_t VerticalSpeed = 0;  // feet per minute, negative descending
  int32_t G = 0;              // touchdown G x 10000 (substituted when at or below 1.02)
  int32_t InstantG = 0;       // "(A:G FORCE,Gforce)" x 10000 at the touchdown
  int32_t Ias = 0;            // knots
  int32_t Pitch = 0;          // degrees x 100
  int32_t Bank = 0;           // degrees x 100
  int32_t Weight = 0;         // pounds
  double Lat = 0, Lon = 0;
  int32_t CleanAttitude = 0;
  int32_t Count = 0;          // touchdowns measured since the reset
  int32_t ReaderG = 0;        // the G reader's value before the substitute
  int32_t Spread = 0;         // the substitute's random spread, 0 when the reading stood
  int32_t PassengersStaying = 0;  // passengers who stay aboard for the next leg
};
extern TouchdownRec Touchdown;

// What the watchers of the flight mark on the way, read by SIT.
struct FlightMarksRec {
  int32_t PositionReportsRequired = 0, MissedReports = 0, ReportOverdue = 0, ReportExempt = 0;
  int32_t LightPenalty = 0, AltimeterPenalty = 0;
  int32_t GearDamaged = 0, GearOverspeed = 0, FlapDamaged = 0, FlapOverspeed = 0, Speed250 = 0;
  int32_t MsdViolated = 0, BellyLanding = 0, Overrun = 0, LeftHardSurface = 0, UnpavedCapable = 0;
  int32_t MaxSpeedExceeded = 0, SlowUnload = 0, Stalled = 0, BrakeDamaged = 0, InFlightRefuel = 0;
  int32_t BeltSignSupplied = 0, BeltLeniency = 0, BeltOnMissed = 0, BeltOffMissed = 0, UnbeltedInjury = 0;
  int32_t CabinCrewAboard = 0, TakeoffAlertGiven = 0, LandingAlertGiven = 0;
  int32_t EarPain = 0, CabinTemperature = 0, IceSeen = 0, MsdWarning = 0, Collision = 0, TaxiWhileLoading = 0;
  int32_t RoughFlight = 0, EmergencyLanded = 0, CancelledLeg = 0, ServicesShort = 0;
  // The cabin service of the flight (kept by the cabin crew): services ordered, completed, skipped.
  int32_t ServicesOrdered = 0, ServicesCompleted = 0, ServicesSkipped = 0;
  int32_t SoothingAnnouncements = 0;
  int32_t LastBeltSignMinute = -1;  // block minute of the last belt-sign change
  int32_t MinGMark = 10000, MaxGMark = 0;
  int32_t HypoxiaMinutes = 0, MaxHead = 0;
  int32_t TasSum = 0, GsSum = 0, Samples = 0;
  int32_t FuelAtDeparture = 0;  // pounds
  int32_t MaxTaxiSpeed = 0;     // knots: the highest taxi speed with the throttle below 40 % (air-phase watch)
  int32_t MaxBank = 0;          // degrees
  int32_t AircraftInterface = 0;
  int32_t CheckBits = 0;        // check-ride bits at stage -2
};
extern FlightMarksRec FlightMarks;

// The values SIT derives for the record; CollectFlightRecordValues copies them into CurrentRecord.
struct FlightSummaryRec {
  int32_t Done = 0;
  uint16_t Violations = 0;
  uint16_t Comment = 0;
  uint16_t Check = 0;
  int32_t Minutes = 0, LandSpeed = 0, MinG = 0, MaxG = 0, AltMins = 0, MaxHead = 0, AvgTas = 0, AvgGs = 0;
  int32_t FuelBurn = 0;
  int32_t Fault = 0;
  int32_t LogDamage = 0;
  int32_t AutosaveIn = 0;  // the simulator autosave at IN is due (SIM_AUTOSAVE_WHEN_IN)
};
extern FlightSummaryRec FlightSummary;

void TouchdownMeasurements();
// With the ON time recorded: the "ON V:" and "GFTs:" lines (before the ON event).
void LogTouchdownLines();
// After the ON event: the passengers staying aboard and the ground-service counts.
void TouchdownServices();
// At OUT: the marks of the flight start clean, with what the aircraft and the airline give.
void StartFlightRecordMarks();
// 1 when the trip has a further leg after this one.
int FurtherLegFollows();
void SIT();
// SIT's IN steps for a flight closed where no landing was measured (the mission end: a mission
// flight stays at the practice stage and may have no ON): SIT without its ON guard; an IN already
// recorded still logs "SIT(In)" and changes nothing.
void SITWithoutOn();
void ReportFuelBurn();
// Copies the summary of the flight into CurrentRecord (the logbook writer calls it).
void CollectFlightRecordValues();

// The arrival against the plan at IN: planned minus actual block minutes (negative late), the late
// and early tolerances, and 1 late beyond its tolerance, -1 early beyond it, 0 on time.
struct ArrivalTimesRec {
  int32_t Difference = 0;
  int32_t LateTolerance = 0;
  int32_t EarlyTolerance = 0;
  int32_t Status = 0;
};
extern ArrivalTimesRec ArrivalTimes;
void ArrivalTolerances();

void ResetTouchdownState();

}  // namespace vt
