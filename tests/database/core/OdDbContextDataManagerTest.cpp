// The context data manager: sub-managers and their entries, default flags, the iterator,
// saving to and loading from the extension dictionary, and in-memory filing.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "../../runtime/RuntimeTestSupport.h"
#include "DbClassesTestSupport.h"
#include "OdCopyFilerBase.h"
#include "OdDbContextDataIterator.h"
#include "OdDbContextDataManager.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryIterator.h"
#include "OdDbDwgCopyFiler.h"
#include "OdDbObjectContextData.h"
#include "OdDbXrecord.h"
#include "OdError.h"
#include "OdMemoryStreamImpl.h"
#include "OdResBuf.h"
#include "OdRxDictionary.h"
#include "OdStaticRxObject.h"
#include "RxDefineMembers.h"
#include "RxObjectImpl.h"
#include "RxSystemRegistry.h"

namespace ctxdata_test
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

// A context named by an object id of the test database.
class Scale : public OdDbObjectContext
{
 public:
  OdDbObjectId id;
  OdString collection = L"ACDB_ANNOTATIONSCALES";
  OdString getName() const override { return OdString(); }
  OdResult setName(const OdString&) override { return eOk; }
  OdString collectionName() const override { return collection; }
  OdUInt64 uniqueIdentifier() const override { return OdUInt64(reinterpret_cast<std::uintptr_t>((OdDbStub*)id)); }
};
typedef OdSmartPtr<Scale> ScalePtr;

// A second kind of context data.
class OtherData : public OdDbObjectContextData
{
 public:
  ODRX_DECLARE_MEMBERS(OtherData);
};
OdRxObjectPtr OtherData::pseudoConstructor()
{
  return OdRxObjectPtr(new OtherData, kOdRxObjAttach);
}
ODRX_USER_CONS_DEFINE_MEMBERS(OtherData, OdDbObjectContextData)

typedef OdDbDwgCopyFiler<OdCopyFilerBase<OdDbDwgFiler, OdMemoryStreamImpl<OdMemoryStreamDummyBase> > > CopyFilerBase;
class KindFiler : public CopyFilerBase
{
 public:
  FilerType kind = kCopyFiler;
  FilerType filerType() const override { return kind; }
};

class CtxDataTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_pPrevious = odrxClassDictionaryPtr();
    s_pDictionary = new OdRxDictionaryPtr(odrxCreateSyncDictionary());
    odrxSetClassDictionaryPtr(s_pDictionary->get());
    s_classes = new ScopedClasses;
    if (!OdRxClass::classDesc()) s_classes->add<OdRxClass>();
    addDictionaryClasses(*s_classes)
        .add<OdResBuf>()
        .add<OdDbXrecord>()
        .add<OdDbObjectContext>()
        .add<OdDbObjectContextData>()
        .add<OtherData>();
  }
  static void TearDownTestSuite()
  {
    delete s_classes;
    odrxSetClassDictionaryPtr(s_pPrevious);
    delete s_pDictionary;
  }

  void SetUp() override
  {
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    for (int i = 0; i < 3; ++i)
    {
      m_scales.push_back(ScalePtr(new OdRxObjectImpl<Scale>(), kOdRxObjAttach));
      m_scales.back()->id = m_pDb->addObject(OdDbXrecord::createObject());
    }
    m_pOwner = OdDbXrecord::createObject();
    m_pDb->addObject(m_pOwner);
  }
  void TearDown() override
  {
    m_pOwner.release();
    m_scales.clear();
    m_pDb.release();
  }

  OdDbObjectContextDataPtr data(int scale, bool bDefault = false, bool bOther = false)
  {
    OdDbObjectContextDataPtr pData =
        bOther ? OdDbObjectContextDataPtr(OtherData::createObject()) : OdDbObjectContextData::createObject();
    pData->setContext(m_scales[scale]);
    pData->setIsDefault(bDefault);
    return pData;
  }
  // A sub-manager with data of the three scales, the default one flagged.
  OdDbContextDataSubManager* fill(OdDbContextDataManager& manager, int defaultScale)
  {
    OdDbContextDataSubManager* pSub = new OdDbContextDataSubManager(OdString(L"ACDB_ANNOTATIONSCALES"));
    EXPECT_EQ(eOk, manager.addSubManager(pSub));
    for (int i = 0; i < 3; ++i) pSub->addContextData(data(i, i == defaultScale));
    return pSub;
  }
  static std::vector<int> scalesOf(const OdDbContextDataSubManager* pSub, const std::vector<ScalePtr>& scales)
  {
    std::vector<int> result;
    for (const auto& entry : pSub->entries())
      for (int i = 0; i < int(scales.size()); ++i)
        if (entry.data->context() == scales[i].get()) result.push_back(i);
    return result;
  }

  static ScopedClasses* s_classes;
  static OdRxDictionary* s_pPrevious;
  static OdRxDictionaryPtr* s_pDictionary;
  OdDbDatabasePtr m_pDb;
  std::vector<ScalePtr> m_scales;
  OdDbXrecordPtr m_pOwner;
};
ScopedClasses* CtxDataTest::s_classes = nullptr;
OdRxDictionary* CtxDataTest::s_pPrevious = nullptr;
OdRxDictionaryPtr* CtxDataTest::s_pDictionary = nullptr;

