// Stand-ins for the monitor's values of Monitor/PendingHeaderValues.h. Each is marked PENDING with
// its name; the owner deletes it when defining the real one.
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
