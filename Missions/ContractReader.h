// Contract files: the look-up of a set's file (with the carrier and Default.asl fallbacks), the
// line reader with its include line "/COPY", and the readers that load one stage of a contract,
// find its last stage and give its text for the device.
#pragma once
#include "Foundation/Profile.h"
#include "Foundation/MissionCalls.h"
#include "Platform/Api/Files.h"

namespace vt {

constexpr int kContractLineChars = 511;  // longest line of a contract file (a longer one is refused)
constexpr int kDataLineChars = 255;      // longest line of SimObject files and carriers.cfg

// ContractsPath: Foundation/Profile.h.
// A name that stays inside its folder: not empty, no '\', '/', ':' and no "..".
bool IsPlainFileName(const char* name);

// The folder of the current ContractSet inside the Contracts folder (the Contracts folder itself
// for the set "*"), without a trailing backslash.
void ContractSetFolder(char* out, int size);

// The path of the set's contract file; when it cannot be opened and the aircraft stands on a
// known carrier, that carrier's file; else Default.asl in the Contracts folder (not tested). The
// set "*" or an empty set goes straight to Default.asl. 1 the set's file, 2 the carrier's, 0 the
// default.
int OpenContractsFile(char* path, int size, const char* set);
// OnCarrier (1 when the last look-up found the aircraft on a carrier, kept for the mission search)
// is in Foundation/MissionCalls.h.

// Reads the next line of a data file into LineBuffer (cursor 0): at most `limit` characters
// besides its line end. A longer line is read to its end and refused. The length (line end
// included), -1 at the end of the file, -2 for a refused line.
int ReadBoundedLine(vplat::File* file, int limit);
// The line reader of contract files: the next line of the main file, or of a copied file while
// one is open. 1 at the end of the main file, else 0 with the line in LineBuffer.
int ReadContractLine(vplat::File* file);
// Closes a copied file that is still open.
void CloseContractCopy();

// 1 for "MISSION", 2 for "CONTRACT", 0 otherwise.
int IsContractKeyword(const char* token);
// Loads the stage of the contract. 1 loaded and every requirement met; 0 loaded, a requirement
// not met; -1 the file cannot be opened; -2 the stage statement has an error; -3 a target
// statement has an error.
int ProcessContractFile(int contract, int stage);
// The contract's highest stage number; -1 when the file cannot be opened or it has no stage.
int GetLastContractStage(int contract);
// Fills ContractText with the contract's text for the stage. -1 the file cannot be opened, else 1.
int GetContractText(int contract, int stage);

// Forgets the copy state and the look-up's answer, for tests.
void ResetContractReaderState();

}  // namespace vt
