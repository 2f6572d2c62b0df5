// Audit: report texts and generated names, header variable rules with their
// defaults, the database's own checks, and the checks every object gets
// (extension dictionary, reactors, extended data).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "OdDbAuditFiler.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbObjectImpl.h"
#include "OdDbXDataStore.h"
#include "../../runtime/RuntimeTestSupport.h"
#include "DbAudit.h"
#include "DbClassesTestSupport.h"
#include "OdDbAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbDwgFiler.h"
#include "OdDbFilerController.h"
#include "OdDbHostAppServices.h"
#include "OdDbMLeaderStyle.h"
#include "OdDbStub.h"
#include "OdError_InvalidSysvarValue.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"
#include "RxDefineMembers.h"
#include "RxObjectImpl.h"
#include "XDataTestSupport.h"

using namespace xdata_test;

namespace audit_test
{
// A plain database object.
class AuditEntry : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(AuditEntry);
};
typedef OdSmartPtr<AuditEntry> AuditEntryPtr;

OdRxObjectPtr AuditEntry::pseudoConstructor()
{
  return OdRxObjectPtr(new AuditEntry, kOdRxObjAttach);
}

ODRX_USER_CONS_DEFINE_MEMBERS(AuditEntry, OdDbObject)

// An object of a class named like the built-in ones: its reals are checked.
// It files a point, a scale, a real and two ownership references.
class AcDbAuditProbe : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(AcDbAuditProbe);

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override
  {
    const OdResult res = OdDbObject::readDwgFields(pFiler);
    m_point = pFiler->readPoint3d();
    m_scale = pFiler->readScale3d();
    m_real = pFiler->readDouble();
    m_hardOwned = pFiler->readHardOwnershipId();
    m_softOwned = pFiler->readSoftOwnershipId();
    return res;
  }
  void writeDwgFields(OdDbDwgFiler* pFiler) const override
  {
    OdDbObject::writeDwgFields(pFiler);
    pFiler->writePoint3d(m_point);
    pFiler->writeScale3d(m_scale);
    pFiler->writeDouble(m_real);
    pFiler->writeHardOwnershipId(m_hardOwned);
    pFiler->writeSoftOwnershipId(m_softOwned);
  }
  void audit(OdAuditInfo* pAuditInfo) override
  {
    OdDbObject::audit(pAuditInfo);
    if (m_bFailAudit)
      throw OdError(eInvalidInput);
  }

  OdGePoint3d m_point;
  OdGeScale3d m_scale;
  double m_real = 0.0;
  OdDbObjectId m_hardOwned;
  OdDbObjectId m_softOwned;
  bool m_bFailAudit = false;
};
typedef OdSmartPtr<AcDbAuditProbe> AcDbAuditProbePtr;

OdRxObjectPtr AcDbAuditProbe::pseudoConstructor()
{
  return OdRxObjectPtr(new AcDbAuditProbe, kOdRxObjAttach);
}

ODRX_USER_CONS_DEFINE_MEMBERS(AcDbAuditProbe, OdDbObject)

// The same fields in a class of another name: its reals are not checked.
class PlainProbe : public AcDbAuditProbe
{
 public:
  ODRX_DECLARE_MEMBERS(PlainProbe);
};

OdRxObjectPtr PlainProbe::pseudoConstructor()
{
  return OdRxObjectPtr(new PlainProbe, kOdRxObjAttach);
}

ODRX_USER_CONS_DEFINE_MEMBERS(PlainProbe, AcDbAuditProbe)

// Keeps the four texts of every finding.
class RecordingAuditInfo : public OdDbAuditInfo
{
 public:
  std::vector<std::vector<std::wstring> > findings;
  // Every finding, one per line, for failure messages.
  std::string dump() const
  {
    std::string out;
    for (const auto& f : findings)
    {
      for (const auto& t : f)
        out += std::string(t.begin(), t.end()) + " | ";
      out += "\n";
    }
    return out;
  }
  using OdDbAuditInfo::printError;
  void printError(const OdString& name, const OdString& value, const OdString& validation,
                  const OdString& defaultValue) override
  {
    findings.push_back({text(name), text(value), text(validation), text(defaultValue)});
  }
};

// A host with the default message table.
class PlainServices : public OdDbHostAppServices
{
 public:
  OdHatchPatternManager* patternManager() override { return nullptr; }
};

// A host whose message 494 is its own.
class PrefixServices : public PlainServices
{
 public:
  OdString formatMessage(unsigned int formatId, va_list* argList) override
  {
    if (formatId == eMsgAuditGeneratedPrefix)
      return OdString(L"$MINE");
    return PlainServices::formatMessage(formatId, argList);
  }
};

class AuditTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    addDictionaryClasses(*s_classes).add<OdResBuf>().add<AuditEntry>().add<AcDbAuditProbe>().add<PlainProbe>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  void SetUp() override
  {
    m_pDb = OdDbDatabasePtr(new OdDbDatabase, kOdRxObjAttach);
    OdDbDictionaryPtr pNod = OdDbDictionary::createObject();
    impl()->m_namedObjectsDictionaryId = m_pDb->addObject(pNod);
  }
  void TearDown() override { m_pDb.release(); }

  OdDbDatabaseImpl* impl() const { return OdDbDatabaseImpl::getImpl(m_pDb.get()); }
  OdDbObjectId nodId() const { return impl()->m_namedObjectsDictionaryId; }

  OdDbObjectId addEntry()
  {
    AuditEntryPtr pEntry = AuditEntry::createObject();
    return m_pDb->addObject(pEntry);
  }
  // An id whose handle leads to no object.
  OdDbObjectId danglingId(OdUInt64 handle) { return m_pDb->idFromHandle(OdDbHandle(handle), true); }

  // Audits the header with or without fixing: the steps after the root
  // objects, which this bare database (no symbol tables) would not pass.
  void auditHeader(RecordingAuditInfo& info, bool fix)
  {
    info.setFixErrors(fix);
    impl()->auditHeaderSteps(&info);
  }
  // Audits one object with or without fixing.
  void auditObject(const OdDbObjectId& id, RecordingAuditInfo& info, bool fix)
  {
    info.setFixErrors(fix);
    OdDbObjectPtr pObject = id.openObject(fix ? kOpenForWrite : kOpenForRead);
    ASSERT_FALSE(pObject.isNull());
    pObject->audit(&info);
  }

  static std::vector<std::wstring> finding(const wchar_t* object, const wchar_t* value, const wchar_t* validation,
                                           const wchar_t* defaultText)
  {
    return {object, value, validation, defaultText};
  }
  static std::wstring hex(const OdDbObjectId& id) { return text(id.getHandle().toString()); }

  OdDbDatabasePtr m_pDb;
  static ScopedClasses* s_classes;
};
ScopedClasses* AuditTest::s_classes = nullptr;

