// OdDbDwgClassMap: the class descriptors of the fixed DWG object types, indexed by type number.
#ifndef OD_ODDBDWGCLASSMAP_H
#define OD_ODDBDWGCLASSMAP_H

#include "OdaCommon.h"
#include "RxClassImpl.h"

// DWG files number the kinds of object they know from the start (1 text, 19
// line, 82 layout ...). The map holds one descriptor per fixed type number,
// 0 to 82, and a descriptor's position is its type number: the built-in
// classes have no descriptors of their own making, their registration fills
// these entries. The map lives in the database module object and exists as
// long as that object; oddbDwgClassMap() reaches it.
class OdDbDwgClassMap
{
 public:
  enum
  {
    kEntryCount = 83,
    kLastFixedType = 82,
    // Fixed numbers of the two proxy classes, which are not in the map.
    kProxyEntityType = 498,
    kProxyObjectType = 499
  };

  // A descriptor that is never counted: addRef and release do nothing and it
  // dies with the map. Its module is the running database module (null
  // before the module starts and after it stops), not the module it was
  // filled with.
  class Entry : public OdDxfClassImpl
  {
   public:
    Entry() = default;
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;

    void addRef() override {}
    void release() override {}
    OdRxModule* module() const override;
  };

  // The 83 entries, empty: no names, no parent, versions and flags 0, and a
  // creation function that makes nothing.
  OdDbDwgClassMap() = default;
  OdDbDwgClassMap(const OdDbDwgClassMap&) = delete;
  OdDbDwgClassMap& operator=(const OdDbDwgClassMap&) = delete;

  // The fixed type number of a class: its position when pClass is one of the
  // entries (filled or not), 499 for the proxy object class, 498 for the proxy
  // entity class, 0 for any other class and for null.
  OdUInt16 dwgType(const OdRxClass* pClass) const;
  // The entry at position `type`, whether or not a class fills it; OdError
  // eInvalidInput when type is above 82.
  Entry* classAt(OdUInt16 type);
  const Entry* classAt(OdUInt16 type) const;
  // Whether pClass is one of the 83 entries (the proxy classes are not).
  bool contains(const OdRxClass* pClass) const;

 private:
  // The position of pClass among the entries, or -1.
  int positionOf(const OdRxClass* pClass) const;

  Entry m_entries[kEntryCount];
};

#endif  // OD_ODDBDWGCLASSMAP_H
