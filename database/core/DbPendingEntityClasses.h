// What the generic interfaces of hatches, layouts and block references read of
// classes that are not part of the database yet: one named stand-in per class,
// so that each gets its real body in one place.
#ifndef OD_DBPENDINGENTITYCLASSES_H
#define OD_DBPENDINGENTITYCLASSES_H

#include "Ge/OdGeDoubleArray.h"
#include "Ge/OdGePoint2dArray.h"
#include "OdArray.h"
#include "OdDbObjectId.h"
#include "OdDbObjectIterator.h"
#include "OdResult.h"
#include "OdString.h"

class OdDbDatabase;
class OdGeCurve2d;
class OdGeExtents3d;
class OdGeMatrix3d;
class OdGePoint3d;
class OdRxObject;

// Whether the object's class or one of its parents is registered under the
// name: the class test for classes that are not part of the database yet.
// It compares in place (it is asked for every entity a block appends).
bool oddbIsKindOfClassNamed(const OdRxObject* pObject, const wchar_t* className);

// Hatches. The class test goes by registered class name. Every read narrows
// its argument to an OdDbHatch and throws OdError_NotThatKindOfClass for
// another object.
struct OdDbHatchStandIn
{
  static bool isHatch(const OdRxObject* pObject);
  static int numLoops(const OdRxObject* pHatch);
  // Type flags of a loop; the caller has checked the index.
  static OdUInt32 loopTypeAt(const OdRxObject* pHatch, int index);
  static void getLoopEdges(const OdRxObject* pHatch, int index, OdArray<OdGeCurve2d*>& edges);
  static void getLoopPolyline(const OdRxObject* pHatch, int index, OdGePoint2dArray& vertices,
                              OdGeDoubleArray& bulges);
  static int hatchStyle(const OdRxObject* pHatch);
  static bool isGradient(const OdRxObject* pHatch);
  static bool isSolidFill(const OdRxObject* pHatch);
};

// Block references and attributes. The class tests go by registered class
// name; the three reads narrow their argument to a block reference and, until
// that class exists, throw OdError_NotThatKindOfClass.
struct OdDbBlockReferenceStandIn
{
  static bool isAttribute(const OdRxObject* pObject);
  // Exactly of the multiple insert class, or exactly of the block reference
  // class (derived classes answer false).
  static bool isMInsert(const OdRxObject* pObject);
  static bool isPlainBlockReference(const OdRxObject* pObject);
  static OdDbObjectId blockTableRecord(const OdRxObject* pRef);
  // Scale, rotation, normal and position, less the block's base point.
  static OdGeMatrix3d blockTransform(const OdRxObject* pRef);
  // A new iterator over the attributes (not yet started).
  static OdDbObjectIteratorPtr attributeIterator(const OdRxObject* pRef);
};

// Layouts and their plot settings. Every read narrows its argument to a
// layout: until the layout class exists no object is one, and each throws
// OdError_NotThatKindOfClass. Plot flags and layout flags are the stored bit
// words.
struct OdDbLayoutStandIn
{
  static OdString layoutName(const OdRxObject* pLayout);
  static OdDbObjectId blockTableRecordId(const OdRxObject* pLayout);
  static OdDbDatabase* database(const OdRxObject* pLayout);
  static OdUInt32 plotLayoutFlags(const OdRxObject* pLayout);
  static OdUInt32 layoutFlags(const OdRxObject* pLayout);
  static OdString canonicalMediaName(const OdRxObject* pLayout);
  static void paperSize(const OdRxObject* pLayout, double& width, double& height);
  static int plotRotation(const OdRxObject* pLayout);
  // Unprintable margins: left, bottom, right, top.
  static void paperMargins(const OdRxObject* pLayout, double& left, double& bottom, double& right,
                           double& top);
  // The first id of the layout's viewport list; null when the list is empty.
  static OdDbObjectId overallViewportId(const OdRxObject* pLayout);
  static double standardScale(const OdRxObject* pLayout);
  static void customPrintScale(const OdRxObject* pLayout, double& numerator, double& denominator);
  static int plotType(const OdRxObject* pLayout);
  static OdString plotViewName(const OdRxObject* pLayout);
  static void plotWindow(const OdRxObject* pLayout, double& xMin, double& yMin, double& xMax,
                         double& yMax);
  static void plotOrigin(const OdRxObject* pLayout, double& x, double& y);
  static int plotPaperUnits(const OdRxObject* pLayout);
  // The layout's own extents, minimum and maximum points.
  static void extents(const OdRxObject* pLayout, OdGePoint3d& min, OdGePoint3d& max);
};

#endif  // OD_DBPENDINGENTITYCLASSES_H
