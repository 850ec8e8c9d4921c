// The simulator's panel gauge interface as the gauge libraries use it: the module record a panel
// reads from a gauge library, the import record through which it hands over its panel services, the
// gauge headers with their element chains and mouse rectangles, the service ids of the gauge
// callbacks, and the panel-services table (calculator code, key events, element-list routines).
//
// These are our own declarations of what the gauges rely on; the stand-in simulator (SimHost/)
// implements the panel side. All records hold fixed-width fields and pointers only.
#pragma once
#include <cstdint>

namespace vplat {

struct DrawContext;     // Platform/Api/Drawing.h
struct HostServices;    // Platform/Api/HostBridge.h

// ---- gauge callback service ids -----------------------------------------------------------------
enum PanelService : int32_t {
  kServicePreQuery = 0,
  kServicePostQuery = 1,
  kServicePreInstall = 2,
  kServicePostInstall = 3,
  kServicePreInitialize = 4,
  kServicePostInitialize = 5,
  kServicePreUpdate = 6,
  kServicePostUpdate = 7,
  kServicePreGenerate = 8,
  kServicePostGenerate = 9,
  kServicePreDraw = 10,
  kServicePostDraw = 11,
  kServicePreKill = 12,
  kServicePostKill = 13,
  kServiceConnectToWindow = 14,
  kServiceDisconnect = 15,
  kServicePanelOpen = 16,
  kServicePanelClose = 17,
};

// ---- elements -------------------------------------------------------------------------------------
// Image creation flags of a static image element.
constexpr uint32_t kImageTransparency = 0x01;
constexpr uint32_t kImageErase = 0x02;
constexpr uint32_t kImageBright = 0x04;
constexpr uint32_t kImageDibSection = 0x20;  // the element gets a device context to draw into
// Run-time state flags of an element (ElementHeader::state).
constexpr uint32_t kImageHidden = 0x0100;    // not shown
constexpr uint32_t kImageOnScreen = 0x0200;  // the panel holds the current picture; clear to retake

constexpr int32_t kElementStaticImage = 0;

// One element of a gauge: a static image at a panel position. Elements form a chain from the
// gauge's first element (the face) through `next`. The panel system fills the run-time fields when
// it installs the elements.
struct ElementHeader {
  int32_t type;           // kElementStaticImage
  int32_t bitmapId;       // image resource of the gauge library
  int32_t x, y;           // position in panel pixels
  uint32_t imageFlags;    // kImage... creation flags
  uint32_t state;         // kImageHidden, kImageOnScreen
  ElementHeader* next;    // the next element of the chain, nullptr at the end
  // Filled by the panel system:
  DrawContext* dc;        // DIB-section elements: the device context of the image
  int32_t width, height;  // image size in pixels
  void* panelData;
};

// ---- mouse rectangles -----------------------------------------------------------------------------
constexpr int32_t kMouseEnd = 0;
constexpr int32_t kMouseParent = 1;
constexpr int32_t kMouseChild = 2;
constexpr int32_t kCursorNone = 0;
constexpr int32_t kCursorHand = 1;
constexpr uint32_t kMouseLeftSingle = 0x01;

struct PixelPoint {
  int32_t x, y;  // relative to the rectangle
};
// A mouse routine; returns 0 (the gauges' routines always do).
using MouseRoutine = int32_t (*)(PixelPoint* relative, uint32_t mouseFlags);

struct MouseRect {
  int32_t type;            // kMouseParent (the gauge's area), kMouseChild, kMouseEnd
  int32_t x, y, width, height;  // panel pixels
  int32_t cursor;          // kCursor...
  uint32_t mouseFlags;     // events the routine takes: kMouseLeftSingle
  MouseRoutine routine;
};

// ---- gauge headers --------------------------------------------------------------------------------
struct GaugeHeader;
using GaugeRoutine = void (*)(GaugeHeader* gauge);
using GaugeInstallRoutine = void (*)(GaugeHeader* gauge, void* resourceFile);
using GaugeCallback = void (*)(GaugeHeader* gauge, int32_t serviceId, uintptr_t extra);

constexpr uint32_t kGaugeHeaderVersion = 0x320;  // 800

struct GaugeHeader {
  uint32_t headerVersion;      // kGaugeHeaderVersion
  const char* name;            // "ACARS", "FDR"
  ElementHeader** elements;    // the first element of the chain
  GaugeRoutine query;          // forwarders to the panel services' element-list routines
  GaugeInstallRoutine install;
  GaugeRoutine initialize;
  GaugeRoutine update;
  GaugeRoutine generate;
  GaugeRoutine kill;
  uint32_t sizeXmm;            // width on the panel in millimetres
  MouseRect* mouseRects;       // parent rectangle, children, kMouseEnd
  GaugeCallback callback;
  void* userData;
  // Filled by the panel system:
  void* panelData;
  int32_t panelX, panelY;      // where the panel placed the gauge
};

// ---- module record and import record ------------------------------------------------------------
constexpr int32_t kGaugeModuleId = 0x13;
constexpr uint32_t kGaugeModuleVersion = 0x900;
constexpr int kMaxModuleGauges = 8;

struct ModuleLinkage {
  int32_t moduleId;                 // kGaugeModuleId
  void (*moduleInit)();
  void (*moduleDeinit)();
  uint32_t flags;                   // empty
  uint32_t status;                  // empty
  uint32_t version;                 // kGaugeModuleVersion
  GaugeHeader* gauges[kMaxModuleGauges + 1];  // ended by nullptr
};

constexpr uint32_t kPanelsServiceId = 0x0F;

struct PanelServices;
struct ImportEntry {
  uint32_t id;
  PanelServices* pointer;  // filled by the simulator before the module is initialised
};
struct ImportTableRec {
  ImportEntry panels;  // id kPanelsServiceId
  ImportEntry end;     // id 0
};

// ---- panel services -------------------------------------------------------------------------------
// The table the panel hands over through the import record.
struct PanelServices {
  uint32_t version;
  // Element-list routines of the gauge headers' standard routines.
  void (*elementListQuery)(GaugeHeader* gauge, ElementHeader* first);
  void (*elementListInstall)(GaugeHeader* gauge, ElementHeader* first, void* resourceFile);
  void (*elementListInitialize)(GaugeHeader* gauge, ElementHeader* first);
  void (*elementListUpdate)(GaugeHeader* gauge, ElementHeader* first);
  void (*elementListGenerate)(GaugeHeader* gauge, ElementHeader* first);
  void (*elementListKill)(GaugeHeader* gauge, ElementHeader* first);
  // Evaluates calculator code. Any result pointer may be null. The float result is written only
  // when the code leaves a number, the string result only when it leaves a text (the pointer stays
  // valid until the next call). Returns 1 when the code was evaluated, 0 when it was not.
  int32_t (*executeCalculatorCode)(const char* code, double* floatResult, int32_t* intResult,
                                   const char** stringResult);
  // Sends a key event by number with a value. Returns 1 when taken.
  int32_t (*triggerKeyEvent)(uint32_t eventId, uint32_t value);
  // The stand-in simulator's services for the host platform layer; nullptr on a real simulator.
  const HostServices* host;
};

}  // namespace vplat
