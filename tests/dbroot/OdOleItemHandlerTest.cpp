// Tests of the OLE item handlers: creation through the class, the stream form
// of an item and hostile data sizes.
#include <gtest/gtest.h>

#include <vector>

#include "DbServicesTestSupport.h"
#include "Gs/OdGsDCRect.h"
#include "OdFlatMemStream.h"
#include "OdMemoryStream.h"
#include "OdOleItemHandlerBase.h"
#include "OdOleItemInitStream.h"
#include "OdOleItemSimplestHandler.h"
#include "OdRxClass.h"
#include "OdRxStaticModule.h"
#include "RxObjectImpl.h"

namespace
{
using Bytes = std::vector<OdUInt8>;
using dbservices::errorCode;

Bytes saved(const OdOleItemHandler& handler)
{
  OdMemoryStreamPtr pStream = OdMemoryStream::createNew(64);
  handler.save(*pStream);
  Bytes b(size_t(pStream->length()));
  pStream->rewind();
  if (!b.empty()) pStream->getBytes(b.data(), OdUInt32(b.size()));
  return b;
}

Bytes itemBytes(OdUInt32 dataSize, const Bytes& data)
{
  Bytes b = {0x10, 0x20, 0x30, 0x40, 7, 0, 0, 0, 9, 9, 9, 9, 5, 0, 3, 0, 0, 0};
  for (int i = 0; i < 4; ++i) b.push_back(OdUInt8(dataSize >> (8 * i)));
  b.insert(b.end(), data.begin(), data.end());
  return b;
}

// A stream over bytes that cannot tell its length, as some file streams.
class UnsizedStream : public OdStreamBuf
{
 public:
  Bytes m_bytes;
  size_t m_pos = 0;
  OdUInt64 seek(OdInt64 offset, SeekOrigin origin) override
  {
    if (origin == kSeekFromCurrent && offset == 0) return m_pos;
    throw OdError(eNotApplicable);
  }
  void getBytes(void* pDest, OdUInt32 nBytes) override
  {
    if (nBytes > m_bytes.size() - m_pos) throw OdError(eEndOfFile);
    std::copy(m_bytes.begin() + m_pos, m_bytes.begin() + m_pos + nBytes,
              static_cast<OdUInt8*>(pDest));
    m_pos += nBytes;
  }
};

enum class ModuleKind
{
  kNone,
  kKeepsConstructor,
  kOwnConstructor,
  kWrongClassConstructor
};
ModuleKind g_moduleKind = ModuleKind::kNone;

// A handler that a module may install in place of the simple one.
class RichHandler : public OdOleItemSimplestHandler
{
 public:
  OdUInt32 itemType() const override { return 42; }
};

OdRxObjectPtr createRichHandler()
{
  return OdRxObjectPtr(new OdRxObjectImpl<RichHandler>, kOdRxObjAttach);
}

OdRxObjectPtr createNotAHandler()
{
  return OdRxObjectPtr(new OdRxObjectImpl<OdOleItemInitStream>, kOdRxObjAttach);
}

class HandlerModule : public OdRxModule
{
 public:
  void initApp() override
  {
    if (g_moduleKind == ModuleKind::kOwnConstructor)
      OdOleItemHandler::classDesc()->setConstructor(&createRichHandler);
    else if (g_moduleKind == ModuleKind::kWrongClassConstructor)
      OdOleItemHandler::classDesc()->setConstructor(&createNotAHandler);
  }
  void uninitApp() override
  {
    if (g_moduleKind != ModuleKind::kKeepsConstructor && OdOleItemHandler::classDesc())
      OdOleItemHandler::classDesc()->setConstructor(&OdOleItemHandler::pseudoConstructor);
  }
};

OdRxModule* createHandlerModule(const OdString& name)
{
  if (g_moduleKind == ModuleKind::kNone) return nullptr;
  return new OdRxStaticModule<HandlerModule>(name);
}

const StaticModuleEntry kTable[] = {{L"OdOleItemHandler", &createHandlerModule},
                                    {nullptr, nullptr}};

class OdOleItemHandlerTest : public dbservices::RuntimeFixture
{
 protected:
  OdOleItemHandlerTest() : RuntimeFixture(kTable) {}
  void SetUp() override
  {
    g_moduleKind = ModuleKind::kNone;
    RuntimeFixture::SetUp();
    OdOleItemHandler::registerClass();
    OdOleItemHandlerBase::registerClass();
    OdOleItemInitStream::registerClass();
  }
  void TearDown() override
  {
    if (odrxGetDynamicLinker()) odrxGetDynamicLinker()->unloadModule(L"OdOleItemHandler");
    OdOleItemInitStream::unregisterClass();
    OdOleItemHandlerBase::unregisterClass();
    OdOleItemHandler::unregisterClass();
    RuntimeFixture::TearDown();
  }

