// The converter's audit information for recovering a drawing.
#include "CAppAuditInfo.h"

const OdAuditInfo::MsgInfo& CAppAuditInfo::getLastInfo()
{
  return OdAuditInfo::getLastInfo();
}

void CAppAuditInfo::setLastInfo(MsgInfo& lastInfo)
{
  OdAuditInfo::setLastInfo(lastInfo);
}

void CAppAuditInfo::reportFinding(const OdString& /*name*/, const OdString& /*value*/,
                                  const OdString& /*validation*/, const OdString& /*defaultValue*/)
{
}

void CAppAuditInfo::reportLine(const OdString& /*line*/) {}
