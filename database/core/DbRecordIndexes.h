// Database-level record indexes of layers, linetypes and plot style names,
// and lineweight indexes.
#ifndef OD_DBRECORDINDEXES_H
#define OD_DBRECORDINDEXES_H

#include "OdDbObjectId.h"

class OdDbDatabase;

// The id at a record index of the database's linetype or layer table (the
// default id when out of range). The linetype table also answers 0x7FFF
// (ByLayer) and 0x7FFE (ByBlock). A table that does not open throws
// OdError_WithId.
OdDbObjectId oddbLinetypeIdFromIndex(OdInt16 index, OdDbDatabase* pDb,
                                     const OdDbObjectId& defaultId);
OdDbObjectId oddbLayerIdFromIndex(OdInt16 index, OdDbDatabase* pDb, const OdDbObjectId& defaultId);
// The record index of an id; -1 when the table has none or does not open.
// A null linetype id and the ByLayer linetype answer 0x7FFF, ByBlock 0x7FFE.
OdInt16 oddbLinetypeIndexOfId(const OdDbObjectId& id, OdDbDatabase* pDb);
OdInt16 oddbLayerIndexOfId(const OdDbObjectId& id, OdDbDatabase* pDb);
// The entry at a position of the plot style name dictionary, or its default
// entry beyond the last; null when the dictionary is missing.
OdDbObjectId oddbPlotStyleNameIdFromIndex(OdUInt32 index, OdDbDatabase* pDb);
// The stored index of a lineweight: 0 for 0, 29 for by layer, 30 by block,
// 31 default, 1-23 for the standard weights, -1 for any other value.
OdInt32 oddbLineWeightToIndex(OdInt16 lineWeight);
#endif  // OD_DBRECORDINDEXES_H
