// Layer records in DWG, DXF and R12 DXF form, and the readers' colour check.
#include <cwchar>
#include "../entities/base/DbEntityDxfLoadResolvers.h"

#include "DbAudit.h"
#include "DbLineWeights.h"
#include "DbTableRecordFiling.h"
#include "LinetypeDxfLoadResolver.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbLayerTableRecordImpl.h"
#include "OdDbLinetypeTable.h"
#include "OdDbLinetypeTableRecordImpl.h"
#include "OdDbSymbolTableImpl.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdResultMessages.h"
#include "RxObjectImpl.h"

namespace
{
const int kLastVersionWithStateBits = 21;
const int kFirstVersionWithMaterial = 26;
const int kFirstVersionWithExtraId = 30;
const int kFirstVersionWithTrueColorDxf = 24;
const int kFirstVersionWithPlotData = 22;
const wchar_t kRecordMarker[] = L"AcDbLayerTableRecord";

enum DwgStateBits : OdUInt16
{
  kDwgFrozen = 0x0001,
  kDwgOff = 0x0002,
  kDwgFrozenInNewViewports = 0x0004,
  kDwgLocked = 0x0008,
  kDwgPlottable = 0x0010,
  kDwgLineWeightShift = 5,
  kDwgLineWeightMask = 0x1F
};

OdDbLayerTableRecordImpl* layerImpl(const OdDbLayerTableRecord* pRecord)
{
  return OdDbLayerTableRecordImpl::getImpl(pRecord);
}

OdDbDatabase* filerDatabase(const OdDbFiler* pFiler, const OdDbObject* pObject)
{
  OdDbDatabase* pDb = pFiler->database();
  return pDb ? pDb : pObject->database();
}

// A name read from a file: layer "0" keeps its own name.
void takeNameFromFile(OdDbLayerTableRecordImpl* pImpl, const OdString& name)
{
  if (pImpl->isLayerZero() && name != OdString(L"0")) return;
  pImpl->setNameRaw(name);
}

// Group 62: the sign is the off state, the magnitude the colour index.
void readColorIndex(OdDbDxfFiler* pFiler, OdDbLayerTableRecord* pRecord)
{
  OdDbLayerTableRecordImpl* pImpl = layerImpl(pRecord);
  OdInt16 value = pFiler->readInt16();
  pImpl->m_off = (OdUInt16(value) & 0x8000) != 0;
  if (pImpl->m_off) value = OdInt16(-int(value));
  oddbCheckLayerColorIndex(value, pFiler, pRecord);
  pImpl->m_color.setColorIndex(value);
}
}  // namespace

void oddbCheckLayerColorIndex(OdInt16& index, OdDbFiler* pFiler, const OdDbObject* pRecord)
{
  if (index >= 1 && index <= 255) return;
  oddbReportReadProblem(pFiler, pRecord, odResultMessage(eMsgColorIndex, int(index)),
                        odResultMessage(eMsgNot1255), odResultMessage(eMsgSetToInt, 7));
  index = 7;
}

// DWG -------------------------------------------------------------------------------

OdResult OdDbLayerTableRecord::readDwgFields(OdDbDwgFiler* pFiler)
{
  const OdResult res = OdDbSymbolTableRecord::readDwgFields(pFiler);
  if (res != eOk) return res;
  OdDbLayerTableRecordImpl* pImpl = layerImpl(this);
  const int version = pFiler->dwgVersion();
  if (version <= kLastVersionWithStateBits)
  {
    pImpl->setFlag(OdDbLayerTableRecordImpl::kFrozen, pFiler->readBool());
    pImpl->m_off = pFiler->readBool();
    pImpl->setFlag(OdDbLayerTableRecordImpl::kFrozenInNewViewports, pFiler->readBool());
    pImpl->setFlag(OdDbLayerTableRecordImpl::kLocked, pFiler->readBool());
  }
  else
  {
    const OdUInt16 word = OdUInt16(pFiler->readInt16());
    pImpl->setFlag(OdDbLayerTableRecordImpl::kFrozen, (word & kDwgFrozen) != 0);
    pImpl->m_off = (word & kDwgOff) != 0;
    pImpl->setFlag(OdDbLayerTableRecordImpl::kFrozenInNewViewports,
                   (word & kDwgFrozenInNewViewports) != 0);
    pImpl->setFlag(OdDbLayerTableRecordImpl::kLocked, (word & kDwgLocked) != 0);
    pImpl->m_plottable = (word & kDwgPlottable) != 0;
    pImpl->m_lineWeightIndex = OdInt8((word >> kDwgLineWeightShift) & kDwgLineWeightMask);
    pImpl->m_plotStyleNameId = pFiler->readSoftPointerId();
  }
  pImpl->m_color.dwgIn(pFiler);
  if (pImpl->m_color.isByBlock()) pImpl->m_color.setColorIndex(7);
  if (version >= kFirstVersionWithMaterial) pImpl->m_materialId = pFiler->readSoftPointerId();
  OdDbObjectId linetypeId = pFiler->readSoftPointerId();
  if (linetypeId.isNull())
  {
    oddbReportReadProblem(
        pFiler, this, odResultMessage(eMsgLineTypeId, oddbIdToString(linetypeId).c_str()),
        odResultMessage(eMsgInvalid), odResultMessage(eMsgSetToDefaultLineType, L"ByLayer"));
    linetypeId = oddbLinetypeByLayerId(filerDatabase(pFiler, this));
  }
  pImpl->setLinetypeIdRaw(linetypeId);
  if (version >= kFirstVersionWithExtraId) pImpl->m_extraId = pFiler->readSoftPointerId();
  return eOk;
}

