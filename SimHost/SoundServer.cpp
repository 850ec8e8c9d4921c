// The stand-in sound library and MCI service: see SimHost/SoundServer.h.
#include "SimHost/SoundServer.h"

#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Platform/Api/Files.h"
#include "Platform/Api/Mci.h"
#include "Platform/Host/SimHostLinks.h"
#include "SimHost/OwnTime.h"
#include "SimHost/World.h"

namespace simhost {
namespace {

// Answers sound library calls and MCI command strings from fixed tables, using the world's update
// count as the clock. Starting a sound stores the update at which it ends, and no step runs in
// between: whether it still plays is worked out when someone asks. Library sounds and MCI aliases
// live in separate tables but share the file durations and the call record. Durations are read at
// the moment of play, so they have to be set before the sound starts. The two tables at the end
// are how other modules reach these functions.
constexpr int kMaxSounds = 64;
constexpr int kMaxAliases = 16;
constexpr int kMaxDurations = 64;

// A slot is free while used is 0. Assigning a fresh LibrarySound{} is how a slot is released, so
// the defaults here must describe a free slot.
struct LibrarySound {
  int used = 0;
  char name[64] = "";
  char file[520] = "";
  int32_t type = 0;
  uint32_t end = 0;  // update at which a type-0 sound has ended
};

// The mode text is what "status <a> mode" replies, so its wording is part of the interface. end
// has meaning while playing and remaining while paused.
struct Alias {
  int used = 0;
  char name[64] = "";
  char file[520] = "";
  char mode[16] = "stopped";
  int32_t volume = 1000;
  uint32_t end = 0;        // update at which the playing file ends
  uint32_t remaining = 0;  // updates left when paused
};

struct Duration {
  char file[128] = "";
  int updates = 0;
};

SoundRecordEntry g_record[kSoundRecordSize];
int g_recordCount = 0;
LibrarySound g_sounds[kMaxSounds];
Alias g_aliases[kMaxAliases];
Duration g_durations[kMaxDurations];
int g_durationCount = 0;
int g_defaultDuration = 18;
char g_failVerb[16] = "";
uint32_t g_failError = 0;

// Cuts text that is too long and still ends it with a zero; a null text becomes an empty string.
// The record and the tables rely on this for their fixed-size fields.
void Copy(char* out, size_t size, const char* text) { std::snprintf(out, size, "%s", text ? text : ""); }

// Both separators count, so "sound\gear/up.wav" gives "up.wav". The result points into the given
// path and lives as long as it does.
const char* BaseName(const char* path) {
  const char* base = path;
  for (const char* p = path; *p; ++p)
    if (*p == '\\' || *p == '/') base = p + 1;
  return base;
}

int DurationOf(const char* file) {
  const char* base = BaseName(file ? file : "");
  for (int i = 0; i < g_durationCount; ++i)
    if (strcasecmp(g_durations[i].file, base) == 0) return g_durations[i].updates;
  return g_defaultDuration;
}

// Returns nullptr once the record is full, so callers test the pointer before filling in more; the
// call itself still takes effect.
SoundRecordEntry* Note(const char* call, const char* channel, const char* file) {
  if (g_recordCount >= kSoundRecordSize) return nullptr;
  SoundRecordEntry& e = g_record[g_recordCount++];
  // A reset sets back the count without wiping the entries, so what an earlier run left here has
  // to be cleared before use.
  e = SoundRecordEntry{};
  e.Update = UpdateCount();
  Copy(e.Call, sizeof e.Call, call);
  Copy(e.Channel, sizeof e.Channel, channel);
  Copy(e.File, sizeof e.File, file);
  return &e;
}

LibrarySound* FindSound(const char* name) {
  for (LibrarySound& s : g_sounds)
    if (s.used && strcasecmp(s.name, name ? name : "") == 0) return &s;
  return nullptr;
}

// The end is exclusive: a type-0 sound of 18 updates started at update 100 has end 118, plays at
// 117 and is over at 118.
int SoundPlays(const LibrarySound& s) { return s.type == 1 || UpdateCount() < s.end; }

Alias* FindAlias(const char* name) {
  for (Alias& a : g_aliases)
    if (a.used && strcasecmp(a.name, name) == 0) return &a;
  return nullptr;
}

// A playing alias whose file has ended is stopped.
void Settle(Alias& a) {
  // Runs when an alias is looked at, not when its file ends, so code that reads the mode must call
  // it first or may see an outdated "playing".
  if (std::strcmp(a.mode, "playing") == 0 && UpdateCount() >= a.end) Copy(a.mode, sizeof a.mode, "stopped");
}

// ---- the library's entry points ------------------------------------------------------------------

int32_t PlaySound(const char* library, const char* path, const char* name, int32_t type) {
  SoundRecordEntry* e = Note("GaugePlaySound", name, path);
  if (e) {
    e->Type = type;
    Copy(e->Library, sizeof e->Library, library);
  }
  // Checked before the table is touched: a missing file fails the call but leaves a sound already
  // playing under that name as it was.
  if (!path || !vplat::FileExists(path)) {
    if (e) e->Result = 0;
    return 0;
  }
  // Playing a name that is already in the table reuses its slot and starts it over with the new
  // file, type and end.
  LibrarySound* s = FindSound(name);
  if (!s) {
    for (LibrarySound& free : g_sounds) {
      if (!free.used) {
        s = &free;
        break;
      }
    }
  }
  // With all slots taken the call fails; the entry keeps the Result of 0 it was created with.
  if (!s) return 0;
  s->used = 1;
  Copy(s->name, sizeof s->name, name);
  Copy(s->file, sizeof s->file, path);
  s->type = type;
  s->end = UpdateCount() + static_cast<uint32_t>(DurationOf(path));
  if (e) e->Result = 1;
  return 1;
}

int32_t StopSound(const char* library, const char* name) {
  SoundRecordEntry* e = Note("GaugeStopSound", name, "");
  if (e) Copy(e->Library, sizeof e->Library, library);
  LibrarySound* s = FindSound(name);
  if (s) {
    // Type 1 ignores the end, so the type has to change as well for the sound to fall silent. The
    // slot stays in use, and stopping the same name again still returns 1.
    s->type = 0;
    s->end = 0;
  }
  if (e) e->Result = s ? 1 : 0;
  return s ? 1 : 0;
}

// Returns 1 for an unknown name too; the answer is in *status, which is then 0. Status queries
// leave no entry in the record.
int32_t SoundStatus(const char*, const char* name, int32_t* status) {
  LibrarySound* s = FindSound(name);
  if (status) *status = s && SoundPlays(*s) ? 1 : 0;
  return 1;
}

int32_t SetVolume(const char* library, const char* name, int32_t volume) {
  SoundRecordEntry* e = Note("SetSoundVolume", name, "");
  if (e) {
    e->Volume = volume;
    Copy(e->Library, sizeof e->Library, library);
    e->Result = 1;
  }
  return 1;
}

int32_t UnloadSound(const char* library, const char* name) {
  SoundRecordEntry* e = Note("UnloadSound", name, "");
  if (e) Copy(e->Library, sizeof e->Library, library);
  LibrarySound* s = FindSound(name);
  // Unlike a stop, this frees the slot, so a later stop or unload of the name returns 0.
  if (s) *s = LibrarySound{};
  if (e) e->Result = s ? 1 : 0;
  return s ? 1 : 0;
}

int32_t TerminateSounds(const char* library) {
  SoundRecordEntry* e = Note("TerminateSounds", "", "");
  if (e) {
    Copy(e->Library, sizeof e->Library, library);
    e->Result = 1;
  }
  // Clears the sounds of every library, since the slots don't keep which one started them; the
  // name goes into the record alone.
  for (LibrarySound& s : g_sounds) s = LibrarySound{};
  return 1;
}

// ---- MCI -------------------------------------------------------------------------------------------

// Splits the command at blanks; a field in double quotes is one word.
int Words(const char* command, std::string* words, int max) {
  int n = 0;
  const char* p = command;
  while (*p && n < max) {
    while (*p == ' ') ++p;
    // Blanks at the end must not make an empty word: "play a " gives two words, which the exact
    // count check for play depends on.
    if (!*p) break;
    std::string w;
    if (*p == '"') {
      ++p;
      while (*p && *p != '"') w += *p++;
      if (*p == '"') ++p;
    } else {
      while (*p && *p != ' ') w += *p++;
    }
    words[n++] = w;
  }
  return n;
}

// Carries out one split command and returns its MCI error number. Needs n of at least 1, as the
// verb is read at once. Word counts are compared exactly, so surplus words are refused as an
// unrecognized command.
uint32_t Execute(const std::string* w, int n, char* reply, int replySize) {
  const std::string& verb = w[0];
  // Handled before the alias lookup below because its second word is the file path and its alias
  // must not exist yet.
  if (verb == "open") {
    if (n != 6 || w[2] != "alias" || w[4] != "type" || w[5] != "MPEGvideo") return vplat::kMciErrorUnrecognizedCommand;
    if (FindAlias(w[3].c_str())) return vplat::kMciErrorDuplicateAlias;
    if (!vplat::FileExists(w[1].c_str())) return vplat::kMciErrorFileNotFound;
    for (Alias& a : g_aliases) {
      if (a.used) continue;
      a = Alias{};
      a.used = 1;
      Copy(a.name, sizeof a.name, w[3].c_str());
      Copy(a.file, sizeof a.file, w[1].c_str());
      return vplat::kMciOk;
    }
    return vplat::kMciErrorUnrecognizedCommand;
  }
  if (n < 2) return vplat::kMciErrorUnrecognizedCommand;
  Alias* a = FindAlias(w[1].c_str());
  const bool known = verb == "set" || verb == "play" || verb == "pause" || verb == "resume" || verb == "close" ||
                     verb == "status" || verb == "setaudio";
  // The verb is judged before the alias, so an unknown verb on an unknown alias answers with the
  // unrecognized command error.
  if (!known) return vplat::kMciErrorUnrecognizedCommand;
  if (!a) return vplat::kMciErrorUnknownAlias;
  Settle(*a);
  if (verb == "set") return n == 5 && w[2] == "time" && w[3] == "format" && w[4] == "ms" ? vplat::kMciOk
                                                                                         : vplat::kMciErrorUnrecognizedCommand;
  if (verb == "play") {
    if (n != 2) return vplat::kMciErrorUnrecognizedCommand;
    // Starts from the beginning in any mode, including paused, where the updates left over are
    // disregarded.
    a->end = UpdateCount() + static_cast<uint32_t>(DurationOf(a->file));
    Copy(a->mode, sizeof a->mode, "playing");
    return vplat::kMciOk;
  }
  if (verb == "pause") {
    if (std::strcmp(a->mode, "playing") == 0) {
      // Settle has just run, so a mode of "playing" means the end lies ahead and the unsigned
      // subtraction can't wrap. Played at 100 for 18 updates and paused at 105, 118 - 105 leaves
      // 13; resumed at 200, the file ends at 213.
      a->remaining = a->end - UpdateCount();
      Copy(a->mode, sizeof a->mode, "paused");
    }
    return vplat::kMciOk;
  }
  if (verb == "resume") {
    if (std::strcmp(a->mode, "paused") == 0) {
      a->end = UpdateCount() + a->remaining;
      Copy(a->mode, sizeof a->mode, "playing");
    }
    return vplat::kMciOk;
  }
  if (verb == "close") {
    *a = Alias{};
    return vplat::kMciOk;
  }
  if (verb == "status") {
    if (n != 3 || w[2] != "mode") return vplat::kMciErrorUnrecognizedCommand;
    if (reply && replySize > 0) Copy(reply, static_cast<size_t>(replySize), a->mode);
    return vplat::kMciOk;
  }
  // setaudio <a> volume to <n>
  if (n != 5 || w[2] != "volume" || w[3] != "to") return vplat::kMciErrorUnrecognizedCommand;
  a->volume = std::atoi(w[4].c_str());
  return vplat::kMciOk;
}

uint32_t SendString(const char* command, char* reply, int32_t replySize) {
  // Emptied first, so a command that fails or has no answer leaves an empty reply instead of old
  // text.
  if (reply && replySize > 0) reply[0] = 0;
  std::string w[8];
  int n = Words(command, w, 8);
  // Noted before the command runs, so failed and unknown commands are in the record too. For open
  // the second word is a path, so the channel is filled in separately below.
  SoundRecordEntry* e = Note(n > 0 ? w[0].c_str() : "", n > 1 && w[0] != "open" ? w[1].c_str() : "", "");
  if (e) Copy(e->Command, sizeof e->Command, command);
  if (e && n > 0 && w[0] == "open" && n > 3) {
    Copy(e->File, sizeof e->File, w[1].c_str());
    Copy(e->Channel, sizeof e->Channel, w[3].c_str());
  }
  uint32_t r;
  // An armed failure replaces the command: Execute is skipped and no alias changes. It is disarmed
  // here, so the next command of that verb runs normally; other verbs in between leave it armed.
  if (n > 0 && g_failError != 0 && w[0] == g_failVerb) {
    r = g_failError;
    g_failError = 0;
    g_failVerb[0] = 0;
  } else {
    r = n > 0 ? Execute(w, n, reply, replySize) : vplat::kMciErrorUnrecognizedCommand;
  }
  if (e) {
    e->Result = r;
    // Looked up after execution, so an open finds its new alias with volume 1000, while a
    // successful close finds none and records 0.
    Alias* a = n > 1 ? FindAlias(e->Channel) : nullptr;
    if (n > 0 && w[0] == "setaudio" && n == 5) {
      e->Volume = std::atoi(w[4].c_str());
    } else if (a) {
      e->Volume = a->volume;
    }
  }
  return r;
}

// The initializers are positional and must keep the order of the struct's members.
const VtMciServer kMciTable = {kVtMciServerVersion, sizeof(VtMciServer), SIMHOST_TIMED(SendString)};
const VtSoundServer kSoundTable = {kVtSoundServerVersion,     sizeof(VtSoundServer),
                                   SIMHOST_TIMED(PlaySound),  SIMHOST_TIMED(StopSound),
                                   SIMHOST_TIMED(SoundStatus), SIMHOST_TIMED(SetVolume),
                                   SIMHOST_TIMED(UnloadSound), SIMHOST_TIMED(TerminateSounds)};

}  // namespace

// Setting the two counts to 0 is enough for the record and the durations, as their readers stop at
// the count. Sounds and aliases are searched by their used flag and need clearing slot by slot.
void ResetSoundServer() {
  g_recordCount = 0;
  for (LibrarySound& s : g_sounds) s = LibrarySound{};
  for (Alias& a : g_aliases) a = Alias{};
  g_durationCount = 0;
  g_defaultDuration = 18;
  g_failVerb[0] = 0;
  g_failError = 0;
}

void SetSoundDuration(const char* fileName, int updates) {
  const char* base = BaseName(fileName ? fileName : "");
  for (int i = 0; i < g_durationCount; ++i) {
    if (strcasecmp(g_durations[i].file, base) == 0) {
      g_durations[i].updates = updates;
      return;
    }
  }
  // A new file is dropped without notice when the table is full and then plays for the default
  // duration; files already listed can still be changed.
  if (g_durationCount >= kMaxDurations) return;
  Copy(g_durations[g_durationCount].file, sizeof g_durations[0].file, base);
  g_durations[g_durationCount++].updates = updates;
}

void SetDefaultSoundDuration(int updates) { g_defaultDuration = updates; }

void FailNextMci(const char* verb, uint32_t error) {
  Copy(g_failVerb, sizeof g_failVerb, verb);
  g_failError = error;
}

int SoundRecordCount() { return g_recordCount; }

const SoundRecordEntry* SoundRecordAt(int index) {
  return index >= 0 && index < g_recordCount ? &g_record[index] : nullptr;
}

int CountSoundCalls(const char* call) {
  int n = 0;
  // Adds 1 for each match, since the comparison yields a bool. Case matters, unlike in the
  // searches by sound or alias name.
  for (int i = 0; i < g_recordCount; ++i) n += std::strcmp(g_record[i].Call, call) == 0;
  return n;
}

int LibrarySoundPlaying(const char* name) {
  LibrarySound* s = FindSound(name);
  return s && SoundPlays(*s) ? 1 : 0;
}

int MciAliasState(const char* alias, char* mode, int modeSize, int32_t* volume) {
  Alias* a = FindAlias(alias ? alias : "");
  if (!a) return 0;
  // Without this a caller could read "playing" for a file that has already ended; the settled mode
  // is also stored in the alias.
  Settle(*a);
  if (mode && modeSize > 0) Copy(mode, static_cast<size_t>(modeSize), a->mode);
  if (volume) *volume = a->volume;
  return 1;
}

void PrintSoundRecord() {
  for (int i = 0; i < g_recordCount; ++i) {
    const SoundRecordEntry& e = g_record[i];
    std::printf("%u %s %s %s type %d volume %d\n", e.Update, e.Call, e.Channel, e.File, e.Type, e.Volume);
  }
}

}  // namespace simhost

extern "C" const VtMciServer* VtSimHostMci(void) { return &simhost::kMciTable; }
extern "C" const VtSoundServer* VtSimHostSound(void) { return &simhost::kSoundTable; }