// Texts and names ------------------------------------------------------------

TEST_F(AuditTest, IdsAndObjectsAreNamedByHandle)
{
  EXPECT_EQ(L"(0)", text(oddbIdToString(OdDbObjectId())));
  EXPECT_EQ(L"(FF)", text(oddbIdToString(danglingId(0xFF))));
  EXPECT_EQ(L"Null", text(oddbObjectToString(nullptr)));

  AuditEntryPtr pEntry = AuditEntry::createObject();
  OdDbHandle handle(0x2A);
  m_pDb->addObject(pEntry, OdDbObjectId(), handle);
  EXPECT_EQ(L"AuditEntry(2A)", text(oddbObjectToString(pEntry.get())));

  // The drawing form of the audit info names objects the same way; anything
  // that is not a database object is none.
  RecordingAuditInfo info;
  info.printError(pEntry.get(), OdString(L"v"), OdString(L"w"), OdString(L"d"));
  info.printError(static_cast<const OdRxObject*>(nullptr), OdString(L"v"), OdString(L"w"), OdString(L"d"));
  ASSERT_EQ(2u, info.findings.size()) << info.dump();
  EXPECT_EQ(finding(L"AuditEntry(2A)", L"v", L"w", L"d"), info.findings[0]);
  EXPECT_EQ(L"Null", info.findings[1][0]);
}

// Object reports under the name this subsystem's audits use: the drawing
// form names the object by class and handle and reaches the host through
// reportError, which hands the texts on to printError.
TEST_F(AuditTest, ObjectReportsReachTheHostWithTheObjectText)
{
  AuditEntryPtr pEntry = AuditEntry::createObject();
  OdDbHandle handle(0x2B);
  m_pDb->addObject(pEntry, OdDbObjectId(), handle);
  OdRxObjectPtr pNotInDrawing = OdRxObjectImpl<OdRxObject>::createObject();

  RecordingAuditInfo info;
  info.reportObjectError(pEntry.get(), OdString(L"Lens length 35"), OdString(L"Not 50"), OdString(L"Set to 50"));
  info.reportObjectError(pNotInDrawing.get(), OdString(L"v"), OdString(L"w"), OdString(L"d"));
  info.reportObjectError(nullptr, OdString(L"v"), OdString(L"w"), OdString(L"d"));
  info.reportError(OdString(L".dwg file"), OdString(L"File too short"), OdString(), OdString());
  ASSERT_EQ(4u, info.findings.size()) << info.dump();
  EXPECT_EQ(finding(L"AuditEntry(2B)", L"Lens length 35", L"Not 50", L"Set to 50"), info.findings[0]);
  EXPECT_EQ(finding(L"Null", L"v", L"w", L"d"), info.findings[1]);
  EXPECT_EQ(finding(L"Null", L"v", L"w", L"d"), info.findings[2]);
  EXPECT_EQ(finding(L".dwg file", L"File too short", L"", L""), info.findings[3]);

  // A host that listens on reportError hears the object reports too.
  class ReportListener : public OdDbAuditInfo
  {
   public:
    std::vector<std::wstring> objects;
    void reportError(const OdString& objectText, const OdString&, const OdString&, const OdString&) override
    {
      objects.push_back(text(objectText));
    }
  } listener;
  listener.reportObjectError(pEntry.get(), OdString(), OdString(), OdString());
  EXPECT_EQ(std::vector<std::wstring>{L"AuditEntry(2B)"}, listener.objects);
}

TEST_F(AuditTest, GeneratedNamesUseTheHostsPrefix)
{
  EXPECT_EQ(L"$ZU_AUDIT_GENERATED", text(oddbAuditGeneratedPrefix(nullptr)));
  EXPECT_EQ(L"$ZU_AUDIT_GENERATED_3", text(oddbAuditGeneratedNameForIndex(3, nullptr)));
  EXPECT_EQ(L"$ZU_AUDIT_GENERATED_(1A)", text(oddbAuditGeneratedName(danglingId(0x1A), nullptr)));

  OdStaticRxObject<PrefixServices> services;
  EXPECT_EQ(L"$MINE_7", text(oddbAuditGeneratedNameForIndex(7, &services)));
  EXPECT_EQ(L"$MINE_(0)", text(oddbAuditGeneratedName(OdDbObjectId(), &services)));
  OdStaticRxObject<PlainServices> plain;
  EXPECT_EQ(L"$ZU_AUDIT_GENERATED", text(oddbAuditGeneratedPrefix(&plain)));
}

TEST_F(AuditTest, StandardNamesInTheirOrder)
{
  EXPECT_EQ(L"ACAD", text(oddbStandardName(kStdAcad)));
  EXPECT_EQ(L"0", text(oddbStandardName(kStdLayerZero)));
  EXPECT_EQ(L"ISO-25", text(oddbStandardName(kStdIso25)));
  EXPECT_EQ(L"ACAD_LAYOUT", text(oddbStandardName(kStdLayoutDict)));
  EXPECT_EQ(L"ACAD_POINTCLOUD_EX_DICT", text(oddbStandardName(kStdNameCount - 1)));
  EXPECT_EQ(61, int(kStdNameCount));
  // The same text object every time; out of range gives the empty text.
  EXPECT_EQ(&oddbStandardName(kStdStandard), &oddbStandardName(kStdStandard));
  EXPECT_TRUE(oddbStandardName(-1).isEmpty());
  EXPECT_TRUE(oddbStandardName(kStdNameCount).isEmpty());
}

// Header variables ------------------------------------------------------------

struct HeaderCase
{
  const wchar_t* name;  // as the value text shows it
  bool metric;
  std::function<void(OdDbDatabaseImpl&)> spoil;
  const wchar_t* validation;  // empty: the value passes
  const wchar_t* defaultText;
  std::function<bool(const OdDbDatabaseImpl&)> isFixed;
};

