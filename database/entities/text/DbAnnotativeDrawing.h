// The annotation scale an annotative entity is drawn at, its context data and size factor, and its paper orientation.
#ifndef OD_DBANNOTATIVEDRAWING_H
#define OD_DBANNOTATIVEDRAWING_H

#include "OdDbObjectContext.h"
#include "OdDbObjectContextData.h"

class OdDbEntity;
class OdDbObject;
class OdGiCommonDraw;

// The annotation scale of the drawing: that of the layout viewport being
// drawn, else the current context of the drawing's "ACDB_ANNOTATIONSCALES"
// collection for the entity; null when there is none.
OdDbObjectContextPtr oddbAnnotationScaleForDrawing(const OdGiCommonDraw* pDraw, const OdDbEntity* pEntity);
// Whether the entity is drawn, with the context data of the drawing scale
// (or, for scales it has none for, its default one when it is shown at all
// scales) and, through pFactor when not null, the size factor: the default
// scale over the data's scale when the data is not the default one or
// bForce is set, else 1. False without a drawing in the context.
bool oddbAnnotativeDrawData(const OdGiCommonDraw* pDraw, const OdDbEntity* pEntity, OdDbObjectContextDataPtr& data,
                            double* pFactor, bool bForce);
// Whether the entity's "AcadAnnoPO" extended data marks it paper-oriented
// (its first item after the application a 1070 value 1); false for null.
bool oddbIsAnnotativePaperOriented(const OdDbObject* pObject);

#endif  // OD_DBANNOTATIVEDRAWING_H
