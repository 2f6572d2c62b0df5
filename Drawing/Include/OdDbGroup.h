// OdDbGroup: a named or anonymous, ordered collection of entities of a drawing.
#ifndef OD_ODDBGROUP_H
#define OD_ODDBGROUP_H

#include "OdDbGroupIterator.h"
#include "OdDbObject.h"

class OdDbEntity;

// Stored in a dictionary (normally the group dictionary) whose key is its
// name; anonymous groups have keys "*A<n>". A group is a persistent reactor
// of each member. Indexes count only valid members (not null, not erased):
// an index equal to their number is the end, a larger one OdError
// eInvalidIndex. Removed members leave a null entry until the group is
// cleared or read back. Registered as "AcDbGroup", DXF "GROUP". Getters
// assert read, changes pass the write check with undo.
class OdDbGroup : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbGroup);

  OdDbGroup();
  ~OdDbGroup() override;

  OdString description() const;
  void setDescription(const OdString& description);
  bool isSelectable() const;
  void setSelectable(bool selectable);
  // The owner dictionary's key for the group; "*A" without one.
  OdString name() const;
  // Renames the dictionary entry; OdError eInvalidOwnerObject without owner.
  void setName(const OdString& name);
  bool isAnonymous() const;
  void setAnonymous();
  // Set on a wblock clone made in clone contexts 3 and 9.
  bool isWblockMarked() const;

  // eEntityAlreadyInGroup for an id already there (several ids: before
  // anything changes). A resident group becomes a reactor of each new member.
  void append(const OdDbObjectId& id);
  void append(const OdDbObjectIdArray& ids);
  void prepend(const OdDbObjectId& id);
  void prepend(const OdDbObjectIdArray& ids);
  void insertAt(OdUInt32 index, const OdDbObjectId& id);
  void insertAt(OdUInt32 index, const OdDbObjectIdArray& ids);
  // eInvalidInput for a null id; eEntityNotInGroup when absent.
  void remove(const OdDbObjectId& id);
  void remove(const OdDbObjectIdArray& ids);
  void removeAt(OdUInt32 index);
  // Every id must be an entry at or after the index (eEntityNotInGroup,
  // eInvalidInput otherwise); nothing changes unless all are.
  void removeAt(OdUInt32 index, const OdDbObjectIdArray& ids);
  void replace(const OdDbObjectId& oldId, const OdDbObjectId& newId);
  // Moves count members from index `from` so they start at index `to`.
  void transfer(OdUInt32 from, OdUInt32 to, OdUInt32 count);
  void reverse();
  void clear();
  OdUInt32 numEntities() const;
  OdUInt32 allEntityIds(OdDbObjectIdArray& ids) const;
  // eEntityNotInGroup when no entry equals the id.
  void getIndex(const OdDbObjectId& id, OdUInt32& index) const;
  bool has(const OdDbEntity* pEntity) const;
  OdDbGroupIteratorPtr newIterator() const;

  // Reactor upkeep: an erased group leaves its members' reactors, a new or
  // unerased one joins them.
  void subClose() override;
  // DWG: a file filer gets the valid members only (their count after them);
  // other filers every entry. DXF: subclass marker, 300, 70, 71, 340s.
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  // A deep clone joins its dictionary under a new anonymous name.
  void appendToOwner(OdDbIdPair& idPair, OdDbObject* pOwnerObject,
                     OdDbIdMapping& ownerIdMap) override;
  // A copy of a member does not join the group.
  void copied(const OdDbObject* pObject, const OdDbObject* pNewObject) override;
  OdResult subGetClassID(OdGUID* pClsid) const override;
  OdDbObjectPtr deepClone(OdDbIdMapping& idMap, OdDbObject* pOwner,
                          bool bPrimary = true) const override;
  OdDbObjectPtr wblockClone(OdDbIdMapping& idMap, OdDbObject* pOwner,
                            bool bPrimary = true) const override;

 protected:
  explicit OdDbGroup(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbGroup> OdDbGroupPtr;

#endif  // OD_ODDBGROUP_H
