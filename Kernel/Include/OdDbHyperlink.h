// OdDbHyperlink: one hyperlink of an entity (target, description, place inside the target).
#ifndef OD_ODDBHYPERLINK_H
#define OD_ODDBHYPERLINK_H

#include "OdString.h"

// The interface through which all hyperlink code reads and writes a link. It
// is not a run-time class and not reference counted: collections own their
// hyperlinks.
class OdDbHyperlink
{
 public:
  virtual ~OdDbHyperlink() = default;

  // The link target (a file, a URL).
  virtual OdString name() const = 0;
  virtual void setName(const OdString& name) = 0;
  // Text shown instead of the target.
  virtual OdString description() const = 0;
  virtual void setDescription(const OdString& description) = 0;
  // A place inside the target, such as a named view.
  virtual OdString subLocation() const = 0;
  virtual void setSubLocation(const OdString& subLocation) = 0;
  // The text to show for the link.
  virtual OdString getDisplayString() const = 0;
  // Queries about the container and nesting level of the link.
  virtual bool containerQuery() const = 0;
  virtual int levelQuery() const = 0;
  virtual OdInt32 flags() const = 0;
  virtual void setFlags(OdInt32 flags) = 0;
};

#endif  // OD_ODDBHYPERLINK_H
