// Multiline styles as text: the blocks written for the styles of a database,
// the filer that drops leading blanks, and what reading refuses.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../database/objects/ObjectsTestSupport.h"
#include "../runtime/RuntimeTestSupport.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryIterator.h"
#include "OdDbDxfFiler.h"
#include "OdDbMlineStyle.h"
#include "OdDbMlnDxfFilerImpl.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdMemoryStream.h"
#include "OdResBuf.h"
#include "OdRxClass.h"

namespace mlstyle_test
{
std::string bytesOf(OdStreamBuf* pStream)
{
  std::string bytes(size_t(pStream->length()), '\0');
  pStream->rewind();
  if (!bytes.empty()) pStream->getBytes(&bytes[0], OdUInt32(bytes.size()));
  return bytes;
}

OdStreamBufPtr streamOf(const std::string& bytes)
{
  OdStreamBufPtr pStream = OdMemoryStream::createNew();
  if (!bytes.empty()) pStream->putBytes(bytes.data(), OdUInt32(bytes.size()));
  pStream->rewind();
  return pStream;
}

size_t occurrences(const std::string& text, const std::string& what)
{
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

class MlineStyleTextTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    objects_test::addLinetypeClasses(*s_classes);
  }
  static void TearDownTestSuite() { delete s_classes; }

  // The style class is registered by the tests that read or write styles.
  void registerStyles()
  {
    m_styles.reset(new ScopedClass(&OdDbMlineStyle::classDesc, &OdDbMlineStyle::registerClass,
                                   &OdDbMlineStyle::unregisterClass));
  }
  OdDbObjectId styleDictionaryId(OdDbDatabase* pDb) const
  {
    OdDbDictionaryPtr pNod = pDb->getNamedObjectsDictionaryId().openObjectOrThrow(kOpenForRead);
    return pNod->getAt(L"ACAD_MLINESTYLE");
  }
  // The keys of the style dictionary in the order added; none without it.
  std::vector<std::wstring> styleKeys(OdDbDatabase* pDb) const
  {
    std::vector<std::wstring> keys;
    const OdDbObjectId dictId = styleDictionaryId(pDb);
    if (dictId.isNull()) return keys;
    OdDbDictionaryPtr pDict = dictId.openObjectOrThrow(kOpenForRead);
    for (OdDbDictionaryIteratorPtr pIter = pDict->newIterator(1); !pIter->done(); pIter->next())
      keys.push_back(text(pIter->name()));
    return keys;
  }
  OdDbMlineStylePtr style(OdDbDatabase* pDb, const wchar_t* key) const
  {
    OdDbDictionaryPtr pDict = styleDictionaryId(pDb).openObjectOrThrow(kOpenForRead);
    return pDict->getAt(key).openObject(kOpenForRead);
  }

  static ScopedClasses* s_classes;
  std::unique_ptr<ScopedClass> m_styles;
  objects_test::ObjectsDrawing m_drawing;
  OdDbDatabase* db() const { return m_drawing.m_pDb.get(); }
};
ScopedClasses* MlineStyleTextTest::s_classes = nullptr;
}  // namespace mlstyle_test

using namespace mlstyle_test;

