/*
 * Tests the reading and writing of profile settings against real files under the root folder that
 * the fixture provides. The code under test keeps its results in globals such as
 * vt::ProfileSettings, vt::OptionSettings, vt::SimulatorKind and vt::SimRoot, so a typical test
 * writes a config file, calls a loader, then checks those globals, the files on disk and the
 * logged messages. State carries over from one load to the next inside a test, so a test that
 * needs a second first load calls ResetAll and then UseRoot in that order. File names are appended
 * straight to config_, which therefore ends in a backslash.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "tests/Config/ConfigFixture.h"

namespace {

using cfgtest::ConfigFixture;
using cfgtest::Crlf;

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not expanded again: "a" to "aa" turns "aba" into "aabaa" and stops. The searched text must not
// be empty, because an empty string is found at every position and the loop would not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Every profile value the profile writer writes must read back equal.
void ExpectSameWrittenProfile(const vt::ProfileSettingsRec& a, const vt::ProfileSettingsRec& b) {
  // The string checks compare text up to the terminator, so bytes left behind it in a buffer do
  // not matter. EXPECT_EQ on two char arrays would compare their addresses instead.
  EXPECT_STREQ(a.LogRoot, b.LogRoot);
  EXPECT_STREQ(a.Backup, b.Backup);
  EXPECT_EQ(a.Supports, b.Supports);
  EXPECT_STREQ(a.SoRoot, b.SoRoot);
  EXPECT_STREQ(a.MrRoot, b.MrRoot);
  EXPECT_EQ(a.Background, b.Background);
  EXPECT_STREQ(a.Email, b.Email);
  EXPECT_STREQ(a.Font, b.Font);
  EXPECT_STREQ(a.FlightPlanPath, b.FlightPlanPath);
  // The counts are asserted before their loops because one count bounds the indexing of both
  // records. An ASSERT that fails here leaves only this helper; the calling test goes on with its
  // own checks.
  ASSERT_EQ(a.DispatcherCount, b.DispatcherCount);
  for (int i = 0; i < a.DispatcherCount; ++i) EXPECT_STREQ(a.Dispatchers[i], b.Dispatchers[i]);
  ASSERT_EQ(a.AirlineCount, b.AirlineCount);
  for (int i = 0; i < a.AirlineCount; ++i) EXPECT_STREQ(a.Airlines[i], b.Airlines[i]);
  EXPECT_STREQ(a.CurrentAirline, b.CurrentAirline);
  ASSERT_EQ(a.PilotCount, b.PilotCount);
  for (int i = 0; i < a.PilotCount; ++i) {
    EXPECT_EQ(a.Pilots[i].Id, b.Pilots[i].Id);
    EXPECT_STREQ(a.Pilots[i].Name, b.Pilots[i].Name);
    EXPECT_EQ(a.Pilots[i].Date, b.Pilots[i].Date);
    EXPECT_EQ(a.Pilots[i].C, b.Pilots[i].C);
    EXPECT_EQ(a.Pilots[i].T, b.Pilots[i].T);
    EXPECT_EQ(a.Pilots[i].P, b.Pilots[i].P);
  }
  EXPECT_EQ(a.CurrentPilot, b.CurrentPilot);
  // Compared as raw bytes over the whole array, so bytes after a zero count too, unlike in the
  // string checks.
  EXPECT_EQ(0, std::memcmp(a.Msid, b.Msid, sizeof a.Msid));
  EXPECT_STREQ(a.MetarType, b.MetarType);
  EXPECT_EQ(a.MetarFormat, b.MetarFormat);
  EXPECT_STREQ(a.MetarData, b.MetarData);
  EXPECT_STREQ(a.MetarPath2, b.MetarPath2);
  EXPECT_EQ(a.MetarSource, b.MetarSource);
  EXPECT_EQ(a.MetarShow, b.MetarShow);
  EXPECT_STREQ(a.AltMetarData, b.AltMetarData);
  EXPECT_EQ(a.MetarStale, b.MetarStale);
  // Pointers to members let one loop compare all these int32_t settings. A new integer setting
  // that the writer writes has to be added here, or its round trip goes unchecked.
  const int32_t vt::ProfileSettingsRec::* ints[] = {
      &vt::ProfileSettingsRec::HazardBrakes,   &vt::ProfileSettingsRec::HazardCb,
      &vt::ProfileSettingsRec::HazardDeice,    &vt::ProfileSettingsRec::HazardIce,
      &vt::ProfileSettingsRec::HazardRwy,      &vt::ProfileSettingsRec::DeiceTime,
      &vt::ProfileSettingsRec::NoMissions,     &vt::ProfileSettingsRec::SecsPerTon,
      &vt::ProfileSettingsRec::NoLoad,         &vt::ProfileSettingsRec::NoLoadFuel,
      &vt::ProfileSettingsRec::SimLoad,        &vt::ProfileSettingsRec::RequireGate,
      &vt::ProfileSettingsRec::NoFo,           &vt::ProfileSettingsRec::NoFa,
      &vt::ProfileSettingsRec::PaxPrompt,      &vt::ProfileSettingsRec::NoWarning,
      &vt::ProfileSettingsRec::EnableGpws,     &vt::ProfileSettingsRec::Weight,
      &vt::ProfileSettingsRec::Distance,       &vt::ProfileSettingsRec::Visibility,
      &vt::ProfileSettingsRec::Speed,          &vt::ProfileSettingsRec::Liquid,
      &vt::ProfileSettingsRec::Altitude,       &vt::ProfileSettingsRec::MinSecsPerItem,
      &vt::ProfileSettingsRec::MaxHeadwind,    &vt::ProfileSettingsRec::FailurePct,
      &vt::ProfileSettingsRec::CabinPct,       &vt::ProfileSettingsRec::BlownTirePct,
      &vt::ProfileSettingsRec::CargoShiftPct,  &vt::ProfileSettingsRec::BirdStrikePct,
      &vt::ProfileSettingsRec::ShowFault,      &vt::ProfileSettingsRec::DebugMode,
      &vt::ProfileSettingsRec::SimconnectCollisionDetect,
      &vt::ProfileSettingsRec::SimconnectCollisionConsequence,
      &vt::ProfileSettingsRec::ConfigLogLevel, &vt::ProfileSettingsRec::BrakeBleedAir};
  for (auto field : ints) EXPECT_EQ(a.*field, b.*field);
  EXPECT_EQ(0, std::memcmp(a.PreloadPct, b.PreloadPct, sizeof a.PreloadPct));
  EXPECT_EQ(0, std::memcmp(a.PaxTiming, b.PaxTiming, sizeof a.PaxTiming));
  // These values pass through text on their way to the file and back, so the comparison allows the
  // few units of rounding that EXPECT_DOUBLE_EQ accepts.
  EXPECT_DOUBLE_EQ(a.BrakeAddScrub, b.BrakeAddScrub);
  EXPECT_DOUBLE_EQ(a.BrakeAddThreshold, b.BrakeAddThreshold);
  EXPECT_DOUBLE_EQ(a.BrakeBleedBase, b.BrakeBleedBase);
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(a.BrakeBleedMaterial[i], b.BrakeBleedMaterial[i]);
  EXPECT_DOUBLE_EQ(a.BrakeBleedFan, b.BrakeBleedFan);
  EXPECT_DOUBLE_EQ(a.BrakeBleedBrake, b.BrakeBleedBrake);
}

class ProfileTest : public ConfigFixture {
 protected:
  // Writes Config\<name> from LF-ended text (on disk with CRLF, as a Windows editor leaves it).
  void WriteConfig(const std::string& name, const std::string& text) {
    // A failed write is recorded as a fatal failure but returns only from this helper, so the
    // caller still runs on.
    ASSERT_TRUE(ts::WriteFile(config_ + name, Crlf(text)));
  }
  // Reads a profile of the given lines from a fresh state (the log then counts the read).
  int ReadProfileText(const std::string& text) {
    // Nothing is reset here: p.cfg is overwritten and the globals keep what an earlier load left.
    // A test that reads several texts resets what it checks between the calls. The result is that
    // of LoadProfile, 1 for a file that was read.
    WriteConfig("p.cfg", text);
    return vt::LoadProfile("p.cfg");
  }
};

// From an installation that holds only Config\base.cfg, the first LoadCfg makes profile.cfg (the
// keys in the writer's order, checked against a hand-written file), Options.cfg and options.bak.
// Reading the made files back gives the same records, and a second load changes no byte.
TEST_F(ProfileTest, FirstLoadMakesTheProfileAndOptionsAndASecondLoadChangesNothing) {
  std::string base = cfgtest::FixtureText("base.cfg");
  // An empty text stops the test here, before it could be mistaken for a fault in the loader.
  ASSERT_FALSE(base.empty());
  WriteConfig("base.cfg", base);

  ASSERT_EQ(vt::LoadCfg(), 1);
  EXPECT_EQ(vt::ProfileLoaded, 1);
  EXPECT_EQ(vt::LoadCfg(), 0) << "already loaded";

  std::string expected = cfgtest::FixtureText("profile_expected.cfg");
  ASSERT_FALSE(expected.empty());
  // The expected file carries a placeholder because the root comes from the fixture. The
  // comparison below is byte for byte, so the line ends must be CRLF as well.
  expected = Crlf(ReplaceAll(expected, "{SIMROOT}", root_));
  std::string profile = ts::ReadFile(config_ + "profile.cfg");
  EXPECT_EQ(profile, expected);
  EXPECT_TRUE(vplat::FileExists((config_ + "Options.cfg").c_str()));
  EXPECT_TRUE(vplat::FileExists((config_ + "options.bak").c_str()));
  // The writer builds the new file under a .tmp name beside the target, and a completed write must
  // not leave it behind.
  EXPECT_FALSE(vplat::FileExists((config_ + "profile.cfg.tmp").c_str()));

  // Keys read from base.cfg, those the writer leaves out (the rule switches, KEY_BELTS) too.
  EXPECT_EQ(vt::OptionSettings.DISABLE_SPEED, 1);
  EXPECT_EQ(vt::OptionSettings.KEY_BELTS, 66);
  EXPECT_STREQ(vt::ProfileSettings.AltMetarData, "D:\\Weather\\alt");
  EXPECT_EQ(vt::SimulatorKind.P3dVersion, 4);

  // Both records are copied by value because the second load below fills the same globals again.
  vt::ProfileSettingsRec first = vt::ProfileSettings;
  vt::OptionSettingsRec firstOptions = vt::OptionSettings;
  std::string options = ts::ReadFile(config_ + "Options.cfg");
  std::string backup = ts::ReadFile(config_ + "options.bak");
  EXPECT_EQ(options, backup) << "the backup made from the defaults equals the file";

  // Without the reset LoadCfg would return 0, as it did above, and would read nothing back.
  // UseRoot then points the cleared state at the same folder, where the made files still lie.
  cfgtest::ResetAll();
  UseRoot();
  ASSERT_EQ(vt::LoadCfg(), 1);
  ExpectSameWrittenProfile(first, vt::ProfileSettings);
  EXPECT_EQ(firstOptions.OptionItemCount, 0) << "the first run had no options file to read";
  EXPECT_GT(vt::OptionSettings.OptionItemCount, 150) << "the second run read the file written by the first";
  EXPECT_EQ(ts::ReadFile(config_ + "profile.cfg"), profile);
  EXPECT_EQ(ts::ReadFile(config_ + "Options.cfg"), options);
  EXPECT_EQ(ts::ReadFile(config_ + "options.bak"), backup);
}

TEST_F(ProfileTest, MissingBaseLeavesTheProfileUnreadAndLoggingOff) {
  // With no base.cfg to start from, the load returns -1 and must not create either file.
  EXPECT_EQ(vt::LoadCfg(), -1);
  EXPECT_EQ(vt::ProfileLoaded, 0);
  EXPECT_FALSE(vplat::FileExists((config_ + "profile.cfg").c_str()));
  EXPECT_FALSE(vplat::FileExists((config_ + "Options.cfg").c_str()));
}

TEST_F(ProfileTest, SupportsSetsTheSimulatorKind) {
  struct Case {
    int value, supports, generation, p3d, steam, msfs;
  };
  // Each row is the SUPPORTS value followed by the expected Supports, Generation, P3dVersion,
  // Steam and Msfs. SUPPORTS=22, for example, gives generation 10 and P3dVersion 4. The rows for
  // 2, -1 and 24 are values that are not accepted: the file still reads with result 1, but
  // Supports and the whole simulator kind end at 0.
  const Case cases[] = {
      {1, 1, 9, 0, 0, 0},    {10, 10, 10, 0, 0, 0}, {11, 11, 10, 0, 1, 0}, {20, 20, 10, 1, 0, 0},
      {21, 21, 10, 3, 0, 0}, {22, 22, 10, 4, 0, 0}, {23, 23, 10, 5, 0, 0}, {30, 30, 10, 0, 0, 1},
      {2, 0, 0, 0, 0, 0},    {-1, 0, 0, 0, 0, 0},   {24, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    vt::SimulatorKind = vt::SimulatorKindRec{};
    vt::SimulatorKind.Steam = 1;  // each value clears the flags it does not set
    vt::SimulatorKind.Msfs = 1;
    vt::SimulatorKind.P3dVersion = 5;
    // A read leaves this flag at 1, so it is put back for each pass to behave like the first read
    // of a run.
    vt::OptionSettings.DONT_DISPLAY_CONFIG = 0;
    ASSERT_EQ(ReadProfileText("SUPPORTS=" + std::to_string(c.value) + "\n"), 1);
    SCOPED_TRACE(c.value);
    EXPECT_EQ(vt::ProfileSettings.Supports, c.supports);
    EXPECT_EQ(vt::SimulatorKind.Generation, c.generation);
    EXPECT_EQ(vt::SimulatorKind.P3dVersion, c.p3d);
    EXPECT_EQ(vt::SimulatorKind.Steam, c.steam);
    EXPECT_EQ(vt::SimulatorKind.Msfs, c.msfs);
  }
}

TEST_F(ProfileTest, ValuesAreClampedAndListsAreBounded) {
  // One text covers the edge cases together: values above and below their range, a word where a
  // number belongs, blanks and a trailing comment, an unknown key and an empty value. None of them
  // makes the read fail. 2000 is cut to 1150, -1 is raised to 0, 7 is cut to 3 and "abc" becomes
  // 0.
  std::string text =
      "BIRDSTRIKEPCT=2000\n"
      "METARSTALE=-1\n"
      "CONFIG_LOG_LEVEL=7\n"
      "SIMCONNECT_COLLISION_CONSEQUENCE=-4\n"
      "FAILUREPCT=abc\n"
      "  cabinpct = 12 ; a comment\n"
      "UNKNOWN=99\n"
      "METARDATA=\n"
      "BRAKE_ADD_SCRUB=1250\n"
      "PRELOADPCT=10,20,,40,50\n"
      "PILOT=7,Solo Name\n"
      "PILOT=8,Ed Current,1\n";
  // Both lists are overfilled on purpose. Of 70 dispatchers the first 64 stay, so the last one
  // kept is "D 63"; of 2 + 30 pilots the first 24 stay. The surplus lines are dropped without an
  // error.
  for (int i = 0; i < 70; ++i) text += "DISPATCHER=D " + std::to_string(i) + "\n";
  for (int i = 0; i < 30; ++i) text += "PILOT=" + std::to_string(100 + i) + ",P " + std::to_string(i) + ",0,0,1\n";
  ASSERT_EQ(ReadProfileText(text), 1);
  const vt::ProfileSettingsRec& p = vt::ProfileSettings;
  EXPECT_EQ(p.BirdStrikePct, 1150);
  EXPECT_EQ(p.MetarStale, 0);
  EXPECT_EQ(p.ConfigLogLevel, 3);
  EXPECT_EQ(p.SimconnectCollisionConsequence, 0);
  EXPECT_EQ(p.FailurePct, 0);
  EXPECT_EQ(p.CabinPct, 12);
  // An empty METARDATA does not give an empty path but this default.
  EXPECT_STREQ(p.MetarData, "C:\\");
  // The file holds thousandths: 1250 / 1000 = 1.25.
  EXPECT_DOUBLE_EQ(p.BrakeAddScrub, 1.25);
  // Reading stops at the first empty field: the last two keep their start values.
  EXPECT_EQ(p.PreloadPct[0], 10);
  EXPECT_EQ(p.PreloadPct[1], 20);
  EXPECT_EQ(p.PreloadPct[2], 60);
  EXPECT_EQ(p.PreloadPct[4], 80);
  EXPECT_EQ(p.DispatcherCount, 64);
  EXPECT_STREQ(p.Dispatchers[63], "D 63");
  ASSERT_EQ(p.PilotCount, 24);
  // A pilot line with only an id and a name keeps the default date and counts.
  EXPECT_EQ(p.Pilots[0].Id, 7);
  EXPECT_STREQ(p.Pilots[0].Name, "Solo Name");
  EXPECT_EQ(p.Pilots[0].Date, 19930121);
  EXPECT_EQ(p.Pilots[0].C, 15);
  EXPECT_EQ(p.Pilots[0].T, 3);
  EXPECT_EQ(p.Pilots[0].P, 3);
  // The third field of a PILOT line marks the current pilot, and CurrentPilot holds that pilot's
  // id, 8, not the list index 1. The later lines have 0 in that field and leave the choice alone.
  EXPECT_EQ(p.CurrentPilot, 8);
  // Index 2 is the first generated line, "100,P 0,0,0,1". Its fifth field is the date, so Date
  // becomes 1, while the counts that would follow are absent and keep their defaults.
  EXPECT_EQ(p.Pilots[2].Date, 1);
  EXPECT_EQ(p.Pilots[2].C, 15);
}

TEST_F(ProfileTest, RootKeysAndPaths) {
  ASSERT_EQ(ReadProfileText("FSROOT=E:\\Sims\\FSX\n"
                            "METARFORMAT=2\n"
                            "METARDATA=E:\\wx\\snap.txt\n"
                            "WXGET1=wx/get.jsp?airports=%s&reports=METAR\n"
                            "WXSITE2=weather.valtorine.example:8080\n"
                            "KEY_VCOM=40\n"),
            1);
  // The single FSROOT line sets all three roots, and each gains the closing backslash that the
  // text lacks.
  EXPECT_STREQ(vt::SimRoot, "E:\\Sims\\FSX\\");
  EXPECT_STREQ(vt::ProfileSettings.SoRoot, "E:\\Sims\\FSX\\");
  EXPECT_STREQ(vt::ProfileSettings.MrRoot, "E:\\Sims\\FSX\\");
  EXPECT_STREQ(vt::ProfileSettings.MetarPath2, "E:\\wx\\snap.txt");
  // Request paths keep their '=', ',' and ':'.
  EXPECT_STREQ(vt::OptionSettings.WXGET1, "wx/get.jsp?airports=%s&reports=METAR");
  EXPECT_STREQ(vt::OptionSettings.WXSITE2, "weather.valtorine.example:8080");
  // The key in the file and the field in the record have different names: KEY_VCOM is stored in
  // KEY_VCDU.
  EXPECT_EQ(vt::OptionSettings.KEY_VCDU, 40);
}

TEST_F(ProfileTest, DataFolderAbsoluteOrUnderTheSimulatorRoot) {
  struct Case {
    const char* line;
    std::string data;
  };
  // A relative LOGROOT is placed under the simulator root, while a drive path or a \\server path
  // is taken as it stands. The result ends in exactly one backslash, whether or not the line had
  // one.
  const Case cases[] = {
      {"LOGROOT=Valtorine\\MyData", root_ + "Valtorine\\MyData\\"},
      {"LOGROOT=D:\\PilotData\\", "D:\\PilotData\\"},
      {"LOGROOT=\\\\server\\share\\vt", "\\\\server\\share\\vt\\"},
  };
  for (const Case& c : cases) {
    cfgtest::ResetAll();
    UseRoot();
    ASSERT_EQ(ReadProfileText(std::string(c.line) + "\n"), 1);
    char folder[vt::kPathSize];
    ASSERT_EQ(vt::DataFolder(folder, sizeof folder), 1);
    // One side is a std::string, so this compares the text and not the array's address.
    EXPECT_EQ(folder, c.data);
    ASSERT_EQ(vt::LogsFolder(folder, sizeof folder), 1);
    EXPECT_EQ(folder, c.data + "Logs\\");
  }
}

// The values are logged on the first read of the run only; the count line on every read.
TEST_F(ProfileTest, ASecondReadLogsNoValues) {
  WriteConfig("p.cfg", "LOGROOT=Valtorine\\Data\\\nSUPPORTS=10\nPILOT=3,Cy Twice,1,0,19991231,1,2,3\n");
  ASSERT_EQ(vt::LoadProfile("p.cfg"), 1);
  ASSERT_EQ(vt::LoadProfile("p.cfg"), 1);
  // There is no reset between the two reads, so a value logged by both would be counted twice
  // here.
  EXPECT_EQ(CountMessage("Logroot: Valtorine\\Data\\"), 1);
  EXPECT_EQ(CountMessage("SUPPORTS: 10"), 1);
  EXPECT_EQ(CountMessage("Pilot: 3 Cy Twice c:1 t:2 p:3 "), 1);
  EXPECT_EQ(CountMessage("Profile.cfg read 3 items."), 1) << "the second count line is a duplicate";
  // Reading sets this flag.
  EXPECT_EQ(vt::OptionSettings.DONT_DISPLAY_CONFIG, 1);
}

TEST_F(ProfileTest, WriterAddsTheDefaultDispatchersAndPilot) {
  EnableLog();
  ASSERT_EQ(vt::WriteProfile("fresh.cfg"), 1);
  auto lines = cfgtest::Lines(ts::ReadFile(config_ + "fresh.cfg"));
  int dispatchers = 0;
  // rfind with position 0 can match only at the start of the line, which makes it a prefix test.
  for (const std::string& l : lines)
    if (l.rfind("DISPATCHER=", 0) == 0) ++dispatchers;
  EXPECT_EQ(dispatchers, 10);
  // The defaults are added to the record in memory as well as to the file, so a write changes
  // vt::ProfileSettings.
  EXPECT_EQ(vt::ProfileSettings.DispatcherCount, 10);
  EXPECT_STREQ(vt::ProfileSettings.Dispatchers[6], "C V O'TOOLEY");
  bool joe = false, units = false;
  for (const std::string& l : lines) {
    // The fields are id, name, the current mark, one more value, the date and then the counts C, T
    // and P. The date and counts equal the defaults that a short PILOT line gets when read.
    if (l == "PILOT=1,Joe Pilot,1,0,19930121,15,3,3") joe = true;
    if (l == "WEIGHT=1") units = true;
  }
  EXPECT_TRUE(joe);
  EXPECT_TRUE(units);
}

// A write that cannot complete is reported and leaves the old file as it was.
TEST_F(ProfileTest, FailedWriteKeepsTheOldFile) {
  EnableLog();
  const std::string old = "; the pilot's own profile\r\nSUPPORTS=10\r\n";
  ASSERT_TRUE(ts::WriteFile(config_ + "profile.cfg", old));
  // The new file cannot be made beside the old one.
  ASSERT_EQ(vplat::FolderCreate((config_ + "profile.cfg.tmp").c_str()), 0);
  EXPECT_EQ(vt::WriteProfile("profile.cfg"), -1);
  EXPECT_EQ(ts::ReadFile(config_ + "profile.cfg"), old);
  EXPECT_EQ(CountMessage("ERROR: Base CFG not written (" + config_ + "profile.cfg)"), 1);
  // The finished new file cannot take the old one's place: it is removed again.
  ASSERT_EQ(vplat::FolderCreate((config_ + "held.cfg").c_str()), 0);
  // The file inside keeps the folder from being empty, so the finished .tmp file cannot replace
  // it, and it also shows that the folder's content survives the attempt.
  ASSERT_TRUE(ts::WriteFile(config_ + "held.cfg\\inside.txt", "x"));
  EXPECT_EQ(vt::WriteProfile("held.cfg"), -1);
  EXPECT_FALSE(vplat::FileExists((config_ + "held.cfg.tmp").c_str()));
  EXPECT_EQ(ts::ReadFile(config_ + "held.cfg\\inside.txt"), "x");
  // Nor into a folder that is missing.
  vplat::RemoveTree((root_ + "Valtorine\\Config").c_str());
  EXPECT_EQ(vt::WriteProfile("profile.cfg"), -1);
}

TEST_F(ProfileTest, WriteAccessTest) {
  ts::WriteFile(config_ + "test1.cfg", "left over\r\n");  // an old test1.cfg is deleted first
  EXPECT_EQ(vt::TestWriteAccess(), 1);
  EXPECT_FALSE(vplat::FileExists((config_ + "test1.cfg").c_str()));
  EXPECT_FALSE(vplat::FileExists((config_ + "test.cfg").c_str()));
  EXPECT_FALSE(vplat::FileExists((root_ + "Valtorine\\Data\\test1.log").c_str()));

  // The order of removal matters. The data folder goes first, while Config still exists, to reach
  // -11; once both are gone the result is -1, so a missing Config folder takes precedence.
  vplat::RemoveTree((root_ + "Valtorine\\Data").c_str());
  EXPECT_EQ(vt::TestWriteAccess(), -11) << "the data folder is missing";
  vplat::RemoveTree((root_ + "Valtorine\\Config").c_str());
  EXPECT_EQ(vt::TestWriteAccess(), -1);
}

TEST_F(ProfileTest, Prepar3dInfo) {
  EnableLog();
  // No marker and no P3dInfo.cfg.
  EXPECT_EQ(vt::ReadP3dInfoAtRoot(), 0);

  // P3dInfo.cfg: version 2 is stored as 1, the root gains its backslash.
  WriteConfig("P3dInfo.cfg", "; written by the administrator\nVERSION=2\nP3DROOT=  F:\\Lockheed\\P3D v2  \n");
  // The result is the stored version, 1, while the log line below shows the number as written, 2.
  // The blanks around the P3DROOT value are trimmed, but the one inside the path stays.
  EXPECT_EQ(vt::ReadP3dInfoAtRoot(), 1);
  EXPECT_STREQ(vt::SimRoot, "F:\\Lockheed\\P3D v2\\");
  EXPECT_EQ(CountMessage("VERSION=2"), 1);

  // The P3DROOT line above moved vt::SimRoot to F:, so the root must be set back before the next
  // lookup under the test folder. The simulator kind is cleared so that the earlier version cannot
  // show through.
  UseRoot();
  vt::SimulatorKind = vt::SimulatorKindRec{};
  WriteConfig("P3dInfo.cfg", "VERSION=7\n");
  EXPECT_EQ(vt::ReadP3dInfoAtRoot(), 0);
  EXPECT_EQ(CountMessage("VERSION=7 -- Improper Value, resetting."), 1);

  // The newest marker wins and P3dInfo.cfg is not read.
  WriteConfig("P3D3.ini", "");
  WriteConfig("P3D5.ini", "");
  WriteConfig("P3dInfo.cfg", "VERSION=4\n");
  EXPECT_EQ(vt::ReadP3dInfoAtRoot(), 5);
  EXPECT_EQ(vt::SimulatorKind.P3dVersion, 5);
  EXPECT_EQ(CountMessage(config_ + "P3D5.ini found"), 1);
}

}  // namespace
