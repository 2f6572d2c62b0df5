// Paged and flat memory streams: growth, positioning, transfers and their errors.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

#include "OdBlob.h"
#include "OdFlatMemStream.h"
#include "OdFlatMemStreamManaged.h"
#include "OdMemoryStream.h"
#include "OdMemoryStreamImpl.h"
#include "RuntimeTestSupport.h"

namespace
{
std::vector<OdUInt8> pattern(std::size_t n, unsigned seed = 1)
{
  std::vector<OdUInt8> bytes(n);
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<OdUInt8>(i * 31 + seed);
  return bytes;
}

OdMemoryStreamPtr streamWith(const std::vector<OdUInt8>& bytes, OdUInt32 pageSize = 1024)
{
  OdMemoryStreamPtr s = OdMemoryStream::createNew(pageSize);
  s->putBytes(bytes.data(), static_cast<OdUInt32>(bytes.size()));
  return s;
}

// Pages held, read through reserve(0), which appends nothing.
OdUInt64 capacity(OdMemoryStream& s)
{
  return s.reserve(0);
}

std::vector<OdUInt8> readAll(OdStreamBuf& s)
{
  std::vector<OdUInt8> bytes(static_cast<std::size_t>(s.length()));
  s.rewind();
  if (!bytes.empty()) s.getBytes(bytes.data(), static_cast<OdUInt32>(bytes.size()));
  return bytes;
}
}  // namespace

TEST(RtMemoryStream, NewStreamIsEmptyAndReadsNothing)
{
  OdMemoryStreamPtr s = OdMemoryStream::createNew();
  EXPECT_EQ(1024u, s->pageDataSize());
  EXPECT_EQ(0u, s->length());
  EXPECT_EQ(0u, s->tell());
  EXPECT_TRUE(s->isEof());
  EXPECT_EQ(0u, capacity(*s));
  EXPECT_EQ(eEndOfFile, errorCode([&] { s->getByte(); }));
  OdUInt8 byte = 0;
  EXPECT_EQ(eEndOfFile, errorCode([&] { s->getBytes(&byte, 1); }));
  s->getBytes(&byte, 0);  // nothing asked, nothing read
  s->putBytes(&byte, 0);
  EXPECT_EQ(0u, capacity(*s));
  EXPECT_EQ(eOk, errorCode([&] { s->seek(0, OdStreamBuf::kSeekFromEnd); }));
}

TEST(RtMemoryStream, PageSizeZeroIsRefused)
{
  EXPECT_EQ(eInvalidInput, errorCode([] { OdMemoryStream::createNew(0); }));
  OdMemoryStreamPtr s = OdMemoryStream::createNew(16);
  EXPECT_EQ(eInvalidInput, errorCode([&] { s->setPageDataSize(0); }));
  EXPECT_EQ(16u, s->pageDataSize());
  s->setPageDataSize(32);  // no page yet: any size
  EXPECT_EQ(32u, s->pageDataSize());
  s->putByte(1);
  // Pages exist: another size would misplace their bytes.
  EXPECT_EQ(eInvalidInput, errorCode([&] { s->setPageDataSize(64); }));
  s->setPageDataSize(32);
  EXPECT_EQ(eInvalidInput, errorCode([] { OdBlob blob(0); }));
}

TEST(RtMemoryStream, WritingTwoFullPagesLeavesNoCurrentPage)
{
  const std::vector<OdUInt8> data = pattern(2049);
  OdMemoryStreamPtr s = streamWith(std::vector<OdUInt8>(data.begin(), data.begin() + 2048));
  EXPECT_EQ(2048u, s->tell());
  EXPECT_EQ(2048u, s->length());
  EXPECT_EQ(2048u, capacity(*s));
  EXPECT_EQ(2048u, s->seek(2048, OdStreamBuf::kSeekFromStart));
  EXPECT_EQ(eEndOfFile, errorCode([&] { s->getByte(); }));
  // Truncating without a current page changes nothing.
  s->truncate();
  EXPECT_EQ(2048u, s->length());
  EXPECT_EQ(2048u, capacity(*s));
  s->putByte(data[2048]);
  EXPECT_EQ(3072u, capacity(*s));
  EXPECT_EQ(2049u, s->length());
  EXPECT_EQ(data, readAll(*s));
}

