// Sound output: the sound library of the product's bin folder (crew voices on the channel "voice",
// cabin and loading sounds, safety announcements, looping cabin sounds stopped by name) and the
// music channel "music" through MCI command strings. One set of channel operations treats "voice"
// as a library sound and every other name as an MCI alias; the players build on them.
//
// The administrator module binds the library itself (Administrator/Shell/ModuleLifecycle) and
// hands the bound entry points over with ShareSoundLibrary; its channel operations differ where
// the deliverable identity (Foundation/Identity.h) is the administrator.
#pragma once
#include <cstdint>

#include "Foundation/Profile.h"
#include "Platform/Api/Module.h"
#include "Platform/Api/SoundLibrary.h"

namespace vt {

constexpr int kSoundOff = 99;              // SoundOk value: sound switched off
constexpr int kBoardingCounters = 32;      // play counters of the boarding-sound variants 1..32
constexpr int kMciCommandSize = 512;       // an MCI command string
constexpr int kMciReplySize = 256;         // the reply of a status request (255 characters)

// The loaded library and its six entry points (null when not bound).
struct SoundLibraryRec {
  vplat::ModuleHandle* Library = nullptr;  // the gauge's own load (null in the administrator)
  vplat::GaugePlaySoundFn GaugePlaySound = nullptr;
  vplat::GaugeStopSoundFn GaugeStopSound = nullptr;
  vplat::GaugeSoundStatusFn GaugeSoundStatus = nullptr;
  vplat::SetSoundVolumeFn SetSoundVolume = nullptr;
  vplat::UnloadSoundFn UnloadSound = nullptr;
  vplat::TerminateSoundsFn TerminateSounds = nullptr;
};
extern SoundLibraryRec SoundLibrary;

extern int SoundOk;             // 0 not ready, 1 ready, 99 sound switched off
extern int SoundLibraryLoaded;  // the library-ready flag: all six entry points bound

struct SoundStateRec {
  char VoicePath[kPathSize] = "";  // the opened voice file, "" when none
  int32_t VoicePlaying = 0;        // the voice was started and has not been seen ending
  int32_t PaxSoundOn = 0;          // looping boarding sound "ss_pax"
  int32_t BackgroundSoundOn = 0;   // cabin background "ss_background"
  int32_t PushbackSoundOn = 0;     // pushback sound "ss_pushback"
  char LastBoardingFile[kPathSize] = "";
  int32_t BoardingPlays[kBoardingCounters + 1] = {};  // per variant number 1..32 (0 unused)
};
extern SoundStateRec SoundState;

// Reads the options, loads SimRoot + "Valtorine\bin\OrvoSound.dll" (GaugeSound.dll under
// DISABLE_ORVOSOUND) once and binds its six entry points. Returns SoundOk (1 ready, else 0).
int LoadSoundLibrary();
// Lets the library go at the end of the gauge library's run (the gauges never unload it before).
void ReleaseSoundLibrary();
// The administrator's binding, handed to the channel operations (all null: unbound).
void ShareSoundLibrary(const SoundLibraryRec& entries);
// The library's TerminateSounds, when bound.
void TerminateSounds();

// 1 when the path may be sent in the MCI open of alias `name`; a path holding '"' or a command that
// would not fit is refused with the open's failure log line (0).
int MciOpenUsable(const char* path, const char* name);

// Channel operations: 1 success, 0 failure.
int SoundOpen(const char* path, const char* name);
int SoundPlay(const char* name);
int SoundPause(const char* name);
int SoundResume(const char* name);
int SoundClose(const char* name);
int SoundVolume(const char* name, int volume);
// 1 or 0.
int SoundPlaying(const char* name);
int SoundStopped(const char* name);

// The held voice file: forgotten, and whether one is held. 1 when an MCI command string succeeds.
void ClearCurrentVoiceName();
int CurrentVoiceNameSet();
int MciCommandSucceeds(const char* command);

// Players.
int PAS(const char* file, const char* stopName, int type);  // 1 the library was called, 0 not
void SS(const char* stopName);
void StopSounds();
void PlayCargoLoadSound(int pounds);
void PlayCargoLoading();
void PlayPaxLoading(int kind);  // 1 deboarding, 2 evacuation, other boarding
int PlaySafety(const char* name);
int PlaySafetyVariant(const char* name, int variant);
void PSA(const char* path);
// The monitor's reset of the boarding play counters when loading starts.
void ResetBoardingPlays();

// Library, flags, counters and channels back to the start (the library is released).
void ResetSoundState();

}  // namespace vt
