// OdFontTable: the process-wide cache of loaded fonts and the fonts built into
// the program.
#ifndef OD_ODFONTTABLE_H
#define OD_ODFONTTABLE_H

#include <map>

#include "OdFont.h"
#include "OdMutex.h"
#include "OdSmartPtr.h"
#include "OdString.h"
#include "RxObject.h"

class OdTrueTypeFontDescriptor;

// Each font is held once under a key built from the font request (makeKey).
// The recursive mutex (the OdMutex base) guards lookup, add, clear and the
// built-in font setters; the font services hold it across a whole
// lookup-create-add sequence.
class OdFontTable : public OdRxObject, public OdMutex
{
 public:
  // Builds the three built-in fonts; OdError(eNotInitializedYet) when the SHX
  // font class is not registered.
  OdFontTable();
  ~OdFontTable() override;

  // The typeface + "_Font" (or the file name + "_File" without a typeface),
  // then the bold and italic digits, the character set, pitch and family and
  // the kind. Case matters.
  static OdString makeKey(const OdTrueTypeFontDescriptor& descriptor);
  // The cached font with its stored path; null (path untouched) when absent.
  OdFontPtr lookup(const OdString& key, OdString& path);
  // Inserts the entry unless the key is present.
  void add(const OdString& key, OdFont* pFont, const OdString& path);
  void clear();
  // The n-th entry in key order; null when n is out of range. No lock.
  OdFontPtr fontAt(unsigned int n);
  // Removes the n-th entry; nothing when n is out of range. No lock.
  void removeAt(unsigned int n);
  unsigned int numEntries() const { return (unsigned int)m_cache.size(); }

  OdFontPtr defaultFont() const { return m_pDefaultFont; }
  OdFontPtr gdtFont() const { return m_pGdtFont; }
  OdFontPtr shapeFallbackFont() const { return m_pShapeFont; }
  void setDefaultFont(OdFont* pFont);
  void setGdtFont(OdFont* pFont);

  // An SHX font for a path ending in ".shx" (any case), else a TrueType font
  // for an empty request. A device, FIFO, socket or directory is never read
  // as a font (odIsSpecialFile): the SHX form answers the default font for
  // it, the TrueType form null.
  static OdFontPtr createFont(const OdString& path);
  // Through the TrueType engine of the system registry ("TT_FONT_ENGINE"): null
  // without one, OdError_NotThatKindOfClass for an entry of another class.
  static OdFontPtr createTrueTypeFont(const OdString& path,
                                      const OdTrueTypeFontDescriptor& descriptor);
  // The font of the file; the default font when the file cannot be read or
  // fails while loading, null when its header is of no known kind.
  static OdFontPtr createShxFont(const OdString& path);

 private:
  struct Entry
  {
    OdString path;
    OdFontPtr font;
  };
  OdFontPtr m_pDefaultFont;
  OdFontPtr m_pGdtFont;
  OdFontPtr m_pShapeFont;
  std::map<OdString, Entry> m_cache;
};

typedef OdSmartPtr<OdFontTable> OdFontTablePtr;

// The process-wide table: created by odCreateFontTable (when there is none),
// released by odReleaseFontTable; odGetFontTable answers null in between.
void odCreateFontTable();
void odReleaseFontTable();
OdFontTable* odGetFontTable();

// The file name part of a font name: everything up to the last '/' or '\\'
// and a leading drive ("C:") are dropped; empty when the name ends in a
// separator. Names of fonts in drawings are looked up by this part only.
OdString odFontFileNameOnly(const OdString& name);
// Whether the path names something on the file system that is not a regular
// file (a device, FIFO, socket or directory); false when nothing is there.
bool odIsSpecialFile(const OdString& path);

#endif  // OD_ODFONTTABLE_H
