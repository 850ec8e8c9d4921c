// Wind components of a runway or a leg.
#include "Weather/RunwayWind.h"

#include <cmath>

#include "Weather/FlightEstimates.h"

namespace vt {

namespace {

// Merges up to two wind readings into one, then resolves it against a heading. The altitude term
// affects only the returned along-track value, not the headwind output.
constexpr double kRadiansPerDegree = 0.017453292519943295;

int Normalise(int degrees) {
  // The remainder keeps its sign in C++, so -30 needs the added turn to become 330.
  degrees %= 360;
  if (degrees < 0) degrees += 360;
  return degrees;
}

}  // namespace

int WindComponents(int heading, int direction, int speed, int otherDirection, int otherSpeed, int altitude1,
                   int altitude2, int trueAirspeed, int temperature, int baseTemperature, double* headwind,
                   double* crosswind) {
  (void)temperature;
  (void)baseTemperature;
  // Both flags are taken before the gaps are filled below; otherwise a borrowed value would pass
  // for a full reading.
  const bool haveFirst = direction >= 1 && speed >= 1;
  const bool haveOther = otherDirection >= 1 && otherSpeed >= 1;
  if (direction < 1) direction = otherDirection;
  if (speed < 1) speed = otherSpeed;
  if (haveFirst && haveOther) {
    speed = static_cast<int>((speed + otherSpeed) / 2.0 + 0.5);
    // Directions 350 and 20 give an arc of 30 and a mean of 5, where a plain average would give
    // 185.
    int arc = Normalise(otherDirection - direction);
    if (arc > 180) arc -= 360;
    direction = Normalise(direction + arc / 2);
  }
  if (speed < 0) speed = 0;
  const double angle = (direction - heading) * kRadiansPerDegree;
  const double head = speed * std::cos(angle);
  // Wind from the right is negative: heading 90 with 20 knots from 120 gives -10.
  const double cross = -speed * std::sin(angle);
  double along = -head;
  if (altitude1 != altitude2 && altitude1 >= 10000) along += WindAltitudeFactor(altitude2, trueAirspeed, altitude1);
  if (headwind) *headwind = head;
  if (crosswind) *crosswind = cross;
  return static_cast<int>(std::floor(along + 0.5));
}

}  // namespace vt
