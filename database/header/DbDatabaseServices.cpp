// Small operations of the database on its header values: raw stores, the
// orthographic UCS origins and the partial-open state.
#include "Ge/OdGeVector3d.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDatabaseReactor.h"
#include "OdError.h"

namespace
{
typedef void (OdDbDatabaseReactor::*VarNotification)(const OdDbDatabase*);

// A point variable of the header with its name and its own reactor pair.
struct PointVar
{
  const wchar_t* name;
  OdGePoint3d OdDbHeaderVars::*field;
  VarNotification willChange;
  VarNotification changed;
};

#define CX_POINT_VAR(NAME)                                                                      \
  {                                                                                             \
    L## #NAME, &OdDbHeaderVars::m_##NAME, &OdDbDatabaseReactor::headerSysVar##NAME##WillChange, \
        &OdDbDatabaseReactor::headerSysVar##NAME##Changed                                       \
  }

const PointVar kPUCSORGTOP = CX_POINT_VAR(PUCSORGTOP);
const PointVar kPUCSORGBOTTOM = CX_POINT_VAR(PUCSORGBOTTOM);
const PointVar kPUCSORGLEFT = CX_POINT_VAR(PUCSORGLEFT);
const PointVar kPUCSORGRIGHT = CX_POINT_VAR(PUCSORGRIGHT);
const PointVar kPUCSORGFRONT = CX_POINT_VAR(PUCSORGFRONT);
const PointVar kPUCSORGBACK = CX_POINT_VAR(PUCSORGBACK);
const PointVar kUCSORGTOP = CX_POINT_VAR(UCSORGTOP);
const PointVar kUCSORGBOTTOM = CX_POINT_VAR(UCSORGBOTTOM);
const PointVar kUCSORGLEFT = CX_POINT_VAR(UCSORGLEFT);
const PointVar kUCSORGRIGHT = CX_POINT_VAR(UCSORGRIGHT);
const PointVar kUCSORGFRONT = CX_POINT_VAR(UCSORGFRONT);
const PointVar kUCSORGBACK = CX_POINT_VAR(UCSORGBACK);

#undef CX_POINT_VAR

bool isLive(const OdArray<OdDbDatabaseReactorPtr>& reactors, const OdDbDatabaseReactor* pReactor)
{
  for (unsigned i = 0; i < reactors.size(); ++i)
    if (reactors[i].get() == pReactor) return true;
  return false;
}

// Calls fn on each reactor of the list as it stands now, skipping those that
// an earlier call removed; reactors added meanwhile hear from the next walk.
template <class Fn>
void walkReactors(const OdDbDatabaseImpl* pImpl, Fn fn)
{
  const OdArray<OdDbDatabaseReactorPtr> snapshot = pImpl->m_reactors;
  for (unsigned i = 0; i < snapshot.size(); ++i)
  {
    OdDbDatabaseReactor* pReactor = snapshot[i].get();
    if (pReactor && isLive(pImpl->m_reactors, pReactor)) fn(pReactor);
  }
}

OdGePoint3d getPoint(const OdDbDatabase* pDb, const PointVar& var)
{
  const OdDbHeaderVars& vars = *pDb->impl();
  return vars.*var.field;
}

// The setter protocol of a header variable that takes any point. The undo
// record of the old value waits for the database's undo filer, and the editor
// reactors for the event object.
void setPoint(OdDbDatabase* pDb, const PointVar& var, const OdGePoint3d& value)
{
  OdDbDatabaseImpl* pImpl = pDb->impl();
  OdDbHeaderVars& vars = *pImpl;
  if (value.isEqualTo(vars.*var.field)) return;
  const OdString name(var.name);
  pImpl->fireHeaderSysVarWillChange(pDb, name);
  walkReactors(pImpl, [&](OdDbDatabaseReactor* pReactor) { (pReactor->*var.willChange)(pDb); });
  OdDbObject::checkWriteAndRecordUndo(pDb, false, true);
  vars.*var.field = value;
  pImpl->fireHeaderSysVarChanged(pDb, name);
  walkReactors(pImpl, [&](OdDbDatabaseReactor* pReactor) { (pReactor->*var.changed)(pDb); });
}

}  // namespace

void OdDbDatabaseImpl::fireHeaderSysVarWillChange(const OdDbDatabase* pDb,
                                                  const OdString& name) const
{
  walkReactors(this,
               [&](OdDbDatabaseReactor* pReactor) { pReactor->headerSysVarWillChange(pDb, name); });
}

void OdDbDatabaseImpl::fireHeaderSysVarChanged(const OdDbDatabase* pDb, const OdString& name) const
{
  walkReactors(this,
               [&](OdDbDatabaseReactor* pReactor) { pReactor->headerSysVarChanged(pDb, name); });
}

// Raw stores ------------------------------------------------------------------

void OdDbDatabase::setDWGCODEPAGERaw(OdInt32 codePage)
{
  impl()->m_DWGCODEPAGE = codePage;
}

void OdDbDatabase::setTDUCREATERaw(const OdJulianDateTime& date)
{
  impl()->m_TDUCREATE = date;
}

void OdDbDatabase::setTDUUPDATERaw(const OdJulianDateTime& date)
{
  impl()->m_TDUUPDATE = date;
}

void OdDbDatabase::setTDINDWGRaw(const OdJulianDateTime& duration)
{
  impl()->m_TDINDWG = duration;
}