  static OdSmartPtr<OdOleItemHandlerBase> create()
  {
    OdOleItemHandlerPtr pHandler = OdOleItemHandler::createObject();
    return OdSmartPtr<OdOleItemHandlerBase>(pHandler);
  }
};

TEST_F(OdOleItemHandlerTest, NewHandlerHasDefaultsAndSaves22Bytes)
{
  OdSmartPtr<OdOleItemHandlerBase> pHandler = create();
  ASSERT_FALSE(pHandler.isNull());
  EXPECT_EQ(1, pHandler->refCount());
  EXPECT_NE(nullptr, dynamic_cast<OdOleItemSimplestHandler*>(pHandler.get()));
  const Bytes expected = {0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(expected, saved(*pHandler));
  EXPECT_EQ(1u, pHandler->frameSetting());
  EXPECT_EQ(OdOleItemHandlerBase::classDesc(), pHandler->getRxClass());
}

TEST_F(OdOleItemHandlerTest, LoadAndSaveRoundTripWhateverTheBytesHold)
{
  for (const Bytes& data : {Bytes(), Bytes{1, 2, 3, 0, 255}})
  {
    SCOPED_TRACE(data.size());
    Bytes item = itemBytes(OdUInt32(data.size()), data);
    OdFlatMemStreamPtr pStream = OdFlatMemStream::createNew(item.data(), item.size());
    OdSmartPtr<OdOleItemHandlerBase> pHandler = create();
    pHandler->load(*pStream);
    EXPECT_EQ(data.size(), pHandler->dataSize());
    EXPECT_EQ(0x40302010u, pHandler->formatWord());
    EXPECT_EQ(7u, pHandler->itemNumber());
    EXPECT_EQ(0x09090909u, pHandler->headerValue());
    EXPECT_TRUE(pHandler->headerFlag());  // stored word 5 reads as set
    EXPECT_EQ(3u, pHandler->displayOption());
    EXPECT_EQ(item, saved(*pHandler));
    // Nothing of a loaded item is understood.
    EXPECT_FALSE(pHandler->draw(nullptr, OdGsDCRect(0, 0, 10, 10)));
    EXPECT_EQ(0u, pHandler->itemType());
    EXPECT_TRUE(pHandler->firstText().isEmpty());
    EXPECT_TRUE(pHandler->secondText().isEmpty());
    EXPECT_TRUE(pHandler->typeName().isEmpty());
    EXPECT_FALSE(pHandler->query1(0, nullptr, 0));
    EXPECT_EQ(0u, pHandler->query2());
    EXPECT_TRUE(pHandler->query3().isNull());
    EXPECT_EQ(0u, pHandler->query4());
  }
}

TEST_F(OdOleItemHandlerTest, AccessorsStoreWhatTheyAreGiven)
{
  OdSmartPtr<OdOleItemHandlerBase> pHandler = create();
  pHandler->setHeaderFlag(true);
  EXPECT_TRUE(pHandler->headerFlag());
  EXPECT_EQ(1, saved(*pHandler)[12]);  // stored as 1
  pHandler->setHeaderFlag(false);
  EXPECT_FALSE(pHandler->headerFlag());
  pHandler->setDisplayOption(9);
  pHandler->setFrameSetting(3);
  pHandler->setItemNumber(12);
  EXPECT_EQ(9u, pHandler->displayOption());
  EXPECT_EQ(3u, pHandler->frameSetting());
  EXPECT_EQ(12u, saved(*pHandler)[4]);
  EXPECT_EQ(22u, saved(*pHandler).size());  // the frame setting is not written
}

TEST_F(OdOleItemHandlerTest, HostileDataSizeFailsBeforeAllocating)
{
  OdSmartPtr<OdOleItemHandlerBase> pHandler = create();
  Bytes good = itemBytes(2, {8, 9});
  OdFlatMemStreamPtr pGood = OdFlatMemStream::createNew(good.data(), good.size());
  pHandler->load(*pGood);

  // Sizes beyond the stream: the largest one would need 4 GiB if allocated.
  for (OdUInt32 size : {0xFFFFFFFFu, 0x7FFFFFF0u, 4u})
  {
    SCOPED_TRACE(size);
    Bytes hostile = itemBytes(size, {1, 2, 3});
    OdFlatMemStreamPtr pStream = OdFlatMemStream::createNew(hostile.data(), hostile.size());
    EXPECT_EQ(eEndOfFile, errorCode([&] { pHandler->load(*pStream); }));
    EXPECT_EQ(2u, pHandler->dataSize());    // the data stays
    EXPECT_EQ(7u, pHandler->itemNumber());  // the header fields read keep their values
  }
  // A stream that cannot tell its length is read piece by piece and fails at
  // its real end.
  OdStaticRxObject<UnsizedStream> unsized;
  unsized.m_bytes = itemBytes(0xFFFFFFF0u, {1, 2, 3});
  EXPECT_EQ(eEndOfFile, errorCode([&] { pHandler->load(unsized); }));
  EXPECT_EQ(2u, pHandler->dataSize());
  unsized.m_bytes = itemBytes(3, {4, 5, 6});
  unsized.m_pos = 0;
  pHandler->load(unsized);
  EXPECT_EQ(3u, pHandler->dataSize());
}

TEST_F(OdOleItemHandlerTest, TruncatedHeaderKeepsTheFieldsReadSoFar)
{
  OdSmartPtr<OdOleItemHandlerBase> pHandler = create();
  Bytes item = itemBytes(0, {});
  item.resize(10);  // format word, item number, half of the third word
  OdFlatMemStreamPtr pStream = OdFlatMemStream::createNew(item.data(), item.size());
  EXPECT_EQ(eEndOfFile, errorCode([&] { pHandler->load(*pStream); }));
  EXPECT_EQ(0x40302010u, pHandler->formatWord());
  EXPECT_EQ(7u, pHandler->itemNumber());
  EXPECT_EQ(1u, pHandler->headerValue());
}

TEST_F(OdOleItemHandlerTest, ClassesRegisterOnceAndOnlyTheHandlerIsCreated)
{
  EXPECT_EQ(eExtendedError, errorCode([] { OdOleItemHandler::registerClass(); }));
  EXPECT_EQ(OdString(L"OdOleItemHandler"), OdOleItemHandler::classDesc()->name());
  EXPECT_EQ(OdGiSelfGdiDrawable::classDesc(), OdOleItemHandler::classDesc()->parent());
  EXPECT_EQ(OdOleItemHandler::classDesc(), OdOleItemHandlerBase::classDesc()->parent());
  EXPECT_EQ(OdStreamBuf::classDesc(), OdOleItemInitStream::classDesc()->parent());
  EXPECT_EQ(eNotApplicable, errorCode([] { OdOleItemHandlerBase::createObject(); }));
  EXPECT_EQ(eNotApplicable, errorCode([] { OdOleItemInitStream::createObject(); }));

  OdOleItemInitStream::unregisterClass();
  EXPECT_EQ(eNotInitializedYet, errorCode([] { OdOleItemInitStream::unregisterClass(); }));
  OdOleItemInitStream::registerClass();
}

TEST_F(OdOleItemHandlerTest, AModuleNamedAfterTheClassMaySupplyTheHandler)
{
  g_moduleKind = ModuleKind::kOwnConstructor;
  OdOleItemHandlerPtr pHandler = OdOleItemHandler::createObject();
  EXPECT_EQ(42u, pHandler->itemType());
}

TEST_F(OdOleItemHandlerTest, AModuleThatKeepsTheConstructorGetsTheSimpleHandler)
{
  g_moduleKind = ModuleKind::kKeepsConstructor;
  OdOleItemHandlerPtr pHandler = OdOleItemHandler::createObject();
  ASSERT_FALSE(pHandler.isNull());
  EXPECT_EQ(0u, pHandler->itemType());
  EXPECT_NE(nullptr, dynamic_cast<OdOleItemSimplestHandler*>(pHandler.get()));
}
TEST_F(OdOleItemHandlerTest, AModuleConstructorOfAnotherClassIsRefused)
{
  g_moduleKind = ModuleKind::kWrongClassConstructor;
  EXPECT_EQ(eNotThatKindOfClass, errorCode([] { OdOleItemHandler::createObject(); }));
}
}  // namespace
