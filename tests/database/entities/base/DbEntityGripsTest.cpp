// Entity grip, stretch and object-snap operations: the defaults without an extension, forwarding to the grip points extension, and overrules that pass calls on.
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>
#include <vector>

#include "../../StreamClassesTestSupport.h"
#include "Ge/OdGeMatrix3d.h"
#include "OdDbArc.h"
#include "OdDbCircle.h"
#include "OdDbDatabase.h"
#include "OdDbGripOverrule.h"
#include "OdDbGripPointsPE.h"
#include "OdDbLine.h"
#include "OdDbOsnapOverrule.h"
#include "OdDbTransformOverrule.h"
#include "OdRxClass.h"
#include "OdRxOverrule.h"
#include "OdStaticRxObject.h"

namespace entity_grips_test
{
// A grip points extension that logs every call and answers eOk.
class LoggingGripPoints : public OdStaticRxObject<OdDbGripPointsPE>
{
 public:
  OdResult gripPoints(const OdDbEntity*, OdGePoint3dArray& points) const override
  {
    return log("gripPoints", &points);
  }
  OdResult moveGripPoints(OdDbEntity*, const OdIntArray&, const OdGeVector3d&) override
  {
    return log("moveGripPoints");
  }
  OdResult gripPointsEx(const OdDbEntity*, OdDbGripDataPtrArray&, double, int, const OdGeVector3d&,
                        int) const override
  {
    return log("gripPointsEx");
  }
  OdResult moveGripPointsEx(OdDbEntity*, const OdDbVoidPtrArray&, const OdGeVector3d&, int) override
  {
    return log("moveGripPointsEx");
  }
  OdResult stretchPoints(const OdDbEntity*, OdGePoint3dArray& points) const override
  {
    return log("stretchPoints", &points);
  }
  OdResult moveStretchPoints(OdDbEntity*, const OdIntArray&, const OdGeVector3d&) override
  {
    return log("moveStretchPoints");
  }
  OdResult osnapPoints(const OdDbEntity*, int, OdGsMarker, const OdGePoint3d&, const OdGePoint3d&,
                       const OdGeMatrix3d&, OdGePoint3dArray& points) const override
  {
    return log("osnapPoints", &points);
  }
  OdResult osnapPointsEx(const OdDbEntity*, int, OdGsMarker, const OdGePoint3d&, const OdGePoint3d&,
                         const OdGeMatrix3d&, OdGePoint3dArray& points, const OdGeMatrix3d&) const override
  {
    return log("osnapPointsEx", &points);
  }
  mutable std::vector<std::string> calls;

 private:
  OdResult log(const char* name, OdGePoint3dArray* pPoints = nullptr) const
  {
    calls.push_back(name);
    if (pPoints) pPoints->append(OdGePoint3d(7, 7, 7));
    return eOk;
  }
};

// Overrules of the three kinds that log, pass every call on, and answer the
// queries themselves only when told to.
class LoggingGrip : public OdStaticRxObject<OdDbGripOverrule>
{
 public:
  bool isApplicable(const OdRxObject*) const override { return true; }
  OdResult gripPointsEx(const OdDbEntity* p, OdDbGripDataPtrArray& g, double s, int n, const OdGeVector3d& d,
                        int f) override
  {
    log.push_back("grip:gripPointsEx");
    return OdDbGripOverrule::gripPointsEx(p, g, s, n, d, f);
  }
  void gripOpStatus(OdDbEntity* p, OdDbGripData* pData, int status) override
  {
    log.push_back("grip:gripOpStatus " + std::to_string(status));
    OdDbGripOverrule::gripOpStatus(p, pData, status);
  }
  std::vector<std::string> log;
};

class LoggingOsnap : public OdStaticRxObject<OdDbOsnapOverrule>
{
 public:
  bool isApplicable(const OdRxObject*) const override { return true; }
  bool osnapQuery(const OdDbEntity* p) override { return bAnswer ? false : OdDbOsnapOverrule::osnapQuery(p); }
  bool bAnswer = false;
};

class LoggingTransform : public OdStaticRxObject<OdDbTransformOverrule>
{
 public:
  bool isApplicable(const OdRxObject*) const override { return true; }
  bool dragQueryB(const OdDbEntity* p) override { return bAnswer ? true : OdDbTransformOverrule::dragQueryB(p); }
  bool bAnswer = false;
};

class EntityGrips : public dbservices::DwgModuleFixture
{
 protected:
  void SetUp() override
  {
    DwgModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    m_pDb = m_host.createDatabase(true, 0);
  }
  void TearDown() override
  {
    OdRxOverrule::setIsOverruling(false);
    m_pDb.release();
    DwgModuleFixture::TearDown();
  }
  // A line, a circle and an arc, resident and open for write.
  std::vector<OdDbEntityPtr> kinds()
  {
    OdDbLinePtr pLine = OdDbLine::createObject();
    pLine->setEndPoint(OdGePoint3d(4, 0, 0));
    OdDbCirclePtr pCircle = OdDbCircle::createObject();
    pCircle->setRadius(2);
    OdDbArcPtr pArc = OdDbArc::createObject();
    pArc->setRadius(3);
    pArc->setEndAngle(1.5);
    std::vector<OdDbEntityPtr> out{pLine, pCircle, pArc};
    for (auto& p : out) m_pDb->addObject(p);
    return out;
  }

