// OdGiMaterialMapData: one map of a material channel: its source, file name, blend factor,
// placement and texture.
#ifndef OD_ODGIMATERIALMAPDATA_H
#define OD_ODGIMATERIALMAPDATA_H

#include "OdGiMaterialMapperData.h"
#include "OdRxObjectPtr.h"
#include "OdString.h"

class OdGiMaterialMapData
{
 public:
  enum Source
  {
    kNoSource = 0,  // neither file name nor texture of its own
    kFile = 1,
    kProcedural = 2
  };

  explicit OdGiMaterialMapData(OdInt32 source = kFile) : m_source(source) {}

  OdInt32 m_source;
  // Meaningful for kFile.
  OdString m_sourceFileName;
  double m_blendFactor = 1.0;
  OdGiMaterialMapperData m_mapper;
  // The texture object, shared between copies (reference counted). Texture
  // classes are not part of the library yet, so no map gets one from a file.
  OdRxObjectPtr m_pTexture;

  bool operator==(const OdGiMaterialMapData& other) const
  {
    return m_source == other.m_source && m_sourceFileName == other.m_sourceFileName &&
           m_blendFactor == other.m_blendFactor && m_mapper == other.m_mapper &&
           m_pTexture.get() == other.m_pTexture.get();
  }
  bool operator!=(const OdGiMaterialMapData& other) const { return !operator==(other); }
};

#endif  // OD_ODGIMATERIALMAPDATA_H
