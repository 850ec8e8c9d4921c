// The record and weather pages through the simhost program on a copy of the demo world: a flight
// script signs on with named keys and walks to the pages; the screen is read back as text.
#include <sys/wait.h>

#include "tests/e2e/E2eSupport.h"

namespace {

class OpenPagesRun : public e2e::WorldRun {
 protected:
  void SetUp() override {
    e2e::WorldRun::SetUp();
    const std::string cmd = "rm -rf '" + world_ + "'/* && cp -r '" VALTORINE_SOURCE_DIR "/worlds/demo/.' '" + world_ + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
  }
  static std::string Simhost() { return std::string(VALTORINE_BINARY_DIR) + "/SimHost/simhost"; }
  // Runs the script; the program's output (the script's log and the last screen as text).
  std::string Fly(const std::string& script, int* status) {
    const std::string path = world_ + "/pages.txt";
    {
      std::ofstream s(path);
      s << script;
    }
    const std::string out = world_ + "/simhost-out.txt";
    const int rc = std::system(("'" + Simhost() + "' run '" + world_ + "' --flight '" + path + "' > '" + out + "' 2>&1").c_str());
    *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    return e2e::ReadHostFile(out);
  }
  static const char* SignOn() {
    return "STAND DEN12 39.84940 -104.67350 5434 180\n"
           "answer \"ACKNOWLEDGE>\" ACKNOWLEDGE>\n"
           "at 2 press ON\n"
           "at 90 press LOGIN>\n";
  }
};

// From the preflight menu: the history summary of the pilot, then the newest record of the
// logbook, each read back from the screen.
TEST_F(OpenPagesRun, TheHistoryAndTheNewestRecordFromThePreflightMenu) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  int status = -1;
  std::string out = Fly(std::string(SignOn()) +
                            "when \"<HISTORY\" press <HISTORY\n"
                            "parked until \"Please Wait\" 1200\n"  // the history is fetched first
                            "parked until \"Total Flights\" 1200\n",
                        &status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find("History Summary"), std::string::npos) << out;
  EXPECT_NE(out.find("Total Flights:"), std::string::npos) << out;
  EXPECT_NE(out.find("DETAILS>"), std::string::npos) << out;

  out = Fly(std::string(SignOn()) +
                "when \"<HISTORY\" press <HISTORY\n"
                "parked until \"Please Wait\" 1200\n"
                "parked until \"Total Flights\" 1200\n"
                "at 400 press DETAILS>\n"  // the history's message is gone by then
                "parked until \"Flight Record\" 1200\n",
            &status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find("Flight Record"), std::string::npos) << out;
  EXPECT_NE(out.find("You have not made any"), std::string::npos) << out;  // the demo logbook is empty
  EXPECT_NE(out.find("<RETURN"), std::string::npos) << out;
}

// An airline that flies only its own aircraft, and an aircraft of another ATC airline: the sign-on
// ends on the wrong-aircraft page with both names.
TEST_F(OpenPagesRun, AnAircraftOfAnotherAtcAirlineStopsTheSignOnWithBothNames) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  const std::string airline = world_ + "/c/Sim/Valtorine/Airlines/RDG.cfg";
  std::string text = e2e::ReadHostFile(airline);
  const size_t at = text.find("REQUIREDAC=0");
  ASSERT_NE(at, std::string::npos);
  text[at + 11] = '1';
  std::ofstream(airline, std::ios::binary | std::ios::trunc) << text;
  std::ofstream(world_ + "/world.cfg", std::ios::app) << "A:ATC AIRLINE,string=Skyward\n";
  int status = -1;
  const std::string out = Fly(std::string(SignOn()) + "parked until \"Wrong Aircraft\" 1200\n", &status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find("'Skyward'"), std::string::npos) << out;
  EXPECT_NE(out.find("To fly for Ridgeline"), std::string::npos) << out;
  EXPECT_NE(out.find("'Ridgeline'"), std::string::npos) << out;
  EXPECT_NE(out.find("<RETURN"), std::string::npos) << out;
}

