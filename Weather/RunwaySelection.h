// The favourable runways of an airport for the wind: each runway scored by its head- and crosswind,
// its length and its ILS, the better half kept best first (FavorableRunways, WorldData/Runways.h).
#pragma once

namespace vt {

// mode 1 take-off, else landing. 1, or 0 when the airport has no runways; fills FavorableRunways.
// Without a wind (direction and speed below 1), or when the last report is another station's, the
// airport's report is requested and its wind taken.
int SelectRunway(int mode, const char* icao, int windDirection, int windSpeed, int gust);

}  // namespace vt
