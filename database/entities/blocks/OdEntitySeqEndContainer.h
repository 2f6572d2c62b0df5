// OdEntitySeqEndContainer: an entity container whose list is closed by a sequence end entity.
#ifndef OD_ODENTITYSEQENDCONTAINER_H
#define OD_ODENTITYSEQENDCONTAINER_H

#include "OdDbSequenceEnd.h"
#include "OdEntityContainer.h"

// Owners of vertices and attributes. The sequence end is an entity owned by
// the same owner; it is not an element of the list.
class OdEntitySeqEndContainer : public OdEntityContainer
{
 public:
  explicit OdEntitySeqEndContainer(OdUInt32 pageCapacity) : OdEntityContainer(pageCapacity) {}

  // The owned entities, then the sequence end (file filers only).
  void dxfOutEntities(OdDbDxfFiler* pFiler) override;
  // Creates the sequence end when there is none and the owner is in a
  // database (not erased): it takes the owner's properties. OdError
  // eNotInitializedYet when its class is not registered.
  virtual void ensureSequenceEnd();
  // The list audit, then the sequence end: a missing one (when required) or
  // one that does not open as a sequence end is reported and, when fixing,
  // replaced by a new one.
  virtual void audit(OdAuditInfo* pAuditInfo);
  // Whether the owner must have a sequence end: true here.
  virtual bool seqEndRequired() { return true; }

  // The list, then the sequence end as a hard-ownership id (a copy filer
  // reads it as null).
  OdResult readDwgIds(OdDbDwgFiler* pFiler);
  void writeDwgIds(OdDbDwgFiler* pFiler);

  // The same under the names the polyline classes know them by.
  OdResult readDwgFields(OdDbDwgFiler* pFiler) { return readDwgIds(pFiler); }
  void writeDwgFields(OdDbDwgFiler* pFiler) { writeDwgIds(pFiler); }
  void dxfOut(OdDbDxfFiler* pFiler) { dxfOutEntities(pFiler); }

  // The sequence end opened in the mode (not when erased); null when it does
  // not open as one.
  OdDbSequenceEndPtr openSequenceEnd(OdDbOpenMode mode);
  // Empties the list and forgets the sequence end; nothing is erased.
  void removeAllEntities();

  OdDbObjectId sequenceEndId() const { return m_seqEndId; }
  void setSequenceEndId(const OdDbObjectId& id) { m_seqEndId = id; }

 protected:
  OdDbObjectId m_seqEndId;
};

#endif  // OD_ODENTITYSEQENDCONTAINER_H
