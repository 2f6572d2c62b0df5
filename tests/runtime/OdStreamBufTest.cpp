// Byte-stream defaults, chunked copying, and the stream that wraps a non-stream object.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "../../runtime/WrappedByStreamBuf.h"
#include "OdError.h"
#include "OdStreamBuf.h"
#include "OdString.h"
#include "RxDefineMembers.h"
#include "RxObjectImpl.h"

namespace
{
// A stream over a vector that implements only the operations a concrete stream
// must supply, so that everything else runs through the OdStreamBuf defaults.
class VectorStream : public OdStreamBuf
{
 public:
  std::vector<OdUInt8> bytes;
  OdUInt64 position = 0;
  int getBytesCalls = 0;
  OdUInt32 largestRead = 0;

  OdUInt64 length() override { return bytes.size(); }
  OdUInt64 seek(OdInt64 offset, SeekOrigin origin) override
  {
    OdInt64 base = origin == kSeekFromCurrent ? static_cast<OdInt64>(position)
                   : origin == kSeekFromEnd   ? static_cast<OdInt64>(bytes.size())
                                              : 0;
    const OdInt64 target = base + offset;
    if (target < 0 || target > static_cast<OdInt64>(bytes.size())) throw OdError(eEndOfFile);
    position = static_cast<OdUInt64>(target);
    return position;
  }
  void getBytes(void* pDest, OdUInt32 n) override
  {
    ++getBytesCalls;
    largestRead = std::max(largestRead, n);
    if (position + n > bytes.size()) throw OdError(eEndOfFile);
    std::memcpy(pDest, bytes.data() + position, n);
    position += n;
  }
  void putBytes(const void* pSource, OdUInt32 n) override
  {
    const OdUInt8* p = static_cast<const OdUInt8*>(pSource);
    for (OdUInt32 i = 0; i < n; ++i, ++position)
    {
      if (position < bytes.size())
        bytes[position] = p[i];
      else
        bytes.push_back(p[i]);
    }
  }
};

typedef OdSmartPtr<VectorStream> VectorStreamPtr;

VectorStreamPtr newStream(std::size_t size = 0)
{
  VectorStreamPtr p(new OdRxObjectImpl<VectorStream>, kOdRxObjAttach);
  for (std::size_t i = 0; i < size; ++i) p->bytes.push_back(static_cast<OdUInt8>(i * 7 + 1));
  return p;
}

// A bare stream: every operation is the base body.
class BareStream : public OdStreamBuf
{
};

OdResult codeOf(void (*f)(OdStreamBuf&), OdStreamBuf& s)
{
  try
  {
    f(s);
  }
  catch (const OdError& e)
  {
    return e.code();
  }
  return eOk;
}
}  // namespace

TEST(ServicesStreamBuf, BaseBodiesOfPositioningAndTransferThrowNotApplicable)
{
  OdSmartPtr<OdStreamBuf> p(new OdRxObjectImpl<BareStream>, kOdRxObjAttach);
  OdStreamBuf& s = *p;
  EXPECT_EQ(eNotApplicable,
            codeOf([](OdStreamBuf& b) { b.seek(0, OdStreamBuf::kSeekFromStart); }, s));
  EXPECT_EQ(eNotApplicable, codeOf([](OdStreamBuf& b) { b.tell(); }, s));
  EXPECT_EQ(eNotApplicable, codeOf([](OdStreamBuf& b) { b.length(); }, s));
  EXPECT_EQ(eNotApplicable, codeOf([](OdStreamBuf& b) { b.truncate(); }, s));
  EXPECT_EQ(eNotApplicable, codeOf([](OdStreamBuf& b) { b.rewind(); }, s));
  EXPECT_EQ(eNotApplicable, codeOf([](OdStreamBuf& b) { b.getByte(); }, s));
  EXPECT_EQ(eNotApplicable, codeOf([](OdStreamBuf& b) { b.putByte(1); }, s));
  EXPECT_EQ(eNotApplicable, codeOf([](OdStreamBuf& b) { b.isEof(); }, s));
  EXPECT_TRUE(s.fileName().isEmpty());
  EXPECT_EQ(0, s.shareMode());
}

TEST(ServicesStreamBuf, DefaultsRouteThroughTheConcreteOperations)
{
  VectorStreamPtr s = newStream(3);
  EXPECT_FALSE(s->isEof());
  EXPECT_EQ(1u, s->getByte());  // one byte through getBytes
  EXPECT_EQ(1, s->getBytesCalls);
  EXPECT_EQ(1u, s->tell());  // seek(0, current)
  s->seek(0, OdStreamBuf::kSeekFromEnd);
  EXPECT_TRUE(s->isEof());  // tell() >= length()
  s->putByte(0xAB);         // one byte through putBytes
  EXPECT_EQ(4u, s->length());
  s->rewind();
  EXPECT_EQ(0u, s->tell());
  // The concrete stream's end-of-data error passes through getByte.
  s->seek(0, OdStreamBuf::kSeekFromEnd);
  try
  {
    s->getByte();
    FAIL() << "read past the end";
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(eEndOfFile, e.code());
  }
}

