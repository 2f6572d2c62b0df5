// Base bodies of the system services: GUIDs, module names and modules, the run-time file system.
#include <gtest/gtest.h>

#include <cwctype>
#include <string>

#include "RxSystemServicesImpl.h"
#include "../../runtime/WrappedByStreamBuf.h"
#include "FilePx.h"
#include "OdError.h"
#include "OdRxClass.h"
#include "OdRxDynamicLinker.h"
#include "OdRxModule.h"
#include "OdRxSystemServices.h"
#include "OdStaticRxObject.h"
#include "OdString.h"
#include "RxDefineMembers.h"
#include "RxFS.h"
#include "RxInit.h"
#include "RxObjectImpl.h"
#include "RxSystemRegistry.h"
#include "StaticModuleEntry.h"
#include "TFSQL.h"
#include "RuntimeTestSupport.h"

namespace
{
// Services with the pure operations filled in, so the base bodies can be run.
class BaseServices : public OdRxSystemServices
{
 public:
  OdInt64 reserved1(const OdString&) override { return -1; }
  OdInt64 reserved2(const OdString&) override { return -1; }
  OdInt64 fileSize(const OdString&) override { return -1; }
  OdString formatMessage(unsigned int, va_list*) override { return OdString(); }
  int systemCodePage() const override { return 0; }
};

}  // namespace

TEST(ServicesGuid, TextFormsReadTheFieldsLittleEndian)
{
  const OdUInt8 bytes[16] = {0x04, 0x03, 0x02, 0x01, 0x06, 0x05, 0x08, 0x07,
                             0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0xA0};
  const OdGUID guid(bytes);
  const wchar_t* const expected[] = {
      L"0102030405060708090a0b0c0d0e0fa0",
      L"01020304-0506-0708-090a-0b0c0d0e0fa0",
      L"{01020304-0506-0708-090a-0b0c0d0e0fa0}",
      L"(01020304-0506-0708-090a-0b0c0d0e0fa0)",
      L"{01020304,0506,0708,{09,0a,0b,0c,0d,0e,0f,a0}}",
  };
  for (int form = 0; form < 5; ++form)
    EXPECT_EQ(std::wstring(expected[form]), text(odGuidToString(guid, form))) << form;
  EXPECT_EQ(std::wstring(L"00000000-0000-0000-0000-000000000000"),
            text(odGuidToString(OdGUID(), 1)));

  for (int badForm : {-1, 5, 1000})
    EXPECT_EQ(eNotHandled, errorCode([&] { odGuidToString(guid, badForm); })) << badForm;
}

TEST(ServicesGuid, CreatedGuidsAreRandomVersion4AndDiffer)
{
  OdStaticRxObject<BaseServices> services;
  static_assert(sizeof(OdGUID) == 16, "a GUID is 16 bytes");
  OdGUID previous = services.createGuid();
  for (int i = 0; i < 20; ++i)
  {
    const OdGUID guid = services.createGuid();
    EXPECT_EQ(0x40, guid.data()[6] & 0xF0);
    EXPECT_EQ(0x80, guid.data()[8] & 0xC0);
    EXPECT_NE(previous, guid);
    previous = guid;
  }

  const std::wstring s = text(services.createGuidString());
  ASSERT_EQ(38u, s.size());
  for (std::size_t i = 0; i < s.size(); ++i)
  {
    if (i == 0)
      EXPECT_EQ(L'{', s[i]);
    else if (i == 37)
      EXPECT_EQ(L'}', s[i]);
    else if (i == 9 || i == 14 || i == 19 || i == 24)
      EXPECT_EQ(L'-', s[i]) << i;
    else
      EXPECT_TRUE(std::iswdigit(s[i]) || (s[i] >= L'a' && s[i] <= L'f')) << i;
  }
  // Byte 6 is the low byte of the third field, which is written high byte first.
  EXPECT_EQ(L'4', s[17]);
  EXPECT_NE(std::wstring::npos, std::wstring(L"89ab").find(s[20]));  // byte 8
}

