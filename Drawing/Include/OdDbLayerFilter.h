// OdDbLayerFilter: a filter that passes the entities on a list of layers.
#ifndef OD_ODDBLAYERFILTER_H
#define OD_ODDBLAYERFILTER_H

#include "OdDbFilter.h"

class OdDbDatabase;

// An ordered list of layer names (duplicates allowed, compared exactly),
// served by the layer index. Registered as "AcDbLayerFilter", DXF
// "LAYER_FILTER".
class OdDbLayerFilter : public OdDbFilter
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbLayerFilter);

  OdDbLayerFilter();
  ~OdDbLayerFilter() override;

  // The layer index class ("AcDbLayerIndex"); null while it is not registered.
  OdRxClass* indexClass() const override;
  // True when every name is a record of the layer table of pDb (null: the
  // filter's own database; none at all: false). Stops at the first missing
  // name; no names answers true.
  virtual bool allLayersExist(OdDbDatabase* pDb = nullptr) const;

  // Write check with undo; appends a copy, no check.
  void appendLayerName(const OdString& name);
  // Write check with undo; removes the first exactly equal name, if any.
  void removeLayerName(const OdString& name);
  // Read check first.
  int layerNameCount() const;
  // OdError_InvalidIndex for an index not below the count.
  OdString layerNameAt(int index) const;

  // DWG: the count (32-bit) and the names; reading replaces them. DXF: the
  // filter part, the marker "AcDbLayerFilter" and one group 8 per name;
  // reading appends.
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;

 protected:
  explicit OdDbLayerFilter(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbLayerFilter> OdDbLayerFilterPtr;

#endif  // OD_ODDBLAYERFILTER_H
