// Table styles: row-type properties and their checks, names, posting, new-drawing defaults, the
// standard style, cell style management and the audit.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "DbPendingSubsystems.h"
#include "ObjectsTestSupport.h"
#include "OdDbTableStyle.h"
#include "OdDbTableStyleImpl.h"
#include "OdDbTextStyleTable.h"
#include "OdDbTextStyleTableRecord.h"

namespace table_style_test
{
using objects_test::Findings;

OdResult codeOf(const std::function<void()>& call)
{
  try
  {
    call();
  }
  catch (const OdError& error)
  {
    return error.code();
  }
  return eOk;
}

class TableStyleTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    objects_test::addLinetypeClasses(*s_classes)
        .add<OdDbTextStyleTable>()
        .add<OdDbTextStyleTableRecord>()
        .add<OdDbTableStyle>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override
  {
    OdDbTextStyleTablePtr pStyles = OdDbTextStyleTable::createObject();
    m_drawing.impl()->m_textStyleTableId = db()->addObject(pStyles);
    m_standard = addTextStyle(pStyles, L"Standard", 0.0);
    m_fixed = addTextStyle(pStyles, L"Fixed", 2.5);
  }

  static OdDbObjectId addTextStyle(OdDbTextStyleTable* pTable, const wchar_t* name, double size)
  {
    OdDbTextStyleTableRecordPtr pRecord = OdDbTextStyleTableRecord::createObject();
    pRecord->setName(OdString(name));
    pRecord->setTextSize(size);
    return pTable->add(pRecord);
  }

  OdDbDatabase* db() const { return m_drawing.m_pDb.get(); }
  OdDbDictionaryPtr styleDictionary(int mode = kOpenForRead)
  {
    return db()->getTableStyleDictionaryId(true).openObjectOrThrow(mode);
  }
  // A style posted under the key, open for write.
  OdDbTableStylePtr resident(const wchar_t* key)
  {
    OdDbTableStylePtr pStyle = OdDbTableStyle::createObject();
    pStyle->postToDatabase(db(), OdString(key));
    return pStyle;
  }
  static OdDbTableStyleImpl* impl(const OdDbTableStyle* pStyle)
  {
    return OdDbTableStyleImpl::getImpl(pStyle);
  }

  static ScopedClasses* s_classes;
  objects_test::ObjectsDrawing m_drawing;
  OdDbObjectId m_standard, m_fixed;
};
ScopedClasses* TableStyleTest::s_classes = nullptr;
}  // namespace table_style_test

using namespace table_style_test;

TEST_F(TableStyleTest, NewStyleAnswersItsBuiltInStylesAndFallbacksForOtherRowTypes)
{
  OdDbTableStylePtr pStyle = OdDbTableStyle::createObject();
  EXPECT_EQ(0u, pStyle->flowDirection());
  EXPECT_DOUBLE_EQ(0.06, pStyle->horzCellMargin());
  EXPECT_DOUBLE_EQ(0.06, pStyle->vertCellMargin());
  EXPECT_TRUE(pStyle->description().isEmpty());

  struct Row
  {
    OdInt32 rowType;
    OdInt32 alignment;
    double height;
  };
  const Row rows[] = {{1, 2, 0.18}, {2, 1, 0.25}, {4, 1, 0.18}, {3, 1, 0.0}, {8, 1, 0.0}};
  for (const Row& row : rows)
  {
    SCOPED_TRACE(row.rowType);
    EXPECT_EQ(row.alignment, pStyle->alignment(row.rowType));
    EXPECT_DOUBLE_EQ(row.height, pStyle->textHeight(row.rowType));
  }
  EXPECT_EQ(-2, pStyle->gridLineWeight(1, 1));
  EXPECT_EQ(-3, pStyle->gridLineWeight(3, 1));
  EXPECT_EQ(-3, pStyle->gridLineWeight(1, 3));
  EXPECT_EQ(eInvalidInput, codeOf([&] { pStyle->format(3); }));
  OdInt32 type = -1, unit = -1;
  pStyle->dataType(type, unit, 4);
  EXPECT_EQ(4, type);
  EXPECT_EQ(0, unit);

  // The cell styles in their fixed order, with the table-level one beside.
  OdArray<OdString> names;
  EXPECT_EQ(3, pStyle->getCellStyles(names));
  ASSERT_EQ(3u, names.length());
  EXPECT_EQ(OdString(L"_DATA"), names[0]);
  EXPECT_EQ(OdString(L"_TITLE"), names[1]);
  EXPECT_EQ(OdString(L"_HEADER"), names[2]);
  EXPECT_EQ(OdString(L"_TITLE"), pStyle->cellStyleName(1));
  EXPECT_TRUE(pStyle->cellStyleName(0).isEmpty());
  EXPECT_TRUE(pStyle->isMergeAllEnabled(OdString(L"_TITLE")));
  EXPECT_FALSE(pStyle->isMergeAllEnabled(OdString(L"_DATA")));
  EXPECT_EQ(0, pStyle->cellStyleId(OdString(L"Table")));
  EXPECT_EQ(1, pStyle->alignment(OdString(L"Table")));
  pStyle->setAlignment(6, OdString(L"Table"));
  EXPECT_EQ(6, pStyle->alignment(OdString()));
  EXPECT_EQ(2, pStyle->alignment(OdString(L"_DATA")));
}