std::vector<HeaderCase> headerCases()
{
  return {
      {L"LTSCALE", false, [](OdDbDatabaseImpl& d) { d.m_LTSCALE = 0.0; }, L"Not >0", L"Set to 1",
       [](const OdDbDatabaseImpl& d) { return d.m_LTSCALE == 1.0; }},
      {L"LTSCALE", false, [](OdDbDatabaseImpl& d) { d.m_LTSCALE = std::nan(""); }, L"", L"", nullptr},
      {L"TEXTSIZE", false, [](OdDbDatabaseImpl& d) { d.m_TEXTSIZE = -1.0; }, L"Not >0", L"Set to 0.2",
       [](const OdDbDatabaseImpl& d) { return d.m_TEXTSIZE == 0.2; }},
      {L"TEXTSIZE", true, [](OdDbDatabaseImpl& d) { d.m_TEXTSIZE = 0.0; }, L"Not >0", L"Set to 2.5",
       [](const OdDbDatabaseImpl& d) { return d.m_TEXTSIZE == 2.5; }},
      {L"TRACEWID", false, [](OdDbDatabaseImpl& d) { d.m_TRACEWID = -0.5; }, L"Not >=0", L"Set to 0.05",
       [](const OdDbDatabaseImpl& d) { return d.m_TRACEWID == 0.05; }},
      {L"TRACEWID", false, [](OdDbDatabaseImpl& d) { d.m_TRACEWID = 0.0; }, L"", L"", nullptr},
      {L"FILLETRAD", true, [](OdDbDatabaseImpl& d) { d.m_FILLETRAD = -1.0; }, L"Not >=0", L"Set to 10",
       [](const OdDbDatabaseImpl& d) { return d.m_FILLETRAD == 10.0; }},
      {L"VSADRAFTANGLEHIGH", false, [](OdDbDatabaseImpl& d) { d.m_VSADRAFTANGLEHIGH = 90.00000000001; }, L"", L"",
       nullptr},
      {L"VSADRAFTANGLEHIGH", false, [](OdDbDatabaseImpl& d) { d.m_VSADRAFTANGLEHIGH = 90.001; }, L"Not -90..90",
       L"Set to 3", [](const OdDbDatabaseImpl& d) { return d.m_VSADRAFTANGLEHIGH == 3.0; }},
      {L"FACETRES", false, [](OdDbDatabaseImpl& d) { d.m_FACETRES = 11.0; }, L"Not 0.01..10", L"Set to 0.5",
       [](const OdDbDatabaseImpl& d) { return d.m_FACETRES == 0.5; }},
      {L"PSOLWIDTH", true, [](OdDbDatabaseImpl& d) { d.m_PSOLWIDTH = 0.0; }, L"Not 2.22507e-308..1.79769e+308",
       L"Set to 5", [](const OdDbDatabaseImpl& d) { return d.m_PSOLWIDTH == 5.0; }},
      {L"ATTMODE", false, [](OdDbDatabaseImpl& d) { d.m_ATTMODE = 3; }, L"Not 0..2", L"Set to 1",
       [](const OdDbDatabaseImpl& d) { return d.m_ATTMODE == 1; }},
      {L"LAYERNOTIFY", false, [](OdDbDatabaseImpl& d) { d.m_LAYERNOTIFY = -64; }, L"Not -63..63", L"Set to 15",
       [](const OdDbDatabaseImpl& d) { return d.m_LAYERNOTIFY == 15; }},
      {L"PDMODE", false, [](OdDbDatabaseImpl& d) { d.m_PDMODE = 35; }, L"", L"", nullptr},
      {L"PDMODE", false, [](OdDbDatabaseImpl& d) { d.m_PDMODE = 98; }, L"", L"", nullptr},
      {L"PDMODE", false, [](OdDbDatabaseImpl& d) { d.m_PDMODE = 5; }, L"Invalid", L"Set to 0",
       [](const OdDbDatabaseImpl& d) { return d.m_PDMODE == 0; }},
      {L"PDMODE", false, [](OdDbDatabaseImpl& d) { d.m_PDMODE = 128; }, L"Invalid", L"Set to 0",
       [](const OdDbDatabaseImpl& d) { return d.m_PDMODE == 0; }},
      {L"PDMODE", false, [](OdDbDatabaseImpl& d) { d.m_PDMODE = -1; }, L"Invalid", L"Set to 0",
       [](const OdDbDatabaseImpl& d) { return d.m_PDMODE == 0; }},
      {L"SPLINESEGS", false, [](OdDbDatabaseImpl& d) { d.m_SPLINESEGS = -4; }, L"", L"", nullptr},
      {L"SPLINESEGS", false, [](OdDbDatabaseImpl& d) { d.m_SPLINESEGS = 0; }, L"Equal to 0", L"Set to 8",
       [](const OdDbDatabaseImpl& d) { return d.m_SPLINESEGS == 8; }},
      {L"MEASUREMENT", false, [](OdDbDatabaseImpl& d) { d.m_MEASUREMENT = 7; }, L"Not 0..1", L"Set to 1",
       [](const OdDbDatabaseImpl& d) { return d.m_MEASUREMENT == 1; }},
      {L"CELWEIGHT", false, [](OdDbDatabaseImpl& d) { d.m_CELWEIGHT = -3; }, L"", L"", nullptr},
      {L"CELWEIGHT", false, [](OdDbDatabaseImpl& d) { d.m_CELWEIGHT = 211; }, L"", L"", nullptr},
      {L"CELWEIGHT", false, [](OdDbDatabaseImpl& d) { d.m_CELWEIGHT = 12; }, L"Invalid", L"Set to -1",
       [](const OdDbDatabaseImpl& d) { return d.m_CELWEIGHT == -1; }},
      {L"INSUNITS", true, [](OdDbDatabaseImpl& d) { d.m_INSUNITS = 21; }, L"Not 0..20", L"Set to 4",
       [](const OdDbDatabaseImpl& d) { return d.m_INSUNITS == 4; }},
      {L"TSTACKSIZE", false, [](OdDbDatabaseImpl& d) { d.m_TSTACKSIZE = 24; }, L"Not 25..125", L"Set to 70",
       [](const OdDbDatabaseImpl& d) { return d.m_TSTACKSIZE == 70; }},
      {L"TSTACKSIZE", false, [](OdDbDatabaseImpl& d) { d.m_TSTACKSIZE = 126; }, L"Not 25..125", L"Set to 70",
       [](const OdDbDatabaseImpl& d) { return d.m_TSTACKSIZE == 70; }},
      {L"ISOLINES", false, [](OdDbDatabaseImpl& d) { d.m_ISOLINES = 2047; }, L"", L"", nullptr},
      // Unsigned: -1 is 65535.
      {L"ISOLINES", false, [](OdDbDatabaseImpl& d) { d.m_ISOLINES = -1; }, L"Not 0..2047", L"Set to 4",
       [](const OdDbDatabaseImpl& d) { return d.m_ISOLINES == 4; }},
      {L"ANNOTATIVEDWG", false, [](OdDbDatabaseImpl& d) { d.m_ANNOTATIVEDWG = 2; }, L"Not 0..1", L"Set to 0",
       [](const OdDbDatabaseImpl& d) { return d.m_ANNOTATIVEDWG == 0; }},
      {L"TIMEZONE", false, [](OdDbDatabaseImpl& d) { d.m_TIMEZONE = 13001; }, L"Not -12000..13000",
       L"Set to -8000", [](const OdDbDatabaseImpl& d) { return d.m_TIMEZONE == -8000; }},
      {L"CENTERLTSCALE", false, [](OdDbDatabaseImpl& d) { d.m_CENTERLTSCALE = -2.0; }, L"Not >0", L"Set to 1",
       [](const OdDbDatabaseImpl& d) { return d.m_CENTERLTSCALE == 1.0; }},
      {L"CETRANSPARENCY", false, [](OdDbDatabaseImpl& d) { d.m_CETRANSPARENCY = 0x030000FF; }, L"Invalid",
       L"Set to ByLayer", [](const OdDbDatabaseImpl& d) { return d.m_CETRANSPARENCY == 0; }},
      {L"CETRANSPARENCY", false, [](OdDbDatabaseImpl& d) { d.m_CETRANSPARENCY = 0x020000FF; }, L"", L"", nullptr},
      {L"CECOLOR", false, [](OdDbDatabaseImpl& d) { d.m_CECOLOR = OdCmColor(OdCmEntityColor::kNone); }, L"Invalid",
       L"Set to BYLAYER",
       [](const OdDbDatabaseImpl& d) { return d.m_CECOLOR.colorMethod() == OdCmEntityColor::kByLayer; }},
      {L"Dimlfac", false, [](OdDbDatabaseImpl& d) { d.setDimlfac(0.0); }, L"Not >0", L"Set to 1",
       [](const OdDbDatabaseImpl& d) { return d.dimlfac() == 1.0; }},
      {L"Dimlfac", false, [](OdDbDatabaseImpl& d) { d.setDimlfac(5e-8); }, L"Not >0", L"Set to 1",
       [](const OdDbDatabaseImpl& d) { return d.dimlfac() == 1.0; }},
      {L"Dimlfac", false, [](OdDbDatabaseImpl& d) { d.setDimlfac(std::nan("")); }, L"Not >0", L"Set to 1",
       [](const OdDbDatabaseImpl& d) { return d.dimlfac() == 1.0; }},
      {L"Dimlfac", false, [](OdDbDatabaseImpl& d) { d.setDimlfac(-2.0); }, L"", L"", nullptr},
      // Null references pass while the tables they name are not there to ask.
      {L"CLAYER", false, [](OdDbDatabaseImpl& d) { d.m_CLAYER = OdDbObjectId(); }, L"", L"", nullptr},
      {L"CTABLESTYLE", false, [](OdDbDatabaseImpl& d) { d.m_CTABLESTYLE = OdDbObjectId(); }, L"", L"", nullptr},
  };
}

