// The administrator's dialog templates as tables, made from the same control tables as the
// module's resource script.
#include "Administrator/Shell/AdminDialogs.h"

#include <iterator>

#include "Platform/Api/Dialogs.h"

namespace vt {
namespace {

using vplat::ControlKind;
using vplat::DialogControl;
using vplat::DialogTemplate;

#define K_LABEL ControlKind::Label
#define K_GROUP ControlKind::Group
#define K_BUTTON ControlKind::Button
#define K_DEFAULT ControlKind::Default
#define K_CHECK ControlKind::Check
#define K_RADIO ControlKind::Radio
#define K_EDIT ControlKind::Edit
#define K_PASSWORD ControlKind::Edit  // an edit whose text shows as dots
#define K_EDITMULTI ControlKind::EditMulti
#define K_COMBO ControlKind::Combo
#define K_COMBOLIST ControlKind::ComboList
#define K_LIST ControlKind::List
#define K_PROGRESS ControlKind::Progress
#define K_TRACK ControlKind::Track
#define K_LISTVIEW ControlKind::ListView

// First pass: one control array per dialog (a leading empty entry keeps dialogs without controls legal).
#define VT_DIALOG(id, caption, w, h) constexpr DialogControl kControls##id[] = {{-1, K_LABEL, nullptr, 0, 0, 0, 0, 0},
#define VT_NAMED_DIALOG(name, caption, w, h) VT_DIALOG(name, caption, w, h)
#define VT_MAIN(id, caption, w, h) VT_DIALOG(id, caption, w, h)
#define VT_PAGE(id, caption, w, h) VT_DIALOG(id, caption, w, h)
#define VT_FONT_DIALOG(id, caption, w, h, points, face) VT_DIALOG(id, caption, w, h)
#define VT_CONTROL(id, kind, text, x, y, w, h) {id, kind, text, x, y, w, h, 0},
#define VT_CONTROL_OFF(id, kind, text, x, y, w, h) {id, kind, text, x, y, w, h, 1},
#define VT_END };
#include "Administrator/Shell/AdminDialogs.def"
#undef VT_DIALOG
#undef VT_NAMED_DIALOG
#undef VT_CONTROL
#undef VT_CONTROL_OFF
#undef VT_END

// Second pass: the templates.
#define VT_DIALOG(id, caption, w, h) {id, nullptr, caption, w, h, kControls##id + 1, static_cast<int>(std::size(kControls##id)) - 1},
#define VT_NAMED_DIALOG(name, caption, w, h) {0, #name, caption, w, h, kControls##name + 1, static_cast<int>(std::size(kControls##name)) - 1},
#define VT_CONTROL(id, kind, text, x, y, w, h)
#define VT_CONTROL_OFF(id, kind, text, x, y, w, h)
#define VT_END
constexpr DialogTemplate kTemplates[] = {
#include "Administrator/Shell/AdminDialogs.def"
};
#undef VT_DIALOG
#undef VT_NAMED_DIALOG
#undef VT_MAIN
#undef VT_PAGE
#undef VT_FONT_DIALOG
#undef VT_CONTROL
#undef VT_CONTROL_OFF
#undef VT_END

}  // namespace

void RegisterAdminDialogs() { vplat::RegisterDialogTemplates(kTemplates, static_cast<int>(std::size(kTemplates))); }

}  // namespace vt
