// OdError_GeNotImplemted: the error of a geometry operation that an entity's
// implementation does not provide (spelled so), and the helpers of the default
// bodies that raise it.
#ifndef OD_GE_ODERROR_GENOTIMPLEMTED_H
#define OD_GE_ODERROR_GENOTIMPLEMTED_H

#include "OdError.h"
#include "Ge/OdGe.h"

class OdGeNotImplementedAtErrorContext;

// Code eNotImplementedYet (3); its context is an OdGeNotImplementedAtErrorContext.
// Caught by callers as an OdError.
class OdError_GeNotImplemted : public OdError
{
public:
  explicit OdError_GeNotImplemted(OdGeNotImplementedAtErrorContext* pContext);
};

// Makes the error: a new counted context holding `message` (a printf-style
// format with one "%ls" for the text of code 3), no previous error.
OdError_GeNotImplemted odgeThrowNotImplemented(const OdString& message);

// The first part of every default body of an operation a geometry class does not
// provide. Reports code 3 through OdGeContext::errorFunc; when the hook throws
// an OdError of code 3 (the default hook does), throws OdError_GeNotImplemted
// whose description reads "Not implemented yet method <methodName> for Ge type
// <kind name>"; an OdError of another code passes on unchanged. Returns only when
// the hook returns: the caller then returns its neutral result (the object
// itself, false, zero or an empty value).
void odgeReportNotImplemented(const char* methodName, OdGeEntityKind kind);

#endif  // OD_GE_ODERROR_GENOTIMPLEMTED_H
