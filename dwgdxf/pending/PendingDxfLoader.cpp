// Stand-in for the DXF loader until it is built: every read throws.
#include "OdDbDxfLoader.h"

#include "OdDbCommonDxfFilerImpl.h"
#include "OdDbObject.h"
#include "OdError.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbDxfLoader, OdDbFilerController)

OdDbDxfLoader::OdDbDxfLoader(OdDbDxfFiler* /*pFiler*/) {}
OdDbDxfLoader::~OdDbDxfLoader() = default;
OdRxObjectPtr OdDbDxfLoader::loadObject() { throw OdError(eNotImplementedYet); }
void OdDbDxfLoader::readContents(OdDbPreviewImage&) { throw OdError(eNotImplementedYet); }
void OdDbDxfLoader::loadObjects() { throw OdError(eNotImplementedYet); }
bool OdDbDxfLoader::supportsPartialLoad() const { return false; }
OdDbCommonDxfFilerImpl* OdDbDxfLoader::filer() const { return nullptr; }
