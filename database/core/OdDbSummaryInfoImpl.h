// OdDbSummaryInfoImpl: the stored form of a drawing's summary information.
#ifndef OD_ODDBSUMMARYINFOIMPL_H
#define OD_ODDBSUMMARYINFOIMPL_H

#include "OdArray.h"
#include "OdDbDatabaseSummaryInfo.h"

class OdDbDwgFiler;

class OdDbSummaryInfoImpl : public OdDbDatabaseSummaryInfo
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbSummaryInfoImpl);

  OdString getTitle() const override { return m_title; }
  void setTitle(const OdString& title) override { m_title = title; }
  OdString getSubject() const override { return m_subject; }
  void setSubject(const OdString& subject) override { m_subject = subject; }
  OdString getAuthor() const override { return m_author; }
  void setAuthor(const OdString& author) override { m_author = author; }
  OdString getKeywords() const override { return m_keywords; }
  void setKeywords(const OdString& keywords) override { m_keywords = keywords; }
  OdString getComments() const override { return m_comments; }
  void setComments(const OdString& comments) override { m_comments = comments; }
  OdString getLastSavedBy() const override { return m_lastSavedBy; }
  void setLastSavedBy(const OdString& lastSavedBy) override { m_lastSavedBy = lastSavedBy; }
  OdString getRevisionNumber() const override { return m_revisionNumber; }
  void setRevisionNumber(const OdString& revisionNumber) override { m_revisionNumber = revisionNumber; }
  OdString getHyperlinkBase() const override { return m_hyperlinkBase; }
  void setHyperlinkBase(const OdString& hyperlinkBase) override { m_hyperlinkBase = hyperlinkBase; }

  int numCustomInfo() const override { return int(m_custom.size()); }
  void addCustomSummaryInfo(const OdString& key, const OdString& value) override;
  void deleteCustomSummaryInfo(int index) override;
  bool deleteCustomSummaryInfo(const OdString& key) override;
  void getCustomSummaryInfo(int index, OdString& key, OdString& value) const override;
  void setCustomSummaryInfo(int index, const OdString& key, const OdString& value) override;
  bool getCustomSummaryInfo(const OdString& key, OdString& value) const override;
  void setCustomSummaryInfo(const OdString& key, const OdString& value) override;

  OdDbDatabase* database() const override { return m_pDb; }
  void setDatabase(OdDbDatabase* pDb) override { m_pDb = pDb; }

  // Copies the texts and the custom pairs (not the database) of another
  // summary object; an object of another class changes nothing.
  void copyFrom(const OdRxObject* pOther);

  // The content of the undo record that oddbApplySummaryInfoUndo reads.
  void writeUndoContent(OdDbDwgFiler* pFiler) const;

 private:
  struct CustomPair
  {
    OdString key;
    OdString value;
  };

  OdString m_title;
  OdString m_subject;
  OdString m_author;
  OdString m_keywords;
  OdString m_comments;
  OdString m_lastSavedBy;
  OdString m_revisionNumber;
  OdString m_hyperlinkBase;
  OdArray<CustomPair> m_custom;
  OdDbDatabase* m_pDb = nullptr;
};

typedef OdSmartPtr<OdDbSummaryInfoImpl> OdDbSummaryInfoImplPtr;

// Records the database's stored properties for undo before a put changes them.
void oddbRecordSummaryInfoUndo(OdDbDatabase* pDb);

#endif  // OD_ODDBSUMMARYINFOIMPL_H
