// The wildcard matcher.
#include "OdWcMatch.h"

#include <cwctype>
#include <string>

#include "OdString.h"

namespace
{
// One alternative of a pattern against one string; positions are indexes into
// both. Every element but the star takes exactly one character, so a failed
// element only ever sends the match back to the character after the one the
// latest star was last tried on: at most |pattern| x |string| element matches,
// without recursion or memory however long the inputs are.
class Matcher
{
public:
  Matcher(const std::wstring& pattern, const std::wstring& string, bool ignoreCase)
    : m_p(pattern), m_s(string), m_ignoreCase(ignoreCase)
  {
  }

  bool matchWhole()
  {
    size_t pi = 0;
    size_t si = 0;
    size_t starPi = std::wstring::npos;  // the pattern just after the latest star
    size_t starSi = 0;                   // where that star's run of characters ends
    while (si < m_s.size())
    {
      if (pi < m_p.size() && m_p[pi] == L'*')
      {
        starPi = ++pi;
        starSi = si;
        continue;
      }
      size_t nextPi = pi;
      size_t nextSi = si;
      if (pi < m_p.size() && element(nextPi, nextSi))
      {
        pi = nextPi;
        si = nextSi;
        continue;
      }
      if (starPi == std::wstring::npos)
        return false;
      // Let the latest star take one more character and start over after it.
      pi = starPi;
      si = ++starSi;
    }
    while (pi < m_p.size() && m_p[pi] == L'*')
      ++pi;
    return pi == m_p.size();
  }

private:
  wchar_t fold(wchar_t c) const
  {
    if (m_ignoreCase && std::iswupper(wint_t(c)))
      return wchar_t(std::towlower(wint_t(c)));
    return c;
  }

  bool same(wchar_t a, wchar_t b) const { return fold(a) == fold(b); }

  // One element at pi consuming from si; advances both on success.
  bool element(size_t& pi, size_t& si)
  {
    const wchar_t c = m_p[pi];
    const wchar_t t = m_s[si];
    switch (c)
    {
    case L'#':
      ++pi;
      return t >= L'0' && t <= L'9' && (++si, true);
    case L'?':
      ++pi;
      ++si;
      return true;
    case L'@':
      ++pi;
      return std::iswalpha(wint_t(t)) && (++si, true);
    case L'.':
      ++pi;
      return !std::iswalnum(wint_t(t)) && (++si, true);
    case L'`':
      ++pi;
      if (pi < m_p.size())
        return same(m_p[pi++], m_s[si++]);
      // An escape that ends the pattern stands for itself.
      return t == L'`' && (++si, true);
    case L'[':
      return set(pi, si);
    default:
      ++pi;
      return same(c, t) && (++si, true);
    }
  }

  bool set(size_t& pi, size_t& si)
  {
    size_t i = pi + 1;
    bool negate = false;
    while (i < m_p.size() && m_p[i] == L'~')
    {
      negate = true;
      ++i;
    }
    const wchar_t t = fold(m_s[si]);
    bool found = false;
    bool first = true;
    while (i < m_p.size() && (first || m_p[i] != L']'))
    {
      const wchar_t x = m_p[i];
      if (i + 2 < m_p.size() && m_p[i + 1] == L'-' && m_p[i + 2] != L']' && !(first && x == L'-'))
      {
        if (fold(x) <= t && t <= fold(m_p[i + 2]))
          found = true;
        i += 3;
      }
      else
      {
        if (fold(x) == t)
          found = true;
        ++i;
      }
      first = false;
    }
    if (i >= m_p.size())
      return false;  // no closing bracket
    pi = i + 1;
    ++si;
    return found != negate;
  }

  const std::wstring& m_p;
  const std::wstring& m_s;
  bool m_ignoreCase;
};

// Runs of stars become one star; a star after the escape stays literal.
std::wstring collapseStars(const OdString& pattern)
{
  std::wstring out;
  const OdChar* p = pattern.c_str();
  const int length = pattern.getLength();
  for (int i = 0; i < length; ++i)
  {
    const OdChar c = p[i];
    if (c == L'*' && !out.empty() && out.back() == L'*' && !(out.size() >= 2 && out[out.size() - 2] == L'`'))
      continue;
    out.push_back(c);
  }
  return out;
}

bool matchAlternative(const std::wstring& alternative, const std::wstring& string, bool ignoreCase)
{
  if (!alternative.empty() && alternative[0] == L'~')
  {
    const std::wstring rest = alternative.substr(1);
    return !Matcher(rest, string, ignoreCase).matchWhole();
  }
  return Matcher(alternative, string, ignoreCase).matchWhole();
}

bool wcMatch(const OdString& string, const OdString& pattern, bool ignoreCase)
{
  const std::wstring collapsed = collapseStars(pattern);
  const std::wstring text(string.c_str(), size_t(string.getLength()));
  size_t start = 0;
  for (size_t i = 0; i <= collapsed.size(); ++i)
  {
    const bool cut = i == collapsed.size() || (collapsed[i] == L',' && (i == 0 || collapsed[i - 1] != L'`'));
    if (!cut)
      continue;
    if (matchAlternative(collapsed.substr(start, i - start), text, ignoreCase))
      return true;
    start = i + 1;
  }
  return false;
}
}  // namespace

bool odWcMatchNoCase(const OdString& string, const OdString& pattern)
{
  return wcMatch(string, pattern, true);
}

bool odWcMatch(const OdString& string, const OdString& pattern)
{
  return wcMatch(string, pattern, false);
}
