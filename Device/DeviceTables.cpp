// The device's tables of calls for the lower rooms (Device/DeviceTables.h).
#include "Device/DeviceTables.h"

#include "Device/BlockTimePages.h"
#include "Device/CommandProcessor.h"
#include "Device/KeyboardCapture.h"
#include "Device/MessageQueue.h"
#include "Device/PageRenderer.h"
#include "Device/StartUp.h"
#include "Monitor/DeviceCalls.h"

namespace vt {

namespace {

int KeyboardCaptureEnabled() { return KeyboardCapture.Enabled; }

}  // namespace

void FillDeviceCallTables() {
  FillMessageDisplayCalls();
  FillBlockTimePageCalls();
  DeviceCalls.DrawVcduPage = DrawVcduPage;
  DeviceCalls.ProcessAcarsKey = ProcessAcarsKey;
  DeviceCalls.KeyboardCaptureEnabled = KeyboardCaptureEnabled;
  DeviceCalls.ToggleKeyboardCapture = ToggleKeyboardCapture;
  DeviceCalls.GetLocalDayOfWeek = GetLocalDayOfWeek;
  DeviceCalls.DispatchLevel = DispatchLevel;
  DeviceCalls.DeliverMessages = DeliverMessages;
}

}  // namespace vt
