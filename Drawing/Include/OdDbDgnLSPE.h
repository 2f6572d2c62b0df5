// OdDbDgnLSPE: the extension through which a DGN line style serves a linetype record.
#ifndef OD_ODDBDGNLSPE_H
#define OD_ODDBDGNLSPE_H

#include "OdSmartPtr.h"
#include "RxObject.h"

class OdDbLinetypeTableRecord;
class OdGiDrawableTraits;

// Attached to the linetype record class by the DGN line-style module; a
// linetype imported from a DGN drawing then draws through it. Only
// setAttributes is asked by the linetype record itself.
class OdDbDgnLSPE : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbDgnLSPE);

  // Whether the record carries a DGN line style.
  virtual bool hasDgnLineStyle(const OdDbLinetypeTableRecord* pRecord) const = 0;
  // Sets the traits for the record's DGN line style and may change the
  // drawable flags; true means the record must not set its own pattern.
  virtual bool setAttributes(const OdDbLinetypeTableRecord* pRecord, OdUInt32& flags,
                             OdGiDrawableTraits* pTraits) const = 0;
  // An object that draws the record's DGN line style.
  virtual bool createDrawable(const OdDbLinetypeTableRecord* pRecord,
                              OdRxObjectPtr& pDrawable) const = 0;
  // The attribute step of an object made by createDrawable.
  virtual bool setTraits(const OdRxObject* pDrawable, OdUInt32& flags,
                         OdGiDrawableTraits* pTraits) const = 0;
};

typedef OdSmartPtr<OdDbDgnLSPE> OdDbDgnLSPEPtr;

#endif  // OD_ODDBDGNLSPE_H
