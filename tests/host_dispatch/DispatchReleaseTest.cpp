// The release of a planned flight on the Flight Dispatch page: View Release's preview in the
// document viewer, and after Commit the flight's own release shown by the add-on menu's viewer.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Administrator/Operations/DispatchPage.h"
#include "Administrator/Shell/AddOnMenu.h"
#include "Administrator/Shell/ModuleLifecycle.h"
#include "Foundation/Logbook.h"
#include "tests/host_dispatch/DemoDispatchFixture.h"

namespace {

using dispatchtest::WindowHandle;
using namespace vt::dfp;

class DispatchRelease : public dispatchtest::DemoDispatchFixture {};

// View Release writes the preview and opens the viewer on it; after Commit the add-on menu's
// "View Dispatch Release" shows the flight's own final release.
TEST_F(DispatchRelease, PreviewThenTheCommittedRelease) {
  char before[300] = "";
  vplat::GetCurrentFolder(before, sizeof before);
  ASSERT_EQ(vplat::SetCurrentFolder(root_.c_str()), 0);
  WindowHandle p = Open();
  vdrive::Click(p, kList);
  vdrive::ChooseRow(p, kFlights, 0);
  vdrive::Click(p, kSelect);
  std::string preview;
  vdrive::OnDialog(vt::kDialogViewer, [&](WindowHandle d) {
    preview = vdrive::Text(d, 1018);
    vdrive::Click(d, vplat::kIdOk);
  });
  vdrive::Click(p, kViewRelease);
  EXPECT_NE(preview.find("KCOS"), std::string::npos) << preview;
  vdrive::AnswerBox(vplat::kIdYes);
  vdrive::Click(p, kCommit);
  ASSERT_EQ(vt::LogCount, 1);
  // The gauge reports the committed flight: the menu's viewer shows its release.
  std::snprintf(vt::GaugeValues.Airline, sizeof vt::GaugeValues.Airline, "RDG");
  vt::GaugeValues.FlightNumber = 181;
  vt::GaugeValues.LegNumber = 0;
  std::snprintf(vt::GaugeValues.Destination, sizeof vt::GaugeValues.Destination, "KCOS");
  vt::GaugeValues.DevicePowered = 1;
  std::string shown;
  vdrive::OnDialog(vt::kDialogViewer, [&](WindowHandle d) {
    shown = vdrive::Text(d, 1018);
    vdrive::Click(d, vplat::kIdOk);
  });
  vplat::ScRecvEvent e{};
  e.EventId = vt::kMenuRelease;
  vt::OnRecvEvent(&e);
  EXPECT_NE(shown.find("KDEN"), std::string::npos) << shown;
  EXPECT_NE(shown.find("KCOS"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("[A Final Copy"), std::string::npos) << shown;
  vplat::SetCurrentFolder(before);
}

}  // namespace
