// Symbol table records cloned into another drawing's table: the names they take and the
// duplicate-record rules, and what block and layer records add to them.
#include <gtest/gtest.h>

#include <vector>

#include "../StreamClassesTestSupport.h"
#include "../../runtime/RuntimeTestSupport.h"
#include "DbCloneOperations.h"
#include "DbStreamClassesHook.h"
#include "DwgStreamClasses.h"
#include "OdDbBlockTable.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbHostAppServices.h"
#include "OdDbIdMappingImpl.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableRecord.h"
#include "OdDbSymbolTableRecordImpl.h"
#include "OdDwgModule.h"
#include "OdError.h"
#include "OdRxDynamicLinker.h"
#include "OdStaticRxObject.h"
#include "RxObjectImpl.h"

namespace symbol_table_clone_test
{
using dbservices::DwgModuleFixture;

// Host services that note the warnings they get.
class Services : public OdDbHostAppServices
{
 public:
  OdHatchPatternManager* patternManager() override { return nullptr; }
  using OdDbHostAppServices::warning;
  void warning(OdResult code, const OdDbObjectId& id) override { warnings.push_back({code, id}); }
  struct Warning
  {
    OdResult code;
    OdDbObjectId id;
  };
  std::vector<Warning> warnings;
};

class SymbolTableCloneTest : public DwgModuleFixture
{
 protected:
  void SetUp() override
  {
    DwgModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    m_pSource = m_host.createDatabase(true, 0);
    m_pDestination = m_host.createDatabase(true, 0);
  }
  void TearDown() override
  {
    m_pSource.release();
    m_pDestination.release();
    DwgModuleFixture::TearDown();
  }

  // A block named "XREF" in the destination's block table, closed.
  OdDbObjectId addXrefBlock()
  {
    OdDbBlockTablePtr pBlocks = m_pDestination->getBlockTableId().openObjectOrThrow(kOpenForWrite);
    OdDbBlockTableRecordPtr pXref = OdDbBlockTableRecord::createObject();
    pXref->setName(OdString(L"XREF"));
    const OdDbObjectId xrefId = pBlocks->add(pXref);
    pXref.release();
    pBlocks.release();
    return xrefId;
  }
  OdSmartPtr<OdDbIdMappingImpl> mapping(OdInt32 context, OdInt32 mode)
  {
    return OdSmartPtr<OdDbIdMappingImpl>(
        new OdRxObjectImpl<OdDbIdMappingImpl>(context, mode, false, m_pSource.get(), m_pDestination.get()),
        kOdRxObjAttach);
  }
  static OdDbObjectId add(const OdDbObjectId& tableId, OdRxClass* pClass, const wchar_t* name)
  {
    OdDbSymbolTablePtr pTable = tableId.openObjectOrThrow(kOpenForWrite);
    OdDbSymbolTableRecordPtr pRecord = pClass->create();
    pRecord->setName(OdString(name));
    return pTable->add(pRecord);
  }
  // A clone of the class in the destination, not owned yet, with the name.
  OdDbSymbolTableRecordPtr newClone(OdRxClass* pClass, const wchar_t* name)
  {
    OdDbSymbolTableRecordPtr pClone = pClass->create();
    pClone->setName(OdString(name));
    m_pDestination->addObject(pClone);
    return pClone;
  }
  // Appends the clone to the table; the pair comes back as the step left it.
  static OdDbIdPair append(OdDbSymbolTableRecord* pClone, const OdDbObjectId& tableId,
                           const OdDbObjectId& sourceId, OdDbIdMapping& map)
  {
    OdDbIdPair pair(sourceId, pClone->objectId(), true, true, false);
    OdDbObjectPtr pTable = tableId.openObjectOrThrow(kOpenForWrite);
    pClone->appendToOwner(pair, pTable, map);
    return pair;
  }
  static OdString nameOf(const OdDbObjectId& id)
  {
    OdDbSymbolTableRecordPtr pRecord = id.openObjectOrThrow(kOpenForRead, true);
    return pRecord->name();
  }
  static OdDbObjectId recordOf(const OdDbObjectId& tableId, const wchar_t* name)
  {
    OdDbSymbolTablePtr pTable = tableId.openObjectOrThrow();
    return pTable->getRecordId(OdString(name));
  }

