// Materials in DWG and DXF form: every version and filer kind, what files leave out, and damaged
// data.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ObjectFilingTestSupport.h"
#include "OdDbAsciiDxfFilerImpl.h"
#include "OdDbMaterial.h"
#include "OdDbMaterialImpl.h"
#include "OdFlatMemStream.h"
#include "OdMemoryStream.h"
#include "RxObjectImpl.h"

namespace material_filing_test
{
using object_filing_test::ObjectFilingTest;

// The group codes of ASCII DXF text, in order.
std::vector<int> groupCodes(const std::string& bytes)
{
  std::vector<int> codes;
  std::istringstream in(bytes);
  std::string code, value;
  while (std::getline(in, code) && std::getline(in, value)) codes.push_back(std::stoi(code));
  return codes;
}

size_t countOf(const std::vector<int>& codes, int code)
{
  size_t n = 0;
  for (int c : codes) n += c == code;
  return n;
}

class MaterialFilingTest : public ObjectFilingTest
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    objects_test::addLinetypeClasses(*s_classes).add<OdDbMaterial>();
  }
  static void TearDownTestSuite() { delete s_classes; }

  static OdGiMaterialMapData mapOf(int channel)
  {
    OdGiMaterialMapData map;
    map.m_sourceFileName = (L"map" + std::to_wstring(channel) + L".png").c_str();
    map.m_blendFactor = 0.125 * (channel + 1);
    map.m_mapper.m_projection = OdGiMaterialMapperData::kBox;
    map.m_mapper.m_uTiling = OdGiMaterialMapperData::kCrop;
    map.m_mapper.m_vTiling = OdGiMaterialMapperData::kMirror;
    map.m_mapper.m_autoTransform = OdGiMaterialMapperData::kModel;
    map.m_mapper.m_transform.entry[0][3] = channel + 0.5;
    return map;
  }
  static OdGiMaterialColorData colorOf(OdUInt8 red)
  {
    OdGiMaterialColorData color;
    color.m_method = OdGiMaterialColorData::kOverride;
    color.m_factor = 0.75;
    color.m_color.setRGB(red, 2, 3);
    return color;
  }

  // A material in the dictionary under "Brick" with every field away from
  // its default.
  OdDbObjectId addMaterial()
  {
    OdDbMaterialPtr p = OdDbMaterial::createObject();
    p->setDescription(L"Red brick");
    p->setAmbient(colorOf(10));
    p->setDiffuse(colorOf(20), mapOf(0));
    p->setSpecular(colorOf(30), mapOf(1), 0.25);
    p->setReflection(mapOf(2));
    p->setOpacity(0.5, mapOf(3));
    p->setBump(mapOf(4));
    p->setRefraction(1.33, mapOf(5));
    p->setTranslucence(0.1);
    p->setSelfIllumination(0.2);
    p->setReflectivity(0.3);
    p->setMode(1);
    p->setChannelFlags(5);
    p->setIlluminationModel(1);
    p->setColorBleedScale(50);
    p->setIndirectBumpScale(60);
    p->setReflectanceScale(70);
    p->setTransmittanceScale(80);
    p->setTwoSided(false);
    p->setLuminanceMode(2);
    p->setLuminance(5);
    p->setAnonymous(true);
    p->setGlobalIllumination(1);
    p->setFinalGather(2);
    OdDbDictionaryPtr pDict = db()->getMaterialDictionaryId(true).openObjectOrThrow(kOpenForWrite);
    return pDict->setAt(L"Brick", p);
  }

  // The fields a filer of the kind and version carries compared; maps as
  // filed (a file's maps reach the given maps only after loading).
  static void expectCarried(const OdDbMaterial* pSource, const OdDbMaterial* pBack, int version,
                            bool file)
  {
    const OdDbMaterialImpl* s = OdDbMaterialImpl::getImpl(pSource);
    const OdDbMaterialImpl* b = OdDbMaterialImpl::getImpl(pBack);
    const OdDbMaterialImpl defaults;
    EXPECT_EQ(text(b->m_name), L"Brick");
    EXPECT_EQ(text(b->m_description), L"Red brick");
    EXPECT_TRUE(b->m_ambient == s->m_ambient);
    EXPECT_TRUE(b->m_diffuseColor == s->m_diffuseColor);
    EXPECT_TRUE(b->m_specularColor == s->m_specularColor);
    EXPECT_EQ(b->m_glossFactor, 0.25);
    EXPECT_EQ(b->m_opacityPercentage, 0.5);
    EXPECT_EQ(b->m_refractionIndex, 1.33);
    for (int channel = 0; channel < OdDbMaterialImpl::kChannelCount; ++channel)
    {
      OdGiMaterialMapData expected = s->m_storedMaps[channel];
      if (file) expected.m_mapper.m_vTiling = expected.m_mapper.m_uTiling;
      EXPECT_TRUE(b->m_storedMaps[channel] == expected) << channel;
      EXPECT_TRUE(b->m_givenMaps[channel] == (file ? defaults.m_givenMaps[channel] : expected))
          << channel;
    }
    const bool properties = version > 25;
    EXPECT_EQ(b->m_translucence, properties ? 0.1 : 0.0);
    EXPECT_EQ(b->m_selfIllumination, properties ? 0.2 : 0.0);
    EXPECT_EQ(b->m_reflectivity, properties ? 0.3 : 0.0);
    EXPECT_EQ(b->m_mode, properties ? 1 : 0);
    EXPECT_EQ(b->m_channelFlags, properties ? 5 : 127);
    EXPECT_EQ(b->m_illuminationModel, properties ? 1 : 0);
    // Advanced properties travel only in memory.
    EXPECT_EQ(b->m_hasAdvancedProperties, !file);
    EXPECT_EQ(b->m_colorBleedScale, file ? 100.0 : 50.0);
    EXPECT_EQ(b->m_transmittanceScale, file ? 100.0 : 80.0);
    EXPECT_EQ(b->m_twoSided, file);
    EXPECT_EQ(b->m_luminanceMode, file ? 0 : 2);
    EXPECT_EQ(b->m_luminance, file ? 0.0 : 5.0);
    EXPECT_EQ(b->m_anonymous, !file);
    EXPECT_EQ(b->m_globalIllumination, file ? 3 : 1);
    EXPECT_EQ(b->m_finalGather, file ? 3 : 2);
  }

  static ScopedClasses* s_classes;
};
ScopedClasses* MaterialFilingTest::s_classes = nullptr;
}  // namespace material_filing_test