void OdDbLayerTableRecord::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  OdDbSymbolTableRecord::writeDwgFields(pFiler);
  OdDbLayerTableRecordImpl* pImpl = layerImpl(this);
  const int version = pFiler->dwgVersion();
  if (version <= kLastVersionWithStateBits)
  {
    pFiler->writeBool(pImpl->hasFlag(OdDbLayerTableRecordImpl::kFrozen));
    pFiler->writeBool(pImpl->m_off);
    pFiler->writeBool(pImpl->hasFlag(OdDbLayerTableRecordImpl::kFrozenInNewViewports));
    pFiler->writeBool(pImpl->hasFlag(OdDbLayerTableRecordImpl::kLocked));
  }
  else
  {
    // Files leave Defpoints unplotted; the other filers keep the state as it is.
    const bool bPlottable = pFiler->filerType() == OdDbFiler::kFileFiler ? pImpl->plottableForFile()
                                                                         : pImpl->m_plottable;
    OdUInt16 word = OdUInt16((OdUInt16(OdUInt8(pImpl->m_lineWeightIndex)) & kDwgLineWeightMask) << kDwgLineWeightShift);
    if (pImpl->hasFlag(OdDbLayerTableRecordImpl::kFrozen)) word |= kDwgFrozen;
    if (pImpl->m_off) word |= kDwgOff;
    if (pImpl->hasFlag(OdDbLayerTableRecordImpl::kFrozenInNewViewports))
      word |= kDwgFrozenInNewViewports;
    if (pImpl->hasFlag(OdDbLayerTableRecordImpl::kLocked)) word |= kDwgLocked;
    if (bPlottable) word |= kDwgPlottable;
    pFiler->writeInt16(OdInt16(word));
    pFiler->writeHardPointerId(pImpl->plotStyleNameId());
  }
  pImpl->m_color.dwgOut(pFiler);
  if (version >= kFirstVersionWithMaterial) pFiler->writeHardPointerId(pImpl->materialId());
  pFiler->writeHardPointerId(pImpl->linetypeId());
  if (version >= kFirstVersionWithExtraId) pFiler->writeHardPointerId(pImpl->m_extraId);
}

// DXF -------------------------------------------------------------------------------

OdResult OdDbLayerTableRecord::readDxfFields(OdDbDxfFiler* pFiler)
{
  const OdResult res = OdDbSymbolTableRecord::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kRecordMarker))) return eOk;
  OdDbLayerTableRecordImpl* pImpl = layerImpl(this);
  while (!pFiler->atEndOfSubclass())
  {
    switch (pFiler->nextGroupCode())
    {
      case 2:
        takeNameFromFile(pImpl, pFiler->readString());
        break;
      case 6:
      {
        const OdString name = pFiler->readString();
        OdDbDatabase* pDb = filerDatabase(pFiler, this);
        OdDbObjectPtr pTable =
            pDb ? OdDbDatabaseImpl::getImpl(pDb)->m_linetypeTableId.openObject(kOpenForRead)
                : OdDbObjectPtr();
        if (!pTable.isNull())
        {
          if (!oddbIsKindOf(pTable, OdDbLinetypeTable::classDesc()))
            throw OdError_NotThatKindOfClass(pTable->getRxClass(), OdDbLinetypeTable::classDesc());
          pImpl->setLinetypeIdRaw(
              static_cast<OdDbLinetypeTable*>(pTable.get())->getRecordId(name, false));
        }
        else
        {
          OdSmartPtr<LinetypeDxfLoadResolver> pResolver(
              new OdRxObjectImpl<LinetypeDxfLoadResolver>(objectId(), name), kOdRxObjAttach);
          oddbQueueOnDxfLoaderOnly(pResolver, pFiler);
        }
        break;
      }
      case 62:
        readColorIndex(pFiler, this);
        break;
      case 70:
        pImpl->setFlags(OdUInt8(pFiler->readInt16() & 0xFF));
        break;
      case 290:
        pImpl->m_plottable = pFiler->readBool();
        break;
      case 347:
        pImpl->m_materialId = pFiler->readObjectId();
        break;
      case 348:
        pImpl->m_extraId = pFiler->readObjectId();
        break;
      case 370:
      {
        // A weight of no index (damage) leaves the layer at the default.
        const int index = oddbLineWeightIndex(pFiler->readInt16());
        pImpl->m_lineWeightIndex =
            index >= 0 ? OdInt8(index) : OdDbLayerTableRecordImpl::kDefaultLineWeightIndex;
        break;
      }
      case 390:
        pImpl->m_plotStyleNameId = pFiler->readObjectId();
        break;
      case 420:
        pFiler->pushBackItem();
        pImpl->m_color.dxfIn(pFiler, 0);
        break;
      default:
        break;
    }
  }
  return eOk;
}

