// 3d polylines: construction, vertex sequence operations, DWG and DXF filing, the close hook, audit, transformation and spline fitting.
#include "OdDb3dPolyline.h"

#include <memory>

#include "DbAudit.h"
#include "DbBuiltInClassMembers.h"
#include "Db3dPolylineSplineFit.h"
#include "DbMeshVertexWalk.h"
#include "OdAuditInfo.h"
#include "OdDb3dPolylineImpl.h"
#include "OdDb3dPolylineVertex.h"
#include "OdDb3dPolylineVertexImpl.h"
#include "OdDbAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbHostAppServices.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbSequenceEnd.h"
#include "OdError.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdObjectWithImpl.h"
#include "OdResultMessages.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDb3dPolyline, OdDbCurve, 16)

namespace
{
const wchar_t k3dPolylineMarker[] = L"AcDb3dPolyline";
const OdGeVector3d kZAxis(0.0, 0.0, 1.0);
}  // namespace

// Implementation --------------------------------------------------------------------

OdDb3dPolylineImpl::OdDb3dPolylineImpl() = default;
OdDb3dPolylineImpl::~OdDb3dPolylineImpl() = default;

OdResult OdDb3dPolylineImpl::upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                                              OdAuditInfo* pAuditInfo)
{
  const OdResult res = OdPolylineBaseImpl::upgradeAfterLoad(pObject, saveType, version, pAuditInfo);
  OdDbHostAppServices* pServices = m_pDatabase ? m_pDatabase->appServices() : nullptr;
  OdDb3dPolyline* pPolyline = oddbMeshObjectAs<OdDb3dPolyline>(pObject);
  if (pServices && pServices->getPLINECACHE() && pPolyline && m_pVertexCache.isNull())
    oddbBuild3dPolylineCache(this, pPolyline);
  return res;
}

void OdDb3dPolylineImpl::subObjectModified(OdDbObject* pOwner, const OdDbObject* pVertex)
{
  if (!m_pVertexCache.isNull() && oddbMeshObjectAs<OdDb3dPolyline>(pOwner)) oddbUpdate3dPolylineCache(this, pVertex);
  OdPolylineBaseImpl::subObjectModified(pOwner, pVertex);
}

bool OdDb3dPolylineImpl::isAllowedVertexClass(const OdRxClass* pClass) const
{
  return pClass && OdDb3dPolylineVertex::classDesc() && pClass->isDerivedFrom(OdDb3dPolylineVertex::classDesc());
}

int OdDb3dPolylineImpl::polyType() const
{
  if (!(m_polyFlags & kSplineFit)) return OdDb::k3dSimplePoly;
  if (m_smoothType == 5) return OdDb::k3dQuadraticFitPoly;
  if (m_smoothType == 6) return OdDb::k3dCubicFitPoly;
  return OdDb::k3dSimplePoly;
}

void OdDb3dPolylineImpl::vertices(Od3dPolylineVertexInfos& infos)
{
  infos.clear();
  for (OdMeshVertexWalk walk(newIterator(true, true), m_pDatabase); !walk.done(); walk.step())
  {
    OdDbEntityPtr pEntity = walk.entity();
    OdDb3dPolylineVertex* pVertex = oddbMeshObjectAs<OdDb3dPolylineVertex>(pEntity.get());
    if (!pVertex) continue;
    Od3dPolylineVertexInfo info;
    info.id = walk.objectId();
    const OdDb3dPolylineVertexImpl* pVertexImpl = OdDb3dPolylineVertexImpl::getImpl(pVertex);
    info.position = pVertexImpl->m_position;
    info.flags = pVertexImpl->m_vertexFlags;
    info.kind = pVertexImpl->vertexType();
    if (info.id.isNull()) info.pPending = pVertex;
    infos.push_back(info);
  }
}

OdDb3dPolylineVertexPtr OdDb3dPolylineImpl::openVertex(const Od3dPolylineVertexInfo& info, OdDbOpenMode mode)
{
  if (!info.pPending.isNull()) return info.pPending;
  OdDbObjectPtr pObject = info.id.openObject(mode);
  return OdDb3dPolylineVertexPtr(oddbMeshObjectAs<OdDb3dPolylineVertex>(pObject.get()));
}

