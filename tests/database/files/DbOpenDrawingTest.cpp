// Opening a drawing: the loader chosen by a stream's first bytes, the whole
// read with its events and failures, recovery, and the base operations of the
// filer controllers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../StreamClassesTestSupport.h"
#include "DbCreateLoader.h"
#include "DbLoaderCreationHook.h"
#include "OdAuditInfo.h"
#include "OdDbAsciiDxfFilerImpl.h"
#include "OdDbBinaryDxfFilerImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDxfLoader.h"
#include "OdDbFilerController.h"
#include "OdDbHostAppProgressMeter.h"
#include "OdDbHostAppServices.h"
#include "OdDbStub.h"
#include "OdError.h"
#include "OdMemoryStream.h"
#include "OdRxClass.h"
#include "OdRxEvent.h"
#include "OdRxEventReactor.h"
#include "OdStaticRxObject.h"
#include "OdStubBTree.h"
#include "RxDefineMembers.h"
#include "RxObjectImpl.h"

namespace
{
using dbservices::DwgModuleFixture;

OdStreamBufPtr streamOf(const std::string& bytes)
{
  OdMemoryStreamPtr pStream = OdMemoryStream::createNew();
  if (!bytes.empty()) pStream->putBytes(bytes.data(), OdUInt32(bytes.size()));
  pStream->rewind();
  return OdStreamBufPtr(pStream.get());
}

// 24 bytes at least: the text, then zero bytes.
std::string probeOf(const char* text, size_t length = 0)
{
  std::string bytes(text, length ? length : std::strlen(text));
  if (bytes.size() < 32) bytes.resize(32, '\0');
  return bytes;
}

template <class F>
OdResult errorOf(F f)
{
  try
  {
    f();
  }
  catch (const OdError& e)
  {
    return e.code();
  }
  return eOk;
}

// A meter that records what it is told.
class RecordingMeter : public OdDbHostAppProgressMeter
{
 public:
  void start(const OdString& text) override { m_log.push_back("start " + narrow(text)); }
  void stop() override { m_log.push_back("stop"); }
  void meterProgress() override {}
  void setLimit(int max) override { m_log.push_back("limit " + std::to_string(max)); }
  static std::string narrow(const OdString& text)
  {
    std::string out;
    for (int i = 0; i < text.getLength(); ++i) out += char(text.getAt(i));
    return out;
  }
  std::vector<std::string> m_log;
};

class MeterHost : public dbservices::DrawingHostServices
{
 public:
  OdDbHostAppProgressMeter* newProgressMeter() override
  {
    ++m_handedOut;
    return &m_meter;
  }
  void releaseProgressMeter(OdDbHostAppProgressMeter* pMeter) override
  {
    if (pMeter == &m_meter) ++m_givenBack;
  }
  RecordingMeter m_meter;
  int m_handedOut = 0;
  int m_givenBack = 0;
};

// Events of a read, in the order heard.
class ReadEvents : public OdRxEventReactor
{
 public:
  void fileReadComplete(OdDbDatabase*) override { m_log.push_back("read"); }
  void partialLoadStarted(OdDbDatabase*) override { m_log.push_back("partial"); }
  std::vector<std::string> m_log;
};

// A loader whose load and kind the test decides: its run-time class derives
// from the kind of loader it plays.
struct ScriptedLoad
{
  OdResult failure = eOk;
  bool partialSupported = false;
  int version = 33;
  bool sawAuditInfo = false;
  bool fixErrorsSeen = false;
  int loads = 0;
  bool recoverAsked = false;
  OdRxClass* pClass = nullptr;
};
ScriptedLoad* g_pScript = nullptr;

class ScriptedLoader : public OdRxObjectImpl<OdDbFilerController, OdDbFilerController>
{
 public:
  OdRxClass* getRxClass() const override { return g_pScript->pClass; }
  int dwgVersion(int* pMaintenance = nullptr) const override
  {
    if (pMaintenance) *pMaintenance = 4;
    return g_pScript->version;
  }
  bool supportsPartialLoad() const override { return g_pScript->partialSupported; }
  void loadObjects() override
  {
    ++g_pScript->loads;
    g_pScript->sawAuditInfo = auditInfo() != nullptr;
    g_pScript->fixErrorsSeen = auditInfo() && auditInfo()->fixErrors();
    if (g_pScript->failure != eOk) throw OdError(g_pScript->failure);
    // The contents a file would have supplied.
    database()->initialize(0);
  }
};

OdSmartPtr<OdDbFilerController> createScripted(OdStreamBuf* pStream, bool recover)
{
  g_pScript->recoverAsked = recover;
  OdSmartPtr<OdDbFilerController> pLoader(new ScriptedLoader, kOdRxObjAttach);
  pLoader->setStream(pStream);
  return pLoader;
}

class RecordingAudit : public OdAuditInfo
{
 public:
  void printInfo(const OdString& info) override { m_info.push_back(RecordingMeter::narrow(info)); }
  std::vector<std::string> m_info;
};

class OpenDrawingTest : public DwgModuleFixture
{
 protected:
  void SetUp() override
  {
    DwgModuleFixture::SetUp();
    g_pScript = &m_script;
  }
  void TearDown() override
  {
    if (m_pPreviousCreation) oddbSetLoaderCreation(m_pPreviousCreation);
    if (m_script.pClass) odrxDeleteClass(m_script.pClass);
    if (!odrxLookupEvent().isNull()) odrxLookupEvent()->removeReactor(&m_events);
    g_pScript = nullptr;
    DwgModuleFixture::TearDown();
  }
  // Reads go to a scripted loader of a class derived from the given one.
  void useScriptedLoader(OdRxClass* pKind)
  {
    m_script.pClass = odrxCreateClass(OdString(L"ScriptedLoader"), pKind, nullptr, 0, 0, 0,
                                      OdString(), OdString(), nullptr, 0);
    m_pPreviousCreation = oddbSetLoaderCreation(&createScripted);
  }
  void listen() { odrxLookupEvent()->addReactor(&m_events); }

