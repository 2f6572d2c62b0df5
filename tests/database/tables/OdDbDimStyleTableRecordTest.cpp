// Dimension style records: setter checks, arrows, extended-data variables,
// erasing the current style, the change mark, the audit, the header transfer
// and the conversions around older versions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "AuditFindingsTestSupport.h"
#include "DbClassesTestSupport.h"
#include "DbDimStyleServices.h"
#include "DbSymbolTableXData.h"
#include "DbTableRecordFiling.h"
#include "DimStyleDxfLoadResolver.h"
#include "OdDbAuditInfo.h"
#include "OdDbBlockTable.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbDimStyleTable.h"
#include "OdDbDimStyleTableRecord.h"
#include "OdDbDimStyleTableRecordImpl.h"
#include "OdDbLayerTable.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbLinetypeTable.h"
#include "OdDbLinetypeTableRecord.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbTextStyleTable.h"
#include "OdDbUndoController.h"
#include "OdDbUndoControllerRecord.h"
#include "OdDbXDataSymbolTables.h"
#include "OdDbXrecord.h"
#include "OdError_InvalidSysvarValue.h"
#include "OdInvalidSysvarValueErrCtx.h"
#include "OdResBuf.h"
#include "RxObjectImpl.h"

namespace dim_style_record_test
{
using audit_findings_test::Findings;

OdResBufPtr item(int code)
{
  return OdResBuf::newResBuf(code);
}
OdResBufPtr textItem(int code, const wchar_t* value)
{
  OdResBufPtr p = item(code);
  p->setString(OdString(value));
  return p;
}
OdResBufPtr int16Item(int code, OdInt16 value)
{
  OdResBufPtr p = item(code);
  p->setInt16(value);
  return p;
}
OdResBufPtr realItem(int code, double value)
{
  OdResBufPtr p = item(code);
  p->setDouble(value);
  return p;
}

class DimStyleRecordTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addDictionaryClasses(*s_classes)
        .add<OdResBuf>()
        .add<OdDbUndoController>()
        .add<OdDbUndoControllerRecord>()
        .add<OdDbXrecord>()
        .add<OdDbSymbolTable>()
        .add<OdDbSymbolTableIterator>()
        .add<OdDbSymbolTableRecord>()
        .add<OdDbRegAppTable>()
        .add<OdDbRegAppTableRecord>()
        .add<OdDbBlockTable>()
        .add<OdDbBlockTableRecord>()
        .add<OdDbTextStyleTable>()
        .add<OdDbLinetypeTable>()
        .add<OdDbLinetypeTableRecord>()
        .add<OdDbLayerTable>()
        .add<OdDbLayerTableRecord>()
        .add<OdDbDimStyleTable>()
        .add<OdDbDimStyleTableRecord>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override
  {
    odSetXDataSymbolTables(oddbSymbolTableXDataHook());
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(m_pDb);
    pImpl->m_regAppTableId = m_pDb->addObject(OdDbRegAppTable::createObject());
    OdDbBlockTablePtr pBlocks = OdDbBlockTable::createObject();
    pImpl->m_blockTableId = m_pDb->addObject(pBlocks);
    // Text style records are not built yet: a second dimension style table
    // stands in for the text style table.
    OdDbDimStyleTablePtr pStyles = OdDbDimStyleTable::createObject();
    pImpl->m_textStyleTableId = m_pDb->addObject(pStyles);
    OdDbLinetypeTablePtr pLinetypes = OdDbLinetypeTable::createObject();
    pImpl->m_linetypeTableId = m_pDb->addObject(pLinetypes);
    OdDbLayerTablePtr pLayers = OdDbLayerTable::createObject();
    pImpl->m_layerTableId = m_pDb->addObject(pLayers);
    m_pDimStyles = OdDbDimStyleTable::createObject();
    pImpl->m_dimStyleTableId = m_pDb->addObject(m_pDimStyles);

    m_dot = addRecord(pBlocks, OdDbBlockTableRecord::createObject(), L"_Dot");
    m_archTick = addRecord(pBlocks, OdDbBlockTableRecord::createObject(), L"ArchTick");
    m_standardText = addRecord(pStyles, OdDbDimStyleTableRecord::createObject(), L"Standard");
    m_otherText = addRecord(pStyles, OdDbDimStyleTableRecord::createObject(), L"Other");
    m_dashed = addRecord(pLinetypes, OdDbLinetypeTableRecord::createObject(), L"Dashed");
    m_layer = addRecord(pLayers, OdDbLayerTableRecord::createObject(), L"0");
    m_standard = addRecord(m_pDimStyles, OdDbDimStyleTableRecord::createObject(), L"Standard");
    // Upper case, as names in R14 files are: saving there keeps the name.
    m_second = addRecord(m_pDimStyles, OdDbDimStyleTableRecord::createObject(), L"SECOND");
    pImpl->m_DIMSTYLE = m_standard;
    pImpl->m_TEXTSTYLE = m_otherText;
  }
  void TearDown() override
  {
    m_pDimStyles.release();
    m_pDb.release();
    odSetXDataSymbolTables(nullptr);
  }

