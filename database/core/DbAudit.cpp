// Texts that audit reports use to name objects and ids, generated names and
// the standard names.
#include "DbAudit.h"

#include "OdDbHostAppServices.h"
#include "OdDbObject.h"
#include "OdResult.h"
#include "OdRxClass.h"

OdString oddbIdToString(const OdDbObjectId& id)
{
  return OdString(L"(") + id.getHandle().toString() + L")";
}

OdString oddbObjectToString(const OdDbObject* pObject)
{
  if (!pObject)
    return OdString(L"Null");
  const OdRxClass* pClass = pObject->getRxClass();
  const OdString className = pClass ? pClass->name() : OdString();
  return className + oddbIdToString(OdDbObjectId(pObject->id()));
}

OdString oddbAuditGeneratedPrefix(OdDbHostAppServices* pServices)
{
  if (!pServices)
    return OdString(L"$ZU_AUDIT_GENERATED");
  return pServices->formatMessage(eMsgAuditGeneratedPrefix);
}

OdString oddbAuditGeneratedName(const OdDbObjectId& id, OdDbHostAppServices* pServices)
{
  return oddbAuditGeneratedPrefix(pServices) + L"_" + oddbIdToString(id);
}

OdString oddbAuditGeneratedNameForIndex(unsigned int n, OdDbHostAppServices* pServices)
{
  OdString name;
  name.format(L"%ls_%d", oddbAuditGeneratedPrefix(pServices).c_str(), int(n));
  return name;
}

namespace
{
const wchar_t* const kStandardNameTexts[kStdNameCount] = {
    L"ACAD", L"*Model_Space", L"$MODEL_SPACE", L"*Paper_Space", L"$PAPER_SPACE", L"Defpoints", L"0",
    L"*ADSK_CONSTRAINTS", L"*ADSK_SYSTEM_LIGHTS", L"ByBlock", L"ByLayer", L"Continuous", L"Standard",
    L"Imperial24", L"Metric50", L"ISO-25", L"*Active", L"Normal", L"Global", L"ACAD_BACKGROUND", L"ACAD_GROUP",
    L"ACAD_PLOTSTYLENAME", L"ACAD_LAYOUT", L"ACAD_MLINESTYLE", L"ACAD_PLOTSETTINGS", L"ACAD_COLOR",
    L"ACAD_MATERIAL", L"ACAD_TABLESTYLE", L"ACAD_MLEADERSTYLE", L"ACAD_VISUALSTYLE", L"ACAD_DETAILVIEWSTYLE",
    L"ACAD_SECTIONVIEWSTYLE", L"ACAD_SECTION_MANAGER", L"ACAD_SCALELIST", L"ACAD_RENDER_SETTINGS",
    L"ACAD_RENDER_PLOT_SETTINGS", L"ACAD_RENDER_GLOBAL", L"ACAD_RENDER_ENVIRONMENT", L"ACAD_RENDER_ACTIVE_SETTINGS",
    L"ACAD_RENDER_ENTRIES", L"ACAD_RENDER_RAPIDRT_SETTINGS", L"ACAD_RENDER_ACTIVE_RAPIDRT_SETTINGS", L"ACAD_VBA",
    L"ACAD_IMAGE_DICT", L"ACAD_WIPEOUT_VARS", L"ACAD_IMAGE_VARS", L"ACAD_MATERIAL_MAPPER",
    L"ACAD_MATERIAL_MAPPER_2", L"ACDB_ANNOTATIONSCALES", L"ACDB_ANNOTATIONSCALE_VIEW_COLLECTION",
    L"ACAD_NAMEDPATH", L"ACAD_MOTION", L"ACDB_RECOMPOSE_DATA", L"AcDbBlockRepBTag", L"ACAD_POINTCLOUD_DICT",
    L"ACAD_PERSUBENTMGR", L"ACAD_ASSOCPERSSUBENTMANAGER", L"AcDbContextDataManager", L"ADSK_XREC_LAYOUTTHUMBNAIL",
    L"ACAD_LAYOUTSELFREF", L"ACAD_POINTCLOUD_EX_DICT"};

// Made once and never destroyed, so that code running while the program ends
// may still use them.
const OdString* standardNames()
{
  static const OdString* const pNames = [] {
    OdString* pArray = new OdString[kStdNameCount + 1];
    for (int i = 0; i < kStdNameCount; ++i)
      pArray[i] = OdString(kStandardNameTexts[i]);
    return pArray;
  }();
  return pNames;
}
}  // namespace

const OdString& oddbStandardName(int index)
{
  const OdString* pNames = standardNames();
  if (index < 0 || index >= kStdNameCount)
    return pNames[kStdNameCount];
  return pNames[index];
}
