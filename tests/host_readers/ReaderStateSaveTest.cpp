// The stateful readers' values go into the flight-state file with the rest of the flight and come
// back from it, so a restored flight carries on mid-chime, mid-reading and in its variant.
#include "FlightState/FlightStateFile.h"
#include "Platform/Api/Files.h"
#include "tests/host_readers/ReaderFixture.h"

namespace {

using rt::ReaderTest;

TEST_F(ReaderTest, StatefulReaderValuesAreKeptInTheFlightState) {
  vt::ReaderFirstRunDone = 1;
  vt::InterfaceReaderState = {11, 4321, 1, 0, 1, 1, 7};
  vt::AircraftSignals.BELTS = 2;
  vt::AircraftSignals.BeltsLastRaw = 0;
  vt::AircraftSignals.BeltsLastState = 2;
  vt::AircraftSignals.VSPEED = 11200;
  vt::AircraftSignals.BRAKETEMP = 1020;
  vt::AircraftSignals.GALLEY = 1;
  vt::AircraftSignals.IGNITION = 2;
  const std::string path = root_ + "readers.sav";
  vt::StateIo out;
  out.File = vplat::FileOpen(path.c_str(), "wb");
  ASSERT_NE(out.File, nullptr);
  vt::WalkFlightState(out);
  vplat::FileClose(out.File);
  ASSERT_EQ(out.Failed, 0);

  vt::ResetInterfaceReadersState();
  vt::AircraftSignals = vt::AircraftSignalsRec{};
  vt::StateIo in;
  in.Mode = vt::StateMode::Apply;
  in.File = vplat::FileOpen(path.c_str(), "rb");
  ASSERT_NE(in.File, nullptr);
  vt::WalkFlightState(in);
  vplat::FileClose(in.File);
  EXPECT_EQ(in.Items, out.Items);
  EXPECT_EQ(in.PastEnd, 0);
  EXPECT_EQ(vt::ReaderFirstRunDone, 1);
  const vt::InterfaceReaderStateRec& r = vt::InterfaceReaderState;
  EXPECT_EQ(r.Q400Updates, 11);
  EXPECT_EQ(r.Q400PreviousAltitude, 4321);
  EXPECT_EQ(r.Md11GalleyLatch, 1);
  EXPECT_EQ(r.SaabVariant, 1);
  EXPECT_EQ(r.ChimeRunning, 1);
  EXPECT_EQ(r.ChimeCount, 7);
  EXPECT_EQ(rt::Differences("BELTS=2 VSPEED=11200 BRAKETEMP=1020 GALLEY=1 IGNITION=2"), "");
  EXPECT_EQ(vt::AircraftSignals.BeltsLastState, 2);
  // A restored chime goes on from where it was: 13 more updates to the 21st.
  for (int u = 8; u <= 20; ++u) Run(46);
  EXPECT_EQ(rt::Get("(L:QW_VLR_CHIME,number)"), 2);
  Run(46);
  EXPECT_EQ(rt::Get("(L:QW_VLR_CHIME,number)"), 0);
}

}  // namespace
