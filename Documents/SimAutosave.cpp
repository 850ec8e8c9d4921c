// The clean-up of the simulator's autosaved flights (see SimAutosave.h).
#include "Documents/SimAutosave.h"

#include <cstdio>

#include "Foundation/DiagnosticLog.h"
#include "Platform/Api/Files.h"
#include "SimLink/SimState.h"

namespace vt {

namespace {

constexpr int kFolderSize = 520;

const char* SimDocumentsName() {
  const SimulatorKindRec& k = SimulatorKind;
  if (k.Generation == 9) return "Flight Simulator Files";
  switch (k.P3dVersion) {
    case 5: return "Prepar3D v5 Files";
    case 4: return "Prepar3D v4 Files";
    case 3: return "Prepar3D v3 Files";
    case 1: return "Prepar3D v2 Files";
    default: break;
  }
  return k.Steam ? "Flight Simulator X - Steam Edition Files" : "Flight Simulator X Files";
}

// The files of one listing, taken before any is deleted (the listing does not run over a folder
// that changes under it).
constexpr int kBatch = 64;
struct Batch {
  char names[kBatch][260];
  int count;
};

int TakeAutosave(const vplat::FolderEntry& entry, void* context) {
  auto* batch = static_cast<Batch*>(context);
  if (entry.isFolder) return 1;
  std::snprintf(batch->names[batch->count], sizeof batch->names[0], "%s", entry.name);
  return ++batch->count < kBatch;
}

}  // namespace

int SimDocumentsFolder(char* out, int size) {
  char documents[kFolderSize];
  out[0] = 0;
  if (vplat::GetDocumentsFolder(documents, sizeof documents) < 0) return 0;
  if (!vplat::PathJoin(out, size, documents, SimDocumentsName())) {
    out[0] = 0;
    return 0;
  }
  return 1;
}

int CleanSimAutosaves() {
  char folder[kFolderSize];
  int removed = 0;
  if (SimDocumentsFolder(folder, sizeof folder)) {
    static Batch batch;
    // Batches until one is not full or removes nothing (a file that cannot be deleted stays listed).
    for (;;) {
      batch.count = 0;
      vplat::FolderList(folder, "Autosave_Valtorine_*.*", TakeAutosave, &batch);
      int gone = 0;
      for (int i = 0; i < batch.count; ++i) {
        char path[kFolderSize + 264];
        if (vplat::PathJoin(path, sizeof path, folder, batch.names[i]) && vplat::FileDelete(path) == 0) gone++;
      }
      removed += gone;
      if (batch.count < kBatch || gone == 0) break;
    }
  }
  if (removed > 0)
    LogFormat("%d autosave flight files removed.", removed);
  else
    LogMessage("No autosave flight files were removed.");
  return removed;
}

}  // namespace vt
