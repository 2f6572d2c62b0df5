// Multiline geometry upkeep: directions, miters, element parameters, the re-fit of edited vertices, and transforms.
#include <cmath>

#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbMlineImpl.h"
#include "OdDbMlineStyle.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"

namespace
{
const double kZero = 1e-10;

bool isZero(double value)
{
  return std::fabs(value) <= kZero;
}

// A unit vector, or the zero vector for one of zero length.
OdGeVector3d unitOrZero(const OdGeVector3d& v)
{
  if (v.isZeroLength()) return OdGeVector3d(0.0, 0.0, 0.0);
  OdGeVector3d u = v;
  u.normalizeGetLength(1e-300);
  return u;
}

// The vector turned about the normal and normalised; a zero normal leaves
// the direction unturned.
OdGeVector3d turned(const OdGeVector3d& direction, double angle, const OdGeVector3d& normal)
{
  OdGeVector3d result = direction;
  if (!normal.isZeroLength() && std::isfinite(angle)) result.rotateBy(angle, unitOrZero(normal));
  return unitOrZero(result);
}

double firstParam(const OdMLSegmentArray& segments, unsigned o)
{
  if (o >= segments.size() || segments[o].m_SegParams.isEmpty()) return 0.0;
  return segments[o].m_SegParams[0];
}
}  // namespace

OdGeVector3d odMlineMiter(const OdGeVector3d& incoming, const OdGeVector3d& outgoing, const OdGeVector3d& normal)
{
  OdGeVector3d m = incoming - outgoing;
  if (m.isZeroLength())
    m = outgoing.crossProduct(-normal);
  else if (!odMlineMiterIsLeft(outgoing, m, normal))
    m = -m;
  return unitOrZero(m);
}

bool odMlineMiterIsLeft(const OdGeVector3d& direction, const OdGeVector3d& miter, const OdGeVector3d& normal)
{
  const OdGeVector3d c = direction.crossProduct(miter);
  if (c.isZeroLength()) return direction.dotProduct(miter) < 0.0;
  return c.dotProduct(normal) > 0.0;
}

OdMLVertex& OdDbMlineImpl::vertexAt(int index)
{
  if (index < 0 || index >= vertexCount()) throw OdError_InvalidIndex();
  return m_vertices[std::size_t(index)];
}

// Style ---------------------------------------------------------------------------------------

OdDbMlineStylePtr OdDbMlineImpl::openStyle() const
{
  if (m_styleId.isNull()) return OdDbMlineStylePtr();
  OdDbObjectPtr pObject = m_styleId.openObject(kOpenForRead);
  return OdDbMlineStylePtr(dynamic_cast<OdDbMlineStyle*>(pObject.get()));
}

OdDbMlineStylePtr OdDbMlineImpl::openStyleOrThrow() const
{
  OdDbObjectPtr pObject = m_styleId.openObjectOrThrow(kOpenForRead);
  OdDbMlineStyle* pStyle = dynamic_cast<OdDbMlineStyle*>(pObject.get());
  if (!pStyle) throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbMlineStyle::classDesc());
  return OdDbMlineStylePtr(pStyle);
}

void OdDbMlineImpl::setDefaultStyle()
{
  OdDbDatabase* pDb = m_pDatabase;
  if (!pDb) return;
  m_styleId = pDb->standardMlineStyleId();
  if (!m_styleId.isNull()) return;
  OdDbDictionaryPtr pStyles = pDb->getMLStyleDictionaryId(false).openObjectOrThrow(kOpenForRead);
  OdDbDictionaryIteratorPtr pIter = pStyles->newIterator();
  if (!pIter->done()) m_styleId = pIter->objectId();
}

void OdDbMlineImpl::setElementCountFromStyle(const OdDbMlineStyle* pStyle)
{
  // Styles read from files hold at most 255 elements; the count is a byte.
  const int count = pStyle->numElements();
  m_elementCount = OdUInt8(count < 0 ? 0 : count > 255 ? 255 : count);
  invalidateJustificationOffset();
}