// The offered flight's destination weather: the demo simulator holds no observation of the
// station, and the weather page says so.
TEST_F(OpenPagesRun, TheOfferedFlightsDestinationWeatherIsToldAsNotSet) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  int status = -1;
  std::string out = Fly(std::string(SignOn()) +
                            "when \"<FLIGHT\" press <FLIGHT\n"
                            "when \"KCOS WX>\" press KCOS WX>\n"
                            "parked until \"not set\" 1200\n",
                        &status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find("Weather"), std::string::npos) << out;
  EXPECT_NE(out.find("Report for KCOS"), std::string::npos) << out;
  EXPECT_NE(out.find("(Station KCOS not set)"), std::string::npos) << out;
}

// A load map with a station the simulator's aircraft does not have: the check drops it at sign-on,
// page 4 says the default mapping is used, and CONTINUE> goes on to the preflight menu with it.
TEST_F(OpenPagesRun, AMismatchedLoadMapAtSignOnIsNoticedAndTheFlightGoesOnWithTheDefault) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  std::ofstream(world_ + "/c/Sim/Valtorine/Aircraft/Maps/Valtorine Demo 737-800.cfg", std::ios::app)
      << "Station=9,1,1000,Galley\n";
  int status = -1;
  std::string out = Fly(std::string(SignOn()) + "parked until \"mapping will be used.\" 1200\n", &status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find("Notice"), std::string::npos) << out;
  EXPECT_NE(out.find("'B738.cfg'"), std::string::npos) << out;
  EXPECT_NE(out.find("CONTINUE>"), std::string::npos) << out;

  out = Fly(std::string(SignOn()) + "when \"CONTINUE>\" press CONTINUE>\n" + "parked until \"<FLIGHT\" 1200\n", &status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find("press CONTINUE>"), std::string::npos) << out;
  EXPECT_NE(out.find("<FLIGHT"), std::string::npos) << out;
}

}  // namespace

namespace {

// The practice page of a device flown without the airline's features (DISABLE_ATP_FEATURES 1, INIT
// RST from the sign-on page): its <STEEP TURN opens the exercise's instructions, START> arms it and
// <CANCEL TEST disarms it and goes back to the practice page.
TEST_F(OpenPagesRun, ThePracticePagesExerciseOpensItsInstructions) {
  if (::access(Simhost().c_str(), X_OK) != 0) GTEST_SKIP() << "simhost is not built";
  const std::string options = world_ + "/c/Sim/Valtorine/Config/options.cfg";
  std::string text = e2e::ReadHostFile(options);
  const size_t at = text.find("DISABLE_ATP_FEATURES=0");
  ASSERT_NE(at, std::string::npos);
  text[at + 21] = '1';
  std::ofstream(options, std::ios::binary | std::ios::trunc) << text;
  int status = -1;
  const std::string out = Fly("STAND DEN12 39.84940 -104.67350 5434 180\n"
                              "answer \"ACKNOWLEDGE>\" ACKNOWLEDGE>\n"
                              "at 2 press ON\n"
                              "at 90 press LOGIN>\n"
                              "when \"<FLIGHT\" press INIT RST\n"
                              "when \"LOGIN>\" press INIT RST\n"
                              "when \"<STEEP TURN\" press <STEEP TURN\n"
                              "when \"Steep Turn Check\" press START>\n"
                              "when \"<CANCEL TEST\" press <CANCEL TEST\n"
                              "parked 40\n",
                          &status);
  ASSERT_EQ(status, 0) << out;
  // Each key was pressed when its page showed the text the script waited for: the instructions of
  // the steep turn after <STEEP TURN, the armed exercise's <CANCEL TEST after START>.
  const size_t steep = out.find(": press <STEEP TURN\n");
  const size_t start = out.find(": press START>\n", steep);
  const size_t cancel = out.find(": press <CANCEL TEST\n", start);
  ASSERT_NE(steep, std::string::npos) << out;
  ASSERT_NE(start, std::string::npos) << out;
  ASSERT_NE(cancel, std::string::npos) << out;
  EXPECT_NE(out.find("|51      Practice     1/1|"), std::string::npos) << out;  // back on the practice page
  EXPECT_NE(out.find("|<STEEP TURN       START>|"), std::string::npos) << out;  // not armed any more
}

}  // namespace
