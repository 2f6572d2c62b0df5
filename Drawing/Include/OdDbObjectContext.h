// OdDbObjectContext: a context of annotative data (an annotation scale and the like).
#ifndef OD_ODDBOBJECTCONTEXT_H
#define OD_ODDBOBJECTCONTEXT_H

#include "OdResult.h"
#include "OdSmartPtr.h"
#include "OdString.h"
#include "RxObject.h"

// One of the states in which annotative objects can be shown. Contexts of one
// kind form a named collection (OdDbObjectContextCollection); two contexts
// match when their unique identifiers are equal.
class OdDbObjectContext : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbObjectContext);

  // The name users see, for example "1:50".
  virtual OdString getName() const = 0;
  virtual OdResult setName(const OdString& name) = 0;
  // The 64-bit identifier of the context (for an annotation scale the id of
  // its scale object, 0 when it has none).
  virtual OdUInt64 uniqueIdentifier() const = 0;
  // The collection the context belongs to ("ACDB_ANNOTATIONSCALES" for
  // annotation scales).
  virtual OdString collectionName() const = 0;
};

typedef OdSmartPtr<OdDbObjectContext> OdDbObjectContextPtr;

#endif  // OD_ODDBOBJECTCONTEXT_H
