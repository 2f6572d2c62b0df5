// Layer and linetype tables and records: properties, standard records, the
// linetype iterator, audits and the conversions around older versions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AuditFindingsTestSupport.h"
#include "DbAudit.h"
#include "DbClassesTestSupport.h"
#include "DbSymbolTableXData.h"
#include "DbTableRecordFiling.h"
#include "LayerLinetypeTestSupport.h"
#include "LinetypeDxfLoadResolver.h"
#include "OdDbAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbLayerTable.h"
#include "OdDbLayerTableImpl.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbLayerTableRecordImpl.h"
#include "OdDbLinetypeTable.h"
#include "OdDbLinetypeTableImpl.h"
#include "OdDbLinetypeTableRecord.h"
#include "OdDbLinetypeTableRecordImpl.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbStub.h"
#include "OdDbXDataSymbolTables.h"
#include "OdDbXrecord.h"
#include "OdError_DuplicateRecordName.h"
#include "OdError_InvalidSysvarValue.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdResBuf.h"
#include "RxObjectImpl.h"

namespace layer_linetype_test
{
using audit_findings_test::Findings;

class LayerLinetypeTest : public layer_linetype_test_support::LayerLinetypeSuite
{
 protected:
  static void SetUpTestSuite()
  {
    setUpLayerLinetypeClasses([](ScopedClasses&) {});
  }

