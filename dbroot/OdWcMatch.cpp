// The wildcard matcher.
#include "OdWcMatch.h"

#include <cwctype>
#include <string>
#include <vector>

#include "OdString.h"

namespace
{
const wchar_t kWildcards[] = L"*?.#@`[~";

bool isWildcard(wchar_t c)
{
  if (OdUInt32(c) > 128)
    return false;
  for (const wchar_t* w = kWildcards; *w; ++w)
    if (*w == c)
      return true;
  return false;
}

// One alternative of a pattern against one string; positions are indexes into
// both. Every answer for a (pattern position, string position) pair is kept, so
// patterns with many stars cost at most |pattern| x |string| element matches
// instead of trying every split again and again.
class Matcher
{
public:
  Matcher(const std::wstring& pattern, const std::wstring& string, bool ignoreCase)
    : m_p(pattern), m_s(string), m_ignoreCase(ignoreCase)
  {
  }

  bool matchWhole() { return match(0, 0); }

private:
  wchar_t fold(wchar_t c) const
  {
    if (m_ignoreCase && std::iswupper(wint_t(c)))
      return wchar_t(std::towlower(wint_t(c)));
    return c;
  }
  bool same(wchar_t a, wchar_t b) const { return fold(a) == fold(b); }

  size_t firstWildcard(size_t from) const
  {
    for (size_t i = from; i < m_p.size(); ++i)
      if (isWildcard(m_p[i]))
        return i;
    return std::wstring::npos;
  }

  // The pattern from pi against the string from si; both must be used up.
  bool match(size_t pi, size_t si)
  {
    const size_t width = m_s.size() + 1;
    const size_t key = pi * width + si;
    if (m_memo.empty())
    {
      // Beyond this the table would cost more memory than the names are worth;
      // such inputs match without it.
      if ((m_p.size() + 1) * width > kMaxMemo)
        return matchUncached(pi, si);
      m_memo.assign((m_p.size() + 1) * width, kUnknown);
    }
    if (m_memo[key] != kUnknown)
      return m_memo[key] == kTrue;
    const bool result = matchUncached(pi, si);
    m_memo[key] = result ? kTrue : kFalse;
    return result;
  }

  bool matchUncached(size_t pi, size_t si)
  {
    const size_t wild = firstWildcard(pi);
    if (wild == std::wstring::npos)
      return literalEqualsRest(pi, si);
    for (; pi < wild; ++pi, ++si)
    {
      if (si >= m_s.size() || !same(m_p[pi], m_s[si]))
        return false;
    }
    while (pi < m_p.size())
    {
      if (si >= m_s.size())
      {
        for (; pi < m_p.size(); ++pi)
          if (m_p[pi] != L'*')
            return false;
        return true;
      }
      if (!element(pi, si))
        return false;
    }
    return si >= m_s.size();
  }

  // The rest of the pattern, without wildcards, equals the rest of the string.
  bool literalEqualsRest(size_t pi, size_t si) const
  {
    if (m_p.size() - pi != m_s.size() - si)
      return false;
    for (; pi < m_p.size(); ++pi, ++si)
      if (!same(m_p[pi], m_s[si]))
        return false;
    return true;
  }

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
    case L'*':
      return star(pi, si);
    default:
      ++pi;
      return same(c, t) && (++si, true);
    }
  }

  bool star(size_t& pi, size_t& si)
  {
    const size_t rest = pi + 1;
    if (rest >= m_p.size())
    {
      pi = rest;
      si = m_s.size();
      return true;
    }
    if (firstWildcard(rest) == std::wstring::npos)
    {
      const size_t tail = m_p.size() - rest;
      if (m_s.size() - si < tail)
        return false;
      if (!literalEqualsRest(rest, m_s.size() - tail))
        return false;
      pi = m_p.size();
      si = m_s.size();
      return true;
    }
    for (size_t from = si; from <= m_s.size(); ++from)
    {
      if (match(rest, from))
      {
        pi = m_p.size();
        si = m_s.size();
        return true;
      }
    }
    // Nothing matched: the string is used up and the caller's loop fails unless
    // only stars remain.
    pi = rest;
    si = m_s.size();
    return true;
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

  static const size_t kMaxMemo = size_t(1) << 24;

  enum : char
  {
    kUnknown,
    kFalse,
    kTrue
  };

  const std::wstring& m_p;
  const std::wstring& m_s;
  bool m_ignoreCase;
  std::vector<char> m_memo;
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
