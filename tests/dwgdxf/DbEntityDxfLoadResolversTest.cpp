// DXF load resolvers of entities: the queue on the DXF loader, missing layers, colour-book names and errors kept inside one resolver.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../database/StreamClassesTestSupport.h"
#include "../../database/entities/base/DbEntityDxfLoadResolvers.h"
#include "OdAuditInfo.h"
#include "OdDbAsciiDxfFilerImpl.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbDxfLoader.h"
#include "OdDbEntityImpl.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbMLeader.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbXrecord.h"
#include "OdRxClass.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"

namespace
{
using dbservices::DwgModuleFixture;

class Warnings : public dbservices::DrawingHostServices
{
 public:
  using OdDbHostAppServices::warning;
  void warning(const char*, const OdString& message) override { messages.push_back(message); }
  std::vector<OdString> messages;
};

// Notes its name when it runs, and whether it had a filer then.
class NamedResolver : public DxfLoadResolver
{
 public:
  std::string* pLog = nullptr;
  char name = '?';
  OdDbDxfFiler* pFilerSeen = nullptr;
  void resolve() override
  {
    *pLog += name;
    pFilerSeen = m_pFiler;
  }
};

// What the stand-ins for the entity and named colour members see and answer.
struct StandInRecord
{
  std::map<const OdDbEntity*, OdDbObjectId> layers;
  std::map<const OdDbEntityImpl*, OdCmEntityColor> entityColors;
  std::map<const OdDbEntityImpl*, OdDbObjectId> bookIds;
  std::map<const OdDbObject*, OdCmEntityColor> namedColors;
};
StandInRecord* g_pRecord = nullptr;

class EntityResolversTest : public DwgModuleFixture
{
 protected:
  void SetUp() override
  {
    DwgModuleFixture::SetUp();
    m_savedStandIns = oddbEntityResolverStandIns();
    g_pRecord = &m_record;
    OdDbEntityResolverStandIns& standIns = oddbEntityResolverStandIns();
    standIns.setEntityLayer = [](OdDbEntity* p, const OdDbObjectId& id) { g_pRecord->layers[p] = id; };
    standIns.entityColor = [](const OdDbEntityImpl* p) { return g_pRecord->entityColors[p]; };
    standIns.setEntityColorBookId = [](OdDbEntityImpl* p, const OdDbObjectId& id) { g_pRecord->bookIds[p] = id; };
    standIns.namedColorValue = [](const OdDbObject* p) { return g_pRecord->namedColors[p]; };
    standIns.setNamedColorValue = [](OdDbObject* p, const OdCmColor& c) {
      g_pRecord->namedColors[p] = c.toEntityColor();
    };
    m_pDb = m_host.createDatabase(true);
    m_pFiler = OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject();
    m_pLoader = OdDbDxfLoader::createObject();
    m_pLoader->setFiler(m_pFiler);
    m_pLoader->setDatabase(m_pDb, nullptr);
  }
  void TearDown() override
  {
    oddbEntityResolverStandIns() = m_savedStandIns;
    g_pRecord = nullptr;
    m_pLoader.release();
    m_pFiler.release();
    m_pDb.release();
    DwgModuleFixture::TearDown();
  }

  OdDbObjectId addEntity()
  {
    OdDbMLeaderPtr pEntity = OdDbMLeader::createObject();
    OdDbBlockTableRecordPtr pSpace = m_pDb->getModelSpaceId().openObjectOrThrow(kOpenForWrite);
    return pSpace->appendEntity(pEntity);
  }
  const OdDbEntity* entityOf(const OdDbObjectId& id)
  {
    return static_cast<const OdDbEntity*>(id.openObjectOrThrow().get());
  }
  OdDbObjectId layerNamed(const wchar_t* name)
  {
    OdDbSymbolTablePtr pTable = m_pDb->getLayerTableId().openObjectOrThrow();
    return pTable->getRecordId(OdString(name));
  }
  int layerCount()
  {
    OdDbSymbolTablePtr pTable = m_pDb->getLayerTableId().openObjectOrThrow();
    int count = 0;
    for (OdDbSymbolTableIteratorPtr pIter = pTable->newIterator(); !pIter->done(); pIter->step()) ++count;
    return count;
  }
  void queueLayer(const OdDbObjectId& id, const wchar_t* name)
  {
    oddbQueueDxfLoadResolver(MissingLayerReferenceResolver::createObject(id, OdString(name)).get(), m_pFiler.get());
  }

