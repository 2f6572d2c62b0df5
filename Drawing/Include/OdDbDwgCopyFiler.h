// OdDbDwgCopyFiler: a copy filer that names the database its ids belong to.
#ifndef OD_ODDBDWGCOPYFILER_H
#define OD_ODDBDWGCOPYFILER_H

#include "OdCopyFilerImpl.h"

class OdDbDatabase;

// Users set the database before an object writes (the source's) and switch it
// before the target reads where the two differ. Not owned. The data are those
// of the newest file version (33, maintenance release 4) whatever the database.
template <class TBase>
class OdDbDwgCopyFiler : public OdCopyFilerImpl<TBase>
{
 public:
  using OdCopyFilerImpl<TBase>::OdCopyFilerImpl;

  void setDatabase(OdDbDatabase* pDb) { m_pDb = pDb; }
  OdDbDatabase* database() const override { return m_pDb; }
  int dwgVersion(int* pMaintReleaseVer = nullptr) const override
  {
    if (pMaintReleaseVer) *pMaintReleaseVer = 4;
    return 33;
  }

 protected:
  OdDbDatabase* m_pDb = nullptr;
};

#endif  // OD_ODDBDWGCOPYFILER_H
