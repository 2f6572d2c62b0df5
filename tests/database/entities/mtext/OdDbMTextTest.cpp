// MText: properties and their checks, DWG and DXF filing, round-trip records and the conversions around older versions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../../../dwgdxf/DwgRoundTripSupport.h"
#include "../../../dwgdxf/DxfRoundTripSupport.h"
#include "../../StreamClassesTestSupport.h"
#include "DbMTextProperties.h"
#include "DbMTextRoundTrip.h"
#include "DbSaveVersion.h"
#include "OdBagFiler.h"
#include "OdDbAnnotScaleObjectContextData.h"
#include "OdDbAnnotationScale.h"
#include "OdDbAuditInfo.h"
#include "OdDbContextDataManager.h"
#include "OdDbBinaryDxfFilerImpl.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbLine.h"
#include "OdDbMText.h"
#include "OdDbMTextImpl.h"
#include "OdDbPolyline.h"
#include "OdDbStub.h"
#include "OdDbXrecord.h"
#include "OdError.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"

namespace mtext_test
{
const double kPi = 3.14159265358979323846;

OdResult errorCode(const std::function<void()>& call)
{
  try
  {
    call();
  }
  catch (const OdError& e)
  {
    return e.code();
  }
  return eOk;
}

std::string narrow(const OdString& s)
{
  std::string out;
  for (int i = 0; i < s.getLength(); ++i) out += s[i] < 128 ? char(s[i]) : '?';
  return out;
}

OdResBufPtr item(int code) { return OdResBuf::newResBuf(code); }
OdResBufPtr text(int code, const wchar_t* value)
{
  OdResBufPtr p = item(code);
  p->setString(OdString(value));
  return p;
}
OdResBufPtr int16(int value)
{
  OdResBufPtr p = item(1070);
  p->setInt16(OdInt16(value));
  return p;
}
OdResBufPtr int32(OdInt32 value)
{
  OdResBufPtr p = item(1071);
  p->setInt32(value);
  return p;
}
OdResBufPtr real(double value)
{
  OdResBufPtr p = item(1040);
  p->setDouble(value);
  return p;
}
OdResBufPtr handle(const OdDbObjectId& id)
{
  OdResBufPtr p = item(1005);
  p->setHandle(id.getHandle());
  return p;
}
OdResBufPtr chain(std::vector<OdResBufPtr> items)
{
  OdResBufPtr pHead = items.front();
  OdResBuf* pLast = pHead.get();
  for (size_t i = 1; i < items.size(); ++i) pLast = pLast->setNext(items[i].get());
  return pHead;
}
// The items behind a 1001 "ACAD" head.
OdResBufPtr acad(std::vector<OdResBufPtr> items)
{
  items.insert(items.begin(), text(1001, L"ACAD"));
  return chain(items);
}

// A chain as "code:value" words, after its head when skipHead.
std::string words(OdResBufPtr p, bool skipHead = true)
{
  if (p.isNull()) return "-";
  if (skipHead) p = p->next();
  std::string out;
  for (; !p.isNull(); p = p->next())
  {
    if (!out.empty()) out += ' ';
    out += std::to_string(p->restype()) + ':';
    switch (p->restype())
    {
      case 1070:
        out += std::to_string(p->getInt16());
        break;
      case 1071:
        out += std::to_string(p->getInt32());
        break;
      case 40:
      case 1040:
      {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", p->getDouble());
        out += buf;
        break;
      }
      case 1005:
        out += "h";
        break;
      default:
        out += narrow(p->getString());
    }
  }
  return out;
}

class AuditCounter : public OdDbAuditInfo
{
 public:
  std::vector<std::string> reports;
  using OdDbAuditInfo::printError;
  void printError(const OdString&, const OdString& value, const OdString& validation,
                  const OdString& defaultValue) override
  {
    reports.push_back(narrow(value) + "|" + narrow(validation) + "|" + narrow(defaultValue));
  }
};

class MTextTest : public dbservices::DwgModuleFixture
{
 protected:
  void SetUp() override
  {
    DwgModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    m_pDb = m_host.createDatabase(true, 0);
  }
  void TearDown() override
  {
    m_pDb.release();
    DwgModuleFixture::TearDown();
  }

  // A new entity in model space, open for write.
  template <class T = OdDbMText>
  OdSmartPtr<T> added()
  {
    OdSmartPtr<T> p = T::createObject();
    OdDbBlockTableRecordPtr pSpace = m_pDb->getModelSpaceId().openObjectOrThrow(kOpenForWrite);
    pSpace->appendEntity(p);
    return p;
  }
  static OdDbMTextImpl* impl(const OdDbMText* p) { return OdDbMTextImpl::getImpl(p); }
  // The object as a file has just loaded it: its after-load step not run.
  static void loaded(const OdDbObjectId& id) { static_cast<OdDbStub*>(id)->clearFlags(OdDbStub::kConverted); }

  // An MText with every value set away from its default.
  OdDbMTextPtr fullMText()
  {
    OdDbMTextPtr p = added();
    p->setLocation(OdGePoint3d(1.5, -2.25, 3));
    p->setNormal(OdGeVector3d(0, 0.6, 0.8));
    p->setDirection(OdGeVector3d(1, 0, 0));
    p->setTextHeight(2.5);
    p->setWidth(40);
    p->setDefinedHeight(12);
    p->setAttachment(5);
    p->setFlowDirection(3);
    p->setLineSpacingStyle(2);
    p->setLineSpacingFactor(1.5);
    p->setContents(OdString(L"{\\Lline} one\\Ptwo \\K3\\k"));
    OdDbMTextImpl* pImpl = impl(p);
    pImpl->actualWidth = 33;
    pImpl->actualHeight = 7;
    pImpl->backgroundFlags = OdDbMTextImpl::kBackgroundFill | OdDbMTextImpl::kTextFrame;
    pImpl->backgroundScaleFactor = 2.25;
    pImpl->backgroundColor.setRGB(10, 20, 30);
    pImpl->backgroundTransparency = OdCmTransparency(0x020000CC);
    p->setDynamicColumns(10, 2, false);
    pImpl->columnHeights.append(5.0);
    pImpl->columnHeights.append(6.5);
    pImpl->columnCount = 2;
    pImpl->columnFlowReversed = true;
    return p;
  }

  // The values a file of the version carries.
  static void expectSame(const OdDbMText* a, const OdDbMText* b, int version, bool columns)
  {
    const OdDbMTextImpl* x = impl(a);
    const OdDbMTextImpl* y = impl(b);
    EXPECT_TRUE(x->location.isEqualTo(y->location));
    EXPECT_TRUE(x->normal.isEqualTo(y->normal, OdGeTol(1e-12)));
    EXPECT_TRUE(x->direction.isEqualTo(y->direction, OdGeTol(1e-12)));
    EXPECT_EQ(x->width, y->width);
    EXPECT_EQ(x->textHeight, y->textHeight);
    EXPECT_EQ(x->attachment, y->attachment);
    EXPECT_EQ(x->flowDirection, y->flowDirection);
    EXPECT_EQ(narrow(x->contents), narrow(y->contents));
    EXPECT_EQ(a->textStyle(), b->textStyle());
    if (version >= 26)
    {
      EXPECT_EQ(x->definedHeight, y->definedHeight);
    }
    if (version >= 22)
    {
      EXPECT_EQ(x->lineSpacingStyle, y->lineSpacingStyle);
      EXPECT_EQ(x->lineSpacingFactor, y->lineSpacingFactor);
    }
    if (version >= 24)
    {
      EXPECT_EQ(x->backgroundFlags, y->backgroundFlags);
      EXPECT_EQ(x->backgroundScaleFactor, y->backgroundScaleFactor);
      EXPECT_EQ(x->backgroundColor.color(), y->backgroundColor.color());
      EXPECT_EQ(x->backgroundTransparency, y->backgroundTransparency);
    }
    if (columns)
    {
      EXPECT_EQ(x->columnType, y->columnType);
      EXPECT_EQ(x->columnCount, y->columnCount);
      EXPECT_EQ(x->columnWidth, y->columnWidth);
      EXPECT_EQ(x->gutter, y->gutter);
      EXPECT_EQ(x->columnAutoHeight, y->columnAutoHeight);
      EXPECT_EQ(x->columnFlowReversed, y->columnFlowReversed);
      ASSERT_EQ(x->columnHeights.size(), y->columnHeights.size());
      for (unsigned i = 0; i < x->columnHeights.size(); ++i) EXPECT_EQ(x->columnHeights[i], y->columnHeights[i]);
    }
  }

