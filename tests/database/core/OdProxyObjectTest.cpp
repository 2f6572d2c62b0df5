// Proxy classes, proxy objects and the proxy data's in-memory records, with damaged records.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../../runtime/RuntimeTestSupport.h"
#include "DbClassesTestSupport.h"
#include "OdCopyFilerBase.h"
#include "OdDbDatabase.h"
#include "OdDbDwgCopyFiler.h"
#include "OdDbEntity.h"
#include "OdDbIdMapping.h"
#include "OdDbObjectImpl.h"
#include "OdDbProxyObject.h"
#include "OdDbProxyObjectImpl.h"
#include "OdDbXrecord.h"
#include "OdError.h"
#include "OdError_WithId.h"
#include "OdMemoryStreamImpl.h"
#include "OdProxyClass.h"
#include "OdProxyStuff.h"
#include "OdResBuf.h"
#include "OdRxDictionary.h"
#include "RxSystemRegistry.h"
#include "OdStaticRxObject.h"

namespace proxy_test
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

typedef OdDbDwgCopyFiler<OdCopyFilerBase<OdDbDwgFiler, OdMemoryStreamImpl<OdMemoryStreamDummyBase> > > CopyFilerBase;

// An in-memory filer of a chosen kind.
class KindFiler : public CopyFilerBase
{
 public:
  FilerType kind = kCopyFiler;
  FilerType filerType() const override { return kind; }
};
typedef OdStaticRxObject<KindFiler> Filer;

// A mapping that only knows its clone context.
class ContextMapping : public OdDbIdMapping
{
 public:
  OdInt32 context = 0;
  void setPair(const OdDbIdPair&) override {}
  bool lookup(OdDbIdPair&) const override { return false; }
  bool remove(const OdDbObjectId&) override { return false; }
  OdDbIdMappingIterPtr newIterator() override { return OdDbIdMappingIterPtr(); }
  OdDbDatabase* destinationDatabase() const override { return nullptr; }
  void setDestinationDatabase(OdDbDatabase*) override {}
  OdDbDatabase* sourceDatabase() const override { return nullptr; }
  OdDbObjectId boundBlockId() const override { return OdDbObjectId(); }
  OdInt32 cloneContext() const override { return context; }
  OdInt32 duplicateRecordMode() const override { return 1; }
};

class ProxyTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    // A class dictionary of the suite's own: classes are created by name.
    s_pPrevious = odrxClassDictionaryPtr();
    s_pDictionary = new OdRxDictionaryPtr(odrxCreateSyncDictionary());
    odrxSetClassDictionaryPtr(s_pDictionary->get());
    s_classes = new ScopedClasses;
    if (!OdRxClass::classDesc()) s_classes->add<OdRxClass>();
    addDictionaryClasses(*s_classes)
        .add<OdDbEntity>()
        .add<OdResBuf>()
        .add<OdDbXrecord>()
        .add<OdProxyClass>()
        .add<OdDbProxyObject>();
  }
  static void TearDownTestSuite()
  {
    delete s_classes;
    odrxSetClassDictionaryPtr(s_pPrevious);
    delete s_pDictionary;
  }

  void SetUp() override { m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach); }
  void TearDown() override { m_pDb.release(); }

  // A proxied class with the given names and proxy flags.
  static OdProxyClassPtr proxied(OdInt32 flags)
  {
    OdProxyClassPtr pClass = OdProxyClass::createObject();
    pClass->m_className = L"AcmeWidget";
    pClass->m_dxfName = L"ACME_WIDGET";
    pClass->m_appName = L"Acme";
    pClass->m_proxyFlags = flags;
    return pClass;
  }

  // A resident proxy object standing for the class.
  OdDbProxyObjectPtr residentProxy(OdProxyClass* pClass)
  {
    OdDbProxyObjectPtr pProxy = OdDbProxyObject::createObject();
    OdDbProxyObjectImpl::getImpl(pProxy)->m_pClass = pClass;
    m_pDb->addObject(pProxy);
    return pProxy;
  }

  static ScopedClasses* s_classes;
  static OdRxDictionary* s_pPrevious;
  static OdRxDictionaryPtr* s_pDictionary;
  OdDbDatabasePtr m_pDb;
};
ScopedClasses* ProxyTest::s_classes = nullptr;
OdRxDictionary* ProxyTest::s_pPrevious = nullptr;
OdRxDictionaryPtr* ProxyTest::s_pDictionary = nullptr;

