// The header round-trip dictionary of R13 and R14 files: the header values
// those versions cannot hold, written as xrecords of "ACDBHEADERROUNDTRIPXREC"
// before a save and moved back into the header after a load.
#include <type_traits>

#include "DbHeaderRoundTripR14.h"
#include "DbLineWeights.h"
#include "DbRoundTripServices.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbPlaceHolder.h"
#include "OdDbSymbolTable.h"
#include "OdDbXrecord.h"
#include "OdError.h"
#include "OdResBuf.h"

namespace
{
const wchar_t kRoundTripDictionaryName[] = L"ACDBHEADERROUNDTRIPXREC";

// ---- The dimension variables of "DIMSTYLEDATA".

enum class DimKind
{
  kInt,
  kReal,
  kText,
  kId,
  kColor
};

// One dimension variable: its DXF code, the group of its value, the imperial
// and metric defaults (numbers), and its accessors on the dimension
// variables.
struct DimRow
{
  const wchar_t* name;
  OdInt16 code;
  DimKind kind;
  double imperial;
  double metric;
  int (*getInt)(const OdDimensionInfo&);
  void (*setInt)(OdDimensionInfo&, int);
  double (*getReal)(const OdDimensionInfo&);
  void (*setReal)(OdDimensionInfo&, double);
  OdString (*getText)(const OdDimensionInfo&);
  void (*setText)(OdDimensionInfo&, const OdString&);
  OdDbObjectId (*getId)(const OdDimensionInfo&);
  void (*setId)(OdDimensionInfo&, const OdDbObjectId&);
  OdCmColor (*getColor)(const OdDimensionInfo&);
  void (*setColor)(OdDimensionInfo&, const OdCmColor&);
};

template <class T>
T fromInt(int v)
{
  if constexpr (std::is_same<T, bool>::value)
    return v != 0;
  else
    return T(v);
}

#define DIM_SETTER(var) set##var
#define DIM_INT(NAME, var, setter, code, imp, met)                                                          \
  {L## #NAME, code, DimKind::kInt, imp, met, [](const OdDimensionInfo& d) -> int { return int(d.var()); },  \
   [](OdDimensionInfo& d, int v) { d.setter(fromInt<std::decay_t<decltype(d.var())>>(v)); }, nullptr,       \
   nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}
#define DIM_REAL(NAME, var, setter, code, imp, met)                                                                  \
  {L## #NAME, code, DimKind::kReal, imp, met, nullptr, nullptr,                                                      \
   [](const OdDimensionInfo& d) -> double { return d.var(); }, [](OdDimensionInfo& d, double v) { d.setter(v); }, \
   nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}
#define DIM_TEXT(NAME, var, setter, code)                                                                           \
  {L## #NAME, code, DimKind::kText, 0, 0, nullptr, nullptr, nullptr, nullptr,                                       \
   [](const OdDimensionInfo& d) -> OdString { return d.var(); },                                                   \
   [](OdDimensionInfo& d, const OdString& v) { d.setter(v); }, nullptr, nullptr, nullptr, nullptr}
#define DIM_ID(NAME, var, setter, code)                                                                   \
  {L## #NAME, code, DimKind::kId, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,             \
   [](const OdDimensionInfo& d) -> OdDbObjectId { return d.var(); },                                     \
   [](OdDimensionInfo& d, const OdDbObjectId& v) { d.setter(v); }, nullptr, nullptr}
#define DIM_COLOR(NAME, var, setter, code)                                                                        \
  {L## #NAME, code, DimKind::kColor, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, \
   [](const OdDimensionInfo& d) -> OdCmColor { return d.var(); },                                                \
   [](OdDimensionInfo& d, const OdCmColor& v) { d.setter(v); }}

// In writing order.
const DimRow kDimRows[] = {
    DIM_INT(DIMADEC, dimadec, setDimadec, 179, 0, 0),
    DIM_INT(DIMALT, dimalt, setDimalt, 170, 0, 0),
    DIM_INT(DIMALTD, dimaltd, setDimaltd, 171, 2, 3),
    DIM_REAL(DIMALTF, dimaltf, setDimaltf, 143, 25.4, 0.03937007874016),
    DIM_REAL(DIMALTRND, dimaltrnd, setDimaltrnd, 148, 0.0, 0.0),
    DIM_INT(DIMALTTD, dimalttd, setDimalttd, 274, 2, 3),
    DIM_INT(DIMALTTZ, dimalttz, setDimalttz, 286, 0, 0),
    DIM_INT(DIMALTU, dimaltu, setDimaltu, 273, 2, 2),
    DIM_INT(DIMALTZ, dimaltz, setDimaltz, 285, 0, 0),
    DIM_TEXT(DIMAPOST, dimapost, setDimapost, 4),
    DIM_REAL(DIMASZ, dimasz, setDimasz, 41, 0.18, 2.5),
    DIM_INT(DIMATFIT, dimatfit, setDimatfit, 289, 3, 3),
    DIM_INT(DIMAUNIT, dimaunit, setDimaunit, 275, 0, 0),
    DIM_INT(DIMAZIN, dimazin, setDimazin, 79, 0, 0),
    DIM_ID(DIMBLK, dimblk, setDimblk, 342),
    DIM_ID(DIMBLK1, dimblk1, setDimblk1, 343),
    DIM_ID(DIMBLK2, dimblk2, setDimblk2, 344),
    DIM_REAL(DIMCEN, dimcen, setDimcen, 141, 0.09, 2.5),
    DIM_COLOR(DIMCLRD, dimclrd, setDimclrd, 176),
    DIM_COLOR(DIMCLRE, dimclre, setDimclre, 177),
    DIM_COLOR(DIMCLRT, dimclrt, setDimclrt, 178),
    DIM_INT(DIMDEC, dimdec, setDimdec, 271, 4, 2),
    DIM_REAL(DIMDLE, dimdle, setDimdle, 46, 0.0, 0.0),
    DIM_REAL(DIMDLI, dimdli, setDimdli, 43, 0.38, 3.75),
    DIM_INT(DIMDSEP, dimdsep, setDimdsep, 278, 46, 44),
    DIM_REAL(DIMEXE, dimexe, setDimexe, 44, 0.18, 1.25),
    DIM_REAL(DIMEXO, dimexo, setDimexo, 42, 0.0625, 0.625),
    DIM_INT(DIMFRAC, dimfrac, setDimfrac, 276, 0, 0),
    DIM_REAL(DIMGAP, dimgap, setDimgap, 147, 0.09, 0.625),
    DIM_INT(DIMJUST, dimjust, setDimjust, 280, 0, 0),
    DIM_ID(DIMLDRBLK, dimldrblk, setDimldrblk, 341),
    DIM_REAL(DIMLFAC, dimlfac, setDimlfac, 144, 1.0, 1.0),
    DIM_INT(DIMLIM, dimlim, setDimlim, 72, 0, 0),
    DIM_INT(DIMLUNIT, dimlunit, setDimlunit, 277, 2, 2),
    DIM_INT(DIMLWD, dimlwd, setDimlwd, 371, -2, -2),
    DIM_INT(DIMLWE, dimlwe, setDimlwe, 372, -2, -2),
    DIM_TEXT(DIMPOST, dimpost, setDimpost, 3),
    DIM_REAL(DIMRND, dimrnd, setDimrnd, 45, 0.0, 0.0),
    DIM_INT(DIMSAH, dimsah, setDimsah, 173, 0, 0),
    DIM_REAL(DIMSCALE, dimscale, setDimscale, 40, 1.0, 1.0),
    DIM_INT(DIMSD1, dimsd1, setDimsd1, 281, 0, 0),
    DIM_INT(DIMSD2, dimsd2, setDimsd2, 282, 0, 0),
    DIM_INT(DIMSE1, dimse1, setDimse1, 75, 0, 0),
    DIM_INT(DIMSE2, dimse2, setDimse2, 76, 0, 0),
    DIM_INT(DIMSOXD, dimsoxd, setDimsoxd, 175, 0, 0),
    DIM_INT(DIMTAD, dimtad, setDimtad, 77, 0, 1),
    DIM_INT(DIMTDEC, dimtdec, setDimtdec, 272, 4, 2),
    DIM_REAL(DIMTFAC, dimtfac, setDimtfac, 146, 1.0, 1.0),
    DIM_INT(DIMTIH, dimtih, setDimtih, 73, 1, 0),
    DIM_INT(DIMTIX, dimtix, setDimtix, 174, 0, 0),
    DIM_REAL(DIMTM, dimtm, setDimtm, 48, 0.0, 0.0),
    DIM_INT(DIMTMOVE, dimtmove, setDimtmove, 279, 0, 0),
    DIM_INT(DIMTOFL, dimtofl, setDimtofl, 172, 0, 1),
    DIM_INT(DIMTOH, dimtoh, setDimtoh, 74, 1, 0),
    DIM_INT(DIMTOL, dimtol, setDimtol, 71, 0, 0),
    DIM_INT(DIMTOLJ, dimtolj, setDimtolj, 283, 1, 0),
    DIM_REAL(DIMTP, dimtp, setDimtp, 47, 0.0, 0.0),
    DIM_REAL(DIMTSZ, dimtsz, setDimtsz, 142, 0.0, 0.0),
    DIM_REAL(DIMTVP, dimtvp, setDimtvp, 145, 0.0, 0.0),
    DIM_ID(DIMTXSTY, dimtxsty, setDimtxsty, 340),
    DIM_REAL(DIMTXT, dimtxt, setDimtxt, 140, 0.18, 2.5),
    DIM_INT(DIMTZIN, dimtzin, setDimtzin, 284, 0, 8),
    DIM_INT(DIMUPT, dimupt, setDimupt, 288, 0, 0),
    DIM_INT(DIMZIN, dimzin, setDimzin, 78, 0, 8),
    DIM_REAL(DIMFXL, dimfxl, setDimfxl, 49, 1.0, 1.0),
    DIM_INT(DIMFXLON, dimfxlon, setDimfxlon, 290, 0, 0),
    DIM_REAL(DIMJOGANG, dimjogang, setDimjogang, 50, 0.7853981633974483, 0.7853981633974483),
    DIM_INT(DIMTFILL, dimtfill, setDimtfill, 69, 0, 0),
    DIM_COLOR(DIMTFILLCLR, dimtfillclr, setDimtfillclr, 70),
    DIM_INT(DIMARCSYM, dimarcsym, setDimarcsym, 90, 0, 0),
    DIM_ID(DIMLTYPE, dimltype, setDimltype, 345),
    DIM_ID(DIMLTEX1, dimltex1, setDimltex1, 346),
    DIM_ID(DIMLTEX2, dimltex2, setDimltex2, 347),
    DIM_INT(DIMTXTDIRECTION, dimtxtdirection, setDimtxtdirection, 294, 0, 0),
    DIM_REAL(DIMMZF, dimmzf, setDimmzf, 297, 100.0, 100.0),
    DIM_TEXT(DIMMZS, dimmzs, setDimmzs, 298),
    DIM_REAL(DIMALTMZF, dimaltmzf, setDimaltmzf, 295, 100.0, 100.0),
    DIM_TEXT(DIMALTMZS, dimaltmzs, setDimaltmzs, 296),
};

#undef DIM_SETTER
#undef DIM_INT
#undef DIM_REAL
#undef DIM_TEXT
#undef DIM_ID
#undef DIM_COLOR

int valueGroupOf(DimKind kind)
{
  switch (kind)
  {
    case DimKind::kText:
      return 1;
    case DimKind::kId:
      return 340;
    case DimKind::kReal:
      return 40;
    default:
      return 70;
  }
}

// Appends one buffer after the chain's current end, which it becomes.
OdResBuf* append(OdResBuf*& pEnd, int code)
{
  OdResBufPtr pNew = OdResBuf::newResBuf(code);
  pEnd = pEnd->insert(pNew);
  return pEnd;
}

// A colour from a 16-bit index as the dimension variables take it: a
// negative index or one above 257 is by block.
OdCmColor colorFromIndex(OdInt16 index)
{
  if (index < 0 || index > 257) index = 0;
  if (index == 0) return OdCmColor(OdCmEntityColor::kByBlock);
  if (index == 256) return OdCmColor(OdCmEntityColor::kByLayer);
  OdCmColor color;
  color.setColorIndex(index);
  return color;
}

// ---- The header entries.

OdInt32 packLineWeightAndFlags(const OdDbDatabase* pDb)
{
  int index = oddbLineWeightIndex(pDb->getCELWEIGHT());
  OdInt32 packed = OdInt32(index) & 0x1F;  // no match (-1) packs as 31
  packed |= (pDb->getENDCAPS() << 5) & 0x60;
  packed |= (pDb->getJOINSTYLE() << 7) & 0x180;
  if (!pDb->getLWDISPLAY()) packed |= 0x200;
  if (!pDb->getXEDIT()) packed |= 0x400;
  if (pDb->getEXTNAMES()) packed |= 0x800;
  if (pDb->getPSTYLEMODE()) packed |= 0x2000;
  if (pDb->getOLESTARTUP()) packed |= 0x4000;
  return packed;
}

// The entry `key` with a chain of one buffer.
void addEntry(OdDbDictionary* pRoundTrip, const wchar_t* key, OdResBuf* pItem)
{
  OdDbXrecordPtr pRecord = OdDbXrecord::createObject();
  pRoundTrip->setAt(key, pRecord);
  pRecord->setResBufChain(pItem);
}

OdResBufPtr item(int code)
{
  return OdResBuf::newResBuf(code);
}

// The object a handle names, when it is of the class; null id otherwise.
template <class T>
OdDbObjectId resolveReference(OdDbDatabase* pDb, const OdResBuf* pItem)
{
  const OdDbObjectId id = pDb->idFromHandle(pItem->getHandle(), false);
  return roundTripCast<T>(id.openObject(kOpenForRead)).isNull() ? OdDbObjectId() : id;
}

// The id a handle names when it is a record of the UCS table. (The UCS
// record class is not part of the database yet: membership of the table
// stands for the class test.)
OdDbObjectId resolveUcsReference(OdDbDatabase* pDb, const OdResBuf* pItem)
{
  const OdDbObjectId id = pDb->idFromHandle(pItem->getHandle(), false);
  if (id.isNull() || id.openObject(kOpenForRead).isNull()) return OdDbObjectId();
  OdDbSymbolTablePtr pTable =
      roundTripCast<OdDbSymbolTable>(OdDbDatabaseImpl::getImpl(pDb)->m_ucsTableId.openObject(kOpenForRead));
  return !pTable.isNull() && pTable->hasId(id) ? id : OdDbObjectId();
}

// The DSTYLE chain, applied pair by pair.
void applyDimStyleData(OdDbDatabase* pDb, const OdResBuf* pFirst)
{
  if (pFirst->getString() != L"DSTYLE") throw OdError(eInvalidDrawing);
  OdResBufPtr pOpen = pFirst->next();
  if (pOpen.isNull() || pOpen->restype() != 1002 || pOpen->getString() != L"{") throw OdError(eInvalidDrawing);
  OdDimensionInfo& dims = *OdDbDatabaseImpl::getImpl(pDb);
  OdResBufPtr pCur = pOpen->next();
  while (!pCur.isNull() && pCur->restype() != 1002)
  {
    if (pCur->restype() != 1070) throw OdError(eInvalidDrawing);
    const OdInt16 code = pCur->getInt16();
    OdResBufPtr pValue = pCur->next();
    if (pValue.isNull()) throw OdError(eInvalidDrawing);
    try
    {
      oddbApplyDimVarFromResBuf(pDb, dims, code, pValue);
    }
    catch (const OdError& error)
    {
      if (error.code() != eInvalidResBuf) throw;
      roundTripWarning(pDb, eInvalidDimStyleResBufData);
    }
    pCur = pValue->next();
  }
  if (pCur.isNull() || pCur->getString() != L"}") throw OdError(eInvalidDrawing);
}
}  // namespace

