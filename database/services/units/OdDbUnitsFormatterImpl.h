// OdDbUnitsFormatterImpl: the units formatter that reads a database's unit settings on every call.
#ifndef OD_ODDBUNITSFORMATTERIMPL_H
#define OD_ODDBUNITSFORMATTERIMPL_H

#include "OdDbUnitsFormatter.h"

// Bound to a database (not counted) it formats with LUNITS, LUPREC, AUNITS,
// AUPREC, DIMZIN and UNITMODE; unbound, lengths are decimal with four places
// and angles whole degrees, and user angles and user coordinates are the world
// ones. Every database holds one bound to it; the class's creation function
// makes counted unbound ones.
class OdDbUnitsFormatterImpl : public OdDbUnitsFormatter
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbUnitsFormatterImpl);

  void setDatabase(OdDbDatabase* pDb) { m_pDatabase = pDb; }
  OdDbDatabase* database() const { return m_pDatabase; }

  OdString colorToText(const OdCmColor& color) override;
  OdCmColor textToColor(const OdString& text) override;
  OdString distanceToText(double value) override;
  double textToDistance(const OdString& text) override;
  OdString angleToText(double angle) override;
  double textToAngle(const OdString& text) override;

  double toUserAngle(double angle) const override;
  double fromUserAngle(double angle) const override;
  OdString formatPoint(const OdGePoint3d& point) override;
  OdGePoint3d unformatPoint(const OdString& text) override;
  OdGePoint3d wcsToUcs(const OdGePoint3d& point) const override;
  OdGePoint3d ucsToWcs(const OdGePoint3d& point) const override;

 private:
  OdDbDatabase* m_pDatabase = nullptr;
};

#endif  // OD_ODDBUNITSFORMATTERIMPL_H
