// The flight's emergency and diversion (Foundation/EmergencyState.h).
#include "Foundation/EmergencyState.h"

namespace vt {

EmergencyStateRec EmergencyState;
int EmergencyDeclared = 0;
int CabinEmergency = 0;
int MedicalEmergency = 0;
int EmergencySevere = 0;

void ResetEmergencyState() {
  EmergencyState = EmergencyStateRec{};
  EmergencyDeclared = CabinEmergency = MedicalEmergency = EmergencySevere = 0;
}

}  // namespace vt