  template <class Table, class Record>
  static OdDbObjectId addRecord(Table& pTable, Record pRecord, const wchar_t* name)
  {
    pRecord->setName(OdString(name));
    return pTable->add(pRecord);
  }
  static OdDbDimStyleTableRecordPtr style(const OdDbObjectId& id, int mode = kOpenForWrite)
  {
    return OdDbDimStyleTableRecordPtr(id.openObject(OdDbOpenMode(mode)));
  }

  static ScopedClasses* s_classes;
  OdDbDatabasePtr m_pDb;
  OdDbDimStyleTablePtr m_pDimStyles;
  OdDbObjectId m_dot, m_archTick, m_standardText, m_otherText, m_dashed, m_layer, m_standard,
      m_second;
};
ScopedClasses* DimStyleRecordTest::s_classes = nullptr;

TEST_F(DimStyleRecordTest, NewRecordHoldsImperialDefaultsAndNoChangeMark)
{
  OdDbDimStyleTableRecordPtr pRecord = OdDbDimStyleTableRecord::createObject();
  EXPECT_DOUBLE_EQ(pRecord->dimasz(), 0.18);
  EXPECT_DOUBLE_EQ(pRecord->dimaltf(), 25.4);
  EXPECT_EQ(pRecord->dimdsep(), 46);
  EXPECT_EQ(pRecord->dimtolj(), 1);
  EXPECT_EQ(pRecord->dimlwd(), -2);
  EXPECT_TRUE(pRecord->dimtih());
  EXPECT_TRUE(pRecord->dimclrd().isByBlock());
  EXPECT_DOUBLE_EQ(pRecord->dimjogang(), 0.7853981633974483);
  EXPECT_DOUBLE_EQ(pRecord->dimmzf(), 100.0);
  EXPECT_FALSE(oddbDimStyleWasChanged(pRecord));
  pRecord->setDimasz(0.25);
  EXPECT_TRUE(oddbDimStyleWasChanged(pRecord));
  EXPECT_EQ(OdDbDimStyleTableRecordImpl::getImpl(pRecord)->m_changeCount, 1);
  EXPECT_FALSE(oddbDimStyleWasChanged(nullptr));
}

// Each refused value throws naming the variable and leaves the old value.
TEST_F(DimStyleRecordTest, SettersRefuseValuesOutsideTheirChecks)
{
  OdDbDimStyleTableRecordPtr pRecord = style(m_second);
  const struct
  {
    const char* name;
    std::function<void()> set;
    std::function<bool()> unchanged;
  } cases[] = {
      {"Dimadec", [&] { pRecord->setDimadec(9); }, [&] { return pRecord->dimadec() == 0; }},
      {"Dimadec", [&] { pRecord->setDimadec(-1); }, [&] { return pRecord->dimadec() == 0; }},
      {"Dimaltu", [&] { pRecord->setDimaltu(0); }, [&] { return pRecord->dimaltu() == 2; }},
      {"Dimlunit", [&] { pRecord->setDimlunit(7); }, [&] { return pRecord->dimlunit() == 2; }},
      {"Dimtxt", [&] { pRecord->setDimtxt(0.0); }, [&] { return pRecord->dimtxt() == 0.18; }},
      {"Dimtfac", [&] { pRecord->setDimtfac(0.0); }, [&] { return pRecord->dimtfac() == 1.0; }},
      {"Dimaltf", [&] { pRecord->setDimaltf(0.0); }, [&] { return pRecord->dimaltf() == 25.4; }},
      {"Dimasz", [&] { pRecord->setDimasz(std::nan("")); },
       [&] { return pRecord->dimasz() == 0.18; }},
      {"Dimexo", [&] { pRecord->setDimexo(-0.1); }, [&] { return pRecord->dimexo() == 0.0625; }},
      {"Dimjogang", [&] { pRecord->setDimjogang(4.9 * M_PI / 180.0); },
       [&] { return pRecord->dimjogang() == 0.7853981633974483; }},
      {"Dimlwd", [&] { pRecord->setDimlwd(26); }, [&] { return pRecord->dimlwd() == -2; }},
      {"Dimzin", [&] { pRecord->setDimzin(16); }, [&] { return pRecord->dimzin() == 0; }},
      {"Dimtolj", [&] { pRecord->setDimtolj(3); }, [&] { return pRecord->dimtolj() == 1; }},
      {"Dimblk", [&] { pRecord->setDimblk(m_layer); }, [&] { return pRecord->dimblk().isNull(); }},
      {"Dimtxsty", [&] { pRecord->setDimtxsty(m_archTick); },
       [&] { return pRecord->dimtxsty().isNull(); }},
      {"Dimltype", [&] { pRecord->setDimltype(m_standardText); },
       [&] { return pRecord->dimltype().isNull(); }},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    try
    {
      c.set();
      ADD_FAILURE() << "accepted";
    }
    catch (const OdError_InvalidSysvarValue& e)
    {
      EXPECT_EQ(text(e.sysvarContext()->name()),
                std::wstring(c.name, c.name + std::strlen(c.name)));
    }
    EXPECT_TRUE(c.unchanged());
  }
  EXPECT_FALSE(OdDbDimStyleTableRecordImpl::getImpl(pRecord)->m_changed);
}

