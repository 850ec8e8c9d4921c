// Airport suitability: the issue lines of a pair, the customs check and its texts, the alternate of
// a leg and the airport to divert to.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "Weather/Alternates.h"
#include "Weather/WeatherSources.h"
#include "Monitor/Exits.h"
#include "tests/Airports/AirportFixture.h"

namespace airtest {
namespace {

using vt::AirportTable;

// Load fills the airport table from a hand-made list and Issues asks IAA about a pair by ident.
// Tests that call CC or CustomsNotes directly pass 0 and 1 instead, the places of the two airports
// in the list given to Load, so the order of that list matters.
class SuitabilityTest : public AirportFixture {
 protected:
  // Loads the airports (all of them: the aircraft has no range limit) and returns the issue text
  // of the pair dep -> dest.
  std::string Issues(const char* dep, const char* dest, int scheduled = 0, int* customs = nullptr) {
    // The marker shows whether IAA wrote to the buffer at all: an examined pair without objections
    // comes back as an empty text, while a pair that is not examined leaves "untouched" standing.
    char text[vt::kIssueTextSize] = "untouched";
    vt::IAA(Index(dep), Index(dest), -1, text, sizeof text, customs, scheduled);
    return text;
  }
  // Replaces the table, so a test can call it again for each case. The reset has to come before
  // the load, or airports of the case before could stay and shift the indexes. It returns void
  // because ASSERT_EQ needs that.
  void Load(const std::vector<Apt>& airports) {
    WriteAirports(airports);
    vt::ResetAirportState();
    AircraftAt(40.0, -100.0, true);
    ASSERT_EQ(vt::LoadAirportsNearAircraft(), 1);
  }
};

Apt Plain(const char* icao, double lat = 40.0, double lon = -100.0) { return At(icao, lat, lon); }

// ---- issue lines ---------------------------------------------------------------------------------

TEST_F(SuitabilityTest, IssueLinesOfTheAirlineRules) {
  // needCt runs from 0 to 3 and military from 0 to 2, so these are modes and not switches. engine
  // 1 stands for a jet and 5 for a turboprop, which matters in the rows where needCt is 1.
  struct Case {
    const char* what;
    Apt dep, dest;
    int needCt, needIls, military, numeric, engine, glideslope;
    const char* issues;
  };
  Apt noTower = Plain("KDST");
  noTower.tower = 0;
  Apt localizer = Plain("KDST");
  localizer.ils = 1;
  Apt military = Plain("KMIL");
  military.military = 1;
  Apt civilDest = Plain("KDST");
  Apt numeric = Plain("K2S4");
  // The ident in the text is that of the airport at fault, not always the destination: with
  // military 0 a flight from KMIL to KDST is refused with a line about KMIL. With military 2 the
  // same flight is refused with a line about KDST, while KDEP to KMIL passes, since that mode does
  // not object to a civil departure.
  const Case cases[] = {
      {"nothing to say", Plain("KDEP"), Plain("KDST"), 0, 0, 0, 0, 1, 0, ""},
      {"jets need a tower, a turboprop does not", Plain("KDEP"), noTower, 1, 0, 0, 0, 5, 0, ""},
      {"jets need a tower", Plain("KDEP"), noTower, 1, 0, 0, 0, 1, 0, "KDST - No control tower available.\n"},
      {"every aircraft needs a tower", Plain("KDEP"), noTower, 2, 0, 0, 0, 5, 0, "KDST - No control tower available.\n"},
      {"a tower rule of 3 is never met", Plain("KDEP"), Plain("KDST"), 3, 0, 0, 0, 1, 0,
       "KDST - No control tower available.\n"},
      {"a localizer is an ILS", Plain("KDEP"), localizer, 0, 1, 0, 0, 1, 0, ""},
      {"unless the glideslope is required", Plain("KDEP"), localizer, 0, 1, 0, 0, 1, 1, "KDST - No ILS available.\n"},
      {"a military departure refuses every destination", military, Plain("KDST"), 0, 0, 0, 0, 1, 0,
       "KMIL - Cannot use military airport.\n"},
      {"military allowed", military, Plain("KDST"), 0, 0, 1, 0, 1, 0, ""},
      {"only military airports: the destination", military, civilDest, 0, 0, 2, 0, 1, 0,
       "KDST - Not a military airport.\n"},
      {"only military airports: not said of a departure", Plain("KDEP"), military, 0, 0, 2, 0, 1, 0, ""},
      {"numeric idents refused", Plain("KDEP"), numeric, 0, 0, 0, 0, 1, 0, "K2S4 - Cannot use numeric airport.\n"},
      {"numeric idents allowed", Plain("KDEP"), numeric, 0, 0, 0, 1, 1, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load({c.dep, c.dest});
    // All six settings are written for each row. Leaving one out would let the value of the row
    // before decide, for example the tower rule of 3.
    vt::AirlineConfig.NEEDCT = c.needCt;
    vt::AirlineConfig.NEEDILS = c.needIls;
    vt::AirlineConfig.MILITARY = c.military;
    vt::AirlineConfig.NUMERIC = c.numeric;
    vt::AircraftConfig.SimEngineType = c.engine;
    vt::OptionSettings.REQUIRE_GLIDESLOPE_FOR_ILS = c.glideslope;
    EXPECT_EQ(Issues(c.dep.icao.c_str(), c.dest.icao.c_str()), c.issues);
  }
}

TEST_F(SuitabilityTest, IssueLinesOfTheAirportAndItsRunways) {
  // status is a set of bits: 1 abandoned, 2 temporarily closed, 4 slippery. 6 is therefore closed
  // and slippery and must still give the closure line, while 4 alone gives none.
  struct Case {
    const char* what;
    int status, priv, surface, rwy, hardRwy, respectClosed, respectPrivate, enforceLength, scheduled;
    const char* issues;
  };
  // The last two rows turn on the required length of 6000. A runway of 5000 fails; 5800 is short
  // of 6000 too, yet passes because the flight is scheduled: at the default schedule factor of 95
  // percent, 6000 becomes 5700.
  const Case cases[] = {
      {"abandoned but not respected", 1, 0, 0, 8000, 8000, 0, 0, 0, 0, ""},
      {"abandoned", 1, 0, 0, 8000, 8000, 1, 0, 0, 0, "KDST - Airport is abandoned.\n"},
      {"closed", 2, 0, 0, 8000, 8000, 1, 0, 0, 0, "KDST - Airport is temporarily closed.\n"},
      // The slippery mark set by an exception does not hide the closure.
      {"closed and slippery", 6, 0, 0, 8000, 8000, 1, 0, 0, 0, "KDST - Airport is temporarily closed.\n"},
      {"slippery alone", 4, 0, 0, 8000, 8000, 1, 0, 0, 0, ""},
      {"private", 0, 1, 0, 8000, 8000, 0, 1, 0, 0, "KDST - Cannot land at private airport.\n"},
      {"water for wheels", 0, 0, 2, 8000, 0, 0, 0, 0, 0, "KDST - Runway surface not appropriate: Water.\n"},
      {"too short, not enforced", 0, 0, 0, 5000, 5000, 0, 0, 0, 0, ""},
      {"too short", 0, 0, 0, 5000, 5000, 0, 0, 1, 0,
       "KDST - Runways appear too short: 5000 for this aircraft's requirements: 6000.\n"},
      {"long enough for a scheduled flight", 0, 0, 0, 5800, 5800, 0, 0, 1, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Apt dest = Plain("KDST");
    dest.status = c.status;
    dest.priv = c.priv;
    dest.surface = c.surface;
    dest.rwy = c.rwy;
    dest.hardRwy = c.hardRwy;
    Load({Plain("KDEP"), dest});
    vt::OptionSettings.RESPECT_CLOSED_AIRFIELDS = c.respectClosed;
    vt::OptionSettings.RESPECT_PRIVATE_AIRFIELDS = c.respectPrivate;
    vt::OptionSettings.ENFORCE_DEST_RUNWAY_LENGTH = c.enforceLength;
    EXPECT_EQ(Issues("KDEP", "KDST", c.scheduled), c.issues);
  }
}

TEST_F(SuitabilityTest, PairsAreExaminedOnlyWhenTheyArePairs) {
  Apt privateField = Plain("KPRV");
  privateField.priv = 1;
  Load({Plain("KDEP"), privateField, Plain("KDVX")});
  vt::OptionSettings.RESPECT_PRIVATE_AIRFIELDS = 1;
  // Equal indexes end the check before the buffer is written, which is why the marker survives
  // here.
  EXPECT_EQ(Issues("KDEP", "KDEP"), "untouched");  // departure equals destination
  char text[vt::kIssueTextSize] = "x";
  vt::IAA(Index("KDEP"), -1, Index("KPRV"), text, sizeof text, nullptr, 0);
  EXPECT_STREQ(text, "KPRV - Cannot divert to private airport.\n");
  // The buffer still holds the KPRV line of the call before, so the empty text shows that IAA
  // clears it for a pair it does examine.
  vt::IAA(Index("KPRV"), -1, Index("KDVX"), text, sizeof text, nullptr, 0);
  EXPECT_STREQ(text, "");  // from a private field anywhere
  vt::IAA(-1, Index("KDVX"), -1, text, sizeof text, nullptr, 0);
  EXPECT_STREQ(text, "");  // no departure and no diversion: nothing is examined
  // The lines of a refused pair go into the log under "IAA()".
  Issues("KDEP", "KPRV");
  EXPECT_TRUE(LoggedStarting("IAA()"));
}

TEST_F(SuitabilityTest, RequiredRunwayLength) {
  // The larger of the aircraft's own figure and the simulator's counts: 5500 over 5000 for
  // takeoff, 4000 over 3000 for landing. If both are 0 the general minimum is used, here 6000. A
  // general value of 0 or -1 counts as missing too, and the size class decides: 1750 for class 0
  // and 7000 for class 3.
  const struct {
    int takeoff, landing, simTakeoff, simLanding, general, sizeClass, forLanding, expected;
  } cases[] = {
      {5000, 4000, 5500, 3000, 6000, 3, 0, 5500}, {5000, 4000, 5500, 3000, 6000, 3, 1, 4000},
      {0, 0, 0, 0, 6000, 3, 0, 6000},              {0, 0, 0, 0, -1, 3, 1, 7000},
      {0, 0, 0, 0, 0, 0, 0, 1750},
  };
  for (const auto& c : cases) {
    vt::AircraftConfig.MIN_RUNWAY_TAKEOFF = c.takeoff;
    vt::AircraftConfig.MIN_RUNWAY_LANDING = c.landing;
    vt::AircraftConfig.SimMinRunwayTakeoff = c.simTakeoff;
    vt::AircraftConfig.SimMinRunwayLanding = c.simLanding;
    vt::AircraftConfig.MINRUNWAY = c.general;
    vt::AircraftConfig.VOLUMECLASS = c.sizeClass;
    EXPECT_EQ(vt::RequiredRunwayLength(c.forLanding), c.expected);
  }
}

// ---- customs ------------------------------------------------------------------------------------

TEST_F(SuitabilityTest, CustomsOfAPair) {
  // d and a are the customs words of departure and destination. Bit 8 marks a word that is filled
  // in, 1 is passenger service, 2 cargo and 4 live cargo, so 15 is full service and 9 lacks both
  // kinds of cargo. With 0x8000 set, the low part is not a set of bits but the number of people
  // customs can handle.
  struct Case {
    const char* what;
    const char* depCountry;
    const char* destCountry;
    int d, a, pax, cargo, live, diversion, scheduled;
    int expected;
  };
  // A result of 0 means that customs play no part, and 8 that nothing stands against the flight.
  // In a refusal 0x10 points at the departure, 0x20 at the destination, and 1, 2 or 4 name the
  // missing service: 0x21 is no passenger customs at the destination. A capacity of 60 gives
  // 0x8000 for 80 passengers but -60 for 50, so a negative value is a limit that was kept, not an
  // error.
  const Case cases[] = {
      {"domestic", "United States", "United States", 0, 8, 10, 0, 0, 0, 1, 0},
      {"full service at both", "United States", "Canada", 15, 15, 10, 0, 0, 0, 1, 8},
      {"no word at either", "United States", "Canada", 0, 0, 10, 0, 0, 0, 1, 8},
      {"no passenger customs at the destination", "United States", "Canada", 15, 8, 10, 0, 0, 0, 1, 0x21},
      {"no passenger customs at the departure", "United States", "Canada", 8 | 2, 15, 10, 0, 0, 0, 1, 0x11},
      {"no cargo customs at the destination", "United States", "Canada", 15, 9, 0, 1, 0, 0, 1, 0x22},
      {"the departure's missing cargo service excused", "United States", "Canada", 8 | 0x2000, 11, 0, 1, 0, 0, 1, 8},
      {"no live-cargo customs", "United States", "Canada", 15, 11, 0, 0, 1, 0, 1, 0x24},
      {"restriction for unscheduled flights", "United States", "Canada", 15, 0x400 | 15, 10, 0, 0, 0, 0, 0x820},
      {"restriction for scheduled flights", "United States", "Canada", 15, 0x800 | 15, 10, 0, 0, 0, 1, 0x420},
      {"no restriction for a diversion", "United States", "Canada", 15, 0x1000 | 0x800 | 15, 10, 0, 0, 1, 1, 8},
      {"limited capacity exceeded", "United States", "Canada", 15, 0x8000 + 60, 80, 0, 0, 0, 1, 0x8000},
      {"limited capacity", "United States", "Canada", 15, 0x8000 + 60, 50, 0, 0, 0, 1, -60},
  };
  vt::OptionSettings.RESPECT_CUSTOMS = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Apt dep = Plain("KDEP");
    dep.country = c.depCountry;
    dep.customs = c.d;
    Apt dest = Plain("CDST");
    dest.country = c.destCountry;
    dest.customs = c.a;
    Load({dep, dest});
    EXPECT_EQ(vt::CC(0, 1, c.pax, c.cargo, c.live, c.diversion, c.scheduled), c.expected);
  }
  EXPECT_EQ(vt::CC(-1, 1, 10, 0, 0, 0, 1), 0);
  vt::OptionSettings.RESPECT_CUSTOMS = 0;
  // The airports of the last row are still loaded, with a capacity of 60, so 80 passengers would
  // give 0x8000 if customs were respected. The 0 comes from the option alone.
  EXPECT_EQ(vt::CC(0, 1, 80, 0, 0, 0, 1), 0);
}

TEST_F(SuitabilityTest, CustomsExceptionsAndPreclearance) {
  vt::OptionSettings.RESPECT_CUSTOMS = 1;
  Apt dep = Plain("CYVR");
  dep.country = "Canada";
  dep.customs = 15;
  Apt dest = Plain("KDST");
  dest.customs = 8;
  Load({dep, dest});
  EXPECT_EQ(vt::CC(0, 1, 10, 0, 0, 0, 1), 0x21);
  vt::scpy(vt::CustomsLists.Preclearance[20], vt::kCustomsPreclearanceSize, "CYVR=United States");
  vt::CustomsLists.PreclearanceCount = 21;
  EXPECT_EQ(vt::CC(0, 1, 10, 0, 0, 0, 1), 0);
  // The preclearance entry has to be out of the way before the exception is tried; otherwise the 0
  // below could come from either list.
  vt::ResetAirportSuitabilityState();
  vt::scpy(vt::CustomsLists.Exception[605], vt::kCustomsExceptionSize, "Canada=United States");
  EXPECT_EQ(vt::CC(0, 1, 10, 0, 0, 0, 1), 0);  // all 606 exception entries are searched
}

TEST_F(SuitabilityTest, CustomsNotesForTheReleaseAndForSuitability) {
  vt::OptionSettings.RESPECT_CUSTOMS = 1;
  // The advice on processing time and capacity is written only for the release, when
  // forSuitability is 0. The result says nothing of a refusal: it is 0 for a missing service as
  // well and non-zero only for a capacity, so a caller that cares must look at the text.
  const struct {
    int a;
    int forSuitability;
    const char* text;
    int result;
  } cases[] = {
      {9, 0, "- CDST: ALLOW TIME FOR CUSTOMS PROCESSING ON ARRIVAL.\n", 0},
      {9, 1, "", 0},
      {8 | 4 | 2, 1, "CDST - No Customs service for passengers.\n", 0},
      {0x800 | 15, 0, "CDST - No Customs service for unscheduled flights.\n", 0},
      {0x8000 + 60, 0,
       "- CDST: ALLOW TIME FOR CUSTOMS PROCESSING ON ARRIVAL.\n        CUSTOMS CAN PROCESS 60 PAX & CREW AT MOST.\n", -60},
      {0x8000 + 60, 1, "", -60},
  };
  for (const auto& c : cases) {
    Apt dep = Plain("KDEP");
    dep.customs = 15;
    Apt dest = Plain("CDST");
    dest.country = "Canada";
    dest.customs = c.a;
    Load({dep, dest});
    char text[vt::kIssueTextSize] = "";
    EXPECT_EQ(vt::CustomsNotes(0, 1, c.forSuitability, text, sizeof text, 0, 1), c.result) << c.a;
    EXPECT_STREQ(text, c.text) << c.a;
  }
  // IAA hands the capacity on.
  int customs = 0;
  // This call uses the pair that the loop loaded last, the destination with capacity 60. A
  // different row at the end of the table would change the values expected here.
  EXPECT_EQ(Issues("KDEP", "CDST", 1, &customs), "");
  EXPECT_EQ(customs, -60);
}

// ---- alternates ---------------------------------------------------------------------------------

// A destination at 40N 100W and airports east of it, in table order at about 200, 100, 150, 50 and
// 30 NM; the one at 50 NM has no tower.
std::vector<Apt> AlternateField() {
  Apt dep = Plain("KDEP", 40.0, -105.0);
  Apt dest = Plain("KDST", 40.0, -100.0);
  // 60 NM are one degree of latitude, and at 40N a degree of longitude is about 0.766 of that. 200
  // NM therefore become 200 / 60 / 0.766, about 4.35 degrees, and KTWO lies near 95.65W.
  Apt a200 = Plain("KTWO", 40.0, -100.0 + 200.0 / 60.0 / 0.766);
  Apt a100 = Plain("KONE", 40.0, -100.0 + 100.0 / 60.0 / 0.766);
  Apt a150 = Plain("KOHF", 40.0, -100.0 + 150.0 / 60.0 / 0.766);
  Apt a50 = Plain("KFIF", 40.0, -100.0 + 50.0 / 60.0 / 0.766);
  a50.tower = 0;
  // 30 NM is inside the 40 NM that an alternate has to be away from the destination, so KTHR is
  // not picked although it is the nearest of all.
  Apt a30 = Plain("KTHR", 40.0, -100.0 + 30.0 / 60.0 / 0.766);
  return {dep, dest, a200, a100, a150, a50, a30};
}

TEST_F(SuitabilityTest, AlternateFromTheNearestAirports) {
  // Without lists and without usable weather the third pass decides: the nearest candidate that
  // the airline's rules allow. The candidates come nearer and nearer in table order (200, 100, 50).
  const struct {
    // With needCt 0 the nearest candidate wins, KFIF at 50 NM. With 2 it is refused for its
    // missing tower and KONE at 100 NM follows; KTWO stands earlier in the table but is farther.
    int needCt;
    const char* alternate;
  } cases[] = {{0, "KFIF"}, {2, "KONE"}};
  for (const auto& c : cases) {
    Load(AlternateField());
    vt::AirlineConfig.NEEDCT = c.needCt;
    int alt = vt::PickAlternate(Index("KDEP"), Index("KDST"));
    ASSERT_GE(alt, 0);
    EXPECT_STREQ(AirportTable.Icao[alt], c.alternate);
    EXPECT_EQ(vt::AirlineConfig.NEEDCT, c.needCt);  // the rules are back as they were
    EXPECT_EQ(vt::AirlineConfig.NEEDILS, 0);
    EXPECT_EQ(vt::OptionSettings.DISABLE_LOG_WX, 0);
    EXPECT_EQ(vt::ProfileSettings.MetarSource, 0);
  }
  EXPECT_TRUE(Logged("Airline Alternate list not found."));
  EXPECT_TRUE(Logged("Preferred Alternate list not found."));
}

// An airport east of the destination (40N 100W) at about the given distance.
Apt East(const char* icao, double nm) { return Plain(icao, 40.0, -100.0 + nm / 60.0 / 0.766); }

TEST_F(SuitabilityTest, ARefusedNearAirportHidesNoFartherOne) {
  // The result is the nearest airport in range that passes, wherever the table puts it.
  Apt closed = East("KCLO", 41.5);
  closed.status = 2;
  Apt military = East("KMIL", 50);
  military.military = 1;
  const Apt dep = Plain("KDEP", 40.0, -105.0), dest = Plain("KDST");
  // The second row is the telling one: 80 NM passes first, then the military field at 50 NM is
  // refused, then 60 NM passes. A search that remembered the nearest distance seen, refused or
  // not, would skip KSIX because 60 is more than 50.
  const struct {
    const char* what;
    std::vector<Apt> field;
    const char* alternate;
  } cases[] = {
      {"closed at 41 NM, then usable at 80 NM", {dep, dest, closed, East("KEIG", 80)}, "KEIG"},
      {"usable at 80 NM, refused at 50 NM, usable at 60 NM", {dep, dest, East("KEIG", 80), military, East("KSIX", 60)},
       "KSIX"},
  };
  vt::OptionSettings.RESPECT_CLOSED_AIRFIELDS = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Load(c.field);
    const int alt = vt::PickAlternate(Index("KDEP"), Index("KDST"));
    ASSERT_GE(alt, 0);
    EXPECT_STREQ(AirportTable.Icao[alt], c.alternate);
  }
  EXPECT_GE(AirportTable.Distance[Index("KMIL")], 40);
  // KCLO is only in the first field, and the table now holds the second, so the first is loaded
  // and searched again before its distance is read.
  Load(cases[0].field);
  vt::PickAlternate(Index("KDEP"), Index("KDST"));
  EXPECT_GE(AirportTable.Distance[Index("KCLO")], 40);  // the closed field is a candidate, and refused
}

// An alternate's customs capacity takes the people aboard: the passengers, the cockpit crew and,
// while passengers fly, the attendants.
TEST_F(SuitabilityTest, AnAlternatesCustomsCapacityCountsPassengersAndCrew) {
  vt::OptionSettings.RESPECT_CUSTOMS = 1;
  Apt dep = Plain("KDEP", 40.0, -105.0);
  dep.country = "United States";
  dep.customs = 15;
  Apt dest = Plain("CDST");
  dest.country = "Canada";
  dest.customs = 15;
  Apt small = East("CCAP", 50);
  small.country = "Canada";
  small.customs = 0x8000 + 3;
  Apt large = East("CFAR", 80);
  large.country = "Canada";
  large.customs = 15;
  const struct {
    // CCAP can process three people. 2 passengers, the pilot and a copilot are 4, so the choice
    // moves on to CFAR; 1 passenger, the pilot and 2 attendants are 4 as well. 1 passenger, the
    // pilot and 1 attendant are 3, which exactly fills the capacity and is still accepted.
    int passengers, copilot, attendants;
    const char* alternate;
  } cases[] = {{2, 1, 0, "CFAR"}, {1, 0, 0, "CCAP"}, {1, 0, 1, "CCAP"}, {1, 0, 2, "CFAR"}, {2, 0, 0, "CCAP"}};
  for (const auto& c : cases) {
    Load({dep, dest, small, large});
    vt::CurrentFlight.Passengers = c.passengers;
    vt::AircraftConfig.COPILOT = c.copilot;
    vt::AircraftConfig.ATTENDANTS = c.attendants;
    EXPECT_EQ(vt::CurrentFlightPaxAndCrew(), c.passengers + 1 + c.copilot + c.attendants);
    const int alt = vt::PickAlternate(Index("KDEP"), Index("CDST"));
    ASSERT_GE(alt, 0) << c.passengers << " " << c.copilot << " " << c.attendants;
    EXPECT_STREQ(AirportTable.Icao[alt], c.alternate) << c.passengers << " " << c.copilot << " " << c.attendants;
  }
  vt::CurrentFlight.Passengers = 0;
  vt::AircraftConfig.COPILOT = vt::AircraftConfig.ATTENDANTS = 0;
  vt::OptionSettings.RESPECT_CUSTOMS = 0;
}

TEST_F(SuitabilityTest, PastTheCandidateLimitTheNearestAreKept) {
  // More airports in range than the candidates hold, farthest first in the table and the nearest
  // of all last: it is still the alternate.
  std::vector<Apt> field = {Plain("KDEP", 40.0, -105.0), Plain("KDST")};
  const int many = vt::kMaxAlternateCandidates + 100;
  for (int k = 0; k < many; ++k) {
    char icao[8];
    // Counts in base 26 with the letters A to Z: k = 27 gives QABB. The leading Q keeps these
    // idents apart from the K idents of the test.
    std::snprintf(icao, sizeof icao, "Q%c%c%c", 'A' + k / 676 % 26, 'A' + k / 26 % 26, 'A' + k % 26);
    const double nm = 280.0 - 220.0 * k / many;  // 280 NM down to 60 NM
    const double bearing = (k % 36) * 10.0 * 3.14159265358979 / 180.0;
    field.push_back(
        Plain(icao, 40.0 + nm / 60.0 * std::cos(bearing), -100.0 + nm / 60.0 / 0.766 * std::sin(bearing)));
  }
  field.push_back(East("KNEA", 45));
  Load(field);
  // The departure, the destination and KNEA make up the 3. The count proves that the table took
  // them all, so airports are dropped only later, among the candidates.
  ASSERT_EQ(AirportTable.Count, many + 3);
  const int alt = vt::PickAlternate(Index("KDEP"), Index("KDST"));
  ASSERT_GE(alt, 0);
  EXPECT_STREQ(AirportTable.Icao[alt], "KNEA");
}

TEST_F(SuitabilityTest, AlternateRangeFromTheReserveMinutes) {
  Load(AlternateField());
  // 45 minutes at 120 kt: trunc(45 x 85 / 60 x 120 / 100 + 0.5) = 77 NM; only the 50 NM airport.
  vt::AircraftConfig.CRUISESPEED = 120;
  EXPECT_STREQ(AirportTable.Icao[vt::PickAlternate(Index("KDEP"), Index("KDST"))], "KFIF");
  // A range of 40 NM or less leaves nothing.
  vt::AircraftConfig.CRUISESPEED = 60;
  // At 60 kt the same sum gives trunc(63.75 x 0.6 + 0.5) = 38 NM, below the 40 NM minimum, so no
  // distance can satisfy both limits.
  EXPECT_EQ(vt::PickAlternate(Index("KDEP"), Index("KDST")), vt::kNoAirport);
  EXPECT_EQ(vt::PickAlternate(-1, Index("KDST")), vt::kNoAirport);
  EXPECT_EQ(vt::PickAlternate(Index("KDEP"), AirportTable.Count), vt::kNoAirport);
}

TEST_F(SuitabilityTest, AlternateAroundTheDestinationWhenNoneIsLoaded) {
  WriteAirports(AlternateField());
  // Only the leg's two airports are in the table: the area load around the destination adds the rest.
  const int dep = vt::FindAirport("KDEP");
  const int dest = vt::FindAirport("KDST");
  ASSERT_EQ(AirportTable.Count, 2);
  vt::HeldAirport = vt::AirportRecord{};
  vt::HoldAirport(dest);
  int alt = vt::PickAlternate(dep, dest);
  ASSERT_GE(alt, 0);
  EXPECT_STREQ(AirportTable.Icao[alt], "KFIF");
  EXPECT_TRUE(LoggedStarting("LSA: "));
}

TEST_F(SuitabilityTest, AlternateFromTheListedAlternates) {
  std::vector<Apt> field = AlternateField();
  Apt privateField = Plain("KPRV", 40.0, -99.5);
  privateField.priv = 1;
  field.push_back(privateField);
  Load(field);
  vt::OptionSettings.RESPECT_PRIVATE_AIRFIELDS = 1;
  vt::scpy(vt::AirlineCode, vt::kAirlineCodeSize, "TST");
  vt::scpy(vt::CurrentFlight.Dep, sizeof vt::CurrentFlight.Dep, "KDEP");
  vt::scpy(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KDST");
  // The list for KDST is split at blanks and commas. KNONE is no known airport and KDEP is the
  // departure, so KPRV, KOHF and KTWO are left. KPRV is then refused as private, and KOHF wins
  // over nearer airports that are not listed.
  ASSERT_TRUE(ts::WriteFile(root_ + "Valtorine\\Airlines\\TST_Alternates.txt",
                            "; alternates by airport\nkdst KTHR\nKDST KPRV,KOHF KTWO KNONE KDEP\n"));
  // Only KOHF has weather at hand.
  vt::scpy(vt::MetarText, vt::kMetarTextSize, "KOHF 141200Z 28010KT 9999 FEW030 15/08 Q1015");
  vt::StampFauxMetarTime();

  int alt = vt::PickAlternate(Index("KDEP"), Index("KDST"));
  ASSERT_GE(alt, 0);
  EXPECT_STREQ(AirportTable.Icao[alt], "KOHF");
  // The lower-case line matches nothing; the departure and an unknown ident are passed over.
  EXPECT_TRUE(Logged("Alternate list (" + root_ + "Valtorine\\Airlines\\TST_Alternates.txt) in use."));
  EXPECT_TRUE(Logged("Found Alternates for KDST: KPRV KOHF KTWO"));
  char aani[32];
  std::snprintf(aani, sizeof aani, "AANi=%d,0", Index("KOHF"));
  EXPECT_TRUE(Logged(aani));
  // Work keeps the weather answer plus one: 1 + 1 for KOHF, 0 + 1 for KTWO.
  EXPECT_EQ(AirportTable.Work[Index("KOHF")], 2);  // AirportWeatherOk gave 1
  EXPECT_EQ(AirportTable.Work[Index("KTWO")], 1);  // and 0 here
}

TEST_F(SuitabilityTest, AllListedAlternatesRefusedLeavesTheNearestAirports) {
  std::vector<Apt> field = AlternateField();
  Apt privateField = Plain("KPRV", 40.0, -99.5);
  privateField.priv = 1;
  field.push_back(privateField);
  field.push_back(Plain("K1ZZ", 40.0, -99.4));
  Load(field);
  vt::OptionSettings.RESPECT_PRIVATE_AIRFIELDS = 1;
  WriteConfig("Preferred_Alternates.txt", "KDST,KPRV,K1ZZ\n");
  int alt = vt::PickAlternate(Index("KDEP"), Index("KDST"));  // a private and a numeric field
  ASSERT_GE(alt, 0);
  EXPECT_STREQ(AirportTable.Icao[alt], "KFIF");
  // The return value is the last airport listed, not a choice among them, and Count covers both
  // although PickAlternate has just refused them.
  EXPECT_EQ(vt::LoadAlternates("KDST", 0), Index("K1ZZ"));
  EXPECT_EQ(vt::AlternateList.Count, 2);
}

TEST_F(SuitabilityTest, DivertToTheBestAirportAhead) {
  Apt ahead = Plain("KAHD", 40.0, -99.0);    // 46 NM east
  Apt behind = Plain("KBHD", 40.0, -101.0);  // 46 NM west
  Apt side = Plain("KSID", 39.3, -100.0);    // 42 NM south
  Apt small = Plain("KSML", 40.0, -99.2);    // 37 NM east, no tower, no ILS, no ground
  small.tower = 0;
  small.ils = 0;
  small.ground = 0;
  small.rwy = 3000;
  Load({ahead, behind, side, small});
  // Load has already placed the aircraft here, with true as the last argument, so this call has to
  // come after it to take effect.
  AircraftAt(40.0, -100.0, false);
  // Heading and maxDiff cut out a sector, minNm and maxNm a ring, and an airport must lie in both.
  // Eastward, KAHD at 46 NM beats the nearer but poorly equipped KSML at 37 NM; with maxNm 40 KAHD
  // drops out and KSML is taken.
  const struct {
    int heading, maxDiff, minNm, maxNm;
    const char* best;
  } cases[] = {
      {90, 30, 10, 100, "KAHD"},   // the better equipped one beyond the small field
      {270, 30, 10, 100, "KBHD"},
      {180, 30, 10, 100, "KSID"},
      {90, 30, 40, 100, "KAHD"},
      {90, 30, 10, 40, "KSML"},    // within 40 NM only the small field
      {0, 30, 10, 100, nullptr},   // nothing to the north
  };
  for (const auto& c : cases) {
    int i = vt::PickDivertAirport(c.heading, c.maxDiff, c.minNm, c.maxNm);
    if (!c.best) {
      EXPECT_EQ(i, -1);
      continue;
    }
    ASSERT_GE(i, 0) << c.heading;
    EXPECT_STREQ(AirportTable.Icao[i], c.best) << c.heading << " " << c.minNm << ".." << c.maxNm;
  }
}

}  // namespace
}  // namespace airtest