TEST_F(CtxDataTest, EntriesFindDefaultsAndRemoval)
{
  OdDbContextDataManager manager;
  OdDbContextDataSubManager* pSub = fill(manager, 0);
  EXPECT_EQ(pSub, manager.getSubManager(OdString(L"ACDB_ANNOTATIONSCALES")));
  EXPECT_EQ(nullptr, manager.getSubManager(OdString(L"OTHER")));
  EXPECT_EQ(3u, pSub->contextDataCount());
  EXPECT_EQ(1u, pSub->findContextData(m_scales[1]->uniqueIdentifier()));
  EXPECT_TRUE(pSub->hasContext(*m_scales[2]));
  EXPECT_EQ(m_scales[0].get(), pSub->getDefaultContextData()->context());
  // Removing the default hands the flag to the first entry left.
  EXPECT_EQ(eOk, pSub->removeContextData(*m_scales[0]));
  EXPECT_EQ(std::vector<int>({1, 2}), scalesOf(pSub, m_scales));
  EXPECT_TRUE(pSub->entries()[0].data->isDefaultContextData());
  EXPECT_EQ(eKeyNotFound, pSub->removeContextData(*m_scales[0]));
  // Exactly the matching entries are flagged.
  EXPECT_EQ(eOk, pSub->setDefaultContext(*m_scales[2]));
  EXPECT_FALSE(pSub->entries()[0].data->isDefaultContextData());
  EXPECT_TRUE(pSub->entries()[1].data->isDefaultContextData());
  EXPECT_EQ(eKeyNotFound, pSub->setDefaultContext(*m_scales[0]));
}

TEST_F(CtxDataTest, DuplicateSubManagerIsRefused)
{
  OdDbContextDataManager manager;
  fill(manager, 0);
  OdDbContextDataSubManager second(OdString(L"ACDB_ANNOTATIONSCALES"));
  EXPECT_EQ(eDuplicateKey, manager.addSubManager(&second));
  EXPECT_EQ(1u, manager.subManagerCount());
}

TEST_F(CtxDataTest, RemoveAllKeepsTheDefaultFirst)
{
  OdDbContextDataManager manager;
  OdDbContextDataSubManager* pSub = fill(manager, 2);
  pSub->removeAllContextData(false);
  EXPECT_EQ(std::vector<int>({2}), scalesOf(pSub, m_scales));
  OdDbContextDataManager other;
  pSub = fill(other, -1);
  pSub->removeAllContextData(false);
  EXPECT_EQ(0u, pSub->contextDataCount());
}

TEST_F(CtxDataTest, IteratorWalksEveryEntry)
{
  OdDbContextDataIterator none(nullptr);
  EXPECT_TRUE(none.done());
  EXPECT_FALSE(none.next());
  OdDbContextDataSubManager empty(OdString(L"X"));
  OdDbContextDataIterator emptyIter(&empty);
  EXPECT_TRUE(emptyIter.done());
  OdDbContextDataManager manager;
  OdDbContextDataSubManager* pSub = fill(manager, 0);
  int n = 0;
  OdDbContextDataIterator iter(pSub);
  for (; !iter.done(); iter.next()) EXPECT_EQ(m_scales[n++].get(), iter.contextData()->context());
  EXPECT_EQ(3, n);
  EXPECT_FALSE(iter.next());
}

