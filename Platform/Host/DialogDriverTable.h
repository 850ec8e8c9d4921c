// Host target: the dialog driver of a loaded module, for the program that loaded it. A module
// carries its own copy of the headless dialog model (the modules share no memory with the program),
// so a stand-in run cannot call DialogDriver.h directly: the administrator module hands out this
// table of the driver's calls through a host-only export (kVtDialogDriverSymbol), and the calls act
// on the module's own dialogs. Plain C types only: texts are copied into the caller's buffers.
#pragma once
#include <cstdint>

extern "C" {

constexpr uint32_t kVtDialogDriverVersion = 1;

using VtDialogHandler = void (*)(void* window, void* context);

struct VtDialogDriverTable {
  uint32_t Version;
  uint32_t Size;  // sizeof(VtDialogDriverTable)
  // Forgets every window, queue, handler and record of the module's dialogs.
  void (*Reset)();
  // ---- windows: the newest open dialog or page of a template, nullptr when none
  void* (*FindDialog)(int templateId);
  int (*IsOpen)(void* window);
  int (*TemplateOf)(void* window);
  // Texts below: the length of the whole text; at most size - 1 bytes copied, always terminated.
  int (*Caption)(void* window, char* out, int size);
  // ---- acting on a dialog by control id, as the user's clicks arrive
  void (*Click)(void* dialog, int id);
  void (*Type)(void* dialog, int id, const char* text);
  void (*ChooseCombo)(void* dialog, int id, int index);
  void (*ChooseLine)(void* dialog, int id, int index);
  void (*ChooseRow)(void* dialog, int id, int row);
  void (*ClickColumn)(void* dialog, int id, int column);
  void (*HoldShift)(int held);
  // ---- reading a control
  int (*Text)(void* dialog, int id, char* out, int size);
  int (*Enabled)(void* dialog, int id);
  int (*Checked)(void* dialog, int id);
  int (*Selected)(void* dialog, int id);
  int (*EntryCount)(void* dialog, int id);  // a combo's or list's entries
  int (*Entry)(void* dialog, int id, int index, char* out, int size);
  int (*RowCount)(void* dialog, int id);    // a list view's rows
  int (*Cell)(void* dialog, int id, int row, int column, char* out, int size);
  // ---- message boxes: the answer to the next one (kIdOk, kIdYes, kIdNo ...); those shown so far
  void (*AnswerBox)(int answer);
  int (*BoxCount)();
  int (*BoxText)(int index, char* out, int size);
  int (*BoxCaption)(int index, char* out, int size);
  // ---- choosers: the path the next one returns (nullptr: cancelled); those shown so far
  void (*AnswerChooser)(const char* path);
  int (*ChooserCount)();
  int (*ChooserTitle)(int index, char* out, int size);
  // ---- what nobody expected (a box or chooser without an answer, a dialog without a handler)
  int (*UnexpectedCount)();
  int (*Unexpected)(int index, char* out, int size);
  // ---- modal dialogs and property sheets: the handler runs once the next one is up
  void (*OnDialog)(int templateId, VtDialogHandler handler, void* context);
  void (*OnSheet)(VtDialogHandler handler, void* context);
  int (*OpenedDialogCount)();
  int (*OpenedDialog)(int index);  // its template
  int (*SheetPageCount)(void* sheet);
  int (*SheetPageTemplate)(void* sheet, int index);
  void* (*SheetPage)(void* sheet, int index);  // nullptr before the page was first shown
  int (*SheetSelect)(void* sheet, int index);
  int (*SheetOk)(void* sheet);
  void (*SheetCancel)(void* sheet);
};

// The module's export: its driver table.
using VtDialogDriverFn = const VtDialogDriverTable* (*)();
}

constexpr const char* kVtDialogDriverSymbol = "VtDialogDriver";

namespace vdrive {
// This copy of the model's driver as a table (what a module's export hands out).
const VtDialogDriverTable* DriverTable();
}  // namespace vdrive