// Writes and reads of many sizes across page boundaries, byte by byte and in
// blocks, with a small page so that every path crosses pages.
TEST(RtMemoryStream, TransfersAcrossPageBoundaries)
{
  for (OdUInt32 pageSize : {1u, 7u, 16u, 1024u})
  {
    const std::vector<OdUInt8> data = pattern(100 + pageSize * 3, pageSize);
    OdMemoryStreamPtr s = OdMemoryStream::createNew(pageSize);
    std::size_t i = 0;
    for (std::size_t piece : {0u, 1u, 5u, 16u, 17u, 3u})
    {
      s->putBytes(data.data() + i, static_cast<OdUInt32>(piece));
      i += piece;
    }
    for (; i < data.size(); ++i) s->putByte(data[i]);
    EXPECT_EQ(data.size(), s->length()) << pageSize;
    EXPECT_EQ(data, readAll(*s)) << pageSize;

    // Reading byte by byte after seeks from every origin.
    for (OdUInt64 at : {OdUInt64(0), OdUInt64(pageSize), OdUInt64(pageSize - 1),
                        OdUInt64(data.size() - 1), OdUInt64(data.size() / 2)})
    {
      EXPECT_EQ(at, s->seek(static_cast<OdInt64>(at), OdStreamBuf::kSeekFromStart));
      EXPECT_EQ(data[at], s->getByte()) << pageSize << " at " << at;
      EXPECT_EQ(at, s->seek(-1, OdStreamBuf::kSeekFromCurrent));
      EXPECT_EQ(at, s->seek(static_cast<OdInt64>(at) - static_cast<OdInt64>(data.size()),
                            OdStreamBuf::kSeekFromEnd));
      EXPECT_EQ(data[at], s->getByte());
    }
    // Overwriting inside the data keeps the length.
    s->seek(3, OdStreamBuf::kSeekFromStart);
    const OdUInt8 patch[5] = {0xA1, 0xA2, 0xA3, 0xA4, 0xA5};
    s->putBytes(patch, 5);
    EXPECT_EQ(8u, s->tell());
    EXPECT_EQ(data.size(), s->length());
    std::vector<OdUInt8> expected = data;
    std::memcpy(expected.data() + 3, patch, 5);
    EXPECT_EQ(expected, readAll(*s)) << pageSize;
  }
}

TEST(RtMemoryStream, SeekOutsideTheDataThrowsAndKeepsThePosition)
{
  OdMemoryStreamPtr s = streamWith(pattern(10));
  EXPECT_EQ(9u, s->seek(-1, OdStreamBuf::kSeekFromEnd));
  const OdInt64 kMin = std::numeric_limits<OdInt64>::min();
  const OdInt64 kMax = std::numeric_limits<OdInt64>::max();
  struct Case
  {
    OdInt64 offset;
    int origin;
    OdResult code;
  };
  const Case cases[] = {
      {1, 2, eEndOfFile},     {11, 0, eEndOfFile},   {-1, 0, eEndOfFile},
      {-10, 1, eEndOfFile},   {-11, 2, eEndOfFile},  {kMin, 2, eEndOfFile},
      {kMax, 1, eEndOfFile},  {kMax, 2, eEndOfFile}, {0, 3, eInvalidInput},
      {0, -1, eInvalidInput},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(c.code, errorCode([&] {
                s->seek(c.offset, static_cast<OdStreamBuf::SeekOrigin>(c.origin));
              }))
        << c.offset << " from " << c.origin;
    EXPECT_EQ(9u, s->tell());
  }
  EXPECT_EQ(0u, s->seek(-9, OdStreamBuf::kSeekFromCurrent));
  EXPECT_EQ(10u, s->seek(0, OdStreamBuf::kSeekFromEnd));
  EXPECT_TRUE(s->isEof());
}

TEST(RtMemoryStream, ShortReadThrowsBeforeCopying)
{
  OdMemoryStreamPtr s = streamWith(pattern(10), 4);
  s->seek(6, OdStreamBuf::kSeekFromStart);
  OdUInt8 buffer[5] = {0, 0, 0, 0, 0};
  EXPECT_EQ(eEndOfFile, errorCode([&] { s->getBytes(buffer, 5); }));
  EXPECT_EQ(6u, s->tell());
  for (OdUInt8 b : buffer) EXPECT_EQ(0, b);
  // The largest count must not wrap around the position either.
  EXPECT_EQ(eEndOfFile, errorCode([&] { s->getBytes(buffer, 0xFFFFFFFFu); }));
  EXPECT_EQ(6u, s->tell());
  s->getBytes(buffer, 4);
  EXPECT_TRUE(s->isEof());
}