// Arguments checked before the write check are refused even on a style open
// only for read; the others pass the write check first.
TEST_F(TableStyleTest, RefusedArgumentsLeaveTheStyleUnchanged)
{
  OdDbTableStylePtr pWritable = resident(L"Checks");
  const OdDbObjectId id = pWritable->objectId();
  pWritable.release();
  OdDbTableStylePtr pStyle = id.openObject(kOpenForRead);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::function<void()> checkedFirst[] = {
      [&] { pStyle->setTextHeight(0.0, 1); },
      [&] { pStyle->setTextHeight(nan, 1); },
      [&] { pStyle->setTextHeight(inf, 1); },
      [&] { pStyle->setTextHeight(1.0, 8); },
      [&] { pStyle->setAlignment(10, 1); },
      [&] { pStyle->setAlignment(1, 8); },
      [&] { pStyle->setTextStyle(OdDbObjectId(), 1); },
      [&] { pStyle->setColor(OdCmColor(), 8); },
      [&] { pStyle->setBackgroundColorNone(false, 9); },
      [&] { pStyle->setGridLineWeight(0, 64, 1); },
      [&] { pStyle->setGridVisibility(1, 1, 8); },
      [&] { pStyle->setDataType(1, 1, 8); },
      [&] { pStyle->setFormat(OdString(L"%"), 8); },
      [&] { pStyle->setGridColor(OdCmColor(), 64, OdString(L"_DATA")); },
  };
  for (size_t i = 0; i < sizeof(checkedFirst) / sizeof(checkedFirst[0]); ++i)
  {
    SCOPED_TRACE(i);
    EXPECT_EQ(eInvalidInput, codeOf(checkedFirst[i]));
  }
  EXPECT_EQ(eNotOpenForWrite, codeOf([&] { pStyle->setAlignment(9, 7); }));
  pStyle->upgradeOpen();
  const std::function<void()> checkedAfter[] = {
      [&] { pStyle->setFlowDirection(2); },
      [&] { pStyle->setBitFlags(16); },
      [&] { pStyle->setDescription(OdString(std::wstring(256, L'x').c_str())); },
  };
  for (const auto& call : checkedAfter) EXPECT_EQ(eInvalidInput, codeOf(call));
  EXPECT_DOUBLE_EQ(0.18, pStyle->textHeight(1));
  EXPECT_EQ(2, pStyle->alignment(1));
  EXPECT_EQ(0u, pStyle->flowDirection());
  EXPECT_EQ(0, pStyle->bitFlags());
  EXPECT_TRUE(pStyle->description().isEmpty());
  EXPECT_EQ(-2, pStyle->gridLineWeight(32, 1));
}

