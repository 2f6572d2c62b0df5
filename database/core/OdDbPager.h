// The pager of a database: its list of pageable objects, paging out and in, and the page resolver.
#ifndef OD_ODDBPAGER_H
#define OD_ODDBPAGER_H

#include "OdDbObject.h"
#include "OdDbPageController.h"
#include "OdDbStub.h"
#include "OdMutex.h"
#include "RxObjectImpl.h"

class OdDbDatabase;

// The page entry of an id record on the pager's list (its item of
// OdDbStub::kHasPagerData).
struct OdDbPageEntry
{
  OdDbStub* older = nullptr;
  OdDbStub* newer = nullptr;
  OdUInt32 value = 0;
};

// One per database that pages. The list is circular through the records'
// page entries; the anchor's older link names the newest record, its newer
// link the oldest. Every operation holds the pager's recursive mutex.
class OdDbPager
{
 public:
  OdDbPager(OdDbPageController* pController, OdDbDatabase* pDb);
  ~OdDbPager();
  OdDbPager(const OdDbPager&) = delete;
  OdDbPager& operator=(const OdDbPager&) = delete;

  // Makes the record the newest, creating its page entry when it has none.
  void moveToFront(OdDbStub* pStub);
  // Takes the record off the list and frees its entry.
  void unlink(OdDbStub* pStub);
  // Frees every entry, the anchor's first, from the oldest record on.
  void destroyList();

  // Writes the closed object into a page the controller keeps, puts a
  // resolver in its place and takes it off the list. eInvalidOpenState for
  // an open object; a non-zero answer of the controller's beforePageObject
  // is returned as it is; eNotApplicable when paging is not allowed or the
  // controller did not take the page.
  OdResult pageObjectOut(const OdDbObjectId& id);
  // Reads the page back and puts the object in the record; eInvalidInput
  // when the controller has no stream for the key. The object comes back
  // with one reference for the caller.
  OdDbObjectPtr pageObjectIn(OdDbStub* pStub, OdUInt64 key);

  int pagingType() const { return m_pagingType; }
  OdDbStub* anchor() { return &m_anchor; }

 private:
  int m_pagingType;
  OdDbPageControllerPtr m_pController;
  OdDbDatabase* m_pDb;
  OdDbStub m_anchor;
  OdMutex m_mutex;
};

// Stands in a paged-out record's object place and pages the object in when
// it is asked for any class derived from OdDbObject.
class OdObjPageResolver : public OdRxObjectImpl<OdRxObject>
{
 public:
  OdObjPageResolver(OdDbPager* pPager, OdDbStub* pStub, OdUInt64 key)
      : m_pPager(pPager), m_pStub(pStub), m_key(key)
  {
  }
  OdRxObject* queryInterface(const OdRxClass* pClass) const override;
  OdUInt64 key() const { return m_key; }

 private:
  OdDbPager* m_pPager;
  OdDbStub* m_pStub;
  OdUInt64 m_key;
};

#endif  // OD_ODDBPAGER_H
