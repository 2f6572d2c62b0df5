// OdDbDatabaseSummaryInfo: the drawing properties a user fills in (title,
// subject, author, keywords, comments, last saved by, revision number,
// hyperlink base) and a list of custom key/value properties.
#ifndef OD_ODDBDATABASESUMMARYINFO_H
#define OD_ODDBDATABASESUMMARYINFO_H

#include "OdSmartPtr.h"
#include "OdString.h"
#include "RxObject.h"

class OdDbDatabase;
class OdDbDwgFiler;

// Callers take a copy (oddbGetSummaryInfo), change it and put it back
// (oddbPutSummaryInfo); the database keeps its own object.
class OdDbDatabaseSummaryInfo : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbDatabaseSummaryInfo);

  virtual OdString getTitle() const = 0;
  virtual void setTitle(const OdString& title) = 0;
  virtual OdString getSubject() const = 0;
  virtual void setSubject(const OdString& subject) = 0;
  virtual OdString getAuthor() const = 0;
  virtual void setAuthor(const OdString& author) = 0;
  virtual OdString getKeywords() const = 0;
  virtual void setKeywords(const OdString& keywords) = 0;
  virtual OdString getComments() const = 0;
  virtual void setComments(const OdString& comments) = 0;
  virtual OdString getLastSavedBy() const = 0;
  virtual void setLastSavedBy(const OdString& lastSavedBy) = 0;
  virtual OdString getRevisionNumber() const = 0;
  virtual void setRevisionNumber(const OdString& revisionNumber) = 0;
  virtual OdString getHyperlinkBase() const = 0;
  virtual void setHyperlinkBase(const OdString& hyperlinkBase) = 0;

  virtual int numCustomInfo() const = 0;
  // Appends a pair; duplicate keys are allowed.
  virtual void addCustomSummaryInfo(const OdString& key, const OdString& value) = 0;
  // OdError_InvalidIndex outside 0..numCustomInfo()-1.
  virtual void deleteCustomSummaryInfo(int index) = 0;
  // Removes the first pair whose key matches exactly; false when none does.
  virtual bool deleteCustomSummaryInfo(const OdString& key) = 0;
  // OdError_InvalidIndex outside 0..numCustomInfo()-1.
  virtual void getCustomSummaryInfo(int index, OdString& key, OdString& value) const = 0;
  // A negative index throws OdError_InvalidIndex; an index at or past the end
  // first grows the list with empty pairs.
  virtual void setCustomSummaryInfo(int index, const OdString& key, const OdString& value) = 0;
  // The value of the first pair whose key matches without regard to case;
  // false (and an empty value) when none does.
  virtual bool getCustomSummaryInfo(const OdString& key, OdString& value) const = 0;
  // Sets the first pair whose key matches exactly, or appends one.
  virtual void setCustomSummaryInfo(const OdString& key, const OdString& value) = 0;

  virtual OdDbDatabase* database() const = 0;
  virtual void setDatabase(OdDbDatabase* pDb) = 0;
};

typedef OdSmartPtr<OdDbDatabaseSummaryInfo> OdDbDatabaseSummaryInfoPtr;

// A new, independent copy of the database's properties. OdError(eNullObjectPointer)
// for a null database.
OdDbDatabaseSummaryInfoPtr oddbGetSummaryInfo(OdDbDatabase* pDb);
// Stores the content of pInfo in its database. OdError(eNullObjectPointer) for a
// null info, OdError(eNoDatabase) for an info without database.
void oddbPutSummaryInfo(const OdDbDatabaseSummaryInfo* pInfo);

// Drawings of the R13-R15 family carry the properties in the xrecord
// "DWGPROPS" of the named-objects dictionary: the marker "DWGPROPS COOKIE"
// (group 1), title 2, subject 3, author 4, comments 6, keywords 7, last saved
// by 8, revision number 9, the first ten custom properties as "key=value" in
// 300-309 ("=" for unused ones), 40 0.0, 41 and 42 the universal creation and
// update times as Julian dates, 1 the hyperlink base, 90 the custom count.
//
// After a load: takes the record's properties into the database's stored
// properties (custom pairs are added) and removes the record from the
// dictionary. A record that is no xrecord, or whose data cannot be decoded,
// is removed without being taken. OdError(eNullObjectPointer) for a null
// database.
void oddbImportDwgProps(OdDbDatabase* pDb);
// Before a save: writes the stored properties into the record, creating it
// when missing; nothing when the database keeps no properties.
// OdError(eNullObjectPointer) for a null database or a database without
// named-objects dictionary, OdError_NotThatKindOfClass when the entry is no
// xrecord.
void oddbWriteDwgProps(OdDbDatabase* pDb);
// Replays the undo record of the stored properties: eight texts (title,
// subject, author, keywords, comments, last saved by, revision number,
// hyperlink base), a 32-bit count and that many key and value texts, then
// puts them into the database. The stored properties change only when the
// whole record could be read.
void oddbApplySummaryInfoUndo(OdDbDatabase* pDb, OdDbDwgFiler* pFiler);

#endif  // OD_ODDBDATABASESUMMARYINFO_H
