// OdDbFaceImpl: the corners and invisible-edge flags of a 3D face, and the bodies of its geometry operations.
#ifndef OD_ODDBFACEIMPL_H
#define OD_ODDBFACEIMPL_H

#include "Ge/OdGePoint3d.h"
#include "Gs/OdGsMarker.h"
#include "OdDbEntityImpl.h"
#include "OdDbFace.h"

class OdGeMatrix3d;
class OdGePlane;

class OdDbFaceImpl : public OdDbEntityImpl
{
public:
  static OdDbFaceImpl* getImpl(const OdDbFace* pFace)
  {
    return static_cast<OdDbFaceImpl*>(OdDbEntityImpl::getImpl(pFace));
  }

  // The entity operations of a face, kept here until the entity base offers
  // them as virtuals.
  // The plane through the mean of the corners spanned by the first two edges
  // that are not of zero length; planarity 1, 0 when the fourth corner is off
  // a plane of edges 0 and 1, 2 (and the plane unset) when there are no two
  // such edges. Always eOk.
  OdResult getPlane(OdGePlane& plane, int& planarity) const;
  // Every corner transformed as a point; any matrix is accepted.
  OdResult transformBy(const OdGeMatrix3d& xform);
  // The edge marker check of the sub-entity queries: eOk for markers 1 to 4
  // (edges 0, 2, 3, 1 of the face as drawn) with sub-entity kind 2 or 3,
  // eInvalidInput otherwise. The face's sub-entity path is its own id with
  // the kind and the marker as index.
  static OdResult checkSubentMarker(int subentType, OdGsMarker marker);

  OdGePoint3d m_corners[4];
  OdUInt8 m_invisibleEdges = 0;
};

#endif  // OD_ODDBFACEIMPL_H
