// Sound output: the sound library binding, the channel operations and the players.
#include "Cabin/SoundOutput.h"

#include <cstdio>
#include <cstring>

#include "Cabin/CrewSpeech.h"
#include "Cabin/Music.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Identity.h"
#include "Foundation/Options.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "Platform/Api/Files.h"
#include "Platform/Api/Mci.h"
#include "SimLink/SimConnectLink.h"

namespace vt {

// Sounds leave here by two routes: the "voice" channel goes through the entry points of the loaded
// sound library, and other names become MCI commands for an alias. LoadSoundLibrary fills the
// entry table and sets the ready flags; the channel calls then follow the order open, play, close,
// with VoicePath marking the voice as open. In the administrator "voice" falls back to MCI while
// the library is not loaded. The players PAS, SS and PSA bypass the channels and hand a file or a
// stop name straight to the library.
SoundLibraryRec SoundLibrary;
// 1 means all entry points are ready and 0 that they are not; kSoundOff is a separate state that
// the players respect and ReleaseSoundLibrary preserves.
int SoundOk = 0;
int SoundLibraryLoaded = 0;
SoundStateRec SoundState;

namespace {

constexpr const char* kVoice = "voice";

// Governs only the log lines of the players; the sounds themselves are still played.
int Quiet() { return OptionSettings.DISABLE_LOG_AUDIO != 0; }

int IsVoice(const char* name) { return name && std::strcmp(name, kVoice) == 0; }

// The administrator plays "voice" through the library only while the library is loaded.
int VoiceThroughLibrary(const char* name) {
  if (!IsVoice(name)) return 0;
  return CurrentDeliverable != Deliverable::Administrator || SoundLibraryLoaded;
}

// Tests by opening for reading, so a file that exists but cannot be read counts as missing.
int FileOpens(const char* path) {
  vplat::File* f = vplat::FileOpen(path, "rb");
  if (!f) return 0;
  vplat::FileClose(f);
  return 1;
}

// Formats into a buffer; 0 when the text would not fit (nothing is then to be sent).
template <typename... A>
int Compose(char* out, int size, const char* format, A... args) {
  int n = std::snprintf(out, static_cast<size_t>(size), format, args...);
  // snprintf returns the length the whole text would have had, so n must stay below size to leave
  // room for the terminator: a buffer of 8 takes 7 characters. A negative n is a formatting error.
  return n >= 0 && n < size ? 1 : 0;
}

// Sends an MCI command; on failure the error text is written into errorText.
uint32_t Mci(const char* command, char* reply, int replySize, char* errorText, int errorSize) {
  uint32_t e = vplat::MciSendString(command, reply, replySize);
  // errorText is written only on failure, which is why callers start it as an empty string.
  if (e != vplat::kMciOk) vplat::MciErrorText(e, errorText, errorSize);
  return e;
}

// A command for an alias: refused (0) when it would not fit.
int AliasCommand(char* out, const char* format, const char* name) {
  return Compose(out, kMciCommandSize, format, name);
}

int VoiceStatus() {
  int32_t status = 0;
  // Without the status entry point the voice reads as 0, the same as a sound that is not playing.
  if (SoundLibrary.GaugeSoundStatus) SoundLibrary.GaugeSoundStatus(kVoice, &status);
  return status;
}

template <typename Fn>
Fn Entry(const char* name) {
  return reinterpret_cast<Fn>(vplat::ModuleSymbol(SoundLibrary.Library, name));
}

// Playing needs all three: sound not switched off, a library that became ready, and the play entry
// point itself.
int PlayerMayCall() { return SoundOk != kSoundOff && SoundLibraryLoaded && SoundLibrary.GaugePlaySound; }

}  // namespace

// ---- the library --------------------------------------------------------------------------------

int LoadSoundLibrary() {
  LogMessage("LoadOptions-4");
  // The options must be read first because DISABLE_ORVOSOUND decides which library is named on the
  // next line.
  LoadOptions();
  const char* name = OptionSettings.DISABLE_ORVOSOUND ? "GaugeSound" : "OrvoSound";
  // A library already held is not loaded again; a repeated call goes straight to the check of the
  // entry points.
  if (!SoundLibrary.Library) {
    // Named in full under the simulator root, never relative to the working folder (the system's
    // library search would take another file of that name). Before the profile has named the
    // root (the FDR gauge's pre-initialise service comes first) the root is the simulator's
    // folder, which is the working folder, taken in full.
    char root[kPathSize] = "";
    if (SimRoot[0] != 0) {
      std::snprintf(root, sizeof root, "%s", SimRoot);
    } else if (vplat::GetCurrentFolder(root, sizeof root - 1) >= 0 && root[0] != 0) {
      // The folder call was given one byte less than the buffer, which leaves room for this
      // backslash.
      if (root[std::strlen(root) - 1] != '\\') std::strcat(root, "\\");
    }
    char path[kPathSize];
    int fits = root[0] != 0 && Compose(path, sizeof path, "%sValtorine\\bin\\%s.dll", root, name);
    // A path that did not fit gives no load at all, since a shortened one would name a different
    // file.
    SoundLibrary.Library = fits ? vplat::ModuleLoad(path) : nullptr;
    if (!SoundLibrary.Library) {
      LogFormat("%s.dll not loaded", name);
      SoundOk = 0;
      LogMessage("SoundOk = 0");
    } else {
      SoundLibrary.GaugePlaySound = Entry<vplat::GaugePlaySoundFn>(vplat::kGaugePlaySoundName);
      SoundLibrary.GaugeSoundStatus = Entry<vplat::GaugeSoundStatusFn>(vplat::kGaugeSoundStatusName);
      SoundLibrary.SetSoundVolume = Entry<vplat::SetSoundVolumeFn>(vplat::kSetSoundVolumeName);
      SoundLibrary.UnloadSound = Entry<vplat::UnloadSoundFn>(vplat::kUnloadSoundName);
      SoundLibrary.GaugeStopSound = Entry<vplat::GaugeStopSoundFn>(vplat::kGaugeStopSoundName);
      SoundLibrary.TerminateSounds = Entry<vplat::TerminateSoundsFn>(vplat::kTerminateSoundsName);
      LogFormat("%s.dll initialized", name);
    }
  }
  const SoundLibraryRec& s = SoundLibrary;
  // One missing entry point makes the whole library unusable, so later code can rely on a ready
  // library having all six.
  if (s.GaugePlaySound && s.GaugeSoundStatus && s.SetSoundVolume && s.UnloadSound && s.GaugeStopSound &&
      s.TerminateSounds) {
    LogFormat("%s is ready", name);
    SoundOk = 1;
    LogMessage("SoundOk = 1");
    SoundLibraryLoaded = 1;
  } else {
    LogFormat("%s is NOT ready!", name);
    SoundOk = 0;
    LogMessage("SoundOk = 0");
  }
  return SoundOk;
}

void ReleaseSoundLibrary() {
  // The handle is inside the record, so the module has to be released before the record is wiped.
  if (SoundLibrary.Library) vplat::ModuleRelease(SoundLibrary.Library);
  SoundLibrary = SoundLibraryRec{};
  SoundLibraryLoaded = 0;
  // A switched-off state survives the release; any other value returns to not ready.
  SoundOk = SoundOk == kSoundOff ? kSoundOff : 0;
}

void ShareSoundLibrary(const SoundLibraryRec& entries) {
  SoundLibrary = entries;
  // The table is borrowed: with no handle, ReleaseSoundLibrary does not free a module loaded
  // elsewhere, and StopSounds does not look its symbols up again.
  SoundLibrary.Library = nullptr;
}

void TerminateSounds() {
  if (SoundLibrary.TerminateSounds) SoundLibrary.TerminateSounds();
}

// ---- channel operations -------------------------------------------------------------------------

int MciOpenUsable(const char* path, const char* name) {
  char command[kMciCommandSize];
  // A quote would end the file name early and let the rest of the path act as command words; a
  // command cut short would open another file.
  if (path && name && std::strchr(path, '"') == nullptr &&
      Compose(command, sizeof command, "open \"%s\" alias %s type MPEGvideo", path, name)) {
    return 1;
  }
  char error[kMciReplySize] = "";
  // The command is rebuilt with bounded fields for the log only; it is never sent. The caller sees
  // the same outcome as for an open that MCI itself refused.
  std::snprintf(command, sizeof command, "open \"%.400s\" alias %.60s type MPEGvideo", path ? path : "",
                name ? name : "");
  vplat::MciErrorText(vplat::kMciErrorBadFileName, error, sizeof error);
  const int admin = CurrentDeliverable == Deliverable::Administrator;
  LogFormat(admin ? "SoundOpen: '%s' - %s" : "SoundOpen 3: '%s' - %s", command, error);
  return 0;
}

int SoundOpen(const char* path, const char* name) {
  if (!path || !name) return 0;
  const int admin = CurrentDeliverable == Deliverable::Administrator;
  if (VoiceThroughLibrary(name)) {
    // The path is kept in VoicePath until SoundPlay, so one that would be cut there is refused and
    // reported as not found.
    const int fits = std::strlen(path) < sizeof SoundState.VoicePath;
    if (!fits || !FileOpens(path)) {
      LogFormat(admin ? "SoundOpen: Not Found - '%s'" : "SoundOpen 1: Not Found - '%s'", path);
      if (!admin) SoundState.VoicePath[0] = 0;
      return 0;
    }
    // The administrator refuses a second voice until the first is closed; elsewhere a new open
    // replaces the remembered path.
    if (admin && SoundState.VoicePath[0] != 0) {
      LogFormat("SoundOpen: '%s' opened with sound '%s' already playing", path, SoundState.VoicePath);
      return 0;
    }
    LogFormat("SoundOpen 2: '%s' opened", path);
    // Nothing has gone to the library yet. Opening the voice only remembers the file, and
    // SoundPlay hands it over.
    std::snprintf(SoundState.VoicePath, sizeof SoundState.VoicePath, "%s", path);
    SoundState.VoicePlaying = 0;
    return 1;
  }
  if (!MciOpenUsable(path, name)) return 0;
  char command[kMciCommandSize];
  char error[kMciReplySize] = "";
  // The result needs no check because MciOpenUsable has just composed the same text into a buffer
  // of the same size.
  Compose(command, sizeof command, "open \"%s\" alias %s type MPEGvideo", path, name);
  if (admin) LogFormat("SoundOpen: Open - '%s'", command);
  if (Mci(command, nullptr, 0, error, sizeof error) != vplat::kMciOk) {
    LogFormat(admin ? "SoundOpen: '%s' - %s" : "SoundOpen 3: '%s' - %s", command, error);
    return 0;
  }
  // A refused time format is logged, but the sound is open and the call still succeeds.
  if (AliasCommand(command, "set %s time format ms", name) &&
      Mci(command, nullptr, 0, error, sizeof error) != vplat::kMciOk) {
    LogFormat(admin ? "Soundopen: '%s' - %s" : "SoundOpen 4: '%s' - %s", command, error);
  }
  return 1;
}

int SoundPlay(const char* name) {
  if (!name) return 0;
  if (VoiceThroughLibrary(name)) {
    if (SoundState.VoicePath[0] == 0) {
      LogMessage("SoundPlay: 'voice' - no sound opened");
      return 0;
    }
    LogFormat("SoundPlay: %s", SoundState.VoicePath);
    if (SoundLibrary.GaugePlaySound) SoundLibrary.GaugePlaySound(SoundState.VoicePath, kVoice, 0);
    SoundState.VoicePlaying = 1;
    return 1;
  }
  char command[kMciCommandSize];
  char error[kMciReplySize] = "";
  if (!AliasCommand(command, "play %s ", name)) return 0;
  if (Mci(command, nullptr, 0, error, sizeof error) != vplat::kMciOk) {
    LogFormat("SoundPlay: '%s' - %s", command, error);
    // A sound that will not play is closed at once, which frees the alias; otherwise the next open
    // under that name would be refused. The caller has to open it again before another try.
    if (AliasCommand(command, "close %s", name)) vplat::MciSendString(command, nullptr, 0);
    return 0;
  }
  return 1;
}

namespace {

// pause, resume and close of an alias: one command, its failure logged with the routine's label.
int AliasStep(const char* format, const char* label, const char* name) {
  char command[kMciCommandSize];
  char error[kMciReplySize] = "";
  // A command that does not fit is dropped without a log line, unlike one that MCI rejects.
  if (!AliasCommand(command, format, name)) return 0;
  if (Mci(command, nullptr, 0, error, sizeof error) != vplat::kMciOk) {
    LogFormat("%s: '%s' - %s", label, command, error);
    return 0;
  }
  return 1;
}

// "status <alias> mode": 1 answered (reply filled), 0 failed (*error set, errorText filled).
int AliasMode(const char* name, char* command, char* reply, uint32_t* error, char* errorText) {
  // Emptied first so that callers can compare the reply even when no command was sent.
  reply[0] = 0;
  if (!AliasCommand(command, "status %s mode", name)) {
    *error = vplat::kMciErrorUnrecognizedCommand;
    return 0;
  }
  *error = Mci(command, reply, kMciReplySize, errorText, kMciReplySize);
  return *error == vplat::kMciOk;
}

}  // namespace

int SoundPause(const char* name) {
  if (!name) return 0;
  // The library table has no pause or resume entry, so the voice can only be stopped and started
  // over.
  if (VoiceThroughLibrary(name)) {
    LogMessage("SoundPause() is not available with GaugeSound on the voice channel");
    return 0;
  }
  return AliasStep("pause %s", "SoundPause", name);
}

int SoundResume(const char* name) {
  if (!name) return 0;
  if (VoiceThroughLibrary(name)) {
    LogMessage("SoundResume() is not available with GaugeSound on the voice channel");
    return 0;
  }
  return AliasStep("resume %s", "SoundResume", name);
}

int SoundClose(const char* name) {
  if (!name) return 0;
  if (VoiceThroughLibrary(name)) {
    if (SoundState.VoicePath[0] == 0) return 0;
    // A playing voice is stopped before its sound is unloaded, and only then is the path cleared,
    // which lets the administrator open the next voice.
    if (VoiceStatus() > 0 && SoundLibrary.GaugeStopSound) SoundLibrary.GaugeStopSound(kVoice);
    if (SoundLibrary.UnloadSound) SoundLibrary.UnloadSound(kVoice);
    SoundState.VoicePath[0] = 0;
    SoundState.VoicePlaying = 0;
    return 1;
  }
  return AliasStep("close %s", "SoundClose", name);
}

int SoundVolume(const char* name, int volume) {
  if (!name) return 0;
  if (VoiceThroughLibrary(name)) {
    // Hundredths of decibels: 1000 is full (0), 0 is -3000; whole integers so that 500 gives -1500.
    int32_t level = (3 * volume - 3000) / 100 * 100;
    // The level is cut to whole hundreds toward zero: volume 750 gives -750 and is sent as -700.
    if (SoundLibrary.SetSoundVolume) SoundLibrary.SetSoundVolume(kVoice, level);
    LogFormat("SoundVolume: %ld B%d", static_cast<long>(level), volume);
    return 1;
  }
  char command[kMciCommandSize];
  char error[kMciReplySize] = "";
  if (!Compose(command, sizeof command, "setaudio %s volume to %d", name, volume)) return 0;
  if (Mci(command, nullptr, 0, error, sizeof error) != vplat::kMciOk) {
    LogFormat("SoundVolume: '%s' - %s", command, error);
    return 0;
  }
  return 1;
}

int SoundPlaying(const char* name) {
  if (!name) return 0;
  if (VoiceThroughLibrary(name)) {
    int status = VoiceStatus();
    // VoicePlaying follows the library's status on each poll: a positive status sets it, and 0 or
    // less clears it.
    if (status > 0) {
      SoundState.VoicePlaying = 1;
    } else if (SoundState.VoicePlaying) {
      SoundState.VoicePlaying = 0;
    }
    // Any status other than 0 counts as playing, including a negative one that has just cleared
    // the flag.
    return status != 0;
  }
  char command[kMciCommandSize], reply[kMciReplySize], errorText[kMciReplySize] = "";
  uint32_t error = 0;
  if (!AliasMode(name, command, reply, &error, errorText)) {
    if (error != vplat::kMciErrorUnrecognizedCommand || errorText[0]) {
      LogFormat("SoundPlaying: '%s' - %s", command, errorText);
    }
    return 0;
  }
  return std::strcmp(reply, "playing") == 0;
}

int SoundStopped(const char* name) {
  if (!name) return 0;
  // The voice counts as stopped only if it had been started and the flag is still set; one that
  // was opened but never played answers 0.
  if (VoiceThroughLibrary(name)) return VoiceStatus() == 0 && SoundState.VoicePlaying ? 1 : 0;
  char command[kMciCommandSize], reply[kMciReplySize], errorText[kMciReplySize] = "";
  uint32_t error = 0;
  // An alias that MCI does not know is an ordinary case here: it is not logged and simply goes on
  // to the comparison.
  if (!AliasMode(name, command, reply, &error, errorText) && error != vplat::kMciErrorUnknownAlias) {
    LogFormat("SoundStopped(%s): '%s' - %s", name, command, errorText);
    return 0;
  }
  return std::strcmp(reply, "stopped") == 0;
}

// Forgets the path without stopping or unloading anything; SoundClose is the call that does both.
void ClearCurrentVoiceName() { SoundState.VoicePath[0] = 0; }

int CurrentVoiceNameSet() { return SoundState.VoicePath[0] != 0; }

int MciCommandSucceeds(const char* command) {
  return command && vplat::MciSendString(command, nullptr, 0) == vplat::kMciOk;
}

// ---- players ------------------------------------------------------------------------------------

int PAS(const char* file, const char* stopName, int type) {
  if (!file) return 0;
  if (!stopName) stopName = "";
  char path[kPathSize];
  // The file name is relative to the sound folder. A path that does not fit is handled like a
  // missing file.
  if (!Compose(path, sizeof path, "%sValtorine\\Sound\\%s", SimRoot, file) || !FileOpens(path)) {
    LogFormat("Sound file %s was not found - Audio Library not called.", path);
    return 0;
  }
  // These short or frequent sounds are played like the others but leave no line in the log.
  const int silent = std::strstr(file, "click.wav") || std::strstr(file, "alert.wav") || std::strstr(file, "GPWS");
  if (!silent && !Quiet()) LogFormat("PAS() %s stop:%s type:%d", path, stopName, type);
  // Set before the check that the player may call, so the flag records the request even when
  // nothing can be heard.
  if (std::strcmp(stopName, "ss_pushback") == 0) SoundState.PushbackSoundOn = 1;
  if (!PlayerMayCall()) return 0;
  SoundLibrary.GaugePlaySound(path, stopName, type);
  return 1;
}

void SS(const char* stopName) {
  if (!stopName) return;
  if (!Quiet()) LogFormat("SS() stop:%s", stopName);
  // The counterpart of the flag set in PAS, which keeps StopSounds from stopping the pushback
  // sound twice.
  if (std::strcmp(stopName, "ss_pushback") == 0) SoundState.PushbackSoundOn = 0;
  if (SoundLibrary.GaugeStopSound) SoundLibrary.GaugeStopSound(stopName);
}

void StopSounds() {
  // Music is closed first because it has its own channel and must end even when the library has no
  // stop entry and the function returns below.
  if (MusicState.Open) {
    SoundClose("music");
    MusicState.Open = 0;
  }
  if (SoundLibrary.Library) {
    // The stop entry is looked up afresh when this module holds the handle; a borrowed table keeps
    // the pointer it was given.
    SoundLibrary.GaugeStopSound = Entry<vplat::GaugeStopSoundFn>(vplat::kGaugeStopSoundName);
  }
  if (!SoundLibrary.GaugeStopSound) return;
  if (SoundState.PaxSoundOn) SS("ss_pax");
  if (SoundState.BackgroundSoundOn) SS("ss_background");
  if (SoundState.PushbackSoundOn) SS("ss_pushback");
}

void PlayCargoLoadSound(int pounds) {
  // The file numbers do not follow the weight: up to 398 lb plays variant 1, 399 to 2000 plays
  // variant 3, and anything heavier plays variant 2.
  const char* file = pounds <= 398 ? "Loading\\CAR1LD1.wav" : pounds <= 2000 ? "Loading\\CAR1LD3.wav" : "Loading\\CAR1LD2.wav";
  PAS(file, "", 0);
}

void PlayCargoLoading() {
  int n = LoadingVariantCount("CAR1LD");
  int variant = 1;
  if (n >= 2) {
    // Each variant has a 40 percent chance to replace the one before, so later ones are favoured:
    // with three, variant 3 comes up in 40 percent of cases, 2 in 24 and 1 in 36.
    for (int v = 1; v <= n; ++v)
      if (RandomBelow(100) < 40) variant = v;
  }
  char file[64];
  std::snprintf(file, sizeof file, "Loading\\CAR1LD%d.wav", variant);
  PAS(file, "", 0);
}

void PlayPaxLoading(int kind) {
  const char* prefix = kind == 1 ? "Loading\\PXV2EX" : kind == 2 ? "Loading\\PXEVAC" : "Loading\\PXV2RS";
  int n = LoadingVariantCount(kind == 1 || kind == 2 ? "PXV2EX" : "PXV2RS");
  // The counters hold variant numbers 1..kBoardingCounters; a larger count in files.cfg is cut.
  if (n > kBoardingCounters) n = kBoardingCounters;
  int k = LoadingCodeCount();
  if (k > kBoardingCounters) k = kBoardingCounters;
  int highest = 0;
  for (int v = 1; v <= k; ++v)
    if (SoundState.BoardingPlays[v] > highest) highest = SoundState.BoardingPlays[v];
  int v = 1;
  for (int draw = 0; draw < 128; ++draw) {
    // Variants are numbered from 1, matching both the file names and the slots of the counters.
    v = RandomBelow(n) + 1;
    if (SoundState.BoardingPlays[v] <= highest) break;
  }
  SoundState.BoardingPlays[v]++;
  char file[64];
  std::snprintf(file, sizeof file, "%s%d.wav", prefix, v);
  // The same file is not played twice running. The count above has gone up even when this skips
  // the sound.
  if (std::strcmp(file, SoundState.LastBoardingFile) != 0) {
    PAS(file, "", 0);
    std::snprintf(SoundState.LastBoardingFile, sizeof SoundState.LastBoardingFile, "%s", file);
  }
}

namespace {

int PlaySafetyPath(const char* path, int fits) {
  // A path that was cut is refused before the file test, since the shortened name might belong to
  // another file.
  if (fits && FileOpens(path)) {
    PSA(path);
    return 1;
  }
  LogFormat("File %s not found - Audio Library not called.", path);
  return 0;
}

}  // namespace

int PlaySafety(const char* name) {
  char path[kPathSize];
  int fits = Compose(path, sizeof path, "%sValtorine\\Sound\\Safety\\%s.wav", SimRoot, name ? name : "");
  return PlaySafetyPath(path, fits);
}

int PlaySafetyVariant(const char* name, int variant) {
  char path[kPathSize];
  int fits = Compose(path, sizeof path, "%sValtorine\\Sound\\Safety\\%s_%d.wav", SimRoot, name ? name : "", variant);
  return PlaySafetyPath(path, fits);
}

void PSA(const char* path) {
  if (!path) return;
  if (!Quiet()) LogFormat("PSA() %s", path);
  // Music gives way to the announcement. This happens, and the text below is shown, even if sound
  // is off and nothing is played.
  if (MusicState.Open) StopMusic(0);
  if (SoundOk != kSoundOff && SoundLibrary.GaugePlaySound) SoundLibrary.GaugePlaySound(path, "safety", 0);
  ShowSimText("Safety Announcement has started");
}

void ResetBoardingPlays() {
  for (int32_t& c : SoundState.BoardingPlays) c = 0;
  // With the last file forgotten as well, the first sound of the next boarding is never held back
  // as a repeat.
  SoundState.LastBoardingFile[0] = 0;
}

void ResetSoundState() {
  ReleaseSoundLibrary();
  // Needed after the release, which would otherwise leave a switched-off state in place.
  SoundOk = 0;
  SoundState = SoundStateRec{};
}

}  // namespace vt
