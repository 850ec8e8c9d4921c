// The stand-in simulator's sounds: the sound library's six entry points (served for the stand-in
// library module OrvoSound.dll / GaugeSound.dll, SimHost/standin/StandInSound.cpp) and the MCI
// command strings of the music channel. Every call of every module lands in one ordered record.
//
// A sound (library or MCI) plays for a duration in simulated updates set per file by the test
// (SetSoundDuration; DefaultSoundDuration otherwise); a library sound of type 1 plays until it is
// stopped by name. MCI: the exact command strings
//   open "<path>" alias <a> type MPEGvideo   set <a> time format ms    play <a> (trailing blank)
//   pause <a>   resume <a>   status <a> mode   setaudio <a> volume to <n>   close <a>
// keep aliases with file, mode, volume and end; an unknown alias answers 263, a missing file 275,
// an alias already open 289, any other command 261.
#pragma once
#include <cstdint>

namespace simhost {

constexpr int kSoundRecordSize = 512;

struct SoundRecordEntry {
  uint32_t Update = 0;       // the world's update count at the call
  char Call[24] = "";        // "GaugePlaySound", "GaugeStopSound", "SetSoundVolume", "UnloadSound",
                             // "TerminateSounds", or the MCI verb ("open", "set", "play", ...)
  char File[520] = "";       // library play and MCI open: the file
  char Channel[64] = "";     // the sound name or MCI alias
  int32_t Type = -1;         // library play type, -1 otherwise
  int32_t Volume = 0;        // the volume given (SetSoundVolume, setaudio), else the channel's
  char Command[640] = "";    // MCI: the command string exactly as sent
  char Library[32] = "";     // library calls: the module's name ("OrvoSound", "GaugeSound")
  uint32_t Result = 0;       // MCI: the error number (0 success); library: the call's result
};

// Forgets the record, the playing sounds, the aliases and the durations.
void ResetSoundServer();
// How long a file plays, in updates; the file is matched by its name without folders, ignoring case.
void SetSoundDuration(const char* fileName, int updates);
void SetDefaultSoundDuration(int updates);  // 18 after a reset
// The next MCI command of this verb fails with the error number (once).
void FailNextMci(const char* verb, uint32_t error);

int SoundRecordCount();
const SoundRecordEntry* SoundRecordAt(int index);  // nullptr outside 0..count-1
// Calls of one kind in the record ("GaugePlaySound", "open" ...).
int CountSoundCalls(const char* call);
// 1 while the library sound of this name plays.
int LibrarySoundPlaying(const char* name);
// An MCI alias: 1 open (mode and volume filled when not null), 0 none.
int MciAliasState(const char* alias, char* mode, int modeSize, int32_t* volume);
// The record as text, one line a call: "<update> <call> <channel> <file> type <t> volume <v>".
void PrintSoundRecord();

}  // namespace simhost