  OdStaticRxObject<dbservices::DrawingHostServices> m_host;
  OdDbDatabasePtr m_pDb;
};

// Every operation of an entity, with the arguments the tests use.
// The grip data class is not built: an empty array of it is made once and
// never destroyed, so that no element deleter is needed.
OdDbGripDataPtrArray& noGrips()
{
  alignas(OdDbGripDataPtrArray) static unsigned char s_storage[sizeof(OdDbGripDataPtrArray)];
  static OdDbGripDataPtrArray* s_pGrips = new (s_storage) OdDbGripDataPtrArray();
  return *s_pGrips;
}

struct Operations
{
  OdGePoint3dArray points;
  OdDbGripDataPtrArray& grips = noGrips();
  OdResult gripPoints(OdDbEntity* p) { return p->gripPoints(points); }
  OdResult gripPointsEx(OdDbEntity* p) { return p->gripPointsEx(grips, 1.0, 5, OdGeVector3d::kZAxis, 0); }
  OdResult moveGripPointsEx(OdDbEntity* p)
  {
    return p->moveGripPointsEx(OdDbVoidPtrArray(), OdGeVector3d(1, 0, 0), 0);
  }
  OdResult stretchPoints(OdDbEntity* p) { return p->stretchPoints(points); }
  OdResult osnapPoints(OdDbEntity* p)
  {
    return p->osnapPoints(1, 0, OdGePoint3d(), OdGePoint3d(), OdGeMatrix3d(), points);
  }
  OdResult osnapPointsEx(OdDbEntity* p)
  {
    return p->osnapPointsEx(1, 0, OdGePoint3d(), OdGePoint3d(), OdGeMatrix3d(), points, OdGeMatrix3d());
  }
};

TEST_F(EntityGrips, DefaultsWithoutExtension)
{
  for (const OdDbEntityPtr& p : kinds())
  {
    SCOPED_TRACE(std::string(OdString(p->getRxClass()->name()).toAnsiCStr()));
    Operations ops;
    for (auto op : {&Operations::gripPoints, &Operations::gripPointsEx, &Operations::moveGripPointsEx,
                    &Operations::stretchPoints, &Operations::osnapPoints, &Operations::osnapPointsEx})
      EXPECT_EQ(eNotImplementedYet, (ops.*op)(p));
    EXPECT_TRUE(ops.points.isEmpty());
    OdIntArray none, one;
    one.append(0);
    EXPECT_EQ(eInvalidInput, p->moveGripPoints(none, OdGeVector3d(1, 2, 3)));
    EXPECT_EQ(eInvalidInput, p->moveStretchPoints(none, OdGeVector3d(1, 2, 3)));
    EXPECT_EQ(eNotImplementedYet, p->moveStretchPoints(one, OdGeVector3d(1, 2, 3)));
    EXPECT_TRUE(p->dragQueryAWithOverrule());
    EXPECT_FALSE(p->dragQueryBWithOverrule());
    EXPECT_TRUE(p->osnapQueryWithOverrule());
    p->gripOpStatusWithOverrule(nullptr, 1);
  }
  // Moving grips without an extension moves the whole entity.
  OdDbLinePtr pLine = kinds()[0];
  OdIntArray one;
  one.append(1);
  EXPECT_EQ(eOk, pLine->moveGripPoints(one, OdGeVector3d(1, 2, 3)));
  EXPECT_EQ(OdGePoint3d(1, 2, 3), pLine->startPoint());
  EXPECT_EQ(OdGePoint3d(5, 2, 3), pLine->endPoint());
}

TEST_F(EntityGrips, OperationsReachTheExtension)
{
  LoggingGripPoints extension;
  OdDbLine::classDesc()->addProtocolExtension(OdDbGripPointsPE::classDesc(), &extension);
  OdDbEntityPtr pLine = kinds()[0];
  Operations ops;
  for (auto op : {&Operations::gripPoints, &Operations::gripPointsEx, &Operations::moveGripPointsEx,
                  &Operations::stretchPoints, &Operations::osnapPoints, &Operations::osnapPointsEx})
    EXPECT_EQ(eOk, (ops.*op)(pLine));
  OdIntArray none;
  EXPECT_EQ(eOk, pLine->moveGripPoints(none, OdGeVector3d()));
  EXPECT_EQ(eOk, pLine->moveStretchPoints(none, OdGeVector3d()));
  EXPECT_EQ((std::vector<std::string>{"gripPoints", "gripPointsEx", "moveGripPointsEx", "stretchPoints",
                                      "osnapPoints", "osnapPointsEx", "moveGripPoints", "moveStretchPoints"}),
            extension.calls);
  EXPECT_EQ(4u, ops.points.size());
  OdDbLine::classDesc()->removeProtocolExtension(OdDbGripPointsPE::classDesc());
  // A circle, whose class has no extension, keeps the defaults.
  EXPECT_EQ(eNotImplementedYet, ops.gripPoints(kinds()[1]));
}

TEST_F(EntityGrips, OverrulesPassCallsOn)
{
  LoggingGrip grip;
  LoggingOsnap osnap;
  LoggingTransform transform;
  ASSERT_EQ(eOk, OdRxOverrule::addOverrule(OdDbEntity::classDesc(), &grip));
  ASSERT_EQ(eOk, OdRxOverrule::addOverrule(OdDbEntity::classDesc(), &osnap));
  ASSERT_EQ(eOk, OdRxOverrule::addOverrule(OdDbEntity::classDesc(), &transform));
  OdDbEntityPtr p = kinds()[1];
  Operations ops;
  for (bool overruling : {false, true})
  {
    SCOPED_TRACE(overruling);
    OdRxOverrule::setIsOverruling(overruling);
    grip.log.clear();
    // Operations the overrules do not take over reach the entity.
    EXPECT_EQ(eNotImplementedYet, ops.gripPointsEx(p));
    EXPECT_EQ(eNotImplementedYet, ops.osnapPointsEx(p));
    EXPECT_EQ(eNotImplementedYet, ops.moveGripPointsEx(p));
    p->gripOpStatusWithOverrule(nullptr, 3);
    const std::vector<std::string> expected =
        overruling ? std::vector<std::string>{"grip:gripPointsEx", "grip:gripOpStatus 3"}
                   : std::vector<std::string>{};
    EXPECT_EQ(expected, grip.log);
    for (bool answer : {false, true})
    {
      osnap.bAnswer = transform.bAnswer = answer;
      EXPECT_EQ(!(overruling && answer), p->osnapQueryWithOverrule());
      EXPECT_EQ(overruling && answer, p->dragQueryBWithOverrule());
      EXPECT_TRUE(p->dragQueryAWithOverrule());
    }
  }
  OdRxOverrule::setIsOverruling(false);
  EXPECT_EQ(eOk, OdRxOverrule::removeOverrule(OdDbEntity::classDesc(), &transform));
  EXPECT_EQ(eOk, OdRxOverrule::removeOverrule(OdDbEntity::classDesc(), &osnap));
  EXPECT_EQ(eOk, OdRxOverrule::removeOverrule(OdDbEntity::classDesc(), &grip));
}
}  // namespace entity_grips_test
