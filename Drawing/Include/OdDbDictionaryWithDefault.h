// OdDbDictionaryWithDefault: a dictionary that also names one default entry.
#ifndef OD_ODDBDICTIONARYWITHDEFAULT_H
#define OD_ODDBDICTIONARYWITHDEFAULT_H

#include "OdDbDictionary.h"

// The plot style names of a drawing live in one, with a place holder under
// "Normal" as its default. The object is always saved at least at its class's
// file version (AC1500).
class OdDbDictionaryWithDefault : public OdDbDictionary
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbDictionaryWithDefault);

  // A new empty dictionary with a null default id.
  OdDbDictionaryWithDefault();
  ~OdDbDictionaryWithDefault() override;

  // The default id; no open check.
  OdDbObjectId defaultId() const;
  // Stores the id as given: no write check, no undo record.
  void setDefaultId(const OdDbObjectId& id);

  // The dictionary's fields, then the default id (written as a hard pointer,
  // read as a soft pointer: both carry the same handle).
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  // DXF: the dictionary's groups, then its own subclass with the default id
  // (340).
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;

 protected:
  explicit OdDbDictionaryWithDefault(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbDictionaryWithDefault> OdDbDictionaryWithDefaultPtr;

#endif  // OD_ODDBDICTIONARYWITHDEFAULT_H
