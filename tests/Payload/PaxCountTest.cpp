// The passenger count of the device's pages 57 and 65: 0 lets the draw generate the passengers, a
// count rebuilds the payload and the first leg's manifest around it (and writes the manifest),
// and a count above the seats is cut to them.
#include "Device/SetUpPages.h"
#include "tests/Payload/PayloadWorld.h"

namespace paytest {
namespace {

class PaxCount : public PayloadWorld {
 protected:
  void SetUp() override {
    PayloadWorld::SetUp();
    InstallItems();
    ASSERT_EQ(vt::LoadItems(), 1);
    vt::ResetSetUpPagesState();
    vt::AircraftConfigRec& a = vt::AircraftConfig;
    a.CRUISESPEED = 450;
    a.CLIMBSPEED = 280;
    a.DESCENTSPEED = 300;
    a.CLIMBFPM = 2500;
    a.CRUISEALT = 35000;
    a.CruiseBurn = 80;
    a.ClimbBurn = 140;
    a.DescentBurn = 40;
    a.COPILOT = 1;
    a.ATTENDANTS = 4;
    a.EXTRA_COCKPIT_CREW = 0;
    a.MAXTAKEOFFWEIGHT = 174200;
    a.EMPTYWEIGHT = 91300;
    a.MAXPAYLOAD = 45000;
    a.FUELCAPACITY = 46000;
    a.PAXSEATS = 160;
    a.JUMPSEATS = 2;
    a.VOLUMECLASS = 3;
    vt::FlightType = 2;
    Airport("KDEN", 39.8617, -104.6732, 5434);
    Airport("KCOS", 38.8058, -104.7008, 6187);
    vt::CurrentFlight.FlightNo = 181;
    vt::scpy(vt::CurrentFlight.Dep, vt::kFlightCodeSize, "KDEN");
    vt::scpy(vt::CurrentFlight.Dest, vt::kFlightCodeSize, "KCOS");
  }
  static int ManifestPassengers() {
    const vt::ManifestLeg& leg = vt::ManifestTable.Leg[0];
    int n = 0;
    for (int i = 0; i < leg.LineCount; ++i)
      if (leg.Line[i].Kind == vt::kLinePassengers) n += leg.Line[i].Count;
    return n;
  }
};

TEST_F(PaxCount, ZeroGeneratesAndACountRebuildsThePayloadAndManifest) {
  vt::SetUpPages.PaxCount = 0;
  ASSERT_GE(vt::AcceptPaxCount(), 0);
  EXPECT_EQ(vt::PayloadResult.TypedPassengers, 0);
  const int generated = vt::CurrentFlight.Passengers;
  EXPECT_GT(generated, 0);
  EXPECT_LE(generated, 160);
  EXPECT_EQ(ManifestPassengers(), generated);

  vt::SetUpPages.PaxCount = 150;
  EXPECT_EQ(vt::AcceptPaxCount(), 150);
  EXPECT_EQ(vt::CurrentFlight.Passengers, 150);
  EXPECT_EQ(ManifestPassengers(), 150);
  // The payload carries the 150 and their bags; the manifest adds up to it.
  EXPECT_GE(vt::CurrentFlight.Payload, 150 * 170);
  EXPECT_EQ(vt::CMW(0), vt::CurrentFlight.Payload);
  // And it was written for the destination.
  EXPECT_TRUE(vplat::FileExists((root_ + "Valtorine\\Data\\Manifests\\ABC_manifest_181_KCOS.txt").c_str()));
}

TEST_F(PaxCount, ACountAboveTheSeatsIsCutToThem) {
  vt::SetUpPages.PaxCount = 400;
  EXPECT_EQ(vt::AcceptPaxCount(), 160);
  EXPECT_EQ(vt::SetUpPages.PaxCount, 160);
  EXPECT_EQ(ManifestPassengers(), 160);
}

TEST_F(PaxCount, TheStepsNeverGoBelowZero) {
  struct Step {
    int code;
    int count;
  } steps[] = {{5, 100}, {1, 110}, {2, 111}, {4, 110}, {3, 100}, {6, 0}, {4, 0}, {7, 0}};
  for (const Step& s : steps) {
    EXPECT_EQ(vt::PaxCountStep(s.code), s.code <= 6 ? 1 : 0) << s.code;
    EXPECT_EQ(vt::SetUpPages.PaxCount, s.count) << s.code;
  }
}

}  // namespace
}  // namespace paytest
