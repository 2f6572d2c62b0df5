// OdHatchPatternManagerImpl: the hatch pattern manager, a cache of patterns read from PAT files or built-in sets.
#ifndef OD_ODHATCHPATTERNMANAGERIMPL_H
#define OD_ODHATCHPATTERNMANAGERIMPL_H

#include <functional>
#include <map>

#include "OdHatchPatternManager.h"
#include "OdMutex.h"

// Case-insensitive order of pattern keys: keys that differ only in case are
// one key.
struct OdHatchPatternKeyLess
{
  bool operator()(const OdString& a, const OdString& b) const { return a.iCompare(b) < 0; }
};

// Predefined patterns are kept under their name + "_eng" (English set) or
// + "_iso" (metric set), custom ones under their bare name. Every public
// operation but setHostAppServices holds the manager's recursive mutex.
class OdHatchPatternManagerImpl : public OdHatchPatternManager
{
 public:
  OdHatchPatternManagerImpl();
  ~OdHatchPatternManagerImpl() override;

  void setHostAppServices(OdDbBaseHostAppServices* pServices) override;
  OdResult lookupPattern(int patternType, const OdString& name, int measurement, OdHatchPattern& lines) override;
  void addPattern(int patternType, const OdString& name, const OdHatchPattern& lines, int measurement) override;
  OdResult getPatternNames(int patternType, int measurement, OdArray<OdString>& names) override;
  void clearPatterns() override;

  // A source of text lines: false at the end.
  typedef std::function<bool(OdString&)> LineSource;
  // Reads the patterns of PAT text, keeping under name + suffix those whose
  // name matches the filter (wildcards, any case) and whose key is new: eOk
  // when one matched, eBadNameForHatchPattern otherwise.
  OdResult readPatterns(const LineSource& lines, const OdString& filter, const OdString& suffix);

  typedef std::map<OdString, OdHatchPattern, OdHatchPatternKeyLess> PatternMap;
  static OdResult readPatternsInto(PatternMap& patterns, const LineSource& lines, const OdString& filter,
                                   const OdString& suffix);

 private:
  // Reads the file found through the services (or the built-in set of a
  // standard file that is not found): eOk, eBadNameForHatchPattern, or
  // eFileNotFound for another file that is not found.
  OdResult loadPatternFile(const OdString& fileName, const OdString& filter, const OdString& suffix);

  OdDbBaseHostAppServices* m_pServices = nullptr;
  bool m_englishLoaded = false;
  bool m_metricLoaded = false;
  OdMutex m_mutex;
  PatternMap m_patterns;
};

// Whether a custom pattern name can name a pattern file: a plain file name,
// without path separators, drive colons, "..", "*" or "?".
bool oddbIsPlainPatternFileName(const OdString& name);

#endif  // OD_ODHATCHPATTERNMANAGERIMPL_H
