// Sounds of the gauge library as the simulator runs it: the stand-in sound library placed in the
// world's Valtorine\bin, loaded by the FDR gauge, and every play read back from the one record.
#include <cstring>

#include "SimHost/SoundServer.h"
#include "tests/e2e/E2eSupport.h"

namespace {

constexpr int kPowerX = 302, kPowerY = 262;

class SoundRun : public e2e::WorldRun {};

TEST_F(SoundRun, ACharacterKeyPlaysTheClick) {
  Start();
  simhost::RunUpdates(2);
  // The library was loaded by the FDR gauge's pre-initialise service, before the log opens.
  Press(kPowerX, kPowerY);
  simhost::RunUpdate();
  const int before = simhost::SoundRecordCount();
  Press(297, 415);  // a letter key
  ASSERT_EQ(simhost::SoundRecordCount(), before + 1);
  const simhost::SoundRecordEntry* e = simhost::SoundRecordAt(before);
  EXPECT_STREQ(e->Call, "GaugePlaySound");
  EXPECT_STREQ(e->Library, "OrvoSound");
  const std::string file = e->File;
  EXPECT_EQ(file, "C:\\Sim\\Valtorine\\Sound\\click.wav");
  EXPECT_EQ(e->Type, 0);
  EXPECT_EQ(e2e::CountLines(LogLines(), "PAS() "), 0);  // the click is not logged
}

}  // namespace