  OdStaticRxObject<MeterHost> m_host;
  OdStaticRxObject<ReadEvents> m_events;
  ScriptedLoad m_script;
  OdDbLoaderCreationFn m_pPreviousCreation = nullptr;
};
}  // namespace

TEST_F(OpenDrawingTest, LoaderChosenByTheFirstBytes)
{
  struct Case
  {
    std::string bytes;
    OdResult error;
    bool binary;
    int codeWidth;
    OdUInt64 position;
  };
  const std::string binarySentinel("AutoCAD Binary DXF\r\n\x1a\0", 22);
  const Case kCases[] = {
      // DWG versions: no DWG loader is registered in this system.
      {probeOf("AC1015"), eNotInitializedYet, false, 0, 0},
      {probeOf("AC1032"), eNotInitializedYet, false, 0, 0},
      {probeOf("AC1.2\0", 6), eNotInitializedYet, false, 0, 0},
      // "AC" with a text that names no version.
      {probeOf("AC1016"), eInvalidFileVersion, false, 0, 0},
      {probeOf("AC1.2x"), eInvalidFileVersion, false, 0, 0},
      {probeOf("AC"), eInvalidFileVersion, false, 0, 0},
      // Lower-case "ac" is no DWG file: ASCII DXF.
      {probeOf("ac1015"), eOk, false, 0, 0},
      {probeOf("  0\r\nSECTION\r\n  2\r\nHEADER\r\n"), eOk, false, 0, 0},
      // The sentinel in any letter case; the code width by bytes 22 and 23.
      {binarySentinel + std::string("\0\0SECTION\0", 10), eOk, true, 2, 22},
      {binarySentinel + std::string("\0SECTION\0", 9), eOk, true, 1, 22},
      {std::string("AUTOCAD BINARY DXF\r\n\x1a\0\0\0", 24) + "xx", eOk, true, 2, 22},
      // Fewer than 24 bytes: the stream's own end of file.
      {std::string("  0\r\nEOF\r\n"), eEndOfFile, false, 0, 0},
      {std::string(), eEndOfFile, false, 0, 0},
  };
  for (const Case& c : kCases)
  {
    SCOPED_TRACE(c.bytes.substr(0, 18));
    OdStreamBufPtr pStream = streamOf(c.bytes);
    OdSmartPtr<OdDbFilerController> pController;
    EXPECT_EQ(c.error, errorOf([&] { pController = oddbCreateLoader(pStream.get(), false); }));
    if (c.error != eOk) continue;
    ASSERT_FALSE(pController.isNull());
    OdDbDxfLoader* pLoader = dynamic_cast<OdDbDxfLoader*>(pController.get());
    ASSERT_NE(nullptr, pLoader);
    EXPECT_EQ(pStream.get(), pController->stream());
    EXPECT_EQ(c.position, pStream->tell());
    EXPECT_FALSE(pController->supportsPartialLoad());
    if (c.binary)
    {
      OdDbBinaryDxfFilerImpl* pFiler = dynamic_cast<OdDbBinaryDxfFilerImpl*>(pLoader->filer());
      ASSERT_NE(nullptr, pFiler);
      EXPECT_EQ(c.codeWidth, pFiler->codeWidth());
    }
    else
    {
      OdDbAsciiDxfFilerImpl* pFiler = dynamic_cast<OdDbAsciiDxfFilerImpl*>(pLoader->filer());
      ASSERT_NE(nullptr, pFiler);
      EXPECT_EQ(16, pFiler->precision());
    }
    EXPECT_EQ(pController.get(), pLoader->filer()->controller());
  }
}

