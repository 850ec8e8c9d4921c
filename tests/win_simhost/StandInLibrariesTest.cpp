// The win32 client calls through the stand-in libraries beside the program, as the shipped modules
// make them under wine: Platform/Win32's SimConnect binding loads SimConnect.dll by name, whose
// stdcall exports reach this program's SimConnect server (exported by name, as simhost.exe
// exports it); FSUIPC by the window message of the main window FS98MAIN; the sound library by its
// exports into the sound server. One round trip for each kind of call.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Platform/Api/Fsuipc.h"
#include "Platform/Api/SimConnect.h"
#include "SimHost/FsuipcServer.h"
#include "SimHost/SimConnectServer.h"
#include "SimHost/SoundServer.h"
#include "SimHost/System.h"
#include "SimHost/World.h"

namespace {

// Each message is kept as its own run of bytes, in order of arrival, so that tests can check exact
// sizes and offsets after dispatch has returned.
struct Received {
  std::vector<std::vector<uint8_t>> messages;
};

// The dispatch callback. It copies the message because the pointer belongs to the library and is
// not relied on after the call; context is the fixture's received_.
void Collect(vplat::ScRecv* data, uint32_t size, void* context) {
  auto* r = static_cast<Received*>(context);
  const auto* bytes = reinterpret_cast<const uint8_t*>(data);
  r->messages.emplace_back(bytes, bytes + size);
}

// Reads a message as T by copying, which avoids alignment trouble in the byte vector. A message
// shorter than T leaves the rest of T zero, and a longer one is cut at sizeof(T).
template <typename T>
T As(const std::vector<uint8_t>& message) {
  T out{};
  std::memcpy(&out, message.data(), message.size() < sizeof out ? message.size() : sizeof out);
  return out;
}

// Holds one open SimConnect client for each test. Calls go out through handle_, Pump moves the
// simulator and collects the answers in received_, and Of picks them out by message id. Nothing
// clears received_ during a test, so the counts of Of cover everything since SetUp.
class StandInLibraries : public ::testing::Test {
 protected:
  // The server is reset before the open so that client and call counts start from this test alone.
  // The closing Pump brings in the open message, which the first test looks for.
  void SetUp() override {
    simhost::ResetWorld();
    simhost::ResetSimConnectServer();
    simhost::ResetFsuipcServer();
    ASSERT_EQ(vplat::SimConnect_Open(&handle_, "Valtorine test", nullptr, 0, nullptr, 0), vplat::kScOk);
    ASSERT_NE(handle_, nullptr);
    Pump();
  }
  void TearDown() override {
    if (handle_) vplat::SimConnect_Close(handle_);
    simhost::ResetSimConnectServer();
  }

  // One simulator update, then dispatches until nothing more arrives.
  void Pump(int updates = 1) {
    // Dispatching stops at the first call that adds no message; the limit of 64 calls per update
    // keeps an endless stream from hanging the test. A failed ASSERT leaves only Pump, not the
    // test that called it.
    for (int u = 0; u < updates; ++u) {
      simhost::AdvanceUpdate();
      for (int i = 0; i < 64; ++i) {
        const size_t before = received_.messages.size();
        ASSERT_EQ(vplat::SimConnect_CallDispatch(handle_, Collect, &received_), vplat::kScOk);
        if (received_.messages.size() == before) break;
      }
    }
  }

  // The id is read through the common header that starts every message, whatever its full type.
  std::vector<std::vector<uint8_t>> Of(uint32_t id) const {
    std::vector<std::vector<uint8_t>> out;
    for (const auto& m : received_.messages)
      if (As<vplat::ScRecv>(m).Id == id) out.push_back(m);
    return out;
  }

