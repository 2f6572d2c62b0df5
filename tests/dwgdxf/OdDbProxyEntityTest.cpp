// Proxy entities: the original class's permissions, transforms of the stored graphics, drawing, and
// DWG and DXF filing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../database/DbClassesTestSupport.h"
#include "../database/proxies/RecordingWorldDraw.h"
#include "../runtime/RuntimeTestSupport.h"
#include "DbProxyGraphicsRegistration.h"
#include "DwgRoundTripSupport.h"
#include "DxfRoundTripSupport.h"
#include "Ge/OdGeMatrix3d.h"
#include "GrDataDrawer.h"
#include "GrDataOpcode.h"
#include "OdDbAsciiDxfFilerImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbEntity.h"
#include "OdDbEntityImpl.h"
#include "OdDbEntityWithGrDataPE.h"
#include "OdDbFilerController.h"
#include "OdDbIdMapping.h"
#include "OdDbIdMappingImpl.h"
#include "OdDbLayerTable.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbLinetypeTable.h"
#include "OdDbLinetypeTableRecord.h"
#include "OdDbProxyEntity.h"
#include "OdDbProxyEntityData.h"
#include "OdDbProxyEntityImpl.h"
#include "OdDbStub.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbXrecord.h"
#include "OdError.h"
#include "OdError_WithId.h"
#include "OdFlatMemStream.h"
#include "OdGrDataSaver.h"
#include "OdMemoryStream.h"
#include "OdProxyClass.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"
#include "RxDefineMembers.h"
#include "RxObjectImpl.h"

