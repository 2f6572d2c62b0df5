// The colour index check that object audits share until the entity base provides it.
#include "DbColorIndexAudit.h"

#include "OdAuditInfo.h"
#include "OdCmColor.h"
#include "OdDbObject.h"
#include "OdResultMessages.h"
#include "OdRxClass.h"

bool oddbAuditColorIndex(OdCmColor& color, OdAuditInfo* pAuditInfo, const OdDbObject* pObject,
                         OdUInt32 messageId, int labelIndex)
{
  if (!pAuditInfo || color.colorMethod() != OdCmEntityColor::kByACI) return false;
  const OdInt16 index = color.colorIndex();
  if (index >= 0 && index <= 256) return false;
  pAuditInfo->errorsFound(1);
  OdString name;
  if (pObject)
  {
    OdRxClass* pClass = pObject->getRxClass();
    name =
        (pClass ? pClass->name() : OdString()) + L"(" + pObject->getDbHandle().toString() + L"): ";
  }
  name += odResultMessage(messageId, labelIndex);
  pAuditInfo->printError(name, odResultMessage(eMsgColorIndex, int(index)),
                         odResultMessage(eMsgNot1255ByBlockOrByLayer),
                         odResultMessage(eMsgSetToByLayer));
  if (pAuditInfo->fixErrors())
  {
    color.setColorMethod(OdCmEntityColor::kByLayer);
    pAuditInfo->errorsFixed(1);
  }
  return true;
}
