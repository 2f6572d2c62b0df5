// The program's host services and static module table.
#include "MyServices.h"

#include <algorithm>

#include "CommonRoutines.h"
#include "ConsoleOutput.h"
#include "PendingLibraries.h"

OdStaticRxObject<MyServices> g_services;

namespace
{
// The modules the program links in, by the names the libraries ask for.
const StaticModuleEntry kModuleTable[] = {
    {L"ZU_Dwf7Import", &pendingModuleEntry},   {L"ModelerGeometry", &pendingModuleEntry},
    {L"RasterProcessor", &pendingModuleEntry}, {L"RxRasterServices", &pendingModuleEntry},
    {L"WinBitmap.txv", &pendingModuleEntry},   {L"RecomputeDimBlock", &pendingModuleEntry},
    {L"RE_RuzEdevid", &pendingModuleEntry},    {L"TG_Db", &pendingModuleEntry},
    {L"TG_Dgn7IO", &pendingModuleEntry},       {L"AcDgnLS", &pendingModuleEntry},
    {nullptr, nullptr}};

int firstSeparator(const OdString& text)
{
  const int slash = text.find(L'/');
  const int backslash = text.find(L'\\');
  if (slash < 0)
    return backslash;
  if (backslash < 0)
    return slash;
  return std::min(slash, backslash);
}

bool endsWithSeparator(const OdString& text)
{
  const int length = text.getLength();
  return length > 0 && (text.getAt(length - 1) == L'/' || text.getAt(length - 1) == L'\\');
}

template <class Array>
bool contains(const Array& list, const OdString& path)
{
  for (unsigned int i = 0; i < list.length(); ++i)
    if (list[i] == path)
      return true;
  return false;
}

// Pieces of a ";"-separated list in order, empty pieces left out.
OdArray<OdString> splitList(const OdString& list)
{
  OdArray<OdString> pieces;
  int start = 0;
  for (;;)
  {
    const int end = list.find(L';', start);
    const OdString piece = end < 0 ? list.mid(start) : list.mid(start, end - start);
    if (!piece.isEmpty())
      pieces.append(piece);
    if (end < 0)
      break;
    start = end + 1;
  }
  return pieces;
}
}  // namespace

const StaticModuleEntry* programStaticModuleTable()
{
  return kModuleTable;
}

OdString appendPathComponent(const OdString& folder, const OdString& part)
{
  OdString result = folder;
  if (!result.isEmpty() && lastPathSeparator(result) != result.getLength() - 1)
    result += L'\\';
  if (!part.isEmpty() && (part.getAt(0) == L'/' || part.getAt(0) == L'\\'))
    result += part.mid(1);
  else
    result += part;
  return result;
}

MyServices::MyServices() : m_xrefPathCount(0), m_fontPathCount(0) {}

void MyServices::addXrefPath(const OdString& path)
{
  if (path.isEmpty())
    return;
  OdString entry = path;
  if (!endsWithSeparator(entry))
    entry += L'/';
  if (contains(m_xrefPaths, entry))
    return;
  printVerboseValue("Add to XPath: ", entry);
  m_xrefPaths.append(entry);
  ++m_xrefPathCount;
}

void MyServices::setXrefPaths(const OdString& list)
{
  m_xrefPaths.clear();
  m_xrefPathCount = 0;
  const OdArray<OdString> pieces = splitList(list);
  for (unsigned int i = 0; i < pieces.length(); ++i)
    addXrefPath(pieces[i]);
}

