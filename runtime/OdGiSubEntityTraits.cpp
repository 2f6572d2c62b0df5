// Traits interfaces: run-time class members and the default bodies of the later traits.
#include "Gi/OdGiSubEntityTraits.h"

#include "Gi/OdGiLayerTraits.h"
#include "Gi/OdGiLinetypeTraits.h"
#include "Gi/OdGiViewportTraits.h"
#include "OdCmEntityColor.h"
#include "OdCmTransparency.h"
#include "OdString.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdGiDrawableTraits, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdGiSubEntityTraits, OdGiDrawableTraits)
ODRX_NO_CONS_DEFINE_MEMBERS(OdGiLayerTraits, OdGiDrawableTraits)
ODRX_NO_CONS_DEFINE_MEMBERS(OdGiLinetypeTraits, OdGiDrawableTraits)
ODRX_NO_CONS_DEFINE_MEMBERS(OdGiViewportTraits, OdGiDrawableTraits)

void OdGiSubEntityTraits::setFillPlane(const OdGeVector3d*) {}
void OdGiSubEntityTraits::setVisualStyle(OdDbStub*) {}
void OdGiSubEntityTraits::setTransparency(const OdCmTransparency&) {}
void OdGiSubEntityTraits::setDrawFlags(OdUInt32) {}
void OdGiSubEntityTraits::setSelectionGeom(bool) {}
void OdGiSubEntityTraits::setShadowFlags(ShadowFlags) {}
void OdGiSubEntityTraits::setSectionable(bool) {}
void OdGiSubEntityTraits::setSelectionFlags(SelectionFlags) {}

bool OdGiSubEntityTraits::fillPlane(OdGeVector3d&) { return false; }
OdDbStub* OdGiSubEntityTraits::visualStyle() const { return nullptr; }
OdCmTransparency OdGiSubEntityTraits::transparency() const { return OdCmTransparency(); }
OdUInt32 OdGiSubEntityTraits::drawFlags() const { return 0; }
bool OdGiSubEntityTraits::selectionGeom() const { return false; }
OdGiSubEntityTraits::ShadowFlags OdGiSubEntityTraits::shadowFlags() const
{
  return kShadowsCastAndReceive;
}
bool OdGiSubEntityTraits::sectionable() const { return false; }
OdGiSubEntityTraits::SelectionFlags OdGiSubEntityTraits::selectionFlags() const
{
  return kNoSelectionFlags;
}

void OdGiSubEntityTraits::setSecondaryTrueColor(const OdCmEntityColor&) {}
OdCmEntityColor OdGiSubEntityTraits::secondaryTrueColor() const
{
  // A true colour with RGB 0.
  return OdCmEntityColor();
}
void OdGiSubEntityTraits::setLineStyleModifiers(const OdGiDgLinetypeModifiers*) {}
const OdGiDgLinetypeModifiers* OdGiSubEntityTraits::lineStyleModifiers() const { return nullptr; }
void OdGiSubEntityTraits::setFill(const OdGiFill*) {}
const OdGiFill* OdGiSubEntityTraits::fill() const { return nullptr; }
bool OdGiSubEntityTraits::pushStyleOverride(const StyleOverride*) { return false; }
void OdGiSubEntityTraits::popStyleOverride() {}
OdUInt32 OdGiSubEntityTraits::capabilityFlags() const { return 3; }
void OdGiSubEntityTraits::reservedTraitsOperation() {}
