// The hatch round-trip filer over result-buffer chains, and the boundary edge operations of the
// hatch round-trip data.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../../StreamClassesTestSupport.h"
#include "DbBoundaryCurveFiling.h"
#include "DbHatchRoundTrip.h"
#include "Ge/OdGeCircArc2d.h"
#include "Ge/OdGeEllipArc2d.h"
#include "Ge/OdGeKnotVector.h"
#include "Ge/OdGeLine2d.h"
#include "Ge/OdGeNurbCurve2d.h"
#include "OdError.h"
#include "RxObjectImpl.h"

namespace hatch_round_trip_test
{
OdResult codeOf(const std::function<void()>& call)
{
  try
  {
    call();
  }
  catch (const OdError& e)
  {
    return e.code();
  }
  return eOk;
}

// The chain after the head as "code:value" words.
std::string chainText(const OdResBuf* pHead)
{
  std::string out;
  for (OdResBufPtr p = pHead->next(); !p.isNull(); p = p->next())
  {
    char buffer[64];
    switch (p->restype())
    {
      case 1070:
        std::snprintf(buffer, sizeof(buffer), "1070:%d", p->getInt16());
        break;
      case 1071:
        std::snprintf(buffer, sizeof(buffer), "1071:%d", p->getInt32());
        break;
      case 1040:
        std::snprintf(buffer, sizeof(buffer), "1040:%g", p->getDouble());
        break;
      case 1005:
        std::snprintf(buffer, sizeof(buffer), "1005:%llX",
                      (unsigned long long)OdUInt64(p->getHandle()));
        break;
      default:
        std::snprintf(buffer, sizeof(buffer), "%d:?", p->restype());
    }
    if (!out.empty()) out += ' ';
    out += buffer;
  }
  return out;
}

class HatchRoundTripTest : public dbservices::DwgModuleFixture
{
 protected:
  static HatchXDataFilerPtr filerOn(OdResBuf* pStart)
  {
    return HatchXDataFilerPtr(new OdRxObjectImpl<HatchXDataFiler>(pStart), kOdRxObjAttach);
  }
};

TEST_F(HatchRoundTripTest, WrittenValuesBecomeBuffersAndReadBack)
{
  OdResBufPtr pHead = OdResBuf::newResBuf(5000);
  HatchXDataFilerPtr pOut = filerOn(pHead);
  EXPECT_EQ(OdDbFiler::kCopyFiler, pOut->filerType());
  EXPECT_EQ(nullptr, pOut->database());
  pOut->writeBool(true);
  pOut->writeString(OdString(L"lost"));
  pOut->writeInt16(7);
  pOut->writeInt8(5);
  pOut->writeInt32(70000);
  pOut->writeDouble(0.5);
  pOut->writePoint2d(OdGePoint2d(1, 2));
  pOut->writeScale3d(OdGeScale3d(2, 3, 4));
  pOut->writeDbHandle(OdDbHandle(0x2A));
  pOut->writeVector3d(OdGeVector3d(3, 4, 5));
  EXPECT_EQ("1070:1 1070:7 1071:70000 1040:0.5 1040:1 1040:2 1005:2A 1040:3 1040:4 1040:5",
            chainText(pHead));
  EXPECT_EQ(1040, pOut->current()->restype());
  EXPECT_EQ(eNotApplicable, codeOf([&] { pOut->writeInt64(1); }));

  HatchXDataFilerPtr pIn = filerOn(pHead);
  EXPECT_TRUE(pIn->readBool());
  EXPECT_EQ(OdString(), pIn->readString());
  EXPECT_EQ(7, pIn->readInt16());
  EXPECT_EQ(0, pIn->readInt8());
  EXPECT_EQ(70000, pIn->readInt32());
  EXPECT_EQ(0.5, pIn->readDouble());
  EXPECT_EQ(OdGePoint2d(1, 2), pIn->readPoint2d());
  EXPECT_EQ(OdGeScale3d(1, 1, 1), pIn->readScale3d());
  EXPECT_EQ(OdDbHandle(0x2A), pIn->readDbHandle());
  EXPECT_EQ(OdGeVector3d(3, 4, 5), pIn->readVector3d());
  // The chain is used up.
  EXPECT_EQ(eInvalidResBuf, codeOf([&] { pIn->readDouble(); }));
}

// Reading what is not there, or of another code, fails the same way; 64-bit
// values and ids without a database have no form.
TEST_F(HatchRoundTripTest, UnexpectedBuffersFail)
{
  struct Case
  {
    const char* what;
    int code;
    std::function<void(HatchXDataFiler*)> read;
    OdResult expected;
  };
  const std::vector<Case> cases = {
      {"bool from 1071", 1071, [](HatchXDataFiler* f) { f->readBool(); }, eInvalidResBuf},
      {"int32 from 1070", 1070, [](HatchXDataFiler* f) { f->readInt32(); }, eInvalidResBuf},
      {"double from 1070", 1070, [](HatchXDataFiler* f) { f->readDouble(); }, eInvalidResBuf},
      {"int16 from 1040", 1040, [](HatchXDataFiler* f) { f->readInt16(); }, eInvalidResBuf},
      {"point with one double", 1040, [](HatchXDataFiler* f) { f->readPoint2d(); }, eInvalidResBuf},
      {"int64", 1071, [](HatchXDataFiler* f) { f->readInt64(); }, eNotApplicable},
      {"id from a handle", 1005, [](HatchXDataFiler* f) { f->readHardPointerId(); }, eNoDatabase},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdResBufPtr pHead = OdResBuf::newResBuf(5000);
    pHead->setNext(OdResBuf::newResBuf(c.code).get());
    HatchXDataFilerPtr pIn = filerOn(pHead);
    EXPECT_EQ(c.expected, codeOf([&] { c.read(pIn.get()); }));
  }
  // Reading from no buffer at all.
  HatchXDataFilerPtr pEmpty = filerOn(nullptr);
  EXPECT_EQ(eInvalidResBuf, codeOf([&] { pEmpty->readInt16(); }));
}

TEST_F(HatchRoundTripTest, Int16TakesA32BitBufferCutShortAndIdsComeFromIdBuffers)
{
  OdResBufPtr pHead = OdResBuf::newResBuf(5000);
  OdResBufPtr pWide = OdResBuf::newResBuf(1071);
  pWide->setInt32(70000);
  pHead->setNext(pWide.get());
  OdResBufPtr pId = OdResBuf::newResBuf(5006);
  pId->setObjectId(OdDbObjectId());
  pWide->setNext(pId.get());
  HatchXDataFilerPtr pIn = filerOn(pHead);
  EXPECT_EQ(OdInt16(70000), pIn->readInt16());
  EXPECT_TRUE(pIn->readSoftOwnershipId().isNull());
}

TEST_F(HatchRoundTripTest, TheClassRegistersOnceWithTheModule)
{
  ASSERT_NE(nullptr, HatchXDataFiler::classDesc());
  EXPECT_TRUE(HatchXDataFiler::classDesc()->isDerivedFrom(OdDbDwgFiler::classDesc()));
  EXPECT_EQ(OdString(L"HatchXDataFiler"), HatchXDataFiler::classDesc()->name());
  EXPECT_NE(eOk, codeOf([] { HatchXDataFiler::registerClass(); }));
}

// Boundary edges kept through the filer as the hatch keeps them, and chains
// of an older file that were cut or carry counts no data back.
TEST_F(HatchRoundTripTest, BoundaryEdgesThroughTheFilerAndHostileChains)
{
  const OdGeLineSeg2d line(OdGePoint2d(1, 2), OdGePoint2d(3, 4));
  const OdGeCircArc2d arc(OdGePoint2d(0, 1), 2.0, 0.5, 2.5, OdGeVector2d::kXAxis, false);
  OdGeKnotVector knots;
  for (double k : {0.0, 0.0, 0.0, 1.0, 1.0, 1.0}) knots.append(k);
  OdGePoint2dArray controls;
  controls.append(OdGePoint2d(0, 0));
  controls.append(OdGePoint2d(1, 2));
  controls.append(OdGePoint2d(3, 0));
  const OdGeNurbCurve2d spline(2, knots, controls, false);

  OdResBufPtr pHead = OdResBuf::newResBuf(5000);
  HatchXDataFilerPtr pOut = filerOn(pHead);
  oddbWriteLineSeg2d(pOut, line);
  oddbWriteCircArc2d(pOut, arc);
  oddbWriteNurbCurve2d(pOut, spline);

  HatchXDataFilerPtr pIn = filerOn(pHead);
  OdGeLineSeg2d lineBack;
  OdGeCircArc2d arcBack;
  OdGeNurbCurve2d splineBack;
  oddbReadLineSeg2d(pIn, lineBack);
  oddbReadCircArc2d(pIn, arcBack);
  oddbReadNurbCurve2d(pIn, splineBack);
  EXPECT_EQ(line.startPoint(), lineBack.startPoint());
  EXPECT_EQ(line.endPoint(), lineBack.endPoint());
  EXPECT_EQ(arc.center(), arcBack.center());
  EXPECT_EQ(arc.radius(), arcBack.radius());
  EXPECT_EQ(3, splineBack.numControlPoints());
  EXPECT_EQ(OdGePoint2d(1, 2), splineBack.controlPointAt(1));

  // The spline's record alone, to damage.
  auto splineChain = [&]
  {
    OdResBufPtr pStart = OdResBuf::newResBuf(5000);
    HatchXDataFilerPtr pWriter = filerOn(pStart);
    oddbWriteNurbCurve2d(pWriter, spline);
    return pStart;
  };
  // The counts are the first two 32-bit items.
  auto counts = [](const OdResBufPtr& pStart, OdInt32 knotCount, OdInt32 controlCount)
  {
    int seen = 0;
    for (OdResBufPtr p = pStart->next(); !p.isNull() && seen < 2; p = p->next())
      if (p->restype() == 1071) p->setInt32(seen++ == 0 ? knotCount : controlCount);
  };
  struct Case
  {
    const char* what;
    std::function<void(const OdResBufPtr&)> damage;
  };
  const std::vector<Case> cases = {
      {"huge consistent counts", [&](const OdResBufPtr& p) { counts(p, 0x7FFFFFF3, 0x7FFFFFF0); }},
      {"negative counts", [&](const OdResBufPtr& p) { counts(p, -1, -4); }},
      {"counts that do not fit", [&](const OdResBufPtr& p) { counts(p, 7, 3); }},
      {"cut after four items",
       [](const OdResBufPtr& p)
       {
         OdResBufPtr q = p;
         for (int i = 0; i < 4; ++i) q = q->next();
         q->setNext(nullptr);
       }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    OdResBufPtr pStart = splineChain();
    c.damage(pStart);
    HatchXDataFilerPtr pReader = filerOn(pStart);
    OdGeNurbCurve2d back;
    EXPECT_NE(eOk, codeOf([&] { oddbReadNurbCurve2d(pReader, back); }));
  }
}

TEST_F(HatchRoundTripTest, EdgeOperations)
{
  OdGeLineSeg2d line(OdGePoint2d(0, 0), OdGePoint2d(1, 0));
  OdGeCircArc2d arc(OdGePoint2d(0, 0), 1.0);
  OdGeEllipArc2d ellipse;
  OdGeNurbCurve2d spline;
  OdGeLine2d infinite;
  EXPECT_EQ(1, oddbHatchEdgeTypeCode(&line));
  EXPECT_EQ(2, oddbHatchEdgeTypeCode(&arc));
  EXPECT_EQ(3, oddbHatchEdgeTypeCode(&ellipse));
  EXPECT_EQ(4, oddbHatchEdgeTypeCode(&spline));
  EXPECT_EQ(-1, oddbHatchEdgeTypeCode(&infinite));
  EXPECT_EQ(-1, oddbHatchEdgeTypeCode(nullptr));

  const OdDbHatchSegmentLoops loops = {{OdGeLineSeg2d(OdGePoint2d(0, 0), OdGePoint2d(1.0, 5)),
                                        OdGeLineSeg2d(OdGePoint2d(1.0005, 2), OdGePoint2d(3, 3))},
                                       {OdGeLineSeg2d(OdGePoint2d(3, 3), OdGePoint2d(1.0005, 2))}};
  OdDbHatchEdgeEndLess less(loops, 0.001);
  // (1.0, 5) and (1.0005, 2) are equal in x: y orders them.
  EXPECT_TRUE(less({0, 1, 1}, {0, 0, 0}));
  EXPECT_FALSE(less({0, 0, 0}, {0, 1, 1}));
  EXPECT_TRUE(less({0, 0, 1}, {0, 1, 1}));
  // References to no edge sort first and never throw.
  std::vector<OdDbHatchEdgeEndRef> refs = {{0, 0, 0}, {5, 0, 0}, {0, -1, 1}, {1, 0, 1}};
  std::sort(refs.begin(), refs.end(), less);
  EXPECT_TRUE(refs[2].loop == 0 && refs[2].edge == 0);

  EXPECT_TRUE(oddbHatchSegmentsMatch(1, 0, 0, 1, loops));
  EXPECT_TRUE(oddbHatchSegmentsMatch(0, 0, 1, 1, loops));
  EXPECT_FALSE(oddbHatchSegmentsMatch(0, 1, 0, 0, loops));
  EXPECT_FALSE(oddbHatchSegmentsMatch(2, 0, 0, 1, loops));
  EXPECT_FALSE(oddbHatchSegmentsMatch(0, 0, 0, -1, loops));

  OdDbHatchImpl::Loop loop;
  loop.m_nType = OdDbHatch::kPolyline;
  oddbSetHatchLoopRoundTripFlag(loop);
  EXPECT_EQ(0x102, loop.m_nType);
  EXPECT_TRUE(oddbHasHatchLoopRoundTripFlag(loop));
  oddbClearHatchLoopRoundTripFlag(loop);
  EXPECT_EQ(0x2, loop.m_nType);
  EXPECT_FALSE(oddbHasHatchLoopRoundTripFlag(loop));
}
}  // namespace hatch_round_trip_test
