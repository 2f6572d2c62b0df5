// Text style: initial values, the range rules of the setters, the font fields
// and font loading through the registered font services.
#include <gtest/gtest.h>

#include <cmath>

#include "Gi/OdGiTextStyle.h"
#include "OdFontServices.h"
#include "OdGiVariant.h"
#include "OdRxDictionary.h"
#include "OdRxDynamicLinker.h"
#include "OdStaticRxObject.h"
#include "OdString.h"
#include "RuntimeTestSupport.h"
#include "RxInit.h"
#include "RxObjectImpl.h"
#include "RxSystemRegistry.h"
#include "RxSystemServicesImpl.h"

namespace
{
const double kTwoPi = 6.283185307179586;

class FakeFont : public OdFont
{
 public:
  bool m_bShx = true;
  bool isShxFont() const override { return m_bShx; }
};

// Loads a shape or TrueType font by the style's kind and counts its calls.
class FakeFontServices : public OdFontServices
{
 public:
  mutable int m_loads = 0;
  mutable int m_pathQueries = 0;
  OdFontPtr m_pDefault = OdRxObjectImpl<FakeFont>::createObject();

  void loadStyleRec(OdGiTextStyle& textStyle, OdDbBaseDatabase*) const override
  {
    ++m_loads;
    OdSmartPtr<FakeFont> pFont = OdRxObjectImpl<FakeFont>::createObject();
    pFont->m_bShx = !textStyle.fileName().isEmpty();
    textStyle.setFont(pFont.get());
    if (!textStyle.bigFontFileName().isEmpty())
      textStyle.setBigFont(OdRxObjectImpl<FakeFont>::createObject().get());
  }
  OdString getFontFilePath(OdGiTextStyle& textStyle, OdDbBaseDatabase*) const override
  {
    ++m_pathQueries;
    return OdString(L"/fonts/") + textStyle.fileName();
  }
  OdString getBigFontFilePath(OdGiTextStyle& textStyle, OdDbBaseDatabase*) const override
  {
    ++m_pathQueries;
    return OdString(L"/fonts/") + textStyle.bigFontFileName();
  }
  OdFontPtr defaultFont() const override { return m_pDefault; }
  bool getTtfDescriptorFromFile(const OdString&, OdTrueTypeFontDescriptor&) override
  {
    return false;
  }
  bool ttfFileNameByDescriptor(const OdTrueTypeFontDescriptor&, OdString&,
                               OdDbBaseHostAppServices*) override
  {
    return false;
  }
  bool getSystemFontFolders(OdArray<OdString>&) override { return true; }
  void collectFilePathsInDirectory(OdArray<OdString>&, const OdString&, const OdString&) override
  {
  }
};

// A run time with the fake services registered under the font-services key.
class OdGiTextStyleServicesTest : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    ASSERT_TRUE(odrxStartRuntime(&m_services));
    m_pFonts = OdRxObjectImpl<FakeFontServices>::createObject();
    odrxGetSystemRegistry()->putAt(odrxFontServicesKey(), m_pFonts.get());
  }
  void TearDown() override
  {
    if (odrxGetSystemRegistry()) odrxGetSystemRegistry()->remove(odrxFontServicesKey());
    while (odrxGetDynamicLinker()) odrxStopRuntime();
  }

  OdStaticRxObject<RxSystemServicesImpl> m_services;
  OdSmartPtr<FakeFontServices> m_pFonts;
};
}  // namespace

TEST(OdGiTextStyleTest, NewStyleHasTheInitialValues)
{
  const OdGiTextStyle style;
  EXPECT_EQ(style.textSize(), 0.2);
  EXPECT_EQ(style.xScale(), 1.0);
  EXPECT_EQ(style.obliquingAngle(), 0.0);
  EXPECT_EQ(style.trackingPercent(), 1.0);
  EXPECT_EQ(style.characterSpacing(), 0.0);
  EXPECT_EQ(style.flags(), 0);
  EXPECT_EQ(style.fontFlags(), 0u);
  EXPECT_EQ(style.codePage(), 0u);
  EXPECT_TRUE(style.fileName().isEmpty());
  EXPECT_TRUE(style.typeface().isEmpty());
  // Without a run time there are no font services and so no default font.
  EXPECT_EQ(style.getFont(), nullptr);
  EXPECT_EQ(style.getBigFont(), nullptr);
}

