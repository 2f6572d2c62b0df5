// Layers and linetypes in the drawing pipeline: per-viewport layer overrides
// and their xrecords, the layer traits and the linetype pattern traits.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DbClassesTestSupport.h"
#include "DbSymbolTableXData.h"
#include "Gi/OdGiLayerTraits.h"
#include "Gi/OdGiLinetypeTraits.h"
#include "Gi/OdGiSubEntityTraits.h"
#include "Gi/OdGiViewportDraw.h"
#include "LayerLinetypeTestSupport.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdDbDgnLSPE.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryWithDefault.h"
#include "OdDbLayerTable.h"
#include "OdDbLayerTableRecord.h"
#include "OdDbLayerTableRecordImpl.h"
#include "OdDbLinetypeTable.h"
#include "OdDbLinetypeTableRecord.h"
#include "OdDbLinetypeTableRecordImpl.h"
#include "OdDbPlaceHolder.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbXDataSymbolTables.h"
#include "OdDbXrecord.h"
#include "OdGiLinetype.h"
#include "OdResBuf.h"
#include "OdStaticRxObject.h"

namespace layer_overrides_test
{
const wchar_t kColorXrec[] = L"ADSK_XREC_LAYER_COLOR_OVR";
const wchar_t kColorKey[] = L"{ADSK_LYR_COLOR_OVERRIDE";

// Collects what a layer hands to its traits.
class LayerTraitsTaker : public OdGiLayerTraits
{
 public:
  OdCmEntityColor color() const override { return m_color; }
  OdDb::LineWeight lineWeight() const override { return m_lineWeight; }
  OdDbStub* lineType() const override { return m_lineType; }
  OdDb::PlotStyleNameType plotStyleNameType() const override { return m_plotStyleType; }
  OdDbStub* plotStyleNameId() const override { return m_plotStyle; }
  OdDbStub* material() const override { return m_material; }
  OdCmTransparency transparency() const override { return m_transparency; }
  void setColor(const OdCmEntityColor& color) override
  {
    m_color = color;
    m_calls.push_back(L"color");
  }
  void setLineWeight(OdDb::LineWeight lineWeight) override
  {
    m_lineWeight = lineWeight;
    m_calls.push_back(L"lineweight");
  }
  void setLineType(OdDbStub* id) override
  {
    m_lineType = id;
    m_calls.push_back(L"linetype");
  }
  void setPlotStyleName(OdDb::PlotStyleNameType type, OdDbStub* id) override
  {
    m_plotStyleType = type;
    m_plotStyle = id;
    m_calls.push_back(L"plotstyle");
  }
  void setMaterial(OdDbStub* id) override
  {
    m_material = id;
    m_calls.push_back(L"material");
  }
  void setTransparency(const OdCmTransparency& transparency) override
  {
    m_transparency = transparency;
    m_calls.push_back(L"transparency");
  }

  OdCmEntityColor m_color;
  OdDb::LineWeight m_lineWeight = OdDb::kLnWtByLwDefault;
  OdDbStub* m_lineType = nullptr;
  OdDb::PlotStyleNameType m_plotStyleType = OdDb::kPlotStyleNameByLayer;
  OdDbStub* m_plotStyle = nullptr;
  OdDbStub* m_material = nullptr;
  OdCmTransparency m_transparency;
  std::vector<std::wstring> m_calls;
};

// Collects what a linetype hands to its traits.
class LinetypeTraitsTaker : public OdGiLinetypeTraits
{
 public:
  double patternLength() const override { return m_patternLength; }
  void dashes(OdArray<OdGiLinetypeDashData>& dashes) override { dashes = m_dashes; }
  double scale() const override { return m_scale; }
  void setDashes(const OdArray<OdGiLinetypeDashData>& dashes) override
  {
    m_dashes = dashes;
    m_bDashesSet = true;
  }
  void setScale(double scale) override { m_scale = scale; }
  void setPatternLength(double patternLength) override { m_patternLength = patternLength; }

