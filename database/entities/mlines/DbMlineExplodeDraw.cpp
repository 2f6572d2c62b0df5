// The explode drawing context of multilines: lines, arcs and solids from what the multiline draws.
#include "DbMlineExplodeDraw.h"

#include <cmath>

#include "Ge/OdGeMatrix3d.h"
#include "OdCmColor.h"
#include "OdDbArc.h"
#include "OdDbEntityImpl.h"
#include "OdDbLine.h"
#include "OdDbSolid.h"

OdResult DbMlineExplodeDraw::explode()
{
  m_pSource->worldDraw(this);
  return eOk;
}

void DbMlineExplodeDraw::addResult(OdDbEntity* pResult)
{
  pResult->copyPropertiesFrom(m_pSource);
  OdCmColor color;
  color.setColor(trueColor().color());
  pResult->setColor(color);
  if (lineType()) OdDbEntityImpl::getImpl(pResult)->setLinetypeIdRaw(OdDbObjectId(lineType()));
  m_results.push_back(OdRxObjectPtr(pResult));
}

void DbMlineExplodeDraw::circularArc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                                     const OdGeVector3d& startVector, double sweepAngle, OdGiArcType)
{
  if (!(radius > 0.0) || normal.isZeroLength() || startVector.isZeroLength() || !std::isfinite(sweepAngle)) return;
  OdGeVector3d unitNormal = normal;
  unitNormal.normalize();
  const OdGeVector3d xAxis = OdGeMatrix3d::planeToWorld(unitNormal).getCsXAxis();
  const double start = xAxis.angleTo(startVector, unitNormal);
  OdDbArcPtr pArc = OdDbArc::createObject();
  pArc->setNormal(unitNormal);
  pArc->setCenter(center);
  pArc->setRadius(radius);
  pArc->setStartAngle(start);
  pArc->setEndAngle(start + sweepAngle);
  addResult(pArc);
}

void DbMlineExplodeDraw::polyline(OdInt32 numVertices, const OdGePoint3d* vertexList, const OdGeVector3d*,
                                  OdGsMarker)
{
  for (OdInt32 i = 0; i + 1 < numVertices; ++i)
  {
    OdDbLinePtr pLine = OdDbLine::createObject();
    pLine->setStartPoint(vertexList[i]);
    pLine->setEndPoint(vertexList[i + 1]);
    addResult(pLine);
  }
}

void DbMlineExplodeDraw::polygon(OdInt32 numVertices, const OdGePoint3d* vertexList)
{
  if (numVertices != 4 || fillType() != kOdGiFillAlways) return;
  // A solid takes its corners in zigzag order.
  OdDbSolidPtr pSolid = OdDbSolid::createObject();
  pSolid->setPointAt(0, vertexList[0]);
  pSolid->setPointAt(1, vertexList[1]);
  pSolid->setPointAt(2, vertexList[3]);
  pSolid->setPointAt(3, vertexList[2]);
  addResult(pSolid);
}
