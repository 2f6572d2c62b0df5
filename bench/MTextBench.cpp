// Laying out and drawing 10,000 MText entities of 20 formatted lines each
// (heights, colours, underlines, stacked fractions, font changes), and the
// characters laid out per second with the glyph cache warm.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "DbFastExtentsStandIn.h"
#include "DxfBenchSupport.h"
#include "Gi/OdGiDummyGeometry.h"
#include "OdDbBlockTableRecord.h"
#include "OdDbDatabase.h"
#include "OdDbMText.h"
#include "OdDbMTextImpl.h"
#include "OdStaticRxObject.h"

namespace
{
using namespace dxfbench;

// Counts the text primitives drawn.
class CountingDraw : public OdGiDummyGeometry<OdGiWorldDrawImplStandIn>
{
 public:
  using OdGiDummyGeometry<OdGiWorldDrawImplStandIn>::text;
  long long texts = 0;
  OdGiRegenType regenType() const override { return kOdGiStandardDisplay; }
  double deviation(const OdGiDeviationType, const OdGePoint3d&) const override { return 0.01; }
  void text(const OdGePoint3d&, const OdGeVector3d&, const OdGeVector3d&, const OdChar*, OdInt32, bool,
            const OdGiTextStyle*) override
  {
    ++texts;
  }
};

// Twenty formatted lines, different for each entity.
std::wstring contents(int index)
{
  std::wstring text;
  for (int line = 0; line < 20; ++line)
  {
    if (line) text += L"\\P";
    switch ((index + line) % 4)
    {
      case 0:
        text += L"Line " + std::to_wstring(line) + L" of the {\\H1.5x;tall} and {\\C1;red} words";
        break;
      case 1:
        text += L"\\LUnderlined\\l text with a stack \\S1/2; and \\S3#4; fractions";
        break;
      case 2:
        text += L"{\\W0.8;narrow} {\\Q15;slanted} {\\T1.2;tracked} text %%c25 %%d";
        break;
      default:
        text += L"Plain words to break at the width of the column, several of them";
        break;
    }
  }
  return text;
}

void BM_MTextLayoutAndDraw(benchmark::State& state)
{
  const int count = int(state.range(0));
  Runtime& rt = runtime();
  OdDbDatabasePtr pDb = rt.host().createDatabase(true, 0);
  OdDbBlockTableRecordPtr pModel = pDb->getModelSpaceId().openObject(kOpenForWrite);
  std::vector<OdDbObjectId> ids;
  long long characters = 0;
  for (int i = 0; i < count; ++i)
  {
    OdDbMTextPtr pText = OdDbMText::createObject();
    pText->applyDatabaseDefaults(pDb);
    pText->setContents(OdString(contents(i).c_str()));
    pText->setTextHeight(2.5);
    pText->setWidth(60.0);
    pText->setLocation(OdGePoint3d(i % 100 * 70.0, i / 100 * 70.0, 0.0));
    characters += pText->contents().getLength();
    ids.push_back(pModel->appendEntity(pText));
  }
  pModel.release();
  OdStaticRxObject<CountingDraw> draw;
  // One pass to warm the glyph cache.
  for (const OdDbObjectId& id : ids)
  {
    OdDbMTextPtr pText = id.openObject();
    OdDbMTextImpl::getImpl(pText)->clearCache();
    pText->worldDraw(&draw);
  }
  for (auto _ : state)
  {
    for (const OdDbObjectId& id : ids)
    {
      OdDbMTextPtr pText = id.openObject();
      OdDbMTextImpl::getImpl(pText)->clearCache();
      pText->worldDraw(&draw);
    }
  }
  state.counters["chars_per_s"] =
      benchmark::Counter(double(characters) * double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["texts_drawn"] = double(draw.texts);
}
BENCHMARK(BM_MTextLayoutAndDraw)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace
