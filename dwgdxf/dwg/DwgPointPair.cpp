// The compact forms of the DWG bit stream for the database library's records.
#include "DwgPointPair.h"

#include "DbDwgCompactValues.h"
#include "Ge/OdGePoint3d.h"
#include "OdDwgStream.h"
#include "OdRxClass.h"

bool oddbDwgStreamPointPair(OdDbDwgFiler* pFiler, OdGePoint3d& start, OdGePoint3d& end, bool write)
{
  const OdRxClass* pStreamClass = OdDwgStream::classDesc();
  if (!pFiler || !pStreamClass || !pFiler->getRxClass() || !pFiler->getRxClass()->isDerivedFrom(pStreamClass))
    return false;
  OdDwgStream* pStream = static_cast<OdDwgStream*>(pFiler);
  if (write)
    pStream->writePointPair(start, end);
  else
    pStream->readPointPair(start, end);
  return true;
}

namespace
{
class DwgStreamCompactValues : public OdDbDwgCompactValues
{
 public:
  bool isBitStream(OdDbDwgFiler* pFiler) const override { return dynamic_cast<OdDwgStream*>(pFiler) != nullptr; }
  double readRawDouble(OdDbDwgFiler* pFiler) const override { return stream(pFiler)->readRawDouble(); }
  void writeRawDouble(OdDbDwgFiler* pFiler, double value) const override { stream(pFiler)->writeRawDouble(value); }
  OdGePoint3d readPoint3dWithDefault(OdDbDwgFiler* pFiler, const OdGePoint3d& defaultValue) const override
  {
    return stream(pFiler)->readPoint3dWithDefault(defaultValue);
  }
  void writePoint3dWithDefault(OdDbDwgFiler* pFiler, const OdGePoint3d& value,
                               const OdGePoint3d& defaultValue) const override
  {
    stream(pFiler)->writePoint3dWithDefault(value, defaultValue);
  }

 private:
  static OdDwgStream* stream(OdDbDwgFiler* pFiler) { return static_cast<OdDwgStream*>(pFiler); }
};
}  // namespace

const OdDbDwgCompactValues* oddbDwgStreamCompactValues()
{
  static const DwgStreamCompactValues s_values;
  return &s_values;
}
