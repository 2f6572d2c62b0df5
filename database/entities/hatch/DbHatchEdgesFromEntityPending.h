// What the hatch edge converters read of entity kinds that are not part of the database yet: one stand-in per kind.
#ifndef OD_DBHATCHEDGESFROMENTITYPENDING_H
#define OD_DBHATCHEDGESFROMENTITYPENDING_H

#include "Ge/OdGePoint3d.h"
#include "Ge/OdGePoint3dArray.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbObjectIterator.h"

class OdRxObject;

// Each read answers false (nothing read) until its class exists; the
// converter then answers false too and the dispatch goes on. The objects
// given have already passed the class test by registered name. The text box
// is the exception: text exists, and it is read from the text itself.
struct OdDbHatchEdgeSourcesStandIn
{
  // Text ("AcDbText", attributes included), read from the text: normal,
  // rotation, position and height (the text's own values until text has
  // annotation context data) and the bounding points top-left, top-right,
  // bottom-left, bottom-right in world coordinates.
  static bool textBox(const OdRxObject* pText, OdGeVector3d& normal, double& rotation, OdGePoint3d& position,
                      double& height, OdGePoint3d boundingPoints[4]);
  // MText ("AcDbMText"): the text height of the current annotation scale.
  static bool mtextTextHeight(const OdRxObject* pMText, double& height);
  // MText: the corners of the text frame widened by the margins (top-left,
  // top-right, bottom-left, bottom-right, world coordinates).
  static bool mtextFrameCorners(const OdRxObject* pMText, double horizontalMargin, double verticalMargin,
                                OdGePoint3d corners[4]);
  // Viewport ("AcDbViewport"): centre, width and height.
  static bool viewportFrame(const OdRxObject* pViewport, OdGePoint3d& center, double& width, double& height);
  // Raster image ("AcDbRasterImage"): origin, width vector and height vector.
  static bool imageOrientation(const OdRxObject* pImage, OdGePoint3d& origin, OdGeVector3d& u,
                               OdGeVector3d& v);
  // Wipeout ("AcDbWipeout"): the boundary points in world coordinates.
  static bool wipeoutVertices(const OdRxObject* pWipeout, OdGePoint3dArray& points);
  // Feature control frame ("AcDbFcf"): its bounding points.
  static bool fcfBoundingPoints(const OdRxObject* pFcf, OdGePoint3dArray& points);
  // OLE frame ("AcDbOle2Frame"): upper-left, the two others, lower-right.
  static bool oleFrameCorners(const OdRxObject* pFrame, OdGePoint3d corners[4]);
  // Block reference ("AcDbBlockReference"): a new iterator over its
  // attributes; null while there is none to walk.
  static OdDbObjectIteratorPtr attributeIterator(const OdRxObject* pRef);
};

#endif  // OD_DBHATCHEDGESFROMENTITYPENDING_H
