// Entities: the audit of the common references, and the checks of normal vectors and thickness.
#include <cmath>
#include <cwchar>

#include <cstdarg>

#include "DbAudit.h"
#include "OdDbAuditInfo.h"
#include "DbEntityAudit.h"
#include "DbEntityBaseHelpers.h"
#include "OdAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbEntity.h"
#include "OdDbEntityImpl.h"
#include "OdDbHostAppServices.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbLinetypeTableRecord.h"
#include "OdDbMaterial.h"
#include "OdError.h"

namespace
{
OdString formatted(const wchar_t* pattern, ...)
{
  wchar_t buffer[512];
  va_list args;
  va_start(args, pattern);
  std::vswprintf(buffer, sizeof(buffer) / sizeof(buffer[0]), pattern, args);
  va_end(args);
  return OdString(buffer);
}

bool opensAs(const OdDbObjectId& id, OdRxClass* pClass)
{
  if (id.isNull() || !pClass) return false;
  OdDbObjectPtr pObject = id.openObject();
  return !pObject.isNull() && pObject->getRxClass()->isDerivedFrom(pClass);
}

bool dictionaryHolds(const OdDbObjectId& dictId, const OdDbObjectId& id)
{
  OdDbObjectPtr pObject = dictId.openObject();
  OdDbDictionary* pDict = oddbObjectAs<OdDbDictionary>(pObject);
  return pDict && !pDict->nameAt(id).isEmpty();
}

void report(OdAuditInfo* pAuditInfo, const OdDbObject* pObject, const OdString& item, const OdString& finding,
            const OdString& action)
{
  pAuditInfo->printError(pObject, item, finding, action);
}
}  // namespace

void OdDbEntityImpl::audit(OdAuditInfo* pAuditInfo)
{
  OdDbObjectImpl::audit(pAuditInfo);
  if (!pAuditInfo) return;
  OdDbObjectPtr pObject = m_id.openObject(kOpenForRead, true);
  OdDbDatabase* pDb = m_pDatabase;
  const bool bFix = pAuditInfo->fixErrors();
  int count = 0;

  // Plot style by id.
  if (plotStyleType() == OdDb::kPlotStyleNameById)
  {
    const bool bValid = !m_plotStyleNameId.isNull() && !m_plotStyleNameId.openObject().isNull() && pDb &&
                        dictionaryHolds(pDb->getPlotStyleNameDictionaryId(true), m_plotStyleNameId);
    if (!bValid)
    {
      ++count;
      report(pAuditInfo, pObject.get(), formatted(L"PlotStyleName Id %ls", oddbIdToString(m_plotStyleNameId).c_str()),
             OdString(L"Invalid"), OdString(L"Set to ByLayer"));
      if (bFix)
      {
        setPlotStyleType(OdDb::kPlotStyleNameByLayer);
        m_plotStyleNameId = OdDbObjectId();
      }
    }
  }

  // Colour by index (or none).
  if (m_color.colorMethod() > OdCmEntityColor::kByColor)
  {
    OdInt32 index = m_color.colorIndex();
    if (index < 0 || index > 256)
    {
      pAuditInfo->errorsFound(1);
      report(pAuditInfo, nullptr, formatted(L"Color index %d", int(index)),
             OdString(L"Not 1..255, ByBlock, or ByLayer"), OdString(L"Set to ByLayer"));
      if (bFix)
      {
        index = 256;
        pAuditInfo->errorsFixed(1);
      }
      report(pAuditInfo, pObject.get(), OdString(L"Color value"), OdString(), OdString());
      try
      {
        m_color.setColorIndex(OdInt16(index));
      }
      catch (const OdError&)
      {
        // An index the colour word cannot hold stays as it was.
      }
    }
  }

  // Linetype scale; a NaN is as bad as a negative scale.
  if (!(m_linetypeScale >= 0.0))
  {
    ++count;
    report(pAuditInfo, pObject.get(), formatted(L"%ls - %g", L"LinetypeScale", m_linetypeScale),
           OdString(L"Not >0"), formatted(L"Set to %g", 1.0));
    if (bFix) m_linetypeScale = 1.0;
  }

  // Linetype.
  const OdDbObjectId linetypeId = m_linetypeId.isNull() && pDb ? oddbLinetypeByLayerIdOf(pDb) : m_linetypeId;
  if (!opensAs(linetypeId, OdDbLinetypeTableRecord::classDesc()))
  {
    ++count;
    report(pAuditInfo, pObject.get(), formatted(L"LineType Id %ls", oddbIdToString(linetypeId).c_str()),
           OdString(L"Invalid"), formatted(L"Set to default LineType \"%ls\"", L"ByLayer"));
    if (bFix && pDb) m_linetypeId = oddbLinetypeByLayerIdOf(pDb);
  }

  // Layer.
  const OdDbObjectId layerId = m_layerId.isNull() && pDb ? oddbLayerZeroIdOf(pDb) : m_layerId;
  if (!opensAs(layerId, OdDbLayerTableRecord::classDesc()))
  {
    ++count;
    report(pAuditInfo, pObject.get(), formatted(L"Layer Id %ls", oddbIdToString(layerId).c_str()),
           OdString(L"Invalid"), formatted(L"Set to default Layer \"%ls\"", L"0"));
    if (bFix && pDb) m_layerId = oddbLayerZeroIdOf(pDb);
  }

  // Material.
  const OdDbObjectId materialId = this->materialId();
  if (!materialId.isNull())
  {
    const bool bValid = opensAs(materialId, OdDbMaterial::classDesc()) && pDb &&
                        dictionaryHolds(pDb->getMaterialDictionaryId(false), materialId);
    if (!bValid)
    {
      ++count;
      report(pAuditInfo, pObject.get(), formatted(L"Material Id %ls", oddbIdToString(materialId).c_str()),
             OdString(L"Invalid"), OdString(L"Set to ByLayer"));
      if (bFix && pDb)
      {
        m_materialId = oddbMaterialOfModeIdOf(pDb, 0);
        setMaterialMode(kMaterialByLayer);
      }
    }
  }

  if (count)
  {
    pAuditInfo->errorsFound(count);
    if (bFix) pAuditInfo->errorsFixed(count);
  }
}

