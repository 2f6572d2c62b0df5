// Materials: defaults, names kept by the owner dictionary, advanced properties, the standard
// materials, drawing flags and erasing.
#include <gtest/gtest.h>

#include "ObjectsTestSupport.h"
#include "OdDbMaterial.h"
#include "OdDbMaterialImpl.h"

namespace material_test
{
class MaterialTest : public ::testing::Test
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    objects_test::addLinetypeClasses(*s_classes).add<OdDbMaterial>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  OdDbDatabase* db() const { return m_drawing.m_pDb.get(); }
  OdDbDictionaryPtr materials() const
  {
    return db()->getMaterialDictionaryId(false).openObjectOrThrow(kOpenForWrite);
  }

  static ScopedClasses* s_classes;
  objects_test::ObjectsDrawing m_drawing;
};
ScopedClasses* MaterialTest::s_classes = nullptr;
}  // namespace material_test

using namespace material_test;

TEST_F(MaterialTest, ANewMaterialHasTheDocumentedDefaults)
{
  OdDbMaterialPtr p = OdDbMaterial::createObject();
  EXPECT_TRUE(p->name().isEmpty());
  EXPECT_TRUE(p->description().isEmpty());
  OdGiMaterialColorData ambient, diffuse, specular;
  OdGiMaterialMapData diffuseMap, specularMap, reflectionMap, opacityMap, bumpMap, refractionMap;
  double gloss = 0, opacity = 0, refraction = 0;
  p->ambient(ambient);
  p->diffuse(diffuse, diffuseMap);
  p->specular(specular, specularMap, gloss);
  p->reflection(reflectionMap);
  p->opacity(opacity, opacityMap);
  p->bump(bumpMap);
  p->refraction(refraction, refractionMap);
  for (const OdGiMaterialColorData* pColor : {&ambient, &diffuse, &specular})
  {
    EXPECT_EQ(pColor->m_method, 0);
    EXPECT_EQ(pColor->m_factor, 1.0);
  }
  EXPECT_EQ(gloss, 0.5);
  EXPECT_EQ(opacity, 1.0);
  EXPECT_EQ(refraction, 1.0);
  for (const OdGiMaterialMapData* pMap :
       {&diffuseMap, &specularMap, &reflectionMap, &opacityMap, &bumpMap})
    EXPECT_TRUE(*pMap == OdGiMaterialMapData());
  EXPECT_TRUE(refractionMap == OdGiMaterialMapData(OdGiMaterialMapData::kNoSource));
  EXPECT_EQ(diffuseMap.m_mapper.m_vTiling, 1);
  EXPECT_EQ(diffuseMap.m_mapper.m_autoTransform, 1);
  EXPECT_TRUE(diffuseMap.m_mapper.m_transform.isEqualTo(OdGeMatrix3d()));
  EXPECT_EQ(p->translucence(), 0.0);
  EXPECT_EQ(p->selfIllumination(), 0.0);
  EXPECT_EQ(p->reflectivity(), 0.0);
  EXPECT_EQ(p->channelFlags(), 127);
  EXPECT_EQ(p->mode(), 0);
  EXPECT_EQ(p->illuminationModel(), 0);
  for (double scale : {p->colorBleedScale(), p->indirectBumpScale(), p->reflectanceScale(),
                       p->transmittanceScale()})
    EXPECT_EQ(scale, 100.0);
  EXPECT_TRUE(p->twoSided());
  EXPECT_EQ(p->luminanceMode(), 0);
  EXPECT_EQ(p->luminance(), 0.0);
  EXPECT_EQ(p->globalIllumination(), 3);
  EXPECT_EQ(p->finalGather(), 3);
  EXPECT_FALSE(p->isAnonymous());
}

