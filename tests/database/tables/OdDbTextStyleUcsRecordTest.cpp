// Text style and UCS records: their values and setter rules, the TrueType
// description in extended data, erase refusals, audit, the standard style and
// the orthographic origins of a UCS.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "AuditFindingsTestSupport.h"
#include "DbClassesTestSupport.h"
#include "DbHeaderSetterRecords.h"
#include "DbPendingSubsystems.h"
#include "DbSymbolTableXData.h"
#include "Gi/OdGiTextStyle.h"
#include "OdDbAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbTextStyleTable.h"
#include "OdDbTextStyleTableRecord.h"
#include "OdDbTextStyleTableRecordImpl.h"
#include "OdDbUCSTable.h"
#include "OdDbUCSTableRecord.h"
#include "OdDbUCSTableRecordImpl.h"
#include "OdDbXDataSymbolTables.h"
#include "OdResBuf.h"

namespace text_style_ucs_test
{
const double kPi = 3.14159265358979323846;
const double kDegree = kPi / 180.0;

using audit_findings_test::Findings;

class TextStyleUcsTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addDictionaryClasses(*s_classes)
        .add<OdResBuf>()
        .add<OdDbSymbolTable>()
        .add<OdDbSymbolTableIterator>()
        .add<OdDbSymbolTableRecord>()
        .add<OdDbRegAppTable>()
        .add<OdDbRegAppTableRecord>()
        .add<OdDbTextStyleTable>()
        .add<OdDbTextStyleTableRecord>()
        .add<OdDbUCSTable>()
        .add<OdDbUCSTableRecord>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override
  {
    odSetXDataSymbolTables(oddbSymbolTableXDataHook());
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(m_pDb);
    OdDbRegAppTablePtr pApps = OdDbRegAppTable::createObject();
    pImpl->m_regAppTableId = m_pDb->addObject(pApps);
    for (const wchar_t* name : {L"ACAD", L"AcadAnnotative"})
    {
      OdDbRegAppTableRecordPtr pApp = OdDbRegAppTableRecord::createObject();
      pApp->setName(name);
      pApps->add(pApp);
    }
    m_pStyles = OdDbTextStyleTable::createObject();
    pImpl->m_textStyleTableId = m_pDb->addObject(m_pStyles);
    m_standard = addStyle(L"Standard");
    m_notes = addStyle(L"Notes");
  }
  void TearDown() override
  {
    m_pStyles.release();
    m_pDb.release();
    odSetXDataSymbolTables(nullptr);
  }

  OdDbObjectId addStyle(const wchar_t* name)
  {
    OdDbTextStyleTableRecordPtr pStyle = OdDbTextStyleTableRecord::createObject();
    pStyle->setName(OdString(name));
    return m_pStyles->add(pStyle);
  }

  static std::vector<std::wstring> acadXData(const OdDbObject* pObject)
  {
    std::vector<std::wstring> items;
    for (OdResBufPtr p = pObject->xData(OdString(L"ACAD")); !p.isNull(); p = p->next())
    {
      if (p->restype() == 1071)
        items.push_back(L"1071 " + std::to_wstring(p->getInt32()));
      else
        items.push_back(std::to_wstring(p->restype()) + L" " + text(p->getString()));
    }
    return items;
  }

  static ScopedClasses* s_classes;
  OdDbDatabasePtr m_pDb;
  OdDbTextStyleTablePtr m_pStyles;
  OdDbObjectId m_standard, m_notes;
};
ScopedClasses* TextStyleUcsTest::s_classes = nullptr;

// Width factor and obliquing angle follow the style value's rules; sizes are
// stored as given.
TEST_F(TextStyleUcsTest, SettersNormaliseWidthAndSlant)
{
  const struct
  {
    double given, width;
  } widths[] = {{0.0, 1.0}, {-2.0, 1.0}, {0.5, 0.5}, {150.0, 150.0}};
  const struct
  {
    double given, angle;
  } angles[] = {{90 * kDegree, 0.0},
                {-10 * kDegree, 350 * kDegree},
                {30 * kDegree, 30 * kDegree},
                {85 * kDegree, 85 * kDegree},
                {275 * kDegree, 275 * kDegree},
                {400 * kDegree, 40 * kDegree}};
  OdDbTextStyleTableRecordPtr pStyle = m_notes.openObject(kOpenForWrite);
  for (const auto& c : widths)
  {
    pStyle->setXScale(c.given);
    EXPECT_EQ(c.width, pStyle->xScale()) << c.given;
  }
  for (const auto& c : angles)
  {
    pStyle->setObliquingAngle(c.given);
    EXPECT_NEAR(c.angle, pStyle->obliquingAngle(), 1e-12) << c.given;
  }
  pStyle->setTextSize(-3.0);
  pStyle->setPriorSize(-1.0);
  EXPECT_EQ(-3.0, pStyle->textSize());
  EXPECT_EQ(-1.0, pStyle->priorSize());
}