// The proxy run-time class ---------------------------------------------------------

TEST_F(ProxyTest, NewProxyClassHasTheStartingValues)
{
  OdProxyClassPtr pClass = OdProxyClass::createObject();
  EXPECT_TRUE(pClass->name().isEmpty());
  EXPECT_TRUE(pClass->dxfName().isEmpty());
  EXPECT_TRUE(pClass->appName().isEmpty());
  EXPECT_EQ(1, pClass->m_instanceCount);
  EXPECT_EQ(0u, pClass->proxyFlags());
  EXPECT_EQ(0, pClass->getClassVersion());
  OdInt32 maint = -1;
  EXPECT_EQ(0, pClass->getClassVersion(&maint));
  EXPECT_EQ(0, maint);
  EXPECT_TRUE(pClass->m_wasZombie);
  EXPECT_FALSE(pClass->m_isEntity);
  EXPECT_EQ(OdProxyClass::classDesc(), pClass->getRxClass());
  EXPECT_EQ(OdRxObject::classDesc(), pClass->parent());
  EXPECT_EQ(nullptr, pClass->module());
  EXPECT_EQ(0u, pClass->customFlags());
  // It claims derivation from the object base, not from the entity base.
  EXPECT_TRUE(pClass->isDerivedFrom(OdDbObject::classDesc()));
  EXPECT_FALSE(pClass->isDerivedFrom(OdDbEntity::classDesc()));
  pClass->m_isEntity = true;
  EXPECT_TRUE(pClass->isDerivedFrom(OdDbEntity::classDesc()));
}

TEST_F(ProxyTest, ProxyClassCopiesARegisteredClassAndRefusesOtherObjects)
{
  OdProxyClassPtr pClass = OdProxyClass::createObject();
  pClass->m_instanceCount = 7;
  pClass->m_wasZombie = false;
  pClass->copyFrom(OdDbXrecord::classDesc());
  EXPECT_EQ(OdDbXrecord::classDesc()->name(), pClass->name());
  EXPECT_EQ(OdString(L"XRECORD"), pClass->dxfName());
  EXPECT_EQ(OdDbXrecord::classDesc()->appName(), pClass->appName());
  EXPECT_EQ(OdDbXrecord::classDesc()->proxyFlags(), pClass->proxyFlags());
  EXPECT_FALSE(pClass->m_isEntity);
  // The instance count and the zombie flag are the class section's, not copied.
  EXPECT_EQ(7, pClass->m_instanceCount);
  EXPECT_FALSE(pClass->m_wasZombie);

  OdResBufPtr pRb = OdResBuf::newResBuf(1);
  EXPECT_EQ(eObjectHasWrongType, codeOf([&] { pClass->copyFrom(pRb.get()); }));
  EXPECT_EQ(eObjectHasWrongType, codeOf([&] { pClass->copyFrom(nullptr); }));
  EXPECT_EQ(eNotApplicable, codeOf([&] { pClass->addProtocolExtension(OdDbObject::classDesc(), pRb.get()); }));
  EXPECT_EQ(eNotApplicable, codeOf([&] { pClass->getProtocolExtension(OdDbObject::classDesc()); }));
  EXPECT_EQ(eNotApplicable, codeOf([&] { pClass->removeProtocolExtension(OdDbObject::classDesc()); }));
}

TEST_F(ProxyTest, ProxyClassRegistrationTwiceAndRemovalTwiceFail)
{
  EXPECT_EQ(eExtendedError, codeOf([] { OdProxyClass::registerClass(); }));
  OdProxyClass::unregisterClass();
  EXPECT_EQ(nullptr, OdProxyClass::classDesc());
  EXPECT_EQ(eNotInitializedYet, codeOf([] { OdProxyClass::unregisterClass(); }));
  OdProxyClass::registerClass();
  EXPECT_NE(nullptr, OdProxyClass::classDesc());
}

