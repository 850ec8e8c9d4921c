// Storage of the flight monitor's values that the lower rooms read and write (MonitorValues.h).
// The monitor's reset routines (ResetMonitorState and those it calls) give them their start values.
#include "Foundation/MonitorValues.h"

#include "Foundation/DateTime.h"

namespace vt {

int FlightStage = -1;
int MonitorStage = 0;
int AcarsState = 0;
char FlightOffText[kStageTextSize] = "";
char FlightOnText[kStageTextSize] = "";
char FlightInText[kStageTextSize] = "";

MonitorPositionRec MonitorPosition;
int OnGround = 1;
double GroundSpeed = 0.0;
int HeightAboveGround = 0;
int AirPhase = 0;
int MonitorTaxiing = 0;
int ServiceHolds[2] = {0, 0};
int MonitorVerticalSpeed = 0;
int PreviousVerticalSpeed = 0;
// Reset by ResetPendingAircraftState, where the tests that read them start.
int UnreportedWeightMilli = 0;
int MIU = 0;
int EngineRunningTable[5] = {};  // filled by ReadEngines
int SteadyHeadingTable[kSteadyHeadingSlots] = {};
GpsPlanFlagsRec GpsPlanFlags;

int ALP = 0;
int LandingArmed = 0;
int BeltSignInUse = 0;
int PushbackActive = 0;
int ModelledCabinRate = 0;
int ModelledCabinAltitude = 0;
int CabinTempAsRead = 0;
int PressurisationFailureActive = 0;
int BirdStrikeActive = 0;
int FailureActive = 0;
int DeiceState = 0;
int DeiceStatePrevious = 0;
int DeicingHoldoverTime = -1;
int StructuralDeiceOn = 0;

int FlightHasOffTime() { return FlightOffText[0] != 0 ? 1 : 0; }

}  // namespace vt
