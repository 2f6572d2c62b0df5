// The viewport of a drawing made without a view.
#include "Gi/OdGiDummyViewport.h"

#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"

OdGeMatrix3d OdGiDummyViewport::getModelToEyeTransform() const { return OdGeMatrix3d::kIdentity; }
OdGeMatrix3d OdGiDummyViewport::getEyeToModelTransform() const { return OdGeMatrix3d::kIdentity; }
OdGeMatrix3d OdGiDummyViewport::getWorldToEyeTransform() const { return OdGeMatrix3d::kIdentity; }
OdGeMatrix3d OdGiDummyViewport::getEyeToWorldTransform() const { return OdGeMatrix3d::kIdentity; }
bool OdGiDummyViewport::isPerspective() const { return false; }
bool OdGiDummyViewport::doPerspective(OdGePoint3d&) const { return false; }
bool OdGiDummyViewport::doInversePerspective(OdGePoint3d&) const { return false; }
void OdGiDummyViewport::getNumPixelsInUnitSquare(const OdGePoint3d&, OdGePoint2d&, bool) const {}
OdGePoint3d OdGiDummyViewport::getCameraLocation() const { return OdGePoint3d(0.0, 0.0, 0.0); }
OdGePoint3d OdGiDummyViewport::getCameraTarget() const { return OdGePoint3d(0.0, 0.0, 1.0); }
OdGeVector3d OdGiDummyViewport::getCameraUpVector() const { return OdGeVector3d(0.0, 1.0, 0.0); }

OdGeVector3d OdGiDummyViewport::viewDir() const
{
  return getCameraTarget() - getCameraLocation();
}

OdUInt32 OdGiDummyViewport::viewportId() const { return 0xFFFFFFFF; }
OdInt32 OdGiDummyViewport::windowId() const { return -1; }

void OdGiDummyViewport::getViewportDcCorners(OdGePoint2d& lowerLeft, OdGePoint2d& upperRight) const
{
  lowerLeft.set(0.0, 0.0);
  upperRight.set(100.0, 100.0);
}

bool OdGiDummyViewport::getFrontAndBackClipValues(bool& clipFront, bool& clipBack, double&,
                                                  double&) const
{
  clipFront = false;
  clipBack = false;
  return false;
}

double OdGiDummyViewport::linetypeScaleMultiplier() const { return 1.0; }
double OdGiDummyViewport::linetypeGenerationCriteria() const { return 1.0; }
bool OdGiDummyViewport::layerVisible(OdDbStub*) const { return true; }
