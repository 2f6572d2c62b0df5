// Polyface meshes: appends, counts, DWG and DXF filing, audit, drawing as one shell, explode into faces, extents, transformation and sub-entities.
#include "OdDbPolyFaceMesh.h"

#include <cstdlib>

#include "DbAudit.h"
#include "DbBuiltInClassMembers.h"
#include "DbEntityFieldSupport.h"
#include "DbMeshPolyFaceShell.h"
#include "DbMeshVertexWalk.h"
#include "Ge/OdGeExtents3d.h"
#include "Gi/OdGiSubEntityTraits.h"
#include "Gi/OdGiWorldDraw.h"
#include "Gi/OdGiWorldGeometry.h"
#include "OdAuditInfo.h"
#include "OdDbAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbFace.h"
#include "OdDbFaceRecord.h"
#include "OdDbFullSubentPath.h"
#include "OdDbPolyFaceMeshImpl.h"
#include "OdDbPolyFaceMeshVertex.h"
#include "OdDbSequenceEnd.h"
#include "OdError.h"
#include "OdObjectWithImpl.h"
#include "OdResultMessages.h"

ODDB_BUILTIN_DEFINE_MEMBERS(OdDbPolyFaceMesh, OdDbEntity, 29)

namespace
{
const wchar_t kPolyFaceMeshMarker[] = L"AcDbPolyFaceMesh";
const OdGeVector3d kZAxis(0.0, 0.0, 1.0);

OdDbPolyFaceMeshImpl* implOf(const OdDbPolyFaceMesh* pMesh)
{
  return OdDbPolyFaceMeshImpl::getImpl(pMesh);
}

bool isMeshVertex(const OdDbEntity* pEntity)
{
  return oddbMeshObjectAs<OdDbPolyFaceMeshVertex>(pEntity) != nullptr;
}

bool isFaceRecord(const OdDbEntity* pEntity)
{
  return oddbMeshObjectAs<OdDbFaceRecord>(pEntity) != nullptr;
}

void faceNumbers(const OdDbFaceRecord* pFace, OdInt16 numbers[4])
{
  for (OdUInt16 i = 0; i < 4; ++i) numbers[i] = pFace->getVertexAt(i);
}
}  // namespace

// Implementation ----------------------------------------------------------------------

bool OdDbPolyFaceMeshImpl::isAllowedVertexClass(const OdRxClass* pClass) const
{
  if (!pClass) return false;
  if (OdDbPolyFaceMeshVertex::classDesc() && pClass->isDerivedFrom(OdDbPolyFaceMeshVertex::classDesc())) return true;
  return OdDbFaceRecord::classDesc() && pClass->isDerivedFrom(OdDbFaceRecord::classDesc());
}

void OdDbPolyFaceMeshImpl::recount()
{
  m_numVertices = 0;
  m_numFaces = 0;
  for (OdMeshVertexWalk walk(newIterator(true, true), m_pDatabase); !walk.done(); walk.step())
  {
    OdDbEntityPtr pEntity = walk.entity();
    if (isMeshVertex(pEntity.get()))
      m_numVertices = oddbSaturatedIncrement(m_numVertices);
    else if (isFaceRecord(pEntity.get()))
      m_numFaces = oddbSaturatedIncrement(m_numFaces);
  }
}

OdResult OdDbPolyFaceMeshImpl::vertexEraseChanging(OdDbObject*, const OdDbObject*, bool erasing)
{
  if (m_auditErasing) return eOk;
  if (erasing)
  {
    if (m_numFaces != 0) return eObjectCantBeErased;
    if (m_numVertices != 0) --m_numVertices;
  }
  else
    m_numVertices = oddbSaturatedIncrement(m_numVertices);
  return eOk;
}

