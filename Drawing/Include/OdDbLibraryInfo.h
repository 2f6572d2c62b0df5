// The drawing library's identity texts and the DWG version names.
#ifndef OD_ODDBLIBRARYINFO_H
#define OD_ODDBLIBRARYINFO_H

#include "OdaCommon.h"

class OdString;
class OdAnsiString;

// What the host services answer as product, company and version.
class OdDbLibraryInfo
{
public:
  virtual ~OdDbLibraryInfo() = default;
  virtual OdString productName() const = 0;
  // "4.03", formatted once.
  virtual const OdString& buildVersion() const = 0;
  virtual OdString companyName() const = 0;
  virtual OdString legalNotice() const = 0;
  virtual OdString productNameAndVersion() const = 0;
};

// The library information, made on first use; never null.
OdDbLibraryInfo* oddbGetLibraryInfo();

// The number that stands for a version without a name.
const int kDwgVersionUnknown = 32766;

// The text stored in DWG and DXF files for a version number ("AC1015" for 23);
// empty for numbers that have none.
OdAnsiString oddbGetDwgVersionName(int version);

// The version number of a stored text, compared exactly; kDwgVersionUnknown when
// the text is none of the known ones.
int oddbGetDwgVersionFromName(const char* name);

#endif  // OD_ODDBLIBRARYINFO_H
