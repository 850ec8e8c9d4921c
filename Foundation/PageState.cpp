// The device's page state (Foundation/PageState.h).
#include "Foundation/PageState.h"

namespace vt {

int CurrentPage = kPageSignOn;
int SubPage = 0;
int OfflineMode = 0;
int ScreenDirty = 0;

int SetPage(int page) {
  if (page != CurrentPage) SubPage = 0;
  CurrentPage = page;
  return page;
}

}  // namespace vt
