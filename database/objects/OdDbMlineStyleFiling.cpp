// Multiline styles in DWG and DXF form.
#include "DbAudit.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbLinetypeTable.h"
#include "OdDbMlineStyleImpl.h"
#include "OdDbSymbolTableRecord.h"
#include "OdError.h"

namespace
{
const wchar_t kSubclass[] = L"AcDbMlineStyle";
// The DWG element count is one byte.
const unsigned kMaxDwgFileElements = 255;
// The DXF element count is a 16-bit group.
const unsigned kMaxDxfElements = 32767;
// The last file version whose DWG data carries linetype indexes.
const int kLastLinetypeIndexVersion = 31;

bool filesLinetypeIndexes(const OdDbDwgFiler* pFiler)
{
  return pFiler->filerType() == OdDbFiler::kFileFiler &&
         pFiler->dwgVersion() <= kLastLinetypeIndexVersion;
}

OdDbLinetypeTablePtr linetypeTable(OdDbDatabase* pDb)
{
  if (!pDb) return OdDbLinetypeTablePtr();
  OdDbObjectPtr pTable = pDb->getLinetypeTableId().openObject(kOpenForRead);
  return OdDbLinetypeTablePtr(dynamic_cast<OdDbLinetypeTable*>(pTable.get()));
}

OdDbObjectId continuousId(OdDbDatabase* pDb)
{
  if (!pDb || pDb->getLinetypeTableId().isNull()) return OdDbObjectId();
  try
  {
    return pDb->getLinetypeContinuousId();
  }
  catch (const OdError&)
  {
    return OdDbObjectId();
  }
}

// The name written for an element's linetype.
OdString linetypeName(OdDbDatabase* pDb, const OdDbObjectId& id)
{
  const OdDbObjectId byLayer = OdDbMlineStyleImpl::reservedLinetype(pDb, true);
  if (!byLayer.isNull() && id == byLayer) return OdString(L"BYLAYER");
  const OdDbObjectId byBlock = OdDbMlineStyleImpl::reservedLinetype(pDb, false);
  if (!byBlock.isNull() && id == byBlock) return OdString(L"BYBLOCK");
  OdDbSymbolTableRecordPtr pRecord = OdDbSymbolTableRecordPtr(id.openObject(kOpenForRead));
  return pRecord.isNull() ? OdString() : pRecord->name();
}
}  // namespace

// DWG ---------------------------------------------------------------------------------------

OdResult OdDbMlineStyle::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbObject::readDwgFields(pFiler);
  if (res != eOk) return res;
  OdDbMlineStyleImpl* pImpl = OdDbMlineStyleImpl::getImpl(this);
  pImpl->m_name = pFiler->readString();
  pImpl->m_description = pFiler->readString();
  pImpl->m_flags = OdDbMlineStyleImpl::flagsFromDwg(OdUInt16(pFiler->readInt16()));
  pImpl->m_fillColor.dwgIn(pFiler);
  pImpl->m_startAngle = pFiler->readDouble();
  pImpl->m_endAngle = pFiler->readDouble();
  const bool bFile = pFiler->filerType() == OdDbFiler::kFileFiler;
  unsigned count = pFiler->readUInt8();
  // Other filers follow a full byte with the whole count, so that undo and
  // copies keep every element.
  if (!bFile && count == kMaxDwgFileElements)
  {
    const OdInt32 whole = pFiler->readInt32();
    if (whole < OdInt32(kMaxDwgFileElements)) throw OdError(eObjectImproperlyRead);
    count = unsigned(whole);
  }
  pImpl->m_elements.clear();
  const bool bIndexes = filesLinetypeIndexes(pFiler);
  OdDbDatabase* pDb = pFiler->database();
  OdDbLinetypeTablePtr pLinetypes;
  OdDbObjectId continuous;
  if (bIndexes && count)
  {
    pLinetypes = linetypeTable(pDb);
    continuous = continuousId(pDb);
  }
  for (unsigned i = 0; i < count; ++i)
  {
    OdDbMlineStyleElement element;
    element.m_offset = pFiler->readDouble();
    element.m_color.dwgIn(pFiler);
    if (bIndexes)
    {
      const OdInt16 index = pFiler->readInt16();
      element.m_linetypeId =
          pLinetypes.isNull() ? continuous : pLinetypes->getRecordIdAtIndex(index, continuous);
    }
    else
      element.m_linetypeId = pFiler->readSoftPointerId();
    pImpl->m_elements.append(element);
  }
  return eOk;
}