TEST_F(TableStyleTest, RowTypeSettersReachEachStyleOfTheMask)
{
  OdDbTableStylePtr pStyle = OdDbTableStyle::createObject();
  pStyle->setAlignment(9, 7);
  for (OdInt32 rowType : {1, 2, 4}) EXPECT_EQ(9, pStyle->alignment(rowType));

  pStyle->setGridLineWeight(50, 1 | 32, 2 | 4);
  EXPECT_EQ(50, pStyle->gridLineWeight(1, 2));
  EXPECT_EQ(50, pStyle->gridLineWeight(32, 4));
  EXPECT_EQ(-2, pStyle->gridLineWeight(2, 2));
  EXPECT_EQ(-2, pStyle->gridLineWeight(1, 1));

  pStyle->setBackgroundColorNone(false, 4);
  EXPECT_FALSE(pStyle->isBackgroundColorNone(4));
  EXPECT_EQ(7, pStyle->backgroundColor(4).colorIndex());
  EXPECT_TRUE(pStyle->isBackgroundColorNone(1));
  pStyle->setBackgroundColor(OdCmColor(OdCmEntityColor::kNone), 4);
  EXPECT_TRUE(pStyle->isBackgroundColorNone(4));

  pStyle->setFlowDirection(1);
  EXPECT_EQ(1u, pStyle->flowDirection());
  EXPECT_EQ(OdDbTableStyleImpl::kFlowUpward,
            impl(pStyle)->m_tableCellStyle.cellPropertyFlags & OdDbTableStyleImpl::kFlowUpward);
  pStyle->setFlowDirection(0);
  EXPECT_EQ(0u, impl(pStyle)->m_tableCellStyle.cellPropertyFlags);

  // The horizontal margin is kinds 2 and 8 of the four styles.
  pStyle->setHorzCellMargin(0.2);
  EXPECT_DOUBLE_EQ(0.2, pStyle->horzCellMargin());
  for (const wchar_t* name : {L"Table", L"_TITLE", L"_HEADER", L"_DATA"})
  {
    SCOPED_TRACE(std::wstring(name));
    EXPECT_DOUBLE_EQ(0.2, pStyle->margin(2, OdString(name)));
    EXPECT_DOUBLE_EQ(0.2, pStyle->margin(8, OdString(name)));
    EXPECT_DOUBLE_EQ(0.06, pStyle->margin(1, OdString(name)));
    EXPECT_DOUBLE_EQ(0.06, pStyle->margin(4, OdString(name)));
  }

  // A row type whose built-in style is gone stops the walk there.
  impl(pStyle)->m_cellStyles[OdDbTableStyleImpl::kHeaderStyle].cellStyleName = L"Renamed";
  EXPECT_EQ(OdResult(eInvalidIndex), codeOf([&] { pStyle->setAlignment(3, 7); }));
  EXPECT_EQ(3, pStyle->alignment(1));
  EXPECT_EQ(3, pStyle->alignment(2));
  EXPECT_EQ(9, pStyle->alignment(OdString(L"Renamed")));
}

TEST_F(TableStyleTest, TextHeightPrefersTheFixedHeightOfTheTextStyle)
{
  OdDbTableStylePtr pStyle = OdDbTableStyle::createObject();
  pStyle->setTextHeight(0.5, 1 | 2);
  pStyle->setTextStyle(m_fixed, 1);
  pStyle->setTextStyle(m_standard, 2);
  EXPECT_DOUBLE_EQ(2.5, pStyle->textHeight(1));
  EXPECT_DOUBLE_EQ(0.5, pStyle->textHeight(2));
  EXPECT_DOUBLE_EQ(2.5, pStyle->textHeight(OdString(L"_DATA")));
  EXPECT_EQ(m_fixed, pStyle->textStyle(OdString(L"_DATA")));
  EXPECT_TRUE(pStyle->textStyle(OdString(L"Table")).isNull());
}

