// Copy filers: fixed-width values in a paged memory stream, rewound and read back.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "DbUndoTestSupport.h"
#include "OdCopyFilerBase.h"
#include "OdCopyFilerBase2.h"
#include "OdDbDwgCopyFiler.h"
#include "OdError.h"
#include "OdMemoryStream.h"
#include "OdMemoryStreamImpl.h"
#include "OdStaticRxObject.h"

namespace
{
typedef OdStaticRxObject<
    OdDbDwgCopyFiler<OdCopyFilerBase<OdDbDwgFiler, OdMemoryStreamImpl<OdMemoryStreamDummyBase> > > >
    CopyFiler;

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

TEST(UndoCopyFiler, ValuesReadBackAtTheirFixedWidths)
{
  CopyFiler filer;
  filer.writeBool(true);
  filer.writeInt16(-2);
  filer.writeDouble(0.5);
  filer.writePoint3d(OdGePoint3d(1, 2, 3));
  EXPECT_EQ(35u, filer.tell());
  filer.writeInt8(-7);
  filer.writeInt32(-123456);
  filer.writeInt64(-(OdInt64(1) << 40));
  filer.writeDbHandle(OdDbHandle(0x1234ABCDull));
  filer.writeVector2d(OdGeVector2d(4, 5));
  filer.writeScale3d(OdGeScale3d(2, 3, 4));
  filer.writeString(OdString(L"A\u00e9\u4e2d"));
  const OdUInt8 raw[3] = {9, 8, 7};
  filer.writeBytes(raw, 3);
  EXPECT_EQ(35u + 1 + 4 + 8 + 8 + 16 + 24 + 2 + 12 + 3, filer.tell());

  filer.seek(0, OdDbDwgFiler::kSeekFromStart);
  EXPECT_TRUE(filer.readBool());
  EXPECT_EQ(-2, filer.readInt16());
  EXPECT_EQ(0.5, filer.readDouble());
  EXPECT_EQ(OdGePoint3d(1, 2, 3), filer.readPoint3d());
  EXPECT_EQ(-7, filer.readInt8());
  EXPECT_EQ(-123456, filer.readInt32());
  EXPECT_EQ(-(OdInt64(1) << 40), filer.readInt64());
  EXPECT_EQ(0x1234ABCDull, OdUInt64(filer.readDbHandle()));
  EXPECT_EQ(OdGeVector2d(4, 5), filer.readVector2d());
  const OdGeScale3d scale = filer.readScale3d();
  EXPECT_EQ(2.0, scale.sx);
  EXPECT_EQ(4.0, scale.sz);
  EXPECT_EQ(OdString(L"A\u00e9\u4e2d"), filer.readString());
  OdUInt8 back[3] = {};
  filer.readBytes(back, 3);
  EXPECT_EQ(7, back[2]);

  EXPECT_EQ(OdDbFiler::kCopyFiler, filer.filerType());
  int release = 0;
  EXPECT_EQ(33, filer.dwgVersion(&release));
  EXPECT_EQ(4, release);
}

TEST(UndoCopyFiler, StringsIdsAndShortReads)
{
  CopyFiler filer;
  filer.writeString(OdString());
  EXPECT_EQ(2u, filer.tell());
  OdString withZero;
  OdChar* pChars = withZero.getBuffer(5);
  const wchar_t text[5] = {L'a', L'b', 0, L'c', L'd'};
  for (int i = 0; i < 5; ++i) pChars[i] = text[i];
  withZero.releaseBuffer(5);
  ASSERT_EQ(5, withZero.getLength());
  filer.writeString(withZero);
  filer.writeSoftPointerId(OdDbObjectId::kNull);
  OdDbStub* pFake = reinterpret_cast<OdDbStub*>(std::uintptr_t(0x1000));
  filer.writeHardOwnershipId(OdDbObjectId(pFake));
  const OdUInt64 end = filer.tell();
  EXPECT_EQ(2u + 2 + 5 * 4 + 8 + 8, end);

  filer.seek(0, OdDbDwgFiler::kSeekFromStart);
  EXPECT_TRUE(filer.readString().isEmpty());
  EXPECT_EQ(OdString(L"ab"), filer.readString());
  OdUInt8 nullBytes[8];
  const OdUInt64 idAt = filer.tell();
  filer.readBytes(nullBytes, 8);
  for (OdUInt8 b : nullBytes) EXPECT_EQ(0, b);
  filer.seek(OdInt64(idAt), OdDbDwgFiler::kSeekFromStart);
  EXPECT_TRUE(filer.readHardPointerId().isNull());
  // The reader chooses the kind; the id comes back as it was.
  EXPECT_EQ(pFake, static_cast<OdDbStub*>(filer.readSoftPointerId()));

  // 16 bytes left, a point needs 24: nothing consumed.
  filer.seek(-16, OdDbDwgFiler::kSeekFromEnd);
  EXPECT_EQ(eEndOfFile, codeOf([&] { filer.readPoint3d(); }));
  EXPECT_EQ(end - 16, filer.tell());
  EXPECT_EQ(eEndOfFile, codeOf([&] { filer.seek(1, OdDbDwgFiler::kSeekFromEnd); }));
  EXPECT_EQ(eInvalidInput, codeOf([&] { filer.seek(0, OdDbDwgFiler::SeekType(3)); }));

  // A count that claims more characters than the stream holds.
  filer.seek(0, OdDbDwgFiler::kSeekFromEnd);
  const OdUInt64 at = filer.tell();
  filer.writeInt16(OdInt16(0xFFFF));
  filer.seek(OdInt64(at), OdDbDwgFiler::kSeekFromStart);
  EXPECT_EQ(eEndOfFile, codeOf([&] { filer.readString(); }));

  // Too long for the 16-bit count: refused, nothing written.
  OdString huge;
  OdChar* pBuf = huge.getBuffer(70000);
  for (int i = 0; i < 70000; ++i) pBuf[i] = L'x';
  huge.releaseBuffer(70000);
  const OdUInt64 before = filer.tell();
  EXPECT_EQ(eInvalidInput, codeOf([&] { filer.writeString(huge); }));
  EXPECT_EQ(before, filer.tell());
}

TEST(UndoCopyFiler, ValuesAcrossPageBoundariesAndReuse)
{
  CopyFiler filer;
  const OdUInt8 fill[1020] = {};
  filer.writeBytes(fill, 1020);
  filer.writeDouble(-1.25e300);
  filer.writeString(OdString(L"spans"));
  filer.seek(1020, OdDbDwgFiler::kSeekFromStart);
  EXPECT_EQ(-1.25e300, filer.readDouble());
  EXPECT_EQ(OdString(L"spans"), filer.readString());

  // Rewound and reused: the new values overwrite from 0.
  filer.seek(0, OdDbDwgFiler::kSeekFromStart);
  filer.writeInt32(77);
  filer.seek(0, OdDbDwgFiler::kSeekFromStart);
  EXPECT_EQ(77, filer.readInt32());
}

TEST(UndoCopyFiler, HeldStreamFormWritesTheSameBytes)
{
  typedef OdStaticRxObject<OdDbDwgCopyFiler<OdCopyFilerBase2<OdDbDwgFiler, OdStreamBuf> > > HeldFiler;
  HeldFiler held;
  EXPECT_EQ(eNotInitializedYet, codeOf([&] { held.writeInt16(1); }));
  OdMemoryStreamPtr pStream = OdMemoryStream::createNew(16);
  held.setStream(pStream.get());
  CopyFiler own;
  for (OdDbDwgFiler* pFiler : {static_cast<OdDbDwgFiler*>(&held), static_cast<OdDbDwgFiler*>(&own)})
  {
    pFiler->writeString(OdString(L"same"));
    pFiler->writePoint2d(OdGePoint2d(1.5, -2));
    pFiler->writeUInt8(200);
  }
  ASSERT_EQ(own.tell(), held.tell());
  const OdUInt32 n = OdUInt32(own.tell());
  std::vector<OdUInt8> a(n), b(n);
  own.seek(0, OdDbDwgFiler::kSeekFromStart);
  own.readBytes(a.data(), n);
  pStream->rewind();
  pStream->getBytes(b.data(), n);
  EXPECT_EQ(a, b);
}
}  // namespace
