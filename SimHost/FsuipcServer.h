// The stand-in simulator's FSUIPC server: opens for the simulator it plays, answers offset reads
// from the world (the clock at 0x238, the aircraft file at 0x3C00) and takes writes (the flight
// save request at 0x3F04 / 0x3F00). Offsets it does not know read as zeros.
#pragma once
#include <cstdint>

namespace simhost {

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

}  // namespace simhost
