// A flight plan the simulator activates (PlanActivation.h).
#include "Selection/PlanActivation.h"

#include "Foundation/MessagePosting.h"
#include "Foundation/MonitorValues.h"
#include "Foundation/Options.h"
#include "Foundation/Tokenizer.h"
#include "Selection/FlightPlanLoading.h"
#include "SimLink/LinkEventCalls.h"
#include "SimLink/SimConnectLink.h"
#include "Weather/FlightPlanFile.h"
#include "Weather/FlightPlanLoad.h"

namespace vt {
namespace {

// The plan waits as the pending plan until the pilot loads it on the flight plan page.
void NotifyNewPlan(const char* file) {
  scpy(FlightPlan.PendingPath, kPlanTextSize, file);
  PostDispatchMessage(0, "A NEW PLN IS IN EFFECT BUT", "NOT LOADED INTO YOUR VCDU", "AS PER CAPTAIN'S OPTIONS.", 0,
                      0, 1);
}

// A plan that arrives after stage 4 is dropped here: it is neither loaded nor kept as the pending
// plan.
void LoadNewPlan(const char* file) {
  if (FlightStage > 4) return;
  // SimPlanLoaded is raised only when LoadPln returns 1, while the two load flags below change
  // whatever the result, so PlanLoadDone alone does not mean that a plan was read.
  if (LoadPln(file) == 1) SimPlanLoaded = 1;
  PlanLoadDone = 1;
  PlanLoadExpected = 0;
}

}  // namespace

void OnSimPlanActivated(const char* file) {
  int airborne = FlightHasOffTime();
  switch (OptionSettings.AUTOLOAD_PLN_FROM_SIM) {
    case 0:
      NotifyNewPlan(file);
      break;
    case 1:
      if (airborne)
        NotifyNewPlan(file);
      else
        LoadNewPlan(file);
      break;
    case 2:
      // In the air the plan is loaded. On the ground the pilot is told only if a plan has already
      // been read; with none read, the activation passes without any effect.
      if (airborne)
        LoadNewPlan(file);
      else if (FlightPlanRead)
        NotifyNewPlan(file);
      break;
    case 3:
      LoadNewPlan(file);
      break;
    default:
      break;
  }
}

void FillPlanLinkCalls() { PlanLinkCalls.PlanActivated = OnSimPlanActivated; }

}  // namespace vt
