// The drawing database's generic layer, visual style, material, block,
// draw-order and long-transaction interfaces, reached as the graphics side
// reaches them: through the extensions the database module attaches to the
// classes; and the block reference, hatch and layout interfaces, whose classes
// do not exist yet.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../StreamClassesTestSupport.h"
#include "../../runtime/RuntimeTestSupport.h"
#include "DbIteratorWrappers.h"
#include "DbStreamClassesHook.h"
#include "DwgStreamClasses.h"
#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGePoint3d.h"
#include "OdDbBaseBlockPE.h"
#include "OdDbBaseBlockRefPEImpl.h"
#include "OdDbBaseHatchPEImpl.h"
#include "OdDbBaseLayerPE.h"
#include "OdDbBaseLayoutPEImpl.h"
#include "OdDbBaseLongTransactionPE.h"
#include "OdDbBaseMaterialPE.h"
#include "OdDbBaseSortEntsPE.h"
#include "OdDbBaseVisualStylePE.h"
#include "OdDbBlockTable.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbBlockTableRecordImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbHostAppServices.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbLinetypeTableRecord.h"
#include "OdDbLongTransaction.h"
#include "OdDbMaterial.h"
#include "OdDbSortentsTable.h"
#include "OdDbSymbolTable.h"
#include "OdDbVisualStyle.h"
#include "OdDbXrecord.h"
#include "OdDwgModule.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdGiLinetype.h"
#include "OdRxClass.h"
#include "OdRxDictionary.h"
#include "OdRxDynamicLinker.h"
#include "OdStaticRxObject.h"

namespace
{
using dbservices::DwgModuleFixture;

typedef dbservices::DrawingHostServices Services;

// The extension of an object as the graphics side finds it: the first one
// attached to the object's class or one of its parents.
template <class PE>
OdSmartPtr<PE> extensionOf(const OdRxObject* pObject)
{
  for (OdRxClass* pClass = pObject->getRxClass(); pClass; pClass = pClass->parent())
  {
    OdRxObjectPtr pFound = pClass->getProtocolExtension(PE::classDesc());
    if (!pFound.isNull()) return OdSmartPtr<PE>(static_cast<PE*>(pFound.get()));
  }
  return OdSmartPtr<PE>();
}

class BasePEImplTest : public DwgModuleFixture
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

  OdDbObjectId addRecord(const OdDbObjectId& tableId, OdDbSymbolTableRecord* pRecord,
                         const wchar_t* name)
  {
    pRecord->setName(OdString(name));
    OdDbSymbolTablePtr pTable = tableId.openObjectOrThrow(kOpenForWrite);
    return pTable->add(pRecord);
  }
  OdDbObjectId addLayer(const wchar_t* name)
  {
    return addRecord(m_pDb->getLayerTableId(), OdDbLayerTableRecord::createObject(), name);
  }
  OdDbObjectId addBlock(const wchar_t* name)
  {
    return addRecord(m_pDb->getBlockTableId(), OdDbBlockTableRecord::createObject(), name);
  }
  OdDbObjectId entry(const OdDbObjectId& dictionaryId, const wchar_t* key)
  {
    OdDbDictionaryPtr pDictionary = dictionaryId.openObjectOrThrow();
    return pDictionary->getAt(OdString(key));
  }

  OdStaticRxObject<Services> m_host;
  OdDbDatabasePtr m_pDb;
};
}  // namespace