using namespace material_filing_test;

TEST_F(MaterialFilingTest, DwgRoundTripsCarryWhatEachVersionAndFilerHolds)
{
  const OdDbObjectId id = addMaterial();
  dwgRoundTrips<OdDbMaterial>(
      id, [](const OdDbMaterial* pSource, const OdDbMaterial* pBack, int version, bool file)
      { expectCarried(pSource, pBack, version, file); });
}

// After a file is read, loading hands the filed maps to the getters.
TEST_F(MaterialFilingTest, AfterLoadingTheGettersAnswerTheFiledMaps)
{
  const OdDbObjectId id = addMaterial();
  OdDbMaterialPtr pSource = id.openObject();
  OdBinaryData data = writeFile(pSource, 33);
  OdDbMaterialPtr pBack = OdDbMaterial::createObject();
  db()->addObject(pBack);
  readFile(pBack, data, 33);
  EXPECT_EQ(OdDbMaterialImpl::getImpl(pBack)->upgradeAfterLoad(pBack, 0, 33), eOk);
  OdGiMaterialColorData color;
  OdGiMaterialMapData map;
  pBack->diffuse(color, map);
  OdGiMaterialMapData expected = mapOf(0);
  expected.m_mapper.m_vTiling = expected.m_mapper.m_uTiling;
  EXPECT_TRUE(map == expected);
  double index = 0;
  pBack->refraction(index, map);
  expected = mapOf(5);
  expected.m_mapper.m_vTiling = expected.m_mapper.m_uTiling;
  EXPECT_TRUE(map == expected);
}

