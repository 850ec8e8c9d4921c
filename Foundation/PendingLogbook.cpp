// Stand-ins for routines of later subsystems that the logbook calls. Each owner deletes its stub
// here when it defines the routine.
namespace vt {

// ShowContractCompleted is the missions' (Missions/MissionEnd.cpp).


}  // namespace vt
