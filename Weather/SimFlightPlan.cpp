// The flight's plan and weather with the simulator (SimFlightPlan.h).
#include "Weather/SimFlightPlan.h"

#include <cstring>

#include "Platform/Api/SimConnect.h"
#include "SimLink/LinkEventCalls.h"
#include "SimLink/SimConnectLink.h"
#include "Weather/FlightPlanFile.h"
#include "Weather/WeatherSources.h"

namespace vt {
namespace {

// The simulator's weather observation (request 3) is decoded as the weather of the whole area.
void OnWeatherObserved(const char* metar) { ApplyMetar(999, 2, "", metar, nullptr); }

}  // namespace

int LoadSimFlightPlan() {
  PlanLoadExpected = 0;
  if (SimConnectHandle == nullptr || std::strlen(FlightPlan.Path) <= 10) return 0;
  if (vplat::SimConnect_FlightPlanLoad(SimConnectHandle, FlightPlan.Path) != vplat::kScOk) return 0;
  PlanLoadExpected = 1;
  return 1;
}

void FillWeatherLinkCalls() { WeatherLinkCalls.WeatherObserved = OnWeatherObserved; }

}  // namespace vt
