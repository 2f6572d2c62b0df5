// The hatch pattern manager: the pattern cache, the PAT file grammar and the built-in pattern sets.
#include "OdHatchPatternManagerImpl.h"

#include <cstdio>
#include <cwchar>
#include <string>

#include "DbSystemServices.h"
#include "OdDbBaseHostAppServices.h"
#include "OdError.h"
#include "OdFlatMemStream.h"
#include "OdRxSystemServices.h"
#include "OdStreamBuf.h"
#include "OdStringBuf.h"
#include "OdWcMatch.h"

namespace
{
const wchar_t kEnglishFile[] = L"acad.pat";
const wchar_t kMetricFile[] = L"acadiso.pat";
const wchar_t kEnglishSuffix[] = L"_eng";
const wchar_t kMetricSuffix[] = L"_iso";
constexpr double kPi = 3.141592653589793;
// Millimetres per inch: the metric set is the English one in millimetres.
constexpr double kInch = 25.4;

// The standard patterns in inches, in PAT form. The metric set is this set
// in millimetres, except the ISO line patterns and SOLID, which are the same
// in both, and the JIS patterns, which only the metric set has.
const wchar_t kEnglishSet[] =
    L"*ACAD_ISO02W100, dashed line\n0, 0,0, 0,5, 12,-3\n"
    L"*ACAD_ISO03W100, dashed space line\n0, 0,0, 0,5, 12,-18\n"
    L"*ACAD_ISO04W100, long dashed dotted line\n0, 0,0, 0,5, 24,-3,.5,-3\n"
    L"*ACAD_ISO05W100, long dashed double dotted line\n0, 0,0, 0,5, 24,-3,.5,-3,.5,-3\n"
    L"*ACAD_ISO07W100, dotted line\n0, 0,0, 0,5, .5,-3\n"
    L"*ACAD_ISO08W100, long dashed short dashed line\n0, 0,0, 0,5, 24,-3,6,-3\n"
    L"*ANGLE, Angle steel\n0, 0,0, 0,.275, .2,-.075\n90, 0,0, 0,.275, .2,-.075\n"
    L"*ANSI31, ANSI Iron, Brick, Stone masonry\n45, 0,0, 0,.125\n"
    L"*ANSI32, ANSI Steel\n45, 0,0, 0,.375\n45, .176776695,0, 0,.375\n"
    L"*ANSI33, ANSI Bronze, Brass, Copper\n45, 0,0, 0,.25\n45, .176776695,0, 0,.25, .125,-.0625\n"
    L"*ANSI34, ANSI Plastic, Rubber\n45, 0,0, 0,.75\n45, .176776695,0, 0,.75\n45, .353553391,0, 0,.75\n"
    L"45, .530330086,0, 0,.75\n"
    L"*ANSI35, ANSI Fire brick, Refractory material\n45, 0,0, 0,.25\n45, .176776695,0, 0,.25, .3125,-.0625,0,-.0625\n"
    L"*ANSI36, ANSI Marble, Slate, Glass\n45, 0,0, .21875,.125, .3125,-.0625,0,-.0625\n"
    L"*ANSI37, ANSI Lead, Zinc, Magnesium\n45, 0,0, 0,.125\n135, 0,0, 0,.125\n"
    L"*ANSI38, ANSI Aluminum\n45, 0,0, 0,.125\n135, 0,0, .25,.125, .3125,-.1875\n"
    L"*BRICK, Brick or masonry-type surface\n0, 0,0, 0,.25\n90, 0,0, 0,.5, .25,-.25\n90, .25,0, 0,.5, -.25,.25\n"
    L"*CROSS, A series of crosses\n0, 0,0, .25,.25, .125,-.375\n90, .0625,-.0625, .25,.25, .125,-.375\n"
    L"*DASH, Dashed lines\n0, 0,0, .125,.125, .125,-.125\n"
    L"*DOTS, A series of dots\n0, 0,0, .03125,.0625, 0,-.0625\n"
    L"*HONEY, Honeycomb pattern\n0, 0,0, .1875,.108253175, .125,-.25\n120, 0,0, .1875,.108253175, .125,-.25\n"
    L"60, .125,0, .1875,.108253175, .125,-.25\n"
    L"*LINE, Parallel horizontal lines\n0, 0,0, 0,.125\n"
    L"*NET, Horizontal / vertical grid\n0, 0,0, 0,.125\n90, 0,0, 0,.125\n"
    L"*NET3, Network pattern 0-60-120\n0, 0,0, 0,.125\n60, 0,0, 0,.125\n120, 0,0, 0,.125\n"
    L"*SOLID, Solid fill\n45, 0,0, 0,.125\n"
    L"*SQUARE, Small aligned squares\n0, 0,0, 0,.125, .125,-.125\n90, 0,0, 0,.125, .125,-.125\n"
    L"*STEEL, Steel material\n45, 0,0, 0,.125\n45, 0,.0625, 0,.125\n"
    L"*TRANS, Heat transfer material\n0, 0,0, 0,.25\n0, 0,.125, 0,.25, .125,-.125\n"
    L"*ZIGZAG, Staircase effect\n0, 0,0, .125,.125, .125,-.125\n90, .125,0, .125,.125, .125,-.125\n";

// Patterns of the metric set alone, in millimetres.
const wchar_t kMetricOnlySet[] =
    L"*JIS_LC_20, @45 0.4mm\n45, 0,0, 0,20\n45, .4,0, 0,20\n"
    L"*JIS_LC_8, @45 0.4mm\n45, 0,0, 0,8\n45, .4,0, 0,8\n";

// Lines of a text held in memory.
OdHatchPatternManagerImpl::LineSource memoryLines(const wchar_t* pText)
{
  return [pText](OdString& line) mutable {
    if (!*pText) return false;
    const wchar_t* pEnd = std::wcschr(pText, L'\n');
    const size_t length = pEnd ? size_t(pEnd - pText) : std::wcslen(pText);
    line = OdString(pText, int(length));
    pText += length + (pEnd ? 1 : 0);
    return true;
  };
}

bool keptInBothSets(const OdString& name)
{
  return name.left(8).iCompare(OdString(L"ACAD_ISO")) == 0 || name.iCompare(OdString(L"SOLID")) == 0;
}

// The PAT grammar over a line source.
class OdPatFileReader
{
 public:
  explicit OdPatFileReader(const OdHatchPatternManagerImpl::LineSource& source) : m_source(source) {}

  // The next header's pattern name; false at the end or when the next
  // significant line is not a header.
  bool readPatternName(OdString& name)
  {
    if (!nextLine()) return false;
    if (m_line.isEmpty() || m_line[0] != L'*')
    {
      m_ended = true;
      return false;
    }
    const int comma = m_line.find(L',');
    name = comma < 0 ? m_line.mid(1) : m_line.mid(1, comma - 1);
    return true;
  }

  // The numbers of the next definition line; false at a header (pushed
  // back) or at the end.
  bool readLineValues(OdArray<double>& values)
  {
    values.clear();
    if (!nextLine()) return false;
    if (!m_line.isEmpty() && m_line[0] == L'*')
    {
      m_pushedBack = true;
      return false;
    }
    const wchar_t* p = m_line.c_str();
    while (true)
    {
      wchar_t* pEnd = nullptr;
      const double value = std::wcstod(p, &pEnd);
      if (pEnd == p) break;
      values.append(value);
      const wchar_t* pComma = std::wcschr(pEnd, L',');
      if (!pComma) break;
      p = pComma + 1;
    }
    return true;
  }

 private:
  // The next line holding a "," or a "*" once comments are cut off.
  bool nextLine()
  {
    if (m_pushedBack)
    {
      m_pushedBack = false;
      return true;
    }
    if (m_ended) return false;
    OdString line;
    while (m_source(line))
    {
      const int semicolon = line.find(L';');
      if (semicolon >= 0) line = line.left(semicolon);
      if (line.find(L',') < 0 && line.find(L'*') < 0) continue;
      m_line = line;
      return true;
    }
    m_ended = true;
    return false;
  }

  OdHatchPatternManagerImpl::LineSource m_source;
  OdString m_line;
  bool m_pushedBack = false;
  bool m_ended = false;
};
}  // namespace

bool oddbIsPlainPatternFileName(const OdString& name)
{
  if (name.isEmpty() || name.find(L"..") >= 0) return false;
  for (const wchar_t* p = name.c_str(); *p; ++p)
    if (*p == L'/' || *p == L'\\' || *p == L':' || *p == L'*' || *p == L'?') return false;
  return true;
}

OdHatchPatternManagerImpl::OdHatchPatternManagerImpl() = default;
OdHatchPatternManagerImpl::~OdHatchPatternManagerImpl() = default;

void OdHatchPatternManagerImpl::setHostAppServices(OdDbBaseHostAppServices* pServices)
{
  m_pServices = pServices;
}

OdResult OdHatchPatternManagerImpl::readPatterns(const LineSource& lines, const OdString& filter,
                                                 const OdString& suffix)
{
  return readPatternsInto(m_patterns, lines, filter, suffix);
}

OdResult OdHatchPatternManagerImpl::readPatternsInto(PatternMap& patterns, const LineSource& lines,
                                                     const OdString& filter, const OdString& suffix)
{
  OdResult result = eBadNameForHatchPattern;
  OdPatFileReader reader(lines);
  OdString name;
  while (reader.readPatternName(name))
  {
    OdHatchPattern pattern;
    OdArray<double> values;
    while (reader.readLineValues(values) && values.length() >= 5)
    {
      OdHatchPatternLine line;
      line.m_dLineAngle = values[0] * kPi / 180.0;
      line.m_basePoint.set(values[1], values[2]);
      line.m_patternOffset.set(values[3], values[4]);
      for (unsigned i = 5; i < values.length(); ++i) line.m_dashes.append(values[i]);
      pattern.append(line);
    }
    if (!odWcMatchNoCase(name, filter)) continue;
    patterns.emplace(name + suffix, pattern);
    result = eOk;
  }
  return result;
}

OdResult OdHatchPatternManagerImpl::loadPatternFile(const OdString& fileName, const OdString& filter,
                                                    const OdString& suffix)
{
  const OdString path = m_pServices ? m_pServices->findFile(fileName, nullptr, OdDbBaseHostAppServices::kPatternFile)
                                    : fileName;
  if (path.isEmpty())
  {
    if (fileName == kEnglishFile) return readPatterns(memoryLines(kEnglishSet), filter, suffix);
    if (fileName == kMetricFile)
    {
      // The English set in millimetres, then the patterns of the metric set
      // alone; ISO line patterns and SOLID keep their lengths.
      OdResult result = eBadNameForHatchPattern;
      PatternMap scaled;
      readPatternsInto(scaled, memoryLines(kEnglishSet), filter, OdString());
      for (const auto& entry : scaled)
      {
        OdHatchPattern pattern = entry.second;
        if (!keptInBothSets(entry.first))
          for (OdHatchPatternLine& line : pattern)
          {
            line.m_basePoint.set(line.m_basePoint.x * kInch, line.m_basePoint.y * kInch);
            line.m_patternOffset *= kInch;
            for (double& dash : line.m_dashes) dash *= kInch;
          }
        m_patterns.emplace(entry.first + suffix, pattern);
        result = eOk;
      }
      if (readPatterns(memoryLines(kMetricOnlySet), filter, suffix) == eOk) result = eOk;
      return result;
    }
    return eFileNotFound;
  }
  OdStreamBufPtr pFile;
  std::string bytes;
  if (OdRxSystemServices* pSystem = oddbSystemServices())
  {
    pFile = pSystem->createFile(path, OdFile::kRead, OdFile::kShareDenyNone, OdFile::kOpenExisting);
  }
  else
  {
    // Without the run time's file services the file is read directly.
    std::string narrowPath;
    for (const wchar_t* p = path.c_str(); *p; ++p) narrowPath += char(*p);
    std::FILE* pStdFile = std::fopen(narrowPath.c_str(), "rb");
    if (!pStdFile) return eFileNotFound;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof(buffer), pStdFile)) > 0;) bytes.append(buffer, n);
    std::fclose(pStdFile);
    pFile = OdFlatMemStream::createNew(bytes.empty() ? nullptr : &bytes[0], bytes.size());
  }
  OdStringBuf text(pFile.get());
  text.detectEncoding();
  return readPatterns([&text](OdString& line) { return text.readLine(line); }, filter, suffix);
}

