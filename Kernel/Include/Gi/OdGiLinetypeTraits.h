// OdGiLinetypeTraits: the pattern a linetype hands to the linetype stage of the pipeline.
#ifndef OD_ODGILINETYPETRAITS_H
#define OD_ODGILINETYPETRAITS_H

#include "Gi/OdGiDrawableTraits.h"
#include "OdArray.h"

struct OdGiLinetypeDashData;

// A linetype record fills these through its setAttributes and answers the
// linetype flags below. Lengths are drawing units; the scale multiplies them.
class OdGiLinetypeTraits : public OdGiDrawableTraits
{
 public:
  ODRX_DECLARE_MEMBERS(OdGiLinetypeTraits);

  // Drawable flags a linetype answers from setAttributes.
  enum LinetypeFlags : OdUInt32
  {
    kByBlock = 0x8000,
    kByLayer = 0x10000,
    kContinuous = 0x20000,
    kScaledToFit = 0x40000
  };

  virtual double patternLength() const = 0;
  virtual void dashes(OdArray<OdGiLinetypeDashData>& dashes) = 0;
  // The current linetype scale.
  virtual double scale() const = 0;
  virtual void setDashes(const OdArray<OdGiLinetypeDashData>& dashes) = 0;
  virtual void setScale(double scale) = 0;
  // A length whose absolute value is at most 1e-10 leaves the length to be
  // taken as the sum of the absolute dash lengths.
  virtual void setPatternLength(double patternLength) = 0;
};

typedef OdSmartPtr<OdGiLinetypeTraits> OdGiLinetypeTraitsPtr;

#endif  // OD_ODGILINETYPETRAITS_H