TEST_F(TableStyleTest, NamesLiveInTheOwnerDictionary)
{
  OdDbTableStylePtr pLoose = OdDbTableStyle::createObject();
  EXPECT_EQ(eOwnerNotSet, codeOf([&] { pLoose->name(); }));
  EXPECT_EQ(eInvalidInput, codeOf([&] { pLoose->postToDatabase(db(), OdString()); }));

  OdDbTableStylePtr pOther = resident(L"Other");
  OdDbTableStylePtr pStyle = resident(L"Mine");
  EXPECT_EQ(OdString(L"Mine"), pStyle->name());
  const OdString refused[] = {OdString(L"A:B"), OdString(L"a,b"), OdString(),
                              OdString(std::wstring(255, L'n').c_str()), OdString(L"OTHER")};
  for (const OdString& name : refused)
  {
    SCOPED_TRACE(std::string(name.getLength() > 10 ? "long" : "short"));
    EXPECT_EQ(eInvalidInput, codeOf([&] { pStyle->setName(name); }));
    EXPECT_EQ(OdString(L"Mine"), pStyle->name());
    EXPECT_EQ(2u, styleDictionary()->numEntries());
  }
  const OdString longest(std::wstring(254, L'n').c_str());
  pStyle->setName(longest);
  EXPECT_EQ(longest, pStyle->name());
  EXPECT_EQ(pStyle->objectId(), styleDictionary()->getAt(longest));

  // A resident style keeps its id and entry whatever name is passed.
  EXPECT_EQ(pStyle->objectId(), pStyle->postToDatabase(db(), OdString(L"Elsewhere")));
  EXPECT_FALSE(styleDictionary()->has(OdString(L"Elsewhere")));
}

TEST_F(TableStyleTest, DatabaseDefaultsFollowMeasurement)
{
  OdDbTableStylePtr pLoose = OdDbTableStyle::createObject();
  EXPECT_EQ(eNoDatabase, codeOf([&] { pLoose->setDatabaseDefaults(); }));

  struct Case
  {
    OdInt32 measurement;
    double data, title, margin;
  };
  for (const Case& c : {Case{0, 0.18, 0.25, 0.06}, Case{1, 4.5, 6.0, 1.5}})
  {
    SCOPED_TRACE(c.measurement);
    m_drawing.impl()->m_MEASUREMENT = c.measurement;
    OdDbTableStylePtr pStyle = OdDbTableStyle::createObject();
    pStyle->setHorzCellMargin(0.3);
    pStyle->setDatabaseDefaults(db());
    EXPECT_DOUBLE_EQ(c.data, pStyle->textHeight(1));
    EXPECT_DOUBLE_EQ(c.title, pStyle->textHeight(2));
    EXPECT_DOUBLE_EQ(c.data, pStyle->textHeight(4));
    EXPECT_EQ(2, pStyle->alignment(1));
    EXPECT_EQ(5, pStyle->alignment(2));
    EXPECT_EQ(m_standard, pStyle->textStyle(4));
    EXPECT_EQ(m_drawing.m_byBlock, pStyle->gridLinetype(16, OdString(L"_HEADER")));
    for (OdInt32 kind = 1; kind <= 32; kind <<= 1)
      EXPECT_DOUBLE_EQ(c.margin, pStyle->margin(kind, OdString(L"_TITLE")));
    EXPECT_EQ(1, impl(pStyle)->m_cellStyles[0].hasMargins);
    // The table-level style keeps what it had.
    EXPECT_DOUBLE_EQ(0.3, pStyle->horzCellMargin());
    EXPECT_DOUBLE_EQ(0.06, pStyle->vertCellMargin());
  }
}

TEST_F(TableStyleTest, StandardStyleIsMadeOnceAndMadeCurrent)
{
  m_drawing.impl()->m_MEASUREMENT = 1;
  oddbEnsureStandardTableStyle(db());
  const OdDbObjectId id = db()->getCTABLESTYLE();
  ASSERT_FALSE(id.isNull());
  EXPECT_EQ(id, styleDictionary()->getAt(OdString(L"Standard")));
  {
    OdDbTableStylePtr pStyle = id.openObject();
    EXPECT_EQ(OdString(L"Standard"), pStyle->description());
    EXPECT_DOUBLE_EQ(6.0, pStyle->textHeight(2));
  }
  oddbEnsureStandardTableStyle(db());
  EXPECT_EQ(id, db()->getCTABLESTYLE());
  EXPECT_EQ(1u, styleDictionary()->numEntries());

  // Without a current style the first entry becomes current.
  m_drawing.impl()->m_CTABLESTYLE = OdDbObjectId();
  resident(L"Another");
  oddbEnsureStandardTableStyle(db());
  EXPECT_EQ(id, db()->getCTABLESTYLE());

  // A current style that is something else is refused.
  m_drawing.impl()->m_CTABLESTYLE = m_standard;
  EXPECT_EQ(eNotThatKindOfClass, codeOf([&] { oddbEnsureStandardTableStyle(db()); }));
}