// Each class answers its interface, looked up by name in the class dictionary
// as the graphics side does, with the implementation the module attached;
// that answers the descriptor of the shared base (of the interface where there
// is none). Interfaces are not found on other classes.
TEST_F(BasePEImplTest, ExtensionsAreFoundOnTheirClasses)
{
  struct Case
  {
    OdRxClass* hostClass;
    const wchar_t* interfaceName;
    const wchar_t* answeredClass;
  };
  const Case kCases[] = {
      {OdDbLayerTableRecord::classDesc(), L"OdDbBaseLayerPE", L"OdBaseLayerPEImpl"},
      {OdDbVisualStyle::classDesc(), L"OdDbBaseVisualStylePE", L"OdBaseVisualStylePEImpl"},
      {OdDbBlockTableRecord::classDesc(), L"OdDbBaseBlockPE", L"OdDbBaseBlockPE"},
      {OdDbSortentsTable::classDesc(), L"OdDbBaseSortEntsPE", L"OdDbBaseSortEntsPE"},
      {OdDbLongTransaction::classDesc(), L"OdDbBaseLongTransactionPE",
       L"OdDbBaseLongTransactionPE"},
      {OdDbMaterial::classDesc(), L"OdDbBaseMaterialPE", L"OdBaseMaterialPEImpl"}};
  for (const Case& c : kCases)
  {
    SCOPED_TRACE(text(c.interfaceName));
    ASSERT_NE(nullptr, c.hostClass);
    OdSmartPtr<OdRxClass> pInterface = odrxClassDictionaryPtr()->getAt(OdString(c.interfaceName));
    ASSERT_FALSE(pInterface.isNull());
    OdRxObjectPtr pFound = c.hostClass->getProtocolExtension(pInterface);
    ASSERT_FALSE(pFound.isNull());
    EXPECT_EQ(std::wstring(c.answeredClass), text(pFound->getRxClass()->name()));
    EXPECT_TRUE(pFound->getRxClass()->isDerivedFrom(pInterface));
  }
  EXPECT_TRUE(
      OdDbMaterial::classDesc()->getProtocolExtension(OdDbBaseLayerPE::classDesc()).isNull());
  EXPECT_TRUE(
      OdDbDatabase::classDesc()->getProtocolExtension(OdDbBaseBlockPE::classDesc()).isNull());
}

// Layers ----------------------------------------------------------------

TEST_F(BasePEImplTest, LayerNameAndStates)
{
  OdDbLayerTableRecordPtr pLayer = addLayer(L"Walls").openObject(kOpenForWrite);
  pLayer->setFrozen(true);
  pLayer->downgradeOpen();
  OdDbBaseLayerPEPtr pPE = extensionOf<OdDbBaseLayerPE>(pLayer.get());
  ASSERT_FALSE(pPE.isNull());
  EXPECT_EQ(L"Walls", text(pPE->name(pLayer.get())));
  EXPECT_TRUE(pPE->isLayerFrozen(pLayer.get()));
  EXPECT_FALSE(pPE->isLayerOff(pLayer.get()));

  // A null layer has its own answers; an object of another class throws.
  OdGiLinetype untouched;
  untouched.m_patternLength = 7.0;
  EXPECT_TRUE(pPE->name(nullptr).isEmpty());
  EXPECT_FALSE(pPE->isLayerOff(nullptr));
  EXPECT_FALSE(pPE->isLayerFrozen(nullptr));
  EXPECT_NO_THROW(pPE->setLayerOff(nullptr, true));
  EXPECT_NO_THROW(pPE->setLayerFrozen(nullptr, true));
  EXPECT_FALSE(pPE->layerLinetype(nullptr, untouched));
  EXPECT_EQ(7.0, untouched.m_patternLength);
  // A layer outside any database is set as it is.
  OdDbLayerTableRecordPtr pLoose = OdDbLayerTableRecord::createObject();
  pPE->setLayerOff(pLoose.get(), true);
  EXPECT_TRUE(pLoose->isOff());
  EXPECT_TRUE(pLoose->isWriteEnabled());
  OdDbObjectPtr pModel = m_pDb->getModelSpaceId().openObject();
  EXPECT_THROW(pPE->name(pModel.get()), OdError_NotThatKindOfClass);
  EXPECT_THROW(pPE->setLayerOff(pModel.get(), true), OdError_NotThatKindOfClass);
}

// Each setter sets its flag on a layer open for read or for write and leaves
// the open mode as it found it; the change is recorded for undo.
TEST_F(BasePEImplTest, LayerSettersKeepTheOpenModeAndUndo)
{
  struct Case
  {
    const wchar_t* layer;
    bool frozen;  // else off
    int mode;
  };
  const Case kCases[] = {{L"OffRead", false, kOpenForRead},
                         {L"OffWrite", false, kOpenForWrite},
                         {L"FrozenRead", true, kOpenForRead},
                         {L"FrozenWrite", true, kOpenForWrite}};
  for (const Case& c : kCases)
  {
    SCOPED_TRACE(text(c.layer));
    const OdDbObjectId layerId = addLayer(c.layer);
    const auto state = [&]
    {
      OdDbLayerTableRecordPtr pLayer = layerId.openObject();
      return c.frozen ? pLayer->isFrozen() : pLayer->isOff();
    };
    m_pDb->startUndoRecord();
    {
      OdDbLayerTableRecordPtr pLayer = layerId.openObject(c.mode);
      OdDbBaseLayerPEPtr pPE = extensionOf<OdDbBaseLayerPE>(pLayer.get());
      if (c.frozen)
        pPE->setLayerFrozen(pLayer.get(), true);
      else
        pPE->setLayerOff(pLayer.get(), true);
      EXPECT_EQ(c.mode == kOpenForWrite, pLayer->isWriteEnabled());
      EXPECT_TRUE(pLayer->isReadEnabled());
      EXPECT_TRUE(c.frozen ? pLayer->isFrozen() : pLayer->isOff());
    }
    EXPECT_TRUE(state());
    m_pDb->undo();
    EXPECT_FALSE(state());
  }
}

