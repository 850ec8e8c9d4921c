/*
 * Checks the geodesy helpers against tables of expected results, from great-circle distance and
 * course to wind components, density altitude and runway distance. The table-driven tests stream a
 * row's inputs into the failure message, so a bad row can be told apart. Results come back by
 * return value, through out-pointers or, for DistanceAndBearing, also in the globals LastBearing
 * and LastBackCourse, which have to be read before another call. GreatCircle answers in nautical
 * miles, while DestinationPoint takes metres.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Foundation/Geodesy.h"

namespace {

struct Place {
  double lat, lon;
};
// Airport reference points (public data).
constexpr Place kEGLL = {51.4775, -0.461389};
constexpr Place kKJFK = {40.639722, -73.778889};
constexpr Place kYSSY = {-33.946111, 151.177222};
constexpr Place kKLAX = {33.9425, -118.408056};

TEST(Geodesy, GreatCircleDistancesAndCourses) {
  struct Case {
    Place p1, p2;
    double distance;
    double course;  // from point 2 towards point 1
  };
  // Swapping the points keeps the distance but does not turn the course by 180: the first row
  // gives 218.92 and the second 31.81, not 38.92, because the bearing changes along a great
  // circle.
  const Case cases[] = {
      {{40, 10}, {50, 20}, 733.44, 218.92},
      {{50, 20}, {40, 10}, 733.44, 31.81},
      {{0, 0}, {1, 0}, 60.0, 180.0},
      {{1, 0}, {0, 0}, 60.0, 0.0},
      {{0, 0}, {0, 10}, 600.0, 270.0},
      {{0, 10}, {0, 0}, 600.0, 90.0},
      {{12.5, 33.3}, {12.5, 33.3}, 0.0, 180.0},  // equal points
      {{0, 0}, {0, 180}, 10800.0, 270.0},         // antipodal
      {kKJFK, kEGLL, 2989.05, 287.93},            // London Heathrow towards New York
      {kKLAX, kYSSY, 6508.09, 61.00},             // Sydney towards Los Angeles
  };
  for (const Case& c : cases) {
    // A start of -1 matches no expected course, so a call that left the output untouched would
    // fail.
    double course = -1;
    double d = vt::GreatCircle(&course, c.p1.lat, c.p1.lon, c.p2.lat, c.p2.lon);
    EXPECT_NEAR(d, c.distance, 0.01) << c.p1.lat << "," << c.p1.lon << " " << c.p2.lat << "," << c.p2.lon;
    EXPECT_NEAR(course, c.course, 0.01) << c.p1.lat << "," << c.p1.lon << " " << c.p2.lat << "," << c.p2.lon;
  }
  // A null course pointer is allowed when only the distance is wanted.
  EXPECT_NEAR(vt::GreatCircle(nullptr, 40, 10, 50, 20), 733.44, 0.01);
}

TEST(Geodesy, CourseAlongAMeridianIsNeverNaN) {
  // Nearly equal points on one meridian can round past the domain of acos.
  for (double lat : {-89.9999, -45.123456789, 0.0, 10.000000001, 51.4775, 89.99}) {
    // The offset 0.0 covers equal points, and both signs cover northward and southward courses.
    // From latitude -89.9999 the step of -1e-3 even passes the pole, to -90.0009, and the course
    // must still be a number from 0 to 360.
    for (double dl : {0.0, 1e-12, 1e-9, 1e-7, 1e-3}) {
      for (double sign : {1.0, -1.0}) {
        double course = -1;
        vt::GreatCircle(&course, lat, 7.25, lat + sign * dl, 7.25);
        EXPECT_FALSE(std::isnan(course)) << lat << " " << sign * dl;
        EXPECT_GE(course, 0.0);
        EXPECT_LE(course, 360.0);
      }
    }
  }
}

TEST(Geodesy, DistanceAndBearing) {
  struct Case {
    Place from, to;
    double variation;
    int distance;
    double bearing, backCourse;
  };
  // Variation is subtracted from the bearing and the result brought back into the circle: 31.81 -
  // 40 = -8.19 becomes 351.81, and 287.93 + 330 = 617.93 becomes 257.93. The back course takes no
  // variation, so it stays 218.92 in the first three rows.
  const Case cases[] = {
      {{40, 10}, {50, 20}, 0, 733, 31.81, 218.92},
      {{40, 10}, {50, 20}, 40, 733, 351.81, 218.92},
      {{40, 10}, {50, 20}, -10, 733, 41.81, 218.92},
      {kEGLL, kKJFK, 0, 2989, 287.93, 51.34},
      {kEGLL, kKJFK, -330, 2989, 257.93, 51.34},  // above 360 wraps back
      {{5, 5}, {5, 5}, 0, 0, 180.0, 180.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vt::DistanceAndBearing(c.from.lat, c.from.lon, c.to.lat, c.to.lon, c.variation), c.distance);
    EXPECT_NEAR(vt::LastBearing, c.bearing, 0.01) << c.variation;
    EXPECT_NEAR(vt::LastBackCourse, c.backCourse, 0.01) << c.variation;
    EXPECT_GE(vt::LastBearing, 0.0);
    EXPECT_LE(vt::LastBearing, 360.0);
  }
}

TEST(Geodesy, DestinationPoint) {
  // About 111319.49 metres, so a step along the equator or a meridian moves one whole degree and
  // the expected point can be written by hand.
  const double oneDegree = 6378137.0 * 3.14159265358979323846 / 180.0;  // metres per degree on the sphere
  struct Case {
    Place from;
    double distance, course;
    Place to;
  };
  const Case cases[] = {
      {{0, 0}, oneDegree, 90, {0, 1}},
      {{0, 0}, oneDegree, 0, {1, 0}},
      {{0, 0}, oneDegree, 180, {-1, 0}},
      {{10, 20}, 0, 123, {10, 20}},
      {{0, 179.5}, oneDegree, 90, {0, -179.5}},    // east across the date line
      {{0, -179.5}, oneDegree, 270, {0, -180.5}},  // west of -180 stays below -180
  };
  for (const Case& c : cases) {
    double lat = -999, lon = -999;
    vt::DestinationPoint(c.from.lat, c.from.lon, c.distance, c.course, &lat, &lon);
    EXPECT_NEAR(lat, c.to.lat, 1e-6) << c.from.lat << "," << c.from.lon << " " << c.course;
    EXPECT_NEAR(lon, c.to.lon, 1e-6) << c.from.lat << "," << c.from.lon << " " << c.course;
  }
  // The point 500 km out along a course lies 500 km (on the same sphere) from the start.
  double lat = 0, lon = 0;
  vt::DestinationPoint(kEGLL.lat, kEGLL.lon, 500000.0, 287.93, &lat, &lon);
  double course = 0;
  double nm = vt::GreatCircle(&course, kEGLL.lat, kEGLL.lon, lat, lon);
  // Metres divided by the radius give the angle in radians, and the factor 10800 / pi turns
  // radians into minutes of arc, which are nautical miles here: about 269.49.
  EXPECT_NEAR(nm, 500000.0 / 6378137.0 * 3437.7467707849396, 0.01);
}

TEST(Geodesy, WindComponents) {
  struct Case {
    int heading, direction, speed;
    double along, across;
  };
  // Both parts follow from direction minus heading: along is speed times the cosine, across is
  // speed times the sine. For 45 and 105 the angle is 60 degrees, so a speed of 20 gives 10 along
  // and 17.3205 across. A direction left of the heading makes across negative.
  const Case cases[] = {{360, 360, 20, 20, 0}, {90, 180, 10, 0, 10},  {90, 0, 10, 0, -10},
                        {90, 270, 15, -15, 0}, {45, 105, 20, 10, 17.3205}, {0, 0, 0, 0, 0}};
  for (const Case& c : cases) {
    double along = -1, across = -1;
    EXPECT_EQ(vt::ResolveWindVector(c.heading, c.direction, c.speed, &along, &across), 1);
    EXPECT_NEAR(along, c.along, 1e-4) << c.heading << " " << c.direction;
    EXPECT_NEAR(across, c.across, 1e-4) << c.heading << " " << c.direction;
  }
}

TEST(Geodesy, AngleDifferences) {
  struct Case {
    int a, b, abs, heading;
  };
  // The result is the shorter way round the circle, without a sign: 350 and 10 are 340 apart one
  // way, so 20 is expected.
  const Case cases[] = {{350, 10, 20, 20}, {10, 350, 20, 20}, {0, 180, 180, 180}, {90, 90, 0, 0},
                        {0, 270, 90, 90},  {270, 0, 90, 90},  {0, 181, 179, 179}, {359, 0, 1, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(vt::AbsAngleDiff(c.a, c.b), c.abs) << c.a << " " << c.b;
    EXPECT_EQ(vt::HeadingDifference(c.a, c.b), c.heading) << c.a << " " << c.b;
  }
  // Inputs outside 0 to 360 are accepted: -10 and 370 lie 380 apart, which is one turn and 20
  // degrees.
  EXPECT_EQ(vt::AbsAngleDiff(-10, 370), 20);
}

TEST(Geodesy, WindQuadrant) {
  struct Case {
    int a, b, quadrant;
  };
  // The rows probe the limits of a minus b taken round the circle: 45 and 315 still give 1, 136
  // and 225 give -1, and 46, 135, 226 and 314 give 0. Since 135 and 225 differ in result, the
  // order of the arguments matters.
  const Case cases[] = {{100, 90, 1}, {270, 90, -1}, {180, 90, 0}, {90, 100, 1}, {45, 0, 1},
                        {46, 0, 0},   {135, 0, 0},   {136, 0, -1}, {225, 0, -1}, {226, 0, 0},
                        {315, 0, 1},  {314, 0, 0},   {0, 0, 1},    {0, 45, 1},   {0, 180, -1}};
  for (const Case& c : cases) EXPECT_EQ(vt::WindQuadrant(c.a, c.b), c.quadrant) << c.a << " " << c.b;
}

TEST(Geodesy, DensityAltitude) {
  struct Case {
    double pressure, temperature, elevation;
    int feet;
  };
  // The unit of pressure is told by its size. The rows fit elevation + 1000 * (29.92 - inches) +
  // 120 * (temperature - 15), cut toward zero: 5000 + 0 + 120 * 20 = 7400, and 0.5 - 20080 =
  // -20079.5 gives -20079.
  const Case cases[] = {{29.92, 15, 0, 0},        {1013.25, 15, 0, -1},   {101325, 25, 1000, 2198},
                        {30.42, 5, 500, -1200},   {29.92, 35, 5000, 7400}, {50, 15, 0.5, -20079}};  // 50 is still inches
  for (const Case& c : cases) EXPECT_EQ(vt::DensityAltitude(c.pressure, c.temperature, c.elevation), c.feet) << c.pressure;
}

TEST(Geodesy, RunwayDistanceFactor) {
  EXPECT_NEAR(vt::RunwayDistanceFactor(5000, 100000, 100000, 15, 0, 29.92), 5000.0, 0.01);  // standard day
  // Doubling the third argument against the second multiplies the distance by 3.4822, which is 2
  // to the power 1.8.
  EXPECT_NEAR(vt::RunwayDistanceFactor(5000, 100000, 200000, 15, 0, 29.92), 17411.01, 0.01);
  EXPECT_NEAR(vt::RunwayDistanceFactor(5000, 100000, 100000, 15, 0, 29.42), 5000.0 * 29.92 / 29.42, 0.01);
  EXPECT_GT(vt::RunwayDistanceFactor(5000, 100000, 100000, 35, 5000, 29.92), 5000.0 * 1.2);
  // Exactly 0.0 marks inputs that cannot be used, so a caller has to test for it before taking the
  // result as a distance.
  EXPECT_EQ(vt::RunwayDistanceFactor(99, 100000, 100000, 15, 0, 29.92), 0.0);
  EXPECT_EQ(vt::RunwayDistanceFactor(5000, 99, 100000, 15, 0, 29.92), 0.0);
  EXPECT_EQ(vt::RunwayDistanceFactor(5000, 100000, 100000, 15, 0, 0), 0.0);  // no altimeter setting
}

}  // namespace
