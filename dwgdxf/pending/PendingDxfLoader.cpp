// Stand-in for the DXF loader until it is built: it keeps its filer; every
// read throws.
#include "OdDbDxfLoader.h"

#include "OdDbCommonDxfFilerImpl.h"
#include "OdDbObject.h"
#include "OdError.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbDxfLoader, OdDbFilerController)

struct OdDbDxfLoader::Impl
{
  OdSmartPtr<OdDbCommonDxfFilerImpl> pFiler;
};

OdDbDxfLoader::OdDbDxfLoader(OdDbDxfFiler* pFiler) : m_pImpl(new Impl)
{
  if (pFiler) setFiler(pFiler);
}
OdDbDxfLoader::~OdDbDxfLoader()
{
  delete m_pImpl;
}
void OdDbDxfLoader::setFiler(OdRxObject* pFiler)
{
  m_pImpl->pFiler = OdSmartPtr<OdDbCommonDxfFilerImpl>(pFiler);
  m_pImpl->pFiler->setController(this);
}
OdDbCommonDxfFilerImpl* OdDbDxfLoader::filer() const { return m_pImpl->pFiler.get(); }
OdRxObjectPtr OdDbDxfLoader::loadObject() { throw OdError(eNotImplementedYet); }
void OdDbDxfLoader::readContents(OdDbPreviewImage&) { throw OdError(eNotImplementedYet); }
void OdDbDxfLoader::loadObjects() { throw OdError(eNotImplementedYet); }
bool OdDbDxfLoader::supportsPartialLoad() const { return false; }
