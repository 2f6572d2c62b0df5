// Entities: the material mapper read from and written to the "ACAD_MATERIAL_MAPPER" extended data.
#include "DbEntityMaterialMapper.h"

#include "DbEntityBaseHelpers.h"

#include "Ge/OdGeMatrix3d.h"
#include "Gi/OdGiMapper.h"
#include "OdDbDatabase.h"
#include "OdDbEntityImpl.h"
#include "OdDbHostAppServices.h"
#include "OdResBuf.h"

namespace
{
const wchar_t kMapperApp[] = L"ACAD_MATERIAL_MAPPER";
const wchar_t kTilingApp[] = L"ACAD_MATERIAL_MAPPER_2";

// Steps through a chain; every take checks for the end and the code.
class Cursor
{
 public:
  explicit Cursor(const OdResBuf* pStart) : m_pCur(pStart ? pStart->next() : OdResBufPtr()) {}
  bool atCode(int code) const { return !m_pCur.isNull() && m_pCur->restype() == code; }
  bool takeInt(int maxValue, int& value)
  {
    if (!atCode(1070)) return false;
    const int v = m_pCur->getInt16();
    // A value outside what the mapper's enumerations can hold is damage.
    if (v < 0 || v > maxValue) return false;
    value = v;
    m_pCur = m_pCur->next();
    return true;
  }
  bool takePoint(OdGePoint3d& point)
  {
    if (!atCode(1011)) return false;
    point = m_pCur->getPoint3d();
    m_pCur = m_pCur->next();
    return true;
  }
  bool skip1070()
  {
    if (!atCode(1070)) return false;
    m_pCur = m_pCur->next();
    return true;
  }

 private:
  OdResBufPtr m_pCur;
};

const int kMaxProjection = 63;  // the bit range of OdGiMapper::Projection
const int kMaxTiling = 7;
const int kMaxAutoTransform = 7;

OdResBufPtr item(int code)
{
  return OdResBuf::newResBuf(code);
}

// Appends an item to the chain's end; answers the new end.
OdResBuf* appendInt(OdResBuf* pTail, int value)
{
  OdResBufPtr p = item(1070);
  p->setInt16(OdInt16(value));
  return pTail->setNext(p.get());
}

OdResBuf* appendPoint(OdResBuf* pTail, const OdGePoint3d& point)
{
  OdResBufPtr p = item(1011);
  p->setPoint3d(point);
  return pTail->setNext(p.get());
}

OdResBufPtr appHead(const wchar_t* name)
{
  OdResBufPtr p = item(OdResBuf::kDxfRegAppName);
  p->setString(name);
  return p;
}

void warnDamaged(const OdDbEntityImpl* pImpl)
{
  OdDbDatabase* pDb = pImpl->m_pDatabase;
  if (!pDb || !pDb->appServices()) return;
  pDb->appServices()->warning(eInvalidResBuf, pImpl->m_id);
}
}  // namespace

bool oddbParseMaterialMapper(const OdResBuf* pMapper, const OdResBuf* pTiling, OdGiMapper& mapper)
{
  if (!pMapper) return false;
  Cursor cur(pMapper);
  int projection = 0, tiling = 0, autoTransform = 0;
  if (!cur.takeInt(kMaxProjection, projection) || !cur.takeInt(kMaxTiling, tiling) ||
      !cur.takeInt(kMaxAutoTransform, autoTransform))
    return false;
  while (!cur.atCode(1011))
    if (!cur.skip1070()) return false;
  OdGePoint3d origin, xEnd, yEnd, zEnd;
  if (!cur.takePoint(origin) || !cur.takePoint(xEnd) || !cur.takePoint(yEnd) || !cur.takePoint(zEnd)) return false;
  int uTiling = tiling, vTiling = tiling;
  if (pTiling)
  {
    Cursor second(pTiling);
    if (!second.takeInt(kMaxTiling, uTiling) || !second.takeInt(kMaxTiling, vTiling)) return false;
  }
  OdGeMatrix3d transform;
  transform.setCoordSystem(origin, xEnd - origin, yEnd - origin, zEnd - origin);
  mapper.setProjection(OdGiMapper::Projection(projection));
  mapper.setUTiling(OdGiMapper::Tiling(uTiling));
  mapper.setVTiling(OdGiMapper::Tiling(vTiling));
  mapper.setAutoTransform(OdGiMapper::AutoTransform(autoTransform));
  mapper.setTransform(transform);
  return true;
}

