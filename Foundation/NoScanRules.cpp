// The check of a no-scan rule.
#include "Foundation/NoScanRules.h"

#include <cstring>

namespace vt {
namespace {

// Matched anywhere in the rule, so a short form also catches longer names: "\\PROG" refuses
// "\\PROGS".
constexpr const char* kProtectedWords[] = {
    "\\PROGRAM",  "\\PROG",       "\\ADDON",   "\\ADDO",   "\\SIMOBJECTS", "\\SIMO",      "\\AIRCRAFT",
    "\\AIRC",     "\\AIRPLANE",   "\\AIRP",    "\\ROTORCRAFT", "\\ROTO",   "\\MICROSOFT", "\\MICR",
    "\\LOCKHEED", "\\LOCK",       "\\APPDATA", "\\APPD",   "\\PROGRAMDATA", "\\LOCAL",    "\\LOCA",
    "\\ROAMING",  "\\ROAM",       "\\USER",    "\\DOCUMENTS", "\\DOCU",    "\\FS9",       "\\FS2004",
    "\\FS20",     "\\FSX",        "\\P3D",     "\\PREPAR3D", "\\PREP"};

}  // namespace

int CheckNoScanRule(char* rule) {
  if (!rule || std::strlen(rule) <= 4) return 0;
  for (int i = 1; rule[i]; ++i) {
    if (rule[i] == '\\' && i <= 4) {
      // The rule has at least 5 characters, so index 5 at most is still within its buffer.
      // "\ABC\DEF" becomes "\ABC\".
      rule[i + 1] = 0;
      break;
    }
    if (rule[i] == '\\' || rule[i] == ':' || rule[i] == '.') return 0;
  }
  // Tests the rule after the cut, so words behind it no longer count.
  for (const char* word : kProtectedWords)
    if (std::strstr(rule, word)) return 0;
  return 1;
}

}  // namespace vt
