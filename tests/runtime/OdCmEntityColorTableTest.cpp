// Entity colour words, the colour table and the two output palettes.
#include <gtest/gtest.h>

#include "OdCmEntityColor.h"
#include "OdColorPalette.h"
#include "RuntimeTestSupport.h"

namespace
{
// The colour table as 0xRRGGBB, index 0 to 255.
const OdUInt32 kTable[256] = {
    0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0xFFFFFF,
    0x808080, 0xC0C0C0, 0xFF0000, 0xFF7F7F, 0xCC0000, 0xCC6666, 0x990000, 0x994C4C,
    0x7F0000, 0x7F3F3F, 0x4C0000, 0x4C2626, 0xFF3F00, 0xFF9F7F, 0xCC3300, 0xCC7F66,
    0x992600, 0x995F4C, 0x7F1F00, 0x7F4F3F, 0x4C1300, 0x4C2F26, 0xFF7F00, 0xFFBF7F,
    0xCC6600, 0xCC9966, 0x994C00, 0x99724C, 0x7F3F00, 0x7F5F3F, 0x4C2600, 0x4C3926,
    0xFFBF00, 0xFFDF7F, 0xCC9900, 0xCCB266, 0x997200, 0x99854C, 0x7F5F00, 0x7F6F3F,
    0x4C3900, 0x4C4226, 0xFFFF00, 0xFFFF7F, 0xCCCC00, 0xCCCC66, 0x999900, 0x99994C,
    0x7F7F00, 0x7F7F3F, 0x4C4C00, 0x4C4C26, 0xBFFF00, 0xDFFF7F, 0x99CC00, 0xB2CC66,
    0x729900, 0x85994C, 0x5F7F00, 0x6F7F3F, 0x394C00, 0x424C26, 0x7FFF00, 0xBFFF7F,
    0x66CC00, 0x99CC66, 0x4C9900, 0x72994C, 0x3F7F00, 0x5F7F3F, 0x264C00, 0x394C26,
    0x3FFF00, 0x9FFF7F, 0x33CC00, 0x7FCC66, 0x269900, 0x5F994C, 0x1F7F00, 0x4F7F3F,
    0x134C00, 0x2F4C26, 0x00FF00, 0x7FFF7F, 0x00CC00, 0x66CC66, 0x009900, 0x4C994C,
    0x007F00, 0x3F7F3F, 0x004C00, 0x264C26, 0x00FF3F, 0x7FFF9F, 0x00CC33, 0x66CC7F,
    0x009926, 0x4C995F, 0x007F1F, 0x3F7F4F, 0x004C13, 0x264C2F, 0x00FF7F, 0x7FFFBF,
    0x00CC66, 0x66CC99, 0x00994C, 0x4C9972, 0x007F3F, 0x3F7F5F, 0x004C26, 0x264C39,
    0x00FFBF, 0x7FFFDF, 0x00CC99, 0x66CCB2, 0x009972, 0x4C9985, 0x007F5F, 0x3F7F6F,
    0x004C39, 0x264C42, 0x00FFFF, 0x7FFFFF, 0x00CCCC, 0x66CCCC, 0x009999, 0x4C9999,
    0x007F7F, 0x3F7F7F, 0x004C4C, 0x264C4C, 0x00BFFF, 0x7FDFFF, 0x0099CC, 0x66B2CC,
    0x007299, 0x4C8599, 0x005F7F, 0x3F6F7F, 0x00394C, 0x26424C, 0x007FFF, 0x7FBFFF,
    0x0066CC, 0x6699CC, 0x004C99, 0x4C7299, 0x003F7F, 0x3F5F7F, 0x00264C, 0x26394C,
    0x003FFF, 0x7F9FFF, 0x0033CC, 0x667FCC, 0x002699, 0x4C5F99, 0x001F7F, 0x3F4F7F,
    0x00134C, 0x262F4C, 0x0000FF, 0x7F7FFF, 0x0000CC, 0x6666CC, 0x000099, 0x4C4C99,
    0x00007F, 0x3F3F7F, 0x00004C, 0x26264C, 0x3F00FF, 0x9F7FFF, 0x3300CC, 0x7F66CC,
    0x260099, 0x5F4C99, 0x1F007F, 0x4F3F7F, 0x13004C, 0x2F264C, 0x7F00FF, 0xBF7FFF,
    0x6600CC, 0x9966CC, 0x4C0099, 0x724C99, 0x3F007F, 0x5F3F7F, 0x26004C, 0x39264C,
    0xBF00FF, 0xDF7FFF, 0x9900CC, 0xB266CC, 0x720099, 0x854C99, 0x5F007F, 0x6F3F7F,
    0x39004C, 0x42264C, 0xFF00FF, 0xFF7FFF, 0xCC00CC, 0xCC66CC, 0x990099, 0x994C99,
    0x7F007F, 0x7F3F7F, 0x4C004C, 0x4C264C, 0xFF00BF, 0xFF7FDF, 0xCC0099, 0xCC66B2,
    0x990072, 0x994C85, 0x7F005F, 0x7F3F6F, 0x4C0039, 0x4C2642, 0xFF007F, 0xFF7FBF,
    0xCC0066, 0xCC6699, 0x99004C, 0x994C72, 0x7F003F, 0x7F3F5F, 0x4C0026, 0x4C2639,
    0xFF003F, 0xFF7F9F, 0xCC0033, 0xCC667F, 0x990026, 0x994C5F, 0x7F001F, 0x7F3F4F,
    0x4C0013, 0x4C262F, 0x333333, 0x5B5B5B, 0x848484, 0xADADAD, 0xD6D6D6, 0xFFFFFF,
};

// The light-background palette as 0xRRGGBB.
const OdUInt32 kLight[256] = {
    0xFFFFFF, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0x000000,
    0x808080, 0xC0C0C0, 0xFF0000, 0xFF7F7F, 0xA50000, 0xA55252, 0x7F0000, 0x7F3F3F,
    0x4C0000, 0x4C2626, 0x260000, 0x261313, 0xFF3F00, 0xFF9F7F, 0xA52900, 0xA56752,
    0x7F1F00, 0x7F4F3F, 0x4C1300, 0x4C2F26, 0x260900, 0x261713, 0xFF7F00, 0xFFBF7F,
    0xA55200, 0xA57C52, 0x7F3F00, 0x7F5F3F, 0x4C2600, 0x4C3926, 0x261300, 0x261C13,
    0xFFBF00, 0xFFDF7F, 0xA57C00, 0xA59152, 0x7F5F00, 0x7F6F3F, 0x4C3900, 0x4C4226,
    0x261C00, 0x262113, 0xFFFF00, 0xFFFF7F, 0xA5A500, 0xA5A552, 0x7F7F00, 0x7F7F3F,
    0x4C4C00, 0x4C4C26, 0x262600, 0x262613, 0xBFFF00, 0xDFFF7F, 0x7CA500, 0x91A552,
    0x5F7F00, 0x6F7F3F, 0x394C00, 0x424C26, 0x1C2600, 0x212613, 0x7FFF00, 0xBFFF7F,
    0x52A500, 0x7CA552, 0x3F7F00, 0x5F7F3F, 0x264C00, 0x394C26, 0x132600, 0x1C2613,
    0x3FFF00, 0x9FFF7F, 0x29A500, 0x67A552, 0x1F7F00, 0x4F7F3F, 0x134C00, 0x2F4C26,
    0x092600, 0x172613, 0x00FF00, 0x7FFF7F, 0x00A500, 0x52A552, 0x007F00, 0x3F7F3F,
    0x004C00, 0x264C26, 0x002600, 0x132613, 0x00FF3F, 0x7FFF9F, 0x00A529, 0x52A567,
    0x007F1F, 0x3F7F4F, 0x004C13, 0x264C2F, 0x002609, 0x132617, 0x00FF7F, 0x7FFFBF,
    0x00A552, 0x52A57C, 0x007F3F, 0x3F7F5F, 0x004C26, 0x264C39, 0x002613, 0x13261C,
    0x00FFBF, 0x7FFFDF, 0x00A57C, 0x52A591, 0x007F5F, 0x3F7F6F, 0x004C39, 0x264C42,
    0x00261C, 0x132621, 0x00FFFF, 0x7FFFFF, 0x00A5A5, 0x52A5A5, 0x007F7F, 0x3F7F7F,
    0x004C4C, 0x264C4C, 0x002626, 0x132626, 0x00BFFF, 0x7FDFFF, 0x007CA5, 0x5291A5,
    0x005F7F, 0x3F6F7F, 0x00394C, 0x26424C, 0x001C26, 0x132126, 0x007FFF, 0x7FBFFF,
    0x0052A5, 0x527CA5, 0x003F7F, 0x3F5F7F, 0x00264C, 0x26394C, 0x001326, 0x131C26,
    0x003FFF, 0x7F9FFF, 0x0029A5, 0x5267A5, 0x001F7F, 0x3F4F7F, 0x00134C, 0x262F4C,
    0x000926, 0x131726, 0x0000FF, 0x7F7FFF, 0x0000A5, 0x5252A5, 0x00007F, 0x3F3F7F,
    0x00004C, 0x26264C, 0x000026, 0x131326, 0x3F00FF, 0x9F7FFF, 0x2900A5, 0x6752A5,
    0x1F007F, 0x4F3F7F, 0x13004C, 0x2F264C, 0x090026, 0x171326, 0x7F00FF, 0xBF7FFF,
    0x5200A5, 0x7C52A5, 0x3F007F, 0x5F3F7F, 0x26004C, 0x39264C, 0x130026, 0x1C1326,
    0xBF00FF, 0xDF7FFF, 0x7C00A5, 0x9152A5, 0x5F007F, 0x6F3F7F, 0x39004C, 0x42264C,
    0x1C0026, 0x211326, 0xFF00FF, 0xFF7FFF, 0xA500A5, 0xA552A5, 0x7F007F, 0x7F3F7F,
    0x4C004C, 0x4C264C, 0x260026, 0x261326, 0xFF00BF, 0xFF7FDF, 0xA5007C, 0xA55291,
    0x7F005F, 0x7F3F6F, 0x4C0039, 0x4C2642, 0x26001C, 0x261321, 0xFF007F, 0xFF7FBF,
    0xA50052, 0xA5527C, 0x7F003F, 0x7F3F5F, 0x4C0026, 0x4C2639, 0x260013, 0x26131C,
    0xFF003F, 0xFF7F9F, 0xA50029, 0xA55267, 0x7F001F, 0x7F3F4F, 0x4C0013, 0x4C262F,
    0x260009, 0x261317, 0x000000, 0x2D2D2D, 0x5B5B5B, 0x898989, 0xB7B7B7, 0xB3B3B3,
};

// 0xRRGGBB as a colour reference 0x00BBGGRR.
ODCOLORREF toRef(OdUInt32 rgb)
{
  return ((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu);
}

OdUInt32 wordOf(OdUInt32 word)
{
  OdCmEntityColor color;
  color.setColor(word);
  return color.color();
}
}  // namespace

TEST(RtEntityColor, TablesHoldEveryListedColour)
{
  const ODCOLORREF* dark = odcmDarkPalette();
  const ODCOLORREF* light = odcmLightPalette();
  for (int i = 0; i < 256; ++i)
  {
    const OdUInt32 rgb = (OdUInt32(OdCmEntityColor::mLUT[i][0]) << 16) |
                         (OdUInt32(OdCmEntityColor::mLUT[i][1]) << 8) |
                         OdCmEntityColor::mLUT[i][2];
    EXPECT_EQ(kTable[i], rgb) << i;
    EXPECT_EQ(kTable[i], OdCmEntityColor::lookUpRGB(OdUInt32(i))) << i;
    EXPECT_EQ(toRef(kTable[i]), dark[i]) << i;
    EXPECT_EQ(toRef(kLight[i]), light[i]) << i;
  }
  // Only the low 8 bits of the index count.
  EXPECT_EQ(0xFFFFFFu, OdCmEntityColor::lookUpRGB(263));
  EXPECT_EQ(OdCmEntityColor::lookUpRGB(7), OdCmEntityColor::lookUpRGB(263));
}

// Every table colour finds its own index back, unless an earlier index holds the
// same colour (the lowest index wins a tie); through both palettes.
TEST(RtEntityColor, EveryIndexRoundTripsThroughRgb)
{
  const ODCOLORREF* palettes[] = {odcmDarkPalette(), odcmLightPalette()};
  for (const ODCOLORREF* palette : palettes)
  {
    for (int i = 1; i < 256; ++i)
    {
      const ODCOLORREF entry = odcmPaletteEntry(i, palette);
      int first = 1;
      while (palette[first] != entry) ++first;
      EXPECT_EQ(first, odcmNearestPaletteIndex(entry, palette)) << i;
    }
  }
  for (int i = 1; i < 256; ++i)
  {
    OdCmEntityColor color;
    color.setColorIndex(static_cast<OdInt16>(i));
    color.indexToTrueColor();
    EXPECT_EQ(0xC2000000u | kTable[i], color.color()) << i;
    const OdInt16 back = color.colorIndex();
    EXPECT_EQ(kTable[i], kTable[back]) << i;
    EXPECT_LE(back, i);
  }
}

TEST(RtEntityColor, ConversionTable)
{
  struct Case
  {
    OdUInt32 word;   // given to setColor
    OdUInt32 after;  // the stored word
    int index;       // colorIndex of it
    OdUInt32 trueColor;  // after indexToTrueColor
  };
  const Case cases[] = {
      {0xC0000000u, 0xC0000000u, 256, 0xC0000000u},  // by layer
      {0xC0123456u, 0xC0000000u, 256, 0xC0000000u},
      {0xC1000000u, 0xC1000000u, 0, 0xC1000000u},    // by block
      {0xC8FFFFFFu, 0xC8000000u, 257, 0xC8000000u},  // none
      {0xC3000001u, 0xC3000001u, 1, 0xC2FF0000u},    // first index
      {0xC30000FFu, 0xC30000FFu, 255, 0xC2FFFFFFu},  // last index
      {0xC3000005u, 0xC3000005u, 5, 0xC20000FFu},
      {0xC3FF0007u, 0xC3000007u, 7, 0xC2FFFFFFu},    // bits 16-23 dropped
      {0xC3000000u, 0xC1000000u, 0, 0xC1000000u},    // index 0: by block
      {0xC3000100u, 0xC0000000u, 256, 0xC0000000u},  // index 256: by layer
      {0xC3000101u, 0xC8000000u, 257, 0xC8000000u},  // index 257: none
      {0xC70000FFu, 0xC30000FFu, 255, 0xC2FFFFFFu},  // second index form
      {0xC7000100u, 0xC0000000u, 256, 0xC0000000u},
      {0xC5123456u, 0xC3000007u, 7, 0xC2FFFFFFu},    // foreground
      {0xC4AB1234u, 0xC4001234u, 7, 0xC4001234u},    // pen
      {0xC2FF0000u, 0xC2FF0000u, 1, 0xC2FF0000u},    // red: index 10 ties, 1 wins
      {0xC2FFFFFFu, 0xC2FFFFFFu, 7, 0xC2FFFFFFu},
      {0xC2000000u, 0xC2000000u, 178, 0xC2000000u},  // black: nearest is 0x00004C
      {0xC2646464u, 0xC2646464u, 251, 0xC2646464u},
      {0xC2D6D6D6u, 0xC2D6D6D6u, 254, 0xC2D6D6D6u},
  };
  for (const Case& c : cases)
  {
    OdCmEntityColor color;
    color.setColor(c.word);
    EXPECT_EQ(c.after, color.color()) << std::hex << c.word;
    EXPECT_EQ(c.index, color.colorIndex()) << std::hex << c.word;
    color.indexToTrueColor();
    EXPECT_EQ(c.trueColor, color.color()) << std::hex << c.word;

    // The static forms work on a word in place.
    OdUInt32 word = 0xC2000000u;
    OdCmEntityColor::setColor(&word, c.word);
    EXPECT_EQ(c.after, word);
    EXPECT_EQ(c.index, OdCmEntityColor::colorIndex(&word));
    OdCmEntityColor::indexToTrueColor(&word);
    EXPECT_EQ(c.trueColor, word);
  }
  // Words that no setter stores still answer an index.
  for (OdUInt32 word : {0xC6000000u, 0x00000000u, 0xFF000001u})
    EXPECT_EQ(0, OdCmEntityColor::colorIndex(&word)) << std::hex << word;
  OdUInt32 highIndex = 0xC3000300u;
  OdCmEntityColor::indexToTrueColor(&highIndex);
  EXPECT_EQ(0xC3000300u, highIndex);
}

TEST(RtEntityColor, SetColorIndexSpecialsAndLimits)
{
  struct Case
  {
    int index;
    OdUInt32 word;
  };
  const Case cases[] = {{0, 0xC1000000u},   {256, 0xC0000000u}, {257, 0xC8000000u},
                        {1, 0xC3000001u},   {7, 0xC3000007u},   {255, 0xC30000FFu}};
  for (const Case& c : cases)
  {
    OdCmEntityColor color;
    color.setRGB(1, 2, 3);
    color.setColorIndex(static_cast<OdInt16>(c.index));
    EXPECT_EQ(c.word, color.color()) << c.index;
    EXPECT_EQ(c.index, color.colorIndex());
  }
  for (int bad : {258, -1, 0x7FFF, -32768})
  {
    OdCmEntityColor color;
    color.setRGB(1, 2, 3);
    EXPECT_EQ(eInvalidInput, errorCode([&] { color.setColorIndex(static_cast<OdInt16>(bad)); }))
        << bad;
    EXPECT_EQ(0xC2010203u, color.color());
  }
}

TEST(RtEntityColor, RejectedWordsLeaveTheColour)
{
  for (OdUInt32 bad : {0xC6000000u, 0xC3000102u, 0xC700FFFFu, 0x00000007u, 0xC9000000u})
  {
    OdCmEntityColor color;
    color.setColorIndex(42);
    EXPECT_EQ(eInvalidInput, errorCode([&] { color.setColor(bad); })) << std::hex << bad;
    EXPECT_EQ(0xC300002Au, color.color());
  }
  EXPECT_EQ(0xC2FFFFFFu, wordOf(0xC2FFFFFFu));
}

TEST(RtEntityColor, NearestIndexOfColoursOffTheTable)
{
  // Weighted distance: green counts most, blue least.
  EXPECT_EQ(1, OdCmEntityColor::lookUpACI(0xFF, 0, 0));
  EXPECT_EQ(7, OdCmEntityColor::lookUpACI(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(178, OdCmEntityColor::lookUpACI(0, 0, 0));
  EXPECT_EQ(251, OdCmEntityColor::lookUpACI(0x64, 0x64, 0x64));
  EXPECT_EQ(250, OdCmEntityColor::lookUpACI(0x30, 0x30, 0x30));
  // On the light palette black is index 7 and the greys end differently.
  const ODCOLORREF* light = odcmLightPalette();
  EXPECT_EQ(7, odcmNearestPaletteIndex(0x000000u, light));
  EXPECT_EQ(2, odcmNearestPaletteIndex(toRef(0xFFFF00u), light));
  EXPECT_EQ(255, odcmNearestPaletteIndex(toRef(0xB3B3B3u), light));
  EXPECT_EQ(254, odcmNearestPaletteIndex(toRef(0xB6B6B6u), light));
  EXPECT_EQ(eInvalidInput, errorCode([] { odcmNearestPaletteIndex(0, nullptr); }));
}

TEST(RtEntityColor, PaletteByBackgroundAndEntryLimits)
{
  struct Case
  {
    ODCOLORREF background;
    bool light;
  };
  const Case cases[] = {{0x00FFFFFFu, true},  {0x007F7F7Fu, false}, {0x00000000u, false},
                        {0x00000080u, true},  {0x00008000u, true},  {0x00800000u, true},
                        {0xFF7F7F7Fu, false}};
  for (const Case& c : cases)
    EXPECT_EQ(c.light ? odcmLightPalette() : odcmDarkPalette(),
              odcmPaletteForBackground(c.background))
        << std::hex << c.background;
  EXPECT_EQ(0u, odcmPaletteEntry(7, odcmPaletteForBackground(0x00FFFFFFu)));
  EXPECT_EQ(0xFFFFFFu, odcmPaletteEntry(7, odcmPaletteForBackground(0x007F7F7Fu)));
  EXPECT_EQ(toRef(0xFF0000u), odcmPaletteEntry(1, odcmLightPalette()));
  EXPECT_EQ(toRef(0xB3B3B3u), odcmPaletteEntry(255, odcmLightPalette()));
  for (int bad : {0, 256, -1, 1000})
    EXPECT_EQ(eInvalidIndex, errorCode([&] { odcmPaletteEntry(bad, odcmDarkPalette()); })) << bad;
  EXPECT_EQ(eInvalidInput, errorCode([] { odcmPaletteEntry(1, nullptr); }));
}