void OdDbMlineImpl::syncElementCount()
{
  setElementCountFromStyle(openStyleOrThrow());
}

double OdDbMlineImpl::justificationOffset()
{
  if (m_justificationOffset != DBL_MAX) return m_justificationOffset;
  if (m_styleId.isNull()) setDefaultStyle();
  OdDbMlineStylePtr pStyle = openStyleOrThrow();
  double offset = 0.0;
  if (m_justification != OdDbMline::kZero && pStyle->numElements() > 0)
  {
    OdCmColor color;
    OdDbObjectId linetype;
    pStyle->getElementAt(0, offset, color, linetype);
    for (int j = 1; j < pStyle->numElements(); ++j)
    {
      double other = 0.0;
      pStyle->getElementAt(j, other, color, linetype);
      if (m_justification == OdDbMline::kTop ? other > offset : other < offset) offset = other;
    }
  }
  m_justificationOffset = offset;
  return offset;
}

// Updates ---------------------------------------------------------------------------------------

void OdDbMlineImpl::takeSnapshot(OdMLVertex& vertex, bool onlyIfNone)
{
  if (onlyIfNone && vertex.m_snapshot) return;
  auto pCopy = std::make_shared<OdMLVertex>(vertex);
  pCopy->m_snapshot.reset();
  vertex.m_snapshot = pCopy;
}

void OdDbMlineImpl::resetAllElementParameters()
{
  for (OdMLVertex& vertex : m_vertices)
  {
    takeSnapshot(vertex, false);
    vertex.m_segments.clear();
  }
}

void OdDbMlineImpl::recompute()
{
  if (m_styleId.isNull())
  {
    setDefaultStyle();
    syncElementCount();
  }
  OdDbMlineStylePtr pStyle = openStyleOrThrow();
  if (recomputeFrames(pStyle)) recomputeElementParameters(pStyle);
}

void OdDbMlineImpl::updateAroundVertex(int index)
{
  if (m_vertices.empty()) throw OdError(eNotApplicable);
  if (m_styleId.isNull())
  {
    setDefaultStyle();
    syncElementCount();
  }
  OdDbMlineStylePtr pStyle = openStyleOrThrow();
  if (updateVertexFrames(index, pStyle)) recomputeElementParameters(pStyle);
}

void OdDbMlineImpl::assignMiter(OdMLVertex& vertex, const OdGeVector3d& miter)
{
  if (!vertex.m_segments.isEmpty() && !vertex.m_miter.isEqualTo(miter)) vertex.m_segments.clear();
  vertex.m_miter = miter;
}

OdGeVector3d OdDbMlineImpl::computedMiter(int k, const OdDbMlineStyle* pStyle) const
{
  const int n = vertexCount();
  const int last = n - 1;
  const OdGeVector3d& d = m_vertices[std::size_t(k)].m_direction;
  if (k == 0)
  {
    if (isClosed()) return odMlineMiter(m_vertices[std::size_t(last)].m_direction, d, m_normal);
    return turned(d, pStyle->startAngle(), m_normal);
  }
  if (k < last) return odMlineMiter(m_vertices[std::size_t(k - 1)].m_direction, d, m_normal);
  if (isClosed()) return odMlineMiter(m_vertices[std::size_t(k - 1)].m_direction, d, m_normal);
  return turned(d, pStyle->endAngle(), m_normal);
}

