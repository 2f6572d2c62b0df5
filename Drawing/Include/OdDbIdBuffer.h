// OdDbIdBuffer: a persistent, ordered list of object ids and its iterator.
#ifndef OD_ODDBIDBUFFER_H
#define OD_ODDBIDBUFFER_H

#include "OdDbObject.h"

class OdDbIdBufferIterator;
typedef OdSmartPtr<OdDbIdBufferIterator> OdDbIdBufferIteratorPtr;

// Ids (duplicates allowed) kept as soft pointers in pages of 128, so that
// appending never moves ids and no buffer needs a large contiguous block.
// Registered as "AcDbIdBuffer", DXF "IDBUFFER". Setters pass the write check
// with undo; a page that cannot be allocated throws OdError eOutOfMemory.
class OdDbIdBuffer : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbIdBuffer);

  OdDbIdBuffer();
  ~OdDbIdBuffer() override;

  void appendId(const OdDbObjectId& id);
  // Frees every page; the count and the kept byte become 0.
  void clear();
  // Read check first.
  OdUInt32 idCount() const;
  // A new iterator on the first id; read check first.
  OdDbIdBufferIteratorPtr newIterator();

  // DWG: a kept byte, the count and the ids (a file filer gets the ids that
  // are not erased and reads back the non-null ones). DXF: the subclass
  // marker and one group 330 per id.
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;

 protected:
  explicit OdDbIdBuffer(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbIdBuffer> OdDbIdBufferPtr;

#endif  // OD_ODDBIDBUFFER_H
