// The units formatter of a drawing database, the colour texts and the default texts of system variable values.
#include "OdDbUnitsFormatterImpl.h"

#include "DbColorSysVars.h"
#include "Ge/OdGeMatrix3d.h"
#include "OdCmColor.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdResBuf.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbUnitsFormatter, OdDbBaseUnitsFormatter)
ODRX_CONS_DEFINE_MEMBERS(OdDbUnitsFormatterImpl, OdDbUnitsFormatter, OdDbUnitsFormatterImpl)

namespace
{
// The user coordinate system of the database as a matrix from user to world
// coordinates.
OdGeMatrix3d ucsMatrix(const OdDbDatabase* pDb)
{
  const OdGeVector3d xAxis = pDb->getUCSXDIR();
  const OdGeVector3d yAxis = pDb->getUCSYDIR();
  OdGeMatrix3d matrix;
  matrix.setCoordSystem(pDb->getUCSORG(), xAxis, yAxis, xAxis.crossProduct(yAxis));
  return matrix;
}

OdString linearWithDrawingUnits(const OdDbDatabase* pDb, double value)
{
  return OdUnitsFormatter::formatLinear(pDb->getLUNITS(), pDb->getLUPREC(), 0, pDb->getUNITMODE(),
                                        nullptr, value, nullptr);
}

OdString angleWithDrawingUnits(const OdDbDatabase* pDb, double angle)
{
  return OdUnitsFormatter::formatAngle(pDb->getAUNITS(), pDb->getAUPREC(), 1, pDb->getUNITMODE(),
                                       nullptr, angle);
}
}  // namespace

OdString OdDbUnitsFormatterImpl::colorToText(const OdCmColor& color)
{
  return oddbFormatColor(color);
}

OdCmColor OdDbUnitsFormatterImpl::textToColor(const OdString& text)
{
  return oddbUnformatColor(text);
}

OdString OdDbUnitsFormatterImpl::distanceToText(double value)
{
  if (!m_pDatabase) return formatLinear(kDecimal, 4, 0, 0, nullptr, value, nullptr);
  return formatLinear(m_pDatabase->getLUNITS(), m_pDatabase->getLUPREC(), m_pDatabase->getDIMZIN(),
                      m_pDatabase->getUNITMODE(), nullptr, value, nullptr);
}

double OdDbUnitsFormatterImpl::textToDistance(const OdString& text)
{
  return unformatLinear(text);
}

OdString OdDbUnitsFormatterImpl::angleToText(double angle)
{
  if (!m_pDatabase) return formatAngle(kDegrees, 0, 0, 0, nullptr, angle);
  return formatAngle(m_pDatabase->getAUNITS(), m_pDatabase->getAUPREC(), m_pDatabase->getDIMZIN(),
                     m_pDatabase->getUNITMODE(), nullptr, angle);
}

double OdDbUnitsFormatterImpl::textToAngle(const OdString& text)
{
  return unformatAngle(text);
}

double OdDbUnitsFormatterImpl::toUserAngle(double angle) const
{
  if (!m_pDatabase) return angle;
  const double user = angle - m_pDatabase->getANGBASE();
  return m_pDatabase->getANGDIR() ? -user : user;
}

double OdDbUnitsFormatterImpl::fromUserAngle(double angle) const
{
  if (!m_pDatabase) return angle;
  return m_pDatabase->getANGBASE() + (m_pDatabase->getANGDIR() ? -angle : angle);
}

OdString OdDbUnitsFormatterImpl::formatPoint(const OdGePoint3d& point)
{
  return distanceToText(point.x) + L"," + distanceToText(point.y) + L"," + distanceToText(point.z);
}

OdGePoint3d OdDbUnitsFormatterImpl::unformatPoint(const OdString& text)
{
  OdGePoint3d point;
  double* const coordinates[] = {&point.x, &point.y, &point.z};
  OdString rest = text;
  for (double* pCoordinate : coordinates)
  {
    if (rest.isEmpty()) break;
    const int comma = rest.find(L',');
    const OdString part = comma < 0 ? rest : rest.left(comma);
    rest = comma < 0 ? OdString() : rest.mid(comma + 1);
    *pCoordinate = textToDistance(part);
  }
  return point;
}

OdGePoint3d OdDbUnitsFormatterImpl::wcsToUcs(const OdGePoint3d& point) const
{
  if (!m_pDatabase) return point;
  OdGeMatrix3d worldToUser;
  // A user system without extent (parallel or zero axes from a damaged
  // drawing) has no inverse: the point stays as it is.
  if (!ucsMatrix(m_pDatabase).inverse(worldToUser, 1e-300)) return point;
  return worldToUser * point;
}

OdGePoint3d OdDbUnitsFormatterImpl::ucsToWcs(const OdGePoint3d& point) const
{
  if (!m_pDatabase) return point;
  return ucsMatrix(m_pDatabase) * point;
}

// Colour texts and values of system variables ----------------------------------

OdString oddbFormatColor(const OdCmColor& color)
{
  return oddbColorToText(color);
}

OdCmColor oddbUnformatColor(const OdString& text)
{
  return oddbTextToColor(text);
}

OdString oddbFormatSysVarValue(OdDbDatabase* pDb, const OdResBuf* pValue)
{
  OdString text;
  if (!pValue) return text;
  switch (pValue->restype())
  {
    case 160:
      text.format(L"%lld", static_cast<long long>(pValue->getInt64()));
      return text;
    case 280:
      text.format(L"%d", int(OdInt8(pValue->getInt8())));
      return text;
    case 290:
      return OdString(pValue->getBool() ? L"ON" : L"OFF");
    case OdResBuf::kRtDouble:
      return OdUnitsFormatter::formatLinear(OdUnitsFormatter::kDecimal, 4, 0, 0, nullptr,
                                            pValue->getDouble(), nullptr);
    case OdResBuf::kRtPoint:
    {
      if (!pDb) return text;
      const OdGePoint2d point = pValue->getPoint2d();
      return linearWithDrawingUnits(pDb, point.x) + L"," + linearWithDrawingUnits(pDb, point.y);
    }
    case OdResBuf::kRtShort:
      text.format(L"%d", int(pValue->getInt16()));
      return text;
    case OdResBuf::kRtAngle:
    {
      if (!pDb) return text;
      return angleWithDrawingUnits(pDb, pDb->formatter().toUserAngle(pValue->getDouble()));
    }
    case OdResBuf::kRtString:
      return pValue->getString();
    case OdResBuf::kRtOrient:
      if (!pDb) return text;
      return angleWithDrawingUnits(pDb, pValue->getDouble());
    case OdResBuf::kRt3dPoint:
    {
      if (!pDb) return text;
      const OdGePoint3d point = pValue->getPoint3d();
      return linearWithDrawingUnits(pDb, point.x) + L"," + linearWithDrawingUnits(pDb, point.y) + L"," +
             linearWithDrawingUnits(pDb, point.z);
    }
    case OdResBuf::kRtLong:
      text.format(L"%d", int(pValue->getInt32()));
      return text;
    case OdResBuf::kRtColor:
      return oddbFormatColor(pValue->getColor());
    default:
      return text;
  }
}

// The database's access --------------------------------------------------------------

OdDbUnitsFormatter& OdDbDatabase::formatter()
{
  return impl()->m_formatter;
}
