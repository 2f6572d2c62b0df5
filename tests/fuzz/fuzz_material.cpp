// The material read from DWG data or ASCII DXF text: the source builds once per form.
#include "FuzzDrawingSupport.h"
#include "OdDbMaterial.h"
#include "OdGiMaterialColorData.h"
#include "OdGiMaterialMapData.h"

namespace
{
OdGiMaterialMapData fileMap(int channel)
{
  OdGiMaterialMapData map;
  map.m_sourceFileName = (L"map" + std::to_wstring(channel) + L".png").c_str();
  map.m_mapper.m_projection = OdGiMaterialMapperData::kBox;
  map.m_mapper.m_uTiling = OdGiMaterialMapperData::kCrop;
  return map;
}

// A material with a map on several channels and its lighting values set.
OdDbObjectId fullMaterial(fuzz_drawing::Drawing& drawing)
{
  OdDbMaterialPtr p = OdDbMaterial::createObject();
  const OdDbObjectId id = drawing.pDb->addObject(p);
  p->setName(L"Brick");
  p->setDescription(L"Red brick");
  OdGiMaterialColorData color;
  color.m_method = OdGiMaterialColorData::kOverride;
  color.m_factor = 0.75;
  color.m_color.setRGB(10, 2, 3);
  p->setAmbient(color);
  p->setDiffuse(color, fileMap(0));
  p->setSpecular(color, fileMap(1), 0.25);
  p->setReflection(fileMap(2));
  p->setOpacity(0.5, fileMap(3));
  p->setBump(fileMap(4));
  p->setRefraction(1.33, fileMap(5));
  OdGiMaterialMapData procedural(OdGiMaterialMapData::kProcedural);
  p->setDiffuse(color, procedural);
  p->setChannelFlags(5);
  p->setLuminanceMode(2);
  p->setGlobalIllumination(1);
  return id;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzz_drawing::registerClasses();
  static ScopedClasses* s_pClasses = new ScopedClasses;
  s_pClasses->add<OdDbMaterial>();
  fuzz_drawing::Drawing drawing;
  fuzz_drawing::writeRecordSeeds("material", drawing, fullMaterial(drawing), fuzz_drawing::kDwgForm);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  fuzz_drawing::fuzzRecord<OdDbMaterial>(data, size);
  return 0;
}
