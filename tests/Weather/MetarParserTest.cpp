// The METAR parser against a table of real-world style reports (US and ICAO forms), the group
// decoders, the written-back text, and bad input.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "Weather/RunwayCondition.h"
#include "tests/Weather/WeatherFixture.h"

namespace {

using wxtest::WeatherWorld;

// The decoded record a report must give. Unnamed fields keep the values of a reset record.
struct Expected {
  // Printed when ParseMetar refuses the row. It can't serve as the test's name, because it holds
  // blanks and gtest allows only letters, digits and underscores there.
  const char* name;
  const char* text;
  const char* station = "";
  int day = 0;
  // Hours and minutes as one number, so leading zeros vanish: 0650 becomes 650 and 0600 becomes
  // 600.
  int time = 0;
  // Degrees as reported, so north stays 360. VRB gives -1, which keeps a variable wind apart from
  // the 0 of a calm or absent wind group.
  int windDirection = 0;
  // Knots, whatever the unit of the report. The expected values are cut, not rounded: 8 m/s is
  // 15.55 kt and gives 15, 4 m/s is 7.78 and gives 7, 36 km/h is 19.4 and gives 19.
  int windSpeed = 0;
  int gust = 0;
  int variableFrom = 0;
  int variableTo = 0;
  // Hundredths of a statute mile: 10SM is 1000, 1 1/2SM is 150, and 150 m is 9.3, cut to 9. The
  // 5000 remains when no visibility group was found, as in the row with SN straight after the
  // wind. CAVOK gives 2000, and P6SM gives 601 to stay distinct from a plain 6SM.
  int visibility = 5000;
  // For a group in miles this is derived from the hundredths, cut to a whole number: 1000 *
  // 16.09344 gives 16093, and the 601 of P6SM gives 9672. For a metric group it is the reported
  // number itself.
  int visibilityMetres = 9999;
  // Set by a four-digit metric group. CAVOK leaves it at 0 although its metres are 9999.
  int metricVisibility = 0;
  const char* layers = "";  // counted layers as "octas:base:type" separated by blanks
  int temperature = 15;
  // When a report gives a temperature but no dew point, the rows expect half the temperature, cut
  // towards zero: 12 gives 6 and -5 gives -2. With no temperature group at all, the reset pair 15
  // and 7 remains.
  int dewPoint = 7;
  // Hundredths of an inch of mercury. The values expected for Q groups fit hPa * 2992 / 1013.25,
  // cut to a whole number: 1021 is 3014.88 and gives 3014. So Q1013 gives 2991, one less than the
  // reset value here.
  int altimeter = 2992;
  // Filled from a Q group. A report in inches leaves it at 1013 whatever its altimeter says; the
  // A2968 row expects just that.
  int pressureHpa = 1013;
  int metricPressure = 0;
  const char* precipitation = "";  // slot letters from slot 0, blanks included
  // Must have as many letters as precipitation, since the test walks both strings by the length of
  // that one. V is the strength recorded for BR, which takes a slot of its own as R: "-SN BR" is
  // "SR" with "LV".
  const char* intensity = "";
  char obscuration = ' ';
  int braking = 0;
  // Tells a decoded runway report from none, which the class alone can't do because 0 is also a
  // valid class.
  int brakingSeen = 0;
};

// Flattens the counted layers into one string, so that a row states them in a single literal and a
// mismatch prints the whole list. Slots at or beyond layerCount are left out, even if something
// was written there.
std::string Layers() {
  std::string s;
  for (int i = 0; i < vt::MetarReport.layerCount; ++i) {
    char one[32];
    // The blank goes before each layer but the first, so a report without layers gives an empty
    // string and matches the default of Expected.
    std::snprintf(one, sizeof one, "%s%d:%d:%s", i ? " " : "", vt::MetarReport.layerOctas[i],
                  vt::MetarReport.layerBase[i], vt::MetarReport.layerType[i]);
    s += one;
  }
  return s;
}

// Designated initialisers must follow the declaration order of Expected, and a field left out
// asserts its reset value rather than being skipped. The position of a row is also its test name
// (the first is R00), so inserting one in the middle renames those after it.
const Expected kReports[] = {
    {.name = "US report with gust, rain and a remark",
     .text = "METAR KJFK 121853Z 27015G25KT 10SM -RA BKN030 OVC080 12/08 A2992 RMK AO2 SLP132 T01220083",
     .station = "KJFK", .day = 12, .time = 1853, .windDirection = 270, .windSpeed = 15, .gust = 25,
     .visibility = 1000, .visibilityMetres = 16093, .layers = "6:3000:NN 8:8000:NN", .temperature = 12,
     .dewPoint = 8, .altimeter = 2992, .precipitation = "R", .intensity = "L"},
    {.name = "ICAO report in metres per second",
     .text = "EDDF 121850Z 24008MPS 9999 FEW020 M02/M05 Q1003", .station = "EDDF", .day = 12, .time = 1850,
     .windDirection = 240, .windSpeed = 15, .visibility = 621, .visibilityMetres = 9999, .metricVisibility = 1,
     .layers = "2:2000:NN", .temperature = -2, .dewPoint = -5, .altimeter = 2961, .pressureHpa = 1003,
     .metricPressure = 1},
    {.name = "CAVOK with NOSIG",
     .text = "LFPG 121830Z 22005KT CAVOK 18/09 Q1021 NOSIG", .station = "LFPG", .day = 12, .time = 1830,
     .windDirection = 220, .windSpeed = 5, .visibility = 2000, .visibilityMetres = 9999, .temperature = 18,
     .dewPoint = 9, .altimeter = 3014, .pressureHpa = 1021, .metricPressure = 1},
    {.name = "variable wind and sky clear",
     .text = "KLAX 121853Z VRB03KT 10SM SKC 20/12 A2995", .station = "KLAX", .day = 12, .time = 1853,
     .windDirection = -1, .windSpeed = 3, .visibility = 1000, .visibilityMetres = 16093, .temperature = 20,
     .dewPoint = 12, .altimeter = 2995},
    {.name = "variable sector after the wind group",
     .text = "EGLL 121850Z 24015G28KT 210V270 9999 SCT035 BKN045 14/07 Q1008", .station = "EGLL", .day = 12,
     .time = 1850, .windDirection = 240, .windSpeed = 15, .gust = 28, .variableFrom = 210, .variableTo = 270,
     .visibility = 621, .visibilityMetres = 9999, .metricVisibility = 1, .layers = "4:3500:NN 6:4500:NN",
     .temperature = 14, .dewPoint = 7, .altimeter = 2976, .pressureHpa = 1008, .metricPressure = 1},
    {.name = "fog with runway visual ranges and vertical visibility",
     .text = "EGKK 120650Z 00000KT 0150 R26L/P1500 R08R/0600V1200FT/U R09/0800V1200N FG VV001 08/08 Q1025",
     .station = "EGKK", .day = 12, .time = 650, .visibility = 9, .visibilityMetres = 150, .metricVisibility = 1,
     .layers = "8:100:NN", .temperature = 8, .dewPoint = 8, .altimeter = 3026, .pressureHpa = 1025,
     .metricPressure = 1, .precipitation = " ", .intensity = " ", .obscuration = 'F'},
    {.name = "several weather groups and a whole-and-fraction visibility",
     .text = "KORD 121851Z 03012KT 1 1/2SM -SN BR OVC008 M01/M02 A2968", .station = "KORD", .day = 12,
     .time = 1851, .windDirection = 30, .windSpeed = 12, .visibility = 150, .visibilityMetres = 2414,
     .layers = "8:800:NN", .temperature = -1, .dewPoint = -2, .altimeter = 2968, .precipitation = "SR",
     .intensity = "LV", .obscuration = 'M'},
    {.name = "TEMPO trend ends the main part",
     .text = "EHAM 121855Z 25020KT 9999 SCT025 12/06 Q1002 TEMPO 25030G45KT 3000 SHRA BKN012CB",
     .station = "EHAM", .day = 12, .time = 1855, .windDirection = 250, .windSpeed = 20, .visibility = 621,
     .visibilityMetres = 9999, .metricVisibility = 1, .layers = "4:2500:NN", .temperature = 12, .dewPoint = 6,
     .altimeter = 2958, .pressureHpa = 1002, .metricPressure = 1},
    {.name = "BECMG trend ends the main part",
     .text = "LOWW 121850Z 32010KT CAVOK 15/03 Q1018 BECMG 32020KT 4000 -RA", .station = "LOWW", .day = 12,
     .time = 1850, .windDirection = 320, .windSpeed = 10, .visibility = 2000, .visibilityMetres = 9999,
     .temperature = 15, .dewPoint = 3, .altimeter = 3006, .pressureHpa = 1018, .metricPressure = 1},
    {.name = "NOSIG ends the main part",
     .text = "EGKK 121850Z 23012KT 9999 FEW030 14/08 Q1009 NOSIG 0800 FG", .station = "EGKK", .day = 12,
     .time = 1850, .windDirection = 230, .windSpeed = 12, .visibility = 621, .visibilityMetres = 9999,
     .metricVisibility = 1, .layers = "2:3000:NN", .temperature = 14, .dewPoint = 8, .altimeter = 2979,
     .pressureHpa = 1009, .metricPressure = 1},
    {.name = "AUTO report with mist",
     .text = "KBOS 121854Z AUTO 09007KT 3SM BR OVC004 07/06 A3001 RMK AO2", .station = "KBOS", .day = 12,
     .time = 1854, .windDirection = 90, .windSpeed = 7, .visibility = 300, .visibilityMetres = 4828,
     .layers = "8:400:NN", .temperature = 7, .dewPoint = 6, .altimeter = 3001, .precipitation = "R",
     .intensity = "V", .obscuration = 'M'},
    {.name = "COR before the station",
     .text = "METAR COR LFPO 121830Z 20012KT 9999 FEW030 17/10 Q1015", .station = "LFPO", .day = 12,
     .time = 1830, .windDirection = 200, .windSpeed = 12, .visibility = 621, .visibilityMetres = 9999,
     .metricVisibility = 1, .layers = "2:3000:NN", .temperature = 17, .dewPoint = 10, .altimeter = 2997,
     .pressureHpa = 1015, .metricPressure = 1},
    {.name = "COR after the date",
     .text = "KDEN 121853Z COR 36010KT 10SM FEW100 25/M02 A3010", .station = "KDEN", .day = 12, .time = 1853,
     .windDirection = 360, .windSpeed = 10, .visibility = 1000, .visibilityMetres = 16093,
     .layers = "2:10000:NN", .temperature = 25, .dewPoint = -2, .altimeter = 3010},
    {.name = "SPECI with a thunderstorm",
     .text = "SPECI KSFO 121912Z 28018G26KT 2SM +TSRA BKN012CB OVC025 16/14 A2990", .station = "KSFO",
     .day = 12, .time = 1912, .windDirection = 280, .windSpeed = 18, .gust = 26, .visibility = 200,
     .visibilityMetres = 3218, .layers = "6:1200:CB 8:2500:NN", .temperature = 16, .dewPoint = 14,
     .altimeter = 2990, .precipitation = "R", .intensity = "H"},
    {.name = "runway state group in the new form",
     .text = "UUEE 121830Z 18004MPS 2000 -SN BR OVC005 M04/M05 Q1009 R24/450230", .station = "UUEE", .day = 12,
     .time = 1830, .windDirection = 180, .windSpeed = 7, .visibility = 124, .visibilityMetres = 2000,
     .metricVisibility = 1, .layers = "8:500:NN", .temperature = -4, .dewPoint = -5, .altimeter = 2979,
     .pressureHpa = 1009, .metricPressure = 1, .precipitation = "SR", .intensity = "LV", .obscuration = 'M',
     .braking = 3, .brakingSeen = 1},
    {.name = "runway state group in the eight-digit form",
     .text = "ULLI 121830Z 27005MPS 9999 BKN020 M01/M03 Q1012 88290195", .station = "ULLI", .day = 12,
     .time = 1830, .windDirection = 270, .windSpeed = 9, .visibility = 621, .visibilityMetres = 9999,
     .metricVisibility = 1, .layers = "6:2000:NN", .temperature = -1, .dewPoint = -3, .altimeter = 2988,
     .pressureHpa = 1012, .metricPressure = 1, .braking = 1, .brakingSeen = 1},
    {.name = "trailing '=' ends the report",
     .text = "EGLL 121850Z 24015KT 9999 BKN040 14/07 Q1008=", .station = "EGLL", .day = 12, .time = 1850,
     .windDirection = 240, .windSpeed = 15, .visibility = 621, .visibilityMetres = 9999, .metricVisibility = 1,
     .layers = "6:4000:NN", .temperature = 14, .dewPoint = 7, .altimeter = 2976, .pressureHpa = 1008,
     .metricPressure = 1},
    {.name = "text after '=' is not read",
     .text = "EGLL 121850Z 24015KT 9999 BKN040 14/07 Q1008= EGKK 121850Z 09040KT 0100 FG", .station = "EGLL",
     .day = 12, .time = 1850, .windDirection = 240, .windSpeed = 15, .visibility = 621,
     .visibilityMetres = 9999, .metricVisibility = 1, .layers = "6:4000:NN", .temperature = 14, .dewPoint = 7,
     .altimeter = 2976, .pressureHpa = 1008, .metricPressure = 1},
    {.name = "P6SM reads as more than six miles",
     .text = "KMIA 121853Z 09012KT P6SM FEW025 28/22 A3004", .station = "KMIA", .day = 12, .time = 1853,
     .windDirection = 90, .windSpeed = 12, .visibility = 601, .visibilityMetres = 9672, .layers = "2:2500:NN",
     .temperature = 28, .dewPoint = 22, .altimeter = 3004},
    {.name = "temperature without dew point before the pressure",
     .text = "KXYZ 121853Z 27005KT 10SM CLR M05/ Q1013", .station = "KXYZ", .day = 12, .time = 1853,
     .windDirection = 270, .windSpeed = 5, .visibility = 1000, .visibilityMetres = 16093, .temperature = -5,
     .dewPoint = -2, .altimeter = 2991, .pressureHpa = 1013, .metricPressure = 1},
    {.name = "no temperature group",
     .text = "KXYZ 121853Z 27005KT 10SM CLR A2992", .station = "KXYZ", .day = 12, .time = 1853,
     .windDirection = 270, .windSpeed = 5, .visibility = 1000, .visibilityMetres = 16093},
    {.name = "missing dew point in an automated report",
     .text = "KXYZ 121853Z 27005KT 10SM CLR 12/// A2992", .station = "KXYZ", .day = 12, .time = 1853,
     .windDirection = 270, .windSpeed = 5, .visibility = 1000, .visibilityMetres = 16093, .temperature = 12,
     .dewPoint = 6},
    {.name = "visibility zero in dense fog",
     .text = "LFPO 120600Z 00000KT 0000 FG VV000 05/05 Q1020", .station = "LFPO", .day = 12, .time = 600,
     .visibility = 0, .visibilityMetres = 0, .metricVisibility = 1, .layers = "8:0:NN", .temperature = 5,
     .dewPoint = 5, .altimeter = 3011, .pressureHpa = 1020, .metricPressure = 1, .precipitation = " ",
     .intensity = " ", .obscuration = 'F'},
    {.name = "snow without a visibility group is weather, not visibility",
     .text = "KXYZ 121853Z AUTO 27005KT SN OVC010 M02/M04 A2992", .station = "KXYZ", .day = 12, .time = 1853,
     .windDirection = 270, .windSpeed = 5, .layers = "8:1000:NN", .temperature = -2, .dewPoint = -4,
     .altimeter = 2992, .precipitation = "S", .intensity = "M"},
    {.name = "three-letter station and freezing rain",
     .text = "K1A 121853Z 01005KT 3/4SM FZRA OVC003 M01/M01 A2990", .station = "K1A", .day = 12, .time = 1853,
     .windDirection = 10, .windSpeed = 5, .visibility = 75, .visibilityMetres = 1207, .layers = "8:300:NN",
     .temperature = -1, .dewPoint = -1, .altimeter = 2990, .precipitation = "F", .intensity = "M"},
    {.name = "km/h wind and towering cumulus",
     .text = "UKBB 121830Z 25036KMH 8000 FEW030TCU 20/10 Q1011", .station = "UKBB", .day = 12, .time = 1830,
     .windDirection = 250, .windSpeed = 19, .visibility = 497, .visibilityMetres = 8000, .metricVisibility = 1,
     .layers = "2:3000:CU", .temperature = 20, .dewPoint = 10, .altimeter = 2985, .pressureHpa = 1011,
     .metricPressure = 1},
    {.name = "simulator dialect: extensions and upper levels dropped",
     .text = "KSEA 121853Z 16010KT&D305NG 15020KT&A1524NG 10SM&B-448&D3048 FEW035&CU001FMLN000N "
             "SCT090&AC001FNMN000N 12/08&A0 Q1013 @@@ 50 16025 -05 100 17035 -15 200 18045 -32 300 19055 -45 "
             "400 20065 -55 500 21075 -60",
     .station = "KSEA", .day = 12, .time = 1853, .windDirection = 160, .windSpeed = 10, .visibility = 1000,
     .visibilityMetres = 16093, .layers = "2:3500:NN 4:9000:NN", .temperature = 12, .dewPoint = 8,
     .altimeter = 2991, .pressureHpa = 1013, .metricPressure = 1},
};

// Combines the weather fixture with a parameter, so gtest builds and tears down the fixture anew
// for each report and no row inherits decoded state through the fixture.
class MetarTable : public WeatherWorld, public ::testing::WithParamInterface<Expected> {};

// ParseMetar takes its input from the global MetarText and leaves its result in MetarReport and a
// few globals beside it. The test fills the one and compares the others.
TEST_P(MetarTable, DecodesToTheExpectedRecord) {
  const Expected& e = GetParam();
  std::snprintf(vt::MetarText, sizeof vt::MetarText, "%s", e.text);
  // A fatal check, because a refused report leaves a reset record and the comparisons below would
  // only add noise.
  ASSERT_EQ(vt::ParseMetar(7), 1) << e.name;
  const vt::MetarReportRec& r = vt::MetarReport;
  EXPECT_STREQ(r.station, e.station);
  EXPECT_EQ(r.day, e.day);
  EXPECT_EQ(r.time, e.time);
  EXPECT_EQ(r.windDirection, e.windDirection);
  EXPECT_EQ(r.windSpeed, e.windSpeed);
  EXPECT_EQ(r.gust, e.gust);
  EXPECT_EQ(r.variableFrom, e.variableFrom);
  EXPECT_EQ(r.variableTo, e.variableTo);
  EXPECT_EQ(r.visibility, e.visibility);
  EXPECT_EQ(r.visibilityMetres, e.visibilityMetres);
  EXPECT_EQ(r.metricVisibility, e.metricVisibility);
  EXPECT_EQ(Layers(), e.layers);
  EXPECT_EQ(r.temperature, e.temperature);
  EXPECT_EQ(r.dewPoint, e.dewPoint);
  EXPECT_EQ(r.altimeter, e.altimeter);
  EXPECT_EQ(r.pressureHpa, e.pressureHpa);
  EXPECT_EQ(r.metricPressure, e.metricPressure);
  // Compares just the slots a row names. Weather decoded into a later slot goes unnoticed here, so
  // a row must list every slot it cares about.
  for (size_t i = 0; i < std::strlen(e.precipitation); ++i) {
    EXPECT_EQ(r.precipitation[i], e.precipitation[i]) << "slot " << i;
    EXPECT_EQ(r.intensity[i], e.intensity[i]) << "slot " << i;
  }
  // An empty expectation still demands that the first slot is blank, so weather read out of some
  // other group makes the row fail. Fog rows give " " instead and reach the same check through the
  // loop.
  if (e.precipitation[0] == 0) {
    EXPECT_EQ(r.precipitation[0], ' ');
    EXPECT_EQ(r.intensity[0], ' ');
  }
  // These three are globals outside the record, so comparing MetarReport alone would miss them.
  EXPECT_EQ(vt::Obscuration, e.obscuration);
  EXPECT_EQ(vt::ReportedBrakingClass, e.braking);
  EXPECT_EQ(vt::BrakingReportSeen, e.brakingSeen);
}

INSTANTIATE_TEST_SUITE_P(Reports, MetarTable, ::testing::ValuesIn(kReports),
                         [](const ::testing::TestParamInfo<Expected>& info) {
                           // The generated name has to be unique within the suite and free of
                           // blanks, hence the row index in place of the row's text.
                           char name[16];
                           std::snprintf(name, sizeof name, "R%02d", static_cast<int>(info.index));
                           return std::string(name);
                         });

// ---- written back as METAR text ---------------------------------------------------------------
// Hand-written from the writer's format: station, day and time, wind, visibility, slot-0 weather,
// layers, temperature/dew point, altimeter.
struct TextCase {
  const char* text;
  // Also checks what the writer leaves out or changes: the Z after the time, remarks, SKC and
  // weather beyond slot 0 disappear, while wind and pressure come out in knots and inches.
  const char* written;
};
// The writer works from the decoded record, not from the original words. FZRA was stored as F and
// comes back as IC, VV002 was stored as 8 octas and comes back as OVC002, and 9999 m became 621
// hundredths and comes back as 6SM.
const TextCase kTexts[] = {
    {"KJFK 121853Z 27015G25KT 10SM -RA BKN030 OVC080 12/08 A2992 RMK AO2",
     "KJFK 121853 27015G25KT 10SM -RA BKN030 OVC080 12/08 A2992"},
    {"EDDF 121850Z 24008MPS 9999 FEW020 M02/M05 Q1003", "EDDF 121850 24015KT 6SM FEW020 M02/M05 A2961"},
    {"KLAX 121853Z VRB03KT 10SM SKC 20/12 A2995", "KLAX 121853 VRB03KT 10SM 20/12 A2995"},
    {"KLAX 121853Z VRB05G15KT 10SM FEW250 20/12 A2995", "KLAX 121853 VRB05G15KT 10SM FEW250 20/12 A2995"},
    {"KORD 121851Z 03012KT 1 1/2SM -SN BR OVC008 M01/M02 A2968",
     "KORD 121851 03012KT 1 1/2SM -SN OVC008 M01/M02 A2968"},
    {"K1A 121853Z 01005KT 3/4SM FZRA OVC003 M12/M15 A2990", "K1A 121853 01005KT 0 3/4SM IC OVC003 M12/M15 A2990"},
    {"KSFO 121912Z 28018G26KT 2SM +TSRA BKN012CB OVC025 16/14 A2990",
     "KSFO 121912 28018G26KT 2SM +RA BKN012CB OVC025 16/14 A2990"},
    {"KBOS 121854Z 09007KT 1/4SM FG VV002 07/06 A3001", "KBOS 121854 09007KT 0 1/4SM OVC002 07/06 A3001"},
};

class MetarWriter : public WeatherWorld, public ::testing::WithParamInterface<TextCase> {};

// Parsing alone is enough to fill ParsedMetarText; BuildMetarText is called separately only in
// tests that alter the record afterwards.
TEST_P(MetarWriter, WritesTheReportAsMetar) {
  const TextCase& c = GetParam();
  std::snprintf(vt::MetarText, sizeof vt::MetarText, "%s", c.text);
  // The station is the text up to the first blank. The cast is required because the precision
  // given to %.*s has to be an int, while strcspn returns a size_t.
  std::snprintf(vt::MetarStation, sizeof vt::MetarStation, "%.*s", static_cast<int>(std::strcspn(c.text, " ")),
                c.text);
  ASSERT_EQ(vt::ParseMetar(7), 1);
  EXPECT_STREQ(vt::ParsedMetarText, c.written);

  // The written text decodes to the same weather.
  vt::MetarReportRec first = vt::MetarReport;
  // Feeds the output back as input. The second parse overwrites both the record and
  // ParsedMetarText, which is why the text was compared and the record copied beforehand.
  std::snprintf(vt::MetarText, sizeof vt::MetarText, "%s", vt::ParsedMetarText);
  ASSERT_EQ(vt::ParseMetar(8), 1);
  // Compares the fields that survive the trip. Visibility and precipitation are left out because
  // writing loses detail: 621 hundredths become 6SM, which reads as 600, and FZRA has turned into
  // IC.
  EXPECT_EQ(vt::MetarReport.windDirection, first.windDirection);
  EXPECT_EQ(vt::MetarReport.windSpeed, first.windSpeed);
  EXPECT_EQ(vt::MetarReport.gust, first.gust);
  EXPECT_EQ(vt::MetarReport.layerCount, first.layerCount);
  EXPECT_EQ(vt::MetarReport.temperature, first.temperature);
  EXPECT_EQ(vt::MetarReport.dewPoint, first.dewPoint);
  EXPECT_EQ(vt::MetarReport.altimeter, first.altimeter);
}

INSTANTIATE_TEST_SUITE_P(Texts, MetarWriter, ::testing::ValuesIn(kTexts));

TEST_F(WeatherWorld, WriterAddsThePilotReportsOfTheLastLayer) {
  std::snprintf(vt::MetarText, sizeof vt::MetarText, "KJFK 121853Z 27015KT 10SM SCT030 BKN080 12/08 A2992");
  std::snprintf(vt::MetarStation, sizeof vt::MetarStation, "KJFK");
  ASSERT_EQ(vt::ParseMetar(7), 1);
  // Index 1 is the second and last layer, BKN080, whose base supplies the @8000 in the expected
  // remark.
  vt::MetarReport.turbulence[1] = 'M';
  vt::MetarReport.icing[1] = 'L';
  // ParseMetar wrote its text before the two marks were set, so the text has to be built again to
  // show them.
  vt::BuildMetarText();
  EXPECT_STREQ(vt::ParsedMetarText,
               "KJFK 121853 27015KT 10SM SCT030 BKN080 12/08 A2992 RMK @8000:MOD TURB LGHT ICING ");
}

// The visibility as the writer gives it: whole miles from a tenth of a mile on, then the fraction
// while below 5 miles; the fraction alone under a tenth; the bare "SM" for none at all.
TEST_F(WeatherWorld, WriterVisibilityInMilesAndFractions) {
  // The expected fractions fit rounding to the nearest tenth, held between 1/10 and 9/10 and then
  // reduced: 35 rounds to 4 tenths and gives 2/5, while 95 stops at 9/10 instead of becoming a
  // whole mile. 75 is kept exactly as 3/4. From 5 miles on the fraction is dropped, so 525 gives
  // 5SM.
  const struct {
    int hundredths;
    const char* written;
  } cases[] = {{75, "0 3/4SM"},  {15, "0 1/5SM"},   {35, "0 2/5SM"}, {65, "0 7/10SM"}, {5, "1/10SM"},
               {0, "SM"},        {10, "0 1/10SM"},  {20, "0 1/5SM"}, {50, "0 1/2SM"},  {80, "0 4/5SM"},
               {90, "0 9/10SM"},
               {95, "0 9/10SM"}, {150, "1 1/2SM"},  {480, "4 4/5SM"}, {525, "5SM"},   {1000, "10SM"}};
  for (const auto& c : cases) {
    std::snprintf(vt::MetarText, sizeof vt::MetarText, "KXYZ 121853Z 27005KT 10SM OVC010 10/08 A2992");
    std::snprintf(vt::MetarStation, sizeof vt::MetarStation, "KXYZ");
    ASSERT_EQ(vt::ParseMetar(7), 1);
    // Set after the parse so that the writer sees exactly this number, including values that no
    // group in the report text would give.
    vt::MetarReport.visibility = c.hundredths;
    vt::BuildMetarText();
    EXPECT_EQ(std::string(vt::ParsedMetarText), std::string("KXYZ 121853 27005KT ") + c.written + " OVC010 10/08 A2992")
        << c.hundredths;
  }
  // The metric visibilities below a mile reach the writer in hundredths that are no multiple of ten.
  const struct {
    // The metres are first cut to hundredths of a mile: 0300 gives 18, which rounds to 2 tenths
    // and is written 1/5. 0080 gives 4, which would round to nothing but is still written as 1/10.
    const char* metres;
    const char* written;
  } metric[] = {{"0300", "0 1/5SM"}, {"0600", "0 2/5SM"}, {"1100", "0 7/10SM"}, {"0080", "1/10SM"}};
  for (const auto& m : metric) {
    std::snprintf(vt::MetarText, sizeof vt::MetarText, "EGLL 121850Z 24008KT %s FEW020 M02/M05 Q1003", m.metres);
    ASSERT_EQ(vt::ParseMetar(7), 1);
    // The wind group in front and the blank behind pin the visibility on both sides. Without the
    // wind group, a search for 1/10SM would also be satisfied by "0 1/10SM".
    EXPECT_NE(std::strstr(vt::ParsedMetarText, (std::string(" 24008KT ") + m.written + " ").c_str()), nullptr)
        << m.metres << ": " << vt::ParsedMetarText;
  }
  // Written and read back: none stays none, three quarters stay three quarters.
  for (int hundredths : {0, 75}) {
    std::snprintf(vt::MetarText, sizeof vt::MetarText, "KXYZ 121853Z 27005KT 10SM OVC010 10/08 A2992");
    ASSERT_EQ(vt::ParseMetar(7), 1);
    vt::MetarReport.visibility = hundredths;
    vt::BuildMetarText();
    std::snprintf(vt::MetarText, sizeof vt::MetarText, "%s", vt::ParsedMetarText);
    ASSERT_EQ(vt::ParseMetar(8), 1);
    // The bare SM has to come back as 0 and not as the reset value 5000, and "0 3/4SM" has to be
    // joined from two groups into 75.
    EXPECT_EQ(vt::MetarReport.visibility, hundredths);
    // Shows that the odd visibility text did not swallow the cloud group after it.
    EXPECT_EQ(vt::MetarReport.layerCount, 1);
  }
}

// The first weather group's sign is written also when it has no precipitation word.
TEST_F(WeatherWorld, WriterSignWithoutAPrecipitationWord) {
  std::snprintf(vt::MetarStation, sizeof vt::MetarStation, "KXYZ");
  std::snprintf(vt::MetarText, sizeof vt::MetarText, "KXYZ 121853Z 27005KT 1SM +FC BKN010 10/08 A2992");
  ASSERT_EQ(vt::ParseMetar(7), 1);
  // FC has no precipitation letter, so the sign is all that slot 0 keeps of this group.
  EXPECT_EQ(vt::MetarReport.intensity[0], 'H');
  EXPECT_STREQ(vt::ParsedMetarText, "KXYZ 121853 27005KT 1SM + BKN010 10/08 A2992");
  std::snprintf(vt::MetarText, sizeof vt::MetarText, "%s", vt::ParsedMetarText);
  ASSERT_EQ(vt::ParseMetar(8), 1);
  EXPECT_EQ(vt::MetarReport.layerCount, 1);  // the layer after the sign is read back
}

// Automatic stations write "///" for a cloud base they could not measure: the layer keeps its
// cover and type, its base is unknown, and no rule takes it for a base of 0 ft.
TEST_F(WeatherWorld, CloudLayersOfUnknownHeight) {
  // Destination and current airport are the same station here, so a single parse fills both
  // DestinationWeather and LocalWeather.
  std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KXYZ");
  std::snprintf(vt::CurrentAirport.Icao, sizeof vt::CurrentAirport.Icao, "KXYZ");
  const struct {
    const char* clouds;
    const char* layers;
    // 60000 stands for no known ceiling. A layer counts from broken upwards and only with a
    // measured base: "BKN/// OVC015" gives 1500, while "OVC/// SCT008" stays at 60000 because
    // scattered cloud makes no ceiling.
    int ceiling;
    // Lowest usable base regardless of cover, so the scattered layer at 800 ft counts here
    // although it does not count for the ceiling.
    int firstBase;
    const char* words[2];
  } cases[] = {
      {"BKN///", "6:-1:NN", 60000, 60000, {"BROKEN", ""}},
      {"BKN/// OVC015", "6:-1:NN 8:1500:NN", 1500, 1500, {"BROKEN", "OVERCAST 1500FT"}},
      {"FEW///CB", "2:-1:CB", 60000, 60000, {"FEW CB", ""}},
      {"OVC/// SCT008", "8:-1:NN 4:800:NN", 60000, 800, {"OVERCAST", "SCATTERED 800FT"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clouds);
    std::snprintf(vt::MetarStation, sizeof vt::MetarStation, "KXYZ");
    std::snprintf(vt::MetarText, sizeof vt::MetarText, "KXYZ 121853Z 27005KT 10SM %s 10/08 A2992", c.clouds);
    ASSERT_EQ(vt::ParseMetar(7), 1);
    EXPECT_EQ(Layers(), c.layers);
    EXPECT_EQ(vt::CeilingFeet(), c.ceiling);
    EXPECT_EQ(vt::DestinationWeather.ceiling, c.ceiling);
    EXPECT_EQ(vt::LocalWeather.firstLayerBase, c.firstBase);
    char words[64];
    for (int layer = 0; layer < 2; ++layer) {
      // Asked for both layers even when the report has one; the missing layer must give an empty
      // string rather than leftover words.
      vt::CloudLayerText(words, sizeof words, layer);
      EXPECT_STREQ(words, c.words[layer]);
    }
    // Written back as the report gave it.
    EXPECT_EQ(std::string(vt::ParsedMetarText), std::string("KXYZ 121853 27005KT 10SM ") + c.clouds + " 10/08 A2992");
  }
}

// ---- fractions of a mile and the station group ---------------------------------------------
TEST_F(WeatherWorld, FractionsOfAMile) {
  struct {
    const char* groups;
    // An eighth is 12.5 hundredths and is cut to 12. The M of M1/4SM (less than) has no effect on
    // the value, unlike the P of P6SM, which adds one hundredth.
    int visibility;
  } cases[] = {{"1 1/2SM", 150}, {"3/4SM", 75}, {"1/8SM", 12}, {"2 1/4SM", 225}, {"M1/4SM", 25}};
  for (const auto& c : cases) {
    std::snprintf(vt::MetarText, sizeof vt::MetarText, "KXYZ 121853Z 27005KT %s OVC010 10/08 A2992", c.groups);
    ASSERT_EQ(vt::ParseMetar(7), 1) << c.groups;
    EXPECT_EQ(vt::MetarReport.visibility, c.visibility) << c.groups;
    // Calculated from the already cut hundredths, not from the fraction: 1/8SM gives 12 * 16.09344
    // = 193, where an exact eighth of a mile would be 201.
    EXPECT_EQ(vt::MetarReport.visibilityMetres, static_cast<int>(c.visibility * 16.09344)) << c.groups;
  }
}

TEST_F(WeatherWorld, TheStationGroupMustBeThreeOrFourCharacters) {
  // A report without a station group: "121850Z" is read as the station and refused.
  std::snprintf(vt::MetarText, sizeof vt::MetarText, "121850Z 24008MPS 9999 FEW020 M02/M05 Q1003");
  EXPECT_EQ(vt::ParseMetar(7), -1);
  std::snprintf(vt::MetarText, sizeof vt::MetarText, "KJFKX 121850Z 24008KT 9999");
  // Five characters are one too many and the two below one too few. The table's K1A row covers the
  // accepted length of three.
  EXPECT_EQ(vt::ParseMetar(7), -1);
  std::snprintf(vt::MetarText, sizeof vt::MetarText, "KJ 121850Z 24008KT 9999");
  EXPECT_EQ(vt::ParseMetar(7), -1);
}

TEST_F(WeatherWorld, NoReportLeavesNoEarlierWeatherBehind) {
  std::snprintf(vt::MetarText, sizeof vt::MetarText, "KJFK 121853Z 27015G25KT 2SM +TSRA BKN012CB 12/08 A2950");
  // Moves wind, gust, visibility, layers, weather and altimeter away from their reset values, so
  // the checks below can tell a real reset from a record that was never touched.
  ASSERT_EQ(vt::ParseMetar(7), 1);
  // "Nothing answered" for another station: its bare ident stands as the report.
  std::snprintf(vt::MetarText, sizeof vt::MetarText, "KBOS");
  // -2 means there was no report to read, as opposed to -1 for a station group that was refused.
  // Both have to leave a reset record.
  EXPECT_EQ(vt::ParseMetar(7), -2);
  EXPECT_STREQ(vt::MetarReport.station, "");
  EXPECT_EQ(vt::MetarReport.windSpeed, 0);
  EXPECT_EQ(vt::MetarReport.gust, 0);
  EXPECT_EQ(vt::MetarReport.visibility, 5000);
  EXPECT_EQ(vt::MetarReport.layerCount, 0);
  EXPECT_EQ(vt::MetarReport.precipitation[0], ' ');
  EXPECT_EQ(vt::MetarReport.altimeter, 2992);
  // A refused station group resets the record as well.
  std::snprintf(vt::MetarText, sizeof vt::MetarText, "KJFK 121853Z 27015G25KT 2SM +TSRA BKN012CB 12/08 A2950");
  // Fills the record once more, because the -2 case has just cleared it and the reset on the -1
  // path would otherwise prove nothing.
  ASSERT_EQ(vt::ParseMetar(7), 1);
  std::snprintf(vt::MetarText, sizeof vt::MetarText, "TOOLONG 121853Z 09005KT");
  EXPECT_EQ(vt::ParseMetar(7), -1);
  EXPECT_EQ(vt::MetarReport.windSpeed, 0);
  EXPECT_STREQ(vt::MetarReport.station, "");
}

TEST_F(WeatherWorld, CloudLayersStopAtTheEighthSlot) {
  std::snprintf(vt::MetarText, sizeof vt::MetarText,
                "KXYZ 121853Z 27005KT 10SM FEW010 FEW020 SCT030 SCT040 BKN050 BKN060 BKN070 OVC080 OVC090 "
                "OVC100 10/08 A2992");
  ASSERT_EQ(vt::ParseMetar(7), 1);
  // The count stops at 7 although eight slots exist, so code that walks by layerCount never
  // reaches the slot that the surplus groups share.
  EXPECT_EQ(vt::MetarReport.layerCount, 7);
  EXPECT_EQ(vt::MetarReport.layerBase[6], 7000);
  EXPECT_EQ(vt::MetarReport.layerBase[7], 10000);  // the ninth and tenth write the eighth
  // The first broken layer is BKN050 in slot 4; the few and scattered layers below it are passed
  // over.
  EXPECT_EQ(vt::CeilingFeet(), 5000);
}

TEST_F(WeatherWorld, WeatherGroupsStopAtTheEighthSlot) {
  std::snprintf(vt::MetarText, sizeof vt::MetarText,
                "KXYZ 121853Z 27005KT 1SM -RA SN +SHSN DZ GR PL -SG BR FG HZ FU RA SN 10/08 A2992");
  ASSERT_EQ(vt::ParseMetar(7), 1);
  // Thirteen groups for eight slots. DZ and BR share the letter R with rain, GR and PL share H,
  // and SG counts as snow; the five groups from FG on find no slot.
  const char expected[] = "RSSRHHSR";
  for (int i = 0; i < 8; ++i) EXPECT_EQ(vt::MetarReport.precipitation[i], expected[i]) << i;
  // The surplus weather must still be recognised and stepped over, or the temperature and
  // altimeter groups behind it would be lost.
  EXPECT_EQ(vt::MetarReport.temperature, 10);
  EXPECT_EQ(vt::MetarReport.altimeter, 2992);
}

TEST_F(WeatherWorld, ThunderstormMarksLayerZeroUntilACloudGroupRewritesIt) {
  std::snprintf(vt::MetarText, sizeof vt::MetarText, "KXYZ 121853Z 27005KT 5SM +TSRA 10/08 A2992");
  ASSERT_EQ(vt::ParseMetar(7), 1);
  // There is no cloud group in this report, so the thunderstorm itself supplied the type.
  EXPECT_STREQ(vt::MetarReport.layerType[0], "CB");
  std::snprintf(vt::MetarText, sizeof vt::MetarText, "KXYZ 121853Z 27005KT 5SM +TSRA BKN030 10/08 A2992");
  ASSERT_EQ(vt::ParseMetar(7), 1);
  // BKN030 carries no CB of its own, and writing its layer into slot 0 replaces the mark left by
  // TS.
  EXPECT_STREQ(vt::MetarReport.layerType[0], "NN");
}

// ---- group decoders ---------------------------------------------------------------------------
TEST_F(WeatherWorld, PresentWeatherGroups) {
  struct {
    const char* group;
    // A result of -1 does not promise an untouched slot: RAXX is refused, yet its leading RA has
    // already been stored as R with strength M. RAB and XX leave the slot blank.
    int result;
    char precipitation;
    // Without a sign the strength depends on the kind: FZRA gives M, BR and GS give V, and a dust
    // storm gives H even unsigned.
    char intensity;
    char obscuration;
  } cases[] = {
      {"+TSRA", 1, 'R', 'H', ' '}, {"FZRA", 1, 'F', 'M', ' '}, {"-SHSN", 1, 'S', 'L', ' '},
      {"BR", 1, 'R', 'V', 'M'},    {"RAXX", -1, 'R', 'M', ' '}, {"VA", 1, ' ', ' ', 'V'},
      {"+SS", 1, ' ', 'H', 'N'},   {"DS", 1, ' ', 'H', 'D'},   {"RAB", -1, ' ', ' ', ' '},
      {"XX", -1, ' ', ' ', ' '},   {"-DZ", 1, 'R', 'L', ' '},  {"GS", 1, 'H', 'V', ' '},
  };
  for (const auto& c : cases) {
    // Needed in each round because all groups go to slot 2, and a refused group would otherwise
    // show the letters of the one before.
    vt::ResetMetarReport();
    EXPECT_EQ(vt::ParseMetarGroup(c.group, 2), c.result) << c.group;
    EXPECT_EQ(vt::MetarReport.precipitation[2], c.precipitation) << c.group;
    EXPECT_EQ(vt::MetarReport.intensity[2], c.intensity) << c.group;
    EXPECT_EQ(vt::Obscuration, c.obscuration) << c.group;
  }
  vt::ResetMetarReport();
  // RA is a valid group, so the refusal can come only from the slot number, whose range is 0 to 7.
  EXPECT_EQ(vt::ParseMetarGroup("RA", 8), -1);  // no ninth slot
  EXPECT_EQ(vt::ParseMetarGroup("RA", -1), -1);
}

TEST_F(WeatherWorld, RunwayStateGroups) {
  struct {
    const char* group;
    // A higher class means less friction. The last two digits decide, either as a coefficient (55
    // gives 1, 36 gives 2, 30 gives 3, 28 gives 4, 25 and 15 give 5) or as a code from 91, which
    // gives 5, up to 95, which gives 1. With a first digit of 0, both 95 and 55 give 0 instead of
    // 1.
    int braking;
  } cases[] = {
      {"R24/010095", 0}, {"R24/410095", 1}, {"R24/450293", 3}, {"R24/450292", 4}, {"R24/450294", 2},
      {"R24/450291", 5}, {"R24/450228", 4}, {"R24/450225", 5}, {"R24/450236", 2}, {"R24/450230", 3},
      {"R24/450215", 5}, {"R24/050255", 0}, {"R24/450255", 1}, {"R24L/CLRD70", 1},
  };
  for (const auto& c : cases) {
    vt::ResetMetarReport();
    EXPECT_EQ(vt::RunwayBrakingGroup(c.group), c.braking) << c.group;
    EXPECT_EQ(vt::ReportedBrakingClass, c.braking) << c.group;
  }
  vt::ResetMetarReport();
  vt::RunwayBrakingGroup("R24/4502//");  // no friction digits: nothing changes
  // The flag is checked because a class of 0 would not show the difference: R24/010095 gives 0 as
  // well.
  EXPECT_EQ(vt::BrakingReportSeen, 0);
}

TEST_F(WeatherWorld, RunwayVisualRangesAreNotBrakingReports) {
  // These begin with R, a runway and a slash just like runway state groups, so they have to be
  // told apart by what follows the slash. The prefixes P and M, the V between two values, the FT
  // unit and the trend letters are all covered.
  const char* ranges[] = {"R27L/P1500", "R09/0800V1200FT/U", "R26/0550N", "R08R/M0050", "R27/1200D",
                          "R04L/2400FT", "R22R/0600V1000U"};
  for (const char* rvr : ranges) {
    std::snprintf(vt::MetarText, sizeof vt::MetarText, "EGLL 121850Z 24005KT 0400 %s FG VV002 08/08 Q1020",
                  rvr);
    ASSERT_EQ(vt::ParseMetar(7), 1) << rvr;
    EXPECT_EQ(vt::BrakingReportSeen, 0) << rvr;
    EXPECT_EQ(vt::RunwayBrakingClass, 0) << rvr;
    // The four digits inside a range, such as 0550, must not replace the prevailing visibility of
    // 0400 given before it.
    EXPECT_EQ(vt::MetarReport.visibilityMetres, 400) << rvr;
  }
}

TEST_F(WeatherWorld, NumberHelpers) {
  // An impossible start value that makes an output left unwritten visible.
  int i = -7;
  double d = -7;
  // The result is the length of the number, decimal point included. The integer output receives
  // the whole part and the double the full value.
  EXPECT_EQ(vt::NumberAt("12.5SM", 0, &i, &d), 4);
  EXPECT_EQ(i, 12);
  EXPECT_DOUBLE_EQ(d, 12.5);
  i = -7;
  EXPECT_EQ(vt::NumberAt("A2992", 1, &i, nullptr), 4);  // the run reaches the end: nothing written
  EXPECT_EQ(i, -7);
  EXPECT_EQ(vt::NumberAt(nullptr, 0, &i, nullptr), -1);
  // The size counts the sign and the minus marks a negative number, so M05 gives -3. The second
  // argument permits M as a sign; with 0 only the minus character is accepted. A sign without
  // digits gives 0.
  EXPECT_EQ(vt::SignedNumberLength("M05/", 1), -3);
  EXPECT_EQ(vt::SignedNumberLength("M05/", 0), 0);
  EXPECT_EQ(vt::SignedNumberLength("-12", 0), -3);
  EXPECT_EQ(vt::SignedNumberLength("12/", 1), 2);
  EXPECT_EQ(vt::SignedNumberLength("M", 1), 0);
  EXPECT_EQ(vt::SignedNumberLength(nullptr, 1), 0);
  EXPECT_EQ(vt::NoDigits("BKN"), 1);
  EXPECT_EQ(vt::NoDigits("BKN030"), -1);
  // An empty string passes, so a caller that needs at least one digit has to check the length
  // itself.
  EXPECT_EQ(vt::AllDigits(""), 1);
  EXPECT_EQ(vt::AllDigits("9999"), 1);
  EXPECT_EQ(vt::AllDigits("999A"), -1);
  EXPECT_EQ(vt::IsDigitAt("9A"), 1);
  EXPECT_EQ(vt::IsDigitAt("A9"), 0);
  // Returns where the suffix starts. 0 is ambiguous, as it means both a text that is nothing but
  // the suffix and a text that does not end in it; -1 means the text is shorter than the suffix.
  // Only a result above 0 shows a suffix with something in front.
  EXPECT_EQ(vt::EndsWith("27015KT", "KT"), 5);
  EXPECT_EQ(vt::EndsWith("KT", "KT"), 0);
  EXPECT_EQ(vt::EndsWith("K", "KT"), -1);
  EXPECT_EQ(vt::EndsWith("10SM", "KT"), 0);
}

TEST_F(WeatherWorld, TokensAreBoundedAndCleaned) {
  std::snprintf(vt::MetarText, sizeof vt::MetarText, "AB\x01\xC3&CD;EF 123Z");
  vt::Cursor = 0;
  EXPECT_EQ(vt::GetMetarToken(0), 4);
  // The control byte and the byte above 127 each become a percent sign, so the token keeps its
  // length while holding printable characters only.
  EXPECT_STREQ(vt::Token, "AB%%");
  // The cursor stops on the delimiter and not behind it. The caller has to step over it, as the
  // next line does, or the following call would start on the same character.
  EXPECT_EQ(vt::MetarText[vt::Cursor], '&');
  ++vt::Cursor;
  EXPECT_EQ(vt::GetMetarToken(0), 2);
  EXPECT_STREQ(vt::Token, "CD");
  // Index 11 is the 1 of 123Z. With the argument 1 the token ends at the first character that is
  // not a digit, which splits a number from the unit attached to it.
  vt::Cursor = 11;
  EXPECT_EQ(vt::GetMetarToken(1), 3);
  EXPECT_STREQ(vt::Token, "123");
  EXPECT_EQ(vt::MetarText[vt::Cursor], 'Z');
  vt::Cursor = -3;
  // A cursor before the start or past the end of the buffer yields an empty token instead of a
  // read outside it.
  EXPECT_EQ(vt::GetMetarToken(0), 0);
  vt::Cursor = 5000;
  EXPECT_EQ(vt::GetMetarToken(0), 0);
  // A group longer than 64 characters is cut to 64; the cursor runs on to its delimiter.
  std::string longGroup(300, 'X');
  std::snprintf(vt::MetarText, sizeof vt::MetarText, "%s END", longGroup.c_str());
  vt::Cursor = 0;
  EXPECT_EQ(vt::GetMetarToken(0), 64);
  EXPECT_EQ(std::strlen(vt::Token), 64u);
  // Had the cursor stopped at the cut, the remaining 236 characters would come back as further
  // groups.
  EXPECT_EQ(vt::Cursor, 300);
}

// ---- bad input --------------------------------------------------------------------------------
TEST_F(WeatherWorld, BadInputGivesAResultCodeAndNoCrash) {
  struct {
    const char* name;
    std::string text;
    // 1 means a station was accepted, however damaged the rest is; -1 means the station group was
    // refused; -2 means the text holds no report. A single blank after KJFK is what turns -2 into
    // 1.
    int result;
  } cases[] = {
      {"empty", "", -2},
      {"four characters", "KJFK", -2},
      {"blanks", "          ", -1},
      {"truncated after the station", "KJFK ", 1},
      {"truncated date", "KJFK 1218", 1},
      {"truncated wind", "KJFK 121853Z 2701", 1},
      {"garbage groups", "KJFK 121853Z %%%% //// ///KT 99999999999999999999SM M/M Q// A R/ VV FEWCB +", 1},
      {"only separators", "KJFK &&&;;; &;& ;;", 1},
      {"2000 characters without a blank", std::string(2000, 'Z'), -1},
      {"2000 characters of groups", "KJFK 121853Z " + std::string(1985, '9'), 1},
      {"long line of short groups", [] {
         // Starts with 12 characters and adds 9 per round until 2040 is reached, ending at 2046.
         // That nearly fills the buffer without snprintf cutting the text.
         std::string s = "KJFK 121853Z";
         while (s.size() < 2040) s += " -RA BKN0";
         return s;
       }(), 1},
      {"high bytes", "K\xC3\xA9K 121853Z \xFF\xFE\x80 27015KT", 1},
  };
  for (const auto& c : cases) {
    std::snprintf(vt::MetarText, sizeof vt::MetarText, "%s", c.text.c_str());
    EXPECT_EQ(vt::ParseMetar(7), c.result) << c.name;
    // Even the longest input must leave a terminated text inside the output buffer.
    EXPECT_LT(std::strlen(vt::ParsedMetarText), static_cast<size_t>(vt::kParsedMetarSize)) << c.name;
  }
  // A full 2047-character text with no terminator of its own.
  std::memset(vt::MetarText, 'A', sizeof vt::MetarText);
  // The blank makes AAAA an acceptable station, so the parser goes on into the rest of the buffer,
  // where no zero byte marks the end and only the buffer's size can stop it.
  vt::MetarText[4] = ' ';
  EXPECT_EQ(vt::ParseMetar(7), 1);
  // The simulator's dialect check on a long text full of '@'.
  std::memset(vt::MetarText, '@', sizeof vt::MetarText);
  vt::MetarText[sizeof vt::MetarText - 1] = 0;
  EXPECT_EQ(vt::ParseMetar(7), -2);
}

// ---- snapshots and log lines --------------------------------------------------------------------
TEST_F(WeatherWorld, DestinationAndLocalSnapshots) {
  // Departure and current airport are KBOS and the destination is KJFK, so the station of a report
  // decides which snapshot it fills.
  std::snprintf(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KBOS");
  std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KJFK");
  std::snprintf(vt::CurrentFlight.Alt, sizeof vt::CurrentFlight.Alt, "KPHL");
  std::snprintf(vt::CurrentAirport.Icao, sizeof vt::CurrentAirport.Icao, "KBOS");

  std::snprintf(vt::MetarStation, sizeof vt::MetarStation, "KJFK");
  std::snprintf(vt::MetarText, sizeof vt::MetarText, "KJFK 121853Z 27015G25KT 2SM +TSRA BKN012CB 12/08 A2950");
  ASSERT_EQ(vt::ParseMetar(105), 1);
  EXPECT_STREQ(vt::DestinationWeather.station, "KJFK");
  // 2SM is 200 hundredths, and 200 * 16.09344 = 3218.7 is cut to 3218.
  EXPECT_EQ(vt::DestinationWeather.visibilityMetres, 3218);
  EXPECT_EQ(vt::DestinationWeather.windSpeed, 15);
  EXPECT_EQ(vt::DestinationWeather.ceiling, 1200);
  EXPECT_EQ(vt::DestinationWeather.precipitation, 'R');
  EXPECT_EQ(vt::DestinationWeather.intensity, 'H');
  EXPECT_EQ(vt::DestinationWeather.hazardClass, 3);
  EXPECT_EQ(vt::RunwayCondition.precipitation, 'R');  // the runway condition took the destination's weather
  EXPECT_EQ(vt::RunwayCondition.intensity, 'H');
  EXPECT_STREQ(vt::DestinationMetarText, vt::ParsedMetarText);
  // KJFK is not where the aircraft is, so the local snapshot has to stay unset.
  EXPECT_EQ(vt::LocalWeather.valid, 0);

  // Volcanic ash wins over everything.
  std::snprintf(vt::MetarText, sizeof vt::MetarText, "KJFK 121953Z 27010KT 5SM VA BKN040 12/08 A2990 R04L/450295");
  ASSERT_EQ(vt::ParseMetar(105), 1);
  EXPECT_EQ(vt::DestinationWeather.hazardClass, 5);
  EXPECT_EQ(vt::DestinationWeather.volcanicAsh, 1);
  // The first decoded text of the destination stays.
  EXPECT_NE(std::strstr(vt::DestinationMetarText, "KJFK 121853"), nullptr);

  // Entered by hand: left alone.
  vt::DestinationWeather.kind = 'C';
  // Harmless weather on purpose: if the parse updated the snapshot, the hazard class would fall
  // from 5 and the check below would fail.
  std::snprintf(vt::MetarText, sizeof vt::MetarText, "KJFK 122053Z 27010KT 10SM FEW040 12/08 A2990");
  ASSERT_EQ(vt::ParseMetar(105), 1);
  EXPECT_EQ(vt::DestinationWeather.hazardClass, 5);

  // The airport where the aircraft is.
  std::snprintf(vt::MetarStation, sizeof vt::MetarStation, "KBOS");
  std::snprintf(vt::MetarText, sizeof vt::MetarText,
                "KBOS 121854Z 28016G25KT 3SM -SN FEW020CB BKN030CB 04/M09 A3004");
  ASSERT_EQ(vt::ParseMetar(101), 1);
  EXPECT_EQ(vt::LocalWeather.valid, 1);
  EXPECT_STREQ(vt::LocalWeather.station, "KBOS");
  // The few clouds at 2000 ft count here, although only the broken layer at 3000 ft would make a
  // ceiling.
  EXPECT_EQ(vt::LocalWeather.firstLayerBase, 2000);
  EXPECT_EQ(vt::LocalWeather.temperature, 4);
  EXPECT_EQ(vt::LocalWeather.dewPoint, -9);
  EXPECT_EQ(vt::DepartureHoldLevel, 2);  // each CB layer raises the hold
  EXPECT_EQ(vt::PrecipState, 8);         // snow (no simulator state yet: the report's)
  EXPECT_EQ(vt::RunwayBrakingClass, 3);  // light snow
  EXPECT_STREQ(vt::DepartureMetarText, vt::ParsedMetarText);

  std::string log = Log();
  // The log keeps the raw report with +TSRA next to the decoded form, where the thunderstorm is
  // gone and only +RA remains.
  EXPECT_NE(log.find("METAR (105, DST): [KJFK 121853Z 27015G25KT 2SM +TSRA BKN012CB 12/08 A2950]"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("Parsed as: [KJFK 121853 27015G25KT 2SM +RA BKN012CB 12/08 A2950]"), std::string::npos);
  EXPECT_NE(log.find("METAR (101, SRC): [KBOS"), std::string::npos);
}

TEST_F(WeatherWorld, TheWeatherLogOptionSilencesTheMetarLines) {
  vt::OptionSettings.DISABLE_LOG_WX = 1;
  std::snprintf(vt::MetarStation, sizeof vt::MetarStation, "KJFK");
  std::snprintf(vt::MetarText, sizeof vt::MetarText, "KJFK 121853Z 27015KT 10SM FEW040 12/08 A2990");
  ASSERT_EQ(vt::ParseMetar(3), 1);
  // The search text stops after the number, so it matches whatever label would follow it.
  EXPECT_EQ(Log().find("METAR (3"), std::string::npos);
}

TEST_F(WeatherWorld, RunwayReportOptionChoosesTheReportedClass) {
  // The report has to belong to the current airport, since RunwayBrakingClass is the class for the
  // runway where the aircraft is.
  std::snprintf(vt::CurrentAirport.Icao, sizeof vt::CurrentAirport.Icao, "UUEE");
  std::snprintf(vt::MetarStation, sizeof vt::MetarStation, "UUEE");
  std::snprintf(vt::MetarText, sizeof vt::MetarText, "UUEE 121830Z 18004MPS 9999 OVC005 M04/M05 Q1009 R24/450291");
  vt::OptionSettings.SNOWTAR_INFLUENCES_BRAKING = 1;
  ASSERT_EQ(vt::ParseMetar(101), 1);
  // The friction code 91 means class 5, and with the option on it is used even though the report
  // has no precipitation.
  EXPECT_EQ(vt::RunwayBrakingClass, 5);
  vt::OptionSettings.SNOWTAR_INFLUENCES_BRAKING = 0;
  // MetarText is not filled again, so this also relies on the first parse leaving the text
  // readable.
  ASSERT_EQ(vt::ParseMetar(101), 1);
  EXPECT_EQ(vt::RunwayBrakingClass, 0);  // no precipitation: dry
  // The option governs only which class is used; the group itself is still decoded.
  EXPECT_EQ(vt::ReportedBrakingClass, 5);
}

// ---- words ------------------------------------------------------------------------------------
TEST_F(WeatherWorld, PrecipitationAndPilotReportWords) {
  vt::ResetMetarReport();
  char text[64];
  struct {
    char precipitation;
    char intensity;
    // V reads as Light, the same as L. The letter N and a blank give no words at all, even with a
    // strength set.
    const char* words;
  } precip[] = {{'R', 'H', "Heavy Rain"}, {'S', 'L', "Light Snow"}, {'F', 'V', "Light Frz. Rain"},
                {'H', 'M', "Mod. Hail"},  {'R', 'S', "Severe Rain"}, {'N', 'M', ""}, {' ', 'M', ""}};
  for (const auto& p : precip) {
    vt::MetarReport.precipitation[3] = p.precipitation;
    vt::MetarReport.intensity[3] = p.intensity;
    vt::PrecipText(text, sizeof text, 3);
    EXPECT_STREQ(text, p.words);
  }
  // The three marks come out in a fixed order, each followed by a blank. Wind shear has no grade,
  // so its letter does not appear in the words.
  vt::MetarReport.turbulence[2] = 'S';
  vt::MetarReport.windShear[2] = 'I';
  vt::MetarReport.icing[2] = 'M';
  vt::PirepText(text, sizeof text, 2);
  EXPECT_STREQ(text, "SEV TURB WINDSHEAR MOD ICING ");
  // Size 8 leaves room for seven characters and the terminator, so the text is cut in the middle
  // of TURB.
  vt::PirepText(text, 8, 2);  // bounded
  EXPECT_STREQ(text, "SEV TUR");
  // There is no layer 9, and the buffer still holds the previous words, so an empty result shows
  // it was cleared.
  vt::PirepText(text, sizeof text, 9);
  EXPECT_STREQ(text, "");
  EXPECT_STREQ(vt::DirectionName(0), "N");
  // Fits eight sectors centred on multiples of 45 degrees: 44 is nearest to 45, 350 wraps round to
  // north, and -90 counts as 270.
  EXPECT_STREQ(vt::DirectionName(44), "NE");
  EXPECT_STREQ(vt::DirectionName(181), "S");
  EXPECT_STREQ(vt::DirectionName(350), "N");
  EXPECT_STREQ(vt::DirectionName(-90), "W");
}

TEST_F(WeatherWorld, FsuipcWeatherArea) {
  unsigned char area[vt::kFsuipcWeatherAreaSize] = {};
  // Four bytes without a terminator; the zeroed array supplies the end of the ident.
  std::memcpy(area + vt::kFsuipcWeatherIdentOffset, "KSEA", 4);
  const char text[] = "KSEA 121853Z 16010KT 10SM FEW035 12/08 A2990";
  // sizeof counts the closing zero, so the copied report is terminated inside the area.
  std::memcpy(area + vt::kFsuipcWeatherTextOffset, text, sizeof text);
  EXPECT_EQ(vt::ParseFsuipcWeather(area, 999), 1);
  EXPECT_STREQ(vt::MetarReport.station, "KSEA");
  EXPECT_EQ(vt::MetarReport.windDirection, 160);
  // An area with no terminator stays within its 1024 bytes.
  std::memset(area + vt::kFsuipcWeatherTextOffset, 'A', sizeof area - vt::kFsuipcWeatherTextOffset);
  // The run of letters is far longer than four characters and is refused as a station, just like
  // an overlong first group in MetarText.
  EXPECT_EQ(vt::ParseFsuipcWeather(area, 999), -1);
}

}  // namespace