// A procedural map keeps its source and the fields after it stay in step,
// whether or not texture data follows it.
TEST_F(MaterialFilingTest, ProceduralMapsKeepTheRestOfTheDataInStep)
{
  OdDbMaterialPtr p = OdDbMaterial::createObject();
  db()->addObject(p);
  OdGiMaterialMapData procedural(OdGiMaterialMapData::kProcedural);
  p->setDiffuse(OdGiMaterialColorData(), procedural);
  p->setSpecular(colorOf(9), mapOf(1), 0.125);
  for (int version : {25, 33})
  {
    OdBinaryData data = writeFile(p, version);
    OdDbMaterialPtr pBack = OdDbMaterial::createObject();
    db()->addObject(pBack);
    readFile(pBack, data, version);
    const OdDbMaterialImpl* b = OdDbMaterialImpl::getImpl(pBack);
    EXPECT_EQ(b->m_storedMaps[OdDbMaterialImpl::kDiffuse].m_source,
              OdGiMaterialMapData::kProcedural);
    EXPECT_TRUE(b->m_specularColor == colorOf(9));
    EXPECT_EQ(b->m_glossFactor, 0.125);
  }
  // Wood and marble data written by others are read past.
  for (OdInt16 type : {0, 1, 2, 7})
  {
    SCOPED_TRACE(type);
    OdBinaryData data;
    {
      OdStaticRxObject<dwg_round_trip::KindStream> out;
      out.kind = OdDbFiler::kCopyFiler;
      out.pDb = db();
      out.openWrite(&data);
      static_cast<const OdDbObject*>(p.get())->OdDbObject::writeDwgFields(&out);
      out.writeString(L"Wood");
      out.writeString(OdString());
      for (int i = 0; i < 2; ++i)
      {
        out.writeUInt8(0);
        out.writeDouble(1.0);
      }
      out.writeDouble(1.0);
      for (int i = 0; i < 4; ++i) out.writeUInt8(1);
      for (int i = 0; i < 16; ++i) out.writeDouble(i % 5 == 0 ? 1.0 : 0.0);
      out.writeUInt8(2);
      out.writeInt16(type);
      if (type == 0 || type == 1)
      {
        out.writeUInt8(1);
        out.writeDouble(0.5);
        out.writeInt32(OdInt32(0xC2010203));
        out.writeUInt8(0);
        out.writeDouble(0.5);
        for (int i = 0; i < (type == 0 ? 3 : 2); ++i) out.writeDouble(7.0);
      }
      out.writeUInt8(1);  // specular colour: method, factor, value
      out.writeDouble(0.75);
      out.writeInt32(OdInt32(0xC2090203));
      out.truncateToUsed();
    }
    OdStaticRxObject<dwg_round_trip::KindStream> in;
    in.kind = OdDbFiler::kCopyFiler;
    in.pDb = db();
    in.openRead(&data);
    OdDbMaterialPtr pBack = OdDbMaterial::createObject();
    db()->addObject(pBack);
    // The data ends after the specular colour.
    errorCode([&] { pBack->readDwgFields(&in); });
    const OdDbMaterialImpl* b = OdDbMaterialImpl::getImpl(pBack);
    EXPECT_EQ(text(b->m_name), L"Wood");
    EXPECT_TRUE(b->m_storedMaps[OdDbMaterialImpl::kDiffuse].m_pTexture.isNull());
    EXPECT_EQ(b->m_specularColor.m_color.color(), 0xC2090203u);
  }
}

TEST_F(MaterialFilingTest, CutDwgDataEndsInAnError)
{
  const OdDbObjectId id = addMaterial();
  OdDbMaterialPtr pSource = id.openObject();
  OdBinaryData file = writeFile(pSource, 31);
  for (size_t keep : {size_t(0), size_t(5), size_t(file.size() / 3), size_t(file.size() / 2)})
  {
    OdBinaryData cut = file;
    cut.resize(OdUInt32(keep));
    OdDbMaterialPtr pBack = OdDbMaterial::createObject();
    db()->addObject(pBack);
    EXPECT_NE(errorCode([&] { readFile(pBack, cut, 31); }), eOk) << keep;
  }
}

// A default material leaves out every default group; the version decides
// the map source of the diffuse channel and the rendering properties.
TEST_F(MaterialFilingTest, DxfLeavesOutDefaultsByVersion)
{
  OdDbMaterialPtr p = OdDbMaterial::createObject();
  const OdDbObjectId id = db()->addObject(p);
  p.release();
  for (int version : {25, 27, 33})
  {
    SCOPED_TRACE(version);
    std::vector<int> codes = groupCodes(writeDxf(id, version));
    const auto marker = std::find(codes.begin(), codes.end(), 100);
    ASSERT_NE(marker, codes.end());
    std::vector<int> material(marker + 1, codes.end() - 1);  // to the closing group 0
    std::vector<int> expected = {1};
    if (version > 25) expected.push_back(72);
    for (int matrix : {43, 47, 49, 142, 144, 147}) expected.insert(expected.end(), 16, matrix);
    if (version > 25) expected.push_back(94);
    EXPECT_EQ(material, expected);
  }
}

TEST_F(MaterialFilingTest, DxfRoundTripsCarryWhatFilesHold)
{
  const OdDbObjectId id = addMaterial();
  for (int version : {23, 33})
  {
    SCOPED_TRACE(version);
    const std::string bytes = writeDxf(id, version);
    // One tiling group per map in a file, though u and v differ.
    EXPECT_EQ(countOf(groupCodes(bytes), 74), 1u);
    OdDbMaterialPtr pBack = OdDbMaterial::createObject();
    db()->addObject(pBack);
    EXPECT_EQ(readDxf(pBack, bytes, version), eOk);
    OdDbMaterialPtr pSource = id.openObject();
    expectCarried(pSource, pBack, version, true);
  }
}

