// The VCOM pages before a flight exists: sign-on, log out of date, pilot choice, configuration and
// installation errors, the aircraft and airport stops, the offline menu and Select Location.
#include "tests/Vcom/VcomFixture.h"

using vcomtest::Cell;

namespace {

// Fills the three airline names the pages print. The display name heads the sign-on and the
// out-of-date log page, while page 7 uses the short name and the ATC name. They are globals, so a
// test must call this before its first Draw.
void Airline() {
  std::snprintf(vt::AirlineConfig.DISPLAYNAME, sizeof vt::AirlineConfig.DISPLAYNAME, "Valtorine Air");
  std::snprintf(vt::AirlineConfig.SHORTNAME, sizeof vt::AirlineConfig.SHORTNAME, "VTA");
  std::snprintf(vt::AirlineConfig.ATCNAME, sizeof vt::AirlineConfig.ATCNAME, "VALTORINE");
}

// Lists count airports with codes K000, K001 and so on, each named after its index, so a test can
// tell from the text which entry a row came from. The count is not checked against the size of
// Entry; the caller must keep it within that.
void Nearby(int count) {
  vt::NearbyAirports.Count = count;
  for (int i = 0; i < count; ++i) {
    vt::NearbyAirportRec& a = vt::NearbyAirports.Entry[i];
    std::snprintf(a.Icao, sizeof a.Icao, "K%03d", i);
    std::snprintf(a.Name, sizeof a.Name, "Field %d", i);
    // From seven entries on the distances repeat: nine entries give 2 1 0 5 4 3 2 1 0. Those ties
    // let a test pin down the order of equally distant airports.
    a.Distance = (count - 1 - i) % 6;  // the last listed is the nearest
  }
}

}  // namespace

// Runs the four combinations of being on the ground and having a save file. F1 needs the ground
// and F4 needs the file, while F2 is offered in all four, so both the prompt and the enabled keys
// must change together.
TEST_F(VcomTest, SignOnPromptsByGroundAndSaveFile) {
  Airline();
  vt::WriteAccessResult = 1;
  NameSaveFile(true);
  struct {
    int ground;
    bool saved;
    const char* prompt;
    // The columns agree with centring on a 40-column line, rounded down: the 32-character prompt
    // starts at (40 - 32) / 2 = 4, the 25-character one at 7. Rewording a prompt therefore moves
    // its column.
    int column;
    const char* keys;
  } cases[] = {
      {1, true, "F1=Login  F2=Offline  F4=Restore", 4, "F1 F2 F4 RST"},
      {1, false, "F1 to login or F2 for Offline Mode", 3, "F1 F2 RST"},
      {0, true, "F2=Offline  F4=Restore", 9, "F2 F4 RST"},
      {0, false, "Press F2 for Offline Mode", 7, "F2 RST"},
  };
  for (const auto& c : cases) {
    vt::OnGround = c.ground;
    if (c.saved) {
      // Stops the test if the file cannot be written, because the F4 prompt expected below depends
      // on its presence.
      ASSERT_TRUE(ts::WriteFile(SaveFilePath(), "x"));
    } else {
      // Each case without a file follows one that wrote it, so it has to be removed here. The last
      // case also leaves none behind.
      vplat::FileDelete(SaveFilePath().c_str());
    }
    // Cleared for every case so that the 1 expected after Draw can only come from drawing the
    // page.
    vt::PageLive = 0;
    Draw(-1);
    ExpectCells({{0, 13, vt::kColourGreen, "Valtorine Air"},
                 {2, 11, vt::kColourGreen, "S/W Rev. 01.08.03"},
                 {3, 18, vt::kColourGreen, "FS9"},
                 {6, 14, vt::kColourWhite, "SELF-TEST OK"},
                 {11, c.column, vt::kColourBlue, c.prompt}});
    EXPECT_EQ(Keys(), c.keys) << c.prompt;
    EXPECT_EQ(Row(7), "");
    EXPECT_EQ(vt::PageLive, 1);
    EXPECT_EQ(vt::VcomDebugMode, 0);
  }
}

