// OdDbSpatialIndex: the stored spatial index of a block, carried unchanged.
#ifndef OD_ODDBSPATIALINDEX_H
#define OD_ODDBSPATIALINDEX_H

#include "OdDbIndex.h"

// Holds what a drawing stores for a spatial index (six reals, opaque index
// bytes, the indexed entities and, from DWG files, the record's trailing
// bits) and builds no search structure. Read from a DWG file or from DXF it
// leaves its owner dictionary and erases itself; in-memory filers keep it.
// Registered as "AcDbSpatialIndex", DXF "SPATIAL_INDEX".
class OdDbSpatialIndex : public OdDbIndex
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbSpatialIndex);

  OdDbSpatialIndex();
  ~OdDbSpatialIndex() override;

  // Always null.
  OdDbFilteredBlockIteratorPtr newIterator(const OdDbFilter* pFilter) const override;
  // Nothing is built.
  void rebuildAll(OdDbIndexUpdateRecord* pUpdateRecord) override;
  void rebuildChanged(OdDbBlockChangeIterator* pChangeIterator) override;

  // Reading from a DWG file answers eObjectWasErased (the index dropped itself);
  // a file filer that is not a DWG stream throws OdError_NotThatKindOfClass.
  // The DXF reader answers eBadDxfSequence for a foreign group in the binary
  // part (the index then stays).
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;

 protected:
  explicit OdDbSpatialIndex(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbSpatialIndex> OdDbSpatialIndexPtr;

#endif  // OD_ODDBSPATIALINDEX_H
