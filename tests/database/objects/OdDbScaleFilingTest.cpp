// SCALE objects and annotation-scale context data in DWG and DXF form, sound and damaged,
// with the context data's flags, its context and its scale.
#include <gtest/gtest.h>

#include <string>

#include "../../dwgdxf/DwgRoundTripSupport.h"
#include "../../dwgdxf/DxfRoundTripSupport.h"
#include "AnnotationScaleTestSupport.h"
#include "DbScaleList.h"
#include "OdDbAnnotScaleObjectContextData.h"
#include "OdDbAnnotationScale.h"
#include "OdDbObjectContextCollection.h"
#include "OdDbObjectContextDataImpl.h"
#include "OdDbObjectContextManager.h"
#include "OdDbScale.h"
#include "OdDbScaleImpl.h"
#include "OdDbStub.h"

namespace scale_filing_test
{
using annotation_scale_test::ScaleDrawingTest;

class ScaleFilingTest : public ScaleDrawingTest
{
 protected:
  void SetUp() override
  {
    ScaleDrawingTest::SetUp();
    m_listId = m_pDb->getScaleListDictionaryId(true);
    m_halfId = OdDbDictionaryPtr(m_listId.openObject())->getAt(L"A1");
  }

  std::string writeDxf(const OdDbObjectId& id, int version)
  {
    static_cast<OdDbStub*>(id)->clearFlags(OdDbStub::kSaved);
    return dxf_round_trip::writeAscii(m_controller, m_pDb, OdDbObjectPtr(id.openObject()), version);
  }
  OdResult readDxf(OdDbObject* pObject, const std::string& bytes, int version = 27)
  {
    OdStreamBufPtr pIn;
    OdSmartPtr<OdDbDxfFiler> pFiler =
        dxf_round_trip::openAscii(m_loader, m_pDb, m_input, pIn, bytes, version);
    EXPECT_EQ(0, pFiler->nextGroupCode());
    pFiler->readString();
    return pObject->dxfIn(pFiler);
  }
  template <class T>
  OdSmartPtr<T> fresh()
  {
    OdSmartPtr<T> pObject = T::createObject();
    m_pDb->addObject(pObject);
    return pObject;
  }
  static std::string cutAt(const std::string& bytes, const char* marker, const std::string& tail)
  {
    const std::string cut = annotation_scale_test::dxfCutAt(bytes, marker, tail);
    EXPECT_FALSE(cut.empty()) << marker;
    return cut;
  }
  OdDbAnnotScaleObjectContextDataPtr dataOfHalf()
  {
    OdDbAnnotScaleObjectContextDataPtr pData = fresh<OdDbAnnotScaleObjectContextData>();
    OdDbObjectContextPtr pHalf = m_pDb->objectContextManager()
                                     ->contextCollection(L"ACDB_ANNOTATIONSCALES")
                                     ->getContext(L"1:2");
    pData->setContext(pHalf);
    return pData;
  }