TEST(ServicesSystem, ModuleFileNameAddsTxUnlessPresent)
{
  OdStaticRxObject<BaseServices> services;
  const struct
  {
    const wchar_t* name;
    const wchar_t* expected;
  } cases[] = {
      {L"  ZU_Raster \t", L"ZU_Raster.tx"},
      {L"Foo.TX", L"Foo.TX"},
      {L"Foo.tx", L"Foo.tx"},
      {L"Foo.dll", L"Foo.dll.tx"},
      {L".tx", L".tx.tx"},
      {L"Foo", L"Foo.tx"},
      {L"a.b.tx", L"a.b.tx"},
      {L"", L".tx"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(std::wstring(c.expected), text(services.moduleFileName(c.name))) << c.name;
}

TEST(ServicesSystem, BaseFileOperationsServeOnlyRxNames)
{
  OdStaticRxObject<BaseServices> services;
  ASSERT_EQ(nullptr, odrxGetSystemRegistry());
  EXPECT_TRUE(services.createFile(L"/tmp/plain", OdFile::kRead, 0x40, 3).isNull());
  EXPECT_FALSE(services.accessFile(L"/tmp/plain", OdFile::kRead));
  EXPECT_EQ(eNoFileName,
            errorCode([&] { services.createFile(OdString(), OdFile::kRead, 0x40, 3); }));
  // "RX:" is not the prefix: case matters.
  EXPECT_TRUE(services.createFile(L"RX:item", OdFile::kRead, 0x40, 3).isNull());

  // Without a registry nothing is found under rx: names.
  try
  {
    services.createFile(L"rx:item", OdFile::kRead, 0x40, 3);
    FAIL() << "rx: item without a registry";
  }
  catch (const OdError_FileNotFound& e)
  {
    EXPECT_EQ(eFileNotFound, e.code());
    EXPECT_EQ(std::wstring(L"rx:item"), text(e.getFileName()));
  }
  EXPECT_TRUE(
      services.createFile(L"rx:item", OdFile::kRead | OdFile::kNullIfMissing, 0x40, 3).isNull());
  EXPECT_EQ(eFileNotFound, errorCode([&] { services.accessFile(L"rx:item", OdFile::kRead); }));
  EXPECT_FALSE(services.accessFile(L"rx:item", OdFile::kRead | OdFile::kNullIfMissing));
}

TEST(ServicesSystem, WarningsAndReservedOperations)
{
  OdStaticRxObject<BaseServices> services;
  services.warning(L"something");
  services.warningWithContext("group", L"something");
  EXPECT_EQ(eNotImplementedYet, services.reserved3());
  EXPECT_EQ(eNotImplementedYet, services.reserved4());

  OdRxSystemServices* pPrevious = odrxGetSystemServices();
  odrxSetSystemServices(&services);
  EXPECT_EQ(&services, odrxGetSystemServices());
  odrxSetSystemServices(pPrevious);
}

// A non-stream item; outside the anonymous namespace because its run-time
// members are defined by macro.
class SvcPlainItem : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(SvcPlainItem);
};

namespace
{
// A run-time file system over a fixed set of items.
class TestFilePx : public OD::FilePx
{
 public:
  OdRxObjectPtr stream;  // answered for "stream"
  OdRxObjectPtr other;   // answered for "other"
  std::string lastPath;
  OdUInt32 lastAccess = 0, lastShare = 0, lastCreation = 0;

  OdRxObjectPtr openStream(OdRxObject*, const char* path, OdUInt32 access, OdUInt32 share,
                           OdUInt32 creation) override
  {
    lastPath = path;
    lastAccess = access;
    lastShare = share;
    lastCreation = creation;
    if (lastPath == "stream") return stream;
    if (lastPath == "other") return other;
    return OdRxObjectPtr();
  }
};

class PlainStream : public OdStreamBuf
{
};

// Installs a system registry whose class answers the test file system, and
// registers the classes involved for the test's duration.
class ServicesRxFiles : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    registerIfNeeded(OdStreamBuf::classDesc(), &OdStreamBuf::registerClass, m_stream);
    registerIfNeeded(OD::FilePx::classDesc(), &OD::FilePx::registerClass, m_filePx);
    SvcPlainItem::registerClass();
    m_pRegistry = odrxCreateSyncDictionary();
    m_pPrevious = odrxGetSystemRegistry();
    odrxSetSystemRegistry(m_pRegistry.get());
    m_filePxObject.stream = OdRxObjectPtr(new OdRxObjectImpl<PlainStream>, kOdRxObjAttach);
    m_filePxObject.other = OdRxObjectPtr(new OdRxObjectImpl<SvcPlainItem>, kOdRxObjAttach);
  }
  void TearDown() override
  {
    detachExtension();
    odrxSetSystemRegistry(m_pPrevious);
    m_pRegistry.release();
    m_filePxObject.stream.release();
    m_filePxObject.other.release();
    SvcPlainItem::unregisterClass();
    if (m_filePx) OD::FilePx::unregisterClass();
    if (m_stream) OdStreamBuf::unregisterClass();
  }
  static void registerIfNeeded(OdRxClass* pDesc, void (*registerClass)(), bool& registered)
  {
    if (!pDesc)
    {
      registerClass();
      registered = true;
    }
  }
  // The extension goes on the registry's own class, or on the root class when
  // that is not registered here (queryInterface walks up to it).
  OdRxClass* registryClass() const
  {
    OdRxClass* pClass = m_pRegistry->getRxClass();
    return pClass ? pClass : OdRxObject::classDesc();
  }
  void attachExtension()
  {
    registryClass()->addProtocolExtension(OD::FilePx::classDesc(), &m_filePxObject);
  }
  void detachExtension() { registryClass()->removeProtocolExtension(OD::FilePx::classDesc()); }

  bool m_stream = false, m_filePx = false;
  OdRxDictionaryPtr m_pRegistry;
  OdRxDictionary* m_pPrevious = nullptr;
  OdStaticRxObject<TestFilePx> m_filePxObject;
  OdStaticRxObject<BaseServices> m_services;
};
}  // namespace

