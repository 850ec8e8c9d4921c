// The administrator in a crowded 32-bit address space (Windows build only, under wine): with no
// free range of 64 MiB left, as in a simulator that has loaded much already, Valtorine.dll still
// loads, and the aircraft table still takes more entries than one of its blocks and reads them
// back whole.
#include <gtest/gtest.h>

#if defined(_WIN32)
#include <windows.h>

#include <string>
#include <vector>

#include "Administrator/Shell/AircraftDatabase.h"
#include "Administrator/Shell/AircraftScan.h"
#include "Foundation/Options.h"
#include "tests/Admin/AdminFixture.h"

namespace {

constexpr SIZE_T kMiB = 1024 * 1024;

// Reserves the free ranges in pieces of 64 MiB until none is left, then gives back one piece but
// its first and last MiB: the largest free range is then 62 MiB, bounded by our own reservations.
// The reservations are released by the destructor.
struct CrowdedAddressSpace {
  std::vector<void*> Held;
  CrowdedAddressSpace() {
    while (void* p = VirtualAlloc(nullptr, 64 * kMiB, MEM_RESERVE, PAGE_NOACCESS)) Held.push_back(p);
    if (Held.empty()) return;
    char* last = static_cast<char*>(Held.back());
    Held.pop_back();
    VirtualFree(last, 0, MEM_RELEASE);
    for (char* edge : {last, last + 63 * kMiB})
      if (void* p = VirtualAlloc(edge, kMiB, MEM_RESERVE, PAGE_NOACCESS)) Held.push_back(p);
  }
  ~CrowdedAddressSpace() {
    for (void* p : Held) VirtualFree(p, 0, MEM_RELEASE);
  }
  static bool Has64MiBFree() {
    void* p = VirtualAlloc(nullptr, 64 * kMiB, MEM_RESERVE, PAGE_NOACCESS);
    if (p) VirtualFree(p, 0, MEM_RELEASE);
    return p != nullptr;
  }
};

class AddressSpace : public admintest::AdminFixture {
 protected:
  void SetUp() override {
    AdminFixture::SetUp();
    vt::ResetAircraftScanState();
    vplat::FolderCreateAll((root_ + "Valtorine\\Aircraft").c_str());
    std::snprintf(vt::SimRoot, sizeof vt::SimRoot, "%s", root_.c_str());
    vt::OptionSettings.AUTOSCAN_AIRCRAFT_ON_START = 0;
  }
  void TearDown() override {
    vt::ResetAircraftScanState();
    AdminFixture::TearDown();
  }
};

TEST_F(AddressSpace, TheModuleLoadsAndItsTableGrowsWithoutA64MiBRange) {
  const int n = 3 * vt::kScannedAircraftBlock + 1;
  for (int i = 0; i < n; ++i) {
    vt::ScannedAircraftEntry& e = vt::ScannedAircraft.Entry[vt::ScannedAircraft.Count++];
    std::snprintf(e.FolderName, sizeof e.FolderName, "A%d", i);
    std::snprintf(e.Type, sizeof e.Type, "B738");
    e.MaxGrossWeight = 1000 + i;
  }
  ASSERT_EQ(vt::SaveAircraftDb(), 1);
  vt::ClearAircraftTables();

  CrowdedAddressSpace crowded;
  ASSERT_FALSE(crowded.Held.empty());
  ASSERT_FALSE(CrowdedAddressSpace::Has64MiBFree());

  const std::string dll = std::string(VALTORINE_BINARY_DIR) + "/Deliverables/Admin/Valtorine.dll";
  HMODULE module = LoadLibraryExA(dll.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
  EXPECT_NE(module, nullptr) << dll << " error " << GetLastError();
  if (module) FreeLibrary(module);

  ASSERT_EQ(vt::LoadAircraftDb(), 1);
  ASSERT_EQ(vt::ScannedAircraft.Count, n);
  const vt::ScannedAircraftRec& table = vt::ScannedAircraft;
  EXPECT_STREQ(table.Entry[n - 1].FolderName, ("A" + std::to_string(n - 1)).c_str());
  EXPECT_EQ(table.Entry[n - 1].MaxGrossWeight, 1000 + n - 1);
}

}  // namespace
#endif
