// OdDbBaseDatabasePE: what code shared by both databases asks of a database.
#ifndef OD_ODDBBASEDATABASEPE_H
#define OD_ODDBBASEDATABASEPE_H

#include "OdDbBaseDatabase.h"
#include "OdDbHandle.h"
#include "OdRxIterator.h"
#include "OdSmartPtr.h"
#include "OdString.h"
#include "RxObject.h"

class OdDbBaseHostAppServices;
struct OdDbStub;

// The protocol extension that each database class carries; a static object
// of the database module. Object ids are stub records.
class OdDbBaseDatabasePE : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbBaseDatabasePE);

  // What the graphics side is told when a database it shows goes away.
  class DatabaseUnloadReactor
  {
   public:
    virtual ~DatabaseUnloadReactor() = default;
    virtual void databaseUnloaded(OdDbBaseDatabase* pDb) = 0;
  };

  // Iterators over the layers, visual styles and layouts of the database.
  virtual OdRxIteratorPtr layers(OdDbBaseDatabase* pDb) const = 0;
  virtual OdRxIteratorPtr visualStyles(OdDbBaseDatabase* pDb) const = 0;
  virtual OdRxIteratorPtr layouts(OdDbBaseDatabase* pDb) const = 0;
  // Id of the visual style of that name (compared with case); null when none.
  virtual OdDbStub* findVisualStyle(OdDbBaseDatabase* pDb, const OdChar* name) const = 0;
  // The object of the handle: getObject(getObjectId(pDb, handle)).
  virtual OdRxObjectPtr openObject(OdDbBaseDatabase* pDb, const OdDbHandle& handle) const;
  // Id of an object.
  virtual OdDbStub* getId(const OdRxObject* pObject) const = 0;
  // Id of a handle in the database; null when there is none.
  virtual OdDbStub* getObjectId(OdDbBaseDatabase* pDb, const OdDbHandle& handle) const = 0;
  virtual OdDbStub* modelBlockId(OdDbBaseDatabase* pDb) const = 0;
  virtual OdDbStub* paperBlockId(OdDbBaseDatabase* pDb) const = 0;
  virtual OdDbStub* currentLayoutId(OdDbBaseDatabase* pDb) const = 0;
  virtual OdDbStub* xrefBlockId(OdDbBaseDatabase* pDb) const = 0;
  // The object of an id; null when it cannot be opened.
  virtual OdRxObjectPtr getObject(OdDbStub* pId) const = 0;
  // Read from the id's record; 0 or null for a null id.
  virtual OdDbHandle handleOfId(const OdDbStub* pId) const;
  virtual OdDbBaseDatabase* databaseOfId(const OdDbStub* pId) const;
  virtual OdDbStub* ownerOfId(const OdDbStub* pId) const;
  // The services the database was created with (base: none).
  virtual OdDbBaseHostAppServices* appServices(OdDbBaseDatabase*) const { return nullptr; }
  // The database's file name (base: empty).
  virtual OdString getFilename(OdDbBaseDatabase*) const { return OdString(); }
};

typedef OdSmartPtr<OdDbBaseDatabasePE> OdDbBaseDatabasePEPtr;

// The defaults both database implementations start from: no layer, visual
// style or layout iterators (null), findVisualStyle by walking the visual styles; every
// other operation throws OdError(eNotImplementedYet).
class OdBaseDatabasePEImpl : public OdDbBaseDatabasePE
{
 public:
  ODRX_DECLARE_MEMBERS(OdBaseDatabasePEImpl);

  OdRxIteratorPtr layers(OdDbBaseDatabase* pDb) const override;
  OdRxIteratorPtr visualStyles(OdDbBaseDatabase* pDb) const override;
  OdRxIteratorPtr layouts(OdDbBaseDatabase* pDb) const override;
  // Walks visualStyles(): the first whose OdDbBaseVisualStylePE name equals
  // the name (case-sensitive) answers getId of it. An object without that
  // extension throws OdError_NotThatKindOfClass; errors of getId pass on.
  OdDbStub* findVisualStyle(OdDbBaseDatabase* pDb, const OdChar* name) const override;
  OdDbStub* getId(const OdRxObject* pObject) const override;
  OdDbStub* getObjectId(OdDbBaseDatabase* pDb, const OdDbHandle& handle) const override;
  OdDbStub* modelBlockId(OdDbBaseDatabase* pDb) const override;
  OdDbStub* paperBlockId(OdDbBaseDatabase* pDb) const override;
  OdDbStub* currentLayoutId(OdDbBaseDatabase* pDb) const override;
  OdDbStub* xrefBlockId(OdDbBaseDatabase* pDb) const override;
  OdRxObjectPtr getObject(OdDbStub* pId) const override;
};

#endif  // OD_ODDBBASEDATABASEPE_H