// Group 70: the shape-file and vertical bits live in the style, the rest in
// the record's flags byte; generation flags say backwards and upside down.
TEST_F(TextStyleUcsTest, FlagsComposeFromStyleAndRecord)
{
  OdDbTextStyleTableRecordPtr pStyle = m_notes.openObject(kOpenForWrite);
  OdDbTextStyleTableRecordImpl* pImpl = OdDbTextStyleTableRecordImpl::getImpl(pStyle);
  pImpl->setFlags(0x45);
  EXPECT_TRUE(pStyle->isShapeFile());
  EXPECT_TRUE(pStyle->isVertical());
  EXPECT_EQ(0x40, pImpl->OdDbSymbolTableRecordImpl::m_flags);
  EXPECT_EQ(0x45, pImpl->getFlags());
  pStyle->setIsVertical(false);
  pStyle->setIsShapeFile(false);
  EXPECT_EQ(0x40, pImpl->getFlags());
  pImpl->setGenerationFlags(6);
  EXPECT_TRUE(pStyle->isBackwards());
  EXPECT_TRUE(pStyle->isUpsideDown());
  EXPECT_EQ(6, pImpl->generationFlags());
  pStyle->setIsBackwards(false);
  EXPECT_EQ(4, pImpl->generationFlags());
}

// A TrueType description travels in the "ACAD" extended data; a font file
// replaces it and removes that data. The font file names stay with setFont.
TEST_F(TextStyleUcsTest, TrueTypeDescriptionInExtendedData)
{
  OdDbTextStyleTableRecordPtr pStyle = m_notes.openObject(kOpenForWrite);
  pStyle->setBigFontFileName(L"big");
  pStyle->setFont(L"Arial", false, false, 0, 0);
  EXPECT_EQ((std::vector<std::wstring>{L"1001 ACAD", L"1000 Arial", L"1071 0"}), acadXData(pStyle));
  EXPECT_EQ(L"big", text(pStyle->bigFontFileName()));

  pStyle->setFont(L"Arial", true, true, 0xA2, 0x122);
  EXPECT_EQ((std::vector<std::wstring>{L"1001 ACAD", L"1000 Arial",
                                       L"1071 " + std::to_wstring(0x0300A222)}),
            acadXData(pStyle));
  OdString face;
  bool bold = false, italic = false;
  int charset = 0, pitch = 0;
  pStyle->font(face, bold, italic, charset, pitch);
  EXPECT_EQ(L"Arial", text(face));
  EXPECT_TRUE(bold);
  EXPECT_TRUE(italic);
  EXPECT_EQ(0xA2, charset);
  EXPECT_EQ(0x22, pitch);

  pStyle->setFileName(L"romans");
  EXPECT_TRUE(pStyle->xData(OdString(L"ACAD")).isNull());
  pStyle->font(face, bold, italic, charset, pitch);
  EXPECT_TRUE(face.isEmpty());
  EXPECT_FALSE(bold || italic || charset || pitch);
  EXPECT_EQ(L"romans", text(pStyle->fileName()));
}

// The first style and the current one stay; others go.
TEST_F(TextStyleUcsTest, FirstAndCurrentStylesCannotBeErased)
{
  const OdDbObjectId other = addStyle(L"Other");
  OdDbDatabaseImpl::getImpl(m_pDb)->m_TEXTSTYLE = m_notes;
  for (const OdDbObjectId& id : {m_standard, m_notes})
  {
    OdDbObjectPtr pStyle = id.openObject(kOpenForWrite);
    EXPECT_EQ(eObjectCantBeErased, pStyle->erase());
    EXPECT_FALSE(pStyle->isErased());
  }
  OdDbObjectPtr pOther = other.openObject(kOpenForWrite);
  EXPECT_EQ(eOk, pOther->erase());
}