  OdArray<OdGiLinetypeDashData> m_dashes;
  bool m_bDashesSet = false;
  double m_scale = 1.0;
  double m_patternLength = -1.0;
};

// Records the traits a layer sets for one viewport.
class SubEntityTraitsTaker : public OdGiSubEntityTraits
{
 public:
  void setColor(OdUInt16) override {}
  void setTrueColor(const OdCmEntityColor& color) override { m_color = color; }
  void setLayer(OdDbStub*) override {}
  void setLineType(OdDbStub* id) override { m_lineType = id; }
  void setSelectionMarker(OdGsMarker) override {}
  void setFillType(OdGiFillType) override {}
  void setLineWeight(OdDb::LineWeight lineWeight) override { m_lineWeight = lineWeight; }
  void setLineTypeScale(double) override {}
  void setThickness(double) override {}
  void setPlotStyleName(OdDb::PlotStyleNameType type, OdDbStub* id) override
  {
    m_plotStyleType = type;
    m_plotStyle = id;
  }
  void setMaterial(OdDbStub*) override {}
  void setMapper(const OdGiMapper*) override {}
  void setTransparency(const OdCmTransparency& transparency) override
  {
    m_transparency = transparency;
  }
  OdUInt16 color() const override { return 0; }
  OdCmEntityColor trueColor() const override { return m_color; }
  OdDbStub* layer() const override { return nullptr; }
  OdDbStub* lineType() const override { return m_lineType; }
  OdGiFillType fillType() const override { return kOdGiFillNever; }
  OdDb::LineWeight lineWeight() const override { return m_lineWeight; }
  double lineTypeScale() const override { return 1.0; }
  double thickness() const override { return 0.0; }
  OdDb::PlotStyleNameType plotStyleNameType() const override { return m_plotStyleType; }
  OdDbStub* plotStyleNameId() const override { return m_plotStyle; }
  OdDbStub* material() const override { return nullptr; }
  const OdGiMapper* mapper() const override { return nullptr; }

  OdCmEntityColor m_color;
  OdDbStub* m_lineType = nullptr;
  OdDb::LineWeight m_lineWeight = OdDb::kLnWtByLwDefault;
  OdDb::PlotStyleNameType m_plotStyleType = OdDb::kPlotStyleNameByLayer;
  OdDbStub* m_plotStyle = nullptr;
  OdCmTransparency m_transparency;
};

// The drawing of one viewport: its id and its traits, nothing else.
class OneViewportDraw : public OdGiViewportDraw
{
 public:
  OneViewportDraw(OdDbStub* viewportId, SubEntityTraitsTaker* pTraits)
      : m_viewportId(viewportId), m_pTraits(pTraits)
  {
  }
  OdGiRegenType regenType() const override { return kOdGiStandardDisplay; }
  bool regenAbort() const override { return false; }
  OdGiSubEntityTraits& subEntityTraits() const override { return *m_pTraits; }
  OdGiGeometry& rawGeometry() const override { throw OdError(eNotImplementedYet); }
  bool isDragging() const override { return false; }
  double deviation(const OdGiDeviationType, const OdGePoint3d&) const override { return 0.0; }
  OdUInt32 numberOfIsolines() const override { return 4; }
  OdGiContext* context() const override { return nullptr; }
  OdGiViewport& viewport() const override { throw OdError(eNotImplementedYet); }
  OdGiViewportGeometry& geometry() const override { throw OdError(eNotImplementedYet); }
  OdUInt32 sequenceNumber() const override { return 0; }
  bool isValidId(const OdUInt32) const override { return true; }
  OdDbStub* viewportObjectId() const override { return m_viewportId; }