TEST_F(TableStyleTest, CellStylesAreCreatedCopiedRenamedAndDeleted)
{
  OdDbTableStylePtr pStyle = resident(L"Cells");
  EXPECT_EQ(OdString(L"Cell Style"), pStyle->createCellStyle());
  EXPECT_EQ(OdString(L"Cell Style (2)"), pStyle->createCellStyle());
  EXPECT_EQ(101, pStyle->cellStyleId(OdString(L"Cell Style")));
  EXPECT_EQ(102, pStyle->cellStyleId(OdString(L"Cell Style (2)")));
  EXPECT_EQ(m_standard, pStyle->textStyle(OdString(L"Cell Style")));
  OdString unique;
  pStyle->uniqueCellStyleName(OdString(L"Cell Style"), unique);
  EXPECT_EQ(OdString(L"Cell Style (3)"), unique);

  const std::function<void()> refused[] = {
      [&] { pStyle->createCellStyle(OdString(L"_DATA")); },
      [&] { pStyle->renameCellStyle(OdString(L"_TITLE"), OdString(L"Title")); },
      [&] { pStyle->renameCellStyle(OdString(L"Missing"), OdString(L"New")); },
      [&] { pStyle->renameCellStyle(OdString(L"Cell Style"), OdString(L"_DATA")); },
      [&] { pStyle->deleteCellStyle(OdString(L"_HEADER")); },
      [&] { pStyle->deleteCellStyle(OdString(L"Missing")); },
      [&] { pStyle->copyCellStyle(OdString(L"Missing"), OdString(L"_DATA")); },
      [&] { pStyle->copyCellStyle(nullptr, OdString(L"_DATA"), OdString(L"X")); },
  };
  for (const auto& call : refused) EXPECT_EQ(eInvalidInput, codeOf(call));
  EXPECT_EQ(5, pStyle->numCellStyles());

  pStyle->renameCellStyle(OdString(L"Cell Style (2)"), OdString(L"Totals"));
  EXPECT_EQ(102, pStyle->cellStyleId(OdString(L"Totals")));
  pStyle->deleteCellStyle(OdString(L"Cell Style"));
  EXPECT_EQ(4, pStyle->numCellStyles());
  // Ids continue after the largest one in use.
  pStyle->createCellStyle(OdString(L"Notes"), OdString(L"_TITLE"));
  EXPECT_EQ(103, pStyle->cellStyleId(OdString(L"Notes")));
  EXPECT_TRUE(pStyle->isMergeAllEnabled(OdString(L"Notes")));

  // Copying onto an existing style keeps its name and id.
  pStyle->setAlignment(7, OdString(L"_DATA"));
  pStyle->setGridLineStyle(2, 4, OdString(L"_DATA"));
  pStyle->copyCellStyle(OdString(L"_DATA"), OdString(L"_HEADER"));
  EXPECT_EQ(2, pStyle->cellStyleId(OdString(L"_HEADER")));
  EXPECT_EQ(7, pStyle->alignment(OdString(L"_HEADER")));
  EXPECT_EQ(2, pStyle->gridLineStyle(4, OdString(L"_HEADER")));
  EXPECT_EQ(2, pStyle->cellStyleClass(OdString(L"_HEADER")));
  EXPECT_EQ(OdString(L"_HEADER"), impl(pStyle)->m_cellStyles[2].cellStyleName);

  // From another style, onto a new name.
  OdDbTableStylePtr pOther = OdDbTableStyle::createObject();
  pOther->setRotation(0.5, OdString(L"_TITLE"));
  pStyle->copyCellStyle(pOther, OdString(L"_TITLE"), OdString(L"Borrowed"));
  EXPECT_DOUBLE_EQ(0.5, pStyle->rotation(OdString(L"Borrowed")));
  EXPECT_EQ(104, pStyle->cellStyleId(OdString(L"Borrowed")));
}

