// OdDbAnnotativeObjectPEImpl: the annotative extension's common part over the "AcadAnnotative" extended data.
#ifndef OD_ODDBANNOTATIVEOBJECTPEIMPL_H
#define OD_ODDBANNOTATIVEOBJECTPEIMPL_H

#include "OdDbAnnotativeObjectPE.h"

// The default implementation, for annotative entities: their scale-dependent
// data live in their context data manager under "ACDB_ANNOTATIONSCALES".
class OdDbAnnotativeObjectPEImpl : public OdDbAnnotativeObjectPE
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbAnnotativeObjectPEImpl);

  // From the extended data (oddbIsAnnotativeByXData).
  bool isAnnotative(const OdDbObject* pObject) const override;
  // Write check, then eNotApplicable for a block reference, eNoDatabase
  // outside a database, eNotImplementedYet without a context data manager.
  // Otherwise the extended data take the state; on, an object without
  // annotation-scale data gets the current scale as a context and the
  // database's count of annotative objects goes up; off, the object takes its
  // properties back from the current scale's data, loses its annotation-scale
  // data and the count goes down.
  OdResult setAnnotative(OdDbObject* pObject, bool annotative) override;
  // state false, eNotImplementedYet.
  OdResult queryState(const OdDbObject* pObject, bool& state) const override;
};

// Writes the annotative flag into the object's "AcadAnnotative" extended
// data: 1000 "AnnotativeData", 1002 "{", 1070 1, 1070 flag, an optional
// 1070 extra flag, 1002 "}". Each item that is not as expected is made anew
// and replaces what followed it. The application name is registered when
// the object is in a database.
void oddbSetAnnotativeXData(OdDbObject* pObject, bool annotative);
// Whether the fourth item after the application name of "AcadAnnotative"
// (else of "AcadAnnotativeDecomposition") is 1070 1; false for missing or
// short data.
bool oddbIsAnnotativeByXData(const OdDbObject* pObject);

#endif  // OD_ODDBANNOTATIVEOBJECTPEIMPL_H
