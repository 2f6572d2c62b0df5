// OdInvalidSysvarValueErrCtx: the context of a refused variable value, with the limits that apply.
#ifndef OD_ODINVALIDSYSVARVALUEERRCTX_H
#define OD_ODINVALIDSYSVARVALUEERRCTX_H

#include "OdErrorContext.h"
#include "OdResBuf.h"
#include "OdString.h"

// Code eInvalidInput (5). Carries the variable's name and either two limits,
// both 32-bit integer buffers (5010) or both real buffers (5001), or none.
// The description with integer limits is "Requires an integer between %d and
// %d." ("Requires %d or %d only." when the upper limit is the lower plus
// one), with real limits "Requires a real between %g and %g.", and "Invalid
// input" without a lower limit or with limits of another kind.
class OdInvalidSysvarValueErrCtx : public OdErrorContext
{
 public:
  ODRX_DECLARE_MEMBERS(OdInvalidSysvarValueErrCtx);

  OdInvalidSysvarValueErrCtx(const OdString& name, OdResBufPtr pLower, OdResBufPtr pUpper);
  // Releases the upper limit, the lower limit, the name, then the base's link.
  ~OdInvalidSysvarValueErrCtx() override;

  OdString description() const override;
  OdResult code() const override;

  const OdString& name() const { return m_name; }
  // The limits, null when the error carries none.
  const OdResBufPtr& lowerLimit() const { return m_pLower; }
  const OdResBufPtr& upperLimit() const { return m_pUpper; }

 private:
  OdString m_name;
  OdResBufPtr m_pLower;
  OdResBufPtr m_pUpper;
};

#endif  // OD_ODINVALIDSYSVARVALUEERRCTX_H
