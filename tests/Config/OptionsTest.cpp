/*
 * Runs the option loader and writer against real files in a scratch installation and compares the
 * global option record, the log and the written lines. A typical test resets the global state,
 * writes an Options.cfg, loads it and then writes the record to a second file, so that reading and
 * writing check each other. The reset is part of that path, since a load that recognised lines
 * blocks the next one until the state is cleared. Some tests set the simulator kind or run-time
 * values between reset and load, because both change what the file may decide.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Foundation/OptionCatalogue.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "tests/Config/ConfigFixture.h"

namespace {

using cfgtest::ConfigFixture;
using cfgtest::Crlf;
using vt::OptionSettings;

class OptionsTest : public ConfigFixture {
 protected:
  void WriteOptionsFile(const std::string& text) {
    ASSERT_TRUE(ts::WriteFile(config_ + "Options.cfg", Crlf(text)));
  }
  // A fresh run that reads the given Options.cfg.
  int LoadText(const std::string& text) {
    // The reset also clears the simulator root, so UseRoot has to follow before the file can be
    // found, and the log is switched on before the load whose messages the tests count. Without
    // the reset a second call in the same test could return -2 and leave the values of the first.
    cfgtest::ResetAll();
    UseRoot();
    WriteOptionsFile(text);
    EnableLog();
    return vt::LoadOptions();
  }
  std::vector<std::string> FileLines(const std::string& name) const {
    return cfgtest::Lines(ts::ReadFile(config_ + name));
  }
  // The option line of a key in a written file ("" when absent).
  std::string LineOf(const std::vector<std::string>& lines, const std::string& key) const {
    // Matches only at the start of a line and with the equals sign, so WINDGAP does not find
    // WINDGAP_MAX and a key named inside a comment is passed over. If a key occurs more than once,
    // the first line counts.
    for (const std::string& l : lines)
      if (l.rfind(key + "=", 0) == 0) return l;
    return "";
  }
  // Writes the loaded record back as a file of its own and returns its lines.
  std::vector<std::string> WrittenBack() {
    // A file name of its own needs no rewrite permission, unlike the empty name that stands for
    // Options.cfg, and it leaves the tested input file as it was.
    EXPECT_EQ(vt::WriteOptions("written.cfg"), 1);
    return FileLines("written.cfg");
  }
};

// Every option the writer writes must read back equal.
void ExpectSameOptions(const vt::OptionSettingsRec& a, const vt::OptionSettingsRec& b) {
  for (int i = 0; i < vt::kOptionCatalogueSize; ++i) {
    const vt::OptionEntry& e = vt::kOptionCatalogue[i];
    SCOPED_TRACE(e.key);
    // The catalogue entry holds a pointer to the record's member, which is applied to both
    // records. Other kinds fall to default, so options such as the key bytes, the runway factor
    // and the tables of values are compared one by one below.
    switch (e.kind) {
      case vt::OptionKind::Int: EXPECT_EQ(a.*e.field, b.*e.field); break;
      case vt::OptionKind::Url:
      case vt::OptionKind::Path: EXPECT_STREQ(a.*e.text, b.*e.text); break;
      default: break;
    }
  }
  EXPECT_EQ(a.KEY_BELTS, b.KEY_BELTS);
  EXPECT_EQ(a.KEY_VCDU, b.KEY_VCDU);
  EXPECT_EQ(a.KEY_SMOKING, b.KEY_SMOKING);
  EXPECT_DOUBLE_EQ(a.RUNWAY_FACTOR_FOR_SCHEDULE, b.RUNWAY_FACTOR_FOR_SCHEDULE);
  EXPECT_STREQ(a.TRUCK_NAME, b.TRUCK_NAME);
  EXPECT_EQ(0, std::memcmp(a.CPI_MINS, b.CPI_MINS, sizeof a.CPI_MINS));
  EXPECT_EQ(0, std::memcmp(a.CPI_ODDS, b.CPI_ODDS, sizeof a.CPI_ODDS));
  EXPECT_EQ(0, std::memcmp(a.WALOFT_CAUTION_LEVELS, b.WALOFT_CAUTION_LEVELS, sizeof a.WALOFT_CAUTION_LEVELS));
  ASSERT_EQ(a.DispatchUrlCount, b.DispatchUrlCount);
  for (int i = 0; i < a.DispatchUrlCount; ++i) EXPECT_STREQ(a.DispatchUrls[i], b.DispatchUrls[i]);
  EXPECT_EQ(a.RunwayDetectUpdates, b.RunwayDetectUpdates);
  EXPECT_EQ(a.MsdHalfThreshold, b.MsdHalfThreshold);
  EXPECT_FLOAT_EQ(a.GoOutSpeed, b.GoOutSpeed);
  EXPECT_EQ(a.NiceLandingMinRate, b.NiceLandingMinRate);
  EXPECT_EQ(a.NiceLandingMaxRate, b.NiceLandingMaxRate);
  EXPECT_EQ(a.DeiceRequired, b.DeiceRequired);
  EXPECT_EQ(a.AutosaveGroundMode, b.AutosaveGroundMode);
  EXPECT_EQ(a.FlightZuluTimes, b.FlightZuluTimes);
  EXPECT_EQ(a.AircraftQuiet, b.AircraftQuiet);
}

// The start values of the record and of the catalogue are one set.
TEST(OptionCatalogue, StartValuesMatchTheRecord) {
  const vt::OptionSettingsRec d{};
  for (int i = 0; i < vt::kOptionCatalogueSize; ++i) {
    const vt::OptionEntry& e = vt::kOptionCatalogue[i];
    SCOPED_TRACE(e.key);
    if (e.kind == vt::OptionKind::Int) {
      ASSERT_NE(e.field, nullptr);
      EXPECT_EQ(d.*e.field, e.def);
    }
    // Each key has to lead back to its own place. Should a key stand twice in the catalogue, the
    // lookup can give only one of the two places, and the other entry fails here.
    EXPECT_EQ(vt::FindOption(e.key), i);
    if (e.alt) {
      EXPECT_EQ(vt::FindOption(e.alt), i);
    }
  }
  EXPECT_EQ(d.KEY_BELTS, 28);
  EXPECT_EQ(d.KEY_VCDU, 30);
  EXPECT_EQ(d.KEY_SMOKING, 29);
  EXPECT_EQ(d.KEY_KEYBOARD, 31);
  EXPECT_EQ(vt::FindOption("HARD_OIL-TREATED") >= 0, true);
  EXPECT_EQ(vt::FindOption("NOT_AN_OPTION"), -1);
}

// A missing Options.cfg gives -1 and a fresh file (and backup) from the defaults alone: every
// "always" line, ENABLE_DISCOVERY_LOGGING=2, no KEY_, TRUCK_NAME or WALOFT lines, the navdata block.
TEST_F(OptionsTest, FreshFileFromTheDefaults) {
  EnableLog();
  // -1 reports that there was nothing to read, not that the run has failed: the fresh file and its
  // backup exist after the call.
  EXPECT_EQ(vt::LoadOptions(), -1);
  EXPECT_EQ(OptionSettings.OptionsRewriteAllowed, 0) << "the permission is put back";
  EXPECT_EQ(CountMessage("ERROR - Unable to open options: " + config_ + "Options.cfg"), 1);
  auto lines = FileLines("Options.cfg");
  EXPECT_EQ(ts::ReadFile(config_ + "Options.cfg"), ts::ReadFile(config_ + "options.bak"));
  ASSERT_GT(lines.size(), 10u);
  EXPECT_EQ(lines[0], "; This file is written by the Valtorine Administrator and should only be hand-edited");
  EXPECT_EQ(lines[1], "; by those Captains with nerves of steel, and who have first made a backup of the original.");
  EXPECT_EQ(lines[2].rfind("; Learn more at ", 0), 0u);
  EXPECT_EQ(lines[3], ";");
  EXPECT_EQ(lines[4], "; This file can be edited to disable certain penalties and options.");
  EXPECT_EQ(lines[5], ";");
  EXPECT_EQ(lines[6], "DONT_DISPLAY_OPTIONS=0\t\t\t\t; 1 = Do not log option values (this file).");
  EXPECT_EQ(lines[7], "DONT_DISPLAY_AIRCRAFT=0\t\t\t\t; 1 = Do not log aircraft values.");
  EXPECT_EQ(lines[8], "DONT_DISPLAY_AIRLINE=0\t\t\t\t; 1 = Do not log airline values.");
  EXPECT_EQ(lines[9], ";");
  EXPECT_EQ(lines[10],
            "ACARS_AUTO_START=0\t\t\t\t\t; 1 = Automatically powers on the ACARS. 2 = Also automatically logs in to "
            "Dispatch. 3 = Also auto activates KB switch in VCOM only. 4 = Auto goes OFFLINE, not LOGIN, after auto "
            "power on. Default is 0.");

  // Lines written by hand from the option table.
  const char* expected[] = {
      "ACARS_AUTO_START_DELAY=30\t\t\t; Time in seconds to delay ACARS Auto-Start once Simulator has been detected "
      "as running. Range is 15 to 60 seconds.  Default is 30 seconds.",
      "DISABLE_CG=1\t\t\t\t\t\t; 1 = Disable CG checking on load. Default is 1, since many aircraft have CG problems.",
      "ENABLE_DISCOVERY_LOGGING=2\t\t\t; ",
      "HARD_OIL-TREATED=0\t\t\t\t\t; 1 = AirportIndexer will accept 'oil-treated' runways as 'hard'. Default is 0.",
      "RUNWAY_DETECT=2\t\t\t\t\t\t; Half-seconds between 'OnRunway()' detections.  (0 = disable.)",
      "RUNWAY_FACTOR_FOR_SCHEDULE=95\t\t; Percentage of aircraft's minimum runway length to consider for scheduled "
      "flights. Range of 85 to 100. Default is 95.",
      "SIM_AUTOSAVE_ON_GROUND=-1\t\t\t; Sets autosaving of simulator files while on the ground.  1 = In air and "
      "before takeoff.  2 In air and after landing.  3 = In air and both ground phases.  4 = Only while on ground.  "
      "0 (Default) = Simulator autosave will only occur in air.",
      "POSITIVE_CROSSWIND=0\t\t\t\t; 1 = Crosswinds from the right will be noted with a '+'. 0 = Crosswinds from "
      "the right will be noted with a '-'. ",
      "WINDGAP=30\t\t\t\t\t\t\t; NM to separate 'upper level wind points' for the Dispatch Release.",
  };
  for (const char* line : expected) {
    std::string key = std::string(line).substr(0, std::string(line).find('='));
    EXPECT_EQ(LineOf(lines, key), line);
  }
  for (const char* absent : {"KEY_BELTS", "KEY_VCDU", "KEY_SMOKING", "KEY_VCOM", "TRUCK_NAME", "WALOFT_CAUTION_LEVELS",
                             "CPI_MINS", "CPI_ODDS", "Z_DOY_ADJ", "Z_HOUR_ADJ", "ENABLE_MBWHSC", "ENABLE_ORVO_BRAKES",
                             "LASERS_ARE_HOT", "DISPATCH_URL", "P3D4", "P3D5", "WXSITE1", "DONT_DISPLAY_CONFIG",
                             "PATH_DISPATCH_TXT"})
    EXPECT_EQ(LineOf(lines, absent), "") << absent;

  // 170 "always" options, ENABLE_DISCOVERY_LOGGING and the navdata path.
  int keyLines = 0;
  // Blank lines and lines starting with a semicolon are skipped; what remains counts as an option.
  // The total catches an option that is added to or lost from the fresh file without being named
  // above.
  for (const std::string& l : lines)
    if (!l.empty() && l[0] != ';') ++keyLines;
  EXPECT_EQ(keyLines, 172);

  // The writer's order, where the catalogue is not alphabetical.
  auto at = [&](const std::string& key) {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].rfind(key + "=", 0) == 0) return static_cast<int>(i);
    return -1;
  };
  EXPECT_LT(at("DISABLE_250"), at("DISABLE_ORVOSOUND"));
  EXPECT_LT(at("DISABLE_ORVOSOUND"), at("DISABLE_ASSIGNMENTS"));
  EXPECT_LT(at("DISABLE_ASSIGNMENTS"), at("DISABLE_ATP_FEATURES"));
  EXPECT_LT(at("RESERVE_FUEL_IN_MINUTES_HELI"), at("RESERVE_FUEL_IN_MINUTES"));
  EXPECT_LT(at("WINDGAP_MAX"), at("WINDGAP"));
  int cleanup = at("SIM_AUTOSAVE_CLEANUP");
  // Guards the two lines read in front of it: at() gives -1 for a missing key, and lines[cleanup -
  // 2] would then be out of range.
  ASSERT_GT(cleanup, 2);
  EXPECT_EQ(lines[cleanup - 2], ";");
  EXPECT_EQ(lines[cleanup - 1],
            "; ATTENTION - The following SIM_AUTOSAVE options should be set to their default (or otherwise safe) "
            "values if you use any other program's autosave function!");
  EXPECT_EQ(lines[at("SIM_AUTOSAVE_WHEN_IN") + 1], ";");

  // The tail: the navdata block ends the file.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 3], ";");
  EXPECT_EQ(lines[lines.size() - 2], "; Current file path of the designated Navdata database.");
  EXPECT_EQ(lines.back().rfind("PATH_NAVDATA=", 0), 0u);
  EXPECT_NE(lines.back().find("\\Valtorine\\Navdata"), std::string::npos);
}

// The clamp rule for a sample of options of each kind, with lines as users write them.
TEST_F(OptionsTest, ClampCases) {
  using Getter = std::function<int()>;
  struct Case {
    const char* line;
    Getter get;
    int expected;
  };
  // A value out of range does not go to the nearest limit in all rows. ACARS_AUTO_START_DELAY=90
  // becomes 60, but SPECIAL_PAX=150 becomes 1, not 100, and ALLOW_INSULTS=-3 stays. A derived
  // value follows the clamped one: MSD_THRESHOLD=300000 is held at 200000, so its half is 100000.
  // A key byte is cut instead of clamped: 300 - 256 = 44. Where DONT_DISPLAY_OPTIONS stands twice,
  // the later 0 does not undo the 1.
  const Case cases[] = {
      {"ACARS_AUTO_START_DELAY=90", [] { return OptionSettings.ACARS_AUTO_START_DELAY; }, 60},  // above range
      {"ACARS_AUTO_START_DELAY=2", [] { return OptionSettings.ACARS_AUTO_START_DELAY; }, 5},    // below range
      {"ALLOW_INSULTS=-3", [] { return OptionSettings.ALLOW_INSULTS; }, -3},  // a lower bound 0 is not applied
      {"ALLOW_INSULTS=7", [] { return OptionSettings.ALLOW_INSULTS; }, 1},
      {"TAKEOFF_FAILURE_ENHANCEMENT=-5", [] { return OptionSettings.TAKEOFF_FAILURE_ENHANCEMENT; }, -1},
      {"QP_MINIMUM_TO_APPEAL=-20000", [] { return OptionSettings.QP_MINIMUM_TO_APPEAL; }, -10000},
      {"Z_DOY_ADJ=9", [] { return OptionSettings.Z_DOY_ADJ; }, 7},
      {"MSD_THRESHOLD=300000", [] { return OptionSettings.MSD_THRESHOLD; }, 200000},
      {"MSD_THRESHOLD=300000", [] { return OptionSettings.MsdHalfThreshold; }, 100000},
      {"IGNORE_ICE=-40", [] { return OptionSettings.IGNORE_ICE; }, -40},   // range none
      {"FLIGHTGAP=123456", [] { return OptionSettings.FLIGHTGAP; }, 123456},
      {"SPECIAL_PAX=150", [] { return OptionSettings.SPECIAL_PAX; }, 1},
      {"SPECIAL_PAX=-2", [] { return OptionSettings.SPECIAL_PAX; }, 1},
      {"SPECIAL_PAX=100", [] { return OptionSettings.SPECIAL_PAX; }, 100},
      {"PAYLOAD_VARIANCE=abc", [] { return OptionSettings.PAYLOAD_VARIANCE; }, 1},   // non-numeric: 0, then lo
      {"PERCENTNODE=abc", [] { return OptionSettings.PERCENTNODE; }, 0},
      {"PERCENTNODE=55\t\t; my own note", [] { return OptionSettings.PERCENTNODE; }, 55},
      {"disable_cg = 0", [] { return OptionSettings.DISABLE_CG; }, 0},              // lower case, blanks
      {"DISABLECG=0", [] { return OptionSettings.DISABLE_CG; }, 0},                 // second spelling
      {"PROTECTIONZONE=5", [] { return OptionSettings.PROTECTION_ZONE; }, 10},
      {"WAYPOINT_MINS_COUNT = 20", [] { return OptionSettings.WAYPOINT_MINS_COUNT; }, 15},
      {"KEY_BELTS=66", [] { return static_cast<int>(OptionSettings.KEY_BELTS); }, 66},
      {"KEY_VCOM=70", [] { return static_cast<int>(OptionSettings.KEY_VCDU); }, 70},
      {"KEY_KEYBOARD=300", [] { return static_cast<int>(OptionSettings.KEY_KEYBOARD); }, 44},  // one byte
      {"UNKNOWN_OPTION=5", [] { return OptionSettings.OptionItemCount; }, 0},       // unknown: ignored
      {"; ACARS_AUTO_START_DELAY=40", [] { return OptionSettings.ACARS_AUTO_START_DELAY; }, 30},  // comment
      {"SERVICE_MAX_BANK_ANGLE=30", [] { return OptionSettings.ACARS_AUTO_START_DELAY; }, 30},    // missing key
      {"LANDING_RATE_NICE=3", [] { return OptionSettings.NiceLandingMaxRate; }, 500},
      {"LANDING_RATE_NICE=-2", [] { return OptionSettings.NiceLandingMaxRate; }, 200},
      {"VELOCITY_TO_GO_OUT=0", [] { return static_cast<int>(OptionSettings.GoOutSpeed); }, 1},
      {"USE_ZULU_TIMES=1", [] { return static_cast<int>(OptionSettings.FlightZuluTimes); }, 1},
      {"DONT_DISPLAY_OPTIONS=-4", [] { return OptionSettings.DONT_DISPLAY_OPTIONS; }, 0},
      {"DONT_DISPLAY_OPTIONS=1\nDONT_DISPLAY_OPTIONS=0", [] { return OptionSettings.DONT_DISPLAY_OPTIONS; }, 1},
      {"DONT_DISPLAY_AIRLINE=2", [] { return OptionSettings.AirlineQuiet; }, 1},
      {"REQUIRE_GLIDESLOPE_FOR_ILS=1", [] { return OptionSettings.GlideslopeRequirement; }, 2},
      {"SIM_AUTOSAVE_ON_GROUND=9", [] { return OptionSettings.AutosaveGroundMode; }, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // 1 means that the file was read, even when its single line is a comment or an unknown key and
    // no option is counted.
    ASSERT_EQ(LoadText(std::string(c.line) + "\n"), 1);
    EXPECT_EQ(c.get(), c.expected);
  }
}

TEST_F(OptionsTest, SpecialValues) {
  // Runway factor: a percentage or a fraction, clamped, written back as the whole percentage.
  for (int percent = 85; percent <= 100; ++percent) {
    ASSERT_EQ(LoadText("RUNWAY_FACTOR_FOR_SCHEDULE=" + std::to_string(percent) + "\n"), 1);
    // Quotients such as 0.95 have no exact binary form, hence the tolerance. The writer has to
    // turn them back into the whole percentage without losing one, which is why each value from 85
    // to 100 goes round.
    EXPECT_NEAR(OptionSettings.RUNWAY_FACTOR_FOR_SCHEDULE, percent / 100.0, 1e-9);
    std::string expected = "RUNWAY_FACTOR_FOR_SCHEDULE=" + std::to_string(percent) + "\t";
    EXPECT_EQ(LineOf(WrittenBack(), "RUNWAY_FACTOR_FOR_SCHEDULE").substr(0, expected.size()), expected);
  }
  // A value written as a fraction is taken as one, and 0.5 is then raised to the lower end of the
  // range, 0.85. The log shows the value in use, not the one typed.
  ASSERT_EQ(LoadText("RUNWAY_FACTOR_FOR_SCHEDULE=0.5\n"), 1);
  EXPECT_DOUBLE_EQ(OptionSettings.RUNWAY_FACTOR_FOR_SCHEDULE, 0.85);
  EXPECT_EQ(CountMessage("RUNWAY_FACTOR_FOR_SCHEDULE=0.85"), 1);

  // Runway detection: 0 disables (written back 0), 112 half-seconds are 1008 updates (written back 0).
  ASSERT_EQ(LoadText("RUNWAY_DETECT=0\n"), 1);
  EXPECT_EQ(OptionSettings.RunwayDetectUpdates, 999999999);
  EXPECT_EQ(OptionSettings.RunwayCheckCountdown, 1000);
  EXPECT_EQ(LineOf(WrittenBack(), "RUNWAY_DETECT").substr(0, 16), "RUNWAY_DETECT=0\t");
  ASSERT_EQ(LoadText("RUNWAY_DETECT=112\n"), 1);
  // One half-second is 9 updates: 112 x 9 = 1008.
  EXPECT_EQ(OptionSettings.RunwayDetectUpdates, 1008);
  EXPECT_EQ(LineOf(WrittenBack(), "RUNWAY_DETECT").substr(0, 16), "RUNWAY_DETECT=0\t");
  // An interval whose updates pass the int range (the number itself saturated when read) stays the
  // longest one, still on.
  for (const char* huge : {"RUNWAY_DETECT=238609295\n", "RUNWAY_DETECT=4111111111111\n"}) {
    ASSERT_EQ(LoadText(huge), 1);
    // 238609295 x 9 is 2147483655, 8 more than an int can hold. The result is held at 2147483646,
    // which is 238609294 x 9 and so the longest interval of whole half-seconds that fits. The
    // other number is too large for an int even before it is multiplied.
    EXPECT_EQ(OptionSettings.RunwayDetectUpdates, 2147483646) << huge;
    EXPECT_EQ(LineOf(WrittenBack(), "RUNWAY_DETECT").substr(0, 16), "RUNWAY_DETECT=0\t") << huge;
  }

  // Six rising values, or the defaults stay.
  ASSERT_EQ(LoadText("CPI_MINS=6,13,21,30,40,40\n"), 1);
  // The two equal values 40,40 break the rising order and the whole line is dropped, so the last
  // entry is still the start value 51 and not 40.
  EXPECT_EQ(OptionSettings.CPI_MINS[5], 51);
  EXPECT_EQ(CountMessage("CPI_MINS=6,13,21,30,40,40 -- * Not Loaded *"), 1);
  ASSERT_EQ(LoadText("CPI_MINS=0,13,21,30,40,60\n"), 1);
  // These six do rise, but the leading 0 is refused. Nothing was taken over, and the writer
  // therefore leaves the line out.
  EXPECT_EQ(OptionSettings.CPI_MINS[0], 6);
  EXPECT_EQ(LineOf(WrittenBack(), "CPI_MINS"), "");
  ASSERT_EQ(LoadText("CPI_MINS=6,13,21,30,40,60\n"), 1);
  EXPECT_EQ(OptionSettings.CPI_MINS[5], 60);
  EXPECT_EQ(CountMessage("CPI_MINS=6,13,21,30,40,60 -- Loaded"), 1);
  EXPECT_EQ(LineOf(WrittenBack(), "CPI_MINS"), "CPI_MINS=6,13,21,30,40,60\t\t\t\t  (Secret Option - will not be noted if removed.)");
  ASSERT_EQ(LoadText("CPI_ODDS=2,4,8\n"), 1);  // an empty value: no effect
  EXPECT_EQ(OptionSettings.CPI_ODDS[2], 8);
  EXPECT_EQ(OptionSettings.CPI_ODDS[5], 24);

  // The winds-aloft levels are clamped each to its range; the start values are never read back.
  ASSERT_EQ(LoadText("WALOFT_CAUTION_LEVELS=50,20000\n"), 1);
  EXPECT_EQ(OptionSettings.WALOFT_CAUTION_LEVELS[0], 30);
  EXPECT_EQ(OptionSettings.WALOFT_CAUTION_LEVELS[1], 10000);
  EXPECT_EQ(LineOf(WrittenBack(), "WALOFT_CAUTION_LEVELS"), "WALOFT_CAUTION_LEVELS=30,10000\t\t\t; See User Guide for details.");

  // Key bytes are written only when they differ from their start value.
  ASSERT_EQ(LoadText("KEY_BELTS=66\n"), 1);
  EXPECT_EQ(LineOf(WrittenBack(), "KEY_BELTS"), "KEY_BELTS=66\t\t\t\t;  Customized key value to toggle the seat belt sign.");
  ASSERT_EQ(LoadText("KEY_BELTS=28\n"), 1);
  // 28 is the start value, so the line is left out of the written file; a later run gets the same
  // value from the record's own default.
  EXPECT_EQ(LineOf(WrittenBack(), "KEY_BELTS"), "");

  // Seven dispatch URLs keep the first six (all seven are counted).
  std::string urls;
  for (int i = 1; i <= 7; ++i) urls += "DISPATCH_URL=https://ops.valtorine.example/r" + std::to_string(i) + "?a=1,b=2\n";
  ASSERT_EQ(LoadText(urls), 1);
  // The count in the record stops at 6, while the item count still takes in the seventh line. r6
  // in the last slot shows that the late URL is dropped and does not replace an earlier one. The
  // text is also kept whole past its comma and its further equals signs.
  EXPECT_EQ(OptionSettings.DispatchUrlCount, 6);
  EXPECT_EQ(OptionSettings.OptionItemCount, 7);
  EXPECT_STREQ(OptionSettings.DispatchUrls[5], "https://ops.valtorine.example/r6?a=1,b=2");
  auto lines = WrittenBack();
  int written = 0;
  for (const std::string& l : lines)
    if (l.rfind("DISPATCH_URL=", 0) == 0) ++written;
  EXPECT_EQ(written, 6);

  // The de-icing truck name: case kept, ends at a blank; written only when it is not the default.
  ASSERT_EQ(LoadText("TRUCK_NAME=VEH_My_Truck ; ours\n"), 1);
  EXPECT_STREQ(OptionSettings.TRUCK_NAME, "VEH_My_Truck");
  EXPECT_EQ(LineOf(WrittenBack(), "TRUCK_NAME"), "TRUCK_NAME=VEH_My_Truck\t\t\t\t; SimObject name of deicing trucks.");

  // Weather request paths keep their '=' and ','.
  ASSERT_EQ(LoadText("WXGET2=adds/metars/?std=standard&ids=%s,%s\n"), 1);
  EXPECT_STREQ(OptionSettings.WXGET2, "adds/metars/?std=standard&ids=%s,%s");

  // Strict de-icing without any de-icing facility switches on-stand de-icing on.
  ASSERT_EQ(LoadText("STRICT_DEICE_PROCS=1\nENABLE_DESIGNATED_DEICING=0\n"), 1);
  EXPECT_EQ(OptionSettings.DeiceRequired, 1);
  EXPECT_EQ(OptionSettings.DeiceSuggestIceLevel, 10);
  // The file does not name ENABLE_DEICERS_ON_STAND; the 4 is set by the loader as a result of the
  // two lines it did read.
  EXPECT_EQ(OptionSettings.ENABLE_DEICERS_ON_STAND, 4);
  EXPECT_EQ(CountMessage("On-stand deicing is enabled since Deicing is required and DDFs are not enabled."), 1);

  // Signs of the wind components.
  ASSERT_EQ(LoadText("POSITIVE_CROSSWIND=0\nPOSITIVE_HEADWIND=1\n"), 1);
  EXPECT_STREQ(OptionSettings.CrosswindSigns[0], "-");
  EXPECT_STREQ(OptionSettings.CrosswindSigns[1], "+");
  EXPECT_STREQ(OptionSettings.WindSigns[0], "+");
}

TEST_F(OptionsTest, RunTimeValuesAreKept) {
  // The automatic start has run, and the device changed the ground autosave mode.
  cfgtest::ResetAll();
  UseRoot();
  WriteOptionsFile("ACARS_AUTO_START=2\nSIM_AUTOSAVE_ON_GROUND=3\n");
  // Set after the reset, which would wipe them, and before the load, as they would stand when the
  // options are read in a running session.
  OptionSettings.ACARS_AUTO_START = -1;
  OptionSettings.SIM_AUTOSAVE_ON_GROUND = 1;
  ASSERT_EQ(vt::LoadOptions(), 1);
  EXPECT_EQ(OptionSettings.ACARS_AUTO_START, -1);
  // The 3 in the file reaches neither the option nor AutosaveGroundMode, which stays at -1.
  EXPECT_EQ(OptionSettings.SIM_AUTOSAVE_ON_GROUND, 1);
  EXPECT_EQ(OptionSettings.AutosaveGroundMode, -1);

  // A non-zero DONT_DISPLAY_CONFIG set by the profile stays.
  cfgtest::ResetAll();
  UseRoot();
  WriteOptionsFile("DONT_DISPLAY_CONFIG=0\n");
  OptionSettings.DONT_DISPLAY_CONFIG = 1;
  ASSERT_EQ(vt::LoadOptions(), 1);
  EXPECT_EQ(OptionSettings.DONT_DISPLAY_CONFIG, 1);
}

TEST_F(OptionsTest, OnlyTheFirstLoadWithRecognisedLinesTakesEffect) {
  ASSERT_EQ(LoadText("; only comments\n;\n\n"), 1);
  // The item count decides whether a later load is let through. It is 0 after a file of comments,
  // so the next call reads again; that one finds an option, and the third call gets -2 and leaves
  // the 40 in place.
  EXPECT_EQ(OptionSettings.OptionItemCount, 0);
  EXPECT_EQ(OptionSettings.OptionsLoadCount, 1);
  WriteOptionsFile("ACARS_AUTO_START_DELAY=40\n");
  EXPECT_EQ(vt::LoadOptions(), 1) << "a file of comments only is read again";
  EXPECT_EQ(OptionSettings.ACARS_AUTO_START_DELAY, 40);
  EXPECT_EQ(CountMessage("ACARS_AUTO_START_DELAY=40"), 0) << "values are logged on the first load only";
  WriteOptionsFile("ACARS_AUTO_START_DELAY=50\n");
  EXPECT_EQ(vt::LoadOptions(), -2);
  EXPECT_EQ(OptionSettings.ACARS_AUTO_START_DELAY, 40);
  EXPECT_EQ(CountMessage("Options were already loaded."), 1);
}

TEST_F(OptionsTest, AtpSwitchTurnsBackOffBehindNewerKeys) {
  ASSERT_EQ(LoadText("DISABLE_ASSIGNMENTS=1\nDISABLE_ATP_FEATURES=1\n"), 1);
  EXPECT_EQ(OptionSettings.DISABLE_ATP_FEATURES, 1);
  EXPECT_EQ(OptionSettings.AtpActive, 0);
  ASSERT_EQ(LoadText("DISABLE_ASSIGNMENTS=1\nDISABLE_ATP_FEATURES=1\nDISABLE_GFORCE=0\n"), 1);
  // DISABLE_GFORCE turns the switch back although its value is 0: the presence of a newer key
  // counts, not what it is set to. An unknown key, as in the next load, has the same effect.
  EXPECT_EQ(OptionSettings.DISABLE_ATP_FEATURES, 0);
  EXPECT_EQ(OptionSettings.AtpActive, 1);
  ASSERT_EQ(LoadText("DISABLE_ASSIGNMENTS=1\nDISABLE_ATP_FEATURES=1\nSOME_NEWER_KEY=1\n"), 1);
  EXPECT_EQ(OptionSettings.DISABLE_ATP_FEATURES, 0);
  ASSERT_EQ(LoadText("DISABLE_ASSIGNMENTS=1\nDISABLE_ATP_FEATURES=1\nDISABLE_CG=1\n"), 1);
  EXPECT_EQ(OptionSettings.DISABLE_ATP_FEATURES, 1) << "an older key leaves it";
}

TEST_F(OptionsTest, Fs9ForcedValues) {
  cfgtest::ResetAll();
  UseRoot();
  // The simulator has to be chosen between the reset, which puts SimulatorKind back to its start
  // values, and the load, whose forced values depend on it.
  vt::ApplySupports(1);
  WriteOptionsFile("DISABLE_ATP_FEATURES=1\nDISABLE_ORVOSOUND=1\nZ_HOUR_ADJ=-3\n");
  EnableLog();
  ASSERT_EQ(vt::LoadOptions(), 1);
  EXPECT_EQ(OptionSettings.OptionItemCount, 3) << "the ignored lines are counted";
  // Both switches are 1 in the file and 0 afterwards, while DISABLE_ASSIGNMENTS, which the file
  // does not name, becomes 1: for this simulator the loader overrules the file in either
  // direction.
  EXPECT_EQ(OptionSettings.DISABLE_ATP_FEATURES, 0);
  EXPECT_EQ(OptionSettings.DISABLE_ORVOSOUND, 0);
  EXPECT_EQ(OptionSettings.DISABLE_ASSIGNMENTS, 1);
  EXPECT_EQ(OptionSettings.AtpActive, 1);
  auto lines = WrittenBack();
  // The test's file does not name this option, and a fresh file for no particular simulator leaves
  // it out; under FS9 the writer adds the line.
  EXPECT_EQ(LineOf(lines, "Z_DOY_ADJ"),
            "Z_DOY_ADJ=1\t\t\t\t\t\t; Number of whole days to adjust *Zulu Day Of Year* for FS9. Accepted range is -7 to 7.");
  EXPECT_EQ(LineOf(lines, "Z_HOUR_ADJ").substr(0, 14), "Z_HOUR_ADJ=-3\t");
}

TEST_F(OptionsTest, MsfsForcedValues) {
  cfgtest::ResetAll();
  UseRoot();
  vt::ApplySupports(30);
  vt::SimulatorKind.P3dVersion = 4;
  vt::SimulatorKind.Steam = 1;
  WriteOptionsFile("REMOTE_VOICES=0\nKNEEBOARD=1\nDISABLE_ATP_FEATURES=1\nDISABLE_CRASH=0\n");
  EnableLog();
  ASSERT_EQ(vt::LoadOptions(), 1);
  const vt::OptionSettingsRec& o = OptionSettings;
  // The file's 0 is kept aside in MsfsRemoteVoices while REMOTE_VOICES itself is forced to 1. The
  // writer uses the kept value, so rewriting the file does not turn the forced 1 into the user's
  // setting.
  EXPECT_EQ(o.MsfsRemoteVoices, 0);
  EXPECT_EQ(o.REMOTE_VOICES, 1);
  EXPECT_EQ(o.ALLOW_BYPASS_OF_READYTO, 1);
  EXPECT_EQ(o.DISABLE_CONTRACTS, 1);
  EXPECT_EQ(o.DISABLE_ASSIGNMENTS, 1);
  EXPECT_EQ(o.DISABLE_ATP_FEATURES, 0);
  EXPECT_EQ(o.DISABLE_CRASH, 1);
  EXPECT_EQ(o.KNEEBOARD, 0);
  EXPECT_EQ(o.USE_INTERNET_WEATHER, 0);
  EXPECT_EQ(vt::SimulatorKind.P3dVersion, 0);
  EXPECT_EQ(vt::SimulatorKind.Steam, 0);
  EXPECT_EQ(CountMessage("MSFS Options enabled."), 1);
  // The user's choice goes back to the file, with the MSFS comment.
  EXPECT_EQ(LineOf(WrittenBack(), "REMOTE_VOICES"),
            "REMOTE_VOICES=0\t\t\t\t\t\t; 1 = Play voices through the VCDU.EXE and not MSFS.");
}

// A file of values away from the start values reads back equal after the writer rewrote it.
TEST_F(OptionsTest, RewrittenFileReadsBackEqual) {
  std::string custom = cfgtest::FixtureText("options_custom.cfg");
  ASSERT_FALSE(custom.empty());
  ASSERT_TRUE(ts::WriteFile(config_ + "Options.cfg", Crlf(custom)));
  EnableLog();
  ASSERT_EQ(vt::LoadOptions(), 1);
  // A copy by value, since the global record is reset and loaded again below and would otherwise
  // be compared with itself.
  const vt::OptionSettingsRec first = OptionSettings;
  EXPECT_EQ(first.ACARS_AUTO_START_DELAY, 45);
  EXPECT_EQ(first.DISABLE_CG, 0);
  EXPECT_EQ(first.FlightZuluTimes, 1);
  EXPECT_STREQ(first.PATH_NAVDATA, "D:\\Navdata\\Current");
  EXPECT_STREQ(first.DispatchUrls[0], "https://ops.valtorine.example/release?id=1,2");
  EXPECT_EQ(ts::ReadFile(config_ + "Options.cfg"), Crlf(custom)) << "a load leaves Options.cfg as the user wrote it";
  EXPECT_TRUE(vplat::FileExists((config_ + "options.bak").c_str()));

  // Writing under the empty name replaces Options.cfg itself, which is refused unless this is set.
  OptionSettings.OptionsRewriteAllowed = 1;
  ASSERT_EQ(vt::WriteOptions(""), 1);
  auto lines = FileLines("Options.cfg");
  // P3D4, CPI_ODDS and KEY_VCDU are among the keys that a fresh file leaves out, so finding them
  // shows that the writer adds lines for what the user has set.
  for (const char* key : {"ENABLE_MBWHSC", "ENABLE_ORVO_BRAKES", "DONT_REGISTER_LVARS", "LASERS_ARE_HOT", "KEY_VCDU",
                          "CPI_ODDS", "P3D4", "P3D5", "PATH_DISPATCH_TXT", "PATH_DISPATCH_HTM"})
    EXPECT_NE(LineOf(lines, key), "") << key;

  // Read before the second load, which makes its own backup; that backup is compared with this
  // text at the end.
  std::string rewritten = ts::ReadFile(config_ + "Options.cfg");
  cfgtest::ResetAll();
  UseRoot();
  ASSERT_EQ(vt::LoadOptions(), 1);
  ExpectSameOptions(first, OptionSettings);
  EXPECT_EQ(ts::ReadFile(config_ + "options.bak"), rewritten) << "the backup of the second run holds the same values";
}

TEST_F(OptionsTest, RewriteNeedsThePermissionAndKeepsTheOldFile) {
  EnableLog();
  const std::string old = Crlf("; the pilot's own options\nACARS_AUTO_START_DELAY=40\n");
  ASSERT_TRUE(ts::WriteFile(config_ + "Options.cfg", old));
  EXPECT_EQ(vt::WriteOptions(""), -1);
  EXPECT_EQ(CountMessage("options.cfg not overwritten."), 1);
  // The refusal comes after the backup: the flag is 1 although Options.cfg was not rewritten.
  EXPECT_EQ(OptionSettings.OptionsBackupMade, 1);
  EXPECT_EQ(ts::ReadFile(config_ + "Options.cfg"), old);

  // The new file cannot be made beside the old one.
  OptionSettings.OptionsRewriteAllowed = 1;
  // A folder takes the name of the temporary file, so that file cannot be created. The write has
  // to fail with the old Options.cfg still there byte for byte.
  ASSERT_EQ(vplat::FolderCreate((config_ + "options.cfg.tmp").c_str()), 0);
  EXPECT_EQ(vt::WriteOptions(""), -1);
  EXPECT_EQ(CountMessage("ERROR: options.cfg not written (" + config_ + "options.cfg)"), 1);
  EXPECT_EQ(ts::ReadFile(config_ + "Options.cfg"), old);

  // Without a backup there is no rewrite.
  OptionSettings.OptionsBackupMade = 0;
  // With the flag cleared the writer must make a new backup, and this folder stands in its way.
  // The folder at options.cfg.tmp is still there too, so the backup message also shows that the
  // backup is tried before the new file.
  ASSERT_EQ(vplat::FolderCreate((config_ + "options.bak.tmp").c_str()), 0);
  EXPECT_EQ(vt::WriteOptions(""), -1);
  EXPECT_EQ(CountMessage("ERROR: options.cfg could not be backed up.  Aborting re-write (" + config_ + "options.bak)"), 1);
  EXPECT_EQ(OptionSettings.OptionsBackupMade, 0);
  EXPECT_EQ(ts::ReadFile(config_ + "Options.cfg"), old);
  vplat::FolderDelete((config_ + "options.bak.tmp").c_str());
  vplat::FolderDelete((config_ + "options.cfg.tmp").c_str());
  // Both obstacles are gone and the permission given above still holds, so the same call now goes
  // through.
  EXPECT_EQ(vt::WriteOptions(""), 1);
  EXPECT_NE(ts::ReadFile(config_ + "Options.cfg"), old);
}

}  // namespace
