// Filters, indexes, layer filters and spatial indexes: management in extension dictionaries, time
// stamps and filing.
#include "FiltersTestSupport.h"
#include "OdDbBlockChangeIteratorImpl.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionaryIterator.h"
#include "OdDbGroup.h"
#include "OdDbIdBuffer.h"
#include "OdDbIdBufferIterator.h"
#include "OdDbIndex.h"
#include "OdDbIndexUpdateRecord.h"
#include "OdDbLayerFilter.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbSpatialFilter.h"
#include "OdDbSpatialIndex.h"
#include "OdDbSymbolTableIterator.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdError_WithId.h"
#include "RxDefineMembers.h"
#include "ScriptDwgFiler.h"

namespace filter_index_test
{
// Stands in for the layer index, which is found by its class name.
class LayerIndex : public OdDbIndex
{
 public:
  ODRX_DECLARE_MEMBERS(LayerIndex);
};
OdRxObjectPtr LayerIndex::pseudoConstructor()
{
  return OdRxObjectPtr(new LayerIndex, kOdRxObjAttach);
}
ODRX_DEFINE_MEMBERS_EX(LayerIndex, OdDbIndex, L"AcDbLayerIndex", &LayerIndex::pseudoConstructor, 20,
                       0, 0, L"LAYER_INDEX", L"AutoCAD 2000", 0)

class FilterIndexTest : public FiltersTest
{
 protected:
  static void SetUpTestSuite()
  {
    registerClasses<OdDbIndex, OdDbFilter, OdDbSpatialIndex, OdDbLayerFilter, OdDbSpatialFilter,
                    OdDbSymbolTable, OdDbSymbolTableRecord, OdDbRegAppTable, OdDbRegAppTableRecord,
                    OdDbSymbolTableIterator, OdDbBlockChangeIteratorImpl, OdDbGroup,
                    OdDbGroupIterator, OdDbIdBuffer, OdDbIdBufferIterator, LayerIndex>();
  }

