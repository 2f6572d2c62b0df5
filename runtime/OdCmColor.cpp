// OdCmColor: the word setters, all validated through the entity colour rules,
// the names and their text form, and the display text.
#include "OdCmColor.h"

#include "OdError.h"

namespace
{
// Bits 0-15 of a word read as a signed number, as the index tests compare them.
OdInt16 lowIndex(OdUInt32 word)
{
  return static_cast<OdInt16>(word & 0xFFFFu);
}

OdUInt8 methodOf(OdUInt32 word)
{
  return static_cast<OdUInt8>(word >> 24);
}

// The book name that stands for "no book" in the text form of the names.
const OdChar kUnnamedBook[] = L"UNNAMED";
}  // namespace

OdCmColor::OdCmColor()
{
  setColorMethod(OdCmEntityColor::kByLayer);
}

OdCmColor::OdCmColor(const OdCmColor& source)
    : OdCmColorBase(),
      m_color(source.entityColor()),
      m_colorName(source.m_colorName),
      m_bookName(source.m_bookName)
{
}

OdCmColor::OdCmColor(OdCmEntityColor::ColorMethod colorMethod)
{
  setColorMethod(colorMethod);
}

OdCmColor::OdCmColor(const OdCmColorBase& source)
{
  setColor(source.color());
  setNames(source.colorName(), source.bookName());
}

OdCmColor& OdCmColor::operator=(const OdCmColor& source)
{
  if (this != &source)
  {
    setEntityColor(source.entityColor());
    m_colorName = source.m_colorName;
    m_bookName = source.m_bookName;
  }
  return *this;
}

OdCmColor& OdCmColor::operator=(const OdCmColorBase& source)
{
  if (this != &source)
  {
    // Read both names first: the source may be bound to storage that the new
    // word changes.
    const OdString colorName = source.colorName();
    const OdString bookName = source.bookName();
    setColor(source.color());
    setNames(colorName, bookName);
  }
  return *this;
}

OdCmColor::~OdCmColor() {}

OdCmEntityColor::ColorMethod OdCmColor::colorMethod() const
{
  return OdCmEntityColor::ColorMethod(methodOf(color()));
}

// Each word setter works on a copy, so a refused value leaves the stored one alone.
void OdCmColor::setColorMethod(OdCmEntityColor::ColorMethod colorMethod)
{
  OdCmEntityColor value = entityColor();
  value.setColorMethod(OdUInt8(colorMethod));
  setEntityColor(value);
}

bool OdCmColor::isByColor() const
{
  return colorMethod() == OdCmEntityColor::kByColor;
}

bool OdCmColor::isByLayer() const
{
  const OdUInt32 word = color();
  return methodOf(word) == OdCmEntityColor::kByLayer ||
         (methodOf(word) == OdCmEntityColor::kByACI && lowIndex(word) == 256);
}

bool OdCmColor::isByBlock() const
{
  const OdUInt32 word = color();
  return methodOf(word) == OdCmEntityColor::kByBlock ||
         (methodOf(word) == OdCmEntityColor::kByACI && lowIndex(word) == 0);
}

bool OdCmColor::isByACI() const
{
  return colorMethod() == OdCmEntityColor::kByACI;
}

bool OdCmColor::isForeground() const
{
  const OdUInt32 word = color();
  return methodOf(word) == OdCmEntityColor::kForeground ||
         (methodOf(word) == OdCmEntityColor::kByACI && lowIndex(word) == 7);
}

bool OdCmColor::isByDgnIndex() const
{
  return false;
}

OdUInt32 OdCmColor::color() const
{
  return entityColor().color();
}

void OdCmColor::setColor(OdUInt32 color)
{
  OdCmEntityColor value = entityColor();
  value.setColor(color);
  setEntityColor(value);
}

void OdCmColor::setRGB(OdUInt8 red, OdUInt8 green, OdUInt8 blue)
{
  OdCmEntityColor value = entityColor();
  value.setRGB(red, green, blue);
  setEntityColor(value);
}

void OdCmColor::setRed(OdUInt8 red)
{
  if (!isByColor()) throw OdError(eNotApplicable);
  setRGB(red, green(), blue());
}

void OdCmColor::setGreen(OdUInt8 green)
{
  if (!isByColor()) throw OdError(eNotApplicable);
  setRGB(red(), green, blue());
}