bool OdDbMlineImpl::recomputeFrames(const OdDbMlineStyle* pStyle)
{
  const int n = vertexCount();
  if (n == 0) return false;
  if (n == 1)
  {
    m_vertices[0].m_direction = OdGeVector3d::kYAxis;
    assignMiter(m_vertices[0], -OdGeVector3d::kYAxis);
    return true;
  }
  m_basePoint = m_vertices[0].m_position;
  const int last = n - 1;
  for (int i = 0; i < last; ++i)
    m_vertices[std::size_t(i)].m_direction =
        unitOrZero(m_vertices[std::size_t(i + 1)].m_position - m_vertices[std::size_t(i)].m_position);
  m_vertices[std::size_t(last)].m_direction =
      isClosed() ? unitOrZero(m_vertices[0].m_position - m_vertices[std::size_t(last)].m_position)
                 : m_vertices[std::size_t(last - 1)].m_direction;

  // Coincident vertices take the direction of a neighbour.
  OdGeVector3d fallback = m_vertices[std::size_t(last)].m_direction;
  if (fallback.isZeroLength())
  {
    for (const OdMLVertex& vertex : m_vertices)
      if (!vertex.m_direction.isZeroLength())
      {
        fallback = unitOrZero(vertex.m_direction);
        break;
      }
  }
  if (fallback.isZeroLength())
  {
    for (OdMLVertex& vertex : m_vertices) vertex.m_direction = OdGeVector3d::kXAxis;
  }
  else
  {
    for (int i = last; i >= 0; --i)
    {
      OdGeVector3d& d = m_vertices[std::size_t(i)].m_direction;
      if (d.isZeroLength())
        d = fallback;
      else
        fallback = d;
    }
  }

  for (int k = 0; k < n; ++k) assignMiter(m_vertices[std::size_t(k)], computedMiter(k, pStyle));
  return true;
}

bool OdDbMlineImpl::updateVertexFrames(int i, const OdDbMlineStyle* pStyle)
{
  const int n = vertexCount();
  OdMLVertex& vertex = vertexAt(i);
  if (n == 1)
  {
    vertex.m_direction = OdGeVector3d::kYAxis;
    vertex.m_miter = -OdGeVector3d::kYAxis;
    return true;
  }
  const bool closed = isClosed();
  const int last = n - 1;
  if (!m_normal.isZeroLength() && std::isfinite(m_normal.length()))
  {
    OdGePoint3d projected;
    if (OdGePlane(m_basePoint, m_normal).project(vertex.m_position, projected)) vertex.m_position = projected;
  }
  auto P = [&](int k) -> const OdGePoint3d& { return m_vertices[std::size_t(k)].m_position; };
  auto D = [&](int k) -> OdGeVector3d& { return m_vertices[std::size_t(k)].m_direction; };

  const int prev = i > 0 ? i - 1 : last;
  if (i > 0 || closed)
  {
    OdGeVector3d v = P(i) - P(prev);
    if (!v.isZeroLength())
      v = unitOrZero(v);
    else if (i >= 2)
      v = D(i - 2);
    else if (i == 1)
      v = OdGeVector3d::kYAxis;
    else
      v = D(n - 2);
    D(prev) = v;
  }
  OdGeVector3d w;
  if (i != last)
    w = P(i + 1) - P(i);
  else if (closed)
    w = P(0) - P(i);
  else
    w = D(i - 1);
  if (w.isZeroLength())
    w = i > 0 ? D(i - 1) : OdGeVector3d::kYAxis;
  else
    w = unitOrZero(w);
  D(i) = w;
  if (!closed && i == n - 2) D(last) = w;

  std::vector<int> redo;
  if (i <= 1)
  {
    redo.push_back(0);
    if (closed) redo.push_back(last);
  }
  if (i >= n - 2)
  {
    redo.push_back(last);
    if (closed) redo.push_back(0);
  }
  for (int k = std::max(i - 1, 1); k <= std::min(i + 1, n - 2); ++k) redo.push_back(k);
  for (int k : redo)
  {
    OdMLVertex& target = m_vertices[std::size_t(k)];
    takeSnapshot(target, true);
    target.m_miter = computedMiter(k, pStyle);
    target.m_segments.clear();
  }
  return true;
}

