// The stand-in simulator's FSUIPC server: opens for the simulator it plays, answers offset reads
// from the world (the clock at 0x238, the aircraft file at 0x3C00) and takes writes (the flight
// save request at 0x3F04 / 0x3F00), the crash indication at 0x0840 from the world's "CRASH FLAG".
// Every write is kept (offset and bytes) for tests; an offset below 0x10000 that nothing else
// answers reads back what was last written there, else zeros.
//
// The AI table at 0xE000 (4096 bytes, 40-byte entries from byte 128) and its records at 0xD040
// (1920 bytes, 20 bytes each) are served from the world's AI objects (SimHost/SimConnectServer.h);
// a 12-byte write at 0x2900 freezes or releases an object ({id, 66048, flag}: the freezing flag is 0
// on FS9, 1 elsewhere) or takes it out of the world ({id, 65535, 0}). Layout in FsuipcServer.cpp.
//
// Weather areas, 1024 bytes each: the station ident in bytes 8..11 and the METAR in the
// simulator's dialect (SimHost/WeatherServer.h), zero-terminated, from byte 16.
//   0xC000  the weather at the aircraft, ident "****", from the world's ambient weather
//   0xC400  the global weather: the observation of station "GLOB" when the stand-in serves one
//   0xCC00  a station's weather, answered when the client writes the request word (4 bytes) at
//           0xCC04, after the ident (4 bytes) at 0xCC08 and the latitude and longitude (8-byte
//           doubles) at 0xCC10 and 0xCC18; a blank ident asks for the station nearest to that
//           place. The answer carries the request word at byte 4. A station without an
//           observation leaves the area all zeros but the request word. A request word written
//           alone asks again for the last request.
#pragma once
#include <cstdint>

namespace simhost {

// The window-message interface of a module in the simulator's process (Platform/Win32/
// Win32Fsuipc.cpp): the module's request area, a list of records each beginning with three 32-bit
// words (kind, offset, size) and ended by a zero word:
//   read  (1): a fourth word (the caller's destination, not used here), then `size` bytes that the
//              answer fills;
//   write (2): `size` bytes to write.
// Answered in order as FSUIPC_Process answers its queue; 1 answered, 0 when FSUIPC is not
// available or a record does not lie within the area's `size` bytes (then nothing is done).
constexpr uint32_t kFsuipcEndRecord = 0;
constexpr uint32_t kFsuipcReadRecord = 1;
constexpr uint32_t kFsuipcWriteRecord = 2;
constexpr uint32_t kFsuipcReadHeaderSize = 16;
constexpr uint32_t kFsuipcWriteHeaderSize = 12;
int32_t AnswerFsuipcRequests(uint8_t* area, uint32_t size);

// Forgets the connection and the records; FSUIPC available for any simulator code.
void ResetFsuipcServer();
// 0: every open fails (no FSUIPC installed).
void SetFsuipcAvailable(int available);
// The simulator FSUIPC plays (7 FS9, 8 FSX ...; 0 any): an open for another code than this one
// or 0 (any) fails with the wrong-simulator code.
void SetFsuipcSimulator(uint32_t code);
// The aircraft file path answered at 0x3C00.
void SetFsuipcAirFile(const char* path);
int FsuipcIsOpen();
int FsuipcOpenCount();     // successful opens so far
int FsuipcProcessCount();  // successful processes so far
// The flight names saved through 0x3F04 / 0x3F00, newest last.
int FsuipcSaveCount();
const char* FsuipcSaveName(int index);
// The writes processed so far (the first 256, each with up to 4096 of its bytes), oldest first.
struct FsuipcWriteRecord {
  uint32_t Offset;
  uint32_t Size;
  uint8_t Data[4096];
};
int FsuipcWriteCount();
const FsuipcWriteRecord* FsuipcWriteAt(int index);     // nullptr outside 0 .. count-1
const FsuipcWriteRecord* FsuipcLastWriteTo(uint32_t offset);  // nullptr when none
int FsuipcWritesTo(uint32_t offset);
void ClearFsuipcWrites();

}  // namespace simhost
