// Lightweight polylines: vertices, widths and bulges, whole-polyline properties, segments, filing
// and the 2d polyline conversions.
#include "OdDbPolyline.h"

#include <cmath>

#include "DbBuiltInClassMembers.h"
#include "DbLwPolyline2dConversion.h"
#include "Ge/OdGeCircArc2d.h"
#include "Ge/OdGeCircArc3d.h"
#include "Ge/OdGeInterval.h"
#include "Ge/OdGeLineSeg2d.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbPolylineImpl.h"
#include "OdError.h"
#include "OdObjectWithImpl.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbPolyline, OdDbCurve, 77)

namespace
{
const wchar_t kPolylineMarker[] = L"AcDbPolyline";

void checkVertex(const OdDbPolylineImpl* pImpl, unsigned int index)
{
  if (index >= pImpl->vertexCount()) throw OdError_InvalidIndex();
}

bool skipsOwnFields(const OdDbFiler* pFiler)
{
  const OdDbFiler::FilerType kind = pFiler->filerType();
  return kind == OdDbFiler::kIdXlateFiler || kind == OdDbFiler::kIdFiler ||
         kind == OdDbFiler::kPurgeFiler;
}
}  // namespace

OdRxObjectPtr OdDbPolyline::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbPolyline, OdDbPolylineImpl>, kOdRxObjAttach);
}

OdDbPolyline::OdDbPolyline() : OdDbCurve(new OdDbPolylineImpl) {}
OdDbPolyline::OdDbPolyline(OdDbPolylineImpl* pImpl) : OdDbCurve(pImpl) {}
OdDbPolyline::~OdDbPolyline() = default;

// Vertices ------------------------------------------------------------------------

unsigned int OdDbPolyline::vertexCount() const
{
  assertReadEnabled();
  return OdDbPolylineImpl::getImpl(this)->vertexCount();
}

OdGePoint2d OdDbPolyline::pointAt(unsigned int index) const
{
  assertReadEnabled();
  const OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(this);
  checkVertex(pImpl, index);
  return pImpl->m_vertices[index];
}

OdGePoint3d OdDbPolyline::point3dAt(unsigned int index) const
{
  assertReadEnabled();
  const OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(this);
  checkVertex(pImpl, index);
  return pImpl->toWorld(pImpl->m_vertices[index]);
}

void OdDbPolyline::setPointAt(unsigned int index, const OdGePoint2d& point)
{
  OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(this);
  checkVertex(pImpl, index);
  assertWriteEnabled();
  pImpl->m_vertices[index] = point;
}

double OdDbPolyline::bulgeAt(unsigned int index) const
{
  assertReadEnabled();
  const OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(this);
  checkVertex(pImpl, index);
  return pImpl->bulgeAt(index);
}

void OdDbPolyline::setBulgeAt(unsigned int index, double bulge)
{
  OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(this);
  checkVertex(pImpl, index);
  assertWriteEnabled();
  pImpl->setBulgeAt(index, bulge);
}

void OdDbPolyline::widthsAt(unsigned int index, double& startWidth, double& endWidth) const
{
  assertReadEnabled();
  const OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(this);
  checkVertex(pImpl, index);
  const OdGePoint2d widths = pImpl->widthsAt(index);
  startWidth = widths.x;
  endWidth = widths.y;
}

void OdDbPolyline::setWidthsAt(unsigned int index, double startWidth, double endWidth)
{
  OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(this);
  checkVertex(pImpl, index);
  assertWriteEnabled();
  pImpl->setWidthsAt(index, startWidth, endWidth);
}

OdInt32 OdDbPolyline::vertexIdentifierAt(unsigned int index) const
{
  assertReadEnabled();
  const OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(this);
  checkVertex(pImpl, index);
  return pImpl->identifierAt(index);
}

void OdDbPolyline::setVertexIdentifierAt(unsigned int index, OdInt32 identifier)
{
  OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(this);
  checkVertex(pImpl, index);
  assertWriteEnabled();
  pImpl->setIdentifierAt(index, identifier);
}

