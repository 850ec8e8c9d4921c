// The simulator variable layer: its read forms and refusals, the writers' built code, key-event
// refusals and the small getters, against a recording panel.
#include <gtest/gtest.h>

#include <string>

#include "SimLink/VariableAccess.h"
#include "tests/SimLink/SimLinkFixture.h"

namespace {

using Reader = void (*)(const char*, double*, int32_t*, char*, int);

// One read: the answer the fake panel is primed with and what each of the reader's three outputs
// must then hold. A row with answer 0 primes nothing, so its number and string are placeholders
// and the wanted values are the reader's presets.
struct ReadCase {
  const char* name;
  Reader reader;
  const char* text;
  int answer;  // 0 nothing, 1 number, 2 string
  double number;
  const char* string;
  // A reader that gets no number back leaves its preset here: 5120.0 from GetAvar, also when a
  // string came back, and 0.0 from GetEvar.
  double wantFloat;
  int32_t wantInt;
  const char* wantString;
};

class VariableRead : public SimLinkTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(VariableRead, ReturnsWhatThePanelGaveOrThePreset) {
  const ReadCase& c = GetParam();
  if (c.answer == 1) fakepanel::AnswerNumber(c.number);
  if (c.answer == 2) fakepanel::AnswerString(c.string);
  // The outputs start at values no row expects, so an output the reader failed to write shows up
  // as -1 or "untouched" instead of passing by chance.
  double f = -1;
  int32_t i = -1;
  char s[64] = "untouched";
  c.reader(c.text, &f, &i, s, sizeof s);
  ASSERT_EQ(fakepanel::Codes().size(), 1u);
  EXPECT_EQ(fakepanel::Codes()[0], c.text);  // passed on exactly as given
  EXPECT_DOUBLE_EQ(f, c.wantFloat);
  EXPECT_EQ(i, c.wantInt);
  EXPECT_STREQ(s, c.wantString);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, VariableRead,
    ::testing::Values(
        ReadCase{"AvarNumber", vt::GetAvar, "(A:PLANE ALTITUDE,feet)", 1, 1234.75, "", 1234.75, 1234, ""},
        ReadCase{"AvarNoFloatKeepsPreset", vt::GetAvar, "(A:ATC MODEL, string)", 2, 0, "B738", 5120.0, 0, "B738"},
        ReadCase{"AvarNothingBack", vt::GetAvar, "(A:NO SUCH THING,number)", 0, 0, "", 5120.0, 0, ""},
        ReadCase{"AvarOddSpacingAndUnitCase", vt::GetAvar, "(A:PLANE  LATITUDE , DEGREES )", 1, 47.5, "", 47.5, 47, ""},
        ReadCase{"EvarPresetZero", vt::GetEvar, "(E:LOCAL TIME,seconds)", 0, 0, "", 0.0, 0, ""},
        ReadCase{"EvarNumber", vt::GetEvar, "(E:ZULU TIME,Seconds)", 1, 43200.5, "", 43200.5, 43200, ""},
        ReadCase{"LvarNumber", vt::GetLvar, "(L:ORVOSTAGE,enum)", 1, 3, "", 3.0, 3, ""},
        ReadCase{"PvarNumber", vt::GetPvar, "(P:SIMULATION RATE,number)", 1, 4, "", 4.0, 4, ""}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

struct RefusedCase {
  const char* name;
  Reader reader;
  const char* text;
  const char* line;
};

// Shares the reader signature with the read cases, so any of the four readers can be put in a row.
// The line field ends with a space because the offending text is appended directly to it to form
// the expected log entry.
class VariableRefused : public SimLinkTest, public ::testing::WithParamInterface<RefusedCase> {};

// A refusal differs from a read that got nothing back: the caller's values survive and the presets
// are not written. The empty code list shows that the text is checked before the panel is called.
TEST_P(VariableRefused, LogsTheTextAndLeavesTheOutputs) {
  const RefusedCase& c = GetParam();
  double f = 77.5;
  int32_t i = 77;
  char s[16] = "keep";
  c.reader(c.text, &f, &i, s, sizeof s);
  EXPECT_TRUE(fakepanel::Codes().empty());
  EXPECT_DOUBLE_EQ(f, 77.5);
  EXPECT_EQ(i, 77);
  EXPECT_STREQ(s, "keep");
  EXPECT_TRUE(Logged(std::string(c.line) + c.text)) << Log();
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, VariableRefused,
    ::testing::Values(RefusedCase{"NoOpeningParenthesis", vt::GetAvar, "A:PLANE ALTITUDE,feet)", "ERROR: Misformatted Avar: "},
                      RefusedCase{"OtherKindLetter", vt::GetAvar, "(E:LOCAL TIME,seconds)", "ERROR: Misformatted Avar: "},
                      RefusedCase{"LowerCaseKind", vt::GetAvar, "(a:PLANE ALTITUDE,feet)", "ERROR: Misformatted Avar: "},
                      RefusedCase{"NoComma", vt::GetAvar, "(A:PLANE ALTITUDE feet)", "ERROR: Misformatted Avar: "},
                      RefusedCase{"NoClosingParenthesis", vt::GetEvar, "(E:LOCAL TIME,seconds", "ERROR: Misformatted Evar: "},
                      RefusedCase{"LvarAsA", vt::GetLvar, "(A:ORVOSTAGE,enum)", "ERROR: Misformatted Lvar: "},
                      RefusedCase{"PvarEmpty", vt::GetPvar, "", "ERROR: Misformatted Pvar: "}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST_F(SimLinkTest, ReaderCutsTheStringToTheBufferItIsGiven) {
  fakepanel::AnswerString(std::string(300, 'x'));
  char s[10];
  // The fill leaves the buffer without a terminator, so the string comparison below also depends
  // on the reader ending its text with a zero at s[7]. The size passed is 8 of the 10 bytes, which
  // keeps two marker bytes behind it.
  std::memset(s, '#', sizeof s);
  vt::GetAvar("(A:TITLE,string)", nullptr, nullptr, s, 8);
  EXPECT_EQ(std::string(s), std::string(7, 'x'));
  EXPECT_EQ(s[8], '#');  // nothing written beyond the size given
  EXPECT_EQ(s[9], '#');
}

TEST_F(SimLinkTest, ReaderTakesAbsentOutputs) {
  fakepanel::AnswerNumber(2);
  // The size argument is left to its default here, which must do no harm when there is no string
  // buffer. The code still has to reach the panel once.
  vt::GetAvar("(A:NUMBER OF ENGINES,number)", nullptr, nullptr, nullptr);
  EXPECT_EQ(fakepanel::Codes().size(), 1u);
}

// The value is a double so that one table serves both writers; rows for the integer writer hold
// whole numbers, because the test casts them to int32_t.
struct WriteCase {
  const char* name;
  int floatWriter;
  double value;
  const char* text;
  const char* code;
};

class VariableWrite : public SimLinkTest, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(VariableWrite, BuildsTheCalculatorCode) {
  const WriteCase& c = GetParam();
  int r = c.floatWriter ? vt::SetLvarFloat(c.value, c.text) : vt::SetLvarInt(static_cast<int32_t>(c.value), c.text);
  EXPECT_EQ(r, 1);
  ASSERT_EQ(fakepanel::Codes().size(), 1u);
  EXPECT_EQ(fakepanel::Codes()[0], c.code);
}

// The code is the value, a space, "(>" and the text without its opening parenthesis. The float
// writer prints six decimals, so -0.25 becomes "-0.250000".
INSTANTIATE_TEST_SUITE_P(
    Writers, VariableWrite,
    ::testing::Values(WriteCase{"IntStage", 0, 5, "(L:ORVOSTAGE,enum)", "5 (>L:ORVOSTAGE,enum)"},
                      WriteCase{"IntZeroFaults", 0, 0, "(L:ORVO_FAULTS,number)", "0 (>L:ORVO_FAULTS,number)"},
                      WriteCase{"IntNegative", 0, -12, "(L:ORVOFAILALT,number)", "-12 (>L:ORVOFAILALT,number)"},
                      WriteCase{"FloatOne", 1, 1.0, "(L:NAME,unit)", "1.000000 (>L:NAME,unit)"},
                      WriteCase{"FloatFraction", 1, -0.25, "(L:ORVO_ALTIMETER,enum)", "-0.250000 (>L:ORVO_ALTIMETER,enum)"}),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

// A text of another kind returns 0, apart from -1 for code that is too long and -2 for absent
// panel services. Both writers log their refusal under the name SetLvarInt.
TEST_F(SimLinkTest, WriterRefusesAnotherKindForBothWriters) {
  EXPECT_EQ(vt::SetLvarInt(1, "(A:LIGHT BEACON,bool)"), 0);
  EXPECT_EQ(vt::SetLvarFloat(1.5, "(E:LOCAL TIME,seconds)"), 0);
  EXPECT_TRUE(fakepanel::Codes().empty());
  EXPECT_TRUE(Logged("ERROR: Misformatted SetLvarInt: (A:LIGHT BEACON,bool)")) << Log();
  EXPECT_TRUE(Logged("ERROR: Misformatted SetLvarInt: (E:LOCAL TIME,seconds)")) << Log();
}

TEST_F(SimLinkTest, WriterRefusesCodeLongerThanItsBuffer) {
  // "5 (>" + the text without its "(": 255 characters fit, 256 do not.
  std::string fits = "(L:" + std::string(243, 'N') + ",enum)";
  // Guards the arithmetic of the test itself: 4 characters of prefix plus 252 of text, less the
  // dropped parenthesis, make 255. One more N gives 256.
  ASSERT_EQ(std::string("5 (>").size() + fits.size() - 1, 255u);
  EXPECT_EQ(vt::SetLvarInt(5, fits.c_str()), 1);
  ASSERT_EQ(fakepanel::Codes().size(), 1u);
  EXPECT_EQ(fakepanel::Codes()[0].size(), 255u);

  std::string tooLong = "(L:" + std::string(244, 'N') + ",enum)";
  EXPECT_EQ(vt::SetLvarInt(5, tooLong.c_str()), -1);
  // "123456.000000" takes 13 characters where "5" took one, so the text that just fitted now makes
  // 267.
  EXPECT_EQ(vt::SetLvarFloat(123456.0, fits.c_str()), -1);  // the float's longer number does not fit
  EXPECT_EQ(fakepanel::Codes().size(), 1u);                 // nothing more was executed
  EXPECT_TRUE(Logged("ERROR: SetLvarInt code over 255 characters")) << Log();
}

TEST_F(SimLinkTest, ExecCalculatorCodePutsTheValueFirst) {
  EXPECT_EQ(vt::ExecCalculatorCode("(>K:ANTI_ICE_SET_ENG1)", 1), 1);
  // The event takes the pressure in sixteenths of a millibar, so 1013 is sent as 16208.
  EXPECT_EQ(vt::ExecCalculatorCode("(>K:KOHLSMAN_SET)", 1013 * 16), 1);
  EXPECT_EQ(vt::ExecCalculatorCode("(>K:PITOT_HEAT_TOGGLE)", 0), 1);
  ASSERT_EQ(fakepanel::Codes().size(), 3u);
  EXPECT_EQ(fakepanel::Codes()[0], "1 (>K:ANTI_ICE_SET_ENG1)");
  EXPECT_EQ(fakepanel::Codes()[1], "16208 (>K:KOHLSMAN_SET)");
  EXPECT_EQ(fakepanel::Codes()[2], "0 (>K:PITOT_HEAT_TOGGLE)");
  // The text alone is over the limit before the value is put in front, and the call must return -1
  // without executing a shortened code.
  EXPECT_EQ(vt::ExecCalculatorCode(std::string(260, 'K').c_str(), 1), -1);
  EXPECT_EQ(fakepanel::Codes().size(), 3u);
}

// Events 66313 to 66316 are held back with 0 while ENGINES is nonzero. The neighbours 66312 and
// 66317 pin both ends of that range, and 66314 with ENGINES 0 shows that the same event goes out
// otherwise.
TEST_F(SimLinkTest, SendKeyEventRefusesStartersWhileTheAircraftReportsEngines) {
  struct {
    int engines;
    uint32_t event;
    bool sent;
  } cases[] = {
      {0x30, 66313, false}, {0x30, 66314, false}, {0x30, 66316, false}, {0x30, 66312, true},
      {0x30, 66317, true},  {0, 66314, true},     {0x30, 66506, true},  {0x10, 66315, false},
  };
  for (const auto& c : cases) {
    // The list grows with each event sent, so it is emptied for every row to let the size speak
    // for that row alone.
    fakepanel::Events().clear();
    vt::AircraftSignals.ENGINES = c.engines;
    int r = vt::SendKeyEvent(c.event, 7);
    EXPECT_EQ(r, c.sent ? 1 : 0) << c.event << " engines " << c.engines;
    EXPECT_EQ(fakepanel::Events().size(), c.sent ? 1u : 0u) << c.event;
  }
}

TEST_F(SimLinkTest, SendKeyEventPassesEventAndValue) {
  vt::SendKeyEvent(vt::kPanelWindowToggle, vt::kDeviceWindowIdent);
  ASSERT_EQ(fakepanel::Events().size(), 1u);
  // Literal numbers are compared here, so a change to either constant fails the test.
  EXPECT_EQ(fakepanel::Events()[0].first, 66506u);
  EXPECT_EQ(fakepanel::Events()[0].second, 24477u);
}

// The rate loses its fraction and is then raised to at least 1: 2.9 adds 2 and gives 12, while
// 0.25 and 0 both add 1 and give 11.
TEST_F(SimLinkTest, AdvanceBySimRateAddsTheWholeRateAtLeastOne) {
  struct {
    double rate;
    int want;
  } cases[] = {{0.25, 11}, {1, 11}, {4, 14}, {2.9, 12}, {0, 11}, {16, 26}};
  for (const auto& c : cases) {
    fakepanel::AnswerNumber(c.rate);
    EXPECT_EQ(vt::AdvanceBySimRate(10), c.want) << c.rate;
  }
  EXPECT_EQ(fakepanel::Codes().back(), "(P:SIMULATION RATE,number)");
}

// A nonzero field carries the angle plus 1000; zero hands over to the simulator's value. Angles
// over 90 become 360 less the angle, so 1350 gives 10 and 1091 gives 269, while 90 and -20 stay as
// they are.
TEST_F(SimLinkTest, GetBankFromTheFieldOrTheSimulator) {
  struct {
    int field;
    double sim;
    int want;
  } cases[] = {{1350, 0, 10}, {1030, 0, 30}, {1000 + 91, 0, 269}, {0, 350, 10}, {0, -20, -20}, {0, 90, 90}};
  for (const auto& c : cases) {
    vt::AircraftSignals.BANK = c.field;
    fakepanel::AnswerNumber(c.sim);
    EXPECT_EQ(vt::GetBank(), c.want) << c.field << " " << c.sim;
  }
}

// The aircraft's field may be in inches or hectopascals: 29.92 is converted to 1013, 1009.9 is
// taken as it stands. Fractions are dropped, not rounded, so 30.00 inches, about 1015.9, gives
// 1015.
TEST_F(SimLinkTest, GetKohlsmanInWholeHectopascals) {
  vt::AircraftSignals.ALTIMETER = 29.92;
  EXPECT_EQ(vt::GetKohlsman(), 1013);
  EXPECT_STREQ(vt::SignalSource, "A/C");
  vt::AircraftSignals.ALTIMETER = 1009.9;
  EXPECT_EQ(vt::GetKohlsman(), 1009);
  vt::AircraftSignals.ALTIMETER = 0;
  fakepanel::AnswerNumber(30.00);
  EXPECT_EQ(vt::GetKohlsman(), 1015);
  EXPECT_EQ(fakepanel::Codes().back(), "(A:KOHLSMAN SETTING HG,inHG)");
  // The panel still answers 30.00 at this point, so 1013 instead of 1015 shows that the INOP
  // setting wins over the simulator.
  vt::AircraftConfig.Barometer_INOP = 1;
  EXPECT_EQ(vt::GetKohlsman(), 1013);
  EXPECT_STREQ(vt::SignalSource, "INOP");
}

TEST_F(SimLinkTest, BatteryBeaconAndBeltsDecodeTheirFields) {
  vt::AircraftSignals.BATTERY = 2;
  EXPECT_EQ(vt::GetBattery(), 1);
  vt::AircraftSignals.BATTERY = 1;
  EXPECT_EQ(vt::GetBattery(), 0);
  // The field still says 1, which read as off just above, so the result 1 must come from the INOP
  // setting.
  vt::AircraftConfig.Battery_INOP = 1;
  EXPECT_EQ(vt::GetBattery(), 1);
  EXPECT_STREQ(vt::SignalSource, "INOP");

  vt::AircraftSignals.LGTBEAC = 2;
  EXPECT_EQ(vt::GetBeacon(), 1);
  // A zero field means the aircraft reports nothing, so the beacon state is asked of the
  // simulator.
  vt::AircraftSignals.LGTBEAC = 0;
  fakepanel::AnswerNumber(0);
  EXPECT_EQ(vt::GetBeacon(), 0);

  // Cleared first to show that GetBelts itself sets it when the aircraft's field supplies the
  // sign.
  vt::BeltSignInUse = 0;
  vt::AircraftSignals.BELTS = 2;
  EXPECT_EQ(vt::GetBelts(), 1);
  EXPECT_EQ(vt::BeltSignInUse, 1);
  // With the field at zero and Generation at 9 the cabin switch decides, and SignalSource names it
  // as "VLR".
  vt::AircraftSignals.BELTS = 0;
  vt::SimulatorKind.Generation = 9;
  vt::CabinSignSwitches.Belts = 1;
  EXPECT_EQ(vt::GetBelts(), 1);
  EXPECT_STREQ(vt::SignalSource, "VLR");
}

// The reader still hands out its preset, so callers get a defined value, while the writer and the
// key event report -2. TearDown removes the panel again, so Remove must bear being called twice.
TEST_F(SimLinkTest, WithoutPanelServicesNothingIsCalled) {
  fakepanel::Remove();
  double f = -1;
  vt::GetAvar("(A:PLANE ALTITUDE,feet)", &f, nullptr, nullptr);
  EXPECT_DOUBLE_EQ(f, 5120.0);
  EXPECT_EQ(vt::SetLvarInt(1, "(L:ORVOSTAGE,enum)"), -2);
  EXPECT_EQ(vt::SendKeyEvent(66506, 1), -2);
}

}  // namespace