TEST_F(ProxyTest, ProxyClassCreatesTheRegisteredClassOrAProxyThatRemembersIt)
{
  OdProxyClassPtr pKnown = OdProxyClass::createObject();
  pKnown->m_className = OdDbXrecord::classDesc()->name();
  OdRxObjectPtr pObject = pKnown->create();
  ASSERT_FALSE(pObject.isNull());
  EXPECT_EQ(OdDbXrecord::classDesc(), pObject->getRxClass());

  OdProxyClassPtr pUnknown = proxied(0);
  const OdInt32 refsBefore = pUnknown->refCount();
  pObject = pUnknown->create();
  ASSERT_FALSE(pObject.isNull());
  ASSERT_EQ(OdDbProxyObject::classDesc(), pObject->getRxClass());
  OdDbProxyObjectPtr pProxy = pObject;
  EXPECT_EQ(pUnknown.get(), OdDbProxyObjectImpl::getImpl(pProxy)->m_pClass.get());
  EXPECT_EQ(refsBefore + 1, pUnknown->refCount());
  EXPECT_EQ(OdString(L"AcmeWidget"), pProxy->proxiedClassName());
  EXPECT_EQ(OdString(L"ACME_WIDGET"), pProxy->proxiedDxfName());
  EXPECT_EQ(OdString(L"Acme"), pProxy->proxiedAppName());
}

// The proxy object ----------------------------------------------------------------

TEST_F(ProxyTest, NewProxyIsRestorableAndAnswersNoClassUntilItHasOne)
{
  OdDbProxyObjectPtr pProxy = OdDbProxyObject::createObject();
  EXPECT_TRUE(pProxy->isProxyRestorable());
  EXPECT_NE(nullptr, OdDbObjectImpl::getImpl(pProxy)->proxyStuff());
  EXPECT_EQ(eNoClassId, codeOf([&] { pProxy->proxiedClassName(); }));
  EXPECT_TRUE(pProxy->referencedIds().isEmpty());
  EXPECT_EQ(OdString(L"ACAD_PROXY_OBJECT"), OdDbProxyObject::classDesc()->dxfName());
  EXPECT_EQ(OdString(L"AcDbProxyObject"), OdDbProxyObject::classDesc()->name());
  EXPECT_EQ(OdString(L"ObjectDBX Classes"), OdDbProxyObject::classDesc()->appName());
  EXPECT_EQ(384u, OdDbProxyObject::classDesc()->customFlags());
}

TEST_F(ProxyTest, EraseFollowsTheEraseFlag)
{
  OdProxyClassPtr pAllowing = proxied(0x1);
  OdDbProxyObjectPtr pProxy = residentProxy(pAllowing);
  EXPECT_EQ(eOk, pProxy->erase(true));

  OdProxyClassPtr pRefusing = proxied(0x80);
  pProxy = residentProxy(pRefusing);
  EXPECT_EQ(eNotAllowedForThisProxy, pProxy->erase(true));
  EXPECT_FALSE(pProxy->isErased());
}

TEST_F(ProxyTest, MergeStyleFollowsTheProxyFlags)
{
  const struct
  {
    OdInt32 flags;
    OdInt32 style;
  } cases[] = {{0, 1}, {0x100, 2}, {0x300, 2}, {0x200, 4}, {0x1, 1}, {0x80, 1}};
  for (const auto& c : cases)
  {
    OdProxyClassPtr pClass = proxied(c.flags);
    OdDbProxyObjectPtr pProxy = OdDbProxyObject::createObject();
    OdDbProxyObjectImpl::getImpl(pProxy)->m_pClass = pClass;
    EXPECT_EQ(c.style, pProxy->mergeStyle()) << c.flags;
  }
}

