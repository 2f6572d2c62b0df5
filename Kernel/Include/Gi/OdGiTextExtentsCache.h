// OdGiTextExtentsCache: the process-wide cache of measured text extents.
#ifndef OD_ODGITEXTEXTENTSCACHE_H
#define OD_ODGITEXTEXTENTSCACHE_H

#include "Ge/OdGePoint3d.h"
#include "OdString.h"

class OdFont;
class OdGiTextStyle;

// Text is measured often with the same style; the cache keeps the answer per
// text, call flags and the style values that change the result. The cache
// locks its own recursive mutex, so any thread may use it.
class OdGiTextExtentsCache
{
 public:
  // What a measurement depends on.
  struct Key
  {
    OdString text;
    OdUInt32 callFlags = 0;
    OdUInt32 fontFlags = 0;
    OdString fileName;
    OdString typeface;
    OdString bigFontFileName;
    OdString styleName;
    double textSize = 0.0;
    double xScale = 0.0;
    double obliquingAngle = 0.0;
    double trackingPercent = 0.0;
    double characterSpacing = 0.0;
    OdUInt16 styleFlags = 0;
    // The font objects themselves: styles that name the same files may hold
    // different fonts (a substitute, a reloaded file).
    const OdFont* pFont = nullptr;
    const OdFont* pBigFont = nullptr;

    // The key of a text (length -1: up to its end) and style.
    Key(const OdGiTextStyle& style, const OdChar* text, int length, OdUInt32 flags);
    bool operator<(const Key& other) const;
  };

  struct Value
  {
    OdGePoint3d minPoint;
    OdGePoint3d maxPoint;
    OdGePoint3d endPosition;
  };

  // The one cache of the process, created on first use.
  static OdGiTextExtentsCache& instance();

  // True and the value when the key is cached.
  bool lookup(const Key& key, Value& value) const;
  void insert(const Key& key, const Value& value);
  // Forgets everything (fonts reloaded).
  void clear();
  size_t size() const;

 private:
  OdGiTextExtentsCache();
  ~OdGiTextExtentsCache();
  OdGiTextExtentsCache(const OdGiTextExtentsCache&) = delete;
  OdGiTextExtentsCache& operator=(const OdGiTextExtentsCache&) = delete;

  struct Impl;
  Impl* m_pImpl;
};

#endif  // OD_ODGITEXTEXTENTSCACHE_H