// The three range checks of the audit, reported once each and fixed.
TEST_F(TextStyleUcsTest, AuditReportsAndFixesOutOfRangeValues)
{
  {
    OdDbTextStyleTableRecordPtr pStyle = m_notes.openObject(kOpenForWrite);
    pStyle->setXScale(0.0);  // stored as 1: nothing to find
    pStyle->setTextSize(0.0);
  }
  {
    Findings findings(false);
    OdDbObjectPtr(m_notes.openObject(kOpenForWrite))->audit(&findings);
    EXPECT_TRUE(findings.values.empty());
  }
  {
    OdDbTextStyleTableRecordPtr pStyle = m_notes.openObject(kOpenForWrite);
    OdDbTextStyleTableRecordImpl* pImpl = OdDbTextStyleTableRecordImpl::getImpl(pStyle);
    pImpl->m_priorSize = -1.0;
    pImpl->OdGiTextStyle::setXScale(150.0);  // as a file may give it
    pImpl->OdGiTextStyle::setTextSize(1e-12);
  }
  Findings report(false);
  OdDbObjectPtr(m_notes.openObject(kOpenForWrite))->audit(&report);
  EXPECT_EQ((std::vector<std::wstring>{L"Last height -1 / Not >=0 / Set to 0",
                                       L"Scale factor 150 not in range / Not 0.01..100 / Set to 1",
                                       L"Text size 1e-12 not in range / Not >=0 / Set to 0"}),
            report.values);
  EXPECT_EQ(3, report.numErrors());
  EXPECT_EQ(0, report.numFixes());
  Findings fix(true);
  OdDbObjectPtr(m_notes.openObject(kOpenForWrite))->audit(&fix);
  EXPECT_EQ(3, fix.numFixes());
  OdDbTextStyleTableRecordPtr pStyle = m_notes.openObject();
  EXPECT_EQ(0.0, pStyle->priorSize());
  EXPECT_EQ(1.0, pStyle->xScale());
  EXPECT_EQ(0.0, pStyle->textSize());
}

// The standard style of a new drawing, metric and imperial.
TEST_F(TextStyleUcsTest, StandardStyleDefaults)
{
  for (int measurement : {0, 1})
  {
    SCOPED_TRACE(measurement);
    OdDbTextStyleTableRecordPtr pStyle = OdDbTextStyleTableRecord::createObject();
    pStyle->setTextSize(3.0);
    pStyle->setXScale(2.0);
    pStyle->setIsBackwards(true);
    oddbInitStandardRecord(pStyle, kStdRecordTextStyle, measurement);
    EXPECT_EQ(L"txt", text(pStyle->fileName()));
    EXPECT_EQ(0.0, pStyle->textSize());
    EXPECT_EQ(1.0, pStyle->xScale());
    EXPECT_EQ(0.0, pStyle->obliquingAngle());
    EXPECT_FALSE(pStyle->isBackwards());
    EXPECT_FALSE(pStyle->isUpsideDown());
    EXPECT_EQ(measurement ? 2.5 : 0.2, pStyle->priorSize());
  }
}

// The header's text size and a style's last height follow each other.
TEST_F(TextStyleUcsTest, LastHeightOfAStyle)
{
  double height = 7.0;
  EXPECT_FALSE(oddbTextStyleLastHeight(m_pStyles->objectId(), height));
  EXPECT_EQ(7.0, height);
  oddbSetTextStyleLastHeight(m_notes, 4.5);
  EXPECT_TRUE(oddbTextStyleLastHeight(m_notes, height));
  EXPECT_EQ(4.5, height);
  // A new current style brings its last height; a new height goes to it.
  m_pDb->setTEXTSTYLE(m_notes);
  EXPECT_EQ(4.5, m_pDb->getTEXTSIZE());
  m_pDb->setTEXTSIZE(3.0);
  EXPECT_EQ(3.0, OdDbTextStyleTableRecordPtr(m_notes.openObject())->priorSize());
  EXPECT_EQ(0.2, OdDbTextStyleTableRecordPtr(m_standard.openObject())->priorSize());
}

// The drawing code's copy of a style; ids of other kinds leave it alone.
TEST_F(TextStyleUcsTest, GiStyleFromRecord)
{
  {
    OdDbTextStyleTableRecordPtr pStyle = m_notes.openObject(kOpenForWrite);
    pStyle->setTextSize(2.0);
    pStyle->setXScale(0.8);
    pStyle->setIsUpsideDown(true);
  }
  OdGiTextStyle giStyle;
  giStyle.setTextSize(9.0);
  oddbGetGiTextStyle(m_pStyles->objectId(), giStyle);
  EXPECT_EQ(9.0, giStyle.textSize());
  oddbGetGiTextStyle(m_notes, giStyle);
  EXPECT_EQ(2.0, giStyle.textSize());
  EXPECT_EQ(0.8, giStyle.xScale());
  EXPECT_TRUE(giStyle.isUpsideDown());
  EXPECT_EQ(L"Notes", text(giStyle.styleName()));
  EXPECT_EQ(0, oddbGetShapeNumber(m_notes, L"shape"));
  EXPECT_TRUE(oddbGetShapeName(m_notes, 1).isEmpty());
}

