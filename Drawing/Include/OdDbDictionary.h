// OdDbDictionary: the database object that maps names to object ids.
#ifndef OD_ODDBDICTIONARY_H
#define OD_ODDBDICTIONARY_H

#include "OdDbDictionaryIterator.h"
#include "OdDbObject.h"
#include "OdResult.h"
#include "OdString.h"

class OdAuditInfo;
class OdDbDwgFiler;

// The named objects dictionary, extension dictionaries and every container
// object of a drawing. Entries are held as ids, never as pointers, and owned
// softly (the default) or hard. Names are compared without regard to letter
// case ("Layout1" and "LAYOUT1" are one entry). A name that begins with an
// asterisk, and an empty name, is replaced by the next anonymous name "*A1",
// "*A2" ...
//
// Reading operations throw OdError eNotOpenForRead (61) when the dictionary is
// not open; changing ones throw OdError_WithId eNotOpenForWrite (62) when it is
// not open for write.
class OdDbDictionary : public OdDbObject
{
public:
  ODRX_DECLARE_MEMBERS(OdDbDictionary);

  // A dictionary with its own, separately allocated implementation.
  OdDbDictionary();
  ~OdDbDictionary() override;

  // The id stored under the name, also when its object is erased; the null id
  // (and status eKeyNotFound) when the name is missing. pStatus, when given,
  // receives eOk or eKeyNotFound.
  OdDbObjectId getAt(const OdString& name, OdResult* pStatus = nullptr) const;
  // getAt, then the object opened in the mode (an OdDbOpenMode), erased
  // objects refused; null when the name is missing or the open fails.
  OdDbObjectPtr openAt(const OdString& name, int openMode = kOpenForRead) const;
  // Whether the name is a live entry.
  bool has(const OdString& name) const;
  // Whether some live entry holds the id (a linear scan).
  bool hasId(const OdDbObjectId& objectId) const;
  // The name of the first entry, in the order entries were added, that holds
  // the id; empty when none does.
  OdString nameAt(const OdDbObjectId& objectId) const;
  // Number of live entries, those whose object is erased included.
  OdUInt32 numEntries() const;

  // Adds the object under the name, or replaces the id of an existing entry of
  // that name (the replaced object is erased). An object without id is first
  // added to the dictionary's database with the dictionary as owner; an object
  // with id gets the dictionary as owner. The dictionary becomes a persistent
  // reactor of the object, so it hears of its erasure. Returns the object's id.
  // OdError eNullEntityPointer (24) for a null object; OdError
  // eObjectNotInDatabase (138) for an object without id when the dictionary
  // has no database.
  OdDbObjectId setAt(const OdString& name, OdDbObject* pNewValue);
  // Removes the entry and returns the id it held, or the null id when the name
  // is missing. The object itself is neither erased nor changed.
  OdDbObjectId remove(const OdString& name);
  // Removes the first live entry, in the order of the key index, that holds
  // the id; nothing when none does.
  void removeById(const OdDbObjectId& objectId);
  // Renames an entry. False, with nothing changed, for an empty new name, a
  // missing old name or a new name that another entry already has; renaming
  // an entry to another letter case of its own name succeeds.
  bool setName(const OdString& oldName, const OdString& newName);

  // A new iterator positioned on the first live entry: key order for type 0,
  // the order entries were added for any other type.
  OdDbDictionaryIteratorPtr newIterator(int type = 0) const;

  // Whether the entries are treated as hard-owned.
  bool isHardOwner() const;
  void setHardOwner(bool hardOwner);

  // Duplicate-record cloning style; 1 for a new dictionary. (Overrides the
  // object base's, which answers 1, once the base declares it.)
  virtual OdInt32 mergeStyle() const;
  // Stores the style as given, without write check.
  virtual void setMergeStyle(OdInt32 mergeStyle);

  // A name not yet in the dictionary built from the file name of the path
  // (after the last slash or backslash, before the last full stop), at most
  // maxLength characters: the name itself, else the name followed by "_1",
  // "_2" ..., shortened to make room. Empty when even the suffix is longer
  // than maxLength.
  OdString uniqueNameFromPath(const OdString& path, int maxLength) const;

  // Replays one undo record of the class pClass (read by the undo filer before
  // the record): the dictionary's own kinds 0 added, 1 replaced, 2 removed, 3
  // renamed; other kinds are passed over. Records of the object base's class
  // go to its replay; other classes throw OdError_NotThatKindOfClass.
  void applyUndoRecord(OdDbDwgFiler* pFiler, OdRxClass* pClass) override;

  // DWG form, after the object part: the item count (vacated items included),
  // from AC1500 the merge style (16 bits), from AC1013 the hard-owner flag (a
  // byte), outside file filers the anonymous counter, then each item's name
  // and reference. Files always carry soft-ownership references and leave out
  // the names of erased entries; other filers carry hard-ownership references
  // for a hard owner. Reading a file renumbers the anonymous names and drops
  // erased and null entries; undo and copy streams keep item positions. A
  // wblock clone of a soft owner carries no entries unless the clone context
  // is 6 or 10. Reading past the data throws OdError_DwgObjectImproperlyRead.
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  // DXF: the subclass marker, the hard-owner flag (280), the merge style
  // (281) and each live entry in key order as its name (3) and id (350, or
  // 360 for hard ownership). Reading keeps the entries already present.
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;

  // The checks of a dictionary: a merge style outside 0..5, entries holding the
  // same id as an earlier one, entries whose object cannot be opened for read
  // (erased ones included). Each finding is reported through printError and
  // counted; with fixErrors the style becomes 1 and such entries are removed
  // (their objects are not touched). An audit that fixes nothing leaves the
  // dictionary unmodified. A null audit info does nothing.
  void audit(OdAuditInfo* pAuditInfo) override;

  // Entry objects report their erasure here: the entry is removed, except when
  // the erasure is an undo replay or an unerase. OdError eInvalidOpenState when
  // the dictionary is not open for notify.
  void erased(const OdDbObject* pObject, bool erasing = true) override;
  void reservedNotificationA(const OdDbObject* pObject) override;

protected:
  // Derived classes and the one-block pair pass their own implementation.
  explicit OdDbDictionary(OdDbObjectImpl* pImpl);

  // After the base close: a new dictionary makes itself a persistent reactor
  // of every entry object and drops entries whose object counts as erased.
  void subClose() override;
};

typedef OdSmartPtr<OdDbDictionary> OdDbDictionaryPtr;

#endif  // OD_ODDBDICTIONARY_H
