// OdDbDwgCompactValues: the DWG bit-stream forms of values (raw doubles,
// points against a default, point pairs) for classes of the database library,
// which does not link the file library that owns the bit streams.
#ifndef OD_DBDWGCOMPACTVALUES_H
#define OD_DBDWGCOMPACTVALUES_H

#include "Ge/OdGePoint3d.h"

class OdDbDwgFiler;

// Installed by the file library with its classes. Every operation but
// isBitStream takes a filer for which isBitStream answered true.
class OdDbDwgCompactValues
{
 public:
  virtual ~OdDbDwgCompactValues() = default;
  virtual bool isBitStream(OdDbDwgFiler* pFiler) const = 0;
  virtual double readRawDouble(OdDbDwgFiler* pFiler) const = 0;
  virtual void writeRawDouble(OdDbDwgFiler* pFiler, double value) const = 0;
  virtual OdGePoint3d readPoint3dWithDefault(OdDbDwgFiler* pFiler, const OdGePoint3d& defaultValue) const = 0;
  virtual void writePoint3dWithDefault(OdDbDwgFiler* pFiler, const OdGePoint3d& value,
                                       const OdGePoint3d& defaultValue) const = 0;
  // Two points as the compact pair (one bit for two zero z, the second
  // point's coordinates against the first's).
  virtual void readPointPair(OdDbDwgFiler* pFiler, OdGePoint3d& first, OdGePoint3d& second) const = 0;
  virtual void writePointPair(OdDbDwgFiler* pFiler, const OdGePoint3d& first, const OdGePoint3d& second) const = 0;
  // One double against a default (the bit-coded double with default).
  virtual double readDoubleWithDefault(OdDbDwgFiler* pFiler, double defaultValue) const = 0;
  virtual void writeDoubleWithDefault(OdDbDwgFiler* pFiler, double value, double defaultValue) const = 0;
};

// The installed forms, or null; the filer's forms when it is a bit stream,
// else null.
const OdDbDwgCompactValues* oddbDwgCompactValues();
const OdDbDwgCompactValues* oddbDwgCompactValuesFor(OdDbDwgFiler* pFiler);
// Installs the forms (null uninstalls); answers the ones installed before.
const OdDbDwgCompactValues* oddbSetDwgCompactValues(const OdDbDwgCompactValues* pValues);

#endif  // OD_DBDWGCOMPACTVALUES_H
