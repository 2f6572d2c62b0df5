// Hatch patterns and loop editing: placed pattern lines, the pattern setters, the origin, loop closure and the loop additions.
#include <algorithm>
#include <cmath>

#include "DbHatchFillCache.h"
#include "DbHatchAssociativity.h"
#include "DbHatchLoopBuilder.h"
#include "DbHatchPatternLines.h"
#include "Ge/OdGeCurve2d.h"
#include "Ge/OdGeExtents2d.h"
#include "Ge/OdGeMatrix2d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGeSegmentChain2d.h"
#include "Ge/OdGeTol.h"
#include "OdDbAbstractViewTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbHatch.h"
#include "OdDbHatchImpl.h"
#include "OdDbHostAppServices.h"
#include "OdError.h"
#include "OdHatchPatternManager.h"
#include "OdResBuf.h"

namespace
{
constexpr double kScaleZero = 1e-10;
const wchar_t kAcadApp[] = L"ACAD";

// The UCS of the active view, which places the pattern origin: the active
// viewport record of model space. Paper-space viewports are not part of the
// database yet: a layout's view is taken as the world UCS.
bool activeViewUcs(OdDbDatabase* pDb, OdGePoint3d& origin, OdGeVector3d& xAxis, OdGeVector3d& yAxis,
                   double& elevation)
{
  if (!pDb->getTILEMODE()) return false;
  OdDbObjectPtr pObject = pDb->activeViewportId().openObject();
  const auto* pView = dynamic_cast<const OdDbAbstractViewTableRecord*>(pObject.get());
  if (!pView) return false;
  pView->getUcs(origin, xAxis, yAxis);
  elevation = pView->elevation();
  return !xAxis.isZeroLength() && !yAxis.isZeroLength() && !xAxis.isParallelTo(yAxis);
}

// The loop at a checked index.
void checkLoopIndex(const OdDbHatchImpl* pImpl, int index, bool insert)
{
  const int count = int(pImpl->m_loops.length());
  if (index < 0 || index > count || (!insert && index == count)) throw OdError_InvalidIndex();
}

void requireNotSolid(const OdDbHatchImpl* pImpl, OdResult code)
{
  if (pImpl->m_bSolidFill) throw OdError(code);
}
}  // namespace

// ---- Placing pattern lines ----

void oddbPlaceHatchPatternLines(OdHatchPattern& lines, const OdGePoint2d& origin, double scale, double angle)
{
  const OdGeMatrix2d placement = OdGeMatrix2d::translation(origin.asVector()) * OdGeMatrix2d::rotation(angle, OdGePoint2d::kOrigin) *
                                 OdGeMatrix2d::scaling(scale, OdGePoint2d::kOrigin);
  for (OdHatchPatternLine& line : lines)
  {
    line.m_dLineAngle += angle;
    line.m_patternOffset.rotateBy(line.m_dLineAngle);
    line.m_patternOffset *= scale;
    line.m_basePoint.transformBy(placement);
    for (double& dash : line.m_dashes) dash *= scale;
  }
}

void oddbUnplaceHatchPatternLines(OdHatchPattern& lines, const OdGePoint2d& origin, double scale, double angle)
{
  if (std::fabs(scale) <= kScaleZero) scale = 1.0;
  const OdGeMatrix2d removal = OdGeMatrix2d::rotation(-angle, OdGePoint2d::kOrigin) *
                               OdGeMatrix2d::scaling(1.0 / scale, OdGePoint2d::kOrigin) *
                               OdGeMatrix2d::translation(-origin.asVector());
  for (OdHatchPatternLine& line : lines)
  {
    line.m_patternOffset.rotateBy(-line.m_dLineAngle);
    line.m_dLineAngle -= angle;
    line.m_patternOffset /= scale;
    line.m_basePoint.transformBy(removal);
    for (double& dash : line.m_dashes) dash /= scale;
  }
}

void oddbScaleHatchPatternLine(OdHatchPatternLine& line, double factor)
{
  line.m_patternOffset *= factor;
  for (double& dash : line.m_dashes) dash *= factor;
}

