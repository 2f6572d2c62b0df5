// OdDbUnitsFormatter: a drawing database's units formatter, with user angles and coordinate systems.
#ifndef OD_ODDBUNITSFORMATTER_H
#define OD_ODDBUNITSFORMATTER_H

#include "Ge/OdGePoint3d.h"
#include "OdDbBaseUnitsFormatter.h"

class OdCmColor;
class OdDbDatabase;
class OdResBuf;

// Lengths, angles, points and colours as text and back by the settings of a
// drawing, angles between the world convention (radians counter-clockwise from
// the x axis) and the user's (from ANGBASE, in the direction ANGDIR), and
// points between the world and the current user coordinate system. Registered
// as "OdDbUnitsFormatter" (parent OdDbBaseUnitsFormatter); not creatable by its
// class. Reached through OdDbDatabase::formatter.
class OdDbUnitsFormatter : public OdDbBaseUnitsFormatter
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbUnitsFormatter);

  // World angle (radians) to user angle: minus ANGBASE, negated when ANGDIR is on.
  virtual double toUserAngle(double angle) const = 0;
  // User angle to world angle: ANGBASE plus the angle (negated first when ANGDIR is on).
  virtual double fromUserAngle(double angle) const = 0;
  // "x,y,z", each coordinate as distanceToText writes it.
  virtual OdString formatPoint(const OdGePoint3d& point) = 0;
  // Up to three comma-separated distances; missing coordinates are 0, text after
  // a third comma is ignored. OdError eInvalidInput for a part that is no distance.
  virtual OdGePoint3d unformatPoint(const OdString& text) = 0;
  // World to current user coordinates and back (UCSORG, UCSXDIR, UCSYDIR).
  virtual OdGePoint3d wcsToUcs(const OdGePoint3d& point) const = 0;
  virtual OdGePoint3d ucsToWcs(const OdGePoint3d& point) const = 0;
};

typedef OdSmartPtr<OdDbUnitsFormatter> OdDbUnitsFormatterPtr;

// The text of a colour: "BYLAYER", "BYBLOCK", "RGB:r,g,b", the index in decimal
// (7 for foreground), "NONE"; an empty text for any other method.
OdString oddbFormatColor(const OdCmColor& color);
// The colour of a text (letter case ignored, surrounding double quotes
// dropped): "." none, "BYLAYER", "BYBLOCK", "RGB:r,g,b" or "r,g,b" (0 to 255),
// a colour name "RED" to "WHITE", or an index 0 to 256. OdError eInvalidInput
// for anything else.
OdCmColor oddbUnformatColor(const OdString& text);
// The default text of a system variable value, by the code of the buffer (see
// the database formatter); an empty text for codes without a text form. The
// buffer's getters throw for a value whose code does not fit.
OdString oddbFormatSysVarValue(OdDbDatabase* pDb, const OdResBuf* pValue);

#endif  // OD_ODDBUNITSFORMATTER_H