// UCS records -------------------------------------------------------------------------

TEST_F(TextStyleUcsTest, UcsDefaultsAndAxesKeptAsGiven)
{
  OdDbUCSTableRecordPtr pUcs = OdDbUCSTableRecord::createObject();
  const OdDbUCSTableRecordImpl* pImpl = OdDbUCSTableRecordImpl::getImpl(pUcs);
  EXPECT_EQ(OdGePoint3d(0, 0, 0), pUcs->origin());
  EXPECT_EQ(OdGeVector3d(1, 0, 0), pUcs->xAxis());
  EXPECT_EQ(OdGeVector3d(0, 1, 0), pUcs->yAxis());
  EXPECT_EQ(0, pImpl->m_orthographicType);
  EXPECT_EQ(0.0, pImpl->m_elevation);
  EXPECT_TRUE(pImpl->m_baseUcsId.isNull() && pImpl->m_namedUcsId.isNull());
  EXPECT_TRUE(pImpl->m_orthoOrigins.isEmpty());
  for (int kind : {0, 1, 6, -3}) EXPECT_EQ(OdGePoint3d(0, 0, 0), pUcs->ucsBaseOrigin(kind));
  pUcs->setXAxis(OdGeVector3d(0, 0, 2));
  EXPECT_EQ(OdGeVector3d(0, 0, 2), pUcs->xAxis());
}

// One origin per view kind; an exact zero origin removes one or adds nothing.
TEST_F(TextStyleUcsTest, UcsBaseOriginsPerViewKind)
{
  OdDbUCSTableRecordPtr pUcs = OdDbUCSTableRecord::createObject();
  const OdDbUCSTableRecordImpl* pImpl = OdDbUCSTableRecordImpl::getImpl(pUcs);
  pUcs->setOrigin(OdGePoint3d(5, 5, 0));
  pUcs->setUcsBaseOrigin(OdGePoint3d(0, 0, 0), 1);
  EXPECT_TRUE(pImpl->m_orthoOrigins.isEmpty());
  EXPECT_EQ(OdGePoint3d(5, 5, 0), pUcs->ucsBaseOrigin(1));

  pUcs->setUcsBaseOrigin(OdGePoint3d(1, 2, 3), 2);
  pUcs->setUcsBaseOrigin(OdGePoint3d(7, 7, 7), 3);
  pUcs->setUcsBaseOrigin(OdGePoint3d(4, 5, 6), 2);
  ASSERT_EQ(2u, pImpl->m_orthoOrigins.length());
  EXPECT_EQ(OdGePoint3d(4, 5, 6), pUcs->ucsBaseOrigin(2));
  pUcs->setUcsBaseOrigin(OdGePoint3d(0, 0, 0), 2);
  ASSERT_EQ(1u, pImpl->m_orthoOrigins.length());
  EXPECT_EQ(3, pImpl->m_orthoOrigins[0].viewKind);
  EXPECT_EQ(OdGePoint3d(5, 5, 0), pUcs->ucsBaseOrigin(2));
  // The view kind is kept in 16 bits.
  pUcs->setUcsBaseOrigin(OdGePoint3d(1, 1, 1), 0x10004);
  EXPECT_EQ(OdGePoint3d(1, 1, 1), pUcs->ucsBaseOrigin(4));
}

// Removing nothing needs no write access; changing something does.
TEST_F(TextStyleUcsTest, UcsBaseOriginOpenForReadOnly)
{
  OdDbUCSTablePtr pTable = OdDbUCSTable::createObject();
  OdDbDatabaseImpl::getImpl(m_pDb)->m_ucsTableId = m_pDb->addObject(pTable);
  OdDbUCSTableRecordPtr pNew = OdDbUCSTableRecord::createObject();
  pNew->setName(L"Front");
  const OdDbObjectId id = pTable->add(pNew);
  pNew.release();
  pTable.release();
  OdDbUCSTableRecordPtr pUcs = id.openObject(kOpenForRead);
  EXPECT_NO_THROW(pUcs->setUcsBaseOrigin(OdGePoint3d(0, 0, 0), 5));
  EXPECT_THROW(pUcs->setUcsBaseOrigin(OdGePoint3d(1, 0, 0), 5), OdError);
  EXPECT_THROW(pUcs->setOrigin(OdGePoint3d(1, 0, 0)), OdError);
}
}  // namespace text_style_ucs_test
