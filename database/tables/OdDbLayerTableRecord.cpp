// Layer records: states, colour, line weight, the linetype, material and
// plot style references, transparency and description kept in extended
// data, the reconciled mark, hiding, naming and erasing.
#include "OdDbLayerTableRecord.h"

#include <cwchar>

#include "DbBuiltInClassMembers.h"
#include "DbLineWeights.h"
#include "DbSymbolTableXData.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryWithDefault.h"
#include "OdDbLayerTable.h"
#include "OdDbLayerTableRecordImpl.h"
#include "OdDbLinetypeTableRecordImpl.h"
#include "OdDbPlaceHolder.h"
#include "OdDbSymbolTableImpl.h"
#include "OdDbXDataSymbolTables.h"
#include "OdDbXrecord.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdObjectWithImpl.h"
#include "OdResBuf.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbLayerTableRecord, OdDbSymbolTableRecord, 51)

namespace
{
const wchar_t kTransparencyApp[] = L"AcCmTransparency";
const wchar_t kDescriptionApp[] = L"AcAecLayerStandard";
const wchar_t kReconciledXrecord[] = L"ADSK_XREC_LAYER_RECONCILED";

OdDbLayerTableRecordImpl* layerImpl(const OdDbLayerTableRecord* pRecord)
{
  return OdDbLayerTableRecordImpl::getImpl(pRecord);
}

OdDbObjectId registerApp(OdDbDatabase* pDb, const wchar_t* name)
{
  return oddbSymbolTableXDataHook()->addRegApp(pDb, OdString(name));
}

OdDbLayerTableRecordPtr openLayer(const OdDbObjectId& id)
{
  OdDbObjectPtr pObject = id.openObjectOrThrow(kOpenForRead);
  if (!oddbIsKindOf(pObject, OdDbLayerTableRecord::classDesc()))
    throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbLayerTableRecord::classDesc());
  return OdDbLayerTableRecordPtr(static_cast<OdDbLayerTableRecord*>(pObject.get()));
}

// The plot style name dictionary of the database, opened for read; null
// when it is missing, does not open or is of another class (a damaged
// drawing's; the audit takes it out, and the layers must still file
// themselves until then).
OdDbDictionaryWithDefaultPtr openPlotStyleDictionary(OdDbDatabase* pDb)
{
  if (!pDb) return OdDbDictionaryWithDefaultPtr();
  OdDbObjectPtr pObject =
      OdDbDatabaseImpl::getImpl(pDb)->m_plotStyleNameDictionaryId.openObject(kOpenForRead);
  if (pObject.isNull()) return OdDbDictionaryWithDefaultPtr();
  if (!oddbIsKindOf(pObject, OdDbDictionaryWithDefault::classDesc()))
    return OdDbDictionaryWithDefaultPtr();
  return OdDbDictionaryWithDefaultPtr(static_cast<OdDbDictionaryWithDefault*>(pObject.get()));
}
}  // namespace

// The database's layer "0" ------------------------------------------------------------

OdDbObjectId oddbLayerZeroId(OdDbDatabase* pDb)
{
  if (!pDb) return OdDbObjectId();
  OdDbObjectId& cached = OdDbDatabaseImpl::getImpl(pDb)->m_layerZeroId;
  if (cached.isNull() || cached.isErased())
  {
    OdDbObjectPtr pTable = OdDbDatabaseImpl::getImpl(pDb)->m_layerTableId.openObject(kOpenForRead);
    if (!pTable.isNull() && oddbIsKindOf(pTable, OdDbSymbolTable::classDesc()))
      cached = static_cast<OdDbSymbolTable*>(pTable.get())->getRecordId(OdString(L"0"));
  }
  return cached;
}

// The record --------------------------------------------------------------------------

OdRxObjectPtr OdDbLayerTableRecord::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbLayerTableRecord, OdDbLayerTableRecordImpl>,
                       kOdRxObjAttach);
}

