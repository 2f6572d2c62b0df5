// The external bounded surface: holding, sharing and copying the object that
// carries the geometry, and the answers given for each kind of object.
#include "OdGeExternalBoundedSurfaceImpl.h"

#include "Ge/OdError_GeNotImplemted.h"
#include "Ge/OdGeSurface.h"
#include "OdError.h"

OdGeExternalBoundedSurfaceImpl::OdGeExternalBoundedSurfaceImpl()
    : m_pObject(nullptr), m_objectKind(kNone), m_bOwnsObject(false)
{
}

OdGeExternalBoundedSurfaceImpl::OdGeExternalBoundedSurfaceImpl(void* pSurface, int kind,
                                                               bool makeCopy)
    : OdGeExternalBoundedSurfaceImpl()
{
  set(pSurface, kind, makeCopy);
}

OdGeExternalBoundedSurfaceImpl::OdGeExternalBoundedSurfaceImpl(
    const OdGeExternalBoundedSurfaceImpl& source)
    : OdGeExternalBoundedSurfaceImpl()
{
  *this = source;
}

OdGeExternalBoundedSurfaceImpl::~OdGeExternalBoundedSurfaceImpl()
{
  release();
}

OdGeExternalBoundedSurfaceImpl& OdGeExternalBoundedSurfaceImpl::operator=(
    const OdGeExternalBoundedSurfaceImpl& source)
{
  if (this == &source) return *this;
  OdGeSurfaceImpl::operator=(source);
  set(source.m_pObject, source.m_objectKind, source.m_bOwnsObject);
  return *this;
}

// Only a kind-0 object is ever owned. No interface object can be copied in yet
// (see the class comment), so nothing owned is ever held to be destroyed.
void OdGeExternalBoundedSurfaceImpl::release()
{
  m_pObject = nullptr;
}

bool OdGeExternalBoundedSurfaceImpl::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kExternalBoundedSurface || OdGeSurfaceImpl::isKindOf(entType);
}

OdGe::EntityId OdGeExternalBoundedSurfaceImpl::type() const
{
  return OdGe::kExternalBoundedSurface;
}

OdGeEntity3dImpl* OdGeExternalBoundedSurfaceImpl::copy() const
{
  return new OdGeExternalBoundedSurfaceImpl(*this);
}

bool OdGeExternalBoundedSurfaceImpl::isOn(const OdGePoint3d& point, const OdGeTol& tol) const
{
  OdGePoint2d param(0.0, 0.0);
  return isOn(point, param, tol);
}

void OdGeExternalBoundedSurfaceImpl::getClosestPointTo(const OdGePoint3d& point,
                                                       OdGePointOnSurface& result,
                                                       const OdGeTol& tol) const
{
  if (m_objectKind == kExternalInterface) return;
  OdGeSurfaceImpl::getClosestPointTo(point, result, tol);
}

OdGeSurfaceImpl& OdGeExternalBoundedSurfaceImpl::reverseNormal()
{
  if (m_objectKind == kExternalInterface) return *this;
  return OdGeSurfaceImpl::reverseNormal();
}

void OdGeExternalBoundedSurfaceImpl::getEnvelope(OdGeInterval&, OdGeInterval&) const
{
  if (m_objectKind == kExternalInterface) return;
  odgeReportNotImplemented("getEnvelope", type());
}

bool OdGeExternalBoundedSurfaceImpl::isClosedInU(const OdGeTol&) const
{
  odgeReportNotImplemented("isClosedInU", type());
  return false;
}

bool OdGeExternalBoundedSurfaceImpl::isClosedInV(const OdGeTol&) const
{
  odgeReportNotImplemented("isClosedInV", type());
  return false;
}

OdGePoint3d OdGeExternalBoundedSurfaceImpl::evalPoint(const OdGePoint2d& param) const
{
  if (m_objectKind != kGeSurface) throw OdError(eNotImplementedYet);
  if (!m_pObject) return OdGePoint3d(0.0, 0.0, 0.0);
  return static_cast<const OdGeSurface*>(m_pObject)->evalPoint(param);
}