TEST_F(DimStyleRecordTest, SettersAcceptBoundsAndRecordsOfTheRightTable)
{
  OdDbDimStyleTableRecordPtr pRecord = style(m_second);
  pRecord->setDimdli(0.0);
  pRecord->setDimscale(0.0);
  const double fiveDegrees = 0.08726646259971647, ninetyDegrees = 1.5707963267948966;
  for (double angle : {fiveDegrees, ninetyDegrees, fiveDegrees - 0.5e-10, ninetyDegrees + 0.5e-10})
  {
    pRecord->setDimjogang(angle);
    EXPECT_EQ(pRecord->dimjogang(), angle);
  }
  for (OdInt32 weight : {25, -3, 211, 0})
  {
    pRecord->setDimlwd(weight);
    EXPECT_EQ(pRecord->dimlwd(), weight);
  }
  pRecord->setDimblk(m_archTick);
  pRecord->setDimblk(OdDbObjectId());
  EXPECT_TRUE(pRecord->dimblk().isNull());
  pRecord->setDimtxsty(m_otherText);
  pRecord->setDimltex2(m_dashed);
  EXPECT_EQ(pRecord->dimtxsty(), m_otherText);
  EXPECT_EQ(pRecord->dimltex2(), m_dashed);
  // Colours are not index-checked on a record.
  OdCmColor color;
  color.setColorIndex(0);
  pRecord->setDimclrt(color);
  EXPECT_EQ(pRecord->dimclrt().colorIndex(), 0);
}

TEST_F(DimStyleRecordTest, SettersNeedTheRecordOpenForWrite)
{
  OdDbDimStyleTableRecordPtr pRecord = style(m_second, kOpenForRead);
  EXPECT_THROW(pRecord->setDimadec(1), OdError);
  EXPECT_THROW(pRecord->setDimblk(OdString(L"ArchTick")), OdError);
  EXPECT_EQ(pRecord->dimadec(), 0);
  EXPECT_TRUE(pRecord->dimblk().isNull());
}

TEST_F(DimStyleRecordTest, ArrowsByNameAndArrowOfEachEnd)
{
  OdDbDimStyleTableRecordPtr pRecord = style(m_second);
  pRecord->setDimblk(OdString(L"ArchTick"));
  pRecord->setDimblk1(OdString(L"Dot"));  // found as "_Dot"
  pRecord->setDimblk2(OdString(L"ArchTick"));
  EXPECT_EQ(pRecord->dimblk(), m_archTick);
  EXPECT_EQ(pRecord->dimblk1(), m_dot);
  EXPECT_EQ(pRecord->arrowId(1), m_archTick);
  EXPECT_EQ(pRecord->arrowId(0), m_archTick);  // Dimsah off: Dimblk for both ends
  pRecord->setDimblk(OdDbObjectId());
  pRecord->setDimsah(true);
  EXPECT_EQ(pRecord->arrowId(0), m_dot);
  EXPECT_EQ(pRecord->arrowId(1), m_archTick);
  EXPECT_TRUE(pRecord->arrowId(2).isNull());
  pRecord->setDimblk1(OdDbObjectId());
  EXPECT_TRUE(pRecord->arrowId(0).isNull());
  EXPECT_EQ(oddbArrowBlockName(m_dot), OdString(L"Dot"));
}

