// What the style references of implementations ask of their database.
#include "DimStyleRef.h"
#include "PlotStyleRef.h"
#include "OdDbLinetypeTableRecordImpl.h"

OdDbObjectId oddbLinetypeByLayerIdOf(OdDbDatabase* pDb)
{
  return oddbLinetypeByLayerId(pDb);
}

void oddbAuditDimStyleReference(OdDbObjectImpl*, OdDbObjectId&, OdAuditInfo*)
{
  // Dimension style records and the first-dimension-style lookup are not part
  // of this library yet.
}
