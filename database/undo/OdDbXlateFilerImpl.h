// OdDbXlateFilerImpl: rewrites the references of clones through an id mapping.
#ifndef OD_ODDBXLATEFILERIMPL_H
#define OD_ODDBXLATEFILERIMPL_H

#include "OdCopyFilerBase.h"
#include "OdDbDwgCopyFiler.h"
#include "OdDbDwgFiler.h"
#include "OdMemoryStreamImpl.h"

class OdDbIdMapping;
class OdDbObject;

typedef OdDbDwgCopyFiler<OdCopyFilerBase<OdDbDwgFiler, OdMemoryStreamImpl<OdMemoryStreamDummyBase>>>
    OdDbXlateFilerImplBase;

// A copy lets its fields pass through the filer (write, rewind, read back);
// on the way back every id is replaced through the mapping: an id with an
// entry becomes the entry's value (null too), an id without entry stays when
// it belongs to the filer's current database and becomes null otherwise.
// Built on its user's stack (OdStaticRxObject); one filer serves any number
// of objects. Registered with parent OdDbDwgFiler, without pseudo-constructor.
class OdDbXlateFilerImpl : public OdDbXlateFilerImplBase
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbXlateFilerImpl);

  // Pages of 256 bytes; translates only objects flagged for id translation.
  explicit OdDbXlateFilerImpl(OdDbIdMapping* pMapping = nullptr);

  FilerType filerType() const override;
  bool usesReferences() const override;

  OdDbObjectId readSoftOwnershipId() override;
  OdDbObjectId readHardOwnershipId() override;
  OdDbObjectId readSoftPointerId() override;
  OdDbObjectId readHardPointerId() override;

  // Translates the references of one object, which must be open for write.
  // With the flagged-only switch on, objects not flagged for id translation
  // are left alone. Afterwards the object is no longer flagged and its
  // modified flag is what it was before.
  void translateObject(OdDbObject* pCopy);
  // Binds the filer to the mapping and translates the copy of every entry
  // that is cloned, in the mapping's order, telling the reactors of each
  // source that it was copied. A copy that cannot be opened for write or a
  // source that cannot be opened for notify stops the pass with the open's
  // OdError_WithId.
  void translateClones(OdDbIdMapping* pMapping);

  bool flaggedObjectsOnly() const { return m_bFlaggedOnly; }
  void setFlaggedObjectsOnly(bool bFlaggedOnly) { m_bFlaggedOnly = bFlaggedOnly; }
  OdDbIdMapping* idMapping() const { return m_pMapping; }

 protected:
  // The translated read shared by the four reference kinds.
  OdDbObjectId translatedId();

  bool m_bFlaggedOnly = true;
  OdDbIdMapping* m_pMapping;
};

#endif  // OD_ODDBXLATEFILERIMPL_H
