// Stand-ins for values the VCOM's pages read; each is marked PENDING with its name and goes when
// its owner defines it.
#include "Vcom/PendingVcom.h"

namespace vt {

int RestoredWantsVcdu = 0;  // PENDING RestoredWantsVcdu
int NoWeatherReports = 0;   // PENDING NoWeatherReports

}  // namespace vt
