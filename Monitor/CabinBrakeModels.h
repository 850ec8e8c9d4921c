// The cabin pressure model (cabin altitude and rate, once a second inside the monitor's update),
// the brake temperature model (left and right brake, once per slow pass) and the four getters that
// give the rest of the system one cabin or brake value each: from the aircraft interface when it
// supplies one, else from the simulator, else from the model, leaving the value's source label in
// SignalSource ("A/C", the simulator's label, "INOP", "ORVO" for the brake model, "VLR" for the
// cabin model and the substituted cabin temperature).
#pragma once
#include <cstdint>

namespace vt {

// The cabin model. Its altitude and rate are ModelledCabinAltitude and ModelledCabinRate (feet and
// feet per minute, the rate an unsigned step size), which the device's alert line and the cabin
// readers of the aircraft interfaces read.
struct CabinModelRec {
  int32_t Target = 0;              // feet
  int32_t LastPhase = 0;           // the last AirPhase the model saw
  int32_t Initialised = 0;
  int32_t InterfaceDelivered = 0;  // the aircraft interface has delivered a cabin altitude
  int32_t WarmTemperatureSeen = 0; // the interface has once delivered a cabin temperature of 18 C or more
};
extern CabinModelRec CabinModelState;
extern int ModelledCabinRate;      // ft/min
extern int ModelledCabinAltitude;  // ft
// Set by an aircraft interface whose cabin temperatures are reported as read (also 17 C and below).
extern int CabinTempAsRead;

constexpr double kBrakeUnset = -999.0;  // a brake temperature before the first step
constexpr int kBrakeWarningLimit = 399; // the first officer's warning above this
constexpr double kBrakeTemperatureLimit = 399.9;  // the header's brake alert: bands at 90, 100, 110 %

// The page header's brake values, refreshed by every slow pass: the hotter brake (GetBrakeTemperature)
// and the warning limit.
extern int BrakeTemperature;            // degrees C
extern double BrakeTemperatureLimit;    // degrees C
// The passengers' oxygen masks are out (the cabin altitude alert shows white). Nothing sets it yet.
extern int OxygenMasksOut;

struct BrakeModelRec {
  double Left = kBrakeUnset;   // degrees C
  double Right = kBrakeUnset;
  int32_t Highest = 0;         // the flight's highest brake temperature, degrees C
};
extern BrakeModelRec BrakeModel;

// One step of the cabin model (monitor step 26, once every 18 updates).
void CabinModel();
// One step of the brake model (the slow pass, with ENABLE_ORVO_BRAKES set).
void BrakeTemperatureStep();
void BrakeHeatStep();
void BrakeCoolStep(int mode);  // mode 0..4

// The slow pass's brake step: runs BrakeTemperatureStep when the option is set, the aircraft is no
// helicopter, stands on wheels (land or amphibious gear) and the interface supplies no brake
// temperature.
void BrakeModelStep();

int GetBrakeTemperature();  // degrees C; raises BrakeModel.Highest
int GetCabinAltitude();     // feet
int GetCabinRate();         // feet per minute (the simulator's own rate on SimConnect simulators)
int GetCabinTemperature();  // degrees C

void ResetCabinBrakeModels();

}  // namespace vt
