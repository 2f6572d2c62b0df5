// OdDbFastExtentsBatch: one drawing context and extents calculator shared by the entities of a block's extents.
#ifndef OD_DBFASTEXTENTSBATCH_H
#define OD_DBFASTEXTENTSBATCH_H

#include <memory>

class OdDbDatabase;

// The extents of many entities of one database asked for in a row, as when a
// block adds up the boxes of its entities. While one lives on a thread,
// oddbFastGeomExtents of an entity of that database draws into one drawing
// context and one calculator made for them all, instead of making and binding
// new ones per entity; the answers are the same. An extents request made from
// inside a drawing (a nested one), one for another database and one on
// another thread get contexts of their own as before. A batch made while one
// for the same database is alive on the thread leaves that one in charge.
class OdDbFastExtentsBatch
{
 public:
  explicit OdDbFastExtentsBatch(OdDbDatabase* pDb);
  ~OdDbFastExtentsBatch();
  OdDbFastExtentsBatch(const OdDbFastExtentsBatch&) = delete;
  OdDbFastExtentsBatch& operator=(const OdDbFastExtentsBatch&) = delete;

  class Contexts;

 private:
  std::unique_ptr<Contexts> m_pContexts;
  Contexts* m_pPrevious = nullptr;
};

#endif  // OD_DBFASTEXTENTSBATCH_H
