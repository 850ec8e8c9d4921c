// The flight stages: the transitions from started to closed (SL, SOT, SOfT, SOnT, Transit, L,
// AbortFlightDuringLoad), the stage checks of every monitor update from stage 3 on, the two stage
// steps of the slow pass, and FS_AC, which aligns the stage words on every device update and
// publishes the monitor's stage to aircraft add-ons as "(L:ORVOSTAGE,enum)".
//
// Stage values of FlightStage and MonitorStage: -2 check ride, practice, mission or a flight
// cancelled in the air; -1 no flight; 0 closed; 1 started; 2 loaded; 3 OUT; 4 OFF; 5 ON; 6 IN;
// 7 complete and written.
#pragma once

#include "Foundation/DateTime.h"

namespace vt {

constexpr int kViolationSlowUnload = 0x4000;
constexpr int kPageFlightStatus = 23;
constexpr int kPageArrival = 29;
constexpr int kPageRefueling = 31;
constexpr int kPageResume = 32;
constexpr int kPageMissionRoutes = 75;

// Loaded: stage 2.
void SL();
// OUT; code tells the caller (1 abort during load, 2 mission or check ride, 3 transit, 4 first
// officer's reminders, 23 page renderer, others the command processor).
void SOT(int code);
// OFF: record 1 takes the OFF time, 0 changes the stage only.
void SOfT(int record);
// ON: record 1 takes the ON time and event, 0 the measurements only.
void SOnT(int record);
// Continues into the next leg's OUT.
void Transit(int code);
// Closes the flight.
void L();
// Closes the flight as cancelled by the pilot while loading.
void AbortFlightDuringLoad();
// Aligns FlightStage with MonitorStage, completes the arrival, publishes the stage (VCDU update).
void FS_AC();

// The stage checks of step 42 of the monitor update: OFF, ON, the bounce go-around, the unload
// prompt and the stop at the stand (monitor 5 to 6).
void StageChecks();
// The slow pass's stage steps: a started flight that moves before loading (monitor 1 to 0) and OUT
// under pushback (2 to 3).
void SlowPassStageSteps();

// The stage log lines, silenced by DISABLE_LOG_STAGE: one formatted line, and the monitor stage's
// "Stage: A=%d" / "Stage+: A=%d" / "Stage-: A=%d" against the stage before the change.
void StageLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
void MonitorStageLine(int before);
// The stage texts of the moment: "<date> <time>" in zulu into text (kStageTextSize bytes), the
// zulu point beside it.
void StampStageText(char* text, TimePoint* point);
// The fuel on board in pounds (the sensor's gallons by the fuel weight per gallon).
int FuelOnBoardPounds();

}  // namespace vt
