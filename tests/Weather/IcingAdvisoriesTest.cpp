// Holdover times from the fluid table, the ground-icing value from the conditions table and the
// icing test of the ambient conditions.
#include <map>
#include <string>

#include "Device/MessageQueue.h"
#include "Monitor/MonitorState.h"
#include "Monitor/PendingMonitor.h"
#include "Platform/Api/Random.h"
#include "SimLink/GaugeModule.h"
#include "Weather/IcingAdvisories.h"
#include "Weather/RunwayCondition.h"
#include "Weather/WeatherSources.h"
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

namespace {

// The simulator's ambient variables, answered from a table.
std::map<std::string, double>& AmbientVars() {
  static std::map<std::string, double> vars;
  return vars;
}
int32_t AmbientCalculator(const char* code, double* value, int32_t* integer, const char**) {
  auto it = AmbientVars().find(code ? code : "");
  const double v = it == AmbientVars().end() ? 0.0 : it->second;
  if (value) *value = v;
  if (integer) *integer = static_cast<int32_t>(v);
  return 1;
}

class Ambient : public Icing {
 protected:
  void SetUp() override {
    Icing::SetUp();
    panels_.executeCalculatorCode = AmbientCalculator;
    ImportTable.panels.pointer = &panels_;
    Set(2, 12, 9999, 1, 12 * 3600);
    vt::AirportTable.Count = 2;
    const struct {
      const char* icao;
      double lat;
    } airports[] = {{"KDEP", 40.0}, {"KDST", 45.0}};
    for (int i = 0; i < 2; ++i) {
      std::snprintf(vt::AirportTable.Icao[i], vt::kIcaoSize, "%s", airports[i].icao);
      vt::AirportTable.Lat[i] = airports[i].lat;
      vt::AirportTable.Lon[i] = -100.0;
      vt::AirportTable.Rwy[i] = 8000;
      vt::AirportTable.Alt[i] = 1000;
    }
    std::snprintf(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KDEP");
    std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KDST");
    vt::ProfileSettings.HazardRwy = 1;
  }
  void TearDown() override {
    ImportTable.panels.pointer = nullptr;
    vt::OptionSettings.SNOWTAR_INFLUENCES_BRAKING = 0;
    vt::ProfileSettings.HazardRwy = 0;
    vt::FlightSensors = vt::FlightSensorsRec{};
    Icing::TearDown();
  }
  static void Set(int precip, int wind, int visibility, int temperature, int localSeconds) {
    AmbientVars() = {{"(A:AMBIENT PRECIP STATE,enum)", precip},
                     {"(A:AMBIENT WIND VELOCITY,knots)", wind},
                     {"(A:AMBIENT WIND DIRECTION,degrees)", 270},
                     {"(A:AMBIENT VISIBILITY,meters)", visibility},
                     {"(A:AMBIENT TEMPERATURE,celsius)", temperature},
                     {"(E:LOCAL TIME,seconds)", localSeconds}};
  }
  // A fresh decoded report of a station (no request goes out for it).
  static void Report(const char* station, const char* text) {
    std::snprintf(vt::MetarText, sizeof vt::MetarText, "%s", text);
    std::snprintf(vt::MetarStation, sizeof vt::MetarStation, "%s", station);
    ASSERT_EQ(vt::ParseMetar(0), 1);
    std::snprintf(vt::MetarText, sizeof vt::MetarText, "%s", text);
    vt::StampFauxMetarTime();
  }
  // The aircraft airborne at a distance north of the destination.
  static void Airborne(double nm) {
    vt::MonitorStage = 4;
    vt::FlightSensors.onGround = 0;
    vt::FlightSensors.latitude = 45.0 + nm / 60.0;
    vt::FlightSensors.longitude = -100.0;
  }
  vplat::PanelServices panels_{};
};

TEST_F(Ambient, TheIcingStateOfTheAmbientWeather) {
  struct {
    int precip, wind, visibility, temperature, hour;
    int state;
  } cases[] = {
      {2, 12, 9999, 1, 7, vt::kActiveFrost},   {2, 12, 9999, 1, 12, vt::kNoIcing},
      {2, 12, 9999, 1, 19, vt::kActiveFrost},  {2, 12, 9999, 3, 7, vt::kNoIcing},
      {2, 9, 2600, 2, 12, vt::kFreezingFog},   {2, 10, 2600, 2, 12, vt::kNoIcing},
      {2, 9, 2601, 2, 12, vt::kNoIcing},       {4, 5, 9999, -1, 12, vt::kLightFreezingRain},
      {8, 5, 9999, 4, 12, vt::kSnowGrainsPellets}, {4, 5, 9999, 5, 12, vt::kOtherIcing},
      {4, 5, 9999, 10, 12, vt::kNoIcing},
  };
  for (const auto& c : cases) {
    Set(c.precip, c.wind, c.visibility, c.temperature, c.hour * 3600);
    vt::ReadAmbientWeather();
    EXPECT_EQ(vt::AmbientCondition.state, c.state) << c.precip << " " << c.wind << " kt " << c.visibility << " m "
                                                   << c.temperature << " C " << c.hour << "h";
    EXPECT_STREQ(vt::AmbientCondition.stateName, vt::AmbientStateName(c.state));
    EXPECT_EQ(vt::AmbientCondition.outsideTemperature, c.temperature);
  }
  // Freezing fog reported by the departure, whatever the ambient values.
  Report("KDEP", "KDEP 031650Z 27015KT 9999 FZFG OVC004 M01/M02 A2992");
  Set(2, 15, 9999, 5, 12 * 3600);
  vt::ReadAmbientWeather();
  EXPECT_EQ(vt::AmbientCondition.state, vt::kFreezingFog);
}

TEST_F(Ambient, TheReportOfTheAirportAtHandFillsTheWeatherFields) {
  Report("KDST", "KDST 031650Z 18025KT 2SM -SN OVC008 M04/M06 A2965");
  Set(2, 5, 20000, 12, 12 * 3600);
  Airborne(50);
  vt::ReadAmbientWeather();
  const vt::AmbientConditionRec& a = vt::AmbientCondition;
  EXPECT_STREQ(a.station, "KDST");
  EXPECT_EQ(a.windDirection, 180);
  EXPECT_EQ(a.windSpeed, 25);
  EXPECT_DOUBLE_EQ(a.visibilitySm, 2.0);
  EXPECT_EQ(a.ceiling, 800);
  EXPECT_EQ(a.altimeter, 2965);
  EXPECT_EQ(a.temperature, -4);
  EXPECT_EQ(a.fieldElevation, 1000);
  EXPECT_EQ(a.intensity, 'L');
  EXPECT_EQ(a.outsideTemperature, 12);  // the icing state stays the aircraft's own
  // Before take-off the departure's report is the one: the destination's is not taken for it.
  vt::MonitorStage = 2;
  vt::ReadAmbientWeather();
  EXPECT_STREQ(a.station, "");
  EXPECT_EQ(a.windSpeed, 5);
  EXPECT_EQ(a.temperature, 12);
}

TEST_F(Ambient, GadrByAuthorityDistanceAndRunwayReport) {
  vt::ProfileSettings.HazardRwy = 0;
  EXPECT_EQ(vt::GADR(), 1);
  EXPECT_EQ(vt::Gadr.timer, 0);
  EXPECT_TRUE(Logged("GADR Not Authorized"));
  vt::ProfileSettings.HazardRwy = 1;

  Airborne(21);
  EXPECT_EQ(vt::GADR(), 1);
  EXPECT_EQ(vt::Gadr.timer, 10);
  EXPECT_TRUE(Logged("GADR Too Far-10"));

  // Within 20 NM: the destination's runway report only with the option.
  Airborne(15);
  Report("KDST", "KDST 031650Z 18010KT 9999 -SN OVC020 M04/M06 Q1009 R24/450292");
  const int reported = vt::ReportedBrakingClass;
  ASSERT_GT(reported, 1);
  Set(8, 10, 9999, -4, 12 * 3600);
  vt::AmbientCondition.valid = 0;
  vt::OptionSettings.SNOWTAR_INFLUENCES_BRAKING = 1;
  EXPECT_EQ(vt::GADR(), reported);
  EXPECT_EQ(vt::Gadr.timer, 70);
  EXPECT_TRUE(Logged("GADR from SNOWTAR-70"));
  vt::OptionSettings.SNOWTAR_INFLUENCES_BRAKING = 0;
  vt::Gadr = vt::GadrRec{};
  EXPECT_EQ(vt::GADR(), 3);  // light snow from the ambient weather, read for the first time
  EXPECT_TRUE(Logged("GADR GAC-1"));
  EXPECT_TRUE(Logged("GADR = 3"));
  // The runway update near the destination copies the level; after the landing the report sets it.
  vt::Gadr = vt::GadrRec{};
  vt::RunwayCondition.timer = 0;
  vt::UpdateRunwayCondition();
  EXPECT_EQ(vt::RunwayCondition.level, 3);
  EXPECT_EQ(vt::RunwayCondition.contamination, 3);
  vt::OptionSettings.SNOWTAR_INFLUENCES_BRAKING = 1;
  vt::Gadr = vt::GadrRec{};
  vt::UpdateRunwayCondition();
  EXPECT_EQ(vt::RunwayCondition.contamination, reported);
  vt::OptionSettings.SNOWTAR_INFLUENCES_BRAKING = 0;
  vt::MonitorStage = 5;
  EXPECT_EQ(vt::GADR(), reported);
  EXPECT_EQ(vt::Gadr.timer, 30);
  EXPECT_TRUE(Logged("GADR from SNOWTAR-30"));
}

TEST_F(Ambient, TheGatesDrawThresholdByTemperature) {
  struct {
    int temperature, threshold;
  } cases[] = {{16, 0}, {15, 5}, {11, 5}, {10, 8}, {9, 8}, {7, 21}, {5, 41}, {3, 81}, {1, 96}, {0, 101}, {-20, 101}};
  for (const auto& c : cases) EXPECT_EQ(vt::IcingDrawThreshold(c.temperature), c.threshold) << c.temperature;
}

TEST_F(Ambient, TheGateAssessmentAndTheRepeatedAdvisory) {
  Config("Ice.cfg", "Active Frost,N,0-859,-30,15,0-20,0-100,12000\n");
  vt::ResetMessageQueueState();
  Set(2, 12, 9999, -2, 7 * 3600);  // frost at 07:00: at -2 C the draw always ices
  vt::ReadAmbientWeather();
  vplat::SeedRand(3);
  vt::InitialIcingAdvisory();
  EXPECT_EQ(vt::IcingAdvisory.assessed, 1);
  EXPECT_GE(vt::GroundIcing(), 12000);
  EXPECT_LT(vt::GroundIcing(), 12600);
  EXPECT_TRUE(Logged("Initial Icing: Ground: "));
  EXPECT_TRUE(Logged("OAT: -2 Precip: N Ambient Condition: Active Frost"));
  EXPECT_STRNE(vt::PendingReply.Line1, "BEWARE POSSIBLE AIRFRAME ICING");  // the first call only assesses
  vt::PendingReply.Pending = 0;
  // Later calls advise once above 5000: the warning, then the suggestion once it has gone out.
  vt::OptionSettings.DeiceSuggestIceLevel = 10;
  vt::InitialIcingAdvisory();
  EXPECT_STREQ(vt::PendingReply.Line1, "BEWARE POSSIBLE AIRFRAME ICING");
  EXPECT_STREQ(vt::PendingReply.Line2, "EXPEDITE DEPARTURE IF POSSIBLE");
  EXPECT_GE(vt::PendingReply.Delay, 35);
  EXPECT_LE(vt::PendingReply.Delay, 84);
  vt::PostPendingIcingMessage();
  EXPECT_STREQ(vt::PendingReply.Line1, "BEWARE POSSIBLE AIRFRAME ICING");  // still waiting
  vt::PendingReply.Pending = 0;
  vt::PostPendingIcingMessage();
  EXPECT_STREQ(vt::PendingReply.Line1, "SUGGEST DEICING PROC IF AVAIL");
  vt::PendingReply.Pending = 0;
  vt::InitialIcingAdvisory();
  EXPECT_EQ(vt::PendingReply.Pending, 0);  // once only
  // Below the ground-ice limit the crew is asked to expedite instead.
  vt::ResetIcingAdvisoryState();
  vt::IcingAdvisory.assessed = 1;
  vt::IcingAdvisory.groundIcing = 6000;
  vt::OptionSettings.DeiceSuggestIceLevel = 9999;
  vt::InitialIcingAdvisory();
  vt::PendingReply.Pending = 0;
  vt::PostPendingIcingMessage();
  EXPECT_STREQ(vt::PendingReply.Line1, "EXPEDITE DEP OR CONSIDER DEICE");
  vt::OptionSettings.DeiceSuggestIceLevel = 9999;
  vt::ResetMessageQueueState();
}

// The monitor's cold-soak value, fed directly: x 6, and x 10 from 10001 on.
TEST_F(Ambient, ColdSoakedWingsFromTheColdSoakValue) {
  struct {
    int coldSoak, precip, value, state;
  } cases[] = {{1000, 2, 6000, vt::kColdSoakedWings}, {10001, 2, 100010, vt::kColdSoakedWings},
               {2000, 4, 12000, vt::kRainOnColdSoakedWings}, {1, 2, 0, vt::kNoIcing}};
  for (const auto& c : cases) {
    vt::ResetIcingAdvisoryState();
    vt::IcingAdvisory.coldSoak = c.coldSoak;
    Set(c.precip, 12, 9999, 1, 12 * 3600);
    vt::ReadAmbientWeather();
    vplat::SeedRand(99);
    vt::InitialIcingAdvisory();
    if (c.value) {
      EXPECT_EQ(vt::IcingAdvisory.groundIcing, c.value) << c.coldSoak;
    }
    EXPECT_EQ(vt::AmbientCondition.state, c.state) << c.coldSoak;
  }
}

}  // namespace
