// The simulator's kneeboard page "UIres\nobrief.htm" under the simulator root: the latest dispatch
// release or the mission message log as preformatted text, escaped for HTML. The page is written
// beside the old one and renamed over it; the simulator's own page is kept once, before it is first
// overwritten, as "UIres\nobrief.htm.bak" (the administrator's placeholder page shares the routine).
#pragma once

namespace vt {

constexpr int kKneeboardLineSize = 256;

// The page whose path mode 0 of CopyToKneeboard writes back ("" none).
extern char KneeboardSavedPage[261];

// Copies the release of the current flight to the page. airlineFile "" names the release
// "Release_<dest>.txt"; an empty caller label copies "Manifests\Temp.txt". 1 copied or the
// KNEEBOARD option is off; 0 the simulator has no kneeboard page; -1 no release could be read even
// after writing it again; -2 the page could not be written.
int CopyReleaseToKneeboard(const char* airlineFile, int unused, const char* caller);
// mode 1: the mission log Contracts\Messages.txt as the page; mode 0: KneeboardSavedPage written
// back unchanged (nothing when none is kept). 1; -1 Messages.txt not read; -2 page not written.
int CopyToKneeboard(int mode);

// Keeps the simulator's own page once: copies page to backup when the page exists, the backup does
// not, and the page is not one of ours. 1 copied, 0 nothing to do, -1 the copy failed.
int KeepKneeboardBackup(const char* page, const char* backup, int pageIsOurs);
// 1 when the file at path begins like the pages written here.
int IsOwnKneeboardPage(const char* path);

// The user's documents folder into out; 1, or -1 when the shell cannot tell it.
int GetDocumentsFolder(char* out, int size);

void ResetKneeboardState();

}  // namespace vt
