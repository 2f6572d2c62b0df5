// Stand-ins the proxy graphics use for subsystems that are not built yet.
#ifndef OD_DBPROXYGRAPHICSPENDING_H
#define OD_DBPROXYGRAPHICSPENDING_H

#include "OdArray.h"
#include "OdObjectsAllocator.h"
#include "OdResult.h"
#include "OdRxObjectPtr.h"
#include "OdaCommon.h"

class OdDbDatabase;
class OdDbEntity;
class OdGeExtents3d;
class OdGePoint3d;
class OdGeVector3d;
class OdGiPolyline;
class OdGiTextStyle;
class OdGiWorldDraw;
class OdStreamBuf;
class OdRxObject;
typedef OdArray<OdRxObjectPtr, OdObjectsAllocator<OdRxObjectPtr> > OdRxObjectPtrArray;

// A lightweight polyline record: the bytes hold a polyline's own DWG fields.
// Waits for the lightweight polyline entity, which reads them and draws
// itself into the draw; until then the record draws nothing.
void drawLwPolylineData(OdGiWorldDraw* pWd, const OdUInt8* pBytes, OdUInt32 nBytes);

// An image record: width x height BGRA pixels on origin + i * u + j * v.
// Waits for the BGRA raster image of the conveyor nodes and the viewport
// drawable that hands it to the device; until then nothing is drawn.
void drawBgra32Image(OdGiWorldDraw* pWd, const OdUInt8* pPixels, OdUInt32 width, OdUInt32 height,
                     const OdGePoint3d& origin, const OdGeVector3d& uPerPixel,
                     const OdGeVector3d& vPerPixel, OdUInt32 transparencyMode);

// The drawing's proxy display mode (0 nothing, 1 the stored graphics, 2 a
// bounding box). Waits for the PROXYSHOW variable; until then 1.
OdInt16 proxyShowOfDatabase(const OdDbDatabase* pDb);

// The geometric extents of an entity. Waits for the entity base's extents;
// until then eNotImplementedYet, so the bounding-box form draws nothing.
OdResult entityGeomExtents(const OdDbEntity* pEntity, OdGeExtents3d& extents);

// Turns a proxy graphics stream into new entities (not in a database)
// appended to the array. Waits for the explode drawing context of the layout
// helpers; until then nothing is appended.
void explodeGraphicsIntoEntities(OdDbDatabase* pDb, const OdUInt8* pBytes, OdUInt32 nBytes,
                                 OdRxObjectPtrArray& entities);

// The text style of the drawing's first text style record, for the class
// name of the bounding-box form. Waits for the text style records' conversion
// to drawing styles; until then the style keeps its defaults.
void fillTextStyleFromFirstRecord(OdDbDatabase* pDb, OdGiTextStyle& style);

#endif  // OD_DBPROXYGRAPHICSPENDING_H