TEST(RtMemoryStream, TruncateKeepsThePagesUpToThePositionAndReserveRegrows)
{
  const std::vector<OdUInt8> data = pattern(5000);
  OdMemoryStreamPtr s = streamWith(data);
  EXPECT_EQ(5120u, capacity(*s));
  s->seek(1500, OdStreamBuf::kSeekFromStart);
  s->truncate();
  EXPECT_EQ(1500u, s->length());
  EXPECT_EQ(1500u, s->tell());
  EXPECT_EQ(2048u, capacity(*s));
  EXPECT_EQ(4096u, s->reserve(4096));
  EXPECT_EQ(4096u, s->reserve(10));  // never shrinks
  EXPECT_EQ(1500u, s->length());
  EXPECT_EQ(1500u, s->tell());
  // The reserved pages are written without new allocation and read back.
  const std::vector<OdUInt8> more = pattern(2000, 9);
  s->putBytes(more.data(), 2000);
  EXPECT_EQ(4096u, capacity(*s));
  std::vector<OdUInt8> expected(data.begin(), data.begin() + 1500);
  expected.insert(expected.end(), more.begin(), more.end());
  EXPECT_EQ(expected, readAll(*s));
  // Truncating at 0 keeps the first page only.
  s->rewind();
  s->truncate();
  EXPECT_EQ(0u, s->length());
  EXPECT_EQ(1024u, capacity(*s));
  EXPECT_EQ(eOutOfMemory, errorCode([&] { s->reserve(std::numeric_limits<OdUInt64>::max()); }));
  EXPECT_EQ(1024u, capacity(*s));
}

TEST(RtMemoryStream, ReserveOnAnEmptyStreamThenWrite)
{
  OdMemoryStreamPtr s = OdMemoryStream::createNew(100);
  EXPECT_EQ(300u, s->reserve(250));
  EXPECT_EQ(0u, s->length());
  const std::vector<OdUInt8> data = pattern(450);
  s->putBytes(data.data(), 450);
  EXPECT_EQ(500u, capacity(*s));
  EXPECT_EQ(data, readAll(*s));
}

TEST(RtMemoryStream, CopyDataToCopiesFromThePositionToTheEnd)
{
  const std::vector<OdUInt8> data = pattern(10);
  OdMemoryStreamPtr src = streamWith(data, 4);
  OdMemoryStreamPtr dst = OdMemoryStream::createNew();
  src->seek(3, OdStreamBuf::kSeekFromStart);
  src->copyDataTo(dst);
  EXPECT_EQ(10u, src->tell());
  EXPECT_EQ(std::vector<OdUInt8>(data.begin() + 3, data.end()), readAll(*dst));

  // Larger than the 4096-byte copy buffer, explicit range.
  const std::vector<OdUInt8> big = pattern(10000);
  OdMemoryStreamPtr bigSrc = streamWith(big, 333);
  OdMemoryStreamPtr bigDst = OdMemoryStream::createNew();
  bigSrc->copyDataTo(bigDst, 5, 9000);
  EXPECT_EQ(9000u, bigSrc->tell());
  EXPECT_EQ(std::vector<OdUInt8>(big.begin() + 5, big.begin() + 9000), readAll(*bigDst));
}

TEST(RtMemoryStream, CopyDataToChecksTheRangeBeforeWriting)
{
  OdMemoryStreamPtr src = streamWith(pattern(10), 4);
  OdMemoryStreamPtr dst = OdMemoryStream::createNew();
  src->seek(2, OdStreamBuf::kSeekFromStart);
  // Past the end: nothing written, position kept.
  EXPECT_EQ(eEndOfFile, errorCode([&] { src->copyDataTo(dst, 5, 11); }));
  EXPECT_EQ(eEndOfFile, errorCode([&] { src->copyDataTo(dst, 11, 0); }));
  EXPECT_EQ(eEndOfFile, errorCode([&] {
              src->copyDataTo(dst, 1, std::numeric_limits<OdUInt64>::max());
            }));
  EXPECT_EQ(2u, src->tell());
  EXPECT_EQ(0u, dst->length());
  // An end before the start copies nothing; a 32-bit count would have wrapped.
  src->copyDataTo(dst, 8, 3);
  EXPECT_EQ(0u, dst->length());
  EXPECT_EQ(eInvalidInput, errorCode([&] { src->copyDataTo(nullptr); }));
}