void OdDbPolyline::insertVertexAt(unsigned int index, const OdGePoint2d& point, double bulge,
                                  double startWidth, double endWidth, OdInt32 vertexIdentifier)
{
  OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(this);
  if (index > pImpl->vertexCount()) throw OdError_InvalidIndex();
  assertWriteEnabled();
  pImpl->insertVertexAt(index, point, bulge, startWidth, endWidth, vertexIdentifier);
}

void OdDbPolyline::eraseVertexAt(unsigned int index)
{
  OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(this);
  checkVertex(pImpl, index);
  if (pImpl->vertexCount() == 1) throw OdError(eDegenerateGeometry);
  assertWriteEnabled();
  pImpl->m_vertices.removeAt(index);
  if (index < pImpl->m_bulges.length()) pImpl->m_bulges.removeAt(index);
  if (index < pImpl->m_widths.length()) pImpl->m_widths.removeAt(index);
  if (index < pImpl->m_identifiers.length()) pImpl->m_identifiers.removeAt(index);
}

void OdDbPolyline::resetVertices(bool reuse, unsigned int count)
{
  assertWriteEnabled();
  OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(this);
  pImpl->m_closed = false;
  pImpl->m_plinegen = false;
  if (!reuse) count = 0;
  pImpl->m_vertices.resize(count, OdGePoint2d(0.0, 0.0));
  if (pImpl->m_bulges.length() > count) pImpl->m_bulges.resize(count);
  if (pImpl->m_widths.length() > count) pImpl->m_widths.resize(count);
  if (pImpl->m_identifiers.length() > count) pImpl->m_identifiers.resize(count);
}

void OdDbPolyline::compactStorage()
{
  assertWriteEnabled();
  OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(this);
  unsigned int k = pImpl->m_bulges.length();
  while (k > 0 && pImpl->m_bulges[k - 1] == 0.0) --k;
  pImpl->m_bulges.resize(k);
  k = pImpl->m_widths.length();
  while (k > 0 && pImpl->m_widths[k - 1].x == 0.0 && pImpl->m_widths[k - 1].y == 0.0) --k;
  pImpl->m_widths.resize(k);
  k = pImpl->m_identifiers.length();
  while (k > 0 && pImpl->m_identifiers[k - 1] == 0) --k;
  pImpl->m_identifiers.resize(k);
  pImpl->m_bulges.setPhysicalLength(pImpl->m_bulges.length());
  pImpl->m_widths.setPhysicalLength(pImpl->m_widths.length());
  pImpl->m_identifiers.setPhysicalLength(pImpl->m_identifiers.length());
  pImpl->m_vertices.setPhysicalLength(pImpl->m_vertices.length());
}

void OdDbPolyline::expandStorage()
{
  assertWriteEnabled();
  OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(this);
  const unsigned int n = pImpl->vertexCount();
  if (pImpl->m_bulges.length() < n) pImpl->m_bulges.resize(n, 0.0);
  if (pImpl->m_widths.length() < n)
    pImpl->m_widths.resize(n, OdGePoint2d(pImpl->m_constantWidth, pImpl->m_constantWidth));
}

bool OdDbPolyline::hasBulges() const
{
  assertReadEnabled();
  return OdDbPolylineImpl::getImpl(this)->hasBulges();
}

bool OdDbPolyline::hasWidths() const
{
  assertReadEnabled();
  return OdDbPolylineImpl::getImpl(this)->hasWidths();
}

bool OdDbPolyline::hasVertexIdentifiers() const
{
  assertReadEnabled();
  return OdDbPolylineImpl::getImpl(this)->hasIdentifiers();
}

bool OdDbPolyline::hasOnlyThinLines() const
{
  assertReadEnabled();
  const OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(this);
  return !pImpl->hasBulges() && !pImpl->hasWidths();
}

// The whole polyline ----------------------------------------------------------------

bool OdDbPolyline::isClosed() const
{
  assertReadEnabled();
  return OdDbPolylineImpl::getImpl(this)->m_closed;
}

void OdDbPolyline::setClosed(bool closed)
{
  assertWriteEnabled();
  OdDbPolylineImpl::getImpl(this)->m_closed = closed;
}

