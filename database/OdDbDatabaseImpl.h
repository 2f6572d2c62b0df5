// The state behind a drawing database.
#ifndef OD_ODDBDATABASEIMPL_H
#define OD_ODDBDATABASEIMPL_H

#include "OdString.h"
#include "OdStubBTree.h"

class OdDbDatabaseImpl
{
public:
  OdDbDatabaseImpl() : m_stubs(nullptr) {}

  // Every object id of the database, by handle.
  OdStubBTree m_stubs;
  // Set by the read path from the input stream's file name.
  OdString m_fileName;
};

#endif  // OD_ODDBDATABASEIMPL_H
