// Keyboard capture: the scan-code table, the bezel's character keys and GetData's bounded texts.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "Cabin/SoundOutput.h"
#include "Device/ModuleEntry.h"
#include "tests/support/SoundPlays.h"
#include "Platform/Api/Keyboard.h"
#include "Device/KeyboardCapture.h"
#include "WorldData/Airline.h"
#include "WorldData/Airports.h"
#include "WorldData/Schedule.h"
#include "tests/SimLink/SimLinkFixture.h"

namespace {

// Builds a key state with one byte per scan code, 0x80 meaning down. The order of the list is lost
// here, so two lists with the same keys in another order give the same state.
int CodeOf(std::initializer_list<int> down) {
  uint8_t state[256] = {};
  for (int s : down) state[s] = 0x80;
  return vt::KeyCodeFromState(state);
}

TEST(KeyCodeFromState, TheScanCodeTable) {
  namespace s = vplat::scan;
  // Function keys give their number and character keys their ASCII code, letters in upper case.
  // Backspace, Return and the arrows give codes above 255, which cannot collide with a character.
  struct {
    std::initializer_list<int> down;
    int code;
  } cases[] = {
      {{}, 0},
      {{s::kF1}, 1},
      {{s::kF1 + 8}, 9},
      {{s::kF1 + 9}, 0},  // F10 is not in the table
      {{s::kEscape}, vt::kKeyEscape},
      {{s::kBackspace}, 264},
      {{s::kReturn}, 275},
      {{s::kLeft}, 257},
      {{s::kRight}, 258},
      {{s::k0}, '0'},
      {{s::k1}, '1'},
      {{s::k1 + 8}, '9'},
      {{s::kA}, 'A'},
      {{s::kQ}, 'Q'},
      {{s::kZ}, 'Z'},
      {{s::kM}, 'M'},
      {{s::kSlash}, '/'},
      {{s::kNumpadPlus}, '+'},
      {{s::kMinus}, '-'},
      {{s::kPeriod}, '.'},
      // Several down: the last one of the table's order wins.
      {{s::kF1 + 2, s::kA}, 'A'},
      {{s::kA, s::kF1 + 2}, 'A'},
      {{s::kEscape, s::kA}, 'A'},
      {{s::kZ, s::kPeriod}, '.'},
      {{s::k0, s::k1}, '1'},
      {{s::kF1, s::kBackspace}, 264},
  };
  for (const auto& c : cases) EXPECT_EQ(CodeOf(c.down), c.code);
  uint8_t state[256] = {};
  state[vplat::scan::kA] = 0x7F;  // a byte without the high bit is up
  EXPECT_EQ(vt::KeyCodeFromState(state), 0);
}

// The clicks reach the sound library as plays of the Sound folder's click.wav.
TEST_F(SimLinkTest, BezelKeysClickAndAppendOnlyWhilePowered) {
  ASSERT_TRUE(ts::RecordSoundPlays(root_, {"click.wav"}));
  // Without power the key still clicks, but neither the scratchpad nor the redraw flag changes.
  vt::UnitPowered = 0;
  vt::EnterKeyChar('A');
  EXPECT_EQ(ts::SoundPlayCount(), 1);
  EXPECT_EQ(vt::Scratchpad.Length, 0);
  EXPECT_EQ(vt::ScreenDirty, 0);

  vt::UnitPowered = 1;
  // Adds 'A' to 'X', which fills the scratchpad to its limit of 24.
  for (int i = 0; i < 24; ++i) vt::EnterKeyChar(static_cast<char>('A' + i % 26));
  EXPECT_EQ(vt::Scratchpad.Length, 24);
  EXPECT_EQ(vt::ScreenDirty, 1);
  vt::EnterKeyChar('Z');  // the 25th is refused
  EXPECT_EQ(vt::Scratchpad.Length, 24);
  EXPECT_EQ(std::string(vt::Scratchpad.Text), "ABCDEFGHIJKLMNOPQRSTUVWX");
  // 26 plays are one without power, 24 accepted keys and the refused 25th: a refused key clicks as
  // well.
  EXPECT_EQ(ts::SoundPlayCount(), 26);

  // With this value the key makes no sound, so the count stays at 26. The reset below puts the
  // sound state back afterwards.
  vt::SoundOk = 99;
  vt::EnterKeyChar('Z');
  EXPECT_EQ(ts::SoundPlayCount(), 26);
  vt::ResetSoundState();
}

// Without the link the toggle returns 0, leaves capture off and asks for no redraw.
TEST_F(SimLinkTest, KeyboardToggleNeedsTheAdministratorLink) {
  vt::AdminLink.Linked = 0;
  EXPECT_EQ(vt::ToggleKeyboardCapture(), 0);
  EXPECT_EQ(vt::KeyboardCapture.Enabled, 0);
  EXPECT_EQ(vt::ScreenDirty, 0);
}

TEST_F(SimLinkTest, GetDataCutsItsTextsToTheCallersBuffers) {
  vt::scpy(vt::AirlineCode, vt::kAirlineCodeSize, "VTA");
  vt::scpy(vt::CurrentAirport.Icao, sizeof vt::CurrentAirport.Icao, "KSEA");
  vt::CurrentFlight.FlightNo = 1234;
  vt::CurrentFlight.Seq = 2;
  vt::scpy(vt::CurrentFlight.Dest, sizeof vt::CurrentFlight.Dest, "KPDX");
  vt::UnitPowered = 1;
  fakepanel::AnswerString(std::string(200, 'M'));  // the simulator's ATC MODEL, far too long

  // The guard follows the text directly, as char arrays need no padding between them. A write past
  // the 64 bytes of text therefore lands in the guard and shows up in the check at the end.
  struct Buffer {
    char text[64];
    char guard[8];
  };
  Buffer airline, aircraft, airport, destination;
  // The fill leaves no zero byte, so a text that compares equal must have been terminated by
  // GetData itself.
  for (Buffer* b : {&airline, &aircraft, &airport, &destination}) std::memset(b, '#', sizeof *b);
  // Starting at -1 lets the check for 0 in kb prove that GetData wrote it.
  int kb = -1, phase = -1, powered = -1, flight = -1, leg = -1;
  GetData(&kb, &phase, &powered, &flight, &leg, airline.text, aircraft.text, airport.text, destination.text);
  EXPECT_EQ(kb, 0);
  EXPECT_EQ(powered, 1);
  EXPECT_EQ(flight, 1234);
  EXPECT_EQ(leg, 2);
  EXPECT_STREQ(airline.text, "VTA");
  // 200 characters are cut to 63, which leaves the last of the 64 bytes for the terminator.
  EXPECT_EQ(std::string(aircraft.text), std::string(63, 'M'));
  EXPECT_STREQ(airport.text, "KSEA");
  EXPECT_STREQ(destination.text, "KPDX");
  for (Buffer* b : {&airline, &aircraft, &airport, &destination})
    EXPECT_EQ(std::string(b->guard, 8), std::string(8, '#'));
  // Stops the test here if no code was run, since back() on an empty vector is undefined.
  ASSERT_FALSE(fakepanel::Codes().empty());
  EXPECT_EQ(fakepanel::Codes().back(), "(A:ATC MODEL, string)");

  // Every pointer may be absent.
  GetData(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace
