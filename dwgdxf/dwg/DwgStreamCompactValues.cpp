// The compact forms of the DWG bit stream for the database library's records.
#include "DwgStreamCompactValues.h"

#include "DbDwgCompactValues.h"
#include "Ge/OdGePoint3d.h"
#include "OdDwgStream.h"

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
  void readPointPair(OdDbDwgFiler* pFiler, OdGePoint3d& first, OdGePoint3d& second) const override
  {
    stream(pFiler)->readPointPair(first, second);
  }
  void writePointPair(OdDbDwgFiler* pFiler, const OdGePoint3d& first, const OdGePoint3d& second) const override
  {
    stream(pFiler)->writePointPair(first, second);
  }
  double readDoubleWithDefault(OdDbDwgFiler* pFiler, double defaultValue) const override
  {
    return stream(pFiler)->readDoubleWithDefault(defaultValue);
  }
  void writeDoubleWithDefault(OdDbDwgFiler* pFiler, double value, double defaultValue) const override
  {
    stream(pFiler)->writeDoubleWithDefault(value, defaultValue);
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