namespace proxy_entity_test
{
using recording_draw::RecordingDraw;
using recording_draw::StreamBuilder;
typedef std::vector<std::string> Calls;

OdResult codeOf(const std::function<void()>& fn)
{
  try
  {
    fn();
  }
  catch (const OdError& e)
  {
    return e.code();
  }
  return eOk;
}

// The groups of DXF text as "|code:value" items, values trimmed.
std::string groups(const std::string& text)
{
  std::string result, code;
  bool bValue = false;
  std::size_t start = 0;
  while (start < text.size())
  {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    const std::size_t first = line.find_first_not_of(' ');
    line = first == std::string::npos ? std::string() : line.substr(first);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (bValue)
      result += "|" + code + ":" + line;
    else
      code = line;
    bValue = !bValue;
  }
  return result + "|";
}

OdBinaryData graphicsOf(const OdDbProxyEntity* pEntity)
{
  OdUInt32 n = 0;
  const OdUInt8* p = OdDbEntityImpl::getImpl(pEntity)->valueArray(&n);
  OdBinaryData bytes;
  bytes.resize(n);
  if (n) std::memcpy(bytes.begin(), p, n);
  return bytes;
}

void setGraphics(OdDbProxyEntity* pEntity, const OdBinaryData& bytes)
{
  OdUInt8* p = OdDbEntityImpl::getImpl(pEntity)->resizeValueArray(bytes.length());
  if (p) std::memcpy(p, bytes.asArrayPtr(), bytes.length());
}

Calls playBytes(const OdBinaryData& bytes)
{
  RecordingDraw draw;
  GrDataDrawer drawer(bytes, nullptr);
  drawer.play(&draw);
  return draw.calls;
}

// A circle of radius 1 at (1, 0, 0).
OdBinaryData circleGraphics()
{
  StreamBuilder b;
  b.record(kGrCircle, [](StreamBuilder& s) { s.point(1, 0, 0).dbl(1).point(0, 0, 1); });
  return b.finish();
}

// An entity class of no drawing of its own.
class PlainEntity : public OdDbEntity
{
 public:
  ODRX_DECLARE_MEMBERS(PlainEntity);
};
OdRxObjectPtr PlainEntity::pseudoConstructor()
{
  return OdRxObjectPtr(new PlainEntity, kOdRxObjAttach);
}
ODRX_USER_CONS_DEFINE_MEMBERS(PlainEntity, OdDbEntity)

class ProxyEntityTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    if (!OdRxClass::classDesc()) s_classes->add<OdRxClass>();
    addDictionaryClasses(*s_classes)
        .add<OdResBuf>()
        .add<OdDbXrecord>()
        .add<OdProxyClass>()
        .add<OdDbProxyEntityData>()
        .add<OdDbEntity>()
        .add<OdDbSymbolTable>()
        .add<OdDbSymbolTableIterator>()
        .add<OdDbSymbolTableRecord>()
        .add<OdDbLinetypeTable>()
        .add<OdDbLinetypeTableRecord>()
        .add<OdDbLayerTable>()
        .add<OdDbLayerTableRecord>();
    oddbRegisterProxyGraphicsClasses();
  }
  static void TearDownTestSuite()
  {
    oddbUnregisterProxyGraphicsClasses();
    delete s_classes;
  }

  void SetUp() override
  {
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    m_pClass = OdProxyClass::createObject();
    m_pClass->m_className = L"AcmeGadget";
    m_pClass->m_dxfName = L"ACME_GADGET";
    m_pClass->m_appName = L"Acme";
    m_pClass->m_isEntity = true;
    m_controller.setClassNumber(500, m_pClass);
  }
  void TearDown() override
  {
    m_controller.setClassNumber(500, nullptr);
    m_pClass.release();
    m_pDb.release();
  }

  // A proxy of the original class with the flags and graphics, in the database
  // unless told otherwise.
  OdDbProxyEntityPtr makeProxy(OdInt32 flags, const OdBinaryData& graphics, bool bInDatabase = true)
  {
    m_pClass->m_proxyFlags = flags;
    OdDbProxyEntityPtr pProxy = OdDbProxyEntity::createObject();
    OdProxyStuff& stuff = *OdDbProxyEntityImpl::getImpl(pProxy);
    stuff.m_pClass = m_pClass;
    stuff.m_version = 31;
    stuff.m_binaryData.push_back(0xA5);
    stuff.m_nBinaryBits = 8;
    setGraphics(pProxy, graphics);
    if (bInDatabase)
    {
      m_pDb->addObject(pProxy);
      OdProxyStuff::Reference ref;
      ref.id = m_pDb->addObject(OdDbXrecord::createObject());
      ref.kind = OdProxyStuff::kHardPointer;
      stuff.m_references.push_back(ref);
    }
    return pProxy;
  }

  template <class T>
  void reopen(OdSmartPtr<T>& pObject)
  {
    const OdDbObjectId id = pObject->objectId();
    pObject.release();
    pObject = OdSmartPtr<T>(id.openObject());
  }

  std::string writeDxf(OdDbObject* pObject, int version)
  {
    static_cast<OdDbStub*>(pObject->objectId())->clearFlags(OdDbStub::kSaved);
    return dxf_round_trip::writeAscii(m_controller, m_pDb, pObject, version);
  }

  OdResult readDxf(OdDbObject* pObject, const std::string& bytes, int version)
  {
    OdStreamBufPtr pIn;
    OdSmartPtr<OdDbDxfFiler> pFiler =
        dxf_round_trip::openAscii(m_controller, m_pDb, m_input, pIn, bytes, version);
    EXPECT_EQ(0, pFiler->nextGroupCode());
    return pObject->dxfIn(pFiler);
  }

  static ScopedClasses* s_classes;
  OdDbDatabasePtr m_pDb;
  OdProxyClassPtr m_pClass;
  OdStaticRxObject<OdDbFilerController> m_controller;
  std::string m_input;
};
ScopedClasses* ProxyEntityTest::s_classes = nullptr;

