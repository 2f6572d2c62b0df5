// OdFileDependencyManager: the list of outside files one drawing depends on.
#ifndef OD_ODFILEDEPENDENCYMANAGER_H
#define OD_ODFILEDEPENDENCYMANAGER_H

#include "OdFileDependencyInfo.h"
#include "OdResult.h"
#include "RxObject.h"

class OdRxDictionary;
template <class T> class OdSmartPtr;
typedef OdSmartPtr<OdRxDictionary> OdRxDictionaryPtr;

// One per database (OdDbDatabase::fileDependencyManager). Entries are keyed by
// feature and file name (letter case ignored) and counted: each use of a file
// is one createEntry and, when the use ends, one eraseEntry. The first access
// that needs the file itself finds it through the host services; a file that
// cannot be found leaves the list. Indices start at 1; copies taken from the
// list of a referenced drawing during a tree walk have indices above 65536.
// Results: eOk, eKeyNotFound (unknown feature and name, or a file that cannot
// be found), eInvalidIndex (unknown index). Registered as
// "OdFileDependencyManager" (parent OdRxObject); not creatable by its class.
class OdFileDependencyManager : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdFileDependencyManager);

  // Counts one more use of the entry (unless noIncrement), creating it with one
  // use when there is none; answers its index. An empty feature with an empty
  // name makes no entry (0).
  virtual OdInt32 createEntry(const OdString& feature, const OdString& fullFileName,
                              bool affectsGraphics = false, bool noIncrement = false) = 0;
  // Hands out the entry itself (null when there is none). Without cached
  // information the entry is found and its size, time and drawing identity
  // refreshed first, and marked modified when they changed.
  virtual OdResult getEntry(const OdString& feature, const OdString& fullFileName,
                            OdFileDependencyInfoPtr& info, bool useCachedInfo = false) = 0;
  virtual OdResult getEntry(OdInt32 index, OdFileDependencyInfoPtr& info,
                            bool useCachedInfo = false) = 0;
  // Finds and refreshes the entry and clears its modified flag.
  virtual OdResult updateEntry(const OdString& feature, const OdString& fullFileName) = 0;
  virtual OdResult updateEntry(OdInt32 index) = 0;
  // Counts one use less; the entry leaves the list with its last use, or at
  // once with forceRemove.
  virtual OdResult eraseEntry(const OdString& feature, const OdString& fullFileName,
                              bool forceRemove = false) = 0;
  virtual OdResult eraseEntry(OdInt32 index, bool forceRemove = false) = 0;
  // Number of entries, each found first while any is unresolved.
  virtual OdUInt32 countEntries() = 0;
  // Starts a walk over the entries of one feature (all with an empty text),
  // only modified ones, only ones that affect graphics; with walkXRefTree each
  // referenced drawing's entries follow the entry of its drawing.
  virtual void iteratorInitialize(const OdString& feature = OdString(), bool modifiedOnly = false,
                                  bool affectsGraphicsOnly = false, bool walkXRefTree = false) = 0;
  // The index of the next entry of the walk; 0 at its end or without a walk.
  virtual OdInt32 iteratorNext() = 0;
  // A new dictionary whose keys are the features of the entries in index
  // order of their first appearance, without objects.
  virtual OdResult getFeatures(OdRxDictionaryPtr& features) = 0;
  // Removes every copy taken from a referenced drawing's list.
  virtual void removeNestedEntries() = 0;
};

typedef OdSmartPtr<OdFileDependencyManager> OdFileDependencyManagerPtr;

#endif  // OD_ODFILEDEPENDENCYMANAGER_H
