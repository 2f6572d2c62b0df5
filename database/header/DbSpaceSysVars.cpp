// System variables kept once per space (limits, extents, insertion base, UCS)
// read and set for the current space, with CVPORT and ELEVATION.
#include <algorithm>

#include "DbContextSysVars.h"
#include "DbSysVarConverters.h"
#include "DbSysVarOwners.h"
#include "DbSysVarRegistryImpl.h"
#include "DbSysVarSetters.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdArray.h"
#include "OdDbDatabase.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbSymbolTableRecord.h"
#include "OdError.h"
#include "OdResBuf.h"
#include "OdString.h"

namespace
{
CX_DECLARE_HAS_SETTER(INSBASE)
CX_DECLARE_HAS_SETTER(PINSBASE)
CX_DECLARE_HAS_SETTER(LIMMIN)
CX_DECLARE_HAS_SETTER(PLIMMIN)
CX_DECLARE_HAS_SETTER(LIMMAX)
CX_DECLARE_HAS_SETTER(PLIMMAX)
CX_DECLARE_HAS_SETTER(LIMCHECK)
CX_DECLARE_HAS_SETTER(PLIMCHECK)

// Placeholder until viewport table records, layouts and viewport entities
// exist: making a viewport current (the "*Active" record of a handle in model
// space, the viewport of a number in a paper layout) and, in paper space,
// the number of the current viewport.
void makeViewportCurrent(OdDbDatabase*, const OdDbObjectId&)
{
  throw OdError(eNotImplementedYet);
}
OdInt16 paperViewportNumber(const OdDbDatabase*)
{
  throw OdError(eNotImplementedYet);
}
void makePaperViewportCurrent(OdDbDatabase*, OdInt16)
{
  throw OdError(eNotImplementedYet);
}

OdResBufPtr newBuffer()
{
  return OdResBuf::newResBuf(OdResBuf::kRtNone);
}

// The 64-bit handles of the viewport table's records named "*Active" (case
// ignored), ascending; `pCurrentId`, when given, receives the id of the first
// of them in table order.
OdArray<OdUInt64> collectActiveViewportHandles(OdDbDatabase* pDb, OdDbObjectId* pCurrentId)
{
  OdDbSymbolTablePtr pTable =
      oddbSysVarTableId(pDb, kSysVarViewportTable).openObjectOrThrow(kOpenForRead);
  OdArray<OdUInt64> handles;
  OdDbObjectId firstId;
  for (OdDbSymbolTableIteratorPtr it = pTable->newIterator(true, true); !it->done(); it->step())
  {
    OdDbSymbolTableRecordPtr pRecord = it->getRecordId().openObjectOrThrow(kOpenForRead);
    if (pRecord->name().iCompare(OdString(L"*Active")) != 0) continue;
    if (firstId.isNull()) firstId = pRecord->objectId();
    handles.append(OdUInt64(pRecord->objectId().getHandle()));
  }
  if (pCurrentId && !firstId.isNull()) *pCurrentId = firstId;
  std::sort(handles.begin(), handles.end());
  return handles;
}

OdResBufPtr getCVPORT(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  OdDbDatabase* pWritable = const_cast<OdDbDatabase*>(pDb);
  OdInt16 number = -1;
  bool found = false;
  if (pDb->getTILEMODE() && !oddbSysVarTableId(pDb, kSysVarViewportTable).isNull())
  {
    OdDbObjectId currentId;
    const OdArray<OdUInt64> handles = collectActiveViewportHandles(pWritable, &currentId);
    const OdUInt64 current = OdUInt64(currentId.getHandle());
    for (unsigned i = 0; i < handles.size() && !found; ++i)
    {
      if (handles[i] != current) continue;
      number = OdInt16(i + 2);
      found = true;
    }
  }
  if (!found) number = paperViewportNumber(pDb);
  OdResBufPtr pRb = newBuffer();
  oddbSetResBufInt16(number, pRb.get());
  return pRb;
}

void setCVPORT(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  if (!pDb) return;
  const OdInt16 value = pValue->getInt16();
  if (value == getCVPORT(pDb)->getInt16()) return;
  const OdString name(L"CVPORT");
  oddbSysVarWillChange(pDb, name);
  if (pDb->getTILEMODE())
  {
    if (value < 2) throw OdError(eInvalidInput);
    const OdArray<OdUInt64> handles = collectActiveViewportHandles(pDb, nullptr);
    if (unsigned(value - 2) >= handles.size()) throw OdError(eInvalidIndex);
    makeViewportCurrent(pDb, pDb->idFromHandle(OdDbHandle(handles[unsigned(value - 2)]), false));
  }
  else
  {
    makePaperViewportCurrent(pDb, value);
  }
  oddbSysVarChanged(pDb, name);
}

// Model space is current while TILEMODE is on, and in paper space while a
// model-space viewport (CVPORT 2 or more) is current.
bool modelSpaceIsCurrent(const OdDbDatabase* pDb)
{
  return pDb->getTILEMODE() || getCVPORT(pDb)->getInt16() >= 2;
}

// ---- two-space getters

#define CX_SPACE_GETTER(NAME, HELPER)            \
  OdResBufPtr get##NAME(const OdDbDatabase* pDb) \
  {                                              \
    if (!pDb) return OdResBufPtr();              \
    OdResBufPtr pRb = newBuffer();               \
    if (modelSpaceIsCurrent(pDb))                \
      HELPER(pDb->get##NAME(), pRb.get());       \
    else                                         \
      HELPER(pDb->getP##NAME(), pRb.get());      \
    return pRb;                                  \
  }

void setVector3d(const OdGeVector3d& value, OdResBuf* pRb)
{
  oddbSetResBufPoint3d(OdGePoint3d(value.x, value.y, value.z), pRb);
}
void setFlag16(bool value, OdResBuf* pRb)
{
  oddbSetResBufInt16(value ? 1 : 0, pRb);
}

CX_SPACE_GETTER(EXTMIN, oddbSetResBufPoint3d)
CX_SPACE_GETTER(EXTMAX, oddbSetResBufPoint3d)
CX_SPACE_GETTER(INSBASE, oddbSetResBufPoint3d)
CX_SPACE_GETTER(LIMMIN, oddbSetResBufPoint2d)
CX_SPACE_GETTER(LIMMAX, oddbSetResBufPoint2d)
CX_SPACE_GETTER(LIMCHECK, setFlag16)
CX_SPACE_GETTER(UCSORG, oddbSetResBufPoint3d)
CX_SPACE_GETTER(UCSXDIR, setVector3d)
CX_SPACE_GETTER(UCSYDIR, setVector3d)
#undef CX_SPACE_GETTER

// ---- two-space setters: no range; the database setters of the space store.

OdGePoint2d point2dOf(const OdGePoint3d& point)
{
  return OdGePoint2d(point.x, point.y);
}

// NAME and its paper-space twin PNAME: the value read from the buffer (VALUE,
// of pValue) ends the call when SAME (of value and pDb) finds it held by the
// current space already; otherwise the change is announced as NAME and stored
// by the setter of the current space.
#define CX_TWO_SPACE_SETTER(NAME, VALUE, SAME)               \
  void set##NAME(OdDbDatabase* pDb, const OdResBuf* pValue) \
  {                                                         \
    if (!pDb) return;                                       \
    const auto value = VALUE;                               \
    if (SAME) return;                                       \
    const OdString name(L## #NAME);                         \
    oddbSysVarWillChange(pDb, name);                        \
    if (modelSpaceIsCurrent(pDb))                           \
      CX_CALL_SETTER(NAME, pDb, value);                     \
    else                                                    \
      CX_CALL_SETTER(P##NAME, pDb, value);                  \
    oddbSysVarChanged(pDb, name);                           \
  }

CX_TWO_SPACE_SETTER(INSBASE, pValue->getPoint3d(), value.isEqualTo(getINSBASE(pDb)->getPoint3d()))
CX_TWO_SPACE_SETTER(LIMMIN, point2dOf(pValue->getPoint3d()),
                    value.isEqualTo(point2dOf(getLIMMIN(pDb)->getPoint3d())))
CX_TWO_SPACE_SETTER(LIMMAX, point2dOf(pValue->getPoint3d()),
                    value.isEqualTo(point2dOf(getLIMMAX(pDb)->getPoint3d())))
CX_TWO_SPACE_SETTER(LIMCHECK, (pValue->getInt8() & 0xFF) != 0, value == (getLIMCHECK(pDb)->getInt16() != 0))
#undef CX_TWO_SPACE_SETTER

// ---- UCSNAME and WORLDUCS

const wchar_t* const kOrthoViewNames[] = {L"*TOP*",  L"*BOTTOM*", L"*FRONT*",
                                          L"*BACK*", L"*LEFT*",   L"*RIGHT*"};

// The orthographic code 1 to 6 (5003), else the UCS record id (330).
OdResBufPtr ucsNameResBuf(OdInt16 orthoView, const OdDbObjectId& ucsId)
{
  OdResBufPtr pRb = newBuffer();
  if (orthoView >= 1 && orthoView <= 6)
    oddbSetResBufInt16(orthoView, pRb.get());
  else
    oddbSetResBufObjectId(ucsId, pRb.get());
  return pRb;
}

OdResBufPtr getUCSNAME(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  if (modelSpaceIsCurrent(pDb))
    return ucsNameResBuf(OdInt16(pDb->getUCSORTHOVIEW()), pDb->getUCSNAME());
  return ucsNameResBuf(OdInt16(pDb->getPUCSORTHOVIEW()), pDb->getPUCSNAME());
}

// Towards the name only: a record id gives the record's name, a code its
// view name ("*TOP*" ...), any other code an empty text.
void convertUCSNAME(OdDbDatabase* pDb, OdResBuf* pValue, OdInt32 direction)
{
  if (direction == 1) return;
  if (pValue->restype() == 330)
  {
    oddbSysVarConvertRecordId(oddbSysVarTableId(pDb, kSysVarUcsTable), pValue, direction, nullptr);
    return;
  }
  const OdInt16 code = pValue->getInt16();
  pValue->setRestype(OdResBuf::kRtString);
  pValue->setString(code >= 1 && code <= 6 ? OdString(kOrthoViewNames[code - 1]) : OdString());
}

// 1 when the UCS is the world system within the default tolerance.
OdResBufPtr worldUcsResBuf(const OdGePoint3d& origin, const OdGeVector3d& xAxis,
                           const OdGeVector3d& yAxis)
{
  const bool world = origin.isEqualTo(OdGePoint3d::kOrigin) &&
                     xAxis.isEqualTo(OdGeVector3d::kXAxis) && yAxis.isEqualTo(OdGeVector3d::kYAxis);
  OdResBufPtr pRb = newBuffer();
  oddbSetResBufInt16(world ? 1 : 0, pRb.get());
  return pRb;
}

OdResBufPtr getWORLDUCS(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  if (modelSpaceIsCurrent(pDb))
    return worldUcsResBuf(pDb->getUCSORG(), pDb->getUCSXDIR(), pDb->getUCSYDIR());
  return worldUcsResBuf(pDb->getPUCSORG(), pDb->getPUCSXDIR(), pDb->getPUCSYDIR());
}

// ---- ELEVATION, kept by the current viewport object

OdResBufPtr getELEVATION(const OdDbDatabase* pDb)
{
  if (!pDb) return OdResBufPtr();
  oddbOpenActiveViewport(pDb);
  // Placeholder until the elevation is read through the viewport's view.
  throw OdError(eNotImplementedYet);
}

void setELEVATION(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  if (!pDb) return;
  const double value = pValue->getDouble();
  if (value == getELEVATION(pDb)->getDouble()) return;
  const OdString name(L"ELEVATION");
  oddbSysVarWillChange(pDb, name);
  oddbOpenActiveViewport(pDb);
  oddbSysVarChanged(pDb, name);
}

const OdContextSysVarRow kRows[] = {
    {L"CVPORT", &getCVPORT, &setCVPORT, nullptr},
    {L"ELEVATION", &getELEVATION, &setELEVATION, nullptr},
    {L"EXTMAX", &getEXTMAX, nullptr, nullptr},
    {L"EXTMIN", &getEXTMIN, nullptr, nullptr},
    {L"INSBASE", &getINSBASE, &setINSBASE, nullptr},
    {L"LIMCHECK", &getLIMCHECK, &setLIMCHECK, nullptr},
    {L"LIMMAX", &getLIMMAX, &setLIMMAX, nullptr},
    {L"LIMMIN", &getLIMMIN, &setLIMMIN, nullptr},
    {L"UCSNAME", &getUCSNAME, nullptr, &convertUCSNAME},
    {L"UCSORG", &getUCSORG, nullptr, nullptr},
    {L"UCSXDIR", &getUCSXDIR, nullptr, nullptr},
    {L"UCSYDIR", &getUCSYDIR, nullptr, nullptr},
    {L"WORLDUCS", &getWORLDUCS, nullptr, nullptr},
};
}  // namespace

void oddbRegisterSpaceSysVars()
{
  oddbRegisterContextRows(kRows, int(sizeof(kRows) / sizeof(kRows[0])));
}
