// Colour values: the entity colour rules behind every setter, the names and
// their text form, the display text, and copies that carry value and names.
#include <gtest/gtest.h>

#include "OdCmColor.h"
#include "RuntimeTestSupport.h"

TEST(OdCmColorTest, SettersFollowTheEntityColourRules)
{
  OdCmColor color;
  EXPECT_EQ(color.color(), 0xC0000000u);
  EXPECT_EQ(color.colorMethod(), OdCmEntityColor::kByLayer);

  color.setColor(0xC5123456);
  EXPECT_EQ(color.color(), 0xC3000007u);
  color.setColorIndex(0);
  EXPECT_EQ(color.color(), 0xC1000000u);
  color.setColorIndex(257);
  EXPECT_EQ(color.color(), 0xC8000000u);
  color.setRGB(1, 2, 3);
  EXPECT_EQ(color.color(), 0xC2010203u);
  color.setColorMethod(OdCmEntityColor::kNone);
  EXPECT_EQ(color.color(), 0xC8000000u);

  // Refused values leave the colour as it was.
  color.setColorIndex(12);
  EXPECT_EQ(errorCode([&] { color.setColorIndex(258); }), eInvalidInput);
  EXPECT_EQ(errorCode([&] { color.setColor(0xC6000000); }), eInvalidInput);
  EXPECT_EQ(errorCode([&] { color.setColorMethod(OdCmEntityColor::ColorMethod(0xC6)); }),
            eInvalidInput);
  EXPECT_EQ(color.color(), 0xC300000Cu);
}

TEST(OdCmColorTest, CopiesAreIndependentValues)
{
  OdCmColor a;
  a.setRGB(10, 20, 30);
  OdCmColor b(a);
  OdCmColor c;
  c = a;
  a.setColorIndex(5);
  EXPECT_EQ(b.color(), 0xC20A141Eu);
  EXPECT_EQ(c.color(), 0xC20A141Eu);
  EXPECT_EQ(a.entityColor().color(), 0xC3000005u);
}

namespace
{
OdCmColor colorOf(OdUInt32 word)
{
  OdCmColor color;
  color.setColor(word);
  return color;
}

// A colour that reports what its base interface is asked, for the conversions
// from any OdCmColorBase.
class FixedColour : public OdCmColor
{
 public:
  FixedColour(OdUInt32 word, const OdString& colorName, const OdString& bookName)
  {
    setColor(word);
    setNames(colorName, bookName);
  }
};
}  // namespace

TEST(OdCmColorTest, StoredWordsFollowTheValueRules)
{
  struct Case
  {
    OdUInt32 input;
    OdUInt32 stored;
  };
  const Case cases[] = {
      {0xC3000000, 0xC1000000},                            // index 0: by block
      {0xC3000100, 0xC0000000},                            // index 256: by layer
      {0xC3000101, 0xC8000000},                            // index 257: none
      {0xC30000FF, 0xC30000FF}, {0xC3AB0005, 0xC3000005},  // bits 16-23 dropped
      {0xC7000005, 0xC3000005},                            // a DGN index becomes a palette index
      {0xC5ABCDEF, 0xC3000007},  // foreground: index 7 whatever the low bits
      {0xC4ABCDEF, 0xC400CDEF},  // pen: bits 0-15
      {0xC2ABCDEF, 0xC2ABCDEF}, {0xC0FFFFFF, 0xC0000000},
      {0xC1000001, 0xC1000000}, {0xC8123456, 0xC8000000},
  };
  for (const Case& c : cases)
  {
    OdCmColor color;
    ASSERT_TRUE(color.setNames(L"kept"));
    color.setColor(c.input);
    EXPECT_EQ(c.stored, color.color()) << std::hex << c.input;
    EXPECT_EQ(OdString(L"kept"), color.colorName());  // the word alone changes
  }

  // Refused words and indices change nothing, whatever was stored.
  const OdUInt32 badWords[] = {0xC6000000, 0xBF000000, 0xC9000000, 0x00000005,
                               0xC3000102, 0xC300FFFF, 0xC7000200};
  for (OdUInt32 word : badWords)
  {
    OdCmColor color;
    color.setRGB(9, 8, 7);
    EXPECT_EQ(eInvalidInput, errorCode([&] { color.setColor(word); })) << std::hex << word;
    EXPECT_EQ(0xC2090807u, color.color()) << std::hex << word;
  }
  const OdInt16 badIndices[] = {258, 300, -1, -32768};
  for (OdInt16 index : badIndices)
  {
    OdCmColor color = colorOf(0xC3000009);
    EXPECT_EQ(eInvalidInput, errorCode([&] { color.setColorIndex(index); })) << index;
    EXPECT_EQ(0xC3000009u, color.color());
  }
}

