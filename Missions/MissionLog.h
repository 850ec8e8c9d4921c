// The mission log Contracts\Messages.txt: every statement error, mission event and the reasons
// of the mission choice, one line each, stamped with the running mission's elapsed time.
#pragma once

namespace vt {

// The first line of the mission log, written when the first write of a run creates the file.
inline constexpr char kMissionLogFirstLine[] =
    "00:00:00 ------------------------- SELECTION  ---------------------------";

// Appends "%02d:%02d:%02d <text>" (the elapsed time of the running mission) with a line end,
// unless the line equals the last line of the file. The first write of a run creates the file
// anew with kMissionLogFirstLine. 1 written, 0 the same as the last line, -1 the file cannot be
// written.
int WriteMissionLog(const char* text);

// Forgets that the log was started in this run, for tests.
void ResetMissionLogState();

}  // namespace vt