// Normals ---------------------------------------------------------------------------------------

OdGeVector3d& oddbValidateNormal(OdGeVector3d& result, const OdGeVector3d& normal, OdDbAuditInfo* pAuditInfo,
                                 OdDbObjectId objectId)
{
  OdGeVector3d copy = normal;
  double f = 1.0;
  for (int i = 0; i < 3; ++i)
  {
    const double magnitude = std::fabs(copy[unsigned(i)]);
    if (magnitude > 1.0)
    {
      copy /= magnitude;
      f *= magnitude;
    }
  }
  const double s = copy.lengthSqrd();
  if (std::fabs(f) - 1.0 <= 1e-8 && std::fabs(s - 1.0) <= 2e-8)
  {
    result = normal;
    return result;
  }
  const double length = std::sqrt(s) * f;
  const bool bZero = !(length >= 2e-8);
  result = bZero ? OdGeVector3d(0.0, 0.0, 1.0) : normal / length;
  if (objectId.isNull()) return result;
  OdDbDatabase* pDb = objectId.database();
  OdDbHostAppServices* pServices = pDb ? pDb->appServices() : nullptr;
  if (!pServices) return result;
  const OdString item = formatted(L"Normal direction (%g %g %g)", normal.x, normal.y, normal.z);
  OdDbObjectPtr pObject = objectId.openObject(kOpenForRead, true);
  if (!pAuditInfo)
  {
    pServices->warning(nullptr, oddbObjectToString(pObject.get()) + OdString(L":\n") + item);
    return result;
  }
  OdAuditInfo* pInfo = static_cast<OdAuditInfo*>(pAuditInfo);
  pInfo->errorsFound(1);
  if (pInfo->fixErrors()) pInfo->errorsFixed(1);
  pInfo->printError(pObject.get(), item, OdString(L"Invalid"),
                    OdString(bZero ? L"Set to (0 0 1)" : L"Normalized"));
  return result;
}

void oddbAuditNormalAndThickness(OdDbNormalAndThickness& record, OdDbAuditInfo* pAuditInfo, OdDbObject* pObject)
{
  OdAuditInfo* pInfo = static_cast<OdAuditInfo*>(pAuditInfo);
  const bool bFix = pInfo && pInfo->fixErrors();
  OdGeVector3d result;
  oddbValidateNormal(result, record.m_normal, pAuditInfo, pObject ? pObject->objectId() : OdDbObjectId());
  if (bFix && result != record.m_normal) record.m_normal = result;
  if (record.m_thickness < 0.0 && pInfo)
  {
    pInfo->errorsFound(1);
    pInfo->printError(pObject, OdString(L"Invalid Thickness"), OdString(L"Not >=0"), OdString(L"Set to 0"));
    if (bFix)
    {
      record.m_thickness = 0.0;
      pInfo->errorsFixed(1);
    }
  }
}
