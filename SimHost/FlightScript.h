// Flight scripts of the stand-in simulator: a text file of phases that moves the user aircraft
// kinematically from stand to stand (parked, boarding, pushback, taxi, take-off roll, climb,
// cruise, descent, approach, touchdown at a set rate, rollout, taxi-in, park, shutdown), setting
// engines, throttles, lights, brakes, exits, gear and the cabin's pressure altitude and burning fuel
// on the way, and actions that press device keys by their legend at given moments or when the
// device's screen shows a text, inject pause, slew, crash, stall and overspeed, or apply any
// world-file setting.
//
// Time is counted in panel updates (18 a simulated second at rate 1): "at" and "after" moments are
// updates, so a run is the same on every machine whatever its speed. The motion of an update is
// rate / 18 simulated seconds, none while paused. The seed of the script's small random motions
// (the bank and pitch of cruise) is the world clock's second when the script starts, unless the
// script gives SEED, so a flight is the same on every run and target.
//
// The file, one statement a line ('#' begins a comment, words in any case, texts in double quotes):
//   SEED <n>
//   BURN <pounds per hour per engine>                        (default 2400)
//   STAND <name> <lat> <lon> <elevation ft> <heading>        a parking place
//   RUNWAY <name> <lat> <lon> <lat> <lon> <elevation ft>     threshold, then the far end
// Phases, flown in the order given:
//   parked <seconds> | parked until "<text>" <most seconds>  (also: boarding, with exit 1 open)
//   pushback <seconds>              brakes off, beacon on, the simulator's tug pushing backwards at
//                                   3 kt for that long, engines started
//   pushback tug <most seconds>     the same set-up; the product's own tug pushes (its key events
//                                   start and stop the stand-in's tug); once it stopped, engines
//                                   on and the parking brake set
//   pushback addon <seconds>        the ground-service add-on pushes: departure state 5 for that
//                                   long, then 6, engines on and the parking brake set
//   taxi <runway|stand> [knots]     to the runway's threshold, lined up (default 15 kt)
//   takeoff <runway> <rotate kt>    the roll; airborne at rotate speed; ends 1000 ft above the field
//   climb <feet> <fpm> <knots>      up to the altitude, steering for the destination
//   cruise <knots> <nm>             level, until the destination's threshold is that near
//   descent <feet> <fpm> <knots>
//   approach <runway> <knots>       gear and flaps down, on a straight line to 50 ft over the threshold
//   touchdown <fpm> [g]             sinks at that rate to the runway (default g: 1 + fpm / 1000)
//   rollout [knots]                 brakes to that speed along the runway (default 20)
//   taxiin <stand> [knots]
//   park                            stopped, parking brake set, taxi light off
//   shutdown                        engines, beacon and belts sign off
//   hold <seconds> | hold until "<text>" <most seconds>
//                                   the aircraft kept as the phase before left it: stopped on the
//                                   ground, level at the cruise speed, or descending at the
//                                   descent's rate down to 1000 ft above the destination
//   fly <lat> <lon> <agl ft> <knots> in the air to the place, that height above the ground
//   land <elevation ft>             sinks at 600 fpm to the ground below, then brakes to a stop
// The destination is the runway of the next approach phase.
// Standing rules, checked on every update before the actions:
//   answer "<text>" <legend>        whenever the screen shows the text, press the key (at most once
//                                   a second per rule): a message's acknowledgement, for example
// Actions, each done once:
//   at <update> <action>            at that update of the script (1 = its first)
//   after <updates> <action>        that many updates after the start of the phase above it
//   when "<text>" <action>          the first update the screen shows the text, once every earlier
//                                   "when" action was done
// A <legend> is the key's legend on the face ("R6", "INIT RST") or the label the screen shows beside a
// line-select key ("LOGIN>", "<FLIGHT"), in any case.
// where <action> is one of: press <legend> | pause <updates> | slew <updates> | stall <updates> |
//   overspeed <updates> | crash | exits open|closed | set <world-file line> | smoking on|off |
//   gear up|down (the gear stays there: the phases no longer move it) |
//   type "<text>" (its keys pressed one by one, SP for a blank) |
//   key F<n> (a function key F1..F10 of the PC keyboard held for two updates, as the device reads it
//   while it captures the keyboard: "press KEYBOARD" first) |
//   addon <service> <state> (the ground-service add-on's state, SimHost/GroundServiceAddon.h) |
//   plan "<file>" (the plan activated in the simulator: "FlightPlanActivated" with that file; from
//   then on "(A:GPS IS ACTIVE FLIGHT PLAN)" reads 1 and "(A:GPS ETE,seconds)" is the time to the
//   approach runway at the ground speed)
#pragma once
#include <string>
#include <vector>

