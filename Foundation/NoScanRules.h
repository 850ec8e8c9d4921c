// The check of one rule of no_scan_folders.txt (the folders an aircraft scan never enters), shared
// by the administrator's aircraft scan and the installer's aircraft list.
#pragma once

namespace vt {

// rule: the rule as read (upper case, at most 31 characters, beginning with '\'). Cut in place
// just behind a backslash among its second to fifth characters. 1 valid; 0 refused: fewer than 5
// characters, a later backslash, a ':' or a '.', or a protected word that would hide the
// simulator's own folders ("\PROGRAM", "\SIMOBJECTS", "\FSX" ...).
int CheckNoScanRule(char* rule);

}  // namespace vt
