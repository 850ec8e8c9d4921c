// The weather data files and Config\stations.cfg. The first byte picks the file: one of the
// layouts' usual names (the name decides some layouts), each read for two stations, or
// stations.cfg, asked for the nearest station of a few places.
#include "Foundation/Profile.h"
#include "Weather/MetarReport.h"
#include "Weather/WeatherFiles.h"
#include "fuzz/FuzzTarget.h"

VT_FUZZ_TARGET(weather_files) {
  vtfuzz::Prepare();
  vtfuzz::ResetConfig();
  vt::ResetMetarParserState();
  vt::ResetWeatherFilesState();
  static const char* const kNames[] = {"iso_wx.dat", "current_wx_snapshot.txt", "metars.txt", "rex.xml",
                                       "fsgrw.txt", "opus.txt", "sectioned.txt"};
  constexpr int kNameCount = sizeof kNames / sizeof kNames[0];
  vtfuzz::Pick pick = vtfuzz::PickFile(data, size, kNameCount + 1);
  char path[vt::kPathSize];
  if (pick.which == kNameCount) {
    vt::ConfigFilePath(path, sizeof path, "stations.cfg");
    if (!vtfuzz::PutFile(path, pick.data, pick.size)) return 0;
    char ident[16];
    const double places[][2] = {{47.45, -122.31}, {0.0, 0.0}, {-33.9, 151.2}, {90.0, 180.0}};
    for (const auto& p : places) vt::NearestStation(p[0], p[1], ident, sizeof ident);
    vtfuzz::DropFile(path);
    return 0;
  }
  vt::scpy(path, sizeof path, "C:\\Sim\\Weather\\");
  vt::AppendBounded(path, kNames[pick.which], sizeof path);
  if (!vtfuzz::PutFile(path, pick.data, pick.size)) return 0;
  vt::ParseWeatherFile(7, "KBOS", path);
  vt::ParseWeatherFile(7, "EGLL", path);
  vtfuzz::DropFile(path);
  return 0;
}