  // Files are written from objects open for read only.
  template <class F>
  std::string writeDxfWith(OdDbMTextPtr& pWritable, int version)
  {
    const OdDbObjectId id = pWritable->objectId();
    pWritable.release();
    OdDbObjectPtr pObject = id.openObject();
    const std::string bytes = writeDxfWith<F>(pObject.get(), version);
    pObject.release();
    pWritable = id.openObject(kOpenForWrite);
    return bytes;
  }
  template <class F>
  std::string writeDxfWith(const OdDbObject* pObject, int version)
  {
    m_controller.attachDatabase(version, m_pDb);
    oddbClearSaveMarks(m_pDb);
    OdStreamBufPtr pOut = OdMemoryStream::createNew();
    m_controller.setStream(pOut);
    OdSmartPtr<OdDbDxfFiler> pFiler = OdRxObjectImpl<F>::createObject();
    pFiler->setController(&m_controller);
    pObject->dxfOut(pFiler);
    pFiler->writeString(0, OdString(L"EOF"));
    const OdUInt64 size = pOut->tell();
    std::string bytes(std::size_t(size), '\0');
    pOut->seek(0, OdStreamBuf::kSeekFromStart);
    pOut->getBytes(&bytes[0], OdUInt32(size));
    return bytes;
  }
  template <class F>
  OdResult readDxfWith(OdDbObject* pObject, const std::string& bytes, int version, OdAuditInfo* pAudit = nullptr)
  {
    m_loader.attachDatabase(version, m_pDb);
    m_loader.setAuditInfo(pAudit);
    m_input = bytes;
    OdStreamBufPtr pIn = OdFlatMemStream::createNew(&m_input[0], m_input.size());
    m_loader.setStream(pIn);
    OdSmartPtr<OdDbDxfFiler> pFiler = OdRxObjectImpl<F>::createObject();
    pFiler->setController(&m_loader);
    EXPECT_EQ(0, pFiler->nextGroupCode());
    pFiler->readString();
    const OdResult res = pObject->dxfIn(pFiler);
    m_loader.setAuditInfo(nullptr);
    return res;
  }
  std::string asciiDxf(OdDbMTextPtr& pObject, int version = 33)
  {
    return writeDxfWith<OdDbAsciiDxfFilerImpl>(pObject, version);
  }
  // The ASCII DXF of the MText cut after its subclass marker and followed by
  // the groups.
  std::string withGroups(OdDbMTextPtr& pObject, const std::string& groups)
  {
    std::string dxf;
    for (const auto& g : dxf_round_trip::groupsOf(asciiDxf(pObject)))
    {
      dxf += std::to_string(g.first) + "\n" + g.second + "\n";
      if (g.first == 100 && g.second == "AcDbMText") break;
    }
    return dxf + groups + "0\nEOF\n";
  }

