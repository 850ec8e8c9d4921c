// Stand-ins for routines of later subsystems that the logbook calls. Each owner deletes its stub
// here when it defines the routine.
namespace vt {

// PENDING ShowContractCompleted (Missions): announces a contract whose last stage was flown.
int ShowContractCompleted() { return 1; }


}  // namespace vt