void MyServices::initXrefPaths(const OdString& currentDir, const OdString& inputDir,
                               const OdString& programDir)
{
  // Folders whose last separator lies beyond the first character; the others
  // count as empty.
  OdString folders[3] = {inputDir, currentDir, programDir};
  for (OdString& folder : folders)
  {
    const int separator = lastPathSeparator(folder);
    if (separator >= 1)
      addXrefPath(folder.left(separator));
    else
      folder.empty();
  }

  // Nothing given and no folder to add: there is no first entry to resolve.
  if (m_xrefPaths.isEmpty())
    return;
  const OdString first = m_xrefPaths.at(0);
  if (first.getLength() > 0 && first.getAt(0) == L'/')
    return;

  const int firstSep = firstSeparator(first);
  if (first.left(2) == L".." && firstSep == 2)
  {
    const OdString kept = first.mid(3);
    for (const OdString& folder : folders)
    {
      const int separator = lastPathSeparator(folder);
      if (separator < 1)
        continue;
      const OdString parent = folder.left(separator);
      const int parentSep = lastPathSeparator(parent);
      if (parentSep >= 1)
        addXrefPath(appendPathComponent(parent.left(parentSep + 1), kept));
    }
  }
  else if (first.left(1) == L"." && firstSep == 1)
  {
    const OdString kept = first.mid(2);
    for (const OdString& folder : folders)
    {
      const int separator = lastPathSeparator(folder);
      if (separator >= 1)
        addXrefPath(appendPathComponent(folder.left(separator + 1), kept));
    }
  }
  else
  {
    for (const OdString& folder : folders)
      if (!folder.isEmpty())
        addXrefPath(appendPathComponent(folder, first));
  }
}

void MyServices::addFontPath(const OdString& path)
{
  if (path.isEmpty())
    return;
  OdString entry = path;
  if (entry.getAt(entry.getLength() - 1) != L'/')
    entry += L'/';
  if (contains(m_fontPaths, entry))
    return;
  printVerboseValue("Add to fontPath: ", entry);
  m_fontPaths.append(entry);
  ++m_fontPathCount;
}

void MyServices::setFontPaths(const OdString& list)
{
  m_fontPaths.clear();
  m_fontPathCount = 0;
  const OdArray<OdString> pieces = splitList(list);
  for (unsigned int i = 0; i < pieces.length(); ++i)
    addFontPath(pieces[i]);
}

OdString MyServices::inheritedFindFile(const OdString& fileName, int hint)
{
  return pendingHostFindFile(*this, fileName, hint);
}

OdString MyServices::findFileInPaths(const OdString& fileName, OdRxObject* /*database*/, int hint)
{
  OdString found = inheritedFindFile(fileName, hint);
  if (!found.isEmpty())
    return found;

  const int separator = lastPathSeparator(fileName);
  const OdString bare = separator < 0 ? fileName : fileName.mid(separator + 1);
  printVerboseValue("*** Valid Path: ", bare);

  const int length = bare.getLength();
  const bool hasExtension = length >= 4 && bare.getAt(length - 4) == L'.';
  if ((hint == 3 || hint == 2) && !hasExtension)
    printVerboseValue("Font: ", bare + (hint == 3 ? L".ttf" : L".shx"));
  else
    printVerboseValue("Non-font: ", bare);
  printVerboseValue("File Not Found: ", fileName);

  OdString lower = fileName;
  lower.makeLower();
  if (lower.find(L".dwg") >= 0 || lower.find(L".dxf") >= 0)
  {
    const unsigned int count =
        std::min<unsigned int>(static_cast<unsigned int>(std::max(m_xrefPathCount, 0)), m_xrefPaths.length());
    for (unsigned int i = 0; i < count; ++i)
    {
      const OdString candidate = appendPathComponent(m_xrefPaths[i], bare);
      printVerboseValue("Checking: ", candidate);
      found = inheritedFindFile(candidate, hint);
      printVerboseValue("pRes", found);
      if (!found.isEmpty())
        return found;
    }
    return OdString();
  }

  printVerboseValue("Font Path Count: ", m_fontPathCount);
  const unsigned int count =
      std::min<unsigned int>(static_cast<unsigned int>(std::max(m_fontPathCount, 0)), m_fontPaths.length());
  for (unsigned int i = 0; i < count; ++i)
  {
    printVerboseValue("Check Font Path Item #:", static_cast<int>(i + 1));
    printVerboseValue("   Path:", m_fontPaths[i]);
    const OdString candidate = appendPathComponent(m_fontPaths[i], bare);
    printVerboseValue("Checking: ", candidate);
    found = inheritedFindFile(candidate, hint);
    printVerboseValue("pRes: ", found);
    if (!found.isEmpty())
      return found;
    if (bare.find(L".shx") < 0 && bare.find(L".ttf") < 0)
    {
      found = inheritedFindFile(candidate + L".shx", hint);
      if (!found.isEmpty())
        return found;
      found = inheritedFindFile(candidate + L".ttf", hint);
      if (!found.isEmpty())
        return found;
    }
  }
  return OdString();
}
