// The airport database: reading airports.cfg, the exceptions overlay, the look-ups by ident and by
// distance, the area load around a departure, the load around the aircraft and the size class.
#include <cstring>
#include <string>

#include "tests/Airports/AirportFixture.h"

namespace airtest {
namespace {

using vt::AirportTable;

// Exercises the airport database through its global state: a test usually writes airports.cfg into
// a fresh simulator root or copies the fixture airports, places the aircraft, runs one of the
// loads and then checks AirportTable, the return codes and the log. The loads and look-ups share
// that one table, so an index expected here depends on the order in which airports were added.
// Files and the aircraft's position must be in place before the load that reads them. SetUp resets
// the shared state between tests, and loops that need an empty table within a test call
// ResetAirportState themselves.
class AirportsTest : public AirportFixture {};

// ---- reading -----------------------------------------------------------------------------------

TEST_F(AirportsTest, HeaderOnTheSecondLineFailsEveryLoad) {
  // The header must be the very first line. Even a comment line ahead of it makes the loads refuse
  // the whole file, although the KAAA line below it is well formed.
  WriteConfig("airports.cfg", std::string("; a comment first\n") + Header() + "\n" + At("KAAA", 10, 10).Line());
  AircraftAt(10.0, 10.0, true);
  char dep[8] = "KAAA";
  EXPECT_EQ(vt::LSA(dep, 2, 100, 0), 0);
  EXPECT_EQ(vt::AirportDbStatus, -1);
  // Cleared by hand so that the -1 checked next is known to come from the load around the aircraft
  // and not to be left over from LSA.
  vt::AirportDbStatus = 0;
  EXPECT_EQ(vt::LoadAirportsNearAircraft(), 0);
  EXPECT_EQ(vt::AirportDbStatus, -1);
  char one[8] = "KAAA";
  EXPECT_EQ(vt::LoadAirportByIcao(one), 0);
  // An unusable file gives 0 here, while a readable file that lacks the ident gives -1, as
  // OneAirportLoadsRespectTheCapacity shows. Callers can tell the two apart.
  EXPECT_EQ(vt::LoadAirportsByIcaoList(one), 0);
  EXPECT_EQ(AirportTable.Count, 0);
  EXPECT_TRUE(Logged("Error - Incorrect header line in airports.cfg!"));
}

// No airports.cfg is written, so the Config folder exists but the file does not. The area load
// sets the status to -1 and logs the full path. The single look-ups simply report no airport.
TEST_F(AirportsTest, MissingDatabaseIsLoggedByTheAreaLoads) {
  char dep[8] = "KAAA";
  EXPECT_EQ(vt::LSA(dep, 2, 100, 0), 0);
  EXPECT_EQ(vt::AirportDbStatus, -1);
  EXPECT_TRUE(Logged("ERROR: Airports DB not found (" + ConfigPath("airports.cfg") + ")"));
  char one[8] = "KAAA";
  EXPECT_EQ(vt::LoadAirportByIcao(one), 0);
  EXPECT_EQ(vt::FindAirport("KAAA"), -1);
}

TEST_F(AirportsTest, EveryColumnLandsInItsField) {
  // The ident is written in lower case and most columns differ from the Apt defaults, so a value
  // read from a neighbouring column would fail a check below.
  Apt a = At("kxyz", 45.5, -73.25);
  a.alt = -12;
  a.rwy = 9600;
  a.hard = 1;
  a.tower = 0;
  a.ils = 1;
  a.name = "Plain Name";
  a.surface = 1;
  a.hardRwy = 7000;
  a.priv = 1;
  a.heli = 1;
  a.military = 3;
  a.iata = "XYZ";
  a.ta = "12000";
  a.tl = "";
  a.ground = 1;
  // Written to the file as decimal 32783, which is above 32767. A signed 16-bit field would read
  // back as a negative number and fail the comparison with 0x800F.
  a.customs = 0x800F;
  a.status = 2;
  a.country = "Canada";
  a.scenery = "addon:scenery\\x";
  a.bgl = "c:\\bgl\\file.bgl";
  a.utco = -5;
  WriteAirports({a});
  char icao[8] = "KXYZ";
  ASSERT_EQ(vt::LoadAirportByIcao(icao), 1);
  int i = Index("KXYZ");
  ASSERT_EQ(i, 0);
  EXPECT_STREQ(AirportTable.Icao1[i], "KXYZ");  // upper-cased
  EXPECT_DOUBLE_EQ(AirportTable.Lat[i], 45.5);
  EXPECT_DOUBLE_EQ(AirportTable.Lon[i], -73.25);
  EXPECT_EQ(AirportTable.Alt[i], -12);
  EXPECT_EQ(AirportTable.Rwy[i], 9600);
  EXPECT_EQ(AirportTable.Tower[i], 0);
  EXPECT_EQ(AirportTable.Ils[i], 1);
  EXPECT_STREQ(AirportTable.Name[i], "Plain Name");
  EXPECT_EQ(AirportTable.Surface[i], 1);
  EXPECT_EQ(AirportTable.HardRwy[i], 7000);
  EXPECT_EQ(AirportTable.Private[i], 1);
  EXPECT_EQ(AirportTable.Helicopter[i], 1);
  EXPECT_EQ(AirportTable.Military[i], 3);
  EXPECT_STREQ(AirportTable.Iata[i], "XYZ");
  EXPECT_EQ(AirportTable.Ta[i], 12000);
  // An empty TL stays 0 in this load, in contrast to an empty TA, which the held-airport load
  // turns into 18000.
  EXPECT_EQ(AirportTable.Tl[i], 0);  // empty TL
  EXPECT_EQ(AirportTable.Customs[i], 0x800F);
  EXPECT_EQ(AirportTable.Status[i], 2);
  EXPECT_STREQ(AirportTable.Country[i], "Canada");
  EXPECT_STREQ(AirportTable.Scenery[i], "ADDON:SCENERY\\X");  // upper-cased, the colon kept
  EXPECT_STREQ(AirportTable.Bgl[i], "C:\\BGL\\FILE.BGL");
  EXPECT_EQ(AirportTable.Utco[i], -5);
}

// The limits are inclusive: 120 and -120 are stored as they are, while 121 and -121 become 999,
// the mark for an offset that is not given. 0 is a real offset and must not be confused with that
// mark.
TEST_F(AirportsTest, UtcOffsetsOutsideTwoHoursAreNotGiven) {
  const struct {
    int utco;
    int stored;
  } cases[] = {{-5, -5}, {120, 120}, {-120, -120}, {121, 999}, {-121, 999}, {0, 0}};
  std::vector<Apt> list;
  for (size_t k = 0; k < sizeof cases / sizeof cases[0]; ++k) {
    // Adding k to 10 keeps the idents four characters long, KU10 to KU15. The load keeps the
    // file's order, which lets the check below use k as the table index.
    Apt a = At(("KU" + std::to_string(10 + k)).c_str(), 10.0 + k * 0.01, 10.0);
    a.utco = cases[k].utco;
    list.push_back(a);
  }
  WriteAirports(list);
  AircraftAt(10.0, 10.0, true);
  ASSERT_EQ(vt::LoadAirportsNearAircraft(), 1);
  for (size_t k = 0; k < sizeof cases / sizeof cases[0]; ++k)
    EXPECT_EQ(AirportTable.Utco[k], cases[k].stored) << cases[k].utco;
}

// The length kept depends on the load. In the load around the aircraft the destination size is 62
// including the terminating zero, so 61 of the 70 characters survive, and the copy logs both
// sizes.
TEST_F(AirportsTest, NamesAreCutByLoadAndTheCutIsLogged) {
  Apt a = At("KLNG", 10, 10);
  a.name = std::string(70, 'N');
  WriteAirports({a});
  char icao[8] = "KLNG";
  ASSERT_EQ(vt::LoadAirportByIcao(icao), 1);
  EXPECT_EQ(std::strlen(AirportTable.Name[0]), 63u);  // the one-airport load keeps 63
  vt::ResetAirportState();
  AircraftAt(10.0, 10.0, true);
  ASSERT_EQ(vt::LoadAirportsNearAircraft(), 1);
  EXPECT_EQ(std::strlen(AirportTable.Name[0]), 61u);  // the other loads 61
  EXPECT_TRUE(LoggedStarting("scpy_s() overrun - ds=62, ss=70"));
}

// ---- look-ups ------------------------------------------------------------------------------------

TEST_F(AirportsTest, TheEntryAddedLastWinsAmongDuplicates) {
  Apt first = At("KDUP", 10.0, 10.0);
  first.name = "First";
  Apt second = At("KDUP", 10.1, 10.0);
  second.name = "Second";
  // The two KDUP entries land at indexes 0 and 2 with KOTH between them. Each of the four look-ups
  // must return 2, so a search that stopped at the first match would fail here.
  WriteAirports({first, At("KOTH", 10.2, 10.0), second});
  AircraftAt(10.0, 10.0, true);
  ASSERT_EQ(vt::LoadAirportsNearAircraft(), 1);  // no duplicate check: both are kept
  ASSERT_EQ(AirportTable.Count, 3);
  EXPECT_EQ(vt::FindAirport("KDUP"), 2);
  EXPECT_EQ(vt::FindAirportAnyIcao("KDUP"), 2);
  EXPECT_EQ(vt::FindAirportOrNewIcao("KDUP", 0), 2);
  EXPECT_EQ(vt::SearchAirportTable("KDUP"), 2);
}

TEST_F(AirportsTest, NewIdentsReplaceTheColumnOneIdentWhenAskedFor) {
  const struct {
    int option;
    const char* newIcao;
    const char* inUse;
  } cases[] = {
      {1, "KNEW", "KNEW"},  // 4 characters: the new ident is in use, the old one still matches
      {1, "NEW", "KOLD"},   // 3 characters: not taken
      {0, "KNEW", "KOLD"},  // the option is off
  };
  for (const auto& c : cases) {
    // Each case starts from an empty table. Otherwise the look-up would find the KOLD entry left
    // by the previous case and never read the file written for this one.
    vt::ResetAirportState();
    vt::OptionSettings.ENABLE_NEW_AIRPORT_IDS = c.option;
    Apt a = At("KOLD", 10, 10);
    a.newIcao = c.newIcao;
    WriteAirports({a});
    int i = vt::FindAirport("KOLD");  // loads on the miss
    ASSERT_EQ(i, 0) << c.newIcao;
    // Icao holds the ident in use and Icao1 keeps the column-one ident. In the first case they are
    // KNEW and KOLD, and both find index 0.
    EXPECT_STREQ(AirportTable.Icao[i], c.inUse);
    EXPECT_STREQ(AirportTable.Icao1[i], "KOLD");
    EXPECT_EQ(vt::FindAirport(c.inUse), 0);
    // The new ident finds the airport in the file only when it is in use.
    vt::ResetAirportState();
    // With the table empty again the look-up has to go to the file. Only the first case gives 0; a
    // three-character new ident or a disabled option leaves KNEW unknown, so the result is -1.
    EXPECT_EQ(vt::FindAirport("KNEW"), std::strcmp(c.inUse, "KNEW") == 0 ? 0 : -1) << c.newIcao;
  }
}

TEST_F(AirportsTest, LookupResultsForKnownLoadedAndUnknownAirports) {
  WriteAirports({At("KAAA", 10, 10), At("KBBB", 11, 11)});
  // Refused idents.
  EXPECT_EQ(vt::FindAirport("KA"), -1);
  // A leading digit is refused as well as an ident that is too short. The look-ups differ in how
  // they say so: FindAirport gives -1 and FindAirportAnyIcao gives kNoAirport.
  EXPECT_EQ(vt::FindAirport("1AAA"), -1);
  EXPECT_EQ(vt::FindAirportAnyIcao("KA"), vt::kNoAirport);
  EXPECT_EQ(vt::FindAirportAnyIcao("9XYZ"), vt::kNoAirport);
  EXPECT_EQ(vt::FindAirportOrNewIcao("KA", 1), -1);
  // A miss without loading, then with loading.
  EXPECT_EQ(vt::FindAirportOrNewIcao("KBBB", 0), -1);
  // KBBB gets index 0 although it is second in the file, because single loads append in the order
  // of the requests. This also puts KAAA at index 1 below, where the sign of the result can be
  // seen; minus 0 would look the same as 0.
  EXPECT_EQ(vt::FindAirportOrNewIcao("KBBB", 1), 0);
  // Loaded now: minus the index; already loaded: the index.
  EXPECT_EQ(vt::FindAirportAnyIcao("KAAA"), -1);
  // The first call loaded KAAA at index 1 and returned -1; this one finds it there and returns 1.
  // A result of -1 is therefore a success for this function, which is why it needs kNoAirport for
  // a miss.
  EXPECT_EQ(vt::FindAirportAnyIcao("KAAA"), 1);
  // An airport the file does not hold is no airport, not "minus the index -1".
  EXPECT_EQ(vt::FindAirportAnyIcao("KZZZ"), vt::kNoAirport);
  EXPECT_EQ(vt::FindAirport("KZZZ"), -1);
  // Refused idents and the failed search for KZZZ must leave no entry behind, so only KBBB and
  // KAAA are counted.
  EXPECT_EQ(AirportTable.Count, 2);
}

TEST_F(AirportsTest, OneAirportLoadsRespectTheCapacity) {
  Apt a = At("KFUL", 10, 10);
  a.ta = "";
  WriteAirports({a});
  // Only the count is raised; the entries themselves stay empty. That is enough to make the table
  // look full, and the load must then refuse and leave the count alone.
  AirportTable.Count = vt::kMaxAirports;
  char icao[8] = "KFUL";
  EXPECT_EQ(vt::LoadAirportByIcao(icao), 0);
  EXPECT_EQ(AirportTable.Count, vt::kMaxAirports);
  EXPECT_EQ(vt::FindAirportAnyIcao("KFUL"), vt::kNoAirport);
  // The held airport is still read from the file, with the empty TA taken as 18000.
  char held[8] = "kful";
  // This load fills HeldAirport and not the table, so it works even when the table is full. It
  // upper-cases the caller's buffer in place, which is why the ident is a writable array and not a
  // literal.
  EXPECT_EQ(vt::LoadAirportsByIcaoList(held), 1);
  EXPECT_STREQ(held, "KFUL");
  EXPECT_STREQ(vt::HeldAirport.Icao, "KFUL");
  EXPECT_EQ(vt::HeldAirport.Found, 1);
  EXPECT_EQ(vt::HeldAirport.Ta, 18000);
  char none[8] = "KNON";
  EXPECT_EQ(vt::LoadAirportsByIcaoList(none), -1);
  // A failed search also clears Found, so the KFUL data read just before cannot be taken for the
  // answer to KNON.
  EXPECT_EQ(vt::HeldAirport.Found, 0);
}

TEST_F(AirportsTest, HoldAndPlaceMoveOneAirportBetweenSlots) {
  WriteAirports({At("KAAA", 10, 10), At("KBBB", 11, 11)});
  AircraftAt(10.0, 10.0, true);
  ASSERT_EQ(vt::LoadAirportsNearAircraft(), 1);
  char previous[8] = "";
  EXPECT_EQ(vt::PlaceHeldAirport(0, previous), 0);  // nothing held yet
  // Two airports are loaded, so the valid indexes are 0 and 1, and an index equal to the count is
  // already refused.
  EXPECT_EQ(vt::HoldAirport(2), 0);                 // beyond the count
  ASSERT_EQ(vt::HoldAirport(1), 1);
  EXPECT_EQ(vt::PlaceHeldAirport(3, previous), 0);  // beyond the count
  // Holding copied KBBB out of slot 1. Placing it overwrites slot 0 with the whole record,
  // position included, and hands back the ident that was replaced.
  ASSERT_EQ(vt::PlaceHeldAirport(0, previous), 1);
  EXPECT_STREQ(previous, "KAAA");
  EXPECT_STREQ(AirportTable.Icao[0], "KBBB");
  EXPECT_DOUBLE_EQ(AirportTable.Lat[0], 11.0);
}

TEST_F(AirportsTest, NearestAirportsFromPositions) {
  UseRealAirports();
  AircraftAt(37.6, -122.3, true);
  ASSERT_EQ(vt::LoadAirportsNearAircraft(), 1);
  // MaxRange is left as SetUp reset it, and the load then keeps distant airports too: London,
  // Paris and Vancouver are in the table although the aircraft is near San Francisco. The cases
  // below depend on that.
  ASSERT_EQ(AirportTable.Count, 12);
  const struct {
    double lat, lon;
    const char* nearest;
  } cases[] = {
      {37.62, -122.38, "KSFO"}, {37.70, -122.20, "KOAK"}, {37.40, -121.95, "KSJC"}, {37.51, -122.26, "KSQL"},
      {37.42, -122.05, "KNUQ"}, {51.47, -0.45, "EGLL"},   {48.90, 2.40, "LFPG"},    {49.30, -123.0, "CYVR"},
      {34.00, -118.3, "KLAX"},
  };
  for (const auto& c : cases) {
    int i = vt::NearestAirportFrom(c.lat, c.lon);
    ASSERT_GE(i, 0);
    EXPECT_STREQ(AirportTable.Icao[i], c.nearest) << c.lat << "," << c.lon;
  }
  AircraftAt(51.48, -0.46, true);
  // The aircraft was moved to London after the load. The search takes its current position but
  // still looks only in the table already loaded.
  EXPECT_STREQ(AirportTable.Icao[vt::NearestAirportFrom(-1.0, 0.0)], "EGLL");  // -1: the aircraft
  vt::ResetAirportState();
  EXPECT_EQ(vt::NearestAirportFrom(37.6, -122.3), -1);
}

TEST_F(AirportsTest, IdentifyingTheCurrentAirportListsThoseWithinSixMiles) {
  UseRealAirports();
  AircraftAt(37.6188, -122.3754, true);
  ASSERT_EQ(vt::LoadAirportsNearAircraft(), 1);
  AircraftAt(37.6188, -122.3754, true);  // at San Francisco
  // The result matches the number of airports within range: 1 here, and 2 at the second position.
  // Both calls use the same loaded table; only the aircraft moves.
  EXPECT_EQ(vt::IdentifyCurrentAirport(), 1);
  EXPECT_STREQ(vt::CurrentAirport.Icao, "KSFO");
  ASSERT_EQ(vt::NearbyAirports.Count, 1);
  EXPECT_STREQ(vt::NearbyAirports.Entry[0].Name, "San Francisco Intl");
  EXPECT_EQ(vt::NearbyAirports.Entry[0].Distance, 0);

  AircraftAt(37.3888, -121.9887, true);
  EXPECT_EQ(vt::IdentifyCurrentAirport(), 2);  // between San Jose and Moffett, about 3 NM from each
  // The pilot chose the other one: the identified ident gives way to the chosen one.
  vt::AirportOverride.Active = 1;
  // The override names the airport it replaces, so IdentifiedIcao has to match what the
  // identification finds. The chosen KXXX is not in the table, which shows that the ident is taken
  // over without a look-up there.
  vt::scpy(vt::AirportOverride.IdentifiedIcao, vt::kIcaoSize, vt::CurrentAirport.Icao);
  vt::scpy(vt::AirportOverride.ChosenIcao, vt::kIcaoSize, "KXXX");
  vt::IdentifyCurrentAirport();
  EXPECT_STREQ(vt::CurrentAirport.Icao, "KXXX");
}

TEST_F(AirportsTest, NearAndAwayFromAnAirport) {
  UseRealAirports();
  AircraftAt(37.6188, -122.3754, true);
  ASSERT_EQ(vt::LoadAirportsNearAircraft(), 1);
  vt::IdentifyCurrentAirport();
  EXPECT_EQ(vt::AircraftNearAirport("KSFO"), 1);
  EXPECT_EQ(vt::AircraftNearAirport("KOAK"), 0);
  EXPECT_EQ(vt::AwayFromAirport("KSFO"), 0);
  EXPECT_EQ(vt::AwayFromAirport("KOAK"), 1);
  // An unknown ident counts as away, so a result of 1 does not prove that the airport exists.
  EXPECT_EQ(vt::AwayFromAirport("KNOT"), 1);  // no such airport
  AircraftAt(37.6188, -122.3754, false);      // in the air over the airport
  // The position is the same as before and only the on-ground flag has changed. Being near an
  // airport therefore requires standing on the ground.
  EXPECT_EQ(vt::AircraftNearAirport("KSFO"), 0);
}

// ---- exceptions ---------------------------------------------------------------------------------

TEST_F(AirportsTest, ExceptionsCorrectTheLoadedAirports) {
  // The flags are bits: 1 surface, 2 tower, 4 ground services, 8 ILS and 16 slick. The value 31
  // sets all five, and the log lists the words in this fixed order.
  const struct {
    int flags;
    const char* words;
  } cases[] = {
      {1, " -surface"}, {2, " -ct"}, {4, " -ground"}, {8, " -ils"}, {16, " -slick"}, {31, " -surface -ct -ground -ils -slick"},
  };
  std::vector<Apt> list;
  std::string exceptions = "; flags by airport\n\n";
  for (size_t k = 0; k < sizeof cases / sizeof cases[0]; ++k) {
    Apt a = At(("KE" + std::to_string(10 + k)).c_str(), 10.0 + 0.01 * k, 10.0);
    // Only the runway length is given; the surface and the facilities start at 0, so a nonzero
    // value after the load can only come from the exception.
    a.rwy = 5000;
    a.hard = 0;
    a.hardRwy = 0;
    a.tower = 0;
    a.ils = 0;
    a.ground = 0;
    a.status = 2;
    list.push_back(a);
    // The spaces around each line are deliberate: the reader must trim them before it matches the
    // ident and reads the number.
    exceptions += "  " + a.icao + "," + std::to_string(cases[k].flags) + "  \n";
  }
  // KNOTLD is not among the loaded airports, so it is logged and left out of the count. The KE10
  // line is commented out; if it were read, its 0 would compete with the flag 1 given above.
  exceptions += "KNOTLD,2\n;KE10,0\n";
  WriteAirports(list);
  WriteConfig("exceptions.cfg", exceptions);
  AircraftAt(10.0, 10.0, true);
  ASSERT_EQ(vt::LoadAirportsNearAircraft(), 1);
  EXPECT_EQ(vt::AirportExceptionTable.Count, 6);
  for (size_t k = 0; k < sizeof cases / sizeof cases[0]; ++k) {
    const int f = cases[k].flags;
    const std::string icao = "KE" + std::to_string(10 + k);
    SCOPED_TRACE(icao);
    EXPECT_EQ(AirportTable.Hard[k], (f & 1) ? 1 : 0);
    // The surface flag also copies the runway length into the hard-runway length, so 5000 appears
    // where the file had 0.
    EXPECT_EQ(AirportTable.HardRwy[k], (f & 1) ? 5000 : 0);
    EXPECT_EQ(AirportTable.Tower[k], (f & 2) ? 1 : 0);
    EXPECT_EQ(AirportTable.Ground[k], (f & 4) ? 1 : 0);
    EXPECT_EQ(AirportTable.Ils[k], (f & 8) ? 3 : 0);
    // The slick flag turns status 2 into 6, which is 2 with bit 4 added. Airports without the flag
    // keep their 2.
    EXPECT_EQ(AirportTable.Status[k], (f & 16) ? 6 : 2);
    EXPECT_EQ(vt::GetAirportExceptionFlags(icao.c_str()), f);
    EXPECT_TRUE(Logged(icao + cases[k].words));
  }
  EXPECT_TRUE(Logged("Reading Airport Exception data."));
  EXPECT_TRUE(Logged("KNOTLD not needed"));
  EXPECT_EQ(vt::GetAirportExceptionFlags("KNOTLD"), 0);
  EXPECT_TRUE(Logged("Exceptions Loaded from exceptions.cfg: 6"));
  EXPECT_TRUE(Logged("Airports Loaded: 6, Ex:6, La: 10.000000, Lo: 10.000000"));
}

TEST_F(AirportsTest, AMissingExceptionsFileLeavesTheTableAsLoaded) {
  WriteAirports({At("KAAA", 10, 10)});
  AircraftAt(10.0, 10.0, true);
  ASSERT_EQ(vt::LoadAirportsNearAircraft(), 1);
  EXPECT_EQ(vt::LoadAirportExceptions(), 0);
  EXPECT_TRUE(Logged("Exceptions.cfg not found (" + ConfigPath("exceptions.cfg") + ")"));
  EXPECT_EQ(AirportTable.Count, 1);
}

// ---- the area load around a departure ------------------------------------------------------------

// A departure at 40N 10E and airports north of it at about 30, 60, 90 and 150 NM.
std::vector<Apt> AreaAirports() {
  // The airports share one longitude, so latitude alone sets the distance, at about 60 NM a
  // degree: 0.501 degrees gives 30 NM and 1.501 gives 90. LZRO, at latitude 0, counts as having no
  // position.
  std::vector<Apt> list = {At("LDEP", 40.0, 10.0), At("LA30", 40.501, 10.0), At("LA60", 41.001, 10.0),
                           At("LA90", 41.501, 10.0), At("LFAR", 42.501, 10.0), At("LZRO", 0.0, 10.0)};
  return list;
}

TEST_F(AirportsTest, AreaLoadKeepsTheLastAirportItAppends) {
  WriteAirports(AreaAirports());
  char dep[8] = "ldep";
  ASSERT_EQ(vt::LSA(dep, 2, 100, 5000), 1);
  EXPECT_STREQ(dep, "LDEP");
  EXPECT_STREQ(AirportTable.Icao[0], "LDEP");
  // Of the five airports besides the departure, LFAR at 150 NM and LZRO at 99999 NM exceed the
  // maximum of 100. Those are the two counted under R-DI in the log line, and the total of 5
  // leaves the departure out.
  ASSERT_EQ(AirportTable.Count, 4);  // LDEP, LA30, LA60 and LA90, the last one appended included
  EXPECT_EQ(vt::FindAirportOrNewIcao("LA90", 0), 3);
  EXPECT_EQ(AirportTable.Distance[1], 30);
  EXPECT_EQ(AirportTable.Distance[3], 90);
  EXPECT_EQ(vt::AirportDbStatus, 1);
  EXPECT_TRUE(Logged("LSA: 4 airports loaded of 5- dep:LDEP min:2 max:100 rwy:5000 R-A:0 R-DI:2 R-DU:0 Ex:0"));
}

// With 50 to 100, LA30 is too near and LFAR and LZRO too far, giving three refusals. With 100 and
// 0 the maximum is ignored, so LA30, LA60 and LA90 are refused and the two farthest stay.
TEST_F(AirportsTest, AreaLoadBands) {
  const struct {
    int min, max;
    const char* kept;  // idents after the departure, in order
    int refusedByDistance;
  } cases[] = {
      {2, 100, "LA30 LA60 LA90", 2},
      {50, 100, "LA60 LA90", 3},
      // No maximum above the minimum: only the minimum applies, and the airport without a
      // position (99999 NM away) is kept.
      {2, 2, "LA30 LA60 LA90 LFAR LZRO", 0},
      {100, 0, "LFAR LZRO", 3},
  };
  for (const auto& c : cases) {
    vt::ResetAirportState();
    WriteAirports(AreaAirports());
    char dep[8] = "LDEP";
    ASSERT_EQ(vt::LSA(dep, c.min, c.max, 0), 1);
    std::string kept;
    // Slot 0 holds the departure itself, so the list of destinations starts at 1. The count in the
    // log line below does include the departure.
    for (int i = 1; i < AirportTable.Count; ++i) kept += std::string(kept.empty() ? "" : " ") + AirportTable.Icao[i];
    EXPECT_EQ(kept, c.kept) << c.min << ".." << c.max;
    char line[160];
    std::snprintf(line, sizeof line, "LSA: %d airports loaded of 5- dep:LDEP min:%d max:%d rwy:0 R-A:0 R-DI:%d R-DU:0 Ex:0",
                  AirportTable.Count, c.min, c.max, c.refusedByDistance);
    EXPECT_TRUE(Logged(line)) << line;
  }
}

TEST_F(AirportsTest, AreaLoadWithASmallMinimumAppendsAndCountsDuplicates) {
  WriteAirports(AreaAirports());
  char first[8] = "LDEP";
  ASSERT_EQ(vt::LSA(first, 2, 70, 0), 1);
  ASSERT_EQ(AirportTable.Count, 3);  // LDEP, LA30, LA60
  char again[8] = "LDEP";
  // A minimum of -1 keeps the three entries and adds three more: LA30 at index 3, LA60 at 4 and
  // LA90 at 5. R-DU counts the two repeats but does not stop them from being appended, and the
  // departure is not added again.
  ASSERT_EQ(vt::LSA(again, -1, 100, 0), 1);
  // The table is kept; LA30 and LA60 come again (each a duplicate) and LA90 is new.
  ASSERT_EQ(AirportTable.Count, 6);
  EXPECT_STREQ(AirportTable.Icao[0], "LDEP");
  EXPECT_STREQ(AirportTable.Icao[5], "LA90");
  EXPECT_EQ(vt::FindAirport("LA30"), 3);  // the later copy
  EXPECT_TRUE(Logged("LSA: 6 airports loaded of 5- dep:LDEP min:-1 max:100 rwy:0 R-A:0 R-DI:2 R-DU:2 Ex:0"));
}

TEST_F(AirportsTest, AMilitaryDepartureRefusesEveryDestination) {
  std::vector<Apt> list = AreaAirports();
  list[0].military = 1;
  WriteAirports(list);
  vt::AirlineConfig.MILITARY = 0;
  char dep[8] = "LDEP";
  // The load still succeeds with the departure alone. The log separates the reasons: LA30, LA60
  // and LA90 are in range but refused under R-A, while LFAR and LZRO are counted under R-DI only,
  // so 3 and 2 make up the 5.
  ASSERT_EQ(vt::LSA(dep, 2, 100, 0), 1);
  EXPECT_EQ(AirportTable.Count, 1);
  EXPECT_TRUE(Logged("LSA: 1 airports loaded of 5- dep:LDEP min:2 max:100 rwy:0 R-A:3 R-DI:2 R-DU:0 Ex:0"));
}

TEST_F(AirportsTest, AreaLoadRefusesUnknownAndOverlongDepartures) {
  WriteAirports(AreaAirports());
  char unknown[8] = "LNON";
  EXPECT_EQ(vt::LSA(unknown, 2, 100, 0), 0);
  EXPECT_EQ(vt::AirportDbStatus, -1);
  // The first four letters are LDEP, which is in the file. Cutting the ident to fit would find
  // that airport, so the overlong ident has to be refused as it stands.
  char overlong[12] = "LDEPARTS";
  EXPECT_EQ(vt::LSA(overlong, 2, 100, 0), 0);
  EXPECT_EQ(AirportTable.Count, 0);
}

// ---- the load around the aircraft ---------------------------------------------------------------

TEST_F(AirportsTest, LoadNearTheAircraftWaitsForItToMaterialize) {
  WriteAirports({At("KAAA", 0.5, 0.5)});
  vt::AirportTable.Count = 7;  // whatever was there stays
  AircraftAt(0.2, -0.3, true);
  // A position this close to 0, 0 is taken to mean that the simulator has not placed the aircraft
  // yet. The load gives up before touching the table, so the count of 7 survives.
  EXPECT_EQ(vt::LoadAirportsNearAircraft(), 0);
  EXPECT_EQ(AirportTable.Count, 7);
  EXPECT_TRUE(Logged("Waiting for aircraft to materialize at 0.200000, -0.300000."));
  // The administrator loads around whatever position it reads.
  vt::SetDeliverable(vt::Deliverable::Administrator);
  EXPECT_EQ(vt::LoadAirportsNearAircraft(), 1);
  // The load replaces the table instead of appending to it: the count goes from 7 to 1.
  EXPECT_EQ(AirportTable.Count, 1);
  EXPECT_DOUBLE_EQ(vt::LastAirportLoadLat, 0.2);
  EXPECT_DOUBLE_EQ(vt::LastAirportLoadLon, -0.3);
}

TEST_F(AirportsTest, LoadNearTheAircraftKeepsTheAirportsInRange) {
  UseRealAirports();
  AircraftAt(37.6188, -122.3754, true);
  vt::AircraftConfig.MaxRange = 300;  // the Bay Area, Sacramento, Reno and Los Angeles (293 NM)
  ASSERT_EQ(vt::LoadAirportsNearAircraft(), 1);
  std::string kept;
  for (int i = 0; i < AirportTable.Count; ++i) kept += std::string(kept.empty() ? "" : " ") + AirportTable.Icao[i];
  EXPECT_EQ(kept, "KSFO KOAK KSJC KSQL KHAF KNUQ KSMF KRNO KLAX");
  EXPECT_EQ(vt::AirportExceptionTable.Count, 1);  // the fixture's exception for Half Moon Bay
  // The exception read during the load gives Half Moon Bay its tower, so the overlay also applies
  // when the range has cut the list.
  EXPECT_EQ(AirportTable.Tower[Index("KHAF")], 1);
  EXPECT_TRUE(Logged("Airports Loaded: 9, Ex:1, La: 37.618800, Lo: -122.375400"));
  vt::AircraftConfig.MaxRange = 100;
  ASSERT_EQ(vt::LoadAirportsNearAircraft(), 1);
  EXPECT_EQ(AirportTable.Count, 7);  // Reno and Los Angeles are beyond 100 NM
}

// ---- size class and pair value --------------------------------------------------------------------

TEST_F(AirportsTest, SizeClassFromTheLongestRunwayAndTheFacilities) {
  // The runway length sets a base class with steps at 4000, 6000, 8000, 10000 and 11000 ft, and
  // the facilities then limit or raise it. For example, 8000 ft gives 2 without a tower and 3 with
  // one, while 3000 ft rises from 0 to 3 with a tower and an ILS.
  const struct {
    int rwy, hardRwy, tower, ils, ground, expected;
  } cases[] = {
      {3999, 3999, 0, 0, 0, 0}, {4000, 4000, 0, 0, 0, 1},   {5999, 5999, 0, 0, 0, 1},   {6000, 6000, 0, 0, 0, 2},
      {8000, 8000, 0, 0, 0, 2}, {8000, 8000, 1, 0, 0, 3},   {10000, 10000, 1, 0, 0, 4}, {11000, 11000, 1, 0, 0, 5},
      {11000, 11000, 0, 2, 1, 2},  // no tower: capped at 2
      {3000, 3000, 0, 1, 0, 2},    // any ILS: at least 2
      {3000, 3000, 0, 0, 1, 2},    // ground services: at least 2
      {3000, 3000, 1, 1, 0, 3},    // tower and ILS: at least 3
      {11000, 0, 1, 2, 1, 0},      // no hard runway: 0 whatever else
  };
  std::vector<Apt> list;
  for (size_t k = 0; k < sizeof cases / sizeof cases[0]; ++k) {
    Apt a = At(("KC" + std::to_string(10 + k)).c_str(), 10.0 + 0.01 * k, 10.0);
    a.rwy = cases[k].rwy;
    a.hardRwy = cases[k].hardRwy;
    a.tower = cases[k].tower;
    a.ils = cases[k].ils;
    a.ground = cases[k].ground;
    list.push_back(a);
  }
  WriteAirports(list);
  AircraftAt(10.0, 10.0, true);
  ASSERT_EQ(vt::LoadAirportsNearAircraft(), 1);
  for (size_t k = 0; k < sizeof cases / sizeof cases[0]; ++k)
    EXPECT_EQ(vt::AirportClass(static_cast<int>(k)), cases[k].expected) << "case " << k;
  EXPECT_EQ(vt::AirportClass(-1), 0);
  // KC17 is the case at index 7, 11000 ft with a tower, hence class 5. KC10 is index 0 with 3999
  // ft, hence class 0.
  EXPECT_EQ(vt::AirportClassByIcao("KC17"), 5);
  // The pair value sums the airline's load-factor adjustments of the two classes (5 and 0).
  EXPECT_EQ(vt::AirportPairValue("KC17", "KC10"), 20 + -5);
  // An unknown airport makes the whole value 0, not the 20 that KC17 would contribute alone.
  EXPECT_EQ(vt::AirportPairValue("KC17", "KNONE"), 0);
}

}  // namespace
}  // namespace airtest
