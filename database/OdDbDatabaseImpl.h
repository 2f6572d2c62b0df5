// The state behind a drawing database.
#ifndef OD_ODDBDATABASEIMPL_H
#define OD_ODDBDATABASEIMPL_H

#include "OdDbObjectId.h"
#include "OdDbPreviewImage.h"
#include "OdDbSecurityParams.h"
#include "OdString.h"
#include "OdStubBTree.h"
#include "OdDbSummaryInfoImpl.h"

class OdDbDatabaseImpl
{
public:
  OdDbDatabaseImpl() : m_stubs(nullptr) {}

  // Every object id of the database, by handle.
  OdStubBTree m_stubs;
  // Set by the read path from the input stream's file name.
  OdString m_fileName;
  bool m_keepStoredPreview = false;
  OdDbPreviewImage m_preview;
  OdDbSecurityParams m_securityParams;
  OdInt32 m_hostCreationFlag = 0;
  OdDbObjectId m_xrefBlockId;
  // The drawing properties; null until first put.
  OdDbSummaryInfoImplPtr m_pSummaryInfo;
};

#endif  // OD_ODDBDATABASEIMPL_H