TEST_F(DimStyleRecordTest, ExtendedDataVariablesAndTheirDefaults)
{
  OdDbDimStyleTableRecordPtr pRecord = style(m_second);
  EXPECT_DOUBLE_EQ(pRecord->dimjag(), 1.5);
  EXPECT_FALSE(pRecord->dimtaln());
  EXPECT_DOUBLE_EQ(pRecord->dimbreak(), 0.125);
  OdDbDatabaseImpl::getImpl(m_pDb)->m_MEASUREMENT = 1;
  EXPECT_DOUBLE_EQ(pRecord->dimbreak(), 3.75);

  pRecord->setDimjag(0.0);
  EXPECT_DOUBLE_EQ(pRecord->dimjag(), 1.5);
  pRecord->setDimjag(2.0);
  pRecord->setDimtaln(true);
  pRecord->setDimbreak(0.5);
  EXPECT_DOUBLE_EQ(pRecord->dimjag(), 2.0);
  EXPECT_TRUE(pRecord->dimtaln());
  EXPECT_DOUBLE_EQ(pRecord->dimbreak(), 0.5);
  // Overwriting keeps one marker and value.
  pRecord->setDimjag(3.0);
  OdResBufPtr pChain = pRecord->xData(OdString(L"ACAD_DSTYLE_DIMJAG"));
  ASSERT_FALSE(pChain.isNull());
  int items = 0;
  for (OdResBufPtr p = pChain; !p.isNull(); p = p->next()) ++items;
  EXPECT_EQ(items, 3);
  EXPECT_DOUBLE_EQ(pRecord->dimjag(), 3.0);
}

TEST_F(DimStyleRecordTest, MarkerLookupNeverStepsPastTheChain)
{
  // A marker at the end with no value, and an odd chain: no answer, no overrun.
  OdResBufList items{int16Item(1070, 5), int16Item(1070, 7), int16Item(1070, 388)};
  OdResBufPtr pChain = oddbResBufChain(items);
  EXPECT_TRUE(oddbFindXDataMarker(pChain.get(), 388).isNull());
  EXPECT_EQ(oddbFindXDataMarker(pChain.get(), 5)->getInt16(), 7);
  EXPECT_TRUE(oddbFindXDataMarker(nullptr, 5).isNull());

  // A damaged carrier whose value is of another kind reads as absent.
  OdDbDimStyleTableRecordPtr pRecord = style(m_second);
  m_pDb->registerAppName(OdString(L"ACAD_DSTYLE_DIMJAG"));
  OdResBufList damaged{textItem(1001, L"ACAD_DSTYLE_DIMJAG"), int16Item(1070, 388),
                       textItem(1000, L"x")};
  pRecord->setXData(oddbResBufChain(damaged));
  EXPECT_DOUBLE_EQ(pRecord->dimjag(), 1.5);
  // Setting mends the damaged value in place.
  pRecord->setDimjag(2.0);
  EXPECT_DOUBLE_EQ(pRecord->dimjag(), 2.0);
  EXPECT_EQ(oddbResBufList(pRecord->xData(OdString(L"ACAD_DSTYLE_DIMJAG"))).size(), 3u);
}

TEST_F(DimStyleRecordTest, TheCurrentStyleCannotBeErased)
{
  OdDbDimStyleTableRecordPtr pCurrent = style(m_standard);
  EXPECT_EQ(pCurrent->erase(), eObjectCantBeErased);
  EXPECT_FALSE(pCurrent->isErased());
  pCurrent.release();
  EXPECT_EQ(style(m_second)->erase(), eOk);
}

TEST_F(DimStyleRecordTest, ClearingTheModifiedStateClearsTheChangeMark)
{
  OdDbDimStyleTableRecordPtr pRecord = style(m_second);
  pRecord->setDimtad(1);
  OdDbDimStyleTableRecordImpl* pImpl = OdDbDimStyleTableRecordImpl::getImpl(pRecord);
  EXPECT_TRUE(oddbDimStyleWasChangedChecked(pRecord));
  pImpl->setModifiedNotified(true);
  EXPECT_TRUE(pImpl->m_changed);
  pImpl->setModifiedNotified(false);
  EXPECT_FALSE(pImpl->m_changed);
  EXPECT_EQ(pImpl->m_changeCount, 1);
}

