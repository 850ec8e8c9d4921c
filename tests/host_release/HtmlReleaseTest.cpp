// The HTML release read by a real HTML parser (libxml2): the document is well formed, its text is
// the text release exactly (so every escaped character comes back as written), every section is
// there, and outside text such as "<TEST&GO>" in a METAR or "Books & <Maps>" in a manifest stays
// text instead of becoming markup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Papers/Kneeboard.h"
#include "SimLink/SimState.h"
#include "WorldData/BlockTimes.h"
#include "tests/Planning/ReleaseFlights.h"

#if defined(VALTORINE_HAVE_LIBXML2)
#include <libxml/HTMLparser.h>
#include <libxml/tree.h>
#endif

namespace {

using plantest::ReleaseWorld;

#if defined(VALTORINE_HAVE_LIBXML2)

// What one parse yields. Walk overwrites preText at each PRE element it meets, so with several of
// them the last would win; that is why the tests look at preCount as well as at the text.
struct ParseResult {
  int errors = 0;
  std::vector<std::string> elements;  // every element name met, in document order
  std::string preText;                // the text of the PRE element
  int preCount = 0;
};

// The context is the ParseResult that Parse registers with the handler. Warnings rank below
// XML_ERR_ERROR and are passed over; errors and fatal errors add one each.
void CountError(void* context, xmlErrorPtr error) {
  if (error && error->level >= XML_ERR_ERROR) ++static_cast<ParseResult*>(context)->errors;
}

// Siblings are taken by the loop and children by the recursion, parent first, which gives document
// order. Text and comment nodes are skipped, and a null node, as below a leaf, ends the call at
// once.
void Walk(xmlNodePtr node, ParseResult* out) {
  for (; node; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    const std::string name = reinterpret_cast<const char*>(node->name);
    out->elements.push_back(name);
    if (name == "pre") {
      ++out->preCount;
      // The content comes back as one string with the entities resolved, so "&lt;" is "<" again.
      // It is a copy that the caller owns and must give back through xmlFree.
      xmlChar* text = xmlNodeGetContent(node);
      out->preText = reinterpret_cast<const char*>(text);
      xmlFree(text);
    }
    Walk(node->children, out);
  }
}

ParseResult Parse(const std::string& html) {
  ParseResult result;
  // The handler is library state and keeps a pointer to this local result, so it must be taken off
  // again before the function returns, on the failure path too.
  xmlSetStructuredErrorFunc(&result, CountError);
  htmlDocPtr doc = htmlReadMemory(html.data(), static_cast<int>(html.size()), "Latest_DispatchRelease.htm", nullptr,
                                  HTML_PARSE_NONET);
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  if (!doc) {
    // Without a tree there is nothing to walk. The high count makes a test that expects 0 errors
    // fail instead of comparing an empty result.
    result.errors = 1000;
    return result;
  }
  Walk(xmlDocGetRootElement(doc), &result);
  // Walk has copied names and text into strings, so nothing in the result points into the tree
  // when it is freed.
  xmlFreeDoc(doc);
  std::string text;
  for (char c : result.preText)
    if (c != '\r') text += c;
  // A single line feed is taken off, so a text that itself starts with a blank line keeps it:
  // "\n\nX" becomes "\nX".
  if (!text.empty() && text[0] == '\n') text.erase(0, 1);  // the line end right after <PRE>
  while (!text.empty() && text.back() == ' ') text.pop_back();  // the indent of </PRE>
  result.preText = text;
  return result;
}

TEST_F(ReleaseWorld, HtmlReleaseWithAlternateIsWellFormed) {
  Flight1207();
  // The steps below read the files this call writes, so a failure stops the test here.
  ASSERT_EQ(vt::WriteRelease("CSC", vt::kReleaseFinal, "11", 0, 0), 1);
  const ParseResult r = Parse(ts::ReadFile(Manifests() + "Latest_DispatchRelease.htm"));
  EXPECT_EQ(r.errors, 0);
  EXPECT_EQ(r.preCount, 1);
  EXPECT_EQ(r.elements.front(), "html");
  EXPECT_EQ(r.preText, Written("CASCADE_release_1207_KPDX.txt"));
  // The comparison above would also hold if both files lacked a section, so the headings are
  // looked for by themselves.
  for (const char* section : {"DISPATCH RELEASE", "FLIGHT 1207 ", "AIRCRAFT ", "CREW INFORMATION:", "FUEL CALCULATION",
                              "WEATHER INFORMATION:", "* METARs", "* Weather Aloft", "* TAFs", "FLIGHT PLAN:",
                              "TOTAL DISTANCE", "* ATS Routing", "LOAD MANIFEST:", "* B737 Load Plan", "* Load Summary"})
    EXPECT_NE(r.preText.find(section), std::string::npos) << section;
  // Outside text came through as text.
  EXPECT_NE(r.preText.find("<TEST&GO>"), std::string::npos);
  EXPECT_NE(r.preText.find("Books & <Maps>"), std::string::npos);
  EXPECT_NE(r.preText.find("SAM O'NEIL"), std::string::npos);
  // The parser gives HTML element names in lower case, so an unescaped "<Maps>" would turn up here
  // as "maps" and "<TEST&GO>" as "test".
  for (const std::string& e : r.elements) EXPECT_TRUE(e != "maps" && e != "test") << e;
}

TEST_F(ReleaseWorld, HtmlPreliminaryReleaseIsWellFormed) {
  Flight88();
  vt::OptionSettings.DISPATCH_IN_DAYTIME_COLORS = 0;
  ASSERT_EQ(vt::WriteRelease("CSC", vt::kReleasePreliminary, "R-G", 0, 0), 1);
  // The raw page is kept because the colours stand in the markup, which ParseResult does not hold.
  const std::string html = ts::ReadFile(Manifests() + "Latest_DispatchRelease.htm");
  EXPECT_NE(html.find("background-color: #444444; color: #C0C0C0;"), std::string::npos);  // night colours
  const ParseResult r = Parse(html);
  EXPECT_EQ(r.errors, 0);
  EXPECT_EQ(r.preText, Written("CASCADE_release_88_2_KPDX_preliminary.txt"));
  for (const char* section : {"P R E L I M I N A R Y", "FUEL CALCULATION", "KPDX Winds Aloft not available",
                              "FLIGHT PLAN:", "* ATS Routing"})
    EXPECT_NE(r.preText.find(section), std::string::npos) << section;
}

TEST_F(ReleaseWorld, KneeboardPageIsWellFormedAndHoldsTheReleaseAsText) {
  Flight1207();
  vt::OptionSettings.KNEEBOARD = 1;
  vt::SimulatorKind = vt::SimulatorKindRec{};
  ASSERT_EQ(vplat::FolderCreateAll((root_ + "UIres").c_str()), 0);
  ASSERT_EQ(vt::WriteRelease("CSC", vt::kReleaseFinal, "11", 0, 0), 1);
  // The copy follows the written release, and the page must then hold the same text as the release
  // file.
  ASSERT_EQ(vt::CopyReleaseToKneeboard("CSC", 0, "11"), 1);
  const ParseResult r = Parse(ts::ReadFile(root_ + "UIres\\nobrief.htm"));
  EXPECT_EQ(r.errors, 0);
  EXPECT_EQ(r.preCount, 1);
  EXPECT_EQ(r.preText, Written("CASCADE_release_1207_KPDX.txt"));
  EXPECT_NE(r.preText.find("<TEST&GO>"), std::string::npos);
  for (const std::string& e : r.elements) EXPECT_TRUE(e != "maps" && e != "test") << e;
}

// A cold, snowy priority departure with designated de-icing pads and an on-stand rule: the
// remarks and risks of the HTML copy, read by the parser, are the hand-written section.
TEST_F(ReleaseWorld, HtmlRemarksOfAColdPriorityFlight) {
  Flight1207();
  vt::OptionSettings.WRITE_SCENERY_DATA_TO_RELEASE = 0;
  vt::CurrentFlight.SpecialLoad = 1;
  vt::CurrentFlight.Service = 1;
  vt::AircraftConfig.VOLUMECLASS = 3;
  vt::AircraftConfig.ATTENDANTS = 2;
  vt::AircraftConfig.SERVICEAGL = 25000;
  vt::ServiceMinutes = 12.5;
  // The report has what the remarks react to: light snow (-SN) at a temperature of minus 2 with a
  // dew point of minus 4 (M02/M04).
  vt::scpy(vt::DepartureMetarText, vt::kParsedMetarSize, "KSEA 111453Z 18008KT 2SM -SN BR OVC012 M02/M04 A3012");
  ASSERT_TRUE(ts::WriteFile(root_ + "Valtorine\\Config\\DDF_user.txt",
                            "KSEA,,,47.44,-122.30,160,60,0,NORTH,North pad\n"
                            "KSEA,,,47.45,-122.31,160,60,0,SOUTH,South pad\n"
                            "KSEA,,,47.46,-122.32,160,10,0,SMALL,Light aircraft pad\n"));
  ASSERT_TRUE(ts::WriteFile(root_ + "Valtorine\\Config\\DeIce.cfg", "KSEA,1,2,C\n"));
  ASSERT_EQ(vt::WriteRelease("CSC", vt::kReleaseFinal, "11", 0, 0), 1);
  // ServiceMinutes is a global of the library; it goes back to 0 once the release is written,
  // before an assertion can end the test.
  vt::ServiceMinutes = 0;
  const ParseResult r = Parse(ts::ReadFile(Manifests() + "Latest_DispatchRelease.htm"));
  EXPECT_EQ(r.errors, 0);
  EXPECT_EQ(r.preText, Written("CASCADE_release_1207_KPDX.txt"));
  const size_t from = r.preText.find("REMARKS:\n");
  const size_t to = r.preText.find("\n\n\nAIRPORT & RUNWAY DATA:");
  // Both positions are checked before the cut, since substr throws when it starts at npos.
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  // The end marker starts with three line feeds and the cut keeps the first, so the section ends
  // in one line end. With from 100 and to 400 it takes 301 characters, 100 to 400.
  EXPECT_EQ(r.preText.substr(from, to + 1 - from), Golden("remarks_1207_cold_priority.txt"));
}

#else

// Keeps a visible entry in the test list when libxml2 is not there, reported as skipped instead of
// silently absent.
TEST(HtmlRelease, NeedsLibxml2) { GTEST_SKIP() << "libxml2 was not found: the HTML release is not parsed"; }

#endif

}  // namespace
