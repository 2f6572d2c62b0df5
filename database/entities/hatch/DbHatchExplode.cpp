// The explode drawing context of hatches: lines from pattern segments and 2d solids from fill faces.
#include "DbHatchExplode.h"

#include "DbEntityBaseHelpers.h"
#include "DbHatchEval.h"

#include "OdCmColor.h"
#include "OdDbDatabase.h"
#include "OdDbFullSubentPath.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbSymbolTable.h"
#include "OdError.h"
#include "OdDbHatch.h"
#include "OdDbHatchImpl.h"
#include "OdStaticRxObject.h"
#include "OdDbLine.h"
#include "OdDbSolid.h"

OdGeVector3d odgeFanNormal(OdInt32 count, const OdGePoint3d* points)
{
  OdGeVector3d a, b;
  for (OdInt32 i = 1; i + 1 < count; ++i)
  {
    const OdGeVector3d c = (points[i + 1] - points[0]).crossProduct(points[i] - points[0]);
    if (c.dotProduct(a) >= 0.0)
      a += c;
    else
      b += c;
  }
  a += b;
  const double lenA = a.length();
  if (lenA > 0.0) return a / lenA;
  const double lenB = b.length();
  return lenB > 0.0 ? b / lenB : b;
}

OdResult DbHatchExplodeDraw::explode()
{
  const unsigned before = m_results.size();
  m_pSource->worldDraw(this);
  return m_results.size() > before ? eOk : eCanNotExplodeEntity;
}

OdGeMatrix3d DbHatchExplodeDraw::getModelToWorldTransform() const
{
  return m_transforms.empty() ? OdGeMatrix3d::kIdentity : m_transforms.back();
}

OdGeMatrix3d DbHatchExplodeDraw::getWorldToModelTransform() const
{
  return getModelToWorldTransform().inverse();
}

void DbHatchExplodeDraw::pushModelTransform(const OdGeVector3d& normal)
{
  pushModelTransform(OdGeMatrix3d::planeToWorld(normal));
}

void DbHatchExplodeDraw::pushModelTransform(const OdGeMatrix3d& xfm)
{
  m_transforms.push_back(getModelToWorldTransform() * xfm);
}

void DbHatchExplodeDraw::popModelTransform()
{
  if (!m_transforms.empty()) m_transforms.pop_back();
}

void DbHatchExplodeDraw::addResult(OdDbEntity* pResult)
{
  pResult->copyPropertiesFrom(m_pSource);
  OdCmColor color;
  color.setColor(trueColor().color());
  pResult->setColor(color);
  m_results.push_back(OdRxObjectPtr(pResult));
}

void DbHatchExplodeDraw::polyline(OdInt32 numVertices, const OdGePoint3d* vertexList, const OdGeVector3d*,
                                  OdGsMarker)
{
  const OdGeMatrix3d xfm = getModelToWorldTransform();
  for (OdInt32 i = 0; i + 1 < numVertices; ++i)
  {
    OdDbLinePtr pLine = OdDbLine::createObject();
    pLine->setStartPoint(xfm * vertexList[i]);
    pLine->setEndPoint(xfm * vertexList[i + 1]);
    addResult(pLine);
  }
}

void DbHatchExplodeDraw::shell(OdInt32 numVertices, const OdGePoint3d* vertexList, OdInt32 faceListSize,
                               const OdInt32* faceList, const OdGiEdgeData*, const OdGiFaceData*,
                               const OdGiVertexData*)
{
  if (numVertices <= 0 || !vertexList || faceListSize <= 0 || !faceList) return;
  const OdGeMatrix3d xfm = getModelToWorldTransform();
  OdGePoint3d face[4];
  for (OdInt32 f = 0; f < faceListSize;)
  {
    const OdInt32 count = faceList[f] < 0 ? -faceList[f] : faceList[f];
    const bool fits = faceList[f] >= 3 && count <= 4 && f + count < faceListSize;
    bool valid = fits;
    for (OdInt32 k = 0; valid && k < count; ++k)
    {
      const OdInt32 index = faceList[f + 1 + k];
      valid = index >= 0 && index < numVertices;
      if (valid) face[k] = xfm * vertexList[index];
    }
    if (valid) shellFaceOut(count, face, nullptr);
    f += 1 + count;
  }
}

void DbHatchExplodeDraw::shellFaceOut(OdInt32 count, const OdGePoint3d* points, const OdGeVector3d* pNormal)
{
  if (count != 3 && count != 4) return;
  OdDbSolidPtr pSolid = OdDbSolid::createObject();
  if (pNormal)
    pSolid->setNormal(*pNormal);
  else
  {
    const OdGeVector3d normal = odgeFanNormal(count, points);
    if (!normal.isZeroLength()) pSolid->setNormal(normal);
  }
  // A solid's outline runs through its corners 0, 1, 3, 2.
  pSolid->setPointAt(0, points[0]);
  pSolid->setPointAt(1, points[1]);
  pSolid->setPointAt(3, points[2]);
  pSolid->setPointAt(2, count == 4 ? points[3] : points[2]);
  addResult(pSolid);
}

OdResult OdDbHatch::explodeImpl(OdRxObjectPtrArray& entitySet) const
{
  assertReadEnabled();
  OdStaticRxObject<DbHatchExplodeDraw> context(this, kOdGiForExplode, entitySet);
  return context.explode();
}

OdResult OdDbHatch::explodeGeometry(OdRxObjectPtrArray& entitySet) const
{
  assertReadEnabled();
  OdStaticRxObject<DbHatchExplodeDraw> context(this, kOdGiForExplode, entitySet);
  return context.explode();
}

OdResult OdDbHatch::subentPathsAtGsMarkerImpl(int type, OdGsMarker gsMark, const OdGePoint3d&, const OdGeMatrix3d&,
                                              OdDbFullSubentPathArray& paths, const OdDbObjectIdArray*) const
{
  assertReadEnabled();
  if (isSolidFill()) return eInvalidInput;
  if (type != OdDb::kEdgeSubentType) return eWrongSubentityType;
  if (gsMark < 1 || gsMark > evaluatedLineCount()) return eInvalidIndex;
  OdDbObjectIdArray ids;
  ids.append(objectId());
  paths.append(OdDbFullSubentPath(ids, OdDbSubentId(OdDb::kEdgeSubentType, gsMark)));
  return eOk;
}

OdResult OdDbHatch::gsMarkersAtSubentPathImpl(const OdDbFullSubentPath& path, OdGsMarkerArray& gsMarkers) const
{
  assertReadEnabled();
  if (isSolidFill()) return eInvalidInput;
  const OdGsMarker index = path.subentId().index();
  if (index < 1 || index > evaluatedLineCount()) return eInvalidIndex;
  if (path.subentId().type() != OdDb::kEdgeSubentType) return eWrongSubentityType;
  gsMarkers.append(index);
  return eOk;
}

OdDbEntityPtr OdDbHatch::subentPtrImpl(const OdDbFullSubentPath& path) const
{
  assertReadEnabled();
  if (isSolidFill()) return OdDbEntityPtr();
  const OdGsMarker index = path.subentId().index();
  if (path.subentId().type() != OdDb::kEdgeSubentType || index < 1 || index > evaluatedLineCount())
    return OdDbEntityPtr();
  OdGePoint2d start, end;
  evaluatedLineAt(int(index - 1), start, end);
  OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setStartPoint(OdGePoint3d(start.x, start.y, 0.0));
  pLine->setEndPoint(OdGePoint3d(end.x, end.y, 0.0));
  pLine->applyTransform(OdDbHatchImpl::getImpl(this)->planeMatrix());
  return pLine;
}