// The channel flags come back whatever their value, 0 included (a reader
// that finds no group keeps the 127 of a new material).
TEST_F(MaterialFilingTest, DxfKeepsEveryChannelFlagsValue)
{
  for (OdInt32 flags : {0, 63, 127})
    for (int version : {27, 33})
    {
      SCOPED_TRACE(testing::Message() << flags << " at " << version);
      OdDbMaterialPtr pSource = OdDbMaterial::createObject();
      const OdDbObjectId id = db()->addObject(pSource);
      OdDbMaterialImpl::getImpl(pSource)->m_channelFlags = flags;
      pSource.release();
      OdDbMaterialPtr pBack = OdDbMaterial::createObject();
      db()->addObject(pBack);
      EXPECT_EQ(readDxf(pBack, writeDxf(id, version), version), eOk);
      EXPECT_EQ(flags, OdDbMaterialImpl::getImpl(pBack)->m_channelFlags);
    }
}

// Hand-made groups: a matrix cut short is the identity and the group that
// cut it is still read; texture colours are read past; the advanced group
// of memory data is ignored in files; without the marker nothing is read.
TEST_F(MaterialFilingTest, DxfReadingSurvivesOddGroups)
{
  std::string groups = "  0\r\nMATERIAL\r\n100\r\nAcDbMaterial\r\n  1\r\nOdd\r\n";
  for (int i = 0; i < 5; ++i) groups += " 43\r\n2.0\r\n";
  groups +=
      " 44\r\n0.75\r\n277\r\n0\r\n278\r\n1\r\n460\r\n0.5\r\n 95\r\n7\r\n291\r\n1\r\n460\r\n9.0\r\n"
      "140\r\n0.25\r\n  0\r\nEOF\r\n";
  OdDbMaterialPtr p = OdDbMaterial::createObject();
  db()->addObject(p);
  EXPECT_EQ(readDxf(p, groups, 33), eOk);
  const OdDbMaterialImpl* b = OdDbMaterialImpl::getImpl(p);
  EXPECT_EQ(text(b->m_name), L"Odd");
  EXPECT_TRUE(
      b->m_storedMaps[OdDbMaterialImpl::kDiffuse].m_mapper.m_transform.isEqualTo(OdGeMatrix3d()));
  EXPECT_EQ(b->m_glossFactor, 0.75);
  EXPECT_EQ(b->m_opacityPercentage, 0.25);
  EXPECT_FALSE(b->m_hasAdvancedProperties);
  EXPECT_EQ(b->m_colorBleedScale, 100.0);

  OdDbMaterialPtr pPlain = OdDbMaterial::createObject();
  db()->addObject(pPlain);
  EXPECT_EQ(readDxf(pPlain, "  0\r\nMATERIAL\r\n  1\r\nX\r\n  0\r\nEOF\r\n", 33), eOk);
  EXPECT_TRUE(OdDbMaterialImpl::getImpl(pPlain)->m_name.isEmpty());
}

namespace material_filing_test
{
// ASCII DXF groups written and read as a copy filer does, in memory.
class MemoryAsciiFiler : public OdDbAsciiDxfFilerImpl
{
 public:
  FilerType filerType() const override { return kCopyFiler; }
};
}  // namespace material_filing_test

// In memory the DXF form also carries both tilings and the advanced
// properties, whose group codes repeat those of map groups.
TEST_F(MaterialFilingTest, InMemoryDxfCarriesTilingsAndAdvancedProperties)
{
  const OdDbObjectId id = addMaterial();
  static_cast<OdDbStub*>(id)->clearFlags(OdDbStub::kSaved);
  m_controller.attachDatabase(33, db());
  OdStreamBufPtr pOut = OdMemoryStream::createNew();
  m_controller.setStream(pOut);
  OdSmartPtr<OdDbDxfFiler> pWriter = OdRxObjectImpl<MemoryAsciiFiler>::createObject();
  pWriter->setController(&m_controller);
  OdDbMaterialPtr pSource = id.openObject();
  pSource->dxfOut(pWriter);
  pWriter->writeString(0, OdString(L"EOF"));
  std::string bytes(size_t(pOut->tell()), '\0');
  pOut->seek(0, OdStreamBuf::kSeekFromStart);
  pOut->getBytes(&bytes[0], OdUInt32(bytes.size()));
  EXPECT_EQ(countOf(groupCodes(bytes), 74), 2u);

  m_loader.attachDatabase(33, db());
  m_input = bytes;
  OdStreamBufPtr pIn = OdFlatMemStream::createNew(&m_input[0], m_input.size());
  m_loader.setStream(pIn);
  OdSmartPtr<OdDbDxfFiler> pReader = OdRxObjectImpl<MemoryAsciiFiler>::createObject();
  pReader->setController(&m_loader);
  EXPECT_EQ(pReader->nextGroupCode(), 0);
  pReader->readString();
  OdDbMaterialPtr pBack = OdDbMaterial::createObject();
  db()->addObject(pBack);
  EXPECT_EQ(pBack->dxfIn(pReader), eOk);
  expectCarried(pSource, pBack, 33, false);
}
