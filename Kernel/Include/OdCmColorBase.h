// OdCmColorBase: the interface of every full colour value: a packed colour word
// (method byte and index or RGB) together with a colour name and a book name.
#ifndef OD_ODCMCOLORBASE_H
#define OD_ODCMCOLORBASE_H

#include "OdCmEntityColor.h"
#include "OdString.h"

class OdCmColorBase
{
 public:
  virtual ~OdCmColorBase() {}

  // The method byte of the packed word.
  virtual OdCmEntityColor::ColorMethod colorMethod() const = 0;
  virtual void setColorMethod(OdCmEntityColor::ColorMethod colorMethod) = 0;

  virtual bool isByColor() const = 0;
  virtual bool isByLayer() const = 0;
  virtual bool isByBlock() const = 0;
  virtual bool isByACI() const = 0;
  virtual bool isForeground() const = 0;
  virtual bool isByDgnIndex() const = 0;

  // The whole packed word.
  virtual OdUInt32 color() const = 0;
  virtual void setColor(OdUInt32 color) = 0;

  virtual void setRGB(OdUInt8 red, OdUInt8 green, OdUInt8 blue) = 0;
  virtual void setRed(OdUInt8 red) = 0;
  virtual void setGreen(OdUInt8 green) = 0;
  virtual void setBlue(OdUInt8 blue) = 0;
  virtual OdUInt8 red() const = 0;
  virtual OdUInt8 green() const = 0;
  virtual OdUInt8 blue() const = 0;

  // 0 by block, 1-255 palette colours, 256 by layer, 257 none; the setter reads
  // its argument as unsigned.
  virtual OdInt16 colorIndex() const = 0;
  virtual void setColorIndex(OdInt16 colorIndex) = 0;

  virtual bool setNames(const OdString& colorName, const OdString& bookName = OdString()) = 0;
  virtual OdString colorName() const = 0;
  virtual OdString bookName() const = 0;

  // The text shown for the colour.
  virtual OdString getDescription() const = 0;
};

#endif  // OD_ODCMCOLORBASE_H