void OdDbPolyFaceMeshImpl::audit(OdAuditInfo* pAuditInfo)
{
  OdDbEntityImpl::audit(pAuditInfo);
  OdEntitySeqEndContainer::audit(pAuditInfo);
  if (!pAuditInfo || m_id.isNull()) return;
  OdDbObjectPtr pThis = m_id.openObjectOrThrow(kOpenForRead, true);
  const bool bFix = pAuditInfo->fixErrors();
  const auto report = [&](const OdString& value, const OdString& validation, const OdString& defaultValue) {
    pAuditInfo->errorsFound(1);
    pAuditInfo->printError(pThis.get(), value, validation, defaultValue);
  };
  OdUInt32 vertices = 0, faces = 0;
  for (OdMeshVertexWalk walk(newIterator(true, true), m_pDatabase); !walk.done();)
  {
    OdDbEntityPtr pEntity = walk.entity(bFix ? kOpenForWrite : kOpenForRead);
    walk.step();
    if (pEntity.isNull()) continue;
    if (isMeshVertex(pEntity))
    {
      if (faces == 0)
      {
        ++vertices;
        continue;
      }
      report(odResultMessage(eMsgEntryObject, oddbObjectToString(pEntity).c_str()),
             odResultMessage(eMsgPolyfaceMeshVertexAfterFace), odResultMessage(eMsgRemoved));
      if (bFix)
      {
        m_auditErasing = true;
        const OdResult erased = pEntity->erase(true);
        m_auditErasing = false;
        if (erased == eOk) pAuditInfo->errorsFixed(1);
      }
    }
    else if (isFaceRecord(pEntity))
    {
      OdInt16 numbers[4];
      faceNumbers(static_cast<OdDbFaceRecord*>(pEntity.get()), numbers);
      bool valid = true;
      for (int i = 0; i < 4; ++i)
        if (OdUInt32(std::abs(OdInt32(numbers[i]))) > vertices) valid = false;
      if (valid)
      {
        ++faces;
        continue;
      }
      report(odResultMessage(eMsgEntryObject, oddbObjectToString(pEntity).c_str()),
             odResultMessage(eMsgInvalidVertexIndex), odResultMessage(eMsgRemoved));
      if (bFix)
      {
        pEntity->erase(true);
        pAuditInfo->errorsFixed(1);
      }
    }
  }
  if (faces > 0)
  {
    const OdUInt16 v = vertices > 0xFFFF ? OdUInt16(0xFFFF) : OdUInt16(vertices);
    const OdUInt16 f = faces > 0xFFFF ? OdUInt16(0xFFFF) : OdUInt16(faces);
    if (m_numVertices != v)
    {
      report(odResultMessage(eMsgPolyfaceMeshVertexsNumber), odResultMessage(eMsgInvalid),
             odResultMessage(eMsgUpdated));
      if (bFix)
      {
        m_numVertices = v;
        pAuditInfo->errorsFixed(1);
      }
    }
    if (m_numFaces != f)
    {
      report(odResultMessage(eMsgPolyfaceMeshFacesNumber), odResultMessage(eMsgInvalid), odResultMessage(eMsgUpdated));
      if (bFix)
      {
        m_numFaces = f;
        pAuditInfo->errorsFixed(1);
      }
    }
  }
  else
  {
    report(odResultMessage(eMsgPolyfaceMeshHasNoValidFaces), odResultMessage(eMsgInvalid),
           odResultMessage(eMsgRemoved));
    if (bFix)
    {
      OdDbObjectPtr pMesh = m_id.openObject(kOpenForWrite, true);
      if (!pMesh.isNull()) pMesh->erase(true);
      pAuditInfo->errorsFixed(1);
    }
  }
}

// Public object -----------------------------------------------------------------------

OdRxObjectPtr OdDbPolyFaceMesh::pseudoConstructor()
{
  return OdRxObjectPtr(new OdObjectWithImpl<OdDbPolyFaceMesh, OdDbPolyFaceMeshImpl>, kOdRxObjAttach);
}

OdDbPolyFaceMesh::OdDbPolyFaceMesh() : OdDbEntity(new OdDbPolyFaceMeshImpl) {}
OdDbPolyFaceMesh::OdDbPolyFaceMesh(OdDbEntityImpl* pImpl) : OdDbEntity(pImpl) {}
OdDbPolyFaceMesh::~OdDbPolyFaceMesh() = default;

OdUInt16 OdDbPolyFaceMesh::numVertices() const
{
  assertReadEnabled();
  return implOf(this)->m_numVertices;
}

OdUInt16 OdDbPolyFaceMesh::numFaces() const
{
  assertReadEnabled();
  return implOf(this)->m_numFaces;
}

OdDbObjectId OdDbPolyFaceMesh::appendVertex(OdDbPolyFaceMeshVertex* pVertex)
{
  assertWriteEnabled();
  OdDbPolyFaceMeshImpl* pImpl = implOf(this);
  if (pImpl->m_numFaces != 0) throw OdError(ePolyfaceMeshVertexAfterFace);
  const OdDbObjectId id = pImpl->appendEntity(pVertex);
  pImpl->m_numVertices = oddbSaturatedIncrement(pImpl->m_numVertices);
  return id;
}

OdDbObjectId OdDbPolyFaceMesh::appendFaceRecord(OdDbFaceRecord* pFace)
{
  assertWriteEnabled();
  OdDbPolyFaceMeshImpl* pImpl = implOf(this);
  const OdDbObjectId id = pImpl->appendEntity(pFace);
  pImpl->m_numFaces = oddbSaturatedIncrement(pImpl->m_numFaces);
  return id;
}

