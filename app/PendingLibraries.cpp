// Stand-ins for the libraries the program does not contain yet.
#include "PendingLibraries.h"

#include "MyServices.h"
#include "OdDbDatabase.h"
#include "OdError.h"
#include "OdRxSystemServices.h"

OdRxModule* pendingModuleEntry(const OdString& /*moduleName*/)
{
  return nullptr;
}

void pendingStartGraphicsSystem() {}

void pendingStopGraphicsSystem() {}

void pendingInitialiseRasterLibrary() {}

namespace
{
bool existsThrough(OdRxSystemServices& services, const OdString& name)
{
  return !name.isEmpty() && services.accessFile(name, 0);
}
}  // namespace

OdString pendingHostFindFile(OdRxSystemServices& services, const OdString& fileName, int hint)
{
  if (fileName.isEmpty())
    return OdString();
  OdString name = fileName;
  name.replace(L'\\', L'/');
  const int length = name.getLength();
  const bool hasExtension = length >= 4 && name.getAt(length - 4) == L'.';
  if (!hasExtension)
  {
    if (hint == 3)
      name += L".ttf";
    else if (hint == 2)
      name += L".shx";
  }
  if (name.getLength() >= 2 && name.getAt(1) == L':')
    name = name.mid(2);
  if (existsThrough(services, name))
    return name;
  const int slash = name.reverseFind(L'/');
  if (slash >= 0)
  {
    const OdString bare = name.mid(slash + 1);
    if (existsThrough(services, bare))
      return bare;
  }
  return OdString();
}

bool pendingDwfImporterAvailable()
{
  return false;
}

bool pendingDgnImporterAvailable()
{
  return false;
}

int pendingConvertToRaster(int /*formatCode*/)
{
  return -2000;
}

int pendingConvertToVector(int /*formatCode*/)
{
  return -2020;
}

bool pendingDwgWriterAvailable()
{
  return false;
}

int pendingPreprocessXrefs(const PendingDatabasePtr& /*database*/)
{
  return 0;
}
