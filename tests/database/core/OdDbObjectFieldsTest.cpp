// Fields attached to objects: resident and non-resident objects, the field list,
// child fields, removal, and moving fields into the database with the object.
#include <gtest/gtest.h>

#include <functional>

#include "../../runtime/RuntimeTestSupport.h"
#include "DbClassesTestSupport.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbField.h"
#include "OdDbFieldList.h"
#include "OdDbObjectImpl.h"
#include "OdDbXrecord.h"
#include "OdError.h"
#include "OdResBuf.h"
#include "OdRxDictionary.h"
#include "RxSystemRegistry.h"

namespace fields_test
{
OdResult codeOf(const std::function<void()>& fn)
{
  try
  {
    fn();
  }
  catch (const OdError& e)
  {
    return e.code();
  }
  return eOk;
}

class FieldsTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addDictionaryClasses(*s_classes)
        .add<OdRxDictionary>()
        .add<OdResBuf>()
        .add<OdDbXrecord>()
        .add<OdDbField>()
        .add<OdDbFieldList>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override
  {
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    OdDbDatabaseImpl::getImpl(m_pDb)->m_namedObjectsDictionaryId = m_pDb->addObject(OdDbDictionary::createObject());
    m_pObject = OdDbXrecord::createObject();
    m_pDb->addObject(m_pObject);
  }
  void TearDown() override
  {
    m_pObject.release();
    m_pDb.release();
  }

  OdDbObjectIdArray fieldList()
  {
    OdDbDictionaryPtr pNod = OdDbDatabaseImpl::getImpl(m_pDb)->m_namedObjectsDictionaryId.openObject();
    OdDbFieldListPtr pList = pNod->openAt(OdString(L"ACAD_FIELDLIST"));
    return pList.isNull() ? OdDbObjectIdArray() : pList->fieldIds();
  }

  static ScopedClasses* s_classes;
  OdDbDatabasePtr m_pDb;
  OdDbXrecordPtr m_pObject;
};
ScopedClasses* FieldsTest::s_classes = nullptr;

TEST_F(FieldsTest, ResidentObjectKeepsFieldsInItsExtensionDictionary)
{
  const OdDbObjectId first = m_pObject->setField(OdString(L"Text"), OdDbField::createObject());
  const OdDbObjectId second = m_pObject->setField(OdString(L"Text"), OdDbField::createObject());
  EXPECT_FALSE(first.isNull());
  EXPECT_NE(first, second);
  EXPECT_EQ(second, m_pObject->getFieldId(OdString(L"Text")));
  EXPECT_EQ(second, m_pObject->getField(OdString(L"Text"))->objectId());
  EXPECT_EQ(m_pObject->getFieldDictionaryId(), second.openObject()->ownerId());
  EXPECT_TRUE(m_pObject->getFieldDictionary()->isHardOwner());
  // Both stay in the database's field list.
  OdDbObjectIdArray list = fieldList();
  ASSERT_EQ(2u, list.length());
  EXPECT_EQ(first, list[0]);
  EXPECT_EQ(second, list[1]);

  // Removing the last field takes the "ACAD_FIELD" entry away and keeps the
  // extension dictionary.
  EXPECT_TRUE(m_pObject->removeFieldByName(OdString(L"Missing")).isNull());
  EXPECT_EQ(second, m_pObject->removeFieldByName(OdString(L"Text")));
  EXPECT_TRUE(m_pObject->getFieldDictionaryId().isNull());
  EXPECT_FALSE(m_pObject->extensionDictionary().isNull());
  EXPECT_FALSE(second.isErased());
  EXPECT_EQ(1u, fieldList().length());
  EXPECT_EQ(eInvalidInput, m_pObject->removeField(OdDbObjectId()));
}

TEST_F(FieldsTest, RefusalsWithoutDatabaseOrField)
{
  OdDbXrecordPtr pLoose = OdDbXrecord::createObject();
  EXPECT_EQ(eNoDatabase, codeOf([&] { pLoose->setField(OdString(L"A"), OdDbField::createObject()); }));
  EXPECT_EQ(eInvalidInput, codeOf([&] { m_pObject->setField(OdString(L"A"), nullptr); }));
}

TEST_F(FieldsTest, NonResidentObjectMovesItsFieldsInWithIt)
{
  OdDbXrecordPtr pObject = OdDbXrecord::createObject();
  OdDbObjectImpl::getImpl(pObject)->m_pDatabase = m_pDb;
  OdDbFieldPtr pField = OdDbField::createObject();
  EXPECT_TRUE(pObject->setField(OdString(L"Value"), pField).isNull());
  EXPECT_EQ(pField.get(), pObject->getField(OdString(L"Value")).get());
  EXPECT_TRUE(pObject->getFieldId(OdString(L"Value")).isNull());
  m_pDb->addObject(pObject);
  const OdDbObjectId fieldId = pObject->getFieldId(OdString(L"Value"));
  ASSERT_FALSE(fieldId.isNull());
  EXPECT_EQ(pField->objectId(), fieldId);
  EXPECT_EQ(pObject->getFieldDictionaryId(), pField->ownerId());
  EXPECT_TRUE(OdDbObjectImpl::getImpl(pObject)->m_pNonResidentFields.isNull());
}

TEST_F(FieldsTest, FieldsOfFieldsAreChildren)
{
  OdDbFieldPtr pParent = OdDbField::createObject();
  OdDbObjectImpl::getImpl(pParent)->m_pDatabase = m_pDb;
  // A field outside the database takes no child.
  EXPECT_TRUE(pParent->setField(OdString(L"x"), OdDbField::createObject()).isNull());
  EXPECT_TRUE(pParent->childIds().isEmpty());
  m_pDb->addObject(pParent);
  OdDbFieldPtr pChild = OdDbField::createObject();
  const OdDbObjectId childId = pParent->setField(OdString(L"x"), pChild);
  ASSERT_EQ(1u, pParent->childIds().length());
  EXPECT_EQ(childId, pParent->childIds()[0]);
  EXPECT_EQ(pParent->objectId(), pChild->ownerId());
  pChild.release();
  EXPECT_EQ(eOk, pParent->removeField(childId));
  EXPECT_TRUE(pParent->childIds().isEmpty());
  EXPECT_TRUE(childId.openObject()->ownerId().isNull());
}
}  // namespace fields_test
