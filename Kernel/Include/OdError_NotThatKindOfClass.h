// The error of every failed checked cast between run-time classes.
#ifndef OD_ODERROR_NOTTHATKINDOFCLASS_H
#define OD_ODERROR_NOTTHATKINDOFCLASS_H

#include "OdError.h"

class OdRxClass;

// Code eNotThatKindOfClass (63). Its description is the message text of
// eMsgObjectOfClassCantBeCastTo (811), "Object of class %ls can't be cast to %ls.",
// with the object's class name first. A null class stands as an empty name.
class OdError_NotThatKindOfClass : public OdError
{
public:
  OdError_NotThatKindOfClass(const OdRxClass* pObjectClass, const OdRxClass* pWantedClass);

  // Name of the class of the object that was cast.
  OdString objectClassName() const;

  // Name of the class it was cast to.
  OdString wantedClassName() const;
};

#endif  // OD_ODERROR_NOTTHATKINDOFCLASS_H
