// The implementations of the deep-clone and wblock-clone filers.
#ifndef OD_DBCLONEFILERS_H
#define OD_DBCLONEFILERS_H

#include "OdBlob.h"
#include "OdCopyFilerBase.h"
#include "OdDbDeepCloneFiler.h"
#include "OdDbDwgCopyFiler.h"
#include "OdDbIdMapping.h"
#include "OdDbWblockCloneFiler.h"
#include "OdMemoryStreamImpl.h"

#include <type_traits>

// The mapping of a clone filer and its queue of objects still to clone:
// 8-byte ids in the order they were met. An id may stand in the queue more
// than once; the clone call skips an object that already has a copy.
class OdDbObjectIdContainer
{
 public:
  explicit OdDbObjectIdContainer(OdDbIdMapping* pMapping) : m_pMapping(pMapping), m_queue(256) {}

  void appendToQueue(const OdDbObjectId& id);
  void rewindQueue() { m_readPos = 0; }
  bool nextInQueue(OdDbObjectId& id);
  OdUInt64 queueLength() { return m_queue.length(); }

 protected:
  OdDbIdMappingPtr m_pMapping;
  OdBlob m_queue;
  // Appends go to the end; reads keep their own position.
  OdUInt64 m_readPos = 0;
};

// The shared behaviour of both filers: TFiler is OdDbDeepCloneFiler or
// OdDbWblockCloneFiler. Objects are created on the heap with one reference
// (see oddbCreateDeepCloneFiler); the run-time class reported is TFiler's.
template <class TFiler>
class OdDbCloneFilerImpl
    : public OdDbDwgCopyFiler<OdCopyFilerBase<TFiler, OdMemoryStreamImpl<OdMemoryStreamDummyBase>>>,
      public OdDbObjectIdContainer
{
  typedef OdDbDwgCopyFiler<OdCopyFilerBase<TFiler, OdMemoryStreamImpl<OdMemoryStreamDummyBase>>> Base;

 public:
  explicit OdDbCloneFilerImpl(OdDbIdMapping* pMapping);

  OdDbFiler::FilerType filerType() const override;
  void writeSoftOwnershipId(const OdDbObjectId& id) override;
  void writeHardOwnershipId(const OdDbObjectId& id) override;
  void writeHardPointerId(const OdDbObjectId& id) override;
  void addReference(const OdDbObjectId& id, OdDbDwgFiler::ReferenceType kind) override;

  void rewindReferences() override;
  bool nextQueuedReference(OdDbObjectId& id) override;
  OdDbIdMapping& idMapping() override;
  void cloneQueuedReferences() override;

 private:
  static constexpr bool kWblock = std::is_same<TFiler, OdDbWblockCloneFiler>::value;

  // The object is to be cloned with its owner's copy as owner, and the copy
  // of its owner will own it once translated.
  void followOwned(const OdDbObjectId& id);
  // Only the mark that the owner's copy will own it; nothing is queued.
  void flagOwned(const OdDbObjectId& id);
  // The object is to be cloned; ownership is left as it was.
  void follow(const OdDbObjectId& id);
};

typedef OdDbCloneFilerImpl<OdDbDeepCloneFiler> OdDbDeepCloneFilerImpl;
typedef OdDbCloneFilerImpl<OdDbWblockCloneFiler> OdDbWblockCloneFilerImpl;

#endif  // OD_DBCLONEFILERS_H
