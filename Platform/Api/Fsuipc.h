// FSUIPC, another firm's module interface to the simulator, as the system calls it: open for a
// simulator, queue reads and writes of its offsets, and process the queue in one exchange.
// Reads land in the caller's buffers only when FSUIPC_Process succeeds.
//   host:  Platform/Host/HostFsuipc.cpp finds the stand-in server of the process by name; without
//          it every open fails with kFsuipcErrNoSim.
//   win32: Platform/Win32/Win32Fsuipc.cpp, the client of a module in the simulator's process: FSUIPC's
//          window-message interface on the main window "FS98MAIN"; without the window or an answer
//          opens fail with kFsuipcErrNoSim and the simulator check reports it.
#pragma once
#include <cstdint>

namespace vplat {

// Simulator codes of FSUIPC_Open.
constexpr uint32_t kFsuipcSimAny = 0;
constexpr uint32_t kFsuipcSimFs9 = 7;
constexpr uint32_t kFsuipcSimFsx = 8;

// Result codes written by the calls.
constexpr uint32_t kFsuipcOk = 0;
constexpr uint32_t kFsuipcErrOpen = 1;      // already open
constexpr uint32_t kFsuipcErrNoSim = 2;     // no simulator / FSUIPC answers
constexpr uint32_t kFsuipcErrWrongSim = 8;  // another simulator than asked for
constexpr uint32_t kFsuipcErrNotOpen = 9;
constexpr uint32_t kFsuipcErrNoData = 10;   // FSUIPC_Process with nothing queued
constexpr uint32_t kFsuipcErrSendMessage = 12;  // the simulator's window did not answer the exchange
constexpr uint32_t kFsuipcErrData = 13;
constexpr uint32_t kFsuipcErrSize = 15;     // the queue is full

// Offsets the system uses.
constexpr uint32_t kFsuipcClock = 0x238;       // 3 bytes: hour, minute, second of local time
constexpr uint32_t kFsuipcAirFile = 0x3C00;    // 256 bytes: the aircraft file path
constexpr uint32_t kFsuipcSaveRequest = 0x3F00;  // 2 bytes: 1 saves the flight named at 0x3F04
constexpr uint32_t kFsuipcSaveName = 0x3F04;   // 252 bytes: the flight name to save

// 1 on success, 0 on failure (*result holds the code).
int FSUIPC_Open(uint32_t simulator, uint32_t* result);
void FSUIPC_Close();
int FSUIPC_Read(uint32_t offset, uint32_t size, void* destination, uint32_t* result);
int FSUIPC_Write(uint32_t offset, uint32_t size, const void* source, uint32_t* result);
int FSUIPC_Process(uint32_t* result);

}  // namespace vplat
