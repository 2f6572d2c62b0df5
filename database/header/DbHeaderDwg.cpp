// The header variables section of DWG data: reader and writer, value for value.
#include "DbHeaderDwg.h"

#include "DbAudit.h"
#include "DbDwgFilerUtils.h"
#include "DbHeaderVars.h"
#include "DbLineWeights.h"
#include "OdArray.h"
#include "OdDbBlockTable.h"
#include "OdDbBlockTableRecord.h"
#include "OdRxClass.h"
#include "OdDbDictionary.h"
#include "OdDbDwgFiler.h"
#include "OdDbHostAppServices.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbSymbolTableRecord.h"
#include "OdDimensionInfo.h"
#include "OdError_DwgObjectImproperlyRead.h"

namespace
{
// Which rows a version carries. The version numbers are those of
// OdDbFiler::dwgVersion: 21 "AC1014", 23 "AC1015", 25 "AC1018", 27 "AC1021",
// 29 "AC1024", 31 "AC1027".
struct Versions
{
  explicit Versions(int v)
      : upToR14(v <= 21),
        upToR15(v <= 23),
        fromR15(v > 21),
        fromR18(v > 23),
        fromR21(v > 25),
        fromR24(v > 27),
        fromR27(v > 29),
        wholeXclipFrame(v > 28)
  {
  }
  bool upToR14, upToR15, fromR15, fromR18, fromR21, fromR24, fromR27, wholeXclipFrame;
};

// Bits of the flag word that packs eight variables from R15 on.
constexpr OdInt32 kLineWeightMask = 0x1F;
constexpr int kEndCapsShift = 5;
constexpr int kJoinStyleShift = 7;
constexpr OdInt32 kLwDisplayOff = 0x200;
constexpr OdInt32 kXEditOff = 0x400;
constexpr OdInt32 kExtNames = 0x800;
constexpr OdInt32 kPStyleMode = 0x2000;
constexpr OdInt32 kOleStartup = 0x4000;

// CEPSNTYPE 3: the current plot style is named by CEPSNID.
constexpr OdInt16 kPlotStyleById = 3;

OdInt32 packFlags(const OdDbHeaderVars& h)
{
  int index = oddbLineWeightIndex(h.m_CELWEIGHT);
  if (index < 0) index = 31;  // not a stored weight: default
  OdInt32 flags = OdInt32(index) & kLineWeightMask;
  flags |= (h.m_ENDCAPS & 3) << kEndCapsShift;
  flags |= (h.m_JOINSTYLE & 3) << kJoinStyleShift;
  if (!h.m_LWDISPLAY) flags |= kLwDisplayOff;
  if (!h.m_XEDIT) flags |= kXEditOff;
  if (h.m_EXTNAMES) flags |= kExtNames;
  if (h.m_PSTYLEMODE) flags |= kPStyleMode;
  if (h.m_OLESTARTUP) flags |= kOleStartup;
  return flags;
}

void unpackFlags(OdInt32 flags, OdDbHeaderVars& h)
{
  h.m_CELWEIGHT = oddbLineWeightFromIndex(OdUInt8(flags & kLineWeightMask));
  h.m_ENDCAPS = (flags >> kEndCapsShift) & 3;
  h.m_JOINSTYLE = (flags >> kJoinStyleShift) & 3;
  h.m_LWDISPLAY = (flags & kLwDisplayOff) == 0;
  h.m_XEDIT = (flags & kXEditOff) == 0;
  h.m_EXTNAMES = (flags & kExtNames) != 0;
  h.m_PSTYLEMODE = (flags & kPStyleMode) != 0;
  h.m_OLESTARTUP = (flags & kOleStartup) != 0;
}

// An entry of a dictionary by name; null when the dictionary does not open
// as one or has no such entry.
OdDbObjectId dictionaryEntryForHeader(const OdDbObjectId& dictionaryId, const wchar_t* name)
{
  const OdRxClass* pDictionaryClass = OdDbDictionary::classDesc();
  const OdDbObjectPtr pObject = dictionaryId.openObject();
  if (!pDictionaryClass || pObject.isNull()) return OdDbObjectId();
  // The unchecked form of the cast: another kind of object is no error here.
  const OdDbDictionaryPtr pDictionary(
      static_cast<OdDbDictionary*>(pObject->queryInterface(pDictionaryClass)), kOdRxObjAttach);
  return pDictionary.isNull() ? OdDbObjectId() : pDictionary->getAt(OdString(name));
}

// ---- Services of subsystems that do not exist yet. Each is the one place
// ---- to connect when its subsystem arrives.

// The name of the block record behind a dimension arrow id (R13-R14 keep
// arrows by name); the empty name, the form of "no arrow block", for a null
// id or one that opens as no block record.
OdString symbolRecordNameForHeader(const OdDbObjectId& id)
{
  if (id.isNull()) return OdString();
  const OdDbObjectPtr pObject = id.openObject(kOpenForRead, true);
  if (pObject.isNull() || !OdDbBlockTableRecord::classDesc() ||
      !pObject->getRxClass()->isDerivedFrom(OdDbBlockTableRecord::classDesc()))
    return OdString();
  return static_cast<const OdDbBlockTableRecord*>(pObject.get())->name();
}

// The paper space block record the header names: the block table's current
// one; without a block table the one the last file named (null in a new
// drawing).
OdDbObjectId paperSpaceBlockIdForHeader(const OdDbHeaderVars& h)
{
  if (h.m_blockTableId.isNull() || !OdDbBlockTable::classDesc()) return h.m_filePaperSpaceId;
  const OdDbObjectPtr pObject = h.m_blockTableId.openObject(kOpenForRead, true);
  if (pObject.isNull() || !pObject->getRxClass()->isDerivedFrom(OdDbBlockTable::classDesc()))
    return h.m_filePaperSpaceId;
  return static_cast<const OdDbBlockTable*>(pObject.get())->getPaperSpaceId();
}

// The records of the viewport table named exactly "*Active" (letter case
// counts), in item order.
OdArray<OdDbObjectId> activeViewportRecordsForHeader(const OdDbHeaderVars& h)
{
  OdArray<OdDbObjectId> ids;
  const OdDbObjectPtr pObject = h.m_viewportTableId.openObject(kOpenForRead);
  const OdDbSymbolTable* pTable = dynamic_cast<const OdDbSymbolTable*>(pObject.get());
  if (!pTable) return ids;
  for (OdDbSymbolTableIteratorPtr pIter = pTable->newIterator(); !pIter->done(); pIter->step())
  {
    OdDbSymbolTableRecordPtr pRecord = pIter->getRecord();
    if (!pRecord.isNull() && pRecord->name() == oddbStandardName(kStdActive))
      ids.append(pIter->getRecordId());
  }
  return ids;
}

// ---- Writing.

// Writes the rows of the section. While only references are wanted (id
// filers), value writes are dropped and reference writes go through.
class HeaderWriter
{
 public:
  HeaderWriter(OdDbDwgFiler* pFiler, bool idsOnly) : m_f(*pFiler), m_values(!idsOnly) {}

