// Wind components against a runway heading or a leg's course. The wind may come in two readings
// (a report's wind and its gust, or a leg's wind and the wind of the leg before): a reading without
// a direction or speed takes the other's, and two full readings are averaged, the direction along
// the shorter arc.
#pragma once

namespace vt {

// heading: runway heading or course (degrees); direction / speed: the wind (degrees true, knots);
// otherDirection / otherSpeed: the second reading (a direction below 1 or a speed below 1 counts as
// missing). altitude1 / altitude2 (feet) and trueAirspeed (knots): when the two altitudes differ and
// altitude1 is 10000 ft or more, the change of true airspeed between them (WindAltitudeFactor) is
// added to the along-track component. temperature / baseTemperature (degrees C) are the readings'
// temperatures; the components do not depend on them.
// headwind (positive on the nose) and crosswind (-speed x sin(direction - heading)) may be null.
// Returns the along-track component in knots, positive = tailwind, rounded.
int WindComponents(int heading, int direction, int speed, int otherDirection, int otherSpeed, int altitude1,
                   int altitude2, int trueAirspeed, int temperature, int baseTemperature, double* headwind,
                   double* crosswind);

}  // namespace vt
