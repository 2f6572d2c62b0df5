// The standard materials of a drawing: "ByLayer", "ByBlock" and "Global", made, found and kept by
// the database.
#include "DbAudit.h"
#include "DbPendingSubsystems.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDictionary.h"
#include "OdDbMaterialImpl.h"

namespace
{
const int kStandardNames[] = {kStdByLayer, kStdByBlock, kStdGlobal};

// The database's slots of the three ids, in the order of kStandardNames.
OdDbObjectId* standardSlots(OdDbDatabaseImpl* pImpl, int index)
{
  OdDbObjectId* slots[] = {&pImpl->m_materialByLayerId, &pImpl->m_materialByBlockId,
                           &pImpl->m_materialGlobalId};
  return slots[index];
}

bool isLive(const OdDbObjectId& id)
{
  return !id.isNull() && !id.isErased();
}

// The material dictionary, opened for write; made in the named objects
// dictionary when missing or erased. Null when the drawing has no named
// objects dictionary.
OdDbDictionaryPtr materialDictionary(OdDbDatabase* pDb)
{
  OdDbDatabaseImpl* pImpl = pDb->impl();
  OdDbDictionaryPtr pNod =
      OdDbDictionaryPtr(pImpl->m_namedObjectsDictionaryId.openObject(kOpenForWrite));
  if (pNod.isNull()) return OdDbDictionaryPtr();
  const OdString& key = oddbStandardName(kStdMaterialDict);
  OdDbObjectId dictId = pNod->getAt(key);
  if (!isLive(dictId)) dictId = pNod->setAt(key, OdDbDictionary::createObject());
  pImpl->m_materialDictionaryId = dictId;
  return OdDbDictionaryPtr(dictId.openObject(kOpenForWrite));
}
}  // namespace

void oddbSetDefaultMaterialColors(OdDbMaterial* pMaterial)
{
  OdGiMaterialColorData diffuse, specular;
  OdGiMaterialMapData diffuseMap, specularMap;
  double gloss = 0;
  pMaterial->diffuse(diffuse, diffuseMap);
  pMaterial->specular(specular, specularMap, gloss);
  OdGiMaterialColorData grey;
  grey.m_color.setRGB(128, 128, 128);
  pMaterial->setAmbient(grey);
  pMaterial->setDiffuse(grey, diffuseMap);
  pMaterial->setSpecular(grey, specularMap, gloss);
}

void oddbCreateDefaultMaterials(OdDbDatabase* pDb)
{
  if (!pDb || !OdDbMaterial::classDesc()) return;
  OdDbDictionaryPtr pDict = materialDictionary(pDb);
  if (pDict.isNull()) return;
  OdDbDatabaseImpl* pImpl = pDb->impl();
  for (int i = 0; i < 3; ++i)
  {
    OdDbMaterialPtr pMaterial = OdDbMaterial::createObject();
    const OdString& name = oddbStandardName(kStandardNames[i]);
    pMaterial->setName(name);
    oddbSetDefaultMaterialColors(pMaterial);
    *standardSlots(pImpl, i) = pDict->setAt(name, pMaterial);
  }
  pImpl->m_CMATERIAL = pImpl->m_materialByLayerId;
}

void oddbFindDefaultMaterials(OdDbDatabase* pDb)
{
  if (!pDb) return;
  OdDbDatabaseImpl* pImpl = pDb->impl();
  if (!OdDbMaterial::classDesc())
  {
    // Without the material class nothing can be made: the ids are the
    // entries the dictionary holds.
    OdDbDictionaryPtr pDict =
        OdDbDictionaryPtr(pDb->getMaterialDictionaryId(false).openObject(kOpenForRead));
    if (pDict.isNull()) return;
    for (int i = 0; i < 3; ++i)
      *standardSlots(pImpl, i) = pDict->getAt(oddbStandardName(kStandardNames[i]));
    return;
  }
  OdDbDictionaryPtr pDict = materialDictionary(pDb);
  if (pDict.isNull()) return;
  for (int i = 0; i < 3; ++i)
  {
    const OdString& name = oddbStandardName(kStandardNames[i]);
    OdDbObjectId id = pDict->getAt(name);
    if (!isLive(id))
    {
      OdDbMaterialPtr pMaterial = OdDbMaterial::createObject();
      pMaterial->setName(name);
      id = pDict->setAt(name, pMaterial);
    }
    *standardSlots(pImpl, i) = id;
  }
}

void oddbAddDefaultMaterials(OdDbDatabase* pDb)
{
  oddbCreateDefaultMaterials(pDb);
}

void oddbEnsureDefaultMaterials(OdDbDatabase* pDb)
{
  oddbFindDefaultMaterials(pDb);
}
