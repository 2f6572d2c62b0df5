// OdGiDrawable: everything that can draw itself through the drawing interfaces.
#ifndef OD_ODGIDRAWABLE_H
#define OD_ODGIDRAWABLE_H

#include "OdResult.h"
#include "OdSmartPtr.h"
#include "RxObject.h"

class OdDbStub;
class OdGeExtents3d;
class OdGiDrawableOverrule;
class OdGiDrawableTraits;
class OdGiViewportDraw;
class OdGiWorldDraw;
class OdGsCache;

// A vectorizer asks a drawable for its traits (setAttributes), then for its
// view-independent geometry (worldDraw) and, when that answers false, for its
// view-dependent geometry (viewportDraw). It calls only the public entry points:
// they consult the drawable overrules registered for the drawable's class while
// overruling is switched on, and otherwise call the drawable's own operations.
// Registered under the name "AcGiDrawable".
class OdGiDrawable : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdGiDrawable);

  // Answers of drawableKind.
  enum DrawableType
  {
    kGeometry = 0,
    kDistantLight = 1,  // also the sun and open-sky lights
    kPointLight = 2,
    kSpotLight = 3,  // also area lights
    kSolidBackground = 5,
    kGradientBackground = 6,
    kImageBackground = 7,  // also the ground-plane background
    kSkyBackground = 11,
    kImageBasedLightingBackground = 12
  };

  // The kind of drawable; the base answers kGeometry.
  virtual OdUInt32 drawableKind() const;

  // True for drawables that are database objects.
  virtual bool isPersistent() const = 0;

  // The drawable's database stub, null for transient drawables.
  virtual OdDbStub* id() const = 0;

  // The graphics-system cache node of the drawable.
  virtual void setGsNode(OdGsCache* pGsNode) = 0;
  virtual OdGsCache* gsNode() const = 0;

  // Extents of the drawable in world coordinates. The base computes none: it
  // answers eInvalidExtents and leaves the box untouched.
  virtual OdResult geomExtents(OdGeExtents3d& extents) const;

  // Entry points of every vectorizer. setAttributes answers 32-bit flags;
  // worldDraw answers true when the drawable is complete and needs no
  // viewportDraw.
  OdUInt32 setAttributes(OdGiDrawableTraits* pTraits) const;
  bool worldDraw(OdGiWorldDraw* pWd) const;
  void viewportDraw(OdGiViewportDraw* pVd) const;
  OdUInt32 viewportFlagsWithOverrule(OdGiViewportDraw* pVd) const;
  OdUInt32 drawableFlagsWithOverrule() const;

 protected:
  friend class OdGiDrawableOverrule;

  // The drawable's own operations behind the entry points above.
  virtual OdUInt32 setAttributesImpl(OdGiDrawableTraits* pTraits) const = 0;
  virtual bool worldDrawImpl(OdGiWorldDraw* pWd) const = 0;
  virtual void viewportDrawImpl(OdGiViewportDraw* pVd) const = 0;

  // The base answers 0.
  virtual OdUInt32 viewportDrawFlags(OdGiViewportDraw* pVd) const;

  // The base answers the low 4 bits of the custom flags of the drawable's
  // run-time class (0 when it has no class).
  virtual OdUInt32 drawableClassFlags() const;
};

typedef OdSmartPtr<OdGiDrawable> OdGiDrawablePtr;

#endif  // OD_ODGIDRAWABLE_H
