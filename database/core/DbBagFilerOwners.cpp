// Owner insertion for objects a bag filer makes from result-buffer chains.
#include "DbSystemServices.h"
#include "DbHeaderVars.h"
#include "OdBagFiler.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableRecord.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdRxClass.h"
#include "OdRxDictionary.h"

namespace
{
// Adds the object to an owner of class Owner.
OdDbObjectId addTo(OdDbSymbolTable* pOwner, OdDbObject* pObject)
{
  OdDbSymbolTableRecord* pRecord = dynamic_cast<OdDbSymbolTableRecord*>(pObject);
  if (!pRecord) throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbSymbolTableRecord::classDesc());
  return pOwner->add(pRecord);
}

// The table ids a database keeps in its header.
OdDbObjectId layerTableId(OdDbDatabase* pDb)
{
  return OdDbDatabaseImpl::getImpl(pDb)->m_layerTableId;
}
OdDbObjectId textStyleTableId(OdDbDatabase* pDb)
{
  return OdDbDatabaseImpl::getImpl(pDb)->m_textStyleTableId;
}
OdDbObjectId linetypeTableId(OdDbDatabase* pDb)
{
  return OdDbDatabaseImpl::getImpl(pDb)->m_linetypeTableId;
}
OdDbObjectId viewTableId(OdDbDatabase* pDb)
{
  return OdDbDatabaseImpl::getImpl(pDb)->m_viewTableId;
}
OdDbObjectId ucsTableId(OdDbDatabase* pDb)
{
  return OdDbDatabaseImpl::getImpl(pDb)->m_ucsTableId;
}
OdDbObjectId regAppTableId(OdDbDatabase* pDb)
{
  return OdDbDatabaseImpl::getImpl(pDb)->m_regAppTableId;
}
OdDbObjectId dimStyleTableId(OdDbDatabase* pDb)
{
  return OdDbDatabaseImpl::getImpl(pDb)->m_dimStyleTableId;
}

struct OwnerKind
{
  // The class name of the object kind, and its descriptor accessor where the
  // class is part of this library; other kinds are known by their registered
  // class.
  const wchar_t* objectClassName;
  OdRxClass* (*classDesc)();
  OdDbObjectId (*ownerId)(OdDbDatabase*);

  const OdRxClass* objectClass() const { return classDesc ? classDesc() : oddbRegisteredClass(objectClassName); }
};

// In the order the kinds are tested. The multiline styles ("ACAD_MLINESTYLE")
// and materials ("ACAD_MATERIAL") follow here once those classes and their
// dictionaries' accessors exist.
const OwnerKind kOwnerKinds[] = {
    {L"AcDbLayerTableRecord", nullptr, &layerTableId},
    {L"AcDbTextStyleTableRecord", nullptr, &textStyleTableId},
    {L"AcDbLinetypeTableRecord", nullptr, &linetypeTableId},
    {L"AcDbViewTableRecord", nullptr, &viewTableId},
    {L"AcDbUCSTableRecord", nullptr, &ucsTableId},
    {L"AcDbRegAppTableRecord", &OdDbRegAppTableRecord::classDesc, &regAppTableId},
    {L"AcDbDimStyleTableRecord", nullptr, &dimStyleTableId},
};
}  // namespace

template <class Owner>
OdResult OdBagFiler::addToOwner(OdDbDatabase* pDb, OdDbObjectId (*ownerId)(OdDbDatabase*), OdDbObject* pObject)
{
  try
  {
    if (!pDb) throw OdError(eNoDatabase);
    if (!pObject) throw OdError(eNullObjectPointer);
    OdDbObjectPtr pOwnerObject = ownerId(pDb).openObjectOrThrow(kOpenForWrite);
    Owner* pOwner = dynamic_cast<Owner*>(pOwnerObject.get());
    if (!pOwner) throw OdError_NotThatKindOfClass(pOwnerObject->getRxClass(), Owner::classDesc());
    addTo(pOwner, pObject);
    return eOk;
  }
  catch (const OdError& error)
  {
    return error.code();
  }
}

template OdResult OdBagFiler::addToOwner<OdDbSymbolTable>(OdDbDatabase*, OdDbObjectId (*)(OdDbDatabase*),
                                                           OdDbObject*);

OdResult OdBagFiler::addToOwnerOfKind(OdDbDatabase* pDb, OdDbObject* pObject)
{
  if (!pObject) return eNullObjectPointer;
  const OdRxClass* pObjectClass = pObject->getRxClass();
  if (!pObjectClass) return eOk;
  for (const OwnerKind& kind : kOwnerKinds)
  {
    const OdRxClass* pClass = kind.objectClass();
    if (pClass && pObjectClass->isDerivedFrom(pClass))
      return addToOwner<OdDbSymbolTable>(pDb, kind.ownerId, pObject);
  }
  return eOk;
}