bool OdGeExternalBoundedSurfaceImpl::project(const OdGePoint3d& point, OdGePoint3d& projPoint,
                                             const OdGeTol& tol) const
{
  if (m_objectKind != kGeSurface) throw OdError(eNotImplementedYet);
  if (!m_pObject) return false;
  return static_cast<const OdGeSurface*>(m_pObject)->project(point, projPoint, tol);
}

int OdGeExternalBoundedSurfaceImpl::getObjectKind() const
{
  return m_objectKind == kExternalInterface ? 0 : m_objectKind;
}

bool OdGeExternalBoundedSurfaceImpl::isDefined() const
{
  return false;
}

void OdGeExternalBoundedSurfaceImpl::getExternalSurface(void*& pSurface) const
{
  if (m_objectKind != kExternalInterface) odgeReportNotImplemented("getExternalSurface", type());
  pSurface = m_pObject;
}

void OdGeExternalBoundedSurfaceImpl::getBaseSurface(OdGeSurface*&) const
{
  if (m_objectKind != kExternalInterface) odgeReportNotImplemented("getBaseSurface", type());
}

void OdGeExternalBoundedSurfaceImpl::getBaseSurface(OdGeExternalSurface&) const
{
  if (m_objectKind != kExternalInterface) odgeReportNotImplemented("getBaseSurface", type());
}

// The kind questions: false for every kind but 0; a kind-0 object of neither
// interface kind cannot tell.
bool OdGeExternalBoundedSurfaceImpl::kindTest(const char* methodName) const
{
  if (m_objectKind == kExternalInterface) odgeReportNotImplemented(methodName, type());
  return false;
}

bool OdGeExternalBoundedSurfaceImpl::isPlane() const
{
  return kindTest("isPlane");
}

bool OdGeExternalBoundedSurfaceImpl::isSphere() const
{
  return kindTest("isSphere");
}

bool OdGeExternalBoundedSurfaceImpl::isCylinder() const
{
  return kindTest("isCylinder");
}

bool OdGeExternalBoundedSurfaceImpl::isCone() const
{
  return kindTest("isCone");
}

bool OdGeExternalBoundedSurfaceImpl::isEllipCylinder() const
{
  return kindTest("isEllipCylinder");
}

bool OdGeExternalBoundedSurfaceImpl::isEllipCone() const
{
  return kindTest("isEllipCone");
}

bool OdGeExternalBoundedSurfaceImpl::isTorus() const
{
  return kindTest("isTorus");
}

bool OdGeExternalBoundedSurfaceImpl::isNurbs() const
{
  return kindTest("isNurbs");
}

bool OdGeExternalBoundedSurfaceImpl::isExternalSurface() const
{
  return kindTest("isExternalSurface");
}

int OdGeExternalBoundedSurfaceImpl::numContours() const
{
  if (m_objectKind == kExternalInterface) odgeReportNotImplemented("numContours", type());
  return 0;
}

void OdGeExternalBoundedSurfaceImpl::getContours(int&, void*&) const
{
  if (m_objectKind != kExternalInterface) odgeReportNotImplemented("getContours", type());
}

OdGeExternalBoundedSurfaceImpl& OdGeExternalBoundedSurfaceImpl::set(void* pSurface, int kind,
                                                                    bool makeCopy)
{
  release();
  m_objectKind = kind;
  m_bOwnsObject = makeCopy;
  if (kind == kNone)
  {
    m_bOwnsObject = false;
    return *this;
  }
  if (!makeCopy)
  {
    m_pObject = pSurface;
    return *this;
  }
  if (kind != kExternalInterface)
  {
    odgeReportNotImplemented("set", type());
    return *this;
  }
  // A kind-0 object copies itself only when it is of an interface kind, which
  // none is yet: nothing is held.
  return *this;
}

bool OdGeExternalBoundedSurfaceImpl::isOwnerOfSurface() const
{
  if (m_objectKind == kExternalInterface)
  {
    odgeReportNotImplemented("isOwnerOfSurface", type());
    return false;
  }
  return m_bOwnsObject;
}

OdGeExternalBoundedSurfaceImpl& OdGeExternalBoundedSurfaceImpl::makeOwnCopy()
{
  if (!m_bOwnsObject) set(m_pObject, m_objectKind, true);
  return *this;
}