  void writeAllValues() { m_values = true; }

  void b(bool v)
  {
    if (m_values) m_f.writeBool(v);
  }
  void rc(OdUInt8 v)
  {
    if (m_values) m_f.writeUInt8(v);
  }
  void rcs(OdInt8 v)
  {
    if (m_values) m_f.writeInt8(v);
  }
  void bs(OdInt16 v)
  {
    if (m_values) m_f.writeInt16(v);
  }
  void bl(OdInt32 v)
  {
    if (m_values) m_f.writeInt32(v);
  }
  void bll(OdInt64 v)
  {
    if (m_values) m_f.writeInt64(v);
  }
  void bd(double v)
  {
    if (m_values) m_f.writeDouble(v);
  }
  void p2(const OdGePoint2d& v)
  {
    if (m_values) m_f.writePoint2d(v);
  }
  void p3(const OdGePoint3d& v)
  {
    if (m_values) m_f.writePoint3d(v);
  }
  void tv(const OdString& v)
  {
    if (m_values) m_f.writeString(v);
  }
  void td(const OdJulianDateTime& v)
  {
    if (m_values) oddbWriteDwgDate(v, &m_f);
  }
  void cmc(const OdCmColor& v)
  {
    if (m_values) v.dwgOut(&m_f);
  }
  void hnd(const OdDbHandle& v)
  {
    if (m_values) m_f.writeDbHandle(v);
  }
  void h5(const OdDbObjectId& id) { m_f.writeHardPointerId(id); }
  void h3(const OdDbObjectId& id) { m_f.writeHardOwnershipId(id); }

 private:
  OdDbDwgFiler& m_f;
  bool m_values;
};

// The R13-R14 variables that later versions leave to the application.
struct HostVariables
{
  bool blipmode = false, attreq = true, attdia = false, delobj = true;
  OdInt16 dragmode = 2, osmode = 37, coords = 1, pickstyle = 1;

  explicit HostVariables(const OdDbHostAppServices* pHost)
  {
    if (!pHost) return;  // the application defaults above
    blipmode = pHost->getBLIPMODE();
    attreq = pHost->getATTREQ();
    attdia = pHost->getATTDIA();
    delobj = pHost->getDELOBJ();
    dragmode = pHost->getDRAGMODE();
    osmode = pHost->getOSMODE();
    coords = pHost->getCOORDS();
    pickstyle = pHost->getPICKSTYLE();
  }
};

void addHardReference(OdDbDwgFiler* pFiler, const OdDbObjectId& id)
{
  if (!id.isNull()) pFiler->addReference(id, OdDbDwgFiler::kHardPointerRef);
}

// The objects a purge must keep because the header refers to them beyond its
// reference rows.
void addPurgeReferences(OdDbDwgFiler* pFiler, const OdDbHeaderVars& h)
{
  addHardReference(pFiler, h.m_materialGlobalId);
  addHardReference(pFiler, h.m_materialByBlockId);
  addHardReference(pFiler, h.m_materialByLayerId);
  addHardReference(pFiler, h.m_regAppAcadId);

  // A style dictionary, its current style and its "Standard" entry when that
  // is another one; nothing when the dictionary does not exist.
  auto styleDictionary = [pFiler](const OdDbObjectId& dictionaryId, const OdDbObjectId& current,
                                  bool withDictionary, bool withStandard)
  {
    if (dictionaryId.isNull()) return;
    if (withDictionary) addHardReference(pFiler, dictionaryId);
    addHardReference(pFiler, current);
    if (!withStandard) return;
    const OdDbObjectId standard = dictionaryEntryForHeader(dictionaryId, L"Standard");
    if (standard != current) addHardReference(pFiler, standard);
  };
  styleDictionary(h.m_mlineStyleDictionaryId, h.m_CMLSTYLE, false, true);
  // The scale list; the entries of the annotation scales need scale objects,
  // which do not exist yet.
  addHardReference(pFiler, h.m_scaleListDictionaryId);
  styleDictionary(h.m_tableStyleDictionaryId, h.m_CTABLESTYLE, true, true);
  styleDictionary(h.m_mleaderStyleDictionaryId, h.m_CMLEADERSTYLE, true, true);
  styleDictionary(h.m_detailViewStyleDictionaryId, h.m_CVIEWDETAILSTYLE, true, false);
  styleDictionary(h.m_sectionViewStyleDictionaryId, h.m_CVIEWSECTIONSTYLE, true, false);
  for (const OdDbObjectId& id : activeViewportRecordsForHeader(h)) addHardReference(pFiler, id);
}
}  // namespace

