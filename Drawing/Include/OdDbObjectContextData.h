// OdDbObjectContextData: the scale-dependent data of an annotative object for one context.
#ifndef OD_ODDBOBJECTCONTEXTDATA_H
#define OD_ODDBOBJECTCONTEXTDATA_H

#include "OdDbObject.h"
#include "OdDbObjectContext.h"

// The base of the data kinds of annotative entities (text, leaders,
// dimensions, ...). It keeps the context and the default flag; each kind
// adds its own fields and files them after these through
// writeContextDwgFields. Until the kinds exist this base is what the context
// data manager works with.
class OdDbObjectContextData : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbObjectContextData);

  OdDbObjectContextData();
  ~OdDbObjectContextData() override;

  // Read access; null when the data belongs to no context.
  OdDbObjectContextPtr context() const;
  void setContext(const OdDbObjectContext* pContext);
  bool isDefaultContextData() const;
  // Write check with undo, then the flag.
  void setIsDefault(bool bDefault);

  // The data's own fields, everything after the object part: here the
  // default flag.
  virtual OdResult readContextDwgFields(OdDbDwgFiler* pFiler);
  virtual void writeContextDwgFields(OdDbDwgFiler* pFiler) const;
  // The object part, then the data's own fields.
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;

 protected:
  explicit OdDbObjectContextData(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbObjectContextData> OdDbObjectContextDataPtr;

#endif  // OD_ODDBOBJECTCONTEXTDATA_H
