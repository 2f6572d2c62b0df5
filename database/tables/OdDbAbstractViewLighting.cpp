// Abstract view records as drawables of a view: the lighting hand-over to the
// viewport traits and the tone-operator parameters kept in xrecords.
#include "DbToneOperatorXrecords.h"
#include "Gi/OdGiViewportTraits.h"
#include "OdDbAbstractViewTableRecord.h"
#include "OdDbAbstractViewTableRecordImpl.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdStaticRxObject.h"

namespace
{
OdGiViewportTraitsPtr viewportTraitsOf(OdGiDrawableTraits* pTraits)
{
  if (!pTraits || !OdGiViewportTraits::classDesc()) return OdGiViewportTraitsPtr();
  OdRxObject* pAsked = pTraits->queryInterface(OdGiViewportTraits::classDesc());
  if (!pAsked) return OdGiViewportTraitsPtr();
  return OdGiViewportTraitsPtr(static_cast<OdGiViewportTraits*>(pAsked), kOdRxObjAttach);
}

// The id the named objects dictionary keeps under the key, or null; creates
// nothing. Stands in for the render subsystem's own look-ups of the render
// environment and the active render settings until that subsystem exists.
OdDbObjectId renderObjectIdPending(const OdDbDatabase* pDb, const wchar_t* key)
{
  if (!pDb) return OdDbObjectId();
  OdDbObjectPtr pObject = pDb->getNamedObjectsDictionaryId().openObject(kOpenForRead);
  const OdDbDictionary* pNod = dynamic_cast<const OdDbDictionary*>(pObject.get());
  return pNod ? pNod->getAt(OdString(key)) : OdDbObjectId();
}
}  // namespace

void OdDbAbstractViewTableRecord::toneOperatorParameters(
    OdGiToneOperatorParameters& parameters) const
{
  assertReadEnabled();
  OdGiToneOperatorParametersPtr pRead;
  if (readToneOperatorXrecords(this, pRead))
  {
    // A photographic destination takes exposure and colour temperature only
    // from photographic parameters.
    parameters.copyFrom(pRead.get());
    return;
  }
  OdStaticRxObject<OdGiToneOperatorParameters> defaults;
  parameters.copyFrom(&defaults);
}

void OdDbAbstractViewTableRecord::setToneOperatorParameters(
    const OdGiToneOperatorParameters& parameters)
{
  assertWriteEnabled();
  writeToneOperatorXrecords(this, parameters, nullptr, 0.0);
}

OdUInt32 OdDbAbstractViewTableRecord::setAttributesImpl(OdGiDrawableTraits* pTraits) const
{
  const OdUInt32 flags = OdDbSymbolTableRecord::setAttributesImpl(pTraits);
  OdGiViewportTraitsPtr pViewportTraits = viewportTraitsOf(pTraits);
  if (pViewportTraits.isNull()) return flags;
  assertReadEnabled();
  const OdDbAbstractViewTableRecordImpl* pImpl = OdDbAbstractViewTableRecordImpl::getImpl(this);
  if (!pImpl->m_visualStyleId.isNull()) pViewportTraits->setVisualStyle(pImpl->m_visualStyleId);
  if (!pImpl->m_sunId.isNull()) pViewportTraits->setSun(pImpl->m_sunId);
  if (!pImpl->m_backgroundId.isNull()) pViewportTraits->setBackground(pImpl->m_backgroundId);
  pViewportTraits->setDefaultLightingOn(pImpl->m_defaultLightingOn);
  if (pImpl->m_defaultLightingOn)
    pViewportTraits->setDefaultLightingType(
        OdGiViewportTraits::DefaultLightingType(pImpl->m_defaultLightingType));
  pViewportTraits->setAmbientLightColor(pImpl->m_ambientColor.toEntityColor());
  pViewportTraits->setBrightness(pImpl->m_brightness);
  pViewportTraits->setContrast(pImpl->m_contrast);

  const OdDbDatabase* pDb = database();
  const OdDbObjectId environmentId = renderObjectIdPending(pDb, L"ACAD_RENDER_ENVIRONMENT");
  if (environmentId.isValid()) pViewportTraits->setRenderEnvironment(environmentId);
  OdDbObjectId settingsId = renderObjectIdPending(pDb, L"ACAD_RENDER_ACTIVE_RAPIDRT_SETTINGS");
  if (!settingsId.isValid())
    settingsId = renderObjectIdPending(pDb, L"ACAD_RENDER_ACTIVE_SETTINGS");
  if (settingsId.isValid()) pViewportTraits->setRenderSettings(settingsId);

  OdGiToneOperatorParametersPtr pRead;
  if (readToneOperatorXrecords(this, pRead))
    pViewportTraits->setToneOperatorParameters(*pRead);
  else
  {
    OdStaticRxObject<OdGiToneOperatorParameters> defaults;
    pViewportTraits->setToneOperatorParameters(defaults);
  }
  return flags;
}
