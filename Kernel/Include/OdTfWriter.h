// OdTfWriter: the interface of writes objects into a Tf storage.
#ifndef OD_ODTFWRITER_H
#define OD_ODTFWRITER_H

#include "OdSmartPtr.h"
#include "RxObject.h"

// Its operations are declared by the Tf storage library that implements it.
class OdTfWriter : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdTfWriter);
};

typedef OdSmartPtr<OdTfWriter> OdTfWriterPtr;

#endif  // OD_ODTFWRITER_H