 private:
  OdDbStub* m_viewportId;
  SubEntityTraitsTaker* m_pTraits;
};

// A DGN line style that takes over every linetype it is asked about.
class TakeOverLineStyle : public OdDbDgnLSPE
{
 public:
  bool hasDgnLineStyle(const OdDbLinetypeTableRecord*) const override { return true; }
  bool setAttributes(const OdDbLinetypeTableRecord*, OdUInt32& flags,
                     OdGiDrawableTraits*) const override
  {
    flags |= 0x100000;
    return true;
  }
  bool createDrawable(const OdDbLinetypeTableRecord*, OdRxObjectPtr&) const override
  {
    return false;
  }
  bool setTraits(const OdRxObject*, OdUInt32&, OdGiDrawableTraits*) const override { return false; }
};

std::vector<std::wstring> describe(const OdResBufPtr& pChain)
{
  std::vector<std::wstring> out;
  for (OdResBufPtr p = pChain; !p.isNull(); p = p->next())
  {
    std::wstring item = std::to_wstring(p->restype());
    if (p->restype() == 102) item += L" " + text(p->getString());
    out.push_back(item);
  }
  return out;
}

class LayerOverridesTest : public layer_linetype_test_support::LayerLinetypeSuite
{
 protected:
  static void SetUpTestSuite()
  {
    setUpLayerLinetypeClasses([](ScopedClasses& classes) {
      classes.add<OdDbDgnLSPE>().add<OdDbDictionaryWithDefault>().add<OdDbPlaceHolder>();
    });
    // The traits interfaces, when the run time has not registered them.
    if (!OdGiDrawableTraits::classDesc()) s_classes->add<OdGiDrawableTraits>();
    if (!OdGiLayerTraits::classDesc()) s_classes->add<OdGiLayerTraits>();
    if (!OdGiLinetypeTraits::classDesc()) s_classes->add<OdGiLinetypeTraits>();
  }

  void SetUp() override
  {
    LayerLinetypeSuite::SetUp();
    m_walls = addLayer(L"Walls");
    // Viewports are known by their ids and handles only.
    for (int i = 0; i < 3; ++i)
      m_viewports.push_back(m_pDb->addObject(OdDbXrecord::createObject()));
  }

  // The override xrecord of the layer, or null.
  static OdDbXrecordPtr overrideXrecord(const OdDbLayerTableRecord* pLayer, const wchar_t* name)
  {
    OdDbDictionaryPtr pDict =
        OdDbDictionaryPtr(pLayer->extensionDictionary().openObject(kOpenForRead));
    if (pDict.isNull()) return OdDbXrecordPtr();
    return OdDbXrecordPtr(pDict->getAt(OdString(name)).openObject(kOpenForRead, true));
  }
  static OdCmColor indexColor(OdInt16 index)
  {
    OdCmColor color;
    color.setColorIndex(index);
    return color;
  }

