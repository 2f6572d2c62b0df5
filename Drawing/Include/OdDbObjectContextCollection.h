// OdDbObjectContextCollection: the named collection of one kind of contexts.
#ifndef OD_ODDBOBJECTCONTEXTCOLLECTION_H
#define OD_ODDBOBJECTCONTEXTCOLLECTION_H

#include "OdDbObjectContext.h"
#include "OdDbObjectContextCollectionIterator.h"

class OdDbObject;

// The contexts of one kind by name, with a current context. The annotation
// scales implement it (OdDbAnnotationScaleCollection).
class OdDbObjectContextCollection : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbObjectContextCollection);

  virtual OdString name() const = 0;
  // The current context; may fill it on demand from the database of the
  // requesting object (which may be null). Null when there is none.
  virtual OdDbObjectContextPtr currentContext(const OdDbObject* pRequestingObject) const = 0;
  virtual OdResult setCurrentContext(const OdDbObjectContext* pContext) = 0;
  virtual OdResult addContext(const OdDbObjectContext* pContext) = 0;
  virtual OdResult removeContext(const OdString& contextName) = 0;
  virtual OdResult lockContext(const OdDbObjectContext* pContext) = 0;
  virtual OdResult unlockContext() = 0;
  virtual bool locked() const = 0;
  // Null when no context has that name.
  virtual OdDbObjectContextPtr getContext(const OdString& contextName) const = 0;
  virtual bool hasContext(const OdString& contextName) const = 0;
  // Placed on the first context.
  virtual OdDbObjectContextCollectionIteratorPtr newIterator() const = 0;
};

typedef OdSmartPtr<OdDbObjectContextCollection> OdDbObjectContextCollectionPtr;

#endif  // OD_ODDBOBJECTCONTEXTCOLLECTION_H
