// The state behind a drawing database.
#ifndef OD_ODDBDATABASEIMPL_H
#define OD_ODDBDATABASEIMPL_H

#include "OdStubBTree.h"

class OdDbDatabaseImpl
{
public:
  OdDbDatabaseImpl() : m_stubs(nullptr) {}

  // Every object id of the database, by handle.
  OdStubBTree m_stubs;
};

#endif  // OD_ODDBDATABASEIMPL_H