  OdStaticRxObject<Warnings> m_host;
  OdDbDatabasePtr m_pDb;
  OdSmartPtr<OdDbDxfFiler> m_pFiler;
  OdDbDxfLoaderPtr m_pLoader;
  OdDbEntityResolverStandIns m_savedStandIns{};
  StandInRecord m_record;
};
}  // namespace

TEST_F(EntityResolversTest, QueuedOnTheLoaderTheyRunNewestFirstElseAtOnce)
{
  std::string log;
  std::vector<OdSmartPtr<NamedResolver>> resolvers;
  for (char name : {'A', 'B', 'C'})
  {
    OdSmartPtr<NamedResolver> p = OdRxObjectImpl<NamedResolver>::createObject();
    p->pLog = &log;
    p->name = name;
    resolvers.push_back(p);
    oddbQueueDxfLoadResolver(p.get(), m_pFiler.get());
  }
  EXPECT_EQ("", log) << "nothing runs before the file is read";
  m_pLoader->runResolvers();
  EXPECT_EQ("CBA", log);
  EXPECT_EQ(m_pFiler.get(), resolvers[0]->pFilerSeen) << "the loader's filer";

  // A filer without a DXF loader, or none at all: at once.
  log.clear();
  OdSmartPtr<OdDbDxfFiler> pLoose = OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject();
  for (OdDbDxfFiler* pFiler : {pLoose.get(), static_cast<OdDbDxfFiler*>(nullptr)})
  {
    OdSmartPtr<NamedResolver> p = OdRxObjectImpl<NamedResolver>::createObject();
    p->pLog = &log;
    p->name = pFiler ? 'L' : 'N';
    oddbQueueDxfLoadResolver(p.get(), pFiler);
    EXPECT_EQ(pFiler, p->pFilerSeen);
  }
  EXPECT_EQ("LN", log);
  m_pLoader->runResolvers();
  EXPECT_EQ("LN", log);
}

TEST_F(EntityResolversTest, AMissingLayerIsMadeOnceForAllItsEntities)
{
  const int before = layerCount();
  const OdDbObjectId first = addEntity();
  const OdDbObjectId second = addEntity();
  const OdDbObjectId erased = addEntity();
  const OdDbObjectId onZero = addEntity();
  queueLayer(first, L"Walls");
  queueLayer(second, L"Walls");
  queueLayer(erased, L"Gone");
  queueLayer(OdDbObjectId(), L"Nobody");
  queueLayer(onZero, L"0");
  erased.openObjectOrThrow(kOpenForWrite)->erase();
  m_pLoader->runResolvers();

  const OdDbObjectId walls = layerNamed(L"Walls");
  ASSERT_FALSE(walls.isNull());
  EXPECT_EQ(before + 1, layerCount()) << "only Walls is new";
  EXPECT_EQ(walls, m_record.layers[entityOf(first)]);
  EXPECT_EQ(walls, m_record.layers[entityOf(second)]);
  EXPECT_EQ(m_pDb->getLayerZeroId(), m_record.layers[entityOf(onZero)]) << "an existing layer is found";
  EXPECT_EQ(3u, m_record.layers.size()) << "the erased entity is left alone";
  EXPECT_TRUE(m_host.messages.empty());
}

TEST_F(EntityResolversTest, ARefusedLayerNameSendsOnlyItsEntityToLayerZero)
{
  {
    OdDbLayerTableRecordPtr pProbe = OdDbLayerTableRecord::createObject();
    ASSERT_EQ(eInvalidSymbolTableName, errorCode([&] { pProbe->setName(OdString(L"Bad<Name")); }));
  }
  const OdDbObjectId before = addEntity();
  const OdDbObjectId bad = addEntity();
  const OdDbObjectId after = addEntity();
  queueLayer(before, L"Doors");
  queueLayer(bad, L"Bad<Name");
  queueLayer(after, L"Windows");
  EXPECT_NO_THROW(m_pLoader->runResolvers());

  EXPECT_FALSE(layerNamed(L"Doors").isNull());
  EXPECT_FALSE(layerNamed(L"Windows").isNull());
  EXPECT_TRUE(layerNamed(L"Bad<Name").isNull());
  EXPECT_EQ(m_pDb->getLayerZeroId(), m_record.layers[entityOf(bad)]);
  ASSERT_EQ(1u, m_host.messages.size());
  EXPECT_NE(-1, m_host.messages[0].find(L"Bad<Name"));
  EXPECT_NE(-1, m_host.messages[0].find(L"layer \"0\""));

  // A recover load takes the name as it stands, but makes no layer without
  // a name.
  OdAuditInfo auditInfo;
  OdDbDatabaseImpl::getImpl(m_pDb)->m_pCurrentAuditInfo = &auditInfo;
  const OdDbObjectId unnamed = addEntity();
  queueLayer(bad, L"Bad<Name");
  queueLayer(unnamed, L"");
  const int layersBefore = layerCount();
  m_pLoader->runResolvers();
  OdDbDatabaseImpl::getImpl(m_pDb)->m_pCurrentAuditInfo = nullptr;
  EXPECT_EQ(layerNamed(L"Bad<Name"), m_record.layers[entityOf(bad)]);
  EXPECT_FALSE(layerNamed(L"Bad<Name").isNull());
  EXPECT_EQ(m_pDb->getLayerZeroId(), m_record.layers[entityOf(unnamed)]);
  EXPECT_EQ(layersBefore + 1, layerCount());
  EXPECT_EQ(2u, m_host.messages.size());
}

