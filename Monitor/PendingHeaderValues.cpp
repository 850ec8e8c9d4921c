// Stand-ins for the monitor's values of Monitor/PendingHeaderValues.h. Every owner has defined its
// own since: what stays here is the values and notes below, and where each routine now lives.
#include "Monitor/PendingHeaderValues.h"

#include "Monitor/EngineIntake.h"

namespace vt {

void ResetHeaderValuesState() {
  ResetEngineIntakeState();
  CabinEmergency = MedicalEmergency = EmergencySevere = 0;
  MsdState = MsdBelowFeet = 0;
  ModelledCabinRate = ModelledCabinAltitude = OxygenMasksOut = 0;  // the cabin model's values the alert line reads
  BrakeTemperature = 0;
  BrakeTemperatureLimit = kBrakeTemperatureLimit;
  CabinSignMarks = GsxTrafficFrozen = 0;
}

}  // namespace vt
