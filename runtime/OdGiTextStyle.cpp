// OdGiTextStyle: setters with their range rules and the font loading through
// the registered font services.
#include "Gi/OdGiTextStyle.h"

#include <cmath>

#include "OdError.h"
#include "OdFontServices.h"
#include "OdRxClass.h"
#include "OdRxDictionary.h"
#include "RxInit.h"
#include "RxSystemRegistry.h"

namespace
{
const double kTwoPi = 6.283185307179586;
// 85 and 275 degrees: obliquing beyond them would lay the characters flat.
const double kMaxObliquing = 1.4835298641951802;
const double kMinBackObliquing = 4.799655442984406;

// The entry under the font-services key, or null when the run time, the
// registry or the entry is missing.
OdRxObjectPtr registeredFontServices()
{
  OdRxDictionary* pRegistry = odrxGetSystemRegistry();
  if (!pRegistry) return OdRxObjectPtr();
  const OdString key = odrxFontServicesKey();
  if (key.isEmpty()) return OdRxObjectPtr();
  return pRegistry->getAt(key);
}

// The font services; OdError eNotInitializedYet when none are registered,
// OdError_NotThatKindOfClass when the entry is something else.
OdFontServicesPtr requireFontServices()
{
  OdRxObjectPtr pEntry = registeredFontServices();
  if (pEntry.isNull()) throw OdError(eNotInitializedYet);
  return OdFontServicesPtr(pEntry);
}
}  // namespace

OdGiTextStyle::OdGiTextStyle()
    : m_fontFlags(0),
      m_userValue(0),
      m_textSize(0.2),
      m_xScale(1.0),
      m_obliquingAngle(0.0),
      m_trackingPercent(1.0),
      m_flags(0),
      m_codePage(0),
      m_characterSpacing(0.0)
{
  // A registry entry of another class leaves the style without a default font;
  // only loading fonts through it is an error.
  OdRxObjectPtr pEntry = registeredFontServices();
  const OdRxClass* pServicesClass = OdFontServices::classDesc();
  if (pEntry.isNull() || !pServicesClass) return;
  OdFontServicesPtr pServices(static_cast<OdFontServices*>(pEntry->queryInterface(pServicesClass)),
                              kOdRxObjAttach);
  if (!pServices.isNull()) m_pFont = pServices->defaultFont();
}

OdGiTextStyle::OdGiTextStyle(const OdGiTextStyle& source) = default;
OdGiTextStyle& OdGiTextStyle::operator=(const OdGiTextStyle& source) = default;
OdGiTextStyle::~OdGiTextStyle() = default;

void OdGiTextStyle::set(const OdString& fileName, const OdString& bigFontFileName, bool backward,
                        bool upsideDown, bool vertical, double textSize, double xScale,
                        double obliquingAngle, double trackingPercent, bool overlined,
                        bool underlined)
{
  setFileName(fileName);
  setBigFontFileName(bigFontFileName);
  setTextSize(textSize);
  setXScale(xScale);
  setObliquingAngle(obliquingAngle);
  setTrackingPercent(trackingPercent);
  setBackward(backward);
  setUpsideDown(upsideDown);
  setVertical(vertical);
  setOverlined(overlined);
  setUnderlined(underlined);
  setFlag(kFontsLoaded, false);
}

void OdGiTextStyle::setFileName(const OdString& fileName)
{
  m_fileName = fileName;
  m_typeface.empty();
  m_fontFlags = 0;
  setFlag(kShapeFont, true);
  setFlag(kFontsLoaded, false);
}

void OdGiTextStyle::setBigFontFileName(const OdString& bigFontFileName)
{
  m_bigFontFileName = bigFontFileName;
  setFlag(kShapeFont, true);
  setFlag(kFontsLoaded, false);
}

void OdGiTextStyle::setFont(const OdString& typeface, bool bold, bool italic, int charset,
                            int pitchAndFamily)
{
  m_typeface = typeface;
  setFlag(kShapeFont, false);
  m_bigFontFileName.empty();
  m_fileName.empty();
  OdUInt32 flags = OdUInt32(pitchAndFamily & 0xFF) | (OdUInt32(charset & 0xFF) << 8);
  if (italic) flags |= 0x01000000;
  if (bold) flags |= 0x02000000;
  m_fontFlags = flags;
  setFlag(kFontsLoaded, false);
}

void OdGiTextStyle::font(OdString& typeface, bool& bold, bool& italic, int& charset,
                         int& pitchAndFamily) const
{
  typeface = m_typeface;
  bold = (m_fontFlags & 0x02000000) != 0;
  italic = (m_fontFlags & 0x01000000) != 0;
  charset = int((m_fontFlags >> 8) & 0xFF);
  pitchAndFamily = int(m_fontFlags & 0xFF);
}

void OdGiTextStyle::loadFontFiles(OdDbBaseDatabase* pDb)
{
  if (fontsLoaded()) return;
  OdFontServicesPtr pServices = requireFontServices();
  pServices->loadStyleRec(*this, pDb);
  // The loaded mark also answers the paths from the cache, so they are found
  // now; otherwise a path asked for after loading would come back empty.
  m_fontFilePath = pServices->getFontFilePath(*this, pDb);
  m_bigFontFilePath = pServices->getBigFontFilePath(*this, pDb);
  setFlag(kShapeFont, m_pFont.get() != nullptr && m_pFont->isShxFont());
  setFlag(kFontsLoaded, true);
}

OdString OdGiTextStyle::getFontFilePath(OdDbBaseDatabase* pDb)
{
  if (fontsLoaded()) return m_fontFilePath;
  m_fontFilePath = requireFontServices()->getFontFilePath(*this, pDb);
  return m_fontFilePath;
}

OdString OdGiTextStyle::getBigFontFilePath(OdDbBaseDatabase* pDb)
{
  if (fontsLoaded()) return m_bigFontFilePath;
  m_bigFontFilePath = requireFontServices()->getBigFontFilePath(*this, pDb);
  return m_bigFontFilePath;
}

void OdGiTextStyle::setXScale(double factor)
{
  m_xScale = factor > 0.0 ? factor : 1.0;
}

void OdGiTextStyle::setObliquingAngle(double angle)
{
  if (!std::isfinite(angle))
  {
    m_obliquingAngle = 0.0;
    return;
  }
  double normal = std::fmod(angle, kTwoPi);
  if (normal < 0.0) normal += kTwoPi;
  // fmod of a tiny negative angle plus 2pi rounds to 2pi itself.
  if (normal >= kTwoPi) normal = 0.0;
  m_obliquingAngle = (normal <= kMaxObliquing || normal >= kMinBackObliquing) ? normal : 0.0;
}

void OdGiTextStyle::setTrackingPercent(double factor)
{
  if (std::isnan(factor))
    m_trackingPercent = 1.0;
  else if (factor < 0.75)
    m_trackingPercent = 0.75;
  else if (factor > 4.0)
    m_trackingPercent = 4.0;
  else
    m_trackingPercent = factor;
}
