// Drawing a hatch of one family of 45-degree lines (like ANSI31) over boundaries of
// 1k, 10k and 100k segments: the evaluation of the pattern at each draw.
// All are named HatchDraw/..., so that --benchmark_filter=HatchDraw runs them.
#include <cmath>
#include <string>

#include <benchmark/benchmark.h>

#include "DbFastExtentsStandIn.h"
#include "ExSystemServices.h"
#include "Ge/OdGeSegmentChain2d.h"
#include "Gi/OdGiDummyGeometry.h"
#include "OdDbHatch.h"
#include "OdDbHatchImpl.h"
#include "OdDwgModule.h"
#include "OdError.h"
#include "OdRxDynamicLinker.h"
#include "OdStaticRxObject.h"
#include "OdString.h"
#include "RxInit.h"

namespace
{
// A running run time with the drawing-database module loaded.
class Runtime
{
 public:
  Runtime()
  {
    odrxStartRuntime(&m_services);
    odrxLoadModule(OdString(L"HatchBench.drx"), &OdDwgModule::createModule);
    // Registered here while the module does not register hatches itself.
    m_bOwnHatchClass = OdDbHatch::classDesc() == nullptr;
    if (m_bOwnHatchClass) OdDbHatch::registerClass();
  }
  ~Runtime()
  {
    if (m_bOwnHatchClass) OdDbHatch::unregisterClass();
    while (odrxGetDynamicLinker()) odrxStopRuntime();
  }

 private:
  bool m_bOwnHatchClass = false;
  OdStaticRxObject<ExSystemServices> m_services;
};

// Counts the pattern segments drawn.
class CountingDraw : public OdGiDummyGeometry<OdGiWorldDrawImplStandIn>
{
 public:
  long long lines = 0;
  OdGiRegenType regenType() const override { return kOdGiStandardDisplay; }
  double deviation(const OdGiDeviationType, const OdGePoint3d&) const override { return 0.01; }
  void polyline(OdInt32, const OdGePoint3d*, const OdGeVector3d*, OdGsMarker) override { ++lines; }
};

// A ring of radius about 100 with a ripple of 8 waves, as one polyline loop
// of n vertices, hatched at 45 degrees with a spacing of 1.
OdDbHatchPtr rippledHatch(int n)
{
  OdDbHatchPtr pHatch = OdDbHatch::createObject();
  OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(pHatch.get());
  OdDbHatchImpl::Loop loop;
  loop.m_nType = OdDbHatch::kExternal | OdDbHatch::kPolyline;
  loop.m_pPolyline = new OdGeSegmentChain2d;
  for (int i = 0; i < n; ++i)
  {
    const double a = 2.0 * M_PI * i / n;
    const double r = 100.0 + 3.0 * std::sin(8.0 * a);
    loop.m_pPolyline->vertices().append(OdGePoint2d(r * std::cos(a), r * std::sin(a)));
  }
  loop.m_pPolyline->setClosed(true);
  pImpl->m_loops.append(loop);
  OdHatchPatternLine line;
  line.m_dLineAngle = M_PI / 4.0;
  line.m_patternOffset = OdGeVector2d(-std::sin(line.m_dLineAngle), std::cos(line.m_dLineAngle));
  pImpl->m_patternLines.append(line);
  return pHatch;
}

void HatchDraw(benchmark::State& state)
{
  static Runtime runtime;
  OdDbHatchPtr pHatch;
  try
  {
    pHatch = rippledHatch(int(state.range(0)));
  }
  catch (const OdError& e)
  {
    state.SkipWithError(("no hatch: error " + std::to_string(int(e.code()))).c_str());
    return;
  }
  OdDbHatchImpl* pImpl = OdDbHatchImpl::getImpl(pHatch.get());
  OdStaticRxObject<CountingDraw> draw;
  for (auto _ : state)
  {
    pImpl->invalidateCache();
    draw.lines = 0;
    pHatch->worldDraw(&draw);
    benchmark::DoNotOptimize(draw.lines);
  }
  state.counters["segments"] = double(draw.lines);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(HatchDraw)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
}  // namespace
