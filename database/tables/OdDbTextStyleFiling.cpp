// Text style records in DWG, DXF and R12 DXF form.
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbTextStyleTableRecordImpl.h"

namespace
{
const wchar_t kRecordMarker[] = L"AcDbTextStyleTableRecord";

OdDbTextStyleTableRecordImpl* tsImpl(const OdDbTextStyleTableRecord* pRecord)
{
  return OdDbTextStyleTableRecordImpl::getImpl(pRecord);
}

// One group of the record's own section (DXF and R12 DXF alike).
void readGroup(OdDbDxfFiler* pFiler, OdDbTextStyleTableRecord* pRecord,
               OdDbTextStyleTableRecordImpl* pImpl, int code)
{
  switch (code)
  {
    case 2:
      pImpl->setNameRaw(pFiler->readString());
      break;
    case 3:
      pRecord->setFileName(pFiler->readString());
      break;
    case 4:
      pRecord->setBigFontFileName(pFiler->readString());
      break;
    case 40:
      pImpl->OdGiTextStyle::setTextSize(pFiler->readDouble());
      break;
    case 41:
      pImpl->OdGiTextStyle::setXScale(pFiler->readDouble());
      break;
    case 42:
      pImpl->m_priorSize = pFiler->readDouble();
      break;
    case 50:
      pImpl->OdGiTextStyle::setObliquingAngle(pFiler->readAngle());
      break;
    case 70:
      pImpl->setFlags(OdUInt8(pFiler->readInt16() & 0xFF));
      break;
    case 71:
      pImpl->setGenerationFlags(pFiler->readInt16());
      break;
    default:
      break;
  }
}

void writeOwnGroups(OdDbDxfFiler* pFiler, const OdDbTextStyleTableRecordImpl* pImpl)
{
  pFiler->writeDouble(40, pImpl->OdGiTextStyle::textSize());
  pFiler->writeDouble(41, pImpl->OdGiTextStyle::xScale());
  pFiler->writeAngle(50, pImpl->OdGiTextStyle::obliquingAngle());
  pFiler->writeInt16(71, OdInt16(pImpl->generationFlags()));
  pFiler->writeDouble(42, pImpl->m_priorSize);
  pFiler->writeString(3, pImpl->OdGiTextStyle::fileName());
  pFiler->writeString(4, pImpl->OdGiTextStyle::bigFontFileName());
}
}  // namespace

// DWG -------------------------------------------------------------------------------

OdResult OdDbTextStyleTableRecord::readDwgFields(OdDbDwgFiler* pFiler)
{
  const OdResult res = OdDbSymbolTableRecord::readDwgFields(pFiler);
  if (res != eOk) return res;
  OdDbTextStyleTableRecordImpl* pImpl = tsImpl(this);
  pImpl->setShapeFileStyle(pFiler->readBool());
  pImpl->setVertical(pFiler->readBool());
  pImpl->OdGiTextStyle::setTextSize(pFiler->readDouble());
  pImpl->OdGiTextStyle::setXScale(pFiler->readDouble());
  pImpl->OdGiTextStyle::setObliquingAngle(pFiler->readDouble());
  pImpl->setGenerationFlags(pFiler->readUInt8());
  pImpl->m_priorSize = pFiler->readDouble();
  pImpl->OdGiTextStyle::setFileName(pFiler->readString());
  pImpl->OdGiTextStyle::setBigFontFileName(pFiler->readString());
  if (pFiler->filerType() != OdDbFiler::kFileFiler)
  {
    const OdUInt32 word = OdUInt32(pFiler->readInt32());
    pImpl->setTypefaceAndWord(pFiler->readString(), word);
    return eOk;
  }
  // Files carry the TrueType description in the "ACAD" extended data, which
  // follows the fields: the load conversion takes it from there.
  pImpl->setTypefaceAndWord(OdString(), 0);
  return eOk;
}

OdResult OdDbTextStyleTableRecordImpl::upgradeAfterLoad(OdDbObject* pObject, int saveType,
                                                        int version, OdAuditInfo* pAuditInfo)
{
  const OdResult res =
      OdDbSymbolTableRecordImpl::upgradeAfterLoad(pObject, saveType, version, pAuditInfo);
  if (res != eOk) return res;
  readFontXData(pObject);
  setDependency(m_fontDependency, fontDependencyName());
  setDependency(m_bigFontDependency, bigFontDependencyName());
  return eOk;
}

void OdDbTextStyleTableRecord::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  OdDbSymbolTableRecord::writeDwgFields(pFiler);
  const OdDbTextStyleTableRecordImpl* pImpl = tsImpl(this);
  pFiler->writeBool(pImpl->isShapeFileStyle());
  pFiler->writeBool(pImpl->OdGiTextStyle::isVertical());
  pFiler->writeDouble(pImpl->OdGiTextStyle::textSize());
  pFiler->writeDouble(pImpl->OdGiTextStyle::xScale());
  pFiler->writeDouble(pImpl->OdGiTextStyle::obliquingAngle());
  pFiler->writeUInt8(pImpl->generationFlags());
  pFiler->writeDouble(pImpl->m_priorSize);
  pFiler->writeString(pImpl->OdGiTextStyle::fileName());
  pFiler->writeString(pImpl->OdGiTextStyle::bigFontFileName());
  if (pFiler->filerType() == OdDbFiler::kFileFiler) return;
  pFiler->writeInt32(OdInt32(pImpl->fontWord()));
  pFiler->writeString(pImpl->typefaceName());
}

// DXF -------------------------------------------------------------------------------

OdResult OdDbTextStyleTableRecord::dxfIn(OdDbDxfFiler* pFiler)
{
  const OdResult res = OdDbSymbolTableRecord::dxfIn(pFiler);
  if (pFiler->filerType() == OdDbFiler::kFileFiler) tsImpl(this)->readFontXData(this);
  return res;
}

OdResult OdDbTextStyleTableRecord::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbSymbolTableRecord::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kRecordMarker))) return eOk;
  OdDbTextStyleTableRecordImpl* pImpl = tsImpl(this);
  while (!pFiler->atEndOfSubclass()) readGroup(pFiler, this, pImpl, pFiler->nextGroupCode());
  return eOk;
}

void OdDbTextStyleTableRecord::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  OdDbSymbolTableRecord::writeDxfFields(pFiler);
  writeOwnGroups(pFiler, tsImpl(this));
}

OdResult OdDbTextStyleTableRecord::readDxfFieldsR12(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  OdDbTextStyleTableRecordImpl* pImpl = tsImpl(this);
  while (!pFiler->atEndOfObject() && !pFiler->atExtendedData())
    readGroup(pFiler, this, pImpl, pFiler->nextGroupCode());
  return eOk;
}

void OdDbTextStyleTableRecord::writeDxfFieldsR12(OdDbDxfFiler* pFiler) const
{
  OdDbSymbolTableRecord::writeDxfFieldsR12(pFiler);
  writeOwnGroups(pFiler, tsImpl(this));
}
