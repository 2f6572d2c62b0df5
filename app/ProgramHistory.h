// The program's release history, printed on request ("-HIS").
#ifndef CX_PROGRAMHISTORY_H
#define CX_PROGRAMHISTORY_H

// Number of release entries printed by printProgramHistory.
constexpr int kProgramHistoryEntryCount = 102;

// Prints the title line and the release entries, newest first, two lines each,
// to standard output. Changes no setting.
void printProgramHistory();

#endif  // CX_PROGRAMHISTORY_H