OdDbPolyFaceMeshVertexPtr OdDbPolyFaceMesh::openVertex(const OdDbObjectId& vertexId, OdDbOpenMode mode,
                                                       bool openErasedOne)
{
  assertReadEnabled();
  OdDbObjectPtr pObject = vertexId.openObject(mode, openErasedOne);
  if (pObject.isNull()) return OdDbPolyFaceMeshVertexPtr();
  return OdDbPolyFaceMeshVertexPtr(pObject);
}

OdDbSequenceEndPtr OdDbPolyFaceMesh::openSequenceEnd(OdDbOpenMode mode)
{
  assertReadEnabled();
  return implOf(this)->openSequenceEnd(mode);
}

OdDbObjectIteratorPtr OdDbPolyFaceMesh::vertexIterator() const
{
  assertReadEnabled();
  return implOf(this)->newIterator(true, true);
}

bool OdDbPolyFaceMesh::isPlanar() const
{
  return false;
}

OdResult OdDbPolyFaceMesh::getPlane(OdGePlane&, OdDb::Planarity& planarity) const
{
  planarity = OdDb::kNonPlanar;
  return eNonCoplanarGeometry;
}

void OdDbPolyFaceMesh::subClose()
{
  OdDbEntity::subClose();
  OdDbDatabase* pDb = database();
  if (isModified() && pDb && !pDb->isLoading()) implOf(this)->ensureSequenceEnd();
}

// DWG -----------------------------------------------------------------------------------

OdResult OdDbPolyFaceMesh::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbEntity::readDwgFields(pFiler);
  if (res != eOk) return res;
  OdDbPolyFaceMeshImpl* pImpl = implOf(this);
  pImpl->m_numVertices = OdUInt16(pFiler->readInt16());
  pImpl->m_numFaces = OdUInt16(pFiler->readInt16());
  return pImpl->readDwgIds(pFiler);
}

void OdDbPolyFaceMesh::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbEntity::writeDwgFields(pFiler);
  OdDbPolyFaceMeshImpl* pImpl = implOf(this);
  pFiler->writeInt16(OdInt16(pImpl->m_numVertices));
  pFiler->writeInt16(OdInt16(pImpl->m_numFaces));
  pImpl->writeDwgIds(pFiler);
}

// DXF -----------------------------------------------------------------------------------

OdResult OdDbPolyFaceMesh::dxfIn(OdDbDxfFiler* pFiler)
{
  const OdResult res = OdDbEntity::dxfIn(pFiler);
  if (res != eOk) return res;
  OdDbPolyFaceMeshImpl* pImpl = implOf(this);
  oddbReadPolylineSequenceDxf(pImpl, pFiler);
  pImpl->recount();
  return eOk;
}

void OdDbPolyFaceMesh::dxfOut(OdDbDxfFiler* pFiler) const
{
  OdDbEntity::dxfOut(pFiler);
  implOf(this)->dxfOutEntities(pFiler);
}

OdResult OdDbPolyFaceMesh::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbEntity::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kPolyFaceMeshMarker))) return eOk;
  OdDbPolyFaceMeshImpl* pImpl = implOf(this);
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    switch (code)
    {
      case 10:
      case 20:
      case 30:
      case 66: break;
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
      default: pImpl->readCommonDxfGroup(pFiler, code); break;
    }
  }
  return eOk;
}

OdResult OdDbPolyFaceMesh::readDxfFieldsR12(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  OdDbPolyFaceMeshImpl* pImpl = implOf(this);
  while (!pFiler->atEndOfObject() && !pFiler->atExtendedData())
  {
    const int code = pFiler->nextGroupCode();
    switch (code)
    {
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
      default: pImpl->readCommonDxfGroup(pFiler, code); break;
    }
  }
  return eOk;
}

