// The stand-ins of the hatch, block reference and layout classes.
#include "DbPendingEntityClasses.h"

#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePoint3d.h"
#include "OdDbHatch.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdRxClass.h"
#include "RxObject.h"

bool oddbIsKindOfClassNamed(const OdRxObject* pObject, const wchar_t* className)
{
  for (const OdRxClass* pClass = pObject ? pObject->getRxClass() : nullptr; pClass;
       pClass = pClass->parent())
  {
    if (pClass->name() == className) return true;
  }
  return false;
}

namespace
{
bool classNamed(const OdRxClass* pClass, const wchar_t* name)
{
  return pClass && pClass->name() == name;
}


// No object is of a class that is not built yet.
[[noreturn]] void notOfPendingClass(const OdRxObject* pObject)
{
  throw OdError_NotThatKindOfClass(pObject ? pObject->getRxClass() : nullptr, nullptr);
}
}  // namespace

// ---- Hatches ----

bool OdDbHatchStandIn::isHatch(const OdRxObject* pObject)
{
  return oddbIsKindOfClassNamed(pObject, L"AcDbHatch");
}

namespace
{
// The object as a hatch; OdError_NotThatKindOfClass for another object.
const OdDbHatch* checkedHatch(const OdRxObject* pObject)
{
  if (!OdDbHatch::classDesc() || !pObject || !pObject->getRxClass() ||
      !pObject->getRxClass()->isDerivedFrom(OdDbHatch::classDesc()))
    notOfPendingClass(pObject);
  return static_cast<const OdDbHatch*>(pObject);
}
}  // namespace

int OdDbHatchStandIn::numLoops(const OdRxObject* pHatch)
{
  return checkedHatch(pHatch)->numLoops();
}

OdUInt32 OdDbHatchStandIn::loopTypeAt(const OdRxObject* pHatch, int index)
{
  return OdUInt32(checkedHatch(pHatch)->loopTypeAt(index));
}

void OdDbHatchStandIn::getLoopEdges(const OdRxObject* pHatch, int index, OdArray<OdGeCurve2d*>& edges)
{
  OdDbHatch::EdgeArray loopEdges;
  checkedHatch(pHatch)->getLoopAt(index, loopEdges);
  edges.clear();
  for (OdGeCurve2d* pEdge : loopEdges) edges.append(pEdge);
}

void OdDbHatchStandIn::getLoopPolyline(const OdRxObject* pHatch, int index, OdGePoint2dArray& vertices,
                                       OdGeDoubleArray& bulges)
{
  checkedHatch(pHatch)->getLoopAt(index, vertices, bulges);
}

int OdDbHatchStandIn::hatchStyle(const OdRxObject* pHatch)
{
  return checkedHatch(pHatch)->hatchStyle();
}

bool OdDbHatchStandIn::isGradient(const OdRxObject* pHatch)
{
  return checkedHatch(pHatch)->isGradient();
}

bool OdDbHatchStandIn::isSolidFill(const OdRxObject* pHatch)
{
  return checkedHatch(pHatch)->isSolidFill();
}

// ---- Block references ----

bool OdDbBlockReferenceStandIn::isAttribute(const OdRxObject* pObject)
{
  return oddbIsKindOfClassNamed(pObject, L"AcDbAttribute");
}

bool OdDbBlockReferenceStandIn::isMInsert(const OdRxObject* pObject)
{
  return pObject && classNamed(pObject->getRxClass(), L"AcDbMInsertBlock");
}

bool OdDbBlockReferenceStandIn::isPlainBlockReference(const OdRxObject* pObject)
{
  return pObject && classNamed(pObject->getRxClass(), L"AcDbBlockReference");
}

OdDbObjectId OdDbBlockReferenceStandIn::blockTableRecord(const OdRxObject* pRef)
{
  notOfPendingClass(pRef);
}

OdGeMatrix3d OdDbBlockReferenceStandIn::blockTransform(const OdRxObject* pRef)
{
  notOfPendingClass(pRef);
}

OdDbObjectIteratorPtr OdDbBlockReferenceStandIn::attributeIterator(const OdRxObject* pRef)
{
  notOfPendingClass(pRef);
}

// ---- Layouts ----

OdString OdDbLayoutStandIn::layoutName(const OdRxObject* pLayout)
{
  notOfPendingClass(pLayout);
}

OdDbObjectId OdDbLayoutStandIn::blockTableRecordId(const OdRxObject* pLayout)
{
  notOfPendingClass(pLayout);
}

OdDbDatabase* OdDbLayoutStandIn::database(const OdRxObject* pLayout)
{
  notOfPendingClass(pLayout);
}

OdUInt32 OdDbLayoutStandIn::plotLayoutFlags(const OdRxObject* pLayout)
{
  notOfPendingClass(pLayout);
}

OdUInt32 OdDbLayoutStandIn::layoutFlags(const OdRxObject* pLayout)
{
  notOfPendingClass(pLayout);
}

OdString OdDbLayoutStandIn::canonicalMediaName(const OdRxObject* pLayout)
{
  notOfPendingClass(pLayout);
}

void OdDbLayoutStandIn::paperSize(const OdRxObject* pLayout, double&, double&)
{
  notOfPendingClass(pLayout);
}

int OdDbLayoutStandIn::plotRotation(const OdRxObject* pLayout)
{
  notOfPendingClass(pLayout);
}

void OdDbLayoutStandIn::paperMargins(const OdRxObject* pLayout, double&, double&, double&, double&)
{
  notOfPendingClass(pLayout);
}

OdDbObjectId OdDbLayoutStandIn::overallViewportId(const OdRxObject* pLayout)
{
  notOfPendingClass(pLayout);
}

double OdDbLayoutStandIn::standardScale(const OdRxObject* pLayout)
{
  notOfPendingClass(pLayout);
}

void OdDbLayoutStandIn::customPrintScale(const OdRxObject* pLayout, double&, double&)
{
  notOfPendingClass(pLayout);
}

int OdDbLayoutStandIn::plotType(const OdRxObject* pLayout)
{
  notOfPendingClass(pLayout);
}

OdString OdDbLayoutStandIn::plotViewName(const OdRxObject* pLayout)
{
  notOfPendingClass(pLayout);
}

void OdDbLayoutStandIn::plotWindow(const OdRxObject* pLayout, double&, double&, double&, double&)
{
  notOfPendingClass(pLayout);
}

void OdDbLayoutStandIn::plotOrigin(const OdRxObject* pLayout, double&, double&)
{
  notOfPendingClass(pLayout);
}

int OdDbLayoutStandIn::plotPaperUnits(const OdRxObject* pLayout)
{
  notOfPendingClass(pLayout);
}

void OdDbLayoutStandIn::extents(const OdRxObject* pLayout, OdGePoint3d&, OdGePoint3d&)
{
  notOfPendingClass(pLayout);
}