namespace
{
// The origin in the hatch plane and the turn of the pattern by the view's UCS
// (0 with the world axes).
OdGePoint2d originAndTurn(const OdGePoint2d& origin, OdDbDatabase* pDb, const OdGeVector3d& normal, double& turn)
{
  turn = 0.0;
  OdGePoint3d ucsOrigin;
  OdGeVector3d xAxis, yAxis;
  double elevation = 0.0;
  if (!pDb || !activeViewUcs(pDb, ucsOrigin, xAxis, yAxis, elevation)) return origin;
  const OdGeVector3d zAxis = xAxis.crossProduct(yAxis).normal();
  OdGeMatrix3d ucs;
  ucs.setCoordSystem(ucsOrigin, xAxis, yAxis, zAxis);
  const OdGePoint3d inPlane =
      OdGePoint3d(origin.x, origin.y, elevation).transformBy(OdGeMatrix3d::worldToPlane(normal) * ucs);
  const OdGeVector3d arbitraryX = OdGeVector3d(OdGeVector3d::kXAxis).transformBy(OdGeMatrix3d::planeToWorld(zAxis));
  double angle = xAxis.angleTo(arbitraryX, zAxis);
  if (angle < 0.0) angle += 6.283185307179586;
  turn = -angle;
  return OdGePoint2d(inPlane.x, inPlane.y);
}
}  // namespace

OdGePoint2d oddbHatchOriginInPlane(const OdGePoint2d& origin, OdDbDatabase* pDb, const OdGeVector3d& normal)
{
  double turn = 0.0;
  return originAndTurn(origin, pDb, normal, turn);
}

// ---- Pattern names and lines of the hatch ----

OdString OdDbHatchImpl::parsePatternName(const OdString& name, int& suffixStyle, bool& isSolid)
{
  OdString bare = name;
  suffixStyle = -1;
  if (bare.getLength() >= 3)
  {
    const OdString suffix = bare.right(3);
    if (suffix == L",_I") suffixStyle = OdDbHatch::kIgnore;
    if (suffix == L",_O") suffixStyle = OdDbHatch::kOuter;
    if (suffixStyle >= 0) bare = bare.left(bare.getLength() - 3);
  }
  isSolid = bare.iCompare(OdString(L"SOLID")) == 0 || bare.iCompare(OdString(L"_SOLID")) == 0;
  return bare;
}

OdHatchPattern& OdDbHatchImpl::buildPatternLines()
{
  if (!m_patternLines.isEmpty() || std::fabs(m_dPatternScale) <= kScaleZero) return m_patternLines;
  OdDbDatabase* pDb = m_pDatabase;
  double turn = 0.0;
  const OdGePoint2d origin = originAndTurn(originFromXData(), pDb, m_vNormal, turn);
  if (m_nPatternType != OdDbHatch::kUserDefined)
  {
    int suffixStyle = -1;
    bool isSolid = false;
    const OdString name = parsePatternName(m_sPatternName, suffixStyle, isSolid);
    if (!pDb) throw OdError(eNoDatabase);
    OdDbHostAppServices* pServices = pDb->appServices();
    OdHatchPatternManager* pManager = pServices ? pServices->patternManager() : nullptr;
    if (pManager)
    {
      OdHatchPattern lines;
      if (pManager->lookupPattern(m_nPatternType, name, pDb->getMEASUREMENT(), lines) == eOk)
        for (const OdHatchPatternLine& line : lines) m_patternLines.append(line);
    }
  }
  else
  {
    OdHatchPatternLine line;
    line.m_patternOffset.set(0.0, 1.0);
    m_patternLines.append(line);
    if (m_bPatternDouble)
    {
      line.m_dLineAngle = 1.5707963267948966;
      m_patternLines.append(line);
    }
  }
  oddbPlaceHatchPatternLines(m_patternLines, origin, m_dPatternScale, m_dPatternAngle + turn);
  updateContextPatternLines();
  return m_patternLines;
}

OdGePoint2d OdDbHatchImpl::originFromXData() const
{
  for (OdResBufPtr pItem = xData(OdString(kAcadApp), false); !pItem.isNull(); pItem = pItem->next())
  {
    if (pItem->restype() == 1010)
    {
      const OdGePoint3d point = pItem->getPoint3d();
      return OdGePoint2d(point.x, point.y);
    }
  }
  return OdGePoint2d::kOrigin;
}

void OdDbHatchImpl::updateContextPatternLines()
{
  // The per-scale and per-view records of annotative hatches are not part of
  // the database yet: there is nothing to update.
}

