// OdObjectWithImpl<X, XImpl>: a database object and its implementation record in one block.
#ifndef OD_ODOBJECTWITHIMPL_H
#define OD_ODOBJECTWITHIMPL_H

#include "OdDbObjectImpl.h"

// What the pseudo-constructors of built-in classes create. The public part is
// built first and handed no record; the record, a member, is built next and
// the public part's record pointer is then set to its OdDbObjectImpl part (set
// only once the record exists, since for some classes that part is not at the
// record's start). Destruction clears the pointer, so that OdDbObject frees
// nothing, and lets the member go before the public part.
template <class X, class XImpl>
class OdObjectWithImpl : public X
{
public:
  OdObjectWithImpl() : X(nullptr) { this->m_pImpl = static_cast<OdDbObjectImpl*>(&m_implObject); }
  ~OdObjectWithImpl() override { this->m_pImpl = nullptr; }

  OdObjectWithImpl(const OdObjectWithImpl&) = delete;
  OdObjectWithImpl& operator=(const OdObjectWithImpl&) = delete;

  XImpl m_implObject;
};

#endif  // OD_ODOBJECTWITHIMPL_H
