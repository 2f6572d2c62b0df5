// OdDbContextDataManager: the context data of an annotative object, by collection.
#ifndef OD_ODDBCONTEXTDATAMANAGER_H
#define OD_ODDBCONTEXTDATAMANAGER_H

#include <map>
#include <memory>

#include "OdDbContextDataSubManager.h"

class OdDbDwgFiler;

// Owned by the entity implementation of an annotative kind. The in-memory
// sub-managers are the working state; saving mirrors them into the entity's
// extension dictionary: "AcDbContextDataManager", a dictionary per collection
// and the data objects under anonymous names.
class OdDbContextDataManager
{
 public:
  OdDbContextDataManager();
  ~OdDbContextDataManager();
  OdDbContextDataManager(const OdDbContextDataManager&) = delete;
  OdDbContextDataManager& operator=(const OdDbContextDataManager&) = delete;

  // Null when there is none.
  OdDbContextDataSubManager* getSubManager(const OdString& collectionName) const;
  // eDuplicateKey (nothing changes) when one of that name is there; else the
  // manager takes it.
  OdResult addSubManager(OdDbContextDataSubManager* pSubManager);
  // Rebuilds the sub-managers from the object's extension dictionary.
  void loadFromExtensionDictionary(OdDbObject* pObject);
  // Makes the extension dictionary match the in-memory state; eOk or
  // eObjectNotInDatabase.
  OdResult saveToExtensionDictionary(OdDbObject* pObject);
  // The first step of the save.
  void createDictionaries(OdDbObject* pObject);
  // The record in the in-memory filers (every kind but the file filer).
  OdResult writeDwgFields(OdDbDwgFiler* pFiler) const;
  OdResult readDwgFields(OdDbDwgFiler* pFiler);

  OdDbObjectId dictionaryId() const { return m_dictionaryId; }
  OdUInt32 subManagerCount() const { return OdUInt32(m_subManagers.size()); }

 private:
  // Keys in code point order.
  std::map<OdString, std::unique_ptr<OdDbContextDataSubManager>> m_subManagers;
  OdDbObjectId m_dictionaryId;
};

#endif  // OD_ODDBCONTEXTDATAMANAGER_H