// Every style goes out as one block and reads back into another drawing with
// its fields and elements.
TEST_F(MlineStyleTextTest, SavedStylesReadBackIntoAnotherDrawing)
{
  registerStyles();
  OdStreamBufPtr pFirst = OdMemoryStream::createNew();
  db()->saveMlineStyles(pFirst);
  // The missing dictionary was made on the way, with its standard style.
  EXPECT_EQ(styleKeys(db()), std::vector<std::wstring>{L"Standard"});
  {
    OdDbDictionaryPtr pDict = styleDictionaryId(db()).openObjectOrThrow(kOpenForWrite);
    OdDbMlineStylePtr pStyle = OdDbMlineStyle::createObject();
    pStyle->setName(L"Alpha");
    pStyle->setDescription(L"Two lines");
    pStyle->setFilled(true);
    pStyle->setEndRoundCap(true);
    pStyle->setStartAngle(1.0);
    OdCmColor red;
    red.setColorIndex(1);
    pStyle->addElement(0.25, red, m_drawing.m_dashed);
    pStyle->addElement(-0.75, OdCmColor(OdCmEntityColor::kByBlock), m_drawing.m_byBlock);
    pDict->setAt(L"Alpha", pStyle);
  }
  OdStreamBufPtr pStream = OdMemoryStream::createNew();
  db()->saveMlineStyles(pStream);
  const std::string bytes = bytesOf(pStream);
  EXPECT_EQ(bytes.compare(0, 9, "MLSTYLE\r\n"), 0);
  EXPECT_EQ(occurrences(bytes, "MLSTYLE\r\n"), 2u);
  EXPECT_EQ(bytes.substr(bytes.size() - 3), "0\r\n");

  objects_test::ObjectsDrawing other;
  OdStreamBufPtr pIn = streamOf(bytes);
  other.m_pDb->loadMlineStyles(L"*", pIn, 2);
  EXPECT_EQ(styleKeys(other.m_pDb), (std::vector<std::wstring>{L"Standard", L"Alpha"}));
  OdDbMlineStylePtr pBack = style(other.m_pDb, L"Alpha");
  EXPECT_EQ(text(pBack->description()), L"Two lines");
  EXPECT_TRUE(pBack->filled());
  EXPECT_TRUE(pBack->endRoundCap());
  EXPECT_FALSE(pBack->startRoundCap());
  EXPECT_NEAR(pBack->startAngle(), 1.0, 1e-9);
  ASSERT_EQ(pBack->numElements(), 2);
  double offset = 0;
  OdCmColor color;
  OdDbObjectId linetype;
  pBack->getElementAt(0, offset, color, linetype);
  EXPECT_EQ(offset, 0.25);
  EXPECT_EQ(color.colorIndex(), 1);
  EXPECT_EQ(linetype, other.m_dashed);
  pBack->getElementAt(1, offset, color, linetype);
  EXPECT_EQ(offset, -0.75);
  EXPECT_TRUE(color.isByBlock());
  EXPECT_EQ(linetype, other.m_byBlock);
}

// Styles whose names are taken: mode 0 refuses, 1 keeps the style there, 2
// replaces its fields; the pattern picks the styles read.
TEST_F(MlineStyleTextTest, LoadingFollowsThePatternAndTheDuplicateMode)
{
  registerStyles();
  const std::string bytes =
      "MLSTYLE\r\n  2\r\nStandard\r\n  3\r\nFrom text\r\n0\r\n"
      "MLSTYLE\r\n  2\r\nWall\r\n  3\r\nWall text\r\n0\r\n";
  {
    OdStreamBufPtr pIn = streamOf(bytes);
    EXPECT_EQ(errorCode([&] { db()->loadMlineStyles(L"*", pIn, 0); }), eDuplicateRecordName);
  }
  for (int mode : {1, 2})
  {
    objects_test::ObjectsDrawing other;
    OdStreamBufPtr pIn = streamOf(bytes);
    other.m_pDb->loadMlineStyles(L"St*", pIn, mode);
    EXPECT_EQ(styleKeys(other.m_pDb), std::vector<std::wstring>{L"Standard"});
    EXPECT_EQ(text(style(other.m_pDb, L"Standard")->description()), mode == 2 ? L"From text" : L"");
  }
}

TEST_F(MlineStyleTextTest, SavingRefusesAnEntryThatIsNoStyle)
{
  registerStyles();
  OdStreamBufPtr pStream = OdMemoryStream::createNew();
  db()->saveMlineStyles(pStream);
  {
    OdDbDictionaryPtr pDict = styleDictionaryId(db()).openObjectOrThrow(kOpenForWrite);
    pDict->setAt(L"Odd", OdDbDictionary::createObject());
  }
  bool refused = false;
  try
  {
    db()->saveMlineStyles(pStream);
  }
  catch (const OdError_NotThatKindOfClass&)
  {
    refused = true;
  }
  EXPECT_TRUE(refused);
}

TEST_F(MlineStyleTextTest, LoadingNothingAddsNothing)
{
  for (const std::string& bytes :
       {std::string(), std::string("\xEF\xBB\xBF"), std::string("\xFF\xFE")})
  {
    OdStreamBufPtr pStream = streamOf(bytes);
    db()->loadMlineStyles(L"*", pStream, 0);
    EXPECT_TRUE(styleDictionaryId(db()).isNull());
  }
}

TEST_F(MlineStyleTextTest, LoadingWithoutTheStyleClassFails)
{
  OdStreamBufPtr pStream = streamOf("MLSTYLE\r\n  2\r\nA\r\n0\r\n");
  EXPECT_EQ(errorCode([&] { db()->loadMlineStyles(L"*", pStream, 0); }), eNotInitializedYet);
}

