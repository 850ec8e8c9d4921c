// The career pages of the administrator's sheet: Achievements (1200, the first page: career text,
// milestones, company figures, the welcome letter, the contract completion), Areas of Concern
// (1210), and the Getting Started dialog (149) a new user meets.
#pragma once
#include <cstdint>

#include "Platform/Api/Dialogs.h"

namespace vt {

constexpr int kDialogGettingStarted = 149;

intptr_t VT_WINDOW_CALL AchievementsPageProc(vplat::WindowHandle page, uint32_t message, uintptr_t wParam,
                                             intptr_t lParam);
intptr_t VT_WINDOW_CALL ConcernsPageProc(vplat::WindowHandle page, uint32_t message, uintptr_t wParam, intptr_t lParam);
intptr_t VT_WINDOW_CALL GettingStartedDlgProc(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam,
                                              intptr_t lParam);

// Fills the pages' controls (what their activation does).
void ShowCareerSummary(vplat::WindowHandle page);
void ShowAreasOfConcern(vplat::WindowHandle page);
// The comment on a Quality Point balance ("This is average." ...).
const char* BalanceComment(int balance);
// Config\customs_exceptions.txt and Config\customs_preclearance.txt into CustomsLists.
void LoadCustomsLists();

void ResetCareerPagesState();

}  // namespace vt
