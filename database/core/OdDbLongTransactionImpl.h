// OdDbLongTransactionImpl: the implementation record of long transactions.
#ifndef OD_ODDBLONGTRANSACTIONIMPL_H
#define OD_ODDBLONGTRANSACTIONIMPL_H

#include <map>

#include "OdDbIdMapping.h"
#include "OdDbObjectImpl.h"

class OdDbEntity;
class OdDbLongTransaction;

// Shows (0) or hides (1) an entity for the long transactions; entities keep
// no visibility yet.
void oddbSetEntityVisibility(OdDbEntity* pEntity, int visibility);

// The fields after the object part: type, blocks, edited reference and its
// saved layer, the work set (id order), the check-out's id mapping and the
// saved current layer. The mapping is held counted: it keeps the database it
// was made for alive as long as the transaction needs it.
class OdDbLongTransactionImpl : public OdDbObjectImpl
{
 public:
  typedef std::map<OdDbObjectId, OdUInt8> WorkSet;

  static OdDbLongTransactionImpl* getImpl(const OdDbLongTransaction* pObject);

  OdInt32 m_type = 0;
  OdDbObjectId m_originBlock;
  OdDbObjectId m_destinationBlock;
  OdDbObjectId m_editedReference;
  OdDbObjectId m_savedLayer;
  WorkSet m_workSet;
  OdDbIdMappingPtr m_pIdMap;
  OdDbObjectId m_savedCurrentLayer;
};

#endif  // OD_ODDBLONGTRANSACTIONIMPL_H
