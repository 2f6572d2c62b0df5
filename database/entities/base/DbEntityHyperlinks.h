// Hyperlinks of database objects: the collection and the protocol extension kept in "PE_URL" extended data.
#ifndef OD_DBENTITYHYPERLINKS_H
#define OD_DBENTITYHYPERLINKS_H

#include "OdArray.h"
#include "OdDbEntityHyperlinkPE.h"
#include "OdDbHyperlinkCollection.h"
#include "OdDbHyperlinkImpl.h"

class OdResBuf;

// The collection the extension hands out: hyperlinks held by value, in list
// order. Indexes outside the list throw OdError eInvalidIndex, except that
// addAt with an index above the count does nothing.
class OdDbHyperlinkCollectionImpl : public OdDbHyperlinkCollection
{
 public:
  // A new, empty, reference-counted collection.
  static OdDbHyperlinkCollectionPtr createObject();

  void addHead(const OdString& name, const OdString& description, const OdString& subLocation) override;
  void addTail(const OdString& name, const OdString& description, const OdString& subLocation) override;
  void addAt(int index, const OdString& name, const OdString& description, const OdString& subLocation) override;
  void removeHead() override;
  void removeTail() override;
  void removeAt(int index) override;
  int count() const override;
  OdDbHyperlink* item(int index) const override;

 private:
  void checkIndex(int index) const;
  OdArray<OdDbHyperlinkImpl> m_items;
};

// The database's hyperlink extension, attached to entities, fields and block
// table records. Stateless. The list is stored as the extended data of
// "PE_URL": 1000 name for every hyperlink, followed, when the description is
// not empty, by 1002 "{", 1000 description, 1000 location (when not empty),
// 1002 "}". Flags are not written; a nested 1002 "{" <integer> 1002 "}"
// group after the location is read as the flags.
class OdDbEntityHyperlinkPEImpl : public OdDbEntityHyperlinkPE
{
 public:
  OdDbHyperlinkCollectionPtr getHyperlinkCollection(const OdRxObject* pObject, bool oneOnly, bool option) override;
  OdDbHyperlinkCollectionPtr getHyperlinkCollectionOfPath(const OdArray<OdDbStub*>& idPath, bool oneOnly,
                                                          bool option) override;
  void setHyperlinkCollection(const OdRxObject* pObject, OdDbHyperlinkCollection* pCollection) override;
  unsigned int getHyperlinkCount(const OdRxObject* pObject, bool option) override;
  unsigned int getHyperlinkCountOfPath(const OdArray<OdDbStub*>& idPath, bool option) override;
  bool hasHyperlink(const OdRxObject* pObject, bool option) override;
  bool hasHyperlinkOfPath(const OdArray<OdDbStub*>& idPath, bool option) override;
};

// Reads the hyperlinks of a "PE_URL" chain (starting at its 1001 item) into
// the collection; oneOnly stops after the first attempt. Reading stops at the
// first item that does not fit and at the end of the chain, keeping what was
// read before.
void oddbReadHyperlinkChain(const OdResBuf* pChain, OdDbHyperlinkCollection* pCollection, bool oneOnly);

// The registration of this area: the hyperlink extension on entities, fields
// and block table records.
void oddbRegisterEntityRemainderClasses();
void oddbUnregisterEntityRemainderClasses();

#endif  // OD_DBENTITYHYPERLINKS_H