void OdDbMlineStyle::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertOpenForRead();
  OdDbObject::writeDwgFields(pFiler);
  const OdDbMlineStyleImpl* pImpl = OdDbMlineStyleImpl::getImpl(this);
  pFiler->writeString(pImpl->m_name);
  pFiler->writeString(pImpl->m_description);
  pFiler->writeInt16(OdInt16(OdDbMlineStyleImpl::flagsToDwg(pImpl->m_flags)));
  pImpl->m_fillColor.dwgOut(pFiler);
  pFiler->writeDouble(pImpl->m_startAngle);
  pFiler->writeDouble(pImpl->m_endAngle);
  // A file holds at most 255 elements; more would leave the count and the
  // elements out of step and the rest of the object unreadable.
  const bool bFile = pFiler->filerType() == OdDbFiler::kFileFiler;
  unsigned count = pImpl->m_elements.length();
  if (bFile && count > kMaxDwgFileElements) count = kMaxDwgFileElements;
  if (count >= kMaxDwgFileElements)
  {
    pFiler->writeUInt8(OdUInt8(kMaxDwgFileElements));
    if (!bFile) pFiler->writeInt32(OdInt32(count));
  }
  else
    pFiler->writeUInt8(OdUInt8(count));
  const bool bIndexes = filesLinetypeIndexes(pFiler);
  OdDbLinetypeTablePtr pLinetypes;
  if (bIndexes && count)
  {
    pLinetypes = linetypeTable(pFiler->database());
    if (pLinetypes.isNull()) throw OdError(eNoDatabase);
  }
  for (unsigned i = 0; i < count; ++i)
  {
    const OdDbMlineStyleElement& element = pImpl->m_elements[i];
    pFiler->writeDouble(element.m_offset);
    element.m_color.dwgOut(pFiler);
    if (bIndexes)
      pFiler->writeInt16(pLinetypes->getIndexOfRecordId(element.m_linetypeId));
    else
      pFiler->writeHardPointerId(element.m_linetypeId);
  }
}

// DXF ---------------------------------------------------------------------------------------

void OdDbMlineStyleImpl::dxfOutFields(OdDbDxfFiler* pFiler) const
{
  pFiler->writeStringChars(2, m_name);
  pFiler->writeInt16(70, OdInt16(m_flags));
  pFiler->writeString(3, m_description);
  m_fillColor.dxfOut(pFiler, 0);
  pFiler->writeAngle(51, m_startAngle);
  pFiler->writeAngle(52, m_endAngle);
  const unsigned count =
      m_elements.length() > kMaxDxfElements ? kMaxDxfElements : m_elements.length();
  pFiler->writeInt16(71, OdInt16(count));
  OdDbDatabase* pDb = pFiler->database();
  for (unsigned i = 0; i < count; ++i)
  {
    const OdDbMlineStyleElement& element = m_elements[i];
    pFiler->writeDouble(49, element.m_offset);
    element.m_color.dxfOut(pFiler, 0);
    pFiler->writeStringChars(6, linetypeName(pDb, element.m_linetypeId));
  }
}

void OdDbMlineStyleImpl::dxfInFields(OdDbDxfFiler* pFiler, OdDbMlineStyle* pStyle)
{
  while (!pFiler->atEndOfSubclass())
  {
    switch (pFiler->nextGroupCode())
    {
      case 2:
        m_name = pFiler->readString();
        m_name.trimLeft();
        fixName(pStyle, pFiler->auditInfo());
        break;
      case 3:
        m_description = pFiler->readString();
        break;
      case 51:
        m_startAngle = pFiler->readAngle();
        break;
      case 52:
        m_endAngle = pFiler->readAngle();
        break;
      case 62:
        pFiler->pushBackItem();
        m_fillColor.dxfIn(pFiler, 0);
        break;
      case 70:
        m_flags = OdUInt16(pFiler->readInt16());
        break;
      case 71:
      {
        const int count = pFiler->readInt16();
        OdDbDatabase* pDb = pFiler->database();
        OdDbLinetypeTablePtr pLinetypes = linetypeTable(pDb);
        // The element groups are taken by position; a count larger than what
        // the subclass holds stops at its end instead of reading on into
        // what follows.
        for (int i = 0; i < count && !pFiler->atEndOfSubclass(); ++i)
        {
          OdDbMlineStyleElement element;
          pFiler->nextGroupCode();
          element.m_offset = pFiler->readDouble();
          if (!pFiler->atEndOfSubclass()) element.m_color.dxfIn(pFiler, 0);
          if (!pFiler->atEndOfSubclass())
          {
            pFiler->nextGroupCode();
            const OdString name = pFiler->readString();
            if (!pLinetypes.isNull())
            {
              element.m_linetypeId = pLinetypes->getRecordId(name);
              if (element.m_linetypeId.isNull())
                element.m_linetypeId = pLinetypes->getRecordId(OdString(L"CONTINUOUS"));
            }
          }
          m_elements.append(element);
        }
        break;
      }
      default:
        break;
    }
  }
}

OdResult OdDbMlineStyle::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbObject::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kSubclass))) return eOk;
  OdDbMlineStyleImpl::getImpl(this)->dxfInFields(pFiler, this);
  return eOk;
}

void OdDbMlineStyle::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertOpenForRead();
  OdDbObject::writeDxfFields(pFiler);
  pFiler->writeSubclassMarker(OdString(kSubclass));
  OdDbMlineStyleImpl::getImpl(this)->dxfOutFields(pFiler);
}
