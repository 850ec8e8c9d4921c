// The case of each page: the command processor hands a code bound on the current page to
// ProcessPageCode, the page renderer draws the page through DrawPageCase. Each page issue adds
// its pages here.
#pragma once

namespace vt {

// Acts on a code bound on that page (the processor logged "ACARS %d: F%d").
void ProcessPageCode(int page, int code);
// Writes the page's rows and binds its keys.
void DrawPageCase(int page);

}  // namespace vt