  OdStaticRxObject<dbservices::DrawingHostServices> m_host;
  OdDbDatabasePtr m_pDb;
  OdStaticRxObject<OdDbFilerController> m_controller;
  OdStaticRxObject<OdDbFilerController> m_loader;
  std::string m_input;
};

// ---------------------------------------------------------------------------
// Properties

TEST_F(MTextTest, NewMTextHasTheConstructionValues)
{
  OdDbMTextPtr p = added();
  EXPECT_EQ(OdGePoint3d::kOrigin, p->location());
  EXPECT_EQ(OdGeVector3d::kZAxis, p->normal());
  EXPECT_EQ(OdGeVector3d::kXAxis, p->direction());
  EXPECT_EQ(0.0, p->width());
  EXPECT_EQ(0.0, p->textHeight());
  EXPECT_EQ(1, p->attachment());
  EXPECT_EQ(1, p->flowDirection());
  EXPECT_EQ(1, p->lineSpacingStyle());
  EXPECT_EQ(1.0, p->lineSpacingFactor());
  EXPECT_EQ(0, p->columnType());
  EXPECT_EQ(m_pDb->firstTextStyleId(), p->textStyle()) << "a null style reads as the first one";
  const OdDbMTextImpl* pImpl = impl(p);
  EXPECT_EQ(1.5, pImpl->backgroundScaleFactor);
  EXPECT_EQ(OdCmEntityColor::kNone, pImpl->backgroundColor.colorMethod());
  EXPECT_EQ(0, pImpl->backgroundFlags);
  EXPECT_EQ(4, pImpl->columnDataVersion);
  EXPECT_TRUE(pImpl->columnDataFlag);
}

TEST_F(MTextTest, RefusedArgumentsThrowAndChangeNothing)
{
  OdDbMTextPtr p = added();
  p->setTextHeight(2);
  p->setAttachment(4);
  struct Case
  {
    const char* what;
    OdResult code;
    std::function<void()> call;
  };
  const std::vector<Case> cases = {
      {"height 0", eInvalidInput, [&] { p->setTextHeight(0); }},
      {"height -1", eInvalidInput, [&] { p->setTextHeight(-1); }},
      {"height NaN", eInvalidInput, [&] { p->setTextHeight(std::nan("")); }},
      {"attachment 0", eInvalidInput, [&] { p->setAttachment(0); }},
      {"attachment 10", eInvalidInput, [&] { p->setAttachment(10); }},
      {"flow 2", eInvalidInput, [&] { p->setFlowDirection(2); }},
      {"spacing style 3", eInvalidInput, [&] { p->setLineSpacingStyle(3); }},
      {"factor 0.2499", eInvalidInput, [&] { p->setLineSpacingFactor(0.2499); }},
      {"factor 4.0001", eInvalidInput, [&] { p->setLineSpacingFactor(4.0001); }},
      {"zero normal", eInvalidInput, [&] { p->setNormal(OdGeVector3d(0, 0, 1e-12)); }},
      {"horizontal mode 3", eNotApplicable, [&] { p->setHorizontalMode(3); }},
      {"vertical mode 0", eNotApplicable, [&] { p->setVerticalMode(0); }},
      {"vertical mode 4", eNotApplicable, [&] { p->setVerticalMode(4); }},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(c.code, errorCode(c.call)) << c.what;
  }
  EXPECT_EQ(2.0, p->textHeight());
  EXPECT_EQ(4, p->attachment());
  EXPECT_EQ(1, p->flowDirection());
  EXPECT_EQ(OdGeVector3d::kZAxis, p->normal());
  // The bounds are accepted.
  p->setLineSpacingFactor(0.25);
  p->setLineSpacingFactor(4);
  EXPECT_EQ(4.0, p->lineSpacingFactor());
  // Not open for write.
  const OdDbObjectId id = p->objectId();
  p.release();
  OdDbMTextPtr pRead = id.openObject();
  EXPECT_EQ(eNotOpenForWrite, errorCode([&] { pRead->setTextHeight(3); }));
}

TEST_F(MTextTest, ModesChangeTheirColumnOrRowOfTheAttachment)
{
  struct Case
  {
    int attachment;
    bool horizontal;
    int mode, expected;
  };
  const Case cases[] = {{4, true, 2, 6}, {2, false, 1, 8}, {0, true, 0, 1}, {9, true, 1, 8}, {7, false, 3, 1},
                        {5, false, 2, 5}};
  for (const Case& c : cases)
  {
    OdDbMTextPtr p = added();
    impl(p)->attachment = OdUInt8(c.attachment);
    if (c.horizontal)
      p->setHorizontalMode(c.mode);
    else
      p->setVerticalMode(c.mode);
    EXPECT_EQ(c.expected, p->attachment()) << c.attachment << " " << c.mode;
  }
  // Read back from the attachment; any other attachment is top left.
  OdDbMTextPtr p = added();
  const int expected[10][2] = {{0, 3}, {0, 3}, {1, 3}, {2, 3}, {0, 2}, {1, 2}, {2, 2}, {0, 1}, {1, 1}, {2, 1}};
  for (int a = 0; a <= 9; ++a)
  {
    impl(p)->attachment = OdUInt8(a);
    EXPECT_EQ(expected[a][0], p->horizontalMode()) << a;
    EXPECT_EQ(expected[a][1], p->verticalMode()) << a;
  }
}

TEST_F(MTextTest, WidthRotationAndNormal)
{
  OdDbMTextPtr p = added();
  for (double w : {-3.0, 1e-11, 0.0})
  {
    p->setWidth(5);
    p->setWidth(w);
    EXPECT_EQ(0.0, p->width()) << w;
  }
  p->setWidth(7);
  p->setStaticColumns(10, 2, 2);
  EXPECT_EQ(22.0, p->width()) << "columns count, whatever the reference width";
  p->setWidth(50);
  EXPECT_EQ(7.0, impl(p)->width) << "the reference width is not set while columns are";
  p->setColumnType(0);
  EXPECT_EQ(22.0, p->width()) << "columns off: the width they took";

  p->setDirection(OdGeVector3d(0, -3, 0));
  EXPECT_TRUE(p->direction().isEqualTo(OdGeVector3d(0, -1, 0)));
  EXPECT_NEAR(3 * kPi / 2, p->rotation(), 1e-12);
  p->setNormal(OdGeVector3d(0, 0, -2));
  EXPECT_EQ(OdGeVector3d(0, 0, -1), p->normal());
  p->setRotation(kPi / 6);
  EXPECT_NEAR(kPi / 6, p->rotation(), 1e-12);
  EXPECT_NEAR(0.0, p->direction().dotProduct(p->normal()), 1e-12) << "the direction lies in the plane";
}

TEST_F(MTextTest, ContentsDecodeEscapesExceptThoseThatWouldBreakTheText)
{
  struct Case
  {
    const wchar_t* in;
    const wchar_t* out;
  };
  const Case cases[] = {
      {L"plain \\P text", L"plain \\P text"},
      {L"\\U+0041\\U+00e9", L"A\xE9"},
      {L"a\\U+005Cb", L"a\\U+005Cb"},
      {L"\\U+007B\\U+007D", L"\\U+007B\\U+007D"},
      {L"x\\U+0000y", L"x\\U+0000y"},
      {L"\\U+D800z", L"\\U+D800z"},
      {L"\\U+DC00", L"\\U+DC00"},
      {L"\\U+00", L"\\U+00"},
      {L"\\U+12G4", L"\\U+12G4"},
  };
  OdDbMTextPtr p = added();
  for (const Case& c : cases)
  {
    const int length = p->setContents(OdString(c.in));
    EXPECT_EQ(narrow(OdString(c.out)), narrow(p->contents())) << narrow(OdString(c.in));
    EXPECT_EQ(OdString(c.out), p->contents());
    EXPECT_EQ(OdString(c.out).getLength(), length);
  }
  // A surrogate pair of two escapes is one character.
  p->setContents(OdString(L"\\U+D83D\\U+DE00"));
  const OdString s = p->contents();
  if (sizeof(OdChar) == 2)
  {
    EXPECT_EQ(2, s.getLength());
  }
  else
  {
    ASSERT_EQ(1, s.getLength());
    EXPECT_EQ(0x1F600, int(s[0]));
  }
}

TEST_F(MTextTest, ColumnSettersCheckTheirRangesAndType)
{
  OdDbMTextPtr p = added();
  EXPECT_EQ(eInvalidInput, errorCode([&] { p->setColumnCount(0); })) << "before the type check";
  EXPECT_EQ(eInvalidInput, errorCode([&] { p->setColumnCount(101); }));
  EXPECT_EQ(eNotApplicable, errorCode([&] { p->setColumnCount(3); }));
  EXPECT_EQ(eNotApplicable, errorCode([&] { p->setColumnGutter(1); }));
  EXPECT_EQ(eNotApplicable, errorCode([&] { p->setColumnFlowReversed(true); }));
  EXPECT_EQ(eNotApplicable, errorCode([&] { p->setColumnAutoHeight(true); }));
  EXPECT_EQ(eNotApplicable, errorCode([&] { p->columnHeight(0); }));
  p->setStaticColumns(10, 2, 3);
  EXPECT_EQ(1, p->columnType());
  EXPECT_EQ(3, p->columnCount());
  EXPECT_EQ(3u, impl(p)->columnHeights.size());
  EXPECT_EQ(eInvalidInput, errorCode([&] { p->setColumnWidth(0); }));
  EXPECT_EQ(eInvalidInput, errorCode([&] { p->setColumnGutter(-1); }));
  p->setColumnGutter(0);
  EXPECT_EQ(0.0, p->columnGutter());
  EXPECT_EQ(eNotApplicable, errorCode([&] { p->setColumnAutoHeight(true); })) << "static columns";
  // The type is set before the count is checked.
  OdDbMTextPtr q = added();
  EXPECT_EQ(eInvalidInput, errorCode([&] { q->setStaticColumns(4, 1, 0); }));
  EXPECT_EQ(1, q->columnType());
  EXPECT_EQ(4.0, q->columnWidth());

  p->setDynamicColumns(8, 1, false);
  impl(p)->columnHeights.clear();
  impl(p)->columnHeights.resize(3, 10.0);
  EXPECT_EQ(0.0, p->columnHeight(7));
  EXPECT_EQ(10.0, p->columnHeight(2));
  EXPECT_EQ(eInvalidInput, errorCode([&] { p->setColumnHeight(0, -1); }));
  p->setColumnHeight(0, 5);
  EXPECT_EQ(5.0, p->columnHeight(0));
  p->setColumnAutoHeight(true);
  EXPECT_EQ(eNotApplicable, errorCode([&] { p->setColumnHeight(0, 5); }));

  p->setDefinedHeight(1e-11);
  EXPECT_EQ(0.0, p->definedHeight());
  p->setDefinedHeight(4);
  EXPECT_EQ(4.0, p->definedHeight());
  p->setShowBorders(true);
  EXPECT_TRUE(p->showBorders());
  EXPECT_EQ(OdDbMTextImpl::kTextFrame, impl(p)->backgroundFlags);
  p->setShowBorders(false);
  EXPECT_FALSE(p->showBorders());
}

TEST_F(MTextTest, FormatCodesAndFallbacks)
{
  const std::pair<OdString, const char*> codes[] = {
      {OdDbMText::nonBreakSpace(), "\\~"},   {OdDbMText::overlineOn(), "\\O"},
      {OdDbMText::overlineOff(), "\\o"},     {OdDbMText::underlineOn(), "\\L"},
      {OdDbMText::underlineOff(), "\\l"},    {OdDbMText::strikethroughOn(), "\\K"},
      {OdDbMText::strikethroughOff(), "\\k"}, {OdDbMText::colorChange(), "\\C"},
      {OdDbMText::fontChange(), "\\F"},      {OdDbMText::heightChange(), "\\H"},
      {OdDbMText::widthChange(), "\\W"},     {OdDbMText::obliqueChange(), "\\Q"},
      {OdDbMText::trackChange(), "\\T"},     {OdDbMText::paragraphFormat(), "\\p"},
      {OdDbMText::paragraphBreak(), "\\P"},  {OdDbMText::stackStart(), "\\S"},
      {OdDbMText::alignChange(), "\\A"},     {OdDbMText::blockBegin(), "{"},
      {OdDbMText::blockEnd(), "}"}};
  for (const auto& c : codes) EXPECT_EQ(c.second, narrow(c.first));

  OdDbMTextPtr p = added();
  p->setContents(OdString(L"kept"));
  // Contents change only when the rich text converts.
  EXPECT_EQ(3, p->setContentsFromRtf(OdString(L"{\\b x}")));
  EXPECT_EQ("{x}", narrow(p->contents()));
  for (const wchar_t* bad : {L"{\\cf9 y}", L"{y"})
  {
    EXPECT_EQ(0, p->setContentsFromRtf(OdString(bad)));
    EXPECT_EQ("{x}", narrow(p->contents()));
  }
  p->setContents(OdString(L"kept"));
  p->convertFieldToText();
  EXPECT_EQ("kept", narrow(p->contents())) << "no field: nothing changes";
  OdDbMTextPtr loose = OdDbMText::createObject();
  EXPECT_EQ(eNoDatabase, errorCode([&] { OdDbMTextImpl::getImpl(loose)->useFirstTextStyle(); }));
  impl(p)->m_textStyleId = OdDbObjectId();
  impl(p)->useFirstTextStyle();
  EXPECT_EQ(m_pDb->firstTextStyleId(), impl(p)->m_textStyleId);
}

// ---------------------------------------------------------------------------
// Checksums and pieces

TEST_F(MTextTest, ChecksumsAndContentsPieces)
{
  EXPECT_EQ(590.0, oddbMTextChecksum(OdString(L"abc")));
  EXPECT_EQ(590.0, oddbMTextChecksum(OdAnsiString("abc")));
  const OdAnsiString high("a\xE9");
  EXPECT_EQ(97.0 + 2 * (0xE9 - 256), oddbMTextChecksum(high)) << "bytes above 0x7F count negative";
  EXPECT_TRUE(oddbMTextChecksumsEqual(1.0, 1.0 + 1e-11));
  EXPECT_FALSE(oddbMTextChecksumsEqual(1.0, 1.0 + 1e-9));

  struct Case
  {
    int length;
    std::vector<int> pieces;
  };
  const Case cases[] = {{0, {0}}, {249, {249}}, {250, {250}}, {600, {250, 250, 100}}};
  for (const Case& c : cases)
  {
    const OdArray<OdString> pieces = oddbMTextContentsPieces(OdString(std::wstring(size_t(c.length), L'x').c_str()), 0);
    std::vector<int> lengths;
    for (const OdString& s : pieces) lengths.push_back(s.getLength());
    EXPECT_EQ(c.pieces, lengths) << c.length;
  }
  // A percent code is never cut.
  std::wstring s(249, L'x');
  s += L"%%d";
  s += std::wstring(10, L'y');
  const OdArray<OdString> pieces = oddbMTextContentsPieces(OdString(s.c_str()), 0);
  ASSERT_EQ(2u, pieces.size());
  EXPECT_EQ(252, pieces[0].getLength());
}

// ---------------------------------------------------------------------------
// Records of the "ACAD" extended data

TEST_F(MTextTest, BlockWritersAppendToOneChain)
{
  OdDbMTextPtr p = added();
  OdDbMTextImpl* pImpl = impl(p);
  struct Case
  {
    const char* what;
    std::function<void(OdResBufPtr&)> write;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"spacing 1 and 1.0", [&](OdResBufPtr& c) { pImpl->writeLineSpacingBlock(p, c); }, "1000:MTEXTBEGIN 1000:MTEXTEND"},
      {"spacing style 2",
       [&](OdResBufPtr& c) {
         pImpl->lineSpacingStyle = 2;
         pImpl->writeLineSpacingBlock(p, c);
       },
       "1000:MTEXTBEGIN 1070:73 1070:2 1000:MTEXTEND"},
      {"factor just above 1",
       [&](OdResBufPtr& c) {
         pImpl->lineSpacingStyle = 1;
         pImpl->lineSpacingFactor = 1.0000001;
         pImpl->writeLineSpacingBlock(p, c);
       },
       "1000:MTEXTBEGIN 1070:44 1040:1 1000:MTEXTEND"},
      {"auto height carries no heights",
       [&](OdResBufPtr& c) {
         pImpl->columnType = 2;
         pImpl->columnAutoHeight = true;
         pImpl->columnCount = 2;
         pImpl->columnWidth = 5;
         pImpl->gutter = 1;
         pImpl->columnHeights.resize(2, 3.0);
         pImpl->writeColumnInfoBlock(p, c);
       },
       "1000:ACAD_MTEXT_COLUMN_INFO_BEGIN 1070:75 1070:2 1070:79 1070:1 1070:76 1070:2 1070:78 1070:0 1070:48 "
       "1040:5 1070:49 1040:1 1000:ACAD_MTEXT_COLUMN_INFO_END"},
      {"heights",
       [&](OdResBufPtr& c) {
         pImpl->columnAutoHeight = false;
         pImpl->writeColumnInfoBlock(p, c);
       },
       "1000:ACAD_MTEXT_COLUMN_INFO_BEGIN 1070:75 1070:2 1070:79 1070:0 1070:76 1070:2 1070:78 1070:0 1070:48 "
       "1040:5 1070:49 1040:1 1070:50 1070:2 1040:3 1040:3 1000:ACAD_MTEXT_COLUMN_INFO_END"},
      {"three column entities",
       [&](OdResBufPtr& c) {
         for (int i = 0; i < 3; ++i) pImpl->columnEntityIds.append(added()->objectId());
         pImpl->writeColumnEntitiesBlock(p, c);
         pImpl->columnEntityIds.clear();
       },
       "1000:ACAD_MTEXT_COLUMNS_BEGIN 1070:47 1070:4 1005:h 1005:h 1005:h 1000:ACAD_MTEXT_COLUMNS_END"},
      {"defined height",
       [&](OdResBufPtr& c) {
         pImpl->definedHeight = 2.5;
         pImpl->writeDefinedHeightBlock(p, c);
       },
       "1000:ACAD_MTEXT_DEFINED_HEIGHT_BEGIN 1070:46 1040:2.5 1000:ACAD_MTEXT_DEFINED_HEIGHT_END"},
      {"background",
       [&](OdResBufPtr& c) {
         pImpl->backgroundFlags = 3;
         pImpl->backgroundColor.setColorIndex(5);
         pImpl->backgroundTransparency = OdCmTransparency(0x02000010);
         pImpl->writeBackgroundBlock(p, c);
       },
       "1000:ACAD_MTEXT_BBRT 1070:91 1071:3 1070:46 1040:1.5 1070:64 1071:" +
           std::to_string(OdInt32(0xC3000005)) + " 1070:65 1000: 1070:66 1000: 1070:442 1071:" +
           std::to_string(0x02000010) + " 1000:ACAD_MTEXT_BERT"},
      {"text borders",
       [&](OdResBufPtr& c) {
         pImpl->backgroundFlags = 0x10;
         OdDbObjectIdArray ids;
         ids.append(added<OdDbPolyline>()->objectId());
         pImpl->writeTextBordersBlock(p, c, ids);
       },
       "1000:ACAD_MTEXT_TEXT_BORDERS_BEGIN 1070:80 1070:16 1070:46 1040:1.5 1070:81 1070:1 1070:5 1005:h "
       "1000:ACAD_MTEXT_TEXT_BORDERS_END"},
  };
  for (const Case& c : cases)
  {
    OdResBufPtr pChain;
    c.write(pChain);
    EXPECT_EQ(c.expected, words(pChain)) << c.what;
  }
  // Two blocks share one chain behind the "ACAD" data the MText had.
  p->setXData(acad({text(1000, L"older")}));
  OdResBufPtr pChain;
  pImpl->lineSpacingFactor = 1.0;
  pImpl->writeLineSpacingBlock(p, pChain);
  pImpl->writeDefinedHeightBlock(p, pChain);
  EXPECT_EQ("1001:ACAD 1000:older 1000:MTEXTBEGIN 1000:MTEXTEND 1000:ACAD_MTEXT_DEFINED_HEIGHT_BEGIN 1070:46 "
            "1040:2.5 1000:ACAD_MTEXT_DEFINED_HEIGHT_END",
            words(pChain, false));
}

TEST_F(MTextTest, BlockReadersApplySkipAndRefuse)
{
  OdDbMTextPtr p = added();
  OdDbMTextImpl* pImpl = impl(p);
  struct Case
  {
    const char* what;
    std::vector<OdResBufPtr> items;
    std::function<void(OdResBufPtr&)> read;
    bool throws;
    std::string left;  // what follows the position afterwards
  };
  auto spacing = [&](OdResBufPtr& c) { pImpl->readLineSpacingBlock(c, true); };
  auto background = [&](OdResBufPtr& c) { pImpl->readBackgroundBlock(c, true); };
  auto columns = [&](OdResBufPtr& c) { pImpl->readColumnInfoBlock(c, true); };
  auto borders = [&](OdResBufPtr& c) { pImpl->readTextBordersBlock(p, c, true); };
  auto height = [&](OdResBufPtr& c) { pImpl->readDefinedHeightBlock(c, true); };
  const std::vector<Case> cases = {
      {"spacing with tag 74", {text(1000, L"MTEXTBEGIN"), int16(74), int16(9), int16(73), int16(2),
                               text(1000, L"MTEXTEND"), text(1000, L"after")}, spacing, false, "1000:after"},
      {"spacing without end", {text(1000, L"MTEXTBEGIN"), int16(44), real(2)}, spacing, false, "-"},
      {"spacing with a foreign item", {text(1000, L"MTEXTBEGIN"), real(2), text(1000, L"MTEXTEND")}, spacing, true,
       "1000:MTEXTEND"},
      {"background colour of group 1000",
       {text(1000, L"ACAD_MTEXT_BBRT"), int16(64), text(1000, L"red"), text(1000, L"ACAD_MTEXT_BERT")}, background,
       true, "1000:ACAD_MTEXT_BERT"},
      {"column key between pairs",
       {text(1000, L"ACAD_MTEXT_COLUMN_INFO_BEGIN"), int16(75), int16(1), text(1000, L"ACAD_MTEXT_CONTEXT_DATA_SCALE_KEY"),
        int16(76), int16(3), text(1000, L"ACAD_MTEXT_COLUMN_INFO_END")},
       columns, false, "-"},
      {"negative height count",
       {text(1000, L"ACAD_MTEXT_COLUMN_INFO_BEGIN"), int16(50), int16(-1), real(1), text(1000, L"ACAD_MTEXT_COLUMN_INFO_END")},
       columns, true, "1040:1 1000:ACAD_MTEXT_COLUMN_INFO_END"},
      {"huge height count",
       {text(1000, L"ACAD_MTEXT_COLUMN_INFO_BEGIN"), int16(50), int16(30000), real(1)}, columns, true, "1040:1"},
      {"height count past the chain",
       {text(1000, L"ACAD_MTEXT_COLUMN_INFO_BEGIN"), int16(50), int16(3), real(1)}, columns, true, "-"},
      {"height of another group",
       {text(1000, L"ACAD_MTEXT_COLUMN_INFO_BEGIN"), int16(50), int16(2), real(1), int16(1)}, columns, true, "-"},
      {"column item of another group", {text(1000, L"ACAD_MTEXT_COLUMN_INFO_BEGIN"), int32(5)}, columns, true, "-"},
      {"defined height of another group",
       {text(1000, L"ACAD_MTEXT_DEFINED_HEIGHT_BEGIN"), int16(46), int16(4)}, height, true, "-"},
      {"border tag unknown", {text(1000, L"ACAD_MTEXT_TEXT_BORDERS_BEGIN"), int16(12), int16(0)}, borders, true, "-"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdResBufPtr pPos = chain(c.items);
    const OdResult code = errorCode([&] { c.read(pPos); });
    EXPECT_EQ(c.throws ? eInvalidResBuf : eOk, code);
    if (c.throws && !pPos.isNull()) pPos = pPos->next();
    EXPECT_EQ(c.left, pPos.isNull() ? std::string("-") : words(pPos, false));
  }
  EXPECT_EQ(2, pImpl->lineSpacingStyle);
  EXPECT_EQ(2.0, pImpl->lineSpacingFactor);
  EXPECT_EQ(1, pImpl->columnType);
  EXPECT_EQ(3, pImpl->columnCount);

  // Skipping stops after the block's own end marker.
  OdResBufPtr pPos = chain({text(1000, L"ACAD_MTEXT_BBRT"), int16(91), int32(1), text(1000, L"ACAD_MTEXT_BERT"),
                            text(1000, L"next")});
  pImpl->readBackgroundBlock(pPos, false);
  EXPECT_EQ("1000:next", words(pPos, false));
  EXPECT_EQ(0, pImpl->backgroundFlags);
}

TEST_F(MTextTest, TextBorderFlagsAndScale)
{
  struct Case
  {
    OdUInt8 flagsBefore;
    int tag80;
    OdUInt8 flagsAfter;
    double scaleAfter;
  };
  const Case cases[] = {{0x00, 0x10, 0x10, 3.0}, {0x01, 0x10, 0x11, 1.5}, {0x01, 0x11, 0x11, 1.5}, {0x11, 0x00, 0x01, 1.5}};
  for (const Case& c : cases)
  {
    OdDbMTextPtr p = added();
    OdDbMTextImpl* pImpl = impl(p);
    pImpl->backgroundFlags = c.flagsBefore;
    OdResBufPtr pPos = chain({text(1000, L"ACAD_MTEXT_TEXT_BORDERS_BEGIN"), int16(80), int16(c.tag80), int16(46), real(3),
                              int16(81), int16(0), text(1000, L"ACAD_MTEXT_TEXT_BORDERS_END")});
    pImpl->readTextBordersBlock(p, pPos, true);
    EXPECT_EQ(c.flagsAfter, pImpl->backgroundFlags) << int(c.flagsBefore);
    EXPECT_EQ(c.scaleAfter, pImpl->backgroundScaleFactor) << int(c.flagsBefore);
  }
}

// Objects named by handles are taken only when they are what the record
// says, belong to the same owner, are not the MText and are named once.
TEST_F(MTextTest, HandlesOfRecordsNameOnlyFittingObjects)
{
  OdDbMTextPtr p = added();
  OdDbMTextImpl* pImpl = impl(p);
  OdDbMTextPtr column = added();
  OdDbLinePtr line = added<OdDbLine>();
  OdDbMTextPtr elsewhere = OdDbMText::createObject();
  m_pDb->addObject(elsewhere);
  OdResBufPtr pPos = chain({text(1000, L"ACAD_MTEXT_COLUMNS_BEGIN"), int16(47), int16(5), handle(column->objectId()),
                            handle(column->objectId()), handle(p->objectId()), handle(line->objectId()),
                            handle(elsewhere->objectId()), text(1000, L"ACAD_MTEXT_COLUMNS_END")});
  pImpl->readColumnEntitiesBlock(p, pPos, true);
  ASSERT_EQ(1u, pImpl->columnEntityIds.size());
  EXPECT_EQ(column->objectId(), pImpl->columnEntityIds[0]);

  OdDbPolylinePtr border = added<OdDbPolyline>();
  pPos = chain({text(1000, L"ACAD_MTEXT_TEXT_BORDERS_BEGIN"), int16(5), handle(line->objectId()), int16(5),
                handle(border->objectId()), int16(5), handle(border->objectId()), int16(5), handle(p->objectId()),
                text(1000, L"ACAD_MTEXT_TEXT_BORDERS_END")});
  const OdDbObjectId borderId = border->objectId(), lineId = line->objectId();
  border.release();
  line.release();
  pImpl->readTextBordersBlock(p, pPos, true);
  EXPECT_TRUE(borderId.isErased());
  EXPECT_FALSE(lineId.isErased()) << "a line is no border";
  EXPECT_FALSE(p->isErased());
}

// ---------------------------------------------------------------------------
// Saving to older versions and restoring

TEST_F(MTextTest, SaveConversionByVersion)
{
  struct Case
  {
    const char* what;
    int version;
    const wchar_t* contents;
    std::function<void(OdDbMText*)> setUp;
    std::string contentsAfter;
    std::string xdata;
    bool xrecord2013;
  };
  const std::vector<Case> cases = {
      {"R2018 keeps everything", 33, L"a\\Kb\\k", [](OdDbMText* m) { m->setLineSpacingStyle(2); }, "a\\Kb\\k", "-",
       false},
      {"R2010 strike-through", 29, L"a\\Kb\\k", nullptr, "ab", "-", true},
      {"R2013 keeps strike-through", 31, L"a\\Kb\\k", nullptr, "a\\Kb\\k", "-", false},
      {"only \\k", 29, L"a\\kb", nullptr, "a\\kb", "-", false},
      {"escaped backslash before K", 29, L"a\\\\Kb", nullptr, "a\\\\Kb", "-", false},
      {"escaped backslash and a code", 29, L"\\\\K\\Kx", nullptr, "\\\\Kx", "-", true},
      {"R14 line spacing", 21, L"t", [](OdDbMText* m) { m->setLineSpacingFactor(2); }, "t",
       "1000:MTEXTBEGIN 1070:44 1040:2 1000:MTEXTEND", false},
      {"R2000 keeps line spacing", 23, L"t", [](OdDbMText* m) { m->setLineSpacingFactor(2); }, "t", "-", false},
      {"R2000 background", 23, L"t",
       [](OdDbMText* m) {
         OdDbMTextImpl::getImpl(m)->backgroundFlags = 1;
         OdDbMTextImpl::getImpl(m)->backgroundColor.setColorIndex(3);
       },
       "t",
       "1000:ACAD_MTEXT_BBRT 1070:91 1071:1 1070:46 1040:1.5 1070:64 1071:" + std::to_string(OdInt32(0xC3000003)) +
           " 1070:65 1000: 1070:66 1000: 1070:442 1071:0 1000:ACAD_MTEXT_BERT",
       false},
      {"R2004 keeps background", 25, L"t", [](OdDbMText* m) { OdDbMTextImpl::getImpl(m)->backgroundFlags = 1; }, "t",
       "-", false},
      {"tiny defined height", 27, L"t", [](OdDbMText* m) { OdDbMTextImpl::getImpl(m)->definedHeight = 1e-11; }, "t",
       "-", false},
      {"defined height", 27, L"t", [](OdDbMText* m) { m->setDefinedHeight(3); }, "t",
       "1000:ACAD_MTEXT_DEFINED_HEIGHT_BEGIN 1070:46 1040:3 1000:ACAD_MTEXT_DEFINED_HEIGHT_END", false},
      {"frame", 31, L"t", [](OdDbMText* m) { m->setShowBorders(true); }, "t",
       "1000:ACAD_MTEXT_TEXT_BORDERS_BEGIN 1070:80 1070:16 1070:46 1040:1.5 1070:81 1070:0 "
       "1000:ACAD_MTEXT_TEXT_BORDERS_END",
       false},
      {"static columns", 29, L"t", [](OdDbMText* m) { m->setStaticColumns(10, 2, 2); }, "t",
       "1000:ACAD_MTEXT_COLUMN_INFO_BEGIN 1070:75 1070:1 1070:79 1070:0 1070:76 1070:2 1070:78 1070:0 1070:48 1040:10 "
       "1070:49 1040:2 1070:50 1070:2 1040:0 1040:0 1000:ACAD_MTEXT_COLUMN_INFO_END",
       false},
      {"R12 explodes, no records", 16, L"a\\Kb", [](OdDbMText* m) { m->setLineSpacingFactor(2); }, "a\\Kb", "-",
       false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbMTextPtr p = added();
    p->setTextHeight(1);
    p->setContents(OdString(c.contents));
    if (c.setUp) c.setUp(p);
    impl(p)->setFlag(OdDbObjectImpl::kModified, true);
    p->impl()->downgradeForSave(p, 0, c.version);
    EXPECT_EQ(c.contentsAfter, narrow(impl(p)->contents));
    OdResBufPtr pXData = p->xData(OdString(L"ACAD"));
    EXPECT_EQ(c.xdata, pXData.isNull() ? std::string("-") : words(pXData));
    const OdDbObjectId dict = p->extensionDictionary();
    bool has2013 = false;
    if (!dict.isNull())
    {
      OdDbDictionaryPtr pDict = dict.openObject();
      has2013 = !pDict->getAt(OdString(L"ACAD_MTEXT_2013_RT")).isNull();
      if (has2013)
      {
        OdDbXrecordPtr pX = pDict->getAt(OdString(L"ACAD_MTEXT_2013_RT")).openObject();
        char sum[32];
        std::snprintf(sum, sizeof sum, "%g", oddbMTextChecksum(impl(p)->contents));
        EXPECT_EQ(std::string("40:") + sum + " 1:" + narrow(OdString(c.contents)), words(pX->resBufChain(), false));
      }
    }
    EXPECT_EQ(c.xrecord2013, has2013);
    if (c.version > 16)
    {
      EXPECT_FALSE(impl(p)->hasFlag(OdDbObjectImpl::kModified));
    }
  }
}

// Saved to an older version, filed through that version's DWG form and read
// back, the after-load step restores what the version could not hold.
TEST_F(MTextTest, OlderVersionsRestoreThroughTheRecords)
{
  struct Case
  {
    const char* what;
    int version;
    int format;
    std::function<void(OdDbMText*)> setUp;
    std::function<void(const OdDbMTextImpl*)> check;
  };
  const std::vector<Case> cases = {
      {"strike-through at R2010", 29, 0, [](OdDbMText* m) { m->setContents(OdString(L"a\\Kb\\k c")); },
       [](const OdDbMTextImpl* b) { EXPECT_EQ("a\\Kb\\k c", narrow(b->contents)); }},
      {"line spacing at R14", 21, 0,
       [](OdDbMText* m) {
         m->setLineSpacingStyle(2);
         m->setLineSpacingFactor(0.5);
       },
       [](const OdDbMTextImpl* b) {
         EXPECT_EQ(2, b->lineSpacingStyle);
         EXPECT_EQ(0.5, b->lineSpacingFactor);
       }},
      {"background at R2000", 23, 0,
       [](OdDbMText* m) {
         OdDbMTextImpl* i = OdDbMTextImpl::getImpl(m);
         i->backgroundFlags = 3;
         i->backgroundScaleFactor = 2;
         i->backgroundColor.setRGB(1, 2, 3);
         i->backgroundTransparency = OdCmTransparency(0x02000040);
       },
       [](const OdDbMTextImpl* b) {
         EXPECT_EQ(3, b->backgroundFlags);
         EXPECT_EQ(2.0, b->backgroundScaleFactor);
         OdCmColor c;
         c.setRGB(1, 2, 3);
         EXPECT_EQ(c.color(), b->backgroundColor.color());
         EXPECT_EQ(OdCmTransparency(0x02000040), b->backgroundTransparency);
       }},
      {"defined height at R2004", 25, 0, [](OdDbMText* m) { m->setDefinedHeight(6); },
       [](const OdDbMTextImpl* b) { EXPECT_EQ(6.0, b->definedHeight); }},
      {"columns and frame at R2013", 31, 0,
       [](OdDbMText* m) {
         m->setStaticColumns(10, 2, 3);
         m->setShowBorders(true);
       },
       [](const OdDbMTextImpl* b) {
         EXPECT_EQ(1, b->columnType);
         EXPECT_EQ(3, b->columnCount);
         EXPECT_EQ(10.0, b->columnWidth);
         EXPECT_EQ(2.0, b->gutter);
         EXPECT_EQ(OdDbMTextImpl::kTextFrame, b->backgroundFlags);
       }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbMTextPtr p = added();
    p->setTextHeight(1);
    p->setContents(OdString(L"text"));
    c.setUp(p);
    p->impl()->downgradeForSave(p, 0, c.version);
    // The extended data travel beside the record, as the file's extended
    // data section would carry them.
    OdResBufPtr pRecords = p->xData(OdString(L"ACAD"));
    if (!pRecords.isNull()) p->setXData(text(1001, L"ACAD"));
    OdBinaryData data = dwg_round_trip::writeStream(m_pDb, p, OdDbFiler::kFileFiler, c.version);
    OdDbMTextPtr pBack = added();
    dwg_round_trip::readStream(m_pDb, pBack, data, OdDbFiler::kFileFiler, c.version);
    if (!pRecords.isNull()) pBack->setXData(pRecords);
    loaded(pBack->objectId());
    oddbUpgradeObjectAfterLoad(pBack, c.format, c.version, nullptr);
    c.check(impl(pBack));
    EXPECT_EQ("-", words(pBack->xData(OdString(L"ACAD")))) << "the records are gone";
    EXPECT_TRUE(pBack->extensionDictionary().isNull() || pBack->extensionDictionary().isErased());
  }
}

TEST_F(MTextTest, AfterLoadAppliesBlocksByVersionAndForm)
{
  struct Case
  {
    const char* what;
    int version, format;
    std::vector<OdResBufPtr> items;
    std::function<void(const OdDbMTextImpl*)> check;
    std::string left;
  };
  auto heightBlock = [] {
    return std::vector<OdResBufPtr>{text(1000, L"ACAD_MTEXT_DEFINED_HEIGHT_BEGIN"), int16(46), real(4),
                                    text(1000, L"ACAD_MTEXT_DEFINED_HEIGHT_END")};
  };
  auto spacingBlock = [] {
    return std::vector<OdResBufPtr>{text(1000, L"MTEXTBEGIN"), int16(73), int16(2), int16(44), real(3),
                                    text(1000, L"MTEXTEND")};
  };
  const std::vector<Case> cases = {
      {"defined height at R2004", 25, 0, heightBlock(), [](const OdDbMTextImpl* b) { EXPECT_EQ(4.0, b->definedHeight); },
       "-"},
      {"defined height at R2007 is dropped", 27, 0, heightBlock(),
       [](const OdDbMTextImpl* b) { EXPECT_EQ(0.0, b->definedHeight); }, "-"},
      {"line spacing of R14 DWG", 21, 0, spacingBlock(),
       [](const OdDbMTextImpl* b) {
         EXPECT_EQ(2, b->lineSpacingStyle);
         EXPECT_EQ(3.0, b->lineSpacingFactor);
       },
       "-"},
      {"line spacing of R14 DXF stays as loaded", 21, 1, spacingBlock(),
       [](const OdDbMTextImpl* b) {
         EXPECT_EQ(1, b->lineSpacingStyle);
         EXPECT_EQ(1.0, b->lineSpacingFactor);
       },
       "-"},
      {"two backgrounds: the first applies",
       23,
       0,
       {text(1000, L"ACAD_MTEXT_BBRT"), int16(91), int32(1), text(1000, L"ACAD_MTEXT_BERT"), text(1000, L"keep"),
        text(1000, L"ACAD_MTEXT_BBRT"), int16(91), int32(3), text(1000, L"ACAD_MTEXT_BERT")},
       [](const OdDbMTextImpl* b) { EXPECT_EQ(1, b->backgroundFlags); },
       "1000:keep"},
      {"malformed background takes defaults",
       23,
       0,
       {text(1000, L"ACAD_MTEXT_BBRT"), int16(91), int32(1), int16(46), text(1000, L"bad"), int16(64), int32(5),
        text(1000, L"ACAD_MTEXT_BERT"), text(1000, L"keep")},
       [](const OdDbMTextImpl* b) {
         EXPECT_EQ(0, b->backgroundFlags);
         EXPECT_EQ(1.5, b->backgroundScaleFactor);
       },
       "1000:keep"},
      {"malformed columns take defaults",
       29,
       0,
       {text(1000, L"ACAD_MTEXT_COLUMN_INFO_BEGIN"), int16(75), int16(1), int16(76), int16(2), int16(50), int16(-4),
        text(1000, L"ACAD_MTEXT_COLUMN_INFO_END")},
       [](const OdDbMTextImpl* b) {
         EXPECT_EQ(0, b->columnType);
         EXPECT_EQ(0, b->columnCount);
       },
       "-"},
      {"column counts are clamped",
       29,
       0,
       {text(1000, L"ACAD_MTEXT_COLUMN_INFO_BEGIN"), int16(75), int16(1), int16(76), int16(-7),
        text(1000, L"ACAD_MTEXT_COLUMN_INFO_END"), text(1000, L"ACAD_MTEXT_COLUMN_INFO_BEGIN"), int16(75), int16(2),
        int16(79), int16(1), int16(76), int16(30000), text(1000, L"ACAD_MTEXT_COLUMN_INFO_END")},
       [](const OdDbMTextImpl* b) {
         EXPECT_EQ(2, b->columnType);
         EXPECT_EQ(100, b->columnCount);
       },
       "-"},
      {"dynamic columns too short for R2004 are dropped",
       25,
       0,
       {text(1000, L"ACAD_MTEXT_COLUMN_INFO_BEGIN"), int16(75), int16(2), int16(79), int16(0), int16(76), int16(2),
        int16(48), real(5), int16(50), int16(1), real(0.4), text(1000, L"ACAD_MTEXT_COLUMN_INFO_END")},
       [](const OdDbMTextImpl* b) { EXPECT_EQ(0, b->columnType); },
       "-"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbMTextPtr p = added();
    p->setTextHeight(1);
    p->setXData(acad(c.items));
    p->impl()->upgradeAfterLoad(p, c.format, c.version);
    c.check(impl(p));
    EXPECT_EQ(c.left, words(p->xData(OdString(L"ACAD"))));
  }
}

TEST_F(MTextTest, RoundTripXrecordsRestoreOnlyUnchangedContents)
{
  struct Case
  {
    const char* what;
    const wchar_t* loaded;
    double checksumOf;  // 0: of the loaded contents
    bool restored;
  };
  OdDbMTextPtr p = added();
  const double other = oddbMTextChecksum(OdString(L"edited"));
  const Case cases[] = {{"unchanged", L"ab", 0, true}, {"edited in the older program", L"ab", other, false}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    p->setContents(OdString(c.loaded));
    const double sum = c.checksumOf == 0 ? oddbMTextChecksum(OdString(c.loaded)) : c.checksumOf;
    OdDbMTextImpl::writeRoundTripXrecord(p, OdString(L"ACAD_MTEXT_2013_RT"), OdString(L"a\\Kb"), sum);
    p->impl()->upgradeAfterLoad(p, 0, 29);
    EXPECT_EQ(c.restored ? "a\\Kb" : narrow(OdString(c.loaded)), narrow(p->contents()));
    EXPECT_TRUE(p->extensionDictionary().isNull() || p->extensionDictionary().isErased()) << "erased either way";
  }
  // A DXF file of version 30 or later from maintenance release 105 drops
  // the records unapplied.
  OdDbDatabaseImpl::getImpl(m_pDb)->m_originalFileMaintenanceVersion = 105;
  p->setContents(OdString(L"ab"));
  OdDbMTextImpl::writeRoundTripXrecord(p, OdString(L"ACAD_MTEXT_2013_RT"), OdString(L"x"),
                                       oddbMTextChecksum(OdString(L"ab")));
  p->impl()->upgradeAfterLoad(p, 1, 31);
  EXPECT_EQ("ab", narrow(p->contents()));
  EXPECT_TRUE(p->extensionDictionary().isNull() || p->extensionDictionary().isErased());
}

TEST_F(MTextTest, ColumnEntitiesMergeBackOnceAndNoDeeper)
{
  OdDbMTextPtr p = added();
  p->setContents(OdString(L"one "));
  p->setStaticColumns(10, 2, 3);
  p->setAttachment(2);
  p->setLocation(OdGePoint3d(-12, 0, 0));
  OdDbMTextPtr second = added();
  second->setContents(OdString(L"two "));
  OdDbMTextPtr third = added();
  third->setContents(OdString(L"three"));
  // The second column names the first as a column of its own.
  second->setStaticColumns(10, 2, 2);
  OdResBufPtr pBack;
  OdDbMTextImpl::getImpl(second)->columnEntityIds.append(p->objectId());
  OdDbMTextImpl::getImpl(second)->writeColumnInfoBlock(second, pBack);
  OdDbMTextImpl::getImpl(second)->writeColumnEntitiesBlock(second, pBack);
  OdDbMTextImpl::getImpl(second)->columnEntityIds.clear();
  second->setXData(pBack);
  OdResBufPtr pChain;
  impl(p)->writeColumnInfoBlock(p, pChain);
  impl(p)->columnEntityIds.append(second->objectId());
  impl(p)->columnEntityIds.append(third->objectId());
  impl(p)->writeColumnEntitiesBlock(p, pChain);
  impl(p)->columnEntityIds.clear();
  p->setXData(pChain);
  const OdDbObjectId secondId = second->objectId(), thirdId = third->objectId();
  second.release();
  third.release();
  for (const OdDbObjectId& id : {p->objectId(), secondId, thirdId}) loaded(id);
  oddbUpgradeObjectAfterLoad(p, 0, 29, nullptr);
  EXPECT_EQ("one two three", narrow(p->contents()));
  EXPECT_TRUE(secondId.isErased());
  EXPECT_TRUE(thirdId.isErased());
  EXPECT_FALSE(p->isErased());
  EXPECT_TRUE(p->location().isEqualTo(OdGePoint3d(0, 0, 0))) << "top centre moves back by half the columns";
  EXPECT_TRUE(impl(p)->columnEntityIds.isEmpty());
  EXPECT_EQ("-", words(p->xData(OdString(L"ACAD"))));
}

// ---------------------------------------------------------------------------
// DWG filing

TEST_F(MTextTest, DwgRoundTripsEveryVersionAndFilerKind)
{
  OdDbMTextPtr p = fullMText();
  for (int version : {19, 21, 22, 23, 25, 27, 29, 31, 33})
  {
    SCOPED_TRACE(version);
    OdBinaryData data = dwg_round_trip::writeStream(m_pDb, p, OdDbFiler::kFileFiler, version);
    OdDbMTextPtr pBack = added();
    dwg_round_trip::readStream(m_pDb, pBack, data, OdDbFiler::kFileFiler, version);
    expectSame(p, pBack, version, version >= 32);
    if (version < 32)
    {
      EXPECT_EQ(0, impl(pBack)->columnType) << "no column block";
    }
  }
  for (OdDbFiler::FilerType kind : {OdDbFiler::kCopyFiler, OdDbFiler::kUndoFiler, OdDbFiler::kDeepCloneFiler})
  {
    SCOPED_TRACE(int(kind));
    OdBinaryData data = dwg_round_trip::writeStream(m_pDb, p, kind, 33);
    OdDbMTextPtr pBack = added();
    dwg_round_trip::readStream(m_pDb, pBack, data, kind, 33);
    expectSame(p, pBack, 33, true);
  }
  // Static columns and the frame alone.
  OdDbMTextPtr q = added();
  q->setTextHeight(1);
  q->setStaticColumns(4, 1, 3);
  q->setShowBorders(true);
  for (int version : {31, 33})
  {
    OdBinaryData data = dwg_round_trip::writeStream(m_pDb, q, OdDbFiler::kFileFiler, version);
    OdDbMTextPtr pBack = added();
    dwg_round_trip::readStream(m_pDb, pBack, data, OdDbFiler::kFileFiler, version);
    EXPECT_EQ(version >= 32 ? 3 : 0, impl(pBack)->columnCount) << version;
    EXPECT_EQ(OdDbMTextImpl::kTextFrame, impl(pBack)->backgroundFlags);
  }
}

TEST_F(MTextTest, DwgZeroHeightTakesTextSize)
{
  m_pDb->setTEXTSIZE(2.5);
  OdDbMTextPtr p = added();
  impl(p)->textHeight = 0.0;
  for (OdDbFiler::FilerType kind : {OdDbFiler::kFileFiler, OdDbFiler::kCopyFiler})
  {
    OdBinaryData data = dwg_round_trip::writeStream(m_pDb, p, kind, 33);
    OdDbMTextPtr pBack = added();
    dwg_round_trip::readStream(m_pDb, pBack, data, kind, 33);
    EXPECT_EQ(kind == OdDbFiler::kFileFiler ? 2.5 : 0.0, impl(pBack)->textHeight) << int(kind);
  }
  // A negative height is filed as it is.
  impl(p)->textHeight = -2;
  OdBinaryData data = dwg_round_trip::writeStream(m_pDb, p, OdDbFiler::kFileFiler, 33);
  OdDbMTextPtr pBack = added();
  dwg_round_trip::readStream(m_pDb, pBack, data, OdDbFiler::kFileFiler, 33);
  EXPECT_EQ(-2.0, impl(pBack)->textHeight);
}

TEST_F(MTextTest, HostileDwgRecords)
{
  // Column counts and height counts as a damaged file may hold them.
  struct Case
  {
    const char* what;
    int type;
    OdInt32 count;
    bool autoHeight;
    bool refused;
    int countAfter;
  };
  const Case cases[] = {
      {"static 0", 1, 0, false, false, 1},          {"static huge", 1, 5000, false, false, 100},
      {"static negative", 1, -5, false, false, 1},  {"dynamic unlimited", 2, 0, true, false, 0},
      {"dynamic huge auto", 2, 70000, true, false, 100},
      {"dynamic negative heights", 2, -3, false, true, 0},
      {"dynamic huge heights", 2, 30000, false, true, 0},
      {"dynamic count wrapping to a small 16-bit value", 2, 0x10002, false, false, 100},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbMTextPtr p = added();
    p->setTextHeight(1);
    OdDbMTextImpl* pImpl = impl(p);
    pImpl->columnType = c.type;
    pImpl->columnCount = c.count;
    pImpl->columnAutoHeight = c.autoHeight;
    // The writer files as many heights as the 16-bit count says.
    OdBinaryData data = dwg_round_trip::writeStream(m_pDb, p, OdDbFiler::kFileFiler, 33);
    OdDbMTextPtr pBack = added();
    const OdResult code = errorCode([&] { dwg_round_trip::readStream(m_pDb, pBack, data, OdDbFiler::kFileFiler, 33); });
    if (c.refused)
    {
      EXPECT_NE(eOk, code);
      EXPECT_LE(impl(pBack)->columnHeights.size(), 100u);
    }
    else
    {
      EXPECT_EQ(eOk, code);
      EXPECT_EQ(c.countAfter, impl(pBack)->columnCount);
    }
  }
  // A record cut short throws and allocates nothing huge.
  OdDbMTextPtr p = fullMText();
  OdBinaryData data = dwg_round_trip::writeStream(m_pDb, p, OdDbFiler::kFileFiler, 33);
  for (unsigned size : {0u, 8u, unsigned(data.size() / 2), unsigned(data.size() - 4)})
  {
    OdBinaryData cut = data;
    cut.resize(size);
    OdDbMTextPtr pBack = added();
    EXPECT_NE(eOk, errorCode([&] { dwg_round_trip::readStream(m_pDb, pBack, cut, OdDbFiler::kFileFiler, 33); }))
        << size;
  }
}

// ---------------------------------------------------------------------------
// DXF filing

TEST_F(MTextTest, DxfRoundTripsBothFormsFromR2000)
{
  OdDbMTextPtr p = fullMText();
  // Background fill is not carried by DXF files; their round trip keeps the
  // rest.
  for (int version : {23, 25, 27, 29, 31, 33})
  {
    for (bool binary : {false, true})
    {
      SCOPED_TRACE(std::to_string(version) + (binary ? " binary" : " ascii"));
      const std::string dxf = binary ? writeDxfWith<OdDbBinaryDxfFilerImpl>(p, version)
                                     : writeDxfWith<OdDbAsciiDxfFilerImpl>(p, version);
      OdDbMTextPtr pBack = added();
      ASSERT_EQ(eOk, binary ? readDxfWith<OdDbBinaryDxfFilerImpl>(pBack, dxf, version)
                            : readDxfWith<OdDbAsciiDxfFilerImpl>(pBack, dxf, version));
      expectSame(p, pBack, version < 24 ? version : 23, version >= 32);
      EXPECT_EQ(0, impl(pBack)->backgroundFlags);
    }
  }
}

TEST_F(MTextTest, DxfGroupsWrittenAndRepairedOnReading)
{
  OdDbMTextPtr p = added();
  p->setTextHeight(1);
  std::wstring longText(600, L'x');
  p->setContents(OdString(longText.c_str()));
  impl(p)->textHeight = -2;
  impl(p)->backgroundFlags = 1;
  const auto groups = dxf_round_trip::groupsOf(asciiDxf(p));
  std::vector<std::pair<int, size_t>> pieces;
  for (const auto& g : groups)
    if (g.first == 1 || g.first == 3) pieces.emplace_back(g.first, g.second.size());
  const std::vector<std::pair<int, size_t>> expected = {{3, 250}, {3, 250}, {1, 100}};
  EXPECT_EQ(expected, pieces);
  EXPECT_EQ("0.0", dxf_round_trip::groupValue(groups, 40));
  for (int code : {90, 63, 45, 441, 42, 43, 50})
  {
    EXPECT_FALSE(dxf_round_trip::hasGroup(groups, code)) << code;
  }
  EXPECT_FALSE(dxf_round_trip::hasGroup(groups, 7)) << "the first style is a default";
  p->setContents(OdString(std::wstring(249, L'y').c_str()));
  int ones = 0;
  for (const auto& g : dxf_round_trip::groupsOf(asciiDxf(p))) ones += (g.first == 1 || g.first == 3) ? 1 : 0;
  EXPECT_EQ(1, ones);

  // Reading: out-of-range modes are set right, file-only groups are stored.
  struct Case
  {
    const char* groups;
    std::function<void(const OdDbMTextImpl*)> check;
  };
  const Case cases[] = {
      {"71\n12\n", [](const OdDbMTextImpl* b) { EXPECT_EQ(1, b->attachment); }},
      {"71\n0\n", [](const OdDbMTextImpl* b) { EXPECT_EQ(1, b->attachment); }},
      {"72\n0\n", [](const OdDbMTextImpl* b) { EXPECT_EQ(5, b->flowDirection); }},
      {"72\n9\n", [](const OdDbMTextImpl* b) { EXPECT_EQ(5, b->flowDirection); }},
      {"90\n3\n45\n2.5\n441\n33554442\n42\n7.0\n43\n8.0\n",
       [](const OdDbMTextImpl* b) {
         EXPECT_EQ(3, b->backgroundFlags);
         EXPECT_EQ(2.5, b->backgroundScaleFactor);
         EXPECT_EQ(OdCmTransparency(33554442), b->backgroundTransparency);
         EXPECT_EQ(7.0, b->actualWidth);
         EXPECT_EQ(8.0, b->actualHeight);
       }},
      {"50\n90.0\n", [](const OdDbMTextImpl* b) { EXPECT_TRUE(b->direction.isEqualTo(OdGeVector3d(0, 1, 0))); }},
      {"11\n0.0\n21\n0.0\n31\n0.0\n", [](const OdDbMTextImpl* b) { EXPECT_EQ(OdGeVector3d::kXAxis, b->direction); }},
      {"11\n0.0\n21\n3.0\n31\n0.0\n", [](const OdDbMTextImpl* b) { EXPECT_EQ(OdGeVector3d(0, 1, 0), b->direction); }},
      {"1\nab\n3\nxy\n", [](const OdDbMTextImpl* b) { EXPECT_EQ("abxy", narrow(b->contents)); }},
      {"101\nEmbedded Object\n70\n1\n71\n1\n72\n65535\n44\n3.0\n",
       [](const OdDbMTextImpl* b) {
         EXPECT_EQ(1, b->columnType);
         EXPECT_EQ(100, b->columnCount) << "clamped";
         EXPECT_EQ(3.0, b->columnWidth);
       }},
  };
  OdDbMTextPtr plain = added();
  plain->setTextHeight(1);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.groups);
    OdDbMTextPtr pBack = added();
    ASSERT_EQ(eOk, readDxfWith<OdDbAsciiDxfFilerImpl>(pBack, withGroups(plain, std::string("40\n1.0\n") + c.groups), 33));
    c.check(impl(pBack));
  }
  // Heights of a hostile embedded object stop at the column limit.
  std::string heights = "101\nEmbedded Object\n71\n2\n72\n3\n";
  for (int i = 0; i < 500; ++i) heights += "46\n1.0\n";
  OdDbMTextPtr pBack = added();
  ASSERT_EQ(eOk, readDxfWith<OdDbAsciiDxfFilerImpl>(pBack, withGroups(plain, "40\n1.0\n" + heights), 33));
  EXPECT_EQ(100u, impl(pBack)->columnHeights.size());
  EXPECT_EQ(3, impl(pBack)->columnCount);
}

TEST_F(MTextTest, DxfZeroHeightAndUnknownStyleAreReported)
{
  m_pDb->setTEXTSIZE(2.5);
  OdDbMTextPtr plain = added();
  plain->setTextHeight(1);
  AuditCounter audit;
  OdDbMTextPtr pBack = added();
  ASSERT_EQ(eOk, readDxfWith<OdDbAsciiDxfFilerImpl>(pBack, withGroups(plain, "40\n0.0\n7\nNoSuchStyle\n"), 33, &audit));
  EXPECT_EQ(2.5, impl(pBack)->textHeight);
  std::string all;
  for (const std::string& r : audit.reports) all += r + ";";
  EXPECT_NE(std::string::npos, all.find("Height (0)|Not >0|Set to 2.5")) << all;
  EXPECT_NE(std::string::npos, all.find("TextStyle (NoSuchStyle)")) << all;
  EXPECT_EQ(m_pDb->firstTextStyleId(), pBack->textStyle());

  // Directions of no length or not of unit length are repaired and reported.
  struct Case
  {
    const char* groups;
    const char* report;
    OdGeVector3d direction;
  };
  const Case cases[] = {{"11\n0.0\n21\n0.0\n31\n0.0\n", "X-axis direction|Invalid|1.0 0.0 0.0", OdGeVector3d::kXAxis},
                        {"11\n0.0\n21\n2.0\n31\n0.0\n", "X-axis direction|Normalized|", OdGeVector3d::kYAxis}};
  for (const Case& c : cases)
  {
    AuditCounter directionAudit;
    OdDbMTextPtr pRead = added();
    ASSERT_EQ(eOk, readDxfWith<OdDbAsciiDxfFilerImpl>(pRead, withGroups(plain, std::string("40\n1.0\n") + c.groups), 33,
                                                       &directionAudit));
    EXPECT_EQ(c.direction, impl(pRead)->direction);
    ASSERT_EQ(1u, directionAudit.reports.size()) << c.groups;
    EXPECT_EQ(c.report, directionAudit.reports[0]);
  }
}

// The bag filer goes through the public accessors both ways: it writes the
// values they answer (rotation and actual sizes included) and reads through
// the setters, which keep a height not above 0 from taking effect.
TEST_F(MTextTest, BagFilerUsesTheAccessors)
{
  OdDbMTextPtr p = fullMText();
  // Columns do not go through a bag.
  p->setColumnType(0);
  const OdDbObjectId id = p->objectId();
  p.release();
  OdDbMTextPtr pSource = id.openObject();
  OdBagFilerPtr pOut = OdBagFiler::createObject();
  pOut->attachChain(m_pDb, 33, nullptr);
  static_cast<OdDbStub*>(id)->clearFlags(OdDbStub::kSaved);
  pSource->dxfOut(pOut.get());
  std::vector<int> codes;
  for (OdResBufPtr q = pOut->chain(); !q.isNull(); q = q->next()) codes.push_back(q->restype());
  auto has = [&](int code) { return std::find(codes.begin(), codes.end(), code) != codes.end(); };
  for (int code : {42, 43, 50, 46, 90, 63, 45, 441})
  {
    EXPECT_TRUE(has(code)) << code;
  }
  EXPECT_FALSE(has(101)) << "no embedded object in a bag";

  OdBagFilerPtr pIn = OdBagFiler::createObject();
  pIn->attachChain(m_pDb, 33, pOut->chain().get());
  ASSERT_EQ(0, pIn->nextGroupCode());
  pIn->readString();
  OdDbMTextPtr pBack = added();
  ASSERT_EQ(eOk, pBack->dxfIn(pIn.get()));
  expectSame(pSource, pBack, 33, false);
  EXPECT_EQ(pSource->rotation(), pBack->rotation());

  // A zero height through the bag leaves the height as it was.
  OdResBufPtr pChain = pOut->chain();
  for (OdResBufPtr q = pChain; !q.isNull(); q = q->next())
    if (q->restype() == 40) q->setDouble(0.0);
  OdBagFilerPtr pZero = OdBagFiler::createObject();
  pZero->attachChain(m_pDb, 33, pChain.get());
  ASSERT_EQ(0, pZero->nextGroupCode());
  pZero->readString();
  OdDbMTextPtr pKept = added();
  pKept->setTextHeight(4);
  ASSERT_EQ(eOk, pKept->dxfIn(pZero.get()));
  EXPECT_EQ(4.0, pKept->textHeight());
}

// DXF files of older versions carry the records too: the extended data and
// the extension dictionary travel with the MText.
TEST_F(MTextTest, OlderDxfVersionsRestoreThroughTheRecords)
{
  struct Case
  {
    const char* what;
    int version;
    std::function<void(OdDbMText*)> setUp;
    std::function<void(const OdDbMTextImpl*)> check;
  };
  const std::vector<Case> cases = {
      {"strike-through at R2010", 29, [](OdDbMText* m) { m->setContents(OdString(L"a\\Kb\\k c")); },
       [](const OdDbMTextImpl* b) { EXPECT_EQ("a\\Kb\\k c", narrow(b->contents)); }},
      {"background at R2000", 23,
       [](OdDbMText* m) {
         OdDbMTextImpl* i = OdDbMTextImpl::getImpl(m);
         i->backgroundFlags = 1;
         i->backgroundScaleFactor = 3;
         i->backgroundColor.setColorIndex(4);
       },
       [](const OdDbMTextImpl* b) {
         EXPECT_EQ(1, b->backgroundFlags);
         EXPECT_EQ(3.0, b->backgroundScaleFactor);
         EXPECT_EQ(4, b->backgroundColor.colorIndex());
       }},
      {"defined height at R2004", 25, [](OdDbMText* m) { m->setDefinedHeight(6); },
       [](const OdDbMTextImpl* b) { EXPECT_EQ(6.0, b->definedHeight); }},
      {"dynamic columns at R2013", 31,
       [](OdDbMText* m) {
         m->setDynamicColumns(10, 2, false);
         OdDbMTextImpl::getImpl(m)->columnHeights.append(7.0);
         OdDbMTextImpl::getImpl(m)->columnCount = 1;
         m->setWidth(10);
       },
       [](const OdDbMTextImpl* b) {
         EXPECT_EQ(2, b->columnType);
         EXPECT_EQ(1, b->columnCount);
         ASSERT_EQ(1u, b->columnHeights.size());
         EXPECT_EQ(7.0, b->columnHeights[0]);
       }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbMTextPtr p = added();
    p->setTextHeight(1);
    p->setContents(OdString(L"text"));
    c.setUp(p);
    p->impl()->downgradeForSave(p, 1, c.version);
    const std::string dxf = asciiDxf(p, c.version);
    OdDbMTextPtr pBack = added();
    ASSERT_EQ(eOk, readDxfWith<OdDbAsciiDxfFilerImpl>(pBack, dxf, c.version));
    loaded(pBack->objectId());
    oddbUpgradeObjectAfterLoad(pBack, 1, c.version, nullptr);
    c.check(impl(pBack));
    EXPECT_EQ("-", words(pBack->xData(OdString(L"ACAD")))) << "the records are gone";
  }
}

// An annotative MText keeps its columns in its context data in files of
// the newest version: the file form carries only the cleared present-bit.
TEST_F(MTextTest, AnnotativeMTextLeavesTheColumnBlockOutOfFiles)
{
  m_pDb->registerAppName(OdString(L"AcadAnnotative"));
  OdDbMTextPtr p = added();
  p->setTextHeight(1);
  p->setStaticColumns(5, 1, 2);
  OdDbAnnotationScalePtr pScale = OdDbAnnotationScale::createObject();
  OdSmartPtr<OdDbAnnotScaleObjectContextData> pData = OdDbAnnotScaleObjectContextData::createObject();
  pData->setContext(pScale);
  pData->setIsDefault(true);
  impl(p)->setContextDataManager(new OdDbContextDataManager);
  OdDbContextDataSubManager* pSub = new OdDbContextDataSubManager(OdString(L"ACDB_ANNOTATIONSCALES"));
  impl(p)->contextDataManager()->addSubManager(pSub);
  pSub->addContextData(pData);
  p->setXData(chain({text(1001, L"AcadAnnotative"), text(1000, L"AnnotativeData"), text(1002, L"{"), int16(1),
                     int16(1), text(1002, L"}")}));
  ASSERT_TRUE(impl(p)->isAnnotative(p));
  OdBinaryData file = dwg_round_trip::writeStream(m_pDb, p, OdDbFiler::kFileFiler, 33);
  OdDbMTextPtr fromFile = added();
  dwg_round_trip::readStream(m_pDb, fromFile, file, OdDbFiler::kFileFiler, 33);
  EXPECT_EQ(0, impl(fromFile)->columnType);
  // Without the mark the same MText files its columns.
  p->setXData(chain({text(1001, L"AcadAnnotative")}));
  ASSERT_FALSE(impl(p)->isAnnotative(p));
  file = dwg_round_trip::writeStream(m_pDb, p, OdDbFiler::kFileFiler, 33);
  OdDbMTextPtr plain = added();
  dwg_round_trip::readStream(m_pDb, plain, file, OdDbFiler::kFileFiler, 33);
  EXPECT_EQ(1, impl(plain)->columnType);
  EXPECT_EQ(2, impl(plain)->columnCount);
}

}  // namespace mtext_test
