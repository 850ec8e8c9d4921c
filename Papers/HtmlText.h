// Text from outside (flight-plan names, METARs, remarks, aircraft titles) written into an HTML
// document as text: the characters that HTML reads as markup become entities.
#pragma once

#include "Platform/Api/Files.h"

namespace vt {

// Copies text into out (size bytes) with '&', '<', '>', '"' and '\'' written as "&amp;", "&lt;",
// "&gt;", "&quot;" and "&#39;". An entity that does not fit is left out whole (never cut in two).
// Returns the length written.
int HtmlEscape(const char* text, char* out, int size);
// Writes text escaped to an open file, however long it is. 0 written, -1 a write failed.
int WriteHtmlText(vplat::File* file, const char* text);

}  // namespace vt
