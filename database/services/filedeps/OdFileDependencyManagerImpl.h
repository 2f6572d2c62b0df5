// OdFileDependencyManagerImpl: the file dependency list of one drawing database.
#ifndef OD_ODFILEDEPENDENCYMANAGERIMPL_H
#define OD_ODFILEDEPENDENCYMANAGERIMPL_H

#include <map>
#include <set>

#include "OdFileDependencyManager.h"
#include "OdMutex.h"
#include "OdRxDictionary.h"

class OdDbDatabase;
template <class T> class OdSmartPtr;
typedef OdSmartPtr<OdDbDatabase> OdDbDatabasePtr;

// Entries live in a locked, case-insensitive dictionary under the key feature +
// full file name; the id of an entry there is its index (the empty key takes id
// 0). A removed entry leaves its key behind without object. Copies taken from
// the managers of referenced drawings during tree walks get their id plus
// 65536 as index.
class OdFileDependencyManagerImpl : public OdFileDependencyManager
{
 public:
  // Offset of the indices of copies taken from a referenced drawing's list.
  static const OdInt32 kNestedIndexOffset = 0x10000;

  // A new manager bound to the database (not counted).
  static OdFileDependencyManagerPtr createObject(OdDbDatabase* pDb);

  OdFileDependencyManagerImpl();
  ~OdFileDependencyManagerImpl() override;

  OdInt32 createEntry(const OdString& feature, const OdString& fullFileName, bool affectsGraphics,
                      bool noIncrement) override;
  OdResult getEntry(const OdString& feature, const OdString& fullFileName,
                    OdFileDependencyInfoPtr& info, bool useCachedInfo) override;
  OdResult getEntry(OdInt32 index, OdFileDependencyInfoPtr& info, bool useCachedInfo) override;
  OdResult updateEntry(const OdString& feature, const OdString& fullFileName) override;
  OdResult updateEntry(OdInt32 index) override;
  OdResult eraseEntry(const OdString& feature, const OdString& fullFileName,
                      bool forceRemove) override;
  OdResult eraseEntry(OdInt32 index, bool forceRemove) override;
  OdUInt32 countEntries() override;
  void iteratorInitialize(const OdString& feature, bool modifiedOnly, bool affectsGraphicsOnly,
                          bool walkXRefTree) override;
  OdInt32 iteratorNext() override;
  OdResult getFeatures(OdRxDictionaryPtr& features) override;
  void removeNestedEntries() override;

  // The findFile hint of a feature: 5 for "Acad:XRef", 1 for "Acad:Text", 4 for
  // "Acad:Image", 0 for any other.
  int findFileHint(const OdString& feature) const;

 private:
  // The entry stored under the key or at the id; null when there is none.
  // Another kind of object there throws OdError_NotThatKindOfClass.
  OdFileDependencyInfoPtr entryAt(const OdString& key) const;
  OdFileDependencyInfoPtr entryAt(OdUInt32 id) const;
  // The dictionary id of an index: copies of referenced lists lose their
  // offset. Indices below 1 have none (0xFFFFFFFF).
  static OdUInt32 idOfIndex(OdInt32 index);
  // Finds the file of an entry once. When it cannot be found the entry leaves
  // the list, info becomes null and the answer is false.
  bool resolveEntry(OdFileDependencyInfoPtr& info);
  // Reads the file's size and time (and a referenced drawing's identity) into
  // the entry; whether anything changed.
  bool refreshEntry(OdFileDependencyInfo* pInfo);
  OdResult getEntryAt(OdFileDependencyInfoPtr info, OdResult missing,
                      OdFileDependencyInfoPtr& result, bool useCachedInfo);
  OdResult updateEntryAt(OdFileDependencyInfoPtr info, OdResult missing);
  OdResult eraseEntryAt(OdFileDependencyInfo* pInfo, bool forceRemove);

  OdRxDictionaryPtr m_entries;
  OdRxDictionaryIteratorPtr m_walkIterator;
  OdString m_walkFeature;
  bool m_walkModifiedOnly = false;
  bool m_walkAffectsGraphicsOnly = false;
  bool m_walkXRefTree = false;
  // How deep this manager's walk is nested in the walk of another drawing's
  // manager (0 for a walk started from outside).
  int m_walkDepth = 0;
  OdDbDatabase* m_pDatabase = nullptr;
  std::map<OdString, int> m_findFileHints;
  // Referenced drawings opened by tree walks, by location (also those that
  // could not be opened, as null).
  std::map<OdString, OdDbDatabasePtr> m_xrefDatabases;
  OdFileDependencyManagerPtr m_nestedManager;
  std::set<OdInt32> m_nestedIndices;
  OdInt32 m_unresolvedCount = 0;
  OdMutexPtr m_mutex;
};

#endif  // OD_ODFILEDEPENDENCYMANAGERIMPL_H