  // The names of the entries of a dictionary below the object's extension
  // dictionary, in the order they were added.
  std::vector<std::wstring> entryNames(const OdDbObject* pObject, const OdString& dictName)
  {
    std::vector<std::wstring> names;
    OdDbDictionaryPtr pExt = pObject->extensionDictionary().openObject();
    if (pExt.isNull()) return names;
    OdDbDictionaryPtr pDict = pExt->getAt(dictName).openObject();
    if (pDict.isNull()) return names;
    for (OdDbDictionaryIteratorPtr pIter = pDict->newIterator(1); !pIter->done(); pIter->next())
      names.push_back(text(pIter->name()));
    return names;
  }
};

TEST_F(FilterIndexTest, BlockIndexesLiveUnderAnonymousNames)
{
  OdDbXrecordPtr pBlock = add<OdDbXrecord>();
  EXPECT_EQ(0, oddbBlockIndexCount(pBlock));
  EXPECT_TRUE(oddbGetBlockIndexAt(pBlock, 0, kOpenForRead).isNull());

  OdDbIndexPtr pPlain = OdDbIndex::createObject();
  OdDbSpatialIndexPtr pSpatial = OdDbSpatialIndex::createObject();
  oddbAddBlockIndex(pBlock, pPlain);
  oddbAddBlockIndex(pBlock, pSpatial);
  EXPECT_EQ((std::vector<std::wstring>{L"*A1", L"*A2"}), entryNames(pBlock, L"ACAD_INDEX"));
  EXPECT_EQ(2, oddbBlockIndexCount(pBlock));
  const OdDbObjectId spatialId = pSpatial->objectId();
  pPlain.release();
  pSpatial.release();

  // Exact classes: the spatial index is no plain index and the other way round.
  EXPECT_EQ(spatialId,
            oddbGetBlockIndex(pBlock, OdDbSpatialIndex::classDesc(), kOpenForRead)->objectId());
  EXPECT_NE(spatialId, oddbGetBlockIndex(pBlock, OdDbIndex::classDesc(), kOpenForRead)->objectId());
  EXPECT_EQ(spatialId, oddbGetBlockIndexAt(pBlock, 1, kOpenForRead)->objectId());
  EXPECT_TRUE(oddbGetBlockIndexAt(pBlock, 2, kOpenForRead).isNull());

  oddbRemoveBlockIndex(pBlock, OdDbSpatialIndex::classDesc());
  EXPECT_TRUE(spatialId.isErased());
  EXPECT_EQ(1, oddbBlockIndexCount(pBlock));
  // The last index takes its dictionary and the empty extension dictionary along.
  const OdDbObjectId extId = pBlock->extensionDictionary();
  oddbRemoveBlockIndex(pBlock, OdDbIndex::classDesc());
  EXPECT_TRUE(extId.isErased());
  EXPECT_EQ(0, oddbBlockIndexCount(pBlock));
}

TEST_F(FilterIndexTest, BlockFiltersSpatialUnderItsOwnName)
{
  OdDbXrecordPtr pReference = add<OdDbXrecord>();
  OdDbSpatialFilterPtr pFirst = OdDbSpatialFilter::createObject();
  oddbAddBlockFilter(pReference, pFirst);
  const OdDbObjectId firstId = pFirst->objectId();
  pFirst.release();
  OdDbSpatialFilterPtr pSecond = OdDbSpatialFilter::createObject();
  oddbAddBlockFilter(pReference, pSecond);
  OdDbLayerFilterPtr pLayers = OdDbLayerFilter::createObject();
  oddbAddBlockFilter(pReference, pLayers);
  EXPECT_EQ((std::vector<std::wstring>{L"SPATIAL", L"*A1"}),
            entryNames(pReference, L"ACAD_FILTER"));
  EXPECT_TRUE(firstId.isErased());
  EXPECT_EQ(2, oddbBlockFilterCount(pReference));
  EXPECT_EQ(pLayers->objectId(),
            oddbGetBlockFilter(pReference, OdDbLayerFilter::classDesc(), kOpenForRead)->objectId());
  EXPECT_EQ(OdDbSpatialIndex::classDesc(), pSecond->queryIndexClass());
}

TEST_F(FilterIndexTest, EntriesOfAnotherClassAreRefused)
{
  OdDbXrecordPtr pBlock = add<OdDbXrecord>();
  pBlock->createExtensionDictionary();
  OdDbDictionaryPtr pExt = pBlock->extensionDictionary().openObject(kOpenForWrite);
  pExt->setAt(L"ACAD_INDEX", OdDbXrecord::createObject());
  pExt.release();
  EXPECT_THROW(oddbBlockIndexCount(pBlock), OdError_NotThatKindOfClass);

  OdDbXrecordPtr pOther = add<OdDbXrecord>();
  oddbAddBlockIndex(pOther, OdDbIndex::createObject());
  OdDbDictionaryPtr pOtherExt = pOther->extensionDictionary().openObject();
  OdDbDictionaryPtr pIndexes = pOtherExt->getAt(L"ACAD_INDEX").openObject(kOpenForWrite);
  pIndexes->setAt(L"*A", OdDbXrecord::createObject());
  pIndexes.release();
  EXPECT_THROW(oddbGetBlockIndexAt(pOther, 1, kOpenForRead), OdError_NotThatKindOfClass);
}

TEST_F(FilterIndexTest, TimeStampAgainstTDUPDATE)
{
  OdJulianDateTime update;
  update.setFields(2460000, 5000);
  m_pDb->setTDUUPDATERaw(update);
  OdJulianDateTime local = m_pDb->getTDUUPDATE();
  local.universalToLocal();

  OdDbIndexPtr pLoose = OdDbIndex::createObject();
  EXPECT_FALSE(pLoose->isUpToDate());
  EXPECT_EQ(eNotApplicable, errorCode([&] { pLoose->newIterator(nullptr); }));

  OdDbIndexPtr pIndex = add<OdDbIndex>();
  pIndex->setLastUpdatedAt(local);
  EXPECT_TRUE(pIndex->isUpToDate());
  OdJulianDateTime older = local;
  if (older.msecsPastMidnight() > 0)
    older.setMsecsPastMidnight(older.msecsPastMidnight() - 1);
  else
    older.setFields(older.julianDay() - 1, 86399999);
  pIndex->setLastUpdatedAt(older);
  EXPECT_FALSE(pIndex->isUpToDate());

  // Milliseconds beyond the day read back as its last one.
  OdJulianDateTime tooLate;
  tooLate.setFields(2460001, 90000000);
  pIndex->setLastUpdatedAt(tooLate);
  OdBinaryData data = writeStream(pIndex, OdDbFiler::kCopyFiler);
  OdDbIndexPtr pCopy = add<OdDbIndex>();
  readStream(pCopy, data, OdDbFiler::kCopyFiler);
  EXPECT_EQ(2460001u, pCopy->lastUpdatedAt().julianDay());
  EXPECT_EQ(86399999u, pCopy->lastUpdatedAt().msecsPastMidnight());

  const std::string dxf = writeDxf(pCopy);
  EXPECT_TRUE(contains(dxf, "100\r\nAcDbIndex\r\n 40\r\n2460001.99999")) << dxf;
}

TEST_F(FilterIndexTest, LayerFilterNames)
{
  OdDbLayerFilterPtr pFilter = add<OdDbLayerFilter>();
  pFilter->appendLayerName(L"A");
  pFilter->appendLayerName(L"B");
  pFilter->appendLayerName(L"A");
  pFilter->removeLayerName(L"a");
  EXPECT_EQ(3, pFilter->layerNameCount());
  pFilter->removeLayerName(L"A");
  ASSERT_EQ(2, pFilter->layerNameCount());
  EXPECT_EQ(L"B", text(pFilter->layerNameAt(0)));
  EXPECT_EQ(L"A", text(pFilter->layerNameAt(1)));
  EXPECT_THROW(pFilter->layerNameAt(2), OdError_InvalidIndex);
  EXPECT_THROW(pFilter->layerNameAt(-1), OdError_InvalidIndex);
}

TEST_F(FilterIndexTest, LayerFilterChecksTheLayerTable)
{
  // The layer table answers through the symbol table base: a table of
  // registered applications stands in for it.
  OdDbRegAppTablePtr pTable = add<OdDbRegAppTable>();
  OdDbRegAppTableRecordPtr pRecord = OdDbRegAppTableRecord::createObject();
  pRecord->setName(L"0");
  pTable->add(pRecord);
  pRecord.release();
  OdDbDatabaseImpl::getImpl(m_pDb)->m_layerTableId = pTable->objectId();
  pTable.release();

  OdDbLayerFilterPtr pFilter = add<OdDbLayerFilter>();
  EXPECT_TRUE(pFilter->allLayersExist());
  pFilter->appendLayerName(L"0");
  EXPECT_TRUE(pFilter->allLayersExist(m_pDb));
  pFilter->appendLayerName(L"Missing");
  EXPECT_FALSE(pFilter->allLayersExist());

  OdDbLayerFilterPtr pLoose = OdDbLayerFilter::createObject();
  EXPECT_FALSE(pLoose->allLayersExist());
}

TEST_F(FilterIndexTest, LayerFilterFiling)
{
  OdDbLayerFilterPtr pFilter = add<OdDbLayerFilter>();
  pFilter->appendLayerName(L"One");
  pFilter->appendLayerName(L"Two");
  for (bool bFile : {true, false})
  {
    SCOPED_TRACE(bFile);
    OdBinaryData data = bFile ? writeFile(pFilter) : writeStream(pFilter, OdDbFiler::kCopyFiler);
    OdDbLayerFilterPtr pCopy = add<OdDbLayerFilter>();
    pCopy->appendLayerName(L"Old");
    if (bFile)
      readFile(pCopy, data);
    else
      readStream(pCopy, data, OdDbFiler::kCopyFiler);
    ASSERT_EQ(2, pCopy->layerNameCount());
    EXPECT_EQ(L"Two", text(pCopy->layerNameAt(1)));
  }

  const std::string dxf = writeDxf(pFilter);
  EXPECT_TRUE(
      contains(dxf, "100\r\nAcDbFilter\r\n100\r\nAcDbLayerFilter\r\n  8\r\nOne\r\n  8\r\nTwo\r\n"))
      << dxf;

  // DXF appends and passes over other groups; the filter's own subclass may
  // carry foreign groups too.
  OdDbLayerFilterPtr pRead = add<OdDbLayerFilter>();
  pRead->appendLayerName(L"Kept");
  EXPECT_EQ(
      eOk, readDxf(pRead,
                   "  0\nLAYER_FILTER\n100\nAcDbFilter\n 62\n1\n100\nAcDbLayerFilter\n  8\nX\n 62\n"
                   "5\n  8\nY\n  0\nEOF\n"));
  ASSERT_EQ(3, pRead->layerNameCount());
  EXPECT_EQ(L"Y", text(pRead->layerNameAt(2)));
  OdDbLayerFilterPtr pBare = add<OdDbLayerFilter>();
  EXPECT_EQ(eOk, readDxf(pBare, "  0\nLAYER_FILTER\n  8\nX\n  0\nEOF\n"));
  EXPECT_EQ(0, pBare->layerNameCount());
}

TEST_F(FilterIndexTest, DamagedCountsAreReadErrors)
{
  struct Case
  {
    const char* what;
    std::deque<double> values;
  };
  // Object part (no reactors), then the class's own fields.
  const Case layerCases[] = {{"negative", {0, 0, -1}}, {"huge", {0, 0, 2147483647.0, 7}}};
  for (const Case& c : layerCases)
  {
    SCOPED_TRACE(c.what);
    OdDbLayerFilterPtr pFilter = add<OdDbLayerFilter>();
    ScriptDwgFiler filer;
    filer.values = c.values;
    EXPECT_EQ(eObjectImproperlyRead, errorCode([&] { pFilter->readDwgFields(&filer); }));
  }
  // Spatial index: the time stamp, six reals, then the byte count.
  const std::deque<double> head = {0, 0, 2460000, 0, 1, 2, 3, 4, 5, 6};
  const Case indexCases[] = {{"negative bytes", {-5}},
                             {"huge bytes", {2147483647.0, 1, 2}},
                             {"negative entries", {0, -3}},
                             {"huge entries", {0, 2147483647.0}}};
  for (const Case& c : indexCases)
  {
    SCOPED_TRACE(c.what);
    OdDbSpatialIndexPtr pIndex = add<OdDbSpatialIndex>();
    ScriptDwgFiler filer;
    filer.values = head;
    filer.values.insert(filer.values.end(), c.values.begin(), c.values.end());
    EXPECT_EQ(eObjectImproperlyRead, errorCode([&] { pIndex->readDwgFields(&filer); }));
    EXPECT_LE(filer.bytesRequested, 65535u);
  }
}

TEST_F(FilterIndexTest, SpatialIndexKeepsNullAndErasedEntriesInMemoryOnly)
{
  OdDbDictionaryPtr pOwner = add<OdDbDictionary>();
  OdDbSpatialIndexPtr pIndex = OdDbSpatialIndex::createObject();
  pOwner->setAt(L"*A", pIndex);
  const OdDbObjectId live = add<OdDbXrecord>()->objectId();
  OdDbXrecordPtr pGone = add<OdDbXrecord>();
  const OdDbObjectId gone = pGone->objectId();
  static_cast<OdDbStub*>(gone)->setFlags(OdDbStub::kErased);

  // Fill through DXF: six reals, three entries (one null), and index bytes.
  const std::string text =
      "  0\nSPATIAL_INDEX\n100\nAcDbIndex\n 40\n2460000.5\n100\nAcDbSpatialIndex\n 40\n1\n 40\n2\n"
      " 40\n3\n 40\n4\n 40\n5\n 40\n6\n 90\n3\n330\n" +
      handleOf(live) + "\n330\n0\n330\n" + handleOf(gone) +
      "\n 90\n99\n310\n0102\n310\n03\n  1\nEND ACDBSPATIALINDEX BINARY DATA\n  0\nEOF\n";
  OdDbSpatialIndexPtr pScratch = add<OdDbSpatialIndex>();
  OdDbDictionaryPtr pScratchOwner = add<OdDbDictionary>();
  pScratchOwner->setAt(L"x", pScratch);
  const OdDbObjectId scratchId = pScratch->objectId();
  EXPECT_EQ(eOk, readDxf(pScratch, text));
  // Read from DXF, the index leaves its dictionary and erases itself.
  EXPECT_TRUE(scratchId.isErased());
  EXPECT_EQ(0u, pScratchOwner->numEntries());

  // Its data travel whole through a copy filer.
  OdBinaryData copy = writeStream(pScratch, OdDbFiler::kCopyFiler);
  readStream(pIndex, copy, OdDbFiler::kCopyFiler);
  EXPECT_FALSE(pIndex->isErased());
  const std::string dxf = writeDxf(pIndex);
  EXPECT_TRUE(contains(
      dxf, " 90\r\n        3\r\n330\r\n" + handleOf(live) +
               "\r\n330\r\n0\r\n330\r\n0\r\n 90\r\n        3\r\n310\r\n010203\r\n  1\r\nEND "
               "ACDBSPATIALINDEX"))
      << dxf;

  // A file gets the live entry only; reading it back drops the index.
  OdBinaryData file;
  const OdResult writeCode = errorCode([&] { file = writeFile(pIndex); });
  ASSERT_EQ(eOk, writeCode);
  OdDbSpatialIndexPtr pLoaded = OdDbSpatialIndex::createObject();
  pOwner->setAt(L"*A", pLoaded);
  const OdDbObjectId loadedId = pLoaded->objectId();
  // The record's fields as a file loader reads them: the bits after the
  // entries are kept, and the index drops itself.
  m_controller.attachDatabase(31, m_pDb);
  OdStaticRxObject<OdDwgR21FileSplitStream> in;
  in.attachRead(&file, &m_controller);
  in.locateStreams();
  EXPECT_EQ(eObjectWasErased, pLoaded->readDwgFields(&in));
  EXPECT_TRUE(loadedId.isErased());
  EXPECT_FALSE(pOwner->hasId(loadedId));
}

TEST_F(FilterIndexTest, SpatialIndexDxfBinaryPart)
{
  OdDbSpatialIndexPtr pNew = add<OdDbSpatialIndex>();
  const std::string written = writeDxf(pNew);
  EXPECT_TRUE(contains(
      written,
      " 90\r\n        0\r\n 90\r\n        0\r\n310\r\n\r\n  1\r\nEND ACDBSPATIALINDEX BINARY "
      "DATA\r\n"))
      << written;

  const std::string head =
      "  0\nSPATIAL_INDEX\n100\nAcDbIndex\n 40\n2460000.5\n100\nAcDbSpatialIndex\n";
  const std::string reals = " 40\n1\n 40\n2\n 40\n3\n 40\n4\n 40\n5\n 40\n6\n 90\n0\n";
  struct Case
  {
    const char* what;
    std::string body;
    OdResult result;
    bool erased;
  };
  const Case cases[] = {
      {"ends after marker", "", eOk, true},
      {"ends after entities", reals, eOk, true},
      {"foreign text", reals + " 90\n1\n310\nFF\n  1\nOTHER\n", eBadDxfSequence, false},
      {"foreign group", reals + " 90\n1\n 62\n1\n", eBadDxfSequence, false},
      {"no end text", reals + " 90\n7\n310\nAB\n", eOk, true},
      {"huge entry count", " 40\n1\n 40\n2\n 40\n3\n 40\n4\n 40\n5\n 40\n6\n 90\n2147483647\n", eOk,
       true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbDictionaryPtr pOwner = add<OdDbDictionary>();
    OdDbSpatialIndexPtr pIndex = OdDbSpatialIndex::createObject();
    const OdDbObjectId id = pOwner->setAt(L"*A", pIndex);
    EXPECT_EQ(c.result, readDxf(pIndex, head + c.body + "  0\nEOF\n"));
    EXPECT_EQ(c.erased, id.isErased());
  }
}

TEST_F(FilterIndexTest, BlockChangeIteratorKeepsFlagsInStubs)
{
  OdSmartPtr<OdDbBlockChangeIteratorImpl> pChanges(new OdDbBlockChangeIteratorImpl, kOdRxObjAttach);
  OdDbBlockChangeIterator& changes = *pChanges;
  changes.start();
  EXPECT_TRUE(changes.done());

  const OdDbObjectId a = add<OdDbXrecord>()->objectId();
  const OdDbObjectId b = add<OdDbXrecord>()->objectId();
  const OdDbObjectId listed = add<OdDbXrecord>()->objectId();
  static_cast<OdDbStub*>(listed)->setFlags(OdDbStub::kInChangeList);
  changes.addId(a);
  changes.addId(b);
  changes.addId(listed);
  changes.start();
  ASSERT_FALSE(changes.done());

  // An erased id reports its "changed" bit cleared.
  OdDbStub* pA = static_cast<OdDbStub*>(a);
  pA->flags = (pA->flags & ~0xFFu) | 0x03u;
  OdDbObjectId id;
  OdUInt8 flags = 0;
  OdUInt32 data = 7;
  changes.getIdInfo(id, flags, data);
  EXPECT_EQ(a, id);
  EXPECT_EQ(0x02, flags);
  EXPECT_EQ(0u, data);

  // Data beside a redirection target: the target stays reachable.
  OdDbStub* pTarget = static_cast<OdDbStub*>(b);
  pA->setFlags(OdDbStub::kRedirect);
  oddbSetStubExtValue(pA, OdDbStub::kHasMappedId, reinterpret_cast<OdUInt64>(pTarget));
  changes.setIdInfo(0x05, 1234);
  changes.getIdInfo(id, flags, data);
  EXPECT_EQ(0x05, flags);
  EXPECT_EQ(1234u, data);
  EXPECT_EQ(pTarget, oddbRedirectionTarget(pA));
  pA->clearFlags(OdDbStub::kRedirect);

  changes.clearFlag4();
  changes.getIdInfo(id, flags, data);
  EXPECT_EQ(0x01, flags);
  changes.next();
  EXPECT_EQ(b, changes.id());
  changes.next();
  EXPECT_TRUE(changes.done());

  // Update record operations touch only tracked ids.
  OdDbIndexUpdateRecord& record = changes.updateRecord();
  EXPECT_FALSE(record.setIdData(b, 9));
  EXPECT_FALSE(record.getIdFlags(b, flags));
  EXPECT_TRUE(record.addId(b));
  static_cast<OdDbStub*>(b)->setFlags(OdDbStub::kIndexTracked);
  EXPECT_FALSE(record.addId(b));
  EXPECT_TRUE(record.setIdData(b, 9));
  EXPECT_TRUE(record.setIdFlags(b, 0x40));
  EXPECT_TRUE(record.getIdInfo(b, flags, data));
  EXPECT_EQ(0x40, flags);
  EXPECT_EQ(9u, data);
}

TEST_F(FilterIndexTest, UpdatingIndexesStampsThemWithTDUPDATE)
{
  OdJulianDateTime update;
  update.setFields(2460100, 1000);
  m_pDb->setTDUUPDATERaw(update);
  OdDbXrecordPtr pBlock = add<OdDbXrecord>();
  oddbAddBlockIndex(pBlock, OdDbSpatialIndex::createObject());
  oddbUpdateBlockIndexes(pBlock, nullptr);
  EXPECT_FALSE(oddbGetBlockIndexAt(pBlock, 0, kOpenForRead)->isUpToDate());

  OdSmartPtr<OdDbBlockChangeIteratorImpl> pChanges(new OdDbBlockChangeIteratorImpl, kOdRxObjAttach);
  const OdDbObjectId changed = add<OdDbXrecord>()->objectId();
  static_cast<OdDbStub*>(changed)->setFlags(OdDbStub::kMarked);
  pChanges->addId(changed);
  oddbUpdateBlockIndexes(pBlock, pChanges.get());
  EXPECT_TRUE(oddbGetBlockIndexAt(pBlock, 0, kOpenForRead)->isUpToDate());
  EXPECT_EQ(pBlock->objectId(), pChanges->updateRecord().blockId());
  EXPECT_FALSE(static_cast<OdDbStub*>(changed)->hasFlags(OdDbStub::kMarked));
  EXPECT_EQ(nullptr, oddbBlockChangeIterator(pBlock, true));
}
// Files cut at any byte give a read error or a short object, never a read
// outside the data (the sanitizers watch).
TEST_F(FilterIndexTest, TruncatedFiles)
{
  OdDbLayerFilterPtr pLayers = add<OdDbLayerFilter>();
  pLayers->appendLayerName(L"Walls");
  OdDbSpatialFilterPtr pClip = add<OdDbSpatialFilter>();
  OdGePoint2dArray square;
  square.append(OdGePoint2d(0, 0));
  square.append(OdGePoint2d(2, 0));
  square.append(OdGePoint2d(2, 2));
  pClip->setBoundary(square, OdGeVector3d(0, 0, 1), 0.0, 4.0, -4.0, true);
  OdDbIdBufferPtr pIds = add<OdDbIdBuffer>();
  pIds->appendId(pLayers->objectId());
  OdDbGroupPtr pGroup = add<OdDbGroup>();
  pGroup->setDescription(L"Cut");
  OdDbSpatialIndexPtr pIndex = add<OdDbSpatialIndex>();
  const OdDbObject* sources[] = {pLayers.get(), pClip.get(), pIds.get(), pGroup.get(),
                                 pIndex.get()};
  for (const OdDbObject* pSource : sources)
  {
    SCOPED_TRACE(text(pSource->getRxClass()->name()));
    for (int version : {21, 31})
    {
      OdBinaryData data = writeFile(pSource, version);
      for (OdUInt32 size = 0; size < data.length(); ++size)
      {
        OdBinaryData cut;
        cut.resize(size);
        for (OdUInt32 i = 0; i < size; ++i) cut[i] = data[i];
        OdDbObjectPtr pTarget = OdDbObjectPtr(pSource->getRxClass()->create());
        m_pDb->addObject(pTarget);
        try
        {
          readFile(pTarget, cut, version);
        }
        catch (const OdError&)
        {
        }
      }
    }
  }
}
TEST_F(FilterIndexTest, DatabaseIndexesFollowINDEXCTL)
{
  // The block table answers through the symbol table base: a table of
  // registered applications with one record stands in for it, and an
  // xrecord for model space.
  OdDbRegAppTablePtr pBlocks = add<OdDbRegAppTable>();
  OdDbRegAppTableRecordPtr pRecord = OdDbRegAppTableRecord::createObject();
  pRecord->setName(L"MODEL");
  pBlocks->add(pRecord);
  pRecord.release();
  OdDbXrecordPtr pModel = add<OdDbXrecord>();
  OdDbDatabaseImpl* pDbImpl = OdDbDatabaseImpl::getImpl(m_pDb);
  pDbImpl->m_blockTableId = pBlocks->objectId();
  pDbImpl->m_modelSpaceBlockId = pModel->objectId();
  pBlocks.release();
  pModel.release();

  pDbImpl->m_INDEXCTL = 1;
  ASSERT_EQ(eOk, errorCode([&] { oddbUpdateDatabaseIndexes(m_pDb); }));
  oddbUpdateDatabaseIndexes(m_pDb);
  OdDbObjectPtr pModelSpace = pDbImpl->m_modelSpaceBlockId.openObject();
  EXPECT_EQ(1, oddbBlockIndexCount(pModelSpace));
  EXPECT_FALSE(oddbGetBlockIndex(pModelSpace, LayerIndex::classDesc(), kOpenForRead).isNull());
  pModelSpace.release();

  pDbImpl->m_INDEXCTL = 0;
  oddbUpdateDatabaseIndexes(m_pDb);
  pModelSpace = pDbImpl->m_modelSpaceBlockId.openObject();
  EXPECT_EQ(0, oddbBlockIndexCount(pModelSpace));
  pModelSpace.release();

  // Without a block table the open fails with the id.
  pDbImpl->m_blockTableId = OdDbObjectId();
  EXPECT_THROW(oddbUpdateDatabaseIndexes(m_pDb), OdError_WithId);
}
}  // namespace filter_index_test
