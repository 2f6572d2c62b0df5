// The implementation record of a table template: that of a table content.
#ifndef OD_ODDBTABLETEMPLATEIMPL_H
#define OD_ODDBTABLETEMPLATEIMPL_H

#include "OdDbTableContentImpl.h"
#include "OdDbTableTemplate.h"

class OdDbTableTemplateImpl : public OdDbTableContentImpl
{
};

#endif  // OD_ODDBTABLETEMPLATEIMPL_H
