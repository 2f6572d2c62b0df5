// OdAbstractViewPE: one interface to the view parameters of every view-like object.
#ifndef OD_ODABSTRACTVIEWPE_H
#define OD_ODABSTRACTVIEWPE_H

#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdArray.h"
#include "OdRxObjectPtr.h"
#include "OdSmartPtr.h"
#include "RxObject.h"

class OdDbStub;
class OdGeBoundBlock3d;
class OdGeMatrix3d;

// The protocol extension of graphics views, viewports and view records. Every
// operation takes the view-like object first; the extension itself keeps no
// state and is a static object. Conventions: the direction points from the
// target to the eye (eye = target + direction); render modes are 0 to 6;
// extents are in eye coordinates; ids are database stubs (null for none).
// Registered as "OdAbstractViewPE" without constructor. Operations marked
// "here" give the answer of objects that do not override them.
class OdAbstractViewPE : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdAbstractViewPE);

  // The viewport rectangle in normalised coordinates; (0,0)-(1,1) here.
  virtual OdGePoint2d lowerLeftCorner(const OdRxObject* pView) const;
  virtual OdGePoint2d upperRightCorner(const OdRxObject* pView) const;
  // Nothing here.
  virtual void setViewport(OdRxObject* pView, const OdGePoint2d& lowerLeft,
                           const OdGePoint2d& upperRight) const;
  // Whether the object has a viewport rectangle of its own; false here.
  virtual bool hasViewport(const OdRxObject* pView) const;

  virtual OdGePoint3d target(const OdRxObject* pView) const = 0;
  virtual OdGeVector3d direction(const OdRxObject* pView) const = 0;
  virtual OdGeVector3d upVector(const OdRxObject* pView) const = 0;
  virtual double fieldWidth(const OdRxObject* pView) const = 0;
  virtual double fieldHeight(const OdRxObject* pView) const = 0;
  virtual bool isPerspective(const OdRxObject* pView) const = 0;
  // Offset of the view centre from the target, in eye x and y; (0,0) here.
  virtual OdGePoint2d viewOffset(const OdRxObject* pView) const;
  // False here.
  virtual bool usesViewOffset(const OdRxObject* pView) const;
  // Twist angle in radians.
  virtual double viewTwist(const OdRxObject* pView) const = 0;
  virtual void setView(OdRxObject* pView, const OdGePoint3d& target, const OdGeVector3d& direction,
                       const OdGeVector3d& upVector, double fieldWidth, double fieldHeight,
                       bool isPerspective, const OdGePoint2d& viewOffset = OdGePoint2d()) const = 0;
  virtual void setLensLength(OdRxObject* pView, double lensLength) const = 0;
  virtual double lensLength(const OdRxObject* pView) const = 0;
  virtual bool isFrontClipOn(const OdRxObject* pView) const = 0;
  virtual void setFrontClipOn(OdRxObject* pView, bool enable) const = 0;
  virtual bool isBackClipOn(const OdRxObject* pView) const = 0;
  virtual void setBackClipOn(OdRxObject* pView, bool enable) const = 0;
  virtual bool isFrontClipAtEye(const OdRxObject* pView) const = 0;
  virtual void setFrontClipAtEye(OdRxObject* pView, bool atEye) const = 0;
  virtual double frontClipDistance(const OdRxObject* pView) const = 0;
  virtual void setFrontClipDistance(OdRxObject* pView, double distance) const = 0;
  virtual double backClipDistance(const OdRxObject* pView) const = 0;
  virtual void setBackClipDistance(OdRxObject* pView, double distance) const = 0;
  virtual void setRenderMode(OdRxObject* pView, int renderMode) const = 0;
  virtual int renderMode(const OdRxObject* pView) const = 0;
  virtual void setBackground(OdRxObject* pView, OdDbStub* backgroundId) const = 0;
  virtual OdDbStub* background(const OdRxObject* pView) const = 0;
  virtual void setVisualStyle(OdRxObject* pView, OdDbStub* visualStyleId) const = 0;
  virtual OdDbStub* visualStyle(const OdRxObject* pView) const = 0;
  // On with type 1 here; the setters do nothing here.
  virtual bool isDefaultLightingOn(const OdRxObject* pView) const;
  virtual void setDefaultLightingOn(OdRxObject* pView, bool on) const;
  virtual int defaultLightingType(const OdRxObject* pView) const;
  virtual void setDefaultLightingType(OdRxObject* pView, int lightingType) const;
  // Layers not drawn; the output is left as it is here, and set does nothing.
  virtual void frozenLayers(const OdRxObject* pView, OdArray<OdDbStub*>& layerIds) const;
  virtual void setFrozenLayers(OdRxObject* pView, const OdArray<OdDbStub*>& layerIds) const;

  // Copies the whole view of pSource (which needs this extension too) into
  // pDestination: shading (unless keepsOwnShading), camera with the offset
  // carried over between objects that do and do not use offsets, lens,
  // viewport rectangle, clipping (a back distance equal to the front one
  // becomes 0) and elevation. A source without the extension throws
  // OdError_NotThatKindOfClass.
  virtual void setViewFrom(OdRxObject* pDestination, const OdRxObject* pSource) const;

  // User coordinate system: none, orthographic kind 0, no named one, the
  // world axes and elevation 0 here; the setters do nothing (false) here.
  virtual bool hasUcs(const OdRxObject* pView) const;
  virtual int orthoUcsType(const OdRxObject* pView, OdDbStub** pBaseUcsId = nullptr) const;
  virtual bool setOrthoUcs(OdRxObject* pView, int orthoUcsType,
                           OdDbStub* baseUcsId = nullptr) const;
  virtual OdDbStub* namedUcs(const OdRxObject* pView) const;
  virtual bool setNamedUcs(OdRxObject* pView, OdDbStub* ucsId) const;
  virtual void ucs(const OdRxObject* pView, OdGePoint3d& origin, OdGeVector3d& xAxis,
                   OdGeVector3d& yAxis) const;
  virtual void setUcs(OdRxObject* pView, const OdGePoint3d& origin, const OdGeVector3d& xAxis,
                      const OdGeVector3d& yAxis) const;
  virtual double elevation(const OdRxObject* pView) const;
  virtual void setElevation(OdRxObject* pView, double elevation) const;
  virtual void setUcsFrom(OdRxObject* pDestination, const OdRxObject* pSource) const;

  // Extents of the content in eye coordinates; false when there is none.
  virtual bool viewExtents(const OdRxObject* pView, OdGeBoundBlock3d& extents) const = 0;
  // knownResult when bExtentsKnown (extents then already hold them), else
  // viewExtents. pWorldToEye, when given, is the eye system of a caller that
  // asks on behalf of another view.
  virtual bool adjustedExtents(const OdRxObject* pView, OdGeBoundBlock3d& extents,
                               bool bExtentsKnown, bool knownResult,
                               const OdGeMatrix3d* pWorldToEye = nullptr) const;
  // Fits the view to the extents (eye coordinates; null: viewExtents). A
  // parallel view centres on them and takes their size times factor; a
  // perspective view moves its eye so that they fill the field. False, the
  // view unchanged, when no extents are given and there are none. Infinite
  // components are taken as +-1e101.
  virtual bool zoomExtents(OdRxObject* pView, const OdGeBoundBlock3d* pExtents = nullptr,
                           double factor = 1.0) const;
  // Inverse of eyeToWorld.
  virtual OdGeMatrix3d worldToEye(const OdRxObject* pView) const;
  // Columns: x = up x direction, up, direction (unit vectors); origin the target.
  virtual OdGeMatrix3d eyeToWorld(const OdRxObject* pView) const;
  // False here.
  virtual bool contextFlag(const OdRxObject* pView) const;
  // Null here.
  virtual OdRxObjectPtr auxiliaryObject(const OdRxObject* pView) const;
  // Whether pDestination keeps its own shading when copying from pSource;
  // false here.
  virtual bool keepsOwnShading(const OdRxObject* pDestination, const OdRxObject* pSource) const;
  // 0 here.
  virtual OdInt32 auxiliaryQuery(const OdRxObject* pView) const;
  // The id as the view's database knows it; null here.
  virtual OdDbStub* idInViewDatabase(const OdRxObject* pView, OdDbStub* id) const;
};

typedef OdSmartPtr<OdAbstractViewPE> OdAbstractViewPEPtr;

#endif  // OD_ODABSTRACTVIEWPE_H
