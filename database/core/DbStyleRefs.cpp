// What the style references of implementations ask of their database.
#include "DimStyleRef.h"
#include "PlotStyleRef.h"

OdDbObjectId oddbLinetypeByLayerIdOf(OdDbDatabase*)
{
  // The linetype table with its "ByLayer" record is not part of this library yet.
  return OdDbObjectId();
}

void oddbAuditDimStyleReference(OdDbObjectImpl*, OdDbObjectId&, OdAuditInfo*)
{
  // Dimension style records and the first-dimension-style lookup are not part
  // of this library yet.
}