TEST_F(ProxyTest, CloneRefusalsDependOnTheContext)
{
  OdProxyClassPtr pClass = proxied(0);
  OdDbProxyObjectPtr pProxy = residentProxy(pClass);
  OdStaticRxObject<ContextMapping> mapping;
  for (OdInt32 context : {0, 1, 8})
  {
    mapping.context = context;
    EXPECT_TRUE(pProxy->deepClone(mapping, nullptr).isNull()) << context;
  }
  for (OdInt32 context : {2, 3, 6, 7, 9, 10})
  {
    mapping.context = context;
    try
    {
      pProxy->deepClone(mapping, nullptr);
      ADD_FAILURE() << "deep clone in context " << context;
    }
    catch (const OdError_WithId& e)
    {
      EXPECT_EQ(eNotAllowedForThisProxy, e.code());
      EXPECT_EQ(static_cast<OdDbStub*>(pProxy->objectId()), e.objectId());
      const std::wstring text = e.description().c_str();
      EXPECT_NE(std::wstring::npos, text.find(L"Acme - \"AcmeWidget\"")) << text;
    }
  }
  for (OdInt32 context : {0, 1, 2, 7, 8})
  {
    mapping.context = context;
    EXPECT_EQ(eNotAllowedForThisProxy, codeOf([&] { pProxy->wblockClone(mapping, nullptr); })) << context;
  }
}

// The proxy data's in-memory record -------------------------------------------------

struct StuffRecord
{
  OdInt32 nBytes = 2;
  OdInt32 nBits = 12;
  OdInt32 nStringBytes = 0;
  OdInt32 nStringBits = 0;
  OdInt32 nRefs = 0;
  OdUInt8 refKind = 0;
};

// Writes the fields of an in-memory record by hand (copy filer, version 33).
void writeRecord(Filer& filer, const StuffRecord& r)
{
  filer.writeBool(false);
  filer.writeBool(false);
  filer.writeRaw64(0);
  filer.writeInt16(25);
  filer.writeInt32(7);
  filer.writeInt32(r.nBytes);
  filer.writeInt32(r.nBits);
  for (OdInt32 i = 0; i < r.nBytes && i < 4; ++i) filer.writeUInt8(OdUInt8(0xA0 + i));
  filer.writeInt32(r.nStringBytes);
  filer.writeInt32(r.nStringBits);
  filer.writeInt32(r.nRefs);
  if (r.nRefs > 0)
  {
    filer.writeUInt8(r.refKind);
    filer.writeSoftPointerId(OdDbObjectId());
  }
  filer.seek(0, OdDbDwgFiler::kSeekFromStart);
}

TEST_F(ProxyTest, InMemoryRecordRoundTripsEveryField)
{
  OdProxyClassPtr pClass = proxied(0);
  OdProxyStuff source;
  source.m_pClass = pClass;
  source.m_bFlag = true;
  source.m_version = 25;
  source.m_maintVersion = 77;
  source.m_binaryData.push_back(0xAB);
  source.m_binaryData.push_back(0xC0);
  source.m_nBinaryBits = 10;
  source.m_stringData.push_back(0x11);
  source.m_nStringBits = 8;
  OdProxyStuff::Reference ref;
  ref.kind = OdProxyStuff::kHardOwnership;
  source.m_references.push_back(ref);
  ref.kind = OdProxyStuff::kSoftPointer;
  source.m_references.push_back(ref);

  for (OdDbFiler::FilerType kind : {OdDbFiler::kCopyFiler, OdDbFiler::kUndoFiler})
  {
    Filer filer;
    filer.kind = kind;
    source.dwgOut(&filer, 499);
    filer.seek(0, OdDbDwgFiler::kSeekFromStart);
    OdProxyStuff copy;
    EXPECT_EQ(eOk, copy.dwgIn(&filer, 499));
    EXPECT_TRUE(copy.m_bFlag);
    EXPECT_FALSE(copy.m_bDxfForm);
    EXPECT_EQ(25, copy.m_version);
    EXPECT_EQ(77, copy.m_maintVersion);
    EXPECT_EQ(source.m_binaryData, copy.m_binaryData);
    EXPECT_EQ(10u, copy.m_nBinaryBits);
    EXPECT_EQ(source.m_stringData, copy.m_stringData);
    EXPECT_EQ(8u, copy.m_nStringBits);
    ASSERT_EQ(2u, copy.m_references.length());
    EXPECT_EQ(OdProxyStuff::kHardOwnership, copy.m_references[0].kind);
    EXPECT_EQ(OdProxyStuff::kSoftPointer, copy.m_references[1].kind);
    // The copy filer carries the class itself; the undo filer its name, which
    // the class lists of this process do not know.
    if (kind == OdDbFiler::kCopyFiler)
    {
      EXPECT_EQ(pClass.get(), copy.m_pClass.get());
    }
  }
}

