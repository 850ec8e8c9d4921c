// The favourable runways of an airport for the wind (RunwaySelection.h).
#include "Weather/RunwaySelection.h"

#include <cmath>
#include <cstring>

#include "Foundation/Geodesy.h"
#include "Foundation/Options.h"
#include "Foundation/Tokenizer.h"
#include "Weather/MetarReport.h"
#include "Weather/WeatherSources.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Runways.h"

namespace vt {

// Ranks an airport's runways for the wind and writes the best ones, in order, to the shared
// FavorableRunways, which is cleared first so that a failed call leaves it empty. It loads the
// runway table if needed, settles the wind, scores each open and long enough runway, then
// repeatedly takes the highest score at or above the threshold. A return of 1 means the runways
// were loaded; Count may still be 0 if all were closed or too short.
int SelectRunway(int mode, const char* icao, int windDirection, int windSpeed, int gust) {
  FavorableRunways.Text[0] = 0;
  FavorableRunways.Count = 0;
  if (!icao) return 0;
  if (std::strcmp(RunwayTable.Icao, icao) != 0) LoadRunways(icao);
  // A failed load leaves the runways of another airport: none of them is this airport's.
  if (std::strcmp(RunwayTable.Icao, icao) != 0 || RunwayTable.Last < 0) return 0;

  if (std::strcmp(MetarReport.station, icao) != 0 || (windDirection < 1 && windSpeed < 1)) {
    RequestAcm(301, icao);
    windDirection = MetarReport.windDirection;
    windSpeed = MetarReport.windSpeed;
    gust = MetarReport.gust;
  }
  // A third of the gust excess is added: 10 knots gusting 25 counts as 15.
  if (gust > windSpeed) windSpeed = windSpeed + (gust - windSpeed) / 3;

  const bool takeoff = mode == 1;
  int score[kMaxRunways] = {};
  bool active[kMaxRunways] = {};
  int highest = 0, lowest = 0, scored = 0;
  for (int i = 0; i <= RunwayTable.Last; ++i) {
    const RunwayRec& r = RunwayTable.Entry[i];
    const int minimum = takeoff ? AircraftConfig.MIN_RUNWAY_TAKEOFF : AircraftConfig.MIN_RUNWAY_LANDING;
    // A configured minimum of 0 turns the length check off. Skipped runways stay inactive and do
    // not affect the threshold.
    if (std::strstr(r.Closed, takeoff ? "CT" : "CL") || (minimum > 0 && minimum > r.Length)) continue;
    double head = 0.0, cross = 0.0;
    ResolveWindVector(r.Heading, windDirection, windSpeed, &head, &cross);
    const int crossPart = static_cast<int>(std::trunc(std::fabs(cross + 0.5)));
    // Headwind counts double: 10 knots ahead, 5 across and 9000 ft give 20 - 5 + 18 = 33.
    int s = static_cast<int>(std::trunc(2.0 * head + 0.5)) - crossPart + r.Length / 500;
    if (r.Ils > 0.0f) {
      if (takeoff)
        s += 4;
      else
        s += 4 * (static_cast<int>(std::trunc(head + 0.5)) + OptionSettings.ILS_TAILWIND) +
             4 * (OptionSettings.ILS_CROSSWIND - crossPart);
    }
    score[i] = s;
    active[i] = true;
    // The first scored runway sets both bounds, so the initial zeros cannot distort them when all
    // scores are negative.
    if (scored == 0 || s > highest) highest = s;
    if (scored == 0 || s < lowest) lowest = s;
    ++scored;
  }
  // Midway between the extremes: scores from 20 to 60 keep 40 and above. It never exceeds the
  // highest score, so at least one scored runway survives.
  const int threshold = (highest + lowest) / 2;
  while (true) {
    int best = -1;
    for (int i = 0; i <= RunwayTable.Last; ++i) {
      if (active[i] && score[i] < threshold) active[i] = false;
      if (active[i] && (best < 0 || score[i] > score[best])) best = i;
    }
    if (best < 0) break;
    char name[24];
    RunwayOrientationText(RunwayTable.Entry[best].Id, name, sizeof name);
    if (FavorableRunways.Text[0]) AppendBounded(FavorableRunways.Text, " ", sizeof FavorableRunways.Text);
    AppendBounded(FavorableRunways.Text, name, sizeof FavorableRunways.Text);
    ++FavorableRunways.Count;
    // Retiring the chosen runway on each pass is what ends the loop.
    active[best] = false;
    // Above 3 knots, runways that WindQuadrant rates -1 against the one just chosen are dropped;
    // in lighter wind they stay in the list.
    if (windSpeed > 3) {
      for (int i = 0; i <= RunwayTable.Last; ++i)
        if (active[i] && WindQuadrant(RunwayTable.Entry[i].Heading, RunwayTable.Entry[best].Heading) == -1)
          active[i] = false;
    }
  }
  return 1;
}

}  // namespace vt
