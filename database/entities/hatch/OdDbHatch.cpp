// Hatches: the class members and the plane, loop, style, seed point and gradient accessors.
#include "OdDbHatch.h"

#include "DbBuiltInClassMembers.h"
#include "DbHatchFillCache.h"
#include "Ge/OdGeCurve2d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGeSegmentChain2d.h"
#include "OdDbHatchImpl.h"
#include "OdError.h"
#include "OdObjectWithImpl.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbHatch, OdDbEntity, 78)

namespace
{
// The loop at a checked index.
const OdDbHatchImpl::Loop& loopAt(const OdDbHatchImpl* pImpl, int index)
{
  if (index < 0 || index >= int(pImpl->m_loops.length())) throw OdError_InvalidIndex();
  return pImpl->m_loops[unsigned(index)];
}

void requireGradient(const OdDbHatchImpl* pImpl)
{
  if (!pImpl->m_bGradient) throw OdError(eNotApplicable);
}
}  // namespace

OdRxObjectPtr OdDbHatch::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbHatch, OdDbHatchImpl>, kOdRxObjAttach);
}

OdDbHatch::OdDbHatch() : OdDbEntity(new OdDbHatchImpl) {}
OdDbHatch::OdDbHatch(OdDbHatchImpl* pImpl) : OdDbEntity(pImpl) {}
OdDbHatch::~OdDbHatch() = default;

// Plane -------------------------------------------------------------------------

double OdDbHatch::elevation() const
{
  assertReadEnabled();
  return OdDbHatchImpl::getImpl(this)->m_dElevation;
}

void OdDbHatch::setElevation(double elevation)
{
  assertWriteEnabled();
  OdDbHatchImpl::getImpl(this)->m_dElevation = elevation;
}

OdGeVector3d OdDbHatch::normal() const
{
  assertReadEnabled();
  return OdDbHatchImpl::getImpl(this)->m_vNormal;
}

void OdDbHatch::setNormal(const OdGeVector3d& normal)
{
  assertWriteEnabled();
  OdDbHatchImpl::getImpl(this)->m_vNormal = normal;
}

bool OdDbHatch::isPlanar() const
{
  return true;
}

OdResult OdDbHatch::getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const
{
  assertReadEnabled();
  const OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(this);
  planarity = OdDb::kPlanar;
  plane.set(OdGePoint3d::kOrigin + pImpl->m_vNormal * pImpl->m_dElevation, pImpl->m_vNormal);
  return eOk;
}

// Loops -------------------------------------------------------------------------

int OdDbHatch::numLoops() const
{
  assertReadEnabled();
  return int(OdDbHatchImpl::getImpl(this)->m_loops.length());
}

OdInt32 OdDbHatch::loopTypeAt(int loopIndex) const
{
  assertReadEnabled();
  return loopAt(OdDbHatchImpl::getImpl(this), loopIndex).m_nType;
}

void OdDbHatch::getLoopAt(int loopIndex, EdgeArray& edges) const
{
  assertReadEnabled();
  const OdDbHatchImpl::Loop& loop = loopAt(OdDbHatchImpl::getImpl(this), loopIndex);
  if (loop.isPolyline()) throw OdError(eNotApplicable);
  edges.clear();
  if (loop.m_pEdges) edges = *loop.m_pEdges;
}

void OdDbHatch::getLoopAt(int loopIndex, OdGePoint2dArray& vertices, OdGeDoubleArray& bulges) const
{
  assertReadEnabled();
  const OdDbHatchImpl::Loop& loop = loopAt(OdDbHatchImpl::getImpl(this), loopIndex);
  if (!loop.isPolyline()) throw OdError(eNotApplicable);
  vertices.clear();
  bulges.clear();
  if (loop.m_pPolyline)
  {
    vertices = loop.m_pPolyline->vertices();
    bulges = loop.m_pPolyline->bulges();
  }
}

void OdDbHatch::removeLoopAt(int loopIndex)
{
  assertWriteEnabled();
  OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(this);
  pImpl->invalidateCache();
  if (pImpl->m_loops.isEmpty()) throw OdError(eNotApplicable);
  loopAt(pImpl, loopIndex);
  pImpl->m_loops.removeAt(unsigned(loopIndex));
}

// Style and seed points ---------------------------------------------------------

OdDbHatch::OdDbHatchStyle OdDbHatch::hatchStyle() const
{
  assertReadEnabled();
  return OdDbHatchStyle(OdDbHatchImpl::getImpl(this)->m_nHatchStyle);
}

void OdDbHatch::setHatchStyle(OdDbHatchStyle style)
{
  assertWriteEnabled();
  OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(this);
  pImpl->invalidateCache();
  pImpl->m_nHatchStyle = style;
}

int OdDbHatch::numSeedPoints() const
{
  assertReadEnabled();
  return int(OdDbHatchImpl::getImpl(this)->m_seedPoints.length());
}

OdGePoint2d OdDbHatch::getSeedPointAt(int index) const
{
  assertReadEnabled();
  const OdGePoint2dArray& points = OdDbHatchImpl::getImpl(this)->m_seedPoints;
  if (index < 0 || index >= int(points.length())) throw OdError_InvalidIndex();
  return points[unsigned(index)];
}