OdResult oddbReadHeaderDwg(OdDbDwgFiler* pFiler, OdDbHeaderVars& h, OdDimensionInfo& d,
                           OdString texts[3])
{
  OdDbDwgFiler& f = *pFiler;
  const bool fileFiler = f.filerType() == OdDbFiler::kFileFiler;
  const Versions ver(f.dwgVersion());

  if (ver.fromR27) h.m_REQUIREDVERSIONS = f.readInt64();
  h.m_headerSpareReal1 = f.readDouble();
  h.m_headerSpareReal2 = f.readDouble();
  h.m_headerSpareReal3 = f.readDouble();
  h.m_headerSpareReal4 = f.readDouble();
  h.m_headerSpareText1 = f.readString();
  h.m_headerSpareText2 = f.readString();
  h.m_headerSpareText3 = f.readString();
  h.m_headerSpareText4 = f.readString();
  h.m_headerSpareLong1 = f.readInt32();
  h.m_headerSpareLong2 = f.readInt32();
  if (ver.upToR14) h.m_headerSpareShort = f.readInt16();
  if (ver.upToR15) h.m_headerSpareRef = f.readHardPointerId();

  h.m_DIMASO = f.readBool();
  h.m_DIMSHO = f.readBool();
  if (ver.upToR14) f.readBool();
  h.m_PLINEGEN = f.readBool();
  h.m_ORTHOMODE = f.readBool();
  h.m_REGENMODE = f.readBool();
  h.m_FILLMODE = f.readBool();
  h.m_QTEXTMODE = f.readBool();
  h.m_PSLTSCALE = f.readBool();
  h.m_LIMCHECK = f.readBool();
  if (ver.upToR14) f.readBool();  // BLIPMODE, the application's
  if (ver.fromR18) f.readBool();
  h.m_USRTIMER = f.readBool();
  h.m_SKPOLY = f.readBool();
  h.m_ANGDIR = f.readBool();
  h.m_SPLFRAME = f.readBool();
  if (ver.upToR14)
  {
    f.readBool();  // ATTREQ, the application's
    f.readBool();  // ATTDIA, the application's
  }
  h.m_MIRRTEXT = f.readBool();
  h.m_WORLDVIEW = f.readBool();
  if (ver.upToR14) f.readBool();
  h.m_TILEMODE = f.readBool();
  h.m_PLIMCHECK = f.readBool();
  h.m_VISRETAIN = f.readBool();
  if (ver.upToR14) f.readBool();  // DELOBJ, the application's
  h.m_DISPSILH = f.readBool();
  h.m_PELLIPSE = f.readBool();
  h.m_PROXYGRAPHICS = f.readInt16();
  if (ver.upToR14) f.readInt16();  // DRAGMODE, the application's
  h.m_TREEDEPTH = f.readInt16();
  h.m_LUNITS = f.readInt16();
  h.m_LUPREC = f.readInt16();
  h.m_AUNITS = f.readInt16();
  h.m_AUPREC = f.readInt16();
  if (ver.upToR14) f.readInt16();  // OSMODE, the application's
  h.m_ATTMODE = f.readInt16();
  if (ver.upToR14) f.readInt16();  // COORDS, the application's
  h.m_PDMODE = f.readInt16();
  if (ver.upToR14) f.readInt16();  // PICKSTYLE, the application's
  if (ver.fromR18)
  {
    f.readInt32();
    f.readInt32();
    f.readInt32();
  }
  h.m_USERI1 = f.readInt16();
  h.m_USERI2 = f.readInt16();
  h.m_USERI3 = f.readInt16();
  h.m_USERI4 = f.readInt16();
  h.m_USERI5 = f.readInt16();
  h.m_SPLINESEGS = f.readInt16();
  h.m_SURFU = f.readInt16();
  h.m_SURFV = f.readInt16();
  h.m_SURFTYPE = f.readInt16();
  h.m_SURFTAB1 = f.readInt16();
  h.m_SURFTAB2 = f.readInt16();
  h.m_SPLINETYPE = f.readInt16();
  h.m_SHADEDGE = f.readInt16();
  h.m_SHADEDIF = f.readInt16();
  h.m_UNITMODE = f.readInt16();
  h.m_MAXACTVP = f.readInt16();
  h.m_ISOLINES = f.readInt16();
  h.m_CMLJUST = f.readInt16();
  h.m_TEXTQLTY = f.readInt16();
  h.m_LTSCALE = f.readDouble();
  h.m_TEXTSIZE = f.readDouble();
  h.m_TRACEWID = f.readDouble();
  h.m_SKETCHINC = f.readDouble();
  h.m_FILLETRAD = f.readDouble();
  h.m_THICKNESS = f.readDouble();
  h.m_ANGBASE = f.readDouble();
  h.m_PDSIZE = f.readDouble();
  h.m_PLINEWID = f.readDouble();
  h.m_USERR1 = f.readDouble();
  h.m_USERR2 = f.readDouble();
  h.m_USERR3 = f.readDouble();
  h.m_USERR4 = f.readDouble();
  h.m_USERR5 = f.readDouble();
  h.m_CHAMFERA = f.readDouble();
  h.m_CHAMFERB = f.readDouble();
  h.m_CHAMFERC = f.readDouble();
  h.m_CHAMFERD = f.readDouble();
  h.m_FACETRES = f.readDouble();
  h.m_CMLSCALE = f.readDouble();
  h.m_CELTSCALE = f.readDouble();
  h.m_MENUNAME = f.readString();
  oddbReadDwgDate(h.m_TDUCREATE, pFiler);
  oddbReadDwgDate(h.m_TDUUPDATE, pFiler);
  if (ver.fromR18)
  {
    f.readInt32();
    f.readInt32();
    f.readInt32();
  }
  oddbReadDwgDate(h.m_TDINDWG, pFiler);
  oddbReadDwgDate(h.m_TDUSRTIMER, pFiler);
  h.m_CECOLOR.dwgIn(pFiler);
  if (fileFiler) h.m_HANDSEED = f.readDbHandle();
  h.m_CLAYER = f.readHardPointerId();
  h.m_TEXTSTYLE = f.readHardPointerId();
  h.m_CELTYPE = f.readHardPointerId();
  if (ver.fromR21) h.m_CMATERIAL = f.readHardPointerId();
  h.m_DIMSTYLE = f.readHardPointerId();
  h.m_CMLSTYLE = f.readHardPointerId();
  if (ver.fromR15) h.m_PSVPSCALE = f.readDouble();

  h.m_PINSBASE = f.readPoint3d();
  h.m_PEXTMIN = f.readPoint3d();
  h.m_PEXTMAX = f.readPoint3d();
  h.m_PLIMMIN = f.readPoint2d();
  h.m_PLIMMAX = f.readPoint2d();
  h.m_PELEVATION = f.readDouble();
  h.m_PUCSORG = f.readPoint3d();
  h.m_PUCSXDIR = f.readPoint3d();
  h.m_PUCSYDIR = f.readPoint3d();
  h.m_PUCSNAME = f.readHardPointerId();
  if (ver.fromR15)
  {
    h.m_PUCSORTHOREF = f.readHardPointerId();
    h.m_PUCSORTHOVIEW = f.readInt16();
    h.m_PUCSBASE = f.readHardPointerId();
    h.m_PUCSORGTOP = f.readPoint3d();
    h.m_PUCSORGBOTTOM = f.readPoint3d();
    h.m_PUCSORGLEFT = f.readPoint3d();
    h.m_PUCSORGRIGHT = f.readPoint3d();
    h.m_PUCSORGFRONT = f.readPoint3d();
    h.m_PUCSORGBACK = f.readPoint3d();
  }

  h.m_INSBASE = f.readPoint3d();
  h.m_EXTMIN = f.readPoint3d();
  h.m_EXTMAX = f.readPoint3d();
  h.m_LIMMIN = f.readPoint2d();
  h.m_LIMMAX = f.readPoint2d();
  h.m_ELEVATION = f.readDouble();
  h.m_UCSORG = f.readPoint3d();
  h.m_UCSXDIR = f.readPoint3d();
  h.m_UCSYDIR = f.readPoint3d();
  h.m_UCSNAME = f.readHardPointerId();
  if (ver.fromR15)
  {
    h.m_UCSORTHOREF = f.readHardPointerId();
    h.m_UCSORTHOVIEW = f.readInt16();
    h.m_UCSBASE = f.readHardPointerId();
    h.m_UCSORGTOP = f.readPoint3d();
    h.m_UCSORGBOTTOM = f.readPoint3d();
    h.m_UCSORGLEFT = f.readPoint3d();
    h.m_UCSORGRIGHT = f.readPoint3d();
    h.m_UCSORGFRONT = f.readPoint3d();
    h.m_UCSORGBACK = f.readPoint3d();
    d.setDimpost(f.readString());
    d.setDimapost(f.readString());
  }

  if (ver.upToR14)
  {
    d.setDimtol(f.readBool());
    d.setDimlim(f.readBool());
    d.setDimtih(f.readBool());
    d.setDimtoh(f.readBool());
    d.setDimse1(f.readBool());
    d.setDimse2(f.readBool());
    d.setDimalt(f.readBool());
    d.setDimtofl(f.readBool());
    d.setDimsah(f.readBool());
    d.setDimtix(f.readBool());
    d.setDimsoxd(f.readBool());
    d.setDimaltd(f.readUInt8());
    d.setDimzin(f.readUInt8());
    d.setDimsd1(f.readBool());
    d.setDimsd2(f.readBool());
    d.setDimtolj(f.readUInt8());
    d.setDimjust(f.readUInt8());
    d.setDimfit(f.readUInt8());
    d.setDimupt(f.readBool());
    d.setDimtzin(f.readUInt8());
    d.setDimaltz(f.readUInt8());
    d.setDimalttz(f.readUInt8());
    d.setDimtad(f.readUInt8());
    d.setDimunit(f.readInt16());
    d.setDimaunit(f.readInt16());
    d.setDimdec(f.readInt16());
    d.setDimtdec(f.readInt16());
    d.setDimaltu(f.readInt16());
    d.setDimalttd(f.readInt16());
    d.setDimtxsty(f.readHardPointerId());
  }
  d.setDimscale(f.readDouble());
  d.setDimasz(f.readDouble());
  d.setDimexo(f.readDouble());
  d.setDimdli(f.readDouble());
  d.setDimexe(f.readDouble());
  d.setDimrnd(f.readDouble());
  d.setDimdle(f.readDouble());
  d.setDimtp(f.readDouble());
  d.setDimtm(f.readDouble());
  if (ver.fromR21)
  {
    d.setDimfxl(f.readDouble());
    d.setDimjogang(f.readDouble());
    d.setDimtfill(f.readInt16());
    OdCmColor fillColor = d.dimtfillclr();
    fillColor.dwgIn(pFiler);
    d.setDimtfillclr(fillColor);
  }
  if (ver.fromR15)
  {
    d.setDimtol(f.readBool());
    d.setDimlim(f.readBool());
    d.setDimtih(f.readBool());
    d.setDimtoh(f.readBool());
    d.setDimse1(f.readBool());
    d.setDimse2(f.readBool());
    d.setDimtad(OdInt16(f.readInt16() & 0xFF));
    d.setDimzin(OdUInt8(f.readInt16()));
    d.setDimazin(OdInt16(f.readInt16() & 0xFF));
  }
  if (ver.fromR21) d.setDimarcsym(f.readInt16());
  d.setDimtxt(f.readDouble());
  d.setDimcen(f.readDouble());
  d.setDimtsz(f.readDouble());
  d.setDimaltf(f.readDouble());
  d.setDimlfac(f.readDouble());
  d.setDimtvp(f.readDouble());
  d.setDimtfac(f.readDouble());
  d.setDimgap(f.readDouble());
  if (ver.upToR14)
  {
    d.setDimpost(f.readString());
    d.setDimapost(f.readString());
    // The arrow block names are only handed back; without texts they are dropped.
    for (int i = 0; i < 3; ++i)
    {
      const OdString name = f.readString();
      if (texts) texts[i] = name;
    }
  }
  if (ver.fromR15)
  {
    d.setDimaltrnd(f.readDouble());
    d.setDimalt(f.readBool());
    d.setDimaltd(OdUInt16(f.readInt16() & 0xFF));
    d.setDimtofl(f.readBool());
    d.setDimsah(f.readBool());
    d.setDimtix(f.readBool());
    d.setDimsoxd(f.readBool());
  }
  {
    OdCmColor color = d.dimclrd();
    color.dwgIn(pFiler);
    d.setDimclrd(color);
    color = d.dimclre();
    color.dwgIn(pFiler);
    d.setDimclre(color);
    color = d.dimclrt();
    color.dwgIn(pFiler);
    d.setDimclrt(color);
  }
  if (ver.fromR15)
  {
    d.setDimadec(f.readInt16());
    d.setDimdec(f.readInt16());
    d.setDimtdec(f.readInt16());
    d.setDimaltu(f.readInt16());
    d.setDimalttd(f.readInt16());
    d.setDimaunit(f.readInt16());
    d.setDimfrac(f.readInt16());
    d.setDimlunit(f.readInt16());
    d.setDimdsep(f.readInt16());
    d.setDimtmove(f.readInt16());
    d.setDimjust(OdUInt16(f.readInt16() & 0xFF));
    d.setDimsd1(f.readBool());
    d.setDimsd2(f.readBool());
    d.setDimtolj(OdUInt8(f.readInt16()));
    d.setDimtzin(OdUInt8(f.readInt16()));
    d.setDimaltz(OdUInt8(f.readInt16()));
    d.setDimalttz(OdUInt8(f.readInt16()));
    d.setDimupt(f.readBool());
    d.setDimatfit(OdInt16(f.readInt16() & 0xFF));
  }
  if (ver.fromR21) d.setDimfxlon(f.readBool());
  if (ver.fromR24)
  {
    d.setDimtxtdirection(f.readBool());
    d.setDimaltmzf(f.readDouble());
    d.setDimaltmzs(f.readString());
    d.setDimmzf(f.readDouble());
    d.setDimmzs(f.readString());
  }
  if (ver.fromR15)
  {
    d.setDimtxsty(f.readHardPointerId());
    d.setDimldrblk(f.readHardPointerId());
    d.setDimblk(f.readHardPointerId());
    d.setDimblk1(f.readHardPointerId());
    d.setDimblk2(f.readHardPointerId());
  }
  if (ver.fromR21)
  {
    d.setDimltype(f.readHardPointerId());
    d.setDimltex1(f.readHardPointerId());
    d.setDimltex2(f.readHardPointerId());
  }
  if (ver.fromR15)
  {
    d.setDimlwd(f.readInt16());
    d.setDimlwe(f.readInt16());
  }

  h.m_blockTableId = f.readHardOwnershipId();
  h.m_layerTableId = f.readHardOwnershipId();
  h.m_textStyleTableId = f.readHardOwnershipId();
  h.m_linetypeTableId = f.readHardOwnershipId();
  h.m_viewTableId = f.readHardOwnershipId();
  h.m_ucsTableId = f.readHardOwnershipId();
  h.m_viewportTableId = f.readHardOwnershipId();
  h.m_regAppTableId = f.readHardOwnershipId();
  h.m_dimStyleTableId = f.readHardOwnershipId();
  if (ver.upToR15 && fileFiler) h.m_vxTableId = f.readHardOwnershipId();
  h.m_groupDictionaryId = f.readHardPointerId();
  h.m_mlineStyleDictionaryId = f.readHardPointerId();
  h.m_namedObjectsDictionaryId = f.readHardOwnershipId();
  if (ver.fromR15)
  {
    h.m_TSTACKALIGN = f.readInt16();
    h.m_TSTACKSIZE = f.readInt16();
    h.m_HYPERLINKBASE = f.readString();
    h.m_STYLESHEET = f.readString();
    h.m_layoutDictionaryId = f.readHardPointerId();
    h.m_plotSettingsDictionaryId = f.readHardPointerId();
    h.m_plotStyleNameDictionaryId = f.readHardPointerId();
  }
  if (ver.fromR18)
  {
    h.m_materialDictionaryId = f.readHardPointerId();
    h.m_colorDictionaryId = f.readHardPointerId();
  }
  if (ver.fromR21) h.m_visualStyleDictionaryId = f.readHardPointerId();
  if (ver.fromR27) h.m_unnamedDictionaryId = f.readHardPointerId();
  if (ver.fromR15)
  {
    unpackFlags(f.readInt32(), h);
    h.m_INSUNITS = f.readInt16();
    h.m_CEPSNTYPE = f.readInt16();
    if (h.m_CEPSNTYPE == kPlotStyleById) h.m_CEPSNID = f.readHardPointerId();
    h.m_FINGERPRINTGUID = f.readString();
    h.m_VERSIONGUID = f.readString();
  }
  if (ver.fromR18)
  {
    h.m_SORTENTS = f.readUInt8();
    h.m_INDEXCTL = f.readUInt8();
    h.m_HIDETEXT = f.readUInt8() != 0 ? 1 : 0;
    h.m_XCLIPFRAME = f.readInt8();
    h.m_DIMASSOC = f.readUInt8();
    h.m_HALOGAP = f.readUInt8();
    h.m_OBSCUREDCOLOR = f.readInt16();
    h.m_INTERSECTIONCOLOR = f.readInt16();
    h.m_OBSCUREDLTYPE = f.readUInt8();
    h.m_INTERSECTIONDISPLAY = f.readUInt8() != 0 ? 1 : 0;
    h.m_PROJECTNAME = f.readString();
  }
  const OdDbObjectId paperSpaceId = f.readHardPointerId();
  // Only a file names the paper space block of the file; copies keep theirs.
  if (fileFiler) h.m_filePaperSpaceId = paperSpaceId;
  h.m_modelSpaceBlockId = f.readHardPointerId();
  h.m_linetypeByLayerId = f.readHardPointerId();
  h.m_linetypeByBlockId = f.readHardPointerId();
  h.m_linetypeContinuousId = f.readHardPointerId();

  if (ver.fromR21)
  {
    h.m_CAMERADISPLAY = f.readBool();
    f.readInt32();
    f.readInt32();
    f.readDouble();
    h.m_STEPSPERSEC = f.readDouble();
    h.m_STEPSIZE = f.readDouble();
    h.m_3DDWFPREC = f.readDouble();
    h.m_LENSLENGTH = f.readDouble();
    h.m_CAMERAHEIGHT = f.readDouble();
    h.m_SOLIDHIST = f.readInt8();
    h.m_SHOWHIST = f.readInt8();
    h.m_PSOLWIDTH = f.readDouble();
    h.m_PSOLHEIGHT = f.readDouble();
    h.m_LOFTANG1 = f.readDouble();
    h.m_LOFTANG2 = f.readDouble();
    h.m_LOFTMAG1 = f.readDouble();
    h.m_LOFTMAG2 = f.readDouble();
    h.m_LOFTPARAM = f.readInt16();
    h.m_LOFTNORMALS = f.readInt8();
    h.m_LATITUDE = f.readDouble();
    h.m_LONGITUDE = f.readDouble();
    h.m_NORTHDIRECTION = f.readDouble();
    h.m_TIMEZONE = f.readInt32();
    h.m_LIGHTGLYPHDISPLAY = f.readInt8();
    h.m_TILEMODELIGHTSYNCH = f.readInt8();
    h.m_DWFFRAME = f.readInt8();
    h.m_DGNFRAME = f.readInt8();
    f.readBool();
    h.m_INTERFERECOLOR.dwgIn(pFiler);
    h.m_INTERFEREOBJVS = f.readHardPointerId();
    h.m_INTERFEREVPVS = f.readHardPointerId();
    h.m_DRAGVS = f.readHardPointerId();
    h.m_CSHADOW = f.readInt8();
    h.m_SHADOWPLANELOCATION = f.readDouble();
  }
  return eOk;
}