void OdDbPolyFaceMesh::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbEntity::writeDxfFields(pFiler);
  const OdDbPolyFaceMeshImpl* pImpl = implOf(this);
  pFiler->writeString(100, OdString(kPolyFaceMeshMarker));
  pFiler->writeInt16(66, 1);
  if (pFiler->dwgVersion() > 11) pFiler->writePoint3d(10, OdGePoint3d::kOrigin);
  pFiler->writeInt16IfNotDefault(70, OdInt16(pImpl->m_polyFlags | OdPolylineBaseImpl::kPolyFaceMesh), 0);
  if (pFiler->filerType() == OdDbFiler::kBagFiler)
  {
    pFiler->writeDouble(40, 0.0);
    pFiler->writeDouble(41, 0.0);
    pFiler->writeVector3d(210, kZAxis, 16);
    pFiler->writeInt16(71, OdInt16(pImpl->m_numVertices));
    pFiler->writeInt16(72, OdInt16(pImpl->m_numFaces));
    pFiler->writeInt16(73, 0);
    pFiler->writeInt16(74, 0);
    pFiler->writeInt16(75, pImpl->m_smoothType);
    return;
  }
  if (pFiler->dwgVersion() >= 12)
  {
    pFiler->writeVector3dIfNotDefault(210, kZAxis, kZAxis, 16);
    pFiler->writeInt16IfNotDefault(71, OdInt16(pImpl->m_numVertices), 0);
    pFiler->writeInt16IfNotDefault(72, OdInt16(pImpl->m_numFaces), 0);
    pFiler->writeInt16IfNotDefault(75, pImpl->m_smoothType, 0);
  }
}

void OdDbPolyFaceMesh::writeDxfFieldsR12(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbEntity::writeDxfFieldsR12(pFiler);
  const OdDbPolyFaceMeshImpl* pImpl = implOf(this);
  pFiler->writeInt16(66, 1);
  if (pFiler->dwgVersion() > 11) pFiler->writePoint3d(10, OdGePoint3d::kOrigin);
  pFiler->writeInt16(70, OdInt16(pImpl->m_polyFlags | OdPolylineBaseImpl::kPolyFaceMesh));
  pFiler->writeInt16IfNotDefault(71, OdInt16(pImpl->m_numVertices), 0);
  pFiler->writeInt16IfNotDefault(72, OdInt16(pImpl->m_numFaces), 0);
}

// Drawing -------------------------------------------------------------------------------

bool OdDbPolyFaceMesh::worldDrawImpl(OdGiWorldDraw* pWd) const
{
  assertReadEnabled();
  if (pWd->regenAbort()) return true;
  OdDbPolyFaceMeshImpl* pImpl = implOf(this);
  OdDbDatabase* pContextDb = entity_fields::drawingDatabase(this, pWd);
  const bool showAllEdges = pContextDb && pContextDb->getSPLFRAME();
  OdPolyFaceShellData shell(pImpl->m_numVertices, pImpl->m_numFaces, showAllEdges, !pWd->isDragging());
  for (OdMeshVertexWalk walk(pImpl->newIterator(true, true), database()); !walk.done(); walk.step())
  {
    OdDbEntityPtr pEntity = walk.entity();
    if (isMeshVertex(pEntity))
      shell.addVertex(static_cast<OdDbPolyFaceMeshVertex*>(pEntity.get())->position());
    else if (isFaceRecord(pEntity))
    {
      OdInt16 numbers[4];
      faceNumbers(static_cast<OdDbFaceRecord*>(pEntity.get()), numbers);
      shell.addFace(numbers, pEntity->colorIndex(), pEntity->layerId(), pEntity->visibility() != OdDb::kInvisible);
    }
    if (pWd->regenAbort()) return true;
  }
  if (!shell.isDrawable()) return true;
  if (OdDbDatabase* pDb = entity_fields::drawingDatabase(this, pWd))
    pWd->subEntityTraits().setLineType(pDb->getLinetypeContinuousId());
  const OdGiRegenType regen = pWd->regenType();
  pWd->subEntityTraits().setFillType(regen == kOdGiHiddenLineDisplay || regen == kOdGiShadedDisplay ? kOdGiFillAlways
                                                                                                    : kOdGiFillNever);
  shell.draw(pWd->geometry());
  return true;
}

// Explode -------------------------------------------------------------------------------

OdResult OdDbPolyFaceMesh::explodeGeometry(OdRxObjectPtrArray& entitySet) const
{
  assertReadEnabled();
  OdDbPolyFaceMeshImpl* pImpl = implOf(this);
  OdGePoint3dArray points;
  points.reserve(pImpl->m_numVertices);
  for (OdMeshVertexWalk walk(pImpl->newIterator(true, true), database()); !walk.done(); walk.step())
  {
    OdDbEntityPtr pEntity = walk.entity();
    if (isMeshVertex(pEntity))
    {
      points.append(static_cast<OdDbPolyFaceMeshVertex*>(pEntity.get())->position());
      continue;
    }
    if (!isFaceRecord(pEntity)) continue;
    OdInt16 numbers[4];
    faceNumbers(static_cast<OdDbFaceRecord*>(pEntity.get()), numbers);
    OdPolyFaceCorners corners;
    if (!oddbPolyFaceExplodeCorners(numbers, points.size(), corners)) continue;
    OdDbFacePtr pFace = OdDbFace::createObject();
    pFace->copyPropertiesFrom(pEntity, true);
    pFace->setMaterialMapper(materialMapper(), false);
    for (OdUInt16 i = 0; i < 4; ++i)
    {
      pFace->setVertexAt(i, points[unsigned(corners.vertex[i])]);
      if (corners.edgeVisible[i])
        pFace->makeEdgeVisibleAt(i);
      else
        pFace->makeEdgeInvisibleAt(i);
    }
    entitySet.append(pFace);
  }
  return eOk;
}