void OdDb3dPolylineImpl::drawablePoints(OdGePoint3dArray& points)
{
  Od3dPolylineVertexInfos infos;
  vertices(infos);
  points.clear();
  points.reserve(unsigned(infos.size()));
  for (const Od3dPolylineVertexInfo& info : infos)
    if (info.kind != OdDb::k3dControlVertex) points.append(info.position);
}

void OdDb3dPolylineImpl::audit(OdAuditInfo* pAuditInfo)
{
  OdPolylineBaseImpl::audit(pAuditInfo);
  if (!pAuditInfo || m_id.isNull()) return;
  OdDbObjectPtr pThis = m_id.openObject(kOpenForRead, true);
  if (pThis.isNull()) return;
  const bool bFix = pAuditInfo->fixErrors();

  bool simpleSeen = false, controlSeen = false, fitSeen = false;
  int walked = 0;
  OdGePoint3d firstPosition;
  for (OdMeshVertexWalk walk(newIterator(true, true), m_pDatabase); !walk.done() && walked < 2; walk.step())
  {
    OdDbEntityPtr pEntity = walk.entity();
    OdDb3dPolylineVertex* pVertex = oddbMeshObjectAs<OdDb3dPolylineVertex>(pEntity.get());
    if (!pVertex) continue;
    const OdDb3dPolylineVertexImpl* pVertexImpl = OdDb3dPolylineVertexImpl::getImpl(pVertex);
    if (walked == 0) firstPosition = pVertexImpl->m_position;
    switch (pVertexImpl->vertexType())
    {
      case OdDb::k3dControlVertex: controlSeen = true; break;
      case OdDb::k3dFitVertex: fitSeen = true; break;
      default: simpleSeen = true; break;
    }
    ++walked;
  }

  if (simpleSeen && !controlSeen && !fitSeen && (m_polyFlags & kSplineFit))
  {
    pAuditInfo->errorsFound(1);
    pAuditInfo->printError(pThis.get(), odResultMessage(eMsgFitType), odResultMessage(eMsgInvalid),
                           odResultMessage(eMsgSetToText, L"k3dSimplePoly"));
    if (bFix)
    {
      m_polyFlags = OdUInt16(m_polyFlags & ~kSplineFit);
      m_smoothType = 0;
      pAuditInfo->errorsFixed(1);
    }
  }
  if (walked < 2)
  {
    pAuditInfo->errorsFound(1);
    pAuditInfo->printError(pThis.get(), odResultMessage(eMsgHasOnlyVertices, walked),
                           odResultMessage(eMsgNotGreaterOrEqualInt, 2), odResultMessage(eMsgVerticesAdded, 2 - walked));
    if (bFix)
    {
      const OdDbObjectId layer = layerId();
      const OdDbObjectId linetype = linetypeId();
      for (int i = walked; i < 2; ++i)
      {
        OdDb3dPolylineVertexPtr pVertex = OdDb3dPolylineVertex::createObject();
        OdDb3dPolylineVertexImpl* pVertexImpl = OdDb3dPolylineVertexImpl::getImpl(pVertex);
        pVertexImpl->setLayerIdRaw(layer, false);
        pVertexImpl->setLinetypeIdRaw(linetype);
        pVertexImpl->m_color = m_color;
        pVertexImpl->m_position = walked == 1 ? firstPosition : OdGePoint3d::kOrigin;
        appendEntity(pVertex);
      }
      pAuditInfo->errorsFixed(1);
    }
  }
}

// Public object ---------------------------------------------------------------------

OdRxObjectPtr OdDb3dPolyline::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDb3dPolyline, OdDb3dPolylineImpl>, kOdRxObjAttach);
}

OdDb3dPolyline::OdDb3dPolyline() : OdDbCurve(new OdDb3dPolylineImpl) {}
OdDb3dPolyline::OdDb3dPolyline(OdDbCurveImpl* pImpl) : OdDbCurve(pImpl) {}
OdDb3dPolyline::~OdDb3dPolyline() = default;

OdDb::Poly3dType OdDb3dPolyline::polyType() const
{
  assertReadEnabled();
  return OdDb::Poly3dType(OdDb3dPolylineImpl::getImpl(this)->polyType());
}

