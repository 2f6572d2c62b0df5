// 2d polylines: the steps before saving and after loading, the two-vertex rule and the audit.
#include <cstdarg>
#include <vector>

#include "Db2dPolylineLightweight.h"
#include "DbAudit.h"
#include "OdAuditInfo.h"
#include "OdDb2dPolyline.h"
#include "OdDb2dPolylineCache.h"
#include "OdDb2dPolylineImpl.h"
#include "OdDb2dVertex.h"
#include "OdDbAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDictionary.h"
#include "OdDbHostAppServices.h"
#include "OdDbXrecord.h"
#include "OdError.h"
#include "OdResBuf.h"
#include "OdResultMessages.h"

namespace
{
OdString message(OdDbHostAppServices* pServices, unsigned int code, ...)
{
  va_list args;
  va_start(args, code);
  OdString text = pServices ? pServices->formatMessage(code, &args) : odFormatResultMessage(code, &args);
  va_end(args);
  return text;
}

OdDbHostAppServices* servicesOf(const OdDbDatabase* pDb)
{
  return pDb ? pDb->appServices() : nullptr;
}

const wchar_t kRoundTripRecord[] = L"ACAD_XREC_ROUNDTRIP";
const wchar_t kIdentifierTag[] = L"VERTEXIDENTIFIER";

OdDbDictionary* asDictionary(OdDbObject* pObject)
{
  return dynamic_cast<OdDbDictionary*>(pObject);
}
}  // namespace

void oddb2dVertexSaveIdentifierRoundTrip(OdDb2dVertex* pVertex)
{
  pVertex->createExtensionDictionary();
  OdDbObjectPtr pDictObject = pVertex->extensionDictionary().openObject(kOpenForWrite);
  OdDbDictionary* pDict = asDictionary(pDictObject.get());
  if (!pDict) return;
  OdDbObjectPtr pEntry = pDict->getAt(OdString(kRoundTripRecord)).openObject(kOpenForWrite);
  OdDbXrecordPtr pXrec;
  if (dynamic_cast<OdDbXrecord*>(pEntry.get()))
    pXrec = OdDbXrecordPtr(static_cast<OdDbXrecord*>(pEntry.get()));
  if (pXrec.isNull())
  {
    pXrec = OdDbXrecord::createObject();
    pDict->setAt(OdString(kRoundTripRecord), pXrec);
  }
  OdResBufPtr pTag = OdResBuf::newResBuf(102);
  pTag->setString(OdString(kIdentifierTag));
  OdResBufPtr pValue = OdResBuf::newResBuf(90);
  pValue->setInt32(pVertex->vertexIdentifier());
  pTag->setNext(pValue);
  pXrec->setResBufChain(pTag.get());
}

void oddb2dVertexRestoreIdentifierRoundTrip(OdDb2dVertex* pVertex)
{
  if (pVertex->extensionDictionary().isNull()) return;
  OdDbObjectPtr pDictObject = pVertex->extensionDictionary().openObject(kOpenForWrite);
  OdDbDictionary* pDict = asDictionary(pDictObject.get());
  if (!pDict) return;
  const OdDbObjectId recordId = pDict->getAt(OdString(kRoundTripRecord));
  if (recordId.isNull()) return;
  OdDbObjectPtr pEntry = recordId.openObject(kOpenForWrite);
  if (dynamic_cast<OdDbXrecord*>(pEntry.get()))
  {
    OdDbXrecord* pXrec = static_cast<OdDbXrecord*>(pEntry.get());
    OdResBufPtr pChain = pXrec->resBufChain();
    if (!pChain.isNull() && pChain->restype() == 102 && pChain->getString() == OdString(kIdentifierTag))
    {
      OdResBufPtr pValue = pChain->next();
      if (!pValue.isNull() && pValue->restype() == 90) pVertex->setVertexIdentifier(pValue->getInt32());
    }
    pXrec->erase(true);
  }
  pDict->remove(OdString(kRoundTripRecord));
  pEntry.release();
  pDictObject.release();
  pVertex->releaseExtensionDictionary();
}

