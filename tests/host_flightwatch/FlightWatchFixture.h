// The flight watch against the stand-in simulator: the monitor fixture with the watch's sounds in
// the sound folder, a fixed seed for every draw, and helpers that count sounds, crew lines and log
// lines.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Monitor/AiTraffic.h"
#include "Monitor/AirPhases.h"
#include "Monitor/Callouts.h"
#include "Monitor/CheckRide.h"
#include "Monitor/Failures.h"
#include "Monitor/FlightWatch.h"
#include "Monitor/InFlightEffects.h"
#include "Monitor/PendingHeaderValues.h"
#include "Monitor/UnattendedPause.h"
#include "Platform/Api/Random.h"
#include "SimHost/SimConnectServer.h"
#include "SimHost/World.h"
#include "tests/host_monitor/MonitorFixture.h"

namespace fwtest {

class FlightWatchFixture : public montest::MonitorFixture {
 public:
  void SetUp() override {
    MonitorFixture::SetUp();
    ASSERT_TRUE(ts::RecordSoundPlays(
        root_, {"click.wav", "alert.wav", "Beep4.wav", "engfail.wav", "elecshort.wav", "pressloss.wav", "bang_loud.wav",
                "bang_soft.wav", "birdstrike1.wav", "birdstrike2.wav", "birdstrike3.wav", "gasp.wav", "gasps.wav",
                "yelp.wav", "yelps.wav", "screamf.wav", "screamm.wav", "screaml.wav", "screamh.wav", "bgair.wav",
                "white.wav", "GPWS2500.wav", "GPWS1000.wav", "GPWS500.wav", "GPWS400.wav", "GPWS300.wav",
                "GPWS200.wav", "GPWS100.wav", "GPWS50.wav", "GPWS40.wav", "GPWS30.wav", "GPWS20.wav",
                "GPWS10.wav"}));
    vplat::SeedRand(7);
    vt::ResetFlightWatchState();
    vt::ResetCrewSpeechState();
    vt::OptionSettings.AtpActive = 1;
  }

  static int Plays(const char* name) {
    const std::vector<std::string> plays = ts::SoundPlays();
    return static_cast<int>(std::count(plays.begin(), plays.end(), name));
  }
  static int Said(const char* code) {
    int n = 0;
    for (int i = 0; i < vt::SpeechQueue.Count && i < vt::kSpeechQueueSize; ++i)
      n += std::strcmp(vt::SpeechQueue.Entry[i].Code, code) == 0 ? 1 : 0;
    return n;
  }
  int Logged(const char* prefix) const {
    int n = 0;
    for (const std::string& line : LogLines()) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }
  static int Events(uint32_t id) { return simhost::CountEvents(id, nullptr); }
  // The monitor's sensors as one update would read them (for steps called on their own).
  static void Sensors(int onGround, int altitude, int agl, double groundSpeed, double ias, int vs) {
    vt::FlightSensors.onGround = onGround;
    vt::FlightSensors.altitude = altitude;
    vt::FlightSensors.indicatedAltitude = altitude;
    vt::FlightSensors.agl = agl;
    vt::FlightSensors.groundSpeed = groundSpeed;
    vt::FlightSensors.indicatedAirspeed = ias;
    vt::FlightSensors.verticalSpeed = vs;
  }
};

}  // namespace fwtest
