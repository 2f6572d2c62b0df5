// Layer records around saves to and loads from older file versions (hidden
// names, round-trip data of what older files cannot hold) and their audit.
#include "DbAudit.h"
#include "DbTableRecordFiling.h"
#include "OdAuditInfo.h"
#include "OdCmEntityColor.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbLayerTable.h"
#include "OdDbLayerTableRecordImpl.h"
#include "OdDbLinetypeTableRecord.h"
#include "OdDbLinetypeTableRecordImpl.h"
#include "OdDbSymbolTableImpl.h"
#include "OdDbSymbolTableRecordImpl.h"
#include "OdDbXrecord.h"
#include "OdError.h"
#include "OdError_DuplicateRecordName.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdResultMessages.h"

namespace
{
const wchar_t kExemptApp[] = L"ACAD_EXEMPT_FROM_CAD_STANDARDS";
const wchar_t kSystemLights[] = L"ADSK_SYSTEM_LIGHTS";
const wchar_t kConstraints[] = L"ADSK_CONSTRAINTS";
const wchar_t kLightsDescription[] = L"Special layer for Autodesk lights, do not use";

// Whether the host keeps round-trip data in files of older versions (its
// SAVEROUNDTRIP setting). A database does not know its host services yet, so
// the host's default, on, holds.
bool savesRoundTripData(OdDbDatabase*)
{
  return true;
}

OdResBufPtr newItem(int code)
{
  return OdResBuf::newResBuf(code);
}

void appendPair(OdResBufList& items, const wchar_t* tag, OdResBufPtr pValue)
{
  OdResBufPtr pTag = newItem(102);
  pTag->setString(OdString(tag));
  items.push_back(pTag);
  items.push_back(pValue);
}

// A rename from round-trip data or an older name: it passes the name check
// and does not take a name in use, or the record keeps its name.
void renameQuietly(OdDbLayerTableRecord* pRecord, const OdString& name)
{
  try
  {
    pRecord->setName(name);
  }
  catch (const OdError_DuplicateRecordName&)
  {
  }
  catch (const OdError& error)
  {
    if (error.code() != eInvalidSymbolTableName && error.code() != eInvalidInput) throw;
  }
}

bool hasClassNamed(const OdRxObject* pObject, const wchar_t* className)
{
  for (OdRxClass* pClass = pObject->getRxClass(); pClass; pClass = pClass->parent())
  {
    if (pClass->name() == OdString(className)) return true;
  }
  return false;
}
}  // namespace

OdResult OdDbLayerTableRecordImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  OdDbLayerTableRecord* pRecord = static_cast<OdDbLayerTableRecord*>(pObject);
  if (version <= 25 && !m_name.isEmpty() && m_name.c_str()[0] == L'*')
  {
    const OdString base = m_name.mid(1);
    if (base.isEmpty())
    {
      pObject->erase();
      return eOk;
    }
    OdDbObjectPtr pOwner = ownerId().openObjectOrThrow(kOpenForRead);
    if (!oddbIsKindOf(pOwner, OdDbLayerTable::classDesc()))
      throw OdError_NotThatKindOfClass(pOwner->getRxClass(), OdDbLayerTable::classDesc());
    OdDbLayerTable* pTable = static_cast<OdDbLayerTable*>(pOwner.get());
    if (base == OdString(kSystemLights))
    {
      pRecord->setDescription(OdString(kLightsDescription));
      pRecord->setFrozen(true);
      pRecord->setLocked(true);
    }
    OdString candidate = base;
    for (int counter = 1; pTable->hasName(candidate); ++counter)
      candidate.format(L"%ls%d", base.c_str(), counter);
    pRecord->setName(candidate);
  }
  if (saveType != 0)
  {
    const OdResult res = OdDbSymbolTableRecordImpl::downgradeForSave(pObject, saveType, version);
    if (version <= 21 && !pObject->xData(OdString(kExemptApp)).isNull())
    {
      OdResBufPtr pApp = newItem(1001);
      pApp->setString(OdString(kExemptApp));
      pObject->setXData(pApp);
    }
    return res;
  }
  if (savesRoundTripData(m_pDatabase))
  {
    OdResBufList items;
    if (version <= 21)
    {
      if (m_lineWeightIndex != kDefaultLineWeightIndex)
      {
        OdResBufPtr pValue = newItem(280);
        pValue->setInt8(m_lineWeightIndex);
        appendPair(items, L"LINEWEIGHT", pValue);
      }
      const OdString styleName = pRecord->plotStyleName();
      // An empty name (no plot style name dictionary) is nothing to keep:
      // restoring it would add an entry without a name.
      if (!styleName.isEmpty() && styleName.iCompare(L"Normal") != 0)
      {
        OdResBufPtr pValue = newItem(1);
        pValue->setString(styleName);
        appendPair(items, L"PLOTSTYLENAMESTR", pValue);
      }
      if (!plottableForFile())
      {
        OdResBufPtr pValue = newItem(280);
        pValue->setInt8(0);
        appendPair(items, L"PLOTBIT", pValue);
      }
    }
    if (version <= 23 && m_color.colorMethod() == OdCmEntityColor::kByColor)
    {
      OdResBufPtr pIndex = newItem(70);
      pIndex->setInt16(
          OdInt16(OdCmEntityColor::lookUpACI(m_color.red(), m_color.green(), m_color.blue())));
      appendPair(items, L"COLORACI", pIndex);
      OdResBufPtr pTrue = newItem(90);
      pTrue->setInt32(OdInt32(m_color.color()));
      appendPair(items, L"COLORTRUE", pTrue);
      if (!m_color.colorName().isEmpty())
      {
        OdResBufPtr pName = newItem(1);
        pName->setString(m_color.colorName());
        appendPair(items, L"COLORNAME", pName);
      }
    }
    if (version <= 25 && !m_materialId.isNull())
    {
      OdResBufPtr pMaterial = newItem(340);
      pMaterial->setObjectId(m_materialId);
      appendPair(items, L"MATERIAL", pMaterial);
    }
    if (!items.empty())
    {
      OdDbXrecordPtr pXrec = pObject->getOrCreateXrecord(OdString(kRoundTripXrecordName));
      if (!pXrec.isNull()) pXrec->appendResBufChain(oddbResBufChain(items));
    }
  }
  return OdDbSymbolTableRecordImpl::downgradeForSave(pObject, saveType, version);
}

namespace
{
// The value item after a tag when it exists and has the code; null otherwise.
OdResBuf* valueAfter(const OdResBufList& items, int tag, int code)
{
  if (tag < 0 || std::size_t(tag) + 1 >= items.size()) return nullptr;
  OdResBuf* pValue = items[tag + 1].get();
  return pValue->restype() == code ? pValue : nullptr;
}

// Takes the tag and, when present, its value out of the list.
void cutPair(OdResBufList& items, int tag, bool bWithValue)
{
  items.erase(items.begin() + tag, items.begin() + tag + (bWithValue ? 2 : 1));
}
}  // namespace