TEST_F(ProxyEntityTest, QueriesAnswerTheOriginalClass)
{
  OdDbProxyEntityPtr pProxy = makeProxy(0x83, circleGraphics());
  EXPECT_EQ(OdString(L"AcmeGadget"), pProxy->originalClassName());
  EXPECT_EQ(OdString(L"ACME_GADGET"), pProxy->originalDxfName());
  EXPECT_EQ(OdString(L"Acme"), pProxy->originalAppName());
  EXPECT_EQ(0x83, pProxy->proxyFlags());
  EXPECT_EQ(OdDbProxyEntity::kNoMetafile, pProxy->graphicsKind());
  ASSERT_EQ(1u, pProxy->references().length());
  EXPECT_EQ(1, pProxy->references()[0].kind);
  // A proxy that never got its class cannot answer.
  OdDbProxyEntityPtr pEmpty = OdDbProxyEntity::createObject();
  EXPECT_EQ(eNoClassId, codeOf([&] { pEmpty->originalClassName(); }));
}

TEST_F(ProxyEntityTest, EditsAreAllowedOnlyByTheOriginalClassFlags)
{
  struct Case
  {
    OdInt32 flags;
    OdResult erase;
    OdResult transform;
  };
  const Case cases[] = {{0, eNotAllowedForThisProxy, eNotAllowedForThisProxy},
                        {OdDbProxyEntity::kProxyCanErase, eOk, eNotAllowedForThisProxy},
                        {OdDbProxyEntity::kProxyCanTransform, eNotAllowedForThisProxy, eOk}};
  for (const Case& c : cases)
  {
    OdDbProxyEntityPtr pProxy = makeProxy(c.flags, circleGraphics());
    EXPECT_EQ(c.erase, pProxy->subErase(true)) << c.flags;
    EXPECT_EQ(c.transform,
              pProxy->applyTransformImpl(OdGeMatrix3d::translation(OdGeVector3d(1, 0, 0))))
        << c.flags;
    // Explode is not guarded.
    OdArray<OdRxObjectPtr, OdObjectsAllocator<OdRxObjectPtr> > entities;
    EXPECT_EQ(eOk, pProxy->explodeImpl(entities)) << c.flags;
  }
  // Without the clone flag a deep clone gives nothing, a wblock clone is
  // refused naming the application and class.
  OdDbProxyEntityPtr pProxy = makeProxy(0, circleGraphics());
  OdStaticRxObject<OdDbIdMappingImpl> mapping(0);
  OdDbIdMapping* pMapping = &mapping;
  EXPECT_TRUE(pProxy->deepClone(*pMapping, nullptr, true).isNull());
  try
  {
    pProxy->wblockClone(*pMapping, nullptr, true);
    ADD_FAILURE() << "wblock clone of a proxy without the clone flag";
  }
  catch (const OdError_WithId& e)
  {
    EXPECT_EQ(eNotAllowedForThisProxy, e.code());
    EXPECT_NE(std::wstring::npos,
              std::wstring(e.description().c_str()).find(L"Acme - \"AcmeGadget\""));
  }
}

