// The extended steps of the slow pass: the cabin's welcome and safety announcement during taxi-out,
// the apology after a bad flight, the airline dispatch's approach clearance (a gate, the
// destination's weather or the advice to divert, answering the approach request that the weather
// holds raise at 15 minutes out and that the device raises early) and the reporting discipline
// (caution, then penalty, for a missing top-of-climb report or missing position reports). The
// answers reach the pilot as delayed dispatch replies. Times are minutes of the flight's minute
// counter (MinutesSinceOut); counts are slow passes.
#pragma once
#include <cstdint>

namespace vt {

extern int ApproachCleared;  // dispatch has cleared the approach of the flight

constexpr int kApproachReplySeconds = 20;
constexpr int kApproachWeatherPasses = 80;  // passes waited for the destination's weather
constexpr int kReportGraceMinutes = 2;
constexpr int kTocReportLimitMinutes = 45;  // when the flight has no top-of-climb deadline

struct ApproachStateRec {
  int32_t WeatherAsked = 0;      // the destination's weather was asked for the clearance
  int32_t WeatherPasses = 0;     // passes waited for it
  int32_t EarlyAnswered = 0;     // "EXPECT APCH APPROVAL IN" was sent
  int32_t DiversionAdvised = 0;
  char AskedStation[8] = "";     // the station whose weather the clearance asked last
  char RunwayStation[8] = "";    // the airport the runway selection was made for
};
extern ApproachStateRec ApproachState;

struct ReportWatchRec {
  int32_t LastCaution = 0;       // minute of the last caution
  int32_t InRow = 0;             // reports missed in a row (0..2)
  int32_t TocLevel = 0;          // 0, 1 cautioned, 2 penalised
  int32_t PositionPenalty = 0;
  int32_t TocPenalty = 0;
  int32_t SeenReport = -1;       // the report minute last seen (a new report clears the row)
};
extern ReportWatchRec ReportWatch;

// Slow-pass step 14 (extended operations).
void ExtendedAnnouncements();
// Its parts, each under its own gate.
void WelcomeAndApology();
void ApproachClearance();
void ReportPenalties();

// The clearance's first line into out: "CLRD APCH <dest> EXPCT <spot>", "GATE TBA" when the spot is
// not found, or noGate (a form with one %s for the destination) when no gate is assigned.
void ClearanceLine(const char* noGate, char* out, int size);

void ResetApproachForFlight();
void ResetApproachState();

}  // namespace vt