// Undo brings back the values from before the setters.
TEST_F(DimStyleRecordTest, UndoRestoresTheVariables)
{
  m_pDb->impl()->m_undoDisabled = 0;
  m_pDb->startUndoRecord();
  {
    OdDbDimStyleTableRecordPtr pRecord = style(m_second);
    pRecord->setDimadec(5);
    pRecord->setDimpost(OdString(L"<> cm"));
    pRecord->setDimtxsty(m_otherText);
  }
  m_pDb->undo();
  OdDbDimStyleTableRecordPtr pRecord = style(m_second, kOpenForRead);
  EXPECT_EQ(pRecord->dimadec(), 0);
  EXPECT_TRUE(pRecord->dimpost().isEmpty());
  EXPECT_TRUE(pRecord->dimtxsty().isNull());
}

TEST_F(DimStyleRecordTest, AuditRepairsAZeroLinearFactor)
{
  {
    OdDbDimStyleTableRecordPtr pRecord = style(m_second);
    pRecord->setDimlfac(0.0);
  }
  for (bool bFix : {false, true})
  {
    SCOPED_TRACE(bFix);
    Findings findings(bFix);
    style(m_second)->audit(&findings);
    ASSERT_EQ(findings.values.size(), 1u);
    EXPECT_EQ(findings.values[0], L"Dimlfac / Not >0 / Set to 1");
    EXPECT_EQ(findings.numErrors(), 1);
    EXPECT_EQ(findings.numFixes(), bFix ? 1 : 0);
    EXPECT_EQ(style(m_second, kOpenForRead)->dimlfac(), bFix ? 1.0 : 0.0);
  }
}

TEST_F(DimStyleRecordTest, HeaderVariablesMoveToAndFromARecord)
{
  {
    OdDbDimStyleTableRecordPtr pRecord = style(m_second);
    pRecord->setDimadec(5);
    pRecord->setDimtxsty(m_otherText);
    pRecord->setDimpost(OdString(L"<> mm"));
  }
  m_pDb->setDimVarsFromStyleId(m_second);
  EXPECT_EQ(m_pDb->getDIMADEC(), 5);
  EXPECT_EQ(m_pDb->getDIMPOST(), OdString(L"<> mm"));
  OdDbDimStyleTableRecordPtr pCopy = OdDbDimStyleTableRecord::createObject();
  m_pDb->getDimVars(pCopy);
  EXPECT_EQ(pCopy->dimadec(), 5);
  EXPECT_EQ(pCopy->dimtxsty(), m_otherText);
  EXPECT_THROW(m_pDb->setDimVarsFromStyleId(m_layer), OdError);
}

OdSmartPtr<DimStyleDxfLoadResolver> resolver(const OdDbObjectId& id, int mode, const OdString& blk,
                                             const OdString& blk1, const OdString& blk2)
{
  return OdSmartPtr<DimStyleDxfLoadResolver>(
      new OdRxObjectImpl<DimStyleDxfLoadResolver>(id, mode, blk, blk1, blk2), kOdRxObjAttach);
}

// The resolver that the DXF readers queue, run directly.
TEST_F(DimStyleRecordTest, LoadResolverFillsTextStyleAndArrows)
{
  const struct
  {
    int mode;
    OdDbObjectId expected;
  } cases[] = {{DimStyleDxfLoadResolver::kKeepTextStyle, m_dashed},
               {DimStyleDxfLoadResolver::kFirstTextStyle, m_standardText},
               {DimStyleDxfLoadResolver::kCurrentTextStyle, m_otherText}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.mode);
    {
      OdDbDimStyleTableRecordPtr pRecord = style(m_second);
      // Resolvers store without checks: a placeholder value shows "kept".
      OdDbDimStyleTableRecordImpl::getImpl(pRecord)->setDimtxsty(m_dashed);
      OdDbDimStyleTableRecordImpl::getImpl(pRecord)->setDimblk1(m_archTick);
    }
    resolver(m_second, c.mode, OdString(L"Dot"), OdString(), OdString(L"ArchTick"))->resolve();
    OdDbDimStyleTableRecordPtr pRecord = style(m_second, kOpenForRead);
    EXPECT_EQ(pRecord->dimtxsty(), c.expected);
    EXPECT_EQ(pRecord->dimblk(), m_dot);
    EXPECT_EQ(pRecord->dimblk1(), m_archTick);  // empty name: left alone
    EXPECT_EQ(pRecord->dimblk2(), m_archTick);
  }
  // An erased record and a null id are left alone; another class throws.
  style(m_second)->erase();
  resolver(m_second, 2, OdString(L"Dot"), OdString(), OdString())->resolve();
  resolver(OdDbObjectId(), 2, OdString(), OdString(), OdString())->resolve();
  EXPECT_THROW(resolver(m_layer, 2, OdString(), OdString(), OdString())->resolve(), OdError);
}

