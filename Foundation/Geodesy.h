// Great-circle distance and course, the position along a course, wind components, angle
// differences, density altitude and a runway-distance formula. Distances in nautical miles,
// altitudes in feet, angles in degrees (latitude positive north, longitude positive east).
#pragma once

namespace vt {

// DistanceAndBearing's last results: the distance (nm), the course from the second point to the
// first (degrees true), and the bearing from the first point to the second less the variation (0..360).
extern double LastDistance;
extern double LastBackCourse;
extern double LastBearing;

// Haversine distance in nautical miles; *course (may be null) receives the initial true course from
// point 2 towards point 1 (180 for equal points).
double GreatCircle(double* course, double lat1, double lon1, double lat2, double lon2);
// Distance cut to an int; sets the three results above.
int DistanceAndBearing(double lat1, double lon1, double lat2, double lon2, double variation);
// The point reached from (lat, lon) after distance metres along course, on a sphere of 6378137 m.
void DestinationPoint(double lat, double lon, double distance, double course, double* lat2, double* lon2);
// Wind components against a heading: along (positive headwind), across (positive from the right). 1.
int ResolveWindVector(int heading, int direction, int speed, double* along, double* across);
// 0..180.
int AbsAngleDiff(int a, int b);
int HeadingDifference(int a, int b);
// 1 when b lies within 45 degrees ahead of a, -1 within 45 degrees behind, else 0.
int WindQuadrant(int a, int b);
// Pressure in pascals (above 2500), hectopascals (above 50) or inches of mercury; temperature in
// degrees C; elevation in feet. Feet, cut towards 0.
int DensityAltitude(double pressure, double temperature, double elevation);
// The base distance corrected for weight, temperature, pressure altitude and altimeter (inHg);
// 0 when the base distance or base weight is below 100, or the altimeter is not above 0.
double RunwayDistanceFactor(double baseDistance, double baseWeight, double weight, double temperature,
                            double pressureAltitude, double altimeter);

// Resets the module state of the geodesy helpers for tests.
void ResetGeodesyState();

}  // namespace vt
