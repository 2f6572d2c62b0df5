// OdGiCommonDraw: what world and viewport drawing share.
#ifndef OD_ODGICOMMONDRAW_H
#define OD_ODGICOMMONDRAW_H

#include "Gi/OdGiTypes.h"
#include "OdSmartPtr.h"
#include "RxObject.h"

class OdGePoint3d;
class OdGiContext;
class OdGiGeometry;
class OdGiPathNode;
class OdGiSubEntityTraits;

// A draw object lives for the drawing of one or more drawables; a drawable
// does not keep it after its drawing operation returns.
class OdGiCommonDraw : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdGiCommonDraw);

  // Why the drawing is made.
  virtual OdGiRegenType regenType() const = 0;
  // True when the drawing is to stop; drawables test it in long loops.
  virtual bool regenAbort() const = 0;
  // The traits of the following primitives.
  virtual OdGiSubEntityTraits& subEntityTraits() const = 0;
  // The geometry interface without the world or viewport specialisation.
  virtual OdGiGeometry& rawGeometry() const = 0;
  // True while drawing for interactive dragging.
  virtual bool isDragging() const = 0;
  // Allowed chord deviation at a point for a kind of tessellation.
  virtual double deviation(const OdGiDeviationType deviationType,
                           const OdGePoint3d& pointOnCurve) const = 0;
  // Isolines per surface.
  virtual OdUInt32 numberOfIsolines() const = 0;
  // The drawing context.
  virtual OdGiContext* context() const = 0;

  // Chain of nested drawables being drawn; base null.
  virtual const OdGiPathNode* currentGiPath() const;

  // Base: false without a context, else whether the context's drawContextFlags
  // has kDisplaySilhouettes set.
  virtual bool displaySilhouettes() const;
};

typedef OdSmartPtr<OdGiCommonDraw> OdGiCommonDrawPtr;

#endif  // OD_ODGICOMMONDRAW_H
