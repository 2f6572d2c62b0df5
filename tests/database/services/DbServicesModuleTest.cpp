// The database services while the database module runs: the database collection, the command
// context, variable errors thrown before any notification, geographic services, class identifiers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../StreamClassesTestSupport.h"
#include "DbHostSysVarSetters.h"
#include "OdDbCommandContext.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseCollection.h"
#include "OdDbDatabaseCollectionImpl.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbGeoCoordinateSystem.h"
#include "OdDbGeoCoordinateSystemCategory.h"
#include "OdDbGeoCoordinateSystemPE.h"
#include "OdDbGeoCoordinateSystemTransformer.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbXrecord.h"
#include "OdEditorImpl.h"
#include "OdEditorReactor.h"
#include "OdError_InvalidSysvarValue.h"
#include "OdGUID.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"

namespace
{
std::string narrow(const OdString& text)
{
  const std::wstring wide(text.c_str());
  return std::string(wide.begin(), wide.end());
}

using dbservices::DwgModuleFixture;

class ServicesModuleTest : public DwgModuleFixture
{
 protected:
  OdStaticRxObject<dbservices::DrawingHostServices> m_host;

  // The databases the collection lists, in its order.
  static std::vector<OdDbDatabase*> listed()
  {
    std::vector<OdDbDatabase*> result;
    OdDbDatabaseCollection* pCollection = oddbGetDatabaseCollection();
    if (!pCollection) return result;
    for (OdRxIteratorPtr pIt = pCollection->newIterator(); !pIt->done(); pIt->next())
      result.push_back(static_cast<OdDbDatabase*>(pIt->object().get()));
    return result;
  }
};

// Hears the variable notifications and the database's construction.
class Listener : public OdEditorReactor
{
 public:
  void databaseConstructed(OdDbDatabase*) override { heard.push_back("constructed"); }
  void sysVarWillChange(OdDbDatabase*, const OdString& name) override
  {
    heard.push_back("will " + narrow(name));
  }
  void sysVarChanged(OdDbDatabase*, const OdString& name) override
  {
    heard.push_back("changed " + narrow(name));
  }
  std::vector<std::string> heard;
};

class PlainListener : public OdRxEventReactor
{
 public:
  void databaseConstructed(OdDbDatabase*) override { ++constructed; }
  int constructed = 0;
};

OdResBufPtr int16Value(OdInt16 value)
{
  OdResBufPtr pValue = OdResBuf::newResBuf(5003);
  pValue->setInt16(value);
  return pValue;
}

// A command context over any object.
class TestContext : public OdDbCommandContext
{
 public:
  OdRxObject* baseDatabase() override { return pBase; }
  OdRxObject* pBase = nullptr;
};
}  // namespace

TEST_F(ServicesModuleTest, CollectionListsLivingDatabasesInOrder)
{
  OdDbDatabaseCollection* pCollection = oddbGetDatabaseCollection();
  ASSERT_NE(nullptr, pCollection);
  EXPECT_EQ(0, pCollection->count());
  {
    OdRxIteratorPtr pIt = pCollection->newIterator();
    EXPECT_TRUE(pIt->done());
    EXPECT_TRUE(pIt->object().isNull());
    EXPECT_FALSE(pIt->next());
  }
  OdDbDatabasePtr pFirst = m_host.createDatabase(true, 0);
  OdDbDatabasePtr pSecond = m_host.createDatabase(false, 0);
  EXPECT_EQ(2, pCollection->count());
  EXPECT_EQ(std::vector<OdDbDatabase*>({pFirst.get(), pSecond.get()}), listed());

  // A pointer that is not listed changes nothing.
  OdDbDatabaseCollectionImpl* pImpl = dynamic_cast<OdDbDatabaseCollectionImpl*>(pCollection);
  ASSERT_NE(nullptr, pImpl);
  pImpl->databaseToBeDestroyed(reinterpret_cast<OdDbDatabase*>(&m_host));
  EXPECT_EQ(2, pCollection->count());

  pFirst.release();
  EXPECT_EQ(std::vector<OdDbDatabase*>({pSecond.get()}), listed());
  pSecond.release();
  EXPECT_EQ(0, pCollection->count());
}

