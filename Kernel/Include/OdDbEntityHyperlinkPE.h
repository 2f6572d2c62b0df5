// OdDbEntityHyperlinkPE: the protocol extension that reads and writes the hyperlinks of an entity.
#ifndef OD_ODDBENTITYHYPERLINKPE_H
#define OD_ODDBENTITYHYPERLINKPE_H

#include "OdArray.h"
#include "OdDbHyperlinkCollection.h"

class OdDbStub;

// Registered as "OdDbEntityHyperlinkPE" by the root services; the drawing and
// DGN modules attach their implementations to their entity classes. A path is
// an array of object ids, outermost first.
class OdDbEntityHyperlinkPE : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbEntityHyperlinkPE);

  // A new collection with the object's hyperlinks; oneOnly stops after the
  // first one. option is passed on to the implementation.
  virtual OdDbHyperlinkCollectionPtr getHyperlinkCollection(const OdRxObject* pObject, bool oneOnly,
                                                            bool option) = 0;
  // A new collection with the hyperlinks of every object of the path.
  virtual OdDbHyperlinkCollectionPtr getHyperlinkCollectionOfPath(const OdArray<OdDbStub*>& idPath,
                                                                  bool oneOnly, bool option) = 0;
  // Stores the collection's hyperlinks in the object.
  virtual void setHyperlinkCollection(const OdRxObject* pObject,
                                      OdDbHyperlinkCollection* pCollection) = 0;
  virtual unsigned int getHyperlinkCount(const OdRxObject* pObject, bool option) = 0;
  // The sum of the counts of the path's objects.
  virtual unsigned int getHyperlinkCountOfPath(const OdArray<OdDbStub*>& idPath, bool option) = 0;
  virtual bool hasHyperlink(const OdRxObject* pObject, bool option) = 0;
  virtual bool hasHyperlinkOfPath(const OdArray<OdDbStub*>& idPath, bool option) = 0;
};

typedef OdSmartPtr<OdDbEntityHyperlinkPE> OdDbEntityHyperlinkPEPtr;

#endif  // OD_ODDBENTITYHYPERLINKPE_H
