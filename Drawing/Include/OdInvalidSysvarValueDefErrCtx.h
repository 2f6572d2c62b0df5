// OdInvalidSysvarValueDefErrCtx: the context of a refused variable value that names the variable alone.
#ifndef OD_ODINVALIDSYSVARVALUEDEFERRCTX_H
#define OD_ODINVALIDSYSVARVALUEDEFERRCTX_H

#include "OdInvalidSysvarValueErrCtx.h"

// No limits; the description is "Cannot set <name> to that value.".
class OdInvalidSysvarValueDefErrCtx : public OdInvalidSysvarValueErrCtx
{
 public:
  ODRX_DECLARE_MEMBERS(OdInvalidSysvarValueDefErrCtx);

  explicit OdInvalidSysvarValueDefErrCtx(const OdString& name);

  OdString description() const override;
};

#endif  // OD_ODINVALIDSYSVARVALUEDEFERRCTX_H