OdResult OdHatchPatternManagerImpl::lookupPattern(int patternType, const OdString& name, int measurement,
                                                  OdHatchPattern& lines)
{
  OdMutexAutoLock<> lock(m_mutex);
  if (patternType == 0) return eInvalidInput;
  OdString fileName, suffix;
  if (patternType == 1)
  {
    const bool metric = measurement != 0;
    fileName = metric ? kMetricFile : kEnglishFile;
    suffix = metric ? kMetricSuffix : kEnglishSuffix;
    bool& loaded = metric ? m_metricLoaded : m_englishLoaded;
    if (!loaded)
    {
      loadPatternFile(fileName, OdString(L"*"), suffix);
      loaded = true;
    }
  }
  else if (patternType == 2)
  {
    // A custom pattern is read from a file of its own name in the search
    // folders: a name that is not a plain file name names no pattern.
    if (!oddbIsPlainPatternFileName(name)) return eBadNameForHatchPattern;
    fileName = name + L".pat";
  }
  const OdString key = name + suffix;
  auto found = m_patterns.find(key);
  if (found == m_patterns.end() && patternType != 1)
  {
    const OdResult result = loadPatternFile(fileName, name, suffix);
    if (result != eOk) return result;
    found = m_patterns.find(key);
  }
  if (found == m_patterns.end()) return eBadNameForHatchPattern;
  lines = found->second;
  return eOk;
}

void OdHatchPatternManagerImpl::addPattern(int patternType, const OdString& name, const OdHatchPattern& lines,
                                           int measurement)
{
  OdMutexAutoLock<> lock(m_mutex);
  if (patternType == 0) throw OdError(eInvalidInput);
  OdString key = name;
  if (patternType == 1) key += measurement ? kMetricSuffix : kEnglishSuffix;
  m_patterns.emplace(key, lines);
}

OdResult OdHatchPatternManagerImpl::getPatternNames(int patternType, int measurement, OdArray<OdString>& names)
{
  OdMutexAutoLock<> lock(m_mutex);
  names.clear();
  if (patternType == 0) return eInvalidInput;
  const auto endsWith = [](const OdString& key, const wchar_t* suffix) {
    const int length = int(std::wcslen(suffix));
    return key.getLength() >= length && key.right(length) == suffix;
  };
  for (const auto& entry : m_patterns)
  {
    const OdString& key = entry.first;
    if (patternType == 1)
    {
      const wchar_t* suffix = measurement ? kMetricSuffix : kEnglishSuffix;
      if (!(measurement ? m_metricLoaded : m_englishLoaded)) return eOk;
      if (endsWith(key, suffix)) names.append(key.left(key.getLength() - 4));
    }
    else if (!endsWith(key, kEnglishSuffix) && !endsWith(key, kMetricSuffix))
    {
      names.append(key);
    }
  }
  return eOk;
}

void OdHatchPatternManagerImpl::clearPatterns()
{
  OdMutexAutoLock<> lock(m_mutex);
  m_patterns.clear();
  m_englishLoaded = false;
  m_metricLoaded = false;
}
