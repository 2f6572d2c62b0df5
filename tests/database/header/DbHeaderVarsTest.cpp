// Header variables of the database record: construction defaults, the metric
// and imperial sets, and what a reset leaves alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>
#include <functional>
#include <string>
#include <vector>

#include "DbHeaderVars.h"
#include "OdDbSecurityParams.h"
#include "OdDbStub.h"
#include "OdRxDynamicLinker.h"
#include "OdRxSystemServices.h"
#include "OdStaticRxObject.h"
#include "RxInit.h"

namespace
{
// Every header variable, in record order.
// clang-format off
#define FOR_EACH_HEADER_VAR(X) X(m_ANGBASE) X(m_ANGDIR) X(m_INSBASE) X(m_EXTMIN) \
    X(m_EXTMAX) X(m_LIMMIN) X(m_LIMMAX) X(m_ORTHOMODE) X(m_REGENMODE) X(m_FILLMODE) \
    X(m_QTEXTMODE) X(m_MIRRTEXT) X(m_LTSCALE) X(m_ATTMODE) X(m_TEXTSIZE) X(m_TRACEWID) \
    X(m_TEXTSTYLE) X(m_CLAYER) X(m_CELTYPE) X(m_CECOLOR) X(m_CELTSCALE) X(m_CHAMFERA) \
    X(m_CHAMFERB) X(m_CHAMFERC) X(m_CHAMFERD) X(m_DISPSILH) X(m_DIMSTYLE) X(m_DIMASO) \
    X(m_DIMSHO) X(m_LUNITS) X(m_LUPREC) X(m_SKETCHINC) X(m_FILLETRAD) X(m_AUNITS) \
    X(m_AUPREC) X(m_MENUNAME) X(m_ELEVATION) X(m_PELEVATION) X(m_THICKNESS) X(m_LIMCHECK) \
    X(m_SKPOLY) X(m_TDUCREATE) X(m_TDUUPDATE) X(m_TDINDWG) X(m_TDUSRTIMER) X(m_USRTIMER) \
    X(m_PDMODE) X(m_PDSIZE) X(m_PLINEWID) X(m_SPLFRAME) X(m_SPLINETYPE) X(m_SPLINESEGS) \
    X(m_SURFTAB1) X(m_SURFTAB2) X(m_SURFTYPE) X(m_SURFU) X(m_SURFV) X(m_USERI1) X(m_USERI2) \
    X(m_USERI3) X(m_USERI4) X(m_USERI5) X(m_USERR1) X(m_USERR2) X(m_USERR3) X(m_USERR4) \
    X(m_USERR5) X(m_WORLDVIEW) X(m_SHADEDGE) X(m_SHADEDIF) X(m_TILEMODE) X(m_MAXACTVP) \
    X(m_PINSBASE) X(m_PLIMCHECK) X(m_PEXTMIN) X(m_PEXTMAX) X(m_PLIMMIN) X(m_PLIMMAX) \
    X(m_UCSNAME) X(m_PUCSNAME) X(m_UNITMODE) X(m_VISRETAIN) X(m_PLINEGEN) X(m_PSLTSCALE) \
    X(m_TREEDEPTH) X(m_CMLSTYLE) X(m_CMLJUST) X(m_CMLSCALE) X(m_PROXYGRAPHICS) \
    X(m_MEASUREMENT) X(m_CELWEIGHT) X(m_ENDCAPS) X(m_JOINSTYLE) X(m_LWDISPLAY) X(m_INSUNITS) \
    X(m_TSTACKALIGN) X(m_TSTACKSIZE) X(m_HYPERLINKBASE) X(m_STYLESHEET) X(m_XEDIT) \
    X(m_CEPSNTYPE) X(m_CEPSNID) X(m_PSTYLEMODE) X(m_FINGERPRINTGUID) X(m_VERSIONGUID) \
    X(m_EXTNAMES) X(m_PSVPSCALE) X(m_OLESTARTUP) X(m_PELLIPSE) X(m_ISOLINES) X(m_TEXTQLTY) \
    X(m_FACETRES) X(m_UCSORG) X(m_UCSXDIR) X(m_UCSYDIR) X(m_PUCSBASE) X(m_PUCSORG) \
    X(m_PUCSXDIR) X(m_PUCSYDIR) X(m_PUCSORTHOVIEW) X(m_PUCSORGTOP) X(m_PUCSORGBOTTOM) \
    X(m_PUCSORGLEFT) X(m_PUCSORGRIGHT) X(m_PUCSORGFRONT) X(m_PUCSORGBACK) X(m_UCSBASE) \
    X(m_UCSORTHOVIEW) X(m_UCSORGTOP) X(m_UCSORGBOTTOM) X(m_UCSORGLEFT) X(m_UCSORGRIGHT) \
    X(m_UCSORGFRONT) X(m_UCSORGBACK) X(m_DWGCODEPAGE) X(m_CTABLESTYLE) X(m_CMLEADERSTYLE) \
    X(m_ANNOALLVISIBLE) X(m_ANNOTATIVEDWG) X(m_MSLTSCALE) X(m_LAYEREVAL) X(m_LAYERNOTIFY) \
    X(m_LIGHTINGUNITS) X(m_LIGHTSINBLOCKS) X(m_DBCSTATE) X(m_INTERSECTIONCOLOR) \
    X(m_INTERSECTIONDISPLAY) X(m_HALOGAP) X(m_OBSCUREDCOLOR) X(m_OBSCUREDLTYPE) \
    X(m_INDEXCTL) X(m_PROJECTNAME) X(m_SORTENTS) X(m_DIMASSOC) X(m_HIDETEXT) \
    X(m_DRAWORDERCTL) X(m_HPINHERIT) X(m_HPORIGIN) X(m_FIELDEVAL) X(m_MSOLESCALE) \
    X(m_UPDATETHUMBNAIL) X(m_SOLIDHIST) X(m_SHOWHIST) X(m_PSOLWIDTH) X(m_LOFTPARAM) \
    X(m_LOFTNORMALS) X(m_LOFTANG1) X(m_LOFTANG2) X(m_LOFTMAG1) X(m_LOFTMAG2) X(m_LATITUDE) \
    X(m_LONGITUDE) X(m_NORTHDIRECTION) X(m_TIMEZONE) X(m_LIGHTGLYPHDISPLAY) \
    X(m_TILEMODELIGHTSYNCH) X(m_INTERFERECOLOR) X(m_INTERFEREOBJVS) X(m_INTERFEREVPVS) \
    X(m_DRAGVS) X(m_CSHADOW) X(m_SHADOWPLANELOCATION) X(m_CAMERADISPLAY) X(m_LENSLENGTH) \
    X(m_CAMERAHEIGHT) X(m_STEPSPERSEC) X(m_STEPSIZE) X(m_3DDWFPREC) X(m_PSOLHEIGHT) \
    X(m_CMATERIAL) X(m_DWFFRAME) X(m_DGNFRAME) X(m_REALWORLDSCALE) X(m_DXEVAL) \
    X(m_GEOLATLONGFORMAT) X(m_GEOMARKERVISIBILITY) X(m_PREVIEWTYPE) X(m_EXPORTMODELSPACE) \
    X(m_EXPORTPAPERSPACE) X(m_EXPORTPAGESETUP) X(m_FRAME) X(m_PDFFRAME) X(m_XCLIPFRAME) \
    X(m_MESHTYPE) X(m_SKYSTATUS) X(m_HPLAYER) X(m_MIRRHATCH) X(m_HPTRANSPARENCY) \
    X(m_HPCOLOR) X(m_HPBACKGROUNDCOLOR) X(m_REQUIREDVERSIONS) X(m_CETRANSPARENCY) \
    X(m_CVIEWDETAILSTYLE) X(m_CVIEWSECTIONSTYLE) X(m_WIPEOUTFRAME) X(m_POINTCLOUDCLIPFRAME) \
    X(m_MLEADERSCALE) X(m_DYNCONSTRAINTDISPLAY) X(m_VIEWUPDATEAUTO) X(m_VSACURVATUREHIGH) \
    X(m_VSACURVATURELOW) X(m_VSACURVATURETYPE) X(m_VSADRAFTANGLEHIGH) X(m_VSADRAFTANGLELOW) \
    X(m_VSAZEBRACOLOR1) X(m_VSAZEBRACOLOR2) X(m_VSAZEBRADIRECTION) X(m_VSAZEBRASIZE) \
    X(m_VSAZEBRATYPE) X(m_GEOMARKPOSITIONSIZE) X(m_POINTCLOUDPOINTSIZE) X(m_DIMLAYER) \
    X(m_SECTIONOFFSETINC) X(m_SECTIONTHICKNESSINC) X(m_XREFOVERRIDE) X(m_CENTERCROSSGAP) \
    X(m_CENTERCROSSSIZE) X(m_CENTEREXE) X(m_CENTERLAYER) X(m_CENTERLTSCALE) X(m_CENTERLTYPE) \
    X(m_CENTERLTYPEFILE) X(m_CENTERMARKEXE)
// clang-format on
// Exact comparisons per storage kind.
template <class T>
bool same(const T& a, const T& b)
{
  return a == b;
}
bool same(const OdGePoint2d& a, const OdGePoint2d& b)
{
  return a.x == b.x && a.y == b.y;
}
bool same(const OdGePoint3d& a, const OdGePoint3d& b)
{
  return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool same(const OdCmColor& a, const OdCmColor& b)
{
  return a.color() == b.color();
}

// Names of the header variables whose values differ between two records;
// FINGERPRINTGUID, new on every reset, is left out.
std::vector<std::string> differences(const OdDbHeaderVars& a, const OdDbHeaderVars& b)
{
  std::vector<std::string> names;
#define COMPARE_HEADER_VAR(member) \
  if (!same(a.member, b.member)) names.push_back(std::string(#member).substr(2));
  FOR_EACH_HEADER_VAR(COMPARE_HEADER_VAR)
#undef COMPARE_HEADER_VAR
  names.erase(std::remove(names.begin(), names.end(), "FINGERPRINTGUID"), names.end());
  return names;
}

// A stub record shared by the tests of this file; ids compare by stub.
OdDbStub* testStub()
{
  struct Holder
  {
    OdDbStub* pStub = oddbNewStub(nullptr, OdDbHandle(0x2A));
    ~Holder() { oddbDeleteStub(&pStub); }
  };
  static Holder holder;
  return holder.pStub;
}

void bump(bool& v)
{
  v = !v;
}
void bump(OdInt8& v)
{
  v = OdInt8(v + 5);
}
void bump(OdInt16& v)
{
  v = OdInt16(v + 5);
}
void bump(OdInt32& v)
{
  v += 5;
}
void bump(OdInt64& v)
{
  v += 5;
}
void bump(double& v)
{
  v = v * 2.0 + 1.25;
}
void bump(OdGePoint2d& v)
{
  v.x += 3.0;
}
void bump(OdGePoint3d& v)
{
  v.z += 3.0;
}
void bump(OdString& v)
{
  v += L"~";
}
void bump(OdDbObjectId& v)
{
  v = OdDbObjectId(testStub());
}
void bump(OdCmColor& v)
{
  v.setColorIndex(5);
}
void bump(OdJulianDateTime& v)
{
  v.setFields(2451545, 1000);
}

void perturbAll(OdDbHeaderVars& vars)
{
#define PERTURB_HEADER_VAR(member) bump(vars.member);
  FOR_EACH_HEADER_VAR(PERTURB_HEADER_VAR)
#undef PERTURB_HEADER_VAR
}

struct NumericCase
{
  const char* name;
  std::function<double(const OdDbHeaderVars&)> value;
  double imperial;
  double metric;
};

#define NUM(member, imp, met)                                                   \
  NumericCase                                                                   \
  {                                                                             \
#member, [](const OdDbHeaderVars& h) { return double(h.member); }, imp, met \
  }

// Every numeric variable the metric set changes and a sample of each numeric
// storage kind that it does not.
const NumericCase kNumericCases[] = {
    NUM(m_TEXTSIZE, 0.2, 2.5),
    NUM(m_TRACEWID, 0.05, 1.0),
    NUM(m_SKETCHINC, 0.1, 1.0),
    NUM(m_FILLETRAD, 0.5, 10.0),
    NUM(m_CMLSCALE, 1.0, 20.0),
    NUM(m_MEASUREMENT, 0, 1),  // int32
    NUM(m_INSUNITS, 1, 4),
    NUM(m_PSOLWIDTH, 0.25, 5.0),
    NUM(m_PSOLHEIGHT, 4.0, 80.0),
    NUM(m_CENTEREXE, 0.12, 3.5),
    NUM(m_LTSCALE, 1.0, 1.0),
    NUM(m_ANGDIR, 0, 0),  // bool
    NUM(m_REGENMODE, 1, 1),
    NUM(m_LUPREC, 4, 4),  // int16
    NUM(m_TREEDEPTH, 3020, 3020),
    NUM(m_CELWEIGHT, -1, -1),
    NUM(m_HPTRANSPARENCY, 50331648, 50331648),
    NUM(m_TIMEZONE, -8000, -8000),
    NUM(m_REQUIREDVERSIONS, 0, 0),  // int64
    NUM(m_ANNOALLVISIBLE, 1, 1),    // 8-bit
    NUM(m_DRAWORDERCTL, 3, 3),
    NUM(m_DWFFRAME, 2, 2),
    NUM(m_LOFTANG1, 1.5707963267948966, 1.5707963267948966),
    NUM(m_LATITUDE, 37.795, 37.795),
    NUM(m_LONGITUDE, -122.394, -122.394),
    NUM(m_VSACURVATURELOW, -1.0, -1.0),
    NUM(m_INTERSECTIONCOLOR, 257, 257),
    NUM(m_SORTENTS, 127, 127),
};
#undef NUM

TEST(OdDbHeaderVars, NumericDefaultsInBothSets)
{
  OdDbHeaderVars imperial;
  OdDbHeaderVars metric;
  metric.setHeaderDefaults(true);
  OdDbHeaderVars back;
  back.setHeaderDefaults(true);
  back.setHeaderDefaults(false);
  for (const NumericCase& c : kNumericCases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.imperial, c.value(imperial));
    EXPECT_EQ(c.metric, c.value(metric));
    EXPECT_EQ(c.imperial, c.value(back));
  }
}

TEST(OdDbHeaderVars, PointsTextsColoursDatesAndIds)
{
  for (bool metric : {false, true})
  {
    SCOPED_TRACE(metric ? "metric" : "imperial");
    OdDbHeaderVars h;
    perturbAll(h);
    h.setHeaderDefaults(metric);

    const OdGePoint2d limmax = metric ? OdGePoint2d(420, 297) : OdGePoint2d(12, 9);
    EXPECT_TRUE(same(limmax, h.m_LIMMAX));
    EXPECT_TRUE(same(limmax, h.m_PLIMMAX));
    EXPECT_TRUE(same(OdGePoint2d(0, 0), h.m_LIMMIN));
    // Empty extents: the minimum lies above the maximum.
    EXPECT_TRUE(same(OdGePoint3d(1e20, 1e20, 1e20), h.m_EXTMIN));
    EXPECT_TRUE(same(OdGePoint3d(-1e20, -1e20, -1e20), h.m_EXTMAX));
    EXPECT_TRUE(same(OdGePoint3d(1e20, 1e20, 1e20), h.m_PEXTMIN));
    EXPECT_TRUE(same(OdGePoint3d(0, 1, 0), h.m_PUCSYDIR));
    EXPECT_TRUE(same(OdGePoint3d(1, 0, 0), h.m_UCSXDIR));

    EXPECT_EQ(OdString(metric ? L"acadiso.lin" : L"acad.lin"), h.m_CENTERLTYPEFILE);
    EXPECT_EQ(OdString(L"CENTER2"), h.m_CENTERLTYPE);
    EXPECT_EQ(OdString(L"0.05x"), h.m_CENTERCROSSGAP);
    EXPECT_EQ(OdString(L"."), h.m_MENUNAME);
    EXPECT_EQ(OdString(L"."), h.m_HPLAYER);
    EXPECT_EQ(OdString(L"RGB:255,255,255"), h.m_VSAZEBRACOLOR1);
    EXPECT_TRUE(h.m_HYPERLINKBASE.isEmpty());
    EXPECT_TRUE(h.m_PROJECTNAME.isEmpty());
    EXPECT_EQ(OdString(L"{FAEB1C32-E019-11D5-929B-00C0DF256EC4}"), h.m_VERSIONGUID);

    EXPECT_EQ(OdCmEntityColor::kByLayer, h.m_CECOLOR.colorMethod());
    EXPECT_EQ(OdCmEntityColor::kByLayer, h.m_INTERFERECOLOR.colorMethod());
    EXPECT_EQ(OdCmEntityColor::kNone, h.m_HPCOLOR.colorMethod());
    EXPECT_EQ(OdCmEntityColor::kNone, h.m_HPBACKGROUNDCOLOR.colorMethod());

    for (const OdJulianDateTime* date :
         {&h.m_TDUCREATE, &h.m_TDUUPDATE, &h.m_TDINDWG, &h.m_TDUSRTIMER})
    {
      EXPECT_EQ(0u, date->julianDay());
      EXPECT_EQ(0u, date->msecsPastMidnight());
    }
    for (const OdDbObjectId* id :
         {&h.m_CLAYER, &h.m_DIMSTYLE, &h.m_CMLSTYLE, &h.m_CEPSNID, &h.m_UCSBASE, &h.m_CMATERIAL,
          &h.m_DRAGVS, &h.m_DIMLAYER, &h.m_CVIEWSECTIONSTYLE})
      EXPECT_TRUE(id->isNull());
    EXPECT_EQ(30, h.m_DWGCODEPAGE);
  }
}

TEST(OdDbHeaderVars, FreshRecord)
{
  const OdDbHeaderVars h;
  // No code page until the defaults are reset.
  EXPECT_EQ(0, h.m_DWGCODEPAGE);
  EXPECT_EQ(0, h.m_MEASUREMENT);
  EXPECT_EQ(OdString(L"acad.lin"), h.m_CENTERLTYPEFILE);
  EXPECT_EQ(33, h.m_originalFileVersion);
  EXPECT_EQ(4, h.m_originalFileMaintenanceVersion);
  EXPECT_EQ(33, h.m_version);
  EXPECT_EQ(4, h.m_maintenanceVersion);
  EXPECT_EQ(0, h.m_lastSavedAsVersion);
  EXPECT_TRUE(h.m_HANDSEED.isNull());

  EXPECT_EQ(412148564080.0, h.m_headerSpareReal1);
  EXPECT_EQ(1.0, h.m_headerSpareReal4);
  EXPECT_EQ(OdString(L"m"), h.m_headerSpareText1);
  EXPECT_TRUE(h.m_headerSpareText2.isEmpty());
  EXPECT_EQ(0, h.m_headerSpareLong1);
  EXPECT_EQ(0, h.m_headerSpareShort);

  EXPECT_TRUE(h.m_namedObjectsDictionaryId.isNull());
  EXPECT_TRUE(h.m_pointCloudDictionaryId.isNull());
  EXPECT_TRUE(h.m_vxTableId.isNull());
  EXPECT_TRUE(h.m_PUCSORTHOREF.isNull());
  EXPECT_TRUE(h.m_USERS5.isEmpty());
  EXPECT_EQ(0, h.m_BINDTYPE);
  EXPECT_TRUE(h.m_appName.isEmpty());

  // A reset differs from construction only in the code page.
  OdDbHeaderVars reset;
  reset.setHeaderDefaults(false);
  EXPECT_EQ(std::vector<std::string>{"DWGCODEPAGE"}, differences(h, reset));
}

TEST(OdDbHeaderVars, SwitchingBackRestoresEveryVariable)
{
  OdDbHeaderVars reference;
  reference.setHeaderDefaults(false);

  OdDbHeaderVars h;
  perturbAll(h);
  h.setHeaderDefaults(true);
  const std::vector<std::string> metricChanges = {
      "LIMMAX",     "TEXTSIZE",  "TRACEWID",       "SKETCHINC", "FILLETRAD",
      "PLIMMAX",    "CMLSCALE",  "MEASUREMENT",    "INSUNITS",  "PSOLWIDTH",
      "PSOLHEIGHT", "CENTEREXE", "CENTERLTYPEFILE"};
  EXPECT_EQ(metricChanges, differences(reference, h));

  h.setHeaderDefaults(false);
  EXPECT_TRUE(differences(reference, h).empty());
}

TEST(OdDbHeaderVars, ResetLeavesNonVariablesAlone)
{
  OdDbHeaderVars h;
  h.m_headerSpareReal1 = 7.5;
  h.m_headerSpareText1 = L"kept";
  h.m_blockTableId = OdDbObjectId(testStub());
  h.m_UCSORTHOREF = OdDbObjectId(testStub());
  h.m_HANDSEED = OdDbHandle(0x4A0);
  h.m_originalFileVersion = 23;
  h.m_USERS2 = L"user";
  h.m_BINDTYPE = 1;

  h.setHeaderDefaults(true);
  h.setHeaderDefaults(false);
  EXPECT_EQ(7.5, h.m_headerSpareReal1);
  EXPECT_EQ(OdString(L"kept"), h.m_headerSpareText1);
  EXPECT_EQ(OdDbObjectId(testStub()), h.m_blockTableId);
  EXPECT_EQ(OdDbObjectId(testStub()), h.m_UCSORTHOREF);
  EXPECT_EQ(OdUInt64(0x4A0), OdUInt64(h.m_HANDSEED));
  EXPECT_EQ(23, h.m_originalFileVersion);
  EXPECT_EQ(OdString(L"user"), h.m_USERS2);
  EXPECT_EQ(1, h.m_BINDTYPE);
}

TEST(OdDbHeaderVars, NewDrawingsAreProtectedWithRc4And40BitKeys)
{
  const OdDbSecurityParams params;
  EXPECT_EQ(26625u, params.nAlgId);
  EXPECT_EQ(40u, params.nKeyLength);
  EXPECT_EQ(0u, params.nFlags);
  EXPECT_TRUE(params.password.isEmpty());
}

// Services that answer only what the run time needs to start.
class MinimalSystemServices : public OdRxSystemServices
{
 public:
  OdInt64 reserved1(const OdString&) override { return -1; }
  OdInt64 reserved2(const OdString&) override { return -1; }
  OdInt64 fileSize(const OdString&) override { return -1; }
  OdString formatMessage(unsigned int, va_list*) override { return OdString(); }
  int systemCodePage() const override { return 0; }
};

bool isGuidText(const OdString& text)
{
  // "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}" with lower-case digits.
  const std::wstring s(text.c_str(), static_cast<std::size_t>(text.getLength()));
  if (s.size() != 38 || s.front() != L'{' || s.back() != L'}') return false;
  for (std::size_t i = 1; i < 37; ++i)
  {
    const bool dash = i == 9 || i == 14 || i == 19 || i == 24;
    if (dash ? s[i] != L'-' : !(std::iswdigit(s[i]) || (s[i] >= L'a' && s[i] <= L'f')))
      return false;
  }
  return true;
}

TEST(OdDbHeaderVars, EveryResetDrawsANewFingerprint)
{
  OdStaticRxObject<MinimalSystemServices> services;
  ASSERT_TRUE(odrxStartRuntime(&services));
  OdDbHeaderVars h;
  const OdString first = h.m_FINGERPRINTGUID;
  h.setHeaderDefaults(false);
  const OdString second = h.m_FINGERPRINTGUID;
  h.setHeaderDefaults(true);
  const OdString third = h.m_FINGERPRINTGUID;
  while (odrxGetDynamicLinker()) odrxStopRuntime();

  for (const OdString& guid : {first, second, third}) EXPECT_TRUE(isGuidText(guid));
  EXPECT_NE(first, second);
  EXPECT_NE(second, third);
  EXPECT_EQ(OdString(L"{FAEB1C32-E019-11D5-929B-00C0DF256EC4}"), h.m_VERSIONGUID);
}
}  // namespace