// The thread that holds an iterator may destroy the database it stands on:
// the iterator moves on to the next one.
TEST_F(ServicesModuleTest, IteratorMovesOnWhenItsDatabaseGoes)
{
  OdDbDatabasePtr pFirst = m_host.createDatabase(false, 0);
  OdDbDatabasePtr pSecond = m_host.createDatabase(false, 0);
  OdRxIteratorPtr pIt = oddbGetDatabaseCollection()->newIterator();
  ASSERT_FALSE(pIt->done());
  EXPECT_EQ(pFirst.get(), pIt->object().get());
  pFirst.release();
  ASSERT_FALSE(pIt->done());
  EXPECT_EQ(pSecond.get(), pIt->object().get());
  // A database made while the iterator lives is listed behind it.
  OdDbDatabasePtr pThird = m_host.createDatabase(false, 0);
  EXPECT_TRUE(pIt->next());
  ASSERT_FALSE(pIt->done());
  EXPECT_EQ(pThird.get(), pIt->object().get());
  EXPECT_TRUE(pIt->next());
  EXPECT_TRUE(pIt->done());
  EXPECT_FALSE(pIt->next());
  EXPECT_TRUE(pIt->done());
}

TEST_F(ServicesModuleTest, CommandContextFindsItsDrawingDatabase)
{
  OdStaticRxObject<TestContext> context;
  try
  {
    context.database();
    ADD_FAILURE() << "no database";
  }
  catch (const OdError& error)
  {
    EXPECT_EQ(eNoDatabase, error.code());
  }
  OdDbXrecordPtr pNotADatabase = OdDbXrecord::createObject();
  context.pBase = pNotADatabase.get();
  try
  {
    context.database();
    ADD_FAILURE() << "no drawing database";
  }
  catch (const OdError& error)
  {
    EXPECT_EQ(eNoDatabase, error.code());
  }
  OdDbDatabasePtr pDb = m_host.createDatabase(false, 0);
  const OdInt32 count = pDb->refCount();
  context.pBase = pDb.get();
  EXPECT_EQ(pDb.get(), context.database());
  EXPECT_EQ(count, pDb->refCount());
}

// A setter checks first: a refused value is thrown before any notification
// and leaves the variable as it was; an accepted one is announced around the
// store, to editor reactors only.
TEST_F(ServicesModuleTest, VariableErrorsComeBeforeNotifications)
{
  OdStaticRxObject<Listener> editor;
  OdStaticRxObject<PlainListener> plain;
  odrxLookupEvent()->addReactor(&editor);
  odrxLookupEvent()->addReactor(&plain);
  OdDbDatabasePtr pDb = m_host.createDatabase(true, 0);
  // The new database's defaults are announced first, then the database.
  ASSERT_FALSE(editor.heard.empty());
  EXPECT_EQ("constructed", editor.heard.back());
  EXPECT_EQ(1, plain.constructed);
  editor.heard.clear();

  oddbSysVarSetBINDTYPE(pDb, int16Value(0));
  editor.heard.clear();
  try
  {
    oddbSysVarSetBINDTYPE(pDb, int16Value(2));
    ADD_FAILURE() << "BINDTYPE 2 accepted";
  }
  catch (const OdError_InvalidSysvarValue& error)
  {
    EXPECT_EQ(L"BINDTYPE", std::wstring(error.name().c_str()));
    EXPECT_EQ(L"Requires 0 or 1 only.", std::wstring(error.description().c_str()));
    ASSERT_FALSE(error.limmin().isNull());
    EXPECT_EQ(0, error.limmin()->getInt32());
    EXPECT_EQ(1, error.limmax()->getInt32());
  }
  EXPECT_TRUE(editor.heard.empty());
  EXPECT_EQ(0, OdDbDatabaseImpl::getImpl(pDb)->m_BINDTYPE);

  oddbSysVarSetBINDTYPE(pDb, int16Value(1));
  EXPECT_EQ(std::vector<std::string>({"will BINDTYPE", "changed BINDTYPE"}), editor.heard);
  EXPECT_EQ(1, OdDbDatabaseImpl::getImpl(pDb)->m_BINDTYPE);

  odrxLookupEvent()->removeReactor(&plain);
  odrxLookupEvent()->removeReactor(&editor);
}

