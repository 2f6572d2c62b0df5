// The dimension variables' setters as one list, with the value kinds and
// checks they use; the setters and their undo replay are made from it.
#ifndef OD_DBDIMVARSETTERTABLE_H
#define OD_DBDIMVARSETTERTABLE_H

#include <cmath>

#include "DbHeaderSetterProtocol.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDwgFiler.h"
#include "OdError_InvalidSysvarValue.h"
#include "OdSysVarValidator.h"

namespace OdDbDimSetter
{
// Value kinds beyond the protocol's own: unsigned integers of 8 and 16 bits
// (written to undo records in their signed form of the same width), and
// lineweights, compared and kept in 32 bits but recorded in one byte.
struct UInt8
{
  typedef OdUInt8 Param;
  static bool same(OdUInt8 field, OdUInt8 value) { return field == value; }
  static void write(OdDbDwgFiler* pFiler, OdUInt8 field) { pFiler->writeInt8(OdInt8(field)); }
  static OdUInt8 read(OdDbDwgFiler* pFiler) { return OdUInt8(pFiler->readInt8()); }
  static void store(OdUInt8& field, OdUInt8 value) { field = value; }
};

struct UInt16
{
  typedef OdUInt16 Param;
  static bool same(OdUInt16 field, OdUInt16 value) { return field == value; }
  static void write(OdDbDwgFiler* pFiler, OdUInt16 field) { pFiler->writeInt16(OdInt16(field)); }
  static OdUInt16 read(OdDbDwgFiler* pFiler) { return OdUInt16(pFiler->readInt16()); }
  static void store(OdUInt16& field, OdUInt16 value) { field = value; }
};

// The 27 lineweights the setters take give 27 different bytes: -3 to -1 as
// 253 to 255, the standard weights 0 to 211 as themselves.
struct LineWeight
{
  typedef OdInt32 Param;
  static bool same(OdInt32 field, OdInt32 value) { return field == value; }
  static void write(OdDbDwgFiler* pFiler, OdInt32 field) { pFiler->writeInt8(OdInt8(field & 0xFF)); }
  static OdInt32 read(OdDbDwgFiler* pFiler)
  {
    const OdUInt8 byte = OdUInt8(pFiler->readInt8());
    return byte >= 253 ? OdInt32(byte) - 256 : OdInt32(byte);
  }
  static void store(OdInt32& field, OdInt32 value) { field = value; }
};

using OdDbHeaderSetter::Bool;
using OdDbHeaderSetter::Color;
using OdDbHeaderSetter::Double;
using OdDbHeaderSetter::Id;
using OdDbHeaderSetter::Int16;
using OdDbHeaderSetter::NoCheck;
using OdDbHeaderSetter::String;

// The checks. Each is called with the database, the variable's lower-case
// name and the new value, and throws OdError_InvalidSysvarValue to refuse it.

// lo..hi of a signed 16-bit value; the error carries both limits.
struct Range16
{
  OdInt16 lower, upper;
  void operator()(OdDbDatabase* pDb, const wchar_t* name, OdInt16 value) const
  {
    OdSysVarValidator<OdInt16>(name, pDb, value).validateRange(lower, upper);
  }
};

// 0..upper of an unsigned value, so that a negative value given to the setter
// fails like a too large one; the error carries the limits 0 and upper.
struct UnsignedMax
{
  unsigned upper;
  template <class T>
  void operator()(OdDbDatabase*, const wchar_t* name, T value) const
  {
    if (unsigned(value) > upper) throw odMakeInvalidSysvarValueError(OdString(name), OdInt32(0), OdInt32(upper));
  }
};

// lower..upper of a double, refusing NaN and infinities; the error carries
// the limits as reals. The test bounds may lie a little outside the limits
// the error names.
struct RealRange
{
  double testLower, testUpper, lower, upper;
  void operator()(OdDbDatabase*, const wchar_t* name, double value) const
  {
    if (!std::isfinite(value) || value < testLower || value > testUpper)
      throw odMakeInvalidSysvarValueError(OdString(name), lower, upper);
  }
};
inline RealRange realRange(double lower, double upper)
{
  return RealRange{lower, upper, lower, upper};
}

// A finite double not below 0, or (strict) above 0; the error has no limits.
struct NotNegative
{
  bool strict;
  void operator()(OdDbDatabase*, const wchar_t* name, double value) const
  {
    if (!std::isfinite(value) || value < 0.0 || (strict && value == 0.0))
      throw odMakeInvalidSysvarValueError(OdString(name));
  }
};

// A lineweight: the 24 standard weights, by layer, by block or by default.
struct LineWeightCheck
{
  void operator()(OdDbDatabase* pDb, const wchar_t* name, OdInt32 value) const
  {
    OdSysVarValidator<OdInt32>(name, pDb, value).validateLineWeight(false);
  }
};

// The null id or a record of one of the database's tables.
struct RecordOf
{
  OdDbObjectId OdDbHeaderVars::*table;
  void operator()(OdDbDatabase* pDb, const wchar_t* name, const OdDbObjectId& value) const
  {
    if (value.isNull()) return;
    const OdDbHeaderVars& vars = *pDb->impl();
    OdSysVarValidator<OdDbObjectId>(name, pDb, value).validateTableRecord(vars.*table, true);
  }
};

// A colour by index holds an index from 1 to 255: the other indices have
// colour methods of their own.
struct ColorIndexInRange
{
  void operator()(OdDbDatabase*, const wchar_t* name, const OdCmColor& value) const
  {
    if (value.colorMethod() != OdCmEntityColor::kByACI) return;
    const OdUInt32 index = value.color() & 0xFFFF;
    if (index < 1 || index > 255) throw odMakeInvalidSysvarValueError(OdString(name));
  }
};

const double kLargest = 1.7976931348623157e308;
const Range16 kDec{0, 8};
const UnsignedMax kZeroSuppression{15};
const NotNegative kNotNegative{false};
const NotNegative kPositive{true};
const RecordOf kBlock{&OdDbHeaderVars::m_blockTableId};
const RecordOf kTextStyle{&OdDbHeaderVars::m_textStyleTableId};
const RecordOf kLinetype{&OdDbHeaderVars::m_linetypeTableId};
}  // namespace OdDbDimSetter

