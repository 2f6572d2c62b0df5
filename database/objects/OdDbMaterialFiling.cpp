// Materials in DWG and DXF form: colours, maps and their placement, and the properties of every
// file version.
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbMaterialImpl.h"
#include "OdError.h"

namespace
{
const wchar_t kSubclass[] = L"AcDbMaterial";
// Files of later versions carry the rendering properties.
const int kLastVersionWithoutProperties = 25;
// What follows a procedural map source when the map holds no procedural
// texture: a type that readers take as none.
const OdInt16 kNoTextureType = -1;

bool isFileFiler(const OdDbFiler* pFiler)
{
  return pFiler->filerType() == OdDbFiler::kFileFiler;
}

// DWG ---------------------------------------------------------------------------------------

void readColor(OdDbDwgFiler* pFiler, OdGiMaterialColorData& color)
{
  color.m_method = pFiler->readUInt8();
  color.m_factor = pFiler->readDouble();
  if (color.m_method == OdGiMaterialColorData::kOverride)
    color.m_color.setColor(OdUInt32(pFiler->readInt32()));
}

void writeColor(OdDbDwgFiler* pFiler, const OdGiMaterialColorData& color)
{
  pFiler->writeUInt8(OdUInt8(color.m_method));
  pFiler->writeDouble(color.m_factor);
  if (color.m_method == OdGiMaterialColorData::kOverride)
    pFiler->writeInt32(OdInt32(color.m_color.color()));
}

// A procedural texture after a map source 2. Texture classes are not part of
// the library yet: wood and marble data are read past, so that the fields
// after them stay in step, and the map keeps no texture; a generic texture
// lives in a file's channel xrecord and has no data here.
void skipProceduralTexture(OdDbDwgFiler* pFiler)
{
  const OdInt16 type = pFiler->readInt16();
  if (type != 0 && type != 1) return;
  OdGiMaterialColorData color;
  readColor(pFiler, color);
  readColor(pFiler, color);
  for (int i = 0, n = type == 0 ? 3 : 2; i < n; ++i) pFiler->readDouble();
}

void readMap(OdDbDwgFiler* pFiler, OdGiMaterialMapData& map)
{
  map.m_blendFactor = pFiler->readDouble();
  OdGiMaterialMapperData& mapper = map.m_mapper;
  mapper.m_projection = pFiler->readUInt8();
  mapper.m_uTiling = pFiler->readUInt8();
  mapper.m_vTiling = isFileFiler(pFiler) ? mapper.m_uTiling : pFiler->readUInt8();
  mapper.m_autoTransform = pFiler->readUInt8();
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      mapper.m_transform.entry[row][column] = pFiler->readDouble();
  map.m_source = pFiler->readUInt8();
  if (map.m_source == OdGiMaterialMapData::kFile)
    map.m_sourceFileName = pFiler->readString();
  else if (map.m_source == OdGiMaterialMapData::kProcedural)
  {
    skipProceduralTexture(pFiler);
    map.m_pTexture.release();
  }
}

void writeMap(OdDbDwgFiler* pFiler, const OdGiMaterialMapData& map)
{
  pFiler->writeDouble(map.m_blendFactor);
  const OdGiMaterialMapperData& mapper = map.m_mapper;
  pFiler->writeUInt8(OdUInt8(mapper.m_projection));
  pFiler->writeUInt8(OdUInt8(mapper.m_uTiling));
  if (!isFileFiler(pFiler)) pFiler->writeUInt8(OdUInt8(mapper.m_vTiling));
  pFiler->writeUInt8(OdUInt8(mapper.m_autoTransform));
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      pFiler->writeDouble(mapper.m_transform.entry[row][column]);
  pFiler->writeUInt8(OdUInt8(map.m_source));
  if (map.m_source == OdGiMaterialMapData::kFile)
    pFiler->writeString(map.m_sourceFileName);
  else if (map.m_source == OdGiMaterialMapData::kProcedural)
    pFiler->writeInt16(kNoTextureType);
}

// DXF ---------------------------------------------------------------------------------------

// The groups of one channel's map.
struct MapGroups
{
  int blend, source, fileName, projection, tiling, autoTransform, matrix;
};
const MapGroups kMapGroups[OdDbMaterialImpl::kChannelCount] = {
    {42, 72, 3, 73, 74, 75, 43},       {46, 77, 4, 78, 79, 170, 47},
    {48, 171, 6, 172, 173, 174, 49},   {141, 175, 7, 176, 177, 178, 142},
    {143, 179, 8, 270, 271, 272, 144}, {146, 273, 9, 274, 275, 276, 147}};

class DxfWriter
{
 public:
  explicit DxfWriter(OdDbDxfFiler* pFiler)
      : m_pFiler(pFiler), m_all(pFiler->includesDefaultValues())
  {
  }