void OdDb3dPolyline::setPolyType(OdDb::Poly3dType type)
{
  if (type != OdDb::k3dSimplePoly && type != OdDb::k3dQuadraticFitPoly && type != OdDb::k3dCubicFitPoly)
    throw OdError(eInvalidInput);
  assertWriteEnabled();
  OdDb3dPolylineImpl* pImpl = OdDb3dPolylineImpl::getImpl(this);
  switch (type)
  {
    case OdDb::k3dQuadraticFitPoly:
      pImpl->m_smoothType = 5;
      pImpl->m_polyFlags |= OdPolylineBaseImpl::kSplineFit;
      break;
    case OdDb::k3dCubicFitPoly:
      pImpl->m_smoothType = 6;
      pImpl->m_polyFlags |= OdPolylineBaseImpl::kSplineFit;
      break;
    default:
      pImpl->m_smoothType = 0;
      pImpl->m_polyFlags = OdUInt16(pImpl->m_polyFlags & ~OdPolylineBaseImpl::kSplineFit);
      break;
  }
}

void OdDb3dPolyline::makeClosed()
{
  assertWriteEnabled();
  OdDb3dPolylineImpl::getImpl(this)->m_polyFlags |= OdPolylineBaseImpl::kClosed;
}

void OdDb3dPolyline::makeOpen()
{
  assertWriteEnabled();
  OdDb3dPolylineImpl* pImpl = OdDb3dPolylineImpl::getImpl(this);
  pImpl->m_polyFlags = OdUInt16(pImpl->m_polyFlags & ~OdPolylineBaseImpl::kClosed);
}

bool OdDb3dPolyline::isClosed() const
{
  assertReadEnabled();
  return OdDb3dPolylineImpl::getImpl(this)->isClosedFlag();
}

OdDbObjectId OdDb3dPolyline::appendVertex(OdDb3dPolylineVertex* pVertex)
{
  assertWriteEnabled();
  return OdDb3dPolylineImpl::getImpl(this)->appendEntity(pVertex);
}

OdDbObjectId OdDb3dPolyline::insertVertexAt(const OdDb3dPolylineVertex* pAfter, OdDb3dPolylineVertex* pVertex)
{
  assertWriteEnabled();
  return OdDb3dPolylineImpl::getImpl(this)->insertEntityAfter(const_cast<OdDb3dPolylineVertex*>(pAfter), pVertex);
}

OdDbObjectId OdDb3dPolyline::insertVertexAt(const OdDbObjectId& afterId, OdDb3dPolylineVertex* pVertex)
{
  OdDbObjectPtr pObject = afterId.openObject(kOpenForRead);
  OdDbEntityPtr pAfter;
  if (!pObject.isNull())
  {
    pAfter = oddbMeshObjectAs<OdDbEntity>(pObject.get());
    if (pAfter.isNull()) throw OdError_NotThatKindOfClass(pObject->getRxClass(), OdDbEntity::classDesc());
  }
  assertWriteEnabled();
  return OdDb3dPolylineImpl::getImpl(this)->insertEntityAfter(pAfter.get(), pVertex);
}

OdDb3dPolylineVertexPtr OdDb3dPolyline::openVertex(const OdDbObjectId& vertexId, OdDbOpenMode mode, bool openErasedOne)
{
  assertReadEnabled();
  OdDbObjectPtr pObject = vertexId.openObject(mode, openErasedOne);
  if (pObject.isNull()) return OdDb3dPolylineVertexPtr();
  return OdDb3dPolylineVertexPtr(pObject);  // throws for another class
}

OdDbSequenceEndPtr OdDb3dPolyline::openSequenceEnd(OdDbOpenMode mode)
{
  assertReadEnabled();
  return OdDb3dPolylineImpl::getImpl(this)->openSequenceEnd(mode);
}

OdDbObjectIteratorPtr OdDb3dPolyline::vertexIterator() const
{
  assertReadEnabled();
  return OdDb3dPolylineImpl::getImpl(this)->newIterator(true, true);
}

// Close hook --------------------------------------------------------------------------

void OdDb3dPolyline::subClose()
{
  OdDbCurve::subClose();
  OdDbDatabase* pDb = database();
  if (isModified() && pDb && !pDb->isLoading()) OdDb3dPolylineImpl::getImpl(this)->ensureSequenceEnd();
}

