// Multiline styles in DWG and DXF form, sound and damaged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ObjectFilingTestSupport.h"
#include "OdDbMlineStyle.h"
#include "OdDbMlineStyleImpl.h"

namespace mline_style_filing_test
{
using object_filing_test::ObjectFilingTest;

// A bit stream of another filer kind whose 32-bit reads of one value answer
// another, as damaged data would.
class TamperedStream : public dwg_round_trip::KindStream
{
 public:
  OdInt32 original = 0, replacement = 0;
  OdInt32 readInt32() override
  {
    const OdInt32 value = KindStream::readInt32();
    return value == original ? replacement : value;
  }
};

class MlineStyleFilingTest : public ObjectFilingTest
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    objects_test::addLinetypeClasses(*s_classes).add<OdDbMlineStyle>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  OdDbObjectId addStyle(int nElements = 2)
  {
    OdDbMlineStylePtr pStyle = OdDbMlineStyle::createObject();
    pStyle->setName(L"Wall");
    pStyle->setDescription(L"Two lines");
    pStyle->setStartAngle(0.75);
    pStyle->setEndAngle(2.0);
    OdCmColor green;
    green.setColorIndex(3);
    pStyle->setFillColor(green);
    OdCmColor red;
    red.setColorIndex(1);
    if (nElements == 2)
    {
      pStyle->addElement(0.5, red, m_drawing.m_dashed);
      pStyle->addElement(-0.5, OdCmColor(OdCmEntityColor::kByBlock), m_drawing.m_byBlock);
    }
    else
      for (int i = 0; i < nElements; ++i) pStyle->addElement(-i, red, m_drawing.m_byLayer);
    // Every known flag and the undefined bit 0x8.
    OdDbMlineStyleImpl::getImpl(pStyle)->m_flags = 0x773 | 0x8;
    return m_drawing.namedDictionary(L"ACAD_MLINESTYLE")->setAt(L"Wall", pStyle);
  }

  struct Element
  {
    double offset;
    OdInt16 colorIndex;
    OdDbObjectId linetype;
    bool operator==(const Element& other) const
    {
      return offset == other.offset && colorIndex == other.colorIndex && linetype == other.linetype;
    }
  };
  static std::vector<Element> elements(const OdDbMlineStyle* pStyle)
  {
    std::vector<Element> result;
    for (int i = 0; i < pStyle->numElements(); ++i)
    {
      Element element{};
      OdCmColor color;
      pStyle->getElementAt(i, element.offset, color, element.linetype);
      element.colorIndex = color.colorIndex();
      result.push_back(element);
    }
    return result;
  }
  static OdUInt16 flags(const OdDbMlineStyle* pStyle)
  {
    return OdDbMlineStyleImpl::getImpl(pStyle)->m_flags;
  }

  static ScopedClasses* s_classes;
};
ScopedClasses* MlineStyleFilingTest::s_classes = nullptr;
}  // namespace mline_style_filing_test

using namespace mline_style_filing_test;

// DWG keeps every field and the eight known flags; the undefined bit is lost.
TEST_F(MlineStyleFilingTest, DwgRoundTripsKeepEveryFieldOfEveryVersionAndFiler)
{
  const OdDbObjectId id = addStyle();
  dwgRoundTrips<OdDbMlineStyle>(
      id,
      [&](const OdDbMlineStyle* pSource, const OdDbMlineStyle* pBack, int, bool)
      {
        EXPECT_EQ(text(pBack->name()), L"Wall");
        EXPECT_EQ(text(pBack->description()), L"Two lines");
        EXPECT_EQ(pBack->startAngle(), 0.75);
        EXPECT_EQ(pBack->endAngle(), 2.0);
        EXPECT_EQ(pBack->fillColor().colorIndex(), 3);
        EXPECT_EQ(flags(pBack), 0x773);
        EXPECT_TRUE(elements(pBack) == elements(pSource));
      });
}

TEST_F(MlineStyleFilingTest, TheDwgFlagLayoutSwapsFillAndMitersAndTheCapArcs)
{
  const struct
  {
    OdUInt16 memory, dwg;
  } cases[] = {{0x1, 0x2},     {0x2, 0x1},     {0x10, 0x10},   {0x20, 0x40}, {0x40, 0x20},
               {0x100, 0x100}, {0x200, 0x400}, {0x400, 0x200}, {0x8, 0x0},   {0x773, 0x773}};
  for (const auto& c : cases)
  {
    EXPECT_EQ(OdDbMlineStyleImpl::flagsToDwg(c.memory), c.dwg) << c.memory;
    if (c.memory != 0x8) { EXPECT_EQ(OdDbMlineStyleImpl::flagsFromDwg(c.dwg), c.memory) << c.dwg; }
  }
  EXPECT_EQ(OdDbMlineStyleImpl::flagsFromDwg(0xF888), 0);
}