namespace
{
struct DashValues
{
  double length, shapeScale, rotation;
  bool absolute;
  OdUInt16 shapeNumber;
  double offsetX, offsetY;
  const wchar_t* text;
};
}  // namespace

// The layer's linetype pattern, unscaled, with the ByLayer and ByBlock bits
// of the description left as they were; a continuous linetype has no dashes.
TEST_F(BasePEImplTest, LayerLinetypeFillsThePattern)
{
  // A plain dash, a text and a shape.
  const DashValues kDashes[] = {{0.5, 0.0, 0.0, false, 0, 0.0, 0.0, L""},
                                {-0.25, 2.0, 0.75, true, 0, 0.1, -0.2, L"GAS"},
                                {-0.125, 0.5, 0.0, false, 3, 0.0, 0.3, L""}};
  const int kCount = 3;
  OdDbLinetypeTableRecordPtr pLinetype = OdDbLinetypeTableRecord::createObject();
  pLinetype->setNumDashes(kCount);
  for (int i = 0; i < kCount; ++i)
  {
    const DashValues& d = kDashes[i];
    pLinetype->setDashLengthAt(i, d.length);
    pLinetype->setShapeScaleAt(i, d.shapeScale);
    pLinetype->setShapeRotationAt(i, d.rotation);
    pLinetype->setRotationAbsoluteAt(i, d.absolute);
    if (d.shapeNumber) pLinetype->setShapeNumberAt(i, d.shapeNumber);
    if (*d.text) pLinetype->setTextAt(i, OdString(d.text));
    pLinetype->setShapeOffsetAt(i, OdGeVector2d(d.offsetX, d.offsetY));
    pLinetype->setShapeStyleAt(i, m_pDb->firstTextStyleId());
  }
  pLinetype->setPatternLength(0.875);
  const OdDbObjectId dashedId = addRecord(m_pDb->getLinetypeTableId(), pLinetype, L"GasLine");
  pLinetype.release();

  const OdDbObjectId layerId = addLayer(L"Gas");
  {
    OdDbLayerTableRecordPtr pLayer = layerId.openObject(kOpenForWrite);
    pLayer->setLinetypeObjectId(dashedId);
  }
  OdDbLayerTableRecordPtr pLayer = layerId.openObject();
  OdDbBaseLayerPEPtr pPE = extensionOf<OdDbBaseLayerPE>(pLayer.get());
  OdGiLinetype description;
  description.m_linetypeFlags = 1 | OdGiLinetype::kPatternLengthValid;
  ASSERT_TRUE(pPE->layerLinetype(pLayer.get(), description));
  EXPECT_EQ(1, description.m_linetypeFlags);
  EXPECT_EQ(0.875, description.m_patternLength);
  ASSERT_EQ(OdUInt32(kCount), description.m_dashes.size());
  for (int i = 0; i < kCount; ++i)
  {
    const DashValues& d = kDashes[i];
    const OdGiLinetypeDashData& dash = description.m_dashes[i];
    EXPECT_EQ(d.length, dash.length);
    EXPECT_EQ(d.shapeScale, dash.shapeScale);
    EXPECT_EQ(d.rotation, dash.shapeRotation);
    EXPECT_EQ(d.absolute ? 1 : 0, dash.flags);
    EXPECT_EQ(d.shapeNumber, dash.shapeNumber);
    EXPECT_EQ(d.offsetX, dash.shapeOffset.x);
    EXPECT_EQ(d.offsetY, dash.shapeOffset.y);
    EXPECT_EQ(std::wstring(d.text), text(dash.text));
    EXPECT_EQ(m_pDb->firstTextStyleId(), dash.styleId);
  }

  // Layer "0" draws Continuous: no dashes, length 0, bit 1 kept.
  OdDbLayerTableRecordPtr pZero = m_pDb->getLayerZeroId().openObject();
  description.m_linetypeFlags = 2 | OdGiLinetype::kPatternLengthValid;
  ASSERT_TRUE(pPE->layerLinetype(pZero.get(), description));
  EXPECT_EQ(2, description.m_linetypeFlags);
  EXPECT_EQ(0.0, description.m_patternLength);
  EXPECT_TRUE(description.m_dashes.isEmpty());
}