// DWG -------------------------------------------------------------------------------

OdResult OdDb3dPolyline::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbCurve::readDwgFields(pFiler);
  if (res != eOk) return res;
  OdDb3dPolylineImpl* pImpl = OdDb3dPolylineImpl::getImpl(this);
  const OdUInt8 splineFlags = pFiler->readUInt8();
  pImpl->m_smoothType = (splineFlags & 1) ? 5 : ((splineFlags & 2) ? 6 : 0);
  pImpl->m_polyFlags = pFiler->readUInt8();
  if (pImpl->m_smoothType != 0) pImpl->m_polyFlags |= OdPolylineBaseImpl::kSplineFit;
  return pImpl->readDwgIds(pFiler);
}

void OdDb3dPolyline::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbCurve::writeDwgFields(pFiler);
  OdDb3dPolylineImpl* pImpl = OdDb3dPolylineImpl::getImpl(this);
  pFiler->writeUInt8(pImpl->m_smoothType == 5 ? 1 : (pImpl->m_smoothType == 6 ? 2 : 0));
  pFiler->writeUInt8(OdUInt8(pImpl->m_polyFlags & OdPolylineBaseImpl::kClosed));
  pImpl->writeDwgIds(pFiler);
}

// DXF -------------------------------------------------------------------------------

OdResult OdDb3dPolyline::dxfIn(OdDbDxfFiler* pFiler)
{
  const OdResult res = OdDbCurve::dxfIn(pFiler);
  if (res != eOk) return res;
  return oddbReadPolylineSequenceDxf(OdDb3dPolylineImpl::getImpl(this), pFiler);
}

void OdDb3dPolyline::dxfOut(OdDbDxfFiler* pFiler) const
{
  OdDbCurve::dxfOut(pFiler);
  OdDb3dPolylineImpl::getImpl(this)->dxfOutEntities(pFiler);
}

OdResult OdDb3dPolyline::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbCurve::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(k3dPolylineMarker))) return eOk;
  OdDb3dPolylineImpl* pImpl = OdDb3dPolylineImpl::getImpl(this);
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    switch (code)
    {
      case 6:
      case 8:
      case 48:
      case 62:
      case 370:
      case 420:
      case 430: pImpl->readCommonDxfGroup(pFiler, code); break;
      case 40:
      case 41: pFiler->readDouble(); break;
      case 70: pImpl->m_polyFlags = OdUInt16(pFiler->readInt16()); break;
      case 71:
      case 72:
      case 73:
      case 74: pFiler->readInt16(); break;
      case 75: pImpl->m_smoothType = pFiler->readInt16(); break;
      case 210:
      {
        OdGeVector3d normal;
        pFiler->readVector3d(normal);
        break;
      }
      default: break;
    }
  }
  return eOk;
}

void OdDb3dPolyline::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbCurve::writeDxfFields(pFiler);
  const OdDb3dPolylineImpl* pImpl = OdDb3dPolylineImpl::getImpl(this);
  pFiler->writeString(100, OdString(k3dPolylineMarker));
  pFiler->writeInt16(66, 1);
  if (pFiler->dwgVersion() > 11) pFiler->writePoint3d(10, OdGePoint3d::kOrigin);
  pFiler->writeInt16(70, OdInt16(pImpl->m_polyFlags | OdPolylineBaseImpl::k3dPolyline));
  if (pFiler->filerType() == OdDbFiler::kBagFiler)
  {
    pFiler->writeDouble(40, 0.0);
    pFiler->writeDouble(41, 0.0);
    pFiler->writeVector3d(210, kZAxis, 16);
    for (int code = 71; code <= 74; ++code) pFiler->writeInt16(code, 0);
    pFiler->writeInt16(75, pImpl->m_smoothType);
    return;
  }
  pFiler->writeDoubleIfNotDefault(40, 0.0, 0.0);
  pFiler->writeDoubleIfNotDefault(41, 0.0, 0.0);
  if (pFiler->dwgVersion() > 11)
  {
    for (int code = 71; code <= 74; ++code) pFiler->writeInt16IfNotDefault(code, 0, 0);
    pFiler->writeInt16IfNotDefault(75, pImpl->m_smoothType, 0);
    pFiler->writeVector3dIfNotDefault(210, kZAxis, kZAxis, 16);
  }
}