TEST(OdCmColorTest, MethodsIndicesAndQuestions)
{
  // setColorMethod from an index colour: index methods keep bits 0-15.
  struct MethodCase
  {
    OdCmEntityColor::ColorMethod method;
    OdUInt32 stored;
  };
  const MethodCase methods[] = {
      {OdCmEntityColor::kByLayer, 0xC0000000},    {OdCmEntityColor::kByBlock, 0xC1000000},
      {OdCmEntityColor::kByColor, 0xC2000000},    {OdCmEntityColor::kByACI, 0xC3000021},
      {OdCmEntityColor::kByPen, 0xC4000021},      {OdCmEntityColor::kForeground, 0xC3000007},
      {OdCmEntityColor::kByDgnIndex, 0xC7000021}, {OdCmEntityColor::kNone, 0xC8000000},
  };
  for (const MethodCase& m : methods)
  {
    OdCmColor color = colorOf(0xC3000021);
    color.setColorMethod(m.method);
    EXPECT_EQ(m.stored, color.color()) << std::hex << m.method;
    // Made from the method alone, an index method starts with index 0.
    const bool indexMethod = m.method == OdCmEntityColor::kByACI ||
                             m.method == OdCmEntityColor::kByPen ||
                             m.method == OdCmEntityColor::kByDgnIndex;
    EXPECT_EQ(indexMethod ? m.stored & 0xFF000000u : m.stored, OdCmColor(m.method).color())
        << std::hex << m.method;
  }

  // Word, then what the colour answers about itself.
  struct Question
  {
    OdUInt32 word;
    OdInt16 index;
    bool byLayer, byBlock, byACI, foreground, none, byColor;
    const OdChar* description;
  };
  const Question questions[] = {
      {0xC0000000, 256, true, false, false, false, false, false, L"BYLAYER"},
      {0xC1000000, 0, false, true, false, false, false, false, L"BYBLOCK"},
      {0xC20A141E, OdCmEntityColor::lookUpACI(10, 20, 30), false, false, false, false, false, true,
       L"10,20,30"},
      {0xC2FF0000, 1, false, false, false, false, false, true, L"255,0,0"},
      {0xC3000001, 1, false, false, true, false, false, false, L"red"},
      {0xC3000002, 2, false, false, true, false, false, false, L"yellow"},
      {0xC3000005, 5, false, false, true, false, false, false, L"blue"},
      {0xC3000007, 7, false, false, true, true, false, false, L"white"},
      {0xC3000008, 8, false, false, true, false, false, false, L"8"},
      {0xC30000FF, 255, false, false, true, false, false, false, L"255"},
      {0xC4001234, 7, false, false, false, false, false, false, L"7"},
      {0xC8000000, 257, false, false, false, false, true, false, L"None"},
  };
  for (const Question& q : questions)
  {
    const OdCmColor color = colorOf(q.word);
    SCOPED_TRACE(q.word);
    EXPECT_EQ(q.word, color.color());
    EXPECT_EQ(q.index, color.colorIndex());
    EXPECT_EQ(q.byLayer, color.isByLayer());
    EXPECT_EQ(q.byBlock, color.isByBlock());
    EXPECT_EQ(q.byACI, color.isByACI());
    EXPECT_EQ(q.foreground, color.isForeground());
    EXPECT_EQ(q.none, color.isNone());
    EXPECT_EQ(q.byColor, color.isByColor());
    EXPECT_FALSE(color.isByDgnIndex());
    EXPECT_EQ(OdString(q.description), color.getDescription());
  }

  // A default colour is by layer, unnamed.
  const OdCmColor byLayer;
  EXPECT_EQ(0xC0000000u, byLayer.color());
  EXPECT_TRUE(byLayer.colorName().isEmpty());
  EXPECT_TRUE(byLayer.bookName().isEmpty());
  // Foreground is stored as index 7.
  OdCmColor foreground;
  foreground.setColorMethod(OdCmEntityColor::kForeground);
  EXPECT_EQ(OdCmEntityColor::kByACI, foreground.colorMethod());
  EXPECT_TRUE(foreground.isForeground());
}

TEST(OdCmColorTest, ComponentsOfTrueAndPaletteColours)
{
  OdCmColor color;
  color.setRGB(10, 20, 30);
  color.setRed(200);
  color.setGreen(201);
  color.setBlue(202);
  EXPECT_EQ(0xC2C8C9CAu, color.color());
  EXPECT_EQ(200, color.red());
  EXPECT_EQ(201, color.green());
  EXPECT_EQ(202, color.blue());

  // Palette colours answer their table entry.
  const OdCmColor index1 = colorOf(0xC3000001);
  EXPECT_EQ(255, index1.red());
  EXPECT_EQ(0, index1.green());
  EXPECT_EQ(0, index1.blue());
  const OdCmColor index7 = colorOf(0xC3000007);
  EXPECT_EQ(OdCmEntityColor::mLUT[7][0], index7.red());
  EXPECT_EQ(OdCmEntityColor::mLUT[7][2], index7.blue());

  // Every other method answers 0 and refuses single components unchanged.
  const OdUInt32 others[] = {0xC0000000, 0xC1000000, 0xC3000003, 0xC4000102, 0xC8000000};
  for (OdUInt32 word : others)
  {
    OdCmColor other = colorOf(word);
    if (!other.isByACI())
    {
      EXPECT_EQ(0, other.red()) << std::hex << word;
      EXPECT_EQ(0, other.green()) << std::hex << word;
      EXPECT_EQ(0, other.blue()) << std::hex << word;
    }
    EXPECT_EQ(eNotApplicable, errorCode([&] { other.setRed(1); })) << std::hex << word;
    EXPECT_EQ(eNotApplicable, errorCode([&] { other.setGreen(1); })) << std::hex << word;
    EXPECT_EQ(eNotApplicable, errorCode([&] { other.setBlue(1); })) << std::hex << word;
    EXPECT_EQ(word, other.color());
  }

  // The entity colour of a colour is its normalised word.
  EXPECT_EQ(0xC2C8C9CAu, color.toEntityColor().color());
  EXPECT_EQ(0xC8000000u, colorOf(0xC3000101).toEntityColor().color());
}