  bool wanted(bool isDefault) const { return m_all || !isDefault; }

  void color(int methodCode, int factorCode, int valueCode, const OdGiMaterialColorData& color)
  {
    if (wanted(color.m_method == 0)) m_pFiler->writeInt16(methodCode, OdInt16(color.m_method));
    if (wanted(color.m_factor == 1.0)) m_pFiler->writeDouble(factorCode, color.m_factor);
    if (color.m_method == OdGiMaterialColorData::kOverride)
      m_pFiler->writeInt32(valueCode, OdInt32(color.m_color.color()));
  }

  void map(int channel, const OdGiMaterialMapData& map, bool sourceAlways)
  {
    const MapGroups& g = kMapGroups[channel];
    const OdInt32 defaultSource = channel == OdDbMaterialImpl::kRefraction
                                      ? OdGiMaterialMapData::kNoSource
                                      : OdGiMaterialMapData::kFile;
    if (wanted(map.m_blendFactor == 1.0)) m_pFiler->writeDouble(g.blend, map.m_blendFactor);
    if (sourceAlways || wanted(map.m_source == defaultSource))
      m_pFiler->writeInt16(g.source, OdInt16(map.m_source));
    if (!map.m_sourceFileName.isEmpty()) m_pFiler->writeString(g.fileName, map.m_sourceFileName);
    const OdGiMaterialMapperData& mapper = map.m_mapper;
    if (wanted(mapper.m_projection == 1))
      m_pFiler->writeInt16(g.projection, OdInt16(mapper.m_projection));
    if (!isFileFiler(m_pFiler) && mapper.m_uTiling != mapper.m_vTiling)
    {
      m_pFiler->writeInt16(g.tiling, OdInt16(mapper.m_uTiling));
      m_pFiler->writeInt16(g.tiling, OdInt16(mapper.m_vTiling));
    }
    else
    {
      if (wanted(mapper.m_uTiling == 1)) m_pFiler->writeInt16(g.tiling, OdInt16(mapper.m_uTiling));
      if (!isFileFiler(m_pFiler) && wanted(mapper.m_vTiling == 1))
        m_pFiler->writeInt16(g.tiling, OdInt16(mapper.m_vTiling));
    }
    if (wanted(mapper.m_autoTransform == 1))
      m_pFiler->writeInt16(g.autoTransform, OdInt16(mapper.m_autoTransform));
    for (int row = 0; row < 4; ++row)
      for (int column = 0; column < 4; ++column)
        m_pFiler->writeDouble(g.matrix, mapper.m_transform.entry[row][column]);
    // Procedural textures follow here once texture classes exist.
  }

  OdDbDxfFiler* m_pFiler;
  bool m_all;
};

class DxfReader
{
 public:
  DxfReader(OdDbDxfFiler* pFiler, OdDbMaterialImpl* pImpl) : m_pFiler(pFiler), m_pImpl(pImpl) {}

  // The channel and the part of its map a group code belongs to; false for
  // other codes.
  bool mapGroup(int code)
  {
    for (int channel = 0; channel < OdDbMaterialImpl::kChannelCount; ++channel)
    {
      const MapGroups& g = kMapGroups[channel];
      OdGiMaterialMapData& map = m_pImpl->m_storedMaps[channel];
      OdGiMaterialMapperData& mapper = map.m_mapper;
      if (code == g.blend)
        map.m_blendFactor = m_pFiler->readDouble();
      else if (code == g.source)
        map.m_source = m_pFiler->readInt16();
      else if (code == g.fileName)
        map.m_sourceFileName = m_pFiler->readString();
      else if (code == g.projection)
        mapper.m_projection = m_pFiler->readInt16();
      else if (code == g.tiling)
        readTiling(code, mapper);
      else if (code == g.autoTransform)
        mapper.m_autoTransform = m_pFiler->readInt16();
      else if (code == g.matrix)
        readMatrix(code, mapper.m_transform);
      else
        continue;
      return true;
    }
    return false;
  }

  void readTiling(int code, OdGiMaterialMapperData& mapper)
  {
    mapper.m_uTiling = m_pFiler->readInt16();
    mapper.m_vTiling = mapper.m_uTiling;
    if (isFileFiler(m_pFiler) || m_pFiler->atEndOfSubclass()) return;
    if (m_pFiler->nextGroupCode() == code)
      mapper.m_vTiling = m_pFiler->readInt16();
    else
      m_pFiler->pushBackItem();
  }

