// The DWG header variables section: writer and reader agree value for value,
// version by version and filer kind by filer kind; damaged data gives errors.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DbHeaderDwg.h"
#include "DbHeaderVars.h"
#include "OdDbDatabaseImpl.h"
#include "../database/DbClassesTestSupport.h"
#include "../runtime/RuntimeTestSupport.h"
#include "DbLineWeights.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbHostAppServices.h"
#include "OdDbObjectReactor.h"
#include "OdDbStub.h"
#include "OdDimensionInfo.h"
#include "OdDwgStream.h"
#include "OdError_DwgObjectImproperlyRead.h"
#include "OdIdFiler.h"
#include "OdStaticRxObject.h"

namespace
{
// One version of each family, as OdDbFiler::dwgVersion numbers them.
const int kR14 = 21, kR15 = 23, kR18 = 25, kR21 = 27, kR24 = 29, kR27 = 31, kR32 = 33;
const int kVersions[] = {kR14, kR15, kR18, kR21, kR24, kR27, kR32};

const char* familyName(int v)
{
  switch (v)
  {
    case kR14:
      return "R14";
    case kR15:
      return "R15";
    case kR18:
      return "R18";
    case kR21:
      return "R21";
    case kR24:
      return "R24";
    case kR27:
      return "R27";
    default:
      return "R32";
  }
}

// The bit stream with the version and kind a test asks for.
class VersionedStream : public OdDwgStream
{
 public:
  void configure(int version, FilerType kind)
  {
    m_version = version;
    m_kind = kind;
  }
  FilerType filerType() const override { return m_kind; }
  int dwgVersion(int* pMaintReleaseVer = nullptr) const override
  {
    if (pMaintReleaseVer) *pMaintReleaseVer = 0;
    return m_version;
  }

 private:
  int m_version = kR32;
  FilerType m_kind = kFileFiler;
};

// A filer that keeps every value written as a token and reads them back in
// order. A read whose operation differs from the written one is noted, so the
// reader must use exactly the writer's operations, not only their widths.
class TapeFiler : public OdIdFiler
{
 public:
  enum Op
  {
    kB,
    kRC,
    kRCs,
    kBS,
    kBL,
    kBLL,
    kBD,
    kTV,
    kHND,
    kH2,
    kH3,
    kH4,
    kH5,
    kP2,
    kP3
  };
  struct Token
  {
    Op op;
    OdInt64 i = 0;
    OdGePoint3d p;
    OdString s;
    OdDbObjectId id;
  };
  struct Reference
  {
    OdDbObjectId id;
    ReferenceType kind;
  };

  void configure(int version, FilerType kind)
  {
    m_version = version;
    m_kind = kind;
  }
  FilerType filerType() const override { return m_kind; }
  int dwgVersion(int* pMaintReleaseVer = nullptr) const override
  {
    if (pMaintReleaseVer) *pMaintReleaseVer = 0;
    return m_version;
  }
  void rewind() { m_next = 0; }

  void writeBool(bool v) override { push(kB).i = v; }
  void writeInt8(OdInt8 v) override { push(kRCs).i = v; }
  void writeUInt8(OdUInt8 v) override { push(kRC).i = v; }
  void writeInt16(OdInt16 v) override { push(kBS).i = v; }
  void writeInt32(OdInt32 v) override { push(kBL).i = v; }
  void writeInt64(OdInt64 v) override { push(kBLL).i = v; }
  void writeDouble(double v) override { push(kBD).p.x = v; }
  void writeString(const OdString& v) override { push(kTV).s = v; }
  void writeDbHandle(const OdDbHandle& v) override { push(kHND).i = OdInt64(OdUInt64(v)); }
  void writePoint2d(const OdGePoint2d& v) override { push(kP2).p.set(v.x, v.y, 0.0); }
  void writePoint3d(const OdGePoint3d& v) override { push(kP3).p = v; }
  void writeSoftOwnershipId(const OdDbObjectId& id) override { push(kH2).id = id; }
  void writeHardOwnershipId(const OdDbObjectId& id) override { push(kH3).id = id; }
  void writeSoftPointerId(const OdDbObjectId& id) override { push(kH4).id = id; }
  void writeHardPointerId(const OdDbObjectId& id) override { push(kH5).id = id; }

  bool readBool() override { return pop(kB).i != 0; }
  OdInt8 readInt8() override { return OdInt8(pop(kRCs).i); }
  OdUInt8 readUInt8() override { return OdUInt8(pop(kRC).i); }
  OdInt16 readInt16() override { return OdInt16(pop(kBS).i); }
  OdInt32 readInt32() override { return OdInt32(pop(kBL).i); }
  OdInt64 readInt64() override { return pop(kBLL).i; }
  double readDouble() override { return pop(kBD).p.x; }
  OdString readString() override { return pop(kTV).s; }
  OdDbHandle readDbHandle() override { return OdDbHandle(OdUInt64(pop(kHND).i)); }
  OdGePoint2d readPoint2d() override
  {
    const OdGePoint3d p = pop(kP2).p;
    return OdGePoint2d(p.x, p.y);
  }
  OdGePoint3d readPoint3d() override { return pop(kP3).p; }
  OdDbObjectId readSoftOwnershipId() override { return pop(kH2).id; }
  OdDbObjectId readHardOwnershipId() override { return pop(kH3).id; }
  OdDbObjectId readSoftPointerId() override { return pop(kH4).id; }
  OdDbObjectId readHardPointerId() override { return pop(kH5).id; }

  void addReference(const OdDbObjectId& id, ReferenceType kind) override
  {
    references.push_back({id, kind});
  }

  static bool isReference(Op op) { return op >= kH2 && op <= kH5; }

  std::vector<Token> tokens;
  std::vector<Reference> references;
  std::vector<std::string> mismatches;

 private:
  Token& push(Op op)
  {
    tokens.push_back(Token());
    tokens.back().op = op;
    return tokens.back();
  }
  const Token& pop(Op op)
  {
    if (m_next >= tokens.size()) throw OdError_DwgObjectImproperlyRead();
    const Token& token = tokens[m_next];
    if (token.op != op)
      mismatches.push_back("token " + std::to_string(m_next) + ": written as " +
                           std::to_string(token.op) + ", read as " + std::to_string(op));
    ++m_next;
    return token;
  }

  int m_version = kR32;
  FilerType m_kind = kFileFiler;
  size_t m_next = 0;
};

// Both records of a database that the section fills.
struct Record
{
  OdDbHeaderVars h;
  OdDimensionInfo d;
};

// Makes distinct values of each storage kind; owns the stubs behind its ids.
class ValueMaker
{
 public:
  ~ValueMaker()
  {
    for (OdDbStub*& pStub : m_stubs) oddbDeleteStub(&pStub);
  }
  OdDbObjectId newId()
  {
    m_stubs.push_back(oddbNewStub(nullptr, OdDbHandle(0x100 + m_stubs.size())));
    return OdDbObjectId(m_stubs.back());
  }
  int next() { return ++m_counter; }