TEST(ServicesStreamBuf, CopyDataToCopiesTheRangeInPiecesOfAtMost4096Bytes)
{
  struct Case
  {
    OdUInt64 start, end, positionBefore;
    OdUInt64 firstByte, count;
  };
  const OdUInt64 size = 10000;
  const Case cases[] = {
      {0, 0, 0, 0, size},               // whole stream from the position
      {0, 0, 9000, 9000, 1000},         // from the current position to the end
      {100, 5000, 0, 100, 4900},        // an explicit range
      {4097, 0, 0, 4097, size - 4097},  // end 0 means the length
      {300, 200, 0, 300, 0},            // a range that ends before it starts copies nothing
  };
  for (const Case& c : cases)
  {
    VectorStreamPtr src = newStream(size);
    VectorStreamPtr dst = newStream();
    dst->putByte(0xEE);  // the copy goes to the destination's position
    src->seek(static_cast<OdInt64>(c.positionBefore), OdStreamBuf::kSeekFromStart);
    src->copyDataTo(dst, c.start, c.end);
    ASSERT_EQ(c.count + 1, dst->bytes.size()) << c.start << "-" << c.end;
    EXPECT_EQ(0xEE, dst->bytes[0]);
    EXPECT_TRUE(
        std::equal(dst->bytes.begin() + 1, dst->bytes.end(), src->bytes.begin() + c.firstByte));
    EXPECT_LE(src->largestRead, 4096u);
    EXPECT_EQ(c.firstByte + c.count, src->tell());
  }
}

// Outside the anonymous namespace: the run-time members are defined by macro.
// An object that is not a stream; counts its live instances.
class SvcWrappedItem : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(SvcWrappedItem);
  static int live;
  SvcWrappedItem() { ++live; }
  ~SvcWrappedItem() override { --live; }
};
int SvcWrappedItem::live = 0;

// An unrelated interface class nothing implements.
class SvcOtherInterface : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(SvcOtherInterface);
};

ODRX_NO_CONS_DEFINE_MEMBERS(SvcWrappedItem, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(SvcOtherInterface, OdRxObject)

namespace
{
class ServicesWrappedStream : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    if (!OdStreamBuf::classDesc())
    {
      OdStreamBuf::registerClass();
      m_registeredStream = true;
    }
    SvcWrappedItem::registerClass();
    SvcOtherInterface::registerClass();
  }
  void TearDown() override
  {
    SvcOtherInterface::unregisterClass();
    SvcWrappedItem::unregisterClass();
    if (m_registeredStream) OdStreamBuf::unregisterClass();
  }
  bool m_registeredStream = false;
};
}  // namespace

TEST_F(ServicesWrappedStream, AnswersTheWrappedObjectsInterfacesThenItsOwn)
{
  OdRxObjectPtr pItem(new OdRxObjectImpl<SvcWrappedItem>, kOdRxObjAttach);
  OdStreamBufPtr pStream(new OdRxObjectImpl<WrappedByStreamBuf>(pItem.get()), kOdRxObjAttach);
  EXPECT_EQ(2, pItem->refCount());
  EXPECT_EQ(OdStreamBuf::classDesc(), pStream->getRxClass());

  OdRxObject* pAnswer = pStream->queryInterface(SvcWrappedItem::classDesc());
  EXPECT_EQ(pItem.get(), pAnswer);
  EXPECT_EQ(3, pItem->refCount());  // handed out with a reference
  pAnswer->release();

  // The wrapped object does not answer for the stream classes: the stream does.
  OdRxObject* pSelf = pStream->queryInterface(OdStreamBuf::classDesc());
  EXPECT_EQ(static_cast<OdRxObject*>(pStream.get()), pSelf);
  pSelf->release();
  pSelf = pStream->queryInterface(OdRxObject::classDesc());
  EXPECT_EQ(pItem.get(), pSelf);  // the wrapped object is asked first
  pSelf->release();

  EXPECT_EQ(nullptr, pStream->queryInterface(SvcOtherInterface::classDesc()));
  // Stream operations are the defaults.
  EXPECT_THROW(pStream->getByte(), OdError);
}

TEST_F(ServicesWrappedStream, ReleasingTheLastStreamReferenceReleasesTheWrappedObject)
{
  ASSERT_EQ(0, SvcWrappedItem::live);
  {
    OdRxObject* pItem = new OdRxObjectImpl<SvcWrappedItem>;
    OdStreamBufPtr pStream(new OdRxObjectImpl<WrappedByStreamBuf>(pItem), kOdRxObjAttach);
    pItem->release();  // the stream now holds the only reference
    EXPECT_EQ(1, SvcWrappedItem::live);
    OdStreamBufPtr pSecond = pStream;
    pStream.release();
    EXPECT_EQ(1, SvcWrappedItem::live);
  }
  EXPECT_EQ(0, SvcWrappedItem::live);
}