OdDbLayerTableRecord::OdDbLayerTableRecord() : OdDbSymbolTableRecord(new OdDbLayerTableRecordImpl)
{
}
OdDbLayerTableRecord::OdDbLayerTableRecord(OdDbObjectImpl* pImpl) : OdDbSymbolTableRecord(pImpl) {}
OdDbLayerTableRecord::~OdDbLayerTableRecord() = default;

bool OdDbLayerTableRecord::isFrozen() const
{
  assertReadEnabled();
  return layerImpl(this)->hasFlag(OdDbLayerTableRecordImpl::kFrozen);
}

void OdDbLayerTableRecord::setFrozen(bool frozen)
{
  assertWriteEnabled();
  layerImpl(this)->setFlag(OdDbLayerTableRecordImpl::kFrozen, frozen);
}

bool OdDbLayerTableRecord::isOff() const
{
  assertReadEnabled();
  return layerImpl(this)->m_off;
}

void OdDbLayerTableRecord::setOff(bool off)
{
  assertWriteEnabled();
  layerImpl(this)->m_off = off;
}

bool OdDbLayerTableRecord::isFrozenInNewViewports() const
{
  assertReadEnabled();
  return layerImpl(this)->hasFlag(OdDbLayerTableRecordImpl::kFrozenInNewViewports);
}

void OdDbLayerTableRecord::setFrozenInNewViewports(bool frozen)
{
  assertWriteEnabled();
  layerImpl(this)->setFlag(OdDbLayerTableRecordImpl::kFrozenInNewViewports, frozen);
}

bool OdDbLayerTableRecord::isLocked() const
{
  assertReadEnabled();
  return layerImpl(this)->hasFlag(OdDbLayerTableRecordImpl::kLocked);
}

void OdDbLayerTableRecord::setLocked(bool locked)
{
  assertWriteEnabled();
  layerImpl(this)->setFlag(OdDbLayerTableRecordImpl::kLocked, locked);
}

bool OdDbLayerTableRecord::isPlottable() const
{
  assertReadEnabled();
  return layerImpl(this)->plottableForFile();
}

void OdDbLayerTableRecord::setPlottable(bool plottable)
{
  assertWriteEnabled();
  layerImpl(this)->m_plottable = plottable;
}

bool OdDbLayerTableRecord::isInUse() const
{
  assertReadEnabled();
  return layerImpl(this)->m_inUse;
}

OdCmColor OdDbLayerTableRecord::color() const
{
  assertReadEnabled();
  return layerImpl(this)->m_color;
}

void OdDbLayerTableRecord::setColor(const OdCmColor& color)
{
  OdDbLayerTableRecordImpl::checkColor(color);
  assertWriteEnabled();
  layerImpl(this)->m_color = color;
}

void OdDbLayerTableRecordImpl::checkColor(const OdCmColor& color)
{
  switch (color.colorMethod())
  {
    case OdCmEntityColor::kByLayer:
    case OdCmEntityColor::kByBlock:
    case OdCmEntityColor::kByPen:
    case OdCmEntityColor::ColorMethod(199):
      throw OdError(eInvalidInput);
    case OdCmEntityColor::kByACI:
      if (color.colorIndex() < 1 || color.colorIndex() > 255) throw OdError(eInvalidInput);
      break;
    default:
      break;
  }
}

OdInt16 OdDbLayerTableRecord::colorIndex() const
{
  assertReadEnabled();
  return layerImpl(this)->m_color.colorIndex();
}

void OdDbLayerTableRecord::setColorIndex(OdInt16 colorIndex)
{
  assertWriteEnabled();
  if (colorIndex < 1 || colorIndex > 255) throw OdError(eInvalidInput);
  layerImpl(this)->m_color.setColorIndex(colorIndex);
}

OdDbObjectId OdDbLayerTableRecord::linetypeObjectId() const
{
  assertReadEnabled();
  return layerImpl(this)->linetypeId();
}