// Any advanced setter marks the material, even with the default value; the
// gloss factor is no advanced property; the normal map is not kept.
TEST_F(MaterialTest, AdvancedSettersMarkTheMaterial)
{
  const struct
  {
    const char* what;
    void (*set)(OdDbMaterial*);
    bool advanced;
  } cases[] = {
      {"colour bleed", [](OdDbMaterial* p) { p->setColorBleedScale(100.0); }, true},
      {"indirect bump", [](OdDbMaterial* p) { p->setIndirectBumpScale(50.0); }, true},
      {"reflectance", [](OdDbMaterial* p) { p->setReflectanceScale(50.0); }, true},
      {"transmittance", [](OdDbMaterial* p) { p->setTransmittanceScale(50.0); }, true},
      {"two-sided", [](OdDbMaterial* p) { p->setTwoSided(true); }, true},
      {"luminance mode", [](OdDbMaterial* p) { p->setLuminanceMode(1); }, true},
      {"luminance", [](OdDbMaterial* p) { p->setLuminance(2.0); }, true},
      {"anonymous", [](OdDbMaterial* p) { p->setAnonymous(true); }, true},
      {"global illumination", [](OdDbMaterial* p) { p->setGlobalIllumination(1); }, true},
      {"final gather", [](OdDbMaterial* p) { p->setFinalGather(1); }, true},
      {"gloss", [](OdDbMaterial* p) { p->setGlossFactor(0.9); }, false},
      {"translucence", [](OdDbMaterial* p) { p->setTranslucence(0.5); }, false},
      {"channel flags", [](OdDbMaterial* p) { p->setChannelFlags(3); }, false},
  };
  for (const auto& c : cases)
  {
    OdDbMaterialPtr p = OdDbMaterial::createObject();
    c.set(p);
    EXPECT_EQ(OdDbMaterialImpl::getImpl(p)->m_hasAdvancedProperties, c.advanced) << c.what;
  }
  OdDbMaterialPtr p = OdDbMaterial::createObject();
  OdGiMaterialMapData map;
  map.m_sourceFileName = L"normal.png";
  p->setNormalMap(map, 2, 0.5);
  OdInt32 method = -1;
  double strength = 0;
  p->normalMap(map, method, strength);
  EXPECT_TRUE(map.m_sourceFileName.isEmpty());
  EXPECT_EQ(method, 0);
  EXPECT_EQ(strength, 1.0);
}

TEST_F(MaterialTest, MapSettersStoreTheGivenAndTheFiledMap)
{
  OdDbMaterialPtr p = OdDbMaterial::createObject();
  OdGiMaterialMapData map;
  map.m_sourceFileName = L"wood.jpg";
  map.m_blendFactor = 0.5;
  map.m_mapper.m_vTiling = OdGiMaterialMapperData::kMirror;
  OdGiMaterialColorData color;
  color.m_method = OdGiMaterialColorData::kOverride;
  p->setDiffuse(color, map);
  p->setRefraction(1.5, map);
  const OdDbMaterialImpl* pImpl = OdDbMaterialImpl::getImpl(p);
  for (int channel : {int(OdDbMaterialImpl::kDiffuse), int(OdDbMaterialImpl::kRefraction)})
  {
    EXPECT_TRUE(pImpl->m_givenMaps[channel] == map);
    EXPECT_TRUE(pImpl->m_storedMaps[channel] == map);
  }
  OdGiMaterialMapData back;
  double index = 0;
  p->refraction(index, back);
  EXPECT_EQ(index, 1.5);
  EXPECT_TRUE(back == map);
}

// The name is the owner dictionary's key; a refused rename still stores the
// name.
TEST_F(MaterialTest, NamesFollowTheOwnerDictionary)
{
  OdDbMaterialPtr pLoose = OdDbMaterial::createObject();
  EXPECT_EQ(pLoose->setName(L"Loose"), eOk);
  EXPECT_EQ(text(pLoose->name()), L"Loose");

  db()->getMaterialDictionaryId(true);
  OdDbMaterialPtr pBrick = OdDbMaterial::createObject();
  materials()->setAt(L"Brick", pBrick);
  EXPECT_EQ(text(pBrick->name()), L"Brick");
  EXPECT_EQ(pBrick->setName(L"Stone"), eOk);
  EXPECT_EQ(text(pBrick->name()), L"Stone");
  EXPECT_TRUE(materials()->getAt(L"Brick").isNull());
  EXPECT_EQ(pBrick->setName(L"Global"), eInvalidKey);
  EXPECT_EQ(text(pBrick->name()), L"Stone");
  EXPECT_EQ(text(OdDbMaterialImpl::getImpl(pBrick)->m_name), L"Global");
  EXPECT_EQ(pBrick->setName(L""), eInvalidKey);
}

