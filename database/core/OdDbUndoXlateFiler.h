// OdDbUndoXlateFiler: the copy filer through which undo replay reads an object
// back with exchanged ids translated.
#ifndef OD_ODDBUNDOXLATEFILER_H
#define OD_ODDBUNDOXLATEFILER_H

#include <map>

#include "OdDbObjectId.h"
#include "OdDbXlateFilerImpl.h"

struct OdDbStub;

// An object writes itself into the filer, the filer is rewound and the object
// reads itself back: each reference the map holds as a key comes back as the
// key's partner; every other id (the null id too) comes back as it was. Made
// on its user's stack (OdStaticRxObject).
class OdDbUndoXlateFiler : public OdDbXlateFilerImplBase
{
 public:
  // Ids compare by their stubs.
  typedef std::map<OdDbStub*, OdDbObjectId> IdMap;

  OdDbUndoXlateFiler() : OdDbXlateFilerImplBase(256) {}
  ~OdDbUndoXlateFiler() override { m_ids.clear(); }

  // An id-translation filer.
  FilerType filerType() const override { return kIdXlateFiler; }

  OdDbObjectId readSoftOwnershipId() override;
  OdDbObjectId readHardOwnershipId() override;
  OdDbObjectId readSoftPointerId() override;
  OdDbObjectId readHardPointerId() override;

  IdMap& idMap() { return m_ids; }
  // The partner of an id in the map; the id itself when it is no key.
  OdDbObjectId translatedId(const OdDbObjectId& id) const;

 private:
  IdMap m_ids;
};

#endif  // OD_ODDBUNDOXLATEFILER_H
