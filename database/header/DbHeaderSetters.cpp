// The typed setters of the general header variables: the checks of the setter
// table and the setters defined from it, the setters with steps of their own
// and the compound UCS setters.
#include <cmath>

#include "DbHeaderSetterProtocol.h"
#include "DbHeaderSetterRecords.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdError_InvalidSysvarValue.h"
#include "OdSysVarValidator.h"

namespace
{
// The checks the setter table names, each a callable taking the database,
// the variable's name and the value, that passes or throws.
namespace HeaderChecks
{
[[noreturn]] void refuse(const wchar_t* name)
{
  throw odMakeInvalidSysvarValueError(OdString(name));
}

// Every value passes.
inline OdDbHeaderSetter::NoCheck any()
{
  return OdDbHeaderSetter::NoCheck();
}

// An integer range, both ends allowed, compared in the value's own type; the
// error carries both limits.
struct Range
{
  OdInt32 lower;
  OdInt32 upper;
  template <class T>
  void operator()(OdDbDatabase* pDb, const wchar_t* name, T value) const
  {
    OdSysVarValidator<T>(name, pDb, value).validateRange(T(lower), T(upper));
  }
};
inline Range range(OdInt32 lower, OdInt32 upper)
{
  return Range{lower, upper};
}

// A range of doubles with the limits as reals; NaN and infinities are outside.
struct RealRange
{
  double lower;
  double upper;
  void operator()(OdDbDatabase* pDb, const wchar_t* name, double value) const
  {
    OdSysVarValidator<double>(name, pDb, value).validateRealRange(lower, upper);
  }
};
inline RealRange realRange(double lower, double upper)
{
  return RealRange{lower, upper};
}

// Greater than the bound (above) or not below it (atLeast), refused without
// limits. A NaN or an infinity is refused as well: neither is a usable scale,
// width or distance.
struct Above
{
  double bound;
  void operator()(OdDbDatabase*, const wchar_t* name, double value) const
  {
    if (!std::isfinite(value) || !(value > bound)) refuse(name);
  }
};
inline Above above(double bound)
{
  return Above{bound};
}

struct AtLeast
{
  double bound;
  void operator()(OdDbDatabase*, const wchar_t* name, double value) const
  {
    if (!std::isfinite(value) || value < bound) refuse(name);
  }
};
inline AtLeast atLeast(double bound)
{
  return AtLeast{bound};
}

// Any value but 0 (SPLINESEGS).
struct NotZero
{
  void operator()(OdDbDatabase*, const wchar_t* name, OdInt16 value) const
  {
    if (value == 0) refuse(name);
  }
};
inline NotZero notZero()
{
  return NotZero();
}

// PDMODE: without the bits 32 and 64, a shape 0 to 4; negative values keep
// their top bit and fail.
struct PointDisplayMode
{
  void operator()(OdDbDatabase*, const wchar_t* name, OdInt16 value) const
  {
    if (OdUInt16(OdUInt16(value) & ~OdUInt16(0x60)) > 4) refuse(name);
  }
};
inline PointDisplayMode pointDisplayMode()
{
  return PointDisplayMode();
}

// A standard lineweight, or by layer, by block or by default.
struct LineWeight
{
  void operator()(OdDbDatabase* pDb, const wchar_t* name, OdInt32 value) const
  {
    OdSysVarValidator<OdInt32>(name, pDb, value).validateLineWeight(false);
  }
};
inline LineWeight lineWeight()
{
  return LineWeight();
}

// The null id or a record of the database's UCS table.
struct UcsRecord
{
  void operator()(OdDbDatabase* pDb, const wchar_t* name, const OdDbObjectId& value) const
  {
    OdSysVarValidator<OdDbObjectId>(name, pDb, value).validateUcsRecord();
  }
};
inline UcsRecord ucsRecord()
{
  return UcsRecord();
}

// A record of one of the database's symbol tables; the null id only where
// nullAllowed, and then without any lookup.
struct TableRecord
{
  OdDbHeaderCheckStore table;
  bool nullAllowed;
  void operator()(OdDbDatabase* pDb, const wchar_t* name, const OdDbObjectId& value) const
  {
    if (nullAllowed && value.isNull()) return;
    OdSysVarValidator<OdDbObjectId>(name, pDb, value)
        .validateTableRecord(oddbHeaderCheckStoreId(pDb, table, false), nullAllowed);
  }
};
inline TableRecord tableRecord(OdDbHeaderCheckStore table)
{
  return TableRecord{table, false};
}
inline TableRecord tableRecordOrNull(OdDbHeaderCheckStore table)
{
  return TableRecord{table, true};
}

// An entry of one of the dictionaries of the named objects dictionary. The
// dictionary is asked for with create set, so a missing one is made (and
// stays, even when the check then fails); the null id only where
// nullAllowed, and then without any lookup.
struct DictionaryEntry
{
  OdDbHeaderCheckStore dictionary;
  bool nullAllowed;
  void operator()(OdDbDatabase* pDb, const wchar_t* name, const OdDbObjectId& value) const
  {
    if (nullAllowed && value.isNull()) return;
    OdSysVarValidator<OdDbObjectId>(name, pDb, value)
        .validateDictionaryEntry(oddbHeaderCheckStoreId(pDb, dictionary, true), nullAllowed);
  }
};
inline DictionaryEntry dictionaryEntry(OdDbHeaderCheckStore dictionary)
{
  return DictionaryEntry{dictionary, false};
}
inline DictionaryEntry dictionaryEntryOrNull(OdDbHeaderCheckStore dictionary)
{
  return DictionaryEntry{dictionary, true};
}

// A colour by index must hold an index 1 to 255: the other indices have
// colour methods of their own, and a word that claims index 0 or one above
// 255 is no colour at all.
struct ColorIndexInRange
{
  void operator()(OdDbDatabase*, const wchar_t* name, const OdCmColor& value) const
  {
    if (value.colorMethod() != OdCmEntityColor::kByACI) return;
    const OdUInt32 index = value.color() & 0xFFFF;
    if (index < 1 || index > 255) refuse(name);
  }
};
inline ColorIndexInRange colorIndexInRange()
{
  return ColorIndexInRange();
}

// CECOLOR: no colour of method None, and an index in range.
struct ColorNotNone
{
  void operator()(OdDbDatabase* pDb, const wchar_t* name, const OdCmColor& value) const
  {
    if (value.colorMethod() == OdCmEntityColor::kNone) refuse(name);
    ColorIndexInRange()(pDb, name, value);
  }
};
inline ColorNotNone colorNotNone()
{
  return ColorNotNone();
}

// CETRANSPARENCY: not the method written "." (3 in the word's top byte).
struct TransparencyNotMethod3
{
  void operator()(OdDbDatabase*, const wchar_t* name, const OdCmTransparency& value) const
  {
    if ((value.serializeOut() >> 24) == 3) refuse(name);
  }
};
inline TransparencyNotMethod3 transparencyNotMethod3()
{
  return TransparencyNotMethod3();
}

// ANNOTATIVEDWG: nothing while the drawing holds annotative objects, else 0
// or 1 read as an unsigned byte.
struct AnnotativeDrawing
{
  void operator()(OdDbDatabase* pDb, const wchar_t* name, OdInt8 value) const
  {
    if (pDb->impl()->m_annotativeObjectCount > 0) refuse(name);
    if (OdUInt8(value) > 1) throw odMakeInvalidSysvarValueError(OdString(name), OdInt32(0), OdInt32(1));
  }
};
inline AnnotativeDrawing annotativeDrawing()
{
  return AnnotativeDrawing();
}

// MLEADERSCALE: 0 or more, and exactly 0 while the current multileader style
// is annotative. A style that does not open, or is of another class, leaves
// the sign rule alone.
struct MLeaderScale
{
  void operator()(OdDbDatabase* pDb, const wchar_t* name, double value) const
  {
    if (!std::isfinite(value) || value < 0.0) refuse(name);
    bool annotative = false;
    double styleScale = 0.0;
    if (oddbMLeaderStyleScale(pDb->getCMLEADERSTYLE(), annotative, styleScale) && annotative &&
        value != 0.0)
      refuse(name);
  }
};
inline MLeaderScale mleaderScale()
{
  return MLeaderScale();
}

// VSADRAFTANGLEHIGH and VSADRAFTANGLELOW: -90 to 90 degrees, with 1e-10 of
// slack at both ends; the error names the limits -90 and 90.
struct DraftAngle
{
  void operator()(OdDbDatabase*, const wchar_t* name, double value) const
  {
    if (!(value >= -90.0000000001 && value <= 90.0000000001))
      throw odMakeInvalidSysvarValueError(OdString(name), -90.0, 90.0);
  }
};
inline DraftAngle draftAngle()
{
  return DraftAngle();
}
}  // namespace HeaderChecks
}  // namespace

