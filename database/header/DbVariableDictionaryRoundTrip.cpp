// The variable dictionary round trip: the newer header variables that older
// file versions keep as entries of "AcDbVariableDictionary", stored before a
// save and applied after a load (files up to R15 and R18 and later).
#include "DbDictionaryVarEntries.h"
#include "DbRoundTripServices.h"
#include <type_traits>

#include "Ge/OdGePoint2d.h"
#include "OdCmColor.h"
#include "OdCmTransparency.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDatabaseSummaryInfo.h"
#include "OdDbXrecord.h"
#include "OdError.h"
#include "OdResBuf.h"

namespace
{
const wchar_t kVariableDictionaryName[] = L"AcDbVariableDictionary";
const wchar_t kRoundTripDictionaryName[] = L"ACDBHEADERROUNDTRIPXREC";

enum class VarKind
{
  kInt8,
  kInt16,
  kBool,
  kDouble,
  kPoint,
  kText,
  kTableStyle,
  kMLeaderStyle,
  kDetailViewStyle,
  kSectionViewStyle,
  kAnnoScale,
  kLayer,
  kColor,
  kTransparency,
  kPackedTransparency
};

// One variable the round trip carries. The field of the header record; the
// default the save compares with (numbers, flags and both point coordinates
// in `number`, texts in `text`; the other kinds have fixed defaults); whether
// it is one of the variables of R18 and later files too.
// A value read from an entry, in the member its kind uses.
struct LoadedValue
{
  OdInt32 integer = 0;
  double real = 0.0;
  OdGePoint2d point;
  OdString text;
  OdDbObjectId id;
  OdCmColor color;
};

// The value in the parameter type of the variable's setter.
inline bool valueAs(const LoadedValue& v, bool*)
{
  return v.integer != 0;
}
inline OdInt8 valueAs(const LoadedValue& v, OdInt8*)
{
  return OdInt8(v.integer);
}
inline OdInt16 valueAs(const LoadedValue& v, OdInt16*)
{
  return OdInt16(v.integer);
}
inline double valueAs(const LoadedValue& v, double*)
{
  return v.real;
}
inline const OdGePoint2d& valueAs(const LoadedValue& v, OdGePoint2d*)
{
  return v.point;
}
inline const OdString& valueAs(const LoadedValue& v, OdString*)
{
  return v.text;
}
inline OdDbObjectId valueAs(const LoadedValue& v, OdDbObjectId*)
{
  return v.id;
}
inline const OdCmColor& valueAs(const LoadedValue& v, OdCmColor*)
{
  return v.color;
}
inline OdCmTransparency valueAs(const LoadedValue& v, OdCmTransparency*)
{
  return OdCmTransparency(OdUInt32(v.integer));
}

// Hands the value to a typed setter, in the setter's parameter type.
template <class P>
void callSetter(OdDbDatabase* pDb, void (OdDbDatabase::*setter)(P), const LoadedValue& value)
{
  typedef typename std::decay<P>::type Param;
  (pDb->*setter)(valueAs(value, static_cast<Param*>(nullptr)));
}

struct VarRow
{
  const wchar_t* name;
  VarKind kind;
  double number;
  const wchar_t* text;
  bool laterFiles;
  void* (*field)(OdDbHeaderVars&);
  // The variable's typed setter: a loaded value passes its check, is
  // recorded for undo and announced.
  void (*set)(OdDbDatabase*, const LoadedValue&);
};

#define VAR_FIELD(member) [](OdDbHeaderVars& h) -> void* { return &h.member; }
#define VAR_SET(name) [](OdDbDatabase* pDb, const LoadedValue& v) { callSetter(pDb, &OdDbDatabase::set##name, v); }
#define VAR_NUM(name, kind, def, later) \
  {L## #name, VarKind::kind, def, nullptr, later, VAR_FIELD(m_##name), VAR_SET(name)}
#define VAR_TEXT(name, def, later) {L## #name, VarKind::kText, 0, def, later, VAR_FIELD(m_##name), VAR_SET(name)}
#define VAR_OTHER(name, kind) {L## #name, VarKind::kind, 0, nullptr, true, VAR_FIELD(m_##name), VAR_SET(name)}

// In the order of both passes, which is the order the reactors see.
const VarRow kVarRows[] = {
    VAR_OTHER(CTABLESTYLE, kTableStyle),
    VAR_OTHER(CMLEADERSTYLE, kMLeaderStyle),
    {L"CANNOSCALE", VarKind::kAnnoScale, 0, nullptr, true, nullptr, nullptr},
    VAR_NUM(ANNOALLVISIBLE, kBool, 1, true),
    VAR_NUM(ANNOTATIVEDWG, kInt8, 0, true),
    VAR_NUM(MSLTSCALE, kBool, 1, true),
    VAR_NUM(LAYEREVAL, kInt16, 1, true),
    VAR_NUM(LAYERNOTIFY, kInt16, 15, true),
    VAR_NUM(LIGHTINGUNITS, kInt16, 2, true),
    VAR_NUM(LIGHTSINBLOCKS, kInt16, 1, true),
    VAR_NUM(DBCSTATE, kInt16, 0, false),
    VAR_NUM(INTERSECTIONCOLOR, kInt16, 257, false),
    VAR_NUM(INTERSECTIONDISPLAY, kBool, 0, false),
    VAR_NUM(HALOGAP, kInt16, 0, false),
    VAR_NUM(OBSCUREDCOLOR, kInt16, 257, false),
    VAR_NUM(OBSCUREDLTYPE, kInt16, 0, false),
    VAR_NUM(INDEXCTL, kInt16, 0, false),
    VAR_TEXT(PROJECTNAME, L"", false),
    VAR_NUM(SORTENTS, kInt16, 127, false),
    VAR_NUM(DIMASSOC, kInt16, 2, false),
    VAR_NUM(HIDETEXT, kBool, 1, false),
    VAR_NUM(DRAWORDERCTL, kInt8, 3, true),
    VAR_NUM(HPINHERIT, kBool, 0, true),
    VAR_NUM(HPORIGIN, kPoint, 0, true),
    VAR_NUM(FIELDEVAL, kInt16, 31, true),
    VAR_NUM(MSOLESCALE, kDouble, 1.0, true),
    VAR_NUM(UPDATETHUMBNAIL, kInt16, 15, true),
    VAR_NUM(PSOLWIDTH, kDouble, 0.25, false),
    VAR_NUM(PSOLHEIGHT, kDouble, 4.0, false),
    VAR_NUM(DWFFRAME, kInt8, 2, true),
    VAR_NUM(DXEVAL, kInt16, 12, true),
    VAR_NUM(GEOLATLONGFORMAT, kInt16, 1, true),
    VAR_NUM(GEOMARKERVISIBILITY, kInt16, 1, true),
    VAR_NUM(PREVIEWTYPE, kInt16, 0, true),
    VAR_NUM(EXPORTMODELSPACE, kInt16, 0, true),
    VAR_NUM(EXPORTPAPERSPACE, kInt16, 0, true),
    VAR_NUM(EXPORTPAGESETUP, kInt16, 0, true),
    VAR_NUM(FRAME, kInt16, 3, true),
    VAR_NUM(PDFFRAME, kInt16, 1, true),
    VAR_NUM(XCLIPFRAME, kInt16, 2, true),
    VAR_NUM(MESHTYPE, kInt16, 1, true),
    VAR_NUM(SKYSTATUS, kInt16, 0, true),
    VAR_TEXT(HPLAYER, L".", true),
    VAR_NUM(MIRRHATCH, kInt16, 0, true),
    VAR_OTHER(HPTRANSPARENCY, kTransparency),
    VAR_OTHER(HPCOLOR, kColor),
    VAR_OTHER(HPBACKGROUNDCOLOR, kColor),
    VAR_OTHER(CETRANSPARENCY, kPackedTransparency),
    VAR_OTHER(CVIEWDETAILSTYLE, kDetailViewStyle),
    VAR_OTHER(CVIEWSECTIONSTYLE, kSectionViewStyle),
    VAR_NUM(WIPEOUTFRAME, kInt16, 1, true),
    VAR_NUM(POINTCLOUDCLIPFRAME, kInt16, 2, true),
    VAR_NUM(MLEADERSCALE, kDouble, 1.0, true),
    VAR_NUM(VIEWUPDATEAUTO, kInt16, 1, true),
    VAR_NUM(VSACURVATUREHIGH, kDouble, 1.0, true),
    VAR_NUM(VSACURVATURELOW, kDouble, -1.0, true),
    VAR_NUM(VSACURVATURETYPE, kInt16, 0, true),
    VAR_NUM(VSADRAFTANGLEHIGH, kDouble, 3.0, true),
    VAR_NUM(VSADRAFTANGLELOW, kDouble, -3.0, true),
    VAR_TEXT(VSAZEBRACOLOR1, L"RGB:255,255,255", true),
    VAR_TEXT(VSAZEBRACOLOR2, L"RGB:0,0,0", true),
    VAR_NUM(VSAZEBRADIRECTION, kInt16, 90, true),
    VAR_NUM(VSAZEBRASIZE, kInt16, 45, true),
    VAR_NUM(VSAZEBRATYPE, kInt16, 1, true),
    VAR_NUM(GEOMARKPOSITIONSIZE, kDouble, 1.0, true),
    VAR_NUM(POINTCLOUDPOINTSIZE, kInt16, 2, true),
    VAR_OTHER(DIMLAYER, kLayer),
    VAR_NUM(SECTIONOFFSETINC, kDouble, 6.0, true),
    VAR_NUM(SECTIONTHICKNESSINC, kDouble, 1.0, true),
    VAR_NUM(XREFOVERRIDE, kInt16, 0, true),
    VAR_TEXT(CENTERCROSSGAP, L"0.05x", true),
    VAR_TEXT(CENTERCROSSSIZE, L"0.1x", true),
    VAR_NUM(CENTEREXE, kDouble, 0.12, true),
    VAR_TEXT(CENTERLAYER, L".", true),
    VAR_NUM(CENTERLTSCALE, kDouble, 1.0, true),
    VAR_TEXT(CENTERLTYPE, L"CENTER2", true),
    VAR_TEXT(CENTERLTYPEFILE, L"acad.lin", true),
    VAR_NUM(CENTERMARKEXE, kBool, 1, true),
};

#undef VAR_FIELD
#undef VAR_SET
#undef VAR_NUM
#undef VAR_TEXT
#undef VAR_OTHER

template <class T>
T& fieldOf(OdDbDatabase* pDb, const VarRow& row)
{
  return *static_cast<T*>(row.field(*OdDbDatabaseImpl::getImpl(pDb)));
}

// The stored transparency words as the unsigned words they are.
OdUInt32 transparencyWord(OdInt32 stored)
{
  return OdUInt32(stored);
}

// Applies one entry's value to the header through the variable's setter. An
// entry without a value (empty text for numbers, flags and points) changes
// nothing. Decoders and setters throw OdError for a value they refuse, and
// reals and points that are not finite are refused before the setter.
void applyEntry(OdDbDatabase* pDb, const VarRow& row, const OdDbDictionaryVar* pVar)
{
  LoadedValue value;
  switch (row.kind)
  {
    case VarKind::kInt8:
    case VarKind::kInt16:
    {
      int number = 0;
      if (!pVar->readIntValue(number)) return;
      // The low 8 or 16 bits, as a signed number.
      value.integer = row.kind == VarKind::kInt8 ? OdInt32(OdInt8(OdUInt8(number & 0xFF)))
                                                 : OdInt32(OdInt16(OdUInt16(number & 0xFFFF)));
      break;
    }
    case VarKind::kBool:
    {
      bool flag = false;
      if (!pVar->readBoolValue(flag)) return;
      value.integer = flag ? 1 : 0;
      break;
    }
    case VarKind::kDouble:
      if (!pVar->readDoubleValue(value.real)) return;
      roundTripCheckFinite(row.name, value.real);
      break;
    case VarKind::kPoint:
      if (!pVar->readPoint2dValue(value.point)) return;
      roundTripCheckFinite(row.name, value.point);
      break;
    case VarKind::kText:
      value.text = pVar->valueText();
      break;
    case VarKind::kTableStyle:
      value.id = oddbDecodeTableStyleVar(pDb, pVar->valueText());
      break;
    case VarKind::kMLeaderStyle:
      value.id = oddbDecodeMLeaderStyleVar(pDb, pVar->valueText());
      break;
    case VarKind::kDetailViewStyle:
      value.id = oddbDecodeDetailViewStyleVar(pDb, pVar->valueText());
      break;
    case VarKind::kSectionViewStyle:
      value.id = oddbDecodeSectionViewStyleVar(pDb, pVar->valueText());
      break;
    case VarKind::kAnnoScale:
      roundTripSetAnnoScale(pDb, pVar->valueText());
      return;
    case VarKind::kLayer:
      value.id = oddbDecodeLayerVar(pDb, pVar->valueText());
      break;
    case VarKind::kColor:
      value.color = oddbDecodeColorVar(pVar->valueText());
      break;
    case VarKind::kTransparency:
      value.integer = OdInt32(oddbDecodeTransparencyVar(pVar->valueText()));
      break;
    case VarKind::kPackedTransparency:
      value.integer = oddbDecodeInt32Var(pVar->valueText());
      break;
  }
  row.set(pDb, value);
}

// Stores one header value with the writer of its kind.
void saveRow(OdDbDatabase* pDb, OdDbDictionaryPtr& pVars, const VarRow& row)
{
  switch (row.kind)
  {
    case VarKind::kInt8:
      oddbWriteDictionaryVarInt(pDb, pVars, row.name, fieldOf<OdInt8>(pDb, row), OdInt32(row.number));
      return;
    case VarKind::kInt16:
      oddbWriteDictionaryVarInt(pDb, pVars, row.name, fieldOf<OdInt16>(pDb, row), OdInt32(row.number));
      return;
    case VarKind::kBool:
      oddbWriteDictionaryVarBool(pDb, pVars, row.name, fieldOf<OdInt8>(pDb, row) != 0, row.number != 0);
      return;
    case VarKind::kDouble:
      oddbWriteDictionaryVarDouble(pDb, pVars, row.name, fieldOf<double>(pDb, row), row.number);
      return;
    case VarKind::kPoint:
      oddbWriteDictionaryVarPoint2d(pDb, pVars, row.name, fieldOf<OdGePoint2d>(pDb, row),
                                    OdGePoint2d(row.number, row.number));
      return;
    case VarKind::kText:
      oddbWriteDictionaryVarString(pDb, pVars, row.name, fieldOf<OdString>(pDb, row), row.text);
      return;
    case VarKind::kTableStyle:
      oddbWriteDictionaryVarString(pDb, pVars, row.name,
                                   oddbEncodeTableStyleVar(pDb, fieldOf<OdDbObjectId>(pDb, row)),
                                   oddbEncodeTableStyleVar(pDb, OdDbObjectId()));
      return;
    case VarKind::kMLeaderStyle:
      oddbWriteDictionaryVarString(pDb, pVars, row.name,
                                   oddbEncodeMLeaderStyleVar(pDb, fieldOf<OdDbObjectId>(pDb, row)),
                                   oddbEncodeMLeaderStyleVar(pDb, OdDbObjectId()));
      return;
    case VarKind::kDetailViewStyle:
      oddbWriteDictionaryVarString(pDb, pVars, row.name,
                                   oddbEncodeDetailViewStyleVar(pDb, fieldOf<OdDbObjectId>(pDb, row)),
                                   oddbEncodeDetailViewStyleVar(pDb, OdDbObjectId()));
      return;
    case VarKind::kSectionViewStyle:
      oddbWriteDictionaryVarString(pDb, pVars, row.name,
                                   oddbEncodeSectionViewStyleVar(pDb, fieldOf<OdDbObjectId>(pDb, row)),
                                   oddbEncodeSectionViewStyleVar(pDb, OdDbObjectId()));
      return;
    case VarKind::kAnnoScale:
      return;  // never written by these passes
    case VarKind::kLayer:
      oddbWriteDictionaryVarString(pDb, pVars, row.name, oddbEncodeLayerVar(pDb, fieldOf<OdDbObjectId>(pDb, row)),
                                   oddbEncodeLayerVar(pDb, OdDbObjectId()));
      return;
    case VarKind::kColor:
      oddbWriteDictionaryVarString(pDb, pVars, row.name, oddbEncodeColorVar(fieldOf<OdCmColor>(pDb, row)),
                                   oddbEncodeColorVar(OdCmColor(OdCmEntityColor::kNone)));
      return;
    case VarKind::kTransparency:
      oddbWriteDictionaryVarString(pDb, pVars, row.name,
                                   oddbEncodeTransparencyVar(transparencyWord(fieldOf<OdInt32>(pDb, row))),
                                   oddbEncodeTransparencyVar(0x03000000u));
      return;
    case VarKind::kPackedTransparency:
      oddbWriteDictionaryVarString(pDb, pVars, row.name, oddbEncodeInt32Var(fieldOf<OdInt32>(pDb, row)),
                                   oddbEncodeInt32Var(0));
      return;
  }
}

// Applies the entry of one row. A value that cannot be decoded or is refused
// is reported (and its entry erased) and the header keeps its value; so is an
// object of another class under the row's name, which is reported but left in
// place: one bad entry never ends the pass.
void applyRow(OdDbDatabase* pDb, OdDbDictionary* pVars, const VarRow& row)
{
  OdDbObjectPtr pObject;
  try
  {
    pObject = pVars->openAt(row.name, kOpenForWrite);
  }
  catch (const OdError&)
  {
    pDb->reportBadDictionaryVar(row.name, nullptr);
    return;
  }
  if (pObject.isNull()) return;
  OdDbDictionaryVarPtr pVar = roundTripCast<OdDbDictionaryVar>(pObject);
  if (pVar.isNull())
  {
    pDb->reportBadDictionaryVar(row.name, nullptr);
    return;
  }
  try
  {
    applyEntry(pDb, row, pVar);
  }
  catch (const OdError&)
  {
    pDb->reportBadDictionaryVar(row.name, pVar);
  }
}

OdDbDictionaryPtr openNamedObjects(OdDbDatabase* pDb, int mode)
{
  return OdDbDatabaseImpl::getImpl(pDb)->m_namedObjectsDictionaryId.openObjectOrThrow(mode);
}

void renameShortEntries(OdDbDictionary* pVars, bool toLong)
{
  if (!pVars->isWriteEnabled()) pVars->upgradeOpen();
  if (toLong)
  {
    pVars->setName(L"OBSCOLOR", L"OBSCUREDCOLOR");
    pVars->setName(L"OBSLTYPE", L"OBSCUREDLTYPE");
  }
  else
  {
    pVars->setName(L"OBSCUREDCOLOR", L"OBSCOLOR");
    pVars->setName(L"OBSCUREDLTYPE", L"OBSLTYPE");
  }
}

// After a save: a style dictionary without entries takes the variable's entry
// and itself out of the named objects dictionary (neither is erased).
void dropEmptyStyleDictionary(OdDbDictionary* pNod, OdDbDictionary* pVars, const wchar_t* dictionaryName,
                              const wchar_t* entryName)
{
  OdDbDictionaryPtr pStyles = pNod->openAt(dictionaryName, kOpenForWrite);
  if (pStyles.isNull() || pStyles->numEntries() != 0) return;
  if (!pVars->isWriteEnabled()) pVars->upgradeOpen();
  pVars->remove(entryName);
  pNod->upgradeOpen();
  pNod->remove(dictionaryName);
  pNod->downgradeOpen();
}

// After a load: the dictionary `target` of the named objects dictionary comes
// back under the handle the round-trip entry `entry` kept, when it is missing.
void restoreDictionaryFromRoundTrip(OdDbDatabase* pDb, OdDbDictionary* pNod, OdDbDictionary* pRoundTrip,
                                    const wchar_t* entry, const wchar_t* target)
{
  if (pNod->has(target)) return;
  OdDbXrecordPtr pRecord = roundTripCast<OdDbXrecord>(pRoundTrip->openAt(entry, kOpenForWrite));
  if (pRecord.isNull()) return;
  OdResBufPtr pChain;
  try
  {
    pChain = pRecord->resBufChain();
  }
  catch (const OdError&)
  {
    return;  // undecodable data keeps no handle
  }
  if (pChain.isNull()) return;  // no value, no handle to restore
  OdDbHandle handle;
  try
  {
    handle = pChain->getHandle();
  }
  catch (const OdError&)
  {
    return;
  }
  if (handle.isNull()) return;
  OdDbDictionaryPtr pDictionary = OdDbDictionary::createObject();
  // A handle that already belongs to an object of the drawing is not taken
  // from it: the dictionary gets a new one instead.
  if (!pDb->idFromHandle(handle, false).isNull()) handle = OdDbHandle();
  pDb->addObject(pDictionary, pNod->objectId(), handle);
  pNod->setAt(target, pDictionary);
  pRecord->erase(true);
}

}  // namespace

void OdDbDatabase::saveVariableDictionaryR15()
{
  OdDbDictionaryPtr pNod = openNamedObjects(this, kOpenForRead);
  OdDbDictionaryPtr pVars;
  {
    RoundTripNestingGuard nesting(this);
    pVars = pNod->openAt(kVariableDictionaryName, kOpenForWrite);
    if (pVars.isNull())
    {
      pVars = OdDbDictionary::createObject();
      pNod->upgradeOpen();
      pNod->setAt(kVariableDictionaryName, pVars);
      pNod->downgradeOpen();
    }
    renameShortEntries(pVars, true);
    for (const VarRow& row : kVarRows) saveRow(this, pVars, row);
    renameShortEntries(pVars, false);

    dropEmptyStyleDictionary(pNod, pVars, L"ACAD_TABLESTYLE", L"CTABLESTYLE");
    if (!pVars->has(L"DIMASSOC"))
      oddbGetDictionaryVar(this, pVars, L"DIMASSOC", 1)->setValueInt(getDIMASSOC());
    if (!pVars->has(L"HIDETEXT"))
      oddbGetDictionaryVar(this, pVars, L"HIDETEXT", 1)->setValueBool(getHIDETEXT());
    dropEmptyStyleDictionary(pNod, pVars, L"ACAD_DETAILVIEWSTYLE", L"CVIEWDETAILSTYLE");
    dropEmptyStyleDictionary(pNod, pVars, L"ACAD_SECTIONVIEWSTYLE", L"CVIEWSECTIONSTYLE");
  }
  pVars.release();

  OdDbDictionaryPtr pRoundTrip = pNod->openAt(kRoundTripDictionaryName, kOpenForWrite);
  if (!pRoundTrip.isNull())
  {
    pRoundTrip->remove(L"COLORDICT");
    pRoundTrip->remove(L"MATERIALDICT");
  }
  const OdDbObjectId colorId = roundTripDictionaryId(this, L"ACAD_COLOR", false);
  const OdDbObjectId materialId = roundTripDictionaryId(this, L"ACAD_MATERIAL", false);
  const bool hasColor = !colorId.openObject(kOpenForRead).isNull();
  const bool hasMaterial = !materialId.openObject(kOpenForRead).isNull();
  if (!hasColor && !hasMaterial) return;
  if (pRoundTrip.isNull())
  {
    pRoundTrip = OdDbDictionary::createObject();
    pNod->upgradeOpen();
    pNod->setAt(kRoundTripDictionaryName, pRoundTrip);
  }
  auto keep = [&](const wchar_t* entry, const OdDbObjectId& id)
  {
    OdDbXrecordPtr pRecord = OdDbXrecord::createObject();
    OdResBufPtr pItem = OdResBuf::newResBuf(340);
    pItem->setObjectId(id);
    pRoundTrip->setAt(entry, pRecord);
    pRecord->setResBufChain(pItem);
  };
  if (hasColor) keep(L"COLORDICT", colorId);
  if (hasMaterial) keep(L"MATERIALDICT", materialId);
}

void OdDbDatabase::loadVariableDictionaryR15(int saveType)
{
  (void)saveType;  // handed on to the drawing properties, which do not use it
  OdDbDictionaryPtr pNod = openNamedObjects(this, kOpenForWrite);
  OdDbDictionaryPtr pVars = pNod->openAt(kVariableDictionaryName, kOpenForWrite);
  if (!pVars.isNull())
  {
    renameShortEntries(pVars, true);
    OdDbDictionaryVarPtr pIndexCtl = roundTripCast<OdDbDictionaryVar>(pVars->openAt(L"INDEXCTL", kOpenForWrite));
    int indexCtl = 0;
    if (!pIndexCtl.isNull() && pIndexCtl->readIntValue(indexCtl)) pIndexCtl->setValueInt(indexCtl & 3);
    pIndexCtl.release();

    for (const VarRow& row : kVarRows) applyRow(this, pVars, row);

    renameShortEntries(pVars, false);
    pVars->remove(L"PSOLHEIGHT");
    pVars->remove(L"PSOLWIDTH");
    pVars->remove(L"CANNOSCALE");
    pVars.release();
  }

  OdDbDictionaryPtr pRoundTrip = pNod->openAt(kRoundTripDictionaryName, kOpenForWrite);
  if (!pRoundTrip.isNull())
  {
    restoreDictionaryFromRoundTrip(this, pNod, pRoundTrip, L"COLORDICT", L"ACAD_COLOR");
    restoreDictionaryFromRoundTrip(this, pNod, pRoundTrip, L"MATERIALDICT", L"ACAD_MATERIAL");
    pRoundTrip->erase(true);
  }
  pRoundTrip.release();
  pNod.release();
  oddbImportDwgProps(this);
}

void OdDbDatabase::loadVariableDictionary()
{
  OdDbDictionaryPtr pNod = openNamedObjects(this, kOpenForWrite);
  OdDbDictionaryPtr pVars;
  OdDbObjectPtr pObject = pNod->openAt(kVariableDictionaryName, kOpenForWrite);
  if (currentAuditInfo())
    pVars = roundTripCast<OdDbDictionary>(pObject);  // recover: another class counts as none
  else
    pVars = pObject;
  pObject.release();
  if (!pVars.isNull())
    for (const VarRow& row : kVarRows)
      if (row.laterFiles) applyRow(this, pVars, row);

  double priorSize = 0.0;
  if (roundTripTextStylePriorSize(getTEXTSTYLE(), priorSize)) impl()->m_TEXTSIZE = priorSize;
}

void OdDbDatabase::saveVariableDictionary()
{
  OdDbDictionaryPtr pNod = openNamedObjects(this, kOpenForRead);
  OdDbDictionaryPtr pVars = pNod->openAt(kVariableDictionaryName, kOpenForWrite);
  RoundTripNestingGuard nesting(this);
  for (const VarRow& row : kVarRows)
    if (row.laterFiles && row.kind != VarKind::kAnnoScale) saveRow(this, pVars, row);
}

void OdDbDatabase::removeVariableDictionaryVars()
{
  OdDbDictionaryPtr pNod = openNamedObjects(this, kOpenForWrite);
  OdDbDictionaryPtr pVars = pNod->openAt(kVariableDictionaryName, kOpenForWrite);
  if (pVars.isNull()) return;
  for (const VarRow& row : kVarRows)
    if (row.laterFiles) pVars->remove(row.name);
}
