// Wildcard patterns of names.
#include "DbWildcardMatch.h"

#include <cwctype>
#include <vector>

#include "OdString.h"

namespace
{
// One element of an alternative: a literal character or a star.
struct PatternItem
{
  bool star;
  wchar_t ch;
};

// Iterative match with one backtracking point per star: linear memory,
// quadratic time at worst, whatever the pattern.
bool matchItems(const OdChar* name, int length, const std::vector<PatternItem>& items)
{
  size_t p = 0;
  int n = 0;
  size_t starAt = size_t(-1);
  int starName = 0;
  while (n < length)
  {
    if (p < items.size() && !items[p].star &&
        std::towupper(wint_t(items[p].ch)) == std::towupper(wint_t(name[n])))
    {
      ++p;
      ++n;
    }
    else if (p < items.size() && items[p].star)
    {
      starAt = p++;
      starName = n;
    }
    else if (starAt != size_t(-1))
    {
      p = starAt + 1;
      n = ++starName;
    }
    else
      return false;
  }
  while (p < items.size() && items[p].star) ++p;
  return p == items.size();
}
}  // namespace

bool oddbMatchWildcard(const OdString& name, const OdString& pattern)
{
  const OdChar* text = pattern.c_str();
  const int length = pattern.getLength();
  std::vector<PatternItem> items;
  for (int i = 0; i <= length; ++i)
  {
    if (i == length || text[i] == L',')
    {
      if (matchItems(name.c_str(), name.getLength(), items)) return true;
      items.clear();
      continue;
    }
    if (text[i] == L'`' && i + 1 < length)
    {
      items.push_back({false, text[++i]});
      continue;
    }
    if (text[i] == L'*')
    {
      if (items.empty() || !items.back().star) items.push_back({true, 0});
      continue;
    }
    items.push_back({false, text[i]});
  }
  return false;
}
