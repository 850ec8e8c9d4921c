// The closing sections of the dispatch release, written after the load plan: remarks, flight risks,
// the dispatch messages of an IN release, the airport and runway data of the departure, destination
// and alternate, the reference links and the aircraft and airport reference data; and the release's
// NOTAM section. Every line goes through WriteBoth (Papers/ReleaseFiles.h).
#pragma once
#include <cstdint>

#include "Platform/Api/Files.h"

namespace vt {

// The release's NOTAM section: the departure's ("DEPT"), the destination's approach and arrival and
// the alternate's approach and arrival NOTAMs, each "ICAO text" wrapped. Returns the count written.
int WriteReleaseNotams(vplat::File* textFile, vplat::File* htmlFile, int leg);

// Remarks, flight risks, messages, airport and runway data, reference links and reference data.
void WriteReleaseRemarks(vplat::File* textFile, vplat::File* htmlFile, int type, int leg);

// One airport's block of "AIRPORT & RUNWAY DATA:". windDirection below 0 is variable; windSpeed and
// gust -1 unknown; pressure (hundredths of an inch) at or below -1 none; stationDistance in NM from
// the airport to the station whose weather is used. 1 written; 0 for a negative airport index.
int WriteAirportWeather(vplat::File* textFile, vplat::File* htmlFile, int airportIndex, int isDeparture,
                        int windDirection, int windSpeed, int gust, int leg, int temperature, int pressure,
                        int fieldElevation, int stationDistance);

// The release's significant-weather section: the hazard and icing reports of the flight's airports
// and of the aircraft's position (IcingPirepDanger), under "* Significant Weather for this Flight:".
// Returns the number of lines written.
int WriteReleasePireps(vplat::File* textFile, vplat::File* htmlFile);

// A weather release the dispatcher granted at the pilot's request, for the flight it was granted to.
struct WeatherReleaseGrantRec {
  int32_t Granted = 0;
  int32_t FlightNo = 0;
  char Dep[8] = "";
  char Date[16] = "";   // the date and time texts of the grant
  char Time[16] = "";
};
extern WeatherReleaseGrantRec WeatherReleaseGrant;
// Notes the grant for the current flight at the current zulu time.
void NoteWeatherReleaseGranted();
// 1 when the grant belongs to the current flight (number and departure).
int WeatherReleaseGrantedForFlight();
// The braking word of a runway level: 1 "GOOD", 2-3 "FAIR", 4 "POOR", 5 and above "NIL"; null for 0.
const char* BrakingWord(int level);

// A clock time hhmm less minutes, wrapped into the day: 10 less 45 minutes is 23:25.
int ClockMinus(int hhmm, int minutes);

}  // namespace vt
