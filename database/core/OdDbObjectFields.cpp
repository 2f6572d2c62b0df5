// Fields attached to objects: where they live, finding and removing them, the database's
// field list, and moving the fields of a new object into its database. Also the field and
// field list classes as far as attaching fields needs them.
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryIterator.h"
#include "OdDbField.h"
#include "OdDbFieldList.h"
#include "OdDbObject.h"
#include "OdDbObjectImpl.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdObjectWithImpl.h"
#include "OdRxDictionary.h"
#include "OdRxDictionaryIterator.h"
#include "RxDefineMembers.h"
#include "RxObjectImpl.h"
#include "RxSystemRegistry.h"

ODRX_DEFINE_MEMBERS_EX(OdDbField, OdDbObject, L"AcDbField", &OdDbField::pseudoConstructor, 0, 0, 0, L"FIELD",
                       L"ObjectDBX Classes", 384)
ODRX_DEFINE_MEMBERS_EX(OdDbFieldList, OdDbObject, L"AcDbFieldList", &OdDbFieldList::pseudoConstructor, 0, 0, 0,
                       L"FIELDLIST", L"ObjectDBX Classes", 384)

namespace
{
const wchar_t kFieldEntry[] = L"ACAD_FIELD";
const wchar_t kFieldListEntry[] = L"ACAD_FIELDLIST";

bool isOfClass(const OdRxObject* pObject, const OdRxClass* pClass)
{
  return pObject && pClass && pObject->getRxClass() && pObject->getRxClass()->isDerivedFrom(pClass);
}

template <class T>
T* checkedAs(OdRxObject* pObject)
{
  if (!isOfClass(pObject, T::classDesc()))
    throw OdError_NotThatKindOfClass(pObject ? pObject->getRxClass() : nullptr, T::classDesc());
  return static_cast<T*>(pObject);
}

// A field of an object outside a database: its id when the field is
// resident, else the field itself.
class FieldContainer : public OdRxObject
{
 public:
  OdDbObjectId m_id;
  OdDbObjectPtr m_pField;
};

OdRxDictionaryPtr newRxDictionary()
{
  OdRxDictionaryPtr pDict = odrxCreateRxDictionary();
  if (pDict.isNull()) throw OdError(eNotInitializedYet);
  return pDict;
}

// The "ACAD_FIELD" dictionary of the in-memory fields; null when none.
OdRxDictionary* inMemoryFields(const OdDbObjectImpl* pImpl)
{
  OdRxDictionary* pDict = static_cast<OdRxDictionary*>(pImpl->m_pNonResidentFields.get());
  if (!pDict) return nullptr;
  OdRxObjectPtr pFields = pDict->getAt(OdString(kFieldEntry));
  return static_cast<OdRxDictionary*>(pFields.get());
}

OdDbObjectId namedObjectsDictionaryId(OdDbDatabase* pDb)
{
  return OdDbDatabaseImpl::getImpl(pDb)->m_namedObjectsDictionaryId;
}
}  // namespace

// The field -------------------------------------------------------------------------

class OdDbFieldImpl : public OdDbObjectImpl
{
 public:
  static OdDbFieldImpl* getImpl(const OdDbField* pField) { return static_cast<OdDbFieldImpl*>(pField->impl()); }
  OdDbObjectIdArray m_childIds;
};

OdRxObjectPtr OdDbField::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbField, OdDbFieldImpl>, kOdRxObjAttach);
}

OdDbField::OdDbField() : OdDbObject(new OdDbFieldImpl) {}

OdDbField::OdDbField(OdDbObjectImpl* pImpl) : OdDbObject(pImpl) {}

OdDbField::~OdDbField() = default;

OdResult OdDbField::addToDatabase(OdDbDatabase* pDb, const OdDbObjectId& ownerId)
{
  if (!m_pImpl->m_id.isNull()) return eAlreadyInDatabase;
  if (!pDb) return eNoDatabase;
  pDb->addObject(this, ownerId);
  return eOk;
}

OdDbObjectIdArray OdDbField::childIds() const
{
  assertReadEnabled();
  return OdDbFieldImpl::getImpl(this)->m_childIds;
}

// The field list -----------------------------------------------------------------------

class OdDbFieldListImpl : public OdDbObjectImpl
{
 public:
  static OdDbFieldListImpl* getImpl(const OdDbFieldList* pList)
  {
    return static_cast<OdDbFieldListImpl*>(pList->impl());
  }
  OdDbObjectIdArray m_ids;
};

OdRxObjectPtr OdDbFieldList::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbFieldList, OdDbFieldListImpl>, kOdRxObjAttach);
}

OdDbFieldList::OdDbFieldList() : OdDbObject(new OdDbFieldListImpl) {}

OdDbFieldList::OdDbFieldList(OdDbObjectImpl* pImpl) : OdDbObject(pImpl) {}

OdDbFieldList::~OdDbFieldList() = default;

