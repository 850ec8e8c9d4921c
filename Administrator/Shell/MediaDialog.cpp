// The Media Control dialog.
#include "Administrator/Shell/MediaDialog.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "Administrator/Shell/AdminFiles.h"
#include "Administrator/Shell/ClientChannel.h"
#include "Administrator/Shell/DialogUtilities.h"
#include "Administrator/Shell/ModuleLifecycle.h"
#include "Cabin/Music.h"
#include "Cabin/SoundOutput.h"
#include "Foundation/Profile.h"
#include "Platform/Api/Files.h"

namespace vt {

// Plays volume samples, edits the music playlist and writes the sound configuration back from one
// modal dialog. MediaDlgProc routes messages: Initialise loads the configuration into
// MusicSettings and MusicList and fills the controls, and the button handlers then work on those
// two shared records directly. MediaDialog holds what must last between messages, above all
// TestState, which says what is being played and so how the next press or slider move is treated.
// Changes to the music list are followed by RefillPlaylist, which rebuilds the display lines and
// drops the selection. The file is written only on the OK command, to the path Initialise chose.
MediaDialogRec MediaDialog;

namespace {

constexpr int kFoOff = 1816, kFoOn = 1817, kFaOff = 1805, kFaOn = 1806, kMusicListen = 1809;
constexpr int kMonitor = 1807, kBackground = 1810, kSequence = 1067;
constexpr int kPhaseCombo = 1812, kFileEdit = 1813, kBrowse = 1814, kAdd = 1815, kEntryListen = 1819,
              kRemove = 1820, kPlaylist = 1811, kConfigLabel = 1390;
// All five track bars are created with this one id, so they are told apart by the handles in
// MediaDialog.Bars and not by id.
constexpr int kTrackBarId = 1808;

constexpr const char* kVoiceSample = "Valtorine\\Sound\\FO_Brek\\ANNO1A1.wav";
constexpr const char* kAttendantSample = "Valtorine\\Sound\\FA_Quenna\\SAFJET1.wav";
constexpr const char* kMusicSample = "Valtorine\\Sound\\Music\\Sunshine.MP3";
constexpr const char* kMusicFolder = "Valtorine\\sound\\Music";

// The five bars: text, place, size, range, the value they move.
struct Bar {
  const char* Text;
  int X, Y, Width;
  int High;
  // Points into MusicSettings, so moving a bar changes the live setting at once, without a
  // separate copy to commit.
  int32_t* Value;
};
// The order is a contract: entry i here belongs to the window in MediaDialog.Bars[i], both when
// Initialise creates the bars and when VolumesMoved reads them back.
void Bars(Bar out[5]) {
  MusicSettingsRec& m = MusicSettings;
  out[0] = {"Music Volume", 50, 256, 200, 200, &m.VOLUME};
  out[1] = {"FO Off Comm Volume", 90, 38, 160, 999, &m.VOICEFO};
  out[2] = {"FO On Comm Volume", 90, 70, 160, 999, &m.VOICEFOENG};
  out[3] = {"FA Off Comm Volume", 90, 144, 160, 999, &m.VOICEFA};
  out[4] = {"FA On Comm Volume", 90, 176, 160, 999, &m.VOICEFAENG};
}

// The sample buttons: file, channel, the volume it plays at, the test state it sets.
struct Sample {
  int Id;
  const char* File;
  int Voice;
  int32_t* Volume;
  // The value TestState takes while this sample plays. The voice samples must keep states 2 to 5
  // in table order, because VolumesMoved finds the entry again as state - 2.
  int State;
};
// Fills the table afresh on each call and returns its length. The music sample stands last
// although its state is 1, which leaves the voice samples at indexes 0 to 3.
int Samples(Sample out[5]) {
  MusicSettingsRec& m = MusicSettings;
  out[0] = {kFoOff, kVoiceSample, 1, &m.VOICEFO, 2};
  out[1] = {kFoOn, kVoiceSample, 1, &m.VOICEFOENG, 3};
  out[2] = {kFaOff, kAttendantSample, 1, &m.VOICEFA, 4};
  out[3] = {kFaOn, kAttendantSample, 1, &m.VOICEFAENG, 5};
  out[4] = {kMusicListen, kMusicSample, 0, &m.VOLUME, 1};
  return 5;
}

void Upper(char* s) {
  // The cast matters: toupper is undefined for negative values other than EOF, and a plain char
  // above 0x7F can be negative.
  for (; *s; ++s) *s = static_cast<char>(std::toupper(static_cast<unsigned char>(*s)));
}

void ErrorBox(vplat::WindowHandle dialog, const char* text) {
  vplat::MessageBoxShow(dialog, text, "Error", vplat::kMbOk | vplat::kMbIconError);
}

// Opens, plays and sets the volume of a file on the channel. 1 playing.
int Play(vplat::WindowHandle dialog, const char* path, const char* channel, int volume) {
  // The channel name only selects the wording of the error here. Callers change their button
  // caption and TestState only after a return of 1, so a failure leaves the dialog as it was.
  int voice = std::strcmp(channel, "voice") == 0;
  if (!SoundOpen(path, channel)) {
    ErrorBox(dialog, voice ? "Voice could not be opened" : "Music could not be opened");
    return 0;
  }
  if (!SoundPlay(channel)) {
    ErrorBox(dialog, voice ? "Voice could not be played" : "Music could not be played");
    // The open succeeded, so the channel has to be closed again before the failure is reported to
    // the caller.
    SoundClose(channel);
    return 0;
  }
  SoundVolume(channel, volume);
  return 1;
}

// Selecting a line from code sends no selection notification, so Selected and the two entry
// buttons are reset here by hand. Without that they would still refer to a line of the old list.
void RefillPlaylist(vplat::WindowHandle dialog) {
  BuildPlaylistLines();
  vplat::ListClear(dialog, kPlaylist);
  for (int i = 0; i < MediaDialog.LineCount; ++i) vplat::ListAdd(dialog, kPlaylist, MediaDialog.Lines[i]);
  vplat::ListSelect(dialog, kPlaylist, -1);
  MediaDialog.Selected = -1;
  vplat::ItemEnable(dialog, kEntryListen, 0);
  vplat::ItemEnable(dialog, kRemove, 0);
}

// The selected line's text after its first '=' ("" when none).
void SelectedFile(vplat::WindowHandle dialog, char* out, int size) {
  // The result is made empty first, so the early return for a missing selection or an unreadable
  // line still hands back a valid string.
  out[0] = 0;
  char line[kPlaylistLineSize] = "";
  if (MediaDialog.Selected < 0 ||
      vplat::ListEntryText(dialog, kPlaylist, MediaDialog.Selected, line, sizeof line) < 0) {
    return;
  }
  // Cutting at the first '=' removes just the phase prefix and keeps any later one in the name:
  // "ANY=A=B.MP3" gives "A=B.MP3".
  const char* equals = std::strchr(line, '=');
  std::snprintf(out, static_cast<size_t>(size), "%s", equals ? equals + 1 : "");
}

void Initialise(vplat::WindowHandle dialog) {
  ReportWriteFailure();
  MediaDialog.Busy = 1;
  char path[kPathSize + 64];
  // The current airline's own file has priority over the general one. An airline stored as "ABC"
  // looks for Valtorine\Airlines\ABC_sound.cfg. The path kept in ConfigPath is also where the OK
  // command writes, so edits return to the file they came from.
  std::snprintf(path, sizeof path, "%sValtorine\\Airlines\\%s_sound.cfg", SimRoot, ProfileSettings.CurrentAirline);
  if (vplat::FileExists(path)) {
    std::snprintf(MediaDialog.ConfigPath, sizeof MediaDialog.ConfigPath, "%s", path);
    ReadMusicFile(path);
  } else {
    std::snprintf(path, sizeof path, "%sValtorine\\Config\\Sound.cfg", SimRoot);
    if (ReadMusicFile(path) == 1) std::snprintf(MediaDialog.ConfigPath, sizeof MediaDialog.ConfigPath, "%s", path);
  }
  vplat::ItemSetText(dialog, kConfigLabel, MediaDialog.ConfigPath);
  vplat::ItemCheck(dialog, kBackground, MusicSettings.BACKGROUND != 0);
  vplat::ItemCheck(dialog, kMonitor, MusicSettings.VOICEMONITOR != 0);
  vplat::ItemCheck(dialog, kSequence, MusicSettings.SEQUENCE != 0);
  Bar bars[5];
  Bars(bars);
  for (int i = 0; i < 5; ++i) {
    vplat::WindowHandle b =
        vplat::TrackBarCreate(AdminShell.Instance, dialog, kTrackBarId, bars[i].Text, bars[i].X, bars[i].Y,
                              bars[i].Width, 30);
    MediaDialog.Bars[i] = b;
    // The range starts at 1, so a bar cannot set a volume of 0. Music ends at 200 and the four
    // voice bars at 999.
    vplat::TrackBarSetRange(b, 1, bars[i].High);
    vplat::TrackBarSetPage(b, 4);
    vplat::TrackBarSetPosition(b, *bars[i].Value);
  }
  Sample samples[5];
  for (int i = 0, n = Samples(samples); i < n; ++i) vplat::ItemSetText(dialog, samples[i].Id, "Listen");
  MediaDialog.TestState = 0;
  vplat::ComboClear(dialog, kPhaseCombo);
  for (const char* phase : {"Board", "Taxi", "UnBoard", "Any"}) vplat::ComboAdd(dialog, kPhaseCombo, phase);
  vplat::ComboSelect(dialog, kPhaseCombo, 0);
  RefillPlaylist(dialog);
}

void SampleButton(vplat::WindowHandle dialog, const Sample& s) {
  const char* channel = s.Voice ? "voice" : "music";
  if (MediaDialog.TestState != 0) {
    SoundClose(channel);
    vplat::ItemSetText(dialog, s.Id, "Listen");
    MediaDialog.TestState = 0;
    return;
  }
  char path[kPathSize + 64];
  std::snprintf(path, sizeof path, "%s%s", SimRoot, s.File);
  // The volume is read through the pointer at the moment of the press, so a bar moved earlier in
  // the same session already counts.
  if (!Play(dialog, path, channel, *s.Volume)) return;
  vplat::ItemSetText(dialog, s.Id, "Stop");
  MediaDialog.TestState = s.State;
}

void Browse(vplat::WindowHandle dialog) {
  char current[kPathSize] = "";
  // A file chooser can change the process's current folder, and BindSoundLibrary builds its
  // library path from that folder. It is therefore saved here and put back at the end, whether or
  // not a file was chosen.
  vplat::GetCurrentFolder(current, sizeof current);
  std::snprintf(RememberedFolder, sizeof RememberedFolder, "%s%s", SimRoot, kMusicFolder);
  char name[kChosenPathSize] = "";
  if (ChooseOpenFile("Select an MP3 file", name, "", "MP3 files", "*.MP3")) {
    char full[kChosenPathSize * 2];
    std::snprintf(full, sizeof full, "%s%s", ChosenPath, name);  // the chosen folder and its file
    vplat::ItemSetText(dialog, kFileEdit, full);
  }
  if (current[0]) vplat::SetCurrentFolder(current);
}

void AddToList(vplat::WindowHandle dialog) {
  char text[kMusicFileSize] = "";
  vplat::ItemGetText(dialog, kFileEdit, text, sizeof text);
  if (!text[0]) {
    ErrorBox(dialog, "You need to provide, or select using browse above, a music file to play.");
    return;
  }
  // Text and folder are both upper-cased because strstr is case-sensitive while Windows paths are
  // not. The stored name is upper case as a result.
  Upper(text);
  char folder[kPathSize + 32];
  std::snprintf(folder, sizeof folder, "%s%s", SimRoot, kMusicFolder);
  Upper(folder);
  const char* file = text;
  if (std::strstr(text, folder)) {
    // A file below the music folder is stored relative to it: seven characters, the length of
    // "\MUSIC\", are skipped, so ...\SOUND\MUSIC\JAZZ\A.MP3 becomes JAZZ\A.MP3. A file elsewhere
    // keeps its full path, and ListenToEntry tells the two forms apart.
    if (const char* music = std::strstr(text, "\\MUSIC\\")) file = music + 7;
  }
  char phaseText[32] = "";
  vplat::ItemGetText(dialog, kPhaseCombo, phaseText, sizeof phaseText);
  int phase = kMusicAny;
  if (std::strcmp(phaseText, "Board") == 0) phase = kMusicBoarding;
  else if (std::strcmp(phaseText, "Taxi") == 0) phase = kMusicTaxi;
  else if (std::strcmp(phaseText, "UnBoard") == 0) phase = kMusicDeboarding;
  // At kMaxMusicEntries nothing is added, which keeps the write within the Entry array.
  if (MusicList.Count < kMaxMusicEntries) {
    MusicEntry& e = MusicList.Entry[MusicList.Count++];
    e = MusicEntry{};
    std::snprintf(e.File, sizeof e.File, "%s", file);
    e.Phase = phase;
  }
  RefillPlaylist(dialog);
}

void ListenToEntry(vplat::WindowHandle dialog) {
  if (MediaDialog.TestState != 0) {
    SoundClose("music");
    vplat::ItemSetText(dialog, kEntryListen, "Listen");
    MediaDialog.TestState = 0;
    return;
  }
  char file[kPlaylistLineSize];
  SelectedFile(dialog, file, sizeof file);
  char path[kPathSize + kPlaylistLineSize];
  // A leading backslash or a colon in second place marks a full path, used as it stands. Other
  // names are taken as relative to the music folder, the form AddToList stores for files found
  // there.
  if (file[0] == '\\' || (file[0] && file[1] == ':')) std::snprintf(path, sizeof path, "%s", file);
  else std::snprintf(path, sizeof path, "%s%s\\%s", SimRoot, kMusicFolder, file);
  if (!Play(dialog, path, "music", MusicSettings.VOLUME)) return;
  vplat::ItemSetText(dialog, kEntryListen, "Stop");
  // State 6 is handled like the music sample in VolumesMoved, so the music bar also acts on a
  // playing entry.
  MediaDialog.TestState = 6;
}

void Remove(vplat::WindowHandle dialog) {
  char file[kPlaylistLineSize];
  SelectedFile(dialog, file, sizeof file);
  MusicListRec& list = MusicList;
  for (int i = 0; i < list.Count; ++i) {
    if (std::strcmp(list.Entry[i].File, file) != 0) continue;
    // Closes the gap so that entries stay contiguous and in order. With four entries, removing
    // index 1 moves 2 to 1 and 3 to 2, and Count becomes 3.
    for (int j = i + 1; j < list.Count; ++j) list.Entry[j - 1] = list.Entry[j];
    --list.Count;
    break;
  }
  RefillPlaylist(dialog);
}

// Runs on each way out of the dialog, so that no sample plays on after its Stop button is gone.
void CloseOpenChannels() {
  if (SoundIsOpen("music")) SoundClose("music");
  if (SoundIsOpen("voice")) SoundClose("voice");
}

void VolumesMoved() {
  Bar bars[5];
  Bars(bars);
  // The scroll message is not traced to one bar; all five are read back, which also keeps the
  // settings in step with the positions shown.
  for (int i = 0; i < 5; ++i) *bars[i].Value = vplat::TrackBarPosition(MediaDialog.Bars[i]);
  int state = MediaDialog.TestState;
  if (state == 1 || state == 6) {
    SoundVolume("music", MusicSettings.VOLUME);
  } else if (state >= 2 && state <= 5) {
    Sample samples[5];
    Samples(samples);
    // State 4, for example, gives samples[2], the off-comm attendant sample, and so applies
    // VOICEFA.
    SoundVolume("voice", *samples[state - 2].Volume);
  }
}

}  // namespace

// Makes one pass over MusicList per phase, so lines are grouped as BOARD, TAXI, UNBOARD, ANY and
// keep list order within a group. A line's index is therefore not an index into MusicList, which
// is why the handlers work from the line's text.
void BuildPlaylistLines() {
  MediaDialog.LineCount = 0;
  struct Group {
    int Phase;
    const char* Prefix;
  } groups[] = {{kMusicBoarding, "BOARD="}, {kMusicTaxi, "TAXI="}, {kMusicDeboarding, "UNBOARD="}, {-1, "ANY="}};
  for (const Group& g : groups) {
    for (int i = 0; i < MusicList.Count && MediaDialog.LineCount < kMaxPlaylistLines; ++i) {
      int phase = MusicList.Entry[i].Phase;
      int other = phase != kMusicBoarding && phase != kMusicTaxi && phase != kMusicDeboarding;
      // The -1 group collects entries whose phase is none of the three named ones, so an
      // unexpected phase value is still shown, as ANY.
      if (g.Phase >= 0 ? phase != g.Phase : !other) continue;
      std::snprintf(MediaDialog.Lines[MediaDialog.LineCount++], kPlaylistLineSize, "%s%s", g.Prefix,
                    MusicList.Entry[i].File);
    }
  }
}

intptr_t VT_WINDOW_CALL MediaDlgProc(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t) {
  switch (message) {
    case vplat::kWmInitDialog:
      Initialise(dialog);
      return 1;
    case vplat::kWmHScroll:
      // Acts only when the drag ends, not on the scroll messages sent while the thumb is moving.
      if (vplat::CommandId(wParam) == vplat::kTbEndTrack) VolumesMoved();
      return 1;
    case vplat::kWmClose:
      CloseOpenChannels();
      MediaDialog.Busy = 0;
      vplat::DialogEnd(dialog, vplat::kIdCancel);
      return 1;
    case vplat::kWmCommand: {
      int id = static_cast<int>(vplat::CommandId(wParam));
      Sample samples[5];
      // Sample buttons are matched through the table before the switch, so a new sample needs a
      // table entry and no case of its own.
      for (int i = 0, n = Samples(samples); i < n; ++i) {
        if (samples[i].Id != id) continue;
        SampleButton(dialog, samples[i]);
        return 1;
      }
      switch (id) {
        case kPlaylist:
          if (vplat::CommandCode(wParam) == vplat::kLbnSelChange) {
            MediaDialog.Selected = vplat::ListSelected(dialog, kPlaylist);
            int any = MediaDialog.Selected >= 0;
            vplat::ItemEnable(dialog, kEntryListen, any);
            vplat::ItemEnable(dialog, kRemove, any);
          }
          return 1;
        case kBrowse:
          Browse(dialog);
          return 1;
        case kAdd:
          AddToList(dialog);
          return 1;
        case kEntryListen:
          ListenToEntry(dialog);
          return 1;
        case kRemove:
          Remove(dialog);
          return 1;
        case vplat::kIdOk:
          // Only the three check boxes are collected here. Volumes and playlist are already in
          // MusicSettings and MusicList, since their handlers change those records directly.
          MusicSettings.BACKGROUND = vplat::ItemChecked(dialog, kBackground);
          MusicSettings.VOICEMONITOR = vplat::ItemChecked(dialog, kMonitor);
          MusicSettings.SEQUENCE = vplat::ItemChecked(dialog, kSequence);
          CloseOpenChannels();
          WriteSoundCfg(MediaDialog.ConfigPath);
          MediaDialog.Busy = 0;
          vplat::DialogEnd(dialog, vplat::kIdOk);
          return 1;
        case vplat::kIdCancel:
          CloseOpenChannels();
          MediaDialog.Busy = 0;
          vplat::DialogEnd(dialog, vplat::kIdCancel);
          return 1;
        default:
          return 0;
      }
    }
    default:
      return 0;
  }
}

// Clears the record only; it closes no channel and ends no open dialog.
void ResetMediaDialogState() { MediaDialog = MediaDialogRec{}; }

}  // namespace vt