  // Sixteen values, row by row, each in a group of the code; another group
  // before the sixteenth makes the matrix the identity.
  void readMatrix(int code, OdGeMatrix3d& matrix)
  {
    double values[16];
    values[0] = m_pFiler->readDouble();
    for (int i = 1; i < 16; ++i)
    {
      if (m_pFiler->atEndOfSubclass())
      {
        matrix = OdGeMatrix3d();
        return;
      }
      if (m_pFiler->nextGroupCode() != code)
      {
        m_pFiler->pushBackItem();
        matrix = OdGeMatrix3d();
        return;
      }
      values[i] = m_pFiler->readDouble();
    }
    for (int i = 0; i < 16; ++i) matrix.entry[i / 4][i % 4] = values[i];
  }

  // A procedural texture colour (method, factor, value groups); read past
  // while texture classes do not exist.
  void skipTextureColor()
  {
    m_pFiler->pushBackItem();
    m_pFiler->nextGroupCode();
    m_pFiler->readInt16();
    for (int i = 0; i < 2 && !m_pFiler->atEndOfSubclass(); ++i) m_pFiler->nextGroupCode();
  }

  // The advanced properties after group 291, positionally.
  void readAdvanced()
  {
    OdDbMaterialImpl* p = m_pImpl;
    p->m_hasAdvancedProperties = m_pFiler->readBool();
    double* scales[] = {&p->m_colorBleedScale, &p->m_indirectBumpScale, &p->m_reflectanceScale,
                        &p->m_transmittanceScale};
    for (double* pScale : scales)
      if (next()) *pScale = m_pFiler->readDouble();
    if (next()) p->m_twoSided = m_pFiler->readBool();
    if (next()) p->m_luminanceMode = m_pFiler->readInt16();
    if (next()) p->m_luminance = m_pFiler->readDouble();
    if (next()) p->m_anonymous = m_pFiler->readBool();
    if (next()) p->m_globalIllumination = m_pFiler->readInt16();
    if (next()) p->m_finalGather = m_pFiler->readInt16();
  }

  bool next()
  {
    if (m_pFiler->atEndOfSubclass()) return false;
    m_pFiler->nextGroupCode();
    return true;
  }

  OdDbDxfFiler* m_pFiler;
  OdDbMaterialImpl* m_pImpl;
};
}  // namespace

OdResult OdDbMaterial::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbObject::readDwgFields(pFiler);
  if (res != eOk) return res;
  OdDbMaterialImpl* p = OdDbMaterialImpl::getImpl(this);
  OdGiMaterialMapData* maps = p->m_storedMaps;
  p->m_name = pFiler->readString();
  p->m_description = pFiler->readString();
  readColor(pFiler, p->m_ambient);
  readColor(pFiler, p->m_diffuseColor);
  readMap(pFiler, maps[OdDbMaterialImpl::kDiffuse]);
  readColor(pFiler, p->m_specularColor);
  readMap(pFiler, maps[OdDbMaterialImpl::kSpecular]);
  p->m_glossFactor = pFiler->readDouble();
  readMap(pFiler, maps[OdDbMaterialImpl::kReflection]);
  p->m_opacityPercentage = pFiler->readDouble();
  readMap(pFiler, maps[OdDbMaterialImpl::kOpacity]);
  readMap(pFiler, maps[OdDbMaterialImpl::kBump]);
  p->m_refractionIndex = pFiler->readDouble();
  readMap(pFiler, maps[OdDbMaterialImpl::kRefraction]);
  if (pFiler->dwgVersion() > kLastVersionWithoutProperties)
  {
    p->m_translucence = pFiler->readDouble();
    p->m_selfIllumination = pFiler->readDouble();
    p->m_reflectivity = pFiler->readDouble();
    p->m_illuminationModel = pFiler->readInt32();
    p->m_channelFlags = pFiler->readInt32();
    p->m_mode = pFiler->readInt32();
  }
  if (!isFileFiler(pFiler))
  {
    p->m_hasAdvancedProperties = pFiler->readBool();
    p->m_colorBleedScale = pFiler->readDouble();
    p->m_indirectBumpScale = pFiler->readDouble();
    p->m_reflectanceScale = pFiler->readDouble();
    p->m_transmittanceScale = pFiler->readDouble();
    p->m_twoSided = pFiler->readBool();
    p->m_luminanceMode = pFiler->readInt16();
    p->m_luminance = pFiler->readDouble();
    p->m_anonymous = pFiler->readBool();
    p->m_globalIllumination = pFiler->readInt16();
    p->m_finalGather = pFiler->readInt16();
    p->syncGivenMaps();
  }
  return eOk;
}

