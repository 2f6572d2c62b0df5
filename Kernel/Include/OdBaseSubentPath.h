// OdBaseSubentPath: the database-neutral path to a subentity, as selection interfaces pass it.
#ifndef OD_ODBASESUBENTPATH_H
#define OD_ODBASESUBENTPATH_H

#include "OdArray.h"

class OdDbStub;

// Object-id records from the outermost container down to the entity that owns
// the subentity, then the subentity's type and index. The database layers turn
// it into their own typed paths.
struct OdBaseSubentPath
{
  OdArray<OdDbStub*, OdMemoryAllocator<OdDbStub*> > m_objectIds;
  OdInt32 m_subentType = 0;   // 0: no subentity
  OdInt64 m_subentIndex = 0;  // the graphics-system marker
};

#endif  // OD_ODBASESUBENTPATH_H