TEST_F(OpenDrawingTest, DwgLoaderClassByVersionBand)
{
  struct Case
  {
    int version;
    const wchar_t* plain;
    const wchar_t* recover;
  };
  const Case kCases[] = {
      {0, L"OdDwgR12Loader", L"OdDwgR12Recover"},       {16, L"OdDwgR12Loader", L"OdDwgR12Recover"},
      {17, L"OdDwgFileLoader", L"OdDwgRecover"},        {22, L"OdDwgFileLoader", L"OdDwgRecover"},
      {23, L"OdDwgFileLoader", L"OdDwgRecover"},        {25, L"OdDwgR18FileLoader", L"OdDwgR18FileLoader"},
      {26, L"OdDwgR21FileLoader", L"OdDwgR21FileLoader"}, {27, L"OdDwgR21FileLoader", L"OdDwgR21FileLoader"},
      {29, L"OdDwgR24FileLoader", L"OdDwgR24FileLoader"}, {33, L"OdDwgR24FileLoader", L"OdDwgR24FileLoader"},
  };
  for (const Case& c : kCases)
  {
    SCOPED_TRACE(c.version);
    EXPECT_EQ(std::wstring(c.plain), std::wstring(oddbDwgLoaderClassName(c.version, false)));
    EXPECT_EQ(std::wstring(c.recover), std::wstring(oddbDwgLoaderClassName(c.version, true)));
  }
}

TEST_F(OpenDrawingTest, RegisteredDwgLoaderGetsTheFileVersion)
{
  struct Made
  {
    static OdRxObjectPtr create()
    {
      return OdRxObjectPtr(new OdRxObjectImpl<OdDbFilerController>, kOdRxObjAttach);
    }
  };
  OdRxClass* pClass = odrxCreateClass(OdString(L"OdDwgR18FileLoader"), OdDbFilerController::classDesc(),
                                      &Made::create, 0, 0, 0, OdString(), OdString(), nullptr, 0);
  OdStreamBufPtr pStream = streamOf(probeOf("AC1018"));
  OdSmartPtr<OdDbFilerController> pController = oddbCreateLoader(pStream.get(), true);
  ASSERT_FALSE(pController.isNull());
  EXPECT_EQ(25, pController->dwgVersion());
  EXPECT_EQ(pStream.get(), pController->stream());
  // "AC402b" is the same version.
  pStream = streamOf(probeOf("AC402b"));
  EXPECT_EQ(25, oddbCreateLoader(pStream.get(), false)->dwgVersion());
  pController.release();
  odrxDeleteClass(pClass);
}

