// The airport database rebuild: the outside runway builder (Makerwys.exe, run in its own folder,
// the MRroot) when asked, then the product's AirportIndexer, which writes airports.cfg and the
// per-airport files into Valtorine\Config. Both are started by their full path with an argument
// vector (never through a shell) and waited for.
#pragma once

namespace vt {

constexpr const char* kRebuildFailedCaption = "Rebuild Airports Failed";
constexpr const char* kRebuildQuestion = "Click 'Yes' to run MakeRwys.exe before rebuilding.\n";
constexpr const char* kRebuildQuestionCaption = "Valtorine Airport Database Check";

// answer: the reply to kRebuildQuestion (6 Yes, and 1 counts the same: run the builder first).
// 1 when AirportIndexer ran and reported success (the airport table is then emptied so that it
// is read again from the new files); 0 after a message box told why not.
int LastDitchRecoveryOfFSRoot(int answer);

// The offer pages make when the airport database cannot be loaded: "Unable to Load Airport
// Database.\nClick 'OK' to rebuild." (caption "Flights"), then kRebuildQuestion, then the rebuild.
// 1 when a rebuild was made and succeeded, 0 when it failed, -1 when the user declined it.
int OfferAirportRebuild();

}  // namespace vt