// ---- Conversions around older versions

class DimStyleRoundTripTest : public DimStyleRecordTest
{
 protected:
  void downgrade(int saveType, int version)
  {
    OdDbDimStyleTableRecordPtr pRecord = style(m_second);
    OdDbDimStyleTableRecordImpl::getImpl(pRecord)->downgradeForSave(pRecord, saveType, version);
  }
  void upgrade(int saveType, int version)
  {
    OdDbDimStyleTableRecordPtr pRecord = style(m_second);
    OdDbDimStyleTableRecordImpl::getImpl(pRecord)->upgradeAfterLoad(pRecord, saveType, version);
  }
  OdResBufList roundTripItems()
  {
    OdDbDimStyleTableRecordPtr pRecord = style(m_second, kOpenForRead);
    OdDbDictionaryPtr pDict = OdDbDictionaryPtr(pRecord->extensionDictionary().openObject());
    if (pDict.isNull()) return OdResBufList();
    OdDbXrecordPtr pXrec =
        OdDbXrecordPtr(pDict->getAt(OdString(kRoundTripXrecordName)).openObject());
    return pXrec.isNull() ? OdResBufList() : oddbResBufList(pXrec->resBufChain());
  }
  // The record's new values, set without checks as a loaded file would.
  void setNewerValues()
  {
    OdDbDimStyleTableRecordPtr pRecord = style(m_second);
    OdDbDimStyleTableRecordImpl* p = OdDbDimStyleTableRecordImpl::getImpl(pRecord);
    p->setDimfxlon(true);
    p->setDimfxl(2.5);
    p->setDimjogang(0.5);
    p->setDimarcsym(1);
    p->setDimltype(m_dashed);
    p->setDimtfill(2);
    OdCmColor fill;
    fill.setRGB(10, 20, 30);
    p->setDimtfillclr(fill);
    p->setDimadec(3);
    p->setDimlwd(25);
    p->setDimaltrnd(0.5);
    p->setDimldrblk(m_archTick);
    p->setDimtxtdirection(true);
    p->setDimmzs(OdString(L"cm"));
  }
  void resetNewerValues()
  {
    OdDbDimStyleTableRecordPtr pRecord = style(m_second);
    OdDbDimStyleTableRecordImpl* p = OdDbDimStyleTableRecordImpl::getImpl(pRecord);
    OdDimensionInfo defaults;
    static_cast<OdDimensionInfo&>(*p) = defaults;
  }
};

TEST_F(DimStyleRoundTripTest, R18CarriersComeBackAndAreRemoved)
{
  setNewerValues();
  downgrade(0, 25);
  {
    OdDbDimStyleTableRecordPtr pRecord = style(m_second, kOpenForRead);
    OdResBufPtr pExt = pRecord->xData(OdString(L"ACAD_DSTYLE_DIMEXT_ENABLED"));
    ASSERT_FALSE(pExt.isNull());
    EXPECT_EQ(pExt->next()->getInt16(), 383);
    EXPECT_EQ(pExt->next()->next()->getInt16(), 1);
    OdResBufPtr pLength = pRecord->xData(OdString(L"ACAD_DSTYLE_DIMEXT_LENGTH"));
    ASSERT_FALSE(pLength.isNull());
    EXPECT_DOUBLE_EQ(pLength->next()->next()->getDouble(), 2.5);
    OdResBufPtr pFill = pRecord->xData(OdString(L"ACAD_DSTYLE_DIMTEXT_FILL"));
    OdResBufList fill = oddbResBufList(pFill);
    ASSERT_EQ(fill.size(), 5u);
    EXPECT_EQ(fill[3]->getInt16(), 377);
    EXPECT_EQ(fill[4]->getBinaryChunk().size(), 24u);
  }
  // R18 DWG keeps no R14 section; the R2010 one holds the R24 variables.
  OdResBufList items = roundTripItems();
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items[0]->getString(), OdString(L"ACADR2010ROUNDTRIP"));

  resetNewerValues();
  upgrade(0, 25);
  OdDbDimStyleTableRecordPtr pRecord = style(m_second, kOpenForRead);
  EXPECT_TRUE(pRecord->dimfxlon());
  EXPECT_DOUBLE_EQ(pRecord->dimfxl(), 2.5);
  EXPECT_DOUBLE_EQ(pRecord->dimjogang(), 0.5);
  EXPECT_EQ(pRecord->dimarcsym(), 1);
  EXPECT_EQ(pRecord->dimltype(), m_dashed);
  EXPECT_EQ(pRecord->dimtfill(), 2);
  EXPECT_EQ(pRecord->dimtfillclr().red(), 10);
  EXPECT_EQ(pRecord->dimtfillclr().blue(), 30);
  EXPECT_TRUE(pRecord->dimtxtdirection());
  EXPECT_EQ(pRecord->dimmzs(), OdString(L"cm"));
  EXPECT_TRUE(pRecord->xData(OdString(L"ACAD_DSTYLE_DIMEXT_ENABLED")).isNull());
  EXPECT_TRUE(pRecord->xData(OdString(L"ACAD_DSTYLE_DIMTEXT_FILL")).isNull());
  EXPECT_TRUE(pRecord->extensionDictionary().isNull() || pRecord->extensionDictionary().isErased());
}

