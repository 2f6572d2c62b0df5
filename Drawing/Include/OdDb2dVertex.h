// OdDb2dVertex: a vertex of a 2d polyline, with widths, bulge, tangent and identifier.
#ifndef OD_ODDB2DVERTEX_H
#define OD_ODDB2DVERTEX_H

#include "OdDbVertex.h"

class OdGePoint3d;

namespace OdDb
{
// The kind of a 2d vertex, from its flags (16, then 8, then 1).
enum Vertex2dType
{
  kSimpleVertex = 0,
  kSplineControlVertex = 1,
  kSplineFitVertex = 2,
  kCurveFitVertex = 3
};
}  // namespace OdDb

// Position in the polyline's plane (x, y; z is kept but plays no part), start
// and end width (negative: not given, the polyline's default applies), bulge
// of the segment to the next vertex, tangent angle (used with flag 2), a
// vertex identifier and the flag byte (1 curve-fit vertex, 2 tangent used,
// 8 spline-fit vertex, 16 spline control point). Registered as
// "AcDb2dVertex", DXF "VERTEX".
class OdDb2dVertex : public OdDbVertex
{
 public:
  ODRX_DECLARE_MEMBERS(OdDb2dVertex);

  OdDb2dVertex();
  ~OdDb2dVertex() override;

  OdGePoint3d position() const;
  void setPosition(const OdGePoint3d& position);
  OdDb::Vertex2dType vertexType() const;
  // Keeps the flag bits 0xE6 and adds 16, 8 or 1 for the types 1, 2, 3;
  // OdError eInvalidInput for other values, nothing changed.
  void setVertexType(OdDb::Vertex2dType type);
  double startWidth() const;
  void setStartWidth(double width);
  double endWidth() const;
  void setEndWidth(double width);
  double bulge() const;
  void setBulge(double bulge);
  bool isTangentUsed() const;
  // Sets flag 2 (the tangent is used) or clears it.
  void useTangent();
  void ignoreTangent();
  // Angle in radians, counter-clockwise from the polyline's x axis.
  double tangent() const;
  // Stores the angle and uses the tangent.
  void setTangent(double tangent);
  OdInt32 vertexIdentifier() const;
  void setVertexIdentifier(OdInt32 id);

 protected:
  explicit OdDb2dVertex(OdDbEntityImpl* pImpl);

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFieldsR12(OdDbDxfFiler* pFiler) override;
  void writeDxfFieldsR12(OdDbDxfFiler* pFiler) const override;
};

typedef OdSmartPtr<OdDb2dVertex> OdDb2dVertexPtr;

#endif  // OD_ODDB2DVERTEX_H