// A linetype that does not open empties the pattern and answers false; an
// object of another class in its place throws.
TEST_F(BasePEImplTest, LayerLinetypeThatDoesNotOpen)
{
  OdDbXrecordPtr pXrecord = OdDbXrecord::createObject();
  const OdDbObjectId xrecordId = m_pDb->addObject(pXrecord);
  pXrecord.release();
  const OdDbObjectId layerId = addLayer(L"L");
  const auto linetypeOf = [&](const OdDbObjectId& linetypeId, OdGiLinetype& description)
  {
    {
      OdDbLayerTableRecordPtr pLayer = layerId.openObject(kOpenForWrite);
      pLayer->setLinetypeObjectId(linetypeId);
    }
    OdDbLayerTableRecordPtr pLayer = layerId.openObject();
    return extensionOf<OdDbBaseLayerPE>(pLayer.get())->layerLinetype(pLayer.get(), description);
  };
  OdGiLinetype description;
  description.m_linetypeFlags = 3 | OdGiLinetype::kPatternLengthValid;
  description.m_patternLength = 4.0;
  description.m_dashes.resize(3);
  EXPECT_THROW(linetypeOf(xrecordId, description), OdError_NotThatKindOfClass);

  xrecordId.openObject(kOpenForWrite)->erase();
  EXPECT_FALSE(linetypeOf(xrecordId, description));
  EXPECT_EQ(3, description.m_linetypeFlags);
  EXPECT_EQ(0.0, description.m_patternLength);
  EXPECT_TRUE(description.m_dashes.isEmpty());
}

// Visual styles and materials -------------------------------------------

TEST_F(BasePEImplTest, VisualStyleNameIsItsKeyInTheDictionary)
{
  const OdDbObjectId dictionaryId = m_pDb->getVisualStyleDictionaryId(true);
  OdDbVisualStylePtr pStyle = OdDbVisualStyle::createObject();
  pStyle->setType(3);
  {
    OdDbDictionaryPtr pDictionary = dictionaryId.openObject(kOpenForWrite);
    pDictionary->setAt(OdString(L"Sketchy"), pStyle);
  }
  pStyle->downgradeOpen();
  OdDbBaseVisualStylePEPtr pPE = extensionOf<OdDbBaseVisualStylePE>(pStyle.get());
  ASSERT_FALSE(pPE.isNull());
  EXPECT_EQ(L"Sketchy", text(pPE->name(pStyle.get())));
  EXPECT_EQ(3, pPE->visualStyleType(pStyle.get()));
  EXPECT_TRUE(pPE->name(nullptr).isEmpty());
  EXPECT_EQ(0, pPE->visualStyleType(nullptr));

  // A style without an owner, in the database or not.
  OdDbVisualStylePtr pLoose = OdDbVisualStyle::createObject();
  EXPECT_EQ(eInvalidOwnerObject, errorCode([&] { pPE->name(pLoose.get()); }));
  m_pDb->addObject(pLoose);
  EXPECT_EQ(eInvalidOwnerObject, errorCode([&] { pPE->name(pLoose.get()); }));
  OdDbObjectPtr pModel = m_pDb->getModelSpaceId().openObject();
  EXPECT_THROW(pPE->visualStyleType(pModel.get()), OdError_NotThatKindOfClass);
}