TEST_F(OpenDrawingTest, FailedReadsLeaveNoLoaderOrAuditInfoBehind)
{
  struct Case
  {
    std::string bytes;
    bool scripted;
    OdResult loadFailure;
    OdResult error;
  };
  const Case kCases[] = {
      {std::string("short"), false, eOk, eEndOfFile},
      {probeOf("AC1015"), false, eOk, eNotInitializedYet},
      {probeOf("AC1019"), false, eOk, eInvalidFileVersion},
      // The loader's own errors pass unchanged.
      {probeOf("0\nSECTION"), true, eCRCMismatch, eCRCMismatch},
      {probeOf("0\nSECTION"), true, eOutOfMemory, eOutOfMemory},
  };
  listen();
  for (const Case& c : kCases)
  {
    SCOPED_TRACE(c.bytes.substr(0, 8));
    if (c.scripted && !m_script.pClass) useScriptedLoader(OdDbDxfLoader::classDesc());
    m_script.failure = c.loadFailure;
    OdDbDatabasePtr pDb = m_host.createDatabase(false, 0);
    OdStreamBufPtr pStream = streamOf(c.bytes);
    RecordingAudit audit;
    EXPECT_EQ(c.error, errorOf([&] { pDb->readFile(pStream.get(), false, &audit, OdString(), false); }));
    EXPECT_FALSE(pDb->isLoading());
    EXPECT_EQ(nullptr, pDb->currentAuditInfo());
    EXPECT_EQ(nullptr, OdDbDatabaseImpl::getImpl(pDb)->fileController());
    // Through the host services the half-read database is given back.
    pStream->rewind();
    EXPECT_EQ(c.error, errorOf([&] { m_host.readFile(pStream.get()); }));
  }
  EXPECT_TRUE(m_events.m_log.empty());
}

TEST_F(OpenDrawingTest, DxfReadCompletesAndTellsTheReactors)
{
  useScriptedLoader(OdDbDxfLoader::classDesc());
  listen();
  struct Case
  {
    bool partialAsked;
    bool partialSupported;
    const char* events;
  };
  // A loader that cannot read partially reads the whole drawing at once.
  const Case kCases[] = {{false, false, "read"}, {true, false, "read"}};
  for (const Case& c : kCases)
  {
    m_events.m_log.clear();
    m_script.loads = 0;
    m_script.partialSupported = c.partialSupported;
    OdStreamBufPtr pStream = streamOf(probeOf("  0\nSECTION"));
    OdDbDatabasePtr pDb = m_host.readFile(pStream.get(), false, c.partialAsked);
    ASSERT_FALSE(pDb.isNull());
    EXPECT_EQ(1, m_script.loads);
    EXPECT_FALSE(m_script.recoverAsked);
    EXPECT_FALSE(m_script.sawAuditInfo);
    std::string events;
    for (const std::string& e : m_events.m_log) events += (events.empty() ? "" : " ") + e;
    EXPECT_EQ(c.events, events);
    EXPECT_FALSE(pDb->isLoading());
    EXPECT_FALSE(pDb->isPartiallyOpened());
    EXPECT_EQ(nullptr, OdDbDatabaseImpl::getImpl(pDb)->fileController());
    EXPECT_EQ(1, OdDbDatabaseImpl::getImpl(pDb)->m_sourceFileKind);
    EXPECT_FALSE(pDb->getLayerTableId().isNull());
    // Nothing is left to load.
    OdDbDatabase::completeLoading(pDb);
    EXPECT_EQ(1, m_script.loads);
  }
  EXPECT_EQ(m_host.m_handedOut, m_host.m_givenBack);
}

