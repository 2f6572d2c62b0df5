// The system variables of the active view, viewport and layout, of the file,
// the user and the clock, the frame switches and the visual styles.
#include "DbSysVarRegistryImpl.h"

void oddbBuildContextSysVarRegistry()
{
  // None of these variables has its callbacks yet.
}