  std::vector<std::wstring> linetypeItems()
  {
    std::vector<std::wstring> out;
    OdDbLinetypeTableImpl* pImpl = OdDbLinetypeTableImpl::getImpl(m_pLinetypes);
    for (OdUInt32 i = 0; i < pImpl->items().length(); ++i)
    {
      const OdDbObjectId id = pImpl->items()[i].getVal();
      out.push_back(id.isNull() ? L"-" : text(oddbGetSymbolRecordName(id)));
    }
    return out;
  }
};

// Linetype records ------------------------------------------------------------------

TEST_F(LayerLinetypeTest, LinetypePatternAndDashes)
{
  OdDbLinetypeTableRecordPtr pRecord = OdDbLinetypeTableRecord::createObject();
  EXPECT_EQ(0, pRecord->numDashes());
  EXPECT_EQ(0.0, pRecord->patternLength());
  EXPECT_FALSE(pRecord->isScaledToFit());
  pRecord->setNumDashes(3);
  pRecord->setDashLengthAt(0, 0.5);
  pRecord->setDashLengthAt(1, -0.25);
  // A set length counts until a length of nearly 0 lets the dashes count.
  pRecord->setPatternLength(2.0);
  EXPECT_EQ(2.0, pRecord->patternLength());
  pRecord->setPatternLength(1e-11);
  EXPECT_DOUBLE_EQ(0.75, pRecord->patternLength());
  pRecord->setDashLengthAt(2, 4.0);
  EXPECT_DOUBLE_EQ(0.75, pRecord->patternLength());  // cached

  pRecord->setShapeNumberAt(1, 0);
  EXPECT_EQ(0x04, OdDbLinetypeTableRecordImpl::getImpl(pRecord)->m_dashes[1].flags);
  pRecord->setTextAt(1, L"");
  EXPECT_EQ(0x04, OdDbLinetypeTableRecordImpl::getImpl(pRecord)->m_dashes[1].flags);
  pRecord->setShapeNumberAt(1, 12);
  EXPECT_EQ(12, pRecord->shapeNumberAt(1));
  pRecord->setTextAt(1, L"X");
  EXPECT_EQ(0, pRecord->shapeNumberAt(1));
  EXPECT_EQ(0x02, OdDbLinetypeTableRecordImpl::getImpl(pRecord)->m_dashes[1].flags);
  pRecord->setUprightAt(0, true);
  pRecord->setRotationAbsoluteAt(0, true);
  EXPECT_TRUE(pRecord->isUprightAt(0));
  EXPECT_EQ(0x09, OdDbLinetypeTableRecordImpl::getImpl(pRecord)->m_dashes[0].flags);
  pRecord->setIsScaledToFit(true);
  EXPECT_TRUE(pRecord->isScaledToFit());

  for (int bad : {-1, 3})
  {
    EXPECT_THROW(pRecord->dashLengthAt(bad), OdError_InvalidIndex);
    EXPECT_THROW(pRecord->setTextAt(bad, L"A"), OdError_InvalidIndex);
  }
  EXPECT_THROW(pRecord->setNumDashes(128), OdError);
  EXPECT_THROW(pRecord->setNumDashes(-1), OdError);
  pRecord->setNumDashes(2);
  EXPECT_EQ(0.0, pRecord->dashLengthAt(0));
  EXPECT_EQ(0, OdDbLinetypeTableRecordImpl::getImpl(pRecord)->m_dashes[0].flags);
}

TEST_F(LayerLinetypeTest, StandardLinetypesKeepTheirNamesAndStay)
{
  OdDbLinetypeTableRecordPtr pByLayer = linetype(m_byLayer);
  pByLayer->setName(L"BYLAYER");
  EXPECT_EQ(std::wstring(L"BYLAYER"), text(pByLayer->name()));
  EXPECT_THROW(pByLayer->setName(L"Other"), OdError);
  EXPECT_THROW(linetype(m_continuous)->setName(L"Solid"), OdError);
  EXPECT_EQ(eObjectCantBeErased, linetype(m_continuous)->erase());
  EXPECT_EQ(eObjectCantBeErased, linetype(m_byBlock)->erase());
  const OdDbObjectId dashed = addLinetype(L"Dashed");
  OdDbDatabaseImpl::getImpl(m_pDb)->m_CELTYPE = dashed;
  EXPECT_EQ(eObjectCantBeErased, linetype(dashed)->erase());
  OdDbDatabaseImpl::getImpl(m_pDb)->m_CELTYPE = OdDbObjectId();
  EXPECT_EQ(eOk, linetype(dashed)->erase());
  EXPECT_TRUE(dashed.isErased());
}

TEST_F(LayerLinetypeTest, LinetypeTableLookupsAndSpecialRecords)
{
  EXPECT_EQ(m_byBlock, m_pLinetypes->getRecordId(L"BYBLOCK"));
  EXPECT_EQ(m_byLayer, m_pLinetypes->getRecordId(L"bylayer"));
  EXPECT_EQ(m_continuous, m_pLinetypes->getRecordId(L"continuous"));
  EXPECT_TRUE(m_pLinetypes->hasId(m_byBlock));
  EXPECT_FALSE(m_pLinetypes->hasId(OdDbObjectId()));
  // The special records are in no item list.
  EXPECT_EQ((std::vector<std::wstring>{L"Continuous"}), linetypeItems());
  OdDbLinetypeTableImpl* pImpl = OdDbLinetypeTableImpl::getImpl(m_pLinetypes);
  EXPECT_EQ(32766, pImpl->indexOfId(m_byBlock));
  EXPECT_EQ(32767, pImpl->indexOfName(L"ByLayer"));
  EXPECT_EQ(m_byLayer, pImpl->idAt(32767));
  EXPECT_EQ(m_byLayer, oddbLinetypeByLayerId(m_pDb));

  try
  {
    addLinetype(L"BYLAYER");
    FAIL() << "a second ByLayer";
  }
  catch (const OdError_DuplicateRecordName& e)
  {
    EXPECT_EQ(m_byLayer, e.objectId());
  }
  // An erased ByLayer is replaced.
  static_cast<OdDbStub*>(m_byLayer)->setFlags(OdDbStub::kErased);
  const OdDbObjectId newByLayer = addLinetype(L"bylayer");
  EXPECT_EQ(newByLayer, m_pLinetypes->byLayerId());
  EXPECT_EQ(newByLayer, OdDbDatabaseImpl::getImpl(m_pDb)->m_linetypeByLayerId);

  EXPECT_THROW(m_pLinetypes->add(OdDbLayerTableRecord::createObject()), OdError_NotThatKindOfClass);
  EXPECT_THROW(m_pLayers->add(OdDbLinetypeTableRecord::createObject()), OdError);

  // A table whose special records were never made still knows the names.
  OdDbLinetypeTablePtr pEmpty = OdDbLinetypeTable::createObject();
  m_pDb->addObject(pEmpty);
  EXPECT_TRUE(pEmpty->hasName(L"ByLayer"));
  EXPECT_TRUE(pEmpty->getRecordId(L"ByLayer").isNull());
  EXPECT_TRUE(pEmpty->getRecord(L"ByBlock").isNull());
}

TEST_F(LayerLinetypeTest, DatabaseAnswersAndAcceptsTheStandardRecords)
{
  // The database's getters take the special records from the table's slots.
  EXPECT_EQ(m_byLayer, m_pDb->getLinetypeByLayerId());
  EXPECT_EQ(m_byBlock, m_pDb->getLinetypeByBlockId());
  // The current linetype and layer take records of their own tables only.
  for (const OdDbObjectId& id : {m_byLayer, m_byBlock, m_continuous})
  {
    m_pDb->setCELTYPE(id);
    EXPECT_EQ(id, m_pDb->getCELTYPE());
  }
  m_pDb->setCLAYER(m_zero);
  EXPECT_EQ(m_zero, m_pDb->getCLAYER());
  EXPECT_THROW(m_pDb->setCLAYER(m_byLayer), OdError_InvalidSysvarValue);
  EXPECT_THROW(m_pDb->setCELTYPE(m_zero), OdError_InvalidSysvarValue);
  EXPECT_EQ(m_zero, m_pDb->getCLAYER());
  EXPECT_EQ(m_continuous, m_pDb->getCELTYPE());
}

TEST_F(LayerLinetypeTest, LinetypeIteratorVisitsSpecialRecordsFirst)
{
  const OdDbObjectId dashed = addLinetype(L"Dashed");
  const OdDbObjectId gone = addLinetype(L"Gone");
  static_cast<OdDbStub*>(gone)->setFlags(OdDbStub::kErased);
  std::vector<OdDbObjectId> seen;
  for (OdDbSymbolTableIteratorPtr pIter = m_pLinetypes->newIterator(); !pIter->done();
       pIter->step())
    seen.push_back(pIter->getRecordId());
  EXPECT_EQ((std::vector<OdDbObjectId>{m_byBlock, m_byLayer, m_continuous, dashed}), seen);

  seen.clear();
  for (OdDbSymbolTableIteratorPtr pIter = m_pLinetypes->newIterator(false); !pIter->done();
       pIter->step(false))
    seen.push_back(pIter->getRecordId());
  EXPECT_EQ((std::vector<OdDbObjectId>{dashed, m_continuous, m_byLayer, m_byBlock}), seen);

  OdDbSymbolTableIteratorPtr pIter = m_pLinetypes->newIterator();
  pIter->seek(m_byLayer);
  EXPECT_EQ(m_byLayer, pIter->getRecordId());
  pIter->seek(dashed);
  EXPECT_EQ(dashed, pIter->getRecordId());
  EXPECT_EQ(std::wstring(L"Dashed"), text(pIter->getRecord()->name()));
}

TEST_F(LayerLinetypeTest, LinetypeRecordAudit)
{
  struct Case
  {
    const char* what;
    int dashes;
    OdUInt16 flags;
    double patternLength;
    const wchar_t* description;
    std::vector<std::wstring> reports;
  };
  const Case cases[] = {
      {"one dash", 1, 0, 1.0, L"", {L"Dash count less than 2 / Invalid / Continuous"}},
      {"continuous with a length",
       0,
       0,
       2.0,
       L"",
       {L"Continuous pattern length is not zero / Not 0 / Set to 0"}},
      {"bad element",
       2,
       16,
       1.0,
       L"",
       {L"Bad complex LineType element type / Not <= 15 / Set to 0"}},
      {"tab in description", 2, 0, 1.0, L"a\tb", {L"Description unprintable / ab / "}},
      {"sound", 2, 15, 1.0, L"ok", {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    for (bool bFix : {false, true})
    {
      const OdDbObjectId id =
          addLinetype(OdString().format(L"T%d", int(bFix)) + OdString(c.what).left(3));
      {
        OdDbLinetypeTableRecordPtr pRecord = linetype(id);
        pRecord->setNumDashes(c.dashes);
        if (c.dashes > 1)
          OdDbLinetypeTableRecordImpl::getImpl(pRecord)->m_dashes[1].flags = c.flags;
        pRecord->setPatternLength(c.patternLength);
        pRecord->setDescription(c.description);
      }
      Findings findings(bFix);
      linetype(id)->audit(&findings);
      std::vector<std::wstring> expected = c.reports;
      if (!bFix && std::string(c.what) == "tab in description")
        expected = {L"Description unprintable / a\tb / "};
      EXPECT_EQ(expected, findings.values);
      EXPECT_EQ(int(expected.size()), findings.numErrors());
      EXPECT_EQ(bFix ? int(expected.size()) : 0, findings.numFixes());
      if (!bFix) continue;
      OdDbLinetypeTableRecordPtr pRecord = linetype(id, kOpenForRead);
      if (c.dashes == 1) { EXPECT_EQ(0, pRecord->numDashes()); }
      if (c.dashes < 2) { EXPECT_EQ(0.0, pRecord->patternLength()); }
      if (c.flags > 15)
      {
        EXPECT_EQ(0, OdDbLinetypeTableRecordImpl::getImpl(pRecord)->m_dashes[1].flags);
      }
    }
  }
}

TEST_F(LayerLinetypeTest, LinetypeTableAudit)
{
  addLinetype(L"Dashed");
  const OdDbObjectId dotted = addLinetype(L"Dotted");
  // Continuous third, a record named ByLayer among the ordinary ones and the
  // ByLayer slot holding a record of another name.
  OdDbLinetypeTableImpl* pImpl = OdDbLinetypeTableImpl::getImpl(m_pLinetypes);
  pImpl->makeFirst(dotted);  // Dotted, Dashed, Continuous
  const OdDbObjectId wrong = m_byLayer;
  OdDbSymbolTableRecordImpl::getImpl(linetype(wrong))->setNameRaw(L"Wrong");
  OdDbLinetypeTableRecordPtr pOrdinary = OdDbLinetypeTableRecord::createObject();
  OdDbSymbolTableRecordImpl::getImpl(pOrdinary)->setNameRaw(L"ByLayer");
  const OdDbObjectId ordinary = m_pDb->addObject(pOrdinary, m_linetypeTableId);
  pOrdinary.release();
  pImpl->items().append(OdSymbolTableItem(ordinary));
  pImpl->setSorted(false);
  pImpl->index().append(pImpl->items().length() - 1);
  m_pLinetypes.release();

  Findings check;
  OdDbObjectPtr(m_linetypeTableId.openObject())->audit(&check);
  EXPECT_EQ(
      (std::vector<std::wstring>{L"LineType ByLayer has invalid name Wrong / ByLayer / ByLayer",
                                 L"LineType ByLayer placed in ordinary list / Invalid / Removed",
                                 L"LineType Continuous has invalid index 2 / Not 0 / Set to 0"}),
      check.values);

  Findings fix(true);
  OdDbObjectPtr(m_linetypeTableId.openObject(kOpenForWrite))->audit(&fix);
  EXPECT_EQ(3, fix.numErrors());
  EXPECT_EQ(3, fix.numFixes());
  m_pLinetypes = m_linetypeTableId.openObject();
  EXPECT_EQ(ordinary, m_pLinetypes->byLayerId());
  EXPECT_EQ(ordinary, OdDbDatabaseImpl::getImpl(m_pDb)->m_linetypeByLayerId);
  EXPECT_EQ((std::vector<std::wstring>{L"Continuous", L"Dashed", L"Dotted", L"-", L"Wrong"}),
            linetypeItems());
  EXPECT_EQ(wrong, m_pLinetypes->getRecordId(L"wrong"));

  // A table without Continuous gets one.
  OdDbLinetypeTablePtr pOther = OdDbLinetypeTable::createObject();
  const OdDbObjectId otherId = m_pDb->addObject(pOther);
  pOther.release();
  Findings created(true);
  OdDbObjectPtr(otherId.openObject(kOpenForWrite))->audit(&created);
  EXPECT_EQ((std::vector<std::wstring>{L"LineType Continuous missing / Invalid / Created"}),
            created.values);
  pOther = otherId.openObject();
  EXPECT_FALSE(pOther->getRecordId(L"Continuous").isNull());
  EXPECT_FALSE(pOther->byBlockId().isNull());
  EXPECT_FALSE(pOther->byLayerId().isNull());
}

// Layer records ---------------------------------------------------------------------

TEST_F(LayerLinetypeTest, NewLayerAndItsProperties)
{
  OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecordPtr(OdDbLayerTableRecord::createObject());
  EXPECT_FALSE(pLayer->isFrozen());
  EXPECT_FALSE(pLayer->isOff());
  EXPECT_FALSE(pLayer->isLocked());
  EXPECT_TRUE(pLayer->isPlottable());
  EXPECT_TRUE(pLayer->isInUse());
  EXPECT_EQ(7, pLayer->colorIndex());
  EXPECT_EQ(OdDb::LineWeight(-3), pLayer->lineWeight());
  EXPECT_TRUE(pLayer->linetypeObjectId().isNull());
  EXPECT_EQ(eNoDatabase, pLayer->setTransparency(OdCmTransparency(5)));
  EXPECT_THROW(pLayer->setDescription(L"x"), OdError);

  pLayer->setName(L"Walls");
  const OdDbObjectId walls = m_pLayers->add(pLayer);
  EXPECT_EQ(m_continuous, pLayer->linetypeObjectId());
  EXPECT_EQ(m_continuous, OdDbLayerTableRecordImpl::getImpl(pLayer)->m_linetypeId);

  pLayer->setFrozen(true);
  pLayer->setFrozenInNewViewports(true);
  pLayer->setLocked(true);
  EXPECT_EQ(0x07, OdDbSymbolTableRecordImpl::getImpl(pLayer)->getFlags());

  OdCmColor trueColor;
  trueColor.setRGB(10, 20, 30);
  pLayer->setColor(trueColor);
  pLayer->setColor(OdCmColor(OdCmEntityColor::kNone));
  for (OdCmEntityColor::ColorMethod bad :
       {OdCmEntityColor::kByLayer, OdCmEntityColor::kByBlock, OdCmEntityColor::kByPen})
    EXPECT_THROW(pLayer->setColor(OdCmColor(bad)), OdError);
  EXPECT_TRUE(pLayer->color().isNone());
  EXPECT_THROW(pLayer->setColorIndex(256), OdError);
  EXPECT_THROW(pLayer->setColorIndex(0), OdError);
  pLayer->setColorIndex(5);
  EXPECT_EQ(5, pLayer->colorIndex());

  pLayer->setLineWeight(OdDb::LineWeight(-1));
  EXPECT_EQ(29, OdDbLayerTableRecordImpl::getImpl(pLayer)->m_lineWeightIndex);
  pLayer->setLineWeight(OdDb::LineWeight(7));
  EXPECT_EQ(-1, OdDbLayerTableRecordImpl::getImpl(pLayer)->m_lineWeightIndex);
  EXPECT_EQ(OdDb::LineWeight(-1), pLayer->lineWeight());
  pLayer->setLineWeight(OdDb::LineWeight(50));
  EXPECT_EQ(OdDb::LineWeight(50), pLayer->lineWeight());

  EXPECT_EQ(eOk, pLayer->setTransparency(OdCmTransparency(0x020000FF)));
  EXPECT_EQ(0x020000FFu, pLayer->transparency().serializeOut());
  OdResBufPtr pData = pLayer->xData(L"AcCmTransparency");
  ASSERT_FALSE(pData.isNull());
  ASSERT_FALSE(pData->next().isNull());
  EXPECT_EQ(1071, pData->next()->restype());

  // A description with only its first 1000 group reads empty and gets the second.
  OdResBufPtr pHead = OdResBuf::newResBuf(1001);
  pHead->setString(L"AcAecLayerStandard");
  OdResBufPtr pFirst = OdResBuf::newResBuf(1000);
  pFirst->setString(L"first");
  pHead->setNext(pFirst);
  odXDataAddRegApp(m_pDb, L"AcAecLayerStandard");
  pLayer->setXData(pHead);
  EXPECT_TRUE(pLayer->description().isEmpty());
  pLayer->setDescription(L"Outer walls");
  EXPECT_EQ(std::wstring(L"Outer walls"), text(pLayer->description()));
  EXPECT_EQ(std::wstring(L"first"),
            text(pLayer->xData(L"AcAecLayerStandard")->next()->getString()));

  EXPECT_FALSE(pLayer->isReconciled());
  pLayer->setReconciled(true);
  EXPECT_TRUE(pLayer->isReconciled());
  EXPECT_TRUE(OdDbLayerTableRecord::isReconciled(walls));
  EXPECT_THROW(OdDbLayerTableRecord::isHidden(m_continuous), OdError_NotThatKindOfClass);
}

TEST_F(LayerLinetypeTest, LayerNamesHidingAndErasing)
{
  const OdDbObjectId walls = addLayer(L"Walls");
  OdDbLayerTableRecordPtr pWalls = layer(walls);
  pWalls->setHidden(true);
  EXPECT_EQ(std::wstring(L"*Walls"), text(pWalls->name()));
  EXPECT_TRUE(pWalls->isHidden());
  pWalls->setHidden(true);
  EXPECT_EQ(std::wstring(L"*Walls"), text(pWalls->name()));
  pWalls->setHidden(false);
  EXPECT_EQ(std::wstring(L"Walls"), text(pWalls->name()));
  EXPECT_EQ(walls, m_pLayers->getRecordId(L"walls"));

  OdDbLayerTableRecordPtr pNoName = OdDbLayerTableRecord::createObject();
  EXPECT_THROW(pNoName->setHidden(true), OdError);

  OdDbLayerTableRecordPtr pZero = layer(m_zero);
  pZero->setName(L"0");
  EXPECT_THROW(pZero->setName(L"Zero"), OdError);
  EXPECT_EQ(eObjectCantBeErased, pZero->erase());
  OdDbDatabaseImpl::getImpl(m_pDb)->m_CLAYER = walls;
  EXPECT_EQ(eObjectCantBeErased, pWalls->erase());
  OdDbDatabaseImpl::getImpl(m_pDb)->m_CLAYER = m_zero;
  EXPECT_EQ(eOk, pWalls->erase());

  OdDbLayerTableRecordPtr pDefpoints = layer(addLayer(L"DEFPOINTS"));
  pDefpoints->setPlottable(true);
  EXPECT_FALSE(pDefpoints->isPlottable());
  EXPECT_TRUE(OdDbLayerTableRecordImpl::getImpl(pDefpoints)->m_plottable);
}

TEST_F(LayerLinetypeTest, LayerTableAuditKeepsLayerZeroFirst)
{
  addLayer(L"A");
  OdDbLayerTableImpl* pImpl =
      static_cast<OdDbLayerTableImpl*>(OdDbSymbolTableImpl::getImpl(m_pLayers));
  const OdDbObjectId b = addLayer(L"B");
  pImpl->makeFirst(b);  // B, A, 0
  m_pLayers.release();
  Findings check;
  OdDbObjectPtr(m_layerTableId.openObject())->audit(&check);
  EXPECT_EQ((std::vector<std::wstring>{L"Layer 0 has invalid index 2 / Not 0 / Set to 0"}),
            check.values);
  Findings fix(true);
  OdDbObjectPtr(m_layerTableId.openObject(kOpenForWrite))->audit(&fix);
  EXPECT_EQ(1, fix.numFixes());
  m_pLayers = m_layerTableId.openObject();
  EXPECT_EQ(m_zero, m_pLayers->newIterator()->getRecordId());

  // Missing layer "0": created last, then moved first in the same pass.
  OdDbLayerTablePtr pOther = OdDbLayerTable::createObject();
  const OdDbObjectId otherId = m_pDb->addObject(pOther);
  OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
  pLayer->setName(L"Only");
  pOther->add(pLayer);
  pOther.release();
  pLayer.release();
  Findings report;
  OdDbObjectPtr(otherId.openObject())->audit(&report);
  EXPECT_EQ((std::vector<std::wstring>{L"Layer 0 missing / Invalid / Created"}), report.values);
  Findings repair(true);
  OdDbObjectPtr(otherId.openObject(kOpenForWrite))->audit(&repair);
  EXPECT_EQ(2, repair.numErrors());
  EXPECT_EQ(2, repair.numFixes());
  pOther = otherId.openObject();
  EXPECT_EQ(std::wstring(L"0"), text(pOther->newIterator()->getRecord()->name()));

  pOther->upgradeOpen();
  pOther->computeUsage();
  EXPECT_TRUE(OdDbLayerTableRecordPtr(pOther->getRecord(L"Only"))->isInUse());
}

TEST_F(LayerLinetypeTest, LayerRecordAudit)
{
  const OdDbObjectId walls = addLayer(L"Walls");
  {
    OdDbLayerTableRecordPtr pWalls = layer(walls);
    OdDbLayerTableRecordImpl::getImpl(pWalls)->m_color.setColorMethod(OdCmEntityColor::kByLayer);
    pWalls->setLinetypeObjectId(m_byLayer);
  }
  Findings check;
  layer(walls, kOpenForRead)->audit(&check);
  const std::wstring linetypeReport = L"LineType Id " + text(oddbIdToString(m_byLayer)) +
                                      L" / Invalid / Set to default LineType \"Continuous\"";
  EXPECT_EQ((std::vector<std::wstring>{
                L"Color method 192 / Not ByLayer, ByBlock, ByPen, Foreground, LayerOff, "
                L"LayerFrozen, None, ByColor, or ByACI / Set to ByACI",
                linetypeReport}),
            check.values);
  Findings fix(true);
  layer(walls)->audit(&fix);
  EXPECT_EQ(2, fix.numFixes());
  OdDbLayerTableRecordPtr pWalls = layer(walls, kOpenForRead);
  EXPECT_EQ(7, pWalls->colorIndex());
  EXPECT_EQ(m_continuous, pWalls->linetypeObjectId());
  Findings clean;
  pWalls->audit(&clean);
  EXPECT_TRUE(clean.values.empty());
}

// Conversions -----------------------------------------------------------------------

TEST_F(LayerLinetypeTest, HiddenLayersAreRenamedForOlderVersions)
{
  const OdDbObjectId plain = addLayer(L"ADSK_SYSTEM_LIGHTS");
  const OdDbObjectId hidden = addLayer(L"*ADSK_SYSTEM_LIGHTS");
  const OdDbObjectId star = addLayer(L"Star");
  OdDbSymbolTableRecordImpl::getImpl(layer(star))->setNameRaw(L"*");
  {
    OdDbLayerTableRecordPtr pHidden = layer(hidden);
    OdDbLayerTableRecordImpl::getImpl(pHidden)->downgradeForSave(pHidden, 0, 25);
    EXPECT_EQ(std::wstring(L"ADSK_SYSTEM_LIGHTS1"), text(pHidden->name()));
    EXPECT_TRUE(pHidden->isFrozen());
    EXPECT_TRUE(pHidden->isLocked());
    EXPECT_EQ(std::wstring(L"Special layer for Autodesk lights, do not use"),
              text(pHidden->description()));
  }
  {
    OdDbLayerTableRecordPtr pStar = layer(star);
    OdDbLayerTableRecordImpl::getImpl(pStar)->downgradeForSave(pStar, 0, 25);
  }
  EXPECT_TRUE(star.isErased());
  EXPECT_FALSE(plain.isErased());

  // After a load the older names come back hidden, unless the name is taken.
  OdDbLayerTableRecordPtr pPlain = layer(plain);
  pPlain->setFrozen(true);
  OdDbLayerTableRecordImpl::getImpl(pPlain)->upgradeAfterLoad(pPlain, 0, 25);
  EXPECT_EQ(std::wstring(L"*ADSK_SYSTEM_LIGHTS"), text(pPlain->name()));
  EXPECT_FALSE(pPlain->isFrozen());
  const OdDbObjectId constraints = addLayer(L"ADSK_CONSTRAINTS");
  addLayer(L"*ADSK_CONSTRAINTS");
  OdDbLayerTableRecordPtr pConstraints = layer(constraints);
  OdDbLayerTableRecordImpl::getImpl(pConstraints)->upgradeAfterLoad(pConstraints, 0, 25);
  EXPECT_EQ(std::wstring(L"ADSK_CONSTRAINTS"), text(pConstraints->name()));
}

TEST_F(LayerLinetypeTest, LayerRoundTripDataThroughOlderVersions)
{
  const OdDbObjectId walls = addLayer(L"Walls");
  OdDbLayerTableRecordPtr pWalls = layer(walls);
  OdCmColor color;
  color.setRGB(200, 10, 10);
  color.setNames(L"Brick", L"");
  pWalls->setColor(color);
  pWalls->setLineWeight(OdDb::LineWeight(50));
  OdDbLayerTableRecordImpl* pImpl = OdDbLayerTableRecordImpl::getImpl(pWalls);
  pImpl->downgradeForSave(pWalls, 0, 21);
  // As an older file brings it back: index colour and default weight.
  pImpl->m_color.setColorIndex(OdCmEntityColor::lookUpACI(200, 10, 10));
  pImpl->m_lineWeightIndex = 31;
  pImpl->upgradeAfterLoad(pWalls, 0, 21);
  EXPECT_EQ(OdCmEntityColor::kByColor, pWalls->color().colorMethod());
  EXPECT_EQ(std::wstring(L"Brick"), text(pWalls->color().colorName()));
  EXPECT_EQ(OdDb::LineWeight(50), pWalls->lineWeight());
  // Nothing else was kept: the xrecord and the dictionary are gone.
  EXPECT_TRUE(pWalls->extensionDictionary().isNull());

  // Another program changed the index meanwhile: the stale true colour goes.
  pImpl->downgradeForSave(pWalls, 0, 23);
  pImpl->m_color.setColorIndex(3);
  pImpl->upgradeAfterLoad(pWalls, 0, 23);
  EXPECT_EQ(3, pWalls->colorIndex());
  EXPECT_EQ(OdCmEntityColor::kByACI, pWalls->color().colorMethod());

  // A sound layer saved to version 21 adds nothing (with named plot styles;
  // colour-dependent ones name it "Color_7"; an upper-case name needs no
  // change for that version).
  OdDbDatabaseImpl::getImpl(m_pDb)->m_PSTYLEMODE = false;
  OdDbLayerTableRecordPtr pPlain = layer(addLayer(L"PLAIN"));
  OdDbLayerTableRecordImpl::getImpl(pPlain)->downgradeForSave(pPlain, 0, 21);
  EXPECT_TRUE(pPlain->extensionDictionary().isNull());
}

TEST_F(LayerLinetypeTest, MalformedLayerRoundTripDataChangesNothingItCannotRead)
{
  struct Case
  {
    const char* what;
    std::vector<std::pair<int, OdInt32>> items;  // code, value (1: "Normal")
    OdInt8 lineWeightIndex;
    bool bPlottable;
    std::size_t itemsLeft;
  };
  const Case cases[] = {
      {"tag at the end", {{102, 0}}, 31, true, 0},
      {"value of another code", {{102, 0}, {70, 11}, {102, 2}, {280, 0}}, 31, true, 0},
      {"later data kept", {{102, 0}, {280, 11}, {1000, 1}}, 11, true, 1},
      {"plot bit", {{102, 2}, {280, 0}}, 31, false, 0},
      {"colour tag alone", {{102, 3}}, 31, true, 0},
  };
  const wchar_t* tags[] = {L"LINEWEIGHT", L"PLOTSTYLENAMESTR", L"PLOTBIT", L"COLORACI"};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbLayerTableRecordPtr pLayer = layer(addLayer(OdString(c.what).left(6) + OdString(L"x")));
    OdResBufList items;
    for (const auto& item : c.items)
    {
      OdResBufPtr pItem = OdResBuf::newResBuf(item.first);
      if (item.first == 102)
        pItem->setString(tags[item.second]);
      else if (item.first == 1000)
        pItem->setString(L"other");
      else if (item.first == 280)
        pItem->setInt8(OdInt8(item.second));
      else
        pItem->setInt16(OdInt16(item.second));
      items.push_back(pItem);
    }
    pLayer->getOrCreateXrecord(L"ACAD_XREC_ROUNDTRIP")->setResBufChain(oddbResBufChain(items));
    OdDbLayerTableRecordImpl* pImpl = OdDbLayerTableRecordImpl::getImpl(pLayer);
    pImpl->upgradeAfterLoad(pLayer, 0, 21);
    EXPECT_EQ(c.lineWeightIndex, pImpl->m_lineWeightIndex);
    EXPECT_EQ(c.bPlottable, pImpl->m_plottable);
    EXPECT_EQ(7, pLayer->colorIndex());
    OdDbObjectPtr pDict = pLayer->extensionDictionary().openObject();
    if (c.itemsLeft == 0)
    {
      EXPECT_TRUE(pDict.isNull());
      continue;
    }
    ASSERT_FALSE(pDict.isNull());
    OdDbXrecordPtr pXrec = OdDbDictionaryPtr(pDict)->getAt(L"ACAD_XREC_ROUNDTRIP").openObject();
    EXPECT_EQ(c.itemsLeft, oddbResBufList(pXrec->resBufChain()).size());
  }
}

TEST_F(LayerLinetypeTest, UprightDashFlagsSurviveOlderDxf)
{
  const OdDbObjectId id = addLinetype(L"Arrows");
  OdDbLinetypeTableRecordPtr pRecord = linetype(id);
  pRecord->setNumDashes(2);
  pRecord->setTextAt(0, L"A");
  pRecord->setUprightAt(0, true);
  OdDbLinetypeTableRecordImpl* pImpl = OdDbLinetypeTableRecordImpl::getImpl(pRecord);
  pImpl->downgradeForSave(pRecord, 0, 30);  // DWG: nothing changes
  EXPECT_EQ(0x0A, pImpl->m_dashes[0].flags);
  EXPECT_TRUE(pRecord->extensionDictionary().isNull());
  pImpl->downgradeForSave(pRecord, 1, 30);
  EXPECT_EQ(0x02, pImpl->m_dashes[0].flags);
  pImpl->upgradeAfterLoad(pRecord, 1, 30);
  EXPECT_EQ(0x0A, pImpl->m_dashes[0].flags);
  EXPECT_TRUE(pRecord->extensionDictionary().isNull());

  // A chunk shorter than it claims restores what it holds and no more.
  struct Case
  {
    std::vector<OdUInt8> chunk;
    OdUInt16 first, second;
  };
  const Case cases[] = {
      {{}, 0x02, 0},
      {{3, 0, 0}, 0x02, 0},
      {{9, 0, 0, 0, 8, 0, 0, 0}, 0x08, 0},
      {{3, 0, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0}, 0x01, 0x04},
  };
  for (const Case& c : cases)
  {
    pImpl->m_dashes[0].flags = 0x02;
    pImpl->m_dashes[1].flags = 0;
    OdResBufPtr pTag = OdResBuf::newResBuf(102);
    pTag->setString(L"ACAD_ROUNDTRIP_2011_LINETYPE");
    OdResBufPtr pData = OdResBuf::newResBuf(310);
    OdBinaryData bytes;
    for (OdUInt8 b : c.chunk) bytes.append(b);
    pData->setBinaryChunk(bytes);
    pTag->setNext(pData);
    pRecord->getOrCreateXrecord(L"ACAD_XREC_ROUNDTRIP")->setResBufChain(pTag);
    pImpl->upgradeAfterLoad(pRecord, 1, 30);
    EXPECT_EQ(c.first, pImpl->m_dashes[0].flags);
    EXPECT_EQ(c.second, pImpl->m_dashes[1].flags);
    EXPECT_TRUE(pRecord->extensionDictionary().isNull());
  }
}

void resolve(const OdDbObjectId& layerId, const OdString& name)
{
  OdSmartPtr<LinetypeDxfLoadResolver> pResolver(
      new OdRxObjectImpl<LinetypeDxfLoadResolver>(layerId, name), kOdRxObjAttach);
  pResolver->resolve();
}

TEST_F(LayerLinetypeTest, LinetypeResolverSetsTheLayersLinetype)
{
  const OdDbObjectId dashed = addLinetype(L"Dashed");
  const OdDbObjectId walls = addLayer(L"Walls");
  struct Case
  {
    const wchar_t* name;
    OdDbObjectId expected;
  };
  const Case cases[] = {{L"DASHED", dashed}, {L"byblock", m_byBlock}, {L"Missing", OdDbObjectId()}};
  for (const Case& c : cases)
  {
    resolve(walls, c.name);
    EXPECT_EQ(c.expected,
              OdDbLayerTableRecordImpl::getImpl(layer(walls, kOpenForRead))->m_linetypeId);
  }
  layer(walls)->setLinetypeObjectId(dashed);
  static_cast<OdDbStub*>(walls)->setFlags(OdDbStub::kErased);
  resolve(walls, L"ByBlock");
  EXPECT_EQ(dashed, OdDbLayerTableRecordImpl::getImpl(layer(walls, kOpenForRead))->m_linetypeId);
  resolve(OdDbObjectId(), L"ByBlock");
}
}  // namespace layer_linetype_test