OdResult OdDbPolyFaceMesh::explodeImpl(OdRxObjectPtrArray& entitySet) const
{
  const unsigned first = entitySet.size();
  const OdResult res = explodeGeometry(entitySet);
  for (unsigned i = first; i < entitySet.size(); ++i)
  {
    OdDbEntity* pPiece = static_cast<OdDbEntity*>(entitySet[i].get());
    pPiece->copyPropertiesFrom(this, true);
    pPiece->setMaterialMapper(materialMapper(), false);
  }
  return res;
}

OdResult OdDbPolyFaceMesh::geomExtentsImpl(OdGeExtents3d& extents) const
{
  assertReadEnabled();
  extents = OdGeExtents3d();
  OdDbPolyFaceMeshImpl* pImpl = implOf(this);
  for (OdMeshVertexWalk walk(pImpl->newIterator(true, true), database()); !walk.done(); walk.step())
  {
    OdDbEntityPtr pEntity = walk.entity();
    if (isMeshVertex(pEntity)) extents.addPoint(static_cast<OdDbPolyFaceMeshVertex*>(pEntity.get())->position());
  }
  return eOk;
}

OdResult OdDbPolyFaceMesh::applyTransformImpl(const OdGeMatrix3d& xform)
{
  assertWriteEnabled(false);
  OdDbPolyFaceMeshImpl* pImpl = implOf(this);
  for (OdMeshVertexWalk walk(pImpl->newIterator(true, true), database()); !walk.done(); walk.step())
  {
    OdDbEntityPtr pEntity = walk.entity(kOpenForWrite);
    if (pEntity.isNull()) continue;
    if (isMeshVertex(pEntity)) pEntity->applyTransform(xform);
    pEntity->downgradeOpen();
  }
  transformXData(xform);
  return eOk;
}

// Sub-entities -------------------------------------------------------------------------

namespace
{
bool subentIndexExists(const OdDbPolyFaceMesh* pMesh, int type, OdGsMarker index)
{
  OdDbPolyFaceMeshImpl* pImpl = implOf(pMesh);
  OdArray<OdInt16> numbers;
  OdUInt32 length = 0;
  for (OdMeshVertexWalk walk(pImpl->newIterator(true, true), pMesh->database()); !walk.done(); walk.step())
  {
    ++length;
    OdDbEntityPtr pEntity = walk.entity();
    if (!isFaceRecord(pEntity)) continue;
    OdInt16 n[4];
    faceNumbers(static_cast<OdDbFaceRecord*>(pEntity.get()), n);
    for (int i = 0; i < 4; ++i) numbers.append(n[i]);
  }
  return oddbPolyFaceSubentIndexExists(pImpl->m_numFaces, numbers, length, type, index);
}
}  // namespace

OdResult OdDbPolyFaceMesh::subentPathsAtGsMarkerImpl(int type, OdGsMarker gsMark, const OdGePoint3d&,
                                                     const OdGeMatrix3d&, OdDbFullSubentPathArray& paths,
                                                     const OdDbObjectIdArray*) const
{
  assertReadEnabled();
  if (gsMark <= 4 || gsMark % 4 == 0) return eInvalidInput;
  if ((type != 1 && type != 2 && type != 3) || (gsMark - type) % 4 != 0) return eWrongSubentityType;
  const OdGsMarker index = (gsMark - type) / 4;
  if (!subentIndexExists(this, type, index)) return eInvalidInput;
  OdDbObjectIdArray ids;
  ids.append(objectId());
  paths.append(OdDbFullSubentPath(ids, OdDbSubentId(OdDb::SubentType(type), index)));
  return eOk;
}

OdResult OdDbPolyFaceMesh::gsMarkersAtSubentPathImpl(const OdDbFullSubentPath& path, OdGsMarkerArray& gsMarkers) const
{
  assertReadEnabled();
  const int type = path.subentId().type();
  const OdGsMarker index = path.subentId().index();
  if (type != 1 && type != 2 && type != 3) return eWrongSubentityType;
  if (!subentIndexExists(this, type, index)) return eInvalidInput;
  gsMarkers.append(4 * index + type);
  return eOk;
}