void OdDbMaterial::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbObject::writeDwgFields(pFiler);
  OdDbMaterialImpl* p = OdDbMaterialImpl::getImpl(this);
  if (!isFileFiler(pFiler)) p->syncStoredMaps();
  const OdGiMaterialMapData* maps = p->m_storedMaps;
  pFiler->writeString(name());
  pFiler->writeString(p->m_description);
  writeColor(pFiler, p->m_ambient);
  writeColor(pFiler, p->m_diffuseColor);
  writeMap(pFiler, maps[OdDbMaterialImpl::kDiffuse]);
  writeColor(pFiler, p->m_specularColor);
  writeMap(pFiler, maps[OdDbMaterialImpl::kSpecular]);
  pFiler->writeDouble(p->m_glossFactor);
  writeMap(pFiler, maps[OdDbMaterialImpl::kReflection]);
  pFiler->writeDouble(p->m_opacityPercentage);
  writeMap(pFiler, maps[OdDbMaterialImpl::kOpacity]);
  writeMap(pFiler, maps[OdDbMaterialImpl::kBump]);
  pFiler->writeDouble(p->m_refractionIndex);
  writeMap(pFiler, maps[OdDbMaterialImpl::kRefraction]);
  if (pFiler->dwgVersion() > kLastVersionWithoutProperties)
  {
    pFiler->writeDouble(p->m_translucence);
    pFiler->writeDouble(p->m_selfIllumination);
    pFiler->writeDouble(p->m_reflectivity);
    pFiler->writeInt32(p->m_illuminationModel);
    pFiler->writeInt32(p->m_channelFlags);
    pFiler->writeInt32(p->m_mode);
  }
  if (!isFileFiler(pFiler))
  {
    pFiler->writeBool(p->m_hasAdvancedProperties);
    pFiler->writeDouble(p->m_colorBleedScale);
    pFiler->writeDouble(p->m_indirectBumpScale);
    pFiler->writeDouble(p->m_reflectanceScale);
    pFiler->writeDouble(p->m_transmittanceScale);
    pFiler->writeBool(p->m_twoSided);
    pFiler->writeInt16(OdInt16(p->m_luminanceMode));
    pFiler->writeDouble(p->m_luminance);
    pFiler->writeBool(p->m_anonymous);
    pFiler->writeInt16(OdInt16(p->m_globalIllumination));
    pFiler->writeInt16(OdInt16(p->m_finalGather));
  }
}

void OdDbMaterial::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbObject::writeDxfFields(pFiler);
  OdDbMaterialImpl* p = OdDbMaterialImpl::getImpl(this);
  const bool bFile = isFileFiler(pFiler);
  if (!bFile) p->syncStoredMaps();
  const bool bLater = pFiler->dwgVersion() > kLastVersionWithoutProperties;
  DxfWriter w(pFiler);
  pFiler->writeSubclassMarker(OdString(kSubclass));
  pFiler->writeString(1, name());
  if (!p->m_description.isEmpty()) pFiler->writeString(2, p->m_description);
  w.color(70, 40, 90, p->m_ambient);
  w.color(71, 41, 91, p->m_diffuseColor);
  w.map(OdDbMaterialImpl::kDiffuse, p->m_storedMaps[OdDbMaterialImpl::kDiffuse], bLater);
  if (w.wanted(p->m_glossFactor == 0.5)) pFiler->writeDouble(44, p->m_glossFactor);
  w.color(76, 45, 92, p->m_specularColor);
  w.map(OdDbMaterialImpl::kSpecular, p->m_storedMaps[OdDbMaterialImpl::kSpecular], false);
  w.map(OdDbMaterialImpl::kReflection, p->m_storedMaps[OdDbMaterialImpl::kReflection], false);
  if (w.wanted(p->m_opacityPercentage == 1.0)) pFiler->writeDouble(140, p->m_opacityPercentage);
  w.map(OdDbMaterialImpl::kOpacity, p->m_storedMaps[OdDbMaterialImpl::kOpacity], false);
  w.map(OdDbMaterialImpl::kBump, p->m_storedMaps[OdDbMaterialImpl::kBump], false);
  if (w.wanted(p->m_refractionIndex == 1.0)) pFiler->writeDouble(145, p->m_refractionIndex);
  w.map(OdDbMaterialImpl::kRefraction, p->m_storedMaps[OdDbMaterialImpl::kRefraction], false);
  if (bLater)
  {
    if (w.wanted(p->m_translucence == 0.0)) pFiler->writeDouble(148, p->m_translucence);
    if (w.wanted(p->m_selfIllumination == 0.0)) pFiler->writeDouble(149, p->m_selfIllumination);
    if (w.wanted(p->m_reflectivity == 0.0)) pFiler->writeDouble(468, p->m_reflectivity);
    if (w.wanted(p->m_illuminationModel == 0)) pFiler->writeInt32(93, p->m_illuminationModel);
    // Always written: a material without the group keeps the flags of a new
    // one (127), so that flags of 0 left out as a default came back as 127.
    pFiler->writeInt32(94, p->m_channelFlags);
    if (w.wanted(p->m_mode == 0)) pFiler->writeInt8(282, OdInt8(p->m_mode));
  }
  if (!bFile)
  {
    pFiler->writeBool(291, p->m_hasAdvancedProperties);
    pFiler->writeDouble(460, p->m_colorBleedScale);
    pFiler->writeDouble(461, p->m_indirectBumpScale);
    pFiler->writeDouble(462, p->m_reflectanceScale);
    pFiler->writeDouble(463, p->m_transmittanceScale);
    pFiler->writeBool(290, p->m_twoSided);
    pFiler->writeInt16(270, OdInt16(p->m_luminanceMode));
    pFiler->writeDouble(464, p->m_luminance);
    pFiler->writeBool(293, p->m_anonymous);
    pFiler->writeInt16(272, OdInt16(p->m_globalIllumination));
    pFiler->writeInt16(273, OdInt16(p->m_finalGather));
  }
}

