// OdGiPolylineImplForDbPolyline: the polyline read interface of the graphics system over a
// lightweight polyline.
#ifndef OD_ODGIPOLYLINEIMPLFORDBPOLYLINE_H
#define OD_ODGIPOLYLINEIMPLFORDBPOLYLINE_H

#include "Gi/OdGiPolyline.h"
#include "OdDbPolyline.h"

// Each operation answers the polyline's own (which needs it open for read).
// The plain class counts no references: it lives on the stack of a drawing
// call. clone makes a counted reader (OdRxObjectImpl) of the same polyline.
class OdGiPolylineImplForDbPolyline : public OdGiPolyline
{
 public:
  OdGiPolylineImplForDbPolyline() = default;
  explicit OdGiPolylineImplForDbPolyline(const OdDbPolyline* pPolyline) : m_pPolyline(pPolyline) {}

  void addRef() override {}
  void release() override {}
  OdRxObjectPtr clone() const override;

  unsigned int numVerts() const override { return m_pPolyline->vertexCount(); }
  bool isClosed() const override { return m_pPolyline->isClosed(); }
  OdGeVector3d normal() const override { return m_pPolyline->normal(); }
  double thickness() const override { return m_pPolyline->thickness(); }
  double getConstantWidth() const override { return m_pPolyline->constantWidth(); }
  bool hasWidth() const override { return m_pPolyline->hasWidths(); }
  bool hasPlinegen() const override { return m_pPolyline->isLinetypeGenerationOn(); }
  double elevation() const override { return m_pPolyline->elevation(); }
  SegType segType(unsigned int index) const override
  {
    return SegType(m_pPolyline->segmentKind(index));
  }
  void getLineSegAt(unsigned int index, OdGeLineSeg2d& line) const override
  {
    m_pPolyline->lineSegment2dAt(index, line);
  }
  void getLineSegAt(unsigned int index, OdGeLineSeg3d& line) const override
  {
    m_pPolyline->lineSegmentAt(index, line);
  }
  void getArcSegAt(unsigned int index, OdGeCircArc2d& arc) const override
  {
    m_pPolyline->arcSegment2dAt(index, arc);
  }
  void getArcSegAt(unsigned int index, OdGeCircArc3d& arc) const override
  {
    m_pPolyline->arcSegmentAt(index, arc);
  }
  void getPointAt(unsigned int index, OdGePoint2d& point) const override
  {
    point = m_pPolyline->pointAt(index);
  }
  double getBulgeAt(unsigned int index) const override { return m_pPolyline->bulgeAt(index); }
  void getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const override
  {
    m_pPolyline->widthsAt(index, startWidth, endWidth);
  }
  OdRxObjectPtr sourceObject() const override { return OdRxObjectPtr(m_pPolyline.get()); }

 private:
  OdSmartPtr<OdDbPolyline> m_pPolyline;
};

#endif  // OD_ODGIPOLYLINEIMPLFORDBPOLYLINE_H
