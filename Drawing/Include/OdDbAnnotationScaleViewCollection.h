// OdDbAnnotationScaleViewCollection: the annotation scales of a database's views by name.
#ifndef OD_ODDBANNOTATIONSCALEVIEWCOLLECTION_H
#define OD_ODDBANNOTATIONSCALEVIEWCOLLECTION_H

#include "OdDbObjectContextCollection.h"
#include "OdDbObjectId.h"

class OdDbAnnotationScaleCollectionImpl;
class OdDbDatabase;

// The collection "ACDB_ANNOTATIONSCALE_VIEW_COLLECTION": the same scales as
// OdDbAnnotationScaleView contexts, with the operations and results of
// OdDbAnnotationScaleCollection. Its current context follows the name of the
// database's current annotation scale.
class OdDbAnnotationScaleViewCollection : public OdDbObjectContextCollection
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbAnnotationScaleViewCollection);

  OdDbAnnotationScaleViewCollection();
  ~OdDbAnnotationScaleViewCollection() override;

  OdString name() const override;
  OdDbObjectContextPtr currentContext(const OdDbObject* pRequestingObject) const override;
  OdResult setCurrentContext(const OdDbObjectContext* pContext) override;
  // Accepts OdDbAnnotationScaleView contexts only (eInvalidInput otherwise).
  OdResult addContext(const OdDbObjectContext* pContext) override;
  OdResult removeContext(const OdString& contextName) override;
  OdResult lockContext(const OdDbObjectContext* pContext) override;
  OdResult unlockContext() override;
  bool locked() const override;
  OdDbObjectContextPtr getContext(const OdString& contextName) const override;
  bool hasContext(const OdString& contextName) const override;
  OdDbObjectContextCollectionIteratorPtr newIterator() const override;

  // Registers the SCALE object of the id (OdError_NotThatKindOfClass for
  // another object).
  void addScaleById(const OdDbObjectId& scaleId);

  OdDbAnnotationScaleCollectionImpl* impl() const { return m_pImpl; }

 private:
  OdDbAnnotationScaleCollectionImpl* m_pImpl;
};

typedef OdSmartPtr<OdDbAnnotationScaleViewCollection> OdDbAnnotationScaleViewCollectionPtr;

// A new view collection of the database (OdError eNotInitializedYet when the
// class is not registered).
OdDbAnnotationScaleViewCollectionPtr oddbCreateAnnotationScaleViewCollection(OdDbDatabase* pDb);

#endif  // OD_ODDBANNOTATIONSCALEVIEWCOLLECTION_H
