// The proxy graphics player over arbitrary bytes, with a drawing whose layer and linetype tables
// the indexes name.
#include "../database/proxies/RecordingWorldDraw.h"
#include "FuzzDrawingSupport.h"
#include "GrDataDrawer.h"
#include "GrDataOpcode.h"
#include "OdGrDataSaver.h"

namespace
{
fuzz_drawing::Drawing* g_pDrawing = nullptr;

// Streams of every kind of record the writer produces, as seeds.
void writeSeeds()
{
  OdStaticRxObject<OdGrDataSaver> saver;
  OdMemoryStreamPtr pStream = OdMemoryStream::createNew(2048);
  saver.init(pStream.get(), g_pDrawing->pDb, 33);
  saver.filer().writeInt32(0);
  saver.filer().writeInt32(0);
  OdGiWorldDraw* d = &saver;
  const OdGePoint3d tri[3] = {OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0), OdGePoint3d(0, 1, 0)};
  d->subEntityTraits().setColor(3);
  d->subEntityTraits().setLayer(g_pDrawing->pDb->getLayerZeroId());
  d->subEntityTraits().setLineType(g_pDrawing->dashed);
  d->geometry().pushModelTransform(OdGeVector3d(0, 0, 1));
  d->geometry().circle(tri[0], 1, OdGeVector3d::kZAxis);
  d->geometry().circularArc(tri[0], tri[1], tri[2], kOdGiArcChord);
  d->geometry().polyline(3, tri, nullptr, kNullSubentIndex);
  const OdInt32 faces[8] = {3, 0, 1, 2, -3, 0, 1, 2};
  static const OdUInt16 colors[6] = {1, 2, 3, 4, 5, 6};
  OdGiEdgeData edges;
  edges.setColors(colors);
  d->geometry().shell(3, tri, 8, faces, &edges, nullptr, nullptr);
  d->geometry().text(tri[1], OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 1, 1, 0,
                     OdString(L"seed"));
  OdGiTextStyle style;
  d->geometry().text(tri[2], OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, L"styled", -1, false,
                     &style);
  d->geometry().popModelTransform();
  const OdUInt64 length = pStream->tell();
  pStream->seek(0, OdStreamBuf::kSeekFromStart);
  saver.filer().writeInt32(OdInt32(length));
  saver.filer().writeInt32(saver.recordCount());
  std::string bytes(std::size_t(length), '\0');
  pStream->seek(0, OdStreamBuf::kSeekFromStart);
  pStream->getBytes(&bytes[0], OdUInt32(length));
  // The harness takes the bytes as they come; the selector byte is the first record byte here.
  if (const char* folder = std::getenv("CX_FUZZ_SEEDS"))
    if (FILE* f = std::fopen((std::string(folder) + "/proxy_graphics").c_str(), "wb"))
    {
      std::fwrite(bytes.data(), 1, bytes.size(), f);
      std::fclose(f);
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  fuzz_drawing::registerClasses();
  g_pDrawing = new fuzz_drawing::Drawing;
  writeSeeds();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  recording_draw::RecordingDraw draw;
  // Half the inputs play without a drawing, half with one.
  const bool bWithDrawing = size > 0 && (data[0] & 1);
  GrDataDrawer drawer(data, OdUInt32(size), bWithDrawing ? g_pDrawing->pDb.get() : nullptr);
  drawer.play(&draw);
  return 0;
}