TEST_F(MlineStyleTextTest, TheReadingFilerDropsLeadingBlanks)
{
  OdStreamBufPtr pStream = streamOf("  2\r\n  Two blanks\r\n  3\r\n\tTab \r\n");
  OdSmartPtr<OdDbDxfFiler> pFiler =
      OdRxObjectImpl<OdDbMlnDxfFilerImpl, OdDbMlnDxfFilerImpl>::createObject();
  OdSmartPtr<LStyleFilerController> pController(new LStyleFilerController, kOdRxObjAttach);
  int maintenance = 0;
  EXPECT_EQ(pController->dwgVersion(&maintenance), 33);
  EXPECT_EQ(maintenance, 4);
  EXPECT_TRUE(pController->loadObject().isNull());
  pController->attachDatabase(33, db());
  pController->setStream(pStream);
  pFiler->setController(pController.get());
  OdString value;
  EXPECT_EQ(pFiler->nextGroupCode(), 2);
  pFiler->readStringValue(value);
  EXPECT_EQ(text(value), L"Two blanks");
  EXPECT_EQ(pFiler->nextGroupCode(), 3);
  pFiler->readStringValue(value);
  EXPECT_EQ(text(value), L"\tTab ");
}

// Damaged text ends in an error of its own kind, never in a crash or a loop;
// a last block cut short adds what it named before the cut, nothing else is
// added beside the standard style.
TEST_F(MlineStyleTextTest, DamagedTextAddsNothingUnnamed)
{
  registerStyles();
  const struct
  {
    std::string input;
    std::vector<std::wstring> keys;
  } cases[] = {
      {"MLSTYLE", {}},
      {"MLSTYLE\r\n", {}},
      {"MLSTYLE\r\nxx\r\nA\r\n", {}},
      {"MLSTYLE\r\n999999\r\nA\r\n", {}},
      {"MLSTYLE\r\n  2\r\nA", {L"A"}},
      {"MLSTYLE\r\n  2\r\nB\r\n 71\r\n 32767\r\n 49\r\n0.5\r\n", {L"B"}},
      {"MLSTYLE\r\n  2\r\nC\r\n 71\r\n -5\r\n0\r\n", {L"C"}},
      {"MLSTYLE\r\n  0\r\n", {}},
      {"0\r\n", {}},
      {std::string("\xFF\xFE"
                   "M\0L",
                   5),
       {}},
      {std::string("\0\0\xFE\xFF\0\0\0M\0\0", 10), {}},
      {std::string(40, '\n'), {}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.input);
    objects_test::ObjectsDrawing drawing;
    OdStreamBufPtr pStream = streamOf(c.input);
    try
    {
      drawing.m_pDb->loadMlineStyles(L"*", pStream, 0);
    }
    catch (const OdError&)
    {
    }
    std::vector<std::wstring> keys = styleKeys(drawing.m_pDb);
    if (!keys.empty() && keys.front() == L"Standard") keys.erase(keys.begin());
    EXPECT_EQ(keys, c.keys);
    for (const std::wstring& key : c.keys)
      EXPECT_LE(style(drawing.m_pDb, key.c_str())->numElements(), 1);
  }
}

// Single-byte text, UTF-8 with its mark and UTF-16 and UTF-32 with theirs are
// read alike, string values without their leading blanks; a name's inner
// blank becomes "_".
TEST_F(MlineStyleTextTest, EveryEncodingReadsTheSameStyle)
{
  registerStyles();
  const std::wstring wide = L"MLSTYLE\r\n  2\r\n  N\x00E4 me\r\n  3\r\n  two words\r\n0\r\n";
  std::vector<std::string> inputs;
  inputs.push_back("MLSTYLE\r\n  2\r\n  N\xC3\xA4 me\r\n  3\r\n  two words\r\n0\r\n");
  inputs.push_back("\xEF\xBB\xBF" + inputs[0]);
  std::string utf16("\xFF\xFE", 2), utf32be("\0\0\xFE\xFF", 4);
  for (wchar_t ch : wide)
  {
    utf16 += char(ch & 0xFF);
    utf16 += char((ch >> 8) & 0xFF);
    utf32be += std::string(2, '\0');
    utf32be += char((ch >> 8) & 0xFF);
    utf32be += char(ch & 0xFF);
  }
  inputs.push_back(utf16);
  inputs.push_back(utf32be);
  for (const std::string& input : inputs)
  {
    SCOPED_TRACE(input.size());
    objects_test::ObjectsDrawing drawing;
    OdStreamBufPtr pStream = streamOf(input);
    drawing.m_pDb->loadMlineStyles(L"*", pStream, 0);
    EXPECT_EQ(styleKeys(drawing.m_pDb), (std::vector<std::wstring>{L"Standard", L"N\x00E4_me"}));
    EXPECT_EQ(text(style(drawing.m_pDb, L"N\x00E4_me")->description()), L"two words");
  }
}
