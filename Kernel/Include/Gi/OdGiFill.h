// OdGiFill: a fill attached to primitives through the sub-entity traits.
#ifndef OD_ODGIFILL_H
#define OD_ODGIFILL_H

#include "OdSmartPtr.h"
#include "OdUInt8Array.h"
#include "RxObject.h"

// A value object: compared with a tolerance of 1e-10 on doubles, copied by
// copyFrom (and so by clone), written to and read from a byte form.
class OdGiFill : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdGiFill);

  OdGiFill() = default;

  // Tolerance handed to the hatch-line generator when the fill is a hatch
  // pattern; 0 at creation.
  double deviation() const { return m_deviation; }
  void setDeviation(double deviation) { m_deviation = deviation; }

  // Same run-time class and deviations within 1e-10 (a NaN equals nothing).
  virtual bool isEqual(const OdGiFill* pOther) const;
  // Class differs or the deviations differ by more than 1e-10.
  virtual bool isNotEqual(const OdGiFill* pOther) const;

  // Appends the byte form: version 0, then the deviation as a little-endian double.
  virtual void saveTo(OdUInt8Array& bytes) const;
  // Reads the byte form that saveTo wrote. The buffer must hold the whole form;
  // a version byte other than 0 throws OdError(eInvalidInput), nothing changed.
  virtual void loadFrom(const OdUInt8* pBytes);

  // The source must answer to OdGiFill, else OdError(eNotApplicable).
  void copyFrom(const OdRxObject* pSource) override;

 protected:
  // Reads the fill part at pBytes and answers the position after it.
  const OdUInt8* loadFillPart(const OdUInt8* pBytes);

 private:
  double m_deviation = 0.0;
};

typedef OdSmartPtr<OdGiFill> OdGiFillPtr;

#endif  // OD_ODGIFILL_H