TEST_F(ProxyEntityTest, TransformsReplaceTheGraphicsAndAccumulateTheMatrix)
{
  OdDbProxyEntityPtr pProxy = makeProxy(OdDbProxyEntity::kProxyCanTransform, circleGraphics());
  const OdGeMatrix3d scale2 = OdGeMatrix3d::scaling(2.0, OdGePoint3d::kOrigin);
  ASSERT_EQ(eOk, pProxy->applyTransformImpl(scale2));
  EXPECT_EQ(Calls({"circle (2,0,0) 2 (0,0,1)"}), playBytes(graphicsOf(pProxy)));

  auto storedTransform = [&]()
  {
    OdDbDictionaryPtr pDict = pProxy->extensionDictionary().openObject();
    OdDbProxyEntityDataPtr pData = pDict->getAt(OdString(L"ACAD_PROXY_DATA")).openObject();
    return pData->transform();
  };
  EXPECT_EQ(scale2, storedTransform());

  // A second transform: the stored one, then the new one.
  const OdGeMatrix3d shift = OdGeMatrix3d::translation(OdGeVector3d(0, 5, 0));
  ASSERT_EQ(eOk, pProxy->applyTransformImpl(shift));
  EXPECT_EQ(Calls({"circle (2,5,0) 2 (0,0,1)"}), playBytes(graphicsOf(pProxy)));
  EXPECT_EQ(scale2 * shift, storedTransform());

  // A mirror is uniform and orthogonal.
  OdGeMatrix3d mirror;
  mirror.entry[0][0] = -1;
  EXPECT_EQ(eOk, pProxy->applyTransformImpl(mirror));
  EXPECT_EQ(Calls({"circle (-2,5,0) 2 (0,0,-1)"}), playBytes(graphicsOf(pProxy)));

  // Refusals leave the graphics alone.
  const OdBinaryData before = graphicsOf(pProxy);
  OdGeMatrix3d stretch;
  stretch.entry[0][0] = 2;
  EXPECT_EQ(eCannotTransformByNonUniformScalingMatrix, pProxy->applyTransformImpl(stretch));
  EXPECT_EQ(before, graphicsOf(pProxy));
  OdDbProxyEntityPtr pLoose =
      makeProxy(OdDbProxyEntity::kProxyCanTransform, circleGraphics(), false);
  EXPECT_EQ(eObjectNotInDatabase, pLoose->applyTransformImpl(scale2));
}

TEST_F(ProxyEntityTest, TheEntityDrawsItsStoredGraphicsForEveryKindOfDrawing)
{
  OdDbProxyEntityPtr pProxy = makeProxy(0, circleGraphics());
  for (OdGiRegenType regen :
       {kOdGiStandardDisplay, kOdGiForExplode, kOdGiForProxySave, kOdGiForExtents})
  {
    RecordingDraw draw;
    draw.regen = regen;
    EXPECT_TRUE(pProxy->worldDraw(&draw));
    EXPECT_EQ(Calls({"circle (1,0,0) 1 (0,0,1)"}), draw.calls) << regen;
  }
  // Not in a database and drawn without one: the graphics all the same.
  OdDbProxyEntityPtr pLoose = makeProxy(0, circleGraphics(), false);
  RecordingDraw draw;
  pLoose->worldDraw(&draw);
  EXPECT_EQ(1u, draw.calls.size());
}

TEST_F(ProxyEntityTest, EntitiesDrawStoredGraphicsOnlyThroughTheExtension)
{
  ScopedClasses classes;
  classes.add<PlainEntity>();
  OdSmartPtr<PlainEntity> pEntity = PlainEntity::createObject();
  const OdBinaryData graphics = circleGraphics();
  OdUInt8* p = OdDbEntityImpl::getImpl(pEntity)->resizeValueArray(graphics.length());
  std::memcpy(p, graphics.asArrayPtr(), graphics.length());
  RecordingDraw without;
  EXPECT_TRUE(pEntity->worldDraw(&without));
  EXPECT_TRUE(without.calls.empty());

  PlainEntity::classDesc()->addProtocolExtension(OdDbEntityWithGrDataPE::classDesc(),
                                                 OdDbEntityWithGrDataPE::createObject());
  RecordingDraw with;
  EXPECT_TRUE(pEntity->worldDraw(&with));
  PlainEntity::classDesc()->removeProtocolExtension(OdDbEntityWithGrDataPE::classDesc());
  EXPECT_EQ(Calls({"circle (1,0,0) 1 (0,0,1)"}), with.calls);
}

