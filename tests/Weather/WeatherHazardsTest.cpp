// Hazard advisories and the hold levels they raise, the flight category, the short weather line
// and the hazards-aloft lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "Foundation/Options.h"
#include "WorldData/AirlineConfig.h"
#include "tests/Weather/WeatherFixture.h"

namespace {

using wxtest::WeatherWorld;

// Follows weather from a decoded METAR to the advisories and hold levels it raises, and tests the
// flight category and the short display lines. Check decodes a report with ParseMetar and passes
// it to WeatherWarnings, which appends texts to vt::WarningList and raises the departure hold for
// KBOS or the arrival hold for KJFK. List and hold levels outlast a call, so tests that run
// several cases clear them in between. The display tests skip the METAR: they fill
// AmbientCondition or HazardsAloftValues directly and compare the finished lines.
class Hazards : public WeatherWorld {
 protected:
  void SetUp() override {
    WeatherWorld::SetUp();
    std::snprintf(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KBOS");
    std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KJFK");
    vt::AirlineConfig.LANDCEILING = 400;
    vt::AirlineConfig.LANDMAXWIND = 30;
  }
  // Decodes a report as a weather source leaves it and counts its hazards (no airport index:
  // the result is the number of texts added).
  int Check(const char* metar, int airportIndex = -1) {
    std::snprintf(vt::MetarText, sizeof vt::MetarText, "%s", metar);
    std::snprintf(vt::MetarStation, sizeof vt::MetarStation, "%.4s", metar);
    // An ASSERT cannot be used in a function that returns a value, so a failed decode is recorded
    // here and the warnings still run.
    EXPECT_EQ(vt::ParseMetar(1), 1) << metar;
    return vt::WeatherWarnings(vt::MetarStation, airportIndex);
  }
  std::string Texts() {
    std::string all;
    for (int i = 0; i < vt::WarningList.count; ++i) all += std::string(vt::WarningList.text[i]) + "\n";
    return all;
  }
};

TEST_F(Hazards, GustsGiveTheirTextAndRaiseTheHoldOfTheirAirport) {
  // A gust of 20 knots only warns, 47 raises the hold to 8, 48 to 11 and 74 to 13. The last row
  // repeats 48 knots at KBOS, which moves the 11 to the departure side.
  struct Case {
    const char* metar;
    const char* text;
    int departureHold, arrivalHold;
  } cases[] = {
      {"KJFK 121851Z 31012G20KT 10SM CLR 18/06 A3021", "KJFK - WARNING Gusts of up to 20 knots reported.\n", 0, 0},
      {"KJFK 121851Z 31012G47KT 10SM CLR 18/06 A3021", "KJFK - DANGER Storm force gusts of up to 47 knots reported.\n", 0, 8},
      {"KJFK 121851Z 31012G48KT 10SM CLR 18/06 A3021", "KJFK - DANGER Storm force gusts of up to 48 knots reported.\n", 0, 11},
      {"KJFK 121851Z 31012G74KT 10SM CLR 18/06 A3021", "KJFK - DANGER Cyclone force gusts of up to 74 knots reported.\n", 0, 13},
      {"KBOS 121851Z 31012G48KT 10SM CLR 18/06 A3021", "KBOS - DANGER Storm force gusts of up to 48 knots reported.\n", 11, 0},
  };
  for (const Case& c : cases) {
    vt::ResetWarningCount();
    vt::DepartureHoldLevel = vt::ArrivalHoldLevel = 0;
    EXPECT_EQ(Check(c.metar), 1) << c.metar;
    EXPECT_EQ(Texts(), c.text);
    EXPECT_EQ(vt::DepartureHoldLevel, c.departureHold) << c.metar;
    EXPECT_EQ(vt::ArrivalHoldLevel, c.arrivalHold) << c.metar;
  }
}

TEST_F(Hazards, WindsAgainstTheLandingLimit) {
  // The limit of 30 counts as reached at 30 knots, while 29 gives no text. From 48 and 74 knots
  // the storm and cyclone texts take the place of the limit text.
  struct Case {
    const char* metar;
    const char* text;
  } cases[] = {
      {"KJFK 121851Z 31030KT 10SM CLR 18/06 A3021", "KJFK - DANGER Excessive wind speed (30 knots).\n"},
      {"KJFK 121851Z 31029KT 10SM CLR 18/06 A3021", ""},
      {"KJFK 121851Z 31048KT 10SM CLR 18/06 A3021", "KJFK - DANGER Steady storm force winds.\n"},
      {"KJFK 121851Z 31074KT 10SM CLR 18/06 A3021", "KJFK - DANGER Steady cyclone force winds.\n"},
  };
  for (const Case& c : cases) {
    vt::ResetWarningCount();
    Check(c.metar);
    EXPECT_EQ(Texts(), c.text) << c.metar;
  }
  // Below a high limit a gale still warns.
  vt::AirlineConfig.LANDMAXWIND = 50;
  vt::ResetWarningCount();
  Check("KJFK 121851Z 31040KT 10SM CLR 18/06 A3021");
  EXPECT_EQ(Texts(), "KJFK - DANGER Steady gale force winds.\n");
}

TEST_F(Hazards, VisibilityAndCeilingUseTheAirportWord) {
  // Both reports stay in the list because it is not cleared between them. OVC002 is 200 ft, under
  // the LANDCEILING of 400, but only the destination gets a ceiling text; RVRNO turns the
  // visibility caution into a warning.
  Check("KBOS 121851Z 31005KT 1/2SM FG OVC002 18/17 A3021 RMK RVRNO");
  Check("KJFK 121851Z 31005KT 1/2SM FG OVC002 18/17 A3021");
  EXPECT_EQ(Texts(),
            "KBOS - WARNING Low visibility reported and RVR is INOP.  Exercise EXTREME CAUTION on takeoff.\n"
            "KJFK - CAUTION Low visibility reported.  Check RVR before landing.\n"
            "KJFK - WARNING Ceiling reported below minimums.\n");  // the departure has no ceiling text
}

TEST_F(Hazards, CountedHazardsFollowTheFacilityFlags) {
  LoadAirport("KJFK");
  const int jfk = vt::FindAirport("KJFK");
  ASSERT_GE(jfk, 0);
  const char* metar = "KJFK 121851Z 31005KT 1/2SM FG OVC002 18/17 A3021 RMK PRESFR";
  // The flags are written by hand so that the counts do not depend on the airport database. With
  // an index the result counts the hazards left after the facilities are weighed, so it falls from
  // 3 to 1; with -1 it is the number of texts, still 3 although both flags are set.
  vt::AirportTable.Ils[jfk] = 0;
  vt::AirportTable.Tower[jfk] = 0;
  EXPECT_EQ(Check(metar, jfk), 3);  // visibility, ceiling, pressure
  vt::AirportTable.Tower[jfk] = 1;
  EXPECT_EQ(Check(metar, jfk), 2);  // a facility: visibility is not counted
  vt::AirportTable.Ils[jfk] = 1;
  EXPECT_EQ(Check(metar, jfk), 1);  // an approach: nor is the ceiling
  EXPECT_EQ(Check(metar, -1), 3);   // without an index: the texts added
}

TEST_F(Hazards, ThunderstormsLightningAshAndSurfaceConditions) {
  // One remark can change the outcome: a CB cloud with TSNO only gives the convection caution,
  // without a hold, while distant lightning alone also brings the thunderstorm text and hold 9.
  // Rain at 1 degree warns of severe icing, whereas the same temperature without precipitation and
  // with a 3 knot wind warns of frost. Ash raises the highest hold in the table, 15.
  struct Case {
    const char* metar;
    const char* texts;
    int arrivalHold;
  } cases[] = {
      {"KJFK 121851Z 31005KT 10SM TSRA BKN030CB 18/16 A3021", "KJFK - DANGER Thunderstorm activity in airport vicinity.\n", 9},
      {"KJFK 121851Z 31005KT 10SM BKN030CB 18/16 A3021 RMK TSNO",
       "KJFK - CAUTION Areas of convection possible near airport.\n", 0},
      {"KJFK 121851Z 31005KT 10SM SCT030 18/16 A3021 RMK LTG DSNT",
       "KJFK - DANGER Lightning activity in airport vicinity.\nKJFK - DANGER Thunderstorm activity in airport vicinity.\n", 9},
      {"KJFK 121851Z 31005KT 10SM VA SCT030 18/16 A3021", "KJFK - DANGER Volcanic ash in airport vicinity.\n", 15},
      {"KJFK 121851Z 31005KT 10SM -SN OVC030 M02/M04 A3021",
       "KJFK - CAUTION Snow conditions favor surface ice formation.\n", 0},
      {"KJFK 121851Z 31005KT 10SM -RA OVC030 01/00 A3021", "KJFK - DANGER Possible severe ground icing on surface.\n", 0},
      {"KJFK 121851Z 31003KT 10SM SCT030 01/00 A3021", "KJFK - CAUTION active frost formation on surfaces.\n", 0},
      {"KJFK 121851Z 31005KT 10SM SCT030 18/06 A3021 RMK ACSL SQ",
       "KJFK - DANGER Squall activity in airport vicinity.\n"
       "KJFK - CAUTION Altocumulus Standing Lenticular clouds noted in area.  Turbulence possible.\n", 9},
      {"KJFK 121851Z 31005KT 10SM SCT030 18/06 A3021 RMK MTN OBSC", "KJFK - CAUTION Nearby mountains reported obscured.\n", 0},
  };
  for (const Case& c : cases) {
    vt::ResetWarningCount();
    vt::ArrivalHoldLevel = 0;
    Check(c.metar);
    EXPECT_EQ(Texts(), c.texts) << c.metar;
    EXPECT_EQ(vt::ArrivalHoldLevel, c.arrivalHold) << c.metar;
  }
}

TEST_F(Hazards, AFullListStillCountsAndRaisesHolds) {
  LoadAirport("KJFK");
  const int jfk = vt::FindAirport("KJFK");
  // The list is declared full without being filled. The thunderstorm and the pressure fall must
  // still be counted, 2 in all, and the hold raised, though neither text finds a slot.
  vt::WarningList.count = vt::kWarningSlots;
  EXPECT_EQ(Check("KJFK 121851Z 31005KT 10SM TSRA BKN030CB 18/16 A3021 RMK PRESRR", jfk), 2);
  EXPECT_EQ(vt::WarningList.count, vt::kWarningSlots);
  EXPECT_EQ(vt::ArrivalHoldLevel, 9);
}

TEST_F(Hazards, AnOutsideIdentStaysWithinItsText) {
  vt::ResetMetarReport();
  vt::MetarReport.gust = 20;
  vt::MetarReport.visibility = 1000;
  std::snprintf(vt::MetarText, sizeof vt::MetarText, "X");
  const std::string ident(400, 'Q');
  EXPECT_EQ(vt::WeatherWarnings(ident.c_str(), -1), 1);
  EXPECT_EQ(std::strlen(vt::WarningList.text[0]), static_cast<size_t>(vt::kWarningTextSize - 1));
}

TEST(FlightCategory, CeilingAndVisibilityBands) {
  // Ceiling and visibility are both in feet, so 15840 is 3 statute miles and 5280 is one. Each
  // gives its own category and the lower one wins: a 900 ft ceiling alone is IFR, 5, but with 2600
  // ft visibility the result is CAT I, 3. Numbers outside 1 to 7 have an empty text.
  struct Case {
    int ceiling, visibility, category;
    const char* text;
  } cases[] = {
      {60000, 60000, 7, "VFR"},   {2999, 60000, 6, "MVFR"},  {999, 60000, 5, "IFR"},   {499, 60000, 4, "LIFR"},
      {200, 60000, 3, "CAT I"},   {199, 60000, 2, "CAT II"}, {99, 60000, 1, "CAT III"}, {60000, 26399, 6, "MVFR"},
      {60000, 15839, 5, "IFR"},   {60000, 15840, 6, "MVFR"}, {60000, 5279, 4, "LIFR"}, {60000, 2600, 3, "CAT I"},
      {60000, 2399, 2, "CAT II"}, {60000, 699, 1, "CAT III"}, {900, 2600, 3, "CAT I"},
  };
  EXPECT_STREQ(vt::FlightCategoryText(0), "");
  EXPECT_STREQ(vt::FlightCategoryText(8), "");
  for (const Case& c : cases) {
    EXPECT_EQ(vt::FlightCategory(c.ceiling, c.visibility), c.category) << c.ceiling << " " << c.visibility;
    EXPECT_STREQ(vt::FlightCategoryText(c.category), c.text);
  }
}

// Does without the file world, since these lines are built from values in memory. ArrivalHoldLevel
// is cleared on both sides because it can add the TSTORM group and would carry over to other
// tests.
class ShortLine : public ::testing::Test {
 protected:
  void SetUp() override {
    vt::ResetWeatherHazardsState();
    vt::ArrivalHoldLevel = 0;
  }
  void TearDown() override { vt::ArrivalHoldLevel = 0; }
};

TEST_F(ShortLine, GroupsAndTheirMoveToTheSecondLine) {
  // The reference changes the global record, so values build up from block to block until they are
  // overwritten.
  vt::AmbientConditionRec& a = vt::AmbientCondition;
  a.windSpeed = 0;
  a.visibilitySm = 10;
  EXPECT_STREQ(vt::ShortWeatherLine(), "WND CLM RWYS DRY");
  EXPECT_STREQ(vt::ShortWeatherLines[1], "");

  a.windDirection = 270;
  a.windSpeed = 15;
  a.altimeter = 2992;
  a.visibilitySm = 0.8;
  a.precipitation = 'R';  // a dry level with rain reads good
  // The first line already holds 31 of its 32 characters, closing blank included, so RWYS GOOD
  // moves down as a whole instead of being split.
  EXPECT_STREQ(vt::ShortWeatherLine(), "WND 270@15 A2992 VIS 3/4SM -RA ");
  EXPECT_STREQ(vt::ShortWeatherLines[1], "RWYS GOOD");

  a.windVariable = 1;
  a.windSpeed = 5;
  a.altimeter = 3200;  // out of range: left out
  a.visibilitySm = 2.5;
  a.precipitation = 0;
  a.ceiling = 800;
  a.runwayLevel = 4;
  // Level 9 is what a thunderstorm report raises in WeatherWarnings; the short line turns it into
  // TSTORM.
  vt::ArrivalHoldLevel = 9;
  EXPECT_STREQ(vt::ShortWeatherLine(), "WND VRB@5 VIS 2SM CEIL:800FT ");
  EXPECT_STREQ(vt::ShortWeatherLines[1], "TSTORM RWYS *POOR*");
  EXPECT_STREQ(vt::HazardVoiceCode[0], "HAZPOR");
  EXPECT_STREQ(vt::HazardVoiceCode[1], "HAZTXB");

  a.temperatureKnown = 1;
  a.temperature = 15;
  a.fieldElevation = 0;
  a.altimeter = 2992;
  vt::ShortWeatherLine();
  // The altimeter group is back and brings the line to 24 characters; CEIL:800FT needs 10 more,
  // which passes 32, so it moves down. The second line then takes 29, too many for another group.
  EXPECT_STREQ(vt::ShortWeatherLines[0], "WND VRB@5 A2992 VIS 2SM ");
  EXPECT_STREQ(vt::ShortWeatherLines[1], "CEIL:800FT TSTORM RWYS *POOR*");  // no room for the DA
}

TEST_F(ShortLine, VisibilityFractionsAndOutsideSizes) {
  struct Case {
    double sm;
    const char* line;
  } cases[] = {{0.25, "WND CLM VIS 1/4SM RWYS DRY"}, {0.5, "WND CLM VIS 1/2SM RWYS DRY"},
               {0.75, "WND CLM VIS 3/4SM RWYS DRY"}, {0.95, "WND CLM VIS 1SM RWYS DRY"},
               {3.9, "WND CLM VIS 3SM RWYS DRY"},    {4.0, "WND CLM RWYS DRY"}};
  for (const Case& c : cases) {
    vt::AmbientCondition.visibilitySm = c.sm;
    EXPECT_STREQ(vt::ShortWeatherLine(), c.line) << c.sm;
  }
  // Values from outside never run past the 32 characters of a line.
  vt::AmbientCondition.windDirection = 2000000000;
  vt::AmbientCondition.windSpeed = 2000000000;
  vt::AmbientCondition.ceiling = 999;
  vt::AmbientCondition.runwayLevel = 99;
  vt::ShortWeatherLine();
  EXPECT_LE(std::strlen(vt::ShortWeatherLines[0]), 32u);
  EXPECT_LE(std::strlen(vt::ShortWeatherLines[1]), 32u);
  EXPECT_STREQ(vt::ShortWeatherLines[1], "CEIL:999FT RWYS *NIL*");
}

TEST(HazardsAloft, EngineColumnsAndTemperatures) {
  vt::ResetWeatherHazardsState();
  vt::HazardsAloftValues.engines = 2;
  // Engine values are shown in hundreds, right-aligned in three places: 1200 becomes " 12" and 300
  // becomes "  3". The precipitation value is shown in tens, 250 as 25. T follows the outside
  // temperature until the option selects the total air temperature; O stays at -12.
  vt::HazardsAloftValues.line1Value[0] = 1200;
  vt::HazardsAloftValues.line1Value[1] = 300;
  vt::HazardsAloftValues.line2Value[0] = 5000;
  vt::HazardsAloftValues.outsideTemperature = -12;
  vt::HazardsAloftValues.totalAirTemperature = -3;
  vt::HazardsAloftValues.precipState = 4;
  vt::HazardsAloftValues.precipValue = 250;
  EXPECT_STREQ(vt::HazardsAloftText(), "1: 12 2:  3 T-12 O-12");
  EXPECT_STREQ(vt::HazardsAloftLines[1], "1: 50 2:  0 P 4 C 25");
  vt::OptionSettings.USE_TAT_FOR_HAZARDS_ALOFT = 1;
  EXPECT_STREQ(vt::HazardsAloftText(), "1: 12 2:  3 T-3 O-12");
  // No fixture restores this option, so it is put back by hand before later tests run.
  vt::OptionSettings.USE_TAT_FOR_HAZARDS_ALOFT = 0;
}

}  // namespace