OdResult OdDbMaterial::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbObject::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kSubclass))) return eOk;
  OdDbMaterialImpl* p = OdDbMaterialImpl::getImpl(this);
  const bool bFile = isFileFiler(pFiler);
  const bool bLater = pFiler->dwgVersion() > kLastVersionWithoutProperties;
  DxfReader r(pFiler, p);
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    switch (code)
    {
      case 1:
        p->m_name = pFiler->readString();
        break;
      case 2:
        p->m_description = pFiler->readString();
        break;
      case 70:
        p->m_ambient.m_method = pFiler->readInt16();
        break;
      case 40:
        p->m_ambient.m_factor = pFiler->readDouble();
        break;
      case 90:
        p->m_ambient.m_color.setColor(OdUInt32(pFiler->readInt32()));
        break;
      case 71:
        p->m_diffuseColor.m_method = pFiler->readInt16();
        break;
      case 41:
        p->m_diffuseColor.m_factor = pFiler->readDouble();
        break;
      case 91:
        p->m_diffuseColor.m_color.setColor(OdUInt32(pFiler->readInt32()));
        break;
      case 76:
        p->m_specularColor.m_method = pFiler->readInt16();
        break;
      case 45:
        p->m_specularColor.m_factor = pFiler->readDouble();
        break;
      case 92:
        p->m_specularColor.m_color.setColor(OdUInt32(pFiler->readInt32()));
        break;
      case 44:
        p->m_glossFactor = pFiler->readDouble();
        break;
      case 140:
        p->m_opacityPercentage = pFiler->readDouble();
        break;
      case 145:
        p->m_refractionIndex = pFiler->readDouble();
        break;
      case 148:
        p->m_translucence = pFiler->readDouble();
        break;
      case 149:
        p->m_selfIllumination = pFiler->readDouble();
        break;
      case 468:
        p->m_reflectivity = pFiler->readDouble();
        break;
      case 93:
        p->m_illuminationModel = pFiler->readInt32();
        break;
      case 94:
        p->m_channelFlags = pFiler->readInt32();
        break;
      case 282:
        p->m_mode = pFiler->readInt8();
        break;
      case 277:
        // A texture type of the diffuse map: the map keeps no texture while
        // texture classes do not exist.
        p->m_storedMaps[OdDbMaterialImpl::kDiffuse].m_pTexture.release();
        break;
      case 278:
      case 279:
      case 280:
      case 281:
        if (bLater) r.skipTextureColor();
        break;
      case 292:
        // In memory: a channel's texture follows (channel index, type).
        if (!bFile && !pFiler->atEndOfSubclass())
        {
          pFiler->nextGroupCode();
          if (!pFiler->atEndOfSubclass()) pFiler->nextGroupCode();
        }
        break;
      case 291:
        if (!bFile) r.readAdvanced();
        break;
      default:
        r.mapGroup(code);
        break;
    }
  }
  if (!bFile) p->syncGivenMaps();
  return eOk;
}