TEST(OdCmColorTest, NamesAndTheirTextForm)
{
  struct NamesCase
  {
    const OdChar* colorName;
    const OdChar* bookName;
    bool accepted;
    const OdChar* storedColor;
    const OdChar* storedBook;
    const OdChar* key;
  };
  const NamesCase names[] = {
      {L"Red", L"", true, L"Red", L"", L"UNNAMED$Red"},
      {L"A$B", L"Book", true, L"A$B", L"Book", L"Book$A$B"},
      {L"", L"", true, L"", L"", L""},
      {L"", L"Book", false, L"", L"", L""},  // a book needs a colour name
  };
  for (const NamesCase& n : names)
  {
    OdCmColor color;
    color.setNames(L"old", L"oldBook");
    EXPECT_EQ(n.accepted, color.setNames(n.colorName, n.bookName)) << n.bookName;
    EXPECT_EQ(OdString(n.storedColor), color.colorName());
    EXPECT_EQ(OdString(n.storedBook), color.bookName());
    EXPECT_EQ(OdString(n.key), color.namesToKey());
  }

  struct KeyCase
  {
    const OdChar* key;
    bool accepted;
    const OdChar* colorName;
    const OdChar* bookName;
  };
  const KeyCase keys[] = {
      {L"UNNAMED$Red", true, L"Red", L""},
      {L"Book$A$B", true, L"A$B", L"Book"},
      {L"unnamed$Red", true, L"Red", L"unnamed"},  // only the exact word means no book
      {L"$Red", true, L"Red", L""},
      {L"Book$", false, L"", L""},  // no colour name: the book is refused
      {L"$", true, L"", L""},
      {L"NoDollar", false, L"keep", L"keepBook"},  // not a key: nothing changes
      {L"", false, L"keep", L"keepBook"},
  };
  for (const KeyCase& k : keys)
  {
    OdCmColor color;
    color.setNames(L"keep", L"keepBook");
    EXPECT_EQ(k.accepted, color.setNamesFromKey(k.key)) << k.key;
    EXPECT_EQ(OdString(k.colorName), color.colorName()) << k.key;
    EXPECT_EQ(OdString(k.bookName), color.bookName()) << k.key;
  }

  // Keys made by namesToKey read back to the same names.
  OdCmColor source;
  source.setNames(L"Deep $ Blue", L"My Book");
  OdCmColor target;
  EXPECT_TRUE(target.setNamesFromKey(source.namesToKey()));
  EXPECT_EQ(source.colorName(), target.colorName());
  EXPECT_EQ(source.bookName(), target.bookName());

  // A named colour describes itself by its name alone.
  OdCmColor named = colorOf(0xC2010203);
  named.setNames(L"Sky");
  EXPECT_EQ(OdString(L"Sky"), named.getDescription());
}

TEST(OdCmColorTest, EqualityCopiesAndConversionsCarryTheNames)
{
  OdCmColor a = colorOf(0xC2010203);
  a.setNames(L"Sky", L"Book");
  OdCmColor b(a);
  EXPECT_TRUE(a == b);
  b.setNames(L"sky", L"Book");  // case matters
  EXPECT_TRUE(a != b);
  b = a;
  EXPECT_TRUE(a == b);
  b.setNames(L"Sky");
  EXPECT_FALSE(a == b);
  b = a;
  b.setRGB(1, 2, 4);
  EXPECT_FALSE(a == b);

  // Through the base interface: the word by the value rule, then the names.
  const FixedColour fixed(0xC2010203, L"Sky", L"Book");
  const OdCmColorBase& base = fixed;
  const OdCmColor fromBase(base);
  EXPECT_TRUE(fromBase == a);
  EXPECT_TRUE(a == base);
  OdCmColor assigned;
  assigned = base;
  EXPECT_EQ(OdString(L"Book"), assigned.bookName());
  EXPECT_TRUE(assigned == a);
  const FixedColour other(0xC3000005, L"Sky", L"Book");
  EXPECT_TRUE(a != static_cast<const OdCmColorBase&>(other));
}