void OdDbHatch::setSeedPointAt(int index, const OdGePoint2d& point)
{
  assertWriteEnabled();
  OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(this);
  if (index < 0 || index >= int(pImpl->m_seedPoints.length())) throw OdError_InvalidIndex();
  pImpl->invalidateCache();
  pImpl->m_seedPoints[unsigned(index)] = point;
}

void OdDbHatch::appendSeedPoint(const OdGePoint2d& point)
{
  assertWriteEnabled();
  OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(this);
  pImpl->invalidateCache();
  pImpl->m_seedPoints.append(point);
}

void OdDbHatch::removeSeedPointAt(int index)
{
  assertWriteEnabled();
  OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(this);
  pImpl->invalidateCache();
  if (pImpl->m_seedPoints.isEmpty()) throw OdError(eNotApplicable);
  if (index < 0 || index >= int(pImpl->m_seedPoints.length())) throw OdError_InvalidIndex();
  pImpl->m_seedPoints.removeAt(unsigned(index));
}

double OdDbHatch::pixelSize() const
{
  assertReadEnabled();
  return OdDbHatchImpl::getImpl(this)->m_dPixelSize;
}

void OdDbHatch::setPixelSize(double pixelSize)
{
  assertWriteEnabled();
  OdDbHatchImpl::getImpl(this)->m_dPixelSize = pixelSize;
}

// Gradient ----------------------------------------------------------------------

int OdDbHatch::hatchObjectType() const
{
  assertReadEnabled();
  return OdDbHatchImpl::getImpl(this)->m_bGradient ? kGradientObject : kHatchObject;
}

void OdDbHatch::setHatchObjectType(int objectType)
{
  assertWriteEnabled();
  OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(this);
  pImpl->m_bGradient = objectType == kGradientObject;
  if (!pImpl->m_bGradient) return;
  pImpl->m_bSolidFill = true;
  pImpl->m_nPatternType = kPreDefined;
  pImpl->m_sPatternName = OdString(L"SOLID");
}

bool OdDbHatch::isGradient() const
{
  assertReadEnabled();
  return OdDbHatchImpl::getImpl(this)->m_bGradient;
}

bool OdDbHatch::isHatch() const
{
  assertReadEnabled();
  return !OdDbHatchImpl::getImpl(this)->m_bGradient;
}

int OdDbHatch::gradientType() const
{
  assertReadEnabled();
  return 0;
}

OdString OdDbHatch::gradientName() const
{
  assertReadEnabled();
  return OdDbHatchImpl::getImpl(this)->m_sGradientName;
}

void OdDbHatch::setGradient(int, const OdString& gradientName)
{
  assertWriteEnabled();
  OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(this);
  requireGradient(pImpl);
  pImpl->m_sGradientName = gradientName;
  pImpl->invalidateCache();
}

double OdDbHatch::gradientAngle() const
{
  assertReadEnabled();
  return OdDbHatchImpl::getImpl(this)->m_dPatternAngle;
}

void OdDbHatch::setGradientAngle(double angle)
{
  assertWriteEnabled();
  OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(this);
  requireGradient(pImpl);
  pImpl->m_dPatternAngle = angle;
  pImpl->invalidateCache();
}

double OdDbHatch::gradientShift() const
{
  assertReadEnabled();
  return OdDbHatchImpl::getImpl(this)->m_dGradientShift;
}

void OdDbHatch::setGradientShift(double shift)
{
  assertWriteEnabled();
  OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(this);
  requireGradient(pImpl);
  pImpl->m_dGradientShift = shift;
  pImpl->invalidateCache();
}

double OdDbHatch::getShadeTintValue() const
{
  assertReadEnabled();
  return OdDbHatchImpl::getImpl(this)->m_dGradientTint;
}

void OdDbHatch::setShadeTintValue(double tint)
{
  assertWriteEnabled();
  OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(this);
  requireGradient(pImpl);
  pImpl->m_dGradientTint = tint;
  pImpl->invalidateCache();
}

bool OdDbHatch::getGradientOneColorMode() const
{
  assertReadEnabled();
  return OdDbHatchImpl::getImpl(this)->m_bOneColorGradient;
}

void OdDbHatch::setGradientOneColorMode(bool oneColor)
{
  assertWriteEnabled();
  OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(this);
  requireGradient(pImpl);
  pImpl->m_bOneColorGradient = oneColor;
  pImpl->invalidateCache();
}

void OdDbHatch::getGradientColors(OdArray<OdCmColor>& colors, OdGeDoubleArray& values) const
{
  assertReadEnabled();
  const OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(this);
  requireGradient(pImpl);
  colors = pImpl->m_gradientColors;
  values = pImpl->m_gradientValues;
}

