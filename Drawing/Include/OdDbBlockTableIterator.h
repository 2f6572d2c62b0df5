// OdDbBlockTableIterator: a walk over the block table that meets the two spaces first.
#ifndef OD_ODDBBLOCKTABLEITERATOR_H
#define OD_ODDBBLOCKTABLEITERATOR_H

#include "OdDbSymbolTableIterator.h"

// Forward: model space, paper space, then the item array; backward the
// reverse, done after model space. The two fixed records are never skipped.
class OdDbBlockTableIterator : public OdDbSymbolTableIterator
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbBlockTableIterator);

  ~OdDbBlockTableIterator() override;

 protected:
  // A bare iterator owns a state at model space over no table.
  OdDbBlockTableIterator();
  OdDbBlockTableIterator(OdDbSymbolTableIteratorImpl* pImpl, bool bOwned);
};

typedef OdSmartPtr<OdDbBlockTableIterator> OdDbBlockTableIteratorPtr;

#endif  // OD_ODDBBLOCKTABLEITERATOR_H
