// The designated de-icing facilities from the de-icing lists, and which of them serve a size class.
#include <string>

#include "tests/Airports/AirportFixture.h"

namespace airtest {
namespace {

// Sets up two airports: KDDF, whose name holds "Denver", and CYDF in Canada. The list lines can
// then match or miss on code, name or country. HazardDeice sits in global settings that outlive a
// test, so TearDown puts it back to 0.
class DeicingFacilities : public AirportFixture {
 protected:
  void SetUp() override {
    AirportFixture::SetUp();
    Apt field = At("KDDF", 40.0, -100.0);
    field.name = "Denver Field";
    Apt other = At("CYDF", 50.0, -100.0);
    other.country = "Canada";
    WriteAirports({field, other});
    vt::ProfileSettings.HazardDeice = 1;
  }
  void TearDown() override {
    vt::ProfileSettings.HazardDeice = 0;
    AirportFixture::TearDown();
  }
  // The index counts from 0 and is not checked against Count, so compare the loaded count first.
  static const vt::DeicingFacilityRec& Pad(int i) { return vt::DeicingFacilityTable.Entry[i]; }
};

TEST_F(DeicingFacilities, TheUsersListWinsElseTheProductsIsRead) {
  // Only the product's list exists at this point, so the load must first fail on the user's file,
  // log that, and then fall back.
  WriteConfig("DDF_vlr.txt", "KDDF,,,40.01,-100.01,90,50,2,Product Pad,From the product\n");
  EXPECT_EQ(vt::LoadDdfs("KDDF"), 1);
  EXPECT_STREQ(Pad(0).Name, "Product Pad");
  EXPECT_TRUE(Logged("ERROR: Open of DDF pathname (" + ConfigPath("DDF_user.txt") + ") failed"));
  EXPECT_TRUE(Logged("DDF pathname (" + ConfigPath("DDF_vlr.txt") + ") found"));
  EXPECT_TRUE(Logged("Loaded 1 designated deicing facilities."));

  // Cleared by hand so that the next count does not depend on what the first load left behind.
  vt::DeicingFacilityTable.Count = 0;
  // The product's list is still there: a result of 2, not 3, shows that the user's list replaces
  // it and is not merged with it. "Denver" is only part of "Denver Field", yet the line is taken.
  WriteConfig("DDF_user.txt",
              "; the user's pads\n"
              "KDDF,Denver,United,40.02,-100.02,180,60,3,East Pad,Two trucks, one spray\n"
              "KDDF,,,40.03,-100.03,,,,,\n");
  EXPECT_EQ(vt::LoadDdfs("KDDF"), 2);
  EXPECT_STREQ(Pad(0).Name, "East Pad");
  // The description runs to the end of the line, so its own comma does not cut it.
  EXPECT_STREQ(Pad(0).Description, "Two trucks, one spray");
  EXPECT_DOUBLE_EQ(Pad(0).Radius, 60.0);
  EXPECT_EQ(Pad(0).Heading, 180);
  EXPECT_EQ(Pad(0).Type, 3);
  // The defaults: heading 0, radius 36, type 0 and a name numbered from 1.
  EXPECT_STREQ(Pad(1).Name, "PA02");
  EXPECT_DOUBLE_EQ(Pad(1).Radius, 36.0);
  EXPECT_EQ(Pad(1).Heading, 0);
  EXPECT_EQ(Pad(1).Type, 0);
  EXPECT_FALSE(vt::DeicingFacilityTable.OnStand);
}

TEST_F(DeicingFacilities, LinesThatDoNotFitTheAirportAreLeftOut) {
  WriteConfig("DDF_user.txt",
              "KDDF,Springs,,40.01,-100.01,0,40,0,Wrong Name,\n"      // the airport's name lacks it
              "KDDF,,Canada,40.01,-100.01,0,40,0,Wrong Country,\n"   // its country lacks it
              "KDDF,,,95.0,-100.01,0,40,0,Off The Map,\n"
              "KDDF,,,40.01\n"
              "KDDF,,,40.04,-100.04,0,40,0,Kept,\n"
              "KDDF,,,0,0\n"                                         // the end of the airport's pads
              "KDDF,,,40.05,-100.05,0,40,0,After The End,\n");
  EXPECT_EQ(vt::LoadDdfs("KDDF"), 1);
  EXPECT_STREQ(Pad(0).Name, "Kept");
  // The reasons are checked apart from the count, since a single check refusing all four bad lines
  // would also give 1.
  for (const char* line : {"DDF fail a", "DDF fail b", "DDF fail c", "DDF fail d", "DDF Processed"})
    EXPECT_TRUE(Logged(line)) << line;
}

TEST_F(DeicingFacilities, AtMostThirtyOneAndNamesCutToTheirField) {
  std::string lines;
  // One line more than the table takes. The latitudes run from 40.00 to 40.09 and then repeat, so
  // pads at the same position still count separately.
  for (int i = 0; i < 32; ++i)
    lines += "KDDF,,,40.0" + std::to_string(i % 10) + ",-100.01,0,40,0," +
             (i == 0 ? std::string(40, 'N') : "Pad " + std::to_string(i)) + ",\n";
  WriteConfig("DDF_user.txt", lines);
  EXPECT_EQ(vt::LoadDdfs("KDDF"), 31);
  EXPECT_TRUE(Logged("too many DDFs"));
  EXPECT_EQ(std::string(Pad(0).Name), std::string(32, 'N'));
}

TEST_F(DeicingFacilities, NoFacilityMeansDeicingOnTheStand) {
  // A well-formed line, but for the other airport, so KDDF ends up with none.
  WriteConfig("DDF_user.txt", "CYDF,,,50.01,-100.01,0,40,0,Elsewhere,\n");
  EXPECT_EQ(vt::LoadDdfs("KDDF"), 0);
  EXPECT_TRUE(Logged("ICAO no match"));
  EXPECT_TRUE(Logged("No designated deicing facilities found."));
  EXPECT_TRUE(Logged("On-stand deicing enabled due to lack of DDFs here."));
  EXPECT_TRUE(vt::DeicingFacilityTable.OnStand);

  // The first load left the flag set; without this reset the last check would pass even if the
  // second load did nothing.
  vt::DeicingFacilityTable.OnStand = 0;
  EXPECT_EQ(vt::LoadDdfs("ZZZZ"), 0);
  EXPECT_TRUE(Logged("ZZZZ not found in airport database."));
  EXPECT_TRUE(Logged("On-stand deicing enabled because DDFs could not be found at ZZZZ"));
  EXPECT_TRUE(vt::DeicingFacilityTable.OnStand);
}

// A facility serves a class when its radius holds the class's wingspan and its type, when set, is
// that class or larger.
TEST_F(DeicingFacilities, TheSizeClassTest) {
  struct {
    double radius;
    int type;
    int sizeClass;
    int fits;
  } cases[] = {
      {36.0, 0, 4, 1},  // 34 m wingspan
      {36.0, 0, 5, 0},  // 42 m
      {18.0, 0, 3, 1},  {17.9, 0, 3, 0}, {60.0, 2, 3, 0}, {60.0, 3, 3, 1}, {60.0, 0, -1, 1},
  };
  // The radius is held against the whole wingspan, not half of it: for class 3, 18.0 just fits and
  // 17.9 does not. Type 0 sets no limit, while type 2 refuses class 3 even with a radius of 60.
  for (const auto& c : cases) {
    vt::DeicingFacilityRec d{};
    d.Radius = c.radius;
    d.Type = c.type;
    EXPECT_EQ(vt::DeicingFacilityFits(d, c.sizeClass), c.fits) << c.radius << " " << c.type << " " << c.sizeClass;
  }
  WriteConfig("DDF_user.txt",
              "KDDF,,,40.01,-100.01,0,20,0,Small,\n"
              "KDDF,,,40.02,-100.02,0,50,0,Large,\n");
  ASSERT_EQ(vt::LoadDdfs("KDDF"), 2);
  // Class 3 needs 18 m, so the radii 20 and 50 both serve; class 4 needs 34 m, which leaves only
  // the 50.
  EXPECT_EQ(vt::DeicingFacilitiesFor(3), 2);
  EXPECT_EQ(vt::DeicingFacilitiesFor(4), 1);
}

}  // namespace
}  // namespace airtest
