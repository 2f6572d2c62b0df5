// OdDbCurveImpl: the implementation record behind every curve entity.
#ifndef OD_ODDBCURVEIMPL_H
#define OD_ODDBCURVEIMPL_H

#include "OdDbEntityImpl.h"

// Adds nothing to the entity record yet; curve implementations derive from it.
class OdDbCurveImpl : public OdDbEntityImpl
{
};

#endif  // OD_ODDBCURVEIMPL_H