void OdDbMlineImpl::recomputeElementParameters(const OdDbMlineStyle* pStyle)
{
  const int count = pStyle->numElements();
  const double offset0 = justificationOffset();
  int remembered = -1;
  for (int k = 0; k < vertexCount(); ++k)
  {
    OdMLVertex& vertex = m_vertices[std::size_t(k)];
    if (!vertex.m_segments.isEmpty() && int(vertex.m_segments.size()) == count) continue;
    double s = vertex.m_direction.crossProduct(vertex.m_miter).length();
    if (std::fabs(s) <= kZero) s = s > 0.0 ? 0.001 : -0.001;
    vertex.m_segments.clear();
    for (int j = 0; j < count; ++j)
    {
      double offset = 0.0;
      OdCmColor color;
      OdDbObjectId linetype;
      pStyle->getElementAt(j, offset, color, linetype);
      OdMLSegment segment;
      segment.m_SegParams.append(m_scale * ((offset - offset0) / s));
      segment.m_SegParams.append(0.0);
      vertex.m_segments.append(segment);
    }
    if (remembered < 0 && vertex.m_snapshot) remembered = k;
  }
  if (remembered < 0) return;
  refit(remembered);
  for (int k = remembered; k < vertexCount(); ++k)
  {
    OdMLVertex& vertex = m_vertices[std::size_t(k)];
    if (!vertex.m_snapshot)
    {
      if (!isClosed()) break;
      continue;
    }
    vertex.m_snapshot.reset();
  }
}

void OdDbMlineImpl::refit(int from)
{
  enum : OdUInt32
  {
    kMoved = 1,
    kRunsOn = 2,
    kWasPlain = 4,
    kKeptDirection = 8
  };
  const int n = vertexCount();
  const bool closed = isClosed();
  std::vector<OdUInt32> state;
  for (int k = from; k < n; ++k)
  {
    OdMLVertex& V = m_vertices[std::size_t(k)];
    if (!V.m_snapshot)
    {
      if (!closed) break;
      continue;
    }
    OdMLVertex& S = *V.m_snapshot;
    if (S.m_segments.isEmpty() && V.m_segments.isEmpty()) continue;
    if (S.m_segments.isEmpty()) S.m_segments = V.m_segments;
    // The old record may hold another number of elements than the style
    // now has: it is cut or filled up to the vertex's own.
    const unsigned count = V.m_segments.size();
    if (S.m_segments.size() > count) S.m_segments.resize(count);
    while (S.m_segments.size() < count) S.m_segments.append(V.m_segments[S.m_segments.size()]);
    if (state.size() < count) state.resize(count, 0);

    const bool hasNext = k != n - 1 || closed;
    const OdMLVertex* pNext = hasNext ? &m_vertices[std::size_t((k + 1) % n)] : nullptr;
    const OdMLVertex* pNextOld = pNext;
    if (pNext && pNext->m_snapshot && !pNext->m_snapshot->m_segments.isEmpty()) pNextOld = pNext->m_snapshot.get();

    for (unsigned o = 0; o < count; ++o)
    {
      OdUInt32& g = state[o];
      OdGeDoubleArray& L = S.m_segments[o].m_SegParams;
      const double fresh = firstParam(V.m_segments, o);
      if (L.isEmpty()) L.append(fresh);
      const bool moved = !S.m_position.isEqualTo(V.m_position);
      if (moved) g |= kMoved;
      const bool plain = L.size() == 2 && isZero(L[1]);

      OdGeVector3d oldSpan, newSpan;
      double w = 0.0, A = 0.0;
      if (pNext)
      {
        oldSpan = (pNextOld->m_position + pNextOld->m_miter * firstParam(pNextOld->m_segments, o)) -
                   (S.m_position + S.m_miter * L[0]);
        newSpan = (pNext->m_position + pNext->m_miter * firstParam(pNext->m_segments, o)) -
                   (V.m_position + V.m_miter * fresh);
        w = oldSpan.normalizeGetLength(1e-300);
        A = newSpan.normalizeGetLength(1e-300);
      }
      else if (moved || !(g & kKeptDirection))
      {
        if (!plain)
          L.resize(1);
        else if (!(g & kRunsOn))
          L.removeLast();
      }
      L[0] = fresh;
      g |= kKeptDirection;

      if (oldSpan.isCodirectionalTo(newSpan))
      {
        if (std::fabs(A - w) > kZero)
        {
          if ((g & kMoved) && (g & kRunsOn) &&
              ((L.size() == 1 && !(g & kWasPlain)) || (L.size() >= 2 && !isZero(L[1]))))
            L.insertAt(1, 0.0);
          for (unsigned idx = 1; idx < L.size(); ++idx)
            if (!isZero(L[idx])) L[idx] += A - w;
          for (unsigned idx = 1; idx < L.size(); ++idx)
          {
            if (g & kMoved)
            {
              if (L[idx] < -kZero) L[idx] = 0.0;
            }
            else if (L[idx] > A)
              L[idx] = A;
          }
        }
      }
      else
      {
        g &= ~OdUInt32(kKeptDirection);
        if (L.size() > 1)
        {
          L.resize(2);
          unsigned idx = 1;
          if ((g & kMoved) && !isZero(L[1]) && (g & kRunsOn))
          {
            L.insertAt(1, 0.0);
            idx = 2;
          }
          if ((g & kMoved) && L[idx] < -kZero) L[idx] = 0.0;
          if (L[idx] > A) L[idx] = A;
        }
        else if ((g & kMoved) && (g & kRunsOn) && !(g & kWasPlain))
          L.append(0.0);
      }

      // Clean-up: pairs of empty spans at the start, spans of full length
      // at the end.
      unsigned zeros = 0;
      while (1 + zeros < L.size() && isZero(L[1 + zeros])) ++zeros;
      if (zeros > 2) L.removeSubArray(1, (zeros & ~1u));
      unsigned full = 0;
      while (full + 1 < L.size() && std::fabs(L[L.size() - 1 - full] - A) <= kZero) ++full;
      if (k == n - 2 && full > 0 && L.size() > 1 && !isZero(L[1]))
        L.resize(L.size() - full);
      else if (full > 1)
        L.resize(L.size() - (full & ~1u));

      g = (g & ~OdUInt32(kRunsOn | kWasPlain)) | (L.size() % 2 == 0 ? OdUInt32(kRunsOn) : 0u) | (plain ? OdUInt32(kWasPlain) : 0u);
    }
    V.m_segments = S.m_segments;
  }
}

