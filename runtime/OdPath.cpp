// Path normalisation and relative folder paths.
#include "OdPath.h"

#include <string>

namespace
{
typedef std::wstring Text;

Text toText(const OdString& s)
{
  return Text(s.c_str(), static_cast<std::size_t>(s.getLength()));
}

OdString toOdString(const Text& t)
{
  return OdString(t.c_str(), static_cast<int>(t.size()));
}

// Number of non-empty components in text[from..].
int countComponents(const Text& text, std::size_t from, wchar_t sep)
{
  int count = 0;
  bool inName = false;
  for (std::size_t i = from; i < text.size(); ++i)
  {
    if (text[i] == sep)
      inName = false;
    else if (!inName)
    {
      inName = true;
      ++count;
    }
  }
  return count;
}
}  // namespace

bool odNormalizePath(OdString& path, bool backslash)
{
  const wchar_t sep = backslash ? L'\\' : L'/';
  const Text dotSeg = backslash ? L"\\.\\" : L"/./";
  const Text upSeg = backslash ? L"\\..\\" : L"/../";

  Text text = toText(path);
  // Collapse "/./" until none is left: a single left-to-right pass would leave
  // one of two overlapping segments ("/././" -> "/./").
  for (std::size_t at = text.find(dotSeg); at != Text::npos; at = text.find(dotSeg, at))
    text.erase(at, 2);

  bool ok = true;
  std::size_t from = 0;
  for (std::size_t at = text.find(upSeg, from); at != Text::npos; at = text.find(upSeg, from))
  {
    const std::size_t parent = at == 0 ? Text::npos : text.rfind(sep, at - 1);
    if (parent == Text::npos)
    {
      ok = false;
      break;
    }
    // The separator, the parent name and the dots go; the separator after them stays.
    text.erase(parent, at + 3 - parent);
    from = parent;
  }
  path = toOdString(text);
  return ok;
}

bool odMakeRelativePath(const OdString& base, const OdString& target, OdString& relativePath,
                        bool backslash)
{
  if (base.isEmpty() || target.isEmpty())
    return false;
  const wchar_t sep = backslash ? L'\\' : L'/';
  const Text b = toText(base);
  const Text t = toText(target);

  std::size_t bi = 0, ti = 0;
  for (bool first = true;; first = false)
  {
    const std::size_t be = b.find(sep, bi);
    const std::size_t te = t.find(sep, ti);
    const std::size_t bEnd = be == Text::npos ? b.size() : be;
    const std::size_t tEnd = te == Text::npos ? t.size() : te;
    if (bEnd - bi != tEnd - ti || b.compare(bi, bEnd - bi, t, ti, tEnd - ti) != 0)
    {
      if (first)
        return false;  // no common root
      break;
    }
    if (be == Text::npos || te == Text::npos)
    {
      bi = bEnd;
      ti = tEnd;
      break;
    }
    bi = be + 1;
    ti = te + 1;
  }

  const Text up = backslash ? L"..\\" : L"../";
  Text out;
  for (int n = countComponents(b, bi, sep); n > 0; --n)
    out += up;
  if (out.empty())
    out = backslash ? L".\\" : L"./";
  if (ti < t.size() && t[ti] == sep)
    ++ti;
  out.append(t, ti, Text::npos);
  if (out.back() != sep)
    out += sep;
  relativePath = toOdString(out);
  return true;
}
