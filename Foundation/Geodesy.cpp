// Great-circle geometry, wind components, angle differences and the density-altitude and
// runway-distance formulas.
#include "Foundation/Geodesy.h"

#include <cmath>

namespace vt {

// DistanceAndBearing overwrites all three on every call, so read them before calling it again.
double LastDistance = 0.0;
double LastBackCourse = 0.0;
double LastBearing = 0.0;

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kEarthRadiusNm = 3437.7467707849396;  // 10800 / pi
// DestinationPoint keeps its own conversion factors; the last digit differs from
// kDegreesPerRadian, so merging them can shift results slightly.
constexpr double kDestDegreesPerRadian = 57.29577951308233;
constexpr double kDestRadiansPerDegree = 0.0174532925199433;
constexpr double kEarthRadiusMetres = 6378137.0;
constexpr double kPi = 3.14159265358979323846;

}  // namespace

double GreatCircle(double* course, double lat1, double lon1, double lat2, double lon2) {
  const double p1 = lat1 / kDegreesPerRadian;
  const double p2 = lat2 / kDegreesPerRadian;
  const double dLat = (lat2 - lat1) / kDegreesPerRadian;
  const double dLon = (lon2 - lon1) / kDegreesPerRadian;
  const double sLat = std::sin(dLat / 2);
  const double sLon = std::sin(dLon / 2);
  const double h = sLat * sLat + std::cos(p1) * std::cos(p2) * sLon * sLon;

  double distance;
  double c;
  if (h > 0) {
    const double w = std::sqrt(h);
    // Rounding can push w past 1 for opposite points, where asin would give NaN; 10800 nm is half
    // the circumference.
    distance = (w >= 1) ? 10800.0 : 2 * std::asin(w) * kEarthRadiusNm;
    const double d = distance / kEarthRadiusNm;
    c = std::acos((std::sin(p1) - std::sin(p2) * std::cos(d)) / (std::cos(p2) * std::sin(d))) * kDegreesPerRadian;
  } else {
    distance = h;
    c = 180.0;
  }
  // The acos result only spans 0 to 180. With point 2 east of point 1 the way back is westward, so
  // 90 becomes 270.
  if (std::sin(dLon) > 0) c = 360.0 - c;
  // On a shared meridian rounding can carry the acos argument just outside -1..1; the course is
  // then due south or due north.
  if (lon1 == lon2 && std::isnan(c)) c = (lat1 < lat2) ? 180.0 : 0.0;
  if (course) *course = c;
  return distance;
}

int DistanceAndBearing(double lat1, double lon1, double lat2, double lon2, double variation) {
  double back = 0.0;
  const double distance = GreatCircle(&back, lat1, lon1, lat2, lon2);
  double forward = 0.0;
  // Swapping the points yields the course at the first point towards the second, since GreatCircle
  // reports the course at its second point.
  GreatCircle(&forward, lat2, lon2, lat1, lon1);
  if (std::isnan(forward)) forward = 0.0;
  double bearing = forward - variation;
  // One turn is enough for ordinary variations: course 5 less variation 10 gives -5, then 355.
  // Exactly 360 stays 360.
  if (bearing < 0) bearing += 360.0;
  if (bearing > 360) bearing -= 360.0;
  LastDistance = distance;
  LastBackCourse = back;
  LastBearing = bearing;
  return static_cast<int>(distance);
}

void DestinationPoint(double lat, double lon, double distance, double course, double* lat2, double* lon2) {
  const double p = lat * kDestRadiansPerDegree;
  const double l = lon * kDestRadiansPerDegree;
  const double c = course * kDestRadiansPerDegree;
  // Metres over the radius in metres give the angle travelled, so nautical miles must be converted
  // before the call.
  const double delta = distance / kEarthRadiusMetres;
  const double q = std::asin(std::sin(p) * std::cos(delta) + std::cos(p) * std::sin(delta) * std::cos(c));
  const double m =
      std::fmod(l + std::atan2(std::sin(c) * std::sin(delta) * std::cos(p), std::cos(delta) - std::sin(p) * std::sin(q)) +
                    kPi,
                2 * kPi) -
      kPi;
  if (lat2) *lat2 = q * kDestDegreesPerRadian;
  if (lon2) *lon2 = m * kDestDegreesPerRadian;
}

int ResolveWindVector(int heading, int direction, int speed, double* along, double* across) {
  // No wrapping is needed, as sine and cosine repeat each turn. Heading 90, wind from 120 at 20
  // gives about 17.3 along and 10 across.
  const double x = (direction - heading) * (kPi / 180.0);
  if (along) *along = speed * std::cos(x);
  if (across) *across = speed * std::sin(x);
  return 1;
}

int AbsAngleDiff(int a, int b) {
  int c = a > b ? a - b : b - a;
  if (c <= 180) return c;
  // The short way round: 350 and 10 differ by 340, which becomes 20.
  c = 360 - c;
  return c < 0 ? -c : c;
}

int HeadingDifference(int a, int b) {
  // Expects headings within one turn of each other; a gap above 360 would come out negative.
  if (b > a) return (b - a <= 180) ? b - a : a - b + 360;
  if (a > b) return (a - b <= 180) ? a - b : b - a + 360;
  return 0;
}

int WindQuadrant(int a, int b) {
  int d = a - b;
  // For a 10 and b 350, -340 becomes 20, which counts as ahead.
  if (d < 0) d += 360;
  if (d >= 136 && d <= 225) return -1;
  if ((d >= 0 && d <= 45) || (d >= 315 && d <= 360)) return 1;
  return 0;
}

int DensityAltitude(double pressure, double temperature, double elevation) {
  double inches = pressure;
  // The unit is guessed from size, largest first: 101325 and 1013.25 both become about 29.92
  // inches.
  if (pressure > 2500) {
    inches = (pressure / 100.0) / 33.8638866667;
  } else if (pressure > 50) {
    inches = pressure / 33.8638866667;
  }
  // The temperature term is measured from a fixed 15 degrees, so 25 degrees adds 1200 feet at any
  // elevation.
  return static_cast<int>((29.92 - inches) * 1000.0 + elevation + (temperature - 15.0) * 120.0);
}

double RunwayDistanceFactor(double baseDistance, double baseWeight, double weight, double temperature,
                            double pressureAltitude, double altimeter) {
  // Also keeps a zero base weight out of the division below.
  if (baseDistance < 100 || baseWeight < 100) return 0.0;
  // No altimeter setting (weather not read yet) gives no figure rather than a division by zero.
  if (!(altimeter > 0)) return 0.0;
  // At base weight, 15 degrees, zero pressure altitude and 29.92 this returns the base distance;
  // 10 percent more weight lengthens it by about 19 percent.
  return std::pow(weight / baseWeight, 1.8) * baseDistance * ((temperature + 273.16) / 288.16) * 29.92 /
         (std::pow(1 - 0.0000103048 * pressureAltitude, 3.508) * altimeter);
}

void ResetGeodesyState() {
  LastDistance = 0.0;
  LastBackCourse = 0.0;
  LastBearing = 0.0;
}

}  // namespace vt