void OdDbLayerTableRecord::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  OdDbSymbolTableRecord::writeDxfFields(pFiler);
  OdDbLayerTableRecordImpl* pImpl = layerImpl(this);
  const int version = pFiler->dwgVersion();
  pFiler->writeInt16(62, pImpl->signedColorIndex(true));
  if (version >= kFirstVersionWithTrueColorDxf &&
      pImpl->m_color.colorMethod() == OdCmEntityColor::kByColor)
  {
    pFiler->writeInt32(420, OdInt32(pImpl->m_color.color() & 0xFFFFFF));
    if (!pImpl->m_color.colorName().isEmpty())
      pFiler->writeString(430, pImpl->m_color.namesToKey());
  }
  pFiler->writeString(6, oddbGetSymbolRecordName(pImpl->linetypeId()));
  if (version < kFirstVersionWithPlotData) return;
  const bool bPlottable = pImpl->plottableForFile();
  if (pFiler->filerType() == OdDbFiler::kBagFiler || !bPlottable || pFiler->includesDefaultValues())
    pFiler->writeBool(290, bPlottable);
  pFiler->writeInt16(370, OdInt16(oddbLineWeightFromIndex(OdUInt8(pImpl->m_lineWeightIndex))));
  pFiler->writeObjectId(390, pImpl->plotStyleNameId());
  if (version >= kFirstVersionWithMaterial) pFiler->writeObjectId(347, pImpl->materialId());
  if (version >= kFirstVersionWithExtraId) pFiler->writeObjectId(348, pImpl->m_extraId);
}

OdResult OdDbLayerTableRecord::readDxfFieldsR12(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  OdDbLayerTableRecordImpl* pImpl = layerImpl(this);
  while (!pFiler->atEndOfObject() && !pFiler->atExtendedData())
  {
    switch (pFiler->nextGroupCode())
    {
      case 2:
        takeNameFromFile(pImpl, pFiler->readString());
        break;
      case 6:
      {
        const OdString name = pFiler->readString();
        OdDbObjectId linetypeId;
        if (OdDbDatabase* pDb = pFiler->database())
        {
          OdDbObjectPtr pTable =
              OdDbDatabaseImpl::getImpl(pDb)->m_linetypeTableId.openObjectOrThrow(kOpenForRead);
          if (!oddbIsKindOf(pTable, OdDbSymbolTable::classDesc()))
            throw OdError_NotThatKindOfClass(pTable->getRxClass(), OdDbSymbolTable::classDesc());
          linetypeId = static_cast<OdDbSymbolTable*>(pTable.get())->getRecordId(name, false);
        }
        pImpl->setLinetypeIdRaw(linetypeId);
        break;
      }
      case 62:
        readColorIndex(pFiler, this);
        break;
      case 70:
        pImpl->setFlags(OdUInt8(pFiler->readInt16() & 0xFF));
        break;
      default:
        break;
    }
  }
  return eOk;
}

void OdDbLayerTableRecord::writeDxfFieldsR12(OdDbDxfFiler* pFiler) const
{
  OdDbSymbolTableRecord::writeDxfFieldsR12(pFiler);
  OdDbLayerTableRecordImpl* pImpl = layerImpl(this);
  pFiler->writeInt16(62, pImpl->signedColorIndex(true));
  pFiler->writeString(6, oddbGetSymbolRecordName(pImpl->linetypeId()));
}
