// The implementation records of filters and indexes.
#ifndef OD_ODDBFILTERIMPL_H
#define OD_ODDBFILTERIMPL_H

#include "OdDbObjectImpl.h"
#include "OdJulianDateTime.h"

// Filters add nothing of their own to the object record.
class OdDbFilterImpl : public OdDbObjectImpl
{
};

class OdDbIndexImpl : public OdDbObjectImpl
{
 public:
  ~OdDbIndexImpl() override = default;
  // Local time of the last update; day 0, 0 ms for a new index.
  OdJulianDateTime m_lastUpdated;
};

#endif  // OD_ODDBFILTERIMPL_H
