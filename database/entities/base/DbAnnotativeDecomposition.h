// Annotative entities saved to file versions without annotation scaling: per-scale layers and the
// markers that let a later load put them back together.
#ifndef OD_DBANNOTATIVEDECOMPOSITION_H
#define OD_DBANNOTATIVEDECOMPOSITION_H

#include "OdDbObjectId.h"
#include "OdString.h"

class OdDbDatabase;
class OdDbEntity;
class OdDbObject;

// Registers the application and replaces the object's extended data of it by
// the decomposition marker: 1000 "AnnotativeData", 1002 "{", 1070 1, 1070 1,
// 1002 "}".
void oddbMarkAnnotativeDecomposition(OdDbObject* pObject, const wchar_t* appName);

// Puts the entity on the per-scale layer of its current layer for the scale
// (the id of a scale of the scale list), creating the layer when needed.
// OdError of the open when the scale or the layer does not open.
void oddbPlaceOnScaleLayer(OdDbEntity* pEntity, const OdDbObjectId& scaleId);

// Replaces the object's context-data manager by a new empty one (entities
// only; other objects are left alone).
void oddbResetContextDataManager(OdDbObject* pObject);

// The scale a per-scale layer stands for and the layer it was made from, as
// its "ASDK_XREC_ANNO_SCALE_INFO" record holds them; false (ids untouched)
// when the layer has no such record or it does not parse.
bool oddbScaleLayerInfo(const OdDbObjectId& layerId, OdDbObjectId& scaleId,
                        OdDbObjectId& sourceLayerId);

// The name part of a scale in per-scale layer names: 1 / (paper / drawing
// units) with four significant digits.
OdString oddbScaleLayerText(double paperUnits, double drawingUnits);

#endif  // OD_DBANNOTATIVEDECOMPOSITION_H