TEST_F(AuditTest, NewDatabaseHeaderPasses)
{
  for (bool metric : {false, true})
  {
    impl()->setDefaults(metric);
    RecordingAuditInfo info;
    auditHeader(info, true);
    EXPECT_TRUE(info.findings.empty()) << (info.findings.empty() ? std::wstring() : info.findings[0][1]).size();
    EXPECT_EQ(0, info.numErrors());
  }
}

TEST_F(AuditTest, HeaderRulesReportAndFixToTheirDefaults)
{
  for (const HeaderCase& c : headerCases())
  {
    for (bool fix : {false, true})
    {
      SCOPED_TRACE(testing::Message() << std::string(c.name, c.name + wcslen(c.name)) << " fix " << fix);
      impl()->setDefaults(c.metric);
      c.spoil(*impl());
      RecordingAuditInfo info;
      auditHeader(info, fix);
      if (!*c.validation)
      {
        EXPECT_TRUE(info.findings.empty());
        EXPECT_EQ(0, info.numErrors());
        continue;
      }
      ASSERT_EQ(1u, info.findings.size()) << info.dump();
      const std::wstring valueText = std::wstring(L"System Variable \"") + c.name + L"\"";
      EXPECT_EQ(finding(L"Database header", valueText.c_str(), c.validation, c.defaultText), info.findings[0]);
      EXPECT_EQ(1, info.numErrors());
      EXPECT_EQ(fix ? 1 : 0, info.numFixes());
      EXPECT_EQ(fix, c.isFixed(*impl()));
      if (fix)
      {
        // A second audit finds nothing left.
        RecordingAuditInfo again;
        auditHeader(again, true);
        EXPECT_TRUE(again.findings.empty());
      }
    }
  }
}

TEST_F(AuditTest, MeasurementChoosesTheDefaultsBeforeItIsChecked)
{
  // MEASUREMENT 7 chooses the metric set for every variable of the pass.
  impl()->setDefaults(false);
  impl()->m_MEASUREMENT = 7;
  impl()->m_TEXTSIZE = 0.0;
  RecordingAuditInfo info;
  auditHeader(info, true);
  ASSERT_EQ(2u, info.findings.size()) << info.dump();
  EXPECT_EQ(L"Set to 2.5", info.findings[0][3]);
  EXPECT_EQ(L"Set to 1", info.findings[1][3]);
  EXPECT_EQ(2.5, impl()->m_TEXTSIZE);
  EXPECT_EQ(1, impl()->m_MEASUREMENT);
}

TEST_F(AuditTest, NegativeMultileaderScaleEndsTheAudit)
{
  impl()->setDefaults(false);
  impl()->m_LTSCALE = 0.0;
  impl()->m_MLEADERSCALE = -1.0;
  impl()->m_VSAZEBRATYPE = 5;  // after MLEADERSCALE: not reached
  RecordingAuditInfo info;
  info.setFixErrors(true);
  EXPECT_THROW(impl()->auditHeaderSteps(&info), OdError_InvalidSysvarValue);
  ASSERT_EQ(1u, info.findings.size()) << info.dump();
  EXPECT_EQ(L"System Variable \"LTSCALE\"", info.findings[0][1]);
  EXPECT_EQ(1, info.numErrors());
  EXPECT_EQ(5, impl()->m_VSAZEBRATYPE);
  impl()->m_MLEADERSCALE = 0.0;
  RecordingAuditInfo again;
  auditHeader(again, false);
  EXPECT_EQ(1u, again.findings.size());
}

