// Cabin music: the sound configuration, the choice of pieces, the start and stop requests and the
// monitor's music step.
#include "Cabin/Music.h"

#include <cstdio>
#include <cstring>

#include "Cabin/SoundOutput.h"
#include "Foundation/ConfigFiles.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "Platform/Api/Files.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/Airline.h"
#include "WorldData/AirlineConfig.h"

namespace vt {

MusicListRec MusicList;
MusicSettingsRec MusicSettings;
MusicStateRec MusicState;

namespace {

constexpr int kMusicLineChars = 512;
// RunMusic counts its own calls, so delays given in seconds hold only if it is called 18 times a
// second.
constexpr int kUpdatesPerSecond = 18;

// Ties a key to the setting it fills. The value's text is passed as the log line's one argument,
// so logLine needs exactly one %s.
struct SettingKey {
  const char* key;
  const char* logLine;
  int32_t MusicSettingsRec::*field;
};

constexpr SettingKey kSettings[] = {
    {"SEQUENCE", "M_SEQUENCE=%s", &MusicSettingsRec::SEQUENCE},
    {"VOLUME", "M_VOLUME=%s", &MusicSettingsRec::VOLUME},
    {"VOICEFO", "VOICEFO=%s", &MusicSettingsRec::VOICEFO},
    {"VOICEFA", "VOICEFA=%s", &MusicSettingsRec::VOICEFA},
    {"VOICEGC", "VOICEGC=%s", &MusicSettingsRec::VOICEGC},
    {"VOICEFOENG", "VOICEFOENG=%s", &MusicSettingsRec::VOICEFOENG},
    {"VOICEFAENG", "VOICEFAENG=%s", &MusicSettingsRec::VOICEFAENG},
    {"VOICEMONITOR", "VOICEMONITOR=%s", &MusicSettingsRec::VOICEMONITOR},
    {"BACKGROUND", "BACKGROUND=%s", &MusicSettingsRec::BACKGROUND},
};

struct PhaseKey {
  const char* key;
  int phase;
};

constexpr PhaseKey kPhases[] = {{"BOARD", kMusicBoarding}, {"TAXI", kMusicTaxi}, {"UNBOARD", kMusicDeboarding}, {"ANY", kMusicAny}};

// The rest of the line after the key's '=' (blanks around it dropped).
void ValueOfLine(const char* equals, char* out, int size) {
  std::snprintf(out, static_cast<size_t>(size), "%s", equals ? equals + 1 : "");
  char* end = out + std::strlen(out);
  while (end > out && (end[-1] == '\n' || end[-1] == '\r' || end[-1] == ' ' || end[-1] == '\t')) *--end = 0;
  size_t lead = std::strspn(out, " \t");
  // memmove is needed because source and target overlap; the extra byte carries the terminator
  // along.
  if (lead) std::memmove(out, out + lead, std::strlen(out + lead) + 1);
}

// Splits "name,adjustment" at the first comma: "song.wav,50" is stored as SONG.WAV with
// VolumeAdjust 50, and without a comma the adjustment is 0.
void ReadEntry(int phase, const char* key, const char* value) {
  char file[kMusicFileSize] = "";
  const char* comma = std::strchr(value, ',');
  size_t length = comma ? static_cast<size_t>(comma - value) : std::strlen(value);
  if (length >= sizeof file) length = sizeof file - 1;
  std::memcpy(file, value, length);
  file[length] = 0;
  TrimBlanks(file);
  // A blank name or a full list drops the entry silently, which keeps Count within the array.
  if (file[0] == 0 || MusicList.Count >= kMaxMusicEntries) return;
  MusicEntry& e = MusicList.Entry[MusicList.Count++];
  // A reload only sets Count back to 0, so the slot may still hold an earlier piece and its play
  // count.
  e = MusicEntry{};
  UpperCase(file);
  std::snprintf(e.File, sizeof e.File, "%s", file);
  e.Phase = phase;
  e.VolumeAdjust = comma ? DecimalValue(comma + 1) : 0;
  LogFormat("%s=%s, MT=%d, MS=%d, MV=%d", key, e.File, e.Phase, e.Plays, e.VolumeAdjust);
}

int Fits(const MusicEntry& e, int phase) { return e.Phase == phase || e.Phase == kMusicAny; }

int MusicAllowed(int phase) {
  const int passengerFlight = FlightType == 2 || (FlightType == 3 && OptionSettings.ENABLE_COMBI);
  // Only taxi has its own airline switch; every other phase follows MUSICBOARD.
  const int enabled = phase == kMusicTaxi ? AirlineConfig.MUSICTAXI : AirlineConfig.MUSICBOARD;
  return OptionSettings.AtpActive && enabled && AircraftConfig.IFE != 0 && passengerFlight;
}

// Drops a pending stop too, but leaves StartRequest, Phase and Path alone: StopMusic cancels the
// start itself, and RunMusic still needs Phase after closing.
void CloseMusic() {
  if (MusicState.Open) SoundClose("music");
  MusicState.Open = 0;
  MusicState.Paused = 0;
  MusicState.StopRequest = 0;
  MusicState.StopDelay = 0;
}

}  // namespace

// A missing file leaves the previous list and settings in place. A file that opens replaces the
// whole list, while settings it doesn't name keep their values.
int ReadMusicFile(const char* path) {
  if (!MusicList.Loaded) LogFormat("Loading MusicFile: %s", path);
  ReadFile in(path);
  if (!in.file) {
    LogFormat("ERROR: music file not found (%s)", path);
    return -1;
  }
  MusicList.Loaded = 1;
  MusicList.Count = 0;
  char key[32];
  char value[kMusicLineChars];
  while (ReadLine(in.file, kMusicLineChars) >= 0) {
    if (LineLength < 2 || LineBuffer[0] == ';') continue;
    const char* equals = std::strchr(LineBuffer, '=');
    if (!equals) continue;
    size_t length = static_cast<size_t>(equals - LineBuffer);
    if (length >= sizeof key) continue;
    std::memcpy(key, LineBuffer, length);
    key[length] = 0;
    TrimBlanks(key);
    UpperCase(key);
    ValueOfLine(equals, value, sizeof value);
    for (const SettingKey& s : kSettings) {
      if (std::strcmp(key, s.key) != 0) continue;
      if (value[0] != 0) {
        MusicSettings.*s.field = DecimalValue(value);
        LogFormat(s.logLine, value);
      }
    }
    // A repeated phase key adds a further piece, whereas a repeated setting key overwrites the
    // earlier value.
    for (const PhaseKey& p : kPhases) {
      if (std::strcmp(key, p.key) == 0) ReadEntry(p.phase, p.key, value);
    }
  }
  return 1;
}

int LoadMusic(int flag) {
  char path[kPathSize];
  if (flag == 0 && AirlineCode[0] != 0) {
    int n = std::snprintf(path, sizeof path, "%sValtorine\\Airlines\\%s_sound.cfg", SimRoot, AirlineCode);
    // An airline path cut short fails the length test and falls through to the common file. The
    // two files are never merged.
    if (n > 0 && n < static_cast<int>(sizeof path) && vplat::FileExists(path)) return ReadMusicFile(path);
  }
  std::snprintf(path, sizeof path, "%sValtorine\\Config\\Sound.cfg", SimRoot);
  return ReadMusicFile(path) < 0 ? -1 : 1;
}

// Prefers the fitting piece played least. In sequence mode, play counts 1, 0, 1 make pass 0 take
// the second piece; with all at 1, pass 1 takes the first. The count goes up on choosing, even if
// the checks below then arm nothing.
void StartMusic(int phase, int delaySeconds) {
  MusicListRec& list = MusicList;
  int chosen = -1;
  for (int pass = 0; pass <= 9 && chosen < 0; ++pass) {
    if (MusicSettings.SEQUENCE == 1) {
      for (int i = 0; i < list.Count && chosen < 0; ++i)
        if (Fits(list.Entry[i], phase) && list.Entry[i].Plays == pass) chosen = i;
    } else {
      // Draws may repeat and miss a fitting piece, so they are capped at 255 per pass. The Count
      // test keeps RandomBelow from being called with 0.
      for (int draw = 0; draw < 255 && chosen < 0 && list.Count > 0; ++draw) {
        int i = RandomBelow(list.Count);
        if (Fits(list.Entry[i], phase) && list.Entry[i].Plays == pass) chosen = i;
      }
    }
  }
  if (chosen < 0) {
    // Every count goes back to 0, so that each piece of the phase has its turn again.
    for (int i = 0; i < list.Count; ++i) list.Entry[i].Plays = 0;
    // Reached when no pass found a piece, for instance once all fitting ones have 10 plays. The
    // first in list order is taken, in random mode too.
    for (int i = 0; i < list.Count && chosen < 0; ++i)
      if (Fits(list.Entry[i], phase)) chosen = i;
  }
  if (chosen < 0) return;
  MusicEntry& e = list.Entry[chosen];
  e.Plays++;
  MusicState.Phase = phase;
  const int absolute = e.File[0] == '\\' || (e.File[0] != 0 && e.File[1] == ':');
  int n = absolute ? std::snprintf(MusicState.Path, sizeof MusicState.Path, "%s", e.File)
                   : std::snprintf(MusicState.Path, sizeof MusicState.Path, "%sValtorine\\Sound\\Music\\%s", SimRoot, e.File);
  MusicState.Volume = MusicSettings.VOLUME + e.VolumeAdjust;
  if (n < 0 || n >= static_cast<int>(sizeof MusicState.Path) || !MciOpenUsable(MusicState.Path, "music")) {
    // A path cut short or one the open would refuse is never armed.
    MusicState.Path[0] = 0;
    return;
  }
  if (SoundOk != kSoundOff && !MusicState.Open && MusicAllowed(phase)) {
    MusicState.StartRequest = 1;
    // A delay of 5 seconds becomes 90 updates.
    MusicState.StartDelay = delaySeconds * kUpdatesPerSecond;
  }
}

// Cancels an armed start in either case. An immediate stop closes even a paused channel, while a
// delayed one waits in RunMusic until the pause is over.
void StopMusic(int updates) {
  MusicState.StartRequest = 0;
  MusicState.StopReason = updates;
  if (updates <= 0) {
    CloseMusic();
    return;
  }
  MusicState.StopRequest = 1;
  MusicState.StopDelay = updates;
}

int MusicChannelOpen() { return MusicState.Open; }

void RunMusic() {
  MusicStateRec& m = MusicState;
  // While the channel is open, an armed start neither counts down nor fires.
  if (m.StartRequest && !m.Open) {
    if (m.StartDelay > 0) m.StartDelay--;
    if (m.StartDelay <= 0) {
      // Cleared before the open, so a file that fails to open is not tried again on every update.
      m.StartRequest = 0;
      if (SoundOpen(m.Path, "music")) {
        m.Open = 1;
        m.Paused = 0;
        m.CheckCounter = 0;
        SoundVolume("music", m.Volume);
        if (!SoundPlay("music")) m.Open = 0;
      }
    }
  }
  // A stop asked while a crew line holds the music is carried out when the line ends.
  if (m.StopRequest && !m.Paused) {
    if (m.StopDelay > 0) m.StopDelay--;
    if (m.StopDelay <= 0) CloseMusic();
  }
  if (m.Open && !m.Paused && OptionSettings.AtpActive) {
    if (++m.CheckCounter >= kUpdatesPerSecond) {
      m.CheckCounter = 0;
      if (SoundStopped("music")) {
        // Closing must come first, because StartMusic arms nothing while Open is set. The next
        // piece then opens on the following call, as the start step above has already run.
        CloseMusic();
        LogFormat("StartMusic(%d, #9)", m.Phase);
        StartMusic(m.Phase, 0);
      }
    }
  }
}

// Restores the defaults in the header, such as VOLUME 500, and empties the list. It sends nothing
// to the sound channel, so music still playing has to be closed beforehand with StopMusic(0).
void ResetMusicState() {
  MusicList = MusicListRec{};
  MusicSettings = MusicSettingsRec{};
  MusicState = MusicStateRec{};
}

}  // namespace vt