void oddbApplyDimVarFromResBuf(OdDbDatabase* pDb, OdDimensionInfo& dims, int code, const OdResBuf* pValue)
{
  if (!pValue) throw OdError(eInvalidResBuf);
  for (const DimRow& row : kDimRows)
  {
    if (row.code != code) continue;
    switch (row.kind)
    {
      case DimKind::kInt:
        row.setInt(dims, pValue->getInt16());
        return;
      case DimKind::kReal:
      {
        const double value = pValue->getDouble();
        if (!std::isfinite(value)) throw OdError(eInvalidResBuf);
        row.setReal(dims, value);
        return;
      }
      case DimKind::kText:
        row.setText(dims, pValue->getString());
        return;
      case DimKind::kId:
        row.setId(dims, pDb->idFromHandle(pValue->getHandle(), false));
        return;
      case DimKind::kColor:
      {
        const int type = pValue->restype();
        if (type >= 420 && type <= 427)
          row.setColor(dims, pValue->getColor());
        else
          row.setColor(dims, colorFromIndex(pValue->getInt16()));
        return;
      }
    }
  }
}

bool oddbTakeRoundTripR14Entry(OdDbDictionary* pRoundTrip, OdResBufPtr& pChain, const OdString& name,
                               int groupCode)
{
  const OdDbObjectId id = pRoundTrip->remove(name);
  OdDbObjectPtr pObject = id.openObject(kOpenForWrite);
  if (pObject.isNull()) return false;
  OdDbXrecordPtr pRecord = roundTripCast<OdDbXrecord>(pObject);
  if (pRecord.isNull()) return false;
  pChain = pRecord->resBufChain();
  if (pChain.isNull() || pChain->restype() != groupCode) throw OdError(eInvalidResBuf);
  pRecord->erase(true);
  return true;
}