TEST(RtMemoryStream, FileNameCarriesTheAddress)
{
  OdMemoryStreamPtr s = OdMemoryStream::createNew();
  OdString expected;
  expected.format(L"MemoryStream0x%p.TMP", static_cast<const void*>(s.get()));
  EXPECT_EQ(text(expected), text(s->fileName()));
}

TEST(RtMemoryStream, RunTimeClassesAndByValueForms)
{
  ScopedClass streamBuf(&OdStreamBuf::classDesc, &OdStreamBuf::registerClass,
                        &OdStreamBuf::unregisterClass);
  ScopedClass memory(&OdMemoryStream::classDesc, &OdMemoryStream::registerClass,
                     &OdMemoryStream::unregisterClass);
  ScopedClass flat(&OdFlatMemStream::classDesc, &OdFlatMemStream::registerClass,
                   &OdFlatMemStream::unregisterClass);
  EXPECT_EQ(std::wstring(L"OdMemoryStream"), text(OdMemoryStream::classDesc()->name()));
  EXPECT_EQ(std::wstring(L"OdFlatMemStream"), text(OdFlatMemStream::classDesc()->name()));
  EXPECT_TRUE(OdMemoryStream::classDesc()->isDerivedFrom(OdStreamBuf::classDesc()));
  EXPECT_TRUE(OdFlatMemStream::classDesc()->isDerivedFrom(OdStreamBuf::classDesc()));
  EXPECT_EQ(eExtendedError, errorCode([] { OdMemoryStream::registerClass(); }));

  OdMemoryStreamPtr s = OdMemoryStream::createNew();
  EXPECT_EQ(OdMemoryStream::classDesc(), s->getRxClass());
  OdRxObjectPtr asStream(s->queryInterface(OdStreamBuf::classDesc()), kOdRxObjAttach);
  EXPECT_EQ(s.get(), asStream.get());
  OdFlatMemStreamPtr f = OdFlatMemStream::createNew(nullptr, 0);
  EXPECT_EQ(OdFlatMemStream::classDesc(), f->getRxClass());
  EXPECT_EQ(nullptr, f->queryInterface(OdMemoryStream::classDesc()));

  // By value inside an owner: not counted.
  OdBlob blob(256);
  EXPECT_EQ(256u, blob.pageDataSize());
  const std::vector<OdUInt8> data = pattern(600);
  blob.putBytes(data.data(), 600);
  blob.addRef();
  blob.release();
  EXPECT_EQ(data, readAll(blob));
  EXPECT_EQ(768u, blob.reserve(0));

  OdMemoryStreamImpl<OdMemoryStreamDummyBase> plain(8);
  plain.putBytes(data.data(), 20);
  plain.rewind();
  OdUInt8 first[20];
  plain.getBytes(first, 20);
  EXPECT_EQ(0, std::memcmp(first, data.data(), 20));
}

TEST(RtFlatMemStream, ReadsTheBlockAndNeverPastIt)
{
  std::vector<OdUInt8> block = pattern(16);
  OdFlatMemStreamPtr s = OdFlatMemStream::createNew(block.data(), 16);
  EXPECT_EQ(16u, s->length());
  EXPECT_FALSE(s->isEof());
  OdUInt8 buffer[16];
  s->getBytes(buffer, 16);
  EXPECT_EQ(0, std::memcmp(buffer, block.data(), 16));
  EXPECT_TRUE(s->isEof());
  EXPECT_EQ(eEndOfFile, errorCode([&] { s->getByte(); }));
  EXPECT_EQ(eEndOfFile, errorCode([&] { s->getBytes(buffer, 1); }));
  EXPECT_EQ(eEndOfFile, errorCode([&] { s->putByte(1); }));
  EXPECT_EQ(eEndOfFile, errorCode([&] { s->putBytes(buffer, 1); }));
  EXPECT_EQ(16u, s->length());
  EXPECT_EQ(16u, s->tell());
  EXPECT_EQ(eNotApplicable, errorCode([&] { s->truncate(); }));

  s->seek(10, OdStreamBuf::kSeekFromStart);
  EXPECT_EQ(eEndOfFile, errorCode([&] { s->getBytes(buffer, 7); }));
  EXPECT_EQ(eEndOfFile, errorCode([&] { s->getBytes(buffer, 0xFFFFFFFFu); }));
  EXPECT_EQ(eEndOfFile, errorCode([&] { s->seek(-11, OdStreamBuf::kSeekFromCurrent); }));
  EXPECT_EQ(eEndOfFile, errorCode([&] { s->seek(7, OdStreamBuf::kSeekFromCurrent); }));
  EXPECT_EQ(eInvalidInput, errorCode([&] { s->seek(0, OdStreamBuf::SeekOrigin(5)); }));
  EXPECT_EQ(10u, s->tell());
  EXPECT_EQ(block[10], s->getByte());
  const OdUInt8 patch[5] = {1, 2, 3, 4, 5};
  s->putBytes(patch, 5);
  EXPECT_EQ(0, std::memcmp(block.data() + 11, patch, 5));
  EXPECT_EQ(0u, s->seek(-16, OdStreamBuf::kSeekFromEnd));
}