void OdDbLayerTableRecord::setLinetypeObjectId(const OdDbObjectId& id)
{
  assertWriteEnabled();
  layerImpl(this)->setLinetypeIdRaw(id);
}

OdDb::LineWeight OdDbLayerTableRecord::lineWeight() const
{
  assertReadEnabled();
  return OdDb::LineWeight(oddbLineWeightFromIndex(OdUInt8(layerImpl(this)->m_lineWeightIndex)));
}

void OdDbLayerTableRecord::setLineWeight(OdDb::LineWeight lineWeight)
{
  assertWriteEnabled();
  layerImpl(this)->m_lineWeightIndex = OdInt8(oddbLineWeightIndex(lineWeight));
}

OdDbObjectId OdDbLayerTableRecord::plotStyleNameId() const
{
  assertReadEnabled();
  return layerImpl(this)->plotStyleNameId();
}

void OdDbLayerTableRecord::setPlotStyleNameId(const OdDbObjectId& id)
{
  assertWriteEnabled();
  layerImpl(this)->m_plotStyleNameId = id;
}

OdString OdDbLayerTableRecord::plotStyleName() const
{
  assertReadEnabled();
  OdDbDatabase* pDb = database();
  if (!pDb) return OdString();
  if (pDb->getPSTYLEMODE())
  {
    const OdInt16 index = colorIndex();
    if (index == 0) return OdString(L"ByBlock");
    if (index < 0 || index >= 256) return OdString(L"ByLayer");
    return OdString().format(L"Color_%d", int(index));
  }
  OdDbDictionaryWithDefaultPtr pDict = openPlotStyleDictionary(pDb);
  if (pDict.isNull()) return OdString();
  OdDbObjectId id = layerImpl(this)->m_plotStyleNameId;
  if (id.isNull()) id = pDict->defaultId();
  return pDict->nameAt(id);
}

OdResult OdDbLayerTableRecord::setPlotStyleName(const OdString& name)
{
  OdDbDatabase* pDb = database();
  if (!pDb) return eNoDatabase;
  if (pDb->getPSTYLEMODE()) return ePlotStyleIsInColorDependentMode;
  OdDbDictionaryWithDefaultPtr pDict = openPlotStyleDictionary(pDb);
  if (pDict.isNull()) return eInvalidDrawing;
  assertWriteEnabled();
  OdDbObjectId id = pDict->getAt(name);
  if (id.isNull())
  {
    if (!OdDbPlaceHolder::classDesc()) throw OdError(eNotInitializedYet);
    pDict->upgradeOpen();
    OdDbPlaceHolderPtr pHolder = OdDbPlaceHolder::createObject();
    id = pDict->setAt(name, pHolder);
  }
  layerImpl(this)->m_plotStyleNameId = id;
  return eOk;
}

OdDbObjectId OdDbLayerTableRecord::materialId() const
{
  assertReadEnabled();
  return layerImpl(this)->materialId();
}

void OdDbLayerTableRecord::setMaterialId(const OdDbObjectId& id)
{
  assertWriteEnabled();
  layerImpl(this)->m_materialId = id;
}

OdCmTransparency OdDbLayerTableRecord::transparency() const
{
  assertReadEnabled();
  OdDbLayerTableRecordImpl* pImpl = layerImpl(this);
  if (!pImpl->m_bTransparencyCached)
  {
    OdUInt32 value = 0;
    OdResBufPtr pRb = xData(OdString(kTransparencyApp));
    for (OdResBufPtr pItem = pRb.isNull() ? OdResBufPtr() : pRb->next(); !pItem.isNull();
         pItem = pItem->next())
    {
      if (pItem->restype() == 1071)
      {
        value = OdUInt32(pItem->getInt32());
        break;
      }
    }
    pImpl->m_transparency = value;
    pImpl->m_bTransparencyCached = true;
  }
  return OdCmTransparency(pImpl->m_transparency);
}

