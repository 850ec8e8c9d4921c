// Holdover times from the fluid table, the ground-icing value from the conditions table and the
// icing test of the ambient conditions.
#include <string>

#include "Monitor/MonitorState.h"
#include "Monitor/PendingMonitor.h"
#include "Platform/Api/Random.h"
#include "Weather/IcingAdvisories.h"
#include "WorldData/PendingAircraft.h"
#include "tests/Weather/WeatherFixture.h"

namespace {

class Icing : public wxtest::WeatherWorld {
 protected:
  void SetUp() override {
    WeatherWorld::SetUp();
    vt::ResetIcingAdvisoryState();
    vt::DeicingHoldoverTime = -1;
    vt::MonitorStage = 0;
  }
  void TearDown() override {
    vt::DeicingHoldoverTime = -1;
    vt::MonitorStage = 0;
    WeatherWorld::TearDown();
  }
  void Config(const char* name, const std::string& text) {
    ASSERT_TRUE(ts::WriteFile(root + "Valtorine\\Config\\" + name, text));
  }
  std::string ConfigPath(const char* name) { return root + "Valtorine\\Config\\" + name; }
  bool Logged(const std::string& text) { return Log().find(text) != std::string::npos; }
  static void Ambient(char precipitation, int temperature, int state = vt::kNoIcing) {
    vt::AmbientCondition.precipitation = precipitation;
    vt::AmbientCondition.outsideTemperature = temperature;
    vt::AmbientCondition.state = state;
  }
};

constexpr const char* kHotTable =
    "; condition, tmin, tmax, mix, I min/max, II min/max, III min/max, IV min/max\n"
    "Snow/Grains/Pellets,-3,0,100,6,11,20,40,10,20,35,70\n"
    "Snow/Grains/Pellets,-3,0,100,1,1,1,1,1,1,1,1\n"  // a later line that also matches: never read
    "Freezing Fog,-14,-4,75,8,13\n";                     // only type I given

TEST_F(Icing, HoldoverFromTheFluidTable) {
  Config("HOT.cfg", kHotTable);
  struct {
    const char* condition;
    int fluid, second, mix, temperature;
    char intensity;
    int minutes;
  } cases[] = {
      {"Snow/Grains/Pellets", 2, 0, 100, -1, 'M', 30},  // the midpoint of 20..40
      {"Snow/Grains/Pellets", 2, 0, 100, -1, 'H', 20},  // heavy: the minimum
      {"Snow/Grains/Pellets", 2, 0, 100, -1, 'S', 20},
      {"Snow/Grains/Pellets", 2, 0, 100, -1, 'L', 40},  // light: the maximum
      {"snow/grains/pellets", 1, 4, 100, 0, 'L', 70},   // the longer of the two fluids
      {"Snow/Grains/Pellets", 2, 0, 75, -1, 'M', 20},   // no line for the mix
      {"Snow/Grains/Pellets", 2, 0, 100, 1, 'M', 20},   // nor for the temperature
      {"Freezing Fog", 1, 0, 75, -10, 'M', 10},
      {"Freezing Fog", 2, 0, 75, -10, 'M', 0},          // type II has no column on that line
      {"Snow/Grains/Pellets", 6, 0, 100, -1, 'M', 0},   // type 6 reads no column
      {"Snow/Grains/Pellets", 0, 0, 100, -1, 'M', 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(vt::HOT(c.condition, c.fluid, c.second, c.mix, c.temperature, c.intensity), c.minutes)
        << c.condition << " " << c.fluid << "/" << c.second << " " << c.mix << "% " << c.temperature << " " << c.intensity;
  EXPECT_TRUE(Logged("HOT(Match):30, C:Snow/Grains/Pellets, D:2, A:0, M:100, T:-1, I:M"));
  EXPECT_TRUE(Logged("HOT(NoMatch):20, C:Snow/Grains/Pellets, D:2, A:0, M:75, T:-1, I:M"));
}

TEST_F(Icing, ManualFluidUsesTheConditionTable) {
  struct {
    const char* condition;
    int fluid, second, mix;
    int minutes;
  } cases[] = {
      {"Freezing Fog", 5, 0, 75, 13},  {"Freezing Fog", 5, 0, 100, 25}, {"No icing", 0, 5, 100, 30},
      {"Active Frost", 5, 2, 100, 25}, {"Freezing Drizzle", 5, 0, 100, 15}, {"Light Freezing Rain", 5, 0, 50, 6},
      {"Other", 5, 0, 100, 5},         {"Rain on CSW", 5, 0, 100, 20},  {"Snow/Grains/Pellets", 5, 0, 100, 20},
  };
  // No HOT.cfg: the manual table needs none.
  for (const auto& c : cases)
    EXPECT_EQ(vt::HOT(c.condition, c.fluid, c.second, c.mix, -5, 'M'), c.minutes) << c.condition << " " << c.mix;
  EXPECT_TRUE(Logged("HOT(Manual):13, C:Freezing Fog, D:5, A:0, M:75, T:-5, I:M"));
  // A fluid from the table without the table: no holdover.
  EXPECT_EQ(vt::HOT("Freezing Fog", 2, 0, 100, -5, 'M'), -1);
  EXPECT_TRUE(Logged("HOT.cfg not found (" + ConfigPath("HOT.cfg") + ")"));
}

TEST_F(Icing, GroundIcingFromTheConditionsTable) {
  Config("Ice.cfg",
         "; condition, precip, time, tmin, tmax, wind, humidity, result\n"
         "Active Frost,N,0-859,-30,15,0-12,60-100,8000-16000\n"
         "Snow/Grains/Pellets,?,0-2359,-9,9,0-15,0-100,20000\n");
  vplat::SeedRand(7);
  const int frost = vt::GII("Active Frost", 'N', 700, 2, 5, 80);  // frost ices the aircraft above 0 C
  EXPECT_GE(frost, 8000);
  EXPECT_LT(frost, 16000 * 105 / 100);
  vplat::SeedRand(7);
  EXPECT_EQ(vt::GII("Active Frost", 'N', 700, 2, 5, 80), frost);  // the same draws, the same value
  EXPECT_TRUE(Logged("Ground ice may be possible now."));
  EXPECT_TRUE(Logged("GII() i:N t:700 t:2 w:5 h1:80 "));
  EXPECT_EQ(vt::GII("Active Frost", 'N', 1200, 2, 5, 80), 0);  // outside the time range
  EXPECT_EQ(vt::GII("Active Frost", 'R', 700, 2, 5, 80), 0);   // another precipitation code
  EXPECT_EQ(vt::GII("Active Frost", 'N', 700, 2, 13, 80), 0);  // too windy
  // '?' takes any precipitation; a single-number result adds at most 5 %.
  const int snow = vt::GII("Snow/Grains/Pellets", 'S', 2400, -2, 3, 150);  // time and humidity clamped
  EXPECT_GE(snow, 20000);
  EXPECT_LT(snow, 21000);
  EXPECT_TRUE(Logged("GII() i:S t:2359 t:-2 w:3 h1:100 "));
  // Above 0 C without frost or cold-soaked wings: too warm.
  EXPECT_EQ(vt::GII("Snow/Grains/Pellets", 'S', 1200, 1, 3, 80), 0);
  EXPECT_TRUE(Logged("Too warm for ground ice now."));
  ASSERT_EQ(vplat::FileDelete(ConfigPath("Ice.cfg").c_str()), 0);
  EXPECT_EQ(vt::GII("Snow/Grains/Pellets", 'S', 1200, -2, 3, 80), 0);
  EXPECT_TRUE(Logged("Ice.cfg not found (" + ConfigPath("Ice.cfg") + ")"));
}

TEST_F(Icing, IcingConditionsByPrecipitationAndTemperature) {
  struct {
    char precipitation;
    int temperature;
    int icing;
  } cases[] = {
      {'R', -30, 0}, {'R', -29, 1}, {'R', 6, 1}, {'R', 7, 0}, {'S', 9, 1}, {'S', 10, 0},
      {'N', 1, 1},   {'N', 2, 0},   {0, 1, 1},   {'S', 16, 0}, {'N', 16, 0},
  };
  for (const auto& c : cases) {
    Ambient(c.precipitation, c.temperature);
    EXPECT_EQ(vt::IcingConditions(), c.icing) << c.precipitation << " at " << c.temperature;
  }
  // Cold-soaked wings on the ground: any precipitation ices them up to 15 C.
  Ambient('R', 12, vt::kColdSoakedWings);
  EXPECT_EQ(vt::IcingConditions(), 1);
  Ambient('R', 16, vt::kColdSoakedWings);
  EXPECT_EQ(vt::IcingConditions(), 0);
  vt::MonitorStage = 4;  // airborne: the bands again, on the outside temperature of the update
  Ambient('R', 12, vt::kColdSoakedWings);
  vt::FlightSensors.ambientTemperature = 12;
  EXPECT_EQ(vt::IcingConditions(), 0);
  vt::FlightSensors.ambientTemperature = 1;  // dry and cold aloft
  EXPECT_EQ(vt::IcingConditions(), 1);
  vt::FlightSensors.ambientTemperature = 0;
  // A holdover running before take-off: none.
  vt::MonitorStage = 2;
  Ambient('S', -5);
  vt::DeicingHoldoverTime = 20;
  EXPECT_EQ(vt::IcingConditions(), 0);
  EXPECT_EQ(vt::GroundIcing(), 0);
  vt::IcingAdvisory.groundIcing = 12000;
  EXPECT_EQ(vt::GroundIcing(), 0);
  vt::DeicingHoldoverTime = -1;
  EXPECT_EQ(vt::GroundIcing(), 12000);
}

}  // namespace
