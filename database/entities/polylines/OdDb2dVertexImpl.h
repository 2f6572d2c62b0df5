// OdDb2dVertexImpl: the data of a 2d polyline vertex: widths, bulge, tangent, identifier and flags.
#ifndef OD_ODDB2DVERTEXIMPL_H
#define OD_ODDB2DVERTEXIMPL_H

#include "OdDb2dVertex.h"
#include "OdDbVertexImpl.h"

class OdDbDwgFiler;

class OdDb2dVertexImpl : public OdDbVertexImpl
{
 public:
  // Bits of the flag byte.
  enum Flags : OdUInt8
  {
    kCurveFitVertex = 1,
    kTangentUsed = 2,
    kSplineFitVertex = 8,
    kSplineControlPoint = 16
  };

  static OdDb2dVertexImpl* getImpl(const OdDb2dVertex* pVertex)
  {
    return static_cast<OdDb2dVertexImpl*>(OdDbVertexImpl::getImpl(pVertex));
  }

  OdUInt8 vertexFlags() const override { return m_flags; }
  void setVertexFlags(OdUInt8 flags) override { m_flags = flags; }

  // The "AcDb2dVertex" groups until the end of the subclass: 10 position, 40
  // and 41 widths (unset, negative, when missing), 42 bulge, 50 tangent, 70
  // flags, 91 identifier. Values that are not finite are read as 0.
  OdResult readDxfVertexData(OdDbDxfFiler* pFiler) override;
  // 10; 40 and 41 unless unset (negative); 42, 70 and 50 unless 0; 91 unless
  // 0 after version 27. A bag filer gets every group.
  void writeDxfVertexData(OdDbDxfFiler* pFiler) const override;

  // DWG: flags, position, start width, end width, bulge, the identifier
  // after version 27, tangent.
  void readDwgData(OdDbDwgFiler* pFiler);
  void writeDwgData(OdDbDwgFiler* pFiler) const;

  OdDb::Vertex2dType vertexType() const;

  double m_startWidth = 0.0;
  double m_endWidth = 0.0;
  double m_bulge = 0.0;
  double m_tangent = 0.0;
  OdInt32 m_vertexId = 0;
  OdUInt8 m_flags = 0;
};

#endif  // OD_ODDB2DVERTEXIMPL_H
