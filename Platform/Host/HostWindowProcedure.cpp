// Host target: window procedures of the stand-in simulator's main window, reached through the
// table the hosting program exports (Platform/Host/SimHostWindow.h).
#include <dlfcn.h>

#include "Platform/Api/WindowProcedure.h"
#include "Platform/Host/SimHostWindow.h"

namespace vplat {
namespace {

// Forwards window procedure calls to the table exported by the hosting program, so a process
// without that export gets nullptr from a replace or a query. Table runs the lookup afresh on each
// call and caches nothing. CallWindowProcedure needs no table, as it calls the given pointer
// directly.
const VtSimHostWindow* Table() {
  using Lookup = const VtSimHostWindow* (*)();
  auto lookup = reinterpret_cast<Lookup>(dlsym(RTLD_DEFAULT, kVtSimHostWindowSymbol));
  const VtSimHostWindow* t = lookup ? lookup() : nullptr;
  // The version must match exactly but Size may be larger, so fields can be appended under the
  // same version; a smaller table is refused before its later pointers are read.
  if (t && t->Version == kVtSimHostWindowVersion && t->Size >= sizeof(VtSimHostWindow)) return t;
  return nullptr;
}

}  // namespace

WindowProcedure ReplaceWindowProcedure(WindowHandle window, WindowProcedure procedure) {
  const VtSimHostWindow* t = Table();
  if (!t || !t->Replace || !window || !procedure) return nullptr;
  return t->Replace(window, procedure);
}

WindowProcedure CurrentWindowProcedure(WindowHandle window) {
  const VtSimHostWindow* t = Table();
  if (!t || !t->Current || !window) return nullptr;
  return t->Current(window);
}

intptr_t CallWindowProcedure(WindowProcedure procedure, WindowHandle window, uint32_t message, uintptr_t wParam,
                             intptr_t lParam) {
  return procedure ? procedure(window, message, wParam, lParam) : 0;
}

void ValidateClientArea(WindowHandle window) {
  const VtSimHostWindow* t = Table();
  if (t && t->Validate && window) t->Validate(window);
}

}  // namespace vplat
