// Membership of names in a list of names that only grows or is emptied, by
// hash, so that checking each new name does not compare it with every name
// already listed.
#ifndef CX_NAMEINDEX_H
#define CX_NAMEINDEX_H

#include <cstddef>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "OdString.h"

class NameIndex
{
 public:
  static std::size_t hash(const OdString& name)
  {
    return std::hash<std::wstring_view>()(std::wstring_view(name.c_str()));
  }

  // True when `list` holds a name equal to `name`. The names appended to the
  // list since the last call are entered first; a list that got shorter is
  // entered again from the start.
  bool contains(const std::vector<OdString>& list, const OdString& name)
  {
    if (Indexed > list.size()) clear();
    for (; Indexed < list.size(); ++Indexed) Positions.emplace(hash(list[Indexed]), Indexed);
    const auto range = Positions.equal_range(hash(name));
    for (auto it = range.first; it != range.second; ++it)
      if (list[it->second] == name) return true;
    return false;
  }

  void clear()
  {
    Positions.clear();
    Indexed = 0;
  }

 private:
  std::size_t Indexed = 0;
  std::unordered_multimap<std::size_t, std::size_t> Positions;
};

#endif  // CX_NAMEINDEX_H
