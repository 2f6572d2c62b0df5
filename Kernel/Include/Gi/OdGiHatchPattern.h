// OdGiHatchPattern: a fill that hatches faces and loops with a pattern of dashed lines.
#ifndef OD_ODGIHATCHPATTERN_H
#define OD_ODGIHATCHPATTERN_H

#include "Gi/OdGiFill.h"
#include "OdHatchPatternLine.h"

class OdGiHatchPattern : public OdGiFill
{
 public:
  ODRX_DECLARE_MEMBERS(OdGiHatchPattern);

  OdGiHatchPattern() = default;

  // The pattern; empty at creation.
  const OdHatchPattern& patternLines() const { return m_patternLines; }
  OdHatchPattern& patternLines() { return m_patternLines; }
  void setPatternLines(const OdHatchPattern& lines) { m_patternLines = lines; }

  // When true the conveyor scales the pattern by its context's factor, else
  // by 1; false at creation.
  bool isDeviceScaled() const { return m_bDeviceScaled; }
  void setDeviceScaled(bool bDeviceScaled) { m_bDeviceScaled = bDeviceScaled; }

  // Same class, deviation, line count, isDeviceScaled, and per line angle, base
  // point, offset and dashes, doubles within 1e-10.
  bool isEqual(const OdGiFill* pOther) const override;
  bool isNotEqual(const OdGiFill* pOther) const override;

  // Byte form: version 1, isDeviceScaled as a 32-bit 0 or 1, the line count
  // N, per line five doubles (angle, base x and y, offset x and y), the dash
  // count and the dashes, then the fill part. All little-endian.
  void saveTo(OdUInt8Array& bytes) const override;
  // A version byte other than 1, or a fill part whose version is not 0, throws
  // OdError(eInvalidInput); in the latter case the lines read so far stay.
  // The buffer must hold the whole form.
  void loadFrom(const OdUInt8* pBytes) override;

  // The source must answer to OdGiHatchPattern, else OdError(eNotApplicable);
  // the line array is shared with the source until either changes.
  void copyFrom(const OdRxObject* pSource) override;

 private:
  OdHatchPattern m_patternLines;
  bool m_bDeviceScaled = false;
};

typedef OdSmartPtr<OdGiHatchPattern> OdGiHatchPatternPtr;

#endif  // OD_ODGIHATCHPATTERN_H
