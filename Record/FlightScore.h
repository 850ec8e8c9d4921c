// The score of a logged flight, rebuilt from its record whenever it is needed (never stored), and the
// small rules it shares with the stage routines and the device: the passengers' complaints, the cargo
// damage rating and the failure bonus (the on-time tolerance is the block times': WorldData/BlockTimes.h).
#pragma once
#include <cstdint>

#include "WorldData/BlockTimes.h"

namespace vt {

constexpr int kScoreLines = 50;
constexpr int kScoreTextSize = 32;
constexpr int kBaseScore = 85;
constexpr int kInfoPoints = -99999;  // an information line without points

enum ScoreLineKind { kScoreHeading = 0, kScoreItem = 1, kScorePilotError = 3 };

struct ScoreLine {
  char Text[kScoreTextSize];
  int32_t Points;
  int32_t Kind;
  uint32_t WaiverLow;   // the record's PenaltyWaivers bit (low word) that suppresses the item
  uint32_t WaiverHigh;  // ... (high word)
};

// Items beyond the 50 lines are scored but not listed; the last line is always the final score.
struct ScoreSheetRec {
  int32_t Count = 0;
  ScoreLine Line[kScoreLines] = {};
  // The three parts the device pages show: extra block revisions, damage, and the cancellation,
  // delay, diversion and violation penalties.
  int32_t RevisionPoints = 0;
  int32_t DamagePoints = 0;
  int32_t PenaltyPoints = 0;
  int32_t Justified = 0;  // a cancellation, delay or diversion was found justified
};
extern ScoreSheetRec ScoreSheet;

// Running passenger goodwill; the pilot totals zero it and every ScoreFlight moves it.
extern int PaxGoodwill;

// Severity rows 0..2 by column (0 cargo, 1 fragile or live cargo, 2 passengers, 3 with a
// complaining passenger): G limits times 10000 and the landing rate in feet per minute.
struct GLimitRow {
  int32_t MaxG[4];
  int32_t MinG[4];
  int32_t LandingFpm[4];
};
extern const GLimitRow GLimitTable[3];

// OnTimeTolerance: WorldData/BlockTimes.h.
// Bits 1 hard landing, 2 rough flying, 4 difficult breathing, 8 late arrival. `complainer` is 1 when
// a complaining passenger was aboard.
int PaxComplaintFlags(int minG, int maxG, int landingFpm, int altMins, int maxTurb, int maxBank,
                      int planned, int actual, int complainer);
// The damage rating 0..10 (10 undamaged) with its letters (G, g, L, H, C) into letters (8 bytes).
int CargoDamageRating(int special, int pax, int minG, int maxG, int landingFpm, int altMins,
                      const char* code, char* letters);
// Bonus points of a flight completed with the fault; failureActive counts only for the flight just
// flown (a failure is active on it now).
int FailureScoreBonus(int fault, int faultAlt, int writerVersion, int cabinEmergency, int failureActive);

// Scores Logbook[|index|] into ScoreSheet; a negative index asks for the information lines too.
// An index outside the logbook gives 0 and a sheet of the "Base Score" line alone.
int ScoreFlight(int index);

// The current flight's values that PassengersPleased (Monitor/CabinCrew.h) reads besides the flight
// record; the stage routines and the cabin model fill them.
struct FlightQualityRec {
  int32_t EmergencyLandingLogged = 0;  // "EL-SL" was logged after a declared emergency
  int32_t ServicePlanned = 0;
  int32_t DescentAnnounced = 0;
  int32_t ServiceDone = 0;
};
extern FlightQualityRec FlightQuality;


// 1 when the airport (ident) is in the airport table with a runway that is not hard-surfaced.
int AirportHasSoftRunways(const char* icao);

void ResetFlightScoreState();

}  // namespace vt