ODRX_NO_CONS_DEFINE_MEMBERS(SvcPlainItem, OdRxObject)

TEST_F(ServicesRxFiles, RegistryWithoutFileSystemIsNotThatKindOfClass)
{
  EXPECT_EQ(eNotThatKindOfClass,
            errorCode([&] { m_services.createFile(L"rx:stream", OdFile::kRead, 0x40, 3); }));
  // Plain names never reach the registry.
  EXPECT_TRUE(m_services.createFile(L"plain", OdFile::kRead, 0x40, 3).isNull());
}

TEST_F(ServicesRxFiles, ItemsComeBackAsStreamsOrWrapped)
{
  attachExtension();

  OdStreamBufPtr pStream = m_services.createFile(L"rx:stream", OdFile::kRead, 16, 2);
  EXPECT_EQ(m_filePxObject.stream.get(), static_cast<OdRxObject*>(pStream.get()));
  EXPECT_EQ("stream", m_filePxObject.lastPath);
  EXPECT_EQ(OdFile::kRead, m_filePxObject.lastAccess);
  EXPECT_EQ(16u, m_filePxObject.lastShare);
  EXPECT_EQ(2u, m_filePxObject.lastCreation);

  // An item that is not a stream is handed out wrapped, still answering for itself.
  OdStreamBufPtr pWrapped = m_services.createFile(L"rx:other", OdFile::kRead, 0x40, 3);
  ASSERT_FALSE(pWrapped.isNull());
  EXPECT_NE(m_filePxObject.other.get(), static_cast<OdRxObject*>(pWrapped.get()));
  OdRxObject* pItem = pWrapped->queryInterface(SvcPlainItem::classDesc());
  EXPECT_EQ(m_filePxObject.other.get(), pItem);
  pItem->release();

  // Unknown items: not found, or null on request; accessFile probes with bit 1.
  EXPECT_EQ(eFileNotFound,
            errorCode([&] { m_services.createFile(L"rx:missing", OdFile::kRead, 0x40, 3); }));
  EXPECT_TRUE(m_services.createFile(L"rx:missing", OdFile::kNullIfMissing, 0x40, 3).isNull());
  EXPECT_TRUE(m_services.accessFile(L"rx:stream", OdFile::kRead));
  EXPECT_EQ(OdFile::kRead | OdFile::kProbe, m_filePxObject.lastAccess);
  EXPECT_EQ(0x40u, m_filePxObject.lastShare);
  EXPECT_EQ(3u, m_filePxObject.lastCreation);
  EXPECT_FALSE(m_services.accessFile(L"rx:missing", OdFile::kRead | OdFile::kNullIfMissing));
}

