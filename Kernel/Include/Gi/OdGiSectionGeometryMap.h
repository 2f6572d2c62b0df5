// OdGiSectionGeometryMap: a cache of section geometry per section and drawable path.
#ifndef OD_ODGISECTIONGEOMETRYMAP_H
#define OD_ODGISECTIONGEOMETRYMAP_H

#include "OdSmartPtr.h"
#include "RxObject.h"

class OdGeMatrix3d;
class OdGiDrawable;
class OdGiPathNode;
struct OdGiSectionGeometry;

// Each entity is sectioned once per section, however often it is drawn. A map
// is created by a section geometry manager and computes missing entries through
// it.
class OdGiSectionGeometryMap : public OdRxObject
{
 public:
  // The geometry of the entity drawn through the path, cut by the section;
  // computed on the first request, null when it could not be computed (a
  // failure is remembered). Valid until the map is cleared or destroyed.
  virtual const OdGiSectionGeometry* getSectionGeometry(const OdGiDrawable* pSection,
                                                        const OdGiPathNode* pPath,
                                                        const OdGiDrawable* pEntity,
                                                        const OdGeMatrix3d& xform) = 0;
  // Forgets every entry. Must not run at the same time as a lookup.
  virtual void clear() = 0;
};

typedef OdSmartPtr<OdGiSectionGeometryMap> OdGiSectionGeometryMapPtr;

#endif  // OD_ODGISECTIONGEOMETRYMAP_H
