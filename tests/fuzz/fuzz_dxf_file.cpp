// The whole DXF read of fuzzed bytes: opened and recovered through the host
// services from memory, as ASCII or binary files by their first bytes.
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DbStreamClassesHook.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbArc.h"
#include "OdDbArcAlignedText.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbMText.h"
#include "OdDbShape.h"
#include "DwgStreamClasses.h"
#include "OdAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbHostAppServices.h"
#include "OdDbObjectId.h"
#include "OdDwgModule.h"
#include "OdError.h"
#include "OdFlatMemStream.h"
#include "OdMemoryStream.h"
#include "OdRxDynamicLinker.h"
#include "OdRxSystemServices.h"
#include "OdStaticRxObject.h"
#include "OdString.h"
#include "RxInit.h"

namespace
{
// System services with no files.
class FuzzSystemServices : public OdRxSystemServices
{
 public:
  OdInt64 reserved1(const OdString&) override { return 0; }
  OdInt64 reserved2(const OdString&) override { return 0; }
  OdInt64 fileSize(const OdString&) override { return -1; }
  OdString formatMessage(unsigned int code, va_list*) override
  {
    OdString text;
    text.format(L"message %u", code);
    return text;
  }
  int systemCodePage() const override { return 0; }
};

// A host whose warnings go nowhere and that has no hatch patterns.
class FuzzHostServices : public OdDbHostAppServices
{
 public:
  using OdDbHostAppServices::warning;
  OdHatchPatternManager* patternManager() override { return nullptr; }
  void warning(const char*, const OdString&) override {}
  void warning(const char*, OdResult, const OdDbObjectId&) override {}
};

// The reports of a recovery are expected; they go nowhere.
class QuietAudit : public OdAuditInfo
{
 public:
  void printError(const OdString&, const OdString&, const OdString&, const OdString&) override {}
  void printError(const OdRxObject*, const OdString&, const OdString&, const OdString&) override {}
  void printInfo(const OdString&) override {}
};

OdStaticRxObject<FuzzSystemServices> g_system;
OdStaticRxObject<FuzzHostServices> g_host;

// A recovered drawing has its tables and root dictionary, and saves; a
// missing one stops the run as a crash would.
void checkRecovered(OdDbDatabase* pDb)
{
  for (const OdDbObjectId& id : {pDb->getBlockTableId(), pDb->getLayerTableId(), pDb->getLinetypeTableId(),
                                 pDb->getTextStyleTableId(), pDb->getNamedObjectsDictionaryId()})
    if (id.openObject().isNull()) std::abort();
  OdMemoryStreamPtr pOut = OdMemoryStream::createNew();
  try
  {
    pDb->writeFile(pOut.get(), 1, 33);
  }
  catch (const OdError&)
  {
  }
}

void readBoth(const uint8_t* data, size_t size)
{
  // The stream reads the bytes in place; it needs at least one.
  std::string bytes(reinterpret_cast<const char*>(data), size);
  if (bytes.empty()) bytes.push_back('\0');
  {
    OdStreamBufPtr pIn = OdFlatMemStream::createNew(&bytes[0], size);
    try
    {
      OdDbDatabasePtr pDb = g_host.readFile(pIn.get());
    }
    catch (const OdError&)
    {
    }
  }
  {
    OdStreamBufPtr pIn = OdFlatMemStream::createNew(&bytes[0], size);
    QuietAudit audit;
    OdDbDatabasePtr pDb;
    try
    {
      pDb = g_host.recoverFile(pIn.get(), &audit);
    }
    catch (const OdError&)
    {
    }
    if (!pDb.isNull()) checkRecovered(pDb);
  }
}
void writeSeed(const char* folder, const std::string& name, const std::string& bytes)
{
  const std::string path = std::string(folder) + "/" + name;
  if (FILE* f = std::fopen(path.c_str(), "wb"))
  {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
}

// The drawing saved as ASCII and binary files of several versions.
void writeDrawingSeeds(const char* folder, const std::string& prefix, OdDbDatabase* pDb)
{
  for (int fileType : {1, 2})
    for (int version : {16, 23, 25, 27, 33})
    {
      OdMemoryStreamPtr pOut = OdMemoryStream::createNew();
      try
      {
        pDb->writeFile(pOut.get(), fileType, version);
      }
      catch (const OdError&)
      {
        continue;
      }
      std::string bytes(size_t(pOut->length()), '\0');
      pOut->rewind();
      if (!bytes.empty()) pOut->getBytes(&bytes[0], OdUInt32(bytes.size()));
      writeSeed(folder,
                prefix + (fileType == 1 ? "ascii-" : "binary-") + std::to_string(version) + ".dxf", bytes);
    }
}

// A shape, an arc-aligned text on an arc and multi-line texts, one with
// static and one with dynamic columns, in model space.
void addTextEntities(OdDbDatabase* pDb)
{
  OdDbBlockTableRecordPtr pSpace = pDb->getModelSpaceId().openObject(kOpenForWrite);
  OdDbShapePtr pShape = OdDbShape::createObject();
  pSpace->appendEntity(pShape);
  pShape->setPosition(OdGePoint3d(1, 2, 0));
  pShape->setSize(2.5);
  pShape->setRotation(0.5);
  pShape->setOblique(0.2);
  pShape->setName(L"BOX");
  OdDbArcPtr pArc = OdDbArc::createObject();
  pArc->setCenter(OdGePoint3d(10, 10, 0));
  pArc->setRadius(5);
  pArc->setStartAngle(0.2);
  pArc->setEndAngle(2.5);
  const OdDbObjectId arcId = pSpace->appendEntity(pArc);
  OdDbArcAlignedTextPtr pArcText = OdDbArcAlignedText::createObject();
  pSpace->appendEntity(pArcText);
  pArcText->setArcId(arcId);
  pArcText->setCenter(OdGePoint3d(10, 10, 0));
  pArcText->setRadius(5);
  pArcText->setStartAngle(0.2);
  pArcText->setEndAngle(2.5);
  pArcText->setTextString(L"ARC TEXT");
  pArcText->setTextSize(0.5);
  pArcText->setFont(L"Arial", true, false, 0, 34);
  OdDbMTextPtr pStatic = OdDbMText::createObject();
  pSpace->appendEntity(pStatic);
  pStatic->setLocation(OdGePoint3d(0, 20, 0));
  pStatic->setTextHeight(0.4);
  pStatic->setWidth(12);
  pStatic->setContents(L"{\\fArial|b1;One}\\P\\C1;two \\S1/2; \\Kstrike\\k \\pi1,l2;tab\\~end");
  pStatic->setStaticColumns(4, 0.5, 3);
  pStatic->setShowBorders(true);
  OdDbMTextPtr pDynamic = OdDbMText::createObject();
  pSpace->appendEntity(pDynamic);
  pDynamic->setLocation(OdGePoint3d(0, 40, 0));
  pDynamic->setTextHeight(0.3);
  pDynamic->setContents(L"dynamic\\Pcolumns\\Pof text");
  pDynamic->setDefinedHeight(2);
  pDynamic->setDynamicColumns(3, 0.25, false);
  pDynamic->setColumnHeight(0, 1.5);
  pDynamic->setColumnHeight(1, 1);
}

// With CX_FUZZ_SEEDS naming a folder, the seeds are written there: a new
// drawing saved as ASCII and binary files of several versions, and a file of
// a header and an end only.
void writeSeeds()
{
  const char* folder = std::getenv("CX_FUZZ_SEEDS");
  if (!folder) return;
  writeSeed(folder, "header-only.dxf",
            "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  9\n$HANDSEED\n  5\n"
            "20\n  0\nENDSEC\n  0\nEOF\n");
  OdDbDatabasePtr pDb = g_host.createDatabase(true);
  writeDrawingSeeds(folder, "", pDb);
  // Shapes, arc-aligned texts and multi-line texts with columns, which older
  // versions keep in round-trip records.
  pDb = g_host.createDatabase(true);
  try
  {
    addTextEntities(pDb);
  }
  catch (const OdError&)
  {
    return;
  }
  writeDrawingSeeds(folder, "texts-", pDb);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  oddbSetStreamClassesRegistration(&oddbRegisterDwgStreamClasses, &oddbUnregisterDwgStreamClasses);
  odrxStartRuntime(&g_system);
  odrxLoadModule(OdString(L"RU_Vo.dll"), &OdDwgModule::createModule);
  writeSeeds();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  readBoth(data, size);
  return 0;
}
