// The case of each page: the command processor hands a code bound on the current page to
// ProcessPageCode, the page renderer draws the page through DrawPageCase.
#pragma once

namespace vt {

// Acts on a code bound on that page (the processor logged "ACARS %d: F%d").
void ProcessPageCode(int page, int code);
// Writes the page's rows and binds its keys. A page without a case leaves the screen table as it
// is and logs "No page case %d" the first time it is drawn.
void DrawPageCase(int page);
// Forgets which pages were told to have no case.
void ResetPageCasesState();

}  // namespace vt