// A scale other than 0 is refused while the current multileader style is
// annotative; 0 always passes, and so does any positive scale with a style
// that is not annotative.
TEST_F(AuditTest, MultileaderScaleWithAnAnnotativeCurrentStyle)
{
  ScopedClasses styles;
  styles.add<OdDbMLeaderStyle>();
  impl()->setDefaults(false);
  OdDbMLeaderStylePtr pStyle = OdDbMLeaderStyle::createObject();
  impl()->m_CMLEADERSTYLE = m_pDb->addObject(pStyle);
  struct Case
  {
    bool annotative;
    double scale;
    bool ends;
  };
  for (const Case& c : {Case{true, 2.0, true}, Case{true, 0.0, false}, Case{false, 2.0, false}})
  {
    SCOPED_TRACE(c.scale);
    pStyle->upgradeOpen();
    pStyle->setAnnotative(c.annotative);
    pStyle->downgradeOpen();
    impl()->m_MLEADERSCALE = c.scale;
    RecordingAuditInfo info;
    info.setFixErrors(true);
    if (c.ends)
      EXPECT_THROW(impl()->auditHeaderSteps(&info), OdError_InvalidSysvarValue);
    else
      EXPECT_NO_THROW(impl()->auditHeaderSteps(&info));
    EXPECT_TRUE(info.findings.empty()) << info.dump();
  }
  pStyle.release();
}

TEST_F(AuditTest, PlotStyleOfItsOwnMustBeInThePlotStyleDictionary)
{
  impl()->setDefaults(false);
  impl()->m_CEPSNTYPE = 3;
  impl()->m_CEPSNID = addEntry();
  for (bool fix : {false, true})
  {
    RecordingAuditInfo info;
    auditHeader(info, fix);
    ASSERT_EQ(1u, info.findings.size()) << info.dump();
    EXPECT_EQ(finding(L"Database header", L"System Variable \"PlotStyleNameId\"", L"Invalid", L"ByLayer"),
              info.findings[0]);
    EXPECT_EQ(fix ? 0 : 3, impl()->m_CEPSNTYPE);
    EXPECT_EQ(fix, impl()->m_CEPSNID.isNull());
  }

  // A style that is an entry of the dictionary passes.
  OdDbDictionaryPtr pStyles = OdDbDictionary::createObject();
  const OdDbObjectId stylesId = OdDbDictionaryPtr(nodId().openObject(kOpenForWrite))->setAt(L"ACAD_PLOTSTYLENAME", pStyles);
  pStyles.release();
  AuditEntryPtr pStyle = AuditEntry::createObject();
  impl()->m_CEPSNID = OdDbDictionaryPtr(stylesId.openObject(kOpenForWrite))->setAt(L"Normal", pStyle);
  pStyle.release();
  impl()->m_CEPSNTYPE = 3;
  RecordingAuditInfo info;
  auditHeader(info, true);
  EXPECT_TRUE(info.findings.empty());
}

TEST_F(AuditTest, VariableDictionaryOfAnotherClassIsTakenOut)
{
  impl()->setDefaults(false);
  AuditEntryPtr pEntry = AuditEntry::createObject();
  const OdDbObjectId entryId =
      OdDbDictionaryPtr(nodId().openObject(kOpenForWrite))->setAt(L"AcDbVariableDictionary", pEntry);
  pEntry.release();
  for (bool fix : {false, true})
  {
    RecordingAuditInfo info;
    auditHeader(info, fix);
    ASSERT_EQ(1u, info.findings.size()) << info.dump();
    const std::wstring value = L"Invalid class type of AuditEntry(" + hex(entryId) + L")";
    EXPECT_EQ(finding(L"AcDbVariableDictionary Dictionary", value.c_str(), L"Invalid", L"Removed"),
              info.findings[0]);
    EXPECT_EQ(1, info.numErrors());
    EXPECT_EQ(fix ? 1 : 0, info.numFixes());
    EXPECT_EQ(!fix, OdDbDictionaryPtr(nodId().openObject())->has(L"AcDbVariableDictionary"));
  }
  // The object itself stays.
  EXPECT_FALSE(entryId.isErased());

  // A dictionary there is in order.
  OdDbDictionaryPtr pVars = OdDbDictionary::createObject();
  OdDbDictionaryPtr(nodId().openObject(kOpenForWrite))->setAt(L"AcDbVariableDictionary", pVars);
  pVars.release();
  RecordingAuditInfo info;
  auditHeader(info, true);
  EXPECT_TRUE(info.findings.empty());
}

TEST_F(AuditTest, NamedObjectsDictionaryMustOpen)
{
  impl()->m_namedObjectsDictionaryId = OdDbObjectId();
  RecordingAuditInfo info;
  info.setFixErrors(true);
  EXPECT_NE(eOk, errorCode([&] { impl()->auditHeaderSteps(&info); }));

  // Another class than a dictionary is refused.
  impl()->m_namedObjectsDictionaryId = addEntry();
  EXPECT_EQ(eNotThatKindOfClass, errorCode([&] { impl()->auditHeaderSteps(&info); }));
}

// The root objects come first: without a block table nothing else is looked
// at, fixing or not.
TEST_F(AuditTest, DatabaseWithoutBlockTableFailsBeforeTheHeader)
{
  impl()->m_LTSCALE = 0.0;
  for (bool fix : {false, true})
  {
    RecordingAuditInfo info;
    info.setFixErrors(fix);
    EXPECT_EQ(eMissingSymbolTable, errorCode([&] { impl()->audit(&info); }));
    EXPECT_TRUE(info.findings.empty()) << info.dump();
    EXPECT_EQ(0.0, impl()->m_LTSCALE);
  }
}

// Objects -----------------------------------------------------------------------

TEST_F(AuditTest, ExtensionDictionaryMustBeADictionaryOtherThanTheNamedObjects)
{
  const OdDbObjectId objectId = addEntry();
  const OdDbObjectId notADictionary = addEntry();
  struct Case
  {
    OdDbObjectId extDict;
    std::wstring described;
  };
  const std::vector<Case> cases = {{notADictionary, L"AuditEntry(" + hex(notADictionary) + L")"},
                                   {nodId(), L"AcDbDictionary(" + hex(nodId()) + L")"}};
  for (const Case& c : cases)
  {
    for (bool fix : {false, true})
    {
      {
        OdDbObjectPtr pObject = objectId.openObject(kOpenForWrite);
        pObject->impl()->m_extDictId = c.extDict;
      }
      RecordingAuditInfo info;
      auditObject(objectId, info, fix);
      ASSERT_EQ(1u, info.findings.size()) << info.dump();
      const std::wstring value = L"Extension dictionary Id " + c.described;
      const std::wstring object = L"AuditEntry(" + hex(objectId) + L")";
      EXPECT_EQ(finding(object.c_str(), value.c_str(), L"Invalid", L"Set to Null"), info.findings[0]);
      EXPECT_EQ(1, info.numErrors());
      EXPECT_EQ(fix ? 1 : 0, info.numFixes());
      EXPECT_EQ(fix, OdDbObjectPtr(objectId.openObject())->extensionDictionary().isNull());
    }
  }
}

