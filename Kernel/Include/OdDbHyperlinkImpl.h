// OdDbHyperlinkImpl: the hyperlink value that collections create and own.
#ifndef OD_ODDBHYPERLINKIMPL_H
#define OD_ODDBHYPERLINKIMPL_H

#include "OdDbHyperlink.h"

class OdDbHyperlinkImpl : public OdDbHyperlink
{
 public:
  OdDbHyperlinkImpl(const OdString& name = OdString(), const OdString& description = OdString(),
                    const OdString& subLocation = OdString());

  OdString name() const override;
  void setName(const OdString& name) override;
  OdString description() const override;
  void setDescription(const OdString& description) override;
  OdString subLocation() const override;
  void setSubLocation(const OdString& subLocation) override;
  // The description when it is not empty; else the name followed by " - " and
  // the sub-location when that is not empty; else the name.
  OdString getDisplayString() const override;
  // Both throw OdError(eNotImplementedYet).
  bool containerQuery() const override;
  int levelQuery() const override;
  OdInt32 flags() const override;
  void setFlags(OdInt32 flags) override;

 private:
  OdString m_name;
  OdString m_description;
  OdString m_subLocation;
  OdInt32 m_flags = 0;
};

#endif  // OD_ODDBHYPERLINKIMPL_H