  OdDbObjectId m_listId, m_halfId;
  OdStaticRxObject<OdDbFilerController> m_controller;
  OdStaticRxObject<OdDbFilerController> m_loader;
  std::string m_input;
};

TEST_F(ScaleFilingTest, ScaleDwgRecordCarriesEveryValue)
{
  {
    OdDbScalePtr pHalf = m_halfId.openObject(kOpenForWrite);
    pHalf->setIsUnitScale(true);
    pHalf->setIsTemporaryScale(true);
  }
  for (OdDbFiler::FilerType kind :
       {OdDbFiler::kFileFiler, OdDbFiler::kCopyFiler, OdDbFiler::kUndoFiler})
  {
    SCOPED_TRACE(int(kind));
    OdBinaryData data = writeDwg(OdDbObjectPtr(m_halfId.openObject()), kind);
    OdDbScalePtr pBack = fresh<OdDbScale>();
    readDwg(pBack, data, kind);
    EXPECT_EQ(L"1:2", text(pBack->scaleName()));
    EXPECT_EQ(1.0, pBack->paperUnits());
    EXPECT_EQ(2.0, pBack->drawingUnits());
    EXPECT_TRUE(pBack->isUnitScale());
    // The flags are always written as 0: the temporary mark does not travel.
    EXPECT_FALSE(pBack->isTemporaryScale());
  }
}

TEST_F(ScaleFilingTest, ScaleFlagsOneMeansTemporaryInDwgOnly)
{
  OdBinaryData data;
  {
    OdStaticRxObject<dwg_round_trip::KindStream> out;
    out.kind = OdDbFiler::kCopyFiler;
    out.pDb = m_pDb;
    out.openWrite(&data);
    fresh<OdDbScale>()->OdDbObject::writeDwgFields(&out);
    out.writeInt16(1);
    out.writeString(L"tmp");
    out.writeDouble(1.0);
    out.writeDouble(4.0);
    out.writeBool(false);
    out.truncateToUsed();
  }
  OdDbScalePtr pBack = fresh<OdDbScale>();
  {
    OdStaticRxObject<dwg_round_trip::KindStream> in;
    in.kind = OdDbFiler::kCopyFiler;
    in.pDb = m_pDb;
    in.openRead(&data);
    EXPECT_EQ(eOk, pBack->readDwgFields(&in));
  }
  EXPECT_TRUE(pBack->isTemporaryScale());
  EXPECT_EQ(L"tmp", text(pBack->scaleName()));

  const std::string bytes = writeDxf(m_halfId, 27);
  EXPECT_NE(std::string::npos, bytes.find("AcDbScale"));
  const std::string flagged =
      cutAt(bytes, "AcDbScale", "100\nAcDbScale\n 70\n     1\n300\n1:2\n141\n2.0\n  0\nEOF\n");
  OdDbScalePtr pDxf = fresh<OdDbScale>();
  EXPECT_EQ(eOk, readDxf(pDxf, flagged));
  EXPECT_FALSE(pDxf->isTemporaryScale());
  EXPECT_EQ(L"1:2", text(pDxf->scaleName()));
  EXPECT_EQ(2.0, pDxf->drawingUnits());

  // Without the marker the values stay the defaults, and the read succeeds.
  OdDbScalePtr pBare = fresh<OdDbScale>();
  EXPECT_EQ(eOk, readDxf(pBare, cutAt(bytes, "AcDbScale", "  0\nEOF\n")));
  EXPECT_EQ(L"", text(pBare->scaleName()));
  EXPECT_EQ(1.0, pBare->drawingUnits());
}

TEST_F(ScaleFilingTest, ScaleRecordsCutShortFail)
{
  OdBinaryData data = dwg_round_trip::writeStream(m_pDb, OdDbObjectPtr(m_halfId.openObject()),
                                                  OdDbFiler::kCopyFiler, 27);
  data.resize(data.size() / 2);
  OdDbScalePtr pBack = fresh<OdDbScale>();
  EXPECT_NE(
      eOk, errorCode(
               [&] { dwg_round_trip::readStream(m_pDb, pBack, data, OdDbFiler::kCopyFiler, 27); }));
}

TEST_F(ScaleFilingTest, OlderVersionsLoseTheScales)
{
  struct Case
  {
    int version;
    int saveType;
    bool erased;
  } cases[] = {{16, 0, true}, {21, 0, false}, {22, 1, false}, {33, 1, false}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.version);
    OdDbScalePtr pScale = fresh<OdDbScale>();
    const OdDbObjectId id = pScale->objectId();
    OdDbScaleImpl::getImpl(pScale)->downgradeForSave(pScale, c.saveType, c.version);
    EXPECT_EQ(c.erased, id.isErased());
  }
}

TEST_F(ScaleFilingTest, ContextDataDwgRecord)
{
  OdDbAnnotScaleObjectContextDataPtr pData = dataOfHalf();
  pData->setIsDefault(true);
  pData->setTransientFlag(false);
  EXPECT_EQ(m_halfId, pData->scaleId());
  struct Case
  {
    OdDbFiler::FilerType kind;
    bool transientCarried;
  } cases[] = {
      {OdDbFiler::kFileFiler, false}, {OdDbFiler::kCopyFiler, true}, {OdDbFiler::kUndoFiler, true}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(int(c.kind));
    OdBinaryData data = writeDwg(pData, c.kind);
    OdDbAnnotScaleObjectContextDataPtr pBack = fresh<OdDbAnnotScaleObjectContextData>();
    readDwg(pBack, data, c.kind);
    EXPECT_TRUE(pBack->isDefaultContextData());
    EXPECT_EQ(!c.transientCarried, pBack->transientFlag());
    EXPECT_EQ(m_halfId, pBack->scaleId());
    // The context resolves from the scale id on demand.
    ASSERT_NE(nullptr, pBack->context());
    EXPECT_EQ(L"1:2", text(pBack->context()->getName()));
    double scale = 0;
    EXPECT_EQ(eOk, pBack->getScale(scale));
    EXPECT_EQ(0.5, scale);
  }
}

TEST_F(ScaleFilingTest, ContextDataDxfVersionFollowsTheFileVersion)
{
  struct Case
  {
    OdInt16 held;
    int fileVersion;
    OdInt16 written;
  } cases[] = {{7, 27, 3}, {7, 29, 4}, {2, 27, 2}, {-1, 27, -1}, {2, 33, 4}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.held);
    SCOPED_TRACE(c.fileVersion);
    OdDbAnnotScaleObjectContextDataPtr pData = dataOfHalf();
    OdDbObjectContextDataImpl* pImpl = static_cast<OdDbObjectContextDataImpl*>(pData->impl());
    pImpl->m_version = c.held;
    const OdDbObjectId id = pData->objectId();
    pData.release();
    const std::string bytes = writeDxf(id, c.fileVersion);
    EXPECT_EQ(c.written, pImpl->m_version);
    OdDbAnnotScaleObjectContextDataPtr pBack = fresh<OdDbAnnotScaleObjectContextData>();
    EXPECT_EQ(eOk, readDxf(pBack, bytes, c.fileVersion));
    EXPECT_EQ(c.written, static_cast<OdDbObjectContextDataImpl*>(pBack->impl())->m_version);
    EXPECT_EQ(m_halfId, pBack->scaleId());
  }
}

