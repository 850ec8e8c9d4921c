// A stand-in for the administrator module "Valtorine.dll", for runs and tests of the gauge
// libraries before the administrator exists: the five exports the gauges bind, with a channel
// lock, and a record of the calls in their order. The link level it reports is 8 unless the
// environment variable VT_STANDIN_ADMIN_LEVEL says otherwise (read at every CheckLink).
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#ifdef VALTORINE_WIN32
#define VT_ADMIN_EXPORT  // exported by the module's .def
#else
#define VT_ADMIN_EXPORT __attribute__((visibility("default")))
#endif

namespace {
int g_lock = 0;
int g_owner = 0;
char g_calls[256] = "";  // one letter per call: K CheckLink, S GetSwitches, C CheckLock, L LockLock, R ClearLock

void Note(char c) {
  size_t n = std::strlen(g_calls);
  if (n + 1 < sizeof g_calls) {
    g_calls[n] = c;
    g_calls[n + 1] = 0;
  }
}
}  // namespace

extern "C" {

VT_ADMIN_EXPORT int* CheckLink(int* level) {
  Note('K');
  const char* env = std::getenv("VT_STANDIN_ADMIN_LEVEL");
  if (level) *level = env && *env ? std::atoi(env) : 8;
  return level;
}

VT_ADMIN_EXPORT void GetSwitches(int* a, int* b, int* c, int* d, int* e, int* f) {
  Note('S');
  for (int* p : {a, b, c, d, e, f})
    if (p) *p = 0;
}

VT_ADMIN_EXPORT int CheckLock(int* locked) {
  Note('C');
  if (locked) *locked = g_lock;
  return g_lock;
}

VT_ADMIN_EXPORT void LockLock() {
  Note('L');
  g_lock = 1;
  g_owner = 1;
}

VT_ADMIN_EXPORT void ClearLock() {
  Note('R');
  if (g_owner == 1) {
    g_lock = 0;
    g_owner = 0;
  }
}

// For tests: the calls so far, and a fresh start.
VT_ADMIN_EXPORT const char* StandInAdminCalls() { return g_calls; }
VT_ADMIN_EXPORT void StandInAdminReset() {
  g_calls[0] = 0;
  g_lock = 0;
  g_owner = 0;
}
}
