// OdGiFastExtCalcViewportDrawImpl: the viewport half of the drawing context that gathers extents.
#ifndef OD_ODGIFASTEXTCALCVIEWPORTDRAWIMPL_H
#define OD_ODGIFASTEXTCALCVIEWPORTDRAWIMPL_H

#include "Gi/OdGiDummyViewportDraw.h"
#include "Gi/OdGiDummyViewportGeometry.h"
#include "Gi/OdGiViewportDraw_.h"

// A dummy viewport draw over dummy viewport geometry; joined with a world
// half (OdGiJoinCommonDraw), which answers its traits, geometry and context.
class OdGiFastExtCalcViewportDrawImpl
    : public OdGiDummyViewportDraw<OdGiDummyViewportGeometry<OdGiViewportDraw_> >
{
};

#endif  // OD_ODGIFASTEXTCALCVIEWPORTDRAWIMPL_H
