// SCALE objects: their data and records, renaming with undo, erasing, saving to older versions.
#include "OdDbScale.h"

#include <cmath>

#include "DbAnnotationScaleStandIns.h"
#include "DbObjectKinds.h"
#include "DbRoundTripServices.h"
#include "OdDbAnnotationScale.h"
#include "OdDbAnnotationScaleCollectionImpl.h"
#include "OdDbAnnotationScaleView.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryIterator.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbIdMapping.h"
#include "OdDbScaleImpl.h"
#include "OdDbUndoFiler.h"
#include "OdObjectWithImpl.h"
#include "RxDefineMembers.h"

ODRX_DEFINE_MEMBERS_EX(OdDbScale, OdDbObject, L"AcDbScale", &OdDbScale::pseudoConstructor, 27, 1,
                       0x481, L"SCALE", L"ObjectDBX Classes", 0x180)

namespace
{
const double kZeroUnits = 1e-10;
const OdInt16 kUndoRename = 0;

OdDbScaleImpl* implOf(const OdDbScale* pScale)
{
  return OdDbScaleImpl::getImpl(pScale);
}

// The undo filer for the object's own partial record, or null when nothing is
// recorded.
OdDbDwgFiler* partialUndoFiler(OdDbScale* pScale)
{
  OdDbObjectImpl* pImpl = pScale->impl();
  if (!pImpl->m_pDatabase || pImpl->m_nTransactionNesting.load() != 0) return nullptr;
  return pImpl->m_pDatabase->partialUndoFiler();
}

// Moves the context of one collection from the old key to the new one,
// replacing whatever the new key held.
void moveContext(OdDbAnnotationScaleCollectionImpl* pCollection, const OdString& from,
                 const OdString& to)
{
  if (!pCollection) return;
  OdDbObjectContextPtr pContext = pCollection->getContext(from);
  if (pContext.isNull()) return;
  pCollection->take(from);
  pCollection->put(to, pContext.get());
}

// A new context of the class, tied to the SCALE object and filled from it.
OdDbObjectContextPtr contextOf(const OdDbScale* pScale, OdRxClass* pClass)
{
  OdRxObjectPtr pMade = pClass ? pClass->create() : OdRxObjectPtr();
  if (pMade.isNull()) throw OdError(eNotInitializedYet);
  OdDbAnnotationScale* pContext = oddbCastOrThrow<OdDbAnnotationScale>(pMade.get());
  OdDbAnnotationScale::Data& data = pContext->data();
  const OdDbScaleImpl* pImpl = OdDbScaleImpl::getImpl(pScale);
  data.name = pImpl->m_name;
  data.paperUnits = pImpl->m_paperUnits;
  data.drawingUnits = pImpl->m_drawingUnits;
  data.unitScale = pImpl->m_bUnitScale;
  data.temporary = pImpl->m_bTemporary;
  data.scaleId = pScale->objectId();
  return OdDbObjectContextPtr(pContext);
}

// Erasing: the name leaves the collection; a current context that stood for
// this SCALE object gives way to the database's current annotation scale.
void dropFromCollection(OdDbDatabase* pDb, OdDbAnnotationScaleCollectionImpl* pCollection,
                        const OdDbScale* pScale)
{
  if (!pCollection) return;
  pCollection->take(implOf(pScale)->m_name);
  const OdUInt64 ownId =
      OdUInt64(reinterpret_cast<std::uintptr_t>(static_cast<OdDbStub*>(pScale->objectId())));
  if (!pCollection->m_pCurrent.isNull() && pCollection->m_pCurrent->uniqueIdentifier() == ownId)
  {
    OdDbAnnotationScalePtr pCurrent = pDb->getCANNOSCALE();
    pCollection->m_pCurrent = pCurrent.get();
  }
}

bool sameUnits(double a, double b)
{
  return std::fabs(a - b) <= kZeroUnits;
}

// The scan of both unique-name procedures: restarts from the first entry at
// every collision, counting up from `counter`.
bool scanForUniqueName(const OdString& base, const OdDbDictionary* pDictionary,
                       const OdDbScale* pScale, int counter, OdString& name,
                       OdDbObjectId* pExistingId)
{
  name = base;
  if (pExistingId) *pExistingId = OdDbObjectId();
  bool collided = false;
  bool restart = true;
  while (restart)
  {
    restart = false;
    for (OdDbDictionaryIteratorPtr pIter = pDictionary->newIterator(); !pIter->done();
         pIter->next())
    {
      OdDbObjectPtr pObject = pIter->objectId().openObjectOrThrow(kOpenForRead);
      const OdDbScale* pEntry = oddbCastOrThrow<OdDbScale>(pObject.get());
      if (pEntry->scaleName() != name) continue;
      if (pExistingId && pExistingId->isNull() && pScale &&
          sameUnits(pEntry->drawingUnits(), pScale->drawingUnits()) &&
          sameUnits(pEntry->paperUnits(), pScale->paperUnits()))
        *pExistingId = pIter->objectId();
      name.format(L"%ls(%d)", base.c_str(), counter++);
      collided = true;
      restart = true;
      break;
    }
  }
  return collided;
}
}  // namespace