TEST_F(AuditTest, ReactorsThatLeadNowhereAreRemoved)
{
  const OdDbObjectId objectId = addEntry();
  const OdDbObjectId a = danglingId(0x7A0);
  const OdDbObjectId b = addEntry();
  const OdDbObjectId c = danglingId(0x7C0);
  for (bool fix : {false, true})
  {
    {
      OdDbObjectPtr pObject = objectId.openObject(kOpenForWrite);
      OdDbObjectIdArray& reactors = pObject->impl()->m_persistentReactors;
      reactors.clear();
      reactors.append(a);
      reactors.append(OdDbObjectId());
      reactors.append(b);
      reactors.append(c);
    }
    RecordingAuditInfo info;
    auditObject(objectId, info, fix);
    ASSERT_EQ(2u, info.findings.size()) << info.dump();
    EXPECT_EQ(L"Reactor Id (7A0)", info.findings[0][1]);
    EXPECT_EQ(L"Removed", info.findings[0][3]);
    EXPECT_EQ(L"Reactor Id (7C0)", info.findings[1][1]);
    EXPECT_EQ(fix ? 2 : 0, info.numFixes());
    const OdDbObjectIdArray after = OdDbObjectPtr(objectId.openObject())->impl()->m_persistentReactors;
    ASSERT_EQ(fix ? 2u : 4u, after.length());
    if (fix)
    {
      EXPECT_TRUE(after[0].isNull());
      EXPECT_EQ(b, after[1]);
    }
  }
}

TEST_F(AuditTest, ObjectWithoutFaultsStaysUnmodified)
{
  const OdDbObjectId objectId = addEntry();
  RecordingAuditInfo info;
  info.setFixErrors(true);
  OdDbObjectPtr pObject = objectId.openObject(kOpenForWrite);
  pObject->audit(&info);
  EXPECT_EQ(0, info.numErrors());
  EXPECT_FALSE(pObject->isModified());
  // A null audit info does nothing.
  pObject->audit(nullptr);
}

class XDataAudit : public AuditTest
{
 protected:
  void setXData(const OdDbObjectId& id, const std::vector<Group>& groups)
  {
    OdDbObjectPtr pObject = id.openObject(kOpenForWrite);
    OdResBufPtr p = chain(groups);
    pObject->setXData(p);
  }
  std::string xdataOf(const OdDbObjectId& id)
  {
    OdResBufPtr p = OdDbObjectPtr(id.openObject())->xData();
    return describe(p.get());
  }

  // A registered application: an object the fake table knows by name.
  OdDbObjectId addApp(const wchar_t* name)
  {
    const OdDbObjectId recordId = addEntry();
    return m_tables.add(m_pDb.get(), name, false, OdUInt64(recordId.getHandle()));
  }

  FakeSymbolTables m_tables;
};

TEST_F(XDataAudit, HugeRealsAndPointsAreReportedAndZeroed)
{
  addApp(L"APP");
  const OdDbObjectId objectId = addEntry();
  for (bool fix : {false, true})
  {
    setXData(objectId, {str(1001, L"APP"), real(1040, 2e100), real(1041, std::nan("")), point(1010, 1.0, -3e100, 5e200),
                        real(1042, 1.5)});
    RecordingAuditInfo info;
    auditObject(objectId, info, fix);
    ASSERT_EQ(2u, info.findings.size()) << info.dump();
    EXPECT_EQ(L"XData 1040 (2e+100)", info.findings[0][1]);
    EXPECT_EQ(L"Invalid", info.findings[0][2]);
    EXPECT_EQ(L"Set to 0", info.findings[0][3]);
    EXPECT_EQ(L"XData 1010 (1,-3e+100,5e+200)", info.findings[1][1]);
    EXPECT_EQ(2, info.numErrors());
    EXPECT_EQ(fix ? 2 : 0, info.numFixes());
    if (fix)
    {
      EXPECT_EQ(describe({str(1001, L"APP"), real(1040, 0.0), real(1041, 0.0), point(1010, 1.0, 0.0, 0.0),
                          real(1042, 1.5)}),
                xdataOf(objectId));
    }
    else
    {
      EXPECT_EQ(describe({str(1001, L"APP"), real(1040, 2e100), real(1041, 0.0), point(1010, 1.0, -3e100, 5e200),
                          real(1042, 1.5)}),
                xdataOf(objectId));
    }
  }
}

TEST_F(XDataAudit, UnpairedBracketsRemoveTheApplication)
{
  addApp(L"APP");
  addApp(L"KEEP");
  const std::vector<Group> keep = {str(1001, L"KEEP"), str(1002, L"{"), str(1000, L"x"), str(1002, L"}")};
  for (const std::vector<const wchar_t*>& brackets :
       {std::vector<const wchar_t*>{L"{", L"{", L"}"}, std::vector<const wchar_t*>{L"}", L"{"}})
  {
    for (bool fix : {false, true})
    {
      const OdDbObjectId objectId = addEntry();
      std::vector<Group> groups = {str(1001, L"APP")};
      for (const wchar_t* b : brackets)
        groups.push_back(str(1002, b));
      groups.insert(groups.end(), keep.begin(), keep.end());
      setXData(objectId, groups);
      RecordingAuditInfo info;
      auditObject(objectId, info, fix);
      ASSERT_EQ(1u, info.findings.size()) << info.dump();
      EXPECT_EQ(L"XData contains unpaired \"{\" \"}\" brackets", info.findings[0][1]);
      EXPECT_EQ(L"Removed", info.findings[0][3]);
      EXPECT_EQ(fix ? describe(keep) : describe(groups), xdataOf(objectId));
    }
  }
}

TEST_F(XDataAudit, CodeWithoutValueKindCutsTheBlock)
{
  addApp(L"APP");
  for (bool fix : {false, true})
  {
    const OdDbObjectId objectId = addEntry();
    setXData(objectId, {str(1001, L"APP"), integer(1070, 4), str(1000, L"x"), integer(1070, 5)});
    {
      // The code byte of the second item (after the 3 bytes of the first)
      // becomes 99: group code 1099 has no value kind.
      OdDbObjectPtr pObject = objectId.openObject(kOpenForWrite);
      OdDbXDataStore* pStore = pObject->impl()->m_pXData.get();
      OdUInt32 offset = 0;
      OdDbXDataBlock block;
      ASSERT_TRUE(pStore->nextBlock(offset, block));
      pStore->m_data[block.itemsOffset + 3] = 99;
    }
    RecordingAuditInfo info;
    auditObject(objectId, info, fix);
    ASSERT_EQ(1u, info.findings.size()) << info.dump();
    EXPECT_EQ(L"XData contains invalid groupcode (1099)", info.findings[0][1]);
    EXPECT_EQ(L"Removed", info.findings[0][3]);
    EXPECT_EQ(fix ? 1 : 0, info.numFixes());
    if (fix)
    {
      EXPECT_EQ(describe({str(1001, L"APP"), integer(1070, 4)}), xdataOf(objectId));
    }
  }
}