void OdDbHatch::setGradientColors(unsigned int count, const OdCmColor* colors, const double* values)
{
  if (count <= 1 || !colors || !values || values[0] != 0.0 || values[count - 1] != 1.0)
    throw OdError(eInvalidInput);
  if (count > 2) throw OdError(eNotImplementedYet);
  assertReadEnabled();
  requireGradient(OdDbHatchImpl::getImpl(this));
  assertWriteEnabled();
  OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(this);
  OdGeDoubleArray newValues;
  OdArray<OdCmColor> newColors;
  for (unsigned int i = 0; i < count; ++i)
  {
    newValues.append(values[i]);
    newColors.append(colors[i]);
  }
  pImpl->m_gradientValues = newValues;
  pImpl->m_gradientColors = newColors;
  pImpl->invalidateCache();
}

void OdDbHatch::evaluateGradientColorAt(double value, OdCmColor& color) const
{
  assertReadEnabled();
  const OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(this);
  requireGradient(pImpl);
  const OdUInt32 rgb = pImpl->gradientColorAt(value).color();
  color.setRGB(OdUInt8(rgb >> 16), OdUInt8(rgb >> 8), OdUInt8(rgb));
}

// Associativity -----------------------------------------------------------------

bool OdDbHatch::associative() const
{
  assertReadEnabled();
  return OdDbHatchImpl::getImpl(this)->m_bAssociative;
}

void OdDbHatch::setAssociative(bool isAssociative)
{
  assertReadEnabled();
  if (OdDbHatchImpl::getImpl(this)->m_bAssociative == isAssociative) return;
  assertWriteEnabled();
  OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(this);
  pImpl->m_bAssociative = isAssociative;
  if (isAssociative) return;
  for (OdDbHatchImpl::Loop& loop : pImpl->m_loops)
  {
    for (const OdDbObjectId& id : loop.m_sourceIds)
    {
      // An object that cannot be opened is passed over.
      OdDbObjectPtr pObject = id.openObject(kOpenForWrite);
      if (!pObject.isNull()) pObject->removePersistentReactor(objectId());
    }
    loop.m_sourceIds.clear();
  }
}

void OdDbHatch::getAssocObjIdsAt(int loopIndex, OdDbObjectIdArray& objectIds) const
{
  assertReadEnabled();
  objectIds.clear();
  objectIds.append(loopAt(OdDbHatchImpl::getImpl(this), loopIndex).m_sourceIds);
}

void OdDbHatch::getAssocObjIds(OdDbObjectIdArray& objectIds) const
{
  assertReadEnabled();
  objectIds.clear();
  for (const OdDbHatchImpl::Loop& loop : OdDbHatchImpl::getImpl(this)->m_loops) objectIds.append(loop.m_sourceIds);
}

void OdDbHatch::setAssocObjIdsAt(int loopIndex, const OdDbObjectIdArray& objectIds)
{
  assertWriteEnabled();
  OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(this);
  loopAt(pImpl, loopIndex);
  OdDbHatchImpl::Loop& loop = pImpl->m_loops[unsigned(loopIndex)];
  loop.m_sourceIds.clear();
  const OdDbObjectId hatchId = objectId();
  for (const OdDbObjectId& id : objectIds)
  {
    // A hatch not yet in a database has no id to leave with its boundary.
    if (!isNewObject())
    {
      OdDbObjectPtr pObject = id.openObjectOrThrow(kOpenForRead);
      if (!pObject->hasPersistentReactor(hatchId))
      {
        pObject->upgradeOpen();
        pObject->addPersistentReactor(hatchId);
      }
    }
    loop.m_sourceIds.append(id);
  }
}

void OdDbHatch::removeAssocObjIds()
{
  assertWriteEnabled();
  for (OdDbHatchImpl::Loop& loop : OdDbHatchImpl::getImpl(this)->m_loops) loop.m_sourceIds.clear();
}

// Pattern -----------------------------------------------------------------------

OdDbHatch::OdDbHatchPatternType OdDbHatch::patternType() const
{
  assertReadEnabled();
  return OdDbHatchPatternType(OdDbHatchImpl::getImpl(this)->m_nPatternType);
}

OdString OdDbHatch::patternName() const
{
  assertReadEnabled();
  return OdDbHatchImpl::getImpl(this)->m_sPatternName;
}

bool OdDbHatch::isSolidFill() const
{
  assertReadEnabled();
  return OdDbHatchImpl::getImpl(this)->m_bSolidFill;
}

double OdDbHatch::patternAngle() const
{
  assertReadEnabled();
  return OdDbHatchImpl::getImpl(this)->m_dPatternAngle;
}

double OdDbHatch::patternScale() const
{
  assertReadEnabled();
  return OdDbHatchImpl::getImpl(this)->m_dPatternScale;
}

double OdDbHatch::patternSpace() const
{
  assertReadEnabled();
  return OdDbHatchImpl::getImpl(this)->m_dPatternScale;
}

bool OdDbHatch::patternDouble() const
{
  assertReadEnabled();
  return OdDbHatchImpl::getImpl(this)->m_bPatternDouble;
}

OdHatchPattern OdDbHatch::patternLines() const
{
  assertReadEnabled();
  return OdDbHatchImpl::getImpl(this)->m_patternLines;
}