OdResult OdDbLayerTableRecord::setTransparency(const OdCmTransparency& transparency)
{
  OdDbDatabase* pDb = database();
  if (!pDb) return eNoDatabase;
  assertWriteEnabled();
  OdResBufPtr pHead = xData(OdString(kTransparencyApp));
  if (pHead.isNull())
  {
    registerApp(pDb, kTransparencyApp);
    pHead = OdResBuf::newResBuf(1001);
    pHead->setString(OdString(kTransparencyApp));
  }
  OdResBufPtr pValue;
  OdResBufPtr pLast = pHead;
  for (OdResBufPtr pItem = pHead->next(); !pItem.isNull(); pItem = pItem->next())
  {
    if (pItem->restype() == 1071)
    {
      pValue = pItem;
      break;
    }
    pLast = pItem;
  }
  if (pValue.isNull())
  {
    pValue = OdResBuf::newResBuf(1071);
    pLast->setNext(pValue);
  }
  pValue->setInt32(OdInt32(transparency.serializeOut()));
  setXData(pHead);
  layerImpl(this)->m_transparency = transparency.serializeOut();
  layerImpl(this)->m_bTransparencyCached = true;
  return eOk;
}

OdString OdDbLayerTableRecord::description() const
{
  assertReadEnabled();
  OdResBufPtr pHead = xData(OdString(kDescriptionApp));
  int seen = 0;
  for (OdResBufPtr pItem = pHead.isNull() ? OdResBufPtr() : pHead->next(); !pItem.isNull();
       pItem = pItem->next())
  {
    if (pItem->restype() == 1000 && ++seen == 2) return pItem->getString();
  }
  return OdString();
}

void OdDbLayerTableRecord::setDescription(const OdString& description)
{
  assertWriteEnabled();
  OdResBufPtr pHead = xData(OdString(kDescriptionApp));
  OdResBufPtr pFirst, pSecond;
  if (pHead.isNull())
  {
    OdDbDatabase* pDb = database();
    if (!pDb) throw OdError(eNoDatabase);
    registerApp(pDb, kDescriptionApp);
    pHead = OdResBuf::newResBuf(1001);
    pHead->setString(OdString(kDescriptionApp));
  }
  else
  {
    for (OdResBufPtr pItem = pHead->next(); !pItem.isNull() && pSecond.isNull();
         pItem = pItem->next())
    {
      if (pItem->restype() != 1000) continue;
      if (pFirst.isNull())
        pFirst = pItem;
      else
        pSecond = pItem;
    }
  }
  if (pFirst.isNull())
  {
    pFirst = OdResBuf::newResBuf(1000);
    pFirst->setString(OdString());
    OdResBuf::last(pHead.get())->setNext(pFirst);
  }
  if (pSecond.isNull())
  {
    pSecond = OdResBuf::newResBuf(1000);
    pFirst->insert(pSecond);
  }
  pSecond->setString(description);
  setXData(pHead);
}

bool OdDbLayerTableRecord::isHidden() const
{
  assertReadEnabled();
  const OdString& name = layerImpl(this)->m_name;
  return !name.isEmpty() && name.c_str()[0] == L'*';
}

void OdDbLayerTableRecord::setHidden(bool hidden)
{
  const OdString name = layerImpl(this)->m_name;
  const bool bStar = !name.isEmpty() && name.c_str()[0] == L'*';
  if (hidden && !bStar)
    setName(OdString(L"*") + name);
  else if (!hidden && bStar)
    setName(name.mid(1));
}

bool OdDbLayerTableRecord::isReconciled() const
{
  assertReadEnabled();
  OdDbObjectPtr pDict = extensionDictionary().openObject(kOpenForRead);
  if (pDict.isNull() || !oddbIsKindOf(pDict, OdDbDictionary::classDesc())) return false;
  OdDbObjectPtr pEntry =
      static_cast<OdDbDictionary*>(pDict.get())->openAt(OdString(kReconciledXrecord));
  if (pEntry.isNull() || !oddbIsKindOf(pEntry, OdDbXrecord::classDesc())) return false;
  OdResBufPtr pChain = static_cast<OdDbXrecord*>(pEntry.get())->resBufChain();
  return !pChain.isNull() && pChain->restype() == 290 && pChain->getBool();
}

