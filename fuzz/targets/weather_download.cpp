// The downloaded weather kept on disk and read before any service is asked; the first byte picks
// which file the input is: 0 the product's weather file wx.txt (a marker-only file included), 1 the
// second service's station file, 2 the first service's. The station asked for is the input's
// leading field when that is a plain ident of 3 or 4 characters, else KSEA. No service answers here: what the files
// hold is all the lookup gets (the wx.txt download and the services are a closed port).
#include <cctype>
#include <cstdio>
#include <cstring>

#include "Administrator/Shell/WeatherDownload.h"
#include "Foundation/Options.h"
#include "Platform/Api/Dialogs.h"
#include "fuzz/FuzzTarget.h"

VT_FUZZ_TARGET(weather_download) {
  vtfuzz::Prepare();
  vtfuzz::ResetConfig();
  vt::ResetWeatherDownloadState();
  vt::WeatherDownload.Consent = vplat::kIdYes;
  vt::WeatherDownload.RetryMs = 0;
  vt::OptionSettings.USE_INTERNET_WEATHER = 1;
  // Every service is a closed port of this machine: a connection is refused at once.
  for (char* site : {vt::OptionSettings.WXSITE1, vt::OptionSettings.WXSITE2})
    std::snprintf(site, vt::kOptionTextSize, "127.0.0.1:9");
  std::snprintf(vt::OptionSettings.WXFILE_URL, vt::kOptionTextSize, "127.0.0.1:9/wx.txt");
  vtfuzz::Pick pick = vtfuzz::PickFile(data, size, 3);
  char station[16];
  vtfuzz::LeadingField(pick.data, pick.size, station, sizeof station);
  const size_t length = std::strlen(station);
  bool plain = length == 3 || length == 4;
  for (size_t i = 0; i < length; ++i) plain = plain && std::isalnum(static_cast<unsigned char>(station[i]));
  if (!plain) std::snprintf(station, sizeof station, "KSEA");
  char files[3][128];
  std::snprintf(files[0], sizeof files[0], "C:\\Sim\\Valtorine\\Data\\Metars\\wx.txt");
  std::snprintf(files[1], sizeof files[1], "C:\\Sim\\Valtorine\\Data\\Metars\\NOAA_metar_%s.txt", station);
  std::snprintf(files[2], sizeof files[2], "C:\\Sim\\Valtorine\\Data\\Metars\\JEP_metar_%s.txt", station);
  for (const char* f : files) vtfuzz::DropFile(f);
  if (!vtfuzz::PutFile(files[pick.which], pick.data, pick.size)) return 0;
  char out[vt::kWeatherTextSize];
  vt::GetWeatherData(0, "metar", station, out, sizeof out);
  for (const char* f : files) vtfuzz::DropFile(f);
  return 0;
}