TEST_F(ProxyTest, InMemoryRecordCarriesDxfGroups)
{
  OdProxyStuff source;
  source.m_bDxfForm = true;
  source.m_pDxfGroups = OdResBuf::newResBuf(1);
  source.m_pDxfGroups->setString(L"first");
  OdResBufPtr pSecond = OdResBuf::newResBuf(70);
  pSecond->setInt16(12);
  source.m_pDxfGroups->setNext(pSecond.get());
  Filer filer;
  source.dwgOut(&filer, 499);
  filer.seek(0, OdDbDwgFiler::kSeekFromStart);
  OdProxyStuff copy;
  copy.dwgIn(&filer, 499);
  ASSERT_FALSE(copy.m_pDxfGroups.isNull());
  EXPECT_EQ(OdString(L"first"), copy.m_pDxfGroups->getString());
  ASSERT_FALSE(copy.m_pDxfGroups->next().isNull());
  EXPECT_EQ(12, copy.m_pDxfGroups->next()->getInt16());
  EXPECT_TRUE(copy.m_pDxfGroups->next()->next().isNull());
}

TEST_F(ProxyTest, DamagedInMemoryRecordsAreReadErrorsNotHugeAllocations)
{
  struct Case
  {
    const char* name;
    StuffRecord record;
  };
  const Case cases[] = {
      {"negative byte count", {-1, 0, 0, 0, 0, 0}},
      {"negative bit count", {2, -5, 0, 0, 0, 0}},
      {"bits beyond the bytes", {2, 17, 0, 0, 0, 0}},
      {"huge byte count", {0x7FFFFFFF, 8, 0, 0, 0, 0}},
      {"huge string count", {2, 12, 0x7FFFFFF0, 0, 0, 0}},
      {"negative reference count", {2, 12, 0, 0, -3, 0}},
      {"huge reference count", {2, 12, 0, 0, 0x7FFFFFFF, 0}},
      {"unknown reference kind", {2, 12, 0, 0, 1, 9}},
  };
  for (const Case& c : cases)
  {
    Filer filer;
    writeRecord(filer, c.record);
    OdProxyStuff stuff;
    const OdResult code = codeOf([&] { stuff.dwgIn(&filer, 499); });
    EXPECT_NE(eOk, code) << c.name;
  }
  // The record itself reads.
  Filer filer;
  writeRecord(filer, StuffRecord());
  OdProxyStuff stuff;
  EXPECT_EQ(eOk, codeOf([&] { stuff.dwgIn(&filer, 499); }));
  EXPECT_EQ(2u, stuff.m_binaryData.length());
  EXPECT_EQ(12u, stuff.m_nBinaryBits);
}

TEST_F(ProxyTest, SourceFormDependsOnFilerFormAndVersions)
{
  const struct
  {
    bool bDxfData;
    bool bDxfFiler;
    OdInt16 source;
    int target;
    bool bSource;
  } cases[] = {
      {false, false, 25, 25, true},  {false, true, 25, 25, false}, {true, true, 25, 25, true},
      {true, false, 25, 25, false},  {false, false, 25, 27, false}, {false, false, 16, 20, true},
      {false, false, 16, 22, false}, {false, false, 20, 16, false},
  };
  for (const auto& c : cases)
  {
    OdProxyStuff stuff;
    stuff.m_bDxfForm = c.bDxfData;
    stuff.m_version = c.source;
    Filer filer;
    filer.kind = OdDbFiler::kFileFiler;
    class VersionFiler : public OdDbFiler
    {
     public:
      int version = 0;
      FilerType filerType() const override { return kFileFiler; }
      int dwgVersion(int* pMaint = nullptr) const override
      {
        if (pMaint) *pMaint = 0;
        return version;
      }
    };
    OdStaticRxObject<VersionFiler> target;
    target.version = c.target;
    EXPECT_EQ(c.bSource, stuff.prepareWrite(&target, c.bDxfFiler))
        << c.bDxfData << c.bDxfFiler << " " << c.source << "->" << c.target;
  }
  // Only file filers carry the source form.
  OdProxyStuff stuff;
  stuff.m_version = 33;
  Filer copy;
  EXPECT_FALSE(stuff.prepareWrite(&copy, false));
}
}  // namespace proxy_test
