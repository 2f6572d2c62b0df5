// OdFontMapper: the font-name substitutions of a font mapping file.
#ifndef OD_ODFONTMAPPER_H
#define OD_ODFONTMAPPER_H

#include <cwchar>
#include <map>

#include "OdSmartPtr.h"
#include "OdString.h"
#include "RxObject.h"

class OdDbBaseHostAppServices;
class OdStreamBuf;

// Lines "name;substitute"; names are kept in upper case.
class OdFontMapper : public OdRxObject, public std::map<OdString, OdString>
{
 public:
  // Reads the mapping lines up to the end of the stream and marks the mapper
  // loaded. A name already present keeps its first substitute.
  void load(OdStreamBuf* pStream);
  bool isLoaded() const { return m_bLoaded; }
  // The substitute stored under the name (any case); empty when none or not loaded.
  OdString lookup(const OdString& name) const;
  // Follows substitutions to their end, trying ".SHX" for names without an
  // extension, the name without its folder and the base name before the
  // first "."; empty when nothing applies. Chains that come back to a name
  // end there.
  OdString resolve(const OdString& name) const;

 private:
  OdString resolve(const OdString& name, std::map<OdString, int>& visiting) const;
  bool m_bLoaded = false;
};

typedef OdSmartPtr<OdFontMapper> OdFontMapperPtr;

// The substitute of the font name through the process-wide mapper (resolved or
// looked up); the mapper is loaded from the host's mapping file on first need.
// Empty when no mapping file can be read.
OdString odFontMapperSubstitute(const OdString& fontName, OdDbBaseHostAppServices* pServices,
                                bool resolve);
// Creates the process-wide mapper when there is none and loads it.
void odLoadFontMapper(OdStreamBuf* pStream);
bool odFontMapperIsLoaded();
void odReleaseFontMapper();

#endif  // OD_ODFONTMAPPER_H
