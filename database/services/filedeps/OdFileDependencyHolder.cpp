// OdFileDependencyHolder: one create and one erase of the manager's entry per use of a file.
#include "OdFileDependencyHolder.h"

#include "OdDbDatabase.h"
#include "OdFileDependencyManager.h"

namespace
{
void beginUse(OdDbDatabase* pDb, const OdString& feature, const OdString& fileName)
{
  OdFileDependencyManagerPtr pManager = pDb->fileDependencyManager();
  if (!pManager.isNull()) pManager->createEntry(feature, fileName, false, false);
}

void endUse(OdDbDatabase* pDb, const OdString& feature, const OdString& fileName)
{
  OdFileDependencyManagerPtr pManager = pDb->fileDependencyManager();
  if (!pManager.isNull()) (void)pManager->eraseEntry(feature, fileName, false);
}
}  // namespace

void OdFileDependencyHolder::setFileName(const OdString& fileName, OdDbDatabase* pDb, bool update)
{
  if (fileName.isEmpty() && m_fileName.isEmpty()) return;
  if (!update)
  {
    m_registered = true;
    m_fileName = fileName;
    return;
  }
  if (pDb)
  {
    if (!m_fileName.isEmpty()) endUse(pDb, m_feature, m_fileName);
    if (!fileName.isEmpty()) beginUse(pDb, m_feature, fileName);
    m_registered = true;
  }
  m_fileName = fileName;
}

void OdFileDependencyHolder::onClose(OdDbDatabase* pDb)
{
  if (m_registered || m_fileName.isEmpty() || !pDb) return;
  beginUse(pDb, m_feature, m_fileName);
  m_registered = true;
}

void OdFileDependencyHolder::onErase(bool erasing, OdDbDatabase* pDb)
{
  if (!pDb || m_fileName.isEmpty()) return;
  if (erasing)
  {
    endUse(pDb, m_feature, m_fileName);
    m_registered = false;
  }
  else
  {
    beginUse(pDb, m_feature, m_fileName);
    m_registered = true;
  }
}