TEST_F(AuditTest, DictionariesAndXrecordsGetTheObjectChecksFirst)
{
  OdDbDictionaryPtr pDict = OdDbDictionary::createObject();
  const OdDbObjectId dictId = m_pDb->addObject(pDict);
  pDict.release();
  {
    OdDbObjectPtr pObject = dictId.openObject(kOpenForWrite);
    pObject->impl()->m_extDictId = nodId();
  }
  RecordingAuditInfo info;
  auditObject(dictId, info, true);
  ASSERT_EQ(1u, info.findings.size()) << info.dump();
  EXPECT_EQ(L"Extension dictionary Id AcDbDictionary(" + hex(nodId()) + L")", info.findings[0][1]);
  EXPECT_TRUE(OdDbObjectPtr(dictId.openObject())->extensionDictionary().isNull());
}

TEST_F(XDataAudit, HandlesOfMissingObjectsAreCleared)
{
  addApp(L"APP");
  const OdDbObjectId objectId = addEntry();
  const OdDbObjectId present = addEntry();
  for (bool fix : {false, true})
  {
    setXData(objectId, {str(1001, L"APP"), str(1005, L"FFF0"), str(1005, hex(present)), str(1005, L"0")});
    RecordingAuditInfo info;
    auditObject(objectId, info, fix);
    ASSERT_EQ(1u, info.findings.size()) << info.dump();
    EXPECT_EQ(finding((L"AuditEntry(" + hex(objectId) + L")").c_str(), L"XData handle (FFF0)", L"Invalid",
                      L"Set to Null"),
              info.findings[0]);
    // A handle nobody asked for gets no stub from the audit.
    EXPECT_TRUE(m_pDb->idFromHandle(OdDbHandle(0xFFF0)).isNull());
    EXPECT_EQ(describe({str(1001, L"APP"), str(1005, fix ? L"0" : L"FFF0"), str(1005, hex(present)),
                        str(1005, L"0")}),
              xdataOf(objectId));
  }
}

TEST_F(XDataAudit, ApplicationThatIsNoRecordIsReplaced)
{
  // The record was erased: fixing unerases it.
  const OdDbObjectId appObject = addEntry();
  const OdDbObjectId appId = m_tables.add(m_pDb.get(), L"APP", false, OdUInt64(appObject.getHandle()));
  const OdDbObjectId objectId = addEntry();
  setXData(objectId, {str(1001, L"APP"), integer(1070, 4)});
  static_cast<OdDbStub*>(appId)->setFlags(OdDbStub::kErased);
  for (bool fix : {false, true})
  {
    RecordingAuditInfo info;
    auditObject(objectId, info, fix);
    ASSERT_EQ(1u, info.findings.size()) << info.dump();
    EXPECT_EQ(L"XData item RegApp \"(" + hex(appId) + L")\"", info.findings[0][1]);
    EXPECT_EQ(L"Created", info.findings[0][3]);
    EXPECT_EQ(fix ? 1 : 0, info.numFixes());
    EXPECT_EQ(!fix, appId.isErased());
  }
  RecordingAuditInfo again;
  auditObject(objectId, again, true);
  EXPECT_TRUE(again.findings.empty());
}

TEST_F(XDataAudit, ApplicationLeadingNowhereGetsANewRecord)
{
  // A record id without object.
  const OdDbObjectId appId = m_tables.add(m_pDb.get(), L"APP", false);
  const OdDbObjectId objectId = addEntry();
  setXData(objectId, {str(1001, L"APP"), integer(1070, 4)});
  static_cast<OdDbStub*>(appId)->setFlags(OdDbStub::kErased);
  RecordingAuditInfo info;
  auditObject(objectId, info, true);
  ASSERT_EQ(1u, info.findings.size()) << info.dump();
  EXPECT_EQ(1, info.numFixes());
  EXPECT_EQ(1, m_tables.m_added);
  // The block now names the new record; its items stay.
  OdDbObjectPtr pObject = objectId.openObject();
  OdDbXDataStore* pStore = pObject->impl()->m_pXData.get();
  ASSERT_NE(nullptr, pStore);
  OdUInt32 offset = 0;
  OdDbXDataBlock block;
  ASSERT_TRUE(pStore->nextBlock(offset, block));
  EXPECT_NE(appId, block.appId);
  EXPECT_FALSE(block.appId.isErased());
  EXPECT_EQ(L"APP", text(odXDataRegAppName(block.appId)));
  EXPECT_EQ(describe({str(1001, L"APP"), integer(1070, 4)}), xdataOf(objectId));
}

// The audit filer ----------------------------------------------------------------

class AuditFilerTest : public AuditTest
{
 protected:
  void SetUp() override
  {
    AuditTest::SetUp();
    m_controller.attachDatabase(33, m_pDb.get());
    m_controller.setAuditInfo(&m_info);
    m_filer.setController(&m_controller);
  }

  OdDbObjectId addProbe(bool plain = false, const OdDbObjectId& owner = OdDbObjectId())
  {
    AcDbAuditProbePtr pProbe = plain ? AcDbAuditProbePtr(PlainProbe::createObject()) : AcDbAuditProbe::createObject();
    return m_pDb->addObject(pProbe, owner);
  }
  static AcDbAuditProbePtr probe(const OdDbObjectId& id, int mode = kOpenForRead)
  {
    return AcDbAuditProbePtr(id.openObject(mode));
  }
  void audit(const OdDbObjectId& id, bool fix)
  {
    m_info.setFixErrors(fix);
    OdDbObjectPtr pObject = id.openObject(fix ? kOpenForWrite : kOpenForRead);
    ASSERT_FALSE(pObject.isNull());
    m_filer.auditObject(pObject.get());
  }
  std::wstring described(const OdDbObjectId& id) { return text(oddbObjectToString(OdDbObjectPtr(id.openObject()).get())); }

  RecordingAuditInfo m_info;
  OdStaticRxObject<OdDbFilerController> m_controller;
  OdStaticRxObject<OdDbAuditFiler> m_filer;
};

