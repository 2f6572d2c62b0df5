// OdDbPageController: the host's store of object pages for a database that pages objects out.
#ifndef OD_ODDBPAGECONTROLLER_H
#define OD_ODDBPAGECONTROLLER_H

#include "OdResult.h"
#include "OdStreamBuf.h"
#include "RxObject.h"

class OdDbDatabase;
class OdDbObjectId;

// Supplied by a host through its services; this program supplies none, so
// nothing is paged here. Keys are chosen by the controller.
class OdDbPageController : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbPageController);

  enum PagingType
  {
    // Objects that can be read again from the database's file may be unloaded.
    kUnload = 1,
    // Objects may be written to pages and dropped from memory.
    kPage = 2
  };

  ~OdDbPageController() override;

  // Bits of PagingType.
  virtual int pagingType() const = 0;
  // The stream stored under the key; null when there is none.
  virtual OdStreamBufPtr read(OdUInt64 key) = 0;
  // Stores the stream's contents, sets the key and answers true when taken.
  virtual bool write(OdUInt64& key, OdStreamBuf* pStream) = 0;
  virtual void setDatabase(OdDbDatabase* pDb) = 0;
  virtual OdDbDatabase* database() = 0;
  // Any answer but eOk keeps the object in memory; the base answers eOk.
  virtual OdResult beforePageObject(const OdDbObjectId& objectId);

 protected:
  OdDbPageController() = default;
};

typedef OdSmartPtr<OdDbPageController> OdDbPageControllerPtr;

#endif  // OD_ODDBPAGECONTROLLER_H
