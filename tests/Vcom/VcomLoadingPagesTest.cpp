// The VCOM's loading and departure pages.
#include "WorldData/Schedule.h"
#include "tests/Vcom/VcomFixture.h"

using vcomtest::Cell;

// Draws pages 42, 45 and 62 from one table of expected cells and key strings, and compares each
// with the shared screen table. The flight number and destination set first come back in page 42's
// row 9. The load halt is read after the loop, so it must outlast the drawing of page 62.
TEST_F(VcomTest, LoadConfirmAbortedAndSuspendPages) {
  vt::CurrentFlight.FlightNo = 123;
  std::snprintf(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KPDX");
  struct {
    int page;
    std::vector<Cell> cells;
    const char* keys;
  } cases[] = {
      {42,
       {{0, 15, vt::kColourWhite, "Load Confirm"},
        {5, 13, vt::kColourGreen, "READY TO LOAD"},
        {9, 1, vt::kColourWhite, "Press F1 to COMMIT Flight 123 to KPDX"},
        {11, 5, vt::kColourBlue, "F1=COMMIT"},
        {11, 22, vt::kColourBlue, "F9=Return"}},
       "F1 F9"},
      {45,
       {{5, 9, vt::kColourGreen, "Aircraft Load Aborted!"},
        {7, 7, vt::kColourWhite, "Aircraft moved during load"},
        {9, 3, vt::kColourGreen, "Flight Canceled due to Pilot Error"},
        {11, 13, vt::kColourBlue, "F1=Acknowledge"}},
       "F1"},
      {62,
       {{0, 15, vt::kColourWhite, "Suspend Load"},
        {2, 2, vt::kColourGreen, "Aircraft Loading is Suspended"},
        {7, 4, vt::kColourGreen, "     accept the current payload."},
        {9, 4, vt::kColourGreen, "     return to the start page."}},
       "F1 F2 F9 RST"},
  };
  for (const auto& c : cases) {
    // Raised before each draw, so the 0 expected below shows that the draw itself cleared it.
    vt::PageLive = 1;
    Draw(c.page);
    EXPECT_EQ(vt::ScreenTable.Page, c.page);
    for (const auto& cell : c.cells) {
      const vt::ScreenText* e = At(cell.row, cell.column);
      // Ends the test on a missing cell, since the next two checks dereference e.
      ASSERT_NE(e, nullptr) << c.page << ": " << cell.text;
      EXPECT_STREQ(e->Text, cell.text) << c.page;
      EXPECT_EQ(e->Colour, cell.colour) << c.page << ": " << cell.text;
    }
    EXPECT_EQ(Keys(), c.keys) << c.page;
    EXPECT_EQ(vt::PageLive, 0) << c.page;
    // The cell list proves only what is present; an empty row needs its own check.
    if (c.page == 45) {
      EXPECT_EQ(Row(0), "");  // no header
    }
  }
  EXPECT_EQ(vt::VcomLoadHalt, 1);  // the aborted load halts loading for the command processor
  vt::CurrentFlight = vt::CurrentFlightRec{};
}
