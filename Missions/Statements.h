// The statements of a contract file. Each parses the current line (LineBuffer) from its start,
// gives 1 on success or a negative code naming the check that failed, and writes every error
// as one line of the mission log.
#pragma once

namespace vt {

// MISSION=n,OFFERED=ICAO or *,PRIORITY=p,TIMES=t,VOLMIN=v,VOLMAX=v,NAME=text[,SCORE=s[,MODEL=m]]
int ProcessContractStmt(int contract);
// STAGE=s,START=place,DEST=place,END=place,TYPE=t,PAX=n,CARGO=n,TIME=n,SPECIAL=s
int ProcessStageStmt(int contract, int stage);
// TARGET=name,LAT=d,LONG=d,METERS=m,MINAGL=f,MAXAGL=f,ACTION=U, L, D, A or R
int ProcessTargetStmt(int contract);

// POINT=name,LAT=d,LONG=d[,ALTITUDE=f[,HEADING=d[,SPEED=k]]]
int ProcessPointStmt(int contract, int stage);
// ROUTE=name,POINTS=entry,entry,...
int ProcessRouteStmt(int contract, int stage);
// OBJECT=name,TITLE=t,TYPE=type, then TIMES,MANUAL,ZONE[,DELAY] (DROP) or POINT,ODDS,ROLE[,ROUTE]
int ProcessObjectStmt(int contract, int stage);
// SIMOBJECT=name,TYPE=type,CLASS=class,SIMOBJECTTITLE=title[,title...]. Contract form (contract
// above 0; `line` is then the stage) or file form (contract 0, `source` the file, `line` its line).
int ProcessSimObjectStmt(const char* source, int contract, int line);
// Reads SimRoot + "Valtorine\Config\" + file. 1, or -1 when it cannot be opened.
int LoadSimObjects(const char* file);

// One route action, "[COMMAND,parameters]": fills the Action values below. 1; -1 no closing ']';
// -2 empty command; -3 unknown command; -4 a name over 31 characters.
int ParseRouteAction(const char* entry);
extern char ActionCommand[32];
extern char ActionName[32];
extern double ActionNum1;
extern double ActionNum2;
extern double ActionNum3;
extern double ActionNum4;

// EFFECT=name,TITLE=t,POINT=p,ACTIVE=0 or 1,DURATION=s
int ProcessEffectStmt(int contract, int stage);
// MESSAGE=name,TEXT=text to the line end
int ProcessMessageStmt(int contract, int stage);
// REQUIREMENT=option[,arguments]
int ProcessRequirementStmt(int contract, int stage);
// CAMPAIGN=file name
int ProcessCampaignStmt(int contract, int stage);
// BRIEFING=file name
int ProcessBriefingStmt(int contract, int stage);
// TIMED=MINMINUTES,minutes or TIMED=MAXMINUTES,minutes
int ProcessTimedStmt(int contract, int stage);

}  // namespace vt