OdResult OdDbLayerTableRecordImpl::upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                                                    OdAuditInfo* pAuditInfo)
{
  const OdResult res =
      OdDbSymbolTableRecordImpl::upgradeAfterLoad(pObject, saveType, version, pAuditInfo);
  if (res != eOk) return res;
  OdDbLayerTableRecord* pRecord = static_cast<OdDbLayerTableRecord*>(pObject);
  // Older names of the system layers; layer "0" never changes its name.
  if (!isLayerZero())
  {
    if (m_name == OdString(L"*LayerNameForDynamicConstraint"))
    {
      renameQuietly(pRecord, OdString(L"*ADSK_CONSTRAINTS"));
    }
    else if (m_name == OdString(kSystemLights) || m_name == OdString(kConstraints))
    {
      const OdString hidden = OdString(L"*") + m_name;
      pRecord->setDescription(OdString());
      pRecord->setLocked(false);
      pRecord->setFrozen(false);
      renameQuietly(pRecord, hidden);
    }
  }
  OdDbObjectPtr pDictObject = pObject->extensionDictionary().openObject(kOpenForWrite);
  if (pDictObject.isNull() || !oddbIsKindOf(pDictObject, OdDbDictionary::classDesc())) return eOk;
  OdDbDictionary* pDict = static_cast<OdDbDictionary*>(pDictObject.get());
  OdDbObjectPtr pEntry = pDict->openAt(OdString(kRoundTripXrecordName), kOpenForWrite);
  if (!pEntry.isNull() && oddbIsKindOf(pEntry, OdDbXrecord::classDesc()))
  {
    OdDbXrecord* pXrec = static_cast<OdDbXrecord*>(pEntry.get());
    OdResBufList items = oddbResBufList(pXrec->resBufChain());
    // Line weight, plot style name and plot bit: a malformed pair drops the
    // rest of the data from its tag on.
    const struct
    {
      const wchar_t* tag;
      int code;
    } plotPairs[] = {{L"LINEWEIGHT", 280}, {L"PLOTSTYLENAMESTR", 1}, {L"PLOTBIT", 280}};
    for (const auto& pair : plotPairs)
    {
      const int tag = oddbFindRoundTripTag(items, OdString(pair.tag));
      if (tag < 0) continue;
      OdResBuf* pValue = valueAfter(items, tag, pair.code);
      if (!pValue)
      {
        items.erase(items.begin() + tag, items.end());
      }
      else
      {
        if (pair.code == 1)
        {
          if (!pValue->getString().isEmpty()) pRecord->setPlotStyleName(pValue->getString());
        }
        else if (OdString(pair.tag) == OdString(L"LINEWEIGHT"))
          m_lineWeightIndex = OdInt8(pValue->getInt16());
        else
          m_plottable = pValue->getInt16() != 0;
        cutPair(items, tag, true);
      }
      pXrec->setResBufChain(oddbResBufChain(items));
    }
    // The colour: a saved true colour and name count only while the index
    // colour is still the one saved with them. A tag without its value is
    // dropped and changes nothing.
    OdInt16 savedIndex = m_color.colorIndex();
    int tag = oddbFindRoundTripTag(items, OdString(L"COLORACI"));
    if (tag >= 0)
    {
      OdResBuf* pValue = valueAfter(items, tag, 70);
      if (pValue) savedIndex = pValue->getInt16();
      cutPair(items, tag, pValue != nullptr);
    }
    tag = oddbFindRoundTripTag(items, OdString(L"COLORTRUE"));
    if (tag >= 0)
    {
      OdResBuf* pValue = valueAfter(items, tag, 90);
      if (pValue && savedIndex == m_color.colorIndex())
        m_color.setColor(OdUInt32(pValue->getInt32()));
      cutPair(items, tag, pValue != nullptr);
    }
    tag = oddbFindRoundTripTag(items, OdString(L"COLORNAME"));
    if (tag >= 0)
    {
      OdResBuf* pValue = valueAfter(items, tag, 1);
      if (pValue && savedIndex == m_color.colorIndex())
        m_color.setNames(pValue->getString(), OdString());
      cutPair(items, tag, pValue != nullptr);
    }
    tag = oddbFindRoundTripTag(items, OdString(L"MATERIAL"));
    if (tag >= 0)
    {
      OdResBuf* pValue = valueAfter(items, tag, 340);
      if (pValue) m_materialId = pValue->getObjectId(m_pDatabase);
      cutPair(items, tag, pValue != nullptr);
    }
    if (items.empty())
    {
      pXrec->erase();
    }
    else
    {
      pXrec->setResBufChain(oddbResBufChain(items));
    }
  }
  pEntry.release();
  pDictObject.release();
  pObject->releaseExtensionDictionary();
  // The link of annotation-scale layers (the "ASDK_XREC_ANNO_SCALE_INFO"
  // xrecord) belongs to annotation scaling, which is not part of this library
  // yet: such layers stay as they are.
  return eOk;
}