TEST(OdGiTextStyleTest, SettersReplaceOutOfRangeValues)
{
  OdGiTextStyle style;
  const struct
  {
    double in, out;
  } xScales[] = {{0.0, 1.0}, {-2.0, 1.0}, {0.5, 0.5}, {NAN, 1.0}, {3.0, 3.0}};
  for (const auto& c : xScales)
  {
    style.setXScale(c.in);
    EXPECT_EQ(style.xScale(), c.out) << c.in;
  }

  const struct
  {
    double in, out;
  } obliquing[] = {{-0.1, kTwoPi - 0.1},
                   {1.5, 0.0},
                   {7.0, 7.0 - kTwoPi},
                   {0.5, 0.5},
                   {1.4835298641951802, 1.4835298641951802},
                   {4.7, 0.0},
                   {INFINITY, 0.0},
                   {NAN, 0.0},
                   {-1e-300, 0.0}};
  for (const auto& c : obliquing)
  {
    style.setObliquingAngle(c.in);
    EXPECT_NEAR(style.obliquingAngle(), c.out, 1e-15) << c.in;
    EXPECT_GE(style.obliquingAngle(), 0.0);
    EXPECT_LT(style.obliquingAngle(), kTwoPi);
  }

  const struct
  {
    double in, out;
  } tracking[] = {{0.0, 0.75}, {5.0, 4.0}, {1.5, 1.5}, {NAN, 1.0}, {-INFINITY, 0.75}};
  for (const auto& c : tracking)
  {
    style.setTrackingPercent(c.in);
    EXPECT_EQ(style.trackingPercent(), c.out) << c.in;
  }

  style.setTextSize(-3.0);
  EXPECT_EQ(style.textSize(), -3.0);
}

TEST(OdGiTextStyleTest, ShapeFontAndTypefaceExcludeEachOther)
{
  OdGiTextStyle style;
  style.setFileName(L"simplex.shx");
  style.setBigFontFileName(L"big.shx");
  EXPECT_TRUE(style.isShxFont());

  style.setFont(L"Arial", true, false, 0x1A2, 0x322);
  EXPECT_TRUE(style.fileName().isEmpty());
  EXPECT_TRUE(style.bigFontFileName().isEmpty());
  EXPECT_FALSE(style.isShxFont());
  EXPECT_EQ(style.fontFlags(), 0x0200A222u);  // bold, charset 0xA2, pitch 0x22
  OdString typeface;
  bool bold = false, italic = true;
  int charset = 0, pitch = 0;
  style.font(typeface, bold, italic, charset, pitch);
  EXPECT_EQ(text(typeface), L"Arial");
  EXPECT_TRUE(bold);
  EXPECT_FALSE(italic);
  EXPECT_EQ(charset, 0xA2);
  EXPECT_EQ(pitch, 0x22);

  style.setFileName(L"txt.shx");
  EXPECT_TRUE(style.typeface().isEmpty());
  EXPECT_EQ(style.fontFlags(), 0u);
  EXPECT_TRUE(style.isShxFont());
}

TEST(OdGiTextStyleTest, FlagSettersAndSet)
{
  OdGiTextStyle style;
  style.set(L"a.shx", L"b.shx", true, true, false, 2.5, -1.0, 1.5, 9.0, true, false);
  EXPECT_EQ(text(style.fileName()), L"a.shx");
  EXPECT_EQ(text(style.bigFontFileName()), L"b.shx");
  EXPECT_EQ(style.textSize(), 2.5);
  EXPECT_EQ(style.xScale(), 1.0);
  EXPECT_EQ(style.obliquingAngle(), 0.0);
  EXPECT_EQ(style.trackingPercent(), 4.0);
  EXPECT_EQ(style.flags(), OdGiTextStyle::kBackward | OdGiTextStyle::kUpsideDown |
                               OdGiTextStyle::kOverlined | OdGiTextStyle::kShapeFont);

  style.setVertical(true);
  style.setUnderlined(true);
  style.setServicesFlag(true);
  style.setFragmentFlag(true);
  style.setBackward(false);
  EXPECT_TRUE(style.isVertical() && style.isUnderlined() && style.servicesFlag() &&
              style.fragmentFlag());
  EXPECT_FALSE(style.isBackward());
  EXPECT_EQ(style.flags() & (0x0100 | 0x0200 | 0x0004 | 0x0008), 0x030C);
}

