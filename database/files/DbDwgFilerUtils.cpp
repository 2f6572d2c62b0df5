// Thickness and normals of entities: R15 and later spend one bit on the usual values.
#include "DbDwgFilerUtils.h"

#include "OdDbDwgFiler.h"
#include "OdJulianDateTime.h"

namespace
{
// The first version after R14: from here on the compact forms apply.
constexpr int kCompactFormVersion = 22;
constexpr double kThicknessTol = 1e-10;
}  // namespace

double odDwgReadThickness(OdDbDwgFiler* pFiler)
{
  if (pFiler->dwgVersion() >= kCompactFormVersion && pFiler->readBool()) return 0.0;
  return pFiler->readDouble();
}

void odDwgWriteThickness(OdDbDwgFiler* pFiler, double thickness)
{
  if (pFiler->dwgVersion() >= kCompactFormVersion)
  {
    const bool isZero = !(thickness > kThicknessTol || thickness < -kThicknessTol);
    pFiler->writeBool(isZero);
    if (isZero) return;
  }
  pFiler->writeDouble(thickness);
}

OdGeVector3d odDwgReadExtrusion(OdDbDwgFiler* pFiler)
{
  if (pFiler->dwgVersion() >= kCompactFormVersion && pFiler->readBool())
    return OdGeVector3d(0.0, 0.0, 1.0);
  return odDwgReadNormal(pFiler);
}

void odDwgWriteExtrusion(OdDbDwgFiler* pFiler, const OdGeVector3d& extrusion)
{
  if (pFiler->dwgVersion() >= kCompactFormVersion)
  {
    const bool isZAxis = extrusion.x == 0.0 && extrusion.y == 0.0 && extrusion.z == 1.0;
    pFiler->writeBool(isZAxis);
    if (isZAxis) return;
  }
  odDwgWriteNormal(pFiler, extrusion);
}

OdGeVector3d odDwgReadNormal(OdDbDwgFiler* pFiler)
{
  OdGeVector3d normal = pFiler->readVector3d();
  if (normal.x == 0.0 && normal.y == 0.0) normal.z = normal.z > 0.0 ? 1.0 : -1.0;
  return normal;
}

void odDwgWriteNormal(OdDbDwgFiler* pFiler, const OdGeVector3d& normal)
{
  if (normal.x == 0.0 && normal.y == 0.0)
    pFiler->writeVector3d(OdGeVector3d(0.0, 0.0, normal.z > 0.0 ? 1.0 : -1.0));
  else
    pFiler->writeVector3d(normal);
}

void oddbReadDwgDate(OdJulianDateTime& date, OdDbDwgFiler* pFiler)
{
  const OdUInt32 day = OdUInt32(pFiler->readInt32());
  OdUInt32 msecs = OdUInt32(pFiler->readInt32());
  const OdUInt32 kLastMsecOfDay = 86399999;
  if (msecs > kLastMsecOfDay) msecs = kLastMsecOfDay;
  date.setFields(day, msecs);
}

void oddbWriteDwgDate(const OdJulianDateTime& date, OdDbDwgFiler* pFiler)
{
  pFiler->writeInt32(OdInt32(date.julianDay()));
  pFiler->writeInt32(OdInt32(date.msecsPastMidnight()));
}
