// Small operations of the database on its header values: raw stores, the
// orthographic UCS origins by view and the partial-open state.
#include "Ge/OdGeVector3d.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdError.h"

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
