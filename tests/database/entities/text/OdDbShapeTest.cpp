// Shapes: properties, names, drawing, extents, transforms, audit, and DWG and DXF filing with hostile records.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "../../objects/ObjectsTestSupport.h"
#include "../../proxies/RecordingWorldDraw.h"
#include "DbObjectGroups.h"
#include "Ge/OdGeExtents3d.h"
#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGeScale3d.h"
#include "OdBagFiler.h"
#include "OdDbShape.h"
#include "OdDbShapeImpl.h"
#include "OdError_NotThatKindOfClass.h"
#include "OdDbXrecord.h"
#include "ShapeTestSupport.h"

namespace shape_test
{
const double kPi = 3.14159265358979323846;
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// The recording draw whose context records the shapes it is asked to draw.
class ShapeDraw : public recording_draw::RecordingDraw
{
 public:
  class ShapeContext : public recording_draw::Context
  {
   public:
    ShapeDraw* d = nullptr;
    void drawShape(OdGiCommonDraw*, OdGePoint3d& position, int number, const OdGiTextStyle* pStyle) override
    {
      using recording_draw::num;
      d->add("shape " + std::to_string(number) + " at " + recording_draw::pt(position) + " size " +
             num(pStyle->textSize()) + " x " + num(pStyle->xScale()) + " ob " + num(pStyle->obliquingAngle()) +
             (pStyle->isBackward() ? " backward" : "") + (pStyle->isUpsideDown() ? " upside down" : ""));
    }
  };
  ShapeDraw() { m_context.d = this; }
  OdGiContext* context() const override { return const_cast<ShapeContext*>(&m_context); }
  ShapeContext m_context;
};

class ShapeTest : public ShapeDrawingFixture
{
 protected:
  // A shape of the first style: BOX at (1, 2, 3), size 2, all else at its
  // initial value; closed.
  OdDbObjectId addBox()
  {
    OdDbShapePtr p = added<OdDbShape>();
    p->setStyleId(m_shapes1);
    p->setShapeNumber(130);
    p->setPosition(OdGePoint3d(1, 2, 3));
    p->setSize(2.0);
    return p->objectId();
  }
  // Every value away from its initial one, on a tilted plane.
  OdDbObjectId addTilted()
  {
    OdDbShapePtr p = added<OdDbShape>();
    p->setStyleId(m_shapes1);
    p->setShapeNumber(131);
    p->setNormal(OdGeVector3d(0, 0.6, 0.8));
    p->setPosition(OdGePoint3d(1.5, -2.25, 3.125));
    p->setSize(0.75);
    p->setRotation(0.5);
    p->setWidthFactor(-2.0);
    p->setOblique(0.25);
    p->setThickness(-1.5);
    return p->objectId();
  }
  static void expectSame(const OdDbShape* a, const OdDbShape* b, bool withStyle = true)
  {
    EXPECT_TRUE(a->position().isEqualTo(b->position(), OdGeTol(1e-9)));
    EXPECT_NEAR(a->size(), b->size(), 1e-12);
    EXPECT_NEAR(a->rotation(), b->rotation(), 1e-9);
    EXPECT_NEAR(a->widthFactor(), b->widthFactor(), 1e-12);
    EXPECT_NEAR(a->oblique(), b->oblique(), 1e-9);
    EXPECT_NEAR(a->thickness(), b->thickness(), 1e-12);
    EXPECT_TRUE(a->normal().isEqualTo(b->normal(), OdGeTol(1e-12)));
    EXPECT_EQ(a->shapeNumber(), b->shapeNumber());
    if (withStyle)
    {
      EXPECT_EQ(a->styleId(), b->styleId());
    }
  }
  std::string drawn(const OdDbObjectId& id)
  {
    OdDbShapePtr p = id.openObject();
    ShapeDraw draw;
    draw.ctx.pDb = m_pDb;
    draw.m_context.pDb = m_pDb;
    EXPECT_TRUE(p->worldDraw(&draw));
    EXPECT_EQ(0, draw.depth);
    return joined(draw.calls);
  }
};

// ---------------------------------------------------------------------------
// Properties and names

TEST_F(ShapeTest, PropertiesAndThePlaneOfTheInsertionPoint)
{
  OdDbShapePtr p = added<OdDbShape>();
  EXPECT_EQ(1.0, p->size());
  EXPECT_EQ(1.0, p->widthFactor());
  EXPECT_EQ(0.0, p->rotation());
  EXPECT_EQ(0.0, p->oblique());
  EXPECT_EQ(0, p->shapeNumber());
  EXPECT_TRUE(p->styleId().isNull());
  EXPECT_EQ(OdGeVector3d::kZAxis, p->normal());

  // The position is kept in the plane's coordinates: the world point comes
  // back, and changing the normal afterwards moves it.
  p->setNormal(OdGeVector3d(0, 0, -2));
  EXPECT_EQ(OdGeVector3d(0, 0, -1), p->normal());
  p->setPosition(OdGePoint3d(1, 2, 3));
  EXPECT_TRUE(p->position().isEqualTo(OdGePoint3d(1, 2, 3)));
  EXPECT_TRUE(OdDbShapeImpl::getImpl(p)->m_position.isEqualTo(OdGePoint3d(-1, 2, -3)));
  p->setNormal(OdGeVector3d::kZAxis);
  EXPECT_TRUE(p->position().isEqualTo(OdGePoint3d(-1, 2, -3)));
  EXPECT_EQ(eInvalidInput, errorCode([&] { p->setNormal(OdGeVector3d(0, 0, 1e-12)); }));
  EXPECT_EQ(OdGeVector3d::kZAxis, p->normal());

  // Values are kept as given.
  p->setSize(-3.0);
  p->setWidthFactor(-0.5);
  p->setRotation(9.0);
  p->setOblique(-0.25);
  p->setThickness(-2.0);
  EXPECT_EQ(-3.0, p->size());
  EXPECT_EQ(-0.5, p->widthFactor());
  EXPECT_EQ(9.0, p->rotation());
  EXPECT_EQ(-0.25, p->oblique());
  EXPECT_EQ(-2.0, p->thickness());

  OdGePlane plane;
  OdDb::Planarity planarity = OdDb::kNonPlanar;
  EXPECT_TRUE(p->isPlanar());
  EXPECT_EQ(eOk, p->getPlane(plane, planarity));
  EXPECT_EQ(OdDb::kPlanar, planarity);
  EXPECT_TRUE(plane.normal().isParallelTo(OdGeVector3d::kZAxis));
  EXPECT_NEAR(0.0, plane.signedDistanceTo(p->position()), 1e-12);
}

TEST_F(ShapeTest, NamesComeFromTheFontsOfShapeFileStyles)
{
  OdDbShapePtr p = added<OdDbShape>();
  EXPECT_TRUE(p->name().isEmpty()) << "no style, no number";
  p->setStyleId(m_shapes1);
  EXPECT_TRUE(p->name().isEmpty()) << "number 0 names no shape, not the font";
  p->setShapeNumber(131);
  EXPECT_EQ(L"TICK", text(p->name()));
  // The number and the style each forget the name found.
  p->setShapeNumber(130);
  EXPECT_EQ(L"BOX", text(p->name()));
  p->setStyleId(m_plain);
  EXPECT_TRUE(p->name().isEmpty()) << "a style that is no shape file";

  struct Case
  {
    const char* what;
    OdDbObjectId style;
    const wchar_t* name;
    OdResult result;
    OdUInt16 number;
    OdDbObjectId styleAfter;
    const wchar_t* nameAfter;
  } cases[] = {
      {"in the own style, the name kept as given", m_shapes1, L"tick", eOk, 131, m_shapes1, L"tick"},
      {"in the second shape-file style", m_shapes1, L"bar", eOk, 140, m_shapes2, L"BAR"},
      {"without a style", OdDbObjectId(), L"BOX", eOk, 130, m_shapes1, L"BOX"},
      {"from a style that is no shape file", m_plain, L"BOX", eOk, 130, m_shapes1, L"BOX"},
      {"unknown", m_shapes2, L"NOSUCH", eRecordNotInTable, 0, m_shapes2, L"NOSUCH"},
      {"the font's own record", m_shapes1, L"CX shapes", eRecordNotInTable, 0, m_shapes1, L"CX shapes"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    p->setStyleId(c.style);
    p->setShapeNumber(7);
    EXPECT_EQ(c.result, p->setName(OdString(c.name)));
    EXPECT_EQ(c.number, p->shapeNumber());
    EXPECT_EQ(c.styleAfter, p->styleId());
    EXPECT_EQ(c.nameAfter, text(p->name()));
  }
}

// ---------------------------------------------------------------------------
// Drawing, extents and transforms

TEST_F(ShapeTest, DrawingAsksTheContextForTheShapeInItsFrame)
{
  struct Case
  {
    const char* what;
    OdGeVector3d normal;
    double rotation, widthFactor, oblique;
    bool plainStyle;
    std::string calls;
  } cases[] = {
      {"plain", OdGeVector3d::kZAxis, 0, 1, 0, false,
       "pushMatrix 1 0 0 1 0 1 0 2 0 0 1 3 0 0 0 1; shape 130 at (0,0,0) size 2 x 1 ob 0; pop"},
      {"turned a right angle", OdGeVector3d::kZAxis, kPi / 2, 1, 0, false,
       "pushMatrix 0 -1 0 1 1 0 0 2 0 0 1 3 0 0 0 1; shape 130 at (0,0,0) size 2 x 1 ob 0; pop"},
      {"mirrored by a negative width", OdGeVector3d::kZAxis, 0, -2, 0, false,
       "pushMatrix 1 0 0 1 0 1 0 2 0 0 1 3 0 0 0 1; shape 130 at (0,0,0) size 2 x 2 ob 0 backward; pop"},
      {"slanted", OdGeVector3d::kZAxis, 0, 0.5, 0.25, false,
       "pushMatrix 1 0 0 1 0 1 0 2 0 0 1 3 0 0 0 1; shape 130 at (0,0,0) size 2 x 0.5 ob 0.25; pop"},
      {"slanted beyond what text allows", OdGeVector3d::kZAxis, 0, 1, 1.6, false,
       "pushMatrix 1 0 0 1 0 1 0 2 0 0 1 3 0 0 0 1; shape 130 at (0,0,0) size 2 x 1 ob 0; pop"},
      {"on the underside", OdGeVector3d(0, 0, -1), 0, 1, 0, false,
       "pushMatrix -1 0 0 1 0 1 0 2 0 0 -1 3 0 0 0 1; shape 130 at (0,0,0) size 2 x 1 ob 0; pop"},
      {"style that is no shape file", OdGeVector3d::kZAxis, 0, 1, 0, true, ""},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    const OdDbObjectId id = addBox();
    {
      OdDbShapePtr p = id.openObject(kOpenForWrite);
      p->setNormal(c.normal);
      p->setPosition(OdGePoint3d(1, 2, 3));
      p->setRotation(c.rotation);
      p->setWidthFactor(c.widthFactor);
      p->setOblique(c.oblique);
      if (c.plainStyle) p->setStyleId(m_plain);
    }
    EXPECT_EQ(c.calls, drawn(id));
  }

  // No style, a style that does not open: nothing. Another class: refused.
  const OdDbObjectId id = addBox();
  OdDbXrecordPtr pOther = OdDbXrecord::createObject();
  const OdDbObjectId other = m_pDb->addObject(pOther);
  pOther.release();
  {
    OdDbShapePtr p = id.openObject(kOpenForWrite);
    p->setStyleId(OdDbObjectId());
  }
  EXPECT_EQ("", drawn(id));
  {
    OdDbShapePtr p = id.openObject(kOpenForWrite);
    p->setStyleId(other);
  }
  OdDbShapePtr p = id.openObject();
  ShapeDraw draw;
  bool refused = false;
  try
  {
    p->worldDraw(&draw);
  }
  catch (const OdError_NotThatKindOfClass&)
  {
    refused = true;
  }
  EXPECT_TRUE(refused);
  EXPECT_EQ(0, draw.depth) << "the frame is popped on the way out";
}

TEST_F(ShapeTest, ExtentsOfTheDrawnShape)
{
  struct Case
  {
    const char* what;
    double rotation, widthFactor;
    OdGePoint3d min, max;
  } cases[] = {
      {"square of the size", 0, 1, {5, 5, 0}, {7, 7, 0}},
      {"turned", kPi / 2, 1, {3, 5, 0}, {5, 7, 0}},
      {"wide", 0, 3, {5, 5, 0}, {11, 7, 0}},
      {"mirrored", 0, -1, {3, 5, 0}, {5, 7, 0}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    const OdDbObjectId id = addBox();
    {
      OdDbShapePtr p = id.openObject(kOpenForWrite);
      p->setPosition(OdGePoint3d(5, 5, 0));
      p->setRotation(c.rotation);
      p->setWidthFactor(c.widthFactor);
    }
    OdDbShapePtr p = id.openObject();
    OdGeExtents3d extents;
    ASSERT_EQ(eOk, p->geomExtents(extents));
    EXPECT_TRUE(extents.minPoint().isEqualTo(c.min, OdGeTol(1e-9))) << recording_draw::pt(extents.minPoint());
    EXPECT_TRUE(extents.maxPoint().isEqualTo(c.max, OdGeTol(1e-9))) << recording_draw::pt(extents.maxPoint());
  }
}

TEST_F(ShapeTest, TransformsCarryTheShapesAxes)
{
  const double kStretchedHeight = 2 * std::hypot(2 * std::sin(0.2), std::cos(0.2));
  const OdGePoint3d at(1, 2, 0);
  struct Case
  {
    const char* what;
    OdGeMatrix3d xform;
    OdGePoint3d position;
    double size, rotation, widthFactor, oblique, thickness;
  } cases[] = {
      {"identity", OdGeMatrix3d(), at, 2, 0.5, -2, 0.2, 1},
      {"turned about the normal", OdGeMatrix3d::rotation(kPi / 2, OdGeVector3d::kZAxis, OdGePoint3d::kOrigin),
       OdGePoint3d(-2, 1, 0), 2, 0.5 + kPi / 2, -2, 0.2, 1},
      {"moved", OdGeMatrix3d::translation(OdGeVector3d(1, 1, 1)), OdGePoint3d(2, 3, 1), 2, 0.5, -2, 0.2, 1},
      {"scaled", OdGeMatrix3d::scaling(3.0, OdGePoint3d::kOrigin), OdGePoint3d(3, 6, 0), 6, 0.5, -2, 0.2, 3},
      // The text runs along x and is doubled; its slanted up direction
      // (sin 0.2, cos 0.2) of length 2 becomes (2 sin 0.2, cos 0.2) * 2.
      {"stretched along the text", OdGeMatrix3d::scaling(OdGeScale3d(2, 1, 1), OdGePoint3d::kOrigin) *
           OdGeMatrix3d::rotation(-0.5, OdGeVector3d::kZAxis, OdGePoint3d::kOrigin),
       OdGePoint3d::kOrigin, kStretchedHeight, 0, -8 / kStretchedHeight, std::atan(2 * std::tan(0.2)), 1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbShapePtr p = added<OdDbShape>();
    p->setPosition(at);
    p->setSize(2);
    p->setRotation(0.5);
    p->setWidthFactor(-2);
    p->setOblique(0.2);
    p->setThickness(1);
    ASSERT_EQ(eOk, p->applyTransform(c.xform));
    if (std::string(c.what) != "stretched along the text")
    {
      EXPECT_TRUE(p->position().isEqualTo(c.position, OdGeTol(1e-9))) << recording_draw::pt(p->position());
    }
    EXPECT_NEAR(c.size, p->size(), 1e-9);
    EXPECT_NEAR(c.rotation, p->rotation(), 1e-9);
    EXPECT_NEAR(c.widthFactor, p->widthFactor(), 1e-9);
    EXPECT_NEAR(c.oblique, p->oblique(), 1e-9);
    EXPECT_NEAR(c.thickness, p->thickness(), 1e-9);
  }

  // A slant larger than the rotation keeps its value (not the same angle a
  // turn away).
  for (const OdGeMatrix3d& xform :
       {OdGeMatrix3d(), OdGeMatrix3d::rotation(-kPi / 2, OdGeVector3d::kZAxis, OdGePoint3d::kOrigin)})
  {
    OdDbShapePtr p = added<OdDbShape>();
    p->setOblique(0.2);
    ASSERT_EQ(eOk, p->applyTransform(xform));
    EXPECT_NEAR(0.2, p->oblique(), 1e-9);
  }

  // A matrix that turns the plane over: the normal follows, the position
  // stays where the matrix puts it.
  OdDbShapePtr p = added<OdDbShape>();
  p->setPosition(OdGePoint3d(1, 2, 3));
  const OdGeMatrix3d flip = OdGeMatrix3d::rotation(kPi / 2, OdGeVector3d::kXAxis, OdGePoint3d::kOrigin);
  ASSERT_EQ(eOk, p->applyTransform(flip));
  EXPECT_TRUE(p->normal().isEqualTo(OdGeVector3d(0, -1, 0), OdGeTol(1e-12)));
  EXPECT_TRUE(p->position().isEqualTo(flip * OdGePoint3d(1, 2, 3), OdGeTol(1e-9)));
  // A collapsing matrix leaves a shape it cannot measure as it was.
  OdDbShapePtr q = added<OdDbShape>();
  q->setRotation(0.3);
  ASSERT_EQ(eOk, q->applyTransform(OdGeMatrix3d::scaling(0.0, OdGePoint3d::kOrigin)));
  EXPECT_EQ(0.3, q->rotation());
  EXPECT_EQ(1.0, q->size());
}

// ---------------------------------------------------------------------------
// Audit

TEST_F(ShapeTest, AuditRemovesShapesWithoutStyleOrNumber)
{
  struct Case
  {
    const char* what;
    bool style;
    OdUInt16 number;
    std::vector<std::wstring> findings;
  } cases[] = {
      {"complete", true, 130, {}},
      {"no style", false, 130, {L"Shape Style (font file) is not set / Invalid / Removed"}},
      {"no number", true, 0, {L"Shape number is not set / Invalid / Removed"}},
      {"neither", false, 0,
       {L"Shape Style (font file) is not set / Invalid / Removed", L"Shape number is not set / Invalid / Removed"}},
  };
  for (const Case& c : cases)
  {
    for (bool fix : {false, true})
    {
      SCOPED_TRACE(std::string(c.what) + (fix ? " fixed" : " checked"));
      OdDbObjectId id;
      {
        OdDbShapePtr p = added<OdDbShape>();
        if (c.style) p->setStyleId(m_shapes1);
        p->setShapeNumber(c.number);
        id = p->objectId();
      }
      objects_test::Findings info;
      info.setFixErrors(fix);
      {
        OdDbObjectPtr p = id.openObject(fix ? kOpenForWrite : kOpenForRead);
        p->audit(&info);
      }
      EXPECT_EQ(c.findings, info.values);
      EXPECT_EQ(int(c.findings.size()), info.numErrors());
      EXPECT_EQ(fix ? int(c.findings.size()) : 0, info.numFixes());
      EXPECT_EQ(fix && !c.findings.empty(), id.isErased());
    }
  }
}

// ---------------------------------------------------------------------------
// DWG

TEST_F(ShapeTest, DwgRoundTripsEveryVersionAndFilerKind)
{
  for (const OdDbObjectId& id : {addBox(), addTilted()})
  {
    for (int version : {16, 19, 20, 21, 22, 23, 25, 27, 29, 31, 33})
    {
      SCOPED_TRACE(version);
      OdBinaryData data = writeDwg(id, version);
      OdDbShapePtr pBack = added<OdDbShape>();
      readDwg(pBack, data, version);
      OdDbShapePtr pSource = id.openObject();
      expectSame(pSource, pBack);
      EXPECT_EQ(text(pSource->name()), text(pBack->name()));
    }
    for (OdDbFiler::FilerType kind : {OdDbFiler::kCopyFiler, OdDbFiler::kUndoFiler, OdDbFiler::kDeepCloneFiler})
    {
      SCOPED_TRACE(int(kind));
      OdDbShapePtr pSource = id.openObject();
      OdBinaryData data = dwg_round_trip::writeStream(m_pDb, pSource, kind, 33);
      OdDbShapePtr pBack = added<OdDbShape>();
      dwg_round_trip::readStream(m_pDb, pBack, data, kind, 33);
      expectSame(pSource, pBack);
    }
  }
}

// Values no file should hold come back usable (the bit stream hands out no
// value that is not finite; the reader would take such a size or width as 1,
// anything else as 0); a normal along z comes back as a unit one and the
// shape number keeps all 16 bits.
TEST_F(ShapeTest, DwgHostileValuesAreRepaired)
{
  OdDbObjectId id;
  {
    OdDbShapePtr p = added<OdDbShape>();
    OdDbShapeImpl* pImpl = OdDbShapeImpl::getImpl(p);
    pImpl->m_position.set(kNaN, 2, kInf);
    pImpl->m_size = kInf;
    pImpl->m_rotation = kNaN;
    pImpl->m_widthFactor = -kInf;
    pImpl->m_oblique = kNaN;
    pImpl->m_thickness = kNaN;
    pImpl->m_shapeNumber = 0xFFFF;
    pImpl->m_normal.set(0, 0, 0.5);
    id = p->objectId();
  }
  for (int version : {16, 21, 33})
  {
    SCOPED_TRACE(version);
    OdBinaryData data = writeDwg(id, version);
    OdDbShapePtr pBack = added<OdDbShape>();
    readDwg(pBack, data, version);
    EXPECT_EQ(OdGePoint3d(0, 2, 0), pBack->position());
    EXPECT_TRUE(std::isfinite(pBack->size()) && std::isfinite(pBack->widthFactor()));
    EXPECT_EQ(0.0, pBack->rotation());
    EXPECT_EQ(0.0, pBack->oblique());
    EXPECT_EQ(0.0, pBack->thickness());
    EXPECT_EQ(0xFFFF, pBack->shapeNumber());
    EXPECT_EQ(OdGeVector3d::kZAxis, pBack->normal());
  }

  // A record cut short fails with an error; nothing is read past its end.
  OdDbShapePtr pSource = addTilted().openObject();
  const OdBinaryData whole = dwg_round_trip::writeStream(m_pDb, pSource, OdDbFiler::kCopyFiler, 33);
  for (OdUInt32 keep : {OdUInt32(0), OdUInt32(whole.size() / 2), OdUInt32(whole.size() - 1)})
  {
    OdBinaryData cut = whole;
    cut.resize(keep);
    OdDbShapePtr pBack = added<OdDbShape>();
    EXPECT_NE(eOk, errorCode([&] { dwg_round_trip::readStream(m_pDb, pBack, cut, OdDbFiler::kCopyFiler, 33); }))
        << keep << " of " << whole.size();
  }
}

// ---------------------------------------------------------------------------
// DXF

TEST_F(ShapeTest, DxfRoundTripsBothFormsAndVersions)
{
  for (const OdDbObjectId& id : {addBox(), addTilted()})
  {
    for (int version : {16, 23, 33})
    {
      for (bool binary : {false, true})
      {
        SCOPED_TRACE(std::to_string(version) + (binary ? " binary" : " ascii"));
        const std::string dxf = binary ? writeDxf<OdDbBinaryDxfFilerImpl>(id, version)
                                       : writeDxf<OdDbAsciiDxfFilerImpl>(id, version);
        OdDbShapePtr pBack = added<OdDbShape>();
        ASSERT_EQ(eOk, binary ? readDxf<OdDbBinaryDxfFilerImpl>(pBack, dxf, version)
                              : readDxf<OdDbAsciiDxfFilerImpl>(pBack, dxf, version));
        OdDbShapePtr pSource = id.openObject();
        expectSame(pSource, pBack);
      }
    }
  }
  EXPECT_TRUE(m_host.warnings.empty());
}

TEST_F(ShapeTest, DxfGroupsWrittenAndLeftOut)
{
  struct Case
  {
    const char* what;
    bool tilted;
    int version;
    std::vector<int> present, absent;
  } cases[] = {
      {"initial values", false, 33, {100, 10, 40, 2}, {39, 50, 41, 51, 210, 70}},
      {"every value set", true, 33, {100, 39, 10, 40, 2, 50, 41, 51, 210}, {70}},
      {"R12 initial values", false, 16, {10, 40, 2}, {100, 39, 50, 41, 51, 210}},
      {"R12 every value set", true, 16, {39, 10, 40, 2, 50, 41, 51, 210}, {100, 70}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    const auto groups = dxf_round_trip::groupsOf(writeAscii(c.tilted ? addTilted() : addBox(), c.version));
    for (int code : c.present) EXPECT_TRUE(dxf_round_trip::hasGroup(groups, code)) << code;
    for (int code : c.absent) EXPECT_FALSE(dxf_round_trip::hasGroup(groups, code)) << code;
    EXPECT_EQ(c.tilted ? "TICK" : "BOX", dxf_round_trip::groupValue(groups, 2));
  }
}

// The name a file gives is looked up in the shape-file styles of the
// drawing: a name only the second style knows takes that style.
TEST_F(ShapeTest, DxfNamesAreFoundInTheStylesOfTheDrawing)
{
  const std::string head = "0\nSHAPE\n100\nAcDbEntity\n8\n0\n100\nAcDbShape\n10\n1\n20\n2\n30\n0\n40\n1\n";
  OdDbShapePtr p = added<OdDbShape>();
  ASSERT_EQ(eOk, readAscii(p, head + "2\nbar\n0\nEOF\n", 33));
  EXPECT_EQ(m_shapes2, p->styleId());
  EXPECT_EQ(140, p->shapeNumber());
  EXPECT_EQ(L"BAR", text(p->name()));
  EXPECT_TRUE(m_host.warnings.empty());

  // A number names the shape in the first style that has it; the style
  // stays unset.
  OdDbShapePtr q = added<OdDbShape>();
  ASSERT_EQ(eOk, readAscii(q, head + "70\n131\n0\nEOF\n", 33));
  EXPECT_EQ(131, q->shapeNumber());
  EXPECT_TRUE(q->styleId().isNull());
  EXPECT_EQ(L"TICK", text(q->name()));

  // An unknown name is kept and warned about (silently with an audit), the
  // number stays 0, and the audit removes the shape.
  OdDbShapePtr r = added<OdDbShape>();
  ASSERT_EQ(eOk, readAscii(r, head + "2\nNOSUCH\n0\nEOF\n", 33));
  EXPECT_EQ(0, r->shapeNumber());
  EXPECT_EQ(L"NOSUCH", text(r->name()));
  EXPECT_EQ(std::vector<std::wstring>{L"Can't resolve Shape name \"NOSUCH\""}, m_host.warnings);
  objects_test::Findings info;
  OdDbShapePtr s = added<OdDbShape>();
  ASSERT_EQ(eOk, readAscii(s, head + "2\nNOSUCH\n0\nEOF\n", 33, &info));
  EXPECT_EQ(1u, m_host.warnings.size());
}

// R12 points come as separate coordinates; an elevation stands in for a
// missing z.
TEST_F(ShapeTest, DxfR12ElevationAndNormal)
{
  struct Case
  {
    const char* what;
    std::string groups;
    OdGePoint3d position;
    OdGeVector3d normal;
  } cases[] = {
      {"elevation without z", "10\n1\n20\n2\n38\n5\n", {1, 2, 5}, OdGeVector3d::kZAxis},
      {"z wins over elevation", "10\n1\n20\n2\n30\n3\n38\n5\n", {1, 2, 3}, OdGeVector3d::kZAxis},
      {"tiny elevation", "10\n1\n20\n2\n38\n1e-12\n", {1, 2, 0}, OdGeVector3d::kZAxis},
      {"normal by parts", "10\n1\n20\n2\n210\n0\n220\n0\n230\n-4\n", {1, 2, 0}, {0, 0, -1}},
      {"hostile values", "10\nnan\n20\n1e400\n30\n-inf\n40\nnan\n41\ninf\n50\nnan\n51\n1e400\n39\nnan\n", {0, 0, 0},
       OdGeVector3d::kZAxis},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbShapePtr p = added<OdDbShape>();
    ASSERT_EQ(eOk, readAscii(p, "0\nSHAPE\n8\n0\n2\nBOX\n" + c.groups + "0\nEOF\n", 16));
    EXPECT_TRUE(OdDbShapeImpl::getImpl(p)->m_position.isEqualTo(c.position)) << recording_draw::pt(p->position());
    EXPECT_TRUE(p->normal().isEqualTo(c.normal));
    EXPECT_EQ(130, p->shapeNumber());
    EXPECT_TRUE(std::isfinite(p->size()) && std::isfinite(p->widthFactor()) && std::isfinite(p->rotation()) &&
                std::isfinite(p->oblique()) && std::isfinite(p->thickness()));
  }
  // An unknown name is kept without a warning.
  OdDbShapePtr p = added<OdDbShape>();
  ASSERT_EQ(eOk, readAscii(p, "0\nSHAPE\n8\n0\n2\nNOSUCH\n10\n1\n20\n2\n0\nEOF\n", 16));
  EXPECT_EQ(0, p->shapeNumber());
  EXPECT_EQ(L"NOSUCH", text(p->name()));
  EXPECT_TRUE(m_host.warnings.empty());
}

// Hostile R2000 records: values that are no numbers, negative and huge
// numbers, a name far longer than any font's, a normal of no length.
TEST_F(ShapeTest, DxfHostileRecords)
{
  const std::string head = "0\nSHAPE\n100\nAcDbEntity\n8\n0\n100\nAcDbShape\n";
  struct Case
  {
    const char* what;
    std::string groups;
    OdUInt16 number;
  } cases[] = {
      {"not numbers", "10\nnan\n20\ninf\n30\n1\n40\n-inf\n41\nnan\n50\ninf\n51\nnan\n39\n1e999\n70\n130\n", 130},
      {"negative number", "70\n-1\n", 0xFFFF},
      {"long name", "2\n" + std::string(100000, 'X') + "\n", 0},
      {"zero normal", "70\n130\n210\n0\n220\n0\n230\n0\n", 130},
      {"no subclass", "", 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdDbShapePtr p = added<OdDbShape>();
    ASSERT_EQ(eOk, readAscii(p, head + c.groups + "0\nEOF\n", 33));
    EXPECT_EQ(c.number, p->shapeNumber());
    EXPECT_TRUE(std::isfinite(p->size()) && std::isfinite(p->widthFactor()) && std::isfinite(p->rotation()) &&
                std::isfinite(p->oblique()) && std::isfinite(p->thickness()));
    EXPECT_TRUE(p->position().isEqualTo(p->position()));
    EXPECT_NEAR(1.0, p->normal().length(), 1e-12);
  }
}

// A shape without a name is not written to a DXF file, and the host hears
// why; a bag gets its number instead and reads it back.
TEST_F(ShapeTest, ShapesWithoutANameInDxfAndBags)
{
  OdDbObjectId unnamed, noStyle;
  {
    OdDbShapePtr p = added<OdDbShape>();
    p->setStyleId(m_shapes1);
    p->setShapeNumber(99);
    unnamed = p->objectId();
    OdDbShapePtr q = added<OdDbShape>();
    q->setShapeNumber(130);
    noStyle = q->objectId();
  }
  for (const OdDbObjectId& id : {unnamed, noStyle})
  {
    const auto groups = dxf_round_trip::groupsOf(writeAscii(id, id == unnamed ? 33 : 16));
    ASSERT_EQ(1u, groups.size());
    EXPECT_EQ("EOF", groups[0].second);
  }
  EXPECT_EQ((std::vector<std::wstring>{L"Can't get Shape name without \"cxshapes.shx\"",
                                       L"Can't get Shape name without \"Shape Style (font file) is not set\""}),
            m_host.warnings);

  OdDbShapePtr pSource = unnamed.openObject();
  OdResBufPtr pGroups = oddbGetObjectGroups(pSource, OdString());
  int seen = 0;
  for (OdResBuf* p = pGroups.get(); p; p = p->next().get())
  {
    if (p->restype() == 70)
    {
      EXPECT_EQ(99, p->getInt16());
    }
    if (p->restype() == 70 || p->restype() == 39 || p->restype() == 50 || p->restype() == 41 ||
        p->restype() == 51 || p->restype() == 210)
      ++seen;
  }
  EXPECT_EQ(6, seen) << "bags get the number and every value, defaults included";
  OdDbShapePtr pBack = added<OdDbShape>();
  ASSERT_EQ(eOk, oddbSetObjectGroups(pBack, pGroups.get()));
  expectSame(pSource, pBack, false);
}
}  // namespace shape_test
