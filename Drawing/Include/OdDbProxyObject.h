// OdDbProxyObject: a non-graphical object of a class that no loaded module implements.
#ifndef OD_ODDBPROXYOBJECT_H
#define OD_ODDBPROXYOBJECT_H

#include "OdDbObject.h"

// Keeps the proxied class, the object's data as it was filed and the ids the
// data refers to, so that a save writes the object back unchanged: in its
// source form when the target format and version allow it, else as a proxy
// record (class number 499). It allows what the proxied class's proxy flags
// allow: erase (0x1) and cloning (0x80); merge styles follow 0x100 and 0x200.
//
// The queries assert read access (OdError eNotOpenForRead) and need the
// proxied class, which a successfully loaded proxy always has.
class OdDbProxyObject : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbProxyObject);

  OdDbProxyObject();
  ~OdDbProxyObject() override;

  OdString proxiedClassName() const;
  OdString proxiedDxfName() const;
  OdString proxiedAppName() const;
  OdUInt32 proxyFlags() const;
  // The referenced ids in the order of the data.
  OdDbObjectIdArray referencedIds() const;

  // eOk with proxy flag 0x1, else eNotAllowedForThisProxy.
  OdResult subErase(bool erasing) override;
  // The base read, then, for a proxy loaded from a file, the after-load step.
  OdResult dxfIn(OdDbDxfFiler* pFiler) override;
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  // eNoClassId when no proxied class could be found.
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  // 1 without flags; else 2 with 0x100, 4 with 0x200, otherwise 1.
  virtual OdInt32 mergeStyle() const;
  // With flag 0x80 a clone like any object. Without it: no clone and no error
  // in clone contexts 0, 1 and 8, else OdError_WithId
  // eNotAllowedForThisProxy naming the proxied class.
  OdDbObjectPtr deepClone(OdDbIdMapping& idMap, OdDbObject* pOwner, bool bPrimary = true) const override;
  // A clone with flag 0x80 or in contexts 3, 4, 6, 9 and 10 (and 7 when the
  // mapping allows it), else OdError_WithId eNotAllowedForThisProxy.
  OdDbObjectPtr wblockClone(OdDbIdMapping& idMap, OdDbObject* pOwner, bool bPrimary = true) const override;
  // The proxied class while the source form is written.
  OdRxClass* saveAsClass(OdRxClass* pClass) const override;

 protected:
  explicit OdDbProxyObject(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbProxyObject> OdDbProxyObjectPtr;

#endif  // OD_ODDBPROXYOBJECT_H
