// Audit counters, flags and the last message.
#include "OdAuditInfo.h"

#include "OdRxClass.h"
#include "RxObject.h"

struct OdAuditInfo::AuditData
{
  explicit AuditData(OdAuditInfo* pOwner) : pOwner(pOwner) {}

  bool regenWanted = false;
  bool fixErrors = false;
  OdInt32 numEntities = 0;
  OdInt32 numErrors = 0;
  OdInt32 numFixes = 0;
  OdAuditInfo* pOwner;
  OdInt32 printDest = 3;
  MsgInfo lastInfo;
};

namespace
{
OdAuditInfo::AuditCallback g_auditCallback = nullptr;

// Counters wrap like the 32-bit numbers they are, without signed overflow.
OdInt32 wrappingAdd(OdInt32 a, OdInt32 b)
{
  return OdInt32(OdUInt32(a) + OdUInt32(b));
}
}  // namespace

OdAuditInfo::OdAuditInfo() : m_pData(new AuditData(this)) {}

OdAuditInfo::~OdAuditInfo()
{
  if (g_auditCallback)
    g_auditCallback(this);
  delete m_pData;
}

void OdAuditInfo::printError(const OdString&, const OdString&, const OdString&, const OdString&) {}

void OdAuditInfo::printError(const OdRxObject* pObject, const OdString& value, const OdString& validation,
                             const OdString& defaultValue)
{
  OdString name;
  if (pObject && pObject->getRxClass())
    name = pObject->getRxClass()->name();
  printError(name, value, validation, defaultValue);
}

void OdAuditInfo::reportError(const OdString& objectText, const OdString& valueText,
                              const OdString& validationText, const OdString& defaultText)
{
  printError(objectText, valueText, validationText, defaultText);
}

void OdAuditInfo::reportObjectError(const OdRxObject* pObject, const OdString& valueText,
                                    const OdString& validationText, const OdString& defaultText)
{
  OdString name;
  if (pObject && pObject->getRxClass())
    name = pObject->getRxClass()->name();
  reportError(name, valueText, validationText, defaultText);
}

void OdAuditInfo::printInfo(const OdString&) {}

const OdAuditInfo::MsgInfo& OdAuditInfo::getLastInfo()
{
  return m_pData->lastInfo;
}

void OdAuditInfo::setLastInfo(MsgInfo& lastInfo)
{
  m_pData->lastInfo = lastInfo;
}

bool OdAuditInfo::fixErrors() const
{
  return m_pData->fixErrors;
}

void OdAuditInfo::setFixErrors(bool fixErrors)
{
  m_pData->fixErrors = fixErrors;
}

int OdAuditInfo::numErrors() const
{
  return m_pData->numErrors;
}

int OdAuditInfo::numFixes() const
{
  return m_pData->numFixes;
}

int OdAuditInfo::numEntities() const
{
  return m_pData->numEntities;
}

void OdAuditInfo::errorsFound(int n)
{
  m_pData->numErrors = wrappingAdd(m_pData->numErrors, n);
}

void OdAuditInfo::errorsFixed(int n)
{
  m_pData->numFixes = wrappingAdd(m_pData->numFixes, n);
}

void OdAuditInfo::incNumEntities()
{
  m_pData->numEntities = wrappingAdd(m_pData->numEntities, 1);
}

void OdAuditInfo::resetNumEntities()
{
  m_pData->numEntities = 0;
}

void OdAuditInfo::requestRegen()
{
  m_pData->regenWanted = true;
}

int OdAuditInfo::getPrintDest() const
{
  return m_pData->printDest;
}

void OdAuditInfo::setPrintDest(int printDest)
{
  m_pData->printDest = printDest;
}

void OdAuditInfo::setAuditCallback(AuditCallback callback)
{
  g_auditCallback = callback;
}

void OdAuditInfo::clearAuditCallback()
{
  g_auditCallback = nullptr;
}
