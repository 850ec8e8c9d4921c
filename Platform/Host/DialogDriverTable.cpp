// Host target: the dialog driver's calls gathered into a table of plain C calls
// (DialogDriverTable.h), each a thin wrapper over DialogDriver.h.
#include "Platform/Host/DialogDriverTable.h"

#include <cstdio>
#include <string>
#include <vector>

#include "Platform/Host/DialogDriver.h"

namespace vdrive {
namespace {

using vplat::WindowHandle;

WindowHandle W(void* window) { return static_cast<WindowHandle>(window); }

int Put(const std::string& text, char* out, int size) {
  if (out && size > 0) std::snprintf(out, static_cast<size_t>(size), "%s", text.c_str());
  return static_cast<int>(text.size());
}

template <typename T>
int At(const std::vector<T>& items, int index) {
  return index >= 0 && static_cast<size_t>(index) < items.size();
}

void Reset() { ResetDialogs(); }
void* Find(int templateId) { return FindDialog(templateId); }
int Open(void* window) { return IsOpen(W(window)); }
int Template(void* window) { return TemplateOf(W(window)); }
int CaptionText(void* window, char* out, int size) { return Put(Caption(W(window)), out, size); }
void ClickOn(void* dialog, int id) { Click(W(dialog), id); }
void TypeInto(void* dialog, int id, const char* text) { Type(W(dialog), id, text ? text : ""); }
void Combo(void* dialog, int id, int index) { ChooseCombo(W(dialog), id, index); }
void Line(void* dialog, int id, int index) { ChooseLine(W(dialog), id, index); }
void Row(void* dialog, int id, int row) { ChooseRow(W(dialog), id, row); }
void Column(void* dialog, int id, int column) { ClickColumn(W(dialog), id, column); }
void Shift(int held) { HoldShift(held); }
int TextOf(void* dialog, int id, char* out, int size) { return Put(Text(W(dialog), id), out, size); }
int EnabledOf(void* dialog, int id) { return Enabled(W(dialog), id); }
int CheckedOf(void* dialog, int id) { return Checked(W(dialog), id); }
int SelectedOf(void* dialog, int id) { return Selected(W(dialog), id); }
int EntryCount(void* dialog, int id) { return static_cast<int>(Entries(W(dialog), id).size()); }
int EntryText(void* dialog, int id, int index, char* out, int size) {
  const std::vector<std::string> entries = Entries(W(dialog), id);
  return At(entries, index) ? Put(entries[static_cast<size_t>(index)], out, size) : Put("", out, size);
}
int RowCount(void* dialog, int id) { return static_cast<int>(Rows(W(dialog), id).size()); }
int CellText(void* dialog, int id, int row, int column, char* out, int size) {
  const std::vector<std::vector<std::string>> rows = Rows(W(dialog), id);
  if (!At(rows, row) || !At(rows[static_cast<size_t>(row)], column)) return Put("", out, size);
  return Put(rows[static_cast<size_t>(row)][static_cast<size_t>(column)], out, size);
}
void Answer(int answer) { AnswerBox(answer); }
int BoxCount() { return static_cast<int>(Boxes().size()); }
int BoxText(int index, char* out, int size) {
  return At(Boxes(), index) ? Put(Boxes()[static_cast<size_t>(index)].Text, out, size) : Put("", out, size);
}
int BoxCaption(int index, char* out, int size) {
  return At(Boxes(), index) ? Put(Boxes()[static_cast<size_t>(index)].Caption, out, size) : Put("", out, size);
}
void Chooser(const char* path) { AnswerChooser(path); }
int ChooserCount() { return static_cast<int>(Choosers().size()); }
int ChooserTitle(int index, char* out, int size) {
  return At(Choosers(), index) ? Put(Choosers()[static_cast<size_t>(index)].Title, out, size) : Put("", out, size);
}
int UnexpectedCount() { return static_cast<int>(vdrive::Unexpected().size()); }
int UnexpectedText(int index, char* out, int size) {
  return At(vdrive::Unexpected(), index) ? Put(vdrive::Unexpected()[static_cast<size_t>(index)], out, size)
                                         : Put("", out, size);
}
void Dialog(int templateId, VtDialogHandler handler, void* context) {
  OnDialog(templateId, [handler, context](WindowHandle window) {
    if (handler) handler(window, context);
  });
}
void Sheet(VtDialogHandler handler, void* context) {
  OnSheet([handler, context](WindowHandle sheet) {
    if (handler) handler(sheet, context);
  });
}
int OpenedCount() { return static_cast<int>(OpenedDialogs().size()); }
int Opened(int index) { return At(OpenedDialogs(), index) ? OpenedDialogs()[static_cast<size_t>(index)] : 0; }
int PageCount(void* sheet) { return SheetPageCount(W(sheet)); }
int PageTemplate(void* sheet, int index) { return SheetPageTemplate(W(sheet), index); }
void* Page(void* sheet, int index) { return SheetPage(W(sheet), index); }
int Select(void* sheet, int index) { return SheetSelect(W(sheet), index); }
int Ok(void* sheet) { return SheetOk(W(sheet)); }
void Cancel(void* sheet) { SheetCancel(W(sheet)); }

const VtDialogDriverTable kTable = {
    kVtDialogDriverVersion, sizeof(VtDialogDriverTable),
    Reset, Find, Open, Template, CaptionText,
    ClickOn, TypeInto, Combo, Line, Row, Column, Shift,
    TextOf, EnabledOf, CheckedOf, SelectedOf, EntryCount, EntryText, RowCount, CellText,
    Answer, BoxCount, BoxText, BoxCaption,
    Chooser, ChooserCount, ChooserTitle,
    UnexpectedCount, UnexpectedText,
    Dialog, Sheet, OpenedCount, Opened, PageCount, PageTemplate, Page, Select, Ok, Cancel,
};

}  // namespace

const VtDialogDriverTable* DriverTable() { return &kTable; }

}  // namespace vdrive
