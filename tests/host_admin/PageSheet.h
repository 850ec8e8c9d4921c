// Runs one administrator page alone in a property sheet of the headless dialog model: the body
// acts on the page by control id; a sheet still open afterwards is cancelled.
#pragma once
#include <functional>

#include "Platform/Api/Dialogs.h"
#include "Platform/Host/DialogDriver.h"

namespace hostadmin {

using PageBody = std::function<void(vplat::WindowHandle sheet, vplat::WindowHandle page)>;

inline intptr_t RunPage(int templateId, vplat::DialogProcedure procedure, PageBody body) {
  vdrive::OnSheet([&](vplat::WindowHandle sheet) {
    vplat::WindowHandle page = vdrive::SheetPage(sheet, 0);
    if (page) body(sheet, page);
    if (vdrive::IsOpen(sheet)) vdrive::SheetCancel(sheet);
  });
  vplat::PropertyPage pages[1] = {{templateId, procedure, 0}};
  vplat::PropertySheetSpec spec{};
  spec.Caption = "Valtorine";
  spec.Pages = pages;
  spec.PageCount = 1;
  return vplat::PropertySheetRun(spec);
}

}  // namespace hostadmin
