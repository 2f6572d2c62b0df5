// The compact point pair of lines in the DWG bit stream, for the database library's line records.
#include "DwgPointPair.h"

#include "Ge/OdGePoint3d.h"
#include "OdDwgStream.h"
#include "OdRxClass.h"

bool oddbDwgStreamPointPair(OdDbDwgFiler* pFiler, OdGePoint3d& start, OdGePoint3d& end, bool write)
{
  const OdRxClass* pStreamClass = OdDwgStream::classDesc();
  if (!pFiler || !pStreamClass || !pFiler->getRxClass() || !pFiler->getRxClass()->isDerivedFrom(pStreamClass))
    return false;
  OdDwgStream* pStream = static_cast<OdDwgStream*>(pFiler);
  if (write)
    pStream->writePointPair(start, end);
  else
    pStream->readPointPair(start, end);
  return true;
}
