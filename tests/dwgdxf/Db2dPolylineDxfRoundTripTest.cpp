// 2d polylines saved in DXF files of each form and opened again through the DXF loader, with their vertices and sequence end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../database/StreamClassesTestSupport.h"
#include "OdDb2dPolyline.h"
#include "OdDb2dVertex.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbObjectIterator.h"
#include "OdDbSequenceEnd.h"
#include "OdError.h"
#include "OdFlatMemStream.h"
#include "OdMemoryStream.h"

namespace poly2d_dxf_round_trip_test
{
using dbservices::DwgModuleFixture;

class Poly2dDxfRoundTripTest : public DwgModuleFixture
{
 protected:
  void TearDown() override
  {
    m_pDb.release();
    DwgModuleFixture::TearDown();
  }
  static std::string save(OdDbDatabase* pDb, int version)
  {
    OdStreamBufPtr pOut = OdMemoryStream::createNew();
    pDb->writeFile(pOut.get(), 1, version);
    const OdUInt64 size = pOut->tell();
    std::string bytes(std::size_t(size), '\0');
    pOut->seek(0, OdStreamBuf::kSeekFromStart);
    if (size) pOut->getBytes(&bytes[0], OdUInt32(size));
    return bytes;
  }
  // The 2d polylines of model space.
  static std::vector<OdDb2dPolylinePtr> polylines(OdDbDatabase* pDb)
  {
    std::vector<OdDb2dPolylinePtr> out;
    OdDbBlockTableRecordPtr pSpace = pDb->getModelSpaceId().openObjectOrThrow(kOpenForRead);
    for (OdDbObjectIteratorPtr it = pSpace->newEntityIterator(); !it->done(); it->step())
    {
      OdDbObjectPtr pObject = it->objectId().openObject();
      if (OdDb2dPolyline* p = dynamic_cast<OdDb2dPolyline*>(pObject.get())) out.push_back(OdDb2dPolylinePtr(p));
    }
    return out;
  }

  OdStaticRxObject<dbservices::DrawingHostServices> m_host;
  OdDbDatabasePtr m_pDb;
};

TEST_F(Poly2dDxfRoundTripTest, PolylinesComeBackFromR12AndLaterFiles)
{
  // With PLINETYPE 2 (the default) polylines of R12 files would come back as lightweight ones.
  m_host.setPLINETYPE(0);
  m_pDb = m_host.createDatabase(true, 0);
  {
    OdDbBlockTableRecordPtr pSpace = m_pDb->getModelSpaceId().openObjectOrThrow(kOpenForWrite);
    OdDb2dPolylinePtr p = OdDb2dPolyline::createObject();
    pSpace->appendEntity(p);
    p->makeClosed();
    p->setElevation(2.5);
    p->setDefaultStartWidth(0.5);
    p->setNormal(OdGeVector3d(0, 0, -1));
    const double x[] = {0, 4, 4}, y[] = {0, 0, 3}, bulge[] = {0, 0.5, -1};
    for (int i = 0; i < 3; ++i)
    {
      OdDb2dVertexPtr pVertex = OdDb2dVertex::createObject();
      pVertex->setPosition(OdGePoint3d(x[i], y[i], 0));
      pVertex->setBulge(bulge[i]);
      pVertex->setStartWidth(0.25 * i);
      pVertex->setEndWidth(1.0);
      p->appendVertex(pVertex);
    }
  }
  for (int version : {16, 23, 33})
  {
    SCOPED_TRACE(version);
    const std::string bytes = save(m_pDb, version);
    std::string input = bytes;
    OdStreamBufPtr pIn = OdFlatMemStream::createNew(&input[0], input.size());
    OdDbDatabasePtr pBack;
    ASSERT_NO_THROW(pBack = m_host.readFile(pIn.get()));
    const std::vector<OdDb2dPolylinePtr> found = polylines(pBack);
    ASSERT_EQ(1u, found.size());
    const OdDb2dPolyline* p = found[0];
    EXPECT_TRUE(p->isClosed());
    EXPECT_EQ(2.5, p->elevation());
    EXPECT_EQ(0.5, p->defaultStartWidth());
    EXPECT_EQ(OdGeVector3d(0, 0, -1), p->normal());
    std::vector<double> xs, bulges, starts;
    for (OdDbObjectIteratorPtr it = p->vertexIterator(); !it->done(); it->step())
    {
      OdDbEntityPtr pEntity = it->entity();
      const OdDb2dVertex* pVertex = dynamic_cast<const OdDb2dVertex*>(pEntity.get());
      ASSERT_NE(nullptr, pVertex);
      xs.push_back(pVertex->position().x);
      bulges.push_back(pVertex->bulge());
      starts.push_back(pVertex->startWidth());
    }
    EXPECT_EQ((std::vector<double>{0, 4, 4}), xs);
    EXPECT_EQ((std::vector<double>{0, 0.5, -1}), bulges);
    EXPECT_EQ((std::vector<double>{0, 0.25, 0.5}), starts);
    OdDb2dPolylinePtr pOpen = found[0];
    EXPECT_FALSE(pOpen->openSequenceEnd(kOpenForRead).isNull());
    double length = 0;
    EXPECT_EQ(eOk, p->distAtParam(3.0, length));
    EXPECT_GT(length, 10.0);
  }
}
}  // namespace poly2d_dxf_round_trip_test
