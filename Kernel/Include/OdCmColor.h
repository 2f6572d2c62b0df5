// OdCmColor: a colour object built on the entity colour word; the base of the
// colour objects that styles hand out bound to their own storage.
#ifndef OD_ODCMCOLOR_H
#define OD_ODCMCOLOR_H

#include "OdCmEntityColor.h"

class OdDbDwgFiler;

// Every setter follows the rules of OdCmEntityColor (invalid methods and
// indices throw OdError eInvalidInput and change nothing) and hands its result
// to setEntityColor, so a derived class that keeps the colour elsewhere only
// overrides entityColor and setEntityColor.
class OdCmColor
{
 public:
  // By layer.
  OdCmColor();
  OdCmColor(const OdCmColor& source);
  // Copies the value only; the target keeps its own storage.
  OdCmColor& operator=(const OdCmColor& source);
  virtual ~OdCmColor();

  // The packed 32-bit word: method byte and value.
  OdUInt32 color() const;
  // Stores a whole word with the validation of OdCmEntityColor::setColor.
  void setColor(OdUInt32 word);
  // Changes the method, clearing or keeping the value part as the entity colour does.
  void setColorMethod(OdCmEntityColor::ColorMethod method);
  // 0 by block, 256 by layer, 257 none, 1-255 an index colour; 258 or more throws.
  void setColorIndex(OdUInt16 index);
  // A true colour.
  void setRGB(OdUInt8 red, OdUInt8 green, OdUInt8 blue);

  OdCmEntityColor::ColorMethod colorMethod() const { return entityColor().colorMethod(); }

  // The value as an entity colour.
  virtual OdCmEntityColor entityColor() const;

  // DWG form: up to version 23 the 16-bit colour index; later the full record
  // (16-bit 0, the 32-bit word, 8-bit name flags and the names the flags
  // announce). Names are read and dropped: this colour keeps none. An index of
  // 258 or more read through a file filer becomes by layer; through another
  // filer it throws OdError eInvalidInput. Defined with the drawing database,
  // which owns the filers.
  void dwgIn(OdDbDwgFiler* pFiler);
  void dwgOut(OdDbDwgFiler* pFiler) const;

 protected:
  // Stores a value that the setters have already validated.
  virtual void setEntityColor(const OdCmEntityColor& color);

 private:
  OdCmEntityColor m_color;
};

#endif  // OD_ODCMCOLOR_H
