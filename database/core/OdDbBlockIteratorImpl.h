// OdDbBlockIteratorImpl: the plain block iterator over a block's entities.
#ifndef OD_ODDBBLOCKITERATORIMPL_H
#define OD_ODDBBLOCKITERATORIMPL_H

#include "OdDbBlockIterator.h"
#include "OdDbObject.h"
#include "OdDbObjectIterator.h"

// Holds a reference on the block for its whole life; the ids it answers are
// not opened. Cannot seek. Made counted (OdRxObjectImpl) by createObject.
class OdDbBlockIteratorImpl : public OdDbBlockIterator
{
 public:
  static OdDbBlockIteratorPtr createObject(OdDbObject* pBlock);
  ~OdDbBlockIteratorImpl() override;

  // A fresh entity iterator over the block from the beginning, erased
  // entities skipped, unsorted.
  void start() override;
  OdDbObjectId next() override;
  OdDbObjectId id() const override;
  bool seek(const OdDbObjectId& id) override;

 protected:
  OdDbBlockIteratorImpl() = default;

 private:
  OdDbObjectPtr m_pBlock;
  OdDbObjectIteratorPtr m_pEntities;
};

#endif  // OD_ODDBBLOCKITERATORIMPL_H
