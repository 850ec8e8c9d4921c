// The Flight Dispatch page refreshes its aircraft list and defaults when it is shown only once a
// pilot-profile dialog (139 or 140) was confirmed with OK in this run.
#include <gtest/gtest.h>

#include "Administrator/Operations/DispatchPage.h"
#include "Administrator/Operations/PilotRoster.h"
#include "tests/host_dispatch/DemoDispatchFixture.h"

namespace {

using dispatchtest::WindowHandle;
using namespace vt::dfp;

class DispatchRefresh : public dispatchtest::DemoDispatchFixture {
 protected:
  static void Show(WindowHandle page) { vt::DFP(page, 0x0018 /* shown */, 1, 0); }
  static int ChangePilot(int button) {
    vdrive::OnDialog(vt::kDialogChangePilot, [button](WindowHandle d) { vdrive::Click(d, button); });
    return vt::RunChangeAirlinePilot(nullptr);
  }
};

TEST_F(DispatchRefresh, ShowingThePageRefreshesOnlyAfterAnOkOfTheProfileDialogs) {
  vt::ResetPilotRosterState();
  WindowHandle p = Open();
  ASSERT_NE(p, nullptr);
  vdrive::Type(p, kTimeConstraint, "45");
  Show(p);
  EXPECT_EQ(vdrive::Text(p, kTimeConstraint), "45");  // nothing confirmed yet: the page stays
  EXPECT_EQ(ChangePilot(2), 0);
  Show(p);
  EXPECT_EQ(vdrive::Text(p, kTimeConstraint), "45");  // a cancelled dialog arms nothing
  EXPECT_EQ(ChangePilot(1), 1);
  Show(p);
  EXPECT_EQ(vdrive::Text(p, kTimeConstraint), "180");  // the airline's default flight length again
  vdrive::Type(p, kTimeConstraint, "45");
  Show(p);
  EXPECT_EQ(vdrive::Text(p, kTimeConstraint), "180");  // and on every later show of this run
  Close();
}

}  // namespace
