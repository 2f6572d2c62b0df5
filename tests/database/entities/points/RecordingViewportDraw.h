// A viewport draw for tests that writes each drawing call as one line of text, with a viewport whose view and size are set by the test.
#ifndef CX_TESTS_RECORDINGVIEWPORTDRAW_H
#define CX_TESTS_RECORDINGVIEWPORTDRAW_H

#include <cmath>
#include <string>
#include <vector>

#include "../../proxies/RecordingWorldDraw.h"
#include "Gi/OdGiDummyViewport.h"
#include "Gi/OdGiDummyViewportGeometry.h"
#include "Gi/OdGiPathNode.h"
#include "Gi/OdGiViewportDraw.h"
#include "Gi/OdGiViewportGeometry.h"

namespace recording_draw
{
// The world draw's traits, which also keep and record the draw flags.
class FlagTraits : public RecordingDraw::Traits
{
 public:
  OdUInt32 flags = 0;
  void setDrawFlags(OdUInt32 f) override
  {
    flags = f;
    d->add("drawFlags " + std::to_string(f));
  }
  OdUInt32 drawFlags() const override { return flags; }
};

// Records into `sink.calls`: traits and context are the sink's world draw's
// (flags kept), the geometry records polylines, circles, shells (with all
// edge markers and visibilities) and model transforms.
class RecordingViewportDraw : public OdStaticRxObject<OdGiViewportDraw>
{
 public:
  RecordingDraw sink;
  FlagTraits traits;
  const OdGiPathNode* pPath = nullptr;

  class View : public OdStaticRxObject<OdGiDummyViewport>
  {
   public:
    OdGeVector3d dir = OdGeVector3d(0, 0, -1);
    double height = 100.0;
    OdGeMatrix3d eyeToModel;
    OdGeVector3d viewDir() const override { return dir; }
    void getViewportDcCorners(OdGePoint2d& lowerLeft, OdGePoint2d& upperRight) const override
    {
      lowerLeft.set(0, 0);
      upperRight.set(200, height);
    }
    OdGeMatrix3d getEyeToModelTransform() const override { return eyeToModel; }
  };

  class Geometry : public OdStaticRxObject<OdGiDummyViewportGeometry<OdGiViewportGeometry>>
  {
   public:
    RecordingViewportDraw* d = nullptr;
    void pushModelTransform(const OdGeMatrix3d& m) override
    {
      std::string s = "pushMatrix";
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) s += " " + num(std::fabs(m.entry[r][c]) < 1e-12 ? 0.0 : m.entry[r][c]);
      d->sink.add(s);
    }
    void popModelTransform() override { d->sink.add("pop"); }
    void circle(const OdGePoint3d& c, double r, const OdGeVector3d& n) override
    {
      d->sink.add("circle " + pt(c) + " " + num(r) + " " + vec(n));
    }
    void polyline(OdInt32 n, const OdGePoint3d* p, const OdGeVector3d* pN, OdGsMarker m) override
    {
      d->sink.add("polyline " + pts(n, p) + (pN ? " n" + vec(*pN) : std::string()) + " m" + std::to_string(m));
    }
    void shell(OdInt32 nv, const OdGePoint3d* p, OdInt32 nf, const OdInt32* fl, const OdGiEdgeData* e,
               const OdGiFaceData* f, const OdGiVertexData* v) override
    {
      std::string s = "shell " + pts(nv, p) + " faces";
      long long edges = 0;
      for (OdInt32 i = 0; i < nf; ++i) s += " " + std::to_string(fl[i]);
      for (OdInt32 i = 0; i < nf; i += 1 + std::abs(fl[i])) edges += std::abs(fl[i]);
      if (e && e->selectionMarkers())
      {
        s += " markers";
        for (long long i = 0; i < edges; ++i) s += " " + std::to_string(e->selectionMarkers()[i]);
      }
      if (e && e->visibility())
      {
        s += " visible";
        for (long long i = 0; i < edges; ++i) s += " " + std::to_string(int(e->visibility()[i]));
      }
      if (f || v) s += " face/vertex data";
      d->sink.add(s);
    }
  };

  RecordingViewportDraw()
  {
    traits.d = &sink;
    m_geometry.d = this;
  }
  std::vector<std::string>& calls() { return sink.calls; }

  OdGiRegenType regenType() const override { return sink.regen; }
  bool regenAbort() const override { return false; }
  OdGiSubEntityTraits& subEntityTraits() const override { return const_cast<FlagTraits&>(traits); }
  OdGiGeometry& rawGeometry() const override { return const_cast<Geometry&>(m_geometry); }
  bool isDragging() const override { return false; }
  double deviation(const OdGiDeviationType, const OdGePoint3d&) const override { return 0.01; }
  OdUInt32 numberOfIsolines() const override { return 4; }
  OdGiContext* context() const override { return sink.context(); }
  const OdGiPathNode* currentGiPath() const override { return pPath; }
  OdGiViewport& viewport() const override { return const_cast<View&>(view); }
  OdGiViewportGeometry& geometry() const override { return const_cast<Geometry&>(m_geometry); }
  OdUInt32 sequenceNumber() const override { return 0; }
  bool isValidId(const OdUInt32) const override { return false; }
  OdDbStub* viewportObjectId() const override { return nullptr; }

  View view;

 private:
  Geometry m_geometry;
};
}  // namespace recording_draw

#endif  // CX_TESTS_RECORDINGVIEWPORTDRAW_H