void OdDbDatabase::setTDUSRTIMERRaw(const OdJulianDateTime& duration)
{
  impl()->m_TDUSRTIMER = duration;
}

void OdDbDatabase::setPSTYLEMODERaw(OdInt32 mode)
{
  impl()->m_PSTYLEMODE = mode != 0;
}

void OdDbDatabase::setUCSORGRaw(const OdGePoint3d& origin)
{
  impl()->m_UCSORG = origin;
}

void OdDbDatabase::setUCSXDIRRaw(const OdGeVector3d& xDir)
{
  impl()->m_UCSXDIR.set(xDir.x, xDir.y, xDir.z);
}

void OdDbDatabase::setUCSYDIRRaw(const OdGeVector3d& yDir)
{
  impl()->m_UCSYDIR.set(yDir.x, yDir.y, yDir.z);
}

void OdDbDatabase::setPUCSORGRaw(const OdGePoint3d& origin)
{
  impl()->m_PUCSORG = origin;
}

void OdDbDatabase::setPUCSXDIRRaw(const OdGeVector3d& xDir)
{
  impl()->m_PUCSXDIR.set(xDir.x, xDir.y, xDir.z);
}

void OdDbDatabase::setPUCSYDIRRaw(const OdGeVector3d& yDir)
{
  impl()->m_PUCSYDIR.set(yDir.x, yDir.y, yDir.z);
}

// Orthographic UCS origins ------------------------------------------------------

#define CX_POINT_ACCESSORS(NAME)                   \
  OdGePoint3d OdDbDatabase::get##NAME() const      \
  {                                                \
    return getPoint(this, k##NAME);                \
  }                                                \
  void OdDbDatabase::set##NAME(OdGePoint3d origin) \
  {                                                \
    setPoint(this, k##NAME, origin);               \
  }

CX_POINT_ACCESSORS(PUCSORGTOP)
CX_POINT_ACCESSORS(PUCSORGBOTTOM)
CX_POINT_ACCESSORS(PUCSORGLEFT)
CX_POINT_ACCESSORS(PUCSORGRIGHT)
CX_POINT_ACCESSORS(PUCSORGFRONT)
CX_POINT_ACCESSORS(PUCSORGBACK)
CX_POINT_ACCESSORS(UCSORGTOP)
CX_POINT_ACCESSORS(UCSORGBOTTOM)
CX_POINT_ACCESSORS(UCSORGLEFT)
CX_POINT_ACCESSORS(UCSORGRIGHT)
CX_POINT_ACCESSORS(UCSORGFRONT)
CX_POINT_ACCESSORS(UCSORGBACK)

#undef CX_POINT_ACCESSORS

// Views 1 top, 2 bottom, 3 front, 4 back, 5 left, 6 right. The virtual getters
// and setters do the rest, so a derived database sees the same calls as from
// outside.
OdGePoint3d OdDbDatabase::worldUcsBaseOrigin(OdInt32 view) const
{
  switch (view)
  {
    case 1:
      return getUCSORGTOP();
    case 2:
      return getUCSORGBOTTOM();
    case 3:
      return getUCSORGFRONT();
    case 4:
      return getUCSORGBACK();
    case 5:
      return getUCSORGLEFT();
    case 6:
      return getUCSORGRIGHT();
    default:
      throw OdError(eInvalidInput);
  }
}

void OdDbDatabase::setWorldUcsBaseOrigin(const OdGePoint3d& origin, OdInt32 view)
{
  switch (view)
  {
    case 1:
      setUCSORGTOP(origin);
      break;
    case 2:
      setUCSORGBOTTOM(origin);
      break;
    case 3:
      setUCSORGFRONT(origin);
      break;
    case 4:
      setUCSORGBACK(origin);
      break;
    case 5:
      setUCSORGLEFT(origin);
      break;
    case 6:
      setUCSORGRIGHT(origin);
      break;
    default:
      throw OdError(eInvalidInput);
  }
}

OdGePoint3d OdDbDatabase::paperUcsBaseOrigin(OdInt32 view) const
{
  switch (view)
  {
    case 1:
      return getPUCSORGTOP();
    case 2:
      return getPUCSORGBOTTOM();
    case 3:
      return getPUCSORGFRONT();
    case 4:
      return getPUCSORGBACK();
    case 5:
      return getPUCSORGLEFT();
    case 6:
      return getPUCSORGRIGHT();
    default:
      throw OdError(eInvalidInput);
  }
}

void OdDbDatabase::setPaperUcsBaseOrigin(const OdGePoint3d& origin, OdInt32 view)
{
  switch (view)
  {
    case 1:
      setPUCSORGTOP(origin);
      break;
    case 2:
      setPUCSORGBOTTOM(origin);
      break;
    case 3:
      setPUCSORGFRONT(origin);
      break;
    case 4:
      setPUCSORGBACK(origin);
      break;
    case 5:
      setPUCSORGLEFT(origin);
      break;
    case 6:
      setPUCSORGRIGHT(origin);
      break;
    default:
      throw OdError(eInvalidInput);
  }
}

// The record's partial-load flag is set exactly while a file loader is
// attached and serves objects on demand.
bool OdDbDatabase::isPartiallyOpened() const
{
  return impl()->m_bPartialLoad;
}
