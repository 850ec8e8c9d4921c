// The "Media Control" dialog (1800): the crew voice and music volumes with a sample of each, three
// sound options, and the music playlist of the boarding, taxi and deboarding phases; "Done" writes
// the sound configuration back.
#pragma once
#include <cstdint>

#include "Platform/Api/Dialogs.h"

namespace vt {

constexpr int kPlaylistLineSize = 8 + 256;  // the longest prefix ("UNBOARD=") and a 255-character name
constexpr int kMaxPlaylistLines = 256;

struct MediaDialogRec {
  int32_t Busy = 0;       // the dialog is open
  int32_t TestState = 0;  // 0 nothing, 1 music sample, 2..5 a voice sample, 6 a playlist entry
  int32_t Selected = -1;  // the selected playlist line
  char ConfigPath[260] = "";  // the sound configuration in use
  char Lines[kMaxPlaylistLines][kPlaylistLineSize] = {};
  int32_t LineCount = 0;
  vplat::WindowHandle Bars[5] = {};  // music, FO off, FO on, FA off, FA on
};
extern MediaDialogRec MediaDialog;

intptr_t VT_WINDOW_CALL MediaDlgProc(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam);
// Rebuilds the playlist's display lines from the music list.
void BuildPlaylistLines();

void ResetMediaDialogState();

}  // namespace vt