TEST_F(OpenDrawingTest, LoaderOfNoKnownKindIsAnUnknownFileType)
{
  useScriptedLoader(OdDbFilerController::classDesc());
  OdStreamBufPtr pStream = streamOf(probeOf("  0\nSECTION"));
  EXPECT_EQ(eUnknownFileType, errorOf([&] { m_host.readFile(pStream.get()); }));
  EXPECT_EQ(1, m_script.loads);
}

TEST_F(OpenDrawingTest, RecoverFixesErrorsAndReportsTheAudit)
{
  useScriptedLoader(OdDbDxfLoader::classDesc());
  // With an audit info of the caller's: it is asked to fix errors, reaches
  // the loader and hears the recovery.
  RecordingAudit audit;
  OdStreamBufPtr pStream = streamOf(probeOf("  0\nSECTION"));
  OdDbDatabasePtr pDb = m_host.recoverFile(pStream.get(), &audit);
  ASSERT_FALSE(pDb.isNull());
  EXPECT_TRUE(m_script.recoverAsked);
  EXPECT_TRUE(m_script.sawAuditInfo);
  EXPECT_TRUE(m_script.fixErrorsSeen);
  EXPECT_TRUE(audit.fixErrors());
  ASSERT_FALSE(audit.m_info.empty());
  EXPECT_EQ(RecordingMeter::narrow(m_host.formatMessage(eMsgAuditRecoveredDatabase)),
            audit.m_info.front());
  EXPECT_EQ(nullptr, pDb->currentAuditInfo());
  // Without one, the services make their own for the call.
  pStream->rewind();
  m_script.sawAuditInfo = false;
  pDb = m_host.recoverFile(pStream.get());
  EXPECT_FALSE(pDb.isNull());
  EXPECT_TRUE(m_script.sawAuditInfo);
  EXPECT_TRUE(m_script.fixErrorsSeen);
  EXPECT_EQ(nullptr, pDb->currentAuditInfo());
  // A failed recovery does not keep the caller's audit info.
  m_script.failure = eCRCMismatch;
  pStream->rewind();
  EXPECT_EQ(eCRCMismatch, errorOf([&] { m_host.recoverFile(pStream.get(), &audit); }));
}

TEST_F(OpenDrawingTest, ControllerRegistersWithTheDatabaseAndReportsProgress)
{
  OdDbDatabasePtr pDb = m_host.createDatabase(true, 0);
  OdSmartPtr<OdDbFilerController> pController(new OdRxObjectImpl<OdDbFilerController>,
                                              kOdRxObjAttach);
  pController->setDatabase(pDb, nullptr);
  EXPECT_EQ(pController.get(), OdDbDatabaseImpl::getImpl(pDb)->fileController());
  EXPECT_EQ(pDb.get(), pController->database());
  // The base loads nothing; completing lets go of the controller.
  OdDbDatabase::completeLoading(pDb);
  EXPECT_EQ(nullptr, OdDbDatabaseImpl::getImpl(pDb)->fileController());

  // A save's start: the database's content version, cleared filing flags and
  // the progress of the named file.
  OdDbStub* pStub = pDb->getLayerTableId();
  pStub->setFlags(0x20 | 0x40 | OdDbStub::kErased);
  OdSmartPtr<OdDbFilerController> pWriter(new OdRxObjectImpl<OdDbFilerController>, kOdRxObjAttach);
  pWriter->attachDatabase(20, nullptr);
  pWriter->attachDatabase(pDb.get());
  int maintenance = 0;
  EXPECT_EQ(pDb->dataVersion(), pWriter->dwgVersion(&maintenance));
  int dataMaintenance = 0;
  pDb->dataVersion(&dataMaintenance);
  EXPECT_EQ(dataMaintenance, maintenance);
  EXPECT_FALSE(pStub->hasFlags(0x20 | 0x40));
  EXPECT_TRUE(pStub->hasFlags(OdDbStub::kErased));
  pStub->clearFlags(OdDbStub::kErased);
  ASSERT_EQ(2u, m_host.m_meter.m_log.size());
  // The test host's texts carry only the message number.
  EXPECT_EQ("start " + RecordingMeter::narrow(m_host.formatMessage(eMsgSavingTo)),
            m_host.m_meter.m_log[0]);
  EXPECT_EQ("limit " + std::to_string(pDb->handleMapOf().count()), m_host.m_meter.m_log[1]);
  pWriter->finish();
  EXPECT_EQ("stop", m_host.m_meter.m_log.back());
  EXPECT_EQ(1, m_host.m_givenBack);
  EXPECT_EQ(nullptr, pWriter->progressMeter());
  // Stopping again does nothing.
  pWriter->stopProgress();
  EXPECT_EQ(1, m_host.m_givenBack);
}