void OdDbHatchImpl::prepareLoopsForSolid()
{
  LoopArray loops = m_loops;
  for (Loop& loop : loops)
    if (!(loop.m_nType & OdDbHatch::kNotClosed)) oddbHatchCheckLoopClosed(loop);
  m_loops = loops;
}

// ---- Pattern operations of the hatch ----

namespace
{
// Steps 5 and 6 of setting a pattern: stores it and builds its lines.
void storePattern(OdDbHatchImpl* pImpl, int patternType, const OdString& name, bool isSolid)
{
  if (pImpl->m_nPatternType == patternType && pImpl->m_sPatternName == name && pImpl->m_bSolidFill == isSolid) return;
  pImpl->m_nPatternType = patternType;
  pImpl->m_sPatternName = name;
  pImpl->m_bSolidFill = isSolid;
  pImpl->m_patternLines.clear();
  if (isSolid) return;
  if (pImpl->buildPatternLines().isEmpty()) throw OdError(eBadNameForHatchPattern);
}

// Empties and builds the lines again after a change of their settings.
void rebuildLines(OdDbHatchImpl* pImpl)
{
  pImpl->m_patternLines.clear();
  pImpl->buildPatternLines();
}
}  // namespace

void OdDbHatch::setPattern(OdDbHatchPatternType patternType, const OdString& patternName)
{
  assertWriteEnabled();
  OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(this);
  int suffixStyle = -1;
  bool isSolid = false;
  const OdString name = OdDbHatchImpl::parsePatternName(patternName, suffixStyle, isSolid);
  if (isSolid && patternType != kPreDefined) throw OdError(eInvalidInput);
  pImpl->invalidateCache();
  if (suffixStyle >= 0) pImpl->m_nHatchStyle = suffixStyle;
  if (!pImpl->m_bSolidFill && isSolid) pImpl->prepareLoopsForSolid();
  storePattern(pImpl, patternType, name, isSolid);
}

void OdDbHatch::setPatternAngle(double angle)
{
  assertReadEnabled();
  const OdDbHatchImpl* pRead = OdDbHatchImpl::getImpl(this);
  requireNotSolid(pRead, eNotApplicable);
  if (pRead->m_dPatternAngle == angle) return;
  assertWriteEnabled();
  OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(this);
  pImpl->invalidateCache();
  pImpl->m_dPatternAngle = angle;
  rebuildLines(pImpl);
}

void OdDbHatch::setPatternScale(double scale)
{
  assertReadEnabled();
  const OdDbHatchImpl* pRead = OdDbHatchImpl::getImpl(this);
  requireNotSolid(pRead, eNotApplicable);
  if (pRead->m_dPatternScale == scale) return;
  assertWriteEnabled();
  OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(this);
  pImpl->invalidateCache();
  pImpl->m_dPatternScale = scale;
  rebuildLines(pImpl);
}

void OdDbHatch::setPatternSpace(double space)
{
  assertReadEnabled();
  requireNotSolid(OdDbHatchImpl::getImpl(this), eInvalidInput);
  setPatternScale(space);
}

void OdDbHatch::setPatternDouble(bool isDouble)
{
  assertReadEnabled();
  const OdDbHatchImpl* pRead = OdDbHatchImpl::getImpl(this);
  if (pRead->m_nPatternType != kUserDefined) throw OdError(eInvalidInput);
  requireNotSolid(pRead, eNotApplicable);
  if (pRead->m_bPatternDouble == isDouble) return;
  assertWriteEnabled();
  OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(this);
  pImpl->invalidateCache();
  pImpl->m_bPatternDouble = isDouble;
  rebuildLines(pImpl);
}

namespace
{
// The lines of a pattern hatch, built first when there are none; the build
// changes only derived data, so a read-open hatch may run it.
const OdHatchPattern& builtLines(const OdDbHatch* pHatch)
{
  OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(pHatch);
  if (pImpl->m_patternLines.isEmpty() && std::fabs(pImpl->m_dPatternScale) > kScaleZero)
  {
    pImpl->buildPatternLines();
  }
  return pImpl->m_patternLines;
}
}  // namespace

int OdDbHatch::numPatternDefinitions() const
{
  assertReadEnabled();
  if (OdDbHatchImpl::getImpl(this)->m_bSolidFill) return 0;
  return int(builtLines(this).length());
}