  vplat::ScHandle handle_ = nullptr;
  Received received_;
};

TEST_F(StandInLibraries, TheStandInBesideTheProgramIsTheLibraryBound) {
  // GetModuleHandleA finds only modules already loaded, so a result here shows that the open in
  // SetUp loaded the library.
  HMODULE library = GetModuleHandleA("SimConnect.dll");
  ASSERT_NE(library, nullptr);
  char path[MAX_PATH] = "";
  GetModuleFileNameA(library, path, sizeof path);
  // Compared without regard to case, as Windows paths are; the folder must match too, which rules
  // out a SimConnect.dll found elsewhere.
  EXPECT_EQ(_stricmp(path, (simhost::sys::ProgramFolder() + "\\SimConnect.dll").c_str()), 0) << path;
  ASSERT_FALSE(Of(vplat::kScRecvOpen).empty());
  EXPECT_EQ(simhost::SimConnectClientCount(), 1);
}

// Definition 3 gets three fields of different widths, and request 9 asks for them once a second.
// The checks read the fields at fixed offsets, so a change in the order of the AddToDataDefinition
// calls must be matched there.
TEST_F(StandInLibraries, ADataDefinitionIsAnsweredEverySecondInItsPackedLayout) {
  simhost::SetVar('A', "PLANE LATITUDE", "degrees", 39.8494);
  simhost::SetVar('A', "PLANE ALTITUDE", "feet", 5434);
  simhost::SetString('A', "ATC ID", "N738VT");
  ASSERT_EQ(vplat::SimConnect_AddToDataDefinition(handle_, 3, "PLANE LATITUDE", "degrees", vplat::kScTypeFloat64, 0.0f,
                                                  vplat::kScUnused),
            vplat::kScOk);
  ASSERT_EQ(vplat::SimConnect_AddToDataDefinition(handle_, 3, "PLANE ALTITUDE", "feet", vplat::kScTypeInt32, 0.0f,
                                                  vplat::kScUnused),
            vplat::kScOk);
  ASSERT_EQ(vplat::SimConnect_AddToDataDefinition(handle_, 3, "ATC ID", nullptr, vplat::kScTypeString32, 0.0f,
                                                  vplat::kScUnused),
            vplat::kScOk);
  ASSERT_EQ(vplat::SimConnect_RequestDataOnSimObject(handle_, 9, 3, vplat::kScUserObject, vplat::kScPeriodSecond, 0, 0,
                                                     0, 0),
            vplat::kScOk);
  // 8 bytes of double, 4 of integer and 32 of text make 44, with no padding between or after.
  EXPECT_EQ(simhost::DefinitionSize(0, 3), 8u + 4u + 32u);
  // Two seconds' worth of updates, to get at least two of the answers that come each second.
  Pump(2 * simhost::kUpdatesPerSecond);
  const auto answers = Of(vplat::kScRecvSimObjectData);
  ASSERT_GE(answers.size(), 2u);
  for (const auto& m : answers) {
    // The size is asserted before the raw reads below, so they stay inside the message.
    ASSERT_EQ(m.size(), vplat::kScObjectDataHeaderSize + 44u);
    const auto head = As<vplat::ScRecvObjectData>(m);
    EXPECT_EQ(head.RequestId, 9u);
    EXPECT_EQ(head.DefineId, 3u);
    EXPECT_EQ(head.DefineCount, 3u);
    double latitude = 0;
    int32_t altitude = 0;
    // After the header the latitude is at offset 0, the altitude at 0 + 8 = 8 and the text at 8 +
    // 4 = 12.
    std::memcpy(&latitude, m.data() + vplat::kScObjectDataHeaderSize, 8);
    std::memcpy(&altitude, m.data() + vplat::kScObjectDataHeaderSize + 8, 4);
    EXPECT_DOUBLE_EQ(latitude, 39.8494);
    EXPECT_EQ(altitude, 5434);
    EXPECT_STREQ(reinterpret_cast<const char*>(m.data() + vplat::kScObjectDataHeaderSize + 12), "N738VT");
  }
}

TEST_F(StandInLibraries, ASystemEventArrivesWithItsFileName) {
  ASSERT_EQ(vplat::SimConnect_SubscribeToSystemEvent(handle_, 41, "FlightSaved"), vplat::kScOk);
  // Raised after the subscription and before Pump, whose dispatches deliver it to the client.
  simhost::RaiseSystemEvent("FlightSaved", "C:\\Flights\\Demo.FLT");
  Pump();
  const auto events = Of(vplat::kScRecvEventFilename);
  ASSERT_EQ(events.size(), 1u);
  // The message has the full size of the structure, however short the file name in it.
  ASSERT_EQ(events[0].size(), sizeof(vplat::ScRecvEventFilename));
  const auto e = As<vplat::ScRecvEventFilename>(events[0]);
  EXPECT_EQ(e.Event.EventId, 41u);
  EXPECT_STREQ(e.FileName, "C:\\Flights\\Demo.FLT");
}

// Client event 12 is mapped to the simulator's own event name first; transmitting it with data 1
// must then turn the brake from 0 to 1.
TEST_F(StandInLibraries, AClientEventActsOnTheWorldWithItsData) {
  ASSERT_EQ(vplat::SimConnect_MapClientEventToSimEvent(handle_, 12, "PARKING_BRAKE_SET"), vplat::kScOk);
  simhost::SetVar('A', "BRAKE PARKING POSITION", "bool", 0);
  // The flag makes the group argument a priority, so no notification group has to be set up first.
  ASSERT_EQ(vplat::SimConnect_TransmitClientEvent(handle_, vplat::kScUserObject, 12, 1,
                                                  vplat::kScPriorityHighestMaskable, vplat::kScEventFlagGroupIsPriority),
            vplat::kScOk);
  Pump();
  EXPECT_EQ(simhost::Var('A', "BRAKE PARKING POSITION", "bool"), 1.0);
  ASSERT_EQ(simhost::CountServerCalls("TransmitClientEvent"), 1);
  // The last call the server recorded; its B holds the client event id and its C the data sent.
  const simhost::ServerCall* call = simhost::ServerCallAt(simhost::ServerCallCount() - 1);
  EXPECT_STREQ(call->Call, "TransmitClientEvent");
  EXPECT_EQ(call->B, 12u);
  EXPECT_EQ(call->C, 1u);
}

// The position structure travels by value through the library's stdcall export, so its fields are
// compared one by one in the object made: a mismatch in layout between the two sides would show up
// as shifted values.
TEST_F(StandInLibraries, AnAiObjectIsMadeWhereItsPositionByValueSays) {
  vplat::ScInitPosition at{};
  at.Latitude = 39.80;
  at.Longitude = -104.70;
  at.Altitude = 9000;
  at.Heading = 175;
  at.OnGround = 0;
  at.Airspeed = 240;
  // The 21 is the request id that comes back in the assigned-object message and ties the new
  // object id to this call.
  ASSERT_EQ(vplat::SimConnect_AICreateNonATCAircraft(handle_, "Valtorine Demo 737-800", "N1VT", at, 21), vplat::kScOk);
  Pump(3);
  const auto ids = Of(vplat::kScRecvAssignedObjectId);
  ASSERT_EQ(ids.size(), 1u);
  const auto assigned = As<vplat::ScRecvAssignedObjectId>(ids[0]);
  EXPECT_EQ(assigned.RequestId, 21u);
  const simhost::AiObjectState* o = simhost::FindAiObject(assigned.ObjectId);
  ASSERT_NE(o, nullptr);
  EXPECT_DOUBLE_EQ(o->Spec.Latitude, 39.80);
  EXPECT_DOUBLE_EQ(o->Spec.Longitude, -104.70);
  EXPECT_DOUBLE_EQ(o->Spec.Altitude, 9000);
  EXPECT_DOUBLE_EQ(o->Spec.Heading, 175);
  EXPECT_STREQ(o->Spec.AtcId, "N1VT");
  // Removal uses the object id the server assigned, not the request id; 22 is the id of this new
  // request.
  ASSERT_EQ(vplat::SimConnect_AIRemoveObject(handle_, assigned.ObjectId, 22), vplat::kScOk);
  Pump(2);
  EXPECT_EQ(simhost::FindAiObject(assigned.ObjectId), nullptr);
}

// Request 31 names its station, while request 32 gives only a position. At latitude 38.80 that
// position is about 0.006 degrees from KCOS and over one degree from KDEN, so KCOS must answer.
TEST_F(StandInLibraries, WeatherObservationsOfAStationAndOfTheNearestOne) {
  ASSERT_EQ(simhost::SetStationMetar("KDEN", 39.8617, -104.6731, "KDEN 031530Z 18008KT 10SM FEW080 22/08 A3012"), 1);
  ASSERT_EQ(simhost::SetStationMetar("KCOS", 38.8058, -104.7008, "KCOS 031530Z 16010KT 10SM SCT100 24/07 A3010"), 1);
  ASSERT_EQ(vplat::SimConnect_WeatherRequestObservationAtStation(handle_, 31, "KDEN"), vplat::kScOk);
  ASSERT_EQ(vplat::SimConnect_WeatherRequestObservationAtNearestStation(handle_, 32, 38.80f, -104.70f), vplat::kScOk);
  Pump(2);
  const auto reports = Of(vplat::kScRecvWeatherObservation);
  ASSERT_EQ(reports.size(), 2u);
  std::vector<std::string> seen;
  for (const auto& m : reports) {
    uint32_t request = 0;
    // The request id follows the three 4-byte fields of the common header, hence offset 12.
    std::memcpy(&request, m.data() + 12, 4);
    seen.push_back(std::to_string(request) + " " + reinterpret_cast<const char*>(m.data() + vplat::kScWeatherHeaderSize));
  }
  // Searched for in the whole list, so the two answers may come in either order.
  EXPECT_NE(std::find(seen.begin(), seen.end(), "31 KDEN 031530Z 18008KT 10SM FEW080 22/08 A3012"), seen.end());
  bool nearest = false;
  // rfind with position 0 can match only at the start, which makes it a prefix test.
  for (const std::string& s : seen) nearest = nearest || s.rfind("32 KCOS ", 0) == 0;
  EXPECT_TRUE(nearest) << seen[0] << " | " << seen[1];
}

TEST_F(StandInLibraries, AFlightSaveIsWrittenAndAnnounced) {
  ASSERT_EQ(vplat::SimConnect_SubscribeToSystemEvent(handle_, 42, "FlightSaved"), vplat::kScOk);
  char folder[MAX_PATH];
  GetTempPathA(sizeof folder, folder);
  // Passed to FlightSave without an extension; the file is then expected with ".FLT" added.
  const std::string file = std::string(folder) + "valtorine-standin-save";
  // Clears a file left by an earlier run, which would otherwise let the fopen below succeed
  // without a save.
  DeleteFileA((file + ".FLT").c_str());
  ASSERT_EQ(vplat::SimConnect_FlightSave(handle_, file.c_str(), "Demo", "A saved demo flight", 0), vplat::kScOk);
  Pump();
  ASSERT_EQ(simhost::CountServerCalls("FlightSave"), 1);
  const auto events = Of(vplat::kScRecvEventFilename);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(As<vplat::ScRecvEventFilename>(events[0]).Event.EventId, 42u);
  std::FILE* f = std::fopen((file + ".FLT").c_str(), "rb");
  ASSERT_NE(f, nullptr);
  char text[256] = "";
  const size_t n = std::fread(text, 1, sizeof text - 1, f);
  std::fclose(f);
  // The read stops one byte short of the buffer, leaving room for the NUL that strstr needs.
  text[n] = 0;
  EXPECT_NE(std::strstr(text, "Title=Demo"), nullptr) << text;
  EXPECT_NE(std::strstr(text, "Description=A saved demo flight"), nullptr) << text;
  DeleteFileA((file + ".FLT").c_str());
}

// ---- FSUIPC by the main window's message ------------------------------------------------------

class WindowMessageFsuipc : public ::testing::Test {
 protected:
  void SetUp() override {
    simhost::ResetWorld();
    simhost::ResetFsuipcServer();
    // The client's connection belongs to the process, and opening it twice is an error, so one
    // left open by an earlier test is closed first. The window must exist before a test opens,
    // since the client reaches FSUIPC through it.
    vplat::FSUIPC_Close();
    simhost::sys::OpenMainWindow();
  }
  void TearDown() override {
    vplat::FSUIPC_Close();
    simhost::sys::CloseMainWindow();
  }
};

// Reads and writes are queued and carried out together by FSUIPC_Process, so clock is looked at
// only after that call. The save name is queued ahead of the save request that uses it.
TEST_F(WindowMessageFsuipc, OpensReadsAndWritesThroughTheMainWindow) {
  // Starts at 99 so that the check below shows the call really set the result.
  uint32_t result = 99;
  ASSERT_EQ(vplat::FSUIPC_Open(vplat::kFsuipcSimFsx, &result), 1);
  EXPECT_EQ(result, vplat::kFsuipcOk);
  uint8_t clock[3] = {};
  ASSERT_EQ(vplat::FSUIPC_Read(vplat::kFsuipcClock, sizeof clock, clock, &result), 1);
  char name[252] = "Valtorine autosave";
  const uint16_t save = 1;
  ASSERT_EQ(vplat::FSUIPC_Write(vplat::kFsuipcSaveName, sizeof name, name, &result), 1);
  ASSERT_EQ(vplat::FSUIPC_Write(vplat::kFsuipcSaveRequest, sizeof save, &save, &result), 1);
  ASSERT_EQ(vplat::FSUIPC_Process(&result), 1);
  vplat::CivilTime local;
  simhost::LocalCivil(&local);
  EXPECT_EQ(clock[0], local.hour);
  EXPECT_EQ(clock[1], local.minute);
  ASSERT_EQ(simhost::FsuipcSaveCount(), 1);
  EXPECT_STREQ(simhost::FsuipcSaveName(0), "Valtorine autosave");
  // Nothing queued: nothing to process.
  EXPECT_EQ(vplat::FSUIPC_Process(&result), 0);
  EXPECT_EQ(result, vplat::kFsuipcErrNoData);
  // Opened once.
  EXPECT_EQ(vplat::FSUIPC_Open(vplat::kFsuipcSimFsx, &result), 0);
  EXPECT_EQ(result, vplat::kFsuipcErrOpen);
}

// Each row sets up the simulator played, whether FSUIPC answers and whether the window exists,
// then opens. The window and FSUIPC are missing in separate rows because both must end in the same
// kFsuipcErrNoSim.
TEST_F(WindowMessageFsuipc, TheOpenTellsTheSimulatorAndItsAbsence) {
  struct Case {
    const char* what;
    uint32_t played;     // the stand-in's simulator
    int available;
    int window;
    uint32_t asked;
    int opens;
    uint32_t result;
  } cases[] = {
      {"FSX asked of an FSX world", vplat::kFsuipcSimAny, 1, 1, vplat::kFsuipcSimFsx, 1, vplat::kFsuipcOk},
      {"any simulator", vplat::kFsuipcSimFs9, 1, 1, vplat::kFsuipcSimAny, 1, vplat::kFsuipcOk},
      {"FS9 asked of an FS9 world", vplat::kFsuipcSimFs9, 1, 1, vplat::kFsuipcSimFs9, 1, vplat::kFsuipcOk},
      {"FSX asked of an FS9 world", vplat::kFsuipcSimFs9, 1, 1, vplat::kFsuipcSimFsx, 0, vplat::kFsuipcErrWrongSim},
      {"no FSUIPC answers", vplat::kFsuipcSimAny, 0, 1, vplat::kFsuipcSimFsx, 0, vplat::kFsuipcErrNoSim},
      {"no simulator window", vplat::kFsuipcSimAny, 1, 0, vplat::kFsuipcSimFsx, 0, vplat::kFsuipcErrNoSim},
  };
  for (const Case& c : cases) {
    // Closes what the previous row may have opened; otherwise the next open would fail with
    // kFsuipcErrOpen.
    vplat::FSUIPC_Close();
    simhost::SetFsuipcSimulator(c.played);
    simhost::SetFsuipcAvailable(c.available);
    if (!c.window) simhost::sys::CloseMainWindow();
    uint32_t result = 99;
    EXPECT_EQ(vplat::FSUIPC_Open(c.asked, &result), c.opens) << c.what;
    EXPECT_EQ(result, c.result) << c.what;
    uint8_t clock[3];
    // A read is accepted exactly when the open succeeded, so the same expected value serves for
    // both.
    EXPECT_EQ(vplat::FSUIPC_Read(vplat::kFsuipcClock, sizeof clock, clock, &result), c.opens) << c.what;
    // Puts the window back for the next row and for TearDown.
    if (!c.window) simhost::sys::OpenMainWindow();
  }
}

// ---- the sound library ------------------------------------------------------------------------

TEST(StandInSound, PlaysReachTheServerUnderTheLibrarysOwnName) {
  simhost::ResetSoundServer();
  HMODULE library = LoadLibraryA((simhost::sys::StandInFolder() + "\\GaugeSound.dll").c_str());
  ASSERT_NE(library, nullptr);
  using PlayFn = int32_t (*)(const char*, const char*, int32_t);
  using StopFn = int32_t (*)(const char*);
  // The signature is not checked by the cast: PlayFn and StopFn must match the exports in
  // arguments and calling convention. The step through void* avoids a compiler warning about
  // unlike function types.
  auto play = reinterpret_cast<PlayFn>(reinterpret_cast<void*>(GetProcAddress(library, "GaugePlaySound")));
  auto stop = reinterpret_cast<StopFn>(reinterpret_cast<void*>(GetProcAddress(library, "GaugeStopSound")));
  ASSERT_NE(play, nullptr);
  ASSERT_NE(stop, nullptr);
  play("C:\\Sim\\Valtorine\\Sound\\click.wav", "click", 0);
  stop("click");
  // One record for the play and one for the stop, in call order.
  ASSERT_EQ(simhost::SoundRecordCount(), 2);
  EXPECT_STREQ(simhost::SoundRecordAt(0)->Call, "GaugePlaySound");
  // The library is recorded by its bare name, without folder or ".dll".
  EXPECT_STREQ(simhost::SoundRecordAt(0)->Library, "GaugeSound");
  EXPECT_STREQ(simhost::SoundRecordAt(0)->Channel, "click");
  EXPECT_STREQ(simhost::SoundRecordAt(1)->Call, "GaugeStopSound");
  FreeLibrary(library);
}

}  // namespace
