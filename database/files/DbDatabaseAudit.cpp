// The database's own audit step: root objects, header variables, the current
// plot style, the orthographic UCS references, the dimension variables, the
// layouts dictionary and the variable dictionary.
#include <cmath>

#include "DbAudit.h"
#include "DbSysVarAudit.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryIterator.h"
#include "OdDbMLeaderStyle.h"
#include "OdDbBlockTableRecord.h"
#include "DbPendingEntityClasses.h"
#include "DbSystemServices.h"
#include "OdRxClass.h"
#include "OdError.h"
#include "OdError_InvalidSysvarValue.h"
#include "OdError_NotThatKindOfClass.h"

namespace
{
// The database the record belongs to, as its ids tell.
OdDbDatabase* databaseOf(const OdDbDatabaseImpl* pImpl)
{
  if (!pImpl->m_blockTableId.isNull())
    return pImpl->m_blockTableId.database();
  if (!pImpl->m_namedObjectsDictionaryId.isNull())
    return pImpl->m_namedObjectsDictionaryId.database();
  return pImpl->m_pDatabase;
}

// Whether the current multileader style opens as an annotative one.
bool currentMLeaderStyleIsAnnotative(OdDbDatabaseImpl* pImpl)
{
  OdDbObjectPtr pObject = pImpl->m_CMLEADERSTYLE.openObject(kOpenForRead);
  const OdDbMLeaderStyle* pStyle = dynamic_cast<const OdDbMLeaderStyle*>(pObject.get());
  return pStyle && pStyle->annotative();
}

// The dimension variables of the database, checked, reported and fixed by the
// dimension variable audit, which is not part of the database yet.
void auditDimensionVariables(OdDbDatabaseImpl* /*pImpl*/, OdAuditInfo* /*pAuditInfo*/, OdDbDatabase* /*pDb*/)
{
}

// The layout class; null while layouts are not part of the program.
OdRxClass* layoutClass()
{
  return oddbRegisteredClass(L"AcDbLayout");
}

// The block of a layout. Layouts are not part of the database yet: until
// their class answers, OdError_NotThatKindOfClass comes back.
OdDbObjectId layoutBlockTableRecordId(const OdDbObject* pLayout)
{
  return OdDbLayoutStandIn::blockTableRecordId(pLayout);
}

// Whether the entry of the layouts dictionary is a layout whose block points
// back to it; reports and, when fixing, repairs (see the steps below).
// Answers the number of faults found. While the layout class is not
// registered, nothing can be told and every entry passes.
int auditLayoutEntry(OdDbDictionary* pLayouts, const OdDbObjectId& entryId, OdAuditInfo* pAuditInfo)
{
  OdRxClass* pLayoutClass = layoutClass();
  if (!pLayoutClass)
    return 0;
  const bool bFix = pAuditInfo->fixErrors();
  const OdString& layoutsKey = oddbStandardName(kStdLayoutDict);
  const OdString objectText = oddbAuditText(eMsgNamedDictionary, layoutsKey.c_str());
  const OdString entryText = oddbIdToString(entryId);

  OdDbObjectPtr pEntry = entryId.openObject(kOpenForWrite);
  if (pEntry.isNull() || !pEntry->getRxClass()->isDerivedFrom(pLayoutClass))
  {
    pAuditInfo->printError(objectText, oddbAuditText(eMsgLayoutId, entryText.c_str()), oddbAuditText(eMsgInvalid),
                           oddbAuditText(eMsgRemoved));
    pEntry.release();
    if (bFix)
      pLayouts->removeById(entryId);
    return 1;
  }

  OdDbObjectId blockId;
  try
  {
    blockId = layoutBlockTableRecordId(pEntry.get());
  }
  catch (const OdError_NotThatKindOfClass&)
  {
    // The layout class is registered but cannot answer yet.
    return 0;
  }
  pEntry.release();
  OdDbObjectPtr pBlockObject = blockId.openObject(kOpenForRead);
  OdDbBlockTableRecord* pBlock = dynamic_cast<OdDbBlockTableRecord*>(pBlockObject.get());
  if (!pBlock)
  {
    pAuditInfo->printError(objectText, oddbAuditText(eMsgLayoutInvalidBlock, entryText.c_str()),
                           oddbAuditText(eMsgInvalid), oddbAuditText(eMsgRemoved));
    pBlockObject.release();
    if (bFix)
      pLayouts->removeById(entryId);
    return 1;
  }

  const OdDbObjectId backId = pBlock->layoutId();
  if (backId == entryId)
    return 0;
  // The block belongs to another layout of the dictionary: this entry goes.
  // Otherwise the block is made to point back to this layout.
  bool bOtherLayout = false;
  if (!backId.isNull() && pLayouts->hasId(backId))
  {
    OdDbObjectPtr pOther = backId.openObject(kOpenForRead);
    bOtherLayout = !pOther.isNull() && pOther->getRxClass()->isDerivedFrom(pLayoutClass);
  }
  pAuditInfo->printError(objectText,
                         oddbAuditText(eMsgLayoutBlockNoBackPointer, entryText.c_str(),
                                       oddbIdToString(blockId).c_str()),
                         oddbAuditText(eMsgInvalid), oddbAuditText(bOtherLayout ? eMsgRemoved : eMsgRepaired));
  if (bFix)
  {
    if (bOtherLayout)
    {
      pBlockObject.release();
      pLayouts->removeById(entryId);
    }
    else
    {
      pBlock->upgradeOpen();
      pBlock->setLayoutId(entryId);
    }
  }
  return 1;
}

// The plot style name dictionary: the cached id, else the named objects
// dictionary's entry.
OdDbObjectId plotStyleNameDictionaryId(OdDbDatabaseImpl* pImpl)
{
  if (!pImpl->m_plotStyleNameDictionaryId.isNull())
    return pImpl->m_plotStyleNameDictionaryId;
  OdDbObjectPtr pNod = pImpl->m_namedObjectsDictionaryId.openObject(kOpenForRead);
  OdDbDictionary* pDict = dynamic_cast<OdDbDictionary*>(pNod.get());
  return pDict ? pDict->getAt(oddbStandardName(kStdPlotStyleNameDict)) : OdDbObjectId();
}

// Every header variable that has a rule, in the order of the rules' table.
void auditHeaderVariables(OdDbDatabaseImpl* pImpl, OdDbDatabase* pDb, OdAuditInfo* pAI, bool metric)
{
#define AUDIT_VAR(T, NAME, STORAGE, DEFAULT, RULE)                          \
  {                                                                         \
    SysVarAuditItem<T> item(pDb, L"" #NAME, STORAGE, T(DEFAULT), pAI);      \
    item.RULE;                                                              \
  }
#define AUDIT_REAL(NAME, IMP, MET, RULE) AUDIT_VAR(double, NAME, &pImpl->m_##NAME, metric ? (MET) : (IMP), RULE)
#define AUDIT_I8(NAME, DEF, RULE) AUDIT_VAR(OdInt8, NAME, &pImpl->m_##NAME, DEF, RULE)
#define AUDIT_I16(NAME, DEF, RULE) AUDIT_VAR(OdInt16, NAME, &pImpl->m_##NAME, DEF, RULE)
// Kept signed in the record, checked unsigned.
#define AUDIT_U16(NAME, DEF, RULE) \
  AUDIT_VAR(OdUInt16, NAME, reinterpret_cast<OdUInt16*>(&pImpl->m_##NAME), DEF, RULE)
#define AUDIT_I32(NAME, IMP, MET, RULE) AUDIT_VAR(OdInt32, NAME, &pImpl->m_##NAME, metric ? (MET) : (IMP), RULE)
#define AUDIT_REF(NAME, KIND, ALLOWNULL)                                                      \
  {                                                                                           \
    SysVarAuditItem<OdDbObjectId> item(pDb, L"" #NAME, &pImpl->m_##NAME, OdDbObjectId(), pAI); \
    oddbAuditCheckReference(item, KIND, ALLOWNULL);                                           \
  }

  const double kPi = 3.141592653589793;
  AUDIT_REAL(LTSCALE, 1.0, 1.0, checkPositive());
  AUDIT_I16(ATTMODE, 1, checkRange(0, 2));
  AUDIT_REAL(TEXTSIZE, 0.2, 2.5, checkPositive());
  AUDIT_REAL(TRACEWID, 0.05, 1.0, checkNotLess(0.0));
  AUDIT_REF(TEXTSTYLE, kAuditRefTextStyle, false);
  AUDIT_REF(CLAYER, kAuditRefLayer, false);
  AUDIT_REF(CELTYPE, kAuditRefLinetype, false);
  // The current colour may be anything but no colour at all.
  if (pImpl->m_CECOLOR.colorMethod() == OdCmEntityColor::kNone)
  {
    pAI->errorsFound(1);
    pAI->printError(oddbAuditText(eMsgDatabaseHeader), oddbAuditText(eMsgSystemVariable, L"CECOLOR"),
                    oddbAuditText(eMsgInvalid), oddbAuditText(eMsgSetToText, L"BYLAYER"));
    if (pAI->fixErrors())
    {
      pAI->errorsFixed(1);
      pImpl->m_CECOLOR = OdCmColor(OdCmEntityColor::kByLayer);
    }
  }
  AUDIT_REAL(CELTSCALE, 1.0, 1.0, checkPositive());
  AUDIT_REAL(CHAMFERA, 0.0, 0.0, checkNotLess(0.0));
  AUDIT_REAL(CHAMFERB, 0.0, 0.0, checkNotLess(0.0));
  AUDIT_REAL(CHAMFERC, 0.0, 0.0, checkNotLess(0.0));
  AUDIT_REF(DIMSTYLE, kAuditRefDimStyle, false);
  AUDIT_I16(LUNITS, 2, checkRange(1, 5));
  AUDIT_I16(LUPREC, 4, checkRange(0, 8));
  AUDIT_REAL(FILLETRAD, 0.5, 10.0, checkNotLess(0.0));
  AUDIT_I16(AUNITS, 0, checkRange(0, 4));
  AUDIT_I16(AUPREC, 0, checkRange(0, 8));
  AUDIT_I16(PDMODE, 0, checkPointMode());
  AUDIT_I16(SPLINETYPE, 6, checkRange(5, 6));
  AUDIT_I16(SPLINESEGS, 8, checkNonZero());
  AUDIT_I16(SURFTYPE, 6, checkRange(5, 8));
  AUDIT_I16(SURFU, 6, checkRange(0, 200));
  AUDIT_I16(SURFV, 6, checkRange(0, 200));
  AUDIT_I16(SHADEDGE, 3, checkRange(0, 3));
  AUDIT_I16(SHADEDIF, 70, checkRange(0, 100));
  AUDIT_I16(MAXACTVP, 64, checkRange(2, 64));
  AUDIT_REF(UCSNAME, kAuditRefUcs, true);
  AUDIT_REF(PUCSNAME, kAuditRefUcs, true);
  AUDIT_I16(UNITMODE, 0, checkRange(0, 1));
  AUDIT_REF(CMLSTYLE, kAuditRefMlineStyle, false);
  AUDIT_I16(CMLJUST, 0, checkRange(0, 2));
  AUDIT_I16(PROXYGRAPHICS, 1, checkRange(0, 1));
  AUDIT_I32(MEASUREMENT, 0, 1, checkRange(0, 1));
  AUDIT_I32(CELWEIGHT, -1, -1, checkLineWeight(false));
  AUDIT_I32(ENDCAPS, 0, 0, checkRange(0, 3));
  AUDIT_I32(JOINSTYLE, 0, 0, checkRange(0, 3));
  AUDIT_I32(INSUNITS, 1, 4, checkRange(0, 20));
  AUDIT_U16(TSTACKALIGN, 1, checkRange(0, 2));
  AUDIT_U16(TSTACKSIZE, 70, checkRange(25, 125));
  AUDIT_REAL(PSVPSCALE, 0.0, 0.0, checkNotLess(0.0));
  AUDIT_U16(ISOLINES, 4, checkRange(0, 2047));
  AUDIT_U16(TEXTQLTY, 50, checkRange(0, 100));
  AUDIT_REAL(FACETRES, 0.5, 0.5, checkRange(0.01, 10.0));
  AUDIT_REF(PUCSBASE, kAuditRefUcs, true);
  AUDIT_I16(PUCSORTHOVIEW, 0, checkRange(0, 6));
  AUDIT_REF(UCSBASE, kAuditRefUcs, true);
  AUDIT_I16(UCSORTHOVIEW, 0, checkRange(0, 6));
  AUDIT_REF(CTABLESTYLE, kAuditRefTableStyle, true);
  AUDIT_REF(CMLEADERSTYLE, kAuditRefMLeaderStyle, true);
  AUDIT_I8(ANNOTATIVEDWG, 0, checkRange(0, 1));
  AUDIT_I16(LAYEREVAL, 1, checkRange(0, 2));
  AUDIT_I16(LAYERNOTIFY, 15, checkRange(-63, 63));
  AUDIT_I16(LIGHTINGUNITS, 2, checkRange(0, 2));
  AUDIT_I16(LIGHTSINBLOCKS, 1, checkRange(0, 1));
  AUDIT_I16(DBCSTATE, 0, checkRange(0, 1));
  AUDIT_I16(INTERSECTIONCOLOR, 257, checkRange(0, 257));
  AUDIT_I16(OBSCUREDCOLOR, 257, checkRange(0, 257));
  AUDIT_I16(OBSCUREDLTYPE, 0, checkRange(0, 11));
  AUDIT_I16(INDEXCTL, 0, checkRange(0, 3));
  AUDIT_I16(SORTENTS, 127, checkRange(0, 127));
  AUDIT_I16(DIMASSOC, 2, checkRange(0, 2));
  AUDIT_I8(DRAWORDERCTL, 3, checkRange(0, 3));
  AUDIT_I16(FIELDEVAL, 31, checkRange(0, 31));
  AUDIT_REAL(MSOLESCALE, 1.0, 1.0, checkNotLess(0.0));
  AUDIT_I16(UPDATETHUMBNAIL, 15, checkRange(0, 31));
  AUDIT_I8(SOLIDHIST, 0, checkRange(0, 1));
  AUDIT_I8(SHOWHIST, 1, checkRange(0, 2));
  AUDIT_REAL(PSOLWIDTH, 0.25, 5.0, checkRange(2.2250738585072014e-308, 1.7976931348623157e+308));
  AUDIT_I32(LOFTPARAM, 7, 7, checkRange(0, 15));
  AUDIT_I32(LOFTNORMALS, 1, 1, checkRange(0, 6));
  AUDIT_REAL(LOFTANG1, kPi / 2, kPi / 2, checkRange(0.0, 2 * kPi));
  AUDIT_REAL(LOFTANG2, kPi / 2, kPi / 2, checkRange(0.0, 2 * kPi));
  AUDIT_REAL(LOFTMAG1, 0.0, 0.0, checkRange(0.0, 1e100));
  AUDIT_REAL(LOFTMAG2, 0.0, 0.0, checkRange(0.0, 1e100));
  AUDIT_REAL(LATITUDE, 37.795, 37.795, checkRange(-90.0, 90.0));
  AUDIT_REAL(LONGITUDE, -122.394, -122.394, checkRange(-180.0, 180.0));
  AUDIT_I32(TIMEZONE, -8000, -8000, checkRange(-12000, 13000));
  AUDIT_I8(LIGHTGLYPHDISPLAY, 1, checkRange(0, 1));
  AUDIT_I8(TILEMODELIGHTSYNCH, 1, checkRange(0, 1));
  AUDIT_REF(INTERFEREOBJVS, kAuditRefVisualStyle, true);
  AUDIT_REF(INTERFEREVPVS, kAuditRefVisualStyle, true);
  AUDIT_REF(DRAGVS, kAuditRefVisualStyle, true);
  AUDIT_I32(CSHADOW, 0, 0, checkRange(0, 3));
  AUDIT_REAL(STEPSPERSEC, 2.0, 2.0, checkRange(1.0, 30.0));
  AUDIT_REAL(STEPSIZE, 6.0, 6.0, checkRange(1e-6, 1e6));
  AUDIT_REAL(3DDWFPREC, 2.0, 2.0, checkRange(1.0, 6.0));
  AUDIT_REF(CMATERIAL, kAuditRefMaterial, true);
  AUDIT_I8(DWFFRAME, 2, checkRange(0, 2));
  AUDIT_I8(DGNFRAME, 2, checkRange(0, 2));
  AUDIT_I16(DXEVAL, 12, checkRange(0, 511));
  AUDIT_I16(GEOLATLONGFORMAT, 1, checkRange(0, 1));
  AUDIT_I16(GEOMARKERVISIBILITY, 1, checkRange(0, 1));
  AUDIT_I16(PREVIEWTYPE, 0, checkRange(0, 1));
  AUDIT_I16(EXPORTMODELSPACE, 0, checkRange(0, 2));
  AUDIT_I16(EXPORTPAPERSPACE, 0, checkRange(0, 1));
  AUDIT_I16(EXPORTPAGESETUP, 0, checkRange(0, 1));
  AUDIT_I16(FRAME, 3, checkRange(0, 3));
  AUDIT_I16(PDFFRAME, 1, checkRange(0, 2));
  AUDIT_I16(XCLIPFRAME, 2, checkRange(0, 2));
  AUDIT_I16(MESHTYPE, 1, checkRange(0, 1));
  AUDIT_I16(SKYSTATUS, 0, checkRange(0, 2));
  AUDIT_I16(MIRRHATCH, 0, checkRange(0, 1));
  AUDIT_I32(CETRANSPARENCY, 0, 0, checkTransparency());
  AUDIT_REF(CVIEWDETAILSTYLE, kAuditRefDetailViewStyle, true);
  AUDIT_REF(CVIEWSECTIONSTYLE, kAuditRefSectionViewStyle, true);
  AUDIT_I16(WIPEOUTFRAME, 1, checkRange(0, 2));
  AUDIT_I16(POINTCLOUDCLIPFRAME, 2, checkRange(0, 2));
  // MLEADERSCALE is not reported: a value out of its rule ends the audit.
  {
    const double scale = pImpl->m_MLEADERSCALE;
    if (scale < 0.0 || (scale != 0.0 && currentMLeaderStyleIsAnnotative(pImpl)))
      throw odMakeInvalidSysvarValueError(OdString(L"MLEADERSCALE"));
  }
  AUDIT_I16(VIEWUPDATEAUTO, 1, checkRange(0, 1));
  AUDIT_I16(VSACURVATURETYPE, 0, checkRange(0, 3));
  AUDIT_REAL(VSADRAFTANGLEHIGH, 3.0, 3.0, checkRangeTol(-90.0, 90.0));
  AUDIT_REAL(VSADRAFTANGLELOW, -3.0, -3.0, checkRangeTol(-90.0, 90.0));
  AUDIT_I16(VSAZEBRADIRECTION, 90, checkRange(0, 90));
  AUDIT_I16(VSAZEBRATYPE, 1, checkRange(0, 1));
  AUDIT_REAL(GEOMARKPOSITIONSIZE, 1.0, 1.0, checkNotLess(0.0));
  AUDIT_I16(POINTCLOUDPOINTSIZE, 2, checkRange(1, 10));
  AUDIT_REF(DIMLAYER, kAuditRefLayer, true);
  AUDIT_I16(XREFOVERRIDE, 0, checkRange(0, 1));
  AUDIT_REAL(CENTERLTSCALE, 1.0, 1.0, checkPositive());

#undef AUDIT_REF
#undef AUDIT_I32
#undef AUDIT_U16
#undef AUDIT_I16
#undef AUDIT_I8
#undef AUDIT_REAL
#undef AUDIT_VAR
}
}  // namespace

void OdDbDatabaseImpl::audit(OdAuditInfo* pAuditInfo)
{
  if (!pAuditInfo)
    return;
  // The symbol tables with their standard records and the root dictionaries;
  // eMissingSymbolTable without a block table.
  checkStandardTables(pAuditInfo, true);
  auditHeaderSteps(pAuditInfo);
}

void OdDbDatabaseImpl::auditHeaderSteps(OdAuditInfo* pAuditInfo)
{
  if (!pAuditInfo)
    return;
  const bool bFix = pAuditInfo->fixErrors();
  OdDbDatabase* pDb = databaseOf(this);

  // One set of defaults for the whole pass, chosen before MEASUREMENT itself
  // is checked.
  const bool bMetric = m_MEASUREMENT != 0;
  auditHeaderVariables(this, pDb, pAuditInfo, bMetric);

  int nErrors = 0;
  const OdString headerText = oddbAuditText(eMsgDatabaseHeader);

  // The plot style of objects whose plot style is their own.
  if (m_CEPSNTYPE == 3)
  {
    const OdDbObjectId dictId = plotStyleNameDictionaryId(this);
    OdDbObjectPtr pDictObject = dictId.openObject(kOpenForRead);
    OdDbDictionary* pDict = dynamic_cast<OdDbDictionary*>(pDictObject.get());
    const bool bStyleOpens = !m_CEPSNID.openObject(kOpenForRead).isNull();
    if (!bStyleOpens || !pDict || !pDict->hasId(m_CEPSNID))
    {
      ++nErrors;
      pAuditInfo->printError(headerText, oddbAuditText(eMsgSystemVariable, L"PlotStyleNameId"),
                             oddbAuditText(eMsgInvalid), OdString(L"ByLayer"));
      if (bFix)
      {
        m_CEPSNTYPE = 0;
        m_CEPSNID = OdDbObjectId();
      }
    }
  }

  // The orthographic UCS references.
  {
    SysVarAuditItem<OdDbObjectId> item(pDb, L"CurUcsOrthoRefId", &m_UCSORTHOREF, OdDbObjectId(), pAuditInfo);
    oddbAuditCheckReference(item, kAuditRefUcs, true);
  }
  {
    SysVarAuditItem<OdDbObjectId> item(pDb, L"CurPUcsOrthoRefId", &m_PUCSORTHOREF, OdDbObjectId(), pAuditInfo);
    oddbAuditCheckReference(item, kAuditRefUcs, true);
  }

  auditDimensionVariables(this, pAuditInfo, pDb);

  // DIMLFAC: only values near 0 (and NaN) are faults; negative ones are not.
  const double dimlfac = m_dimlfac;
  if (std::isnan(dimlfac) || (dimlfac >= -1e-7 && dimlfac <= 1e-7))
  {
    ++nErrors;
    pAuditInfo->printError(headerText, oddbAuditText(eMsgSystemVariable, L"Dimlfac"),
                           oddbAuditText(eMsgNotPositive), oddbAuditText(eMsgSetToReal, 1.0));
    if (bFix)
      m_dimlfac = 1.0;
  }

  // The layouts dictionary.
  OdDbObjectPtr pNodObject = m_namedObjectsDictionaryId.openObjectOrThrow(kOpenForRead);
  OdDbDictionary* pNod = dynamic_cast<OdDbDictionary*>(pNodObject.get());
  if (!pNod)
    throw OdError_NotThatKindOfClass(pNodObject->getRxClass(), OdDbDictionary::classDesc());
  {
    OdDbObjectPtr pLayoutsObject = pNod->openAt(oddbStandardName(kStdLayoutDict), kOpenForWrite);
    if (!pLayoutsObject.isNull())
    {
      OdDbDictionary* pLayouts = dynamic_cast<OdDbDictionary*>(pLayoutsObject.get());
      if (!pLayouts)
        throw OdError_NotThatKindOfClass(pLayoutsObject->getRxClass(), OdDbDictionary::classDesc());
      OdDbObjectIdArray entries;
      for (OdDbDictionaryIteratorPtr pIt = pLayouts->newIterator(); !pIt->done(); pIt->next())
        entries.append(pIt->objectId());
      for (OdUInt32 i = 0; i < entries.length(); ++i)
        nErrors += auditLayoutEntry(pLayouts, entries[i], pAuditInfo);
    }
  }

  // The variable dictionary must be a dictionary; anything else is taken out
  // of the named objects dictionary (and left alone otherwise).
  {
    const OdString varDictName(L"AcDbVariableDictionary");
    OdDbObjectPtr pVarDict = pNod->openAt(varDictName, kOpenForRead);
    if (!pVarDict.isNull() && !dynamic_cast<OdDbDictionary*>(pVarDict.get()))
    {
      ++nErrors;
      pAuditInfo->printError(oddbAuditText(eMsgNamedDictionary, varDictName.c_str()),
                             oddbAuditText(eMsgInvalidClassTypeOf, oddbObjectToString(pVarDict.get()).c_str()),
                             oddbAuditText(eMsgInvalid), oddbAuditText(eMsgRemoved));
      if (bFix)
      {
        pVarDict.release();
        pNod->upgradeOpen();
        pNod->remove(varDictName);
      }
    }
  }

  if (nErrors)
  {
    pAuditInfo->errorsFound(nErrors);
    if (bFix)
      pAuditInfo->errorsFixed(nErrors);
  }
}
