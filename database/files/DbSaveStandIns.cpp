// Stand-ins of a save for the DWG file writers and the thumbnail rendering.
#include "DbSaveStandIns.h"

#include "OdError.h"

void oddbWriteDwgFile(OdDbDatabase*, OdStreamBuf*, int, OdDbPreviewImage*)
{
  throw OdError(eNotImplementedYet);
}

bool oddbRenderThumbnail(OdDbDatabase*, OdDbPreviewImage&)
{
  return false;
}

bool oddbHoldsSourcePageMap(const OdDbDatabase*)
{
  return false;
}