const OdGiMapper* oddbEntityMaterialMapper(const OdDbEntity* pEntity)
{
  OdDbEntityImpl* pImpl = OdDbEntityImpl::getImpl(pEntity);
  if (pImpl->m_entityFlags & OdDbEntityImpl::kMaterialMapperCached) return pImpl->cachedMaterialMapper();
  OdResBufPtr pMapper = pImpl->xData(kMapperApp, false);
  if (pMapper.isNull())
  {
    pImpl->setCachedMaterialMapper(nullptr);
  }
  else
  {
    OdResBufPtr pTiling = pImpl->xData(kTilingApp, false);
    OdGiMapper mapper;
    if (!oddbParseMaterialMapper(pMapper, pTiling, mapper))
    {
      pImpl->setCachedMaterialMapper(nullptr);
      warnDamaged(pImpl);
      return nullptr;
    }
    pImpl->setCachedMaterialMapper(&mapper);
  }
  pImpl->m_entityFlags |= OdDbEntityImpl::kMaterialMapperCached;
  return pImpl->cachedMaterialMapper();
}

void OdDbEntityImpl::setMaterialMapperRaw(const OdGiMapper* pMapper, bool doSubents)
{
  OdResBufPtr pOldMapper = xData(kMapperApp, false);
  OdResBufPtr pOldTiling = xData(kTilingApp, false);
  OdResBufPtr pNewMapper, pNewTiling;
  if (pMapper)
  {
    setCachedMaterialMapper(pMapper);
    if (m_pDatabase) m_pDatabase->registerAppName(kMapperApp);
    pNewMapper = appHead(kMapperApp);
    OdResBuf* pTail = appendInt(pNewMapper.get(), pMapper->projection());
    pTail = appendInt(pTail, pMapper->uTiling());
    pTail = appendInt(pTail, pMapper->autoTransform());
    OdGePoint3d origin;
    OdGeVector3d xAxis, yAxis, zAxis;
    pMapper->transform().getCoordSystem(origin, xAxis, yAxis, zAxis);
    pTail = appendPoint(pTail, origin);
    pTail = appendPoint(pTail, origin + xAxis);
    pTail = appendPoint(pTail, origin + yAxis);
    appendPoint(pTail, origin + zAxis);
    if (pMapper->uTiling() != pMapper->vTiling())
    {
      if (m_pDatabase) m_pDatabase->registerAppName(kTilingApp);
      pNewTiling = appHead(kTilingApp);
      appendInt(appendInt(pNewTiling.get(), pMapper->uTiling()), pMapper->vTiling());
    }
    else if (!pOldTiling.isNull())
    {
      pNewTiling = appHead(kTilingApp);
    }
  }
  else
  {
    setCachedMaterialMapper(nullptr);
    if (!pOldMapper.isNull()) pNewMapper = appHead(kMapperApp);
    if (!pOldTiling.isNull()) pNewTiling = appHead(kTilingApp);
  }
  // A chain of its 1001 item alone removes the application's data.
  if (!pNewMapper.isNull()) setXData(pNewMapper, false, 16384, false);
  if (!pNewTiling.isNull()) setXData(pNewTiling, false, 16384, false);
  m_entityFlags |= kMaterialMapperCached;
  if (doSubents) oddbForEachSubEntity(this, [&](OdDbEntity* p) { p->setMaterialMapper(pMapper, false); });
}
