// The setter callbacks of the header and dimension variables: each reads the
// result buffer in its variable's type and calls the database's typed setter.
#include "DbSysVarSetters.h"

#include <cwchar>

#include "DbColorSysVars.h"
#include "DbHostSysVarSetters.h"
#include "DbHeaderTextForms.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "OdCmColor.h"
#include "OdDbDatabase.h"
#include "OdDbObjectId.h"
#include "OdError.h"
#include "OdError_InvalidSysvarValue.h"
#include "OdResBuf.h"
#include "OdString.h"

namespace
{
// One reader per family of variables; the value is then converted to the
// setter's own parameter type. An accessor that cannot read the buffer's
// group code throws before the setter is reached.
OdInt16 readInt16(OdDbDatabase*, const OdResBuf* pRb, const wchar_t*)
{
  return pRb->getInt16();
}
OdUInt16 readUInt16(OdDbDatabase*, const OdResBuf* pRb, const wchar_t*)
{
  return OdUInt16(pRb->getInt16());
}
OdInt8 readInt8(OdDbDatabase*, const OdResBuf* pRb, const wchar_t*)
{
  return OdInt8(OdUInt8(pRb->getInt8() & 0xFF));
}
OdUInt8 readUInt8(OdDbDatabase*, const OdResBuf* pRb, const wchar_t*)
{
  return OdUInt8(pRb->getInt8() & 0xFF);
}
bool readFlag(OdDbDatabase*, const OdResBuf* pRb, const wchar_t*)
{
  return pRb->getBool();
}
double readReal(OdDbDatabase*, const OdResBuf* pRb, const wchar_t*)
{
  return pRb->getDouble();
}
// A handle is resolved in the database being set.
OdDbObjectId readId(OdDbDatabase* pDb, const OdResBuf* pRb, const wchar_t*)
{
  return pRb->getObjectId(pDb);
}
OdString readText(OdDbDatabase*, const OdResBuf* pRb, const wchar_t*)
{
  return pRb->getString();
}
// A colour buffer, or a colour index; an index out of range is refused
// naming the variable.
OdCmColor readColor(OdDbDatabase*, const OdResBuf* pRb, const wchar_t* name)
{
  return oddbColorFromResBuf(pRb, name);
}
// The z of the point is dropped.
OdGePoint2d readPoint2d(OdDbDatabase*, const OdResBuf* pRb, const wchar_t*)
{
  const OdGePoint3d point = pRb->getPoint3d();
  return OdGePoint2d(point.x, point.y);
}

#define CX_DECLARE_HAS_SETTER_ROW(NAME, FAMILY) CX_DECLARE_HAS_SETTER(NAME)
CX_DECLARE_HAS_SETTER(DIMADEC)

// The variables set by name through their typed setter, one row each with the
// family that reads the value. A row whose typed setter the database does not
// have answers as a variable without setter callback.
#define CX_HEADER_SETTERS(X)    \
  X(DIMALT, Flag)               \
  X(DIMALTD, UInt16)            \
  X(DIMALTF, Real)              \
  X(DIMALTRND, Real)            \
  X(DIMALTTD, Int16)            \
  X(DIMALTTZ, UInt8)            \
  X(DIMALTU, Int16)             \
  X(DIMALTZ, UInt8)             \
  X(DIMAPOST, Text)             \
  X(DIMASZ, Real)               \
  X(DIMATFIT, Int16)            \
  X(DIMAUNIT, Int16)            \
  X(DIMAZIN, Int16)             \
  X(DIMBLK, Id)                 \
  X(DIMBLK1, Id)                \
  X(DIMBLK2, Id)                \
  X(DIMCEN, Real)               \
  X(DIMCLRD, Color)             \
  X(DIMCLRE, Color)             \
  X(DIMCLRT, Color)             \
  X(DIMDEC, Int16)              \
  X(DIMDLE, Real)               \
  X(DIMDLI, Real)               \
  X(DIMDSEP, Int16)             \
  X(DIMEXE, Real)               \
  X(DIMEXO, Real)               \
  X(DIMFRAC, Int16)             \
  X(DIMGAP, Real)               \
  X(DIMJUST, UInt16)            \
  X(DIMLDRBLK, Id)              \
  X(DIMLFAC, Real)              \
  X(DIMLIM, Flag)               \
  X(DIMLUNIT, Int16)            \
  X(DIMLWD, Int16)              \
  X(DIMLWE, Int16)              \
  X(DIMPOST, Text)              \
  X(DIMRND, Real)               \
  X(DIMSAH, Flag)               \
  X(DIMSCALE, Real)             \
  X(DIMSD1, Flag)               \
  X(DIMSD2, Flag)               \
  X(DIMSE1, Flag)               \
  X(DIMSE2, Flag)               \
  X(DIMSOXD, Flag)              \
  X(DIMTAD, Int16)              \
  X(DIMTDEC, Int16)             \
  X(DIMTFAC, Real)              \
  X(DIMTIH, Flag)               \
  X(DIMTIX, Flag)               \
  X(DIMTM, Real)                \
  X(DIMTMOVE, Int16)            \
  X(DIMTOFL, Flag)              \
  X(DIMTOH, Flag)               \
  X(DIMTOL, Flag)               \
  X(DIMTOLJ, UInt8)             \
  X(DIMTP, Real)                \
  X(DIMTSZ, Real)               \
  X(DIMTVP, Real)               \
  X(DIMTXSTY, Id)               \
  X(DIMTXT, Real)               \
  X(DIMTZIN, UInt8)             \
  X(DIMUPT, Flag)               \
  X(DIMZIN, UInt8)              \
  X(DIMFXL, Real)               \
  X(DIMFXLON, Flag)             \
  X(DIMJOGANG, Real)            \
  X(DIMTFILL, Int16)            \
  X(DIMTFILLCLR, Color)         \
  X(DIMARCSYM, Int16)           \
  X(DIMLTYPE, Id)               \
  X(DIMLTEX1, Id)               \
  X(DIMLTEX2, Id)               \
  X(DIMTXTDIRECTION, Flag)      \
  X(DIMMZF, Real)               \
  X(DIMMZS, Text)               \
  X(DIMALTMZF, Real)            \
  X(DIMALTMZS, Text)            \
  X(ANGBASE, Real)              \
  X(ANGDIR, Flag)               \
  X(ORTHOMODE, Flag)            \
  X(REGENMODE, Flag)            \
  X(FILLMODE, Flag)             \
  X(QTEXTMODE, Flag)            \
  X(MIRRTEXT, Flag)             \
  X(LTSCALE, Real)              \
  X(ATTMODE, Int16)             \
  X(TRACEWID, Real)             \
  X(CLAYER, Id)                 \
  X(CELTYPE, Id)                \
  X(CELTSCALE, Real)            \
  X(CHAMFERA, Real)             \
  X(CHAMFERB, Real)             \
  X(CHAMFERC, Real)             \
  X(CHAMFERD, Real)             \
  X(DISPSILH, Flag)             \
  X(DIMSTYLE, Id)               \
  X(DIMASO, Flag)               \
  X(DIMSHO, Flag)               \
  X(LUNITS, Int16)              \
  X(LUPREC, Int16)              \
  X(SKETCHINC, Real)            \
  X(FILLETRAD, Real)            \
  X(AUNITS, Int16)              \
  X(AUPREC, Int16)              \
  X(THICKNESS, Real)            \
  X(SKPOLY, Flag)               \
  X(PDMODE, Int16)              \
  X(PDSIZE, Real)               \
  X(PLINEWID, Real)             \
  X(SPLFRAME, Flag)             \
  X(SPLINETYPE, Int16)          \
  X(SPLINESEGS, Int16)          \
  X(SURFTAB1, Int16)            \
  X(SURFTAB2, Int16)            \
  X(SURFTYPE, Int16)            \
  X(SURFU, Int16)               \
  X(SURFV, Int16)               \
  X(USERI1, Int16)              \
  X(USERI2, Int16)              \
  X(USERI3, Int16)              \
  X(USERI4, Int16)              \
  X(USERI5, Int16)              \
  X(USERR1, Real)               \
  X(USERR2, Real)               \
  X(USERR3, Real)               \
  X(USERR4, Real)               \
  X(USERR5, Real)               \
  X(WORLDVIEW, Flag)            \
  X(SHADEDGE, Int16)            \
  X(SHADEDIF, Int16)            \
  X(TILEMODE, Flag)             \
  X(MAXACTVP, Int16)            \
  X(UNITMODE, Int16)            \
  X(VISRETAIN, Flag)            \
  X(PLINEGEN, Flag)             \
  X(PSLTSCALE, Flag)            \
  X(TREEDEPTH, Int16)           \
  X(CMLSTYLE, Id)               \
  X(CMLJUST, Int16)             \
  X(CMLSCALE, Real)             \
  X(PROXYGRAPHICS, Int16)       \
  X(MEASUREMENT, Int16)         \
  X(CELWEIGHT, Int16)           \
  X(LWDISPLAY, Flag)            \
  X(INSUNITS, Int16)            \
  X(TSTACKALIGN, UInt16)        \
  X(TSTACKSIZE, UInt16)         \
  X(HYPERLINKBASE, Text)        \
  X(XEDIT, Flag)                \
  X(EXTNAMES, Flag)             \
  X(PSVPSCALE, Real)            \
  X(OLESTARTUP, Flag)           \
  X(PELLIPSE, Flag)             \
  X(ISOLINES, UInt16)           \
  X(TEXTQLTY, UInt16)           \
  X(FACETRES, Real)             \
  X(PUCSBASE, Id)               \
  X(UCSBASE, Id)                \
  X(CTABLESTYLE, Id)            \
  X(CMLEADERSTYLE, Id)          \
  X(ANNOTATIVEDWG, Int8)        \
  X(MSLTSCALE, Flag)            \
  X(LAYEREVAL, Int16)           \
  X(LAYERNOTIFY, Int16)         \
  X(LIGHTINGUNITS, Int16)       \
  X(LIGHTSINBLOCKS, Int16)      \
  X(DBCSTATE, Int16)            \
  X(INTERSECTIONCOLOR, Int16)   \
  X(INTERSECTIONDISPLAY, Flag)  \
  X(HALOGAP, Int16)             \
  X(OBSCUREDCOLOR, Int16)       \
  X(OBSCUREDLTYPE, Int16)       \
  X(INDEXCTL, Int16)            \
  X(PROJECTNAME, Text)          \
  X(SORTENTS, Int16)            \
  X(DIMASSOC, Int16)            \
  X(HIDETEXT, Flag)             \
  X(DRAWORDERCTL, Int8)         \
  X(HPINHERIT, Flag)            \
  X(HPORIGIN, Point2d)          \
  X(FIELDEVAL, Int16)           \
  X(MSOLESCALE, Real)           \
  X(UPDATETHUMBNAIL, Int16)     \
  X(SOLIDHIST, Int8)            \
  X(SHOWHIST, Int8)             \
  X(PSOLWIDTH, Real)            \
  X(LOFTPARAM, Int8)            \
  X(LOFTNORMALS, Int16)         \
  X(LOFTANG1, Real)             \
  X(LOFTANG2, Real)             \
  X(LOFTMAG1, Real)             \
  X(LOFTMAG2, Real)             \
  X(LATITUDE, Real)             \
  X(LONGITUDE, Real)            \
  X(NORTHDIRECTION, Real)       \
  X(TIMEZONE, Int16)            \
  X(LIGHTGLYPHDISPLAY, Int8)    \
  X(TILEMODELIGHTSYNCH, Int8)   \
  X(INTERFEREOBJVS, Id)         \
  X(INTERFEREVPVS, Id)          \
  X(DRAGVS, Id)                 \
  X(CSHADOW, Int16)             \
  X(SHADOWPLANELOCATION, Real)  \
  X(CAMERADISPLAY, Flag)        \
  X(CAMERAHEIGHT, Real)         \
  X(STEPSPERSEC, Real)          \
  X(STEPSIZE, Real)             \
  X(3DDWFPREC, Real)            \
  X(PSOLHEIGHT, Real)           \
  X(CMATERIAL, Id)              \
  X(REALWORLDSCALE, Flag)       \
  X(DXEVAL, Int16)              \
  X(GEOLATLONGFORMAT, Int16)    \
  X(GEOMARKERVISIBILITY, Int16) \
  X(PREVIEWTYPE, Int16)         \
  X(EXPORTMODELSPACE, Int16)    \
  X(EXPORTPAPERSPACE, Int16)    \
  X(EXPORTPAGESETUP, Int16)     \
  X(MESHTYPE, Int16)            \
  X(SKYSTATUS, Int16)           \
  X(HPLAYER, Text)              \
  X(MIRRHATCH, Int16)           \
  X(CVIEWDETAILSTYLE, Id)       \
  X(CVIEWSECTIONSTYLE, Id)      \
  X(MLEADERSCALE, Real)         \
  X(DYNCONSTRAINTDISPLAY, Flag) \
  X(VIEWUPDATEAUTO, Int16)      \
  X(VSACURVATUREHIGH, Real)     \
  X(VSACURVATURELOW, Real)      \
  X(VSACURVATURETYPE, Int16)    \
  X(VSADRAFTANGLEHIGH, Real)    \
  X(VSADRAFTANGLELOW, Real)     \
  X(VSAZEBRACOLOR1, Text)       \
  X(VSAZEBRACOLOR2, Text)       \
  X(VSAZEBRADIRECTION, Int16)   \
  X(VSAZEBRASIZE, Int16)        \
  X(VSAZEBRATYPE, Int16)        \
  X(GEOMARKPOSITIONSIZE, Real)  \
  X(POINTCLOUDPOINTSIZE, Int16) \
  X(DIMLAYER, Id)               \
  X(SECTIONOFFSETINC, Real)     \
  X(SECTIONTHICKNESSINC, Real)  \
  X(XREFOVERRIDE, Int16)        \
  X(CENTERCROSSGAP, Text)       \
  X(CENTERCROSSSIZE, Text)      \
  X(CENTEREXE, Real)            \
  X(CENTERLAYER, Text)          \
  X(CENTERLTSCALE, Real)        \
  X(CENTERLTYPE, Text)          \
  X(CENTERLTYPEFILE, Text)      \
  X(CENTERMARKEXE, Flag)

CX_HEADER_SETTERS(CX_DECLARE_HAS_SETTER_ROW)

// A null database: nothing is read and nothing is set.
#define CX_DEFINE_SETTER(NAME, FAMILY)                                \
  void oddbSysVarSet##NAME(OdDbDatabase* pDb, const OdResBuf* pValue) \
  {                                                                   \
    if (!pDb) return;                                                 \
    CX_CALL_SETTER(NAME, pDb, read##FAMILY(pDb, pValue, L## #NAME));  \
  }
CX_HEADER_SETTERS(CX_DEFINE_SETTER)
#undef CX_DEFINE_SETTER

// DIMADEC takes -1 to 8; -1 stands for the current DIMDEC.
void oddbSysVarSetDIMADEC(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  if (!pDb) return;
  OdInt16 value = pValue->getInt16();
  if (value < -1 || value > 8) throw odMakeInvalidSysvarValueError(OdString(L"dimadec"), -1, 8);
  if (value == -1) value = pDb->getDIMDEC();
  CX_CALL_SETTER(DIMADEC, pDb, value);
}

// A row whose typed setter the database lacks is left out of the lookup.
struct SetterRow
{
  const wchar_t* name;
  OdSysVarSetFn setFn;
  bool available;
};

#define CX_SETTER_ROW(NAME, FAMILY) \
  {L## #NAME, &oddbSysVarSet##NAME, CxHasSetter##NAME<OdDbDatabase>::value},
const SetterRow kSetters[] = {
    {L"DIMADEC", &oddbSysVarSetDIMADEC, CxHasSetterDIMADEC<OdDbDatabase>::value},
    // The transparencies read as text, and the header colours, have callbacks
    // of their own.
    {L"HPTRANSPARENCY", &oddbSysVarSetHPTRANSPARENCY, true},
    {L"CETRANSPARENCY", &oddbSysVarSetCETRANSPARENCY, true},
    {L"CECOLOR", &oddbSysVarSetCECOLOR, true},
    {L"INTERFERECOLOR", &oddbSysVarSetINTERFERECOLOR, true},
    {L"HPCOLOR", &oddbSysVarSetHPCOLOR, true},
    {L"HPBACKGROUNDCOLOR", &oddbSysVarSetHPBACKGROUNDCOLOR, true},
    // The values the database record keeps outside the header.
    {L"USERS1", &oddbSysVarSetUSERS1, true},
    {L"USERS2", &oddbSysVarSetUSERS2, true},
    {L"USERS3", &oddbSysVarSetUSERS3, true},
    {L"USERS4", &oddbSysVarSetUSERS4, true},
    {L"USERS5", &oddbSysVarSetUSERS5, true},
    {L"BINDTYPE", &oddbSysVarSetBINDTYPE, true},
    CX_HEADER_SETTERS(CX_SETTER_ROW)};
#undef CX_SETTER_ROW
}  // namespace

OdSysVarSetFn oddbHeaderSysVarSetter(const wchar_t* name)
{
  for (const SetterRow& row : kSetters)
    if (std::wcscmp(row.name, name) == 0) return row.available ? row.setFn : nullptr;
  return nullptr;
}