TEST_F(CtxDataTest, SaveMirrorsTheEntriesAndLoadReadsThemBack)
{
  OdDbContextDataManager manager;
  OdDbContextDataSubManager* pSub = fill(manager, 1);
  OdDbXrecordPtr pLoose = OdDbXrecord::createObject();
  EXPECT_EQ(eObjectNotInDatabase, manager.saveToExtensionDictionary(pLoose));
  ASSERT_EQ(eOk, manager.saveToExtensionDictionary(m_pOwner));
  EXPECT_FALSE(manager.dictionaryId().isNull());
  OdDbDictionaryPtr pSubDict = pSub->dictionaryId().openObject();
  ASSERT_FALSE(pSubDict.isNull());
  EXPECT_EQ(3u, pSubDict->numEntries());
  for (const auto& entry : pSub->entries())
  {
    EXPECT_FALSE(entry.id.isNull());
    EXPECT_EQ(pSub->dictionaryId(), entry.id.openObject()->ownerId());
  }
  pSubDict.release();

  OdDbContextDataManager loaded;
  loaded.loadFromExtensionDictionary(m_pOwner);
  OdDbContextDataSubManager* pLoaded = loaded.getSubManager(OdString(L"ACDB_ANNOTATIONSCALES"));
  ASSERT_NE(nullptr, pLoaded);
  EXPECT_EQ(std::vector<int>({0, 1, 2}), scalesOf(pLoaded, m_scales));
  EXPECT_EQ(pSub->entries()[1].id, pLoaded->entries()[1].id);
  EXPECT_TRUE(pLoaded->entries()[1].data->isDefaultContextData());
  // In-memory copies, never the resident objects.
  EXPECT_FALSE(pLoaded->entries()[0].data->isDatabaseResident());

  // Data of another class than its persistent object gets a new object.
  const OdDbObjectId oldId = pSub->entries()[0].id;
  pSub->entries()[0].data = data(0, false, true);
  ASSERT_EQ(eOk, manager.saveToExtensionDictionary(m_pOwner));
  EXPECT_NE(oldId, pSub->entries()[0].id);
  EXPECT_TRUE(oldId.isErased());
  EXPECT_EQ(OtherData::classDesc(), pSub->entries()[0].id.openObject()->getRxClass());

  // Without sub-managers the manager's dictionary leaves the extension
  // dictionary.
  OdDbContextDataManager emptied;
  ASSERT_EQ(eOk, emptied.saveToExtensionDictionary(m_pOwner));
  EXPECT_TRUE(emptied.dictionaryId().isNull());
  OdDbDictionaryPtr pExt = m_pOwner->extensionDictionary().openObject();
  EXPECT_FALSE(pExt->has(OdString(L"AcDbContextDataManager")));
}

TEST_F(CtxDataTest, InMemoryFilingAndDamagedRecords)
{
  OdDbContextDataManager manager;
  fill(manager, 1);
  ASSERT_EQ(eOk, manager.saveToExtensionDictionary(m_pOwner));
  for (OdDbFiler::FilerType kind : {OdDbFiler::kCopyFiler, OdDbFiler::kUndoFiler})
  {
    OdStaticRxObject<KindFiler> filer;
    filer.kind = kind;
    filer.setDatabase(m_pDb);
    manager.writeDwgFields(&filer);
    filer.seek(0, OdDbDwgFiler::kSeekFromStart);
    OdDbContextDataManager copy;
    EXPECT_EQ(eOk, copy.readDwgFields(&filer));
    OdDbContextDataSubManager* pSub = copy.getSubManager(OdString(L"ACDB_ANNOTATIONSCALES"));
    ASSERT_NE(nullptr, pSub);
    ASSERT_EQ(3u, pSub->contextDataCount());
    EXPECT_TRUE(pSub->entries()[1].data->isDefaultContextData());
    const bool bCopy = kind == OdDbFiler::kCopyFiler;
    EXPECT_EQ(bCopy, pSub->dictionaryId().isNull());
    EXPECT_EQ(bCopy, pSub->entries()[0].id.isNull());
    EXPECT_EQ(bCopy, copy.dictionaryId().isNull());
  }
  const struct
  {
    const char* name;
    OdInt32 nSubs;
    OdInt32 nEntries;
    const wchar_t* className;
  } cases[] = {
      {"negative sub-manager count", -1, 0, L""},
      {"negative entry count", 1, -5, L""},
      {"huge entry count", 1, 0x7FFFFFFF, L"AcDbObjectContextData"},
      {"unknown class", 1, 1, L"NoSuchData"},
  };
  for (const auto& c : cases)
  {
    OdStaticRxObject<KindFiler> filer;
    filer.setDatabase(m_pDb);
    filer.writeHardPointerId(OdDbObjectId());
    filer.writeInt32(c.nSubs);
    filer.writeString(OdString(L"ACDB_ANNOTATIONSCALES"));
    filer.writeHardPointerId(OdDbObjectId());
    filer.writeInt32(c.nEntries);
    filer.writeHardPointerId(OdDbObjectId());
    filer.writeString(OdString(c.className));
    filer.writeBool(false);
    filer.seek(0, OdDbDwgFiler::kSeekFromStart);
    OdDbContextDataManager copy;
    EXPECT_NE(eOk, codeOf([&] { copy.readDwgFields(&filer); })) << c.name;
  }
}
}  // namespace ctxdata_test
