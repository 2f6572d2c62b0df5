// Library identity texts and the two-way table of DWG version names.
#include "OdDbLibraryInfo.h"

#include <cstring>

#include "OdAnsiString.h"
#include "OdString.h"

namespace
{
class LibraryInfo : public OdDbLibraryInfo
{
public:
  LibraryInfo() { m_buildVersion.format(L"%d.%2.2d", 4, 3); }

  OdString productName() const override { return OdString(L"Vantrel\u00AE"); }
  const OdString& buildVersion() const override { return m_buildVersion; }
  OdString companyName() const override { return OdString(L"Brenmoor Consortium"); }
  OdString legalNotice() const override
  {
    return OdString(L"Copyright \u00A9 Brenmoor Consortium. All rights reserved.");
  }
  OdString productNameAndVersion() const override { return OdString(L"Vantrel\u00AE 4.3.2.0"); }

private:
  OdString m_buildVersion;
};

// Number -> the text written for it (null: none).
const char* const kVersionNames[34] = {
  nullptr,  nullptr,  nullptr,  nullptr,  nullptr,  nullptr,  nullptr,  nullptr,  nullptr,
  "AC1002", "AC1003", "AC1004", nullptr,  "AC1006", nullptr,  nullptr,  "AC1009", nullptr,
  nullptr,  "AC1012", "AC1013", "AC1014", "AC1500", "AC1015", "AC1018", "AC1018", "AC701a",
  "AC1021", nullptr,  "AC1024", nullptr,  "AC1027", nullptr,  "AC1032",
};

// Text -> number; several old texts share a number.
const struct
{
  const char* name;
  int version;
} kVersionTexts[] = {
  {"AC1.2", 0},     {"AC1.40", 0},    {"AC1.50", 0},    {"AC2.10", 5},    {"AC2.21", 6},
  {"AC2.22", 7},    {"AC1001", 8},    {"AC1002", 9},    {"AC1003", 10},   {"AC1004", 11},
  {"AC1005", 12},   {"AC1006", 13},   {"AC1007", 14},   {"AC1008", 15},   {"AC1009", 16},
  {"AC1010", 17},   {"AC1011", 18},   {"AC1012", 19},   {"AC1013", 20},   {"AC1014", 21},
  {"AC1500", 22},   {"AC1015", 23},   {"AC1018", 25},   {"AC402b", 25},   {"AC701a", 26},
  {"AC1021", 27},   {"AC1024", 29},   {"AC1027", 31},   {"AC1032", 33},
};
}  // namespace

OdDbLibraryInfo* oddbGetLibraryInfo()
{
  static LibraryInfo info;
  return &info;
}

OdAnsiString oddbGetDwgVersionName(int version)
{
  if (version < 0 || version > 33 || !kVersionNames[version])
    return OdAnsiString();
  return OdAnsiString(kVersionNames[version]);
}

int oddbGetDwgVersionFromName(const char* name)
{
  if (!name)
    return kDwgVersionUnknown;
  for (const auto& entry : kVersionTexts)
  {
    if (std::strcmp(entry.name, name) == 0)
      return entry.version;
  }
  return kDwgVersionUnknown;
}
