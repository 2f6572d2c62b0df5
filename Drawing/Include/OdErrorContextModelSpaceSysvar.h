// OdErrorContextModelSpaceSysvar: the context of a variable that is valid only in model space.
#ifndef OD_ODERRORCONTEXTMODELSPACESYSVAR_H
#define OD_ODERRORCONTEXTMODELSPACESYSVAR_H

#include "OdErrorContext.h"
#include "OdString.h"

// Code eInvalidInput (5); the description is message 821, "%ls only valid in
// Model Space.", with the whole name.
class OdErrorContextModelSpaceSysvar : public OdErrorContext
{
 public:
  ODRX_DECLARE_MEMBERS(OdErrorContextModelSpaceSysvar);

  explicit OdErrorContextModelSpaceSysvar(const OdString& name) : m_name(name) {}

  OdString description() const override;
  OdResult code() const override;

  const OdString& name() const { return m_name; }

 private:
  OdString m_name;
};

#endif  // OD_ODERRORCONTEXTMODELSPACESYSVAR_H
