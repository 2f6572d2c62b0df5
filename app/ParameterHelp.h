// The built-in reference of the command-line options, printed for "-?".
#ifndef CX_PARAMETERHELP_H
#define CX_PARAMETERHELP_H

#include <string>

// One row of the help table. A section head has an empty keyword; a row that
// continues the description above has a keyword of one or two spaces. The
// marker is "*R " on rows that concern raster output and three spaces otherwise.
struct ParameterHelpRow
{
  std::string keyword;
  std::string marker;
  std::string description;
};

// Number of rows of g_parameterHelpTable; its last row is the "Z" row.
constexpr int kParameterHelpRowCount = 235;

// The help table, in printing order. Never changed at run time.
extern const ParameterHelpRow g_parameterHelpTable[kParameterHelpRowCount];

// Prints the whole table to standard output in aligned columns (every line end
// flushes). Returns 0.
int printParameterHelp();

#endif  // CX_PARAMETERHELP_H
