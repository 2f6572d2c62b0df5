// OdGeNotImplementedAtErrorContext: the error context of a geometry operation
// that an entity's implementation does not provide.
#ifndef OD_GE_ODGENOTIMPLEMENTEDATERRORCONTEXT_H
#define OD_GE_ODGENOTIMPLEMENTEDATERRORCONTEXT_H

#include "OdErrorContext.h"
#include "OdString.h"

// Created counted, as OdRxObjectImpl<OdGeNotImplementedAtErrorContext>. Its
// code is always eNotImplementedYet (3); its description is the stored message
// used as a printf-style format whose one argument is the text of code 3, so a
// message "%ls method set for Ge type kLineSeg3d" reads "Not implemented yet
// method set for Ge type kLineSeg3d".
class OdGeNotImplementedAtErrorContext : public OdErrorContext
{
public:
  explicit OdGeNotImplementedAtErrorContext(const OdString& message = OdString(),
                                            OdErrorContext* pPreviousError = nullptr);
  ~OdGeNotImplementedAtErrorContext() override;

  OdResult code() const override { return eNotImplementedYet; }
  OdString description() const override;

  const OdString& message() const { return m_message; }

private:
  OdString m_message;
};

#endif  // OD_GE_ODGENOTIMPLEMENTEDATERRORCONTEXT_H
