// Block and ground times: MSD allowance, en-route minutes with the aircraft's maximum wind, the
// block-time and boarding estimates, and the ground-times files with their cache ring.
#include <cstring>
#include <string>

#include "WorldData/BlockTimes.h"
#include "tests/Airline/AirlineWorld.h"

namespace {

using airtest::AirlineWorld;
using vt::AircraftConfig;

class BlockTimes : public AirlineWorld {
 protected:
  // The aircraft of the worked example: FL300 at 2000 ft/min, 300 kt climb and descent, 450 kt cruise.
  void Aircraft(int wind, int sizeClass) {
    AircraftConfig.CRUISEALT = 30000;
    AircraftConfig.CLIMBFPM = 2000;
    AircraftConfig.CLIMBSPEED = 300;
    AircraftConfig.DESCENTSPEED = 300;
    AircraftConfig.CRUISESPEED = 450;
    AircraftConfig.MAXHEADWIND = wind;
    AircraftConfig.VOLUMECLASS = sizeClass;
  }
  // An airport in the table: ident, elevation and what its size class depends on.
  int AddAirport(const char* icao, int elevation, int runway, int tower, int ils) {
    int i = vt::AirportTable.Count++;
    vt::scpy(vt::AirportTable.Icao[i], vt::kIcaoSize, icao);
    vt::scpy(vt::AirportTable.Icao1[i], vt::kIcaoSize, icao);
    vt::AirportTable.Alt[i] = elevation;
    vt::AirportTable.Rwy[i] = static_cast<uint16_t>(runway);
    vt::AirportTable.HardRwy[i] = static_cast<uint16_t>(runway);
    vt::AirportTable.Hard[i] = 1;
    vt::AirportTable.Tower[i] = static_cast<uint16_t>(tower);
    vt::AirportTable.Ils[i] = static_cast<uint16_t>(ils);
    vt::AirportTable.Ground[i] = 0;
    return i;
  }
};

TEST_F(BlockTimes, MsdAllowanceByElevationAndSizeClass) {
  struct Case {
    int elevation, runway, tower, ils;
    int msd, mark;
  };
  const Case cases[] = {
      {600, 3000, 0, 0, 1500, 9},    // class 0, high
      {100, 10500, 1, 1, 1400, 5},   // class 4
      {549, 5000, 0, 0, 900, 5},     // class 1
      {550, 7000, 0, 0, 1900, 9},    // class 2, high
      {0, 9000, 1, 0, 1400, 5},      // class 3
      {5434, 16000, 1, 1, 2400, 9},  // class 5, high
  };
  for (const Case& c : cases) {
    vt::ResetBlockTimesState();
    vt::ResetAirportState();
    int i = AddAirport("KAAA", c.elevation, c.runway, c.tower, c.ils);
    EXPECT_EQ(vt::MsdAllowance(i), c.msd) << c.elevation << " " << c.runway;
    EXPECT_EQ(vt::MsdFeet, c.msd);
    EXPECT_EQ(vt::BlockTimeInputs.HighAirportMark, c.mark) << c.elevation << " " << c.runway;
    EXPECT_EQ(vt::MsdAllowanceByIcao("KAAA"), c.msd);
  }
}

TEST_F(BlockTimes, TheAdministratorsMsdSetsNoHighAirportMark) {
  vt::SetDeliverable(vt::Deliverable::Administrator);
  int i = AddAirport("KAAA", 600, 3000, 0, 0);
  EXPECT_EQ(vt::MsdAllowance(i), 1500);
  EXPECT_EQ(vt::BlockTimeInputs.HighAirportMark, 5);
}

TEST_F(BlockTimes, EnrouteMinutesWithTheMaximumWind) {
  struct Case {
    const char* what;
    int wind, sizeClass, priority, minutes, distance, ground;
    int headwind, tailwind;
  };
  const Case cases[] = {
      // 15 climb + 46 cruise + 15 descent + ground + 1.
      {"worked example", 0, 2, 0, 0, 500, 10, 87, 87},
      {"ground 0 takes 3 x class 2 + 3", 0, 2, 0, 0, 500, 0, 86, 86},
      {"ground 56 takes the default", 0, 2, 0, 0, 500, 56, 86, 86},
      {"ground 55 stays", 0, 2, 0, 0, 500, 55, 132, 132},
      {"ground -4 for a class 0 aircraft", 0, 0, 0, 0, 500, -4, 80, 80},
      // Against 60 kt (30 in climb and descent): 16 + 53 + 16; behind it 13 + 40 + 13.
      {"60 kt of wind", 60, 2, 0, 0, 500, 10, 96, 77},
      // A priority flight keeps half the difference to its reference minutes.
      {"priority, reference 80", 60, 2, 1, 80, 500, 10, 88, 79},
      {"priority, reference 100", 60, 2, 1, 100, 500, 10, 98, 89},
  };
  for (const Case& c : cases) {
    Aircraft(c.wind, c.sizeClass);
    vt::CurrentFlight.SpecialLoad = c.priority ? 1 : 0;
    EXPECT_EQ(vt::EnrouteMinutesHeadwind(c.minutes, c.distance, c.ground), c.headwind) << c.what;
    EXPECT_EQ(vt::EnrouteMinutesTailwind(c.minutes, c.distance, c.ground), c.tailwind) << c.what;
  }
}

TEST_F(BlockTimes, EnrouteMinutesSurviveMissingOrOverwhelmedSpeeds) {
  // No climb rate: the whole leg is cruise, 500 NM at 450 kt.
  Aircraft(0, 2);
  AircraftConfig.CLIMBFPM = 0;
  EXPECT_EQ(vt::EnrouteMinutesHeadwind(0, 500, 10), 66 + 11);
  // A wind as strong as the climb speed leaves a tenth of the speed, never a division by zero.
  Aircraft(600, 2);
  int head = vt::EnrouteMinutesHeadwind(0, 500, 10);
  EXPECT_GT(head, 96);
  EXPECT_GT(vt::EnrouteMinutesTailwind(0, 500, 10), 0);
  // An aircraft without any figures (identification not run yet) gives the ground minutes.
  AircraftConfig = vt::AircraftConfigRec{};
  EXPECT_EQ(vt::EnrouteMinutesHeadwind(0, 500, 10), 11);
  int split = -1;
  vt::SplitFlightMinutes(0, 500, 10, &split, nullptr);
  EXPECT_EQ(split, 11);
}

TEST_F(BlockTimes, SplitFlightMinutesInFloatingPoint) {
  struct Case {
    int wind;
    int headwind, tailwind;
  };
  const Case cases[] = {
      {0, 76 + 11, 76 + 11},   // 15 + 46.67 + 15
      {60, 87 + 11, 68 + 11},  // 16.67 + 53.85 + 16.67; 13.64 + 41.18 + 13.64
      {400, 171 + 11, 49 + 11},  // the wind is cut to 0.9 x the climb speed, 270 kt
  };
  for (const Case& c : cases) {
    Aircraft(c.wind, 2);
    int head = 0, tail = 0;
    vt::SplitFlightMinutes(0, 500, 10, &head, &tail);
    EXPECT_EQ(head, c.headwind) << c.wind;
    EXPECT_EQ(tail, c.tailwind) << c.wind;
  }
}

TEST_F(BlockTimes, EstimateBlockTimeAddsTheDelaysAndTenPercent) {
  Aircraft(0, 2);  // ground 23 makes 100 en-route minutes
  ASSERT_EQ(vt::EnrouteMinutesHeadwind(0, 500, 23), 100);
  EXPECT_EQ(vt::EstimateBlockTime(0, 500, 23), 110);
  vt::BlockTimeInputs.DelayMark = 1;
  vt::BlockTimeInputs.DeiceDelayMark = 1;
  EXPECT_EQ(vt::EstimateBlockTime(0, 500, 23), 154);
  vt::BlockTimeInputs.DelayCount = 2;
  EXPECT_EQ(vt::EstimateBlockTime(0, 500, 23), 198);
}

TEST_F(BlockTimes, EstimateBoardingTime) {
  vt::BlockTimeInputs.BaseMinute = 600;
  vt::BlockTimeInputs.Elapsed = 5;
  vt::CurrentFlight.Passengers = 120;

  AircraftConfig.ATTENDANTS = 0;
  vt::EstimateBoardingTime();
  EXPECT_EQ(vt::ServiceMinutes, 0);
  EXPECT_EQ(vt::ServiceReady, 99999);

  AircraftConfig.ATTENDANTS = 2;  // 120 x 25 / 2 / 60 = 25 minutes
  vt::EstimateBoardingTime();
  EXPECT_EQ(vt::ServiceMinutes, 25);
  EXPECT_EQ(vt::ServiceReady, 600 + 80 + 30 - 9 + 75 + 1);

  vt::CurrentFlight.Passengers = 3;  // 1 minute becomes 2
  vt::EstimateBoardingTime();
  EXPECT_EQ(vt::ServiceMinutes, 2.0);
  EXPECT_EQ(vt::ServiceReady, 600 + 80 + 30 - 9 + 6 + 1);
  EXPECT_EQ(vt::ReturnNotAvailable(), -1);
}

class GroundTimes : public AirlineWorld {};

TEST_F(GroundTimes, TheAirlineFileComesFirstThenTheSharedOne) {
  Airline("_Ground_Times.txt", "; out in\n\nKDEN 18 14\nkslc 12 10\nKSLC\t11\t9\n");
  Shared("Ground_Times.txt", "KDEN 16 12\nKLAX 20 16\n");
  int out = 0, in = 0;
  EXPECT_EQ(vt::GetGroundTimes("KDEN", 12000, &out, &in), 1);
  EXPECT_EQ(out, 18);
  EXPECT_EQ(in, 14);
  EXPECT_TRUE(Logged("Airport ground times pathname (" + airlines_ + "TST_Ground_Times.txt) found"));
  EXPECT_TRUE(Logged("Using O/I Ground Times of 18 / 14 for KDEN."));
  EXPECT_EQ(vt::GetGroundTimes("KSLC", 12000, &out, &in), 1);  // case-sensitive; TABs separate
  EXPECT_EQ(out, 11);
  EXPECT_EQ(in, 9);
  EXPECT_EQ(vt::GetGroundTimes("KLAX", 12000, &out, &in), 1);
  EXPECT_EQ(out, 20);
  EXPECT_TRUE(Logged("No O/I Ground Times found for KLAX."));  // not in the airline's file
  EXPECT_TRUE(Logged("Airport ground times pathname (" + config_ + "Ground_Times.txt) found"));
}

TEST_F(GroundTimes, AValueOutsideTheHourFallsBackToTheRunwayDefault) {
  Airline("_Ground_Times.txt", "KJFK 12 60\nKBOS 0 0\n");
  EXPECT_EQ(vt::LoadGroundTimes("KJFK", 1), -1);
  EXPECT_TRUE(Logged("No O/I Ground Times found for KJFK."));
  int out = 0, in = 0;
  EXPECT_EQ(vt::GetGroundTimes("KJFK", 10000, &out, &in), 0);
  EXPECT_EQ(out, 13);  // 10000 / 1000 + 3
  EXPECT_EQ(in, 13);
  EXPECT_TRUE(Logged("Airport ground times pathname (" + config_ + "Ground_Times.txt) not found"));
  // Zero minutes are valid values: cached, and the defaults apply.
  EXPECT_EQ(vt::GetGroundTimes("KBOS", 7000, &out, &in), 1);
  EXPECT_EQ(out, 10);
  EXPECT_EQ(in, 10);
}

TEST_F(GroundTimes, TheCacheAnswersWithoutTheFiles) {
  Airline("_Ground_Times.txt", "KDEN 18 14");  // a last line without a line end is read too
  int out = 0, in = 0;
  ASSERT_EQ(vt::GetGroundTimes("KDEN", 12000, &out, &in), 1);
  ASSERT_EQ(out, 18);
  ASSERT_EQ(vplat::FileDelete((airlines_ + "TST_Ground_Times.txt").c_str()), 0);
  EXPECT_EQ(vt::GetGroundTimes("KDEN", 12000, &out, &in), 1);
  EXPECT_EQ(out, 18);
  EXPECT_EQ(in, 14);
  // An airport cached with 0 and 0 (the planning does so when it found nothing) is not looked up
  // again; the defaults apply.
  vt::CacheGroundTimes("KXYZ", 0, 0);
  size_t lines = Messages().size();
  EXPECT_EQ(vt::GetGroundTimes("KXYZ", 5000, &out, &in), 1);
  EXPECT_EQ(out, 8);
  EXPECT_EQ(in, 8);
  EXPECT_EQ(Messages().size(), lines);
}

TEST_F(GroundTimes, The129thAirportOverwritesSlot0) {
  std::string file;
  char icao[8];
  for (int i = 0; i < 129; ++i) {
    std::snprintf(icao, sizeof icao, "A%03d", i);
    file += std::string(icao) + " " + std::to_string(i % 50 + 1) + " 7\n";
  }
  Airline("_Ground_Times.txt", file);
  int out = 0, in = 0;
  for (int i = 0; i < 129; ++i) {
    std::snprintf(icao, sizeof icao, "A%03d", i);
    ASSERT_EQ(vt::GetGroundTimes(icao, 12000, &out, &in), 1);
    ASSERT_EQ(out, i % 50 + 1);
  }
  EXPECT_EQ(vt::GroundTimeWritePos, 0);
  EXPECT_STREQ(vt::GroundTimeCache[0].Icao, "A128");
  EXPECT_STREQ(vt::GroundTimeCache[1].Icao, "A001");
  EXPECT_STREQ(vt::GroundTimeCache[127].Icao, "A127");
  // A000 has left the ring: it is read from the file again, into slot 1.
  ASSERT_EQ(vplat::FileDelete((airlines_ + "TST_Ground_Times.txt").c_str()), 0);
  EXPECT_EQ(vt::GetGroundTimes("A000", 12000, &out, &in), 0);
  EXPECT_EQ(out, 15);  // the runway default
  EXPECT_EQ(vt::GetGroundTimes("A127", 12000, &out, &in), 1);
  EXPECT_EQ(out, 127 % 50 + 1);
}

}  // namespace