void OdDbDatabase::saveHeaderRoundTripR14()
{
  OdDbDictionaryPtr pRoundTrip = OdDbDictionary::createObject();
  OdDbDictionaryPtr pNod = impl()->m_namedObjectsDictionaryId.openObjectOrThrow(kOpenForWrite);
  pNod->setAt(kRoundTripDictionaryName, pRoundTrip);

  auto addInt32 = [&](const wchar_t* key, OdInt32 value)
  {
    OdResBufPtr p = item(90);
    p->setInt32(value);
    addEntry(pRoundTrip, key, p);
  };
  auto addText = [&](const wchar_t* key, const OdString& value)
  {
    OdResBufPtr p = item(1);
    p->setString(value);
    addEntry(pRoundTrip, key, p);
  };
  auto addHandle = [&](const wchar_t* key, const OdDbObjectId& id)
  {
    OdResBufPtr p = item(340);
    p->setHandle(id.isNull() ? OdDbHandle() : id.getHandle());
    addEntry(pRoundTrip, key, p);
  };
  auto addInt16 = [&](const wchar_t* key, OdInt16 value)
  {
    OdResBufPtr p = item(70);
    p->setInt16(value);
    addEntry(pRoundTrip, key, p);
  };
  auto addPoint = [&](const wchar_t* key, const OdGePoint3d& value)
  {
    OdResBufPtr p = item(10);
    p->setPoint3d(value);
    addEntry(pRoundTrip, key, p);
  };
  auto addDictionary = [&](const wchar_t* key, const wchar_t* dictionary)
  {
    const OdDbObjectId id = roundTripDictionaryId(this, dictionary, false);
    if (!id.openObject(kOpenForRead).isNull()) addHandle(key, id);
  };

  addInt32(L"TSTACKALIGN", OdInt32(getTSTACKALIGN()));
  addInt32(L"TSTACKSIZE", OdInt32(getTSTACKSIZE()));
  addText(L"HYPERLINKBASE", getHYPERLINKBASE());
  addText(L"STYLESHEET", getSTYLESHEET());
  addDictionary(L"LAYOUTDICT", L"ACAD_LAYOUT");
  addDictionary(L"PLOTSETDICT", L"ACAD_PLOTSETTINGS");
  addDictionary(L"PLOTSTYLNAMDICT", L"ACAD_PLOTSTYLENAME");
  addInt32(L"LWETCUNION", packLineWeightAndFlags(this));
  addInt32(L"INSUNITS", getINSUNITS());
  addInt32(L"CEPSNTYPE", getCEPSNTYPE());
  addHandle(L"CEPSNID", getCEPSNID());
  addText(L"FINGERPRINTGUID", getFINGERPRINTGUID());
  addText(L"VERSIONGUID", getVERSIONGUID());
  {
    OdResBufPtr p = item(40);
    p->setDouble(getPSVPSCALE());
    addEntry(pRoundTrip, L"PSVPSCALE", p);
  }
  addHandle(L"PUCSORTHOREF", impl()->m_PUCSORTHOREF);
  addInt16(L"PUCSORTHOVIEW", getPUCSORTHOVIEW());
  addHandle(L"PUCSBASE", getPUCSBASE());
  addPoint(L"PUCSORGTOP", getPUCSORGTOP());
  addPoint(L"PUCSORGBOTTOM", getPUCSORGBOTTOM());
  addPoint(L"PUCSORGLEFT", getPUCSORGLEFT());
  addPoint(L"PUCSORGRIGHT", getPUCSORGRIGHT());
  addPoint(L"PUCSORGFRONT", getPUCSORGFRONT());
  addPoint(L"PUCSORGBACK", getPUCSORGBACK());
  addHandle(L"UCSORTHOREF", impl()->m_UCSORTHOREF);
  addInt16(L"UCSORTHOVIEW", getUCSORTHOVIEW());
  addHandle(L"UCSBASE", getUCSBASE());
  addPoint(L"UCSORGTOP", getUCSORGTOP());
  addPoint(L"UCSORGBOTTOM", getUCSORGBOTTOM());
  addPoint(L"UCSORGLEFT", getUCSORGLEFT());
  addPoint(L"UCSORGRIGHT", getUCSORGRIGHT());
  addPoint(L"UCSORGFRONT", getUCSORGFRONT());
  addPoint(L"UCSORGBACK", getUCSORGBACK());

  // The dimension variables that differ from the defaults of MEASUREMENT.
  const bool metric = getMEASUREMENT() != 0;
  const OdDimensionInfo& dims = *impl();
  OdResBufPtr pHead = item(1000);
  pHead->setString(L"DSTYLE");
  OdResBuf* pEnd = pHead.get();
  append(pEnd, 1002)->setString(L"{");
  OdResBuf* const pOpen = pEnd;
  const OdCmColor byBlock(OdCmEntityColor::kByBlock);
  for (const DimRow& row : kDimRows)
  {
    const double def = metric ? row.metric : row.imperial;
    OdResBufPtr pValue = item(valueGroupOf(row.kind));
    bool differs = false;
    switch (row.kind)
    {
      case DimKind::kInt:
      {
        const int value = row.getInt(dims);
        differs = value != int(def);
        pValue->setInt16(OdInt16(value));
        break;
      }
      case DimKind::kReal:
      {
        const double value = row.getReal(dims);
        differs = !(value == def);
        pValue->setDouble(value);
        break;
      }
      case DimKind::kText:
      {
        const OdString value = row.getText(dims);
        differs = !value.isEmpty();
        pValue->setString(value);
        break;
      }
      case DimKind::kId:
      {
        const OdDbObjectId value = row.getId(dims);
        differs = !value.isNull();
        pValue->setHandle(value.isNull() ? OdDbHandle() : value.getHandle());
        break;
      }
      case DimKind::kColor:
      {
        const OdCmColor value = row.getColor(dims);
        differs = !(value == byBlock);
        pValue->setInt16(value.colorIndex());
        break;
      }
    }
    if (!differs) continue;
    append(pEnd, 1070)->setInt16(row.code);
    pEnd = pEnd->insert(pValue);
  }
  if (pEnd == pOpen) return;
  append(pEnd, 1002)->setString(L"}");
  OdDbXrecordPtr pRecord = OdDbXrecord::createObject();
  pRoundTrip->setAt(L"DIMSTYLEDATA", pRecord);
  pRecord->setResBufChain(pHead);
}

