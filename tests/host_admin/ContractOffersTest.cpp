// Contract offers over a hand-made KSEA contracts file: the offer's checks (chance, volume classes),
// the Contract Offer dialog's three buttons, the booking written to the profile and read back, the
// run number from the logbook, and the match of a selected flight with the booked stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Administrator/Operations/CareerPages.h"
#include "Administrator/Operations/ContractOffers.h"
#include "Administrator/Shell/AdminDialogs.h"
#include "Administrator/Shell/DialogUtilities.h"
#include "Administrator/Shell/ModuleLifecycle.h"
#include "Foundation/Profile.h"
#include "Foundation/Units.h"
#include "Platform/Api/Random.h"
#include "Platform/Host/DialogDriver.h"
#include "tests/Missions/MissionFixture.h"
#include "tests/host_admin/PageSheet.h"

namespace {

using vplat::WindowHandle;

// Builds the text of a contracts file with one contract, number 12, offered at KSEA. Chance and
// volume limits are parameters, and the stage lines are passed in separately so that a test can
// supply a malformed one.
std::string Contract(int priority, int volMin, int volMax, const std::string& stages) {
  return "; harbour contracts\n"
         "MISSION=12,OFFERED=KSEA,PRIORITY=" + std::to_string(priority) + ",TIMES=3,VOLMIN=" + std::to_string(volMin) +
         ",VOLMAX=" + std::to_string(volMax) +
         ",NAME=HARBOUR SUPPLY RUN\n"
         "TEXT=Carry the harbour crew to Boeing Field.\n" +
         stages;
}
// Stage 1 asks for 20 passengers and 1000 pounds, stage 2 for 500 pounds and no passengers. The
// flights added by the tests are measured against these numbers.
const std::string kStages =
    "STAGE=1,START=$KSEA,DEST=$KBFI,END=$CYVR,TYPE=2,PAX=20,CARGO=1000,TIME=0,SPECIAL=0\n"
    "STAGE=2,START=$KBFI,DEST=$CYVR,END=$CYVR,TYPE=1,PAX=0,CARGO=500,TIME=0,SPECIAL=0\n";

// Starts each test with no booking, both in memory and in profile.cfg. The fixture shares its name
// with the state object vt::ContractOffers, so tests must write the vt:: prefix to reach the
// state.
class ContractOffers : public missiontest::MissionFixture {
 protected:
  void SetUp() override {
    MissionFixture::SetUp();
    vt::RegisterAdminDialogs();
    vdrive::ResetDialogs();
    vt::ResetContractOffersState();
    vt::ProfileSettings = vt::ProfileSettingsRec{};
    ASSERT_EQ(vt::WriteProfile("profile.cfg"), 1);  // MSID=0,0,0,0,0: no booking
  }
  void TearDown() override {
    EXPECT_TRUE(vdrive::Unexpected().empty()) << vdrive::Unexpected().front();
    vt::ResetContractOffersState();
    MissionFixture::TearDown();
  }
  // Reads the file anew at each call, so a check sees what has been saved and not what is merely
  // in memory.
  std::string Profile() { return ts::ReadFile(root_ + "Valtorine\\Config\\profile.cfg"); }
  // A line must match in full: NOMISSIONS=1 is not found in a line reading NOMISSIONS=10.
  bool ProfileHas(const std::string& line) {
    for (const std::string& l : ts::Lines(Profile()))
      if (l == line) return true;
    return false;
  }
  // The next offer dialog answered with the button; what it showed is kept.
  void AnswerOffer(int button) {
    // The handler runs later, when the offer opens, so button is captured by value; a reference to
    // it would be dangling by then. The texts are read before the click, because the click ends
    // the dialog.
    vdrive::OnDialog(vt::kDialogContractOffer, [this, button](WindowHandle d) {
      shown_ = {vdrive::Text(d, 1832), vdrive::Text(d, 1833), vdrive::Text(d, 1834)};
      vdrive::Click(d, button);
    });
  }
  // Gives an empty text when no box was shown, so it can be used in a failure message without a
  // check.
  static std::string LastBox() { return vdrive::Boxes().empty() ? "" : vdrive::Boxes().back().Text; }
  // Adds a flight for contract 12 to the in-memory logbook; run goes to ContractSub. Nothing is
  // saved, so a test that needs the file must call WriteLogBin afterwards.
  void AddContractFlight(int stage, int run, int pax, int payload) {
    vt::logrec r{};
    r.Status = 1;
    r.Logno = vt::LogCount + 1;
    r.ContractNo = 12;
    r.ContractStage = static_cast<uint8_t>(stage);
    r.ContractSub = static_cast<uint16_t>(run);
    r.PAX = static_cast<uint16_t>(pax);
    r.Payload = payload;
    vt::Logbook[vt::LogCount++] = r;
  }
  std::vector<std::string> shown_;
};

TEST_F(ContractOffers, ChanceAndVolumeClassesDecideWhatIsOffered) {
  // The cases take the chance at its two ends, 0 and 100, and the volume class at and just outside
  // its limits. Limits are inclusive: for 1..3, classes 1 and 3 are offered, 0 and 4 are not.
  struct Case {
    int priority, volMin, volMax, volume;
    bool offered;
  } const cases[] = {
      {0, 0, 4, 2, false},  {100, 0, 4, 2, true}, {100, 1, 3, 1, true},
      {100, 1, 3, 3, true}, {100, 1, 3, 0, false}, {100, 1, 3, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.priority << " " << c.volMin << ".." << c.volMax << " class " << c.volume);
    // The offer depends on a random draw; the same seed before each case keeps the cases
    // independent of their order.
    vplat::SeedRand(7);
    WriteContract("KSEA", Contract(c.priority, c.volMin, c.volMax, kStages));
    // Opened dialogs add up over the cases, so each case compares with the count before it.
    const size_t before = vdrive::OpenedDialogs().size();
    // Queued only where an offer is due. A dialog opened in another case would be recorded as
    // unexpected and fail in TearDown too.
    if (c.offered) AnswerOffer(1836);  // Decline
    EXPECT_EQ(vt::OfferContract(nullptr, "KSEA", c.volume), 1);
    // Two different values mean "nothing offered": 0 when the file was read but its contract was
    // passed over, and -1, below, when there was no file to read.
    EXPECT_EQ(vt::ContractOffers.OfferedId, c.offered ? 12 : 0);
    EXPECT_EQ(vdrive::OpenedDialogs().size(), before + (c.offered ? 1 : 0));
    EXPECT_EQ(vt::ContractOffers.AcceptedId, -1);
  }
  // Another departure's file, or none at all.
  EXPECT_EQ(vt::OfferContract(nullptr, "KBFI", 2), 1);
  EXPECT_EQ(vt::ContractOffers.OfferedId, -1);  // KBFI has no file, and Default.asl is missing too
}

TEST_F(ContractOffers, NoContractsFileMeansNoOffer) {
  EXPECT_EQ(vt::OfferContract(nullptr, "KSEA", 2), 1);
  EXPECT_EQ(vt::ContractOffers.OfferedId, -1);
  EXPECT_TRUE(vdrive::OpenedDialogs().empty());
}

TEST_F(ContractOffers, AcceptBooksTheNextRunAndTheBookingIsReadBack) {
  WriteContract("KSEA", Contract(100, 0, 4, kStages));
  // Runs 2 and 1 are in the logbook, so the booking below must carry run 3.
  AddContractFlight(1, 2, 20, 0);  // runs 1 and 2 of contract 12 were flown before
  AddContractFlight(2, 1, 0, 500);
  AnswerOffer(vplat::kIdOk);
  vdrive::AnswerBox(vplat::kIdOk);
  // A return of -1 is no error here: it comes back after accepting and after switching offers off,
  // while 1 comes back after declining or when there is no offer.
  EXPECT_EQ(vt::OfferContract(nullptr, "KSEA", 2), -1);
  ASSERT_EQ(shown_.size(), 3u);
  EXPECT_EQ(shown_[0], "Contract ID 12 is available for your consideration");
  EXPECT_EQ(shown_[1], "HARBOUR SUPPLY RUN");
  // The file's plain line end arrives as a carriage return and line feed in the dialog's text.
  EXPECT_EQ(shown_[2], "Carry the harbour crew to Boeing Field.\r\n");
  EXPECT_EQ(LastBox(), "You must schedule the flight(s) by the normal process.  Your progress will be tracked.");
  EXPECT_EQ(vdrive::Boxes().back().Caption, "Contracts");
  // Booked on 3 June 2024 (day 155) at the frozen clock's UTC time.
  int year = 0, day = 0, hour = 0, minute = 0, bias = 0;
  vt::GetUtcDateTime(&year, &day, &hour, &minute, &bias);
  ASSERT_EQ(year * 1000 + day, 2024155);
  // The first two numbers are the contract and the run, the last two the date and time of booking.
  // Time is hour times 100 plus minute without leading zeros: 10:20 gives 1020, 05:07 gives 507.
  const std::string msid = "MSID=12,3,1,2024155," + std::to_string(hour * 100 + minute);
  EXPECT_TRUE(ProfileHas(msid)) << Profile();

  // Wipes the id in memory, so the 12 expected below can come only from the profile file.
  vt::ProfileSettings.Msid[0] = 0;
  EXPECT_EQ(vt::ReadMissionBooking(), 1);
  EXPECT_EQ(vt::ProfileSettings.Msid[0], 12);
  EXPECT_EQ(vt::ProfileSettings.Msid[1], 3);
  // A booking is never joined by a second offer.
  const size_t before = vdrive::OpenedDialogs().size();
  // No answer is queued for this call, so an offer made despite the booking would also be caught
  // in TearDown.
  EXPECT_EQ(vt::OfferContract(nullptr, "KSEA", 2), 1);
  EXPECT_EQ(vdrive::OpenedDialogs().size(), before);
}

TEST_F(ContractOffers, AClearedBookingAndANewProfileAreOfferedAgain) {
  WriteContract("KSEA", Contract(100, 0, 4, kStages));
  // -1 is the id left behind by an ended booking, 0 that of a new profile. Both must read as "no
  // booking".
  for (int id : {-1, 0}) {
    vt::ProfileSettings.Msid[0] = id;
    ASSERT_EQ(vt::WriteProfile("profile.cfg"), 1);
    EXPECT_EQ(vt::ReadMissionBooking(), 0) << id;
    AnswerOffer(1836);
    EXPECT_EQ(vt::OfferContract(nullptr, "KSEA", 2), 1);
    EXPECT_EQ(vt::ContractOffers.OfferedId, 12);
  }
  // One offer for each of the two ids.
  EXPECT_EQ(vdrive::OpenedDialogs().size(), 2u);
}

TEST_F(ContractOffers, DontOfferContractsSwitchesThemOff) {
  WriteContract("KSEA", Contract(100, 0, 4, kStages));
  AnswerOffer(1835);
  vdrive::AnswerBox(vplat::kIdOk);
  EXPECT_EQ(vt::OfferContract(nullptr, "KSEA", 2), -1);
  // The switch is checked in memory and, on the next line, in the saved profile, since it has to
  // outlast this run.
  EXPECT_EQ(vt::ProfileSettings.NoMissions, 1);
  EXPECT_TRUE(ProfileHas("NOMISSIONS=1"));
  EXPECT_EQ(LastBox(), "You will not be offered any further contracts or missions.");
  EXPECT_EQ(vt::ContractOffers.AcceptedId, -1);
}

TEST_F(ContractOffers, AStageThatCannotBeReadIsNotBooked) {
  // This stage line lacks END, TYPE and the loads. The contract is still offered, because the
  // fault shows only when the accepted contract is booked.
  WriteContract("KSEA", Contract(100, 0, 4, "STAGE=1,START=$KSEA,DEST=$KBFI\n"));
  AnswerOffer(vplat::kIdOk);
  vdrive::AnswerBox(vplat::kIdOk);
  EXPECT_EQ(vt::OfferContract(nullptr, "KSEA", 2), -1);
  EXPECT_EQ(LastBox(), "Unable to book the contract.  Check the syntax for contract 12 in Contracts.cfg.");
  EXPECT_EQ(vt::ContractOffers.AcceptedId, -1);
  // The failed booking must leave the profile as SetUp wrote it, with five zeros.
  EXPECT_EQ(vt::ReadMissionBooking(), 0);
  EXPECT_TRUE(ProfileHas("MSID=0,0,0,0,0"));
}

TEST_F(ContractOffers, TheLowestStageNotYetMetIsFlown) {
  WriteContract("KSEA", Contract(100, 0, 4, kStages));
  vt::ProfileSettings.Msid[0] = 12;
  // Names the airport whose contracts file FindContract is to search, as no offer has been made in
  // this test to set it.
  vt::scpy(vt::ContractSet, sizeof vt::ContractSet, "KSEA");  // offered there in this run
  ASSERT_EQ(vt::FindContract(), 1);
  EXPECT_EQ(vt::ContractStageToFly(12), 1);
  // Meeting stage 2 early does not move the pilot past stage 1; the flight still counts at the
  // end, when stage 1 is met as well.
  AddContractFlight(2, 1, 0, 500);  // stage 2 met first
  EXPECT_EQ(vt::ContractStageToFly(12), 1);
  AddContractFlight(1, 1, 20, 600);
  EXPECT_EQ(vt::ContractStageToFly(12), 1);  // 600 of its 1000 pounds
  // Loads add up over flights of a stage: 600 + 400 reaches the 1000 pounds. The 20 passengers
  // came with the earlier flight, so none are needed here, and with stage 2 already met nothing is
  // left.
  AddContractFlight(1, 1, 0, 400);
  EXPECT_EQ(vt::ContractStageToFly(12), vt::kStageAllMet);
}

TEST_F(ContractOffers, TheAchievementsPageReportsACompletedContractAndEndsTheBooking) {
  WriteContract("KSEA", Contract(100, 0, 4, kStages));
  vt::ProfileSettingsRec& p = vt::ProfileSettings;
  p.PilotCount = 1;
  p.Pilots[0].Id = 1;
  vt::scpy(p.Pilots[0].Name, vt::kPilotNameSize, "Ann Lee");
  p.CurrentPilot = 1;
  vt::scpy(p.CurrentAirline, sizeof p.CurrentAirline, "RDG");
  vplat::FolderCreateAll((root_ + "Valtorine\\Data").c_str());
  // Shows the page once for run 2 of contract 12, with stage 1 flown and, if complete, stage 2 as
  // well. All state is set again on each call because the page ends the booking.
  const auto show = [&](bool complete) {
    vt::LogCount = 0;
    AddContractFlight(1, 2, 20, 1000);
    if (complete) AddContractFlight(2, 2, 0, 500);
    // AddContractFlight leaves the departure empty, so it is filled in here before the logbook is
    // saved.
    for (int i = 0; i < vt::LogCount; ++i) vt::scpy(vt::Logbook[i].SRC, sizeof vt::Logbook[i].SRC, "KSEA");
    ASSERT_EQ(vt::WriteLogBin(0), 0);
    p.Msid[0] = 12;
    p.Msid[1] = 2;
    p.Msid[2] = 2;
    p.Msid[3] = 2024155;
    p.Msid[4] = 1020;
    ASSERT_EQ(vt::WriteProfile("profile.cfg"), 1);
    vt::scpy(vt::ContractSet, sizeof vt::ContractSet, "");  // a later run: the set is found again
    hostadmin::RunPage(vt::kPageAchievements, vt::AchievementsPageProc, [](WindowHandle, WindowHandle) {});
    // The booking ends in both passes, complete or not: the id becomes -1, the next two numbers 0,
    // and date and time stay. What differs is the congratulation box.
    EXPECT_TRUE(ProfileHas("MSID=-1,0,0,2024155,1020")) << Profile();
    EXPECT_EQ(vt::ReadMissionBooking(), 0);
  };
  // The incomplete pass goes first, since boxes add up: none may exist after it and exactly one
  // after the second. The answer is queued between them for that one box.
  show(false);
  EXPECT_TRUE(vdrive::Boxes().empty());
  vdrive::AnswerBox(vplat::kIdOk);
  show(true);
  ASSERT_EQ(vdrive::Boxes().size(), 1u);
  EXPECT_EQ(vdrive::Boxes()[0].Text, "Congratulations on the successful completion of Contract #12-2");
  EXPECT_EQ(vdrive::Boxes()[0].Caption, "Contracts");
}

// Adds to the parent's SetUp a contract for volume classes 1 to 3 and a booking of its run 1,
// saved so that memory and profile agree. Tests then offer a single flight to MatchContractStage.
class ContractMatch : public ContractOffers {
 protected:
  void SetUp() override {
    ContractOffers::SetUp();
    WriteContract("KSEA", Contract(100, 1, 3, kStages));
    vt::ProfileSettings.Msid[0] = 12;
    vt::ProfileSettings.Msid[1] = 1;
    vt::ProfileSettings.Msid[2] = 1;
    ASSERT_EQ(vt::WriteProfile("profile.cfg"), 1);
  }
  // Fills only the airports and the volume class; the other fields keep the record's defaults,
  // which lets tests see what the match changed.
  vt::ContractFlightRec Flight(const char* from, const char* to, int volume) {
    vt::ContractFlightRec f;
    vt::scpy(f.Departure, sizeof f.Departure, from);
    vt::scpy(f.Destination, sizeof f.Destination, to);
    f.VolumeClass = volume;
    return f;
  }
};

TEST_F(ContractMatch, OnlyTheStagesAirportsAndVolumeClassesAreAsked) {
  // Stage 1 runs KSEA to KBFI with END at CYVR. The last two cases use airports that fit, so the
  // volume class alone keeps the question away.
  struct Case {
    const char* from;
    const char* to;
    int volume;
    bool asked;
  } const cases[] = {
      {"KSEA", "KBFI", 2, true},   // START to DEST
      {"KBFI", "KSEA", 2, true},   // DEST to START
      {"KSEA", "CYVR", 2, true},   // START to END
      {"KBFI", "CYVR", 2, true},   // DEST to END
      {"CYVR", "KSEA", 2, false},  // END to START
      {"KSEA", "KBFI", 0, false},  // below VOLMIN
      {"KSEA", "KBFI", 4, false},  // above VOLMAX
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << ">" << c.to << " class " << c.volume);
    const size_t before = vdrive::Boxes().size();
    if (c.asked) vdrive::AnswerBox(vplat::kIdNo);
    vt::ContractFlightRec f = Flight(c.from, c.to, c.volume);
    // The result is 1 whether the question was answered No or not asked at all, and the flight is
    // unmodified in both cases; the number of boxes tells them apart.
    EXPECT_EQ(vt::MatchContractStage(nullptr, f), 1);
    EXPECT_EQ(f.Modified, 0);
    ASSERT_EQ(vdrive::Boxes().size(), before + (c.asked ? 1 : 0));
    if (c.asked) {
      EXPECT_EQ(vdrive::Boxes().back().Text,
                "Does flight belong to contract 12 Stage 1?  (If yes, Payload will be modified.)");
      EXPECT_EQ(vt::ContractOffers.AcceptedId, -1);  // No drops the booking for this selection
    }
  }
}

