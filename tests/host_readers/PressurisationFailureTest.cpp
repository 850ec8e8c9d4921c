// While the monitor's pressurisation failure is active, the readers with a cabin row write the
// cabin model's rate and altitude into the add-on's own gauges (in the gauge's scale) and, where
// the row says so, into the product's ORVO cabin variables or the record; without the failure they
// read the gauges.
#include "tests/host_readers/ReaderFixture.h"

namespace {

using rt::ReaderTest;

struct Row {
  int number;
  const char* writes;  // "variable=value;..." expected in the add-on after the update
  const char* fields;  // CABINROC / CABINALT after the update (7: not written)
};

// Modelled: 500 ft/min climbing, cabin at 8000 ft.
constexpr Row kRows[] = {
    {2, "(L:Cab_climrate,number)=500;(L:Cab_altitude,number)=8000", "CABINROC=10500 CABINALT=9000"},
    {5, "(L:U11_015_NDL,number)=500;(L:U11_010_NDL,number)=8000;(L:ORVOCABINROC,number)=10500;"
        "(L:ORVOCABINALT,number)=9000",
     "CABINROC=7 CABINALT=7"},
    {10, "(L:U09_004_NDL,number)=5;(L:U09_006_NDL,number)=8;(L:ORVOCABINROC,number)=10500;(L:ORVOCABINALT,number)=9000",
     "CABINROC=7 CABINALT=7"},  // (500 + 20) / 100 and 8000 / 1000
    {21, "", "CABINROC=7 CABINALT=7"},  // only stops reading
    {32, "", "CABINROC=7 CABINALT=7"},
    {57, "(L:iCabinVertical,position)=2;(L:iCabinAlt,feet)=8000;(L:ORVOCABINROC,number)=10500;"
         "(L:ORVOCABINALT,number)=9000",
     "CABINROC=7 CABINALT=7"},  // 500 / 100 / 2
    {34, "(L:Ovhd_Cabin_Climb_Needle1,enum)=220;(L:ORVOCABINROC,number)=10220;(L:Ovhd_Cab_Alt_Needle1,enum)=137;"
         "(L:ORVOCABINALT,number)=1137",
     "CABINROC=7 CABINALT=7"},  // variant B: 500 / 12.5 + 180 and 8000 / 58
    {36, "(L:OHD_PRESSCOMP_CABALT_IND_ANGLE,number)=37", "CABINROC=7 CABINALT=7"},  // (8000 + 1000) / 240
    {37, "(L:Cabin_Vertical_Speed,number)=500;(L:ORVOCABINROC,number)=10500;(L:Cabin_Alt_Ind,number)=8000;"
         "(L:ORVOCABINALT,number)=9000",
     "CABINROC=7 CABINALT=7"},
    {43, "(L:CabRateNeedle,number)=60;(L:CabAltNeedle,number)=100", "CABINROC=7 CABINALT=7"},
    {49, "(L:CabinAltRate,number)=500;(L:cabinAlt,feet)=8000", "CABINROC=10500 CABINALT=9000"},
    {38, "(L:NGX_Switch_184_a,enum)=600;(L:NGX_Switch_181_a,enum)=160", "CABINROC=7 CABINALT=7"},
};

TEST_F(ReaderTest, UnderAPressurisationFailureTheModelledCabinGoesIntoTheGauges) {
  for (const Row& r : kRows) {
    SetUp();
    vt::PressurisationFailureActive = 1;
    vt::ModelledCabinRate = 500;
    vt::ModelledCabinAltitude = 8000;
    // Gauges showing something else, which must not be read.
    rt::SetAll("(L:dc9_cabin_press_cabin_climb,number)=300;(L:VC_Cabin_Rate_Indicator_neddle_val,enum)=70");
    Run(r.number);  // the first update (signs, profiles)
    vt::AircraftSignals.CABINROC = vt::AircraftSignals.CABINALT = 7;
    Run(r.number);
    for (const auto& [name, value] : rt::Settings(r.writes)) EXPECT_EQ(rt::Get(name), value) << r.number << " " << name;
    EXPECT_EQ(rt::Differences(r.fields), "") << r.number;
  }
}

TEST_F(ReaderTest, Maddog80VariantAWritesItsOwnScale) {
  std::snprintf(vt::AircraftConfig.TYPE, sizeof vt::AircraftConfig.TYPE, "%s", "MADDOGX");
  vt::PressurisationFailureActive = 1;
  vt::ModelledCabinRate = -750;
  vt::ModelledCabinAltitude = 6500;
  Run(34);
  EXPECT_EQ(rt::Get("(L:Ovhd_Cabin_Climb_Needle1,enum)"), -7);  // -750 / 100, truncated
  EXPECT_EQ(rt::Get("(L:ORVOCABINROC,number)"), 9993);
  EXPECT_EQ(rt::Get("(L:Ovhd_Cab_Alt_Needle1,enum)"), 6);
  EXPECT_EQ(rt::Get("(L:ORVOCABINALT,number)"), 1006);
  // Without the failure variant A reads the needles, but no rate while offline.
  vt::PressurisationFailureActive = 0;
  rt::Set("(L:Ovhd_Cabin_Climb_Needle1,enum)", 5);
  Run(34);
  EXPECT_EQ(rt::Differences("CABINROC=10500 CABINALT=7000"), "");
  vt::OfflineMode = 1;
  Run(34);
  EXPECT_EQ(vt::AircraftSignals.CABINROC, 10000);
}

}  // namespace