// Transform -------------------------------------------------------------------------------------

OdResult OdDbMline::applyTransformImpl(const OdGeMatrix3d& xform)
{
  if (!xform.isUniScaledOrtho()) return eCannotTransformByNonUniformScalingMatrix;
  OdDbMlineImpl* pImpl = OdDbMlineImpl::getImpl(this);
  OdDbDatabase* pDb = database();
  if (isModified() && !isErased() && !isCloneInProgress() && !isUndoing() &&
      !(pDb && OdDbDatabaseImpl::getImpl(pDb)->isLoading()))
    pImpl->recompute();
  assertWriteEnabled();
  pImpl->m_basePoint.transformBy(xform);
  OdGeVector3d normal = pImpl->m_normal;
  normal.transformBy(xform);
  if (!normal.isZeroLength()) pImpl->m_normal = normal.normalize();
  double factor = xform.scale();
  if (xform.det() < 0.0) factor = -factor;
  pImpl->m_scale *= factor;
  for (OdMLVertex& vertex : pImpl->m_vertices)
  {
    vertex.m_position.transformBy(xform);
    vertex.m_direction = unitOrZero(vertex.m_direction.transformBy(xform));
    vertex.m_miter = unitOrZero(vertex.m_miter.transformBy(xform));
    for (OdMLSegment& segment : vertex.m_segments)
    {
      for (double& value : segment.m_AreaFillParams) value *= factor;
      for (double& value : segment.m_SegParams) value *= factor;
    }
  }
  transformXData(xform);
  return eOk;
}

OdResult OdDbMline::transformedCopyImpl(const OdGeMatrix3d& xform, OdDbEntityPtr& pCopy) const
{
  if (!xform.isUniScaledOrtho()) return eExplodeBeforeTransform;
  return OdDbEntity::transformedCopyImpl(xform, pCopy);
}