TEST_F(TableStyleTest, PerNameSettersChangeOnlyWhatTheyName)
{
  OdDbTableStylePtr pStyle = resident(L"PerName");
  const int margins = impl(pStyle)->m_cellStyles[0].hasMargins;
  pStyle->setMargin(0, 0.9, OdString(L"_DATA"));
  EXPECT_EQ(margins, impl(pStyle)->m_cellStyles[0].hasMargins);
  EXPECT_DOUBLE_EQ(0.06, pStyle->margin(1, OdString(L"_DATA")));
  pStyle->setMargin(1 | 16, 0.9, OdString(L"_DATA"));
  EXPECT_EQ(1, impl(pStyle)->m_cellStyles[0].hasMargins);
  EXPECT_DOUBLE_EQ(0.9, pStyle->margin(16, OdString(L"_DATA")));
  EXPECT_DOUBLE_EQ(0.06, pStyle->margin(2, OdString(L"_DATA")));
  EXPECT_DOUBLE_EQ(0.0, pStyle->margin(3, OdString(L"_DATA")));

  // Double lines get the ByBlock linetype where they have none.
  pStyle->setGridLinetype(m_drawing.m_dashed, 2, OdString(L"_DATA"));
  pStyle->setGridDoubleLineSpacing(0.1, 1 | 2, OdString(L"_DATA"));
  EXPECT_EQ(m_drawing.m_byBlock, pStyle->gridLinetype(1, OdString(L"_DATA")));
  EXPECT_EQ(m_drawing.m_dashed, pStyle->gridLinetype(2, OdString(L"_DATA")));
  EXPECT_TRUE(pStyle->gridLinetype(4, OdString(L"_DATA")).isNull());
  EXPECT_DOUBLE_EQ(0.1, pStyle->gridDoubleLineSpacing(2, OdString(L"_DATA")));
  EXPECT_DOUBLE_EQ(0.045, pStyle->gridDoubleLineSpacing(4, OdString(L"_DATA")));

  // Names that find nothing change nothing and answer the defaults.
  pStyle->setAlignment(4, OdString(L"Missing"));
  EXPECT_EQ(1, pStyle->alignment(OdString(L"Missing")));
  EXPECT_EQ(-3, pStyle->gridLineWeight(1, OdString(L"Missing")));
  EXPECT_EQ(OdCmEntityColor::kNone, pStyle->color(OdString(L"Missing")).colorMethod());
  OdInt32 type = 11, unit = 12;
  pStyle->dataType(type, unit, OdString(L"Missing"));
  EXPECT_EQ(11, type);
  EXPECT_EQ(12, unit);
}

TEST_F(TableStyleTest, AuditRepairsTextStylesOfTheBuiltInStyles)
{
  OdDbTableStylePtr pStyle = resident(L"Audited");
  pStyle->setTextStyle(m_fixed, 7);
  pStyle->createCellStyle(OdString(L"Added"));
  auto& styles = impl(pStyle)->m_cellStyles;
  styles[1].contentFormat.textStyleId = m_drawing.m_dashed;  // no text style
  styles[2].contentFormat.textStyleId = OdDbObjectId();
  styles[3].contentFormat.textStyleId = m_drawing.m_dashed;  // added styles are not checked

  for (bool fix : {false, true})
  {
    SCOPED_TRACE(fix);
    Findings audit;
    audit.setFixErrors(fix);
    pStyle->audit(&audit);
    EXPECT_EQ(2, audit.numErrors());
    EXPECT_EQ(fix ? 2 : 0, audit.numFixes());
    EXPECT_EQ(2u, audit.values.size());
  }
  EXPECT_EQ(m_fixed, pStyle->textStyle(1));
  EXPECT_EQ(m_standard, pStyle->textStyle(2));
  EXPECT_EQ(m_standard, pStyle->textStyle(4));
  EXPECT_EQ(m_drawing.m_dashed, pStyle->textStyle(OdString(L"Added")));
}
