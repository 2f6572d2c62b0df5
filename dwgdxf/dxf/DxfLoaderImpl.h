// The state behind the DXF loader, shared by its source files.
#ifndef OD_DXFLOADERIMPL_H
#define OD_DXFLOADERIMPL_H

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "OdArray.h"
#include "OdDbCommonDxfFilerImpl.h"
#include "OdDbDxfLoader.h"
#include "OdInputLimits.h"
#include "OdRxClass.h"
#include "OdSmartPtr.h"
#include "OdString.h"

class OdDbDatabase;
class OdDbObjectId;

// DXF record names to run-time classes, looked up without regard to case.
// The items stay in insertion order; an index array kept ordered by key
// finds them by binary search.
class DxfClassMap
{
 public:
  // Null when the name is not mapped.
  OdRxClass* find(const OdString& name) const;
  // Replaces the class of a mapped name (the first spelling stays) or adds
  // the name.
  void set(const OdString& name, OdRxClass* pClass);
  bool empty() const { return m_items.empty(); }

 private:
  struct Item
  {
    OdString key;
    OdSmartPtr<OdRxClass> value;
  };
  // The position in m_order of the first key not less than name.
  std::size_t lowerBound(const OdString& name) const;

  OdArray<Item> m_items;
  std::vector<OdUInt32> m_order;
  // The last answers by exact spelling: a file spells its record names the
  // same way throughout, so most lookups end here.
  struct Memo
  {
    OdString name;
    OdRxClass* pClass = nullptr;
  };
  mutable Memo m_memo[16];
};

struct OdDbDxfLoader::Impl
{
  OdSmartPtr<OdDbCommonDxfFilerImpl> pFiler;
  DxfClassMap classes;
  DxfClassMap dataStorageClasses;
  // The chain of resolvers, newest first; one reference held on each.
  DxfLoadResolver* pResolvers = nullptr;
  OdInt32 progressDone = 1;
  OdUInt64 bytesPerStep = 1;
  // Whether the standard objects were completed in the current section loop.
  bool standardObjectsDone = false;
  // The stream ended where a record or a section was due.
  bool streamEnded = false;
  // Whether a "SECTION" or "EOF" record has been met: a stream with neither is
  // no DXF file.
  bool framingSeen = false;
  // Where the groups of the record being read start (after its name, before
  // its handle group when handleGroupRead), for a placeholder to read the
  // record again.
  OdUInt64 recordGroupsPosition = 0;
  OdInt64 recordGroupsLine = 0;
  bool recordHandleGroup = false;
  bool recordGroupsKnown = false;
  // The made objects' dynamic types seen so far with the distance from the
  // made pointer to the object's OdDbObject part (kNotAnObject when it has
  // none): a type seen once needs no search of a dynamic cast again.
  struct MadeType
  {
    const std::type_info* pType = nullptr;
    std::ptrdiff_t offset = 0;
  };
  static constexpr std::ptrdiff_t kNotAnObject = PTRDIFF_MIN;
  std::vector<MadeType> madeTypes;
};

// The model and paper space blocks, created (with a block table when there
// is none) when missing.
void oddbDxfEnsureSpaces(OdDbDatabase* pDb, OdDbObjectId& modelSpaceId, OdDbObjectId& paperSpaceId);

// A place in the file to come back to: the stream offset and the line.
struct DxfFilerMark
{
  OdUInt64 position = 0;
  OdInt64 line = 0;
};
DxfFilerMark oddbDxfMark(OdDbCommonDxfFilerImpl* pFiler);
void oddbDxfGoBack(OdDbCommonDxfFilerImpl* pFiler, const DxfFilerMark& mark);
// Reads groups up to the next group 0 and pushes that one back.
void oddbDxfSkipToNextRecord(OdDbDxfFiler* pFiler);

// Whether the object is of the class or of one derived from it.
inline bool oddbDxfIsKindOf(const OdRxObject* pObject, const OdRxClass* pClass)
{
  return pObject && pClass && pObject->getRxClass() && pObject->getRxClass()->isDerivedFrom(pClass);
}

// Handles above this leave no room for the handles a drawing hands out after
// the read (the handle generator stops at the largest handle): a file handle
// or handle seed above it is refused.
constexpr OdUInt64 kLargestDxfFileHandle = OdInputLimits::kMaxFileHandle;

#endif  // OD_DXFLOADERIMPL_H