TEST_F(ProxyEntityTest, LayersAndLinetypesTravelAsTablePositions)
{
  OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(m_pDb);
  OdDbLinetypeTablePtr pLinetypes = OdDbLinetypeTable::createObject();
  pImpl->m_linetypeTableId = m_pDb->addObject(pLinetypes);
  OdDbLayerTablePtr pLayers = OdDbLayerTable::createObject();
  pImpl->m_layerTableId = m_pDb->addObject(pLayers);
  for (const wchar_t* name : {L"ByBlock", L"ByLayer", L"Continuous", L"Dashed"})
  {
    OdDbLinetypeTableRecordPtr pRecord = OdDbLinetypeTableRecord::createObject();
    pRecord->setName(name);
    pLinetypes->add(pRecord);
  }
  OdDbObjectId layers[2];
  for (int i = 0; i < 2; ++i)
  {
    OdDbLayerTableRecordPtr pRecord = OdDbLayerTableRecord::createObject();
    pRecord->setName(i ? L"Doors" : L"Walls");
    layers[i] = pLayers->add(pRecord);
  }
  const OdDbObjectId dashed = pLinetypes->getRecordId(L"Dashed");
  const OdDbObjectId byBlock = pLinetypes->getRecordId(L"ByBlock");
  const OdDbObjectId stranger = m_pDb->addObject(OdDbXrecord::createObject());

  OdStaticRxObject<OdGrDataSaver> saver;
  OdMemoryStreamPtr pStream = OdMemoryStream::createNew(2048);
  saver.init(pStream.get(), m_pDb, 33);
  saver.filer().writeInt32(0);
  saver.filer().writeInt32(0);
  OdGiWorldDraw* d = &saver;
  const OdGePoint3d pts[2] = {OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0)};
  d->subEntityTraits().setLayer(layers[1]);
  d->subEntityTraits().setLineType(dashed);
  d->geometry().polyline(2, pts, nullptr, kNullSubentIndex);
  // A layer that is no record of the table states nothing; ByBlock has its own position.
  d->subEntityTraits().setLayer(stranger);
  d->subEntityTraits().setLineType(byBlock);
  d->geometry().polyline(2, pts, nullptr, kNullSubentIndex);
  const OdUInt32 length = OdUInt32(pStream->tell());
  pStream->seek(0, OdStreamBuf::kSeekFromStart);
  saver.filer().writeInt32(OdInt32(length));
  saver.filer().writeInt32(saver.recordCount());
  OdBinaryData bytes;
  bytes.resize(length);
  pStream->seek(0, OdStreamBuf::kSeekFromStart);
  pStream->getBytes(bytes.begin(), length);
  EXPECT_EQ(5, saver.recordCount());

  RecordingDraw draw;
  GrDataDrawer drawer(bytes, m_pDb);
  drawer.play(&draw);
  const std::string polyline = "polyline 2[(0,0,0)(1,0,0)] m-1";
  EXPECT_EQ(
      Calls({"layer " + recording_draw::stub(layers[1]), "linetype " + recording_draw::stub(dashed),
             polyline, "linetype " + recording_draw::stub(byBlock), polyline}),
      draw.calls);
}

// DWG ------------------------------------------------------------------------------

