// The static module table installed by the host, and look-up of modules in it.
#include <cwchar>

#include "OdString.h"
#include "StaticModuleEntry.h"

namespace
{
const StaticModuleEntry* g_pStaticModuleTable = nullptr;

const OdChar kModuleExtension[] = L".tx";

// True when `name` equals `rowName`, or `rowName` followed by ".tx".
bool matchesRow(const OdChar* name, std::size_t nameLength, const OdChar* rowName)
{
  const std::size_t rowLength = std::wcslen(rowName);
  if (nameLength == rowLength) return std::wmemcmp(name, rowName, rowLength) == 0;
  const std::size_t extLength = sizeof(kModuleExtension) / sizeof(OdChar) - 1;
  return nameLength == rowLength + extLength && std::wmemcmp(name, rowName, rowLength) == 0 &&
         std::wmemcmp(name + rowLength, kModuleExtension, extLength) == 0;
}
}  // namespace

void odrxSetStaticModuleTable(const StaticModuleEntry* pTable)
{
  g_pStaticModuleTable = pTable;
}

const StaticModuleEntry* odrxGetStaticModuleTable()
{
  return g_pStaticModuleTable;
}

OdRxModule* odrxFindStaticModule(const OdString& moduleName)
{
  const StaticModuleEntry* pRow = g_pStaticModuleTable;
  if (!pRow) return nullptr;
  const OdChar* name = moduleName.c_str();
  const std::size_t nameLength = static_cast<std::size_t>(moduleName.getLength());
  for (; pRow->szAppName; ++pRow)
  {
    if (matchesRow(name, nameLength, pRow->szAppName))
      return pRow->entryPoint ? pRow->entryPoint(moduleName) : nullptr;
  }
  return nullptr;
}
