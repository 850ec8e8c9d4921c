// The hub schedule generator (dialog 145) and hub removal (dialog 146) of the Airline Schedule
// dialog: generated round trips from one hub appended to the schedule table, and a hub's flights
// taken out again. Both change the table in memory only; the schedule dialog's Save writes it.
#pragma once
#include <cstdint>

#include "Platform/Api/Dialogs.h"

namespace vt {

constexpr int kDialogGenerateHub = 145, kDialogRemoveHub = 146, kDialogImportPlans = 147;

// Control ids of dialog 145: one row per minimum aircraft size (flights per day, start, end,
// minimum and maximum distance, runway, percent nonstop, speed), the hub and the first number.
namespace dlg {
constexpr int kRows[5][8] = {{1019, 1010, 1011, 1012, 1013, 1020, 1115, 1121},
                             {1021, 1014, 1015, 1016, 1017, 1022, 1116, 1122},
                             {1023, 1024, 1025, 1026, 1027, 1028, 1117, 1123},
                             {1029, 1030, 1031, 1032, 1033, 1034, 1118, 1124},
                             {1035, 1036, 1037, 1038, 1039, 1040, 1119, 1125}};
constexpr int kHub = 1018, kFirstNumber = 1120, kGenerate = 1, kCancel = 2, kRemoveHub = 1146;
}  // namespace dlg
// Control ids of dialog 146.
namespace dlr {
constexpr int kHub = 1018, kMatchingReturn = 1067, kOk = 1, kCancel = 2;
}  // namespace dlr

// The defaults of the generation table (one row per size: flights per day, start, end, minimum
// and maximum distance, runway, percent nonstop, speed).
extern const int32_t kGenerationDefaults[5][8];

struct HubDialogsRec {
  int32_t GenerateBusy = 0;
  int32_t RemoveBusy = 0;
  int32_t NextNumber = 1;  // the generator's next flight number (only grows)
  char Hub[8] = "";
  int32_t Pairs = 0;       // round trips made in this run of the generator
};
extern HubDialogsRec HubDialogs;

// The log line of a generator or import that met the table's end.
constexpr const char* kScheduleFullLog = "Schedule table full (20000 entries): no more flights added";

intptr_t VT_WINDOW_CALL DlgG(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam);
intptr_t VT_WINDOW_CALL DlgR(vplat::WindowHandle dialog, uint32_t message, uintptr_t wParam, intptr_t lParam);
// Appends round trips from HubDialogs.Hub for one row of the table. 1 the row ran; 0 the
// candidate airports could not be had; -1 the table is full (logged).
int GenerateSchedule(int size, int flightsPerDay, int startHHMM, int endHHMM, int minDistance, int maxDistance,
                     int runway, int percentNonstop, int speed);
// The candidate airport (airport-table index) that serves as a stop between the two, -1 when none.
int FindIntermediateStop(int from, int to);
void RemoveScheduleEntry(int index);
// The removal of Remove Hub: with matchingReturn the departures followed by their return, else
// every entry whose from, to or further leg is the hub. The entries removed.
int RemoveHubFlights(const char* hub, int matchingReturn);
// Minutes of the day as HHMM, brought into 0..2359 by whole days.
int MinutesToHhmm(int minutes);

void ResetHubDialogsState();

}  // namespace vt