TEST_F(DimStyleRoundTripTest, R14SectionCarriesTheR15Variables)
{
  setNewerValues();
  downgrade(0, 21);
  OdResBufList items = roundTripItems();
  ASSERT_GE(items.size(), 3u);
  EXPECT_EQ(items[0]->getString(), OdString(L"ACADR14ROUNDTRIP"));
  EXPECT_EQ(items[1]->getString(), OdString(L"DSTYLE"));
  resetNewerValues();
  upgrade(0, 21);
  OdDbDimStyleTableRecordPtr pRecord = style(m_second, kOpenForRead);
  EXPECT_EQ(pRecord->dimadec(), 3);
  EXPECT_EQ(pRecord->dimlwd(), 25);
  EXPECT_DOUBLE_EQ(pRecord->dimaltrnd(), 0.5);
  EXPECT_EQ(pRecord->dimldrblk(), m_archTick);
  EXPECT_TRUE(pRecord->dimtxtdirection());
  // R14 has no place for the R18 carriers: none were written.
  EXPECT_FALSE(pRecord->dimfxlon());
}

TEST_F(DimStyleRoundTripTest, NothingIsWrittenForNewerVersionsOrDefaultValues)
{
  setNewerValues();
  downgrade(0, 29);
  EXPECT_TRUE(roundTripItems().empty());
  EXPECT_TRUE(
      style(m_second, kOpenForRead)->xData(OdString(L"ACAD_DSTYLE_DIMEXT_ENABLED")).isNull());
  resetNewerValues();
  downgrade(0, 21);
  EXPECT_TRUE(roundTripItems().empty());
  // A DXF save keeps no sections, but R15 and R18 DXF carry extended data.
  setNewerValues();
  downgrade(1, 23);
  EXPECT_TRUE(roundTripItems().empty());
  EXPECT_FALSE(
      style(m_second, kOpenForRead)->xData(OdString(L"ACAD_DSTYLE_DIMEXT_ENABLED")).isNull());
}

TEST_F(DimStyleRoundTripTest, OldFilesWithoutSectionsDeriveTheLeaderArrow)
{
  {
    OdDbDimStyleTableRecordPtr pRecord = style(m_second);
    OdDbDimStyleTableRecordImpl* p = OdDbDimStyleTableRecordImpl::getImpl(pRecord);
    p->setDimblk1(m_dot);
  }
  upgrade(0, 21);
  EXPECT_EQ(style(m_second, kOpenForRead)->dimldrblk(), m_dot);
  {
    OdDbDimStyleTableRecordPtr pRecord = style(m_second);
    OdDbDimStyleTableRecordImpl::getImpl(pRecord)->setDimblk(m_archTick);
  }
  OdDbDatabaseImpl::getImpl(m_pDb)->m_LUNITS = 4;
  upgrade(0, 16);
  OdDbDimStyleTableRecordPtr pRecord = style(m_second, kOpenForRead);
  EXPECT_EQ(pRecord->dimldrblk(), m_archTick);
  EXPECT_EQ(pRecord->dimlunit(), 4);
  EXPECT_EQ(pRecord->dimfrac(), 0);
}

