// A guarded walk over the vertex sequence of a polyline or mesh: it stops at the first repeated id and after as many steps as the drawing has objects.
#ifndef OD_DBMESHVERTEXWALK_H
#define OD_DBMESHVERTEXWALK_H

#include <unordered_set>

#include "OdDbEntity.h"
#include "OdDbObjectIterator.h"
#include "OdRxClass.h"

class OdDbDatabase;

// The object as a T, or null when it is none (or null, or the class is not
// registered).
template <class T>
T* oddbMeshObjectAs(const OdRxObject* pObject)
{
  OdRxClass* pClass = T::classDesc();
  if (!pObject || !pClass || !pObject->getRxClass() || !pObject->getRxClass()->isDerivedFrom(pClass)) return nullptr;
  return static_cast<T*>(const_cast<OdRxObject*>(pObject));
}

// Wraps an iterator handed out by a sequence. A sequence read from a file may
// list one id twice, or (through a damaged list) run on; the walk ends at
// the first id met before and after at most as many steps as the drawing has
// ids (no limit for a polyline outside a drawing, whose list is in memory
// and holds no ids).
class OdMeshVertexWalk
{
 public:
  OdMeshVertexWalk(OdDbObjectIteratorPtr pIter, const OdDbDatabase* pDb);

  bool done() const { return m_done; }
  // Null for the list of a polyline outside a drawing, which holds the
  // entities themselves.
  OdDbObjectId objectId() const { return m_resident ? m_pIter->objectId() : OdDbObjectId(); }
  OdDbEntityPtr entity(OdDbOpenMode mode = kOpenForRead, bool openErased = false)
  {
    return m_pIter->entity(mode, openErased);
  }
  // Steps in the iterator's direction (forward by default), erased entities
  // skipped.
  void step(bool forward = true);

 private:
  void check();

  OdDbObjectIteratorPtr m_pIter;
  std::unordered_set<OdDbStub*> m_seen;
  long long m_steps = 0;
  long long m_maxSteps;
  bool m_resident;
  bool m_done = false;
};

#endif  // OD_DBMESHVERTEXWALK_H
