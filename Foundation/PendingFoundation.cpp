// Stand-ins for routines and values of other subsystems that the foundation already calls.
#include "Foundation/PendingFoundation.h"

#if !__has_include("SimLink/VariableAccess.h")
namespace vt {
void GetEvar(const char* text, double* value, int32_t* integer, char* string, int stringSize);
// PENDING GetEvar: the simulator variable layer reads E: variables through the panel services.
// Until it exists, the outputs get the reader's presets (0.0 and 0, an empty string).
void GetEvar(const char* text, double* value, int32_t* integer, char* string, int stringSize) {
  (void)text;
  if (value) *value = 0.0;
  if (integer) *integer = 0;
  if (string && stringSize > 0) string[0] = 0;
}
}  // namespace vt
#endif

namespace vt {

// PENDING AcarsState: the device's state, owned by the VCDU device's command processor.
int AcarsState = 0;

}  // namespace vt
