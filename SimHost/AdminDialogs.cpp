// The loaded administrator's dialog driver and string forms of its texts.
#include "SimHost/AdminDialogs.h"

#include "SimHost/AdminHost.h"

namespace simhost {
namespace {

// The text a driver call copies out: its length first, then the whole of it.
template <typename Read>
std::string Whole(Read read) {
  // The first call passes no buffer and only asks for the length, which does not count the
  // terminator. A length of 5 therefore gives a buffer of 6, and the final resize cuts the string
  // back to 5.
  const int n = read(nullptr, 0);
  if (n <= 0) return "";
  std::string text(static_cast<size_t>(n) + 1, '\0');
  read(text.data(), n + 1);
  text.resize(static_cast<size_t>(n));
  return text;
}

}  // namespace

const VtDialogDriverTable* AdminDialogs() {
#ifdef VALTORINE_WIN32
  return nullptr;  // the Windows module's dialogs are real windows: no driver to hand out
#else
  // AdministratorSymbol gives nullptr when no module is loaded or the export is absent, and the
  // table then stays null as well.
  auto get = reinterpret_cast<VtDialogDriverFn>(AdministratorSymbol(kVtDialogDriverSymbol));
  const VtDialogDriverTable* t = get ? get() : nullptr;
  // The version must match exactly, but a table larger than this build's is accepted. A smaller
  // one is refused because reading its last entries would run past its end.
  if (!t || t->Version != kVtDialogDriverVersion || t->Size < sizeof(VtDialogDriverTable)) return nullptr;
  return t;
#endif
}

// The driver is fetched anew on each call, so no table pointer is kept here after the module is
// unloaded.
std::string AdminText(void* dialog, int id) {
  const VtDialogDriverTable* t = AdminDialogs();
  return t ? Whole([&](char* out, int size) { return t->Text(dialog, id, out, size); }) : "";
}

std::string AdminCaption(void* window) {
  const VtDialogDriverTable* t = AdminDialogs();
  return t ? Whole([&](char* out, int size) { return t->Caption(window, out, size); }) : "";
}

std::string AdminEntry(void* dialog, int id, int index) {
  const VtDialogDriverTable* t = AdminDialogs();
  return t ? Whole([&](char* out, int size) { return t->Entry(dialog, id, index, out, size); }) : "";
}

std::string AdminCell(void* dialog, int id, int row, int column) {
  const VtDialogDriverTable* t = AdminDialogs();
  return t ? Whole([&](char* out, int size) { return t->Cell(dialog, id, row, column, out, size); }) : "";
}

std::vector<std::string> AdminBoxes() {
  std::vector<std::string> boxes;
  const VtDialogDriverTable* t = AdminDialogs();
  // A missing driver ends the loop before its first pass and gives an empty list. The count is
  // asked again on each pass.
  for (int i = 0; t && i < t->BoxCount(); ++i)
    boxes.push_back(Whole([&](char* out, int size) { return t->BoxText(i, out, size); }));
  return boxes;
}

std::vector<std::string> AdminUnexpected() {
  std::vector<std::string> items;
  const VtDialogDriverTable* t = AdminDialogs();
  for (int i = 0; t && i < t->UnexpectedCount(); ++i)
    items.push_back(Whole([&](char* out, int size) { return t->Unexpected(i, out, size); }));
  return items;
}

}  // namespace simhost
