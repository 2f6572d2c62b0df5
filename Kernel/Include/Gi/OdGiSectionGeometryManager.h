// OdGiSectionGeometryManager: what the drawing side asks of live sections.
#ifndef OD_ODGISECTIONGEOMETRYMANAGER_H
#define OD_ODGISECTIONGEOMETRYMANAGER_H

#include "Gi/OdGiDrawable.h"
#include "Gi/OdGiSectionGeometryMap.h"
#include "Ge/OdGePoint3dArray.h"
#include "OdDbBaseDatabase.h"
#include "RxObject.h"

class OdGeExtents3d;
class OdGeMatrix3d;
class OdGeVector3d;
struct OdGiSectionGeometry;

// Implemented by the drawing database; a drawing context hands out one.
class OdGiSectionGeometryManager : public OdRxObject
{
 public:
  // The live section of a space (a block id); settingsId receives the
  // section's settings. Null when the space has none usable.
  virtual OdDbStub* getLiveSection(OdDbStub* spaceId, OdDbStub*& settingsId) = 0;
  // A transient live section through the points (never added to a database);
  // the heights are optional.
  virtual OdGiDrawablePtr createSection(OdDbBaseDatabase* pDb, bool ignored,
                                        const OdGePoint3dArray& points,
                                        const OdGeVector3d& verticalDirection,
                                        const double* pTopHeight, const double* pBottomHeight) = 0;
  virtual bool isLiveSection(const OdGiDrawable* pDrawable) const = 0;
  // Cuts the entity (transformed by xform) by the section into the record;
  // false, with the record's lists untouched, when it cannot.
  virtual bool computeSectionGeometry(const OdGiDrawable* pSection, const OdGiDrawable* pEntity,
                                      const OdGeMatrix3d& xform, OdGiSectionGeometry& geometry,
                                      bool* pFlag = nullptr) = 0;
  virtual OdGiSectionGeometryMapPtr createSectionGeometryMap() = 0;
  // Where a box lies against a plane section: -1 on the positive side of
  // every segment plane, +1 on the negative side, 0 crossing or degenerate,
  // -2 when the drawable is no section in plane state.
  virtual OdInt32 classifyExtents(const OdGiDrawable* pSection, const OdGeExtents3d& extents) const = 0;
};

typedef OdSmartPtr<OdGiSectionGeometryManager> OdGiSectionGeometryManagerPtr;

#endif  // OD_ODGISECTIONGEOMETRYMANAGER_H
