// Tests of the geometry implementation pools and the static implementations.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "../../geometry/OdGeImplPool.h"
#include "../../geometry/OdGeLineSeg3dImpl.h"
#include "../../geometry/OdGePlaneImpl.h"
#include "../../geometry/OdGeStaticImpl.h"
#include "Ge/OdGeLine3d.h"
#include "Ge/OdGeLineSeg3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGePooledMemory.h"
#include "OdError.h"

namespace
{
OdGeImplPool& segPool()
{
  return OdGeImplPoolOf<OdGeLineSeg3dImpl>::pool();
}

OdGeImplPool& planePool()
{
  return OdGeImplPoolOf<OdGePlaneImpl>::pool();
}
}  // namespace

TEST(GeImplPool, RepeatedConstructionReusesOneNode)
{
  {
    OdGeLineSeg3d warmUp;
  }
  const OdInt32 inUse = segPool().m_nInUse;
  const OdInt32 freeCount = segPool().m_nFree;
  const void* pFirst = nullptr;
  for (int i = 0; i < 1000; ++i)
  {
    OdGeLineSeg3d seg(OdGePoint3d(0, 0, 0), OdGePoint3d(i, 1, 0));
    if (i == 0) pFirst = seg.impl();
    EXPECT_EQ(pFirst, seg.impl());
    EXPECT_EQ(inUse + 1, segPool().m_nInUse);
  }
  EXPECT_EQ(inUse, segPool().m_nInUse);
  EXPECT_EQ(freeCount, segPool().m_nFree);
}

TEST(GeImplPool, FreeListIsLastInFirstOut)
{
  auto* pA = new OdGeLineSeg3d();
  auto* pB = new OdGeLineSeg3d();
  const void* pImplA = pA->impl();
  const void* pImplB = pB->impl();
  delete pA;
  delete pB;
  OdGeLineSeg3d first;
  OdGeLineSeg3d second;
  EXPECT_EQ(pImplB, first.impl());
  EXPECT_EQ(pImplA, second.impl());
}

TEST(GeImplPool, SameKindAssignmentKeepsImplementation)
{
  OdGeLineSeg3d a(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 1));
  const OdGeLineSeg3d b(OdGePoint3d(1, 2, 3), OdGePoint3d(4, 6, 3));
  const void* pImpl = a.impl();
  a = b;
  EXPECT_EQ(pImpl, a.impl());
  EXPECT_TRUE(a.endPoint().isEqualTo(OdGePoint3d(4, 6, 3)));
  a = a;
  EXPECT_TRUE(a.startPoint().isEqualTo(OdGePoint3d(1, 2, 3)));
}

TEST(GeImplPool, OtherKindAssignmentReplacesImplementation)
{
  OdGeLineSeg3d seg;
  const OdGeLine3d line(OdGePoint3d(1, 0, 0), OdGeVector3d(0, 1, 0));
  OdGeEntity3d& asEntity = seg;
  asEntity = line;
  EXPECT_EQ(OdGe::kLine3d, seg.type());
  EXPECT_NE(line.impl(), seg.impl());
  EXPECT_TRUE(seg.isOn(OdGePoint3d(1, 5, 0)));
  // Segment-only operations on a line implementation raise the not-implemented
  // error instead of reading a segment that is not there.
  EXPECT_THROW(seg.startPoint(), OdError);
  // A copy of the front copies the line.
  OdGeLineSeg3d copy(seg);
  EXPECT_EQ(OdGe::kLine3d, copy.type());
}

TEST(GeImplPool, FreePooledMemoryDropsUnusedNodesOnly)
{
  OdGeLineSeg3d live(OdGePoint3d(0, 0, 0), OdGePoint3d(2, 0, 0));
  {
    OdGeLineSeg3d temp;
  }
  EXPECT_GT(segPool().m_nFree, 0);
  odgeFreePooledMemory();
  EXPECT_EQ(0, segPool().m_nFree);
  EXPECT_EQ(nullptr, segPool().m_pFree);
  const OdInt32 inUse = segPool().m_nInUse;
  {
    OdGeLineSeg3d fresh;
    EXPECT_EQ(inUse + 1, segPool().m_nInUse);
  }
  EXPECT_EQ(1, segPool().m_nFree);
  EXPECT_TRUE(live.endPoint().isEqualTo(OdGePoint3d(2, 0, 0)));
}

TEST(GeImplPool, PoolsAreRegisteredOnce)
{
  OdGeLineSeg3d seg;
  OdGePlane plane;
  int segCount = 0;
  int planeCount = 0;
  for (int i = 0; i < odgePoolCount(); ++i)
  {
    segCount += odgePoolAt(i) == &segPool();
    planeCount += odgePoolAt(i) == &planePool();
  }
  EXPECT_EQ(1, segCount);
  EXPECT_EQ(1, planeCount);
  // The library's start switched the registry's locking on.
  EXPECT_TRUE(odgePoolLockingOn);
  EXPECT_EQ(nullptr, odgePoolAt(-1));
  EXPECT_EQ(nullptr, odgePoolAt(odgePoolCount()));
}