TEST_F(EntityResolversTest, ColourBookNamesBindToNamedColoursOfTheSameValue)
{
  // The named colour class stands in as an xrecord.
  OdRxClass* pColorClass = odrxCreateClass(
      L"AcDbColor", OdDbObject::classDesc(), [] { return OdRxObjectPtr(OdDbXrecord::createObject()); }, 0, 0, 0,
      L"", L"", nullptr, 0);
  OdCmEntityColor rgb, otherRgb, byLayer;
  rgb.setRGB(10, 20, 30);
  otherRgb.setRGB(10, 20, 31);
  byLayer.setColorMethod(OdCmEntityColor::kByLayer);
  struct Case
  {
    const char* what;
    const wchar_t* key;
    OdCmEntityColor color;
    bool linked;
  };
  const Case cases[] = {
      {"first of the key adds it", L"BOOK$C1", rgb, true},
      {"same key and value", L"BOOK$C1", rgb, true},
      {"same key, other value", L"BOOK$C1", otherRgb, false},
      {"missing key, not a true colour", L"BOOK$C2", byLayer, false},
  };
  OdDbObjectId firstLink;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    const OdDbObjectId id = addEntity();
    const OdDbEntityImpl* pImpl = OdDbEntityImpl::getImpl(entityOf(id));
    m_record.entityColors[pImpl] = c.color;
    m_record.bookIds[pImpl] = m_pDb->getLayerZeroId();  // a link that must go or be replaced
    oddbQueueDxfLoadResolver(ColorNameDxfLoadResolver::createObject(id, OdString(c.key)).get(), m_pFiler.get());
    m_pLoader->runResolvers();
    const OdDbObjectId link = m_record.bookIds[pImpl];
    EXPECT_EQ(c.linked, !link.isNull());
    if (c.linked && firstLink.isNull()) firstLink = link;
    if (c.linked)
    {
      EXPECT_EQ(firstLink, link) << "one named colour per key";
    }
  }
  OdDbDictionaryPtr pColors = m_pDb->getColorDictionaryId().openObjectOrThrow();
  EXPECT_EQ(firstLink, pColors->getAt(OdString(L"BOOK$C1")));
  EXPECT_TRUE(pColors->getAt(OdString(L"BOOK$C2")).isNull());

  // A name without "$" binds nothing and leaves the link alone.
  const OdDbObjectId plain = addEntity();
  const OdDbEntityImpl* pPlain = OdDbEntityImpl::getImpl(entityOf(plain));
  oddbQueueDxfLoadResolver(ColorNameDxfLoadResolver::createObject(plain, OdString(L"NOBOOK")).get(), m_pFiler.get());
  m_pLoader->runResolvers();
  EXPECT_EQ(0u, m_record.bookIds.count(pPlain));
  EXPECT_TRUE(m_host.messages.empty());

  // Without the named colour class, adding fails inside the resolver: the
  // link is cleared, the host warned, and the next resolver still runs.
  odrxDeleteClass(pColorClass);
  const OdDbObjectId unbound = addEntity();
  const OdDbObjectId next = addEntity();
  const OdDbEntityImpl* pUnbound = OdDbEntityImpl::getImpl(entityOf(unbound));
  m_record.entityColors[pUnbound] = rgb;
  m_record.bookIds[pUnbound] = firstLink;
  queueLayer(next, L"AfterColour");
  oddbQueueDxfLoadResolver(ColorNameDxfLoadResolver::createObject(unbound, OdString(L"BOOK$NEW")).get(), m_pFiler.get());
  EXPECT_NO_THROW(m_pLoader->runResolvers());
  EXPECT_TRUE(m_record.bookIds[pUnbound].isNull());
  EXPECT_EQ(1u, m_host.messages.size());
  EXPECT_FALSE(layerNamed(L"AfterColour").isNull());
}
