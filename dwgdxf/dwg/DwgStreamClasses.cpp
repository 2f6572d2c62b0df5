// Registration of the DWG stream and DXF filer classes for the database module's start.
#include "DwgStreamClasses.h"

#include "DbCreateLoader.h"
#include "DbLoaderCreationHook.h"
#include "DbDxfOutputHook.h"
#include "../dxf/DxfFileOutput.h"
#include "../dxf/DxfResolverQueue.h"
#include "../../database/entities/base/DbEntityDxfLoadResolvers.h"
#include "../../database/entities/base/DbEntityBaseHelpers.h"
#include "../../database/entities/curves/DbCurveKindsSupport.h"
#include "DwgStreamCompactValues.h"
#include "DbDwgCompactValues.h"

#include "OdDbAsciiDxfFilerImpl.h"
#include "OdDbBinaryDxfFilerImpl.h"
#include "OdDbDxfLoader.h"
#include "OdDbDxfWriter.h"
#include "OdDwgFileSplitStream.h"
#include "OdDwgFileStream.h"
#include "OdDwgR21FileSplitStream.h"
#include "OdDwgStream.h"
#include "OdError.h"

namespace
{
struct ClassEntry
{
  void (*registerClass)();
  void (*unregisterClass)();
};

const ClassEntry kStreamClasses[] = {
    {&OdDwgStream::registerClass, &OdDwgStream::unregisterClass},
    {&OdDwgFileStream::registerClass, &OdDwgFileStream::unregisterClass},
    {&OdDwgFileSplitStream::registerClass, &OdDwgFileSplitStream::unregisterClass},
    {&OdDwgR21FileSplitStream::registerClass, &OdDwgR21FileSplitStream::unregisterClass},
    {&OdDbAsciiDxfFilerImpl::registerClass, &OdDbAsciiDxfFilerImpl::unregisterClass},
    {&OdDbBinaryDxfFilerImpl::registerClass, &OdDbBinaryDxfFilerImpl::unregisterClass},
    {&OdDbDxfLoader::registerClass, &OdDbDxfLoader::unregisterClass},
    {&OdDbDxfWriter::registerClass, &OdDbDxfWriter::unregisterClass}};
}  // namespace

namespace
{
bool writeRelativeSoftPointer(OdDbDwgFiler* pFiler, const OdDbObjectId& baseId, const OdDbObjectId& targetId)
{
  OdDwgFileSplitStream* pSplit = dynamic_cast<OdDwgFileSplitStream*>(pFiler);
  if (!pSplit) return false;
  pSplit->writeRelativeSoftPointer(baseId, targetId);
  return true;
}
}  // namespace

void oddbRegisterDwgStreamClasses()
{
  const size_t count = sizeof(kStreamClasses) / sizeof(kStreamClasses[0]);
  size_t done = 0;
  try
  {
    for (; done < count; ++done) kStreamClasses[done].registerClass();
    oddbSetLoaderCreation(&oddbCreateLoader);
    oddbSetDxfOutput(&oddbWriteDxfStream);
    oddbSetDxfResolverQueue(&oddbQueueOnDxfLoader);
    oddbSetRelativePointerWriter(&writeRelativeSoftPointer);
    oddbSetDwgCompactValues(oddbDwgStreamCompactValues());
  }
  catch (...)
  {
    // The caller undoes whole steps only: what this step did is undone here.
    while (done > 0)
    {
      try
      {
        kStreamClasses[--done].unregisterClass();
      }
      catch (const OdError&)
      {
      }
    }
    throw;
  }
}

void oddbUnregisterDwgStreamClasses()
{
  oddbSetDwgCompactValues(nullptr);
  oddbSetRelativePointerWriter(nullptr);
  oddbSetDxfResolverQueue(nullptr);
  oddbSetDxfOutput(nullptr);
  oddbSetLoaderCreation(nullptr);
  OdDbDxfWriter::unregisterClass();
  OdDbDxfLoader::unregisterClass();
  OdDbBinaryDxfFilerImpl::unregisterClass();
  OdDbAsciiDxfFilerImpl::unregisterClass();
  OdDwgStream::unregisterClass();
  OdDwgFileStream::unregisterClass();
  OdDwgR21FileSplitStream::unregisterClass();
  OdDwgFileSplitStream::unregisterClass();
}
