// Crew speech: the speech queue and its voice step, the speakers, voice sets, line texts, the crew
// message list, the greeting and the crew comments.
#include "Cabin/CrewSpeech.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

#include "Cabin/ItemTypes.h"
#include "Cabin/Music.h"
#include "Cabin/PendingCabin.h"
#include "Cabin/SoundOutput.h"
#include "Foundation/ConfigFiles.h"
#include "Foundation/DiagnosticLog.h"
#include "Foundation/Options.h"
#include "Foundation/Profile.h"
#include "Foundation/Tokenizer.h"
#include "Foundation/Units.h"
#include "Platform/Api/Base64.h"
#include "Platform/Api/Clock.h"
#include "Platform/Api/Files.h"
#include "SimLink/CockpitSignals.h"
#include "SimLink/SimConnectLink.h"
#include "SimLink/VariableAccess.h"
#include "WorldData/AircraftConfig.h"
#include "WorldData/AirlineConfig.h"
#include "WorldData/Schedule.h"

namespace vt {

// Other code queues crew lines with the Play functions, and a voice step that is called again and
// again turns them into sound and screen text, one line at a time. RunVoiceQueue hands the first
// unplayed entry to a Speak wrapper, which fills in what is special to that speaker; the common
// Speak then draws a variant, plays the wave file and passes the text on. The text goes straight
// to the simulator or waits in the crew message list until ShowVoiceText takes it. The file
// readers share one line buffer and token, so their loops must not be nested.
int VoicesMuted = 0;
int FirstOfficerAboard = 1;

SpeechQueueRec SpeechQueue;
VoiceSetListRec VoiceSetList;
VoiceFilesRec FaFiles, FoFiles, GroundFiles, LoadingFiles;
CrewMessageListRec CrewMessageList;
CrewSpeechStateRec CrewSpeechState;

namespace {

constexpr int kVoiceLineChars = 255;

int Quiet() { return OptionSettings.DISABLE_LOG_AUDIO != 0; }

// A set is chosen when it has a name other than "NONE" (text only).
int SetChosen(const char* set) { return set && set[0] != 0 && strcasecmp(set, "NONE") != 0; }

// Flight type 3 counts as a passenger flight only while the combi option is on, and zero
// passengers give 0 for either type.
int PassengerFlightWithPassengers() {
  const int passengerFlight = FlightType == 2 || (FlightType == 3 && OptionSettings.ENABLE_COMBI);
  return passengerFlight && CurrentFlight.Passengers > 0;
}

// PlayFAI asks this when a line is queued and SpeakFA when its turn comes, so a line queued by
// PlayFA on a flight without passengers passes through the queue in silence.
int AttendantSpeaks() { return AircraftConfig.ATTENDANTS > 0 && PassengerFlightWithPassengers(); }

// A code that is absent, or listed with zero variants, counts as having one, so the caller can
// still build a name such as WELC1.wav. Case is ignored in the comparison.
int VariantCountIn(const VoiceFilesRec& files, const char* code) {
  for (int i = 0; i < files.Count; ++i) {
    if (strcasecmp(files.Code[i].Name, code) == 0) return files.Code[i].Variants > 0 ? files.Code[i].Variants : 1;
  }
  return 1;
}

// Appends at Count, or drops the line and returns 0 when the 31 slots are taken. Played entries
// keep their slots until RunVoiceQueue finds nothing left to play and sets Count back to 0, so
// lines already spoken use up room too. Both texts are cut at 31 characters, and null becomes an
// empty text.
int Queue(int role, const char* code, const char* text2, int type, int va) {
  if (SpeechQueue.Count >= kSpeechQueueSize) return 0;
  SpeechEntry& e = SpeechQueue.Entry[SpeechQueue.Count];
  // Slots are reused, and a Played mark left from an earlier run would make the voice step pass
  // over the new line.
  e = SpeechEntry{};
  e.Role = role;
  std::snprintf(e.Code, sizeof e.Code, "%s", code ? code : "");
  std::snprintf(e.Text2, sizeof e.Text2, "%s", text2 ? text2 : "");
  e.Type = type;
  e.Va = va;
  SpeechQueue.Count++;
  return 1;
}

// ---- speaking -------------------------------------------------------------------------------------

// What differs between the four speakers.
struct Speaker {
  int role;
  const char* label;        // "FA", "FO", "Ground team", "ICEMAN"
  const char* folderStart;  // "FA_" + set, "FO_" + set, "Ground", "DeIce"
  // Borrowed, so the table has to outlive the Speaker.
  const VoiceFilesRec* files;
  // A log format with one %s, which takes the path of the wave file.
  const char* missingLine;
  int volume;
  int engineVolume;         // while the engines run; -1 none
};

// SimRoot is joined without a separator, so it has to end in one. With the set Set1 the
// attendant's folder ends in Sound\FA_Set1; the ground and de-icing crews have one folder and set
// is ignored.
void FolderOf(const Speaker& s, const char* set, char* out, int size) {
  if (s.role == kRoleFa || s.role == kRoleFo) {
    std::snprintf(out, static_cast<size_t>(size), "%sValtorine\\Sound\\%s%s", SimRoot, s.folderStart, set);
  } else {
    std::snprintf(out, static_cast<size_t>(size), "%sValtorine\\Sound\\%s", SimRoot, s.folderStart);
  }
}

// Ordinary codes get an even draw from 1 to n. Codes that begin with AMB are treated further and
// remembered, so that two ambient lines in a row differ.
int DrawVariant(const char* code, int n) {
  int v = n < 2 ? 1 : RandomBelow(n) + 1;
  if (strncasecmp(code, "AMB", 3) == 0) {
    // Favours the lower variants: about half of the draws above 4 move down by three, so a drawn 6
    // may become 3.
    if (v > 4 && RandomBelow(10) > 4) v -= 3;
    // Checked after the fold above, so that the ambient line never repeats the last one.
    if (v == CrewSpeechState.LastAmbient) v = CrewSpeechState.LastAmbient == 1 ? 2 : 1;
    CrewSpeechState.LastAmbient = v;
  }
  return v;
}

// Decides whether a line waits in the message list or appears now. First officer and attendant
// lines without a chosen set are shown at once even while the list is in use.
void ShowLine(const Speaker& s, const char* set, const char* folder, const char* code, const char* said) {
  const int hasSet = SetChosen(set);
  if (CrewMessageListInUse() && (hasSet || s.role == kRoleGc || s.role == kRoleIce)) {
    AddCrewMessage(folder, said, s.label, hasSet ? set : "");
    return;
  }
  char text[kVoiceTextSize] = "";
  char line[kVoiceTextSize + 64];
  if (s.role == kRoleGc || s.role == kRoleIce) {
    if (ReadVoiceText(folder, said, text, sizeof text)) {
      std::snprintf(line, sizeof line, "%s: %s", s.label, text);
    } else {
      std::snprintf(line, sizeof line, "%s said: '%s'", s.label, said);
    }
  } else if (!hasSet) {
    std::snprintf(line, sizeof line, "%s said: '%s'", s.label, said);
    // The line with the bare code is built first and replaced only when a text is found, so a
    // missing text file still leaves something to show.
    if (ReadVoiceTextFile(s.role, code, text, sizeof text)) std::snprintf(line, sizeof line, "%s: %s", s.label, text);
  } else {
    std::snprintf(line, sizeof line, "%s %s said: '%s'", s.label, set, said);
    // Brief mode takes the role's common text for the code, for example WELC. Otherwise the text
    // of the exact variant, such as WELC2, is tried first and the common one is the fallback.
    if (OptionSettings.VOICETEXT_BRIEF) {
      if (ReadVoiceTextFile(s.role, code, text, sizeof text)) {
        std::snprintf(line, sizeof line, "%s %s: %s", s.label, set, text);
      }
    } else if (ReadVoiceText(folder, said, text, sizeof text) || ReadVoiceTextFile(s.role, code, text, sizeof text)) {
      std::snprintf(line, sizeof line, "%s %s: %s", s.label, set, text);
    }
  }
  ShowSimText(line);
}

// Speaks one line from start to finish: variant, folder, sound, memory of the last line, then
// text. A nonzero flag keeps the attendant at full volume over playing music.
void Speak(const Speaker& s, const char* set, const char* entryText, int flag) {
  // Holds six characters. A longer queued code is cut here, before the variant lookup and the file
  // name, so that both work with the same form.
  char code[7];
  std::snprintf(code, sizeof code, "%s", entryText ? entryText : "");
  const int v = DrawVariant(code, VariantCountIn(*s.files, code));
  char folder[kPathSize];
  FolderOf(s, set ? set : "", folder, sizeof folder);
  // The ground and de-icing crews have recordings without any set. The other two are text only
  // when no set is chosen, and then skip the file check as well.
  const int audio = (s.role != kRoleFa && s.role != kRoleFo) || SetChosen(set);
  if (audio) {
    char path[kPathSize];
    int n = std::snprintf(path, sizeof path, "%s\\%s%d.wav", folder, code, v);
    // Opened just to learn whether the recording exists; the size test keeps a cut path from being
    // tried.
    vplat::File* f = n > 0 && n < static_cast<int>(sizeof path) ? vplat::FileOpen(path, "rb") : nullptr;
    if (!f) {
      if (!Quiet()) LogFormat(s.missingLine, path);
      // Leaving here also skips the last code, the last speaker and the screen text, and it does
      // so with muted voices too. The queue is not held up, because a silent channel lets the
      // voice step move on.
      return;
    }
    vplat::FileClose(f);
    if (!VoicesMuted) {
      SoundOpen(path, "voice");
      SoundPlay("voice");
      int volume = s.volume;
      // A speaker with an engine volume of -1 keeps the normal volume while the engines run.
      if (s.engineVolume >= 0 && AnyEngineRunning()) volume = s.engineVolume;
      // Over playing music the attendant drops to a quarter of the volume chosen above, for
      // example from 80 to 20, unless VOICEMONITOR or flag is set.
      if (s.role == kRoleFa && !MusicSettings.VOICEMONITOR && !flag && MusicState.Open && SoundPlaying("music")) {
        volume /= 4;
      }
      SoundVolume("voice", volume);
    }
  }
  if (s.role == kRoleFa) std::snprintf(CrewSpeechState.LastFaCode, sizeof CrewSpeechState.LastFaCode, "%s", code);
  if (s.role == kRoleFo) std::snprintf(CrewSpeechState.LastFoCode, sizeof CrewSpeechState.LastFoCode, "%s", code);
  CrewSpeechState.LastSpeaker = s.role;
  if (OptionSettings.VOICETEXT_SECONDS == 0) return;
  if (VoicesMuted && !OptionSettings.VOICETEXT_WHEN_MUTED) return;
  // The chime and the ambient lines are remembered as spoken but get no text on the screen.
  if (std::strcmp(code, "DINGER") == 0 || strncasecmp(code, "AMB", 3) == 0) return;
  char said[kVoiceCodeSize + 4];
  // Joins code and variant, so WELC and 2 give WELC2, the key that is looked up in VoiceText.txt.
  std::snprintf(said, sizeof said, "%s%d", code, v);
  ShowLine(s, set ? set : "", folder, code, said);
}

}  // namespace

// ---- queueing ---------------------------------------------------------------------------------

int PlayFO(const char* code, const char* text2, int type, int va) {
  // Read before Queue raises Count. The first line gets slot 0, so 0 means success here, unlike in
  // the other Play functions, and a full queue shows as 31.
  const int slot = SpeechQueue.Count;
  if (!Quiet()) {
    LogFormat("PlayFO(%d) %s type:%d Qnext:%d Qmax:%d VA:%d", slot, code ? code : "", type, SpeechQueue.Count,
              kSpeechQueueSize, va);
  }
  Queue(kRoleFo, code, text2, type, va);
  return slot;
}

int PlayFA(const char* code, const char* text2, int type, int va) {
  if (!Quiet()) {
    LogFormat("PlayFA(%d) %s type:%d Qnext:%d Qmax:%d VA:%d PA:%d", SpeechQueue.Count, code ? code : "", type,
              SpeechQueue.Count, kSpeechQueueSize, va, CurrentFlight.Passengers);
  }
  return Queue(kRoleFa, code, text2, type, va);
}

int PlayGC(const char* code, const char* text2, int type, int va) { return Queue(kRoleGc, code, text2, type, va); }

int PlayICE(const char* code, const char* text2, int type, int va) { return Queue(kRoleIce, code, text2, type, va); }

// Checks the attendant before anything is queued, so a flight without passengers gets neither
// chime nor line. The result speaks for the line itself and not for the chime.
int PlayFAI(const char* code, const char* text2, int type, int va) {
  if (!AttendantSpeaks()) return 0;
  if (!Quiet()) {
    LogFormat("PlayFAI(%d) %s type:%d Qnext:%d Qmax:%d VA:%d", SpeechQueue.Count, code ? code : "", type,
              SpeechQueue.Count, kSpeechQueueSize, va);
  }
  if (SpeechQueue.Count < kSpeechQueueSize) {
    const int engine = AvarInt("(A:ENGINE TYPE,enum)");
    if (engine == 1 || (engine == 5 && AircraftConfig.PAXSEATS > 9)) {
      // DINGER is a recording in the voice set's folder and takes a slot of its own ahead of the
      // line; its va of 0 makes the voice step pause playing music. With no set chosen and screen
      // texts on, the chime goes through PAS, outside this queue.
      if (SetChosen(AirlineConfig.PREFERREDFA) || OptionSettings.VOICETEXT_SECONDS == 0) {
        Queue(kRoleFa, "DINGER", "", 0, 0);
      } else {
        PAS("dingdong.wav", "", 0);
      }
    }
  }
  return Queue(kRoleFa, code, text2, type, va);
}

// ---- speakers -------------------------------------------------------------------------------------

void SpeakFA(const char* code, const char* /*text2*/, int /*type*/, int flag) {
  if (!AttendantSpeaks()) return;
  Speaker s{kRoleFa, "FA", "FA_", &FaFiles, "FA audio file %s not loaded - Audio Library not called.",
            MusicSettings.VOICEFA, MusicSettings.VOICEFAENG};
  Speak(s, AirlineConfig.PREFERREDFA, code, flag);
}

void SpeakFO(const char* code, const char* /*text2*/, int /*type*/) {
  Speaker s{kRoleFo, "FO", "FO_", &FoFiles, "FO audio file %s not loaded - Audio Library not called.",
            MusicSettings.VOICEFO, MusicSettings.VOICEFOENG};
  Speak(s, AirlineConfig.PREFERREDFO, code, 0);
}

void SpeakGC(const char* code, const char* /*text2*/, int /*type*/) {
  Speaker s{kRoleGc, "Ground team", "Ground", &GroundFiles, "GC audio file %s not loaded - Audio Library not called.",
            MusicSettings.VOICEGC, -1};
  Speak(s, "", code, 0);
}

void SpeakICE(const char* code, const char* /*text2*/, int /*type*/) {
  static VoiceFilesRec none;  // the de-icing crew's codes have one variant each
  // The empty table makes VariantCountIn answer 1, and the volume is the one set for the ground
  // team.
  Speaker s{kRoleIce, "ICEMAN", "DeIce", &none, "ICEMAN audio file %s not loaded - Audio Library not called.",
            MusicSettings.VOICEGC, -1};
  Speak(s, "", code, 0);
}

// ---- the voice step -------------------------------------------------------------------------------

void RunVoiceQueue() {
  // Does not wait for sound to end, so it has to be called repeatedly. A call starts a line,
  // empties a finished queue or closes a line that has ended, which puts at least one call between
  // two lines.
  SpeechQueueRec& q = SpeechQueue;
  // An index that names no queued entry is no current line.
  if (q.Current < -1 || q.Current >= q.Count) q.Current = -1;
  if (q.Count > 0 && q.Current == -1 && !SoundPlaying("voice")) {
    int next = -1;
    // Takes entries in the order they were queued. Lines may be appended while one is playing,
    // because no index moves before the queue is emptied.
    for (int i = 0; i < q.Count; ++i) {
      if (!q.Entry[i].Played) {
        next = i;
        break;
      }
    }
    if (next < 0) {
      // Nothing is left to play, so the next queued line starts again at slot 0.
      q.Count = 0;
      q.CurrentVa = 0;
      return;
    }
    SpeechEntry& e = q.Entry[next];
    // While AtpActive is 0 entries are marked as played without being spoken. The queue still
    // drains, and old lines do not come out later.
    if (OptionSettings.AtpActive) {
      // First officer codes that begin with ANN and attendant lines with a va of 0 or more
      // interrupt the music; a negative va lets it run on under the attendant's voice.
      const int pause = (e.Role == kRoleFo && std::strncmp(e.Code, "ANN", 3) == 0) || (e.Role == kRoleFa && e.Va >= 0);
      // Paused is set here only for music that was really playing, so the end of the line does not
      // start music that had been silent before.
      if (pause && MusicState.Open && !MusicState.Paused && SoundPlaying("music")) {
        SoundPause("music");
        MusicState.Paused = 1;
      }
      switch (e.Role) {
        case kRoleFo: SpeakFO(e.Code, e.Text2, e.Type); break;
        case kRoleFa: SpeakFA(e.Code, e.Text2, e.Type, 0); break;
        case kRoleGc: SpeakGC(e.Code, e.Text2, e.Type); break;
        case kRoleIce: SpeakICE(e.Code, e.Text2, e.Type); break;
        default: break;
      }
    }
    e.Played = 1;
    // Set even when the speaker returned without a sound. A later call then finds the channel
    // silent, closes it and clears Current.
    q.Current = next;
    q.CurrentVa = e.Va;
    return;
  }
  if (q.Current >= 0 && !SoundPlaying("voice")) {
    SoundClose("voice");
    q.Current = -1;
    if (MusicState.Paused) {
      MusicState.Paused = 0;
      // A stop requested while the music was paused is carried out now: the channel is closed
      // instead of resumed, and the request is used up.
      if (MusicState.StopRequest) {
        SoundClose("music");
        MusicState.Open = 0;
        MusicState.StopRequest = 0;
      } else {
        SoundResume("music");
      }
    }
  }
}

// ---- voice sets -------------------------------------------------------------------------------------

int LoadVoices() {
  char path[kPathSize];
  ConfigFilePath(path, kPathSize, "voices.cfg");
  LogFormat("Loading Voices %s", path);
  ReadFile in(path);
  // Emptied before the file test, so a missing voices.cfg leaves no sets from an earlier load.
  VoiceSetList.Count = 0;
  if (!in.file) return -1;
  while (ReadLine(in.file, kVoiceLineChars) >= 0) {
    if (LineLength < 2 || LineBuffer[0] == ';') continue;
    // The role is read in upper case, so the line fa,Set1,DE gives Role FA, Name Set1 and Second
    // DE.
    if (ReadCommaField(1, sizeof VoiceSetList.Set[0].Role) < 0) continue;
    if (std::strcmp(Token, "FO") != 0 && std::strcmp(Token, "FA") != 0) continue;
    // Once 32 sets are stored, the remaining lines are read past and ignored.
    if (VoiceSetList.Count >= kMaxVoiceSets) continue;
    VoiceSetEntry& s = VoiceSetList.Set[VoiceSetList.Count];
    s = VoiceSetEntry{};
    std::snprintf(s.Role, sizeof s.Role, "%s", Token);
    if (ReadCommaField(0, sizeof s.Name) >= 0) scpy(s.Name, sizeof s.Name, Token);
    if (ReadCommaField(0, sizeof s.Second) >= 0) scpy(s.Second, sizeof s.Second, Token);
    VoiceSetList.Count++;
  }
  return VoiceSetList.Count;
}

namespace {

// Reads a files.cfg: "code, variant count, length 1, length 2, ..." a line.
int ReadFilesCfg(const char* path, VoiceFilesRec* files, int* variantSum) {
  *files = VoiceFilesRec{};
  *variantSum = 0;
  ReadFile in(path);
  if (!in.file) return -1;
  while (ReadLine(in.file, kVoiceLineChars) >= 0) {
    if (LineLength < 2 || LineBuffer[0] == ';') continue;
    if (files->Count >= kMaxVoiceCodes) break;
    // An empty code comes back as length 0 and is skipped like a missing one.
    if (ReadCommaField(1, kVoiceCodeSize) <= 0) continue;
    VoiceCodeEntry& c = files->Code[files->Count];
    c = VoiceCodeEntry{};
    std::snprintf(c.Name, sizeof c.Name, "%s", Token);
    if (ReadCommaField(0, kTokenSize) >= 0) c.Variants = DecimalValue(Token);
    if (c.Variants < 0) c.Variants = 0;
    // At most 10 lengths are kept, however many variants the line names.
    for (int i = 0; i < kMaxVariantLengths && ReadCommaField(0, kTokenSize) >= 0; ++i) {
      int length = DecimalValue(Token);
      // The line WELC,3,4,0,500 gives three variants with the lengths 4, 1 and 300. Lengths that
      // the line does not name stay 0.
      c.Lengths[i] = length < 1 ? 1 : length > 300 ? 300 : length;
    }
    *variantSum += c.Variants;
    files->Count++;
  }
  return files->Count;
}

// Reads Valtorine\<folder>\files.cfg into files with the role's log lines (countLine takes the sum
// of the variant counts and the number of codes; null: none).
int LoadVoiceFolder(const char* folder, VoiceFilesRec* files, const char* errorLine, const char* loadingLine,
                    const char* loadingArg, const char* countLine) {
  char path[kPathSize];
  std::snprintf(path, sizeof path, "%sValtorine\\%s\\files.cfg", SimRoot, folder);
  // A missing file empties the table as well, so that codes of a previously loaded set do not
  // remain in use.
  if (!vplat::FileExists(path)) {
    *files = VoiceFilesRec{};
    LogFormat(errorLine, path);
    return -1;
  }
  LogFormat(loadingLine, loadingArg);
  int sum = 0;
  int codes = ReadFilesCfg(path, files, &sum);
  if (codes < 0) return -1;
  if (countLine) LogFormat(countLine, sum, codes);
  return codes;
}

}  // namespace

int LoadFA(const char* set) {
  char folder[64];
  std::snprintf(folder, sizeof folder, "sound\\FA_%s", set ? set : "");
  return LoadVoiceFolder(folder, &FaFiles, "ERROR: sound files for FA not found (%s)", "Loading sound files for FA_%s",
                         set ? set : "", "%d FA voice files for %d types");
}

int LoadFO(const char* set) {
  char folder[64];
  std::snprintf(folder, sizeof folder, "sound\\FO_%s", set ? set : "");
  return LoadVoiceFolder(folder, &FoFiles, "ERROR: sound files for FO not found (%s)", "Loading sound files for FO_%s",
                         set ? set : "", "%d FO voice files for %d types");
}

int LoadGC() {
  return LoadVoiceFolder("sound\\Ground", &GroundFiles, "ERROR: sound files for Ground crew not found (%s)",
                         "Loading sound files for Ground crew", "", "%d Ground crew voice files loaded");
}

int LoadCAR() {
  char path[kPathSize];
  std::snprintf(path, sizeof path, "%sValtorine\\sound\\Loading\\files.cfg", SimRoot);
  // The whole path goes into the loading message, and the null at the end leaves out the count
  // line.
  return LoadVoiceFolder("sound\\Loading", &LoadingFiles, "ERROR: sound files for Cargo Loading not found (%s)",
                         "Loading CAR %s", path, nullptr);
}

int LoadingVariantCount(const char* code) { return VariantCountIn(LoadingFiles, code); }

int LoadingCodeCount() { return LoadingFiles.Count; }

// ---- texts --------------------------------------------------------------------------------------------

namespace {

// Base64 twice, into out within size.
int DecodeTwice(const char* value, char* out, int size) {
  // Both steps keep one byte for a terminator: the second decode reads the first result as a
  // string, and the caller gets a terminated text. A failure in either step gives 0.
  if (size <= 0) return 0;
  uint8_t once[kLineBufferSize];
  int n = vplat::Base64Decode(value, once, sizeof once - 1);
  if (n < 0) return 0;
  once[n] = 0;
  int m = vplat::Base64Decode(reinterpret_cast<const char*>(once), reinterpret_cast<uint8_t*>(out), size - 1);
  if (m < 0) return 0;
  out[m] = 0;
  return 1;
}

// Finds the line "key=value" and decodes its value into out. Out is emptied first, so a missing
// file or key leaves an empty text. The first matching line decides, even if its value cannot be
// decoded.
int LookUp(const char* path, const char* key, char* out, int size) {
  if (out && size > 0) out[0] = 0;
  if (!out || size <= 0 || !key) return 0;
  ReadFile in(path);
  if (!in.file) return 0;
  const size_t keyLength = std::strlen(key);
  while (ReadLine(in.file, kLineBufferSize - 1) >= 0) {
    // The line end has to go before the value reaches the decoder.
    while (LineLength > 0 && (LineBuffer[LineLength - 1] == '\n' || LineBuffer[LineLength - 1] == '\r')) {
      LineBuffer[--LineLength] = 0;
    }
    // The '=' directly after the key keeps WELC1 from matching a line for WELC12. When the leading
    // characters agree, the line is at least as long as the key, so the index reaches the
    // terminator at worst.
    if (strncasecmp(LineBuffer, key, keyLength) == 0 && LineBuffer[keyLength] == '=') {
      return DecodeTwice(LineBuffer + keyLength + 1, out, size);
    }
  }
  return 0;
}

}  // namespace

int ReadVoiceText(const char* folder, const char* said, char* out, int size) {
  char path[kPathSize];
  int n = std::snprintf(path, sizeof path, "%s\\VoiceText.txt", folder ? folder : "");
  // A cut path could name a different file, so it counts as text not found.
  if (n < 0 || n >= static_cast<int>(sizeof path)) return 0;
  return LookUp(path, said, out, size);
}

int ReadVoiceTextFile(int role, const char* code, char* out, int size) {
  const int german = strcasecmp(AirlineConfig.LANGUAGE, "DE") == 0;
  char path[kPathSize];
  // Roles other than the first officer lead to the attendant's file.
  std::snprintf(path, sizeof path, "%sValtorine\\Sound\\voicetext_%s%s.txt", SimRoot, role == kRoleFo ? "fo" : "fa",
                german ? "_de" : "");
  return LookUp(path, code, out, size);
}

// ---- the crew message list ----------------------------------------------------------------------

int CrewMessageListInUse() { return VoiceTextTimes.Remaining > 0; }

// When 50 messages are waiting, the last slot is overwritten: the 49 oldest stay and the newest
// replaces the one before it. The return value is the same in either case and tells the caller
// nothing.
int AddCrewMessage(const char* folder, const char* said, const char* role, const char* set) {
  CrewMessageListRec& list = CrewMessageList;
  int slot = list.Count < kCrewMessages ? list.Count++ : kCrewMessages - 1;
  CrewMessage& m = list.Line[slot];
  m = CrewMessage{};
  std::snprintf(m.Folder, sizeof m.Folder, "%s", folder ? folder : "");
  std::snprintf(m.Said, sizeof m.Said, "%s", said ? said : "");
  if (CrewMessageListInUse()) {
    vplat::CivilTime now{};
    vplat::LocalTime(&now);
    // Gives for example "(@ 09:05) FA". The longest label, Ground team, makes 21 characters with
    // its stamp and fits the 24 of Role.
    std::snprintf(m.Role, sizeof m.Role, "(@ %02d:%02d) %s", now.hour, now.minute, role ? role : "");
  } else {
    std::snprintf(m.Role, sizeof m.Role, "%s", role ? role : "");
  }
  std::snprintf(m.Set, sizeof m.Set, "%s", set ? set : "");
  return -1;
}

// Shows the oldest waiting message and removes it. The text is looked up now and not when the
// message was added, which is why a message carries its folder and code.
void ShowVoiceText() {
  CrewMessageListRec& list = CrewMessageList;
  if (list.Count <= 0) return;
  const CrewMessage& m = list.Line[0];
  char text[kVoiceTextSize] = "";
  char line[kVoiceTextSize + 128];
  std::snprintf(line, sizeof line, "%s %s said: '%s'", m.Role, m.Set, m.Said);
  // The role follows the time stamp, when there is one.
  const char* role = std::strrchr(m.Role, ' ');
  role = role ? role + 1 : m.Role;
  char code[7];
  std::snprintf(code, sizeof code, "%s", m.Said);
  // Takes the variant off the end: WELC12 becomes WELC, the key of the role's common text file.
  for (int i = static_cast<int>(std::strlen(code)) - 1; i >= 0 && code[i] >= '0' && code[i] <= '9'; --i) code[i] = 0;
  int found = ReadVoiceText(m.Folder, m.Said, text, sizeof text);
  // The second letter separates FA from FO. ICEMAN and the last word of Ground team have neither A
  // nor O there, so those crews get no common text.
  if (!found && std::strlen(role) > 1 && (role[1] == 'A' || role[1] == 'O')) {
    found = ReadVoiceTextFile(role[1] == 'O' ? kRoleFo : kRoleFa, code, text, sizeof text);
  }
  if (found) std::snprintf(line, sizeof line, "%s %s: %s", m.Role, m.Set, text);
  ShowMessage(line);
  ShowSimText(line);
  // m and role point into slot 0, so the list may move up only after the line has been built and
  // shown.
  for (int i = 1; i < list.Count; ++i) list.Line[i - 1] = list.Line[i];
  list.Count--;
  list.Line[list.Count] = CrewMessage{};
}

// ---- crew comments --------------------------------------------------------------------------------

namespace {

// Reading and writing both build the path here and so agree on the file. A path that does not fit
// gives 0.
int CommentsPath(int role, char* out, int size) {
  const char* set = role == kRoleFo ? AirlineConfig.PREFERREDFO : AirlineConfig.PREFERREDFA;
  int n = std::snprintf(out, static_cast<size_t>(size), "%sValtorine\\Sound\\%s_%s\\Comments.log", SimRoot,
                        role == kRoleFo ? "FO" : "FA", set);
  return n > 0 && n < size;
}

}  // namespace

int ReadCrewComments(int role, const char* name) {
  char path[kPathSize];
  if (!name || !CommentsPath(role, path, sizeof path)) return 0;
  ReadFile in(path);
  if (!in.file) return 0;
  const size_t length = std::strlen(name);
  while (ReadLine(in.file, kLineBufferSize - 1) >= 0) {
    // Matches the form that LogCrewComment writes. Case counts, and the comma keeps a name from
    // matching a longer one that begins the same way.
    if (std::strncmp(LineBuffer, name, length) == 0 && LineBuffer[length] == ',') return 1;
  }
  return 0;
}

int LogCrewComment(int role, const char* name, int date1, int date2) {
  char path[kPathSize];
  if (!name || !CommentsPath(role, path, sizeof path)) return 0;
  // Append mode keeps the earlier comments and creates the file when there is none.
  vplat::File* f = vplat::FileOpen(path, "a");
  if (!f) return 0;
  char line[128];
  std::snprintf(line, sizeof line, "%s,%d,%d\n", name, date1, date2);
  int ok = vplat::FileWriteText(f, line) == 0;
  // FileClose stands first in the condition so that the file is closed even after a failed write.
  // The result is 1 when both succeeded.
  return vplat::FileClose(f) == 0 && ok;
}

// ---- the greeting ---------------------------------------------------------------------------------

int Greet() {
  // Without a co-pilot Greeted and Greeting keep their earlier values.
  if (AircraftConfig.COPILOT == 0 || AircraftConfig.NOFO) return 0;
  int32_t seconds = 0;
  GetEvar("(E:LOCAL TIME,seconds)", nullptr, &seconds, nullptr);
  const int hour = seconds / 3600;
  int greeting = 3;
  // Hours 23 to 2 give 5, 3 to 5 give 1, 6 to 11 give 2, 12 to 18 stay at 3 and 19 to 22 give 4.
  // For example, 50400 seconds are hour 14 and class 3.
  if (hour <= 2 || hour >= 23) {
    greeting = 5;
  } else if (hour <= 5) {
    greeting = 1;
  } else if (hour <= 11) {
    greeting = 2;
  } else if (hour >= 19) {
    greeting = 4;
  }
  // Class 3 alone is checked against the simulator's own time of day, where the value 3 moves it
  // to 4. The other classes rest on the clock.
  if (greeting == 3) {
    int32_t timeOfDay = 0;
    GetEvar("(E:TIME OF DAY,enum)", nullptr, &timeOfDay, nullptr);
    if (timeOfDay == 3) greeting = 4;
  }
  LogFormat("Greet: %d", greeting);
  CrewSpeechState.Greeted = 1;
  CrewSpeechState.Greeting = greeting;
  if (OptionSettings.AtpActive && SoundOk != kSoundOff) PAS("dooropen.wav", "", 0);
  return greeting;
}

// Puts back the initial values, with Current at -1. VoicesMuted and FirstOfficerAboard are left as
// they are, and no sound channel is closed.
void ResetCrewSpeechState() {
  SpeechQueue = SpeechQueueRec{};
  VoiceSetList = VoiceSetListRec{};
  FaFiles = FoFiles = GroundFiles = LoadingFiles = VoiceFilesRec{};
  CrewMessageList = CrewMessageListRec{};
  CrewSpeechState = CrewSpeechStateRec{};
}

}  // namespace vt
