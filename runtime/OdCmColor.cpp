// OdCmColor: the colour setters, all validated through the entity colour rules.
#include "OdCmColor.h"

OdCmColor::OdCmColor()
{
  m_color.setColorMethod(OdCmEntityColor::kByLayer);
}

OdCmColor::OdCmColor(const OdCmColor& source) : m_color(source.entityColor()) {}

OdCmColor& OdCmColor::operator=(const OdCmColor& source)
{
  if (this != &source) setEntityColor(source.entityColor());
  return *this;
}

OdCmColor::~OdCmColor() {}

OdUInt32 OdCmColor::color() const
{
  return entityColor().color();
}

// Each setter works on a copy, so a refused value leaves the stored one alone.
void OdCmColor::setColor(OdUInt32 word)
{
  OdCmEntityColor color = entityColor();
  color.setColor(word);
  setEntityColor(color);
}

void OdCmColor::setColorMethod(OdCmEntityColor::ColorMethod method)
{
  OdCmEntityColor color = entityColor();
  color.setColorMethod(OdUInt8(method));
  setEntityColor(color);
}

void OdCmColor::setColorIndex(OdUInt16 index)
{
  OdCmEntityColor color = entityColor();
  color.setColorIndex(OdInt16(index));
  setEntityColor(color);
}

void OdCmColor::setRGB(OdUInt8 red, OdUInt8 green, OdUInt8 blue)
{
  OdCmEntityColor color = entityColor();
  color.setRGB(red, green, blue);
  setEntityColor(color);
}

OdCmEntityColor OdCmColor::entityColor() const
{
  return m_color;
}

void OdCmColor::setEntityColor(const OdCmEntityColor& color)
{
  m_color = color;
}
