// OdDbIndexUpdateRecord: the block and the ids an index update works on.
#ifndef OD_ODDBINDEXUPDATERECORD_H
#define OD_ODDBINDEXUPDATERECORD_H

#include "OdDbObjectId.h"

// The per-id flags byte and 32-bit data value live in the ids' stubs (the low
// byte of the flag word; the index-data extension value). Every operation on
// an id acts only when its stub is marked as tracked by an index
// (OdDbStub::kIndexTracked) and answers whether it did.
class OdDbIndexUpdateRecord
{
 public:
  OdDbObjectId blockId() const { return m_blockId; }
  void setBlockId(const OdDbObjectId& blockId) { m_blockId = blockId; }

  bool setIdFlags(const OdDbObjectId& id, OdUInt8 flags);
  bool setIdData(const OdDbObjectId& id, OdUInt32 data);
  bool getIdData(const OdDbObjectId& id, OdUInt32& data) const;
  bool getIdFlags(const OdDbObjectId& id, OdUInt8& flags) const;
  bool getIdInfo(const OdDbObjectId& id, OdUInt8& flags, OdUInt32& data) const;
  // Appends an id whose stub is not tracked yet (it does not mark it).
  bool addId(const OdDbObjectId& id);

  const OdDbObjectIdArray& ids() const { return m_ids; }

 private:
  OdDbObjectIdArray m_ids;
  OdDbObjectId m_blockId;
};

#endif  // OD_ODDBINDEXUPDATERECORD_H