TEST_F(AuditFilerTest, HugeCoordinatesOfBuiltInClassesAreZeroed)
{
  for (bool fix : {false, true})
  {
    const OdDbObjectId id = addProbe();
    const OdDbObjectId plainId = addProbe(true);
    for (const OdDbObjectId& each : {id, plainId})
    {
      AcDbAuditProbePtr p = probe(each, kOpenForWrite);
      p->m_point = OdGePoint3d(1e120, 2.0, -1e100);
      p->m_real = std::nan("");
      p->impl()->setFlag(OdDbObjectImpl::kModified, false);
    }
    m_info.findings.clear();
    audit(id, fix);
    audit(plainId, fix);
    ASSERT_EQ(2u, m_info.findings.size()) << m_info.dump();
    EXPECT_EQ(finding(described(id).c_str(), L"X coordinate - 1e+120", L"Invalid", L"Set to 0"), m_info.findings[0]);
    EXPECT_EQ(L"Z coordinate - -1e+100", m_info.findings[1][1]);
    AcDbAuditProbePtr p = probe(id);
    EXPECT_EQ(fix ? 0.0 : 1e120, p->m_point.x);
    EXPECT_EQ(2.0, p->m_point.y);
    EXPECT_EQ(fix ? 0.0 : -1e100, p->m_point.z);
    // NaN is no fault and survives the read-back.
    EXPECT_TRUE(std::isnan(p->m_real));
    // The repair leaves the modified flag as it was.
    EXPECT_FALSE(p->impl()->hasFlag(OdDbObjectImpl::kModified));
    EXPECT_EQ(1e120, probe(plainId)->m_point.x);
  }
  EXPECT_EQ(4, m_info.numErrors());
  EXPECT_EQ(2, m_info.numFixes());
}

TEST_F(AuditFilerTest, ScaleComponentsBecomeOne)
{
  const OdDbObjectId id = addProbe();
  {
    AcDbAuditProbePtr p = probe(id, kOpenForWrite);
    p->m_scale = OdGeScale3d(2.0, 1e200, 0.0);
  }
  audit(id, true);
  ASSERT_EQ(1u, m_info.findings.size()) << m_info.dump();
  EXPECT_EQ(L"Y scale - 1e+200", m_info.findings[0][1]);
  EXPECT_EQ(L"Set to 1", m_info.findings[0][3]);
  // The zero component comes back as 1 with the repair, without a report.
  const OdGeScale3d scale = probe(id)->m_scale;
  EXPECT_EQ(2.0, scale.sx);
  EXPECT_EQ(1.0, scale.sy);
  EXPECT_EQ(1.0, scale.sz);
}

TEST_F(AuditFilerTest, SecondOwnerLosesItsReference)
{
  const OdDbObjectId first = addProbe();
  const OdDbObjectId second = addProbe();
  const OdDbObjectId owned = addProbe(false, first);
  probe(first, kOpenForWrite)->m_hardOwned = owned;
  {
    AcDbAuditProbePtr p = probe(second, kOpenForWrite);
    p->m_hardOwned = owned;
    p->m_softOwned = owned;
  }
  for (bool fix : {false, true})
  {
    for (const OdDbObjectId& id : {first, second, owned})
      static_cast<OdDbStub*>(id)->clearFlags(0x20);
    m_info.findings.clear();
    audit(first, fix);
    EXPECT_TRUE(m_info.findings.empty()) << m_info.dump();
    audit(second, fix);
    // Both references of the second owner are one finding.
    ASSERT_EQ(1u, m_info.findings.size()) << m_info.dump();
    const std::wstring value = L"Duplicate ownership of reference (" + hex(owned) + L")";
    EXPECT_EQ(finding(described(second).c_str(), value.c_str(), L"Invalid", L"Removed"), m_info.findings[0]);
    AcDbAuditProbePtr p = probe(second);
    EXPECT_EQ(fix, p->m_hardOwned.isNull());
    EXPECT_EQ(fix, p->m_softOwned.isNull());
    EXPECT_EQ(owned, probe(first)->m_hardOwned);
    EXPECT_EQ(first, probe(owned)->ownerId());
  }
  EXPECT_EQ(1, m_info.numFixes());
}

TEST_F(AuditFilerTest, OwnedObjectTakesItsOwnerAsOwner)
{
  const OdDbObjectId owner = addProbe();
  const OdDbObjectId third = addProbe();
  const OdDbObjectId owned = addProbe(false, third);
  probe(owner, kOpenForWrite)->m_softOwned = owned;
  for (bool fix : {false, true})
  {
    static_cast<OdDbStub*>(owned)->clearFlags(0x20);
    m_info.findings.clear();
    audit(owner, fix);
    ASSERT_EQ(1u, m_info.findings.size()) << m_info.dump();
    const std::wstring value = L"Owner Id (" + hex(third) + L")";
    const std::wstring fixText = L"Set to " + described(owner);
    EXPECT_EQ(finding(described(owned).c_str(), value.c_str(), L"Invalid", fixText.c_str()), m_info.findings[0]);
    EXPECT_EQ(fix ? owner : third, probe(owned)->ownerId());
  }
  // The owned object went into the controller's queue once in each of the
  // two runs.
  EXPECT_EQ(2u, m_controller.references().size());
}

TEST_F(AuditFilerTest, FailedAuditErasesTheObjectWhenFixing)
{
  for (bool fix : {false, true})
  {
    const OdDbObjectId id = addProbe();
    probe(id, kOpenForWrite)->m_bFailAudit = true;
    const std::wstring object = described(id);
    m_info.findings.clear();
    audit(id, fix);
    ASSERT_EQ(1u, m_info.findings.size()) << m_info.dump();
    EXPECT_EQ(finding(object.c_str(), L"Audit Failed", L"Invalid", L"Removed"), m_info.findings[0]);
    EXPECT_EQ(fix, id.isErased());
  }
  EXPECT_EQ(1, m_info.numFixes());
}

TEST_F(AuditFilerTest, ObjectsOfAnotherDatabaseAreLeftAlone)
{
  OdDbDatabasePtr pOther(new OdDbDatabase, kOdRxObjAttach);
  AcDbAuditProbePtr pProbe = AcDbAuditProbe::createObject();
  pProbe->m_point = OdGePoint3d(1e300, 0.0, 0.0);
  pOther->addObject(pProbe);
  m_info.setFixErrors(true);
  m_filer.auditObject(pProbe.get());
  EXPECT_TRUE(m_info.findings.empty());
  EXPECT_EQ(1e300, pProbe->m_point.x);
  pProbe.release();
}
}  // namespace audit_test