TEST_F(ScaleFilingTest, ContextDataDxfWithoutMarkersOrWithoutScale)
{
  OdDbAnnotScaleObjectContextDataPtr pData = dataOfHalf();
  pData->setIsDefault(true);
  const OdDbObjectId id = pData->objectId();
  pData.release();
  const std::string bytes = writeDxf(id, 27);

  OdDbAnnotScaleObjectContextDataPtr pBare = fresh<OdDbAnnotScaleObjectContextData>();
  EXPECT_EQ(eOk, readDxf(pBare, cutAt(bytes, "AcDbObjectContextData", "  0\nEOF\n")));
  EXPECT_FALSE(pBare->isDefaultContextData());
  EXPECT_EQ(3, static_cast<OdDbObjectContextDataImpl*>(pBare->impl())->m_version);

  OdDbAnnotScaleObjectContextDataPtr pNoScale = fresh<OdDbAnnotScaleObjectContextData>();
  EXPECT_EQ(
      eBadDxfSequence,
      readDxf(pNoScale, cutAt(bytes, "AcDbAnnotScaleObjectContextData",
                              "100\nAcDbAnnotScaleObjectContextData\n 70\n     1\n  0\nEOF\n")));
}

TEST_F(ScaleFilingTest, ContextDataContextRules)
{
  OdDbAnnotScaleObjectContextDataPtr pData = fresh<OdDbAnnotScaleObjectContextData>();
  OdDbAnnotationScalePtr pLoose = OdDbAnnotationScale::createObject();
  // No context: no match, even for an identifier of 0.
  EXPECT_EQ(nullptr, pData->context());
  EXPECT_FALSE(pData->matchesContext(*pLoose));
  double scale = 9.0;
  EXPECT_EQ(eNullObjectPointer, pData->getScale(scale));
  EXPECT_EQ(9.0, scale);

  OdDbObjectContextPtr pHalf = m_pDb->objectContextManager()
                                   ->contextCollection(L"ACDB_ANNOTATIONSCALES")
                                   ->getContext(L"1:2");
  pData->setContext(pHalf);
  const OdInt32 refs = pHalf->refCount();
  pData->setContext(pHalf);
  EXPECT_EQ(refs, pHalf->refCount());
  EXPECT_TRUE(pData->matchesContext(*pHalf));
  pData->detachContext();
  EXPECT_EQ(refs - 1, pHalf->refCount());
  // The scale id stays and brings the context back.
  EXPECT_EQ(pHalf.get(), pData->context());

  // A scale id that names another kind of object resolves to nothing, and
  // its scale is refused.
  static_cast<OdDbAnnotScaleObjectContextDataImpl*>(pData->impl())->m_scaleId = m_listId;
  pData->detachContext();
  EXPECT_EQ(nullptr, pData->context());
  EXPECT_NE(eOk, errorCode([&] { pData->getScale(scale); }));
}

TEST_F(ScaleFilingTest, ContextDataOfOlderVersions)
{
  // With round-trip saving on (no host services) a DWG save keeps the data.
  OdDbAnnotScaleObjectContextDataPtr pData = dataOfHalf();
  const OdDbObjectId id = pData->objectId();
  for (int version : {27, 21, 16})
  {
    static_cast<OdDbObjectContextDataImpl*>(pData->impl())->downgradeForSave(pData, 0, version);
    EXPECT_FALSE(id.isErased()) << version;
  }
}
TEST_F(ScaleFilingTest, ContextDataRecordsCutShortFail)
{
  OdDbAnnotScaleObjectContextDataPtr pData = dataOfHalf();
  OdBinaryData whole = writeDwg(pData, OdDbFiler::kCopyFiler);
  for (OdUInt32 keep : {OdUInt32(0), OdUInt32(whole.size() / 2), OdUInt32(whole.size() - 1)})
  {
    OdBinaryData data = whole;
    data.resize(keep);
    OdDbAnnotScaleObjectContextDataPtr pBack = fresh<OdDbAnnotScaleObjectContextData>();
    EXPECT_NE(eOk, errorCode([&] { readDwg(pBack, data, OdDbFiler::kCopyFiler); })) << keep;
  }
}
}  // namespace scale_filing_test
