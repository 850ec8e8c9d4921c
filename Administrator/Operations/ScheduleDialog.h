// The Airline Schedule dialog (132) over the selected airline's schedule table, and the Scheduled
// Flight Data editor (144): the list with its column sort, add, change, delete, clear, print, the
// hub generator, hub removal and flight-plan import (HubGenerator.h, FlightPlanImport.h), and Save
// or Cancel. Nothing is written until Save; a failed write keeps the dialog and its changes.
#pragma once
#include <cstdint>

#include "Platform/Api/Dialogs.h"

namespace vt {

constexpr int kDialogSchedule = 132, kDialogScheduledFlight = 144;

// Control ids of dialog 132.
namespace dsc {
constexpr int kList = 1111, kCaptionLine = 1112, kAdd = 1087, kChange = 1088, kDelete = 1089, kClear = 1090,
              kPrint = 1091, kRemoveHub = 1092, kGenerateHub = 1114, kImport = 1113, kSave = 1, kCancel = 2;
}  // namespace dsc
// Control ids of dialog 144: the first leg, then one row per further leg (airport, departure,
// arrival, service) for legs 2 to 6.
namespace dlf {
constexpr int kNumber = 1008, kSize = 1009, kFrom = 1010, kTo = 1011, kDays = 1012, kDeparture = 1016,
              kArrival = 1017, kService = 1018, kType = 1019, kDepartureHint = 1362, kArrivalHint = 1361,
              kStore = 1, kClose = 2;
constexpr int kLegRows[5][4] = {{1013, 1023, 1024, 1025},
                                {1020, 1026, 1030, 1034},
                                {1021, 1027, 1031, 1035},
                                {1014, 1028, 1032, 1036},
                                {1015, 1029, 1033, 1037}};
}  // namespace dlf

// Sort keys of the list.
constexpr int kSortNumber = 1, kSortFrom = 2, kSortTo = 3, kSortSize = 4, kSortDeparture = 5;
constexpr int kFlightAdd = 1, kFlightChange = 2;

// The dialogs' module values.
struct ScheduleDialogRec {
  int32_t Changed = 0;      // the table differs from the file
  int32_t Open = 0;         // dialog 132 is up
  int32_t FlightBusy = 0;   // dialog 144 is up
  int32_t FlightMode = kFlightAdd;
  int32_t Selected = -1;    // the entry dialog 144 changes
  int32_t LastStored = -1;  // the entry dialog 144 stored last
  int32_t SortKey = kSortNumber;
  int32_t Ascending = 1;
  int32_t PageCount = 0;    // pages of the print so far
};
extern ScheduleDialogRec ScheduleDialog;

// The Airline Schedule dialog over the selected airline's schedule, run modally from owner.
void RunScheduleDialog(vplat::WindowHandle owner);
intptr_t VT_WINDOW_CALL DlgSc(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam);
intptr_t VT_WINDOW_CALL DlgF(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam);

// A stable sort of the whole table by one key (kSort...; any other key leaves it as it is);
// texts compare as unsigned bytes, equal keys keep their order.
void SortScheduleList(int key, int ascending);
// Exchanges entries i and i + 1 in every field.
void SwapScheduleEntries(int i);
// The highest flight number of the table, -1 when it is empty.
int MaxFlightNumber();
// The index of the first entry with the number, -1 when none.
int FindFlightNumber(int number);
// Sorts by the dialog's key and direction and shows one row per entry.
void FillScheduleList(vplat::WindowHandle dialog);
int AddScheduleRow(vplat::WindowHandle dialog, int index);
// The list's cells of an entry: flight, from, to, Min A/C, time, weekdays, legs 2 to 6.
constexpr int kScheduleColumns = 11;
constexpr int kScheduleCellSize = 24;
void SetScheduleRowText(int index, char cells[kScheduleColumns][kScheduleCellSize]);
// Removes the entry, moving every later one up.
void DeleteScheduleEntry(int index);
// Appends the page header (a form feed first after page 1) to PrintTextBuffer and counts the page.
void PrintScheduleHeader();
// The whole print of the table into PrintTextBuffer. 1 built; 0 stopped (its message was shown).
int BuildSchedulePrint();
// The "APDB-..." rebuild questions of the schedule dialogs (the first box with its caption): 1 a
// rebuild was made and succeeded.
int ScheduleRebuildPrompt(const char* tag, const char* caption);
// Whether a time typed as HHMM is one: 0..2359 (lowest -1 for the arrival) with minutes up to 59.
int ValidScheduleTime(int value, int lowest);

// Empties the schedule dialogs' values, the generator's and the import's too.
void ResetScheduleDialogState();

}  // namespace vt
