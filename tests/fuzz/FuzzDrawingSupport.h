// What the harnesses of the record and extended data readers share: the
// classes, a small drawing to read into, DWG and DXF forms of one object, and
// the seeds the code writes itself.
#ifndef CX_TESTS_FUZZDRAWINGSUPPORT_H
#define CX_TESTS_FUZZDRAWINGSUPPORT_H

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "../database/DbClassesTestSupport.h"
#include "../dwgdxf/DwgRoundTripSupport.h"
#include "OdAuditInfo.h"
#include "OdDbAsciiDxfFilerImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbFilerController.h"
#include "OdDbLayerTable.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbLinetypeTable.h"
#include "OdDbLinetypeTableRecord.h"
#include "OdDbStub.h"
#include "OdDbXrecord.h"
#include "OdDbXrecordIterator.h"
#include "OdDwgFileSplitStream.h"
#include "OdDwgR21FileSplitStream.h"
#include "OdFlatMemStream.h"
#include "OdMemoryStream.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"
#include "OdXDataIterator.h"
#include "RxObjectImpl.h"

namespace fuzz_drawing
{
// Registered once for the whole run and never released.
inline void registerClasses()
{
  static ScopedClasses* s_pClasses = nullptr;
  if (s_pClasses) return;
  s_pClasses = new ScopedClasses;
  addDictionaryClasses(*s_pClasses)
      .add<OdResBuf>()
      .add<OdDbXrecord>()
      .add<OdDbXrecordIterator>()
      .add<OdXDataIterator>()
      .add<OdDbSymbolTable>()
      .add<OdDbSymbolTableIterator>()
      .add<OdDbSymbolTableRecord>()
      .add<OdDbLinetypeTable>()
      .add<OdDbLinetypeTableRecord>()
      .add<OdDbLayerTable>()
      .add<OdDbLayerTableRecord>()
      .add<OdDbFiler>()
      .add<OdDbDwgFiler>()
      .add<OdDbDxfFiler>()
      .add<OdDwgStream>()
      .add<OdDwgFileStream>()
      .add<OdDwgFileSplitStream>()
      .add<OdDwgR21FileSplitStream>();
}

// Reports of damaged data are expected; they go nowhere.
class QuietAudit : public OdAuditInfo
{
 public:
  void printError(const OdString&, const OdString&, const OdString&, const OdString&) override {}
  void printError(const OdRxObject*, const OdString&, const OdString&, const OdString&) override {}
  void printInfo(const OdString&) override {}
};

// A database with a linetype table (ByBlock, ByLayer, Continuous, Dashed) and
// a layer table, as a file being read would have.
struct Drawing
{
  OdDbDatabasePtr pDb;
  OdDbObjectId linetypeTable, layerTable, dashed;

  Drawing() : pDb(new OdDbDatabase, kOdRxObjAttach)
  {
    OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(pDb);
    OdDbLinetypeTablePtr pLinetypes = OdDbLinetypeTable::createObject();
    linetypeTable = pImpl->m_linetypeTableId = pDb->addObject(pLinetypes);
    OdDbLayerTablePtr pLayers = OdDbLayerTable::createObject();
    layerTable = pImpl->m_layerTableId = pDb->addObject(pLayers);
    for (const wchar_t* name : {L"ByBlock", L"ByLayer", L"Continuous", L"Dashed"})
    {
      OdDbLinetypeTableRecordPtr pRecord = OdDbLinetypeTableRecord::createObject();
      pRecord->setName(name);
      pLinetypes->add(pRecord);
    }
    dashed = pLinetypes->getRecordId(L"Dashed");
  }
  ~Drawing() { pDb.release(); }