// Damaged sections: truncated pairs, wrong value groups and bad heads leave
// the fields unchanged, keep foreign items and never step past the chain.
TEST_F(DimStyleRoundTripTest, DamagedSectionsLeaveFieldsAndForeignItems)
{
  const struct
  {
    const char* name;
    std::vector<OdResBufPtr> items;
    OdInt16 adec;
    std::size_t keptItems;
  } cases[] = {
      {"value missing at the end",
       {textItem(102, L"ACADR14ROUNDTRIP"), textItem(1000, L"DSTYLE"), textItem(1002, L"{"),
        int16Item(1070, 179)},
       0,
       0},
      {"value of another group",
       {textItem(102, L"ACADR14ROUNDTRIP"), textItem(1000, L"DSTYLE"), textItem(1002, L"{"),
        int16Item(1070, 179), realItem(40, 3.0), textItem(1002, L"}")},
       0,
       0},
      {"head cut short", {textItem(102, L"acadr14roundtrip"), textItem(1000, L"DSTYLE")}, 0, 1},
      {"head without brace, foreign item kept",
       {textItem(102, L"ACADR14ROUNDTRIP"), textItem(1000, L"DSTYLE"), int16Item(1070, 179),
        int16Item(70, 4), textItem(102, L"OTHER")},
       0,
       4},
      {"sound section, lower-case name",
       {textItem(102, L"acadr14roundtrip"), textItem(1000, L"DSTYLE"), textItem(1002, L"{"),
        int16Item(1070, 179), int16Item(70, 6), textItem(1002, L"}")},
       6,
       0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    {
      OdDbDimStyleTableRecordPtr pRecord = style(m_second);
      OdDbDimStyleTableRecordImpl::getImpl(pRecord)->setDimadec(0);
      OdDbXrecordPtr pXrec = pRecord->getOrCreateXrecord(OdString(kRoundTripXrecordName));
      pXrec->setResBufChain(oddbResBufChain(OdResBufList(c.items.begin(), c.items.end())));
    }
    upgrade(0, 21);
    EXPECT_EQ(style(m_second, kOpenForRead)->dimadec(), c.adec);
    EXPECT_EQ(roundTripItems().size(), c.keptItems);
  }
}

TEST_F(DimStyleRoundTripTest, DamagedCarriersAreRemovedWithoutEffect)
{
  OdDbDimStyleTableRecordPtr pRecord = style(m_second);
  for (const wchar_t* app : {L"ACAD_DSTYLE_DIMTEXT_FILL", L"ACAD_DSTYLE_DIMEXT_LENGTH"})
    m_pDb->registerAppName(OdString(app));
  // A fill chunk too short for a colour and a marker without its value.
  OdBinaryData shortChunk;
  shortChunk.resize(8);
  OdResBufPtr pChunk = item(1004);
  pChunk->setBinaryChunk(shortChunk);
  OdResBufList fill{textItem(1001, L"ACAD_DSTYLE_DIMTEXT_FILL"),
                    int16Item(1070, 376),
                    int16Item(1070, 1),
                    int16Item(1070, 377),
                    pChunk,
                    int16Item(1070, 376)};
  pRecord->setXData(oddbResBufChain(fill));
  // A length under another marker.
  OdResBufList length{textItem(1001, L"ACAD_DSTYLE_DIMEXT_LENGTH"), int16Item(1070, 377),
                      realItem(1040, 5.0)};
  pRecord->setXData(oddbResBufChain(length));
  OdDbDimStyleTableRecordImpl* p = OdDbDimStyleTableRecordImpl::getImpl(pRecord);
  p->upgradeAfterLoad(pRecord, 0, 23);
  EXPECT_EQ(pRecord->dimtfill(), 1);
  EXPECT_TRUE(pRecord->dimtfillclr().isByBlock());
  EXPECT_DOUBLE_EQ(pRecord->dimfxl(), 1.0);
  EXPECT_TRUE(pRecord->xData(OdString(L"ACAD_DSTYLE_DIMTEXT_FILL")).isNull());
  EXPECT_TRUE(pRecord->xData(OdString(L"ACAD_DSTYLE_DIMEXT_LENGTH")).isNull());
}

// After loading, the text style is opened: a style that does not open fails
// the load unless the load is tolerant (recovering).
TEST_F(DimStyleRoundTripTest, AfterLoadOpensTheTextStyle)
{
  OdDbDimStyleTableRecordPtr pRecord = style(m_second);
  OdDbDimStyleTableRecordImpl* p = OdDbDimStyleTableRecordImpl::getImpl(pRecord);
  EXPECT_TRUE(p->composeAfterLoad(pRecord, 0, 33, false).isNull());
  p->setDimtxsty(m_standardText);
  EXPECT_EQ(p->composeAfterLoad(pRecord, 0, 33, false)->objectId(), m_standardText);
  style(m_standardText)->erase();
  EXPECT_THROW(p->composeAfterLoad(pRecord, 0, 33, false), OdError);
  EXPECT_TRUE(p->composeAfterLoad(pRecord, 0, 33, true).isNull());
  Findings recovering;
  EXPECT_EQ(p->upgradeAfterLoad(pRecord, 0, 33, &recovering), eOk);
}
}  // namespace dim_style_record_test
