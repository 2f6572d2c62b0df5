// The hatch audit: boundary object links, the pattern definition, the presence of loops and repeated polyline vertices.
#include "DbAudit.h"
#include "Ge/OdGeSegmentChain2d.h"
#include "OdAuditInfo.h"
#include "OdDbHatch.h"
#include "OdDbHatchImpl.h"
#include "OdError.h"
#include "OdResultMessages.h"

namespace
{
// The message with its "%ls" filled by the text.
OdString filled(OdResult message, const OdString& text)
{
  return odResultMessage(message, text.c_str());
}

void report(OdAuditInfo* pAuditInfo, const OdDbObject* pHatch, const OdString& value, OdResult validation,
            OdResult defaultText)
{
  pAuditInfo->errorsFound(1);
  pAuditInfo->printError(pHatch, value, odResultMessage(validation), odResultMessage(defaultText));
}

// Erases the hatch when fixing; true when the audit ends here.
bool eraseWhenFixing(OdAuditInfo* pAuditInfo, OdDbObject* pHatch)
{
  if (!pAuditInfo->fixErrors()) return false;
  if (pHatch)
  {
    if (!pHatch->isWriteEnabled()) pHatch->upgradeOpen();
    pHatch->erase(true);
  }
  pAuditInfo->errorsFixed(1);
  return true;
}
}  // namespace

void OdDbHatchImpl::audit(OdAuditInfo* pAuditInfo)
{
  OdDbEntityImpl::audit(pAuditInfo);
  OdDbObjectPtr pHatch = m_id.openObject(kOpenForRead, true);
  const bool fix = pAuditInfo->fixErrors();
  if (m_bAssociative)
  {
    for (Loop& loop : m_loops)
    {
      for (unsigned i = 0; i < loop.m_sourceIds.length();)
      {
        const OdDbObjectId id = loop.m_sourceIds[i];
        OdDbObjectPtr pSource = id.openObject(kOpenForRead);
        OdString value;
        if (pSource.isNull())
          value = filled(eMsgAssociativeEntity, oddbIdToString(id));
        else if (pSource->getRxClass() == OdDbHatch::classDesc())
          value = filled(eMsgAssociativeEntityIsHatch, oddbObjectToString(pSource));
        else if (!pSource->hasPersistentReactor(m_id))
          value = filled(eMsgAssocEntityMissingHatchReactor, oddbObjectToString(pSource));
        if (value.isEmpty())
        {
          ++i;
          continue;
        }
        report(pAuditInfo, pHatch, value, eMsgInvalid, eMsgAssociativityRemoved);
        if (!fix)
        {
          ++i;
          continue;
        }
        loop.m_sourceIds.removeAt(i);
        pAuditInfo->errorsFixed(1);
      }
    }
    bool anySource = false;
    for (const Loop& loop : m_loops) anySource = anySource || !loop.m_sourceIds.isEmpty();
    if (!anySource)
    {
      report(pAuditInfo, pHatch, odResultMessage(eMsgAssocEntitiesMissing), eMsgInvalid, eMsgSetToFalse);
      if (fix)
      {
        m_bAssociative = false;
        pAuditInfo->errorsFixed(1);
      }
    }
  }
  if (!m_bSolidFill && m_patternLines.isEmpty())
  {
    report(pAuditInfo, pHatch, odResultMessage(eMsgNoHatchPatternDefinition), eMsgInvalid, eMsgRemoved);
    if (eraseWhenFixing(pAuditInfo, pHatch)) return;
  }
  if (m_loops.isEmpty())
  {
    report(pAuditInfo, pHatch, odResultMessage(eMsgNoClosedHatchBoundaryLoops), eMsgInvalid, eMsgRemoved);
    eraseWhenFixing(pAuditInfo, pHatch);
    return;
  }
  for (Loop& loop : m_loops)
  {
    if (!loop.isPolyline() || !loop.m_pPolyline) continue;
    OdGePoint2dArray& vertices = loop.m_pPolyline->vertices();
    bool repeated = false;
    for (unsigned i = 1; i < vertices.length() && !repeated; ++i) repeated = vertices[i].isEqualTo(vertices[i - 1]);
    if (!repeated) continue;
    report(pAuditInfo, pHatch, odResultMessage(eMsgHatchHasInvalidBoundaryData), eMsgHatchBoundaryDuplicatedVertices,
           eMsgRemoved);
    if (!fix) continue;
    OdGeDoubleArray& bulges = loop.m_pPolyline->bulges();
    for (unsigned i = 1; i < vertices.length();)
    {
      if (!vertices[i].isEqualTo(vertices[i - 1]))
      {
        ++i;
        continue;
      }
      // The earlier of the two goes, with its bulge.
      vertices.removeAt(i - 1);
      if (i - 1 < bulges.length()) bulges.removeAt(i - 1);
    }
    pAuditInfo->errorsFixed(1);
  }
}