  // A linetype with plain, shape and text dashes.
  OdDbObjectId complexLinetype()
  {
    OdDbLinetypeTableRecordPtr pRecord = OdDbLinetypeTableRecord::createObject();
    pRecord->setName(L"Complex");
    pRecord->setDescription(L"Arrows ->");
    pRecord->setIsScaledToFit(true);
    pRecord->setNumDashes(4);
    pRecord->setDashLengthAt(0, 0.5);
    pRecord->setDashLengthAt(1, -0.25);
    pRecord->setShapeNumberAt(1, 131);
    pRecord->setShapeStyleAt(1, dashed);
    pRecord->setShapeOffsetAt(1, OdGeVector2d(0.1, -0.2));
    pRecord->setShapeScaleAt(1, 2.0);
    pRecord->setShapeRotationAt(1, 0.5);
    pRecord->setTextAt(2, L"AB");
    pRecord->setUprightAt(2, true);
    pRecord->setShapeStyleAt(2, dashed);
    pRecord->setTextAt(3, L"C");
    pRecord->setPatternLength(3.0);
    return OdDbLinetypeTablePtr(linetypeTable.openObject(kOpenForWrite))->add(pRecord);
  }
  // A layer with every state set and a true colour.
  OdDbObjectId fullLayer()
  {
    OdDbLayerTableRecordPtr pRecord = OdDbLayerTableRecord::createObject();
    pRecord->setName(L"Walls");
    pRecord->setFrozen(true);
    pRecord->setOff(true);
    pRecord->setLocked(true);
    pRecord->setPlottable(false);
    pRecord->setLineWeight(OdDb::LineWeight(50));
    OdCmColor color;
    color.setRGB(1, 2, 3);
    color.setNames(L"Sky");
    pRecord->setColor(color);
    pRecord->setLinetypeObjectId(dashed);
    return OdDbLayerTablePtr(layerTable.openObject(kOpenForWrite))->add(pRecord);
  }
};

// The DWG forms: an object of a file of each version (split streams, handles
// translated by the database). The first input byte picks the version. The
// other filers keep object addresses in memory and never read a file's bytes.
const int kDwgVersions[] = {19, 20, 21, 22, 23, 25, 27, 29, 31, 33};
const int kDwgForms = 10;

struct DwgForm
{
  int version;
  OdDbFiler::FilerType kind;
  bool bSplit;  // a file's object stream, else the plain stream
};

inline DwgForm dwgForm(std::uint8_t selector)
{
  return DwgForm{kDwgVersions[selector % kDwgForms], OdDbFiler::kFileFiler, true};
}

inline OdBinaryData writeDwg(Drawing& drawing, const OdDbObject* pObject, const DwgForm& form)
{
  if (!form.bSplit) return dwg_round_trip::writeStream(drawing.pDb, pObject, form.kind, form.version);
  OdStaticRxObject<OdDbFilerController> controller;
  controller.attachDatabase(form.version, drawing.pDb);
  return dwg_round_trip::writeFile(controller, pObject, form.version);
}

inline void readDwg(Drawing& drawing, OdDbObject* pObject, OdBinaryData& data, const DwgForm& form)
{
  QuietAudit audit;
  if (!form.bSplit)
  {
    OdStaticRxObject<dwg_round_trip::KindStream> in;
    in.kind = form.kind;
    in.version = form.version;
    in.pDb = drawing.pDb;
    in.openRead(&data);
    pObject->dwgIn(&in);
    return;
  }
  OdStaticRxObject<OdDbFilerController> controller;
  controller.attachDatabase(form.version, drawing.pDb);
  controller.setAuditInfo(&audit);
  dwg_round_trip::readFile(controller, pObject, data, form.version);
}

// The DXF forms: R12 or a later version, picked by the first input byte.
const int kDxfVersions[] = {16, 21, 25, 29, 33};

inline int dxfVersion(std::uint8_t selector)
{
  return kDxfVersions[selector % (sizeof kDxfVersions / sizeof kDxfVersions[0])];
}

// The object's groups as ASCII DXF text, closed by a group 0 "EOF".
inline std::string writeDxf(Drawing& drawing, const OdDbObject* pObject, int version)
{
  if (!pObject->objectId().isNull())
    static_cast<OdDbStub*>(pObject->objectId())->clearFlags(OdDbStub::kSaved);
  OdStaticRxObject<OdDbFilerController> controller;
  controller.attachDatabase(version, drawing.pDb);
  OdStreamBufPtr pOut = OdMemoryStream::createNew();
  controller.setStream(pOut);
  OdSmartPtr<OdDbDxfFiler> pFiler = OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject();
  pFiler->setController(&controller);
  pObject->dxfOut(pFiler);
  pFiler->writeString(0, OdString(L"EOF"));
  const OdUInt64 size = pOut->tell();
  std::string bytes(std::size_t(size), '\0');
  pOut->seek(0, OdStreamBuf::kSeekFromStart);
  if (size) pOut->getBytes(&bytes[0], OdUInt32(size));
  return bytes;
}

// Reads one object's groups, the object's group 0 first, as a file's object
// section would hand them over.
inline void readDxf(Drawing& drawing, OdDbObject* pObject, std::string& bytes, int version)
{
  QuietAudit audit;
  OdStaticRxObject<OdDbFilerController> controller;
  controller.attachDatabase(version, drawing.pDb);
  controller.setAuditInfo(&audit);
  OdStreamBufPtr pIn = OdFlatMemStream::createNew(bytes.empty() ? nullptr : &bytes[0], bytes.size());
  controller.setStream(pIn);
  OdSmartPtr<OdDbDxfFiler> pFiler = OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject();
  pFiler->setController(&controller);
  if (pFiler->nextGroupCode() != 0) return;
  pFiler->readString();
  pObject->dxfIn(pFiler);
}

// With CX_FUZZ_SEEDS naming a folder, LLVMFuzzerInitialize writes the seeds
// there: the selector byte, then the data.
inline void writeSeed(const std::string& name, std::uint8_t selector, const void* pData, std::size_t size)
{
  const char* folder = std::getenv("CX_FUZZ_SEEDS");
  if (!folder) return;
  const std::string path = std::string(folder) + "/" + name;
  if (FILE* f = std::fopen(path.c_str(), "wb"))
  {
    std::fputc(selector, f);
    if (size) std::fwrite(pData, 1, size, f);
    std::fclose(f);
  }
}

// A record read is written again in DWG and DXF form. A writer may refuse
// what a file left (a record without a name) with an error; nothing else.
inline void writeAgain(Drawing& drawing, const OdDbObject* pObject, const DwgForm& form, int dxfVersion)
{
  try
  {
    writeDwg(drawing, pObject, form);
    writeDxf(drawing, pObject, dxfVersion);
  }
  catch (const OdError&)
  {
  }
}

// The object read, erased or not (a file may mark it erased); null when the
// reader left nothing to open.
inline OdDbObjectPtr openRead(const OdDbObjectId& id)
{
  try
  {
    return id.openObject(kOpenForRead, true);
  }
  catch (const OdError&)
  {
    return OdDbObjectPtr();
  }
}

// One record kind read from fuzzed DWG data; what was read is written again
// in both forms, since a reader must leave a record its writers can handle.
// prepare adds what the record kind refers into (more tables) to the drawing.
template <class Record>
void fuzzRecordDwg(const std::uint8_t* data, std::size_t size, void (*prepare)(Drawing&) = nullptr)
{
  if (size < 1) return;
  Drawing drawing;
  if (prepare) prepare(drawing);
  const DwgForm form = dwgForm(data[0]);
  OdBinaryData bytes;
  bytes.resize(OdUInt32(size - 1));
  if (size > 1) std::memcpy(bytes.begin(), data + 1, size - 1);
  OdSmartPtr<Record> pRecord = Record::createObject();
  drawing.pDb->addObject(pRecord);
  try
  {
    readDwg(drawing, pRecord, bytes, form);
  }
  catch (const OdError&)
  {
    return;
  }
  // Closed, then opened to be written as a file's objects are.
  const OdDbObjectId id = pRecord->objectId();
  pRecord.release();
  OdDbObjectPtr pRead = openRead(id);
  if (pRead.isNull()) return;
  writeAgain(drawing, pRead, form, 33);
  writeAgain(drawing, pRead, form, 16);
}

// One record kind read from fuzzed ASCII DXF text of an object (R12 or later).
template <class Record>
void fuzzRecordDxf(const std::uint8_t* data, std::size_t size, void (*prepare)(Drawing&) = nullptr)
{
  if (size < 1) return;
  Drawing drawing;
  if (prepare) prepare(drawing);
  const int version = dxfVersion(data[0]);
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  OdSmartPtr<Record> pRecord = Record::createObject();
  drawing.pDb->addObject(pRecord);
  try
  {
    readDxf(drawing, pRecord, text, version);
  }
  catch (const OdError&)
  {
    return;
  }
  const OdDbObjectId id = pRecord->objectId();
  pRecord.release();
  OdDbObjectPtr pRead = openRead(id);
  if (pRead.isNull()) return;
  writeAgain(drawing, pRead, dwgForm(data[0]), version);
}

// A record harness source builds twice, once per file form: CX_FUZZ_DXF
// picks the DXF reader and seeds.
#ifdef CX_FUZZ_DXF
constexpr bool kDwgForm = false;
#else
constexpr bool kDwgForm = true;
#endif

template <class Record>
void fuzzRecord(const std::uint8_t* data, std::size_t size, void (*prepare)(Drawing&) = nullptr)
{
  if (kDwgForm)
    fuzzRecordDwg<Record>(data, size, prepare);
  else
    fuzzRecordDxf<Record>(data, size, prepare);
}

// The seeds of a record: its DWG data in every form and its DXF text in every
// version.
inline void writeRecordSeeds(const char* kind, Drawing& drawing, const OdDbObjectId& id, bool bDwg)
{
  OdDbObjectPtr pObject = id.openObject();
  if (bDwg)
  {
    for (int s = 0; s < kDwgForms; ++s)
    {
      OdBinaryData bytes = writeDwg(drawing, pObject, dwgForm(std::uint8_t(s)));
      writeSeed(std::string(kind) + "-dwg-" + std::to_string(s), std::uint8_t(s), bytes.asArrayPtr(), bytes.size());
    }
    return;
  }
  for (std::size_t s = 0; s < sizeof kDxfVersions / sizeof kDxfVersions[0]; ++s)
  {
    const std::string text = writeDxf(drawing, pObject, kDxfVersions[s]);
    writeSeed(std::string(kind) + "-dxf-" + std::to_string(kDxfVersions[s]), std::uint8_t(s), text.data(), text.size());
  }
}
}  // namespace fuzz_drawing

#endif  // CX_TESTS_FUZZDRAWINGSUPPORT_H