void OdDbLayerTableRecord::setReconciled(bool reconciled)
{
  OdDbXrecordPtr pXrec = getOrCreateXrecord(OdString(kReconciledXrecord));
  if (pXrec.isNull()) return;
  OdResBufPtr pChain = pXrec->resBufChain();
  if (pChain.isNull() || pChain->restype() != 290)
  {
    pChain = OdResBuf::newResBuf(290);
    pChain->setBool(reconciled);
  }
  else if (pChain->getBool() != reconciled)
  {
    pChain->setBool(reconciled);
  }
  pXrec->setResBufChain(pChain);
}

bool OdDbLayerTableRecord::isHidden(const OdDbObjectId& id)
{
  return openLayer(id)->isHidden();
}

bool OdDbLayerTableRecord::isReconciled(const OdDbObjectId& id)
{
  return openLayer(id)->isReconciled();
}

OdResult OdDbLayerTableRecord::subErase(bool erasing)
{
  if (erasing)
  {
    OdDbDatabase* pDb = database();
    if (layerImpl(this)->m_name == OdString(L"0") || (pDb && objectId() == pDb->getCLAYER()))
      return eObjectCantBeErased;
  }
  return OdDbSymbolTableRecord::subErase(erasing);
}

// The implementation ------------------------------------------------------------------

OdDbLayerTableRecordImpl::OdDbLayerTableRecordImpl() : m_color(OdCmEntityColor::kForeground) {}

bool OdDbLayerTableRecordImpl::isLayerZero() const
{
  OdDbDatabase* pDb = m_id.isNull() ? nullptr : m_id.database();
  return pDb && m_id == oddbLayerZeroId(pDb);
}

bool OdDbLayerTableRecordImpl::isDefpoints() const
{
  return ::wcscasecmp(m_name.c_str(), L"Defpoints") == 0;
}

void OdDbLayerTableRecordImpl::setName(const OdString& name, OdDbSymbolTableRecord* pRecord)
{
  if (!m_id.isNull() && isLayerZero() && name != OdString(L"0")) throw OdError(eInvalidInput);
  OdDbSymbolTableRecordImpl::setName(name, pRecord);
}

OdDbObjectId OdDbLayerTableRecordImpl::linetypeId()
{
  if (m_linetypeId.isNull() && m_pDatabase) m_linetypeId = oddbLinetypeContinuousId(m_pDatabase);
  return m_linetypeId;
}

OdDbObjectId OdDbLayerTableRecordImpl::materialId()
{
  // The database's "Global" material is looked up by the material
  // dictionary's owner, not built here: the cached id is all there is.
  if (m_materialId.isNull() && m_pDatabase)
    m_materialId = OdDbDatabaseImpl::getImpl(m_pDatabase)->m_materialGlobalId;
  return m_materialId;
}

OdDbObjectId OdDbLayerTableRecordImpl::plotStyleNameId()
{
  if (!m_plotStyleNameId.isNull() || !m_pDatabase) return m_plotStyleNameId;
  OdDbDictionaryWithDefaultPtr pDict = openPlotStyleDictionary(m_pDatabase);
  if (pDict.isNull()) return m_plotStyleNameId;
  const OdDbObjectId defaultId = pDict->defaultId();
  if (defaultId.database() == m_pDatabase) m_plotStyleNameId = defaultId;
  return defaultId;
}

OdInt16 OdDbLayerTableRecordImpl::signedColorIndex(bool bSign) const
{
  const OdInt16 index = m_color.colorIndex();
  return (bSign && m_off) ? OdInt16(-index) : index;
}
