// Plot style names of entities: the name of a plot style id and the id of a name.
#ifndef OD_DBENTITYPLOTSTYLES_H
#define OD_DBENTITYPLOTSTYLES_H

#include "OdDbObjectId.h"
#include "OdString.h"

class OdDbDatabase;

// Empty without database. Colour-dependent mode: "ByBlock" for index 0,
// "ByLayer" for 256 (and any index outside 0..256), else "Color_%d". Named
// mode: the key of the plot-style-name dictionary holding the id (its
// default entry for a null id); empty when the dictionary cannot be opened.
OdString oddbPlotStyleNameFor(OdDbDatabase* pDb, const OdDbObjectId& id, int colorIndex);
// eNoDatabase without database, ePlotStyleIsInColorDependentMode in that
// mode, eInvalidDrawing when the dictionary cannot be opened or made;
// else the entry of the name (a placeholder added when it is missing) and
// eOk.
OdResult oddbPlotStyleIdForName(OdDbDatabase* pDb, const OdString& name, OdDbObjectId& id);

#endif  // OD_DBENTITYPLOTSTYLES_H