namespace simhost {

enum FlightScriptStatus : int {
  kScriptNone = 0,      // no script loaded
  kScriptRunning = 1,
  kScriptDone = 2,      // every phase flown
  kScriptTimedOut = -1, // a phase waited for a screen text in vain
  kScriptCrashed = -2,  // a crash was injected: the aircraft stays where it is
  kScriptKeyMissing = -3, // a key to press is not on the device's face
};

// Reads a script (a host path): 1 read, -1 cannot open, -2 a line not understood (*error holds
// "line N: <text>"), -3 a phase names a runway or stand the script does not declare. The script
// starts with the next update.
int LoadFlightScript(const char* hostPath, std::string* error);
int ParseFlightScript(const std::string& text, std::string* error);
// Phases flown one at a time (the interactive device): reads a script as LoadFlightScript does
// and keeps its stands, runways, SEED and BURN, and its phases only as the defaults of the phases
// given later; its actions and answers are dropped. Nothing is flown until a phase is given.
int LoadFlightScriptForPhases(const char* hostPath, std::string* error);
// Flies one phase from where the aircraft is, a script line ("taxi DEN34R", "climb 10000"): the
// arguments left out are those of the loaded script's phase of that name. The state is running
// until the phase ends (then done). 1 started, -2 not a phase, -3 a runway or stand not declared.
int FlyFlightScriptPhase(const std::string& line, std::string* error);
// The loaded script's phase of that name as written ("taxi DEN34R 15"), "" when it has none.
std::string FlightScriptPlannedPhase(const char* word);
// The names of the declared runways (runways 1) or stands (0), blank-separated.
std::string FlightScriptPlaces(int runways);
// Forgets the script (ResetWorld calls it).
void ResetFlightScript();
// One update of the script (AdvanceUpdate calls it after the clock moved).
void StepFlightScript();

int FlightScriptState();            // a FlightScriptStatus
const char* FlightScriptPhaseName(); // the phase being flown ("" before and after)
int FlightScriptPhaseIndex();       // 0-based, -1 before the first
unsigned FlightScriptSeed();
// What the script did, one line each ("update 412: phase taxi", "update 977: press R6"), in order.
int FlightScriptLogCount();
const char* FlightScriptLogAt(int index);

// Where the script reads the screen and presses keys; by default the "ACARS" gauge of the panel.
// Tests give their own. The presser returns 1 when the key was pressed, -1 when no such key.
using ScreenTextFn = std::string (*)();
using PressKeyFn = int (*)(const char* legend);
void SetFlightScriptDevice(ScreenTextFn screen, PressKeyFn press);
// Presses a key of the panel's device as a script does: by its legend or the label beside it on the
// screen. 1 pressed, -1 no such key.
int PressFlightScriptKey(const char* legend);

// The function-key prompts of a VCOM screen's text, in screen order: "F4=Restore" (label) with its
// text "Restore" and key 4; "F1 to login" reads as "F1=login". On the VCOM a script's key may be
// such a label or its text.
struct ScreenPrompt {
  std::string label;
  std::string text;
  int key;
};
std::vector<ScreenPrompt> ScreenPrompts(const std::string& screen);

}  // namespace simhost
