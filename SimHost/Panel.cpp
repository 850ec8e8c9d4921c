// The stand-in simulator's panel system.
#include "SimHost/Panel.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Platform/Api/HostBridge.h"
#include "Platform/Host/Raster.h"
#include "SimHost/AdminHost.h"
#include "SimHost/OwnTime.h"
#include "SimHost/System.h"
#include "SimHost/World.h"

namespace simhost {
namespace {

// Plays the simulator's panel for one gauge library and up to four simulator modules. Loading
// takes the library's linkage and hands it the service table; StartGauges, RunUpdate and
// StopGauges then drive the gauges through their callbacks, and the gauges call back into the
// services here. Calculator code from those calls is evaluated on a small stack against the
// world's variables and logged. The loaded library, its gauges and their placements share one
// state, while the keys, the window and the log are kept beside it. The order is load, start,
// update, stop.
struct Placement {
  char name[32];
  int x, y;
};

// The header belongs to the gauge library, so a record is valid only while that library is loaded.
struct GaugeRecord {
  vplat::GaugeHeader* header;
  int x, y;
  int takes;  // pictures of the DIB elements taken again
};

struct SimModule {
  void* handle;
};

// A non-null linkage means a library is loaded and blocks a second load. StopGauges clears the
// library's part but keeps the placements for the next load; ResetPanel clears the whole state.
struct PanelState {
  void* module = nullptr;  // the loaded gauge library (nullptr when linked in)
  vplat::ModuleLinkage* linkage = nullptr;
  vplat::ImportTableRec* imports = nullptr;
  GetDataFn getData = nullptr;
  int running = 0;
  GaugeRecord gauges[kMaxPanelGauges] = {};
  int gaugeCount = 0;
  Placement placements[kMaxPanelGauges] = {};
  int placementCount = 0;
  char error[512] = "";
};

PanelState g_panel;
SimModule g_simModules[4];
int g_simModuleCount = 0;

// Each entry holds 255 characters; longer code is cut in the log but evaluated in full.
char g_calcLog[kCalculatorLogSize][256];
int g_calcLogCount = 0;  // total executed (the ring keeps the last kCalculatorLogSize)
// Callers receive a pointer to this buffer, so a string result lasts until the next evaluation
// that ends in a string.
char g_stringResult[kVarStringSize];

// ---- keyboard and window ----------------------------------------------------------------------
int g_mainWindowPresent = 1;
// Its address is the window handle; the value is never used.
int g_mainWindowToken = 0;
uint8_t g_keys[256];
// Slots 1 to 15 are the device numbers given out. Slot 0 stays unused because 0 tells the caller
// that the open failed.
int g_keyboardOpen[16];

void* HostFindWindow(const char* className) {
  if (!className || !g_mainWindowPresent) return nullptr;
  return strcasecmp(className, "FS98MAIN") == 0 ? &g_mainWindowToken : nullptr;
}

int32_t HostKeyboardOpen(void* window, uint32_t) {
  if (window != &g_mainWindowToken || !g_mainWindowPresent) return 0;
  for (int i = 1; i < 16; ++i) {
    if (!g_keyboardOpen[i]) {
      g_keyboardOpen[i] = 1;
      return i;
    }
  }
  return 0;
}

int32_t HostKeyboardState(int32_t device, uint8_t* state) {
  if (device <= 0 || device >= 16 || !g_keyboardOpen[device]) return 0;
  // The caller's buffer must hold 256 bytes, one per scan code.
  std::memcpy(state, g_keys, 256);
  return 1;
}

void HostKeyboardClose(int32_t device) {
  if (device > 0 && device < 16) g_keyboardOpen[device] = 0;
}

const vplat::HostServices kHostServices = {sizeof(vplat::HostServices), SIMHOST_TIMED(HostFindWindow),
                                           SIMHOST_TIMED(HostKeyboardOpen), SIMHOST_TIMED(HostKeyboardState),
                                           SIMHOST_TIMED(HostKeyboardClose)};

// ---- element lists ----------------------------------------------------------------------------
void ElementQuery(vplat::GaugeHeader*, vplat::ElementHeader*) {}

void ElementInstall(vplat::GaugeHeader*, vplat::ElementHeader* first, void*) {
  for (vplat::ElementHeader* e = first; e; e = e->next) {
    int w = 0, h = 0;
    BitmapSize(e->bitmapId, &w, &h);
    e->width = w;
    e->height = h;
    // A cleared state lacks the on-screen flag, so the first update after the install takes the
    // picture.
    e->state = 0;
    // An element that already has a drawing context keeps it, so a repeated install leaks nothing;
    // a bitmap without a size gets none.
    if ((e->imageFlags & vplat::kImageDibSection) && w > 0 && h > 0 && !e->dc) e->dc = vplat::RasterCreate(w, h);
  }
}

void ElementInitialize(vplat::GaugeHeader*, vplat::ElementHeader*) {}
void ElementUpdate(vplat::GaugeHeader*, vplat::ElementHeader*) {}
void ElementGenerate(vplat::GaugeHeader*, vplat::ElementHeader*) {}

void ElementKill(vplat::GaugeHeader*, vplat::ElementHeader* first) {
  for (vplat::ElementHeader* e = first; e; e = e->next) {
    if (e->dc) vplat::RasterDestroy(e->dc);
    // With the pointer cleared, a second kill finds nothing to destroy and ScreenContext gives
    // nullptr.
    e->dc = nullptr;
  }
}

int32_t ExecuteCode(const char* code, double* f, int32_t* i, const char** s) {
  return EvaluateCalculatorCode(code, f, i, s);
}

int32_t TriggerKeyEvent(uint32_t id, uint32_t value) { return SendEvent(id, value); }

const vplat::PanelServices kPanelServices = {1,
                                             SIMHOST_TIMED(ElementQuery),
                                             SIMHOST_TIMED(ElementInstall),
                                             SIMHOST_TIMED(ElementInitialize),
                                             SIMHOST_TIMED(ElementUpdate),
                                             SIMHOST_TIMED(ElementGenerate),
                                             SIMHOST_TIMED(ElementKill),
                                             SIMHOST_TIMED(ExecuteCode),
                                             SIMHOST_TIMED(TriggerKeyEvent),
                                             &kHostServices};

GaugeRecord* FindRecord(const char* name) {
  for (int i = 0; i < g_panel.gaugeCount; ++i) {
    if (name && strcasecmp(g_panel.gauges[i].header->name, name) == 0) return &g_panel.gauges[i];
  }
  return nullptr;
}

void NoteError(const char* text) { std::snprintf(g_panel.error, sizeof g_panel.error, "%s", text ? text : ""); }

int TakeLinkage(vplat::ModuleLinkage* linkage, vplat::ImportTableRec* imports) {
  g_panel.linkage = linkage;
  g_panel.imports = imports;
  // The table must be in place before StartGauges calls moduleInit, the first point at which the
  // library can use it.
  imports->panels.pointer = const_cast<vplat::PanelServices*>(&kPanelServices);
  g_panel.gaugeCount = 0;
  // The linkage's list ends at its first null entry. Placements made before the load are matched
  // here by name, in any case; a gauge without one sits at 0,0.
  for (int i = 0; i < vplat::kMaxModuleGauges && linkage->gauges[i]; ++i) {
    GaugeRecord& r = g_panel.gauges[g_panel.gaugeCount++];
    r.header = linkage->gauges[i];
    r.x = r.y = 0;
    r.takes = 0;
    for (int p = 0; p < g_panel.placementCount; ++p) {
      if (strcasecmp(g_panel.placements[p].name, r.header->name) == 0) {
        r.x = g_panel.placements[p].x;
        r.y = g_panel.placements[p].y;
      }
    }
  }
  return 1;
}

// ---- calculator code --------------------------------------------------------------------------
struct StackValue {
  double number;
  int isString;
  char text[kVarStringSize];
};

// The whole-number result of a value, as the simulator gives it: not a number is 0, the rest is cut
// to the 32-bit range (a third-party gauge may publish anything).
int32_t WholeResult(double v) {
  if (v != v) return 0;
  // The limits are tested before the cast, since converting a double outside the int32_t range is
  // undefined. 2.9 gives 2, -2.9 gives -2 and 3e9 gives 2147483647.
  if (v >= 2147483647.0) return INT32_MAX;
  if (v <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(v);
}

// The first n characters of text (no NUL among them), cut to the buffer.
void CopyBounded(char* out, int size, const char* text, size_t n) {
  if (size <= 0) return;
  // One byte is kept back for the terminator, so the result is ended even when the text is cut.
  n = std::min(n, static_cast<size_t>(size - 1));
  std::memcpy(out, text, n);
  out[n] = 0;
}

void LogCode(const char* code) {
  // The total keeps growing and its remainder picks the slot, so the oldest entry is overwritten
  // once the ring is full.
  CopyBounded(g_calcLog[g_calcLogCount % kCalculatorLogSize], static_cast<int>(sizeof g_calcLog[0]), code, std::strlen(code));
  ++g_calcLogCount;
}

// Splits "(A:NAME,unit)" (the parentheses removed) into kind, name and unit.
int SplitVariable(const char* inner, char* kind, char* name, int nameSize, char* unit, int unitSize, int* write) {
  *write = 0;
  // For ">l:Door,enum" this gives write 1, kind 'L', name "Door" and unit "enum". Without a comma
  // the unit is empty.
  const char* p = inner;
  while (*p == ' ') ++p;
  if (*p == '>') {
    *write = 1;
    ++p;
  }
  while (*p == ' ') ++p;
  // The kind must be one character followed by a colon; anything else is refused and the evaluator
  // skips that term.
  if (!p[0] || p[1] != ':') return 0;
  *kind = static_cast<char>(p[0] >= 'a' && p[0] <= 'z' ? p[0] - 32 : p[0]);
  p += 2;
  const char* comma = std::strchr(p, ',');
  int n = comma ? static_cast<int>(comma - p) : static_cast<int>(std::strlen(p));
  CopyBounded(name, nameSize, p, static_cast<size_t>(n));
  const char* rest = comma ? comma + 1 : "";
  CopyBounded(unit, unitSize, rest, std::strlen(rest));
  return 1;
}

}  // namespace

// Evaluates the code from left to right in reverse Polish order: values are pushed, an operator
// replaces the top two by its result, and a write pops one. With L:X at 3, "(L:X) 2 * (>L:Y)"
// pushes 3 and 2, leaves 6 and stores it in L:Y. Terms it cannot use are skipped, so 0 comes back
// for null code alone; an empty stack at the end leaves the caller's results untouched.
int EvaluateCalculatorCode(const char* code, double* floatResult, int32_t* intResult, const char** stringResult) {
  if (!code) return 0;
  LogCode(code);
  static StackValue stack[32];
  int depth = 0;
  const char* p = code;
  while (*p) {
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r') ++p;
    if (!*p) break;
    if (*p == '(') {
      const char* close = std::strchr(p, ')');
      // An unclosed parenthesis ends the evaluation, but what is on the stack by then still gives
      // the result.
      if (!close) break;
      char inner[256];
      const size_t length = std::min(static_cast<size_t>(close - p - 1), sizeof inner - 1);
      std::memcpy(inner, p + 1, length);
      inner[length] = 0;
      p = close + 1;
      char kind = 0, name[kVarNameSize], unit[kVarNameSize];
      int write = 0;
      if (!SplitVariable(inner, &kind, name, sizeof name, unit, sizeof unit, &write)) continue;
      if (write) {
        // A write consumes its value, so it cannot be read again afterwards; on an empty stack it
        // writes 0.
        double v = depth > 0 ? stack[--depth].number : 0.0;
        // K writes send an event, with the value cut to a whole number as the event's parameter.
        if (kind == 'K') {
          char n[kVarNameSize];
          std::snprintf(n, sizeof n, "%s", name);
          NormaliseName(n);
          SendEventByName(n, static_cast<uint32_t>(WholeResult(v)));
        } else {
          SetVar(kind, name, unit[0] ? unit : "number", v);
        }
        continue;
      }
      if (depth >= 32) continue;
      StackValue& top = stack[depth];
      // The unit decides the type: a string unit reads text, and nothing is pushed when the read
      // fails.
      if (UnitDimension(unit) == Dimension::String) {
        if (GetString(kind, name, top.text, sizeof top.text) == 1) {
          top.isString = 1;
          top.number = 0;
          ++depth;
        }
        continue;
      }
      double v = 0;
      // An L: variable read without a unit is a plain number, as the simulator reads it.
      int r = GetVar(kind, name, unit[0] || kind != 'L' ? unit : "number", &v);
      // An L: variable that was never set still pushes 0, so the operators after it find their
      // operands. A failed read of another kind pushes nothing.
      if (r == 1 || (r == 0 && kind == 'L')) {
        top.isString = 0;
        top.number = r == 1 ? v : 0.0;
        ++depth;
      }
      continue;
    }
    char word[64];
    int n = 0;
    while (*p && *p != ' ' && *p != '\t' && *p != '(' && n < 63) word[n++] = *p++;
    word[n] = 0;
    char* end = nullptr;
    double v = std::strtod(word, &end);
    // A word is a number only when strtod takes the whole of it: "-5" is pushed, while "-" goes on
    // to the operators.
    if (end && *end == 0 && n > 0) {
      if (depth < 32) {
        stack[depth].isString = 0;
        stack[depth].number = v;
        ++depth;
      }
      continue;
    }
    // An operator with fewer than two values on the stack is skipped, as is an unknown word.
    if (depth >= 2 && word[1] == 0 && std::strchr("+-*/", word[0])) {
      double b = stack[--depth].number;
      // The earlier value is the left operand and takes the result: "10 4 -" leaves 6.
      double& a = stack[depth - 1].number;
      switch (word[0]) {
        case '+': a += b; break;
        case '-': a -= b; break;
        case '*': a *= b; break;
        // Division by zero gives 0, so no infinity reaches the results.
        case '/': a = b != 0 ? a / b : 0; break;
      }
    }
  }
  // The last value left decides which results are filled: text sets the string alone, a number
  // sets the float and whole results.
  if (depth > 0) {
    const StackValue& top = stack[depth - 1];
    if (top.isString) {
      std::snprintf(g_stringResult, sizeof g_stringResult, "%s", top.text);
      if (stringResult) *stringResult = g_stringResult;
    } else {
      if (floatResult) *floatResult = top.number;
      if (intResult) *intResult = WholeResult(top.number);
    }
  }
  return 1;
}

int CalculatorLogCount() { return g_calcLogCount < kCalculatorLogSize ? g_calcLogCount : kCalculatorLogSize; }

const char* CalculatorLogAt(int index) {
  int count = CalculatorLogCount();
  if (index < 0 || index >= count) return "";
  // Index 0 is the oldest entry still held. When five more codes have run than the ring holds,
  // first is 5 and index 0 reads the sixth code executed.
  int first = g_calcLogCount - count;
  return g_calcLog[(first + index) % kCalculatorLogSize];
}

void ClearCalculatorLog() { g_calcLogCount = 0; }

const vplat::PanelServices* PanelServicesTable() { return &kPanelServices; }

// ---- loading ----------------------------------------------------------------------------------

void ResetPanel() {
  // Drops the library without calling its gauges; their disconnect and kill services run in
  // StopGauges.
  if (g_panel.module) {
    sys::GaugeModuleFreed();
    sys::CloseModule(g_panel.module);
  }
  g_panel = PanelState{};
  UnloadSimModules();
  g_mainWindowPresent = 1;
  std::memset(g_keys, 0, sizeof g_keys);
  std::memset(g_keyboardOpen, 0, sizeof g_keyboardOpen);
  g_calcLogCount = 0;
}

// Returns 1 when loaded, -1 when the file cannot be opened, -2 without a Linkage, -3 without an
// ImportTable and -4 while another library is loaded. The module is closed again on -2 and -3, so
// a failed load leaves the panel free for another try.
int LoadGaugeLibrary(const char* hostPath) {
  if (g_panel.linkage) return -4;
  std::string error;
  void* h = sys::OpenModule(hostPath, &error);
  if (!h) {
    NoteError(error.c_str());
    return -1;
  }
  auto* linkage = static_cast<vplat::ModuleLinkage*>(sys::ModuleExport(h, "Linkage"));
  auto* imports = static_cast<vplat::ImportTableRec*>(sys::ModuleExport(h, "ImportTable"));
  if (!linkage || !imports) {
    NoteError(!linkage ? "no Linkage" : "no ImportTable");
    sys::CloseModule(h);
    return !linkage ? -2 : -3;
  }
  g_panel.module = h;
  // GetData is optional: without it the load succeeds and GaugeGetData returns nullptr.
  g_panel.getData = reinterpret_cast<GetDataFn>(sys::ModuleExport(h, "GetData"));
  sys::GaugeModuleLoaded(h);
  return TakeLinkage(linkage, imports);
}

int LoadGaugeLinkage(vplat::ModuleLinkage* linkage, vplat::ImportTableRec* imports) {
  if (g_panel.linkage) return -4;
  if (!linkage) return -2;
  if (!imports) return -3;
  return TakeLinkage(linkage, imports);
}

GetDataFn GaugeGetData() { return g_panel.getData; }
const char* LoadError() { return g_panel.error; }

int LoadSimModule(const char* hostPath) {
  if (g_simModuleCount >= 4) return -1;
  std::string error;
  void* h = sys::OpenModule(hostPath, &error);
  if (!h) {
    NoteError(error.c_str());
    return -1;
  }
  // The handle is recorded before DLLStart runs, and a module without that export counts as loaded
  // too.
  g_simModules[g_simModuleCount++].handle = h;
  if (auto start = reinterpret_cast<void (*)()>(sys::ModuleExport(h, "DLLStart"))) start();
  return 1;
}

void UnloadSimModules() {
  StopAdministrator();  // the administrator module (SimHost/AdminHost.cpp): DLLStop, then unloaded
  // Modules stop in the reverse order of their loading, so a later one can still rely on an
  // earlier one in its DLLStop.
  for (int i = g_simModuleCount - 1; i >= 0; --i) {
    if (auto stop = reinterpret_cast<void (*)()>(sys::ModuleExport(g_simModules[i].handle, "DLLStop"))) stop();
    sys::CloseModule(g_simModules[i].handle);
  }
  g_simModuleCount = 0;
}

// ---- running ----------------------------------------------------------------------------------

void PlaceGauge(const char* name, int x, int y) {
  for (int p = 0; p < g_panel.placementCount; ++p) {
    if (strcasecmp(g_panel.placements[p].name, name) == 0) {
      g_panel.placements[p].x = x;
      g_panel.placements[p].y = y;
      return;
    }
  }
  // When the table is full, a new name's position is dropped without notice.
  if (g_panel.placementCount >= kMaxPanelGauges) return;
  Placement& pl = g_panel.placements[g_panel.placementCount++];
  std::snprintf(pl.name, sizeof pl.name, "%s", name);
  pl.x = x;
  pl.y = y;
  if (GaugeRecord* r = FindRecord(name)) {
    r->x = x;
    r->y = y;
  }
}

int StartGauges() {
  if (!g_panel.linkage || g_panel.running) return 0;
  if (g_panel.linkage->moduleInit) g_panel.linkage->moduleInit();
  for (int i = 0; i < g_panel.gaugeCount; ++i) {
    vplat::GaugeHeader* g = g_panel.gauges[i].header;
    // The position is written before the gauge's first callback, so the gauge can read it from
    // then on.
    g->panelX = g_panel.gauges[i].x;
    g->panelY = g_panel.gauges[i].y;
    if (g->callback) g->callback(g, vplat::kServicePreQuery, 0);
    if (g->query) g->query(g);
    if (g->callback) g->callback(g, vplat::kServicePreInstall, 0);
    if (g->install) g->install(g, nullptr);
    if (g->initialize) g->initialize(g);
    if (g->callback) g->callback(g, vplat::kServicePreInitialize, 0);
  }
  // Set last, so an update requested from inside a gauge's own start does nothing.
  g_panel.running = 1;
  return 1;
}

void RunUpdate() {
  if (!g_panel.running) return;
  // The world advances first, so the gauges of one update read the same new state. They are all
  // updated before the first one is asked to draw.
  AdvanceUpdate();
  for (int i = 0; i < g_panel.gaugeCount; ++i) {
    vplat::GaugeHeader* g = g_panel.gauges[i].header;
    ModuleCallScope own;  // the module's own time (SimHost/OwnTime.h)
    if (g->callback) g->callback(g, vplat::kServicePreUpdate, 0);
    if (g->update) g->update(g);
  }
  for (int i = 0; i < g_panel.gaugeCount; ++i) {
    GaugeRecord& r = g_panel.gauges[i];
    vplat::GaugeHeader* g = r.header;
    {
      // The inner block ends the counted time before the element walk, which is the panel's work
      // and not the module's.
      ModuleCallScope own;
      if (g->callback) g->callback(g, vplat::kServicePreDraw, 0);
    }
    for (vplat::ElementHeader* e = *g->elements; e; e = e->next) {
      // A gauge asks for a new picture by clearing the on-screen flag. Setting it again here makes
      // one request count once, however many updates follow.
      if (e->dc && !(e->state & vplat::kImageOnScreen)) {
        e->state |= vplat::kImageOnScreen;
        r.takes++;
      }
    }
  }
  SendPeriodicMessages(kMainWindowMessagesPerUpdate);  // the main window's own traffic (SimHost/AdminHost.cpp)
  sys::PumpMainWindow();
}

void RunUpdates(int count) {
  for (int i = 0; i < count; ++i) RunUpdate();
}

int StopGauges() {
  if (!g_panel.running) return 0;
  // Every gauge is disconnected before the first one is killed, so none loses its elements while
  // another is still connected.
  for (int i = 0; i < g_panel.gaugeCount; ++i) {
    vplat::GaugeHeader* g = g_panel.gauges[i].header;
    if (g->callback) g->callback(g, vplat::kServiceDisconnect, 0);
  }
  for (int i = 0; i < g_panel.gaugeCount; ++i) {
    vplat::GaugeHeader* g = g_panel.gauges[i].header;
    if (g->callback) g->callback(g, vplat::kServicePreKill, 0);
    if (g->kill) g->kill(g);
    if (g->callback) g->callback(g, vplat::kServicePostKill, 0);
  }
  if (g_panel.linkage->moduleDeinit) g_panel.linkage->moduleDeinit();
  g_panel.running = 0;
  // The import table lies in the library's memory, so it must be cleared before the module is
  // closed. The headers go with the library too, hence the emptied gauge list.
  if (g_panel.imports) g_panel.imports->panels.pointer = nullptr;
  if (g_panel.module) {
    sys::GaugeModuleFreed();
    sys::CloseModule(g_panel.module);
  }
  g_panel.module = nullptr;
  g_panel.linkage = nullptr;
  g_panel.imports = nullptr;
  g_panel.getData = nullptr;
  g_panel.gaugeCount = 0;
  return 1;
}

int GaugesRunning() { return g_panel.running; }

// ---- the gauges -------------------------------------------------------------------------------

vplat::GaugeHeader* FindGauge(const char* name) {
  GaugeRecord* r = FindRecord(name);
  return r ? r->header : nullptr;
}

vplat::ElementHeader* GaugeElement(const char* gaugeName, int chainIndex) {
  vplat::GaugeHeader* g = FindGauge(gaugeName);
  if (!g || chainIndex < 0) return nullptr;
  vplat::ElementHeader* e = *g->elements;
  // Index 0 is the head of the chain; an index past its end gives nullptr.
  for (int i = 0; e && i < chainIndex; ++i) e = e->next;
  return e;
}

vplat::ElementHeader* ScreenElement(const char* gaugeName) {
  vplat::GaugeHeader* g = FindGauge(gaugeName);
  if (!g) return nullptr;
  for (vplat::ElementHeader* e = *g->elements; e; e = e->next) {
    if (e->imageFlags & vplat::kImageDibSection) return e;
  }
  return nullptr;
}

vplat::DrawContext* ScreenContext(const char* gaugeName) {
  vplat::ElementHeader* e = ScreenElement(gaugeName);
  return e ? e->dc : nullptr;
}

int ScreenTakeCount(const char* gaugeName) {
  GaugeRecord* r = FindRecord(gaugeName);
  return r ? r->takes : 0;
}

int ResizeElement(const char* gaugeName, int chainIndex, int width, int height) {
  vplat::ElementHeader* e = GaugeElement(gaugeName, chainIndex);
  if (!e || !e->dc) return 0;
  // The element's size changes only after the raster has taken the new one, so the two agree when
  // the resize fails.
  if (!vplat::RasterResize(e->dc, width, height)) return 0;
  e->width = width;
  e->height = height;
  return 1;
}

int Click(int panelX, int panelY) {
  // Goes from the last gauge to the first, so where two overlap the later one gets the click, and
  // only one area is served.
  for (int i = g_panel.gaugeCount - 1; i >= 0; --i) {
    GaugeRecord& r = g_panel.gauges[i];
    vplat::MouseRect* m = r.header->mouseRects;
    if (!m) continue;
    int x = panelX - r.x;
    int y = panelY - r.y;
    for (; m->type != vplat::kMouseEnd; ++m) {
      if (m->type != vplat::kMouseChild || !m->routine || !(m->mouseFlags & vplat::kMouseLeftSingle)) continue;
      // The right and bottom edges lie outside the area. With the gauge at 100,50 and a 30 by 15
      // area at 10,20, a click at 115,75 becomes 15,25 in the gauge and 5,5 for the routine.
      if (x >= m->x && x < m->x + m->width && y >= m->y && y < m->y + m->height) {
        vplat::PixelPoint rel{x - m->x, y - m->y};
        m->routine(&rel, vplat::kMouseLeftSingle);
        return 1;
      }
    }
  }
  return 0;
}

int MouseAreaCount(const char* gaugeName) {
  vplat::GaugeHeader* g = FindGauge(gaugeName);
  if (!g || !g->mouseRects) return 0;
  int n = 0;
  for (vplat::MouseRect* m = g->mouseRects; m->type != vplat::kMouseEnd; ++m) {
    if (m->type == vplat::kMouseChild) ++n;
  }
  return n;
}

// ---- keyboard and window ----------------------------------------------------------------------

void SetMainWindow(int present) { g_mainWindowPresent = present ? 1 : 0; }

void SetKeyDown(int scanCode, int down) {
  if (scanCode < 0 || scanCode > 255) return;
  // The key is held in two places: this table answers keyboard state reads, and the injected key
  // goes to the system layer. Changing one without the other would let them disagree.
  g_keys[scanCode] = down ? 0x80 : 0;
  sys::InjectKey(scanCode, down);
}

void ReleaseAllKeys() {
  for (int scan = 0; scan < 256; ++scan)
    if (g_keys[scan]) SetKeyDown(scan, 0);
}

int KeyboardOpenCount() {
  int n = 0;
  for (int i = 1; i < 16; ++i) n += g_keyboardOpen[i];
  return n;
}

}  // namespace simhost