void OdDbFieldList::appendField(const OdDbObjectId& fieldId)
{
  assertWriteEnabled();
  OdDbFieldListImpl::getImpl(this)->m_ids.push_back(fieldId);
}

OdResult OdDbFieldList::removeField(const OdDbObjectId& fieldId)
{
  if (fieldId.isNull()) return eInvalidInput;
  assertWriteEnabled();
  OdDbObjectIdArray& ids = OdDbFieldListImpl::getImpl(this)->m_ids;
  OdDbObjectIdArray::size_type i = 0;
  if (ids.find(fieldId, i)) ids.removeAt(i);
  return eOk;
}

OdDbObjectIdArray OdDbFieldList::fieldIds() const
{
  assertReadEnabled();
  return OdDbFieldListImpl::getImpl(this)->m_ids;
}

// Fields of objects -------------------------------------------------------------------

OdDbObjectId OdDbObject::setField(const OdString& propName, OdDbField* pField)
{
  assertWriteEnabled();
  OdDbDatabase* pDb = m_pImpl->m_pDatabase;
  if (!pDb) throw OdError(eNoDatabase);
  if (!pField) throw OdError(eInvalidInput);
  const bool bResident = !m_pImpl->m_id.isNull();
  if (bResident) pField->addToDatabase(pDb);
  const bool bFieldResident = !pField->impl()->m_id.isNull();

  if (isOfClass(this, OdDbField::classDesc()))
  {
    if (!bResident) return OdDbObjectId();
    OdDbFieldImpl::getImpl(static_cast<OdDbField*>(this))->m_childIds.push_back(pField->objectId());
    pField->setOwnerId(objectId());
  }
  else if (bResident)
  {
    createExtensionDictionary();
    OdDbObjectPtr pExtObject = extensionDictionary().openObjectOrThrow(kOpenForWrite);
    OdDbDictionary* pExtDict = checkedAs<OdDbDictionary>(pExtObject);
    OdDbObjectPtr pFieldsObject = pExtDict->openAt(OdString(kFieldEntry), kOpenForWrite);
    if (pFieldsObject.isNull())
    {
      OdDbDictionaryPtr pNew = OdDbDictionary::createObject();
      pNew->setHardOwner(true);
      pExtDict->setAt(OdString(kFieldEntry), pNew);
      pFieldsObject = pNew;
    }
    checkedAs<OdDbDictionary>(pFieldsObject)->setAt(propName, pField);
  }
  else
  {
    if (m_pImpl->m_pNonResidentFields.isNull()) m_pImpl->m_pNonResidentFields = newRxDictionary();
    OdRxDictionary* pDict = static_cast<OdRxDictionary*>(m_pImpl->m_pNonResidentFields.get());
    OdRxObjectPtr pFields = pDict->getAt(OdString(kFieldEntry));
    if (pFields.isNull())
    {
      pFields = newRxDictionary();
      pDict->putAt(OdString(kFieldEntry), pFields);
    }
    OdRxObjectPtr pContainer(new OdRxObjectImpl<FieldContainer>(), kOdRxObjAttach);
    FieldContainer* pHolder = static_cast<FieldContainer*>(pContainer.get());
    if (bFieldResident)
      pHolder->m_id = pField->objectId();
    else
      pHolder->m_pField = pField;
    static_cast<OdRxDictionary*>(pFields.get())->putAt(propName, pContainer);
  }

  if (bFieldResident)
  {
    OdDbObjectPtr pNod = namedObjectsDictionaryId(pDb).openObjectOrThrow(kOpenForWrite);
    OdDbDictionary* pNamed = checkedAs<OdDbDictionary>(pNod);
    OdDbObjectPtr pListObject = pNamed->openAt(OdString(kFieldListEntry), kOpenForWrite);
    if (pListObject.isNull())
    {
      pListObject = OdDbFieldList::createObject();
      pNamed->setAt(OdString(kFieldListEntry), pListObject);
    }
    checkedAs<OdDbFieldList>(pListObject)->appendField(pField->objectId());
  }
  return pField->impl()->m_id;
}

OdDbObjectId OdDbObject::getFieldDictionaryId() const
{
  assertReadEnabled();
  OdDbObjectPtr pExt = extensionDictionary().openObject();
  if (!isOfClass(pExt, OdDbDictionary::classDesc())) return OdDbObjectId();
  return static_cast<OdDbDictionary*>(pExt.get())->getAt(OdString(kFieldEntry));
}

OdDbDictionaryPtr OdDbObject::getFieldDictionary(int openMode) const
{
  OdDbObjectPtr pObject = getFieldDictionaryId().openObject(openMode);
  if (pObject.isNull()) return OdDbDictionaryPtr();
  return OdDbDictionaryPtr(checkedAs<OdDbDictionary>(pObject));
}