OdRxObjectPtr OdDbScale::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbScale, OdDbScaleImpl>, kOdRxObjAttach);
}

OdDbScale::OdDbScale() : OdDbObject(new OdDbScaleImpl) {}

OdDbScale::OdDbScale(OdDbObjectImpl* pImpl) : OdDbObject(pImpl) {}

OdDbScale::~OdDbScale() = default;

OdString OdDbScale::scaleName() const
{
  assertReadEnabled();
  return implOf(this)->m_name;
}

void OdDbScale::setScaleName(const OdString& name)
{
  OdDbScaleImpl* pImpl = implOf(this);
  if (pImpl->m_name == name) return;
  OdDbDatabase* pDb = pImpl->m_pDatabase;
  if (!pDb)
  {
    pImpl->m_name = name;
    return;
  }
  assertWriteEnabled(false, true);
  if (OdDbDwgFiler* pFiler = partialUndoFiler(this))
  {
    pFiler->writeRaw64(reinterpret_cast<OdUInt64>(OdDbScale::classDesc()));
    pFiler->writeInt16(kUndoRename);
    pFiler->writeString(pImpl->m_name);
  }
  moveContext(oddbScaleCollectionImpl(pDb, false), pImpl->m_name, name);
  moveContext(oddbScaleCollectionImpl(pDb, true), pImpl->m_name, name);
  pImpl->m_name = name;
}

void OdDbScale::assignScaleName(const OdString& name)
{
  OdDbScaleImpl* pImpl = implOf(this);
  if (pImpl->m_name != name) pImpl->m_name = name;
}

double OdDbScale::paperUnits() const
{
  assertReadEnabled();
  return implOf(this)->m_paperUnits;
}

void OdDbScale::setPaperUnits(double paperUnits)
{
  assertWriteEnabled();
  implOf(this)->m_paperUnits = paperUnits;
}

double OdDbScale::drawingUnits() const
{
  assertReadEnabled();
  return implOf(this)->m_drawingUnits;
}

void OdDbScale::setDrawingUnits(double drawingUnits)
{
  assertWriteEnabled();
  implOf(this)->m_drawingUnits = drawingUnits;
}

bool OdDbScale::isUnitScale() const
{
  assertReadEnabled();
  return implOf(this)->m_bUnitScale;
}

void OdDbScale::setIsUnitScale(bool unitScale)
{
  assertWriteEnabled();
  implOf(this)->m_bUnitScale = unitScale;
}

bool OdDbScale::isTemporaryScale() const
{
  assertReadEnabled();
  return implOf(this)->m_bTemporary;
}

void OdDbScale::setIsTemporaryScale(bool temporary)
{
  assertWriteEnabled();
  implOf(this)->m_bTemporary = temporary;
}

double OdDbScale::scaleRatio() const
{
  assertReadEnabled();
  const OdDbScaleImpl* pImpl = implOf(this);
  // Drawing units read from a file may be anything: a NaN or a value next to
  // 0 gives 0 rather than a division by it.
  if (!(std::fabs(pImpl->m_drawingUnits) > kZeroUnits)) return 0.0;
  return pImpl->m_paperUnits / pImpl->m_drawingUnits;
}

OdResult OdDbScale::subErase(bool erasing)
{
  OdDbDatabase* pDb = implOf(this)->m_pDatabase;
  if (pDb)
  {
    OdDbAnnotationScaleCollectionImpl* pScales = oddbScaleCollectionImpl(pDb, false);
    OdDbAnnotationScaleCollectionImpl* pViews = oddbScaleCollectionImpl(pDb, true);
    if (erasing)
    {
      dropFromCollection(pDb, pScales, this);
      dropFromCollection(pDb, pViews, this);
    }
    else
    {
      const OdString& name = implOf(this)->m_name;
      if (pScales) pScales->put(name, contextOf(this, OdDbAnnotationScale::classDesc()).get());
      if (pViews) pViews->put(name, contextOf(this, OdDbAnnotationScaleView::classDesc()).get());
    }
  }
  return OdDbObject::subErase(erasing);
}

OdResult OdDbScale::readDwgFields(OdDbDwgFiler* pFiler)
{
  const OdResult result = OdDbObject::readDwgFields(pFiler);
  if (result != eOk) return result;
  OdDbScaleImpl* pImpl = implOf(this);
  pImpl->m_bTemporary = pFiler->readInt16() == 1;
  pImpl->m_name = pFiler->readString();
  pImpl->m_paperUnits = pFiler->readDouble();
  pImpl->m_drawingUnits = pFiler->readDouble();
  pImpl->m_bUnitScale = pFiler->readBool();
  return eOk;
}

void OdDbScale::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  OdDbObject::writeDwgFields(pFiler);
  const OdDbScaleImpl* pImpl = implOf(this);
  pFiler->writeInt16(0);
  pFiler->writeString(pImpl->m_name);
  pFiler->writeDouble(pImpl->m_paperUnits);
  pFiler->writeDouble(pImpl->m_drawingUnits);
  pFiler->writeBool(pImpl->m_bUnitScale);
}