// Without a geographic module every service answers 417 and leaves its
// result alone; an extension registered on the class answers instead.
TEST_F(ServicesModuleTest, GeographicServicesForwardToTheirExtension)
{
  OdDbGeoCoordinateSystemPtr pSystem;
  EXPECT_EQ(eNullPtr, OdDbGeoCoordinateSystem::create(OdString(L"<definition/>"), pSystem));
  EXPECT_TRUE(pSystem.isNull());
  OdArray<OdDbGeoCoordinateSystemCategoryPtr> categories;
  EXPECT_EQ(eNullPtr, OdDbGeoCoordinateSystemCategory::createAll(categories));
  OdGePoint3d out(1, 2, 3);
  EXPECT_EQ(eNullPtr, OdDbGeoCoordinateSystemTransformer::transformPoint(L"A", L"B", OdGePoint3d(), out));
  EXPECT_EQ(OdGePoint3d(1, 2, 3), out);

  struct Extension : OdDbGeoCoordinateSystemPE
  {
    mutable OdString asked;
    OdResult create(const OdString& definition, OdDbGeoCoordinateSystemPtr&) const override
    {
      asked = definition;
      return eInvalidInput;
    }
    OdResult createAll(const OdGePoint3d&, OdArray<OdDbGeoCoordinateSystemPtr>&) const override { return eOk; }
    OdResult createAll(const OdDbGeoCoordinateSystemCategory*,
                       OdArray<OdDbGeoCoordinateSystemPtr>&) const override
    {
      return eOk;
    }
  };
  OdStaticRxObject<Extension> extension;
  OdDbGeoCoordinateSystem::classDesc()->addProtocolExtension(OdDbGeoCoordinateSystemPE::classDesc(), &extension);
  EXPECT_EQ(eInvalidInput, OdDbGeoCoordinateSystem::create(OdString(L"<definition/>"), pSystem));
  EXPECT_EQ(L"<definition/>", std::wstring(extension.asked.c_str()));
  OdDbGeoCoordinateSystem::classDesc()->removeProtocolExtension(OdDbGeoCoordinateSystemPE::classDesc());
  EXPECT_EQ(eNullPtr, OdDbGeoCoordinateSystem::create(OdString(L"<definition/>"), pSystem));
}

// No class has a class identifier to give: the answer is 3 and the caller's
// buffer stays as it was.
TEST_F(ServicesModuleTest, ClassIdentifiersAreNotImplemented)
{
  OdDbDatabasePtr pDb = m_host.createDatabase(true, 0);
  OdDbObjectPtr objects[] = {
      pDb->getNamedObjectsDictionaryId().openObject(),
      pDb->getLayerZeroId().openObject(),
      pDb->getModelSpaceId().openObject(),
      OdDbXrecord::createObject(),
  };
  const OdGUID before(0x12345678u, 0x9abc, 0xdef0, 1, 2, 3, 4, 5, 6, 7, 8);
  for (const OdDbObjectPtr& pObject : objects)
  {
    ASSERT_FALSE(pObject.isNull());
    SCOPED_TRACE(std::wstring(pObject->getRxClass()->name().c_str()));
    OdGUID id = before;
    EXPECT_EQ(eNotImplementedYet, pObject->getClassID(&id));
    EXPECT_TRUE(id == before);
  }
  OdGUID id = before;
  EXPECT_EQ(eNotImplementedYet, pDb->getClassID(&id));
  EXPECT_TRUE(id == before);
}