 private:
  std::vector<OdDbStub*> m_stubs;
  int m_counter = 0;
};

// A value different from v that every version stores exactly.
void bump(bool& v, ValueMaker&)
{
  v = !v;
}
void bump(OdInt8& v, ValueMaker&)
{
  v = OdInt8(v + 3);
}
void bump(OdUInt8& v, ValueMaker&)
{
  v = OdUInt8(v + 3);
}
void bump(OdInt16& v, ValueMaker&)
{
  v = OdInt16(v + 3);
}
void bump(OdUInt16& v, ValueMaker&)
{
  v = OdUInt16(v + 3);
}
void bump(OdInt32& v, ValueMaker&)
{
  v += 3;
}
void bump(OdInt64& v, ValueMaker&)
{
  v += 0x123456789LL;
}
void bump(double& v, ValueMaker& m)
{
  v = v * 2.0 + 1.25 + m.next();
}
void bump(OdGePoint2d& v, ValueMaker& m)
{
  v += OdGeVector2d(3.0, -m.next());
}
void bump(OdGePoint3d& v, ValueMaker& m)
{
  v += OdGeVector3d(3.0, -m.next(), 0.5);
}
void bump(OdString& v, ValueMaker& m)
{
  v += OdString(std::to_wstring(m.next()).c_str());
}
void bump(OdDbObjectId& v, ValueMaker& m)
{
  v = m.newId();
}
void bump(OdCmColor& v, ValueMaker& m)
{
  v.setColorIndex(OdUInt16(1 + m.next() % 250));
}
void bump(OdJulianDateTime& v, ValueMaker& m)
{
  v.setFields(2451545 + m.next(), 1000 * m.next());
}

void bump(OdDbHandle& v, ValueMaker&)
{
  v = OdDbHandle(OdUInt64(v) + 0x5000);
}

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
  return a == b;  // the word and both names
}
bool same(const OdJulianDateTime& a, const OdJulianDateTime& b)
{
  return a.julianDay() == b.julianDay() && a.msecsPastMidnight() == b.msecsPastMidnight();
}

// Which versions and filer kinds carry a value.
typedef bool (*Carried)(int version, int kind);
bool all(int, int)
{
  return true;
}
bool upToR14(int v, int)
{
  return v <= 21;
}
bool upToR15(int v, int)
{
  return v <= 23;
}
bool fromR15(int v, int)
{
  return v > 21;
}
bool fromR18(int v, int)
{
  return v > 23;
}
bool fromR21(int v, int)
{
  return v > 25;
}
bool fromR24(int v, int)
{
  return v > 27;
}
bool fromR27(int v, int)
{
  return v > 29;
}
bool fileOnly(int, int kind)
{
  return kind == OdDbFiler::kFileFiler;
}
bool fileUpToR15(int v, int kind)
{
  return v <= 23 && kind == OdDbFiler::kFileFiler;
}

struct Field
{
  const char* name;
  Carried carried;
  std::function<bool(const Record&, const Record&)> same;
  std::function<void(Record&, ValueMaker&)> bump;
};

#define HDR(member, when)                                                                          \
  Field                                                                                            \
  {                                                                                                \
#member, when,                                                                                 \
        [](const Record& a, const Record& b)                                                       \
    { return same(a.h.member, b.h.member); },                                                      \
                                           [](Record & r, ValueMaker & m) { bump(r.h.member, m); } \
  }