TEST_F(MaterialTest, TheStandardMaterialsComeWithTheDictionary)
{
  const OdDbObjectId dictId = db()->getMaterialDictionaryId(true);
  ASSERT_FALSE(dictId.isNull());
  OdDbDictionaryPtr pDict = dictId.openObjectOrThrow(kOpenForRead);
  EXPECT_EQ(pDict->numEntries(), 3u);
  EXPECT_EQ(pDict->getAt(L"ByLayer"), db()->byLayerMaterialId());
  EXPECT_EQ(pDict->getAt(L"ByBlock"), db()->byBlockMaterialId());
  EXPECT_EQ(pDict->getAt(L"Global"), db()->globalMaterialId());
  EXPECT_EQ(db()->getCMATERIAL(), db()->byLayerMaterialId());
  OdDbMaterialPtr pGlobal = db()->globalMaterialId().openObject(kOpenForRead);
  OdGiMaterialColorData ambient;
  pGlobal->ambient(ambient);
  EXPECT_EQ(ambient.m_color.color(), 0xC2808080u);
  EXPECT_EQ(ambient.m_method, 0);
}

// Asked for before any exists, or after one is erased, a standard material
// is made with the constructor's colours.
TEST_F(MaterialTest, MissingStandardMaterialsAreMadeWhenAskedFor)
{
  const OdDbObjectId byBlock = db()->byBlockMaterialId();
  ASSERT_FALSE(byBlock.isNull());
  EXPECT_FALSE(db()->getMaterialDictionaryId(false).isNull());
  OdDbMaterialPtr pMade = byBlock.openObject(kOpenForWrite);
  EXPECT_EQ(text(pMade->name()), L"ByBlock");
  OdGiMaterialColorData ambient;
  pMade->ambient(ambient);
  EXPECT_EQ(ambient.m_color.color(), 0xC2000000u);
  pMade->erase();
  pMade.release();
  const OdDbObjectId again = db()->byBlockMaterialId();
  EXPECT_NE(again, byBlock);
  EXPECT_FALSE(again.isErased());
}

TEST_F(MaterialTest, StandardMaterialsDrawWithTheirFlagsAndTheCurrentOneStays)
{
  db()->getMaterialDictionaryId(true);
  OdDbMaterialPtr pOther = OdDbMaterial::createObject();
  materials()->setAt(L"Other", pOther);
  const struct
  {
    OdDbObjectId id;
    OdUInt32 flags;
  } cases[] = {{db()->byBlockMaterialId(), 0x8000},
               {db()->byLayerMaterialId(), 0x10000},
               {db()->globalMaterialId(), 0},
               {pOther->objectId(), 0}};
  for (const auto& c : cases)
  {
    OdDbMaterialPtr p = c.id.openObject(kOpenForRead);
    EXPECT_EQ(p->setAttributesImpl(nullptr), c.flags);
  }
  OdDbMaterialPtr pByLayer = db()->byLayerMaterialId().openObject(kOpenForWrite);
  EXPECT_EQ(pByLayer->erase(), eObjectCantBeErased);
  EXPECT_FALSE(pByLayer->isErased());
  // Whichever material is current stays.
  m_drawing.impl()->m_CMATERIAL = pOther->objectId();
  EXPECT_EQ(pOther->erase(), eObjectCantBeErased);
  m_drawing.impl()->m_CMATERIAL = db()->byLayerMaterialId();
  EXPECT_EQ(pOther->erase(), eOk);
}