namespace
{
// A module that records how it is made and destroyed.
class TestModule : public OdRxModule
{
 public:
  static int created, deleted;
  static OdString lastName;
  explicit TestModule(const OdString& name) : m_name(name) { ++created; }
  void addRef() override {}
  void release() override {}
  void* nativeHandle() const override { return nullptr; }
  void deleteModule() override
  {
    ++deleted;
    delete this;
  }
  void initApp() override {}
  void uninitApp() override {}
  OdString moduleName() const override { return m_name; }

 private:
  OdString m_name;
};
int TestModule::created = 0;
int TestModule::deleted = 0;
OdString TestModule::lastName;

OdRxModule* makeTestModule(const OdString& name)
{
  TestModule::lastName = name;
  return new TestModule(name);
}

const StaticModuleEntry kTable[] = {
    {L"RxRasterServices", &makeTestModule},
    {L"ZU_Dwf7Import", &makeTestModule},
    {nullptr, nullptr},
};
}  // namespace

TEST(ServicesSystem, ModulesComeOnlyFromTheStaticTable)
{
  OdStaticRxObject<BaseServices> services;
  const StaticModuleEntry* pPrevious = odrxGetStaticModuleTable();
  odrxSetStaticModuleTable(nullptr);
  EXPECT_EQ(nullptr, services.loadModuleByName(L"ZU_Dwf7Import.tx", true));
  odrxSetStaticModuleTable(kTable);

  for (const wchar_t* name : {L"ZU_Dwf7Import.tx", L"ZU_Dwf7Import", L"RxRasterServices.tx"})
  {
    OdRxModule* pModule = services.loadModuleByName(name, false);
    ASSERT_NE(nullptr, pModule) << name;
    EXPECT_EQ(std::wstring(name), text(pModule->moduleName()));  // the name goes in unchanged
    const int deleted = TestModule::deleted;
    services.unloadModuleObject(pModule);
    EXPECT_EQ(deleted + 1, TestModule::deleted);
  }

  // Row names compare with case; other extensions do not match.
  const int created = TestModule::created;
  for (const wchar_t* name :
       {L"zu_dwf7import.tx", L"ZU_Dwf7Import.TX", L"ZU_Dwf7Import.dll", L"ThreadPool.tx", L""})
  {
    EXPECT_EQ(nullptr, services.loadModuleByName(name, true)) << name;
    try
    {
      services.loadModuleByName(name, false);
      ADD_FAILURE() << name;
    }
    catch (const OdError_FileNotFound& e)
    {
      EXPECT_EQ(std::wstring(name), text(e.getFileName()));
    }
  }
  EXPECT_EQ(created, TestModule::created);
  services.unloadModuleObject(nullptr);
  odrxSetStaticModuleTable(pPrevious);
}

