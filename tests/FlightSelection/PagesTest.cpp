// The preflight menu and flight selection pages (10 to 15) and pages 5 and 6, drawn and pressed on
// the powered device.
#include "Cabin/Loader.h"
#include "Cabin/Manifest.h"
#include "Cabin/StationReaders.h"
#include "Device/CommandProcessor.h"
#include "Foundation/DateTime.h"
#include "Foundation/Options.h"
#include "WorldData/AircraftConfig.h"
#include "Device/LoadingPages.h"
#include "Device/PageModel.h"
#include "Device/PageRenderer.h"
#include "Device/PendingDevice.h"
#include "Device/ScreenTable.h"
#include "Device/SelectionPages.h"
#include "Device/StatisticsPages.h"
#include "Platform/Api/Files.h"
#include "SimLink/GaugeModule.h"
#include "tests/FlightSelection/SelectionWorld.h"

namespace seltest {
namespace {

class Pages : public SelectionWorld {
 protected:
  void SetUp() override {
    SelectionWorld::SetUp();
    // The device is reset before it is given its type and power below, so the reset cannot undo
    // them.
    vt::ResetDeviceState();
    vt::SetDeliverable(vt::Deliverable::Vcdub);
    vt::UnitPowered = 1;
    vt::scpy(vt::AirlineCode, vt::kAirlineCodeSize, "TST");
    // Commitment writes the same pilot number, which makes its records count as this pilot's own.
    vt::ProfileSettings.CurrentPilot = 7;
    vt::FlightType = 2;
    ASSERT_EQ(vplat::FolderCreateAll((root_ + "Valtorine\\Data\\Manifests").c_str()), 0);
  }
  // Goes to a page and draws it without a key press. Drawing fills the ScreenTable and the key
  // codes, so a test calls this, or presses a key, before it reads either.
  static void Show(int page, int subPage = 0) {
    vt::SetPage(page);
    // Set after the page change, so that the sub-page asked for is the one drawn.
    vt::SubPage = subPage;
    vt::DrawVcduPage();
  }
  // Takes the code behind a key, not its position; Lsk turns a position into the code. The page is
  // redrawn by the press, so the screen can be read straight afterwards.
  static void Press(int code) { vt::ProcessAcarsKey(code); }
  // The codes belong to the page last drawn, and a key without a function there has code 0. Index
  // n lies beside screen row 2 x (n % 6 + 1): key 2 is at row 6 on the left, key 11 at row 12 on
  // the right.
  static int Lsk(int key) { return vt::PageKeyCodes.Lsk[key]; }  // 0..5 L1..L6, 6..11 R1..R6
  // The last entry that matches wins, so text written later over the same place is the text
  // returned. No entry gives an empty string.
  static std::string At(int row, int alignment) {
    std::string found;
    for (int i = 0; i < vt::ScreenTable.Count; ++i) {
      const vt::ScreenText& e = vt::ScreenTable.Entries[i];
      if (e.Row == row && e.Alignment == alignment) found = e.Text;
    }
    return found;
  }
  // The whole text must match, blanks included. The pointer leads into the ScreenTable, so look
  // the text up again after each redraw.
  static const vt::ScreenText* Find(const std::string& text) {
    for (int i = 0; i < vt::ScreenTable.Count; ++i)
      if (text == vt::ScreenTable.Entries[i].Text) return &vt::ScreenTable.Entries[i];
    return nullptr;
  }
  // An offered flight.
  static vt::FlightChoice& Offer(int number, int depTime, const char* arr) {
    vt::FlightChoice& c = vt::FlightChoices.Entry[vt::FlightChoices.Count++];
    // The slot may hold an offer from an earlier round of the same test, so it is blanked first.
    c = vt::FlightChoice{};
    c.FlightNo = number;
    c.DepTime = depTime;
    vt::scpy(c.Dep, sizeof c.Dep, "KJFK");
    vt::scpy(c.Arr, sizeof c.Arr, arr);
    c.Distance = 161;
    c.BlockMinutes = 75;
    c.Fuel = 1500;
    c.Payload = 2000;
    // The offer carries a flight record of its own beside the fields shown in the list. Number,
    // times and airports are kept alike in both; a test that needs an alternate sets it too.
    c.Flight.FlightNo = number;
    c.Flight.SchedDep = depTime;
    vt::scpy(c.Flight.Dep, sizeof c.Flight.Dep, "KJFK");
    vt::scpy(c.Flight.Dest, sizeof c.Flight.Dest, arr);
    return c;
  }
  static vt::logrec& Commitment(int number, const char* dst) {
    vt::logrec& r = vt::Logbook[vt::LogCount++];
    // Clearing the slot also leaves Status at 0, which makes the record an open one.
    std::memset(&r, 0, sizeof r);
    r.Logno = number;
    r.PilotNo = 7;
    vt::scpy(r.ACType, sizeof r.ACType, "B190");
    vt::scpy(r.SRC, sizeof r.SRC, "KJFK");
    vt::scpy(r.DST, sizeof r.DST, dst);
    int y = 0, d = 0, h = 0, m = 0;
    // OUT is the present zulu time, so the drop hours have only just begun to run. The negative
    // year marks it as zulu.
    vt::GetZuluTime(&y, &d, &h, &m);
    r.OutYear = static_cast<int16_t>(-y);
    r.OutDay = static_cast<int16_t>(d);
    r.OutHour = static_cast<int16_t>(h);
    r.LogOutMin = static_cast<int16_t>(m);
    return r;
  }
};

TEST_F(Pages, PreflightMenuNotesOtherCommitments) {
  Show(10);
  EXPECT_EQ(At(6, vt::kAlignLeft), "<FLIGHT");
  EXPECT_EQ(At(5, vt::kAlignLeft), " Select Pax");
  EXPECT_EQ(At(8, vt::kAlignRight), "INFO>");
  EXPECT_EQ(Find("REVIEW OTHER>"), nullptr);
  // The text is not on the page, and its key does nothing either.
  EXPECT_EQ(Lsk(11), 0);
  EXPECT_EQ(Lsk(2), 1);
  EXPECT_EQ(vt::PageLive, 1);
  // The log has changed, but the screen changes only when the page is drawn again.
  Commitment(301, "KBOS");
  Show(10);
  EXPECT_EQ(At(11, vt::kAlignCentre), "(Note: 1 other commitment)");
  Commitment(302, "KPHL");
  // The flight being flown is no other commitment.
  vt::CurrentFlight.FlightNo = 302;
  vt::CurrentFlight.Seq = 0;
  Show(10);
  EXPECT_EQ(At(11, vt::kAlignCentre), "(Note: 1 other commitment)");
  Commitment(303, "KPHL");
  Show(10);
  EXPECT_EQ(At(11, vt::kAlignCentre), "(Note: 2 other commitments)");
  EXPECT_EQ(At(12, vt::kAlignRight), "REVIEW OTHER>");
  // Key 11 had code 0 with no commitments; now that the line is shown it opens page 6.
  Press(Lsk(11));
  EXPECT_EQ(vt::CurrentPage, 6);
}

TEST_F(Pages, FlightSearchOpensTheOfferOrTheUnavailablePage) {
  // Both flights leave KJFK, where the aircraft is placed below, so both can be offered.
  ASSERT_TRUE(ts::WriteFile(root_ + "Valtorine\\Airlines\\TST_schedule.txt",
                            "Flight=101,KJFK,KBOS,0,1000,0,,,,,\nFlight=102,KJFK,KPHL,0,1100,0,,,,,\n"));
  std::vector<airtest::Apt> all;
  for (const Place& p : kPlaces) all.push_back(airtest::At(p.icao, p.lat, p.lon));
  WriteAirports(all);
  AircraftAt(40.639751, -73.778925, true);
  Show(10);
  // This press runs the search; drawing page 10 alone does not fill the offers.
  Press(Lsk(2));
  ASSERT_EQ(vt::CurrentPage, 11);
  EXPECT_EQ(vt::FlightChoices.Count, 2);
  EXPECT_EQ(At(2, vt::kAlignCentre), "Flt 101 10:00L");
  EXPECT_EQ(At(0, vt::kAlignRight), "1/2");
  // A checkride that is due opens page 50.
  vt::AirlineConfig.CHECKRIDE = 2;
  Show(10);
  Press(Lsk(2));
  EXPECT_EQ(vt::CurrentPage, 50);
  // No flight: page 12.
  vt::AirlineConfig.CHECKRIDE = 0;
  // The one flight left departs from KLGA, so nothing can be offered at KJFK.
  ASSERT_TRUE(ts::WriteFile(root_ + "Valtorine\\Airlines\\TST_schedule.txt", "Flight=101,KLGA,KBOS,0,1000,0,,,,,\n"));
  // The airport of the last search is remembered; blanking it makes the next press search again
  // instead of using the two offers found before.
  vt::SelectionPages.SearchAirport[0] = 0;
  Show(10);
  Press(Lsk(2));
  EXPECT_EQ(vt::CurrentPage, 12);
}

TEST_F(Pages, OfferedFlightsPageThroughTheList) {
  // Departures 900, 1000, none, 1200 and 1300. The -1 in the third makes it a charter, shown
  // without a time.
  for (int i = 0; i < 5; ++i) Offer(200 + i, i == 2 ? -1 : 900 + i * 100, "KBOS");
  vt::FlightChoices.Entry[2].OverCapacity = 4000;  // one tankful over: X2
  // Shown counts from 0, so 2 is the third of five offers.
  vt::FlightChoices.Shown = 2;
  Show(11);
  EXPECT_EQ(At(0, vt::kAlignRight), "3/5");
  EXPECT_EQ(At(2, vt::kAlignCentre), "Flt 202 Charter");
  // The 75 block minutes from Offer, as hours and minutes.
  EXPECT_EQ(At(6, vt::kAlignRight), " 1:15");
  EXPECT_NE(At(8, vt::kAlignLeft).find(" X2"), std::string::npos);
  // Offer sets no alternate, and an empty one is shown as TBD.
  EXPECT_EQ(At(4, vt::kAlignCentre), "Alternate TBD");
  EXPECT_EQ(At(10, vt::kAlignRight), "KBOS WX>");
  vt::FlightChoices.Shown = 0;
  Show(11);
  Press(2);  // PREV on the first: nothing but the redraw
  EXPECT_EQ(vt::FlightChoices.Shown, 0);
  EXPECT_EQ(At(2, vt::kAlignCentre), "Flt 200 9:00L");
  vt::FlightChoices.Shown = 4;
  Show(11);
  // The list does not wrap round: Shown stays at 4 here, as it stayed at 0 on the first offer.
  Press(1);  // NEXT on the last
  EXPECT_EQ(vt::FlightChoices.Shown, 4);
  EXPECT_EQ(vt::CurrentPage, 11);
  Press(2);
  EXPECT_EQ(vt::FlightChoices.Shown, 3);
}

// The kneeboard copies logged for a caller label.
int KneeboardCopies(const std::string& label) {
  int n = 0;
  // A message counts when it starts with the fixed words and ends with the label. The length is
  // compared first because the sizes are unsigned: a message shorter than the label would give a
  // huge start position.
  for (const std::string& m : ts::LogMessages())
    n += m.rfind("CopyReleaseToKneeboard ", 0) == 0 && m.size() >= label.size() &&
         m.compare(m.size() - label.size(), label.size(), label) == 0;
  return n;
}

TEST_F(Pages, AcceptWritesManifestAndRelease) {
  Offer(500, 1000, "KBOS");
  vt::scpy(vt::FlightChoices.Entry[0].Alt, vt::kFlightCodeSize, "KBDL");
  // The alternate is set in the offer and in its flight record, and it is expected on page 13 once
  // the flight is accepted.
  vt::scpy(vt::FlightChoices.Entry[0].Flight.Alt, vt::kFlightCodeSize, "KBDL");
  Show(11);
  // Counted before the press, so the check below looks at the increase and not at copies that were
  // logged earlier.
  const int copies = KneeboardCopies("(11)");
  Press(Lsk(11));  // ACCEPT>
  EXPECT_EQ(vt::CurrentPage, 13);
  EXPECT_EQ(vt::SubPage, 0);
  EXPECT_STREQ(vt::CurrentFlight.Dest, "KBOS");
  EXPECT_EQ(vt::LegTableLastIndex(), 0);
  EXPECT_FALSE(ts::LogHas("Manifest not created nor written - 1"));
  EXPECT_EQ(vt::ManifestState.Built, 1);
  EXPECT_EQ(KneeboardCopies("(11)"), copies + 1);  // the release "11" and its copy
  char manifest[vt::kPathSize];
  ASSERT_GT(vt::ManifestFilePath(manifest, sizeof manifest, "KBOS"), 0);
  // Built is only the state in memory; this looks for the file itself on disk.
  EXPECT_EQ(vplat::FileExists(manifest), 1);
  EXPECT_EQ(At(2, vt::kAlignCentre), "KJFK->KBOS ALTN KBDL");
}

TEST_F(Pages, AcceptInitialisesTheFuelOnlyWhileTheInitIsPending) {
  Offer(502, 1000, "KBOS");
  vt::scpy(vt::FlightChoices.Entry[0].Alt, vt::kFlightCodeSize, "KBDL");
  // Accepting a flight fills in the starting fuel only while this is set, and clears it in doing
  // so.
  vt::FuelTankTable.FuelInitPending = 1;
  Show(11);
  Press(Lsk(11));  // ACCEPT>
  EXPECT_EQ(vt::CurrentPage, 13);
  EXPECT_TRUE(ts::LogHasStart("Loader(100) init: LS:0, F:1, C:0,"));
  EXPECT_EQ(vt::FuelTankTable.FuelInitPending, 0);
  EXPECT_EQ(vt::LoadingState.FuelState, vt::kLoadInitialised);
  // Accepted again with the init done: the loader is left alone.
  int inits = 0;
  // The number of initialisations logged so far; a second acceptance must not add to it.
  for (const std::string& m : ts::LogMessages()) inits += m.rfind("Loader(100) init:", 0) == 0;
  // Accepting does not remove the offer, so the same flight can be shown and accepted once more.
  Show(11);
  Press(Lsk(11));
  int after = 0;
  for (const std::string& m : ts::LogMessages()) after += m.rfind("Loader(100) init:", 0) == 0;
  EXPECT_EQ(after, inits);
}

TEST_F(Pages, ManifestThatCannotBeBuiltStillOpensTheAcceptedFlightWithoutFiles) {
  Offer(501, 1000, "KBOS");
  vt::scpy(vt::FlightChoices.Entry[0].Alt, vt::kFlightCodeSize, "KBDL");
  vt::scpy(vt::FlightChoices.Entry[0].Flight.Alt, vt::kFlightCodeSize, "KBDL");
  // Replaces the builder with one that fails. The flight must still be accepted and page 13
  // opened, but with no manifest file and no release copy.
  vt::AcceptManifestBuilder = [] { return -1; };
  // Cleared beforehand, so the 0 expected below says that this acceptance built nothing.
  vt::ManifestState.Built = 0;
  Show(11);
  const int copies = KneeboardCopies("(11)");
  Press(Lsk(11));  // ACCEPT>
  EXPECT_EQ(vt::CurrentPage, 13);
  EXPECT_EQ(vt::SubPage, 0);
  EXPECT_STREQ(vt::CurrentFlight.Dest, "KBOS");
  EXPECT_TRUE(ts::LogHas("Manifest not created nor written - 1"));
  // The same checks as in AcceptWritesManifestAndRelease, with the opposite result for the state,
  // the copy and the file.
  EXPECT_EQ(vt::ManifestState.Built, 0);
  EXPECT_EQ(KneeboardCopies("(11)"), copies);  // no release "11"
  char manifest[vt::kPathSize];
  ASSERT_GT(vt::ManifestFilePath(manifest, sizeof manifest, "KBOS"), 0);
  EXPECT_EQ(vplat::FileExists(manifest), 0);
  EXPECT_EQ(At(2, vt::kAlignCentre), "KJFK->KBOS ALTN KBDL");
}

TEST_F(Pages, PersonalOxygenOnTheOfferAndTheAcceptedFlight) {
  // The first row meets the conditions, and the others break one each: the option must be on,
  // PRESSURIZED must be exactly 0 (so -1 for unknown does not do), the distance must be above 100
  // and there must be passengers.
  struct Case {
    const char* what;
    int option;
    int pressurized;
    int distance;
    int passengers;
    bool shown;
  } cases[] = {
      {"unpressurised on oxygen", 1, 0, 101, 10, true},
      {"100 is not more than 100", 1, 0, 100, 10, false},
      {"option off", 0, 0, 300, 10, false},
      {"pressurised", 1, 1, 300, 10, false},
      {"pressurisation unknown", 1, -1, 300, 10, false},
      {"no passengers", 1, 0, 300, 0, false},
  };
  for (const Case& c : cases) {
    // Lets Offer use slot 0 again, so there is one offer in each round.
    vt::FlightChoices.Count = 0;
    vt::FlightChoice& f = Offer(600, 1000, "KBOS");
    f.Distance = c.distance;
    f.Passengers = c.passengers;
    vt::OptionSettings.ENABLE_PERSONAL_OXYGEN = c.option;
    vt::AircraftConfig.PRESSURIZED = c.pressurized;
    Show(11);
    const vt::ScreenText* t = Find("Personal Oxygen Available");
    EXPECT_EQ(t != nullptr, c.shown) << c.what << " (page 11)";
    // The row is read only if the line exists; in the other cases the pointer is null.
    if (t) {
      EXPECT_EQ(t->Row, 11) << c.what;
    }
    // Page 13 does not look at the offer: passengers come from CurrentFlight and the distance from
    // LegPlan, so the case is set up a second time there.
    vt::CurrentFlight.FlightNo = 600;
    vt::CurrentFlight.Passengers = c.passengers;
    vt::LegPlan.Distance = c.distance;
    Show(13);
    t = Find("Personal Oxygen Available");
    EXPECT_EQ(t != nullptr, c.shown) << c.what << " (page 13)";
    if (t) {
      EXPECT_EQ(t->Row, 11) << c.what;
    }
    Show(13, 1);  // not on the second sub-page
    EXPECT_EQ(Find("Personal Oxygen Available"), nullptr) << c.what;
  }
}

TEST_F(Pages, ReturnFromTheAcceptedFlightReloadsTheStoredLeg) {
  vt::CurrentFlight.FlightNo = 77;
  vt::scpy(vt::CurrentFlight.Dep, vt::kFlightCodeSize, "KJFK");
  vt::scpy(vt::CurrentFlight.Dest, vt::kFlightCodeSize, "KBOS");
  // The stored leg has another number and destination than the current flight, so the checks at
  // the end can tell which of the two is loaded.
  vt::logrec& saved = vt::SavedFlightRecord;
  saved.Logno = 312;
  vt::scpy(saved.SRC, sizeof saved.SRC, "KJFK");
  vt::scpy(saved.DST, sizeof saved.DST, "KALB");
  Show(13);
  Press(Lsk(5));  // <RETURN
  EXPECT_EQ(vt::CurrentPage, 11);
  EXPECT_TRUE(ts::LogHas("RF(0) begins"));
  // The RF0 part appears because a stored leg was reloaded; without one, the log of
  // AcceptedFlightSubPagesAndReturn reads 13:F19-R=11-.
  EXPECT_TRUE(ts::LogHas("13:F19-RF0-R=11-"));
  EXPECT_EQ(vt::CurrentFlight.FlightNo, 312);
  EXPECT_STREQ(vt::CurrentFlight.Dest, "KALB");
}

TEST_F(Pages, NextScheduledFlightOnTheUnavailablePage) {
  // A schedule entry fits this aircraft when its Size is also 2; the entry of Size 4 below does
  // not.
  vt::AircraftConfig.VOLUMECLASS = 2;
  // In minutes, unlike the departures, which are written as hours and minutes: 840 is shown as
  // 1400L.
  vt::ScheduleTimeNow = 14 * 60;
  struct Case {
    const char* what;
    std::initializer_list<int> deps;  // departures from KJFK of this size
    // The code reads three values: -1 adds nothing, 0 adds a fitting flight from KLGA, and 1 adds
    // one from KJFK with the wrong size.
    int otherSize;                    // entries from KJFK of another size
    const char* row5;
    const char* row6;
  } cases[] = {
      {"empty", {}, -1, "No Sched Flights Avail", ""},
      {"none here", {}, 0, "No Sched flights from KJFK", ""},
      {"other size", {}, 1, "No scheduled flights avail", "for B190 type A/C"},
      {"later today", {900, 1600, 1500}, 0, "Next flt: 2->KBOS @ 15:00L", ""},
      {"left earlier", {900, 800}, 0, "Next flt: 1->KBOS @ 8:00L", ""},
  };
  for (const Case& c : cases) {
    vt::ScheduleCount = 0;
    int n = 0;
    // Flight numbers follow the order of the list from 0. Of 900, 1600 and 1500 the next after
    // 1400 is 1500, hence flight 2. With 900 and 800 none is left today, so the earliest of the
    // day is named, which is flight 1.
    for (int dep : c.deps) Entry(n++, "KJFK", "KBOS", dep).Size = 2;
    // This flight also leaves at 1500, so the result shows that departures from other airports are
    // passed over.
    if (c.otherSize == 0) Entry(99, "KLGA", "KBOS", 1500).Size = 2;
    if (c.otherSize == 1) Entry(98, "KJFK", "KBOS", 1500).Size = 4;
    Show(12);
    EXPECT_EQ(At(2, vt::kAlignCentre), "No flights avail from KJFK") << c.what;
    EXPECT_EQ(At(3, vt::kAlignCentre), "at current time 1400L") << c.what;
    EXPECT_EQ(At(5, vt::kAlignCentre), c.row5) << c.what;
    EXPECT_EQ(At(6, vt::kAlignCentre), c.row6) << c.what;
  }
  Press(Lsk(5));
  EXPECT_EQ(vt::CurrentPage, 10);
}

TEST_F(Pages, AcceptedFlightSubPagesAndReturn) {
  vt::CurrentFlight.FlightNo = 77;
  vt::scpy(vt::CurrentFlight.Dep, vt::kFlightCodeSize, "KJFK");
  vt::scpy(vt::CurrentFlight.Dest, vt::kFlightCodeSize, "KBOS");
  vt::CurrentFlight.SchedDep = 930;
  vt::CurrentFlight.SchedArr = -1;
  vt::CurrentFlight.Passengers = 10;
  vt::CurrentFlight.Service = 2;
  Show(13);
  EXPECT_EQ(At(0, vt::kAlignCentre), "Flight 77");
  EXPECT_EQ(At(0, vt::kAlignRight), "1/2");
  // Page 13 pads the time to four digits, where the offer page writes 9:00L. The arrival of -1 has
  // no time to show.
  EXPECT_EQ(At(4, vt::kAlignLeft), "0930L");
  EXPECT_EQ(At(4, vt::kAlignRight), "----");
  EXPECT_EQ(At(10, vt::kAlignRight), "MANUAL LOAD>");
  EXPECT_EQ(At(12, vt::kAlignRight), "NORMAL LOAD>");
  // The key code is given directly; it turns to the second sub-page without leaving page 13.
  Press(101);
  EXPECT_EQ(vt::SubPage, 1);
  EXPECT_EQ(At(6, vt::kAlignLeft), "2 - Required Meal");
  EXPECT_EQ(At(12, vt::kAlignRight), "KBOS WX>");
  EXPECT_TRUE(ts::LogHas("13:F101-"));
  // <RETURN after FERRY> goes to page 10, else to the offered flights.
  Press(Lsk(5));
  EXPECT_EQ(vt::CurrentPage, 11);
  EXPECT_TRUE(ts::LogHas("13:F19-R=11-"));
  // The mark changes two things on this page: the last right key becomes PROCEED>, and <RETURN
  // goes to the menu because there is no list of offers to go back to.
  vt::SelectionPages.FerryMark = 1;
  Show(13);
  EXPECT_EQ(At(12, vt::kAlignRight), "PROCEED>");
  Press(Lsk(5));
  EXPECT_EQ(vt::CurrentPage, 10);
  EXPECT_TRUE(ts::LogHas("13:F19-R=10-"));
}

TEST_F(Pages, LoadingFromTheAcceptedFlight) {
  vt::CurrentFlight.FlightNo = 78;
  // The flight leaves from KBOS but the aircraft is put at KJFK, so loading cannot begin.
  vt::scpy(vt::CurrentFlight.Dep, vt::kFlightCodeSize, "KBOS");
  vt::scpy(vt::CurrentFlight.Dest, vt::kFlightCodeSize, "KPHL");
  AircraftAt(40.639751, -73.778925, true);  // at KJFK
  Show(13);
  Press(Lsk(11));  // NORMAL LOAD>: the readiness checks find the aircraft not ready
  EXPECT_EQ(vt::CurrentPage, 20);
  EXPECT_TRUE(ts::LogHasStart("13:F1-NF-RTL="));
  // The log must carry a result other than 0: the general start has to be there, and the one with
  // 0 must not.
  EXPECT_TRUE(ts::LogHasStart("13:F1-NF-RTL=") && !ts::LogHasStart("13:F1-NF-RTL=0-"));
  // Page 20 is told where it was opened from.
  EXPECT_EQ(vt::LoadingPages.ReturnPage, 13);
  // A ferry leg proceeds to page 22.
  vt::SelectionPages.FerryMark = 1;
  Show(13);
  Press(Lsk(11));
  EXPECT_EQ(vt::CurrentPage, 22);
  EXPECT_TRUE(ts::LogHas("13:F1-R=22-"));
}

TEST_F(Pages, DestAsksForPassengerCountsFirstOnlyWithThePromptAndJumpSeats) {
  // Page 57 needs flight type 2, the prompt and at least one jump seat together. Each later row
  // takes one of these away and lands on page 54.
  struct Case {
    int flightType, prompt, jumpSeats, page;
  } cases[] = {{2, 1, 2, 57}, {2, 0, 2, 54}, {2, 1, 0, 54}, {1, 1, 2, 54}};
  for (const Case& c : cases) {
    vt::FlightType = c.flightType;
    vt::AircraftConfig.PAXPROMPT = c.prompt;
    vt::AircraftConfig.JUMPSEATS = c.jumpSeats;
    // DestMark would otherwise remain from the round before and hide a key press that did not set
    // it.
    vt::SelectionPages = vt::SelectionPagesRec{};
    Show(10);
    Press(Lsk(8));  // DEST>
    EXPECT_EQ(vt::CurrentPage, c.page) << c.flightType << c.prompt << c.jumpSeats;
    EXPECT_EQ(vt::SelectionPages.DestMark, c.page == 54 ? 1 : 0);
  }
  // These hold for the last row, which went straight to page 54: leaving it leads back to page 10,
  // and a selection leads on to page 13.
  EXPECT_EQ(vt::SelectionPages.SelectReturn, 10);
  EXPECT_EQ(vt::SelectionPages.SelectNext, 13);
}

TEST_F(Pages, TimeLimitSteps) {
  // No limit is set, so opening the page proposes 120 minutes. The 0 is kept aside for <RETURN.
  vt::MaxFlightMinutes = 0;
  Show(10);
  Press(Lsk(4));  // <LIMIT
  ASSERT_EQ(vt::CurrentPage, 15);
  EXPECT_EQ(vt::MaxFlightMinutes, 120);
  EXPECT_EQ(At(8, vt::kAlignCentre), "2H 00M");
  EXPECT_EQ(At(10, vt::kAlignLeft), "<DECREASE");
  // At 30 or less there is no step down: the text disappears and code 1 has no effect. 31 is just
  // enough and goes to 1; the step up adds 30 again.
  vt::MaxFlightMinutes = 30;
  Show(15);
  EXPECT_EQ(Find("<DECREASE"), nullptr);
  Press(1);
  EXPECT_EQ(vt::MaxFlightMinutes, 30);
  vt::MaxFlightMinutes = 31;
  Press(1);
  EXPECT_EQ(vt::MaxFlightMinutes, 1);
  Press(2);
  EXPECT_EQ(vt::MaxFlightMinutes, 31);
  Press(Lsk(5));  // <RETURN restores the saved limit
  EXPECT_EQ(vt::CurrentPage, 10);
  // The value kept is the one from when <LIMIT opened the page. Drawing it again with Show(15) at
  // 30 minutes did not replace it.
  EXPECT_EQ(vt::MaxFlightMinutes, 0);
  Show(15);
  vt::MaxFlightMinutes = 90;
  Press(Lsk(11));  // ACCEPT> searches anew next time
  // The limit changes which flights fit, so the remembered airport is overwritten and the next
  // search starts afresh.
  EXPECT_STREQ(vt::SelectionPages.SearchAirport, "NONE");
  EXPECT_EQ(vt::MaxFlightMinutes, 90);
}

TEST_F(Pages, StatisticsLinesAndCorrections) {
  // A reference, because drawing page 5 corrects this record itself and the test reads the
  // corrected values back.
  vt::LandingStatsRec& s = vt::LandingStats;
  // The raw values are scaled for display: the vertical speed loses its sign, the bank is in
  // hundredths (-150 is -1.50) and the G values are in ten-thousandths (9500 is 0.95).
  s.GroundSpeed = 120;
  s.VerticalSpeed = -250;
  s.Pitch = 90;  // not measured: the bank moves up
  s.Bank = -150;
  s.MinG = 9500;
  s.MaxG = 13200;
  // Outside the range of known levels, just as -1 is further down; both are shown as N/A, while 2
  // is Moderate.
  s.MaxTurbulence = 5;
  s.InitialFuel = 1000;
  s.FuelAboard = 1200;
  s.FlightMinutes = 0;
  Show(5);
  EXPECT_EQ(At(3, vt::kAlignLeft), "Landing Speed: 250 FPM");
  EXPECT_EQ(At(4, vt::kAlignLeft), "Landing Bank : -1.50");
  EXPECT_EQ(At(5, vt::kAlignLeft), "Minimum Gs   : 0.95");
  EXPECT_EQ(At(7, vt::kAlignLeft), "Maximum Turb : N/A");
  EXPECT_TRUE(ts::LogHas("Stats Error - Initial Fuel value incorrect = 1000 / 1200"));
  EXPECT_TRUE(ts::LogHas("Stats Error - Initial Minutes value incorrect = 0"));
  // Less fuel at the start than is aboard now cannot be right, so the start value is replaced:
  // here by 2400, twice the 1200 aboard. A flight time of 0 becomes 1.
  EXPECT_EQ(s.InitialFuel, 2400);
  EXPECT_EQ(s.FlightMinutes, 1);
  // The burn line is looked up by its first 15 characters, so the amount after them does not
  // matter.
  const vt::ScreenText* burn = nullptr;
  for (int i = 0; i < vt::ScreenTable.Count; ++i)
    if (std::strncmp(vt::ScreenTable.Entries[i].Text, "Fuel Burn    : ", 15) == 0) burn = &vt::ScreenTable.Entries[i];
  ASSERT_NE(burn, nullptr);
  EXPECT_EQ(burn->Colour, vt::kColourGrey);
  EXPECT_EQ(At(10, vt::kAlignLeft), "Fault Code   : 0");
  s.MaxTurbulence = -1;
  Show(5);
  EXPECT_EQ(At(7, vt::kAlignLeft), "Maximum Turb : N/A");
  s.MaxTurbulence = 2;
  // A measured pitch takes row 4, so the lines below it move down by one and the turbulence goes
  // from row 7 to row 8.
  s.Pitch = 250;
  Show(5);
  EXPECT_EQ(At(4, vt::kAlignLeft), "Landing Pitch: 2.50");
  EXPECT_EQ(At(8, vt::kAlignLeft), "Maximum Turb : Moderate");
}

TEST_F(Pages, CommitmentsShowFourOpenOnesWithTheirColours) {
  vt::AirlineConfig.DROPHOURS = 12;
  // One more than the page has room for; the row count below must stop at 4.
  for (int i = 0; i < 5; ++i) Commitment(400 + i, "KBOS");
  vt::scpy(vt::Logbook[0].ACType, sizeof vt::Logbook[0].ACType, "B190ABCDEFGHIJ");  // 14 + ":" = 15
  // OUT is now five hours back, so 12 - 5 = 7 hours remain.
  vt::Logbook[1].OutHour = static_cast<int16_t>(vt::Logbook[1].OutHour - 5);     // 7 hours left
  vt::CurrentFlight.FlightNo = 400;
  vt::CurrentFlight.Seq = 0;
  vt::CurrentFlight.SchedDep = 1000;
  vt::scpy(vt::CurrentFlight.Dest, vt::kFlightCodeSize, "KBOS");
  // Replaces the 400 set above, so the file written next belongs to flight 401.
  vt::CurrentFlight.FlightNo = 401;
  ASSERT_EQ(vt::WritePreflight("KBOS"), 1);  // only flight 401 has its preflight file
  // Without this, flight 401 would count as the one being flown and lose its row.
  vt::CurrentFlight = vt::CurrentFlightRec{};
  Show(6);
  EXPECT_EQ(At(2, vt::kAlignLeft), "Flt   From  To  Expr  Aircraft");
  // A long type is cut to 13 characters and loses its colon, while a short one keeps it.
  EXPECT_EQ(At(3, vt::kAlignLeft), "  400 KJFK KBOS   12  B190ABCDEFGHI");
  EXPECT_EQ(At(4, vt::kAlignLeft), "  401 KJFK KBOS    7  B190:");
  // Row 7 is counted as well, because that is where a fifth commitment would appear.
  int rows = 0;
  for (int i = 0; i < vt::ScreenTable.Count; ++i)
    if (vt::ScreenTable.Entries[i].Row >= 3 && vt::ScreenTable.Entries[i].Row <= 7 &&
        vt::ScreenTable.Entries[i].Alignment == vt::kAlignLeft)
      ++rows;
  EXPECT_EQ(rows, 4);
  // The missing preflight file decides the colour here: with 12 hours left, time is not short.
  EXPECT_EQ(Find("  400 KJFK KBOS   12  B190ABCDEFGHI")->Colour, vt::kColourRed);    // no preflight
  EXPECT_EQ(Find("  401 KJFK KBOS    7  B190:")->Colour, vt::kColourYellow);         // below 8 hours
  // A done commitment (the flight being flown) leaves no row.
  vt::CurrentFlight.FlightNo = 400;
  Show(6);
  EXPECT_EQ(At(3, vt::kAlignLeft), "  401 KJFK KBOS    7  B190:");
  Press(Lsk(5));
  EXPECT_EQ(vt::CurrentPage, 10);
}

}  // namespace
}  // namespace seltest
