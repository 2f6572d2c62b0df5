// OdFileExceptionContext: error context of a failure about a named file.
#ifndef OD_ODFILEEXCEPTIONCONTEXT_H
#define OD_ODFILEEXCEPTIONCONTEXT_H

#include "OdDefaultErrorContext.h"
#include "OdString.h"

// Its description is "%ls: \"%ls\". %ls" filled with the message text of the
// code, the file name and the reason (an empty reason leaves the text ending in
// ". "). Its code is the one given.
class OdFileExceptionContext : public OdDefaultErrorContext
{
public:
  OdFileExceptionContext(OdResult code, const OdString& fileName, const OdString& reason,
                         OdErrorContext* pPreviousError = nullptr);
  ~OdFileExceptionContext() override;

  OdString description() const override;

  const OdString& fileName() const { return m_fileName; }
  const OdString& reason() const { return m_reason; }

private:
  OdString m_fileName;
  OdString m_reason;
};

#endif  // OD_ODFILEEXCEPTIONCONTEXT_H