// The three standard materials answer true, any other material and one
// outside a database false.
TEST_F(BasePEImplTest, StandardMaterials)
{
  const OdDbObjectId dictionaryId = m_pDb->getMaterialDictionaryId(true);
  OdDbMaterialPtr pSteel = OdDbMaterial::createObject();
  {
    OdDbDictionaryPtr pDictionary = dictionaryId.openObject(kOpenForWrite);
    pDictionary->setAt(OdString(L"Steel"), pSteel);
  }
  pSteel->downgradeOpen();
  struct Case
  {
    const wchar_t* name;
    bool standard;
  };
  const Case kCases[] = {
      {L"Global", true}, {L"ByLayer", true}, {L"ByBlock", true}, {L"Steel", false}};
  for (const Case& c : kCases)
  {
    OdDbMaterialPtr pMaterial = entry(dictionaryId, c.name).openObjectOrThrow();
    OdDbBaseMaterialPEPtr pPE = extensionOf<OdDbBaseMaterialPE>(pMaterial.get());
    ASSERT_FALSE(pPE.isNull());
    EXPECT_EQ(std::wstring(c.name), text(pPE->name(pMaterial.get())));
    EXPECT_EQ(c.standard, pPE->isStandardMaterial(pMaterial.get())) << text(c.name);
  }
  OdDbBaseMaterialPEPtr pPE = extensionOf<OdDbBaseMaterialPE>(pSteel.get());
  OdDbMaterialPtr pLoose = OdDbMaterial::createObject();
  EXPECT_FALSE(pPE->isStandardMaterial(pLoose.get()));
  EXPECT_FALSE(pPE->isStandardMaterial(nullptr));
  EXPECT_TRUE(pPE->name(nullptr).isEmpty());
}

// Blocks ------------------------------------------------------------------

TEST_F(BasePEImplTest, BlockQueries)
{
  const OdDbObjectId blockId = addBlock(L"Door");
  OdDbBlockTableRecordPtr pBlock = blockId.openObject();
  OdDbBaseBlockPEPtr pPE = extensionOf<OdDbBaseBlockPE>(pBlock.get());
  ASSERT_FALSE(pPE.isNull());
  EXPECT_FALSE(pPE->hasRegisteredReferences(pBlock.get()));
  EXPECT_FALSE(pPE->isExternalReference(pBlock.get()));
  EXPECT_EQ(nullptr, pPE->xrefDatabase(pBlock.get()));
  // An ordinary block belongs to no layout.
  EXPECT_EQ(nullptr, pPE->layoutId(pBlock.get()));

  // A reference registering itself sets the flag; the xref flag; a layout.
  const OdDbObjectId layoutId = addLayer(L"StandsForALayout");
  oddbAddReferenceIdToBlock(blockId, layoutId);
  pBlock->upgradeOpen();
  OdDbBlockTableRecordImpl::getImpl(pBlock.get())
      ->setRecordFlag(OdDbBlockTableRecordImpl::kFromXref, true);
  pBlock->setLayoutId(layoutId);
  pBlock->downgradeOpen();
  EXPECT_TRUE(pPE->hasRegisteredReferences(pBlock.get()));
  EXPECT_TRUE(pPE->isExternalReference(pBlock.get()));
  EXPECT_EQ(static_cast<OdDbStub*>(layoutId), pPE->layoutId(pBlock.get()));

  // Null answers false to the reference flag only; another class throws.
  EXPECT_FALSE(pPE->hasRegisteredReferences(nullptr));
  EXPECT_EQ(eNullObjectPointer, errorCode([&] { pPE->isExternalReference(nullptr); }));
  EXPECT_EQ(eNullObjectPointer, errorCode([&] { pPE->layoutId(nullptr); }));
  EXPECT_EQ(eNullObjectPointer, errorCode([&] { pPE->xrefDatabase(nullptr); }));
  OdDbObjectPtr pLayer = layoutId.openObject();
  EXPECT_THROW(pPE->hasRegisteredReferences(pLayer.get()), OdError_NotThatKindOfClass);
}

// Draw order and long transactions --------------------------------------

