// OdDbUnderlayItem: one page or model of an underlay document shown under a drawing.
#ifndef OD_ODDBUNDERLAYITEM_H
#define OD_ODDBUNDERLAYITEM_H

#include "Ge/OdGePoint3dArray.h"
#include "Gs/OdGsMarker.h"
#include "OdResult.h"
#include "OdRxObjectPtr.h"
#include "OdSmartPtr.h"
#include "OdString.h"

class OdDbUnderlayDrawContext;
class OdGeMatrix3d;
class OdGePoint2d;
class OdGiViewportDraw;
class OdGiWorldDraw;
class OdUnderlayLayer;

// Underlay definitions hand items out; underlay references draw through them
// with their own draw settings. Registered as "OdDbUnderlayItem" without
// constructor. The reserved operations have no fixed role here; the ones with
// bodies answer empty values.
class OdDbUnderlayItem : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbUnderlayItem);

  virtual OdString reserved1() const = 0;
  virtual OdRxObjectPtr reserved2() const = 0;
  // Minimum and maximum corner of the item.
  virtual void getExtents(OdGePoint2d& minPoint, OdGePoint2d& maxPoint) const = 0;
  virtual OdInt32 reserved3() const = 0;
  // False here.
  virtual bool reserved4() const;
  virtual void draw(OdGiWorldDraw* pWd, const OdDbUnderlayDrawContext& context) const = 0;
  virtual void viewportDraw(OdGiViewportDraw* pVd,
                            const OdDbUnderlayDrawContext& context) const = 0;
  // The identity here.
  virtual OdGeMatrix3d modelTransform() const;
  // Object snap points of the item as the reference receives the request: the
  // reference's transform, snap mode, the selection marker of the picked
  // subentity, pick point, last point and view transform. eOk with no points
  // here.
  virtual OdResult getOsnapPoints(const OdGeMatrix3d& referenceTransform, int osnapMode,
                                  OdGsMarker gsSelectionMark, const OdGePoint3d& pickPoint,
                                  const OdGePoint3d& lastPoint, const OdGeMatrix3d& viewTransform,
                                  OdGePoint3dArray& snapPoints) const;
  // Null here.
  virtual OdRxObjectPtr reserved5() const;
  // 0 here.
  virtual OdInt32 reserved6() const;
  // Number of layers of the item; 0 here.
  virtual int underlayLayerCount() const;
  // The index-th layer; eNotImplementedYet here.
  virtual OdResult getUnderlayLayer(int index, OdUnderlayLayer& layer) const;
};

typedef OdSmartPtr<OdDbUnderlayItem> OdDbUnderlayItemPtr;

#endif  // OD_ODDBUNDERLAYITEM_H