TEST_F(ProxyEntityTest, FileRoundTripsRecordTheGraphicsForTheTargetVersion)
{
  // A translation record the writers never produce, then a circle.
  StreamBuilder b;
  b.record(kGrPushTranslation3d, [](StreamBuilder& s) { s.u32(0).point(10, 0, 0); });
  b.record(kGrCircle, [](StreamBuilder& s) { s.point(1, 0, 0).dbl(1).point(0, 0, 1); });
  b.record(kGrPopTransform, [](StreamBuilder&) {});
  const OdBinaryData graphics = b.finish();
  struct Case
  {
    int version;
    Calls expected;
  };
  const Case cases[] = {
      {33, {"pushMatrix 1 0 0 10 0 1 0 0 0 0 1 0 0 0 0 1", "circle (1,0,0) 1 (0,0,1)", "pop"}},
      {27, {"pushMatrix 1 0 0 10 0 1 0 0 0 0 1 0 0 0 0 1", "circle (1,0,0) 1 (0,0,1)", "pop"}},
      {25, {"pushMatrix 1 0 0 10 0 1 0 0 0 0 1 0 0 0 0 1", "circle (1,0,0) 1 (0,0,1)", "pop"}},
      // The R14 layout folds the translation into the circle.
      {21, {"circle (11,0,0) 1 (0,0,1)"}},
  };
  for (const Case& c : cases)
  {
    OdDbProxyEntityPtr pProxy = makeProxy(0, graphics);
    reopen(pProxy);
    m_controller.attachDatabase(c.version, m_pDb);
    OdBinaryData data = dwg_round_trip::writeFile(m_controller, pProxy, c.version);
    OdDbProxyEntityPtr pCopy = OdDbProxyEntity::createObject();
    m_pDb->addObject(pCopy);
    dwg_round_trip::readFile(m_controller, pCopy, data, c.version);
    EXPECT_EQ(c.expected, playBytes(graphicsOf(pCopy))) << c.version;
    EXPECT_EQ(OdDbProxyEntity::kFullGraphics, pCopy->graphicsKind()) << c.version;
    const OdProxyStuff& copy = *OdDbProxyEntityImpl::getImpl(pCopy);
    EXPECT_EQ(m_pClass.get(), copy.m_pClass.get()) << c.version;
    EXPECT_EQ(OdDbProxyEntityImpl::getImpl(pProxy)->m_binaryData, copy.m_binaryData) << c.version;
    EXPECT_EQ(1u, copy.m_references.length()) << c.version;
  }
}

TEST_F(ProxyEntityTest, InMemoryFilersCarryTheGraphicsBytesUnchanged)
{
  StreamBuilder b;
  b.record(kGrPushTranslation3d, [](StreamBuilder& s) { s.u32(0).point(10, 0, 0); });
  b.record(kGrPopTransform, [](StreamBuilder&) {});
  const OdBinaryData graphics = b.finish();
  OdDbProxyEntityPtr pProxy = makeProxy(0, graphics);
  OdBinaryData data = dwg_round_trip::writeStream(m_pDb, pProxy, OdDbFiler::kCopyFiler, 33);
  OdDbProxyEntityPtr pCopy = OdDbProxyEntity::createObject();
  m_pDb->addObject(pCopy);
  dwg_round_trip::readStream(m_pDb, pCopy, data, OdDbFiler::kCopyFiler, 33);
  EXPECT_EQ(graphics, graphicsOf(pCopy));
  EXPECT_EQ(OdDbProxyEntity::kNoMetafile, pCopy->graphicsKind());
}

TEST_F(ProxyEntityTest, HeaderOnlyGraphicsReadFromAFileAreNoGraphics)
{
  OdDbProxyEntityPtr pProxy = makeProxy(0, StreamBuilder().finish());
  reopen(pProxy);
  m_controller.attachDatabase(27, m_pDb);
  OdBinaryData data = dwg_round_trip::writeFile(m_controller, pProxy, 27);
  OdDbProxyEntityPtr pCopy = OdDbProxyEntity::createObject();
  m_pDb->addObject(pCopy);
  dwg_round_trip::readFile(m_controller, pCopy, data, 27);
  EXPECT_EQ(8u, graphicsOf(pCopy).length());
  EXPECT_EQ(OdDbProxyEntity::kNoMetafile, pCopy->graphicsKind());
}

TEST_F(ProxyEntityTest, DamagedGraphicsCountsAreReadErrorsNotHugeAllocations)
{
  OdDbProxyEntityPtr pProxy = makeProxy(0, circleGraphics());
  for (OdInt32 count : {-1, 0x7FFFFFFF, 0x40000000})
  {
    OdDbProxyEntityPtr pCopy = OdDbProxyEntity::createObject();
    m_pDb->addObject(pCopy);
    // The object part, then a bad count where the graphics belong.
    OdBinaryData bad;
    OdStaticRxObject<dwg_round_trip::KindStream> out;
    out.kind = OdDbFiler::kCopyFiler;
    out.pDb = m_pDb;
    out.openWrite(&bad);
    pProxy->OdDbObject::writeDwgFields(&out);
    out.writeInt32(count);
    out.writeInt32(0);
    out.truncateToUsed();
    OdStaticRxObject<dwg_round_trip::KindStream> in;
    in.kind = OdDbFiler::kCopyFiler;
    in.pDb = m_pDb;
    in.openRead(&bad);
    EXPECT_NE(eOk, codeOf(
                       [&]
                       {
                         const OdResult r = pCopy->readDwgFields(&in);
                         if (r != eOk) throw OdError(r);
                       }))
        << count;
    EXPECT_LE(graphicsOf(pCopy).length(), 8u) << count;
  }
}

