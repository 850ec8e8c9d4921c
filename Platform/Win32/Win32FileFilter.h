// Win32 target: the file-type list of the open and save choosers as the common dialog reads it.
#pragma once

#include "Platform/Api/Dialogs.h"

namespace vplat {

// Writes each filter's text and pattern, each ended by a NUL, and a second NUL after the last, into
// out (size bytes, all cleared first). A filter that does not fit is left out with those after it.
// Returns the bytes of the list with its closing NUL (1 for an empty list), 0 when out is too small.
int FileFilterString(const FileFilter* filters, int count, char* out, int size);

}  // namespace vplat
