// OdDbFilter: the abstract base of the persistent filters of block references.
#ifndef OD_ODDBFILTER_H
#define OD_ODDBFILTER_H

#include "OdDbObject.h"

class OdDbFilterImpl;

// A filter restricts which entities of a block are visited and names the kind
// of index (an OdDbIndex class) that serves it with a filtered iterator.
// Filters live in the "ACAD_FILTER" dictionary of a block reference's
// extension dictionary. Registered as "AcDbFilter" without creation function.
class OdDbFilter : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbFilter);

  ~OdDbFilter() override;

  // The class of the index that serves this filter.
  virtual OdRxClass* indexClass() const = 0;
  // The same question under its other name.
  OdRxClass* queryIndexClass() const { return indexClass(); }

  // DXF: the object part, then the subclass marker "AcDbFilter". Reading
  // passes over every group of that subclass. Nothing of its own in DWG.
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;

 protected:
  // A filter with its own, separately allocated implementation record.
  OdDbFilter();
  explicit OdDbFilter(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbFilter> OdDbFilterPtr;

// Management of the filters of a block reference (any database object until
// block references exist), kept in the hard-owning dictionary "ACAD_FILTER"
// of its extension dictionary: an object of exactly the spatial filter class
// under "SPATIAL" (replacing what was there), any other under "*A".
// Entries of the wrong class throw OdError_NotThatKindOfClass.
void oddbAddBlockFilter(OdDbObject* pReference, OdDbFilter* pFilter);
void oddbRemoveBlockFilter(OdDbObject* pReference, const OdRxClass* pFilterClass);
OdDbFilterPtr oddbGetBlockFilter(OdDbObject* pReference, const OdRxClass* pFilterClass,
                                 int openMode);
OdDbFilterPtr oddbGetBlockFilterAt(OdDbObject* pReference, int n, int openMode);
int oddbBlockFilterCount(const OdDbObject* pReference);

#endif  // OD_ODDBFILTER_H