bool OdDbPolyline::isLinetypeGenerationOn() const
{
  assertReadEnabled();
  return OdDbPolylineImpl::getImpl(this)->m_plinegen;
}

void OdDbPolyline::setLinetypeGeneration(bool on)
{
  assertWriteEnabled();
  OdDbPolylineImpl::getImpl(this)->m_plinegen = on;
}

double OdDbPolyline::elevation() const
{
  assertReadEnabled();
  return OdDbPolylineImpl::getImpl(this)->m_elevation;
}

void OdDbPolyline::setElevation(double elevation)
{
  assertWriteEnabled();
  OdDbPolylineImpl::getImpl(this)->m_elevation = elevation;
}

double OdDbPolyline::thickness() const
{
  assertReadEnabled();
  return OdDbPolylineImpl::getImpl(this)->thickness();
}

void OdDbPolyline::setThickness(double thickness)
{
  assertWriteEnabled();
  OdDbPolylineImpl::getImpl(this)->setThickness(thickness);
}

double OdDbPolyline::constantWidth() const
{
  assertReadEnabled();
  return OdDbPolylineImpl::getImpl(this)->m_constantWidth;
}

void OdDbPolyline::setConstantWidth(double width)
{
  // Written so that a NaN width is refused as well.
  if (!(width >= 0.0)) throw OdError(eInvalidInput);
  assertWriteEnabled();
  OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(this);
  pImpl->m_constantWidth = width;
  pImpl->m_widths.clear();
}

OdGeVector3d OdDbPolyline::normal() const
{
  assertReadEnabled();
  return OdDbPolylineImpl::getImpl(this)->m_normal;
}

void OdDbPolyline::setNormal(const OdGeVector3d& normal)
{
  assertWriteEnabled();
  OdDbPolylineImpl::getImpl(this)->setNormal(normal);
}

// Segments ------------------------------------------------------------------------------

OdDbPolyline::SegmentKind OdDbPolyline::segmentKind(unsigned int index) const
{
  assertReadEnabled();
  const OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(this);
  const unsigned int n = pImpl->vertexCount();
  if (index >= n) return kEmpty;
  unsigned int next = index + 1;
  if (next >= n)
  {
    if (!pImpl->m_closed || index == 0) return kPoint;
    next = 0;
  }
  if (pImpl->m_vertices[index].isEqualTo(pImpl->m_vertices[next])) return kCoincident;
  return std::fabs(pImpl->bulgeAt(index)) > 1e-10 ? kArc : kLine;
}

void OdDbPolyline::lineSegment2dAt(unsigned int index, OdGeLineSeg2d& line) const
{
  assertReadEnabled();
  const OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(this);
  unsigned int end = 0;
  if (!pImpl->segmentEnd(index, end)) throw OdError_InvalidIndex();
  line.set(pImpl->m_vertices[index], pImpl->m_vertices[end]);
}

void OdDbPolyline::lineSegmentAt(unsigned int index, OdGeLineSeg3d& line) const
{
  assertReadEnabled();
  const OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(this);
  unsigned int end = 0;
  if (!pImpl->segmentEnd(index, end)) throw OdError_InvalidIndex();
  line.set(pImpl->toWorld(pImpl->m_vertices[index]), pImpl->toWorld(pImpl->m_vertices[end]));
}

void OdDbPolyline::arcSegment2dAt(unsigned int index, OdGeCircArc2d& arc) const
{
  assertReadEnabled();
  const OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(this);
  unsigned int end = 0;
  if (!pImpl->segmentEnd(index, end)) throw OdError_InvalidIndex();
  const double bulge = pImpl->bulgeAt(index);
  if (!(std::fabs(bulge) > 1e-10)) throw OdError(eInvalidInput);
  arc.set(pImpl->m_vertices[index], pImpl->m_vertices[end], bulge);
}

