// Image definitions in DWG and DXF form.
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbRasterImageDefImpl.h"

namespace
{
const wchar_t kSubclass[] = L"AcDbRasterImageDef";

// A source file name read: a file filer updates the dependency list now, the
// other filers only the name. The name read is also the active name, looked
// for by its plain file name only.
void takeSourceFileName(OdDbRasterImageDef* pDef, OdDbRasterImageDefImpl* pImpl, OdDbFiler* pFiler,
                        const OdString& name)
{
  pImpl->m_fileDependency.setFileName(name, pDef->database(),
                                      pFiler->filerType() == OdDbFiler::kFileFiler);
  pImpl->m_activeFileName = name;
  pImpl->m_activeNameFromHost = false;
}
}  // namespace

OdResult OdDbRasterImageDef::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbObject::readDwgFields(pFiler);
  if (res != eOk) return res;
  OdDbRasterImageDefImpl* pImpl = OdDbRasterImageDefImpl::getImpl(this);
  pImpl->m_classVersion = pFiler->readInt32();
  pImpl->m_size = pFiler->readVector2d();
  takeSourceFileName(this, pImpl, pFiler, pFiler->readString());
  if (pFiler->filerType() == OdDbFiler::kUndoFiler) pImpl->m_activeFileName = pFiler->readString();
  pImpl->m_loaded = pFiler->readBool();
  pImpl->m_resolutionUnits = pFiler->readUInt8();
  pImpl->m_pixelSize = pFiler->readVector2d();
  return eOk;
}

void OdDbRasterImageDef::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbObject::writeDwgFields(pFiler);
  const OdDbRasterImageDefImpl* pImpl = OdDbRasterImageDefImpl::getImpl(this);
  pFiler->writeInt32(pImpl->m_classVersion);
  pFiler->writeVector2d(pImpl->m_size);
  pFiler->writeString(pImpl->m_fileDependency.fileName());
  if (pFiler->filerType() == OdDbFiler::kUndoFiler) pFiler->writeString(pImpl->m_activeFileName);
  pFiler->writeBool(pImpl->m_loaded);
  pFiler->writeUInt8(pImpl->m_resolutionUnits);
  pFiler->writeVector2d(pImpl->m_pixelSize);
  // A wblock takes the image dictionary along with the definition.
  if (pFiler->filerType() == OdDbFiler::kWblockCloneFiler)
    pFiler->addReference(ownerId(), OdDbDwgFiler::kHardPointerRef);
}

OdResult OdDbRasterImageDef::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbObject::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kSubclass))) return eOk;
  OdDbRasterImageDefImpl* pImpl = OdDbRasterImageDefImpl::getImpl(this);
  while (!pFiler->atEndOfSubclass())
  {
    switch (pFiler->nextGroupCode())
    {
      case 1:
        takeSourceFileName(this, pImpl, pFiler, pFiler->readString());
        break;
      case 10:
        pFiler->readVector2d(pImpl->m_size);
        break;
      case 11:
        pFiler->readVector2d(pImpl->m_pixelSize);
        break;
      case 90:
        pImpl->m_classVersion = pFiler->readInt32();
        break;
      case 280:
        pImpl->m_loaded = pFiler->readUInt8() != 0;
        break;
      case 281:
        pImpl->m_resolutionUnits = pFiler->readUInt8();
        break;
      default:
        break;
    }
  }
  return eOk;
}

void OdDbRasterImageDef::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbObject::writeDxfFields(pFiler);
  pFiler->writeSubclassMarker(OdString(kSubclass));
  pFiler->writeInt32(90, OdDbRasterImageDefImpl::getImpl(this)->m_classVersion);
  pFiler->writeString(1, sourceFileName());
  pFiler->writeVector2d(10, size());
  pFiler->writeVector2d(11, pixelSize());
  pFiler->writeInt8(280, OdInt8(OdDbRasterImageDefImpl::getImpl(this)->m_loaded ? 1 : 0));
  pFiler->writeInt8(281, OdInt8(resolutionUnits()));
}
