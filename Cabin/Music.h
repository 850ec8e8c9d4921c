// Cabin music: the airline's sound configuration (music list, music and voice volumes), the choice
// of the next piece for a phase without repeating one before the others of that phase have
// played, the start request armed after a delay, and the monitor's music step (RunMusic) that
// opens, plays, polls and closes the "music" channel.
#pragma once
#include <cstdint>

#include "Foundation/Profile.h"

namespace vt {

constexpr int kMaxMusicEntries = 256;
constexpr int kMusicFileSize = 256;  // 255 characters

enum MusicPhase { kMusicAny = 0, kMusicBoarding = 1, kMusicTaxi = 2, kMusicDeboarding = 3 };

struct MusicEntry {
  char File[kMusicFileSize] = "";  // upper-cased as read
  int32_t Phase = 0;
  int32_t Plays = 0;
  int32_t VolumeAdjust = 0;
};

struct MusicListRec {
  int32_t Count = 0;
  MusicEntry Entry[kMaxMusicEntries];
  int32_t Loaded = 0;  // a file was read this run (the first load logs the file name)
};
extern MusicListRec MusicList;

// The sound configuration's values.
struct MusicSettingsRec {
  int32_t SEQUENCE = 0;     // 1 = pieces in list order, otherwise at random
  int32_t VOLUME = 500;     // base music volume, MCI scale 0..1000
  int32_t VOICEFO = 1000;
  int32_t VOICEFA = 1000;
  int32_t VOICEGC = 1000;
  int32_t VOICEFOENG = 1000;  // while the engines run
  int32_t VOICEFAENG = 1000;
  int32_t VOICEMONITOR = 0;   // 1 = the FA voice is not lowered while music plays
  int32_t BACKGROUND = 0;     // cabin background sound setting
};
extern MusicSettingsRec MusicSettings;

struct MusicStateRec {
  int32_t Phase = 0;               // phase of the chosen piece
  char Path[kPathSize] = "";       // the chosen file's full path
  int32_t Volume = 0;              // VOLUME + the entry's adjustment
  int32_t StartRequest = 0;        // a piece is armed
  int32_t StartDelay = 0;          // updates until it opens
  int32_t StopRequest = 0;         // a stop is asked
  int32_t StopReason = 0;          // updates until the close (the caller's number)
  int32_t StopDelay = 0;
  int32_t Open = 0;                // the "music" channel is open
  int32_t Paused = 0;              // paused for a crew line
  int32_t CheckCounter = 0;        // updates since the last track-end test
};
extern MusicStateRec MusicState;

// flag 0: SimRoot + "Valtorine\Airlines\" + airline code + "_sound.cfg" when it exists, else (and
// with flag not 0) SimRoot + "Valtorine\Config\Sound.cfg". 1 read, -1 none.
int LoadMusic(int flag);
// 1 read; -1 the file is missing.
int ReadMusicFile(const char* path);
// Chooses a piece for the phase and arms it delaySeconds later (x 18 updates).
void StartMusic(int phase, int delaySeconds);
// Closes the music `updates` updates later (0 at once). The callers log the reason.
void StopMusic(int updates);
// 1 while the music channel is open.
int MusicChannelOpen();
// The monitor's music step: the armed start and the stop request when due, and while music plays
// (with the ATP features on) a track-end test every 18 updates that starts the next piece.
void RunMusic();

void ResetMusicState();

}  // namespace vt
