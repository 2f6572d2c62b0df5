// OdDbXDataStore: the extended data record of one object, its application blocks one after the
// other.
#ifndef OD_ODDBXDATASTORE_H
#define OD_ODDBXDATASTORE_H

#include "OdBinaryData.h"
#include "OdDbObjectId.h"
#include "OdString.h"
#include "OdXDataIterator.h"

class OdDbDatabase;
class OdDbXDataStore;

// A view of one block: its application (an id, or a name when the store keeps
// names), its item bytes' offset in the store and their size.
struct OdDbXDataBlock
{
  OdDbObjectId appId;
  OdString appName;
  OdDbXDataStore* pStore = nullptr;
  OdUInt32 itemsOffset = 0;
  OdUInt32 size = 0;
  // Bytes to copy by setBlock; null leaves the room for the caller.
  const OdUInt8* pBytes = nullptr;

  // The name, or the record name of the id.
  OdString applicationName() const;
  // The id, or the id of the name in the database.
  OdDbObjectId applicationId(OdDbDatabase* pDb) const;
  // An iterator over the block's items in the store's form; bLayerAsHandle
  // leaves layer items as handles.
  OdXDataIteratorPtr newIterator(bool bLayerAsHandle) const;
};

// Blocks by id: 8 bytes of the id in memory, a 16-bit size, the items. Blocks
// by name: a 16-bit length, the name (code page 46), a 16-bit size, the items.
// Sizes in the machine's byte order. All applications of one store are kept
// the same way, chosen when the first block enters an empty store.
class OdDbXDataStore
{
 public:
  // Makes an iterator of the given form over a window of an array.
  static OdXDataIteratorPtr newIterator(OdBinaryData* pData, OdUInt32 pos, OdUInt32 end, bool bR15,
                                        bool bLayerAsHandle);

  // Reads the block at offset into the view and moves offset past it; false
  // at the end of the data (or at a block that does not fit in it).
  bool nextBlock(OdUInt32& offset, OdDbXDataBlock& block);
  // The offset of the first block of that application (letter case ignored),
  // or the data's length.
  OdUInt32 findApplication(const OdString& name);
  // Puts the block at offset, replacing the block there or adding at the end;
  // size 0 removes the block at offset. Answers the offset of the items.
  // OdError eInvalidRegApp when the application cannot be named the store's
  // way; OdError eXDataSizeExceeded for more than 65535 bytes.
  OdUInt32 setBlock(OdUInt32 offset, const OdDbXDataBlock& block, OdDbDatabase* pDb);
  // The block at offset gets size bytes of items (0 removes it).
  void resizeBlock(OdUInt32 offset, OdUInt32 size);
  // Converts every item into the R15 (narrow string) or R21 (wide string)
  // form; nothing when the store has it already.
  void convertForm(bool bToR15, OdDbDatabase* pDb);

  void clear()
  {
    m_data.clear();
    m_bById = false;
  }

  OdBinaryData m_data;
  bool m_bById = false;
  bool m_bR15 = false;

 private:
  // Bytes of the header of the block at offset (up to its size field), or 0
  // when it does not fit.
  OdUInt32 headerSize(OdUInt32 offset) const;
};

#endif  // OD_ODDBXDATASTORE_H
