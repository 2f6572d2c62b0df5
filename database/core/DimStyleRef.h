// DimStyleRef<T>: the dimension style reference of a dimension, tolerance or leader implementation base.
#ifndef OD_DIMSTYLEREF_H
#define OD_DIMSTYLEREF_H

#include "OdDbObjectId.h"

class OdAuditInfo;
class OdDbObjectImpl;

// Checks that an implementation's dimension style reference opens as a
// dimension style record, reports it and repoints it to the database's first
// dimension style when fixing, then audits the dimension-variable overrides
// of its "ACAD" extended data. Dimension style records are not part of this
// library yet, so there is nothing to check against and this does nothing.
void oddbAuditDimStyleReference(OdDbObjectImpl* pImpl, OdDbObjectId& dimStyleId, OdAuditInfo* pAuditInfo);

// Adds the dimension style id after the members of T; it owns nothing.
template <class T>
class DimStyleRef : public T
{
 public:
  // T's audit, then the check of the dimension style reference.
  void audit(OdAuditInfo* pAuditInfo) override
  {
    T::audit(pAuditInfo);
    oddbAuditDimStyleReference(this, m_dimStyleId, pAuditInfo);
  }

  OdDbObjectId m_dimStyleId;
};

#endif  // OD_DIMSTYLEREF_H