TEST(ServicesSystem, FileSystemInterfaceClassesRegisterUnderTheirShortNames)
{
  struct Case
  {
    OdRxClass* (*desc)();
    void (*registerClass)();
    void (*unregisterClass)();
    const wchar_t* name;
  };
  const Case cases[] = {
      {&OD::FilePx::classDesc, &OD::FilePx::registerClass, &OD::FilePx::unregisterClass, L"FilePx"},
      {&OD::RxFS::classDesc, &OD::RxFS::registerClass, &OD::RxFS::unregisterClass, L"RxFS"},
      {&OD::TFSQL::classDesc, &OD::TFSQL::registerClass, &OD::TFSQL::unregisterClass, L"TFSQL"},
  };
  for (const Case& c : cases)
  {
    const bool registeredHere = c.desc() == nullptr;
    if (registeredHere) c.registerClass();
    ASSERT_NE(nullptr, c.desc());
    EXPECT_EQ(std::wstring(c.name), text(c.desc()->name()));
    EXPECT_EQ(OdRxObject::classDesc(), c.desc()->parent());
    EXPECT_EQ(eExtendedError, errorCode([&] { c.registerClass(); }));
    if (registeredHere) c.unregisterClass();
  }
}

TEST(ServicesRegistryPaths, PutNeedsTheFileSystemAndRemoveHandsTheObjectBack)
{
  OdRxObjectPtr pObject(new OdRxObjectImpl<OdRxObject>, kOdRxObjAttach);
  // Without a run time there is no linker to bring the file system in.
  ASSERT_EQ(nullptr, odrxGetDynamicLinker());
  EXPECT_EQ(eNotInitializedYet, errorCode([&] { odrxRegistryPutAtPath(pObject, L"A/N"); }));

  OdStaticRxObject<RxSystemServicesImpl> services;
  const StaticModuleEntry* pPreviousTable = odrxGetStaticModuleTable();
  odrxSetStaticModuleTable(nullptr);
  ASSERT_TRUE(odrxStartRuntime(&services));
  OdRxDictionaryPtr pRegistry = odrxGetSystemRegistry();
  OdRxDictionaryPtr pA = odrxCreateSyncDictionary();
  pRegistry->putAt(L"A", pA);

  // No file-system extension and no "RxFS" module: the load fails, nothing is stored.
  try
  {
    odrxRegistryPutAtPath(pObject, L"A/N");
    ADD_FAILURE() << "the file system is missing";
  }
  catch (const OdError_FileNotFound& e)
  {
    EXPECT_EQ(std::wstring(L"RxFS.tx"), text(e.getFileName()));
  }
  EXPECT_FALSE(pA->has(L"N"));

  OdStaticRxObject<TestFilePx> filePx;
  OdRxDictionary::classDesc()->addProtocolExtension(OD::FilePx::classDesc(), &filePx);
  const OdInt32 count = pObject->refCount();
  EXPECT_TRUE(odrxRegistryPutAtPath(pObject, L"A\\X/../N").isNull());
  EXPECT_EQ(pObject.get(), pA->getAt(L"N").get());
  EXPECT_EQ(count + 1, pObject->refCount());
  OdRxObjectPtr pOther(new OdRxObjectImpl<OdRxObject>, kOdRxObjAttach);
  EXPECT_EQ(pObject.get(), odrxRegistryPutAtPath(pOther, L"a/n").get());  // keys ignore case
  EXPECT_EQ(count, pObject->refCount());
  // A missing dictionary on the way stores nothing.
  EXPECT_TRUE(odrxRegistryPutAtPath(pObject, L"Missing/N").isNull());
  EXPECT_EQ(count, pObject->refCount());

  EXPECT_EQ(pOther.get(), odrxRegistryRemoveAtPath(L"/A/N").get());
  EXPECT_FALSE(pA->has(L"N"));
  EXPECT_TRUE(odrxRegistryRemoveAtPath(L"A/N").isNull());
  EXPECT_TRUE(odrxRegistryRemoveAtPath(L"Missing/N").isNull());
  EXPECT_THROW(odrxRegistryRemoveAtPath(L"/"), OdError_InvalidIndex);

  OdRxDictionary::classDesc()->removeProtocolExtension(OD::FilePx::classDesc());
  pRegistry->remove(L"A");
  pRegistry.release();
  while (odrxGetDynamicLinker()) odrxStopRuntime();
  odrxSetStaticModuleTable(pPreviousTable);
}