OdResult OdDb2dPolylineImpl::downgradeForSave(OdDbObject* pObject, int saveType, int version)
{
  const OdResult res = OdPolylineBaseImpl::downgradeForSave(pObject, saveType, version);
  if (res != eOk) return res;
  OdDbHostAppServices* pServices = servicesOf(m_pDatabase);
  if (version < 17 || version > 27 || !pServices || !pServices->getSAVEROUNDTRIP()) return eOk;
  std::vector<OdDb2dVertexPtr> vertices;
  forEachVertex(kOpenForRead, [&](OdDb2dVertex* pVertex) {
    if (pVertex->vertexIdentifier() != 0) vertices.push_back(OdDb2dVertexPtr(pVertex));
    return true;
  });
  for (const OdDb2dVertexPtr& pVertex : vertices)
  {
    pVertex->upgradeOpen();
    oddb2dVertexSaveIdentifierRoundTrip(pVertex.get());
  }
  return eOk;
}

OdResult OdDb2dPolylineImpl::upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                                              OdAuditInfo* pAuditInfo)
{
  const OdResult res = OdPolylineBaseImpl::upgradeAfterLoad(pObject, saveType, version, pAuditInfo);
  if (res != eOk) return res;
  ensureTwoVertices(pAuditInfo);
  if (version <= 27 && saveType != 0)
  {
    std::vector<OdDb2dVertexPtr> vertices;
    forEachVertex(kOpenForWrite, [&](OdDb2dVertex* pVertex) {
      vertices.push_back(OdDb2dVertexPtr(pVertex));
      return true;
    });
    for (const OdDb2dVertexPtr& pVertex : vertices) oddb2dVertexRestoreIdentifierRoundTrip(pVertex.get());
  }
  OdDbHostAppServices* pServices = servicesOf(m_pDatabase);
  OdDb2dPolyline* pPolyline = dynamic_cast<OdDb2dPolyline*>(pObject);
  if (pPolyline && version <= 21 && pServices && pServices->getPLINETYPE() == 2 &&
      Db2dPolylineLightweight::convertAfterLoad(pPolyline))
    return eOk;
  if (pPolyline && pServices && pServices->getPLINECACHE()) buildVertexCache(pPolyline);
  return eOk;
}

void OdDb2dPolylineImpl::ensureTwoVertices(OdAuditInfo* pAuditInfo)
{
  OdDb2dVertexPtr pFirst;
  int count = 0;
  forEachVertex(kOpenForRead, [&](OdDb2dVertex* pVertex) {
    if (count == 0) pFirst = pVertex;
    return ++count < 2;
  });
  if (count >= 2) return;
  OdDbHostAppServices* pServices = servicesOf(m_pDatabase);
  const OdString value = message(pServices, eMsgHasOnlyVertices, count);
  const OdString action = message(pServices, eMsgVerticesAdded, 2 - count);
  OdDbObjectPtr pObject = m_id.isNull() ? OdDbObjectPtr() : m_id.openObject(kOpenForRead, true);
  if (pAuditInfo)
  {
    pAuditInfo->errorsFound(1);
    pAuditInfo->printError(pObject.get(), value, message(pServices, eMsgNotGreaterOrEqualInt, 2), action);
  }
  else if (pServices)
    pServices->warning(nullptr, oddbObjectToString(pObject.get()) + OdString(L": ") + value + OdString(L". ") + action);
  if (pAuditInfo && !pAuditInfo->fixErrors()) return;
  const OdGePoint3d position = pFirst.isNull() ? OdGePoint3d() : pFirst->position();
  pFirst.release();
  for (int i = count; i < 2; ++i)
  {
    OdDb2dVertexPtr pVertex = OdDb2dVertex::createObject();
    if (count == 1) pVertex->setPosition(position);
    appendEntity(pVertex.get());
  }
  if (pAuditInfo) pAuditInfo->errorsFixed(1);
}

void OdDb2dPolylineImpl::audit(OdAuditInfo* pAuditInfo)
{
  OdPolylineBaseImpl::audit(pAuditInfo);
  ensureTwoVertices(pAuditInfo);
}
