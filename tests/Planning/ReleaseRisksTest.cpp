// The release's remarks and risks of chosen flights: a priority flight at a high, hot departure with
// poor braking (remarks, risks and the runway margin), the payload change's wordings by the check
// digit, unpressurised flights with and without personal oxygen, the designated de-icing facilities
// and the on-stand rules, the braking lines of the three airports, the obscuration words of the
// airport section and the significant-weather section. Each is read back from scratch files and
// compared with lines written from the document's layout.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Papers/ReleaseRemarks.h"
#include "Monitor/PendingMonitor.h"
#include "SimLink/ReaderLinks.h"
#include "SimLink/SimState.h"
#include "Weather/MetarReport.h"
#include "Weather/WeatherHazards.h"
#include "WorldData/Runways.h"
#include "tests/Planning/ReleaseFlights.h"

namespace {

using plantest::ReleaseWorld;

class ReleaseRisks : public ReleaseWorld {
 protected:
  void SetUp() override {
    ReleaseWorld::SetUp();
    vt::FirstOfficerAboard = 1;
    vt::RunwayTable = vt::RunwayTableRec{};
    vt::OptionSettings.WRITE_SCENERY_DATA_TO_RELEASE = 0;
  }
  void TearDown() override {
    vt::RunwayTable = vt::RunwayTableRec{};
    vt::DeicingFacilityTable = vt::DeicingFacilityTableRec{};
    vt::FirstOfficerAboard = 1;
    ReleaseWorld::TearDown();
  }
  // The final release of the flight set up, as text (and, when asked, the HTML copy).
  std::string Release(std::string* html = nullptr) {
    EXPECT_EQ(vt::WriteRelease("CSC", vt::kReleaseFinal, "11", 0, 0), 1);
    if (html) *html = Written("Latest_DispatchRelease.htm");
    return Written("Latest_DispatchRelease.txt");
  }
  // The text between two headings ("REMARKS:" .. "FLIGHT RISKS OF NOTE:" and so on).
  static std::string Section(const std::string& text, const std::string& from, const std::string& to) {
    const size_t a = text.find(from);
    if (a == std::string::npos) return "";
    const size_t b = text.find(to, a + from.size());
    return text.substr(a + from.size(), b == std::string::npos ? std::string::npos : b - a - from.size());
  }
  static std::string Remarks(const std::string& text) { return Section(text, "\nREMARKS:\n", "\n\n"); }
  static std::string Risks(const std::string& text) {
    return Section(text, "\n\nFLIGHT RISKS OF NOTE:\n", "\n\nAIRPORT & RUNWAY DATA:");
  }
  void DepartureMetar(const char* metar) { vt::scpy(vt::DepartureMetarText, vt::kParsedMetarSize, metar); }
  void Config(const char* name, const std::string& text) {
    ASSERT_TRUE(ts::WriteFile(root_ + "Valtorine\\Config\\" + name, text));
  }
};

// A priority flight out of a high, hot KSEA whose runway report says braking poor, the aircraft
// needing 6000 ft at its maximum take-off weight: the remarks and risks written out by hand.
TEST_F(ReleaseRisks, PriorityFlightAtAHighHotDepartureWithPoorBraking) {
  Flight1207();
  vt::CurrentFlight.SpecialLoad = 1;
  vt::AircraftConfig.MIN_RUNWAY_TAKEOFF = 6000;
  vt::AircraftConfig.MIN_RUNWAY_LANDING = 5000;
  const int sea = vt::FindAirport("KSEA");
  vt::AirportTable.Alt[sea] = 5400;     // class (5400 + 500) / 2000 = 2: high
  vt::AirportTable.Tower[sea] = 1;
  vt::AirportTable.Tower[vt::FindAirport("KPDX")] = 1;
  DepartureMetar("KSEA 111453Z 18008KT 10SM R16L/290192 FEW040 34/04 A3012");  // 92: medium to poor
  const std::string text = Release();

  // The roll: (109420 / 150000)^1.8 x 6000 x (34 + 273.16) / 288.16 x 29.92 / ((1 - 0.0000103048 x 5400)^3.508 x 30.12).
  const double roll = std::pow(109420.0 / 150000.0, 1.8) * 6000.0 * ((34 + 273.16) / 288.16) * 29.92 /
                      (std::pow(1 - 0.0000103048 * 5400, 3.508) * 30.12);
  const int rollFeet = static_cast<int>(std::lround(roll));
  // With a roll estimate the margin is 1.02 and the braking's 0.15 only (no elevation or heat).
  const int required = static_cast<int>(std::lround(rollFeet * 1.17));
  EXPECT_NEAR(vt::ReleaseState.RunwayFactor[vt::kLegDeparture], 1.17, 1e-9);
  EXPECT_EQ(vt::ReleaseState.RollEstimate, rollFeet);

  EXPECT_EQ(Remarks(text),
            "- CREW BOARDING SHOULD OCCUR FROM 13:15Z TO 14:15Z.\n"
            "- PAX BOARDING MAY NOT BEGIN BEFORE 14:00Z.\n"
            "- PAX FLIGHT WITH NO FLIGHT ATTENDENTS.\n"
            "- NOTE TRANSITIONS: KSEA=18000 (TA), KPDX=18000 (TL), KSLE=18000 (TL).\n"
            "- SPECIAL FLAG(S) FOR THIS FLIGHT: PRIORITY.\n"
            "- ARRIVAL WINDOW 5 MINS LATE.\n"
            "- EARLY ARRIVAL CLEARANCE GRANTED DUE TO PRIORITY STATUS.\n"
            "- PIC URGED TO *ALWAYS* MAINTAIN A/C VISIBILITY BY USE OF\n"
            "  LANDING LIGHTS AFTER TAKEOFF AND BEFORE LANDING.");
  EXPECT_EQ(Risks(text),
            "- KSEA IS A HIGH ELEVATION AIRPORT.\n"
            "- KSEA REPORTS VERY HIGH TEMPS.\n"
            "- KSEA BRAKING ACTION POOR. CHECK CONDITIONS BEFORE TAXI.\n"
            "- A/C REQUIRES " + std::to_string(required) + "FT TAKEOFF RUNWAY (DRY - NO WIND). 11901FT AVAILABLE AT KSEA.\n"
            "- PRELIMINARY ESTIMATED TAKEOFF ROLL (DRY RUNWAY - NO WIND): " + std::to_string(rollFeet) + "FT.\n"
            "* CHECK TAKEOFF PERFORMANCE AGAINST ALL OPERATIONAL RUNWAYS\n"
            "  AND CURRENT CONDITIONS.\n"
            // KPDX: light rain is good braking, 5000 x (1.1 + 0.07) = 5850 ft.
            "- KPDX BRAKING ACTION GOOD. CHECK CONDITIONS WHILE ENROUTE.\n"
            "- A/C REQUIRES 5850FT LANDING RUNWAY (STD / MLW). 11000FT AVAILABLE AT KPDX.\n"
            "- CONSIDER MAX LANDING WGT OF 115000LB.\n"
            "- KPDX: REPORTING WINDS GUSTING ABOVE 14 KTS.\n"
            "* CHECK LANDING PERFORMANCE AGAINST ALL OPERATIONAL RUNWAYS\n"
            "  AND CURRENT CONDITIONS.\n"
            // KSLE (5811 ft): 5000 x 1.1 = 5500 fits, and nothing else is of note there.
            "");
}

// Without a local pressure there is no roll: the margin takes the elevation and the heat as well.
TEST_F(ReleaseRisks, RunwayMarginWithoutARollEstimate) {
  Flight1207();
  vt::AircraftConfig.MIN_RUNWAY_TAKEOFF = 6000;
  const int sea = vt::FindAirport("KSEA");
  struct {
    int elevation, temperature;
    const char* braking;  // the runway state group's last two digits
    double factor;
  } cases[] = {
      {433, 15, "95", 1.02 + 0.05},           // good
      {5400, 30, "94", 1.02 + 0.05 + 0.05 + 0.10},  // high, hot, medium to good (fair)
      {9000, 34, "93", 1.02 + 0.07 + 0.07 + 0.10},  // very high, very hot, medium (fair)
      {433, 15, "91", 1.02 + 0.25},           // poor: nil
  };
  for (const auto& c : cases) {
    vt::AirportTable.Alt[sea] = c.elevation;
    char metar[160];
    std::snprintf(metar, sizeof metar, "KSEA 111453Z 18008KT 10SM R16L/2901%s FEW040 %02d/04", c.braking, c.temperature);
    DepartureMetar(metar);
    vt::OptionSettings.ENABLE_DESIGNATED_DEICING = 0;
    const std::string risks = Risks(Release());
    // A report without an altimeter group gives no local pressure.
    if (vt::ReleaseState.Weather[vt::kLegDeparture].Pressure > 0) continue;
    EXPECT_NE(risks.find("- TAKEOFF ROLL ESTIMATE NOT POSSIBLE - NO LOCAL PRESSURE.\n"), std::string::npos) << risks;
    EXPECT_NEAR(vt::ReleaseState.RunwayFactor[vt::kLegDeparture], c.factor, 1e-9) << c.braking;
    const int required = static_cast<int>(std::lround(6000 * c.factor));
    EXPECT_NE(risks.find("- A/C REQUIRES " + std::to_string(required) +
                         "FT TAKEOFF RUNWAY (STD / MTOW). 11901FT AVAILABLE AT KSEA.\n"),
              std::string::npos)
        << c.braking << "\n" << risks;
  }
}

// The payload change by the check digit of the leg's line count less one (one to ten lines: 0..9).
TEST_F(ReleaseRisks, PayloadChangeWordingsByCheckDigit) {
  Flight1207();
  struct {
    int lines;    // manifest lines of the leg
    int change;   // manifest weight less the planned payload
    const char* remark;
  } cases[] = {
      {2, -250, "- LOST ITEM REDUCED PAYLOAD BY 250LB.\n"},           // digit 1
      {3, -900, "- LOST ITEMS REDUCED PAYLOAD BY 900LB.\n"},          // digit 2
      {2, 200, "- PREVIOUSLY MISPLACED ITEM INCREASED PAYLOAD BY 200LB.\n"},
      {3, 400, "- PREVIOUSLY MISPLACED ITEMS INCREASED PAYLOAD BY 400LB.\n"},
      {4, 500, "- NOTE PAYLOAD CHANGE OF 500LB.\n"},                  // digit 3
      {5, -500, "- NOTE PAYLOAD CHANGE OF 500LB.\n"},                 // digit 4
      {6, -700, "- EXTERNAL TRANSPORT ISSUES REDUCED PAYLOAD BY 700LB.\n"},
      {7, 700, "- NEW DELIVERY REQUIRMENTS INCREASED PAYLOAD BY 700LB.\n"},
      {8, 300, "- PAYLOAD CHANGED BY 300LB.\n"},                      // digit 7
      {9, -300, "- PAYLOAD CHANGED BY 300LB.\n"},                     // digit 8
      {10, 300, "- PAYLOAD ADJUSTED AT LAST MOMENT BY 300LB.\n"},     // digit 9
      {1, 300, "- PAYLOAD ADJUSTED AT LAST MOMENT BY 300LB.\n"},      // digit 0
      {3, 116, ""},  // not above twice the 58 passengers: no remark
  };
  for (const auto& c : cases) {
    Flight1207();
    vt::ManifestTable.Leg[0] = vt::ManifestLeg{};
    // The first line carries the payload; the others weigh nothing.
    for (int i = 0; i < c.lines; ++i) Line(i, 1, "Bag", "Baggage", i == 0 ? 12500 + c.change : 0, vt::kLineOther);
    const std::string remarks = Remarks(Release());
    if (c.remark[0]) EXPECT_NE(remarks.find(c.remark), std::string::npos) << c.lines << " " << c.change << "\n" << remarks;
    else EXPECT_EQ(remarks.find("PAYLOAD"), std::string::npos) << remarks;
    EXPECT_EQ(vt::ReleaseState.PayloadChange, c.change);
  }
}

TEST_F(ReleaseRisks, UnpressurisedHighFlightWithAndWithoutPersonalOxygen) {
  struct {
    int oxygen, passengers;
    const char* line;
  } cases[] = {
      {1, 58, "- ALL PAX & CREW WILL BE SUPPLIED WITH PERSONAL OXYGEN FOR FLIGHT.\n"},
      {1, 0, "- ALL CREW WILL BE SUPPLIED WITH PERSONAL OXYGEN FOR FLIGHT.\n"},
      {0, 58, "- PAX & CREW MAY NOT HAVE ADEQUATE PERSONAL OXYGEN FOR FLIGHT.\n"},
      {0, 0, "- CREW MAY NOT HAVE ADEQUATE PERSONAL OXYGEN FOR FLIGHT.\n"},
  };
  for (const auto& c : cases) {
    Flight1207();
    vt::AircraftConfig.PRESSURIZED = 0;
    vt::OptionSettings.ENABLE_PERSONAL_OXYGEN = c.oxygen;
    vt::CurrentFlight.Passengers = c.passengers;
    // The plan climbs to FL250 for 19 minutes.
    const std::string risks = Risks(Release());
    EXPECT_EQ(risks.rfind("- CAUTION: 19 MINUTES OF FLIGHT AT OR ABOVE 12000FT.\n"
                          "- FLIGHT ABOVE 10000FT IN UNPRESSURIZED A/C.\n" + std::string(c.line), 0),
              0u)
        << risks;
  }
  vt::OptionSettings.ENABLE_PERSONAL_OXYGEN = 0;
}

TEST_F(ReleaseRisks, ReserveHoldingAndWeatherReleaseLines) {
  Flight1207();
  vt::OptionSettings.RESERVE_FUEL_IN_MINUTES = 20;
  vt::OptionSettings.HOLDING_FUEL_IN_MINUTES = 5;
  vt::PlannedFlight.HoldingFuel = 0;
  vt::NoteWeatherReleaseGranted();
  const std::string text = Release();
  const std::string risks = Risks(text);
  EXPECT_EQ(risks.rfind("- THIS FLIGHT APPEARS TO HAVE LESS THAN 30 MINS OF RESERVE FUEL.\n"
                        "- THIS FLIGHT APPEARS TO HAVE LESS THAN 10 MINS OF FUEL FOR ATC HOLDING.\n"
                        "- WEATHER RELEASE GRANTED AT PIC REQUEST.\n",
                        0),
            0u)
      << risks;
  EXPECT_NE(risks.find("- DISPATCHED WITHOUT FUEL FOR ATC HOLDING.\n"), std::string::npos);
  EXPECT_EQ(risks.find("WITHOUT FUEL FOR RESERVE"), std::string::npos);
  EXPECT_NE(Remarks(text).find("- ISSUED " + std::string(vt::WeatherReleaseGrant.Date) + " " +
                               vt::WeatherReleaseGrant.Time + " EXPIRES IN 2 HOURS.\n"),
            std::string::npos);
  // The grant is the flight's own: another flight number carries none.
  vt::CurrentFlight.FlightNo = 1208;
  EXPECT_EQ(vt::WeatherReleaseGrantedForFlight(), 0);
  // A helicopter's reserve option is tested against 20 minutes, and it has no holding line.
  Flight1207();
  vt::AircraftConfig.ROTOR = 1;
  vt::OptionSettings.RESERVE_FUEL_IN_MINUTES_HELI = 15;
  const std::string heli = Risks(Release());
  EXPECT_EQ(heli.rfind("- THIS FLIGHT APPEARS TO HAVE LESS THAN 20 MINS OF RESERVE FUEL.\n"
                       "- WEATHER RELEASE GRANTED AT PIC REQUEST.\n- KSEA",
                       0),
            0u)
      << heli;
  vt::AircraftConfig.ROTOR = -1;
  vt::OptionSettings.RESERVE_FUEL_IN_MINUTES = 45;
  vt::OptionSettings.HOLDING_FUEL_IN_MINUTES = 15;
  vt::OptionSettings.RESERVE_FUEL_IN_MINUTES_HELI = 30;
}

// A cold, snowy KSEA with three de-icing pads, one too small for the size class.
TEST_F(ReleaseRisks, DesignatedDeicingFacilitiesAndOnStandRules) {
  Config("DDF_user.txt",
         "KSEA,,,47.44,-122.30,160,60,0,NORTH,North pad\n"
         "KSEA,,,47.45,-122.31,160,60,0,SOUTH,South pad\n"
         "KSEA,,,47.46,-122.32,160,10,0,SMALL,Light aircraft pad\n");
  const std::string facilities = "- KSEA: 2 DESIGNATED DEICING FACILITIES ARE AVAILABLE.\n";
  const std::string tail = "  IF DEICING OFF-STAND, PLAN BLOCK TIME AND FUEL ACCORDINGLY.\n";
  struct {
    const char* deice;  // the KSEA line of DeIce.cfg ("" none)
    int jet;
    std::string rule;
  } cases[] = {
      {"KSEA,1,2,D", 1,
       "- KSEA: ON-STAND DEICING RESTRICTIONS APPLY FOR ALL A/C.\n"
       "  USE OF A DESIGNATED DEICING FACILITY IS REQUIRED FOR NON-ACTIVE FROST CONDITIONS.\n" + tail},
      {"KSEA,1,2,C", 1,
       "- KSEA: ON-STAND DEICING RESTRICTIONS APPLY FOR ALL A/C.\n"
       "  USE OF A DESIGNATED DEICING FACILITY IS REQUIRED WHEN IN SERVICE.\n" + tail},
      {"KSEA,1,B", 1,
       "- KSEA: ON-STAND DEICING RESTRICTIONS APPLY FOR TURBOJET A/C.\n"
       "  USE OF A DESIGNATED DEICING FACILITY IS REQUIRED WHEN IN SERVICE.\n" + tail},
      {"KSEA,1,B", 0, tail},
      {"", 1, ""},
  };
  for (const auto& c : cases) {
    Flight1207();
    vt::AircraftConfig.VOLUMECLASS = 3;  // an 18 m wingspan: the 10 m pad is too small
    vt::AircraftConfig.SimEngineType = c.jet ? 1 : 5;
    DepartureMetar("KSEA 111453Z 18008KT 2SM -SN OVC012 M02/M04 A3012");
    Config("DeIce.cfg", std::string("KPDX,1,D\n") + c.deice + "\n");
    const std::string remarks = Remarks(Release());
    EXPECT_NE(remarks.find("- PAX BOARDING MAY NOT BEGIN BEFORE 14:00Z.\n" + facilities + c.rule +
                           "- PAX FLIGHT WITH"),
              std::string::npos)
        << c.deice << " " << c.jet << "\n" << remarks;
  }
  // Every pad too small: all of them are counted. At 10 C and dry no de-icing remark at all.
  Config("DDF_user.txt",
         "KSEA,,,47.44,-122.30,160,10,0,NORTH,North pad\n"
         "KSEA,,,47.45,-122.31,160,10,0,SOUTH,South pad\n"
         "KSEA,,,47.46,-122.32,160,10,0,SMALL,Light aircraft pad\n");
  Flight1207();
  vt::AircraftConfig.VOLUMECLASS = 3;
  DepartureMetar("KSEA 111453Z 18008KT 2SM -SN OVC012 M02/M04 A3012");
  EXPECT_NE(Remarks(Release()).find("- KSEA: 3 DESIGNATED DEICING FACILITIES ARE AVAILABLE.\n"), std::string::npos);
  Flight1207();
  DepartureMetar("KSEA 111453Z 18008KT 10SM FEW040 10/04 A3012");
  EXPECT_EQ(Remarks(Release()).find("DEICING"), std::string::npos);
}

TEST_F(ReleaseRisks, BrakingLinesOfTheThreeAirports) {
  // The gauge's release: the alternate's braking line is written there only.
  vt::SetDeliverable(vt::Deliverable::Vcdub);
  Flight1207();
  DepartureMetar("KSEA 111453Z 18008KT 10SM -RA FEW040 09/04 A3012");
  vt::scpy(vt::DestinationMetarText, vt::kParsedMetarSize, "KPDX 111453Z 20008KT 2SM +SN OVC010 M01/M02 A3010");
  vt::scpy(vt::AlternateMetarText, vt::kParsedMetarSize, "KSLE 111456Z 19008KT 3SM FZRA OVC060 M01/M03 A3009");
  std::string risks = Risks(Release());
  for (const char* line : {"- KSEA BRAKING ACTION GOOD. CHECK CONDITIONS BEFORE TAXI.\n",
                           "- KPDX BRAKING ACTION POOR. CHECK CONDITIONS WHILE ENROUTE.\n",
                           "- KSLE BRAKING ACTION POOR. CHECK CONDITIONS IF DIVERTING.\n"})
    EXPECT_NE(risks.find(line), std::string::npos) << line << risks;
  EXPECT_EQ(vt::ReleaseState.Weather[vt::kLegDestination].BrakingLevel, 4);
  // The administrator's release has no alternate braking line; seaplanes none at all.
  vt::SetDeliverable(vt::Deliverable::Administrator);
  risks = Risks(Release());
  EXPECT_EQ(risks.find("IF DIVERTING"), std::string::npos) << risks;
  vt::AircraftConfig.UndercarriageCode = 2;
  EXPECT_EQ(Risks(Release()).find("BRAKING ACTION"), std::string::npos);
}

TEST_F(ReleaseRisks, WaterWindsOfASeaplane) {
  Flight1207();
  vt::AircraftConfig.UndercarriageCode = 2;
  for (const char* icao : {"KSEA", "KPDX", "KSLE"}) vt::AirportTable.Surface[vt::FindAirport(icao)] = 2;
  DepartureMetar("KSEA 111453Z 18018KT 10SM FEW040 09/04 A3012");
  vt::scpy(vt::DestinationMetarText, vt::kParsedMetarSize, "KPDX 111453Z 00000KT 10SM FEW040 11/05 A3010");
  vt::scpy(vt::AlternateMetarText, vt::kParsedMetarSize, "KSLE 111456Z 19030KT 10SM OVC060 10/05 A3009");
  const std::string risks = Risks(Release());
  for (const char* line : {"- KSEA: REPORTING ROUGH WATER DUE TO WINDS.\n",
                           "- KPDX: REPORTING GLASSY WATER - EXERCISE CAUTION ON LANDING.\n",
                           "- KSLE: REPORTING MODERATE GALE.\n"})
    EXPECT_NE(risks.find(line), std::string::npos) << line << risks;
  EXPECT_EQ(risks.find("STEADY ABOVE"), std::string::npos);
}

TEST_F(ReleaseRisks, WeightLimitsAndTheMlwFuelLine) {
  Flight1207();
  vt::AircraftConfig.MAXTAKEOFFWEIGHT = 109000;  // the plan's 109420
  vt::AircraftConfig.MAXLANDINGWEIGHT = 105000;  // the plan's 107450; 2500 fuel left at landing
  const std::string text = Release();
  EXPECT_NE(Risks(text).find("- *WARNING* PLAN EXCEEDS MTOW BY 420LB.\n"), std::string::npos) << Risks(text);
  EXPECT_NE(Risks(text).find("- *WARNING* PLAN EXCEEDS LANDING WGT BY 2450LB.\n"), std::string::npos);
  EXPECT_EQ(Risks(text).find("CONSIDER MAX LANDING WGT"), std::string::npos);
  EXPECT_NE(Remarks(text).find("- MLW (105000LB) REQUIRES NO MORE THAN 2500LB FUEL ONBOARD."), std::string::npos)
      << Remarks(text);
}

TEST_F(ReleaseRisks, ObscurationWordsOfTheAirportSection) {
  struct {
    const char* weather;
    const char* word;
  } cases[] = {{"FG", " (Fog)"}, {"BR", " (Mist)"}, {"VA", " (Volcanic Ash)"}, {"HZ", " (Haze)"}, {"", ""}};
  for (const auto& c : cases) {
    Flight1207();
    vt::RunwayTable = vt::RunwayTableRec{};
    vt::scpy(vt::RunwayTable.Icao, vt::kIcaoSize, "KSEA");
    vt::RunwayRec& r = vt::RunwayTable.Entry[++vt::RunwayTable.Last];
    r.Id = 161;
    r.Heading = 160;
    r.Length = 11901;
    r.Width = 150;
    char metar[160];
    std::snprintf(metar, sizeof metar, "KSEA 111453Z 18008KT 1/2SM %s OVC002 09/08 A3012", c.weather);
    DepartureMetar(metar);
    const std::string text = Release();
    EXPECT_NE(text.find(std::string("       Winds 180\xB0 at 8 knots.\n       Visibility: 0.50SM") + c.word + ". Ceiling: 200FT."),
              std::string::npos)
        << c.weather << "\n" << Section(text, "\nKSEA - ", "Flight Rule");
    // The destination's report has no obscuration: its own section has no word.
    EXPECT_EQ(vt::ReleaseState.Weather[vt::kLegDestination].Obscuration, ' ');
  }
}

// An airborne aircraft carrying ice: the significant-weather section lists the report; on the
// ground with calm weather there is no section.
TEST_F(ReleaseRisks, SignificantWeatherFromTheIcingReports) {
  vt::SetDeliverable(vt::Deliverable::Vcdub);
  Flight88();
  vt::OnGround = 0;
  vt::SimStateBlock& s = vt::SimStateRecord;
  s.AmbientTemperature = -8.0;
  s.EmptyWeight = 90000;
  s.FuelTotalQuantity = 0;
  s.TotalWeight = 90000 + vt::OptionSettings.IGNORE_ICE + 400;
  std::string html;
  const std::string text = Release(&html);
  const std::string section = Section(text, "* TAFs\n", "\nFLIGHT PLAN:");
  EXPECT_NE(section.find("* Significant Weather for this Flight:\n"
                         "**** DANGER Icing reported at current location (KSEA) and altitude.\n\n"),
            std::string::npos)
      << section;
  EXPECT_NE(vt::ReleaseSummary(), nullptr);
  EXPECT_NE(std::string(vt::ReleaseSummary()).find("Pireps=1 "), std::string::npos);
  // No ice: no section.
  s.TotalWeight = 90000;
  EXPECT_EQ(Release().find("Significant Weather"), std::string::npos);
  vt::OnGround = 1;
  s = vt::SimStateBlock{};
}

}  // namespace