void OdDbHatch::getPatternDefinitionAt(int index, double& lineAngle, double& baseX, double& baseY, double& offsetX,
                                       double& offsetY, OdGeDoubleArray& dashes) const
{
  assertReadEnabled();
  requireNotSolid(OdDbHatchImpl::getImpl(this), eNotApplicable);
  const OdHatchPattern& lines = builtLines(this);
  if (index < 0 || index >= int(lines.length())) throw OdError_InvalidIndex();
  const OdHatchPatternLine& line = lines[unsigned(index)];
  lineAngle = line.m_dLineAngle;
  baseX = line.m_basePoint.x;
  baseY = line.m_basePoint.y;
  offsetX = line.m_patternOffset.x;
  offsetY = line.m_patternOffset.y;
  dashes = line.m_dashes;
}

void OdDbHatch::setPatternWithLines(int patternType, const OdString& patternName, double angle, double scale,
                                    const OdHatchPattern& lines)
{
  int suffixStyle = -1;
  bool isSolid = false;
  OdDbHatchImpl::parsePatternName(patternName, suffixStyle, isSolid);
  if (isSolid && patternType != kPreDefined) throw OdError(eInvalidInput);
  assertWriteEnabled();
  OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(this);
  if (!pImpl->m_bSolidFill && isSolid) pImpl->prepareLoopsForSolid();
  if (suffixStyle >= 0) pImpl->m_nHatchStyle = suffixStyle;
  pImpl->invalidateCache();
  pImpl->m_nPatternType = patternType;
  pImpl->m_sPatternName = patternName;
  pImpl->m_dPatternAngle = angle;
  pImpl->m_dPatternScale = scale;
  pImpl->m_patternLines = lines;
  pImpl->m_bSolidFill = isSolid;
}

void OdDbHatch::setPatternWithLinesAtOrigin(int patternType, const OdString& patternName, double angle, double scale,
                                            const OdHatchPattern& lines, const OdGePoint2d& origin)
{
  setPatternWithLines(patternType, patternName, angle, scale, lines);
  OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(this);
  oddbPlaceHatchPatternLines(pImpl->m_patternLines, origin, scale, angle);
  pImpl->updateContextPatternLines();
}

OdHatchPattern OdDbHatch::basePatternLines() const
{
  assertReadEnabled();
  const OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(this);
  OdHatchPattern lines = pImpl->m_patternLines;
  oddbUnplaceHatchPatternLines(lines, oddbHatchOriginInPlane(originPoint(), database(), pImpl->m_vNormal),
                               pImpl->m_dPatternScale, pImpl->m_dPatternAngle);
  return lines;
}

OdGePoint2d OdDbHatch::originPoint() const
{
  assertReadEnabled();
  return OdDbHatchImpl::getImpl(this)->originFromXData();
}

void OdDbHatch::setOriginPoint(const OdGePoint2d& origin)
{
  assertWriteEnabled();
  OdResBufPtr pHead = OdResBuf::newResBuf(1001);
  pHead->setString(OdString(kAcadApp));
  OdResBufPtr pPoint = OdResBuf::newResBuf(1010);
  pPoint->setPoint3d(OdGePoint3d(origin.x, origin.y, 0.0));
  pHead->setNext(pPoint.get());
  setXData(pHead.get());
}

// ---- Loop additions ----