// DXF ------------------------------------------------------------------------------

TEST_F(ProxyEntityTest, DxfWritesTheGraphicsAndReadsThemBackValueByValue)
{
  // No fields at all for AC1009.
  OdDbProxyEntityPtr pProxy = makeProxy(0, circleGraphics());
  reopen(pProxy);
  EXPECT_EQ(std::string::npos, writeDxf(pProxy, 16).find("AcDbProxyEntity"));

  // Empty graphics go as the 8 bytes of an empty stream.
  OdDbProxyEntityPtr pEmpty = makeProxy(0, OdBinaryData());
  reopen(pEmpty);
  const std::string empty = writeDxf(pEmpty, 27);
  EXPECT_NE(std::string::npos, groups(empty).find("|92:8|310:0800000000000000|")) << empty;

  for (int version : {27, 31})
  {
    const std::string text = writeDxf(pProxy, version);
    EXPECT_NE(std::string::npos, groups(text).find(version <= 27 ? "|92:72|310:" : "|160:72|310:"))
        << text;
    OdDbProxyEntityPtr pCopy = OdDbProxyEntity::createObject();
    m_pDb->addObject(pCopy);
    ASSERT_EQ(eOk, readDxf(pCopy, text, version)) << version;
    EXPECT_EQ(graphicsOf(pProxy), graphicsOf(pCopy)) << version;
    const OdProxyStuff& copy = *OdDbProxyEntityImpl::getImpl(pCopy);
    EXPECT_EQ(m_pClass.get(), copy.m_pClass.get());
    EXPECT_EQ(8u, copy.m_nBinaryBits);
    EXPECT_EQ(OdDbProxyEntityImpl::getImpl(pProxy)->m_binaryData, copy.m_binaryData);
    ASSERT_EQ(1u, copy.m_references.length());
    EXPECT_EQ(OdProxyStuff::kHardPointer, copy.m_references[0].kind);
  }
}

TEST_F(ProxyEntityTest, DxfChunksGoToTheBufferOfTheLastSizeGroup)
{
  // 93 = 0 names no data buffer: the chunk after it still belongs to the graphics.
  const std::string record =
      "  0\nACAD_PROXY_ENTITY\n  5\n2A\n330\n0\n100\nAcDbProxyEntity\n 90\n498\n 91\n500\n "
      "95\n3276825\n 70\n0\n"
      " 92\n8\n 93\n0\n310\n0800000000000000\n  0\nEOF\n";
  OdDbProxyEntityPtr pCopy = OdDbProxyEntity::createObject();
  m_pDb->addObject(pCopy);
  ASSERT_EQ(eOk, readDxf(pCopy, record, 27));
  EXPECT_EQ(8u, graphicsOf(pCopy).length());
  EXPECT_EQ(0u, OdDbProxyEntityImpl::getImpl(pCopy)->m_binaryData.length());
  // A negative graphics count is a read error.
  std::string bad = record;
  bad.replace(bad.find(" 92\n8\n"), 6, " 92\n-8\n");
  OdDbProxyEntityPtr pBad = OdDbProxyEntity::createObject();
  m_pDb->addObject(pBad);
  EXPECT_NE(eOk, readDxf(pBad, bad, 27));
}
}  // namespace proxy_entity_test
