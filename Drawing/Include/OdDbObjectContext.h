// OdDbObjectContext: a context of annotative data (an annotation scale and the like).
#ifndef OD_ODDBOBJECTCONTEXT_H
#define OD_ODDBOBJECTCONTEXT_H

#include "OdString.h"
#include "RxObject.h"

// What the context data manager asks of a context. The annotation scales and
// the other contexts with their collections derive from it; until they exist
// this is the whole class.
class OdDbObjectContext : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbObjectContext);

  // The collection the context belongs to ("ACDB_ANNOTATIONSCALES" for
  // annotation scales).
  virtual OdString collectionName() const = 0;
  // The 64-bit identifier of the context (for an annotation scale the id of
  // its scale object).
  virtual OdUInt64 uniqueIdentifier() const = 0;
};

typedef OdSmartPtr<OdDbObjectContext> OdDbObjectContextPtr;

#endif  // OD_ODDBOBJECTCONTEXT_H