// A negative write-access result fails the self-test: the debug line appears in red and F7 joins
// the keys. The second half checks that later texts are added on the same rows, and that a passing
// result ends debug mode.
TEST_F(VcomTest, SignOnAfterAFailedCheckIsInDebugModeWithF7) {
  Airline();
  vt::OnGround = 1;
  vt::WriteAccessResult = -12;
  Nearby(2);
  std::snprintf(vt::AircraftInterface.Label, sizeof vt::AircraftInterface.Label, "XML");
  Draw(-1);
  ExpectCells({{6, 13, vt::kColourWhite, "SELF-TEST FAIL"},
               {7, 15, vt::kColourRed, "Debug Mode"},
               {9, 17, vt::kColourWhite, "<XML>"},
               {10, 7, vt::kColourBlue, "Press F3 to Select Airport"}});
  EXPECT_EQ(Keys(), "F1 F2 F3 F7 RST");
  EXPECT_EQ(vt::VcomDebugMode, 1);
  // The logbook's load status overdraws the mode line; the status message the interface name.
  std::snprintf(vt::LogLoadStatus, sizeof vt::LogLoadStatus, "Text Log NV2");
  vt::PushScratchpadMessage("NO SAVE FILE FOUND");
  Draw(-1);
  // Row joins the texts on one row with a bar, in the order they were drawn. Both entries stay in
  // the screen table, so overdrawing adds an entry and does not replace the first.
  EXPECT_EQ(Row(7), "Debug Mode|Text Log NV2");
  EXPECT_EQ(Row(9), "<XML>|NO SAVE FILE FOUND");
  // Debug mode is worked out again at each drawing and is not latched: a result of 1 clears it on
  // the next Draw.
  vt::WriteAccessResult = 1;
  Draw(-1);
  EXPECT_EQ(vt::VcomDebugMode, 0);
  vt::LogLoadStatus[0] = 0;
  vt::AircraftInterface.Label[0] = 0;
}

TEST_F(VcomTest, ConfigurationErrorNamesTheFailedChecks) {
  // One airport in the table and a current airport code keep the missing-file and FDR lines away,
  // so that the loop sees only the effect of the result code on row 7.
  vt::AirportTable.Count = 1;
  std::snprintf(vt::CurrentAirport.Icao, sizeof vt::CurrentAirport.Icao, "KSEA");
  struct {
    // The codes -12, -1 and -34 each have a line of their own, whereas -7 and -45 share the one
    // for the Valtorine folder. Neither 0 nor 1 gives a line.
    int code;
    const char* line;  // row 7, or nullptr
  } cases[] = {{-12, "* Permissions your Logs folder (rn)"},
               {-1, "* Permissions in Config folder (w)"},
               {-34, "* Permissions - Aircraft folder (d)"},
               {-7, "* Permissions in the Valtorine Folder"},
               {-45, "* Permissions in the Valtorine Folder"},
               {0, nullptr},
               {1, nullptr}};
  for (const auto& c : cases) {
    vt::WriteAccessResult = c.code;
    Draw(0);
    EXPECT_EQ(Row(7), c.line ? c.line : "") << c.code;
  }
  // These cells come from the loop's last Draw, made with result 1, so the heading and the F1
  // prompt do not depend on a failed check.
  ExpectCells({{0, 10, vt::kColourGreen, "Configuration Error"},
               {1, 3, vt::kColourGreen, "Your installation is not configured"},
               {11, 9, vt::kColourBlue, "F1=Re-initialize"}});
  EXPECT_EQ(Row(4), "");
  EXPECT_EQ(Row(6), "");
  EXPECT_EQ(Keys(), "F1 RST");
  // No profile, no airport table: both files are missing; the FDR line needs the airport table.
  vt::ProfileLoaded = 0;
  vt::AirportTable.Count = 0;
  vt::CurrentAirport.Icao[0] = 0;
  Draw(0);
  EXPECT_EQ(Row(4), "* Base.cfg file not found");
  EXPECT_EQ(Row(5), "* Airports.cfg file not found");
  EXPECT_EQ(Row(6), "");
  // The current airport code is still blank. With an airport in the table again, that alone brings
  // up the FDR line, which the previous Draw held back.
  vt::AirportTable.Count = 1;
  Draw(0);
  EXPECT_EQ(Row(6), "* FDR gauge not installed");
  vt::AirportTable.Count = 0;
  vt::ProfileLoaded = 1;
}

