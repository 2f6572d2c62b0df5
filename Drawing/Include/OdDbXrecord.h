// OdDbXrecord: a database object whose content is a sequence of typed items.
#ifndef OD_ODDBXRECORD_H
#define OD_ODDBXRECORD_H

#include "OdArray.h"
#include "OdDbObject.h"
#include "OdResult.h"

class OdAuditInfo;
class OdDbXrecordIterator;
class OdResBuf;
typedef OdSmartPtr<OdResBuf> OdResBufPtr;
typedef OdSmartPtr<OdDbXrecordIterator> OdDbXrecordIteratorPtr;

// Applications keep private data in xrecords, usually under a name in a
// dictionary. The items (a group code and a value each, as a result-buffer
// chain carries them) are kept encoded one after another in one byte buffer,
// in the older layout (narrow texts) or the R21 layout (16-bit texts); chains
// are decoded from the buffer on demand and encoded into it on assignment.
// References are kept as handles, so a decoded reference item carries the
// handle and is resolved with OdResBuf::getObjectId.
//
// Reads assert read access, changes write access (OdDbObject).
class OdDbXrecord : public OdDbObject
{
public:
  ODRX_DECLARE_MEMBERS(OdDbXrecord);

  // A new xrecord: no items, R21 layout, merge style 1, references translated.
  OdDbXrecord();
  ~OdDbXrecord() override;

  // A new iterator on the first item, over the items as they are now (later
  // changes of the xrecord do not reach it).
  OdDbXrecordIteratorPtr newIterator() const;
  // A new chain of every item in order; null for no items. Without pStatus a
  // decoding failure throws (OdError eInvalidGroupCode for a code without a
  // value type, OdError_InvalidIndex for a truncated item); with it the
  // failure is stored there, the partial chain is dropped and null answered.
  OdResBufPtr resBufChain(OdResult* pStatus = nullptr) const;
  // Replaces the items with the chain (null empties them). Items of group
  // code 5000 are skipped; codes outside 1-4999 and codes without value type
  // answer eInvalidGroupCode: the last such code is the result, the other
  // items are stored all the same (codes that would not read back, negative
  // ones and those above 65535, store nothing). Texts keep at most 65535
  // characters (older layout: narrow bytes), binary chunks 255 bytes.
  OdResult setResBufChain(const OdResBuf* pRb);
  // Appends the chain after the existing items, in the same way.
  OdResult appendResBufChain(const OdResBuf* pRb);

  // Duplicate-record cloning style; 1 for a new xrecord.
  virtual OdInt32 mergeStyle() const;
  // Stores the low four bits without range check (the audit reports values
  // above 5).
  virtual void setMergeStyle(OdInt32 style);

  // Whether filers that translate or collect references (id translation,
  // paging, deep and wblock clone, id and purge filers) receive the items as
  // typed result buffers with their references as filer references; clear,
  // they receive the raw bytes.
  bool translatesReferences() const;
  void setTranslatesReferences(bool translate);

  // The items after the object part: the byte count and the bytes in the
  // filer version's layout (converted when the stored layout differs), or
  // typed result buffers ending with a group -1 (see translatesReferences);
  // from version 22 the merge style. Reading sets the layout from the
  // filer's version.
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  // DXF: the subclass marker, the merge style (280, from AC1500, when not 0),
  // then every item as its group. Reading replaces the items when the
  // subclass marker is there.
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;

  // Reports a merge style above 5 (fixed: 1) and data that cannot be decoded
  // (fixed: emptied), each as one error through printError, and adds them
  // to the found (and, when fixing, fixed) counts. A null audit info does
  // nothing.
  void audit(OdAuditInfo* pAuditInfo) override;

protected:
  // The one-block pair passes its own implementation record.
  explicit OdDbXrecord(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbXrecord> OdDbXrecordPtr;

// The xrecord at the end of a path of dictionary names below the object's
// extension dictionary (the last name is the xrecord's), open for write; null
// when the object has no extension dictionary or an entry on the way is
// missing and create is clear. With create set, missing dictionaries on the
// way and the xrecord (with the merge style) are made. OdError eInvalidInput
// for an empty path or a null object; OdError_NotThatKindOfClass when an
// entry on the way is no dictionary or the last one no xrecord. Making the
// extension dictionary itself waits for the object base to offer it: with
// create set and none there, OdError eNotImplementedYet.
OdDbXrecordPtr oddbOpenXrecordAtPath(OdDbObject* pObject, const OdArray<OdString>& names, bool create,
                                     OdInt32 mergeStyle);
// The same with a path of one name.
OdDbXrecordPtr oddbOpenXrecord(OdDbObject* pObject, const OdString& name, bool create, OdInt32 mergeStyle);

#endif  // OD_ODDBXRECORD_H
