// The release's closing sections: the airport and runway block of one airport, the remarks and
// risks of chosen flights, the reference links, the message section of an IN release and the NOTAM
// section, each read back from a scratch file and compared with lines written from the layout.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Device/MessageQueue.h"
#include "Papers/ReleaseRemarks.h"
#include "Foundation/Geodesy.h"
#include "Monitor/PendingMonitor.h"
#include "Weather/MetarReport.h"
#include "Weather/Notams.h"
#include "WorldData/Runways.h"
#include "tests/Planning/ReleaseFlights.h"

namespace {

using plantest::ReleaseWorld;

// Runs the section writers mostly on their own, through Capture, and in two tests as part of a
// whole release. Runways, NOTAMs, messages and links sit in global records that outlast a test, so
// SetUp starts without runways or NOTAM state and TearDown clears the runways, messages and links.
// A test that needs runways loads them with SeattleRunways.
class ReleaseClosing : public ReleaseWorld {
 protected:
  void SetUp() override {
    ReleaseWorld::SetUp();
    vt::ResetNotamState();
    vt::FirstOfficerAboard = 1;
    vt::AircraftConfig.ROTOR = 0;
    vt::RunwayTable = vt::RunwayTableRec{};
  }
  void TearDown() override {
    // The other release tests expect no runways loaded and the first officer aboard.
    vt::RunwayTable = vt::RunwayTableRec{};
    vt::ResetMessageQueueState();
    vt::FirstOfficerAboard = 1;
    // A zero first character empties the link, so that the links of one test do not reach the
    // remarks of the next.
    for (auto& url : vt::OptionSettings.DispatchUrls) url[0] = 0;
    ReleaseWorld::TearDown();
  }
  // Runs write(text, html) on two scratch files and returns the text file and (in *html) the HTML file.
  template <typename Write>
  std::string Capture(Write write, std::string* html = nullptr) {
    const std::string textPath = data_ + "closing.txt", htmlPath = data_ + "closing.htm";
    vplat::File* t = vplat::FileOpen(textPath.c_str(), "w");
    vplat::File* h = vplat::FileOpen(htmlPath.c_str(), "w");
    write(t, h);
    // Both files are closed before they are read, so that buffered output is on disk by then.
    vplat::FileClose(t);
    vplat::FileClose(h);
    if (html) *html = plantest::Unix(ts::ReadFile(htmlPath));
    return plantest::Unix(ts::ReadFile(textPath));
  }
  // KSEA with three runways: 16L with ILS, 34R, 09 (lengths, offsets and widths in feet).
  static void SeattleRunways() {
    // Starts from an empty table, so a test can call this again to drop its own changes to the
    // runways.
    vt::RunwayTable = vt::RunwayTableRec{};
    vt::scpy(vt::RunwayTable.Icao, vt::kIcaoSize, "KSEA");
    // The id is the runway number times ten plus its side: 161 is 16L, 342 is 34R and 90 is 09
    // with no side. The heading is given separately, in degrees.
    const struct {
      int id, heading, length, offset, width;
      float ils;
      const char* flags;
    } runways[] = {{161, 160, 11901, 0, 150, 110.3f, "G D"}, {342, 340, 9426, 300, 150, 0, ""}, {90, 90, 5000, 0, 100, 0, ""}};
    for (const auto& r : runways) {
      // Last is the index of the last runway, not a count. It is raised before use, so the first
      // runway lands in Entry[0] when an empty table holds -1, and three runways leave it at 2.
      vt::RunwayRec& e = vt::RunwayTable.Entry[++vt::RunwayTable.Last];
      e.Id = static_cast<uint16_t>(r.id);
      e.Heading = static_cast<uint16_t>(r.heading);
      e.Length = static_cast<uint16_t>(r.length);
      e.Offset = static_cast<uint16_t>(r.offset);
      e.Width = static_cast<uint16_t>(r.width);
      e.Ils = r.ils;
      vt::scpy(e.IlsFlags, sizeof e.IlsFlags, r.flags);
    }
    vt::scpy(vt::MetarReport.station, vt::kStationSize, "KSEA");  // the wind is the report's
  }
  static int Seattle() { return vt::FindAirport("KSEA"); }
};

TEST_F(ReleaseClosing, AirportBlockWithGustsRunwayComponentsAndDensityAltitude) {
  SeattleRunways();
  // Taken from the program's own function, so this test checks how the figure is printed, not the
  // formula. Air at 9 C is colder than the standard 14 C or so at 433 ft, and 30.12 is above the
  // standard 29.92, so the result lies below the field and the difference is negative.
  const int density = vt::DensityAltitude(30.12, 9, 433);
  ASSERT_GT(std::abs(density - 433), 500);
  const std::string text = Capture([&](vplat::File* t, vplat::File* h) {
    // After the airport and a flag come direction 240, speed 10 and gust 22; then, after a 0,
    // temperature 9, pressure 3012 in hundredths of an inch (the 30.12 above), elevation 433 and
    // the distance of the weather station.
    EXPECT_EQ(vt::WriteAirportWeather(t, h, Seattle(), 1, 240, 10, 22, 0, 9, 3012, 433, 0), 1);
  });
  // 240 at 10 gusting 22: a third of the gust's excess is added (14). Against 16L (160) that is
  // 14 cos 80 = +2.4 on the nose and -14 sin 80 = -13.8 across; 34R the opposite; 09 -12.1 and -7.
  const std::string expected =
      "\nKSEA - Seattle-Tacoma Intl"
      "\n       Winds 240\xB0 at 14 knots, with gusts of 22 knots.\n"
      "      \n"
      "       Flight Rule: VFR\n"
      "       Field Elevation: 433FT  -  Density Altitude: " + std::to_string(density) + "FT (" +
      (density > 433 ? "+" : "") + std::to_string(density - 433) + ")\n\n"
      "  ID   Hdg  Length (Offset)   Width  ILS         HW/CW    Flags\n"
      "---------------------------------------------------------------\n"
      " 16L  160  11901FT     0FT  150FT  110.30 G D  +02-14 \n"
      " 34R  340   9426FT   300FT  150FT                -02+14 \n"
      "  09  090   5000FT     0FT  100FT                -12-07 \n";
  // Only the start of the text is compared, because the favourable runway lines follow the table.
  // A text shorter than the block stops the test here.
  ASSERT_GE(text.size(), expected.size());
  EXPECT_EQ(text.substr(0, expected.size()), expected);
  EXPECT_NE(text.find("\nFAVORABLE RUNWAY"), std::string::npos);
}

// The flight rule takes the report's ceiling: the first layer above 4 eighths with a known base.
// Cloud on the ground (OVC000) is the lowest rule; a "///" base leaves the rule to the visibility.
TEST_F(ReleaseClosing, FlightRuleFromTheCeilingOfTheReport) {
  SeattleRunways();
  // A base of -1 stands for "///". The expected rules follow the usual US limits: a ceiling of 800
  // ft is IFR (500 to under 1000), 2000 ft is MVFR (1000 to 3000), and 2 miles is IFR (1 to under
  // 3). In the last case SCT002 has 3 octas and is no ceiling, so BKN020 decides.
  struct {
    int octas[2], base[2], visibilityMiles;
    const char* rule;
  } cases[] = {
      {{8, 0}, {0, 0}, 10, "CAT III"},       // OVC000
      {{6, 0}, {-1, 0}, 10, "VFR"},          // BKN///
      {{6, 0}, {-1, 0}, 2, "IFR"},           // BKN/// in 2 SM: the visibility's rule
      {{6, 8}, {-1, 800}, 10, "IFR"},        // BKN/// OVC008: the known layer
      {{3, 7}, {200, 2000}, 10, "MVFR"},     // SCT002 BKN020
  };
  for (const auto& c : cases) {
    vt::MetarReportRec& r = vt::ReleaseState.Weather[vt::kLegDeparture].Report;
    r = vt::MetarReportRec{};
    // Two layers are announced even where the second has 0 octas and base 0. Such a layer must not
    // count as a ceiling: in the BKN/// cases its base of 0 would otherwise give CAT III.
    r.layerCount = 2;
    for (int i = 0; i < 2; ++i) {
      r.layerOctas[i] = c.octas[i];
      r.layerBase[i] = c.base[i];
    }
    // In hundredths of a mile: 10 miles is 1000 here and 16090 in metres below.
    r.visibility = c.visibilityMiles * 100;
    r.visibilityMetres = c.visibilityMiles * 1609;
    vt::ReleaseState.Weather[vt::kLegDeparture].Known = 1;
    // The leg gets the same airport index that is passed to the writer, so the report belongs to
    // the airport being written.
    vt::ReleaseState.Airport[vt::kLegDeparture] = Seattle();
    const std::string text = Capture([&](vplat::File* t, vplat::File* h) {
      vt::WriteAirportWeather(t, h, Seattle(), 1, 240, 10, 0, 0, 9, 3012, 433, 0);
    });
    EXPECT_NE(text.find(std::string("       Flight Rule: ") + c.rule + "\n"), std::string::npos) << c.rule << "\n" << text;
  }
}

TEST_F(ReleaseClosing, WindTextsAndADistantStation) {
  SeattleRunways();
  // Calm and variable winds have no components, so that column holds six blanks and the table
  // keeps its width. 150 knots straight down 16L is cut to +99, which fits two digits. The last
  // case repeats the gust of the first test, 10 + (22 - 10) / 3 = 14, with a station at distance
  // 12.
  struct {
    int direction, speed, gust, distance;
    const char* wind;
    const char* components;  // of 16L
  } cases[] = {
      {0, 0, 0, 0, "Winds calm.", "      "},
      {-1, 6, 0, 0, "Winds variable.", "      "},
      {160, 150, 0, 0, "Winds 160\xB0 at 150 knots.", "+99  0"},
      {240, 10, 22, 12, "Winds 240\xB0 at 14 knots, with gusts of 22 knots.", "+02-14"},
  };
  for (const auto& c : cases) {
    const std::string text = Capture([&](vplat::File* t, vplat::File* h) {
      vt::WriteAirportWeather(t, h, Seattle(), 0, c.direction, c.speed, c.gust, 0, 9, 3012, 433, c.distance);
    });
    EXPECT_NE(text.find(std::string("\n       ") + c.wind + "\n"), std::string::npos) << c.wind;
    EXPECT_NE(text.find(std::string(" 16L  160  11901FT     0FT  150FT  110.30 G D  ") + c.components + " \n"),
              std::string::npos)
        << c.wind << "\n" << text;
    // Compared as equal to a flag, so the note and the unknown density altitude must also be
    // absent for the near stations. Temperature and pressure are passed in all four cases; the
    // distance alone makes the density altitude unknown.
    const bool distant = c.distance > 5;
    EXPECT_EQ(text.find("\n       NOTE: Weather data from source ") != std::string::npos, distant) << c.wind;
    EXPECT_EQ(text.find("Density Altitude: Unknown\n") != std::string::npos, distant) << c.wind;
  }
  // No weather at all.
  const std::string none = Capture([&](vplat::File* t, vplat::File* h) {
    // A speed of -1 means no wind report, whereas direction -1 with speed 6 was a variable wind
    // above. The pressure is -1 too, so no density altitude can be given.
    vt::WriteAirportWeather(t, h, Seattle(), 0, -1, -1, -1, 0, 15, -1, 433, 0);
  });
  // Searching backwards from position 0 can match only at the start, so this tests how the text
  // begins.
  EXPECT_EQ(none.rfind("\nKSEA - Seattle-Tacoma Intl\n       No local weather data.\n       Flight Rule: VFR\n", 0), 0u) << none;
  EXPECT_NE(none.find("Density Altitude: Unknown\n"), std::string::npos);
  // A negative airport index writes nothing; an airport without runways says so.
  EXPECT_EQ(Capture([&](vplat::File* t, vplat::File* h) { EXPECT_EQ(vt::WriteAirportWeather(t, h, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0), 0); }), "");
  // The table still holds KSEA's three runways; they must not be listed under KPDX.
  EXPECT_EQ(Capture([&](vplat::File* t, vplat::File* h) {
              vt::WriteAirportWeather(t, h, vt::FindAirport("KPDX"), 0, 0, 0, 0, 0, 0, 0, 0, 0);
            }),
            "No Runway Data for KPDX\n\n");
}

TEST_F(ReleaseClosing, FavourableRunwayLines) {
  SeattleRunways();
  // Every runway closed for take-off: none is favourable.
  for (int i = 0; i <= vt::RunwayTable.Last; ++i) vt::scpy(vt::RunwayTable.Entry[i].Closed, 8, "CT ");
  std::string text = Capture([&](vplat::File* t, vplat::File* h) {
    vt::WriteAirportWeather(t, h, Seattle(), 1, 160, 10, 0, 0, 9, 3012, 433, 0);
  });
  EXPECT_NE(text.find("\nFAVORABLE RUNWAY STATUS: UNCERTAIN AT THIS TIME\n\n"), std::string::npos) << text;
  // Only 16L open: the one favourable runway.
  vt::RunwayTable.Entry[0].Closed[0] = 0;
  // Reloading the table drops the closed marks of all three runways, not just that of 16L.
  SeattleRunways();
  // Last is an index, so 0 leaves one runway, 16L. The other two stay in the array but lie beyond
  // its end.
  vt::RunwayTable.Last = 0;
  text = Capture([&](vplat::File* t, vplat::File* h) {
    vt::WriteAirportWeather(t, h, Seattle(), 1, 160, 10, 0, 0, 9, 3012, 433, 0);
  });
  EXPECT_NE(text.find("\nFAVORABLE RUNWAY: 16L"), std::string::npos) << text;
  // Two like runways side by side: both.
  SeattleRunways();
  // 34R is replaced by a copy of 16L, and id 162 then makes it 16R. The two differ only in their
  // side, so neither can beat the other; Last = 1 leaves 09 out.
  vt::RunwayTable.Entry[1] = vt::RunwayTable.Entry[0];
  vt::RunwayTable.Entry[1].Id = 162;
  vt::RunwayTable.Last = 1;
  text = Capture([&](vplat::File* t, vplat::File* h) {
    vt::WriteAirportWeather(t, h, Seattle(), 1, 160, 10, 0, 0, 9, 3012, 433, 0);
  });
  EXPECT_NE(text.find("\nFAVORABLE RUNWAYS: "), std::string::npos) << text;
}

TEST_F(ReleaseClosing, BoardingTimesWrapAroundMidnight) {
  // The minutes are taken off the time of day, not off the hhmm number: 00:10 less 45 is -35, plus
  // 1440 is 1405 minutes, or 23:25. 01:00 less 61 is -1, or 23:59, and a whole day back gives the
  // same time.
  struct {
    int hhmm, minutes, expected;
  } cases[] = {{10, 45, 2325}, {1430, 75, 1315}, {0, 0, 0}, {2359, 1440, 2359}, {100, 61, 2359}};
  for (const auto& c : cases) EXPECT_EQ(vt::ClockMinus(c.hhmm, c.minutes), c.expected) << c.hhmm << " - " << c.minutes;
  Flight88();
  // Set after Flight88, which writes 715. From 00:10, crew boarding runs from 75 to 15 minutes
  // before departure, 22:55 to 23:55, and passengers board from 30 minutes before, 23:40, all on
  // the previous day.
  vt::CurrentFlight.SchedDep = 10;
  vt::CurrentFlight.Passengers = 20;
  const std::string text = Capture([&](vplat::File* t, vplat::File* h) { vt::WriteReleaseRemarks(t, h, vt::kReleaseFinal, 0); });
  EXPECT_NE(text.find("- CREW BOARDING SHOULD OCCUR FROM 22:55Z TO 23:55Z.\n- PAX BOARDING MAY NOT BEGIN BEFORE 23:40Z.\n"),
            std::string::npos)
      << text;
}

TEST_F(ReleaseClosing, RemarksAndRisksOfAPriorityCodeshareWithoutFirstOfficer) {
  Flight1207();
  // A bit mask: 1 gives PRIORITY and 4 gives LIVE CARGO in the remark below.
  vt::CurrentFlight.SpecialLoad = 1 | 4;
  vt::scpy(vt::CurrentFlight.Codeshare, sizeof vt::CurrentFlight.Codeshare, "PAC");
  vt::FirstOfficerAboard = 0;
  vt::OptionSettings.WRITE_SCENERY_DATA_TO_RELEASE = 0;
  ASSERT_EQ(vt::WriteRelease("CSC", vt::kReleaseFinal, "11", 0, 0), 1);
  // The name is built from the airline's SHORTNAME, the flight number and the destination.
  const std::string text = Written("CASCADE_release_1207_KPDX.txt");
  for (const char* line :
       {"- FLIGHT CONDUCTED UNDER CODESHARING AGREEMENT AS 'PAC1207'.\n",
        "- SPECIAL FLAG(S) FOR THIS FLIGHT: PRIORITY, LIVE CARGO.\n",
        "\n\nFLIGHT RISKS OF NOTE:\n- FLIGHT WITH NO FIRST OFFICER. PIC IS STRONGLY ENCOURAGED TO ADOPT\n"
        "  A 'SLOW FLOW' AND FOLLOW ALL CHECKLISTS WITH *EXTREME* DILIGENCE.\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << text;
  EXPECT_EQ(text.find("AIRPORT REFERENCE DATA:"), std::string::npos);
  // An unpressurised flight 20 minutes at or above 12000 ft, as the navigation log counted it.
  vt::FirstOfficerAboard = 1;
  vt::AircraftConfig.PRESSURIZED = 0;
  // Set by hand because Capture runs only the remarks writer, which reads these totals and writes
  // no navigation log to count them again.
  vt::ReleaseState.HighMinutes = 20;
  vt::ReleaseState.HighestAltitude = 12500;
  const std::string high = Capture([&](vplat::File* t, vplat::File* h) { vt::WriteReleaseRemarks(t, h, vt::kReleaseFinal, 0); });
  // Each risk on its own line (the caution's line end is the writer's, not the risk's text).
  EXPECT_NE(high.find("\n\nFLIGHT RISKS OF NOTE:\n- CAUTION: 20 MINUTES OF FLIGHT AT OR ABOVE 12000FT.\n"
                      "- FLIGHT ABOVE 10000FT IN UNPRESSURIZED A/C.\n"),
            std::string::npos)
      << high;
  vt::ReleaseState.HighMinutes = 15;
  // Exactly 10000 ft is not above 10000 ft, so the unpressurised line must disappear.
  vt::ReleaseState.HighestAltitude = 10000;
  EXPECT_EQ(Capture([&](vplat::File* t, vplat::File* h) { vt::WriteReleaseRemarks(t, h, vt::kReleaseFinal, 0); })
                .find("UNPRESSURIZED"),
            std::string::npos);
}

TEST_F(ReleaseClosing, HighHotDepartureWithStrongWinds) {
  Flight1207();
  const int sea = Seattle();
  vt::AirportTable.Alt[sea] = 5400;  // class (5400 + 500) / 2000 = 2: high
  // Each part of the report serves one expected line: 34 C the very high temperatures, 24 knots
  // the steady wind above 20, and G35 the gusts. The lines are searched for as one string, so
  // their order counts and nothing may stand between them.
  vt::scpy(vt::DepartureMetarText, vt::kParsedMetarSize, "KSEA 111453Z 18024G35KT 10SM FEW040 34/04 A3012");
  ASSERT_EQ(vt::WriteRelease("CSC", vt::kReleaseFinal, "11", 0, 0), 1);
  const std::string text = Written("CASCADE_release_1207_KPDX.txt");
  EXPECT_NE(text.find("- KSEA: AIRPORT IS UNCONTROLLED.\n- KSEA IS A HIGH ELEVATION AIRPORT.\n- KSEA REPORTS VERY HIGH TEMPS.\n"
                      "- KSEA: REPORTING WINDS STEADY ABOVE 20 KTS. W/GUSTS.\n"),
            std::string::npos)
      << text;
}

TEST_F(ReleaseClosing, ReferenceLinksAreFilledSkippedAndEscaped) {
  Flight88();  // no alternate
  vt::scpy(vt::OptionSettings.DispatchUrls[0], vt::kDispatchUrlSize, "https://wx.example/[DEP]-[DST]");
  // Flight 88 has no alternate to put in, so this link is left out whole, not written with a gap.
  // The third link has no placeholder: its quote would end the single-quoted href and its <b>
  // would become a tag, so the HTML needs entities while the text file keeps the characters.
  vt::scpy(vt::OptionSettings.DispatchUrls[1], vt::kDispatchUrlSize, "https://wx.example/alt/[ALT]");
  vt::scpy(vt::OptionSettings.DispatchUrls[2], vt::kDispatchUrlSize, "https://x.example/?a='><b>&c");
  std::string html;
  const std::string text = Capture([&](vplat::File* t, vplat::File* h) { vt::WriteReleaseRemarks(t, h, vt::kReleaseFinal, 0); }, &html);
  EXPECT_NE(text.find("\nREFERENCE URLS FOR FLIGHT:\n\nhttps://wx.example/KSEA-KPDX\nhttps://x.example/?a='><b>&c\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("[ALT]"), std::string::npos);
  EXPECT_NE(html.find("<a href='https://wx.example/KSEA-KPDX'>https://wx.example/KSEA-KPDX</a>\n"), std::string::npos);
  EXPECT_NE(html.find("<a href='https://x.example/?a=&#39;&gt;&lt;b&gt;&amp;c'>https://x.example/?a=&#39;&gt;&lt;b&gt;&amp;c</a>\n"),
            std::string::npos)
      << html;
  EXPECT_EQ(html.find("<b>"), std::string::npos);
}

TEST_F(ReleaseClosing, MessageSectionOfAnInRelease) {
  // Replaces the administrator's build chosen in SetUp, which has no message section.
  vt::SetDeliverable(vt::Deliverable::Vcdub);
  Flight88();
  vt::ResetMessageQueueState();
  auto messages = [&](int type) {
    return Capture([&](vplat::File* t, vplat::File* h) { vt::WriteReleaseRemarks(t, h, type, 0); });
  };
  EXPECT_EQ(messages(vt::kReleaseFinal).find("DISPATCH MESSAGES RECEIVED:"), std::string::npos);
  std::string text = messages(vt::kReleaseIn);
  // With an empty queue an IN release still has the heading, and the airport section follows
  // directly.
  EXPECT_NE(text.find("\n\nDISPATCH MESSAGES RECEIVED:\n\n\nAIRPORT & RUNWAY DATA:\n"), std::string::npos) << text;
  vt::MessageQueue.Count = 1;
  vt::scpy(vt::MessageQueue.Entries[0].When, vt::kMessageWhenSize, "11-MAR-24 15:02Z");
  vt::scpy(vt::MessageQueue.Entries[0].Sender, vt::kMessageSenderSize, "DISPATCH");
  vt::scpy(vt::MessageQueue.Entries[0].Line1, vt::kMessageLineSize, "GATE C4");
  // A second line of one blank adds nothing: the expected entry ends right after GATE C4.
  vt::scpy(vt::MessageQueue.Entries[0].Line2, vt::kMessageLineSize, " ");
  text = messages(vt::kReleaseIn);
  EXPECT_NE(text.find("\n\nDISPATCH MESSAGES RECEIVED:\n  11-MAR-24 15:02Z - DISPATCH GATE C4\n"), std::string::npos) << text;
  // Not in the administrator's build.
  vt::SetDeliverable(vt::Deliverable::Administrator);
  // The message is still queued, so the build alone keeps the section out.
  EXPECT_EQ(messages(vt::kReleaseIn).find("DISPATCH MESSAGES RECEIVED:"), std::string::npos);
}

TEST_F(ReleaseClosing, NotamSection) {
  Flight1207();
  ASSERT_TRUE(ts::WriteFile(root_ + "Valtorine\\Config\\Notams_user.txt",
                            "KSEA,DEPT,*,R,RWY 16L/34R CLSD 0600-1400\n"
                            "KPDX,APCH,*,R,ILS 10R U/S\n"
                            "KPDX,ARRV,*,R,TWY C CLSD\n"
                            "KSLE,ARDP,*,R,PAPI RWY 31 U/S\n"));
  // The return value is the number of notices written, here one for KSEA, two for KPDX and one for
  // the alternate KSLE.
  const std::string text = Capture([&](vplat::File* t, vplat::File* h) { EXPECT_EQ(vt::WriteReleaseNotams(t, h, 0), 4); });
  EXPECT_EQ(text,
            "NOTAMs & Remarks:\n"
            "KSEA RWY 16L/34R CLSD 0600-1400\n"
            "KPDX ILS 10R U/S\n"
            "KPDX TWY C CLSD\n"
            "KSLE PAPI RWY 31 U/S\n"
            "\n");
  // Read before the next call, which finds no notices. The two KPDX notices are counted apart, as
  // approach and arrival.
  EXPECT_NE(std::string(vt::ReleaseSummary()).find("Dept NOTAMS=1 Apch NOTAMS=1 Arrv NOTAMS=1 "), std::string::npos);
  // A file with only a comment line gives no notices, and then even the heading is left out. The
  // changed result also shows that the file is read again on each call.
  ASSERT_TRUE(ts::WriteFile(root_ + "Valtorine\\Config\\Notams_user.txt", "; none\n"));
  EXPECT_EQ(Capture([&](vplat::File* t, vplat::File* h) { EXPECT_EQ(vt::WriteReleaseNotams(t, h, 0), 0); }), "");
}

}  // namespace