void OdCmColor::setBlue(OdUInt8 blue)
{
  if (!isByColor()) throw OdError(eNotApplicable);
  setRGB(red(), green(), blue);
}

namespace
{
// Component 0 (red), 1 (green) or 2 (blue) of a word: a true colour's own, an
// index colour's palette entry. A stored index outside the palette (the full
// DWG record keeps what it reads) looks up its low 8 bits.
OdUInt8 component(const OdCmEntityColor& value, int which)
{
  switch (value.colorMethod())
  {
    case OdCmEntityColor::kByColor:
      return static_cast<OdUInt8>(value.color() >> (16 - 8 * which));
    case OdCmEntityColor::kByACI:
      return OdCmEntityColor::mLUT[static_cast<OdUInt8>(value.colorIndex())][which];
    default:
      return 0;
  }
}
}  // namespace

OdUInt8 OdCmColor::red() const
{
  return component(entityColor(), 0);
}

OdUInt8 OdCmColor::green() const
{
  return component(entityColor(), 1);
}

OdUInt8 OdCmColor::blue() const
{
  return component(entityColor(), 2);
}

OdInt16 OdCmColor::colorIndex() const
{
  return entityColor().colorIndex();
}

void OdCmColor::setColorIndex(OdInt16 colorIndex)
{
  OdCmEntityColor value = entityColor();
  value.setColorIndex(colorIndex);
  setEntityColor(value);
}

bool OdCmColor::setNames(const OdString& colorName, const OdString& bookName)
{
  m_colorName = colorName;
  if (!m_colorName.isEmpty())
  {
    m_bookName = bookName;
    return true;
  }
  m_bookName.empty();
  return bookName.isEmpty();
}

OdString OdCmColor::colorName() const
{
  return m_colorName;
}

OdString OdCmColor::bookName() const
{
  return m_bookName;
}

OdString OdCmColor::getDescription() const
{
  if (!m_colorName.isEmpty()) return m_colorName;
  OdString text;
  switch (colorMethod())
  {
    case OdCmEntityColor::kByLayer:
      text = L"BYLAYER";
      break;
    case OdCmEntityColor::kByBlock:
      text = L"BYBLOCK";
      break;
    case OdCmEntityColor::kByColor:
      text.format(L"%d,%d,%d", int(red()), int(green()), int(blue()));
      break;
    case OdCmEntityColor::kByACI:
    case OdCmEntityColor::kForeground:
    {
      static const OdChar* const kNames[] = {L"red",  L"yellow",  L"green", L"cyan",
                                             L"blue", L"magenta", L"white"};
      const OdInt16 index = colorIndex();
      if (index >= 1 && index <= 7)
        text = kNames[index - 1];
      else
        text.format(L"%d", int(index));
      break;
    }
    case OdCmEntityColor::kByPen:
    case OdCmEntityColor::kByDgnIndex:
      text.format(L"%d", int(colorIndex()));
      break;
    case OdCmEntityColor::kNone:
      text = L"None";
      break;
    default:
      break;
  }
  return text;
}

bool OdCmColor::operator==(const OdCmColor& other) const
{
  return color() == other.color() && m_colorName == other.m_colorName &&
         m_bookName == other.m_bookName;
}

bool OdCmColor::operator==(const OdCmColorBase& other) const
{
  return operator==(OdCmColor(other));
}

bool OdCmColor::isNone() const
{
  const OdUInt32 word = color();
  return methodOf(word) == OdCmEntityColor::kNone ||
         (methodOf(word) == OdCmEntityColor::kByACI && lowIndex(word) == 257);
}

OdCmEntityColor OdCmColor::toEntityColor() const
{
  OdCmEntityColor value;  // true-colour black
  value.setColor(color());
  return value;
}

OdString OdCmColor::namesToKey() const
{
  if (m_colorName.isEmpty()) return OdString();
  OdString key = m_bookName.isEmpty() ? OdString(kUnnamedBook) : m_bookName;
  key += L"$";
  key += m_colorName;
  return key;
}

bool OdCmColor::setNamesFromKey(const OdString& key)
{
  const int dollar = key.find(L'$');
  if (dollar < 0) return false;
  OdString book = key.left(dollar);
  if (book == kUnnamedBook) book.empty();
  return setNames(key.mid(dollar + 1), book);
}

OdCmEntityColor OdCmColor::entityColor() const
{
  return m_color;
}

void OdCmColor::setEntityColor(const OdCmEntityColor& color)
{
  m_color = color;
}