namespace
{
OdDbHatchImpl::Loop chainLoop(OdInt32 loopType, const OdGePoint2dArray& vertices, const OdGeDoubleArray& bulges)
{
  if (!(loopType & OdDbHatch::kPolyline)) throw OdError(eNotApplicable);
  if (vertices.isEmpty()) throw OdError_InvalidIndex();
  OdDbHatchImpl::Loop loop;
  loop.m_nType = loopType;
  loop.m_pPolyline = new OdGeSegmentChain2d;
  OdGePoint2dArray points = vertices;
  if (points.length() > 1 && points.last().isEqualTo(points.first())) points.removeLast();
  loop.m_pPolyline->vertices() = points;
  loop.m_pPolyline->bulges() = bulges;
  loop.m_pPolyline->setClosed(true);
  return loop;
}

// A loop that takes the given curves; destroying it deletes them.
OdDbHatchImpl::Loop edgeLoop(OdInt32 loopType, const OdDbHatch::EdgeArray& edges)
{
  OdDbHatchImpl::Loop loop;
  loop.m_nType = loopType;
  loop.m_pEdges = new OdDbHatchImpl::EdgeArray(edges);
  return loop;
}

void addLoop(OdDbHatch* pHatch, int index, const OdDbHatchImpl::Loop& loop)
{
  pHatch->assertWriteEnabled();
  OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(pHatch);
  pImpl->invalidateCache();
  if (index < 0)
    pImpl->m_loops.append(loop);
  else
    pImpl->m_loops.insertAt(unsigned(index), loop);
}

void addEdgeLoop(OdDbHatch* pHatch, int index, OdInt32 loopType, const OdDbHatch::EdgeArray& edges, bool check)
{
  if (loopType & OdDbHatch::kPolyline) throw OdError(eNotApplicable);
  // The hatch keeps copies: the given curves go with the temporary loop.
  OdDbHatchImpl::Loop loop = edgeLoop(loopType, edges);
  const OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(pHatch);
  if (check && pImpl->m_bSolidFill) oddbHatchCheckLoopClosed(loop);
  if (index >= 0) checkLoopIndex(pImpl, index, true);
  addLoop(pHatch, index, loop);
}
// A loop built from boundary objects: the hatch's id (not for a hatch whose
// graphics changed since it was made) goes to the objects as their reactor
// when the hatch is associative.
void addObjectLoop(OdDbHatch* pHatch, int index, OdInt32 loopType, const OdDbObjectIdArray& ids)
{
  const OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(pHatch);
  const OdDbObjectId hatchId = pHatch->isNewObject() ? OdDbObjectId() : pHatch->objectId();
  const OdGePlane plane(OdGePoint3d::kOrigin + pImpl->m_vNormal * pImpl->m_dElevation, pImpl->m_vNormal);
  OdDbHatchImpl::Loop loop;
  loop.m_nType = loopType;
  oddbHatchLoopFromObjectIds(loop, ids, plane, loopType, pImpl->m_bAssociative, hatchId, pImpl->m_bSolidFill);
  if (index >= 0) checkLoopIndex(pImpl, index, true);
  addLoop(pHatch, index, loop);
  oddbHatchUpdateScaleLoops(OdDbHatchImpl::getImpl(pHatch), pHatch);
}
}  // namespace

void OdDbHatch::appendLoop(OdInt32 loopType, const OdDbObjectIdArray& ids)
{
  addObjectLoop(this, -1, loopType, ids);
}

void OdDbHatch::insertLoopAt(int loopIndex, OdInt32 loopType, const OdDbObjectIdArray& ids)
{
  addObjectLoop(this, loopIndex, loopType, ids);
}

void OdDbHatch::subClose()
{
  OdDbEntity::subClose();
  oddbHatchAssocOnClose(this);
}

void OdDbHatch::appendToOwner(OdDbIdPair& idPair, OdDbObject* pOwnerObject, OdDbIdMapping& ownerIdMap)
{
  OdDbEntity::appendToOwner(idPair, pOwnerObject, ownerIdMap);
  oddbHatchAssocAppendToOwner(this, idPair, ownerIdMap);
}

void OdDbHatch::modified(const OdDbObject* pObject)
{
  OdDbEntity::modified(pObject);
  oddbHatchAssocModified(this, pObject);
}

void OdDbHatch::appendLoop(OdInt32 loopType, const EdgeArray& edges)
{
  addEdgeLoop(this, -1, loopType, edges, true);
}

void OdDbHatch::appendLoopUnchecked(OdInt32 loopType, const EdgeArray& edges)
{
  addEdgeLoop(this, -1, loopType, edges, false);
}

void OdDbHatch::insertLoopAt(int loopIndex, OdInt32 loopType, const EdgeArray& edges)
{
  if (loopIndex < 0) loopIndex = int(OdDbHatchImpl::getImpl(this)->m_loops.length()) + 1;  // refused below
  addEdgeLoop(this, loopIndex, loopType, edges, true);
}

void OdDbHatch::appendLoop(OdInt32 loopType, const OdGePoint2dArray& vertices, const OdGeDoubleArray& bulges)
{
  addLoop(this, -1, chainLoop(loopType, vertices, bulges));
}

void OdDbHatch::insertLoopAt(int loopIndex, OdInt32 loopType, const OdGePoint2dArray& vertices,
                             const OdGeDoubleArray& bulges)
{
  const OdDbHatchImpl::Loop loop = chainLoop(loopType, vertices, bulges);
  checkLoopIndex(OdDbHatchImpl::getImpl(this), loopIndex, true);
  addLoop(this, loopIndex, loop);
}
