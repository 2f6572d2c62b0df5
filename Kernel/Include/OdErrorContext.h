// OdErrorContext: the counted object behind an OdError, holding its code and text.
#ifndef OD_ODERRORCONTEXT_H
#define OD_ODERRORCONTEXT_H

#include "OdResult.h"
#include "RxObject.h"

class OdString;

// Base of the error contexts. A context may point at the context of an earlier
// error (the one being handled when this one arose); the chain ends at null.
// Concrete contexts are created counted (OdRxObjectImpl) and live as long as an
// OdError or a later context refers to them. Contexts are not changed after
// construction except by setPreviousError, which is not locked.
class OdErrorContext : public OdRxObject
{
public:
  // Stores the previous context, adding a reference to it.
  explicit OdErrorContext(OdErrorContext* pPreviousError = nullptr);
  OdErrorContext(const OdErrorContext&) = delete;
  OdErrorContext& operator=(const OdErrorContext&) = delete;
  // Releases the previous context.
  ~OdErrorContext() override;

  // The readable text of this error alone.
  virtual OdString description() const = 0;
  // The result code of this error.
  virtual OdResult code() const = 0;

  // The previous context, or null; no reference is added.
  OdErrorContext* getPreviousError() const { return m_pPreviousError; }

  // Releases the old previous context and holds the new one (with a reference).
  // A context that would make the chain run back into this context is refused
  // (nothing changes), so a chain always ends.
  void setPreviousError(OdErrorContext* pPreviousError);

  // The description of pContext followed, for each earlier context of its
  // chain in order, by "\n Previous error: " and that context's description.
  // Empty for a null context.
  static OdString completeDescription(const OdErrorContext* pContext);

private:
  OdErrorContext* m_pPreviousError;
};

#endif  // OD_ODERRORCONTEXT_H