OdDbObjectId OdDbObject::getFieldId(const OdString& propName) const
{
  assertReadEnabled();
  if (!m_pImpl->m_id.isNull())
  {
    OdDbDictionaryPtr pFields = getFieldDictionary();
    return pFields.isNull() ? OdDbObjectId() : pFields->getAt(propName);
  }
  OdRxDictionary* pFields = inMemoryFields(m_pImpl);
  OdRxObjectPtr pContainer = pFields ? pFields->getAt(propName) : OdRxObjectPtr();
  return pContainer.isNull() ? OdDbObjectId() : static_cast<FieldContainer*>(pContainer.get())->m_id;
}

OdDbFieldPtr OdDbObject::getField(const OdString& propName, int openMode) const
{
  assertReadEnabled();
  if (!m_pImpl->m_id.isNull())
  {
    const OdDbObjectId id = getFieldId(propName);
    if (id.isNull()) return OdDbFieldPtr();
    OdDbObjectPtr pField = id.openObjectOrThrow(openMode);
    return OdDbFieldPtr(checkedAs<OdDbField>(pField));
  }
  OdRxDictionary* pFields = inMemoryFields(m_pImpl);
  OdRxObjectPtr pContainer = pFields ? pFields->getAt(propName) : OdRxObjectPtr();
  if (pContainer.isNull()) return OdDbFieldPtr();
  FieldContainer* pHolder = static_cast<FieldContainer*>(pContainer.get());
  OdDbObjectPtr pField = pHolder->m_id.isNull() ? pHolder->m_pField : pHolder->m_id.openObjectOrThrow(openMode);
  return OdDbFieldPtr(checkedAs<OdDbField>(pField));
}

OdResult OdDbObject::removeField(const OdDbObjectId& fieldId)
{
  if (fieldId.isNull()) return eInvalidInput;
  assertWriteEnabled();
  if (isOfClass(this, OdDbField::classDesc()))
  {
    OdDbObjectPtr pChild = fieldId.openObject(kOpenForWrite);
    if (!pChild.isNull()) pChild->setOwnerId(OdDbObjectId());
    OdDbObjectIdArray& children = OdDbFieldImpl::getImpl(static_cast<OdDbField*>(this))->m_childIds;
    OdDbObjectIdArray::size_type i = 0;
    if (children.find(fieldId, i)) children.removeAt(i);
    return eOk;
  }
  OdDbDictionaryPtr pFields = getFieldDictionary(kOpenForWrite);
  if (pFields.isNull()) return eOk;
  pFields->removeById(fieldId);
  if (pFields->numEntries() == 0)
  {
    OdDbObjectPtr pExt = extensionDictionary().openObjectOrThrow(kOpenForWrite);
    checkedAs<OdDbDictionary>(pExt)->remove(OdString(kFieldEntry));
  }
  pFields.release();
  OdDbDatabase* pDb = m_pImpl->m_pDatabase;
  OdDbObjectPtr pNod = pDb ? namedObjectsDictionaryId(pDb).openObject() : OdDbObjectPtr();
  if (isOfClass(pNod, OdDbDictionary::classDesc()) &&
      static_cast<OdDbDictionary*>(pNod.get())->has(OdString(kFieldListEntry)))
  {
    OdDbObjectPtr pList = static_cast<OdDbDictionary*>(pNod.get())->openAt(OdString(kFieldListEntry), kOpenForWrite);
    checkedAs<OdDbFieldList>(pList)->removeField(fieldId);
  }
  return eOk;
}

OdDbObjectId OdDbObject::removeFieldByName(const OdString& propName)
{
  assertWriteEnabled();
  const OdDbObjectId id = getFieldId(propName);
  if (!id.isNull()) removeField(id);
  return id;
}

void OdDbObjectImpl::moveFieldsIntoDatabase(OdDbObject* pObject)
{
  if (m_pNonResidentFields.isNull()) return;
  OdRxObjectPtr pHeld = m_pNonResidentFields;
  m_pNonResidentFields.release();
  OdRxObjectPtr pFieldsObject = static_cast<OdRxDictionary*>(pHeld.get())->getAt(OdString(kFieldEntry));
  if (pFieldsObject.isNull()) return;
  OdRxDictionary* pFields = static_cast<OdRxDictionary*>(pFieldsObject.get());
  pObject->createExtensionDictionary();
  OdDbObjectPtr pExtObject = pObject->extensionDictionary().openObjectOrThrow(kOpenForWrite);
  OdDbDictionaryPtr pDict = OdDbDictionary::createObject();
  pDict->setHardOwner(true);
  checkedAs<OdDbDictionary>(pExtObject)->setAt(OdString(kFieldEntry), pDict);
  for (OdRxDictionaryIteratorPtr pIter = pFields->newIterator(OdRx::kDictCollated); !pIter->done(); pIter->next())
  {
    FieldContainer* pHolder = static_cast<FieldContainer*>(pIter->object().get());
    OdDbObjectPtr pField = pHolder->m_id.isNull() ? pHolder->m_pField : pHolder->m_id.openObjectOrThrow(kOpenForWrite);
    if (!pField.isNull()) pDict->setAt(pIter->getKey(), pField);
  }
}
