// The simulator's own saved flights that the autosave leaves behind: their clean-up.
#pragma once

namespace vt {

// The simulator's documents folder of the running simulator kind ("Flight Simulator Files" for FS9,
// "Prepar3D v5/v4/v3/v2 Files", "Flight Simulator X - Steam Edition Files", "Flight Simulator X
// Files") under the user's documents folder. 1, or 0 when no name can be made.
int SimDocumentsFolder(char* out, int size);

// Deletes every file (never a folder) matching "Autosave_Valtorine_*.*" in that folder; returns the
// number removed and logs it.
int CleanSimAutosaves();

}  // namespace vt