TEST(RtFlatMemStream, StartsAtTheGivenPosition)
{
  std::vector<OdUInt8> block = pattern(12);
  // Eight bytes from position 4 on: the end is 12.
  OdFlatMemStreamPtr s = OdFlatMemStream::createNew(block.data(), 8, 4);
  EXPECT_EQ(4u, s->tell());
  EXPECT_EQ(12u, s->length());
  EXPECT_EQ(block[4], s->getByte());
  s->rewind();
  EXPECT_EQ(block[0], s->getByte());
  EXPECT_EQ(eInvalidInput, errorCode([] { OdFlatMemStream::createNew(nullptr, 1); }));
  EXPECT_EQ(eInvalidInput, errorCode([&] {
              OdFlatMemStream::createNew(block.data(), std::numeric_limits<OdUInt64>::max(), 1);
            }));
}

TEST(RtFlatMemStream, CopyDataToHandsTheRangeOverInOneWrite)
{
  std::vector<OdUInt8> block = pattern(16);
  OdFlatMemStreamPtr s = OdFlatMemStream::createNew(block.data(), 16);
  s->seek(5, OdStreamBuf::kSeekFromStart);
  struct Case
  {
    OdUInt64 start, end;
    OdUInt64 from, count;
  };
  const Case cases[] = {
      {0, 0, 5, 11},  // from the position to the end
      {2, 9, 2, 7},   // an explicit range
      {2, 0, 2, 0},   // an end of 0 with a start writes nothing
      {9, 2, 9, 0},   // an end before the start writes nothing
      {16, 16, 16, 0},
  };
  for (const Case& c : cases)
  {
    OdMemoryStreamPtr dst = OdMemoryStream::createNew();
    s->copyDataTo(dst, c.start, c.end);
    EXPECT_EQ(std::vector<OdUInt8>(block.begin() + c.from, block.begin() + c.from + c.count),
              readAll(*dst))
        << c.start << "-" << c.end;
    EXPECT_EQ(5u, s->tell());
  }
  OdMemoryStreamPtr dst = OdMemoryStream::createNew();
  EXPECT_EQ(eEndOfFile, errorCode([&] { s->copyDataTo(dst, 2, 17); }));
  EXPECT_EQ(eEndOfFile, errorCode([&] { s->copyDataTo(dst, 17, 0); }));
  EXPECT_EQ(0u, dst->length());
  EXPECT_EQ(eInvalidInput, errorCode([&] { s->copyDataTo(nullptr); }));

  // Through the interface, the flat stream's own copy is used.
  OdStreamBuf* asBase = s.get();
  asBase->copyDataTo(dst, 2, 0);
  EXPECT_EQ(0u, dst->length());
}

TEST(RtFlatMemStream, ManagedStreamOwnsItsBlock)
{
  OdFlatMemStreamManagedPtr s = OdFlatMemStreamManaged::createNew(32);
  EXPECT_EQ(32u, s->length());
  EXPECT_EQ(0u, s->tell());
  const std::vector<OdUInt8> data = pattern(32);
  s->putBytes(data.data(), 32);
  EXPECT_EQ(data, readAll(*s));
  EXPECT_EQ(eEndOfFile, errorCode([&] { s->putByte(0); }));
  OdFlatMemStreamManagedPtr empty = OdFlatMemStreamManaged::createNew(0);
  EXPECT_TRUE(empty->isEof());
  EXPECT_EQ(eOutOfMemory, errorCode([] {
              OdFlatMemStreamManaged::createNew(std::numeric_limits<OdUInt64>::max() / 2);
            }));
}