// The setters of the table that are the general form and nothing more.
// Each setter makes its variable's name once, on its first call.
#define CX_VARIABLE(NAME, CODE)               \
  static const OdString kName(L## #NAME);     \
  static const OdDbHeaderSetter::Variable kVariable = ODDB_HEADER_SETTER_VARIABLE_NAMED(L## #NAME, NAME, CODE, kName)
#define CX_DEFINE_General(NAME, KIND, CODE, CHECK)                                              \
  void OdDbDatabase::set##NAME(ODDB_SETTER_PARAM_##KIND value)                                  \
  {                                                                                             \
    CX_VARIABLE(NAME, CODE);                                                                    \
    OdDbHeaderSetter::setGeneral<OdDbHeaderSetter::KIND>(this, kVariable, impl()->m_##NAME, value, \
                                                         HeaderChecks::CHECK);                  \
  }
#define CX_DEFINE_Own(NAME, KIND, CODE, CHECK)
#define CX_DEFINE(NAME, KIND, CODE, FORM, CHECK) CX_DEFINE_##FORM(NAME, KIND, CODE, CHECK)
ODDB_HEADER_SETTERS(CX_DEFINE)
#undef CX_DEFINE
#undef CX_DEFINE_Own
#undef CX_DEFINE_General

// TEXTSIZE compares within 1e-10 before it checks, so a value that close to
// the stored one is never refused; a NaN ends the call there as well. After
// the change the current text style takes the height as its last height.
void OdDbDatabase::setTEXTSIZE(double value)
{
  CX_VARIABLE(TEXTSIZE, 10);
  const bool undoing = isUndoing();
  // An infinity would pass both the comparison and the sign rule.
  if (!undoing && std::isinf(value)) HeaderChecks::refuse(kVariable.name);
  double& field = impl()->m_TEXTSIZE;
  const double difference = field - value;
  if (!(difference > 1e-10) && !(difference < -1e-10)) return;
  if (!undoing) HeaderChecks::above(0.0)(this, kVariable.name, value);
  OdDbHeaderSetter::changeGeneral<OdDbHeaderSetter::Double>(this, kVariable, field, value);
  oddbSetTextStyleLastHeight(getTEXTSTYLE(), value);
}

// TEXTSTYLE: after the change the stored text size becomes the new style's
// last height, without a check, notification or undo record of its own.
void OdDbDatabase::setTEXTSTYLE(OdDbObjectId value)
{
  CX_VARIABLE(TEXTSTYLE, 9);
  OdDbHeaderSetter::setGeneral<OdDbHeaderSetter::Id>(this, kVariable, impl()->m_TEXTSTYLE, value,
                                                     HeaderChecks::tableRecord(kTextStyleTable));
  double height = 0.0;
  if (oddbTextStyleLastHeight(getTEXTSTYLE(), height)) impl()->m_TEXTSIZE = height;
}

// CMLEADERSTYLE makes no comparison: every call notifies and records. Then
// MLEADERSCALE follows the new style: 0 for an annotative style, its scale
// otherwise.
void OdDbDatabase::setCMLEADERSTYLE(OdDbObjectId value)
{
  CX_VARIABLE(CMLEADERSTYLE, 138);
  if (!isUndoing()) HeaderChecks::dictionaryEntry(kMLeaderStyleDictionary)(this, kVariable.name, value);
  OdDbHeaderSetter::changeGeneral<OdDbHeaderSetter::Id>(this, kVariable, impl()->m_CMLEADERSTYLE, value);
  bool annotative = false;
  double scale = 0.0;
  if (oddbMLeaderStyleScale(value, annotative, scale)) setMLEADERSCALE(annotative ? 0.0 : scale);
}

#undef CX_VARIABLE

// The compound UCS setters --------------------------------------------------

namespace
{
struct UcsGroup
{
  OdGePoint3d OdDbHeaderVars::*origin;
  OdGePoint3d OdDbHeaderVars::*xAxis;
  OdGePoint3d OdDbHeaderVars::*yAxis;
  OdDbObjectId OdDbHeaderVars::*name;
  OdInt16 OdDbHeaderVars::*orthoView;
  const wchar_t* announced;
  OdInt16 undoCode;
};

const UcsGroup kModelUcs = {&OdDbHeaderVars::m_UCSORG,  &OdDbHeaderVars::m_UCSXDIR,
                            &OdDbHeaderVars::m_UCSYDIR, &OdDbHeaderVars::m_UCSNAME,
                            &OdDbHeaderVars::m_UCSORTHOVIEW, L"UCS", 7};
const UcsGroup kPaperUcs = {&OdDbHeaderVars::m_PUCSORG,  &OdDbHeaderVars::m_PUCSXDIR,
                            &OdDbHeaderVars::m_PUCSYDIR, &OdDbHeaderVars::m_PUCSNAME,
                            &OdDbHeaderVars::m_PUCSORTHOVIEW, L"PUCS", 8};

OdGeVector3d asVector(const OdGePoint3d& point)
{
  return OdGeVector3d(point.x, point.y, point.z);
}

// The five values in one change: compared within tolerance, announced by the
// group's name alone (no variable's own notification) and recorded in one
// undo record; nothing is checked.
bool setUcsGroup(OdDbDatabase* pDb, const UcsGroup& group, const OdGePoint3d& origin,
                 const OdGeVector3d& xAxis, const OdGeVector3d& yAxis, const OdDbObjectId& ucsName,
                 OdInt32 orthoView)
{
  OdDbHeaderVars& vars = *pDb->impl();
  if (origin.isEqualTo(vars.*group.origin) && !(xAxis != asVector(vars.*group.xAxis)) &&
      !(yAxis != asVector(vars.*group.yAxis)) && !(ucsName != vars.*group.name) &&
      orthoView == OdInt32(vars.*group.orthoView))
    return false;
  const OdString name(group.announced);
  OdDbHeaderSetter::EditorEvent event;
  OdDbHeaderSetter::fireWillChange(pDb, name, nullptr, event);
  if (OdDbDwgFiler* pFiler = OdDbHeaderSetter::recordChange(pDb, group.undoCode))
  {
    pFiler->writePoint3d(vars.*group.origin);
    pFiler->writeVector3d(asVector(vars.*group.xAxis));
    pFiler->writeVector3d(asVector(vars.*group.yAxis));
    pFiler->writeHardPointerId(vars.*group.name);
    pFiler->writeInt16(vars.*group.orthoView);
  }
  vars.*group.origin = origin;
  (vars.*group.xAxis).set(xAxis.x, xAxis.y, xAxis.z);
  (vars.*group.yAxis).set(yAxis.x, yAxis.y, yAxis.z);
  vars.*group.name = ucsName;
  vars.*group.orthoView = OdInt16(orthoView);
  OdDbHeaderSetter::fireChanged(pDb, name, nullptr, event);
  return true;
}
}  // namespace

bool OdDbDatabase::setUCS(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis,
                          const OdDbObjectId& ucsName, OdInt32 orthoView)
{
  return setUcsGroup(this, kModelUcs, origin, xAxis, yAxis, ucsName, orthoView);
}

bool OdDbDatabase::setPUCS(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis,
                           const OdDbObjectId& ucsName, OdInt32 orthoView)
{
  return setUcsGroup(this, kPaperUcs, origin, xAxis, yAxis, ucsName, orthoView);
}
