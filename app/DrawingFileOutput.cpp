// Writing the converter's drawing to a DWG or DXF file.
#include "DrawingFileOutput.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "CommonRoutines.h"
#include "MyServices.h"
#include "OdDbDatabase.h"
#include "OdError.h"
#include "OdRxSystemServices.h"
#include "OdStreamBuf.h"
#include "PendingLibraries.h"

namespace
{
// Share mode of the output: others may read it while it is written.
const OdUInt32 kOutputShareMode = 16;

// A name beside the target that no other run uses.
std::string scratchNameFor(const std::string& target)
{
  return target + ".cx2019-" + std::to_string(::getpid()) + ".part";
}
}  // namespace

void saveDrawingFile(OdDbDatabase* pDb, const OdString& fileName, int fileType, int version,
                     bool saveThumbnail, int precision)
{
  if (!pDb) throw OdError(eNullObjectPointer);
  if (fileType == 0 && !pendingDwgWriterAvailable()) throw OdError(eNotImplementedYet);

  const std::string target = toFileSystemName(fileName);
  const std::string scratch = scratchNameFor(target);
  try
  {
    OdStreamBufPtr pFile = g_services.createFile(fromUtf8(scratch), OdFile::kRead | OdFile::kWrite,
                                                 kOutputShareMode, OdFile::kCreateAlways);
    // Save type: 0 DWG, 1 ASCII DXF.
    pDb->writeFile(pFile.get(), fileType == 0 ? 0 : 1, version, saveThumbnail, precision);
  }
  catch (...)
  {
    std::remove(scratch.c_str());
    throw;
  }
  if (std::rename(scratch.c_str(), target.c_str()) != 0)
  {
    std::remove(scratch.c_str());
    throw OdError_CantOpenFile(fileName);
  }
}