TEST_F(VcomTest, SelectPilotEnablesAKeyPerPilotAndListsEightAtMost) {
  vt::ProfileSettings.PilotCount = 1;
  std::snprintf(vt::ProfileSettings.Pilots[0].Name, vt::kPilotNameSize, "Ann Smith");
  Draw(-2);
  ExpectCells({{0, 5, vt::kColourGreen, "Select Pilot for this Mission"}, {2, 5, vt::kColourGreen, "F1=Ann Smith"}});
  // With a single pilot the expected keys include F2 as well, whereas four pilots further down
  // give exactly F1 to F4.
  EXPECT_EQ(Keys(), "F1 F2 F9 RST");
  vt::ProfileSettings.PilotCount = 9;
  for (int i = 0; i < 9; ++i) std::snprintf(vt::ProfileSettings.Pilots[i].Name, vt::kPilotNameSize, "Pilot %d", i + 1);
  Draw(-2);
  EXPECT_EQ(Row(9), "F8=Pilot 8");
  EXPECT_EQ(Row(10), "");
  // Looks through the whole screen table, since a ninth pilot drawn at some other position would
  // not show up in the check of row 10.
  for (int i = 0; i < vt::ScreenTable.Count; ++i) EXPECT_LE(vt::ScreenTable.Entries[i].Row, 11);
  EXPECT_EQ(Keys(), "F1 F2 F3 F4 F5 F6 F7 F8 F9 RST");
  vt::ProfileSettings.PilotCount = 4;
  Draw(-2);
  EXPECT_EQ(Keys(), "F1 F2 F3 F4 F9 RST");
  vt::ProfileSettings.PilotCount = 0;
}

// The list is sorted by distance and ties keep their list order, so K002 comes before K008 at 0.
// Seven of the nine fit; K004 at 4 and K003 at 5 are left out.
TEST_F(VcomTest, SelectLocationListsSevenNearestFirstAndMapsItsKeys) {
  Nearby(9);  // distances 2 1 0 5 4 3 2 1 0 in list order
  Draw(67);
  ExpectCells({{0, 13, vt::kColourWhite, "Select Location"},
               {2, 2, vt::kColourGreen, "F1: K002  0 Field 2"},
               {3, 2, vt::kColourGreen, "F2: K008  0 Field 8"},
               {4, 2, vt::kColourGreen, "F3: K001  1 Field 1"},
               {5, 2, vt::kColourGreen, "F4: K007  1 Field 7"},
               {6, 2, vt::kColourGreen, "F5: K000  2 Field 0"},
               {7, 2, vt::kColourGreen, "F6: K006  2 Field 6"},
               {8, 2, vt::kColourGreen, "F7: K005  3 Field 5"},
               {11, 4, vt::kColourBlue, "F1-F7=Select Airport   F9=Return"}});
  EXPECT_EQ(Row(9), "");
  EXPECT_EQ(Keys(), "F1 F2 F3 F4 F5 F6 F7 F9");
  // The key number counts displayed rows, not table entries: F3 picks the third nearest, K001,
  // which is Entry[1]. Using the unsorted index would give K002.
  vt::ProcessAcarsKey(3);
  EXPECT_STREQ(vt::AirportOverride.ChosenIcao, "K001");
  EXPECT_EQ(vt::CurrentPage, -1);
  // The key press stored its choice in global state, so both airport records are put back to their
  // defaults by hand.
  vt::AirportOverride = vt::AirportOverrideRec{};
  vt::CurrentAirport = vt::CurrentAirportRec{};
}