OdResult OdDb3dPolyline::readDxfFieldsR12(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  OdDb3dPolylineImpl* pImpl = OdDb3dPolylineImpl::getImpl(this);
  while (!pFiler->atEndOfObject() && !pFiler->atExtendedData())
  {
    const int code = pFiler->nextGroupCode();
    switch (code)
    {
      case 10:
      case 39: break;
      case 40:
      case 41: pFiler->readDouble(); break;
      case 70: pImpl->m_polyFlags = OdUInt16(pFiler->readInt16()); break;
      case 71:
      case 72:
      case 73:
      case 74: pFiler->readInt16(); break;
      case 75: pImpl->m_smoothType = pFiler->readInt16(); break;
      default: pImpl->readCommonDxfGroup(pFiler, code); break;
    }
  }
  return eOk;
}

void OdDb3dPolyline::writeDxfFieldsR12(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbCurve::writeDxfFieldsR12(pFiler);
  const OdDb3dPolylineImpl* pImpl = OdDb3dPolylineImpl::getImpl(this);
  pFiler->writePoint3d(10, OdGePoint3d::kOrigin);
  pFiler->writeInt16(66, 1);
  pFiler->writeInt16(70, OdInt16(pImpl->m_polyFlags | OdPolylineBaseImpl::k3dPolyline));
  pFiler->writeDoubleIfNotDefault(40, 0.0, 0.0);
  pFiler->writeDoubleIfNotDefault(41, 0.0, 0.0);
  for (int code = 71; code <= 74; ++code) pFiler->writeInt16IfNotDefault(code, 0, 0);
  pFiler->writeInt16IfNotDefault(75, pImpl->m_smoothType, 0);
}

// Transformation ------------------------------------------------------------------------

OdResult OdDb3dPolyline::applyTransformImpl(const OdGeMatrix3d& xform)
{
  assertWriteEnabled();
  OdDb3dPolylineImpl* pImpl = OdDb3dPolylineImpl::getImpl(this);
  for (OdMeshVertexWalk walk(pImpl->newIterator(true, true), database()); !walk.done(); walk.step())
  {
    OdDbEntityPtr pVertex = walk.entity(kOpenForWrite);
    if (pVertex.isNull()) continue;
    pVertex->applyTransform(xform);
    pVertex->downgradeOpen();
  }
  transformXData(xform);
  return eOk;
}

// Spline fitting ------------------------------------------------------------------------

OdResult OdDb3dPolyline::fitSpline()
{
  assertWriteEnabled();
  OdDbDatabase* pDb = database();
  if (!pDb) return eNoDatabase;
  const OdInt16 splineType = pDb->getSPLINETYPE();
  OdDb::Poly3dType type;
  if (splineType == 5)
    type = OdDb::k3dQuadraticFitPoly;
  else if (splineType == 6)
    type = OdDb::k3dCubicFitPoly;
  else
    return eInvalidInput;
  return fitSpline(type, pDb->getSPLINESEGS());
}