// The draw-order table of a block answers that block, the same again.
TEST_F(BasePEImplTest, SortedBlockOfADrawOrderTable)
{
  OdDbObjectId tableId;
  {
    OdDbBlockTableRecordPtr pModel = m_pDb->getModelSpaceId().openObject(kOpenForWrite);
    tableId = pModel->getSortentsTable(true)->objectId();
  }
  OdDbSortentsTablePtr pTable = tableId.openObject();
  OdDbBaseSortEntsPEPtr pPE = extensionOf<OdDbBaseSortEntsPE>(pTable.get());
  ASSERT_FALSE(pPE.isNull());
  EXPECT_EQ(static_cast<OdDbStub*>(m_pDb->getModelSpaceId()), pPE->sortedBlockId(pTable.get()));
  EXPECT_EQ(static_cast<OdDbStub*>(m_pDb->getModelSpaceId()), pPE->sortedBlockId(pTable.get()));
  EXPECT_EQ(eNullObjectPointer, errorCode([&] { pPE->sortedBlockId(nullptr); }));
  OdDbObjectPtr pModel = m_pDb->getModelSpaceId().openObject();
  EXPECT_THROW(pPE->sortedBlockId(pModel.get()), OdError_NotThatKindOfClass);
}

// The destination block, the database and the work set: removed entries are
// not in it unless the iterator is asked for them.
TEST_F(BasePEImplTest, LongTransactionWorkSet)
{
  const OdDbObjectId destination = addBlock(L"Edit");
  const OdDbObjectId member = addLayer(L"Member");
  const OdDbObjectId removed = addLayer(L"Removed");
  const OdDbObjectId outsider = addLayer(L"Outsider");
  OdDbLongTransactionPtr pTransaction = OdDbLongTransaction::createObject();
  m_pDb->addObject(pTransaction);
  pTransaction->setCheckOutState(OdDbLongTransaction::kSameDb, m_pDb->getModelSpaceId(),
                                 destination, nullptr);
  pTransaction->setWorkSetFlags(member, OdDbLongTransaction::kMember);
  pTransaction->setWorkSetFlags(removed,
                                OdDbLongTransaction::kMember | OdDbLongTransaction::kRemoved);
  pTransaction->downgradeOpen();

  OdDbBaseLongTransactionPEPtr pPE = extensionOf<OdDbBaseLongTransactionPE>(pTransaction.get());
  ASSERT_FALSE(pPE.isNull());
  EXPECT_EQ(static_cast<OdDbStub*>(destination), pPE->destinationBlockId(pTransaction.get()));
  EXPECT_EQ(static_cast<OdRxObject*>(m_pDb.get()), pPE->transactionDatabase(pTransaction.get()));
  EXPECT_TRUE(pPE->isInWorkSet(pTransaction.get(), member));
  EXPECT_FALSE(pPE->isInWorkSet(pTransaction.get(), removed));
  EXPECT_FALSE(pPE->isInWorkSet(pTransaction.get(), outsider));

  const auto walk = [&](bool incRemoved)
  {
    std::vector<OdDbObjectId> seen;
    OdRxIteratorPtr pIter = pPE->newWorkSetIterator(pTransaction.get(), incRemoved, false);
    for (; !pIter->done(); pIter->next())
    {
      OdDbObjectPtr pObject = pIter->object();
      seen.push_back(pObject.isNull() ? OdDbObjectId() : pObject->objectId());
    }
    EXPECT_FALSE(pIter->next());
    return seen;
  };
  EXPECT_EQ((std::vector<OdDbObjectId>{member}), walk(false));
  std::vector<OdDbObjectId> all = walk(true);
  std::sort(all.begin(), all.end());
  std::vector<OdDbObjectId> expected{member, removed};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(expected, all);

  EXPECT_EQ(eNullObjectPointer, errorCode([&] { pPE->destinationBlockId(nullptr); }));
  OdDbObjectPtr pLayer = member.openObject();
  EXPECT_THROW(pPE->isInWorkSet(pLayer.get(), member), OdError_NotThatKindOfClass);
}

// Block references, hatches and layouts ------------------------------------