TEST_F(VcomTest, FixedTextPages) {
  Airline();
  std::snprintf(vt::AircraftConfig.TYPE, sizeof vt::AircraftConfig.TYPE, "B738");
  std::snprintf(vt::SimAircraft.Registration, sizeof vt::SimAircraft.Registration, "N123VT");
  // Differs from the airline's ATC name on purpose: page 7 prints both, and equal values would not
  // show which one went to which row.
  std::snprintf(vt::SimStateRecord.AtcAirline, sizeof vt::SimStateRecord.AtcAirline, "OTHER");
  struct {
    int page;
    // A selection of cells, not the whole page. The texts are compared exactly, including the
    // trailing blanks on page 4.
    std::vector<Cell> cells;
    const char* keys;
  } cases[] = {
      {-3,
       {{0, 13, vt::kColourGreen, "Valtorine Air"},
        {2, 11, vt::kColourGreen, "S/W Rev. 01.08.03"},
        {5, 6, vt::kColourGreen, "Your flight log is out of date."},
        {9, 6, vt::kColourGreen, "your flight."}},
       "RST"},
      {4,
       {{0, 18, vt::kColourWhite, "Notice"},
        {3, 15, vt::kColourWhite, "'B738.cfg'"},
        {4, 2, vt::kColourGreen, "The load or fuel map does not match "},
        {9, 2, vt::kColourGreen, "Valtorine\\Aircraft\\Maps folder.     "},
        {11, 14, vt::kColourBlue, "F1=Continue"}},
       "F1 RST"},
      {7,
       {{0, 14, vt::kColourWhite, "Wrong Aircraft"},
        {2, 3, vt::kColourGreen, "A/C Type B738 Registration N123VT"},
        {4, 16, vt::kColourGreen, "'OTHER'"},
        {5, 4, vt::kColourGreen, "To be flown for VTA it must be:"},
        {6, 14, vt::kColourGreen, "'VALTORINE'"},
        {9, 1, vt::kColourGreen, "remove the restriction on the airline."},
        {11, 15, vt::kColourBlue, "F9=Return"}},
       "F9 RST"},
      {9,
       {{2, 7, vt::kColourGreen, "This aircraft type: 'B738'"},
        {5, 15, vt::kColourWhite, "'B738.cfg'"},
        {7, 11, vt::kColourWhite, "Valtorine\\Aircraft"},
        {10, 2, vt::kColourGreen, "the Valtorine Administrator program."}},
       "F1 RST"},
      {33,
       {{3, 2, vt::kColourGreen, "Communication with the FDR in"},
        {7, 2, vt::kColourGreen, "reload the A/C and try again."}},
       "RST"},
      {46,
       {{1, 10, vt::kColourRed, "Configuration Error"},
        {3, 1, vt::kColourGreen, "This ACARS cannot establish a link"},
        {9, 1, vt::kColourGreen, "aircraft to use it with the ORVO system"}},
       ""},
      {58,
       {{0, 15, vt::kColourWhite, "Offline Mode"},
        {2, 12, vt::kColourGreen, "F1=Characteristics"},
        {7, 12, vt::kColourGreen, "F6=Special Requests"},
        {8, 11, vt::kColourGreen, "No Gate Assignment"},
        {9, 8, vt::kColourGreen, "Use F2 To Select Airport"},
        {11, 14, vt::kColourBlue, "Press F1-F6"}},
       "F1 F2 F3 F4 F5 F6 RST"},
  };
  for (const auto& c : cases) {
    // Starts at 1, the reverse of the sign-on test, so that a page clearing the live refresh can
    // be told from one leaving it alone.
    vt::PageLive = 1;
    Draw(c.page);
    EXPECT_EQ(vt::ScreenTable.Page, c.page);
    for (const auto& cell : c.cells) {
      const vt::ScreenText* e = At(cell.row, cell.column);
      // Ends the test when the cell is missing, since the next checks read through this pointer.
      ASSERT_NE(e, nullptr) << c.page << ": " << cell.text;
      EXPECT_STREQ(e->Text, cell.text) << c.page;
      EXPECT_EQ(e->Colour, cell.colour) << c.page << ": " << cell.text;
    }
    EXPECT_EQ(Keys(), c.keys) << c.page;
    // Page 46 leaves the live refresh as it was; the others clear it.
    EXPECT_EQ(vt::PageLive, c.page == 46 ? 1 : 0) << c.page;
  }
  // Without a type code, page 9 cannot continue.
  vt::AircraftConfig.TYPE[0] = 0;
  Draw(9);
  ExpectCells({{2, 2, vt::kColourGreen, "This aircraft cannot be used with"},
               {10, 2, vt::kColourGreen, "with an aircraft type code."}});
  EXPECT_EQ(Keys(), "RST");
}

TEST_F(VcomTest, AirportPageTellsUnknownFromWrong) {
  std::snprintf(vt::CurrentAirport.Icao, sizeof vt::CurrentAirport.Icao, "KXYZ");
  Draw(8);
  // Nothing stands within reach in the fixture's empty airport table: unknown.
  ExpectCells({{0, 13, vt::kColourWhite, "Unknown Airport"},
               {4, 1, vt::kColourGreen, "is not in the Airport Database."},
               {11, 15, vt::kColourBlue, "F9=Return"}});
  EXPECT_EQ(Keys(), "F9 RST");
}