// X(NAME, field, Kind, Param, undo code, check): the variable's name, its
// field in OdDimensionInfo, its value kind and parameter type, its undo code
// and its check.
#define CX_DIM_SETTERS(X)                                                            \
  X(DIMADEC, dimadec, Int16, OdInt16, 333, kDec)                                     \
  X(DIMALT, dimalt, Bool, bool, 334, NoCheck())                                      \
  X(DIMALTD, dimaltd, UInt16, OdUInt16, 335, UnsignedMax{8})                         \
  X(DIMALTF, dimaltf, Double, double, 336, realRange(2.2250738585072014e-308, kLargest)) \
  X(DIMALTRND, dimaltrnd, Double, double, 337, realRange(0.0, kLargest))             \
  X(DIMALTTD, dimalttd, Int16, OdInt16, 338, kDec)                                   \
  X(DIMALTTZ, dimalttz, UInt8, OdUInt8, 339, kZeroSuppression)                       \
  X(DIMALTU, dimaltu, Int16, OdInt16, 340, (Range16{1, 8}))                          \
  X(DIMALTZ, dimaltz, UInt8, OdUInt8, 341, kZeroSuppression)                         \
  X(DIMAPOST, dimapost, String, const OdString&, 342, NoCheck())                     \
  X(DIMASZ, dimasz, Double, double, 343, realRange(0.0, kLargest))                   \
  X(DIMATFIT, dimatfit, Int16, OdInt16, 344, (Range16{0, 3}))                        \
  X(DIMAUNIT, dimaunit, Int16, OdInt16, 345, (Range16{0, 4}))                        \
  X(DIMAZIN, dimazin, Int16, OdInt16, 346, (Range16{0, 3}))                          \
  X(DIMBLK, dimblk, Id, OdDbObjectId, 347, kBlock)                                   \
  X(DIMBLK1, dimblk1, Id, OdDbObjectId, 348, kBlock)                                 \
  X(DIMBLK2, dimblk2, Id, OdDbObjectId, 349, kBlock)                                 \
  X(DIMCEN, dimcen, Double, double, 350, NoCheck())                                  \
  X(DIMCLRD, dimclrd, Color, const OdCmColor&, 351, ColorIndexInRange())             \
  X(DIMCLRE, dimclre, Color, const OdCmColor&, 352, ColorIndexInRange())             \
  X(DIMCLRT, dimclrt, Color, const OdCmColor&, 353, ColorIndexInRange())             \
  X(DIMDEC, dimdec, Int16, OdInt16, 354, kDec)                                       \
  X(DIMDLE, dimdle, Double, double, 355, realRange(0.0, kLargest))                   \
  X(DIMDLI, dimdli, Double, double, 356, kNotNegative)                               \
  X(DIMDSEP, dimdsep, Int16, OdInt16, 357, NoCheck())                                \
  X(DIMEXE, dimexe, Double, double, 358, kNotNegative)                               \
  X(DIMEXO, dimexo, Double, double, 359, kNotNegative)                               \
  X(DIMFRAC, dimfrac, Int16, OdInt16, 360, (Range16{0, 2}))                          \
  X(DIMGAP, dimgap, Double, double, 361, NoCheck())                                  \
  X(DIMJUST, dimjust, UInt16, OdUInt16, 362, UnsignedMax{4})                         \
  X(DIMLDRBLK, dimldrblk, Id, OdDbObjectId, 363, kBlock)                             \
  X(DIMLFAC, dimlfac, Double, double, 364, NoCheck())                                \
  X(DIMLIM, dimlim, Bool, bool, 365, NoCheck())                                      \
  X(DIMLUNIT, dimlunit, Int16, OdInt16, 366, (Range16{1, 6}))                        \
  X(DIMLWD, dimlwd, LineWeight, OdInt32, 367, LineWeightCheck())                     \
  X(DIMLWE, dimlwe, LineWeight, OdInt32, 368, LineWeightCheck())                     \
  X(DIMPOST, dimpost, String, const OdString&, 369, NoCheck())                       \
  X(DIMRND, dimrnd, Double, double, 370, kNotNegative)                               \
  X(DIMSAH, dimsah, Bool, bool, 371, NoCheck())                                      \
  X(DIMSCALE, dimscale, Double, double, 372, kNotNegative)                           \
  X(DIMSD1, dimsd1, Bool, bool, 373, NoCheck())                                      \
  X(DIMSD2, dimsd2, Bool, bool, 374, NoCheck())                                      \
  X(DIMSE1, dimse1, Bool, bool, 375, NoCheck())                                      \
  X(DIMSE2, dimse2, Bool, bool, 376, NoCheck())                                      \
  X(DIMSOXD, dimsoxd, Bool, bool, 377, NoCheck())                                    \
  X(DIMTAD, dimtad, Int16, OdInt16, 378, (Range16{0, 4}))                            \
  X(DIMTDEC, dimtdec, Int16, OdInt16, 379, kDec)                                     \
  X(DIMTFAC, dimtfac, Double, double, 380, kPositive)                                \
  X(DIMTIH, dimtih, Bool, bool, 381, NoCheck())                                      \
  X(DIMTIX, dimtix, Bool, bool, 382, NoCheck())                                      \
  X(DIMTM, dimtm, Double, double, 383, NoCheck())                                    \
  X(DIMTMOVE, dimtmove, Int16, OdInt16, 384, (Range16{0, 2}))                        \
  X(DIMTOFL, dimtofl, Bool, bool, 385, NoCheck())                                    \
  X(DIMTOH, dimtoh, Bool, bool, 386, NoCheck())                                      \
  X(DIMTOL, dimtol, Bool, bool, 387, NoCheck())                                      \
  X(DIMTOLJ, dimtolj, UInt8, OdUInt8, 388, UnsignedMax{2})                           \
  X(DIMTP, dimtp, Double, double, 389, NoCheck())                                    \
  X(DIMTSZ, dimtsz, Double, double, 390, kNotNegative)                               \
  X(DIMTVP, dimtvp, Double, double, 391, NoCheck())                                  \
  X(DIMTXSTY, dimtxsty, Id, OdDbObjectId, 392, kTextStyle)                           \
  X(DIMTXT, dimtxt, Double, double, 393, kPositive)                                  \
  X(DIMTZIN, dimtzin, UInt8, OdUInt8, 394, kZeroSuppression)                         \
  X(DIMUPT, dimupt, Bool, bool, 395, NoCheck())                                      \
  X(DIMZIN, dimzin, UInt8, OdUInt8, 396, kZeroSuppression)                           \
  X(DIMFXL, dimfxl, Double, double, 397, NoCheck())                                  \
  X(DIMFXLON, dimfxlon, Bool, bool, 398, NoCheck())                                  \
  X(DIMJOGANG, dimjogang, Double, double, 399,                                       \
    (RealRange{0.08726646249971648, 1.5707963268948966, 0.08726646259971647, 1.5707963267948966})) \
  X(DIMTFILL, dimtfill, Int16, OdInt16, 400, (Range16{0, 2}))                        \
  X(DIMTFILLCLR, dimtfillclr, Color, const OdCmColor&, 401, ColorIndexInRange())     \
  X(DIMARCSYM, dimarcsym, Int16, OdInt16, 402, (Range16{0, 2}))                      \
  X(DIMLTYPE, dimltype, Id, OdDbObjectId, 403, kLinetype)                            \
  X(DIMLTEX1, dimltex1, Id, OdDbObjectId, 404, kLinetype)                            \
  X(DIMLTEX2, dimltex2, Id, OdDbObjectId, 405, kLinetype)                            \
  X(DIMTXTDIRECTION, dimtxtdirection, Bool, bool, 406, NoCheck())                    \
  X(DIMMZF, dimmzf, Double, double, 407, NoCheck())                                  \
  X(DIMMZS, dimmzs, String, const OdString&, 408, NoCheck())                         \
  X(DIMALTMZF, dimaltmzf, Double, double, 409, NoCheck())                            \
  X(DIMALTMZS, dimaltmzs, String, const OdString&, 410, NoCheck())

#endif  // OD_DBDIMVARSETTERTABLE_H
