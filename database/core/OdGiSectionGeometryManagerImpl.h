// OdGiSectionGeometryManagerImpl: the drawing database's answers about live sections.
#ifndef OD_ODGISECTIONGEOMETRYMANAGERIMPL_H
#define OD_ODGISECTIONGEOMETRYMANAGERIMPL_H

#include "Gi/OdGiSectionGeometryManager.h"

class OdGeExtents3d;

// Stateless; one process-wide instance (oddbSectionGeometryManager) serves
// every drawing context of a database.
class OdGiSectionGeometryManagerImpl : public OdGiSectionGeometryManager
{
 public:
  OdDbStub* getLiveSection(OdDbStub* spaceId, OdDbStub*& settingsId) override;
  OdGiDrawablePtr createSection(OdDbBaseDatabase* pDb, bool ignored,
                                const OdGePoint3dArray& points,
                                const OdGeVector3d& verticalDirection, const double* pTopHeight,
                                const double* pBottomHeight) override;
  bool isLiveSection(const OdGiDrawable* pDrawable) const override;
  bool computeSectionGeometry(const OdGiDrawable* pSection, const OdGiDrawable* pEntity,
                              const OdGeMatrix3d& xform, OdGiSectionGeometry& geometry,
                              bool* pFlag = nullptr) override;
  OdGiSectionGeometryMapPtr createSectionGeometryMap() override;
  OdInt32 classifyExtents(const OdGiDrawable* pSection, const OdGeExtents3d& extents) const override;
};

// The process-wide manager (its reference counting does nothing), made on the
// first request; what a database's drawing context hands out.
OdGiSectionGeometryManager* oddbSectionGeometryManager();

// The box test behind classifyExtents for a section in plane state, given its
// vertices, vertical direction, normal and viewing direction: -1 when all eight
// corners lie on the positive side of every segment plane, +1 on the negative
// side, 0 otherwise (crossing, on a plane, fewer than two vertices).
OdInt32 oddbClassifyExtentsBySegments(const OdGePoint3d* pVertices, unsigned int count,
                                      const OdGeVector3d& verticalDirection,
                                      const OdGeVector3d& normal,
                                      const OdGeVector3d& viewingDirection,
                                      const OdGeExtents3d& extents);

#endif  // OD_ODGISECTIONGEOMETRYMANAGERIMPL_H