OdResult OdDb3dPolyline::fitSpline(OdDb::Poly3dType type, OdInt16 segments)
{
  assertWriteEnabled();
  int degree;
  if (type == OdDb::k3dQuadraticFitPoly)
    degree = 2;
  else if (type == OdDb::k3dCubicFitPoly)
    degree = 3;
  else
    return eInvalidInput;
  OdDb3dPolylineImpl* pImpl = OdDb3dPolylineImpl::getImpl(this);
  const bool resident = isDatabaseResident();

  // The control points, the fit vertices to drop and the vertices to keep
  // are read first, and the fit (its sample count capped) is worked out
  // before any vertex changes.
  Od3dPolylineVertexInfos infos;
  pImpl->vertices(infos);
  OdGePoint3dArray control;
  for (const Od3dPolylineVertexInfo& info : infos)
    if (!(info.flags & 9)) control.append(info.position);
  std::unique_ptr<Od3dPolylineSplineFit> pFit;
  if (control.size() > 2) pFit.reset(new Od3dPolylineSplineFit(control, degree, pImpl->isClosedFlag(), segments));

  // A polyline outside a drawing cannot erase its old fit vertices: its
  // sequence is rebuilt from the kept vertices instead.
  OdArray<OdDb3dPolylineVertexPtr> kept;
  for (const Od3dPolylineVertexInfo& info : infos)
  {
    OdDb3dPolylineVertexPtr pVertex = OdDb3dPolylineImpl::openVertex(info, kOpenForWrite);
    if (pVertex.isNull()) continue;
    if (info.flags & 9)
    {
      if (resident) pVertex->erase(true);
      continue;
    }
    OdDb3dPolylineVertexImpl* pVertexImpl = OdDb3dPolylineVertexImpl::getImpl(pVertex);
    pVertex->assertWriteEnabled();
    pVertexImpl->setVertexFlags(OdUInt8(pVertexImpl->vertexFlags() | OdDb3dPolylineVertexImpl::kControlPoint));
    if (!resident) kept.append(pVertex);
  }
  if (!resident && infos.size() != kept.size())
  {
    pImpl->removeAllEntities();
    for (unsigned i = 0; i < kept.size(); ++i) pImpl->appendEntity(kept[i]);
  }

  if (!pFit)
  {
    straighten();
    return eNotApplicable;
  }
  pImpl->m_polyFlags = OdUInt16(pImpl->m_polyFlags & ~OdPolylineBaseImpl::kCurveFit);
  pImpl->m_polyFlags |= OdPolylineBaseImpl::kSplineFit;
  setPolyType(type);

  OdGePoint3dArray samples;
  pFit->samplePoints(samples);
  OdDbEntityPtr pPrevious;
  {
    const OdDbObjectId firstId = pImpl->firstEntityId();
    if (!firstId.isNull())
      pPrevious = firstId.openObject(kOpenForRead);
    else
    {
      OdDbObjectIteratorPtr pIter = pImpl->newIterator(true, true);
      if (!pIter->done()) pPrevious = pIter->entity(kOpenForRead);
    }
  }
  for (unsigned i = 0; i < samples.size(); ++i)
  {
    OdDb3dPolylineVertexPtr pVertex = OdDb3dPolylineVertex::createObject();
    pVertex->setPosition(samples[i]);
    pVertex->setVertexType(OdDb::k3dFitVertex);
    insertVertexAt(oddbMeshObjectAs<OdDb3dPolylineVertex>(pPrevious.get()), pVertex);
    pPrevious = pVertex;
  }
  return eOk;
}

OdResult OdDb3dPolyline::changePolyType(OdDb::Poly3dType type)
{
  if (type == OdDb::k3dSimplePoly)
  {
    straighten();
    return eOk;
  }
  if (type != OdDb::k3dQuadraticFitPoly && type != OdDb::k3dCubicFitPoly) throw OdError(eInvalidInput);
  OdDbDatabase* pDb = database();
  fitSpline(type, pDb ? pDb->getSPLINESEGS() : OdInt16(8));
  return eOk;
}

void OdDb3dPolyline::straighten()
{
  assertWriteEnabled();
  OdDb3dPolylineImpl* pImpl = OdDb3dPolylineImpl::getImpl(this);
  const bool resident = isDatabaseResident();
  Od3dPolylineVertexInfos infos;
  pImpl->vertices(infos);
  OdArray<OdDb3dPolylineVertexPtr> kept;
  for (const Od3dPolylineVertexInfo& info : infos)
  {
    OdDb3dPolylineVertexPtr pVertex = OdDb3dPolylineImpl::openVertex(info, kOpenForWrite);
    if (pVertex.isNull()) continue;
    if (pVertex->vertexType() == OdDb::k3dFitVertex)
    {
      if (resident) pVertex->erase(true);
      continue;
    }
    pVertex->setVertexType(OdDb::k3dSimpleVertex);
    if (!resident) kept.append(OdDb3dPolylineVertexPtr(pVertex->clone()));
  }
  if (!resident)
  {
    pImpl->removeAllEntities();
    for (unsigned i = 0; i < kept.size(); ++i) appendVertex(kept[i]);
  }
  setPolyType(OdDb::k3dSimplePoly);
}
