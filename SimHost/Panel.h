// The stand-in simulator's panel system: it loads a gauge library (a module file, or a module
// record linked into the program), hands over its panel services through the import record,
// creates the gauges and calls their services in the simulator's order, keeps each gauge's element
// chain with a raster for every DIB-section element, turns clicks at panel coordinates into the
// mouse areas' routines, and gives the modules the main window "FS98MAIN" and the keyboard.
#pragma once
#include <cstdint>
#include <string>

#include "Platform/Api/Drawing.h"
#include "Platform/Api/Panel.h"

namespace simhost {

constexpr int kMaxPanelGauges = 8;
constexpr int kCalculatorLogSize = 256;

// ---- loading --------------------------------------------------------------------------------------
// Forgets the panel (unloading a loaded module without calling it), the keyboard, the window and
// the calculator log.
void ResetPanel();
// Loads a gauge library by host path: reads Linkage and ImportTable, fills the import record.
// 1 loaded; -1 the module cannot be loaded; -2 no Linkage; -3 no ImportTable; -4 another library
// is loaded.
int LoadGaugeLibrary(const char* hostPath);
// The same for a module record linked into this program (tests run a gauge library in-process).
int LoadGaugeLinkage(vplat::ModuleLinkage* linkage, vplat::ImportTableRec* imports);
// The loaded library's GetData (nullptr when it exports none or was linked in).
using GetDataFn = void (*)(int*, int*, int*, int*, int*, char*, char*, char*, char*);
GetDataFn GaugeGetData();
const char* LoadError();

// Loads another module the simulator holds (the administrator), so that gauge libraries find it
// by name; calls its DLLStart when it exports one. 1 loaded, -1 not.
int LoadSimModule(const char* hostPath);
void UnloadSimModules();  // calls DLLStop where exported, then unloads

// ---- running ----------------------------------------------------------------------------------
// Where the panel places a gauge (panel pixels); gauges are at 0, 0 unless placed.
void PlaceGauge(const char* name, int x, int y);
// Module init, then for each gauge of the module record: query, install (a raster for each
// DIB-section element), initialize, and its PRE_INITIALIZE service. 1 started, 0 nothing loaded.
int StartGauges();
// One panel update for every gauge: the world's clock advances, then PRE_UPDATE and the update
// routine, then PRE_DRAW; a DIB element whose on-screen flag was cleared is taken again (counted).
void RunUpdate();
void RunUpdates(int count);
// DISCONNECT, PRE_KILL, kill and POST_KILL of every gauge, module deinit, then the module is
// unloaded. 1 stopped, 0 nothing was running.
int StopGauges();
int GaugesRunning();

// ---- the gauges -------------------------------------------------------------------------------
vplat::GaugeHeader* FindGauge(const char* name);
vplat::ElementHeader* GaugeElement(const char* gaugeName, int chainIndex);
// The raster of the gauge's first DIB-section element (the device screen), nullptr when none.
vplat::DrawContext* ScreenContext(const char* gaugeName);
vplat::ElementHeader* ScreenElement(const char* gaugeName);
// How often the panel took a new picture of the screen element.
int ScreenTakeCount(const char* gaugeName);
// Resizes a DIB element's raster (as when the panel window is resized). 1, 0 when no such element.
int ResizeElement(const char* gaugeName, int chainIndex, int width, int height);
// A left click at panel coordinates: the mouse area under it runs. 1 when an area took it.
int Click(int panelX, int panelY);
int MouseAreaCount(const char* gaugeName);

// ---- panel services as the gauges call them -------------------------------------------------
// The calculator codes executed, newest last (the last kCalculatorLogSize).
int CalculatorLogCount();
const char* CalculatorLogAt(int index);
void ClearCalculatorLog();
// Evaluates calculator code on the world (what executeCalculatorCode does).
int EvaluateCalculatorCode(const char* code, double* floatResult, int32_t* intResult, const char** stringResult);
const vplat::PanelServices* PanelServicesTable();

// ---- keyboard and main window ---------------------------------------------------------------
void SetMainWindow(int present);  // 1 (default): "FS98MAIN" exists
void SetKeyDown(int scanCode, int down);
void ReleaseAllKeys();
int KeyboardOpenCount();  // devices open now

// ---- pictures ---------------------------------------------------------------------------------
// Composes the gauge as the panel shows it: face, DIB elements' rasters and the lamps that are not
// hidden. The caller destroys the raster (vplat::RasterDestroy). nullptr when no such gauge.
vplat::DrawContext* ComposeGauge(const char* gaugeName);
// The bitmap sizes of the gauge libraries' images (0, 0 for an unknown id).
void BitmapSize(int bitmapId, int* width, int* height);

// ---- the legends of the faces (VCDUB, VCDU2 and the VCOM) --------------------------------------
// Each key's legend is painted in a light colour on the dark bezel, in a fixed-pitch cell of
// kLegendCellWidth x kLegendCellHeight, centred in the key's outline (two lines for "INIT RST"); a
// legend too wide for its area (the small corner areas) is painted beside it.
constexpr int kLegendCellWidth = 6;
constexpr int kLegendCellHeight = 8;
constexpr int kLegendLineGap = 1;
struct LegendInfo {
  const char* name;            // the key's name: its legend, "INIT RST" on one line
  int x, y, width, height;     // the key's area on the face
  int lines;                   // 1 or 2
  std::string text[2];         // each painted line
  int textX[2], textY[2];      // top-left of each painted line
};
void PaintLegends(vplat::DrawContext* dc, int faceBitmap);
int LegendCount(const char* gaugeName);
int LegendAt(const char* gaugeName, int index, LegendInfo* out);  // 1, 0 beyond the list
// Clicks the middle of the key with this legend (case ignored): 1 an area took it, -1 no such
// legend on the gauge's face, -2 no mouse area under it.
int PressKeyByName(const char* gaugeName, const char* name);

}  // namespace simhost
