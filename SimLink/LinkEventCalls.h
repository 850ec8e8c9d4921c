// The routines of the weather and of flight selection the link calls as the simulator reports: a
// weather observation answered (the weather applies it), a flight plan activated in the simulator
// (flight selection loads it or tells the pilot). Each room fills its table at start (the module's
// start and its reset routine), the link goes through CallSlot.
#pragma once

#include "Foundation/CallTable.h"

namespace vt {

// Filled by FillWeatherLinkCalls (Weather/SimFlightPlan.h).
struct WeatherLinkCallsRec {
  void (*WeatherObserved)(const char* metar) = nullptr;  // the observation of request 3
};
extern WeatherLinkCallsRec WeatherLinkCalls;

// Filled by FillPlanLinkCalls (Selection/PlanActivation.h).
struct PlanLinkCallsRec {
  void (*PlanActivated)(const char* file) = nullptr;  // a plan the library did not ask for
};
extern PlanLinkCallsRec PlanLinkCalls;

}  // namespace vt