TEST(GePlaneImplLifetime, DeleteGivesNodeBackAndNullIsIgnored)
{
  OdGePlaneImpl::operator delete(nullptr);
  OdGePlaneImpl* pImpl = new OdGePlaneImpl();
  const OdInt32 inUse = planePool().m_nInUse;
  const OdInt32 freeCount = planePool().m_nFree;
  delete pImpl;
  EXPECT_EQ(inUse - 1, planePool().m_nInUse);
  EXPECT_EQ(freeCount + 1, planePool().m_nFree);
  OdGePlaneImpl* pNext = new OdGePlaneImpl();
  EXPECT_EQ(pImpl, pNext);
  delete pNext;
}

TEST(GePlaneImplLifetime, StaticImplementationTouchesNoPool)
{
  alignas(OdGeStaticImpl<OdGePlaneImpl>) static unsigned char
      storage[sizeof(OdGeStaticImpl<OdGePlaneImpl>)];
  OdGePlaneImpl* pStatic = new (storage)
      OdGeStaticImpl<OdGePlaneImpl>(OdGePlaneImpl(OdGePoint3d(0, 0, 1), OdGeVector3d(0, 0, 1)));
  const OdInt32 inUse = planePool().m_nInUse;
  const OdInt32 freeCount = planePool().m_nFree;
  delete pStatic;
  EXPECT_EQ(inUse, planePool().m_nInUse);
  EXPECT_EQ(freeCount, planePool().m_nFree);
  // A front attached to a static implementation may be destroyed freely.
  {
    OdGePlane front(new (storage) OdGeStaticImpl<OdGePlaneImpl>());
    EXPECT_EQ(OdGe::kPlane, front.type());
  }
  EXPECT_EQ(inUse, planePool().m_nInUse);
  EXPECT_EQ(freeCount, planePool().m_nFree);
}

TEST(GeImplPool, ConstantsAreStaticAndCopiesArePooled)
{
  EXPECT_TRUE(OdGeLine3d::kZAxis.pointOnLine().isEqualTo(OdGePoint3d(0, 0, 0)));
  EXPECT_TRUE(OdGeLine3d::kZAxis.direction().isEqualTo(OdGeVector3d(0, 0, 1)));
  EXPECT_TRUE(OdGeLine3d::kXAxis.direction().isEqualTo(OdGeVector3d(1, 0, 0)));
  EXPECT_TRUE(OdGeLine3d::kYAxis.direction().isEqualTo(OdGeVector3d(0, 1, 0)));
  const OdInt32 inUse = planePool().m_nInUse;
  {
    OdGePlane copy(OdGePlane::kYZPlane);
    EXPECT_EQ(inUse + 1, planePool().m_nInUse);
    EXPECT_TRUE(copy.normal().isEqualTo(OdGeVector3d(1, 0, 0)));
  }
  EXPECT_EQ(inUse, planePool().m_nInUse);
}

namespace
{
// A class whose pool is first used by several threads at once.
class RacedImpl : public OdGeLineSeg3dImpl
{
  ODGE_DECLARE_POOLED(RacedImpl)
};
}  // namespace

TEST(GeImplPool, ConcurrentFirstUseAndTraffic)
{
  const int poolsBefore = odgePoolCount();
  const OdInt32 segInUse = segPool().m_nInUse;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
  {
    threads.emplace_back(
        []
        {
          for (int i = 0; i < 2000; ++i)
          {
            delete new RacedImpl();
            OdGeLineSeg3d a(OdGePoint3d(0, 0, 0), OdGePoint3d(i, 0, 0));
            OdGeLineSeg3d b(a);
            static_cast<OdGeEntity3d&>(a) = OdGeLine3d::kXAxis;
          }
        });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(poolsBefore + 1, odgePoolCount());
  EXPECT_EQ(0, OdGeImplPoolOf<RacedImpl>::pool().m_nInUse);
  EXPECT_LE(OdGeImplPoolOf<RacedImpl>::pool().m_nFree, 4);
  EXPECT_EQ(segInUse, segPool().m_nInUse);
}

TEST(GeImplPool, DerivedClassWithoutOwnPoolIsRefused)
{
  // A node of the segment pool cannot hold a larger object.
  struct Larger : OdGeLineSeg3dImpl
  {
    double extra[4];
  };
  EXPECT_THROW(OdGeLineSeg3dImpl::operator new(sizeof(Larger)), OdError);
}
