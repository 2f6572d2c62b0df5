// Hyperlinks: the hyperlink value and the run-time classes of the hyperlink interfaces.
#include "OdDbEntityHyperlinkPE.h"
#include "OdDbHyperlinkCollection.h"
#include "OdDbHyperlinkImpl.h"
#include "OdError.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbHyperlinkCollection, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbEntityHyperlinkPE, OdRxObject)

OdDbHyperlinkImpl::OdDbHyperlinkImpl(const OdString& name, const OdString& description,
                                     const OdString& subLocation)
    : m_name(name), m_description(description), m_subLocation(subLocation)
{
}

OdString OdDbHyperlinkImpl::name() const
{
  return m_name;
}

void OdDbHyperlinkImpl::setName(const OdString& name)
{
  m_name = name;
}

OdString OdDbHyperlinkImpl::description() const
{
  return m_description;
}

void OdDbHyperlinkImpl::setDescription(const OdString& description)
{
  m_description = description;
}

OdString OdDbHyperlinkImpl::subLocation() const
{
  return m_subLocation;
}

void OdDbHyperlinkImpl::setSubLocation(const OdString& subLocation)
{
  m_subLocation = subLocation;
}

OdString OdDbHyperlinkImpl::getDisplayString() const
{
  if (!m_description.isEmpty()) return m_description;
  if (!m_subLocation.isEmpty()) return m_name + L" - " + m_subLocation;
  return m_name;
}

bool OdDbHyperlinkImpl::containerQuery() const
{
  throw OdError(eNotImplementedYet);
}

int OdDbHyperlinkImpl::levelQuery() const
{
  throw OdError(eNotImplementedYet);
}

OdInt32 OdDbHyperlinkImpl::flags() const
{
  return m_flags;
}

void OdDbHyperlinkImpl::setFlags(OdInt32 flags)
{
  m_flags = flags;
}