void OdDbPolyline::arcSegmentAt(unsigned int index, OdGeCircArc3d& arc) const
{
  OdGeCircArc2d arc2d;
  arcSegment2dAt(index, arc2d);
  const OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(this);
  const OdGePoint2d center2d = arc2d.center();
  OdGePoint3d center(center2d.x, center2d.y, pImpl->m_elevation);
  OdGeVector3d refVec(arc2d.refVec().x, arc2d.refVec().y, 0.0);
  if (!pImpl->m_normal.isEqualTo(OdGeVector3d::kZAxis))
  {
    const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(pImpl->m_normal);
    center.transformBy(toWorld);
    refVec.transformBy(toWorld);
  }
  const OdGeVector3d normal = arc2d.isClockWise() ? -pImpl->m_normal : pImpl->m_normal;
  arc.set(center, normal, refVec, arc2d.radius(), arc2d.startAng(), arc2d.endAng());
}

bool OdDbPolyline::isPointOnSegment(unsigned int index, const OdGePoint2d& point,
                                    double& param) const
{
  assertReadEnabled();
  const OdDbPolylineImpl* pImpl = OdDbPolylineImpl::getImpl(this);
  const unsigned int limit = pImpl->vertexCount() + (pImpl->m_closed ? 1 : 0);
  if (index >= limit) return false;
  param = 0.0;
  double curveParam = 0.0;
  OdGeInterval range(1e-12);
  switch (segmentKind(index))
  {
    case kLine:
    {
      OdGeLineSeg2d line;
      lineSegment2dAt(index, line);
      if (!line.isOn(point, curveParam)) return false;
      line.getInterval(range);
      break;
    }
    case kArc:
    {
      OdGeCircArc2d arc;
      arcSegment2dAt(index, arc);
      if (!arc.isOn(point, curveParam)) return false;
      arc.getInterval(range);
      break;
    }
    default:
      return false;
  }
  param = index + (curveParam - range.lowerBound()) / (range.upperBound() - range.lowerBound());
  return true;
}

// Conversions ---------------------------------------------------------------------------

OdResult OdDbPolyline::convertFrom(OdDbEntity* pSource, bool transferId)
{
  if (transferId && !objectId().isNull()) return eAlreadyInDatabase;
  if (!pSource || !pSource->getRxClass() ||
      pSource->getRxClass()->name() != OdString(L"AcDb2dPolyline"))
    return eIllegalEntityType;
  return OdDbLwPolyline2dConversion::convertFrom(this, pSource, transferId);
}

OdResult OdDbPolyline::fillFrom2dPolyline(const OdDb2dPolyline* pSource, bool forDrawing)
{
  assertWriteEnabled();
  return OdDbLwPolyline2dConversion::fillFrom2dPolyline(this, pSource, forDrawing);
}

OdResult OdDbPolyline::convertTo(OdDb2dPolyline* pTarget, bool transferId)
{
  assertReadEnabled();
  if (transferId && !isDatabaseResident()) return eIllegalReplacement;
  return OdDbLwPolyline2dConversion::convertTo(this, pTarget, transferId);
}

// Filing --------------------------------------------------------------------------------

OdResult OdDbPolyline::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbCurve::readDwgFields(pFiler);
  if (res != eOk) return res;
  if (!skipsOwnFields(pFiler)) OdDbPolylineImpl::getImpl(this)->readDwgPolylineFields(pFiler, true);
  return eOk;
}

void OdDbPolyline::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbCurve::writeDwgFields(pFiler);
  if (!skipsOwnFields(pFiler))
    OdDbPolylineImpl::getImpl(this)->writeDwgPolylineFields(pFiler, true);
}

OdResult OdDbPolyline::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbCurve::readDxfFields(pFiler);
  if (res != eOk) return res;
  static const OdString kMarker(kPolylineMarker);
  if (!pFiler->atSubclassMarker(kMarker)) return res;
  return OdDbPolylineImpl::getImpl(this)->readDxfPolylineFields(pFiler, this);
}

void OdDbPolyline::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbCurve::writeDxfFields(pFiler);
  pFiler->writeSubclassMarker(OdString(kPolylineMarker));
  OdDbPolylineImpl::getImpl(this)->writeDxfPolylineFields(pFiler);
}

OdResult OdDbPolyline::readDxfFieldsR12(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  return OdDbPolylineImpl::getImpl(this)->readDxfPolylineFields(pFiler, this);
}

OdResult OdDbPolyline::subGetClassID(OdGUID*) const
{
  return eNotImplementedYet;
}