// Files up to version 31 carry linetype indexes: an index the reading
// drawing does not hold becomes its Continuous linetype; later files carry
// references.
TEST_F(MlineStyleFilingTest, LinetypeIndexesOfOlderFilesResolveInTheReadingDrawing)
{
  OdDbLinetypeTableRecordPtr pExtra = OdDbLinetypeTableRecord::createObject();
  pExtra->setName(L"Extra");
  const OdDbObjectId extraId =
      OdDbLinetypeTablePtr(m_drawing.impl()->m_linetypeTableId.openObject(kOpenForWrite))
          ->add(pExtra);
  pExtra.release();
  OdDbMlineStylePtr pStyle = OdDbMlineStyle::createObject();
  pStyle->addElement(1, OdCmColor(OdCmEntityColor::kByLayer), extraId);
  pStyle->addElement(0, OdCmColor(OdCmEntityColor::kByLayer), OdDbObjectId());
  db()->addObject(pStyle);
  objects_test::ObjectsDrawing reader;
  for (int version : {31, 33})
  {
    SCOPED_TRACE(version);
    OdBinaryData data = writeFile(pStyle, version);
    OdDbMlineStylePtr pBack = OdDbMlineStyle::createObject();
    reader.m_pDb->addObject(pBack);
    m_controller.attachDatabase(version, reader.m_pDb);
    dwg_round_trip::readFile(m_controller, pBack, data, version);
    const std::vector<Element> back = elements(pBack);
    ASSERT_EQ(back.size(), 2u);
    if (version == 31)
    {
      EXPECT_EQ(back[0].linetype, reader.m_continuous);
      EXPECT_EQ(back[1].linetype, reader.m_byLayer);
    }
    else
    {
      // References travel as handles.
      EXPECT_EQ(back[0].linetype.getHandle(), extraId.getHandle());
      EXPECT_TRUE(back[1].linetype.getHandle().isNull());
    }
  }
  // A linetype the writing drawing's table does not hold cannot be indexed.
  pStyle->addElement(2, OdCmColor(OdCmEntityColor::kByLayer), reader.m_dashed);
  EXPECT_EQ(errorCode([&] { writeFile(pStyle, 31); }), eInvalidKey);
}

// A file holds at most 255 elements: a save keeps the first 255 and the
// object stays readable; undo and copies keep them all.
TEST_F(MlineStyleFilingTest, StylesOfMoreThan255ElementsStayReadable)
{
  const OdDbObjectId id = addStyle(300);
  dwgRoundTrips<OdDbMlineStyle>(
      id,
      [&](const OdDbMlineStyle* pSource, const OdDbMlineStyle* pBack, int, bool file)
      {
        std::vector<Element> expected = elements(pSource);
        if (file) expected.resize(255);
        EXPECT_TRUE(elements(pBack) == expected);
        EXPECT_EQ(text(pBack->description()), L"Two lines");
      });
}

// The whole count that follows a full count byte in memory data: a negative
// or short one is refused, a huge one ends at the end of the data without a
// huge allocation.
TEST_F(MlineStyleFilingTest, DamagedElementCountsEndInAnError)
{
  const OdDbObjectId id = addStyle(300);
  OdDbMlineStylePtr pSource = id.openObject();
  OdBinaryData data = dwg_round_trip::writeStream(db(), pSource, OdDbFiler::kUndoFiler, 33);
  for (OdInt32 count : {-5, 0, 254, 0x7FFFFFFF, 301})
  {
    SCOPED_TRACE(count);
    OdStaticRxObject<TamperedStream> in;
    in.kind = OdDbFiler::kUndoFiler;
    in.pDb = db();
    in.original = 300;
    in.replacement = count;
    in.openRead(&data);
    OdDbMlineStylePtr pBack = OdDbMlineStyle::createObject();
    db()->addObject(pBack);
    EXPECT_NE(errorCode([&] { pBack->dwgIn(&in); }), eOk);
    EXPECT_LE(pBack->numElements(), 301);
  }
  // Cut file data ends in an error too.
  OdBinaryData file = writeFile(pSource, 31);
  for (size_t keep : {size_t(0), size_t(4), size_t(file.size() / 3), size_t(file.size() / 2)})
  {
    SCOPED_TRACE(keep);
    OdBinaryData cut = file;
    cut.resize(OdUInt32(keep));
    OdDbMlineStylePtr pBack = OdDbMlineStyle::createObject();
    db()->addObject(pBack);
    EXPECT_NE(errorCode([&] { readFile(pBack, cut, 31); }), eOk);
    EXPECT_LE(pBack->numElements(), 255);
  }
}