  OdStaticRxObject<Services> m_host;
  OdDbDatabasePtr m_pSource, m_pDestination;
};

TEST_F(SymbolTableCloneTest, DuplicateRecordModesDecideWhoKeepsTheName)
{
  struct Case
  {
    const char* name;
    OdInt32 mode;
    const wchar_t* cloneName;
    bool cloneInTable;       // under its own id
    const wchar_t* nameAfter;
    bool pairToExisting;     // the pair names the record the table held before
    bool pairCloned;
  };
  const Case kCases[] = {
      {"free name", 1, L"APP_NEW", true, L"APP_NEW", false, true},
      {"taken, kept", 1, L"APP_TAKEN", false, L"APP_TAKEN", true, false},
      {"taken, replaced", 2, L"APP_TAKEN", false, L"APP_TAKEN", true, true},
      {"taken, numbered", 4, L"APP_TAKEN", true, L"$1$APP_TAKEN", false, true},
      {"decorations stripped", 5, L"$0$XREF|APP_NEW", true, L"APP_NEW", false, true},
  };
  const OdDbObjectId tableId = m_pDestination->getRegAppTableId();
  const OdDbObjectId sourceId = add(m_pSource->getRegAppTableId(),
                                    OdDbRegAppTableRecord::classDesc(), L"APP_SOURCE");
  for (const Case& c : kCases)
  {
    SCOPED_TRACE(c.name);
    const OdDbObjectId existing =
        add(tableId, OdDbRegAppTableRecord::classDesc(), L"APP_TAKEN");
    add(tableId, OdDbRegAppTableRecord::classDesc(), L"$0$APP_TAKEN");
    OdDbSymbolTableRecordPtr pClone = newClone(OdDbRegAppTableRecord::classDesc(), c.cloneName);
    const OdDbObjectId cloneId = pClone->objectId();
    OdSmartPtr<OdDbIdMappingImpl> pMap = mapping(8, c.mode);
    const OdDbIdPair pair = append(pClone, tableId, sourceId, *pMap);

    EXPECT_EQ(c.pairCloned, pair.isCloned());
    EXPECT_EQ(c.pairToExisting ? existing : cloneId, pair.value());
    EXPECT_EQ(c.nameAfter, text(pClone->name()));
    const OdDbObjectId held = recordOf(tableId, c.nameAfter);
    if (c.mode == 2)
    {
      // The clone took the existing record's id and so its place.
      EXPECT_EQ(existing, pClone->objectId());
      EXPECT_EQ(held, pClone->objectId());
      EXPECT_EQ(tableId, pClone->ownerId());
    }
    else
    {
      EXPECT_EQ(c.cloneInTable, held == cloneId);
      EXPECT_EQ(c.cloneInTable ? tableId : m_pDestination->objectId(), pClone->ownerId());
    }
    // Clean slate for the next case.
    pClone.release();
    for (const wchar_t* name : {L"APP_TAKEN", L"$0$APP_TAKEN", L"$1$APP_TAKEN", L"APP_NEW"})
    {
      const OdDbObjectId id = recordOf(tableId, name);
      if (!id.isNull()) OdDbObjectPtr(id.openObject(kOpenForWrite))->erase();
    }
  }
}

TEST_F(SymbolTableCloneTest, ADeepCloneAddsTheRecordToTheDestinationTable)
{
  const OdDbObjectId sourceId =
      add(m_pSource->getRegAppTableId(), OdDbRegAppTableRecord::classDesc(), L"APP_CLONED");
  const OdDbObjectId tableId = m_pDestination->getRegAppTableId();
  OdSmartPtr<OdDbIdMappingImpl> pMap = mapping(8, 1);
  oddbDeepCloneList(&sourceId, &sourceId + 1, tableId, *pMap);
  oddbTranslateCloneIds(*pMap);
  OdDbIdPair pair(sourceId);
  ASSERT_TRUE(pMap->lookup(pair));
  EXPECT_TRUE(pair.isCloned());
  EXPECT_EQ(m_pDestination.get(), pair.value().database());
  EXPECT_EQ(pair.value(), recordOf(tableId, L"APP_CLONED"));
  EXPECT_EQ(tableId, pair.value().openObject()->ownerId());
}

TEST_F(SymbolTableCloneTest, XrefContextsNameTheCloneAfterTheXrefBlock)
{
  const OdDbObjectId xrefId = addXrefBlock();
  const OdDbObjectId tableId = m_pDestination->getRegAppTableId();
  const OdDbObjectId sourceId = add(m_pSource->getRegAppTableId(),
                                    OdDbRegAppTableRecord::classDesc(), L"LAYER1");
  add(tableId, OdDbRegAppTableRecord::classDesc(), L"XREF$0$LAYER1");

  struct Case
  {
    OdInt32 context;
    OdInt32 mode;
    const wchar_t* nameAfter;
    bool inTable;
    bool dependent;
  };
  const Case kCases[] = {
      {4, 1, L"XREF|LAYER1", true, true},    // xref load: dependent, block|name
      {3, 3, L"XREF$1$LAYER1", true, false},  // bind: the first free number
      {3, 5, L"XREF$0$LAYER1", false, false},  // bind keeps its form; the taken name is kept
      {9, 1, L"LAYER1", true, false},         // added as it is
      {8, 1, L"LAYER1", false, false},        // any other context leaves it
  };
  for (const Case& c : kCases)
  {
    SCOPED_TRACE(c.context);
    OdDbSymbolTableRecordPtr pClone = newClone(OdDbRegAppTableRecord::classDesc(), L"LAYER1");
    OdSmartPtr<OdDbIdMappingImpl> pMap = mapping(c.context, c.mode);
    pMap->setBoundBlockId(xrefId);
    append(pClone, tableId, sourceId, *pMap);
    EXPECT_EQ(c.nameAfter, text(pClone->name()));
    EXPECT_EQ(c.inTable, recordOf(tableId, c.nameAfter) == pClone->objectId());
    EXPECT_EQ(c.dependent, pClone->isDependent());
    // A dependent record added to the table is resolved.
    EXPECT_EQ(c.dependent, pClone->isResolved());
    if (c.inTable) pClone->erase();
  }
}

TEST_F(SymbolTableCloneTest, RecordsTheTableCannotTakeAreReportedToTheSource)
{
  const OdDbObjectId tableId = m_pDestination->getRegAppTableId();
  const OdDbObjectId sourceId = add(m_pSource->getRegAppTableId(),
                                    OdDbRegAppTableRecord::classDesc(), L"APP_SOURCE");
  OdSmartPtr<OdDbIdMappingImpl> pMap = mapping(8, 1);

  // A layer offered to the table of registered applications maps to nothing.
  OdDbSymbolTableRecordPtr pLayer = newClone(OdDbLayerTableRecord::classDesc(), L"WALLS");
  OdDbIdPair pair = append(pLayer, tableId, sourceId, *pMap);
  EXPECT_TRUE(pair.value().isNull());
  EXPECT_FALSE(pair.isCloned());
  EXPECT_EQ(m_pDestination->objectId(), pLayer->ownerId());
  ASSERT_EQ(1u, m_host.warnings.size());
  EXPECT_EQ(eNotThatKindOfClass, m_host.warnings[0].code);
  EXPECT_EQ(sourceId, m_host.warnings[0].id);

  // A clone without a name gets a made-up one and is added.
  OdDbSymbolTableRecordPtr pNameless = newClone(OdDbRegAppTableRecord::classDesc(), L"");
  pair = append(pNameless, tableId, sourceId, *pMap);
  ASSERT_EQ(2u, m_host.warnings.size());
  EXPECT_EQ(eEmptyRecordName, m_host.warnings[1].code);
  EXPECT_TRUE(pair.isCloned());
  const OdString made = pNameless->name();
  // The host's generated-name text, "_" and the clone's handle.
  const OdString handle = OdString(L"_(") + pNameless->objectId().getHandle().toString() + L")";
  ASSERT_GT(made.getLength(), handle.getLength());
  EXPECT_EQ(text(handle), text(made.right(handle.getLength())));
  EXPECT_EQ(pNameless->objectId(), recordOf(tableId, made.c_str()));

  // Another owner than a table takes the object step.
  OdDbSymbolTableRecordPtr pStray = newClone(OdDbRegAppTableRecord::classDesc(), L"STRAY");
  OdDbIdPair strayPair(sourceId, pStray->objectId(), true);
  EXPECT_EQ(eInvalidOwnerObject, errorCode([&] { pStray->appendToOwner(strayPair, nullptr, *pMap); }));
}

TEST_F(SymbolTableCloneTest, ClonedXrefBlocksAreListedWithTheXrefBlock)
{
  const OdDbObjectId xrefId = addXrefBlock();
  const OdDbObjectId sourceId = m_pSource->getBlockTableId();

  // A nested xref block cloned under the xref is listed with it.
  OdDbSymbolTableRecordPtr pNested = newClone(OdDbBlockTableRecord::classDesc(), L"NESTED");
  OdDbSymbolTableRecordImpl::getImpl(pNested)->setFlags(0x4);
  OdSmartPtr<OdDbIdMappingImpl> pMap = mapping(4, 1);
  pMap->setBoundBlockId(xrefId);
  append(pNested, m_pDestination->getBlockTableId(), sourceId, *pMap);
  EXPECT_EQ(L"XREF|NESTED", text(pNested->name()));
  OdDbObjectIdArray secondary;
  OdDbBlockTableRecordPtr(xrefId.openObject())->getSecondaryReferenceIds(secondary);
  ASSERT_EQ(1u, secondary.size());
  EXPECT_EQ(pNested->objectId(), secondary[0]);

  // A plain block is not listed; a mapping whose xref is no block throws.
  OdDbSymbolTableRecordPtr pPlain = newClone(OdDbBlockTableRecord::classDesc(), L"PLAIN");
  append(pPlain, m_pDestination->getBlockTableId(), sourceId, *pMap);
  OdDbBlockTableRecordPtr(xrefId.openObject())->getSecondaryReferenceIds(secondary);
  EXPECT_EQ(1u, secondary.size());
  OdDbSymbolTableRecordPtr pOther = newClone(OdDbBlockTableRecord::classDesc(), L"OTHER");
  OdDbSymbolTableRecordImpl::getImpl(pOther)->setFlags(0x8);
  pMap->setBoundBlockId(m_pDestination->getRegAppTableId());
  EXPECT_EQ(eNotThatKindOfClass,
            errorCode([&] { append(pOther, m_pDestination->getBlockTableId(), sourceId, *pMap); }));
}

TEST_F(SymbolTableCloneTest, LayersOfAnXrefFollowTheDestinationsVisretain)
{
  const OdDbObjectId xrefId = addXrefBlock();
  const OdDbObjectId tableId = m_pDestination->getLayerTableId();
  const OdDbObjectId sourceId =
      add(m_pSource->getLayerTableId(), OdDbLayerTableRecord::classDesc(), L"WALLS");
  for (const bool visretain : {true, false})
  {
    SCOPED_TRACE(visretain);
    OdDbDatabaseImpl::getImpl(m_pDestination)->m_VISRETAIN = visretain;
    const OdDbObjectId existing = add(tableId, OdDbLayerTableRecord::classDesc(), L"XREF|WALLS");
    OdDbSymbolTableRecordPtr pClone = newClone(OdDbLayerTableRecord::classDesc(), L"WALLS");
    OdSmartPtr<OdDbIdMappingImpl> pMap = mapping(4, 4);  // the layer's rule wins for the step
    pMap->setBoundBlockId(xrefId);
    const OdDbIdPair pair = append(pClone, tableId, sourceId, *pMap);
    EXPECT_EQ(existing, pair.value());
    EXPECT_EQ(!visretain, pClone->objectId() == existing);  // replaced when VISRETAIN is off
    EXPECT_EQ(4, pMap->duplicateRecordMode());
    // The record the pair names depends on the xref, and is resolved.
    OdDbLayerTableRecordPtr pMapped = pair.value().openObject();
    EXPECT_EQ(!visretain, pMapped->isResolved());
    pMapped.release();
    OdDbObjectPtr(recordOf(tableId, L"XREF|WALLS").openObject(kOpenForWrite))->erase();
  }
}
}  // namespace symbol_table_clone_test
