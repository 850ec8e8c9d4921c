// NOTAM lists from the user's and the product's files, and transition altitudes and levels.
#include <string>

#include "Monitor/PendingMonitor.h"
#include "Platform/Api/Random.h"
#include "Weather/Notams.h"
#include "tests/Weather/WeatherFixture.h"

namespace {

// Runs the NOTAM loader and the transition lookups against small config files that the tests write
// themselves. Config puts a file into the scratch world's Config folder, LoadNotams picks the
// lines for an airport, phase, runway and temperature, and the result is read from the shared
// vt::NotamList. A load replaces the list of the load before, so a check speaks for the latest
// call alone. Bird strikes are switched off beforehand because they add a line of their own and
// decide whether wildlife lines are kept.
class Notams : public wxtest::WeatherWorld {
 protected:
  void SetUp() override {
    WeatherWorld::SetUp();
    vt::ResetNotamState();
    vt::ProfileSettings.BirdStrikePct = 0;
    vt::BirdStrikeActive = 0;
  }
  // BirdStrikePct is a global that outlives the test object; the last value set in BirdActivity
  // would otherwise still hold in tests of other fixtures.
  void TearDown() override {
    vt::ProfileSettings.BirdStrikePct = 0;
    WeatherWorld::TearDown();
  }
  // A later call with the same name replaces the file. ASSERT_TRUE leaves only this helper, so
  // after a failed write the test is marked failed but its body goes on.
  void Config(const char* name, const std::string& text) {
    ASSERT_TRUE(ts::WriteFile(root + "Valtorine\\Config\\" + name, text));
  }
  static std::string Texts() {
    std::string all;
    for (int i = 0; i < vt::NotamList.count; ++i) all += std::string(vt::NotamList.items[i].text) + "|";
    return all;
  }
};

// A line for runway "*" serves every runway asked for; a runway line only that runway or "*".
TEST_F(Notams, PhasesAndRunwaysSelectTheLines) {
  // The double phases serve two requests: APDP is picked for APCH and DEPT, ARDP for ARRV and
  // DEPT. The EDDM line fits DEPT and every runway, so only its airport keeps it out.
  Config("Notams_user.txt",
         "; user lines\n"
         "EDDF,APDP,*,R,A\n"
         "EDDF,ARDP,*,R,B\n"
         "EDDF,APCH,25C,R,C\n"
         "EDDF,ARRV,07L,R,!,D\n"
         "EDDM,DEPT,*,R,E\n");
  struct {
    const char* phase;
    const char* runway;
    const char* texts;
  } cases[] = {
      {"APCH", "*", "A|C|"},   {"DEPT", "*", "A|B|"},   {"ARRV", "*", "B|D|"},
      {"ARRV", "07L", "B|D|"}, {"APCH", "07L", "A|"},   {"APCH", "25C", "A|C|"},
  };
  for (const auto& c : cases) {
    const int found = vt::LoadNotams("EDDF", c.phase, c.runway, 15);
    EXPECT_EQ(Texts(), c.texts) << c.phase << " " << c.runway;
    // A list of two texts returns 1 just as a list of one does: the result tells that something
    // was found, and the number stands in NotamList.count.
    EXPECT_EQ(found, c.texts[0] ? 1 : 0) << c.phase << " " << c.runway;
  }
  // The optional severity character and its default.
  vt::LoadNotams("EDDF", "ARRV", "*", 15);
  EXPECT_STREQ(vt::NotamList.items[0].severity, "*");
  EXPECT_STREQ(vt::NotamList.items[1].severity, "!");
  EXPECT_STREQ(vt::NotamList.airport, "EDDF");
  EXPECT_STREQ(vt::NotamList.phase, "ARRV");
}

TEST_F(Notams, ColdTemperatureLimits) {
  // The limit is first brought into the range -1 to -51, a positive one being negated, and the
  // line is then kept up to 15 degrees above it. So "5" becomes -5 and lasts to 10, "-20" lasts to
  // -5, "0" becomes -1, and "-80" becomes -51 and is still kept at -36.
  struct {
    const char* limit;
    int temperature;
    const char* text;  // nullptr: dropped
  } cases[] = {
      {"5", 10, "COLD TEMPERATURE RESTRICTED AIRPORT. ALTITUDE CORRECTION REQUIRED AT OR BELOW -5C."},
      {"5", 11, nullptr},
      {"-20", -5, "COLD TEMPERATURE RESTRICTED AIRPORT. ALTITUDE CORRECTION REQUIRED AT OR BELOW -20C."},
      {"-20", -4, nullptr},
      {"0", 10, "COLD TEMPERATURE RESTRICTED AIRPORT. ALTITUDE CORRECTION REQUIRED AT OR BELOW -1C."},
      {"-80", -36, "COLD TEMPERATURE RESTRICTED AIRPORT. ALTITUDE CORRECTION REQUIRED AT OR BELOW -51C."},
  };
  for (const auto& c : cases) {
    Config("Notams_user.txt", std::string("CYYZ,DEPT,*,C,") + c.limit + "\n");
    vt::LoadNotams("CYYZ", "DEPT", "*", c.temperature);
    if (!c.text) {
      EXPECT_EQ(vt::NotamList.count, 0) << c.limit << " at " << c.temperature;
      continue;
    }
    ASSERT_EQ(vt::NotamList.count, 1) << c.limit << " at " << c.temperature;
    EXPECT_STREQ(vt::NotamList.items[0].text, c.text);
    EXPECT_STREQ(vt::NotamList.items[0].flag, "W");
  }
  // A longer text under a 'C' class is an ordinary NOTAM.
  Config("Notams_user.txt", "CYYZ,DEPT,*,C,CRANE 300FT AGL\n");
  vt::LoadNotams("CYYZ", "DEPT", "*", 30);
  EXPECT_EQ(Texts(), "CRANE 300FT AGL|");
}

TEST_F(Notams, TheSortedProductFileStopsAfterTheAirport) {
  // Reading ends at the first other airport after a match. KJFK follows BOSTON, so the second KBOS
  // line is never reached; a line out of airport order can be lost this way.
  Config("Notams_vlr.txt", "EDDF,ARRV,*,R,FRANKFURT\nKBOS,ARRV,*,R,BOSTON\nKJFK,ARRV,*,R,KENNEDY\nKBOS,ARRV,*,R,LATE\n");
  EXPECT_EQ(vt::LoadNotams("KBOS", "ARRV", "*", 15), 1);
  EXPECT_EQ(Texts(), "BOSTON|");
}

TEST_F(Notams, MissingFilesGiveNoData) {
  // -1 means that no file could be read. Further down the user file exists but holds only a DEPT
  // line, so the ARRV request gives 0; one of the two files is enough.
  EXPECT_EQ(vt::LoadNotams("KBOS", "ARRV", "*", 15), -1);
  EXPECT_TRUE(ts::LogHasStart("ERROR: Open of NOTAM pathname ("));
  Config("Notams_user.txt", "KBOS,DEPT,*,R,X\n");
  EXPECT_EQ(vt::LoadNotams("KBOS", "ARRV", "*", 15), 0);
}

TEST_F(Notams, TextsAreCutAndTheListStopsAtTheMaximum) {
  std::string file;
  for (int i = 0; i < 10; ++i) file += "LFPG,DEPT,*,R," + std::string(600, static_cast<char>('A' + i)) + "\n";
  Config("Notams_user.txt", file);
  vt::NotamList.maximum = 3;
  vt::LoadNotams("LFPG", "DEPT", "*", 15);
  ASSERT_EQ(vt::NotamList.count, 3);
  EXPECT_EQ(std::string(vt::NotamList.items[2].text), std::string(vt::kNotamTextSize - 1, 'C'));
  Config("Notams_user.txt", "LFPG,DEPT,*,LONGRANGEX,X\n");
  vt::LoadNotams("LFPG", "DEPT", "*", 15);
  EXPECT_STREQ(vt::NotamList.items[0].noteClass, "LONGRAN");
}

TEST_F(Notams, BirdActivity) {
  Config("Notams_user.txt", "KMSP,DEPT,*,W,GEESE IN THE AREA\n");
  // Bird strikes off: the wildlife line is dropped and no bird line added.
  EXPECT_EQ(vt::LoadNotams("KMSP", "DEPT", "*", 15), 0);
  // A chance of 1000 out of 1000: the bird line is always added, after the wildlife line.
  vt::ProfileSettings.BirdStrikePct = 1000;
  EXPECT_EQ(vt::LoadNotams("KMSP", "DEPT", "*", 15), 1);
  EXPECT_EQ(Texts(), "GEESE IN THE AREA|PIREPS OF INCREASED BIRD ACTVITY NEAR APT|");
  EXPECT_STREQ(vt::NotamList.items[1].flag, "W");
  EXPECT_STREQ(vt::NotamList.items[1].noteClass, "W");
  // Never for arrivals, and not once a strike has happened.
  Config("Notams_user.txt", "KMSP,ARRV,*,W,GEESE IN THE AREA\n");
  vt::LoadNotams("KMSP", "ARRV", "*", 15);
  EXPECT_EQ(Texts(), "GEESE IN THE AREA|");
  vt::BirdStrikeActive = 1;
  Config("Notams_user.txt", "KMSP,DEPT,*,W,GEESE IN THE AREA\n");
  EXPECT_EQ(vt::LoadNotams("KMSP", "DEPT", "*", 15), 0);
  vt::BirdStrikeActive = 0;
  // A small setting adds the line through the weather chance: 5, +60 for rain ending at the
  // airport, +30 with a wildlife NOTAM; each seeded draw replayed gives the expected answer.
  vt::ProfileSettings.BirdStrikePct = 1;
  std::snprintf(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KMSP");
  // The sums are 5 + 60 + 30 = 95, 5 + 30 = 35, 5 + 60 = 65 and 5 alone. CRANE has class R and
  // earns no wildlife share.
  struct {
    const char* metar;
    const char* file;
    int chance;
  } weather[] = {{"KMSP 031853Z 27010KT 10SM RAE45 BKN030", "KMSP,DEPT,*,W,GEESE\n", 95},
                 {"KMSP 031853Z 27010KT 10SM BKN030", "KMSP,DEPT,*,W,GEESE\n", 35},
                 {"KMSP 031853Z 27010KT 10SM RAB10 RAE45 BKN030", "KMSP,DEPT,*,R,CRANE\n", 65},
                 {"KMSP 031853Z 27010KT 10SM BKN030", "KMSP,DEPT,*,R,CRANE\n", 5}};
  for (const auto& w : weather) {
    std::snprintf(vt::DepartureMetarText, sizeof vt::DepartureMetarText, "%s", w.metar);
    Config("Notams_user.txt", w.file);
    int added = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
      // Repeats the loader's draws in its order: one out of 1000 against the setting, then, only
      // when that misses, one from 0 to 100 against the weather chance. Seeding again hands the
      // same numbers to LoadNotams, so adding, dropping or swapping a draw there can break these
      // expectations.
      vplat::SeedRand(seed);
      const int strike = vplat::Rand() % 1000 < 1;
      const int expected = strike || vplat::Rand() % 101 < w.chance;
      vplat::SeedRand(seed);
      vt::LoadNotams("KMSP", "DEPT", "*", 15);
      ASSERT_EQ(vt::NotamList.count, 1 + expected) << w.metar << " seed " << seed;
      added += expected;
    }
    if (w.chance >= 35) {
      EXPECT_GT(added, 0) << w.metar;
    }
    if (w.chance < 50) {
      EXPECT_LT(added, 40) << w.metar;
    }
  }
}

TEST_F(Notams, TransitionPatterns) {
  // The whole ident has to match, without regard to case. "ED.{2}" takes exactly four characters,
  // "LF.{2,3}" four or five, and "C.{1}.{2}" counts 1 + 1 + 2 = 4, as in CYYZ.
  struct {
    const char* pattern;
    const char* ident;
    int matches;
  } cases[] = {
      {"ED.{2}", "EDDF", 1},   {"ED.{2}", "EDF", 0},      {"ED.{2}", "EDDFX", 0}, {"ED.{2}", "LFPG", 0},
      {"K.{3}", "KBOS", 1},    {"LF.{2,3}", "LFPG", 1},   {"LF.{2,3}", "LFPGX", 1}, {"LF.{2,3}", "LFP", 0},
      {"LF.{2,3}", "LFPGXY", 0}, {"EGLL", "egll", 1},    {"C.{1}.{2}", "CYYZ", 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(vt::TransitionPatternMatches(c.pattern, c.ident), c.matches) << c.pattern << " " << c.ident;
}

TEST_F(Notams, TransitionAltitudesAndLevels) {
  vt::ResetAirportState();
  vt::AirportTable.Count = 2;
  std::snprintf(vt::AirportTable.Icao[0], vt::kIcaoSize, "EDDF");
  vt::AirportTable.Ta[0] = 5000;
  vt::AirportTable.Tl[0] = 6000;
  std::snprintf(vt::AirportTable.Icao[1], vt::kIcaoSize, "LFPG");
  // No pattern file: only the table answers.
  EXPECT_EQ(vt::TransitionAltitude("LFPG"), -1);
  EXPECT_TRUE(ts::LogHasStart("Transitions file "));
  // Commas separate patterns, but the comma inside "{2,3}" belongs to its pattern and must not
  // split it.
  Config("Transitions.cfg", "; transitions\nED.{2},ET.{2}=5000\nLF.{2,3}=7000\nK.{3}=18000\n");
  EXPECT_EQ(vt::TransitionAltitude("EDDF"), 5000);
  EXPECT_TRUE(ts::LogHas("TA for EDDF is noted as (5000)"));
  EXPECT_EQ(vt::TransitionAltitude("LFPG"), 7000);
  EXPECT_TRUE(ts::LogHas("TA for LFPG is noted as 7000"));
  EXPECT_EQ(vt::TransitionAltitude("ETNL"), 5000);
  EXPECT_EQ(vt::TransitionAltitude("EGLL"), -1);
  char text[16];
  EXPECT_EQ(vt::TransitionLevelText("EDDF", text, sizeof text), 6000);
  EXPECT_STREQ(text, "FL060");
  // Without a table level the transition altitude stands in and gets a plus sign: 7000 / 100 gives
  // FL070+.
  EXPECT_EQ(vt::TransitionLevelText("LFPG", text, sizeof text), 7000);
  EXPECT_STREQ(text, "FL070+");
  EXPECT_EQ(vt::TransitionLevelText("KBOS", text, sizeof text), 18000);
  EXPECT_STREQ(text, "FL180+");
  EXPECT_EQ(vt::TransitionLevelText("EG", text, sizeof text), 0);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(vt::TransitionLevelText("EGLL", text, sizeof text), 0);
}

}  // namespace