TEST_F(MlineStyleFilingTest, DxfRoundTripsKeepEveryFieldAndTheUndefinedFlag)
{
  const OdDbObjectId id = addStyle();
  for (int version : {21, 23, 33})
  {
    SCOPED_TRACE(version);
    const std::string bytes = writeDxf(id, version);
    EXPECT_NE(bytes.find("AcDbMlineStyle"), std::string::npos);
    OdDbMlineStylePtr pBack = OdDbMlineStyle::createObject();
    db()->addObject(pBack);
    EXPECT_EQ(readDxf(pBack, bytes, version), eOk);
    OdDbMlineStylePtr pSource = id.openObject();
    EXPECT_EQ(text(pBack->name()), L"Wall");
    EXPECT_EQ(text(pBack->description()), L"Two lines");
    EXPECT_NEAR(pBack->startAngle(), 0.75, 1e-9);
    EXPECT_NEAR(pBack->endAngle(), 2.0, 1e-9);
    EXPECT_EQ(pBack->fillColor().colorIndex(), 3);
    EXPECT_EQ(flags(pBack), 0x773 | 0x8);
    EXPECT_TRUE(elements(pBack) == elements(pSource));
  }
}

// Hand-made groups: elements keep the file's order, names are trimmed and
// repaired, linetypes not in the table become Continuous, and counts that do
// not match the groups stop at the end of the subclass.
TEST_F(MlineStyleFilingTest, DxfReadingTakesTheFileAsItComes)
{
  const std::string head = "  0\r\nMLINESTYLE\r\n100\r\nAcDbMlineStyle\r\n";
  const std::string tail = "  0\r\nEOF\r\n";
  const struct
  {
    std::string groups;
    std::wstring name;
    std::vector<double> offsets;
    std::vector<int> linetypes;  // 0 Continuous, 1 Dashed, 2 ByLayer
  } cases[] = {
      {"  2\r\n  a b\r\n 71\r\n2\r\n 49\r\n-0.5\r\n 62\r\n1\r\n  6\r\nDASHED\r\n 49\r\n0.5\r\n "
       "62\r\n256\r\n"
       "  6\r\nBYLAYER\r\n",
       L"a_b",
       {-0.5, 0.5},
       {1, 2}},
      {" 71\r\n1\r\n 49\r\n0.25\r\n 62\r\n1\r\n  6\r\nNoSuchType\r\n", L"", {0.25}, {0}},
      {"  2\r\nBig\r\n 71\r\n32767\r\n 49\r\n0.25\r\n 62\r\n1\r\n  6\r\nDashed\r\n",
       L"Big",
       {0.25},
       {1}},
      {"  2\r\nNeg\r\n 71\r\n-3\r\n  3\r\nDescribed\r\n", L"Neg", {}, {}},
      {"  2\r\nCut\r\n 71\r\n2\r\n 49\r\n0.25\r\n", L"Cut", {0.25}, {-1}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.groups);
    OdDbMlineStylePtr pStyle = OdDbMlineStyle::createObject();
    db()->addObject(pStyle);
    EXPECT_EQ(readDxf(pStyle, head + c.groups + tail, 33), eOk);
    EXPECT_EQ(text(pStyle->name()), c.name);
    const std::vector<Element> back = elements(pStyle);
    ASSERT_EQ(back.size(), c.offsets.size());
    for (size_t i = 0; i < back.size(); ++i)
    {
      EXPECT_EQ(back[i].offset, c.offsets[i]);
      const OdDbObjectId expected[] = {m_drawing.m_continuous, m_drawing.m_dashed,
                                       m_drawing.m_byLayer};
      EXPECT_EQ(back[i].linetype, c.linetypes[i] < 0 ? OdDbObjectId() : expected[c.linetypes[i]]);
    }
  }
  // Without its marker the style keeps its defaults and no error is told.
  OdDbMlineStylePtr pPlain = OdDbMlineStyle::createObject();
  db()->addObject(pPlain);
  EXPECT_EQ(readDxf(pPlain, "  0\r\nMLINESTYLE\r\n  2\r\nX\r\n" + tail, 33), eOk);
  EXPECT_TRUE(pPlain->name().isEmpty());
  EXPECT_EQ(pPlain->numElements(), 0);
}