  OdDbObjectId m_walls;
  std::vector<OdDbObjectId> m_viewports;
};

// Per-viewport overrides ---------------------------------------------------------------

TEST_F(LayerOverridesTest, ColourOverridesAreKeptPerViewportInOneXrecord)
{
  OdDbLayerTableRecordPtr pLayer = layer(m_walls);
  pLayer->setColor(indexColor(3));
  pLayer->setViewportColor(indexColor(1), m_viewports[0]);
  pLayer->setViewportColor(indexColor(5), m_viewports[1]);

  OdDbXrecordPtr pXrec = overrideXrecord(pLayer, kColorXrec);
  ASSERT_FALSE(pXrec.isNull());
  const std::vector<std::wstring> expected = {
      L"102 {ADSK_LYR_COLOR_OVERRIDE", L"335", L"420", L"102 }",
      L"102 {ADSK_LYR_COLOR_OVERRIDE", L"335", L"420", L"102 }"};
  EXPECT_EQ(expected, describe(pXrec->resBufChain()));

  bool bFound = false;
  EXPECT_EQ(1, pLayer->viewportColor(m_viewports[0], &bFound).colorIndex());
  EXPECT_TRUE(bFound);
  EXPECT_EQ(5, pLayer->viewportColor(m_viewports[1], &bFound).colorIndex());
  EXPECT_TRUE(bFound);
  EXPECT_EQ(3, pLayer->viewportColor(m_viewports[2], &bFound).colorIndex());
  EXPECT_FALSE(bFound);
  EXPECT_EQ(3, pLayer->viewportColor(OdDbObjectId(), &bFound).colorIndex());
  EXPECT_FALSE(bFound);
  EXPECT_EQ(1, pLayer->viewportColor(m_viewports[0]).colorIndex());

  // Refused colours change nothing.
  OdCmColor byLayer;
  byLayer.setColorMethod(OdCmEntityColor::kByLayer);
  EXPECT_THROW(pLayer->setViewportColor(byLayer, m_viewports[2]), OdError);
  EXPECT_THROW(pLayer->setViewportColor(indexColor(256), m_viewports[2]), OdError);
  EXPECT_EQ(8u, describe(overrideXrecord(pLayer, kColorXrec)->resBufChain()).size());
}

TEST_F(LayerOverridesTest, EachPropertyIsSetFoundAndRemovedForItsViewport)
{
  OdDbLayerTableRecordPtr pLayer = layer(m_walls);
  const OdDbObjectId vp = m_viewports[0], other = m_viewports[1];
  const OdDbObjectId dashed = addLinetype(L"Dashed");
  struct Case
  {
    const char* name;
    std::function<void()> set;
    std::function<bool(const OdDbObjectId&)> found;
    std::function<void()> remove;
  };
  const std::vector<Case> cases = {
      {"linetype", [&] { pLayer->setViewportLinetypeObjectId(dashed, vp); },
       [&](const OdDbObjectId& id)
       {
         bool b = false;
         const OdDbObjectId got = pLayer->viewportLinetypeObjectId(id, &b);
         EXPECT_EQ(b ? dashed : m_continuous, got);
         return b;
       },
       [&] { pLayer->removeViewportLinetype(vp); }},
      // A weight that is not a table weight is kept as it is.
      {"line weight", [&] { pLayer->setViewportLineWeight(OdDb::LineWeight(7), vp); },
       [&](const OdDbObjectId& id)
       {
         bool b = false;
         const OdDb::LineWeight got = pLayer->viewportLineWeight(id, &b);
         EXPECT_EQ(b ? 7 : -3, int(got));
         return b;
       },
       [&] { pLayer->removeViewportLineWeight(vp); }},
      {"plot style", [&] { pLayer->setViewportPlotStyleNameId(dashed, vp); },
       [&](const OdDbObjectId& id)
       {
         bool b = false;
         const OdDbObjectId got = pLayer->viewportPlotStyleNameId(id, &b);
         if (b)
         {
           EXPECT_EQ(dashed, got);
         }
         return b;
       },
       [&] { pLayer->removeViewportPlotStyle(vp); }},
      {"transparency", [&] { pLayer->setViewportTransparency(OdCmTransparency(0x02000080), vp); },
       [&](const OdDbObjectId& id)
       {
         bool b = false;
         const OdCmTransparency got = pLayer->viewportTransparency(id, &b);
         EXPECT_EQ(b ? 0x02000080u : 0u, got.serializeOut());
         return b;
       },
       [&] { pLayer->removeViewportTransparency(vp); }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(pLayer->hasViewportOverrides(vp));
    c.set();
    EXPECT_TRUE(c.found(vp));
    EXPECT_FALSE(c.found(other));
    EXPECT_TRUE(pLayer->hasViewportOverrides(vp));
    EXPECT_FALSE(pLayer->hasViewportOverrides(other));
    c.remove();
    EXPECT_FALSE(c.found(vp));
    EXPECT_FALSE(pLayer->hasViewportOverrides(vp));
  }
}

TEST_F(LayerOverridesTest, SettingTheSameValueKeepsTheDataAndANewValueReplacesOnlyIt)
{
  OdDbLayerTableRecordPtr pLayer = layer(m_walls);
  pLayer->setViewportLineWeight(OdDb::kLnWt035, m_viewports[0]);
  pLayer->setViewportLineWeight(OdDb::kLnWt050, m_viewports[1]);
  OdDbXrecordPtr pXrec = overrideXrecord(pLayer, L"ADSK_XREC_LAYER_LINEWT_OVR");
  const std::vector<std::wstring> shape = describe(pXrec->resBufChain());
  pLayer->setViewportLineWeight(OdDb::kLnWt035, m_viewports[0]);
  EXPECT_EQ(shape, describe(pXrec->resBufChain()));
  pLayer->setViewportLineWeight(OdDb::kLnWt100, m_viewports[0]);
  EXPECT_EQ(shape, describe(pXrec->resBufChain()));
  EXPECT_EQ(OdDb::kLnWt100, pLayer->viewportLineWeight(m_viewports[0]));
  EXPECT_EQ(OdDb::kLnWt050, pLayer->viewportLineWeight(m_viewports[1]));
}

TEST_F(LayerOverridesTest, RemovingAnEntryKeepsTheOthersAndTheLastOneTakesTheXrecord)
{
  OdDbLayerTableRecordPtr pLayer = layer(m_walls);
  pLayer->setViewportColor(indexColor(1), m_viewports[0]);
  pLayer->setViewportColor(indexColor(2), m_viewports[1]);
  OdDbXrecordPtr pXrec = overrideXrecord(pLayer, kColorXrec);
  OdResBufPtr pSecond = pXrec->resBufChain()->next()->next()->next()->next();

  pLayer->removeViewportColor(m_viewports[0]);
  OdResBufPtr pLeft = pXrec->resBufChain();
  for (int i = 0; i < 4; ++i, pLeft = pLeft->next(), pSecond = pSecond->next())
    EXPECT_TRUE(pLeft->isEqual(pSecond.get())) << i;
  EXPECT_TRUE(pLeft.isNull());
  EXPECT_EQ(2, pLayer->viewportColor(m_viewports[1]).colorIndex());

  pLayer->removeViewportColor(m_viewports[2]);  // none: nothing happens
  EXPECT_FALSE(pXrec->isErased());
  pLayer->removeViewportColor(m_viewports[1]);
  EXPECT_TRUE(pXrec->objectId().isErased());
  EXPECT_FALSE(pLayer->hasAnyViewportOverrides());
}

TEST_F(LayerOverridesTest, TheOverrideCacheDecidesWhetherTheLayerDrawsPerViewport)
{
  OdDbLayerTableRecordPtr pLayer = layer(m_walls);
  EXPECT_TRUE(pLayer->worldDraw(nullptr));
  pLayer->setViewportTransparency(OdCmTransparency(0x02000010), m_viewports[0]);
  pLayer->setViewportColor(indexColor(4), m_viewports[1]);
  EXPECT_FALSE(pLayer->worldDraw(nullptr));
  EXPECT_EQ(0x03, OdDbLayerTableRecordImpl::getImpl(pLayer)->m_overrideCache);

  pLayer->removeViewportOverrides(m_viewports[0]);
  EXPECT_FALSE(pLayer->worldDraw(nullptr));
  pLayer->removeAllViewportOverrides();
  EXPECT_FALSE(pLayer->hasAnyViewportOverrides());
  EXPECT_TRUE(pLayer->worldDraw(nullptr));
  // The names leave the dictionary; the xrecords are not erased.
  OdDbDictionaryPtr pDict = OdDbDictionaryPtr(pLayer->extensionDictionary().openObject());
  EXPECT_TRUE(pDict->getAt(OdString(kColorXrec)).isNull());
  EXPECT_TRUE(layer(m_zero)->worldDraw(nullptr));
}

TEST_F(LayerOverridesTest, PlotStyleNamesGoThroughThePlotStyleRules)
{
  OdDbLayerTableRecordPtr pLayer = layer(m_walls);
  // Without a viewport the layer's own plot style name is set (and its
  // refusal dropped).
  EXPECT_NO_THROW(pLayer->setViewportPlotStyleName(L"Thin", OdDbObjectId()));
  // A viewport needs a plot style that can be named: without a plot style
  // dictionary, and in colour-dependent mode, the name is refused and
  // nothing written.
  OdDbDatabaseImpl::getImpl(m_pDb)->m_PSTYLEMODE = false;
  EXPECT_THROW(pLayer->setViewportPlotStyleName(L"Thin", m_viewports[0]), OdError);
  OdDbDatabaseImpl::getImpl(m_pDb)->m_PSTYLEMODE = true;
  try
  {
    pLayer->setViewportPlotStyleName(L"Thin", m_viewports[0]);
    ADD_FAILURE() << "no error in colour-dependent mode";
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(ePlotStyleIsInColorDependentMode, e.code());
  }
  EXPECT_FALSE(pLayer->hasAnyViewportOverrides());
  pLayer->setColorIndex(12);
  EXPECT_EQ(std::wstring(L"Color_12"), text(pLayer->viewportPlotStyleName(m_viewports[0])));
}

TEST_F(LayerOverridesTest, NamedPlotStylesAreAddedAndAnsweredPerViewport)
{
  OdDbDatabaseImpl* pImpl = OdDbDatabaseImpl::getImpl(m_pDb);
  pImpl->m_PSTYLEMODE = false;
  OdDbDictionaryWithDefaultPtr pStyles = OdDbDictionaryWithDefault::createObject();
  pImpl->m_plotStyleNameDictionaryId = m_pDb->addObject(pStyles);
  const OdDbObjectId normal = pStyles->setAt(L"Normal", OdDbPlaceHolder::createObject());
  pStyles->setDefaultId(normal);
  pStyles.release();

  OdDbLayerTableRecordPtr pLayer = layer(m_walls);
  pLayer->setViewportPlotStyleName(L"Thin", m_viewports[0]);
  EXPECT_EQ(std::wstring(L"Thin"), text(pLayer->viewportPlotStyleName(m_viewports[0])));
  bool bFound = true;
  EXPECT_EQ(std::wstring(L"Normal"), text(pLayer->viewportPlotStyleName(m_viewports[1], &bFound)));
  EXPECT_FALSE(bFound);
  // The name now stands in the dictionary; naming it again adds nothing.
  OdDbDictionaryPtr pDict = OdDbDictionaryPtr(pImpl->m_plotStyleNameDictionaryId.openObject());
  const OdDbObjectId thin = pDict->getAt(L"Thin");
  EXPECT_FALSE(thin.isNull());
  pDict.release();
  pLayer->setViewportPlotStyleName(L"THIN", m_viewports[1]);
  EXPECT_EQ(thin, pLayer->viewportPlotStyleNameId(m_viewports[1]));
}

// Xrecords written by other programs, or damaged, are read with care.
TEST_F(LayerOverridesTest, StrangeXrecordDataFindNoOverride)
{
  OdDbLayerTableRecordPtr pLayer = layer(m_walls);
  pLayer->setColorIndex(6);
  const OdDbHandle vpHandle = m_viewports[0].getHandle();
  auto item = [](int code) { return OdResBuf::newResBuf(code); };
  struct Case
  {
    const char* name;
    std::vector<OdResBufPtr> items;
  };
  auto mark = [&](const wchar_t* s)
  {
    OdResBufPtr p = item(102);
    p->setString(OdString(s));
    return p;
  };
  auto viewport = [&]
  {
    OdResBufPtr p = item(335);
    p->setHandle(vpHandle);
    return p;
  };
  auto value = [&](int code)
  {
    OdResBufPtr p = item(code);
    p->setInt32(2);
    return p;
  };
  const std::vector<Case> cases = {
      {"key differs in case",
       {mark(L"{adsk_lyr_color_override"), viewport(), value(420), mark(L"}")}},
      {"entry cut after the viewport", {mark(kColorKey), viewport()}},
      {"value of another kind", {mark(kColorKey), viewport(), value(90), mark(L"}")}},
      {"no viewport group", {mark(kColorKey), value(420), mark(L"}")}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbXrecordPtr pXrec = pLayer->getOrCreateXrecord(OdString(kColorXrec));
    OdResBufPtr pHead, pLast;
    for (const OdResBufPtr& p : c.items)
    {
      if (pHead.isNull())
        pHead = p;
      else
        pLast->setNext(p);
      pLast = p;
    }
    pXrec->setResBufChain(pHead.get());
    bool bFound = true;
    EXPECT_EQ(6, pLayer->viewportColor(m_viewports[0], &bFound).colorIndex());
    EXPECT_FALSE(bFound);
    // A new override is added as a whole entry and found from then on.
    pLayer->setViewportColor(indexColor(9), m_viewports[0]);
    EXPECT_EQ(9, pLayer->viewportColor(m_viewports[0], &bFound).colorIndex());
    EXPECT_TRUE(bFound);
  }
}

// The layer's traits -------------------------------------------------------------------

TEST_F(LayerOverridesTest, LayerTraitsCarryTheLayerAndItsStates)
{
  struct Case
  {
    const char* name;
    bool zero, off, frozen, locked, plottable;
    OdUInt32 flags;
  };
  const Case cases[] = {
      {"layer 0 off and locked", true, true, false, true, true,
       0x8000 | 0x20000 | 0x40000 | 0x80000},
      {"frozen, not plottable", false, false, true, false, false, 0x10000},
      {"plain", false, false, false, false, true, 0x40000},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdDbLayerTableRecordPtr pLayer = layer(c.zero ? m_zero : m_walls);
    pLayer->setOff(c.off);
    pLayer->setFrozen(c.frozen);
    pLayer->setLocked(c.locked);
    pLayer->setPlottable(c.plottable);
    OdStaticRxObject<LayerTraitsTaker> taker;
    EXPECT_EQ(c.flags, pLayer->setAttributes(&taker));
    const std::vector<std::wstring> order = {L"color",      L"plotstyle", L"linetype",
                                             L"lineweight", L"material",  L"transparency"};
    EXPECT_EQ(order, taker.m_calls);
    EXPECT_EQ(static_cast<OdDbStub*>(m_continuous), taker.m_lineType);
    EXPECT_EQ(OdDb::kPlotStyleNameById, taker.m_plotStyleType);
    EXPECT_EQ(OdDb::kLnWtByLwDefault, taker.m_lineWeight);
    EXPECT_EQ(7, taker.m_color.colorIndex());
  }
  // Defpoints never plots, and traits of another kind get nothing.
  OdDbLayerTableRecordPtr pDefpoints = layer(addLayer(L"DEFPOINTS"));
  OdStaticRxObject<LayerTraitsTaker> taker;
  EXPECT_EQ(0u, pDefpoints->setAttributes(&taker));
  OdStaticRxObject<LinetypeTraitsTaker> other;
  EXPECT_EQ(0u, pDefpoints->setAttributes(&other));
}

TEST_F(LayerOverridesTest, ViewportDrawSetsTheOverridesOfThatViewport)
{
  OdDbLayerTableRecordPtr pLayer = layer(m_walls);
  pLayer->setColorIndex(2);
  const OdDbObjectId dashed = addLinetype(L"Dashed");
  pLayer->setViewportColor(indexColor(30), m_viewports[0]);
  pLayer->setViewportLinetypeObjectId(dashed, m_viewports[0]);
  pLayer->setViewportTransparency(OdCmTransparency(0x02000033), m_viewports[0]);

  OdStaticRxObject<SubEntityTraitsTaker> traits;
  OdStaticRxObject<OneViewportDraw> draw(m_viewports[0], &traits);
  pLayer->viewportDraw(&draw);
  EXPECT_EQ(30, traits.m_color.colorIndex());
  EXPECT_EQ(static_cast<OdDbStub*>(dashed), traits.m_lineType);
  EXPECT_EQ(OdDb::kPlotStyleNameById, traits.m_plotStyleType);
  EXPECT_EQ(0x02000033u, traits.m_transparency.serializeOut());
  EXPECT_EQ(OdDb::kLnWtByLwDefault, traits.m_lineWeight);

  // Another viewport draws with the layer's own values.
  OdStaticRxObject<OneViewportDraw> otherDraw(m_viewports[1], &traits);
  pLayer->viewportDraw(&otherDraw);
  EXPECT_EQ(2, traits.m_color.colorIndex());
  EXPECT_EQ(static_cast<OdDbStub*>(m_continuous), traits.m_lineType);
}

// The linetype's traits ----------------------------------------------------------------

TEST_F(LayerOverridesTest, LinetypeTraitsCarryThePatternExceptForTheStandardLinetypes)
{
  struct Case
  {
    const char* name;
    OdDbObjectId id;
    OdUInt32 flags;
  };
  const Case standard[] = {{"Continuous", m_continuous, 0x20000},
                           {"ByLayer", m_byLayer, 0x10000},
                           {"ByBlock", m_byBlock, 0x8000}};
  for (const Case& c : standard)
  {
    SCOPED_TRACE(c.name);
    OdStaticRxObject<LinetypeTraitsTaker> taker;
    EXPECT_EQ(c.flags, linetype(c.id, kOpenForRead)->setAttributes(&taker));
    EXPECT_FALSE(taker.m_bDashesSet);
  }

  OdDbLinetypeTableRecordPtr pDashed = linetype(addLinetype(L"Dashed"));
  pDashed->setNumDashes(2);
  pDashed->setDashLengthAt(0, 0.5);
  pDashed->setDashLengthAt(1, -0.25);
  pDashed->setPatternLength(0.0);
  OdStaticRxObject<LinetypeTraitsTaker> taker;
  EXPECT_EQ(0u, pDashed->setAttributes(&taker));
  ASSERT_TRUE(taker.m_bDashesSet);
  ASSERT_EQ(2u, taker.m_dashes.length());
  EXPECT_EQ(-0.25, taker.m_dashes[1].length);
  // The stored length is handed on as stored: the traits sum the dashes.
  EXPECT_EQ(0.0, taker.m_patternLength);
  EXPECT_EQ(1.0, taker.m_scale);
  pDashed->setIsScaledToFit(true);
  EXPECT_EQ(0x40000u, pDashed->setAttributes(&taker));

  // Outside a database the record is no standard linetype.
  OdDbLinetypeTableRecordPtr pLoose = OdDbLinetypeTableRecord::createObject();
  pLoose->setNumDashes(1);
  OdStaticRxObject<LinetypeTraitsTaker> looseTaker;
  EXPECT_EQ(0u, pLoose->setAttributes(&looseTaker));
  EXPECT_TRUE(looseTaker.m_bDashesSet);
}

TEST_F(LayerOverridesTest, ADgnLineStyleTakesOverTheLinetype)
{
  OdStaticRxObject<TakeOverLineStyle> lineStyle;
  OdDbLinetypeTableRecord::classDesc()->addProtocolExtension(OdDbDgnLSPE::classDesc(), &lineStyle);
  OdDbLinetypeTableRecordPtr pDashed = linetype(addLinetype(L"Dgn"));
  pDashed->setNumDashes(1);
  OdStaticRxObject<LinetypeTraitsTaker> taker;
  const OdUInt32 flags = pDashed->setAttributes(&taker);
  OdDbLinetypeTableRecord::classDesc()->removeProtocolExtension(OdDbDgnLSPE::classDesc());
  EXPECT_EQ(0x100000u, flags);
  EXPECT_FALSE(taker.m_bDashesSet);
}
}  // namespace layer_overrides_test
