// OdUnitsFormatter: distances, areas and angles as text and back, in the unit
// styles of drawings.
#ifndef OD_ODUNITSFORMATTER_H
#define OD_ODUNITSFORMATTER_H

#include "OdSmartPtr.h"
#include "OdString.h"
#include "RxObject.h"

class OdCmColor;

// The interface is implemented by the formatters of the databases, which read
// the drawing's unit settings and call the static functions below; those hold
// every rule.
//
// Shared parameters of the formatting functions:
//  units        linear: LUnits (any other value formats as decimal); angular:
//               AUnits (any value not listed formats as decimal degrees).
//  precision    decimals; for architectural and fractional units the exponent of
//               the fraction step 1/2^precision (taken as at most 30). Negative
//               counts as 0.
//  zeroFlags    ZeroSuppression bits.
//  unitMode     0 or 1: 1 writes "1'2-1/2\"" and "N45dE" instead of
//               "1'-2 1/2\"" and "N 45d E".
//  decimalSeparator, thousandsSeparator   null: "." and none.
// The inch sign is the double-quote character, the foot sign the apostrophe.
// Values that are not finite are refused with OdError eInvalidInput; every
// parser throws OdError eInvalidInput for text outside its grammar and never
// answers a partial or wrapped value.
class OdUnitsFormatter : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdUnitsFormatter);

  enum LUnits
  {
    kScientific = 1,
    kDecimal = 2,
    kEngineering = 3,    // feet and decimal inches
    kArchitectural = 4,  // feet and fractional inches
    kFractional = 5
  };

  enum AUnits
  {
    kDegrees = 0,
    kDegMinSec = 1,
    kGrads = 2,
    kRadians = 3,
    kSurveyors = 4
  };

  enum ZeroSuppression
  {
    kSuppressZeroFeet = 1,
    kSuppressZeroInches = 2,
    kSuppressLeadingZero = 4,
    kSuppressTrailingZeros = 8
  };

  // ---- The drawing's formatter ----

  virtual OdString colorToText(const OdCmColor& color) = 0;
  virtual OdCmColor textToColor(const OdString& text) = 0;
  // formatLinear with the drawing's settings.
  virtual OdString distanceToText(double value) = 0;
  // unformatLinear.
  virtual double textToDistance(const OdString& text) = 0;
  // formatAngle with the drawing's settings; radians.
  virtual OdString angleToText(double angle) = 0;
  // unformatAngle; radians.
  virtual double textToAngle(const OdString& text) = 0;

  // ---- The rules ----

  // A distance. Values too large for the style switch to scientific (decimal
  // above 9999999999999998, engineering above 25769803775, architectural above
  // 25769803776 - 1/2^precision, fractional above 2147483647).
  static OdString formatLinear(int units, int precision, int zeroFlags, int unitMode,
                               const OdChar* decimalSeparator, double value,
                               const OdChar* thousandsSeparator = nullptr);
  // An area: engineering and architectural units give
  // "<value> sq. in. (<value/144> sq. ft.)" in decimal units; the others as formatLinear.
  static OdString formatArea(int units, int precision, int zeroFlags, int unitMode,
                             const OdChar* decimalSeparator, double value,
                             const OdChar* thousandsSeparator = nullptr);
  // An angle in radians, reduced to one turn.
  static OdString formatAngle(int units, int precision, int zeroFlags, int unitMode,
                              const OdChar* decimalSeparator, double angle);

  // A distance in any linear style without separators: N, NQ (inches), N'
  // (feet), N'I, N'-I, N' I (inches below 12), N'I F/D, N'-I-F/D, N'F/D, F/D,
  // N F/D and N-F/D, each with an optional closing inch sign, after leading
  // spaces and one optional sign.
  static double unformatLinear(const OdString& text);
  // An area: what unformatLinear reads, or "<N> sq. in. (<M> sq. ft.)" as
  // formatArea writes it (the square inches are the value).
  static double unformatArea(const OdString& text);
  // An angle in any angular style, in radians reduced to [0, 2pi).
  static double unformatAngle(const OdString& text);
  // An angle in radians, not reduced. With `strict`, fractional degrees may not
  // be followed by minutes or seconds, nor fractional minutes by seconds.
  static double angleFromText(const OdString& text, bool strict);
  // One optional sign and at least one digit, nothing else, with a value in
  // [minimum, maximum].
  static int parseIntegerInRange(const OdString& text, int minimum, int maximum);
};

typedef OdSmartPtr<OdUnitsFormatter> OdUnitsFormatterPtr;

#endif  // OD_ODUNITSFORMATTER_H
