// OdDbLayerTable: the table of layers.
#ifndef OD_ODDBLAYERTABLE_H
#define OD_ODDBLAYERTABLE_H

#include "OdDbSymbolTable.h"

// Holds layer records ("LAYER"); in a sound table layer "0" is the first
// record, which the audit makes sure of.
class OdDbLayerTable : public OdDbSymbolTable
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbLayerTable);

  OdDbLayerTable();
  ~OdDbLayerTable() override;

  // Sets the in-use state of every live layer after the first: in use unless
  // nothing references it. The records change while open for read, without
  // undo. OdError_NotThatKindOfClass for a record that is no layer.
  void computeUsage();

 protected:
  explicit OdDbLayerTable(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbLayerTable> OdDbLayerTablePtr;

#endif  // OD_ODDBLAYERTABLE_H