#define DIM(name, when)                                                                          \
  Field                                                                                          \
  {                                                                                              \
    "DIM" #name, when,                                                                           \
        [](const Record& a, const Record& b) { return same(a.d.dim##name(), b.d.dim##name()); }, \
        [](Record& r, ValueMaker& m)                                                             \
    {                                                                                            \
      auto v = r.d.dim##name();                                                                  \
      bump(v, m);                                                                                \
      r.d.setDim##name(v);                                                                       \
    }                                                                                            \
  }

// Every value of the section with the versions and kinds that carry it.
// Values whose storage the section narrows get a value that survives.
const std::vector<Field>& fields()
{
  static const std::vector<Field> kFields = {
      HDR(m_REQUIREDVERSIONS, fromR27),
      HDR(m_headerSpareReal1, all),
      HDR(m_headerSpareReal2, all),
      HDR(m_headerSpareReal3, all),
      HDR(m_headerSpareReal4, all),
      HDR(m_headerSpareText1, all),
      HDR(m_headerSpareText2, all),
      HDR(m_headerSpareText3, all),
      HDR(m_headerSpareText4, all),
      HDR(m_headerSpareLong1, all),
      HDR(m_headerSpareLong2, all),
      HDR(m_headerSpareShort, upToR14),
      HDR(m_headerSpareRef, upToR15),
      HDR(m_DIMASO, all),
      HDR(m_DIMSHO, all),
      HDR(m_PLINEGEN, all),
      HDR(m_ORTHOMODE, all),
      HDR(m_REGENMODE, all),
      HDR(m_FILLMODE, all),
      HDR(m_QTEXTMODE, all),
      HDR(m_PSLTSCALE, all),
      HDR(m_LIMCHECK, all),
      HDR(m_USRTIMER, all),
      HDR(m_SKPOLY, all),
      HDR(m_ANGDIR, all),
      HDR(m_SPLFRAME, all),
      HDR(m_MIRRTEXT, all),
      HDR(m_WORLDVIEW, all),
      HDR(m_TILEMODE, all),
      HDR(m_PLIMCHECK, all),
      HDR(m_VISRETAIN, all),
      HDR(m_DISPSILH, all),
      HDR(m_PELLIPSE, all),
      HDR(m_PROXYGRAPHICS, all),
      HDR(m_TREEDEPTH, all),
      HDR(m_LUNITS, all),
      HDR(m_LUPREC, all),
      HDR(m_AUNITS, all),
      HDR(m_AUPREC, all),
      HDR(m_ATTMODE, all),
      HDR(m_PDMODE, all),
      HDR(m_USERI1, all),
      HDR(m_USERI2, all),
      HDR(m_USERI3, all),
      HDR(m_USERI4, all),
      HDR(m_USERI5, all),
      HDR(m_SPLINESEGS, all),
      HDR(m_SURFU, all),
      HDR(m_SURFV, all),
      HDR(m_SURFTYPE, all),
      HDR(m_SURFTAB1, all),
      HDR(m_SURFTAB2, all),
      HDR(m_SPLINETYPE, all),
      HDR(m_SHADEDGE, all),
      HDR(m_SHADEDIF, all),
      HDR(m_UNITMODE, all),
      HDR(m_MAXACTVP, all),
      HDR(m_ISOLINES, all),
      HDR(m_CMLJUST, all),
      HDR(m_TEXTQLTY, all),
      HDR(m_LTSCALE, all),
      HDR(m_TEXTSIZE, all),
      HDR(m_TRACEWID, all),
      HDR(m_SKETCHINC, all),
      HDR(m_FILLETRAD, all),
      HDR(m_THICKNESS, all),
      HDR(m_ANGBASE, all),
      HDR(m_PDSIZE, all),
      HDR(m_PLINEWID, all),
      HDR(m_USERR1, all),
      HDR(m_USERR2, all),
      HDR(m_USERR3, all),
      HDR(m_USERR4, all),
      HDR(m_USERR5, all),
      HDR(m_CHAMFERA, all),
      HDR(m_CHAMFERB, all),
      HDR(m_CHAMFERC, all),
      HDR(m_CHAMFERD, all),
      HDR(m_FACETRES, all),
      HDR(m_CMLSCALE, all),
      HDR(m_CELTSCALE, all),
      HDR(m_MENUNAME, all),
      HDR(m_TDUCREATE, all),
      HDR(m_TDUUPDATE, all),
      HDR(m_TDINDWG, all),
      HDR(m_TDUSRTIMER, all),
      HDR(m_CECOLOR, all),
      HDR(m_CLAYER, all),
      HDR(m_TEXTSTYLE, all),
      HDR(m_CELTYPE, all),
      HDR(m_CMATERIAL, fromR21),
      HDR(m_DIMSTYLE, all),
      HDR(m_CMLSTYLE, all),
      HDR(m_PSVPSCALE, fromR15),
      HDR(m_PINSBASE, all),
      HDR(m_PEXTMIN, all),
      HDR(m_PEXTMAX, all),
      HDR(m_PLIMMIN, all),
      HDR(m_PLIMMAX, all),
      HDR(m_PELEVATION, all),
      HDR(m_PUCSORG, all),
      HDR(m_PUCSXDIR, all),
      HDR(m_PUCSYDIR, all),
      HDR(m_PUCSNAME, all),
      HDR(m_PUCSORTHOREF, fromR15),
      HDR(m_PUCSORTHOVIEW, fromR15),
      HDR(m_PUCSBASE, fromR15),
      HDR(m_PUCSORGTOP, fromR15),
      HDR(m_PUCSORGBOTTOM, fromR15),
      HDR(m_PUCSORGLEFT, fromR15),
      HDR(m_PUCSORGRIGHT, fromR15),
      HDR(m_PUCSORGFRONT, fromR15),
      HDR(m_PUCSORGBACK, fromR15),
      HDR(m_INSBASE, all),
      HDR(m_EXTMIN, all),
      HDR(m_EXTMAX, all),
      HDR(m_LIMMIN, all),
      HDR(m_LIMMAX, all),
      HDR(m_ELEVATION, all),
      HDR(m_UCSORG, all),
      HDR(m_UCSXDIR, all),
      HDR(m_UCSYDIR, all),
      HDR(m_UCSNAME, all),
      HDR(m_UCSORTHOREF, fromR15),
      HDR(m_UCSORTHOVIEW, fromR15),
      HDR(m_UCSBASE, fromR15),
      HDR(m_UCSORGTOP, fromR15),
      HDR(m_UCSORGBOTTOM, fromR15),
      HDR(m_UCSORGLEFT, fromR15),
      HDR(m_UCSORGRIGHT, fromR15),
      HDR(m_UCSORGFRONT, fromR15),
      HDR(m_UCSORGBACK, fromR15),
      // Dimension variables.
      DIM(post, all),
      DIM(apost, all),
      DIM(tol, all),
      DIM(lim, all),
      DIM(tih, all),
      DIM(toh, all),
      DIM(se1, all),
      DIM(se2, all),
      DIM(alt, all),
      DIM(tofl, all),
      DIM(sah, all),
      DIM(tix, all),
      DIM(soxd, all),
      DIM(altd, all),
      DIM(zin, all),
      DIM(sd1, all),
      DIM(sd2, all),
      DIM(tolj, all),
      DIM(just, all),
      DIM(upt, all),
      DIM(tzin, all),
      DIM(altz, all),
      DIM(alttz, all),
      DIM(tad, all),
      DIM(aunit, all),
      DIM(dec, all),
      DIM(tdec, all),
      DIM(altu, all),
      DIM(alttd, all),
      DIM(txsty, all),
      DIM(scale, all),
      DIM(asz, all),
      DIM(exo, all),
      DIM(dli, all),
      DIM(exe, all),
      DIM(rnd, all),
      DIM(dle, all),
      DIM(tp, all),
      DIM(tm, all),
      DIM(fxl, fromR21),
      DIM(jogang, fromR21),
      DIM(tfill, fromR21),
      DIM(tfillclr, fromR21),
      DIM(azin, fromR15),
      DIM(arcsym, fromR21),
      DIM(txt, all),
      DIM(cen, all),
      DIM(tsz, all),
      DIM(altf, all),
      DIM(lfac, all),
      DIM(tvp, all),
      DIM(tfac, all),
      DIM(gap, all),
      DIM(altrnd, fromR15),
      DIM(clrd, all),
      DIM(clre, all),
      DIM(clrt, all),
      DIM(adec, fromR15),
      DIM(dsep, fromR15),
      DIM(fxlon, fromR21),
      DIM(txtdirection, fromR24),
      DIM(altmzf, fromR24),
      DIM(altmzs, fromR24),
      DIM(mzf, fromR24),
      DIM(mzs, fromR24),
      DIM(ldrblk, fromR15),
      DIM(blk, fromR15),
      DIM(blk1, fromR15),
      DIM(blk2, fromR15),
      DIM(ltype, fromR21),
      DIM(ltex1, fromR21),
      DIM(ltex2, fromR21),
      DIM(lwd, fromR15),
      DIM(lwe, fromR15),
      // DIMFIT and DIMUNIT of R14 carry these four (values chosen below).
      DIM(tmove, all),
      DIM(atfit, all),
      DIM(lunit, all),
      DIM(frac, all),
      // Tables, dictionaries and blocks.
      HDR(m_blockTableId, all),
      HDR(m_layerTableId, all),
      HDR(m_textStyleTableId, all),
      HDR(m_linetypeTableId, all),
      HDR(m_viewTableId, all),
      HDR(m_ucsTableId, all),
      HDR(m_viewportTableId, all),
      HDR(m_regAppTableId, all),
      HDR(m_dimStyleTableId, all),
      HDR(m_vxTableId, fileUpToR15),
      HDR(m_groupDictionaryId, all),
      HDR(m_mlineStyleDictionaryId, all),
      HDR(m_namedObjectsDictionaryId, all),
      HDR(m_TSTACKALIGN, fromR15),
      HDR(m_TSTACKSIZE, fromR15),
      HDR(m_HYPERLINKBASE, fromR15),
      HDR(m_STYLESHEET, fromR15),
      HDR(m_layoutDictionaryId, fromR15),
      HDR(m_plotSettingsDictionaryId, fromR15),
      HDR(m_plotStyleNameDictionaryId, fromR15),
      HDR(m_materialDictionaryId, fromR18),
      HDR(m_colorDictionaryId, fromR18),
      HDR(m_visualStyleDictionaryId, fromR21),
      HDR(m_unnamedDictionaryId, fromR27),
      // The flag word (CELWEIGHT chosen below).
      HDR(m_CELWEIGHT, fromR15),
      HDR(m_ENDCAPS, fromR15),
      HDR(m_JOINSTYLE, fromR15),
      HDR(m_LWDISPLAY, fromR15),
      HDR(m_XEDIT, fromR15),
      HDR(m_EXTNAMES, fromR15),
      HDR(m_PSTYLEMODE, fromR15),
      HDR(m_OLESTARTUP, fromR15),
      HDR(m_INSUNITS, fromR15),
      HDR(m_CEPSNTYPE, fromR15),
      HDR(m_CEPSNID, fromR15),
      HDR(m_FINGERPRINTGUID, fromR15),
      HDR(m_VERSIONGUID, fromR15),
      HDR(m_SORTENTS, fromR18),
      HDR(m_INDEXCTL, fromR18),
      HDR(m_HIDETEXT, fromR18),
      HDR(m_XCLIPFRAME, fromR18),
      HDR(m_DIMASSOC, fromR18),
      HDR(m_HALOGAP, fromR18),
      HDR(m_OBSCUREDCOLOR, fromR18),
      HDR(m_INTERSECTIONCOLOR, fromR18),
      HDR(m_OBSCUREDLTYPE, fromR18),
      HDR(m_INTERSECTIONDISPLAY, fromR18),
      HDR(m_PROJECTNAME, fromR18),
      HDR(m_filePaperSpaceId, fileOnly),
      HDR(m_modelSpaceBlockId, all),
      HDR(m_linetypeByLayerId, all),
      HDR(m_linetypeByBlockId, all),
      HDR(m_linetypeContinuousId, all),
      // The block at the end.
      HDR(m_CAMERADISPLAY, fromR21),
      HDR(m_STEPSPERSEC, fromR21),
      HDR(m_STEPSIZE, fromR21),
      HDR(m_3DDWFPREC, fromR21),
      HDR(m_LENSLENGTH, fromR21),
      HDR(m_CAMERAHEIGHT, fromR21),
      HDR(m_SOLIDHIST, fromR21),
      HDR(m_SHOWHIST, fromR21),
      HDR(m_PSOLWIDTH, fromR21),
      HDR(m_PSOLHEIGHT, fromR21),
      HDR(m_LOFTANG1, fromR21),
      HDR(m_LOFTANG2, fromR21),
      HDR(m_LOFTMAG1, fromR21),
      HDR(m_LOFTMAG2, fromR21),
      HDR(m_LOFTPARAM, fromR21),
      HDR(m_LOFTNORMALS, fromR21),
      HDR(m_LATITUDE, fromR21),
      HDR(m_LONGITUDE, fromR21),
      HDR(m_NORTHDIRECTION, fromR21),
      HDR(m_TIMEZONE, fromR21),
      HDR(m_LIGHTGLYPHDISPLAY, fromR21),
      HDR(m_TILEMODELIGHTSYNCH, fromR21),
      HDR(m_DWFFRAME, fromR21),
      HDR(m_DGNFRAME, fromR21),
      HDR(m_INTERFERECOLOR, fromR21),
      HDR(m_INTERFEREOBJVS, fromR21),
      HDR(m_INTERFEREVPVS, fromR21),
      HDR(m_DRAGVS, fromR21),
      HDR(m_CSHADOW, fromR21),
      HDR(m_SHADOWPLANELOCATION, fromR21),
      // Held by the handle seed (chosen below).
      HDR(m_HANDSEED, fileOnly),
  };
  return kFields;
}
#undef HDR
#undef DIM

// Every value of the section changed from its default.
void fillNonDefault(Record& r, ValueMaker& m)
{
  for (const Field& f : fields()) f.bump(r, m);
  // Values the section narrows, set to ones that survive it.
  r.h.m_CELWEIGHT = 211;  // a stored weight
  r.h.m_XCLIPFRAME = 1;   // bit 0 only up to R21
  r.h.m_HIDETEXT = 0;     // read back as 0 or 1
  r.h.m_INTERSECTIONDISPLAY = 1;
  r.h.m_CEPSNTYPE = 3;  // by id: CEPSNID follows
  r.d.setDimtmove(1);   // DIMFIT 4 in R14
  r.d.setDimatfit(3);
  r.d.setDimlunit(4);  // DIMUNIT 6 in R14
  r.d.setDimfrac(2);
}

std::vector<std::string> compare(const Record& expected, const Record& defaults, const Record& read,
                                 int version, int kind)
{
  std::vector<std::string> wrong;
  for (const Field& f : fields())
  {
    const bool carried = f.carried(version, kind);
    if (!f.same(carried ? expected : defaults, read))
      wrong.push_back(std::string(f.name) + (carried ? " (carried)" : " (not carried)"));
  }
  return wrong;
}

struct Written
{
  OdBinaryData data;
  OdUInt64 bits = 0;
};

Written writeSection(Record& r, int version, OdDbFiler::FilerType kind, OdDbHandle next = 0)
{
  Written out;
  OdStaticRxObject<VersionedStream> stream;
  stream.configure(version, kind);
  stream.openWrite(&out.data);
  oddbWriteHeaderDwg(&stream, r.h, r.d, next, nullptr);
  out.bits = stream.endBit();
  stream.truncateToUsed();
  return out;
}

class DbHeaderDwgTest : public ::testing::Test
{
 protected:
  ValueMaker m_values;
};

TEST_F(DbHeaderDwgTest, BitStreamRoundTripPerVersionAndKind)
{
  for (int version : kVersions)
  {
    for (OdDbFiler::FilerType kind : {OdDbFiler::kFileFiler, OdDbFiler::kCopyFiler})
    {
      SCOPED_TRACE(std::string(familyName(version)) + (kind ? " copy" : " file"));
      Record source;
      fillNonDefault(source, m_values);
      Written written = writeSection(source, version, kind);

      OdStaticRxObject<VersionedStream> reader;
      reader.configure(version, kind);
      reader.openRead(&written.data);
      reader.setEndBit(written.bits);
      Record read;
      OdString texts[3] = {L"x", L"y", L"z"};
      EXPECT_EQ(eOk, oddbReadHeaderDwg(&reader, read.h, read.d, texts));
      // The reader ends exactly where the writer did.
      EXPECT_EQ(written.bits, reader.tell());

      const Record defaults;
      EXPECT_EQ(std::vector<std::string>(), compare(source, defaults, read, version, kind));
      // R14 arrows go by block name; no block records exist, so no names.
      const bool names = version <= kR14;
      EXPECT_EQ(OdString(names ? L"" : L"x"), texts[0]);
      EXPECT_EQ(OdString(names ? L"" : L"z"), texts[2]);
    }
  }
}

TEST_F(DbHeaderDwgTest, ReaderUsesTheWritersOperationsForEveryKind)
{
  const OdDbFiler::FilerType kinds[] = {OdDbFiler::kFileFiler, OdDbFiler::kCopyFiler,
                                        OdDbFiler::kUndoFiler, OdDbFiler::kDeepCloneFiler,
                                        OdDbFiler::kWblockCloneFiler};
  for (int version : kVersions)
  {
    for (OdDbFiler::FilerType kind : kinds)
    {
      SCOPED_TRACE(std::string(familyName(version)) + " kind " + std::to_string(kind));
      Record source;
      fillNonDefault(source, m_values);
      OdStaticRxObject<TapeFiler> tape;
      tape.configure(version, kind);
      oddbWriteHeaderDwg(&tape, source.h, source.d, 0, nullptr);
      tape.rewind();
      Record read;
      OdString texts[3];
      oddbReadHeaderDwg(&tape, read.h, read.d, texts);
      EXPECT_EQ(std::vector<std::string>(), tape.mismatches);
      EXPECT_THROW(tape.readBool(), OdError_DwgObjectImproperlyRead);  // all consumed
      const Record defaults;
      EXPECT_EQ(std::vector<std::string>(), compare(source, defaults, read, version, kind));
    }
  }
}

// The operations of a tape as one text: "BD*4 TV ..." with runs counted.
std::string signature(const TapeFiler& tape)
{
  static const char* const kNames[] = {"B",   "RC", "RCs", "BS", "BL", "BLL", "BD", "TV",
                                       "HND", "H2", "H3",  "H4", "H5", "P2",  "P3"};
  std::string text;
  for (size_t i = 0; i < tape.tokens.size();)
  {
    size_t n = 1;
    while (i + n < tape.tokens.size() && tape.tokens[i + n].op == tape.tokens[i].op) ++n;
    if (!text.empty()) text += ' ';
    text += kNames[tape.tokens[i].op];
    if (n > 1) text += '*' + std::to_string(n);
    i += n;
  }
  return text;
}

// The layout of a new drawing's section written to a file, spelled out row
// by row for the oldest and the newest version: the order that other
// programs read, which a round trip alone cannot check. Colours are BS up to
// R15 and BS BL RC after; dates are two BL.
TEST_F(DbHeaderDwgTest, FileLayoutOfTheOldestAndNewestVersion)
{
  struct Case
  {
    int version;
    const char* layout;
  };
  const Case cases[] = {
      {kR14,
       // spare values, R14 spare short and reference
       "BD*4 TV*4 BL*2 BS H5 "
       // DIMASO ... PELLIPSE with the R14-only bits
       "B*26 "
       // PROXYGRAPHICS ... PICKSTYLE (12), USERI1 ... TEXTQLTY (19)
       "BS*31 BD*21 TV BL*8 BS HND H5*5 "
       // paper space: PINSBASE ... PUCSNAME
       "P3*3 P2*2 BD P3*3 H5 "
       // model space
       "P3*3 P2*2 BD P3*3 H5 "
       // R14 dimension rows
       "B*11 RC*2 B*2 RC*3 B RC*4 BS*6 H5 BD*17 TV*5 BS*3 "
       // tables, VX, dictionaries, blocks
       "H3*10 H5*2 H3 H5*5"},
      {kR32,
       "BLL BD*4 TV*4 BL*2 B*21 BS*8 BL*3 BS*19 BD*21 TV BL*11 BS BL RC HND H5*6 BD "
       "P3*3 P2*2 BD P3*3 H5*2 BS H5 P3*9 P2*2 BD P3*3 H5*2 BS H5 P3*6 TV*2 "
       // DIMSCALE ... DIMTM, DIMFXL, DIMJOGANG, DIMTFILL, DIMTFILLCLR
       "BD*11 BS*2 BL RC B*6 BS*4 BD*9 B BS B*4 BS BL RC BS BL RC BS BL RC "
       "BS*11 B*2 BS*4 B BS B*2 BD TV BD TV H5*8 BS*2 "
       "H3*9 H5*2 H3 BS*2 TV*2 H5*7 BL BS*2 TV*2 RC*3 RCs RC*2 BS*2 RC*2 TV H5*5 "
       // the closing block
       "B BL*2 BD*6 RCs*2 BD*6 BS RCs BD*3 BL RCs*4 B BS BL RC H5*3 RCs BD"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(familyName(c.version));
    Record fresh;
    OdStaticRxObject<TapeFiler> tape;
    tape.configure(c.version, OdDbFiler::kFileFiler);
    oddbWriteHeaderDwg(&tape, fresh.h, fresh.d, 0, nullptr);
    EXPECT_EQ(std::string(c.layout), signature(tape));
  }
}

// A new drawing's first values: the spare values in every version, then
// what follows them by version.
TEST_F(DbHeaderDwgTest, FirstValuesOfANewDrawing)
{
  struct Case
  {
    int version;
    const char* start;
  };
  const Case cases[] = {{kR14, "BD*4 TV*4 BL*2 BS H5 B*26 BS*31 BD"},
                        {kR15, "BD*4 TV*4 BL*2 H5 B*20 BS*27 BD"},
                        {kR18, "BD*4 TV*4 BL*2 B*21 BS*8 BL*3 BS*19 BD"},
                        {kR24, "BD*4 TV*4 BL*2 B*21"},
                        {kR27, "BLL BD*4 TV*4 BL*2 B*21"}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(familyName(c.version));
    Record fresh;
    OdStaticRxObject<TapeFiler> tape;
    tape.configure(c.version, OdDbFiler::kFileFiler);
    oddbWriteHeaderDwg(&tape, fresh.h, fresh.d, 0, nullptr);
    const std::string start = c.start;
    EXPECT_EQ(start, signature(tape).substr(0, start.size()));
    const size_t first = c.version > kR24 ? 1 : 0;
    EXPECT_EQ(412148564080.0, tape.tokens[first].p.x);
    EXPECT_EQ(1.0, tape.tokens[first + 3].p.x);
    EXPECT_EQ(OdString(L"m"), tape.tokens[first + 4].s);
    EXPECT_EQ(OdString(), tape.tokens[first + 7].s);
    EXPECT_EQ(0, tape.tokens[first + 9].i);
    if (c.version <= kR15)
    {
      EXPECT_TRUE(tape.tokens[c.version <= kR14 ? 11 : 10].id.isNull());
    }
  }
}

TEST_F(DbHeaderDwgTest, IdFilersGetTheReferencesAndTheLastBlock)
{
  for (int version : kVersions)
  {
    SCOPED_TRACE(familyName(version));
    Record source;
    fillNonDefault(source, m_values);
    OdStaticRxObject<TapeFiler> file, ids;
    file.configure(version, OdDbFiler::kFileFiler);
    ids.configure(version, OdDbFiler::kIdFiler);
    oddbWriteHeaderDwg(&file, source.h, source.d, 0, nullptr);
    oddbWriteHeaderDwg(&ids, source.h, source.d, 0, nullptr);

    // What an id filer should see: the file's references, the VX table also
    // where files no longer carry it, then from R21 the closing block whole.
    std::vector<TapeFiler::Token> expected;
    size_t tail = file.tokens.size();
    for (size_t i = 0; i < file.tokens.size(); ++i)
    {
      const TapeFiler::Token& t = file.tokens[i];
      if (!TapeFiler::isReference(t.op)) continue;
      expected.push_back(t);
      if (version > kR15 && t.id == source.h.m_dimStyleTableId)
        expected.push_back(
            TapeFiler::Token{TapeFiler::kH3, 0, OdGePoint3d(), OdString(), source.h.m_vxTableId});
      if (t.id == source.h.m_linetypeContinuousId)
      {
        tail = i + 1;
        break;
      }
    }
    // 33 values and 3 references.
    EXPECT_EQ(version >= kR21 ? 36u : 0u, file.tokens.size() - tail);
    expected.insert(expected.end(), file.tokens.begin() + tail, file.tokens.end());

    ASSERT_EQ(expected.size(), ids.tokens.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
      SCOPED_TRACE(i);
      EXPECT_EQ(expected[i].op, ids.tokens[i].op);
      EXPECT_EQ(expected[i].id, ids.tokens[i].id);
      EXPECT_EQ(expected[i].i, ids.tokens[i].i);
    }
    EXPECT_TRUE(ids.references.empty());  // kind 7 is told nothing more
  }
}

TEST_F(DbHeaderDwgTest, PurgeAndWblockFilersAreToldWhatTheHeaderKeeps)
{
  Record source;
  fillNonDefault(source, m_values);
  OdDbHeaderVars& h = source.h;
  h.m_materialGlobalId = m_values.newId();
  h.m_materialByBlockId = m_values.newId();
  h.m_materialByLayerId = m_values.newId();
  h.m_regAppAcadId = m_values.newId();
  h.m_tableStyleDictionaryId = m_values.newId();
  h.m_CTABLESTYLE = m_values.newId();
  h.m_detailViewStyleDictionaryId = m_values.newId();
  h.m_CVIEWDETAILSTYLE = m_values.newId();
  h.m_CMLEADERSTYLE = m_values.newId();  // its dictionary does not exist: not told

  struct Case
  {
    const char* name;
    OdDbObjectId mlineStyleDictionary;
    std::vector<OdDbObjectId> expected;
  };
  const OdDbObjectId mlineDictionary = m_values.newId();
  const std::vector<OdDbObjectId> common = {h.m_materialGlobalId, h.m_materialByBlockId,
                                            h.m_materialByLayerId, h.m_regAppAcadId};
  std::vector<OdDbObjectId> withMline = common, withoutMline = common;
  withMline.push_back(h.m_CMLSTYLE);
  for (auto* p : {&withMline, &withoutMline})
    p->insert(p->end(), {h.m_tableStyleDictionaryId, h.m_CTABLESTYLE,
                         h.m_detailViewStyleDictionaryId, h.m_CVIEWDETAILSTYLE});
  const Case cases[] = {{"multiline style dictionary", mlineDictionary, withMline},
                        {"no multiline style dictionary", OdDbObjectId(), withoutMline}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    h.m_mlineStyleDictionaryId = c.mlineStyleDictionary;
    OdStaticRxObject<TapeFiler> purge;
    purge.configure(kR32, OdDbFiler::kPurgeFiler);
    oddbWriteHeaderDwg(&purge, h, source.d, 0, nullptr);
    std::vector<OdDbObjectId> told;
    for (const TapeFiler::Reference& r : purge.references)
    {
      EXPECT_EQ(OdDbDwgFiler::kHardPointerRef, r.kind);
      told.push_back(r.id);
    }
    EXPECT_EQ(c.expected, told);
  }

  OdStaticRxObject<TapeFiler> wblock;
  wblock.configure(kR32, OdDbFiler::kWblockCloneFiler);
  oddbWriteHeaderDwg(&wblock, h, source.d, 0, nullptr);
  ASSERT_EQ(1u, wblock.references.size());
  EXPECT_EQ(h.m_regAppAcadId, wblock.references[0].id);
}

// The "Standard" entry of a style dictionary is kept beside the current style.
TEST_F(DbHeaderDwgTest, PurgeFilersAreToldOfTheStandardStyles)
{
  // Unregistered in reverse order.
  ScopedClasses classes;
  addObjectCoreClasses(classes).add<OdDbObjectReactor>().add<OdDbDictionary>();
  {
    OdDbDatabasePtr pDb(new OdDbDatabase, kOdRxObjAttach);
    // Any object serves as a style.
    const OdDbObjectId styles = pDb->addObject(OdDbDictionary::createObject());
    const OdDbObjectId standard = OdDbDictionaryPtr(styles.openObject(kOpenForWrite))
                                      ->setAt(L"Standard", OdDbDictionary::createObject());
    const OdDbObjectId other = pDb->addObject(OdDbDictionary::createObject());

    struct Case
    {
      const char* name;
      OdDbObjectId current;
      std::vector<OdDbObjectId> told;
    };
    const Case cases[] = {{"another current style", other, {styles, other, standard}},
                          {"the standard style current", standard, {styles, standard}}};
    for (const Case& c : cases)
    {
      SCOPED_TRACE(c.name);
      OdDbHeaderVars& h = *pDb->impl();
      h.m_tableStyleDictionaryId = styles;
      h.m_CTABLESTYLE = c.current;
      OdStaticRxObject<TapeFiler> purge;
      purge.configure(kR32, OdDbFiler::kPurgeFiler);
      oddbWriteHeaderDwg(&purge, h, *pDb->impl(), 0, nullptr);
      std::vector<OdDbObjectId> told;
      for (const TapeFiler::Reference& r : purge.references) told.push_back(r.id);
      EXPECT_EQ(c.told, told);
    }
  }
}

TEST_F(DbHeaderDwgTest, HandleSeedAndPaperSpaceOnlyThroughFileFilers)
{
  struct Case
  {
    OdUInt64 stored, next, written;
  };
  const Case cases[] = {{0x500, 0x100, 0x500},
                        {0x100, 0x900, 0x900},
                        {0, 0, 0},
                        {0x8000000000000000ULL, 0x10, 0x8000000000000000ULL}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.stored);
    Record source;
    source.h.m_HANDSEED = c.stored;
    OdStaticRxObject<TapeFiler> file;
    file.configure(kR18, OdDbFiler::kFileFiler);
    oddbWriteHeaderDwg(&file, source.h, source.d, c.next, nullptr);
    size_t handles = 0;
    for (const TapeFiler::Token& t : file.tokens)
      if (t.op == TapeFiler::kHND)
      {
        ++handles;
        EXPECT_EQ(c.written, OdUInt64(t.i));
      }
    EXPECT_EQ(1u, handles);
  }

  // A copy filer neither writes nor reads a seed, nor touches the paper space
  // block the record keeps from its file.
  Record source;
  source.h.m_HANDSEED = 0x777;
  source.h.m_filePaperSpaceId = m_values.newId();
  OdStaticRxObject<TapeFiler> copy;
  copy.configure(kR18, OdDbFiler::kCopyFiler);
  oddbWriteHeaderDwg(&copy, source.h, source.d, 0x999, nullptr);
  for (const TapeFiler::Token& t : copy.tokens) EXPECT_NE(TapeFiler::kHND, t.op);
  Record read;
  const OdDbObjectId kept = m_values.newId();
  read.h.m_filePaperSpaceId = kept;
  copy.rewind();
  OdString texts[3];
  oddbReadHeaderDwg(&copy, read.h, read.d, texts);
  EXPECT_EQ(kept, read.h.m_filePaperSpaceId);
  EXPECT_EQ(0u, OdUInt64(read.h.m_HANDSEED));
}

// Finds the token after the first run of tokens with the given values.
size_t tokenAfter(const TapeFiler& tape, const std::vector<OdInt64>& run)
{
  for (size_t i = 0; i + run.size() < tape.tokens.size(); ++i)
  {
    size_t k = 0;
    while (k < run.size() && tape.tokens[i + k].i == run[k]) ++k;
    if (k == run.size()) return i + k;
  }
  ADD_FAILURE() << "run not found";
  return 0;
}

TEST_F(DbHeaderDwgTest, R14DimensionCodesConvertOnReading)
{
  // DIMFIT and DIMUNIT values and the variables they turn into.
  struct Case
  {
    int dimfit, dimunit;
    OdInt16 tmove, atfit, lunit, frac;
  };
  const Case cases[] = {
      {4, 6, 1, 3, 4, 2}, {9, 0, 0, 3, 2, 2}, {5, 8, 2, 3, 6, 0}, {2, 3, 0, 2, 3, 0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.dimfit * 100 + c.dimunit);
    Record source;
    source.d.setDimtolj(66);
    source.d.setDimjust(77);
    OdStaticRxObject<TapeFiler> tape;
    tape.configure(kR14, OdDbFiler::kFileFiler);
    oddbWriteHeaderDwg(&tape, source.h, source.d, 0, nullptr);
    // DIMTOLJ, DIMJUST, then DIMFIT; DIMUNIT follows DIMUPT and four more codes.
    const size_t fit = tokenAfter(tape, {66, 77});
    ASSERT_EQ(TapeFiler::kRC, tape.tokens[fit].op);
    tape.tokens[fit].i = c.dimfit;
    ASSERT_EQ(TapeFiler::kBS, tape.tokens[fit + 6].op);
    tape.tokens[fit + 6].i = c.dimunit;

    Record read;
    OdString texts[3];
    oddbReadHeaderDwg(&tape, read.h, read.d, texts);
    EXPECT_TRUE(tape.mismatches.empty());
    EXPECT_EQ(c.tmove, read.d.dimtmove());
    EXPECT_EQ(c.atfit, read.d.dimatfit());
    EXPECT_EQ(c.lunit, read.d.dimlunit());
    EXPECT_EQ(c.frac, read.d.dimfrac());

    // A caller that does not want the arrow names passes no texts.
    tape.rewind();
    EXPECT_EQ(eOk, oddbReadHeaderDwg(&tape, read.h, read.d, nullptr));
    EXPECT_THROW(tape.readBool(), OdError_DwgObjectImproperlyRead);  // all consumed
  }
}

TEST_F(DbHeaderDwgTest, FlagWordPacksEightVariables)
{
  struct Case
  {
    const char* name;
    OdInt32 celweight, endcaps, joinstyle;
    bool lwdisplay, xedit, extnames, pstylemode, olestartup;
    OdInt32 flags;
    OdInt32 celweightRead;
  };
  const Case cases[] = {
      {"all clear", 0, 0, 0, true, true, false, false, false, 0, 0},
      {"by layer", -1, 0, 0, true, true, false, false, false, 29, -1},
      {"by block", -2, 1, 2, true, true, false, false, false, 30 | 1 << 5 | 2 << 7, -2},
      {"default", -3, 3, 3, false, false, true, true, true, 31 | 3 << 5 | 3 << 7 | 0x6E00, -3},
      {"not a stored weight", 17, 0, 0, false, true, false, false, false, 31 | 0x200, -3},
      {"largest weight", 211, 0, 0, true, false, false, true, false, 23 | 0x400 | 0x2000, 211},
      {"wide fields masked", 5, 7, 6, true, true, false, false, false, 1 | 3 << 5 | 2 << 7, 5},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Record source;
    source.h.m_CELWEIGHT = c.celweight;
    source.h.m_ENDCAPS = c.endcaps;
    source.h.m_JOINSTYLE = c.joinstyle;
    source.h.m_LWDISPLAY = c.lwdisplay;
    source.h.m_XEDIT = c.xedit;
    source.h.m_EXTNAMES = c.extnames;
    source.h.m_PSTYLEMODE = c.pstylemode;
    source.h.m_OLESTARTUP = c.olestartup;
    source.h.m_INSUNITS = 4242;
    source.h.m_CEPSNTYPE = 1;  // no CEPSNID after it
    OdStaticRxObject<TapeFiler> tape;
    tape.configure(kR15, OdDbFiler::kFileFiler);
    oddbWriteHeaderDwg(&tape, source.h, source.d, 0, nullptr);
    const size_t insunits = tokenAfter(tape, {4242}) - 1;
    ASSERT_EQ(TapeFiler::kBL, tape.tokens[insunits - 1].op);
    EXPECT_EQ(c.flags, tape.tokens[insunits - 1].i);
    // The plot style type 1 is followed by the fingerprint text directly.
    EXPECT_EQ(TapeFiler::kTV, tape.tokens[insunits + 2].op);

    Record read;
    OdString texts[3];
    oddbReadHeaderDwg(&tape, read.h, read.d, texts);
    EXPECT_TRUE(tape.mismatches.empty());
    EXPECT_EQ(c.celweightRead, read.h.m_CELWEIGHT);
    EXPECT_EQ(c.endcaps & 3, read.h.m_ENDCAPS);
    EXPECT_EQ(c.joinstyle & 3, read.h.m_JOINSTYLE);
    EXPECT_EQ(c.lwdisplay, read.h.m_LWDISPLAY);
    EXPECT_EQ(c.xedit, read.h.m_XEDIT);
    EXPECT_EQ(c.extnames, read.h.m_EXTNAMES);
    EXPECT_EQ(c.pstylemode, read.h.m_PSTYLEMODE);
    EXPECT_EQ(c.olestartup, read.h.m_OLESTARTUP);
  }
}

TEST(DbLineWeightsTest, IndexesReadBackAsWeights)
{
  const struct
  {
    int index;
    OdInt32 weight;
  } cases[] = {{0, 0},   {1, 5},   {23, 211}, {24, 0},  {27, 0},  {28, -1},
               {29, -1}, {30, -2}, {31, -3},  {32, -1}, {255, -1}};
  for (const auto& c : cases)
    EXPECT_EQ(c.weight, oddbLineWeightFromIndex(OdUInt8(c.index))) << c.index;
}

TEST_F(DbHeaderDwgTest, ValuesTheReaderNarrowsOrRepairs)
{
  Record source;
  source.h.m_TDUCREATE.setFields(2459000, 1234);
  source.h.m_XCLIPFRAME = 2;
  source.h.m_HIDETEXT = 7;
  source.d.setDimtad(0x1234);
  source.d.setDimlwd(-3);
  for (int version : {kR21, kR24})
  {
    SCOPED_TRACE(familyName(version));
    OdStaticRxObject<TapeFiler> tape;
    tape.configure(version, OdDbFiler::kFileFiler);
    oddbWriteHeaderDwg(&tape, source.h, source.d, 0, nullptr);
    // A day's milliseconds beyond its end are stored as its last millisecond.
    const size_t msecs = tokenAfter(tape, {2459000});
    tape.tokens[msecs].i = 90000000;

    Record read;
    OdString texts[3];
    oddbReadHeaderDwg(&tape, read.h, read.d, texts);
    EXPECT_EQ(86399999u, read.h.m_TDUCREATE.msecsPastMidnight());
    EXPECT_EQ(2459000u, read.h.m_TDUCREATE.julianDay());
    // XCLIPFRAME: only bit 0 before R24.
    EXPECT_EQ(version >= kR24 ? 2 : 0, read.h.m_XCLIPFRAME);
    EXPECT_EQ(1, read.h.m_HIDETEXT);
    EXPECT_EQ(0x34, read.d.dimtad());  // low 8 bits
    EXPECT_EQ(-3, read.d.dimlwd());    // widened with sign
  }
}

TEST_F(DbHeaderDwgTest, ColoursByVersion)
{
  struct Case
  {
    const char* name;
    int version;
    OdUInt32 written, read;
  };
  const OdUInt32 kTrue = 0xC20A141E, kIndex5 = 0xC3000005, kByBlock = 0xC1000000;
  const Case cases[] = {{"true colour, R21", kR21, kTrue, kTrue},
                        {"true colour, R15: nearest index", kR15, kTrue, 0},
                        {"index, R15", kR15, kIndex5, kIndex5},
                        {"by block, R18", kR18, kByBlock, kByBlock}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Record source;
    source.h.m_CECOLOR.setColor(c.written);
    source.h.m_CECOLOR.setNames(L"Sky", L"Book");
    OdCmColor fill;
    fill.setColor(c.written);
    fill.setNames(L"Fill");
    source.d.setDimclrt(fill);
    Written written = writeSection(source, c.version, OdDbFiler::kCopyFiler);
    OdStaticRxObject<VersionedStream> reader;
    reader.configure(c.version, OdDbFiler::kCopyFiler);
    reader.openRead(&written.data);
    reader.setEndBit(written.bits);
    Record read;
    OdString texts[3];
    oddbReadHeaderDwg(&reader, read.h, read.d, texts);
    // Names are filed with true colours only, and only from R18 on.
    const bool named = c.version >= kR18 && c.written == kTrue;
    EXPECT_EQ(OdString(named ? L"Sky" : L""), read.h.m_CECOLOR.colorName());
    EXPECT_EQ(OdString(named ? L"Book" : L""), read.h.m_CECOLOR.bookName());
    EXPECT_EQ(OdString(named ? L"Fill" : L""), read.d.dimclrt().colorName());
    if (c.read)
    {
      EXPECT_EQ(c.read, read.h.m_CECOLOR.color());
      EXPECT_EQ(c.read, read.d.dimclrt().color());
    }
    else
    {
      EXPECT_EQ(OdCmEntityColor::kByACI, read.h.m_CECOLOR.colorMethod());
      EXPECT_EQ(fill.entityColor().colorIndex(), read.h.m_CECOLOR.entityColor().colorIndex());
    }
    EXPECT_EQ(written.bits, reader.tell());
  }
}

TEST(OdCmColorDwgTest, FullRecordIsReadWhole)
{
  struct Case
  {
    const char* name;
    OdDbFiler::FilerType kind;
    OdUInt32 word;
    OdUInt8 flags;
    OdUInt32 read;
    const OdChar* colorName;
    const OdChar* bookName;
  };
  const Case cases[] = {
      {"index 256 kept by a copy", OdDbFiler::kCopyFiler, 0xC3000100, 0, 0xC3000100, L"", L""},
      {"index 256 from a file is by layer", OdDbFiler::kFileFiler, 0xC3000100, 0, 0xC0000000, L"",
       L""},
      {"index 400 from a file is repaired", OdDbFiler::kFileFiler, 0xC3000190, 0, 0xC0000000, L"",
       L""},
      {"pen number", OdDbFiler::kFileFiler, 0xC4000009, 0, 0xC4000009, L"", L""},
      {"no colour method", OdDbFiler::kCopyFiler, 0x12345678, 0, 0xC0000000, L"", L""},
      {"names are kept", OdDbFiler::kFileFiler, 0xC2010203, 3, 0xC2010203, L"Red", L"Book"},
      {"colour name only", OdDbFiler::kCopyFiler, 0xC2010203, 1, 0xC2010203, L"Red", L""},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdStaticRxObject<TapeFiler> tape;
    tape.configure(kR18, c.kind);
    tape.writeInt16(0);
    tape.writeInt32(OdInt32(c.word));
    tape.writeUInt8(c.flags);
    if (c.flags & 1) tape.writeString(L"Red");
    if (c.flags & 2) tape.writeString(L"Book");
    tape.writeBool(true);  // the next value
    OdCmColor color;
    color.dwgIn(&tape);
    EXPECT_EQ(c.read, color.color());
    EXPECT_EQ(OdString(c.colorName), color.colorName());
    EXPECT_EQ(OdString(c.bookName), color.bookName());
    EXPECT_TRUE(tape.mismatches.empty());
    EXPECT_TRUE(tape.readBool());
  }

  // Written: 0, the word and no names.
  OdStaticRxObject<TapeFiler> tape;
  tape.configure(kR18, OdDbFiler::kFileFiler);
  OdCmColor color;
  color.setRGB(1, 2, 3);
  color.dwgOut(&tape);
  ASSERT_EQ(3u, tape.tokens.size());
  EXPECT_EQ(0, tape.tokens[0].i);
  EXPECT_EQ(OdInt32(0xC2010203), tape.tokens[1].i);
  EXPECT_EQ(0, tape.tokens[2].i);

  // A named true colour announces and writes both names.
  OdStaticRxObject<TapeFiler> named;
  named.configure(kR18, OdDbFiler::kFileFiler);
  color.setNames(L"Red", L"Book");
  color.dwgOut(&named);
  ASSERT_EQ(5u, named.tokens.size());
  EXPECT_EQ(3, named.tokens[2].i);
  EXPECT_EQ(OdString(L"Red"), named.tokens[3].s);
  EXPECT_EQ(OdString(L"Book"), named.tokens[4].s);
}

TEST_F(DbHeaderDwgTest, BadColourIndexFromAFileBecomesByLayer)
{
  Record source;
  source.h.m_CECOLOR.setColorIndex(143);
  for (OdDbFiler::FilerType kind : {OdDbFiler::kFileFiler, OdDbFiler::kCopyFiler})
  {
    OdStaticRxObject<TapeFiler> tape;
    tape.configure(kR15, kind);
    oddbWriteHeaderDwg(&tape, source.h, source.d, 0, nullptr);
    const size_t index = tokenAfter(tape, {143}) - 1;
    tape.tokens[index].i = 300;
    Record read;
    OdString texts[3];
    if (kind == OdDbFiler::kFileFiler)
    {
      oddbReadHeaderDwg(&tape, read.h, read.d, texts);
      EXPECT_EQ(OdCmEntityColor::kByLayer, read.h.m_CECOLOR.colorMethod());
    }
    else
    {
      // Data of this process: a bad index is an error, not a repair.
      try
      {
        oddbReadHeaderDwg(&tape, read.h, read.d, texts);
        ADD_FAILURE() << "no error";
      }
      catch (const OdError& e)
      {
        EXPECT_EQ(eInvalidInput, e.code());
      }
    }
  }
}

// A host with every R13-R14 application variable away from its default.
class ChangedHost : public OdDbHostAppServices
{
 public:
  ChangedHost()
  {
    setBLIPMODE(true);
    setATTREQ(false);
    setATTDIA(true);
    setDELOBJ(false);
    setDRAGMODE(0);
    setOSMODE(5);
    setCOORDS(2);
    setPICKSTYLE(3);
  }
  OdHatchPatternManager* patternManager() override { return nullptr; }
};

TEST_F(DbHeaderDwgTest, HostValuesFillTheR14ApplicationRows)
{
  OdStaticRxObject<ChangedHost> changed;
  struct Case
  {
    const char* name;
    const OdDbHostAppServices* pHost;
    // BLIPMODE, ATTREQ, ATTDIA, DELOBJ; DRAGMODE, OSMODE, COORDS, PICKSTYLE.
    bool bits[4];
    OdInt16 shorts[4];
  };
  const Case cases[] = {
      {"no host: the defaults", nullptr, {false, true, false, true}, {2, 37, 1, 1}},
      {"host", &changed, {true, false, true, false}, {0, 5, 2, 3}}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Record source;
    source.h.m_PROXYGRAPHICS = 4343;
    source.h.m_PDMODE = 4444;
    OdStaticRxObject<TapeFiler> tape;
    tape.configure(kR14, OdDbFiler::kFileFiler);
    oddbWriteHeaderDwg(&tape, source.h, source.d, 0, c.pHost);
    // The bits start after the spare values (12 tokens).
    const size_t bitRows[4] = {12 + 10, 12 + 15, 12 + 16, 12 + 23};
    for (int i = 0; i < 4; ++i)
    {
      ASSERT_EQ(TapeFiler::kB, tape.tokens[bitRows[i]].op);
      EXPECT_EQ(c.bits[i], tape.tokens[bitRows[i]].i != 0) << i;
    }
    // PROXYGRAPHICS, DRAGMODE, TREEDEPTH ... AUPREC, OSMODE, ATTMODE, COORDS, PDMODE, PICKSTYLE.
    const size_t drag = tokenAfter(tape, {4343});
    EXPECT_EQ(c.shorts[0], tape.tokens[drag].i);
    EXPECT_EQ(c.shorts[1], tape.tokens[drag + 6].i);
    EXPECT_EQ(c.shorts[2], tape.tokens[drag + 8].i);
    const size_t pick = tokenAfter(tape, {4444});
    EXPECT_EQ(c.shorts[3], tape.tokens[pick].i);

    // Read back, they change nothing in the record.
    Record read;
    OdString texts[3];
    tape.rewind();
    oddbReadHeaderDwg(&tape, read.h, read.d, texts);
    EXPECT_TRUE(tape.mismatches.empty());
  }
}

TEST_F(DbHeaderDwgTest, TruncatedSectionThrowsWithoutCrashing)
{
  for (int version : {kR14, kR18, kR32})
  {
    SCOPED_TRACE(familyName(version));
    Record source;
    fillNonDefault(source, m_values);
    Written written = writeSection(source, version, OdDbFiler::kFileFiler);
    // Every end short of the whole section, down to nothing.
    std::vector<OdUInt64> wrong;
    for (OdUInt64 end = 0; end < written.bits; ++end)
    {
      OdStaticRxObject<VersionedStream> reader;
      reader.configure(version, OdDbFiler::kFileFiler);
      reader.openRead(&written.data);
      reader.setEndBit(end);
      Record read;
      OdString texts[3];
      try
      {
        oddbReadHeaderDwg(&reader, read.h, read.d, texts);
        wrong.push_back(end);
      }
      catch (const OdError_DwgObjectImproperlyRead&)
      {
      }
    }
    EXPECT_EQ(std::vector<OdUInt64>(), wrong);
  }
}

TEST(DbHeaderTrailerTest, ValuesPerVersionAndEarlyEnd)
{
  struct Case
  {
    int version;
    size_t tokens;
  };
  const Case cases[] = {{19, 0}, {20, 4}, {kR15, 4}, {24, 7}, {kR32, 7}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.version);
    OdStaticRxObject<TapeFiler> tape;
    tape.configure(c.version, OdDbFiler::kFileFiler);
    oddbWriteHeaderTrailer(&tape);
    ASSERT_EQ(c.tokens, tape.tokens.size());
    for (size_t i = 0; i < c.tokens && i < 4; ++i) EXPECT_EQ(-1, tape.tokens[i].i);
    tape.rewind();
    oddbReadHeaderTrailer(&tape);
    EXPECT_TRUE(tape.mismatches.empty());
    EXPECT_THROW(tape.readBool(), OdError_DwgObjectImproperlyRead);

    // Cut short: the reader stops quietly.
    if (c.tokens == 0) continue;
    tape.tokens.resize(c.tokens - 1);
    tape.rewind();
    EXPECT_NO_THROW(oddbReadHeaderTrailer(&tape));
  }

  // Through the bit stream: what the writer wrote is exactly what is read.
  OdBinaryData data;
  OdStaticRxObject<VersionedStream> stream;
  stream.configure(kR18, OdDbFiler::kFileFiler);
  stream.openWrite(&data);
  oddbWriteHeaderTrailer(&stream);
  const OdUInt64 bits = stream.endBit();
  stream.truncateToUsed();
  OdStaticRxObject<VersionedStream> reader;
  reader.configure(kR18, OdDbFiler::kFileFiler);
  reader.openRead(&data);
  reader.setEndBit(bits);
  oddbReadHeaderTrailer(&reader);
  EXPECT_EQ(bits, reader.tell());
  reader.seek(0, OdDbDwgFiler::kSeekFromStart);
  reader.setEndBit(bits - 1);
  EXPECT_NO_THROW(oddbReadHeaderTrailer(&reader));
}
}  // namespace
