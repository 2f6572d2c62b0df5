// Named stand-ins of the entity base for services of subsystems not built yet.
#ifndef OD_DBENTITYPENDINGSERVICES_H
#define OD_DBENTITYPENDINGSERVICES_H

#include "OdDbEntity.h"
#include "OdString.h"

class OdDbDxfFiler;
class OdDbEntityImpl;
class OdGeExtents3d;

// A DXF layer name that the layer table lacks: the DXF load resolver queue
// will create the layer after the file is read. Until it exists this runs at
// once, as a resolver without controller would: the layer is made and set
// (a name the table refuses leaves the entity on layer "0").
void oddbResolveMissingLayer(OdDbEntityImpl* pImpl, OdDbDxfFiler* pFiler, const OdString& name);
// A DXF colour with a colour-book name: resolved after the file is read by
// the queue's colour-name resolver. Until colour-book colours exist nothing
// is done: the entity keeps the colour value read.
void oddbResolveColorName(OdDbEntityImpl* pImpl, OdDbDxfFiler* pFiler, const OdString& namesKey);
// The name of the layout of the block record, for the bag filer's group
// 410. Layouts are not built yet: false.
bool oddbLayoutNameOfBlock(const OdDbObjectId& blockId, OdString& layoutName);
// The extents of what the entity draws, collected by the fast extents
// drawing context; eNullExtents when it draws nothing.
OdResult oddbEntityExtentsByDrawing(const OdDbEntity* pEntity, OdGeExtents3d& extents);
// The pieces of a drawing-based explode of the entity. Until the explode
// drawing context exists: eNotApplicable, nothing appended.
OdResult oddbExplodeByDrawing(const OdDbEntity* pEntity, OdRxObjectPtrArray& entitySet);

#endif  // OD_DBENTITYPENDINGSERVICES_H
