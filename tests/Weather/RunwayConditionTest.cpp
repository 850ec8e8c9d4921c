// Runway condition levels from the weather, their validity by intensity and runway, the decay of a
// level and the braking reports with their voices.
#include <string>

#include "Device/MessageQueue.h"
#include "Weather/RunwayCondition.h"
#include "tests/Weather/WeatherFixture.h"

namespace {

// Checks how precipitation, intensity and temperature become a runway condition level, how long
// that level holds, how it decays and which braking report it posts. Three invented airports in
// AirportTable supply the runway lengths that steer the validity. Level and timer live in the
// shared vt::RunwayCondition, which the base SetUp resets, and reports land in vt::MessageQueue,
// which is emptied before and after each test because the reports are counted there.
class RunwayConditions : public wxtest::WeatherWorld {
 protected:
  void SetUp() override {
    WeatherWorld::SetUp();
    vt::ResetMessageQueueState();
    vt::AirportTable.Count = 3;
    const struct {
      const char* icao;
      int longest, hard;
    } airports[] = {{"KSHT", 5000, 5000}, {"KLNG", 12000, 12000}, {"KMID", 8000, 0}};
    // The order of the rows matters: the validity test names its airports by index, 0 for the
    // short runway, 1 for the long one and 2 for the one without a hard runway.
    for (int i = 0; i < 3; ++i) {
      std::snprintf(vt::AirportTable.Icao[i], vt::kIcaoSize, "%s", airports[i].icao);
      vt::AirportTable.Rwy[i] = static_cast<uint16_t>(airports[i].longest);
      vt::AirportTable.HardRwy[i] = static_cast<uint16_t>(airports[i].hard);
    }
  }
  void TearDown() override {
    vt::ResetMessageQueueState();
    WeatherWorld::TearDown();
  }
};

TEST_F(RunwayConditions, LevelsFromPrecipitation) {
  // Heavy intensity lies one level above the lighter one of the same kind, and frost lifts rain
  // sharply: moderate rain gives 1 at 10 degrees but 4 at 0. Both ' ' and 'N' mean no
  // precipitation.
  struct {
    char precipitation, intensity;
    int temperature, level;
  } cases[] = {{' ', ' ', 10, 0}, {'N', ' ', 10, 0}, {'R', 'M', 10, 1}, {'R', 'H', 10, 2}, {'R', 'M', 0, 4},
               {'R', 'H', -2, 5}, {'H', 'M', 10, 2}, {'S', 'L', -5, 3}, {'S', 'H', -5, 4}, {'F', 'L', -1, 4},
               {'F', 'H', -1, 5}};
  for (const auto& c : cases)
    EXPECT_EQ(vt::RunwayLevelFromWeather(c.precipitation, c.intensity, c.temperature), c.level)
        << c.precipitation << c.intensity << " " << c.temperature;
}

TEST_F(RunwayConditions, ValidityByIntensityAndRunway) {
  struct {
    int airport;
    char intensity;
    int startLevel, newLevel;
    char precipitation;
    int level, timer;
  } cases[] = {
      {0, 'M', 0, 3, 'S', 3, 999999},  // a 5000 ft runway keeps its level
      {1, 'H', 0, 4, 'S', 4, 21600},   // 12000 ft, heavy: 43200 halved
      {2, 'M', 1, 1, 'R', 1, 21600},   // 8000 ft, soft: as it is
      {2, 'D', 0, 1, 'R', 1, 43200},
      {2, 'M', 2, 4, 'R', 2, 21600},   // fair stays fair
      {2, 'M', 5, 1, 'R', 3, 21600},   // nil drops by 1 and once more above 3
      {2, 'M', 3, 1, 'R', 2, 21600},
      {2, 'M', 1, 4, ' ', 0, 21600},   // no precipitation: down by one
  };
  for (const auto& c : cases) {
    int32_t level = c.startLevel, timer = 0;
    vt::GadrConditionTimer(&level, &timer, c.airport, c.newLevel, c.intensity, c.precipitation);
    EXPECT_EQ(level, c.level) << c.airport << " " << c.startLevel;
    EXPECT_EQ(timer, c.timer) << c.airport << " " << c.startLevel;
  }
}

TEST_F(RunwayConditions, TheDestinationsLevelFollowsItsWeather) {
  vt::ProfileSettings.HazardRwy = 1;
  std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KLNG");
  vt::DestinationWeather.precipitation = 'S';
  vt::DestinationWeather.intensity = 'H';
  vt::DestinationWeather.temperature = -4;
  vt::UpdateRunwayCondition();
  EXPECT_EQ(vt::RunwayCondition.level, 4);
  // This is 16200. The direct call above gives 21600 for the same airport, intensity and level, so
  // the stored timer is the mean of that value and its half.
  EXPECT_EQ(vt::RunwayCondition.timer, (21600 + 10800) / 2);
  EXPECT_EQ(vt::RunwayCondition.contamination, 4);
  // Still valid: unchanged; run out: down by one, and once more above 2.
  vt::UpdateRunwayCondition();
  EXPECT_EQ(vt::RunwayCondition.level, 4);
  // The heavy snow is still reported, yet a timer that has run out lowers the level, 4 to 3 to 2,
  // instead of working out 4 again.
  vt::RunwayCondition.timer = 0;
  vt::UpdateRunwayCondition();
  EXPECT_EQ(vt::RunwayCondition.level, 2);
  // Dry, or runway hazards off: nothing.
  vt::DestinationWeather.precipitation = ' ';
  vt::UpdateRunwayCondition();
  EXPECT_EQ(vt::RunwayCondition.level, 0);
  EXPECT_EQ(vt::RunwayCondition.timer, 0);
  vt::DestinationWeather.precipitation = 'S';
  // Heavy snow would give level 4 again, so the 0 below comes from this switch alone.
  vt::ProfileSettings.HazardRwy = 0;
  vt::UpdateRunwayCondition();
  EXPECT_EQ(vt::RunwayCondition.level, 0);
}

TEST_F(RunwayConditions, BrakingReports) {
  // Neighbouring rows must differ in level, because a repeated level posts nothing and the count
  // of posted messages would no longer fit. Phase 0 words the advice for takeoff, phase 1 for
  // landing.
  struct {
    int level, phase;
    const char* line1;
    const char* line2;
  } cases[] = {
      {2, 0, "TAXI/RUNWAYS RPTED BRKING FAIR", "USE CAUTION ON TAXI OUT/TAKEOFF"},
      {3, 0, "TAXI/RUNWAYS RPTED BRKING MEDIUM", "USE CAUTION ON TAXI OUT/TAKEOFF"},
      {4, 1, "TAXI/RUNWAYS RPTED BRKING *POOR*", "USE CAUTION ON LANDING/TAXI IN"},
      {5, 1, "TAXI/RUNWAYS RPTED *NIL BRAKING*", "EXTREME CAUTION ON LANDING/TAXI IN"},
      {6, 1, "RUNWAY CONTAMINATION RPTED", "USE CAUTION ON LANDING/TAXI IN"},
      {1, 1, "TAXI/RUNWAYS RPTED BRKING GOOD", "PROCEED NORMALLY WITH LANDING/TAXI IN"},
  };
  int posted = 0;
  for (const auto& c : cases) {
    vt::RunwayCondition.level = c.level;
    char text[64] = "";
    ASSERT_EQ(vt::BrakingReport(c.phase, text, sizeof text), 1) << c.level;
    EXPECT_STREQ(text, c.line1);
    ++posted;
    ASSERT_EQ(vt::MessageQueue.Count, posted);
    EXPECT_STREQ(vt::MessageQueue.Entries[posted - 1].Line1, c.line1);
    EXPECT_STREQ(vt::MessageQueue.Entries[posted - 1].Line2, c.line2);
  }
  // The same level again, or good after good: no message.
  EXPECT_EQ(vt::BrakingReport(1), 0);
  // After a reset no worse level has gone before, so even the first good one stays silent. In the
  // table above, good was posted because it followed level 6.
  vt::ResetRunwayConditionState();
  vt::RunwayCondition.level = 1;
  EXPECT_EQ(vt::BrakingReport(0), 0);
  EXPECT_EQ(vt::BrakingReport(0), 0);
  EXPECT_EQ(vt::MessageQueue.Count, posted);
}

}  // namespace
