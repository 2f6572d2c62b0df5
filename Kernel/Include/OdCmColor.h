// OdCmColor: the full colour value that database objects store: the packed
// colour word of OdCmEntityColor plus a colour name and the name of the colour
// book it comes from. Also the base of the colour objects that styles hand out
// bound to their own storage.
#ifndef OD_ODCMCOLOR_H
#define OD_ODCMCOLOR_H

#include "OdCmColorBase.h"

class OdDbDwgFiler;
class OdDbDxfFiler;

// Every setter of the word follows the rules of OdCmEntityColor (invalid
// methods and indices throw OdError eInvalidInput and change nothing) and hands
// its result to setEntityColor, so a derived class that keeps the word
// elsewhere only overrides entityColor and setEntityColor. The names always
// live here.
class OdCmColor : public OdCmColorBase
{
 public:
  // By layer, no names.
  OdCmColor();
  OdCmColor(const OdCmColor& source);
  // Value 0, then setColorMethod.
  explicit OdCmColor(OdCmEntityColor::ColorMethod colorMethod);
  // setColor with the other's word, then its names.
  explicit OdCmColor(const OdCmColorBase& source);
  // Value and both names; the target keeps its own storage.
  OdCmColor& operator=(const OdCmColor& source);
  OdCmColor& operator=(const OdCmColorBase& source);
  ~OdCmColor() override;

  OdCmEntityColor::ColorMethod colorMethod() const override;
  void setColorMethod(OdCmEntityColor::ColorMethod colorMethod) override;

  bool isByColor() const override;
  // By layer, or an index colour holding exactly 256.
  bool isByLayer() const override;
  // By block, or an index colour holding exactly 0.
  bool isByBlock() const override;
  bool isByACI() const override;
  // Foreground, or an index colour holding exactly 7.
  bool isForeground() const override;
  // Always false: a DGN index never survives setColor.
  bool isByDgnIndex() const override;

  OdUInt32 color() const override;
  // The value rule of OdCmEntityColor::setColor; the names stay.
  void setColor(OdUInt32 color) override;

  void setRGB(OdUInt8 red, OdUInt8 green, OdUInt8 blue) override;
  // Only for a true colour; any other throws OdError eNotApplicable and changes
  // nothing.
  void setRed(OdUInt8 red) override;
  void setGreen(OdUInt8 green) override;
  void setBlue(OdUInt8 blue) override;
  // A true colour's own component; an index colour's palette entry (an index
  // outside the palette reads its low 8 bits); 0 for every other method.
  OdUInt8 red() const override;
  OdUInt8 green() const override;
  OdUInt8 blue() const override;

  OdInt16 colorIndex() const override;
  void setColorIndex(OdInt16 colorIndex) override;

  // The colour name becomes colorName. A book needs a colour name: with an
  // empty colour name the book name becomes empty too, and a non-empty
  // bookName is refused (false).
  bool setNames(const OdString& colorName, const OdString& bookName = OdString()) override;
  OdString colorName() const override;
  OdString bookName() const override;

  // The colour name when there is one; else "BYLAYER", "BYBLOCK", "r,g,b",
  // a palette colour's name ("red" ... "white" for 1-7) or its index, the pen
  // or DGN index, "None".
  OdString getDescription() const override;

  // Equal words and names equal character by character.
  bool operator==(const OdCmColor& other) const;
  bool operator==(const OdCmColorBase& other) const;
  bool operator!=(const OdCmColor& other) const { return !operator==(other); }
  bool operator!=(const OdCmColorBase& other) const { return !operator==(other); }

  // None, or an index colour holding exactly 257.
  bool isNone() const;

  // The entity colour of the word (starting from true-colour black, then the
  // value rule); throws OdError eInvalidInput for a word the rule refuses.
  OdCmEntityColor toEntityColor() const;

  // The names as one text: empty without a colour name, else the book name
  // ("UNNAMED" without a book), "$" and the colour name.
  OdString namesToKey() const;
  // The inverse: the text before the first "$" is the book name ("UNNAMED"
  // meaning none), the rest the colour name. False and nothing changed without
  // a "$"; otherwise what setNames answers.
  bool setNamesFromKey(const OdString& key);

  // DWG form: up to version 23 the 16-bit colour index; later the full record.
  // Reading never throws for a bad index from a file filer: it becomes by
  // layer and is reported; other filers pass it to setColorIndex. Defined with
  // the drawing database, which owns the filers.
  void dwgIn(OdDbDwgFiler* pFiler);
  void dwgOut(OdDbDwgFiler* pFiler) const;
  // The full record: 16-bit 0, the 32-bit word, 8-bit name flags (only a true
  // colour announces names) and the names the flags announce.
  void dwgInFullRecord(OdDbDwgFiler* pFiler);
  void dwgOutFullRecord(OdDbDwgFiler* pFiler) const;
  // DXF form, each group code raised by groupCodeOffset: 62 the colour index
  // (a bad index from a file becomes by layer), from version 24 for a true
  // colour also 420 with the RGB bits and 430 with the names' key.
  void dxfIn(OdDbDxfFiler* pFiler, int groupCodeOffset = 0);
  void dxfOut(OdDbDxfFiler* pFiler, int groupCodeOffset = 0) const;

  // The word as an entity colour, as stored.
  virtual OdCmEntityColor entityColor() const;

 protected:
  // Stores a word that the setters have already validated.
  virtual void setEntityColor(const OdCmEntityColor& color);

 private:
  OdCmEntityColor m_color;
  OdString m_colorName;
  OdString m_bookName;
};

#endif  // OD_ODCMCOLOR_H
