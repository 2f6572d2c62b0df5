// Linetype records in the drawing pipeline: the pattern handed to the linetype traits, and the DGN
// line-style extension.
#include <cmath>

#include "Gi/OdGiLinetypeTraits.h"
#include "OdDbDatabase.h"
#include "OdDbDgnLSPE.h"
#include "OdDbLinetypeTableRecord.h"
#include "OdDbLinetypeTableRecordImpl.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbDgnLSPE, OdRxObject)

namespace
{
const double kScaleTolerance = 1e-10;

template <class T>
OdSmartPtr<T> interfaceOf(const OdRxObject* pObject)
{
  if (!pObject || !T::classDesc()) return OdSmartPtr<T>();
  OdRxObject* pAsked = pObject->queryInterface(T::classDesc());
  if (!pAsked) return OdSmartPtr<T>();
  return OdSmartPtr<T>(static_cast<T*>(pAsked), kOdRxObjAttach);
}

OdUInt32 withBit(OdUInt32 flags, OdUInt32 bit, bool on)
{
  return on ? (flags | bit) : (flags & ~bit);
}

// ---- Services of subsystems that do not exist yet.

// The factor of the current annotation scale of the record in the
// database's "ACDB_ANNOTATIONSCALES" context collection; 0 when there is
// none. Annotation scales and object context managers are not built yet,
// so no database has a current scale for a linetype.
double linetypeAnnotationScale(OdDbDatabase* /*pDb*/, const OdDbLinetypeTableRecord* /*pRecord*/)
{
  return 0.0;
}
}  // namespace

OdUInt32 OdDbLinetypeTableRecord::setAttributesImpl(OdGiDrawableTraits* pTraits) const
{
  assertReadEnabled();
  OdUInt32 flags = OdDbSymbolTableRecord::setAttributesImpl(pTraits);
  OdDbDatabase* pDb = database();
  if (pDb)
  {
    const OdDbObjectId id = objectId();
    flags = withBit(flags, OdGiLinetypeTraits::kContinuous, id == oddbLinetypeContinuousId(pDb));
    flags = withBit(flags, OdGiLinetypeTraits::kByBlock, id == oddbLinetypeByBlockId(pDb));
    flags = withBit(flags, OdGiLinetypeTraits::kByLayer, id == oddbLinetypeByLayerId(pDb));
  }
  // The pseudo-linetypes and Continuous set no pattern.
  if (flags & (OdGiLinetypeTraits::kContinuous | OdGiLinetypeTraits::kByBlock |
               OdGiLinetypeTraits::kByLayer))
    return flags;
  OdDbDgnLSPEPtr pDgn = interfaceOf<OdDbDgnLSPE>(this);
  if (!pDgn.isNull() && pDgn->setAttributes(this, flags, pTraits)) return flags;
  OdGiLinetypeTraitsPtr pLinetypeTraits = interfaceOf<OdGiLinetypeTraits>(pTraits);
  if (pLinetypeTraits.isNull()) return flags;
  const OdDbLinetypeTableRecordImpl* pImpl = OdDbLinetypeTableRecordImpl::getImpl(this);
  pLinetypeTraits->setDashes(pImpl->m_dashes);
  pLinetypeTraits->setPatternLength(pImpl->m_patternLength);
  flags = withBit(flags, OdGiLinetypeTraits::kScaledToFit, pImpl->m_alignment == 'S');
  // An xref's linetypes are scaled by the annotation scale of the host drawing.
  OdDbDatabase* pGoverning = pDb;
  if (pDb && !pDb->xrefBlockId().isNull()) pGoverning = pDb->xrefBlockId().database();
  if (pGoverning && pGoverning->getTILEMODE() && pGoverning->getMSLTSCALE())
  {
    const double annoScale = linetypeAnnotationScale(pGoverning, this);
    if (std::fabs(annoScale) > kScaleTolerance)
      pLinetypeTraits->setScale(pLinetypeTraits->scale() / annoScale);
  }
  return flags;
}