TEST_F(ContractMatch, AnAircraftThatCannotCarryTheLoadDropsTheBooking) {
  // A light aircraft whose payload capacity is below 100 pounds.
  vt::AircraftConfigRec& a = vt::AircraftConfig;
  // 2000 less 1950 leaves 50 pounds, and MAXPAYLOAD is 50 too, far below the stage's 20 passengers
  // and 1000 pounds.
  a.MAXGROSSWEIGHT = a.MAXTAKEOFFWEIGHT = 2000;
  a.EMPTYWEIGHT = 1950;
  a.MAXPAYLOAD = 50;
  a.PAXSEATS = 2;
  // Answers are used in the order queued: Yes to the question whether the flight belongs to the
  // contract, then OK to the refusal.
  vdrive::AnswerBox(vplat::kIdYes);
  vdrive::AnswerBox(vplat::kIdOk);
  vt::ContractFlightRec f = Flight("KSEA", "KBFI", 2);
  EXPECT_EQ(vt::MatchContractStage(nullptr, f), -1);
  EXPECT_EQ(LastBox(), "Your selected aircraft cannot handle the load requirements for this stage of the contract.");
  EXPECT_EQ(vt::ContractOffers.AcceptedId, -1);
}

TEST_F(ContractMatch, PassengersAlreadyCarriedLeaveOnlyTheCargo) {
  vt::AircraftConfigRec& a = vt::AircraftConfig;
  // Roomy on purpose: 50 seats and a payload limit of 15000 pounds, so the aircraft does not
  // restrict the load and the remainder of the stage decides.
  a.MAXGROSSWEIGHT = a.MAXTAKEOFFWEIGHT = 60000;
  a.EMPTYWEIGHT = 35000;
  a.MAXPAYLOAD = 15000;
  a.FUELCAPACITY = 12000;
  a.PAXSEATS = 50;
  AddContractFlight(1, 1, 20, 300);  // all 20 passengers and 300 of the 1000 pounds
  // One answer only, as a flight that fits brings no second box.
  vdrive::AnswerBox(vplat::kIdYes);
  vt::ContractFlightRec f = Flight("KSEA", "KBFI", 2);
  ASSERT_EQ(vt::MatchContractStage(nullptr, f), 1) << LastBox();
  EXPECT_EQ(f.Modified, 1);
  // 20 of 20 passengers are already carried, leaving 0; 1000 less 300 pounds leaves 700. With no
  // passengers the payload equals the cargo.
  EXPECT_EQ(f.Passengers, 0);
  EXPECT_EQ(f.Cargo, 700);
  EXPECT_EQ(f.Payload, 700);
  // A find result of 0 means the text begins with 700; what follows it is left open.
  EXPECT_EQ(std::string(f.PayloadText).find("700"), 0u) << f.PayloadText;
  EXPECT_EQ(vt::ContractOffers.AcceptedId, 12);
  EXPECT_EQ(vt::ProfileSettings.Msid[2], 1);
}

}  // namespace