void OdDbDatabase::loadHeaderRoundTripR14()
{
  OdDbDictionaryPtr pNod = impl()->m_namedObjectsDictionaryId.openObjectOrThrow(kOpenForWrite);
  const OdDbObjectId rtId = pNod->getAt(kRoundTripDictionaryName);
  OdDbObjectPtr pObject = rtId.openObject(kOpenForWrite);
  if (pObject.isNull()) return;
  OdDbDictionaryPtr pRoundTrip = pObject;  // another class throws
  pObject.release();
  OdDbDatabaseImpl* pImpl = impl();

  // Each entry is taken and applied on its own: a damaged entry is reported
  // (warning "Invalid RoundTripR14 data") and keeps the value the file gave,
  // and the entries after it are still read.
  auto take = [&](const wchar_t* key, int code, auto&& apply)
  {
    try
    {
      OdResBufPtr pChain;
      if (oddbTakeRoundTripR14Entry(pRoundTrip, pChain, key, code)) apply(pChain.get());
    }
    catch (const OdError&)
    {
      roundTripWarning(this, eInvalidRoundTripR14Data);
    }
  };
  auto storeDictionaryId = [&](OdDbObjectId& field)
  {
    return [&](const OdResBuf* p)
    {
      const OdDbObjectId id = resolveReference<OdDbDictionary>(this, p);
      if (!id.isNull()) field = id;
    };
  };

  take(L"TSTACKALIGN", 90, [&](const OdResBuf* p)
       { storeHeaderVarForRoundTrip(this, L"TSTACKALIGN", &OdDbDatabase::setTSTACKALIGN, OdInt16(OdUInt16(p->getInt32()))); });
  take(L"TSTACKSIZE", 90, [&](const OdResBuf* p)
       { storeHeaderVarForRoundTrip(this, L"TSTACKSIZE", &OdDbDatabase::setTSTACKSIZE, OdInt16(OdUInt16(p->getInt32()))); });
  take(L"HYPERLINKBASE", 1,
       [&](const OdResBuf* p) { storeHeaderVarForRoundTrip(this, L"HYPERLINKBASE", &OdDbDatabase::setHYPERLINKBASE, p->getString()); });
  take(L"STYLESHEET", 1,
       [&](const OdResBuf* p) { storeHeaderVarForRoundTrip(this, L"STYLESHEET", &OdDbDatabase::setSTYLESHEET, p->getString()); });
  take(L"LAYOUTDICT", 340, storeDictionaryId(pImpl->m_layoutDictionaryId));
  take(L"PLOTSETDICT", 340, storeDictionaryId(pImpl->m_plotSettingsDictionaryId));
  take(L"PLOTSTYLNAMDICT", 340, storeDictionaryId(pImpl->m_plotStyleNameDictionaryId));
  take(L"LWETCUNION", 90,
       [&](const OdResBuf* p)
       {
         const OdInt32 packed = p->getInt32();
         // Six variables in one entry: each refused value is reported on its
         // own and the others are still applied.
         auto each = [&](auto&& store)
         {
           try
           {
             store();
           }
           catch (const OdError&)
           {
             roundTripWarning(this, eInvalidRoundTripR14Data);
           }
         };
         each([&] { storeHeaderVarForRoundTrip(this, L"CELWEIGHT", &OdDbDatabase::setCELWEIGHT,
                                               oddbLineWeightFromIndex(OdUInt8(packed & 0x1F))); });
         each([&] { storeHeaderVarForRoundTrip(this, L"ENDCAPS", &OdDbDatabase::setENDCAPS, OdInt32((packed >> 5) & 3)); });
         each([&] { storeHeaderVarForRoundTrip(this, L"JOINSTYLE", &OdDbDatabase::setJOINSTYLE, OdInt32((packed >> 7) & 3)); });
         each([&] { storeHeaderVarForRoundTrip(this, L"LWDISPLAY", &OdDbDatabase::setLWDISPLAY, (packed & 0x200) == 0); });
         each([&] { storeHeaderVarForRoundTrip(this, L"XEDIT", &OdDbDatabase::setXEDIT, (packed & 0x400) == 0); });
         each([&] { storeHeaderVarForRoundTrip(this, L"EXTNAMES", &OdDbDatabase::setEXTNAMES, (packed & 0x800) != 0); });
         pImpl->m_PSTYLEMODE = (packed & 0x2000) != 0;
         each([&] { storeHeaderVarForRoundTrip(this, L"OLESTARTUP", &OdDbDatabase::setOLESTARTUP, (packed & 0x4000) != 0); });
       });
  take(L"INSUNITS", 90,
       [&](const OdResBuf* p) { storeHeaderVarForRoundTrip(this, L"INSUNITS", &OdDbDatabase::setINSUNITS, p->getInt32()); });
  take(L"CEPSNTYPE", 90,
       [&](const OdResBuf* p) { storeHeaderVarForRoundTrip(this, L"CEPSNTYPE", &OdDbDatabase::setCEPSNTYPE, p->getInt32()); });
  take(L"CEPSNID", 340,
       [&](const OdResBuf* p)
       {
         const OdDbObjectId id = resolveReference<OdDbPlaceHolder>(this, p);
         if (!id.isNull()) storeHeaderVarForRoundTrip(this, L"CEPSNID", &OdDbDatabase::setCEPSNID, id);
       });
  take(L"FINGERPRINTGUID", 1, [&](const OdResBuf* p)
       { storeHeaderVarForRoundTrip(this, L"FINGERPRINTGUID", &OdDbDatabase::setFINGERPRINTGUID, p->getString()); });
  take(L"VERSIONGUID", 1,
       [&](const OdResBuf* p) { storeHeaderVarForRoundTrip(this, L"VERSIONGUID", &OdDbDatabase::setVERSIONGUID, p->getString()); });
  take(L"PSVPSCALE", 40,
       [&](const OdResBuf* p) { storeHeaderVarForRoundTrip(this, L"PSVPSCALE", &OdDbDatabase::setPSVPSCALE, p->getDouble()); });
  take(L"PUCSORTHOVIEW", 70, [&](const OdResBuf* p)
       { storeHeaderVarForRoundTrip(this, L"PUCSORTHOVIEW", &OdDbDatabase::setPUCSORTHOVIEW, p->getInt16()); });
  take(L"PUCSORTHOREF", 340,
       [&](const OdResBuf* p)
       {
         const OdDbObjectId id = resolveUcsReference(this, p);
         if (!id.isNull()) pImpl->m_PUCSORTHOREF = id;
       });
  take(L"PUCSBASE", 340,
       [&](const OdResBuf* p)
       {
         const OdDbObjectId id = resolveUcsReference(this, p);
         if (!id.isNull()) storeHeaderVarForRoundTrip(this, L"PUCSBASE", &OdDbDatabase::setPUCSBASE, id);
       });
  take(L"UCSORTHOREF", 340,
       [&](const OdResBuf* p)
       {
         const OdDbObjectId id = resolveUcsReference(this, p);
         if (!id.isNull()) pImpl->m_UCSORTHOREF = id;
       });
  take(L"UCSBASE", 340,
       [&](const OdResBuf* p)
       {
         const OdDbObjectId id = resolveUcsReference(this, p);
         if (!id.isNull()) storeHeaderVarForRoundTrip(this, L"UCSBASE", &OdDbDatabase::setUCSBASE, id);
       });
  struct Origin
  {
    const wchar_t* key;
    void (OdDbDatabase::*setter)(OdGePoint3d);
  };
  static const Origin kPaperOrigins[] = {
      {L"PUCSORGTOP", &OdDbDatabase::setPUCSORGTOP},     {L"PUCSORGBOTTOM", &OdDbDatabase::setPUCSORGBOTTOM},
      {L"PUCSORGLEFT", &OdDbDatabase::setPUCSORGLEFT},   {L"PUCSORGRIGHT", &OdDbDatabase::setPUCSORGRIGHT},
      {L"PUCSORGFRONT", &OdDbDatabase::setPUCSORGFRONT}, {L"PUCSORGBACK", &OdDbDatabase::setPUCSORGBACK},
      {L"UCSORGTOP", &OdDbDatabase::setUCSORGTOP},       {L"UCSORGBOTTOM", &OdDbDatabase::setUCSORGBOTTOM},
      {L"UCSORGLEFT", &OdDbDatabase::setUCSORGLEFT},     {L"UCSORGRIGHT", &OdDbDatabase::setUCSORGRIGHT},
      {L"UCSORGFRONT", &OdDbDatabase::setUCSORGFRONT},
  };
  for (const Origin& o : kPaperOrigins)
    take(o.key, 10,
         [&](const OdResBuf* p) { storeHeaderVarForRoundTrip(this, o.key, o.setter, p->getPoint3d()); });
  take(L"UCSORTHOVIEW", 70,
       [&](const OdResBuf* p) { storeHeaderVarForRoundTrip(this, L"UCSORTHOVIEW", &OdDbDatabase::setUCSORTHOVIEW, p->getInt16()); });
  take(L"UCSORGBACK", 10,
       [&](const OdResBuf* p) { storeHeaderVarForRoundTrip(this, L"UCSORGBACK", &OdDbDatabase::setUCSORGBACK, p->getPoint3d()); });
  take(L"DIMSTYLEDATA", 1000, [&](const OdResBuf* p) { applyDimStyleData(this, p); });
}
