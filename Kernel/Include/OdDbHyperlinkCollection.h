// OdDbHyperlinkCollection: an ordered list of hyperlinks.
#ifndef OD_ODDBHYPERLINKCOLLECTION_H
#define OD_ODDBHYPERLINKCOLLECTION_H

#include "OdSmartPtr.h"
#include "OdString.h"
#include "RxObject.h"

class OdDbHyperlink;

// Registered as "OdDbHyperlinkCollection" by the drawing database module,
// which also implements it. Indexes count from 0.
class OdDbHyperlinkCollection : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbHyperlinkCollection);

  // A new first, last, or index-th hyperlink; addAt does nothing for an index
  // above the count.
  virtual void addHead(const OdString& name, const OdString& description,
                       const OdString& subLocation = OdString()) = 0;
  virtual void addTail(const OdString& name, const OdString& description,
                       const OdString& subLocation = OdString()) = 0;
  virtual void addAt(int index, const OdString& name, const OdString& description,
                     const OdString& subLocation = OdString()) = 0;
  virtual void removeHead() = 0;
  virtual void removeTail() = 0;
  virtual void removeAt(int index) = 0;
  virtual int count() const = 0;
  // The hyperlink at the index, owned by the collection.
  virtual OdDbHyperlink* item(int index) const = 0;
};

typedef OdSmartPtr<OdDbHyperlinkCollection> OdDbHyperlinkCollectionPtr;

#endif  // OD_ODDBHYPERLINKCOLLECTION_H
