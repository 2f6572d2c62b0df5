// OdDbAnnotationScaleCollection: the annotation scales of a database by name.
#ifndef OD_ODDBANNOTATIONSCALECOLLECTION_H
#define OD_ODDBANNOTATIONSCALECOLLECTION_H

#include "OdDbObjectContextCollection.h"
#include "OdDbObjectId.h"

class OdDbAnnotationScale;
class OdDbAnnotationScaleCollectionImpl;
class OdDbDatabase;

// The collection "ACDB_ANNOTATIONSCALES" of a database's object context
// manager, filled from the scale list "ACAD_SCALELIST". Registering a context
// under a new name also adds a SCALE object to the scale list.
class OdDbAnnotationScaleCollection : public OdDbObjectContextCollection
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbAnnotationScaleCollection);

  OdDbAnnotationScaleCollection();
  ~OdDbAnnotationScaleCollection() override;

  OdString name() const override;
  OdDbObjectContextPtr currentContext(const OdDbObject* pRequestingObject) const override;
  // eInvalidInput for null or an empty name, eKeyNotFound for a name that is
  // not registered; the registered context of that name becomes current.
  OdResult setCurrentContext(const OdDbObjectContext* pContext) override;
  // eInvalidInput for null, a context of the wrong class or an empty name;
  // eOk (nothing changes) when the name is registered already.
  OdResult addContext(const OdDbObjectContext* pContext) override;
  // eKeyNotFound for a name that is not registered. A tied context's SCALE
  // object is erased, which takes the name out of both collections.
  OdResult removeContext(const OdString& contextName) override;
  // Locking is not implemented: eNotImplementedYet, and locked() is true.
  OdResult lockContext(const OdDbObjectContext* pContext) override;
  OdResult unlockContext() override;
  bool locked() const override;
  OdDbObjectContextPtr getContext(const OdString& contextName) const override;
  bool hasContext(const OdString& contextName) const override;
  OdDbObjectContextCollectionIteratorPtr newIterator() const override;

  // Clears the unit-scale flag of every scale of the list, then registers
  // the context as the unit scale. eInvalidInput for null.
  OdResult addUnitScaleContext(OdDbAnnotationScale* pContext);
  // eInvalidInput for an empty name, eDuplicateKey for a registered new name,
  // eKeyNotFound for an unregistered old name, eNullObjectId for a context
  // without SCALE object.
  OdResult renameContext(const OdString& oldName, const OdString& newName);
  // Registers the SCALE object of the id (OdError_NotThatKindOfClass for
  // another object).
  void addScaleById(const OdDbObjectId& scaleId);

  OdDbAnnotationScaleCollectionImpl* impl() const { return m_pImpl; }

 private:
  OdDbAnnotationScaleCollectionImpl* m_pImpl;
};

typedef OdSmartPtr<OdDbAnnotationScaleCollection> OdDbAnnotationScaleCollectionPtr;

// A new collection of the database (OdError eNotInitializedYet when the class
// is not registered).
OdDbAnnotationScaleCollectionPtr oddbCreateAnnotationScaleCollection(OdDbDatabase* pDb);

#endif  // OD_ODDBANNOTATIONSCALECOLLECTION_H