// Until their classes exist no object is a block reference, hatch or layout:
// null has the answers the interfaces give it and the class tests answer
// false; every read of another object throws OdError_NotThatKindOfClass.
TEST_F(BasePEImplTest, InterfacesOfClassesStillToCome)
{
  OdStaticRxObject<OdDbBaseBlockRefPEImpl> blockRef;
  OdStaticRxObject<OdDbBaseHatchPEImpl> hatch;
  OdStaticRxObject<OdDbBaseLayoutPEImpl> layout;
  OdDbObjectPtr pLayer = m_pDb->getLayerZeroId().openObject();
  const OdRxObject* pOther = pLayer.get();

  EXPECT_TRUE(blockRef.isBlockReference(pOther));
  for (const OdRxObject* pObject : {static_cast<const OdRxObject*>(nullptr), pOther})
  {
    EXPECT_FALSE(blockRef.isAttribute(pObject));
    EXPECT_FALSE(blockRef.isMInsert(pObject));
    EXPECT_FALSE(blockRef.isPlainBlockReference(pObject));
  }
  EXPECT_EQ(eNullObjectPointer, errorCode([&] { blockRef.blockId(nullptr); }));
  EXPECT_THROW(blockRef.blockId(pOther), OdError_NotThatKindOfClass);
  EXPECT_THROW(blockRef.newAttributeIterator(pOther, true), OdError_NotThatKindOfClass);

  OdArray<OdGeCurve2d*> edges;
  OdGePoint2dArray vertices;
  OdGeDoubleArray bulges;
  EXPECT_EQ(0, hatch.loopCount(nullptr));
  EXPECT_EQ(0u, hatch.loopType(nullptr, 5));
  EXPECT_NO_THROW(hatch.loopEdges(nullptr, 0, edges));
  EXPECT_NO_THROW(hatch.loopPolyline(nullptr, 0, vertices, bulges));
  EXPECT_EQ(0, hatch.hatchStyle(nullptr));
  EXPECT_FALSE(hatch.isGradient(nullptr));
  EXPECT_FALSE(hatch.isSolidFill(nullptr));
  EXPECT_FALSE(hatch.isHatch(nullptr));
  EXPECT_THROW(hatch.isHatch(pOther), OdError_NotThatKindOfClass);
  EXPECT_THROW(hatch.loopCount(pOther), OdError_NotThatKindOfClass);
  EXPECT_THROW(hatch.loopEdges(pOther, 0, edges), OdError_NotThatKindOfClass);

  EXPECT_EQ(eNullObjectPointer, errorCode([&] { layout.layoutName(nullptr); }));
  EXPECT_THROW(layout.layoutName(pOther), OdError_NotThatKindOfClass);
  EXPECT_THROW(layout.isModelLayout(pOther), OdError_NotThatKindOfClass);
  OdGePoint3d min, max;
  EXPECT_THROW(layout.layoutExtents(pOther, min, max), OdError_NotThatKindOfClass);
}

// The model layout shows the database's EXTMIN and EXTMAX (invalid while they
// were never computed); any other layout its own extents.
TEST_F(BasePEImplTest, LayoutExtentsRule)
{
  const OdDbObjectId model = m_pDb->getModelSpaceId();
  const OdDbObjectId paper = m_pDb->getPaperSpaceId();
  const OdGePoint3d ownMin(1, 2, 0), ownMax(5, 6, 0);
  OdGePoint3d min, max;
  EXPECT_TRUE(OdDbBaseLayoutPEImpl::isModelSpaceBlock(m_pDb.get(), model));
  EXPECT_FALSE(OdDbBaseLayoutPEImpl::isModelSpaceBlock(m_pDb.get(), paper));
  EXPECT_FALSE(OdDbBaseLayoutPEImpl::isModelSpaceBlock(nullptr, model));

  // A new drawing's extents were never computed: EXTMIN lies above EXTMAX.
  EXPECT_FALSE(OdDbBaseLayoutPEImpl::extentsOf(m_pDb.get(), model, ownMin, ownMax, min, max));
  EXPECT_EQ(m_pDb->getEXTMIN(), min);
  EXPECT_EQ(m_pDb->getEXTMAX(), max);
  m_pDb->setEXTMIN(OdGePoint3d(-1, -1, -1));
  m_pDb->setEXTMAX(OdGePoint3d(1, 1, 1));
  EXPECT_TRUE(OdDbBaseLayoutPEImpl::extentsOf(m_pDb.get(), model, ownMin, ownMax, min, max));
  EXPECT_EQ(OdGePoint3d(1, 1, 1), max);

  EXPECT_TRUE(OdDbBaseLayoutPEImpl::extentsOf(m_pDb.get(), paper, ownMin, ownMax, min, max));
  EXPECT_EQ(ownMin, min);
  EXPECT_EQ(ownMax, max);
  // A box turned inside out is not valid.
  EXPECT_FALSE(OdDbBaseLayoutPEImpl::extentsOf(nullptr, model, ownMax, ownMin, min, max));
}