OdResult OdDbScale::readDxfFields(OdDbDxfFiler* pFiler)
{
  const OdResult result = OdDbObject::readDxfFields(pFiler);
  if (result != eOk) return result;
  if (!pFiler->atSubclassMarker(OdString(L"AcDbScale"))) return eOk;
  OdDbScaleImpl* pImpl = implOf(this);
  while (!pFiler->atEndOfSubclass())
  {
    switch (pFiler->nextGroupCode())
    {
      case 70:
        // The flags are read and dropped: DXF does not carry the temporary mark.
        pFiler->readInt16();
        break;
      case 140:
        pImpl->m_paperUnits = pFiler->readDouble();
        break;
      case 141:
        pImpl->m_drawingUnits = pFiler->readDouble();
        break;
      case 290:
        pImpl->m_bUnitScale = pFiler->readBool();
        break;
      case 300:
        pImpl->m_name = pFiler->readString();
        break;
      default:
        break;
    }
  }
  return eOk;
}

void OdDbScale::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  OdDbObject::writeDxfFields(pFiler);
  const OdDbScaleImpl* pImpl = implOf(this);
  pFiler->writeSubclassMarker(OdString(L"AcDbScale"));
  pFiler->writeInt16(70, 0);
  pFiler->writeString(300, pImpl->m_name);
  pFiler->writeDouble(140, pImpl->m_paperUnits);
  pFiler->writeDouble(141, pImpl->m_drawingUnits);
  pFiler->writeBool(290, pImpl->m_bUnitScale);
}

void OdDbScale::applyUndoRecord(OdDbDwgFiler* pFiler, OdRxClass* pClass)
{
  if (pClass != classDesc())
  {
    OdDbObject::applyUndoRecord(pFiler, pClass);
    return;
  }
  if (pFiler->readInt16() == kUndoRename) setScaleName(pFiler->readString());
}

void OdDbScale::appendToOwner(OdDbIdPair& idPair, OdDbObject* pOwnerObject,
                              OdDbIdMapping& ownerIdMap)
{
  if (!oddbObjectIsKindOf(pOwnerObject, OdDbDictionary::classDesc()))
    throw OdError(eInvalidOwnerObject);
  OdDbDictionary* pDictionary = static_cast<OdDbDictionary*>(pOwnerObject);
  removePersistentReactor(impl()->ownerId());
  const OdString name = implOf(this)->m_name;
  OdString newName;
  OdDbObjectId existingId;
  bool collided = oddbMakeUniqueScaleName(name, pDictionary, this, newName, existingId);
  const bool xrefNamed = name.getLength() >= 5 && name.right(5) == OdString(L"_XREF");
  if (!collided || (existingId.isNull() && !ownerIdMap.boundBlockId().isNull() &&
                    (ownerIdMap.cloneContext() & 0xe) == 0 && !xrefNamed))
  {
    OdString xrefName = name;
    xrefName += L"_XREF";
    collided = oddbMakeUniqueScaleName(xrefName, pDictionary, this, newName, existingId);
  }
  if (collided && !existingId.isNull())
  {
    // Folded onto the equal scale of the destination.
    idPair.setValue(existingId);
    if (ownerIdMap.duplicateRecordMode() != 2 ||
        !oddbExchangeScaleIds(this, existingId, pDictionary))
    {
      OdDbDatabase* pDestination = ownerIdMap.destinationDatabase();
      setOwnerId(pDestination ? pDestination->objectId() : OdDbObjectId());
    }
    return;
  }
  // Assigned, not renamed: a rename would move the destination's context of
  // the old name, which belongs to another scale.
  if (newName != name) assignScaleName(newName);
  pDictionary->setAt(OdString(L"*A"), this);
}

OdResult OdDbScaleImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  if (version <= 16)
  {
    pObject->erase(true);
    return eOk;
  }
  if (version <= 21)
  {
    if (!roundTripSaveEnabled(m_pDatabase))
      pObject->erase(true);
    else if (saveType != 0)
      oddbHandOverToProxyForSave(pObject, saveType, version);
  }
  return eOk;
}

bool oddbMakeUniqueScaleName(const OdString& base, const OdDbDictionary* pDictionary,
                             const OdDbScale* pScale, OdString& name, OdDbObjectId& existingId)
{
  return scanForUniqueName(base, pDictionary, pScale, 2, name, &existingId);
}

bool oddbUniqueScaleNameInDatabase(const OdString& base, OdString* pName, OdDbDatabase* pDb)
{
  OdDbObjectPtr pObject = pDb->getScaleListDictionaryId(true).openObjectOrThrow(kOpenForRead);
  const OdDbDictionary* pList = oddbCastOrThrow<OdDbDictionary>(pObject.get());
  if (pName) return scanForUniqueName(base, pList, nullptr, 1, *pName, nullptr);
  for (OdDbDictionaryIteratorPtr pIter = pList->newIterator(); !pIter->done(); pIter->next())
  {
    OdDbObjectPtr pEntry = pIter->objectId().openObjectOrThrow(kOpenForRead);
    if (oddbCastOrThrow<OdDbScale>(pEntry.get())->scaleName() == base) return true;
  }
  return false;
}