void oddbWriteHeaderDwg(OdDbDwgFiler* pFiler, OdDbHeaderVars& h, const OdDimensionInfo& d,
                        const OdDbHandle& nextHandle, const OdDbHostAppServices* pHostApp)
{
  const OdDbFiler::FilerType kind = pFiler->filerType();
  const bool fileFiler = kind == OdDbFiler::kFileFiler;
  const bool idsOnly = kind == OdDbFiler::kIdFiler || kind == OdDbFiler::kPurgeFiler;
  const Versions ver(pFiler->dwgVersion());
  HeaderWriter w(pFiler, idsOnly);

  if (ver.fromR27) w.bll(h.m_REQUIREDVERSIONS);
  w.bd(h.m_headerSpareReal1);
  w.bd(h.m_headerSpareReal2);
  w.bd(h.m_headerSpareReal3);
  w.bd(h.m_headerSpareReal4);
  w.tv(h.m_headerSpareText1);
  w.tv(h.m_headerSpareText2);
  w.tv(h.m_headerSpareText3);
  w.tv(h.m_headerSpareText4);
  w.bl(h.m_headerSpareLong1);
  w.bl(h.m_headerSpareLong2);
  if (ver.upToR14) w.bs(h.m_headerSpareShort);
  if (ver.upToR15) w.h5(h.m_headerSpareRef);

  // Host values are asked for only when a version carries them.
  const HostVariables host(ver.upToR14 && !idsOnly ? pHostApp : nullptr);
  w.b(h.m_DIMASO);
  w.b(h.m_DIMSHO);
  if (ver.upToR14) w.b(false);
  w.b(h.m_PLINEGEN);
  w.b(h.m_ORTHOMODE);
  w.b(h.m_REGENMODE);
  w.b(h.m_FILLMODE);
  w.b(h.m_QTEXTMODE);
  w.b(h.m_PSLTSCALE);
  w.b(h.m_LIMCHECK);
  if (ver.upToR14) w.b(host.blipmode);
  if (ver.fromR18) w.b(false);
  w.b(h.m_USRTIMER);
  w.b(h.m_SKPOLY);
  w.b(h.m_ANGDIR);
  w.b(h.m_SPLFRAME);
  if (ver.upToR14)
  {
    w.b(host.attreq);
    w.b(host.attdia);
  }
  w.b(h.m_MIRRTEXT);
  w.b(h.m_WORLDVIEW);
  if (ver.upToR14) w.b(false);
  w.b(h.m_TILEMODE);
  w.b(h.m_PLIMCHECK);
  w.b(h.m_VISRETAIN);
  if (ver.upToR14) w.b(host.delobj);
  w.b(h.m_DISPSILH);
  w.b(h.m_PELLIPSE);
  w.bs(h.m_PROXYGRAPHICS);
  if (ver.upToR14) w.bs(host.dragmode);
  w.bs(h.m_TREEDEPTH);
  w.bs(h.m_LUNITS);
  w.bs(h.m_LUPREC);
  w.bs(h.m_AUNITS);
  w.bs(h.m_AUPREC);
  if (ver.upToR14) w.bs(host.osmode);
  w.bs(h.m_ATTMODE);
  if (ver.upToR14) w.bs(host.coords);
  w.bs(h.m_PDMODE);
  if (ver.upToR14) w.bs(host.pickstyle);
  if (ver.fromR18)
  {
    w.bl(0);
    w.bl(0);
    w.bl(0);
  }
  w.bs(h.m_USERI1);
  w.bs(h.m_USERI2);
  w.bs(h.m_USERI3);
  w.bs(h.m_USERI4);
  w.bs(h.m_USERI5);
  w.bs(h.m_SPLINESEGS);
  w.bs(h.m_SURFU);
  w.bs(h.m_SURFV);
  w.bs(h.m_SURFTYPE);
  w.bs(h.m_SURFTAB1);
  w.bs(h.m_SURFTAB2);
  w.bs(h.m_SPLINETYPE);
  w.bs(h.m_SHADEDGE);
  w.bs(h.m_SHADEDIF);
  w.bs(h.m_UNITMODE);
  w.bs(h.m_MAXACTVP);
  w.bs(h.m_ISOLINES);
  w.bs(h.m_CMLJUST);
  w.bs(h.m_TEXTQLTY);
  w.bd(h.m_LTSCALE);
  w.bd(h.m_TEXTSIZE);
  w.bd(h.m_TRACEWID);
  w.bd(h.m_SKETCHINC);
  w.bd(h.m_FILLETRAD);
  w.bd(h.m_THICKNESS);
  w.bd(h.m_ANGBASE);
  w.bd(h.m_PDSIZE);
  w.bd(h.m_PLINEWID);
  w.bd(h.m_USERR1);
  w.bd(h.m_USERR2);
  w.bd(h.m_USERR3);
  w.bd(h.m_USERR4);
  w.bd(h.m_USERR5);
  w.bd(h.m_CHAMFERA);
  w.bd(h.m_CHAMFERB);
  w.bd(h.m_CHAMFERC);
  w.bd(h.m_CHAMFERD);
  w.bd(h.m_FACETRES);
  w.bd(h.m_CMLSCALE);
  w.bd(h.m_CELTSCALE);
  w.tv(h.m_MENUNAME);
  w.td(h.m_TDUCREATE);
  w.td(h.m_TDUUPDATE);
  if (ver.fromR18)
  {
    w.bl(0);
    w.bl(0);
    w.bl(0);
  }
  w.td(h.m_TDINDWG);
  w.td(h.m_TDUSRTIMER);
  w.cmc(h.m_CECOLOR);
  if (fileFiler)
  {
    // Compared as unsigned 64-bit values.
    const OdUInt64 next = nextHandle, stored = h.m_HANDSEED;
    w.hnd(OdDbHandle(next > stored ? next : stored));
  }
  w.h5(h.m_CLAYER);
  w.h5(h.m_TEXTSTYLE);
  w.h5(h.m_CELTYPE);
  if (ver.fromR21) w.h5(h.m_CMATERIAL);
  w.h5(h.m_DIMSTYLE);
  w.h5(h.m_CMLSTYLE);
  if (ver.fromR15) w.bd(h.m_PSVPSCALE);

  w.p3(h.m_PINSBASE);
  w.p3(h.m_PEXTMIN);
  w.p3(h.m_PEXTMAX);
  w.p2(h.m_PLIMMIN);
  w.p2(h.m_PLIMMAX);
  w.bd(h.m_PELEVATION);
  w.p3(h.m_PUCSORG);
  w.p3(h.m_PUCSXDIR);
  w.p3(h.m_PUCSYDIR);
  w.h5(h.m_PUCSNAME);
  if (ver.fromR15)
  {
    w.h5(h.m_PUCSORTHOREF);
    w.bs(h.m_PUCSORTHOVIEW);
    w.h5(h.m_PUCSBASE);
    w.p3(h.m_PUCSORGTOP);
    w.p3(h.m_PUCSORGBOTTOM);
    w.p3(h.m_PUCSORGLEFT);
    w.p3(h.m_PUCSORGRIGHT);
    w.p3(h.m_PUCSORGFRONT);
    w.p3(h.m_PUCSORGBACK);
  }

  w.p3(h.m_INSBASE);
  w.p3(h.m_EXTMIN);
  w.p3(h.m_EXTMAX);
  w.p2(h.m_LIMMIN);
  w.p2(h.m_LIMMAX);
  w.bd(h.m_ELEVATION);
  w.p3(h.m_UCSORG);
  w.p3(h.m_UCSXDIR);
  w.p3(h.m_UCSYDIR);
  w.h5(h.m_UCSNAME);
  if (ver.fromR15)
  {
    w.h5(h.m_UCSORTHOREF);
    w.bs(h.m_UCSORTHOVIEW);
    w.h5(h.m_UCSBASE);
    w.p3(h.m_UCSORGTOP);
    w.p3(h.m_UCSORGBOTTOM);
    w.p3(h.m_UCSORGLEFT);
    w.p3(h.m_UCSORGRIGHT);
    w.p3(h.m_UCSORGFRONT);
    w.p3(h.m_UCSORGBACK);
    w.tv(d.dimpost());
    w.tv(d.dimapost());
  }

  if (ver.upToR14)
  {
    w.b(d.dimtol());
    w.b(d.dimlim());
    w.b(d.dimtih());
    w.b(d.dimtoh());
    w.b(d.dimse1());
    w.b(d.dimse2());
    w.b(d.dimalt());
    w.b(d.dimtofl());
    w.b(d.dimsah());
    w.b(d.dimtix());
    w.b(d.dimsoxd());
    w.rc(OdUInt8(d.dimaltd()));
    w.rc(d.dimzin());
    w.b(d.dimsd1());
    w.b(d.dimsd2());
    w.rc(d.dimtolj());
    w.rc(OdUInt8(d.dimjust()));
    w.rc(OdUInt8(d.dimfit()));
    w.b(d.dimupt());
    w.rc(d.dimtzin());
    w.rc(d.dimaltz());
    w.rc(d.dimalttz());
    w.rc(OdUInt8(d.dimtad()));
    w.bs(OdInt16(d.dimunit()));
    w.bs(d.dimaunit());
    w.bs(d.dimdec());
    w.bs(d.dimtdec());
    w.bs(d.dimaltu());
    w.bs(d.dimalttd());
    w.h5(d.dimtxsty());
  }
  w.bd(d.dimscale());
  w.bd(d.dimasz());
  w.bd(d.dimexo());
  w.bd(d.dimdli());
  w.bd(d.dimexe());
  w.bd(d.dimrnd());
  w.bd(d.dimdle());
  w.bd(d.dimtp());
  w.bd(d.dimtm());
  if (ver.fromR21)
  {
    w.bd(d.dimfxl());
    w.bd(d.dimjogang());
    w.bs(d.dimtfill());
    w.cmc(d.dimtfillclr());
  }
  if (ver.fromR15)
  {
    w.b(d.dimtol());
    w.b(d.dimlim());
    w.b(d.dimtih());
    w.b(d.dimtoh());
    w.b(d.dimse1());
    w.b(d.dimse2());
    w.bs(d.dimtad());
    w.bs(d.dimzin());
    w.bs(d.dimazin());
  }
  if (ver.fromR21) w.bs(d.dimarcsym());
  w.bd(d.dimtxt());
  w.bd(d.dimcen());
  w.bd(d.dimtsz());
  w.bd(d.dimaltf());
  w.bd(d.dimlfac());
  w.bd(d.dimtvp());
  w.bd(d.dimtfac());
  w.bd(d.dimgap());
  if (ver.upToR14)
  {
    w.tv(d.dimpost());
    w.tv(d.dimapost());
    w.tv(symbolRecordNameForHeader(d.dimblk()));
    w.tv(symbolRecordNameForHeader(d.dimblk1()));
    w.tv(symbolRecordNameForHeader(d.dimblk2()));
  }
  if (ver.fromR15)
  {
    w.bd(d.dimaltrnd());
    w.b(d.dimalt());
    w.bs(OdInt16(d.dimaltd()));
    w.b(d.dimtofl());
    w.b(d.dimsah());
    w.b(d.dimtix());
    w.b(d.dimsoxd());
  }
  w.cmc(d.dimclrd());
  w.cmc(d.dimclre());
  w.cmc(d.dimclrt());
  if (ver.fromR15)
  {
    w.bs(d.dimadec());
    w.bs(d.dimdec());
    w.bs(d.dimtdec());
    w.bs(d.dimaltu());
    w.bs(d.dimalttd());
    w.bs(d.dimaunit());
    w.bs(d.dimfrac());
    w.bs(d.dimlunit());
    w.bs(d.dimdsep());
    w.bs(d.dimtmove());
    w.bs(OdInt16(d.dimjust()));
    w.b(d.dimsd1());
    w.b(d.dimsd2());
    w.bs(d.dimtolj());
    w.bs(d.dimtzin());
    w.bs(d.dimaltz());
    w.bs(d.dimalttz());
    w.b(d.dimupt());
    w.bs(d.dimatfit());
  }
  if (ver.fromR21) w.b(d.dimfxlon());
  if (ver.fromR24)
  {
    w.b(d.dimtxtdirection());
    w.bd(d.dimaltmzf());
    w.tv(d.dimaltmzs());
    w.bd(d.dimmzf());
    w.tv(d.dimmzs());
  }
  if (ver.fromR15)
  {
    w.h5(d.dimtxsty());
    w.h5(d.dimldrblk());
    w.h5(d.dimblk());
    w.h5(d.dimblk1());
    w.h5(d.dimblk2());
  }
  if (ver.fromR21)
  {
    w.h5(d.dimltype());
    w.h5(d.dimltex1());
    w.h5(d.dimltex2());
  }
  if (ver.fromR15)
  {
    // The low 16 bits of the weights.
    w.bs(OdInt16(d.dimlwd()));
    w.bs(OdInt16(d.dimlwe()));
  }

  w.h3(h.m_blockTableId);
  w.h3(h.m_layerTableId);
  w.h3(h.m_textStyleTableId);
  w.h3(h.m_linetypeTableId);
  w.h3(h.m_viewTableId);
  w.h3(h.m_ucsTableId);
  w.h3(h.m_viewportTableId);
  w.h3(h.m_regAppTableId);
  w.h3(h.m_dimStyleTableId);
  // Id filers see the VX table whatever the version, so that it is kept.
  if (idsOnly || (fileFiler && ver.upToR15)) w.h3(h.m_vxTableId);
  w.h5(h.m_groupDictionaryId);
  w.h5(h.m_mlineStyleDictionaryId);
  w.h3(h.m_namedObjectsDictionaryId);
  if (ver.fromR15)
  {
    w.bs(h.m_TSTACKALIGN);
    w.bs(h.m_TSTACKSIZE);
    w.tv(h.m_HYPERLINKBASE);
    w.tv(h.m_STYLESHEET);
    w.h5(h.m_layoutDictionaryId);
    w.h5(h.m_plotSettingsDictionaryId);
    w.h5(h.m_plotStyleNameDictionaryId);
  }
  if (ver.fromR18)
  {
    w.h5(h.m_materialDictionaryId);
    w.h5(h.m_colorDictionaryId);
  }
  if (ver.fromR21) w.h5(h.m_visualStyleDictionaryId);
  if (ver.fromR27) w.h5(h.m_unnamedDictionaryId);
  if (ver.fromR15)
  {
    w.bl(packFlags(h));
    w.bs(OdInt16(h.m_INSUNITS));
    // The reader tests the 16-bit value it reads; so does the writer.
    const OdInt16 plotStyleType = OdInt16(h.m_CEPSNTYPE);
    w.bs(plotStyleType);
    if (plotStyleType == kPlotStyleById) w.h5(h.m_CEPSNID);
    w.tv(h.m_FINGERPRINTGUID);
    w.tv(h.m_VERSIONGUID);
  }
  if (ver.fromR18)
  {
    w.rc(OdUInt8(h.m_SORTENTS));
    w.rc(OdUInt8(h.m_INDEXCTL));
    w.rc(OdUInt8(h.m_HIDETEXT));
    w.rcs(OdInt8(ver.wholeXclipFrame ? h.m_XCLIPFRAME : (h.m_XCLIPFRAME & 1)));
    w.rc(OdUInt8(h.m_DIMASSOC));
    w.rc(OdUInt8(h.m_HALOGAP));
    w.bs(h.m_OBSCUREDCOLOR);
    w.bs(h.m_INTERSECTIONCOLOR);
    w.rc(OdUInt8(h.m_OBSCUREDLTYPE));
    w.rc(OdUInt8(h.m_INTERSECTIONDISPLAY));
    w.tv(h.m_PROJECTNAME);
  }
  const OdDbObjectId paperSpaceId = paperSpaceBlockIdForHeader(h);
  w.h5(paperSpaceId);
  if (fileFiler) h.m_filePaperSpaceId = paperSpaceId;
  w.h5(h.m_modelSpaceBlockId);
  w.h5(h.m_linetypeByLayerId);
  w.h5(h.m_linetypeByBlockId);
  w.h5(h.m_linetypeContinuousId);

  if (ver.fromR21)
  {
    // This block goes to every kind of filer.
    w.writeAllValues();
    w.b(h.m_CAMERADISPLAY);
    w.bl(0);
    w.bl(10);
    w.bd(1.0);
    w.bd(h.m_STEPSPERSEC);
    w.bd(h.m_STEPSIZE);
    w.bd(h.m_3DDWFPREC);
    w.bd(h.m_LENSLENGTH);
    w.bd(h.m_CAMERAHEIGHT);
    w.rcs(h.m_SOLIDHIST);
    w.rcs(h.m_SHOWHIST);
    w.bd(h.m_PSOLWIDTH);
    w.bd(h.m_PSOLHEIGHT);
    w.bd(h.m_LOFTANG1);
    w.bd(h.m_LOFTANG2);
    w.bd(h.m_LOFTMAG1);
    w.bd(h.m_LOFTMAG2);
    w.bs(OdInt16(h.m_LOFTPARAM));
    w.rcs(OdInt8(h.m_LOFTNORMALS));
    w.bd(h.m_LATITUDE);
    w.bd(h.m_LONGITUDE);
    w.bd(h.m_NORTHDIRECTION);
    w.bl(h.m_TIMEZONE);
    w.rcs(h.m_LIGHTGLYPHDISPLAY);
    w.rcs(h.m_TILEMODELIGHTSYNCH);
    w.rcs(h.m_DWFFRAME);
    w.rcs(h.m_DGNFRAME);
    w.b(true);
    w.cmc(h.m_INTERFERECOLOR);
    w.h5(h.m_INTERFEREOBJVS);
    w.h5(h.m_INTERFEREVPVS);
    w.h5(h.m_DRAGVS);
    w.rcs(OdInt8(h.m_CSHADOW));
    w.bd(h.m_SHADOWPLANELOCATION);
  }

  if (kind == OdDbFiler::kPurgeFiler)
    addPurgeReferences(pFiler, h);
  else if (kind == OdDbFiler::kWblockCloneFiler)
    addHardReference(pFiler, h.m_regAppAcadId);
}

void oddbReadHeaderTrailer(OdDbDwgFiler* pFiler)
{
  const int v = pFiler->dwgVersion();
  try
  {
    if (v < 20) return;
    for (int i = 0; i < 4; ++i) pFiler->readInt16();
    if (v <= 23) return;
    pFiler->readInt32();
    pFiler->readInt32();
    pFiler->readBool();
  }
  catch (const OdError_DwgObjectImproperlyRead&)
  {
    // The trailer holds nothing the database keeps: a section that ends
    // early loses nothing.
  }
}

void oddbWriteHeaderTrailer(OdDbDwgFiler* pFiler)
{
  const int v = pFiler->dwgVersion();
  if (v < 20) return;
  for (int i = 0; i < 4; ++i) pFiler->writeInt16(-1);
  if (v <= 23) return;
  pFiler->writeInt32(0);
  pFiler->writeInt32(0);
  pFiler->writeBool(false);
}