TEST_F(OpenDrawingTest, PendingFlagsClearOnlyOnStubsWithoutFilingState)
{
  OdDbDatabasePtr pDb = m_host.createDatabase(true, 0);
  OdDbStub* pPlain = pDb->getLayerTableId();
  OdDbStub* pSaved = pDb->getLinetypeTableId();
  OdDbStub* pErased = pDb->getTextStyleTableId();
  const OdUInt32 kPending = 0x40000000;
  pPlain->setFlags(kPending);
  pSaved->setFlags(kPending | 0x20);
  pErased->setFlags(kPending | OdDbStub::kErased);
  oddbClearPendingFlags(pDb);
  EXPECT_FALSE(pPlain->hasFlags(kPending));
  EXPECT_TRUE(pSaved->hasFlags(kPending));
  EXPECT_TRUE(pErased->hasFlags(kPending));
  pSaved->clearFlags(kPending | 0x20);
  pErased->clearFlags(kPending | OdDbStub::kErased);
}

TEST_F(OpenDrawingTest, ClassRecordsEnterTheDrawingsClassList)
{
  OdDbDatabasePtr pDb = m_host.createDatabase(true, 0);
  OdRxClass* pFirst = odrxCreateClass(OdString(L"OpenTestFirst"), OdDbFilerController::classDesc(),
                                      nullptr, 0, 0, 0, OdString(L"OPENTESTFIRST"), OdString(), nullptr, 0);
  OdRxClass* pSecond = odrxCreateClass(OdString(L"OpenTestSecond"), OdDbFilerController::classDesc(),
                                       nullptr, 0, 0, 0, OdString(L"OPENTESTSECOND"), OdString(), nullptr, 0);
  OdSmartPtr<OdDbFilerController> pController(new OdRxObjectImpl<OdDbFilerController>,
                                              kOdRxObjAttach);
  EXPECT_TRUE(pDb->classByName(OdString(L"OpenTestFirst")).isNull());
  pController->setDatabase(pDb, nullptr);
  // Appended for a negative number; an application name that names no module
  // is loaded silently, so nothing fails.
  pController->addClass(pFirst, -1, OdString(L"\" NoSuchApp |extra\""));
  EXPECT_EQ(pFirst, pDb->classByName(OdString(L"OpenTestFirst")).get());
  EXPECT_TRUE(pDb->classByName(OdString(L"OpenTestSecond")).isNull());
  pController->addClass(pSecond, -1, OdString());
  EXPECT_EQ(pSecond, pDb->classByName(OdString(L"OpenTestSecond")).get());
  EXPECT_EQ(eNullObjectPointer, errorOf([&] { pController->addClass(nullptr, -1, OdString()); }));
  OdDbDatabase::completeLoading(pDb);
  pDb.release();
  odrxDeleteClass(pSecond);
  odrxDeleteClass(pFirst);
}