TEST_F(OdGiTextStyleServicesTest, NewStyleTakesTheDefaultFont)
{
  const OdGiTextStyle style;
  EXPECT_EQ(style.getFont(), m_pFonts->m_pDefault.get());
  // Copies share the font object.
  const OdGiTextStyle copy(style);
  EXPECT_EQ(copy.getFont(), style.getFont());
  EXPECT_EQ(m_pFonts->m_pDefault->refCount(), 3);
}

TEST_F(OdGiTextStyleServicesTest, LoadsFontsOnceUntilTheFontChanges)
{
  OdGiTextStyle style;
  style.setFileName(L"romans.shx");
  style.loadFontFiles(nullptr);
  EXPECT_EQ(m_pFonts->m_loads, 1);
  EXPECT_TRUE(style.fontsLoaded());
  EXPECT_TRUE(style.isShxFont());

  style.loadFontFiles(nullptr);
  EXPECT_EQ(m_pFonts->m_loads, 1);

  // A TrueType font loaded through the services clears the shape-font mark.
  style.setFont(L"Arial", false, false, 0, 0);
  EXPECT_FALSE(style.fontsLoaded());
  style.loadFontFiles(nullptr);
  EXPECT_EQ(m_pFonts->m_loads, 2);
  EXPECT_FALSE(style.isShxFont());
}

TEST_F(OdGiTextStyleServicesTest, FilePathsAreCachedOnceLoaded)
{
  OdGiTextStyle style;
  style.setFileName(L"romans.shx");
  style.setBigFontFileName(L"gbcbig.shx");
  EXPECT_EQ(text(style.getFontFilePath(nullptr)), L"/fonts/romans.shx");
  EXPECT_EQ(text(style.getBigFontFilePath(nullptr)), L"/fonts/gbcbig.shx");
  EXPECT_EQ(m_pFonts->m_pathQueries, 2);

  // Loading caches both paths; the getters then answer from the cache.
  style.loadFontFiles(nullptr);
  EXPECT_NE(style.getBigFont(), nullptr);
  EXPECT_EQ(m_pFonts->m_pathQueries, 4);
  EXPECT_EQ(text(style.getFontFilePath(nullptr)), L"/fonts/romans.shx");
  EXPECT_EQ(text(style.getBigFontFilePath(nullptr)), L"/fonts/gbcbig.shx");
  EXPECT_EQ(m_pFonts->m_pathQueries, 4);

  // A new file name drops the cache.
  style.setFileName(L"txt.shx");
  EXPECT_EQ(text(style.getFontFilePath(nullptr)), L"/fonts/txt.shx");
}

TEST_F(OdGiTextStyleServicesTest, PathsAskedOnlyAfterLoadingAreNotEmpty)
{
  OdGiTextStyle style;
  style.setFileName(L"romans.shx");
  style.loadFontFiles(nullptr);
  EXPECT_EQ(text(style.getFontFilePath(nullptr)), L"/fonts/romans.shx");
}

TEST_F(OdGiTextStyleServicesTest, MissingOrWrongServicesAreErrors)
{
  OdGiTextStyle style;
  odrxGetSystemRegistry()->remove(odrxFontServicesKey());
  EXPECT_EQ(errorCode([&] { style.loadFontFiles(nullptr); }), eNotInitializedYet);
  EXPECT_EQ(errorCode([&] { style.getFontFilePath(nullptr); }), eNotInitializedYet);
  EXPECT_FALSE(style.fontsLoaded());

  // Something else under the key: no default font for new styles, and loading fails.
  odrxGetSystemRegistry()->putAt(odrxFontServicesKey(),
                                 OdRxObjectImpl<OdGiVariant>::createObject().get());
  const OdGiTextStyle other;
  EXPECT_EQ(other.getFont(), nullptr);
  EXPECT_EQ(errorCode([&] { style.loadFontFiles(nullptr); }), eNotThatKindOfClass);
}