void OdDbLayerTableRecordImpl::audit(OdAuditInfo* pAuditInfo)
{
  OdDbSymbolTableRecordImpl::audit(pAuditInfo);
  OdDbObjectPtr pRecord = m_id.openObjectOrThrow(kOpenForRead);
  const bool bFix = pAuditInfo->fixErrors();
  int nErrors = 0;
  auto report = [&](const OdString& value, const OdString& validation, const OdString& fix)
  {
    pAuditInfo->printError(pRecord.get(), value, validation, fix);
    ++nErrors;
    if (bFix)
    {
      pRecord->upgradeOpen();
      pRecord->assertWriteEnabled();
    }
  };
  const OdCmEntityColor::ColorMethod method = m_color.colorMethod();
  if (method == OdCmEntityColor::kByACI && (m_color.colorIndex() < 1 || m_color.colorIndex() > 255))
  {
    report(odResultMessage(eMsgColorIndex, int(m_color.colorIndex())), odResultMessage(eMsgNot1255),
           odResultMessage(eMsgSetToInt, 7));
    if (bFix) m_color.setColorIndex(7);
  }
  else if (method != OdCmEntityColor::kByColor && method != OdCmEntityColor::kByACI &&
           method != OdCmEntityColor::kForeground)
  {
    report(odResultMessage(eMsgColorMethod, int(method)), odResultMessage(eMsgNotColorMethod),
           odResultMessage(eMsgSetToByACI));
    if (bFix) m_color.setColorIndex(7);
  }

  const OdDbObjectId linetypeId = this->linetypeId();
  bool bBadLinetype = false;
  if (linetypeId == oddbLinetypeByLayerId(m_pDatabase) ||
      linetypeId == oddbLinetypeByBlockId(m_pDatabase))
  {
    bBadLinetype = !linetypeId.isNull();
  }
  if (!bBadLinetype)
  {
    try
    {
      OdDbObjectPtr pLinetype = linetypeId.openObject(kOpenForRead);
      bBadLinetype = pLinetype.isNull() ||
                     !oddbIsKindOf(pLinetype, OdDbLinetypeTableRecord::classDesc()) ||
                     (!isDependent() && OdDbSymbolTableRecordImpl::getImpl(
                                            static_cast<OdDbLinetypeTableRecord*>(pLinetype.get()))
                                            ->isDependent());
    }
    catch (const OdError_InvalidIndex&)
    {
      bBadLinetype = true;
    }
  }
  if (bBadLinetype)
  {
    report(odResultMessage(eMsgLineTypeId, oddbIdToString(linetypeId).c_str()),
           odResultMessage(eMsgInvalid), odResultMessage(eMsgSetToDefaultLineType, L"Continuous"));
    if (bFix) setLinetypeIdRaw(oddbLinetypeContinuousId(m_pDatabase));
  }

  const OdDbObjectId plotStyleId = plotStyleNameId();
  if (!plotStyleId.isNull())
  {
    // The plot style name dictionary is made by the database's default
    // contents; a missing one holds no plot style.
    OdDbObjectPtr pStyle = plotStyleId.openObject(kOpenForRead);
    OdDbObjectPtr pDict = m_pDatabase ? OdDbDatabaseImpl::getImpl(m_pDatabase)
                                            ->m_plotStyleNameDictionaryId.openObject(kOpenForRead)
                                      : OdDbObjectPtr();
    const bool bHeld = !pDict.isNull() && oddbIsKindOf(pDict, OdDbDictionary::classDesc()) &&
                       static_cast<OdDbDictionary*>(pDict.get())->hasId(plotStyleId);
    if (pStyle.isNull() || !bHeld)
    {
      report(odResultMessage(eMsgPlotStyleNameId, oddbIdToString(plotStyleId).c_str()),
             odResultMessage(eMsgInvalid), odResultMessage(eMsgSetToNull));
      if (bFix) m_plotStyleNameId = OdDbObjectId();
    }
  }

  const OdDbObjectId material = materialId();
  if (!material.isNull())
  {
    bool bGood = false;
    OdDbObjectPtr pMaterial = material.openObject(kOpenForRead, true);
    if (!pMaterial.isNull() && hasClassNamed(pMaterial, L"AcDbMaterial"))
    {
      if (pMaterial->isErased())
      {
        bGood = true;
      }
      else if (m_pDatabase)
      {
        OdDbObjectPtr pDict =
            OdDbDatabaseImpl::getImpl(m_pDatabase)->m_materialDictionaryId.openObject(kOpenForRead);
        bGood = !pDict.isNull() && oddbIsKindOf(pDict, OdDbDictionary::classDesc()) &&
                static_cast<OdDbDictionary*>(pDict.get())->hasId(material);
      }
    }
    if (!bGood)
    {
      const OdDbObjectId globalId =
          m_pDatabase ? OdDbDatabaseImpl::getImpl(m_pDatabase)->m_materialGlobalId : OdDbObjectId();
      const bool bNoGlobal = globalId.isNull() || globalId.isErased();
      report(odResultMessage(eMsgMaterialId, oddbIdToString(material).c_str()),
             odResultMessage(eMsgInvalid),
             odResultMessage(bNoGlobal ? eMsgSetToNull : eMsgSetToGlobal));
      if (bFix) m_materialId = globalId;
    }
  }
  if (nErrors)
  {
    pAuditInfo->errorsFound(nErrors);
    if (bFix) pAuditInfo->errorsFixed(nErrors);
  }
}
