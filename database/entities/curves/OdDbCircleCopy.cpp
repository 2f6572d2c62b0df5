// Transformed copies of circles and arcs: the entity itself when the matrix keeps it circular, else an ellipse.
#include <cmath>

#include "DbCurveKindsSupport.h"
#include "Ge/OdGeMatrix3d.h"
#include "OdDbArc.h"
#include "OdDbArcImpl.h"
#include "OdDbCircle.h"
#include "OdDbCircleImpl.h"
#include "OdDbEllipse.h"
#include "OdDbEllipseImpl.h"
#include "OdDbLine.h"
#include "OdDbLineImpl.h"
#include "OdError.h"
#include "OdRxClass.h"
#include "OdResBuf.h"

namespace
{
const double kTwoPi = 6.283185307179586;

// Gives the copy the source's common entity data and extended data. Until
// the entity base holds its common data only the extended data goes over.
void copyEntityDataPending(const OdDbEntity* pSource, OdDbEntity* pCopy)
{
  OdResBufPtr pXData = pSource->xData();
  if (!pXData.isNull()) pCopy->setXData(pXData);
}
}  // namespace

OdResult OdDbCircleImpl::transformedCopy(const OdDbEntity* pCircle, const OdGeMatrix3d& xform,
                                         OdDbEntityPtr& pCopy)
{
  try
  {
    // The plain way first: a clone transformed as the entity would be.
    OdRxObjectPtr pClone = pCircle->clone();
    OdDbEntity* pEntity = static_cast<OdDbEntity*>(pClone.get());
    if (pEntity && getImpl(pEntity)->transformBy(xform) == eOk)
    {
      pEntity->transformXData(xform);
      pCopy = pEntity;
      return eOk;
    }
    if (!OdDbEllipse::classDesc()) throw OdError(eNotInitializedYet);
    const OdDbCircleImpl* pImpl = getImpl(pCircle);
    const bool isArc = OdDbArc::classDesc() && pCircle->getRxClass()->isDerivedFrom(OdDbArc::classDesc());
    double startAngle = 0.0, endAngle = kTwoPi;
    if (isArc)
    {
      startAngle = static_cast<const OdDbArcImpl*>(pImpl)->m_startAngle;
      endAngle = static_cast<const OdDbArcImpl*>(pImpl)->m_endAngle;
    }
    OdDbEllipsePtr pEllipse = OdDbEllipse::createObject();
    copyEntityDataPending(pCircle, pEllipse);
    try
    {
      pEllipse->set(pImpl->m_center, pImpl->m_normal, pImpl->ecsXAxis().normal() * pImpl->m_radius, 1.0,
                    startAngle, endAngle);
    }
    catch (const OdError&)
    {
      if (isArc) throw;
      // A circle of no radius is a point: a line from the centre to itself.
      if (!OdDbLine::classDesc()) throw OdError(eNotInitializedYet);
      OdDbLinePtr pLine = OdDbLine::createObject();
      copyEntityDataPending(pCircle, pLine);
      pLine->setStartPoint(pImpl->m_center);
      pLine->setEndPoint(pImpl->m_center);
      OdDbLineImpl::getImpl(pLine)->transformBy(xform);
      pLine->transformXData(xform);
      pCopy = pLine;
      return eOk;
    }
    OdDbEllipseImpl::getImpl(pEllipse)->transformBy(xform);
    pEllipse->transformXData(xform);
    pCopy = pEllipse;
    return eOk;
  }
  catch (const OdError& e)
  {
    return e.code();
  }
}
