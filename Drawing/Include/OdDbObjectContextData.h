// OdDbObjectContextData: the scale-dependent data of an annotative object for one context.
#ifndef OD_ODDBOBJECTCONTEXTDATA_H
#define OD_ODDBOBJECTCONTEXTDATA_H

#include "OdDbObject.h"
#include "OdDbObjectContext.h"

// The base of the data kinds of annotative entities (text, leaders,
// dimensions, ...): the record version, the default, transient and aux flags
// and the context the data belongs to. Each kind adds its own fields and
// files them after these. Getters need the object open for read
// (eNotOpenForRead), setters open for write (eNotOpenForWrite).
class OdDbObjectContextData : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbObjectContextData);

  OdDbObjectContextData();
  ~OdDbObjectContextData() override;

  // The object part, then the data's own fields (readContextDwgFields).
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  // The object groups, then "AcDbObjectContextData" with 70 (version) and
  // 290 (default flag). A record without the marker reads nothing of it. The
  // version written is 4 for file versions above 27, else the held one when
  // it is 3 or less, else 3; it is stored back.
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;

  // The data's own fields, everything after the object part: version,
  // default flag and, for every filer but the file filer, the transient flag.
  virtual OdResult readContextDwgFields(OdDbDwgFiler* pFiler);
  virtual void writeContextDwgFields(OdDbDwgFiler* pFiler) const;
  // The held context (no reference added), or null.
  virtual OdDbObjectContext* context() const;
  // True when context() is not null and has the context's identifier.
  virtual bool matchesContext(const OdDbObjectContext& context) const;
  // Holds the context (a reference taken); the held one again changes nothing.
  virtual void setContext(const OdDbObjectContext* pContext);
  // Releases the held context.
  virtual void detachContext();

  bool isDefaultContextData() const;
  void setIsDefault(bool bDefault);
  bool transientFlag() const;
  void setTransientFlag(bool bTransient);
  bool auxFlag() const;
  void setAuxFlag(bool bAux);

 protected:
  explicit OdDbObjectContextData(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbObjectContextData> OdDbObjectContextDataPtr;

#endif  // OD_ODDBOBJECTCONTEXTDATA_H
