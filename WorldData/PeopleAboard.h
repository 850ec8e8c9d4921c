// The people aboard the current flight, as the ground service and the customs check count them.
#pragma once

namespace vt {

// The cockpit crew: the captain, the first officer when the aircraft has one and flies with him,
// and the configuration's extra cockpit crew.
int CockpitCrew();
// The current flight's passengers and the crew the ground service is told (the cockpit crew, and
// the cabin crew while passengers fly).
int CurrentFlightPaxAndCrew();

}  // namespace vt
