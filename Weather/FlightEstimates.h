// Quick estimates where no route computation is wanted: the minutes of a direct flight and of the
// direct leg to the alternate, the minimum and maximum planned altitudes, the cruise altitude of a
// direct flight, the landing-light altitude, the minutes allowed to the top of climb, the change
// of true airspeed with altitude, and the projected altitude. Minutes, feet and knots; integer
// steps unless said.
#pragma once

namespace vt {

// Result of the time estimates when the aircraft has no cruise speed.
constexpr int kNoCruiseSpeed = -3;

// Planned minutes of a direct flight of distance nm (stored as PlannedFlight.BlockMinutes, with
// the headwind and tailwind variants); kNoCruiseSpeed (logged) when the aircraft has no cruise
// speed. A missing climb rate counts as 700 ft/min, a missing climb or descent speed as half or
// three quarters of the cruise speed (the descent at most 290 knots).
int EstimateFlightTime(int distance, int groundMinutes, int cruiseAltitude);
// Direct minutes to the alternate (stored as PlannedFlight.AlternateBlockMinutes); logs them.
int EstimateAlternateTime(int distance, int groundMinutes, int altitude);
// The minimum and maximum planned altitudes of the flight. 0.
int PlanAltitudeLimits(int* minimum, int* maximum);
// The cruise altitude of a direct flight: odd thousands eastbound (course below 180), even
// westbound, above both airports' minimum safe altitude, at most the aircraft's cruise altitude.
int ChooseCruiseAltitude(int distance, int course, int departureIndex, int destinationIndex);
// Stores the landing-light altitude of the flight (PlannedFlight.LandingLightAltitude). Returns it.
int LandingLightAltitude();
// Stores the minutes allowed from take-off to the top of climb (PlannedFlight.TocMinutes); logs them.
int CLFT(int airportIndex, int baseMinutes);
// The along-track change of true airspeed between two altitudes, knots.
int WindAltitudeFactor(int altitude2, int trueAirspeed, int altitude1);
// The altitude projected minutes ahead from the current altitude and vertical speed, between the
// destination elevation and the highest altitude seen so far.
double ProjectedAltitude(double minutes);

// Forgets the highest altitude seen, for tests.
void ResetFlightEstimatesState();

}  // namespace vt
