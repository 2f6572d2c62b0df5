// OdOleItemHandlerBase: the header fields, stream form and default answers of OLE item handlers.
#ifndef OD_ODOLEITEMHANDLERBASE_H
#define OD_ODOLEITEMHANDLERBASE_H

#include "OdOleItemHandler.h"

// Stream form of an item, integers little-endian:
//   formatWord (4), itemNumber (4), headerValue (4), headerFlag (2),
//   displayOption (4), data size N (4), N data bytes.
// The header words are carried through unchanged. frameSetting is not part of
// the stream. Registered as "OdOleItemHandlerBase" without constructor.
class OdOleItemHandlerBase : public OdOleItemHandler
{
 public:
  ODRX_DECLARE_MEMBERS(OdOleItemHandlerBase);

  OdOleItemHandlerBase() = default;

  bool draw(void* hdc, const OdGsDCRect& rect) const override;  // false
  void load(OdStreamBuf& stream) override;
  void save(OdStreamBuf& stream) const override;
  OdUInt32 itemType() const override;  // 0
  OdUInt32 displayOption() const override;
  OdString firstText() const override;   // empty
  OdString secondText() const override;  // empty
  OdString typeName() const override;    // empty
  void setDisplayOption(OdUInt32 option) override;
  OdUInt32 frameSetting() const override;
  void setFrameSetting(OdUInt32 setting) override;
  bool query1(OdUInt32 request, void* pData, OdUInt32 nSize) const override;  // false
  OdUInt32 query2() const override;                                           // 0
  OdRxObjectPtr query3() const override;                                      // null
  virtual OdUInt32 query4() const;                                            // 0

  OdUInt32 formatWord() const { return m_formatWord; }
  void setFormatWord(OdUInt32 value) { m_formatWord = value; }
  // Number of the item in its drawing.
  OdUInt32 itemNumber() const { return m_itemNumber; }
  void setItemNumber(OdUInt32 value) { m_itemNumber = value; }
  OdUInt32 headerValue() const { return m_headerValue; }
  void setHeaderValue(OdUInt32 value) { m_headerValue = value; }
  // Read as nonzero; stored as 0 or 1.
  bool headerFlag() const { return m_headerFlag != 0; }
  void setHeaderFlag(bool value) { m_headerFlag = value ? 1 : 0; }

 private:
  OdUInt32 m_formatWord = 256;
  OdUInt32 m_itemNumber = 1;
  OdUInt32 m_headerValue = 1;
  OdUInt16 m_headerFlag = 0;
  OdUInt32 m_displayOption = 4;
  OdUInt32 m_frameSetting = 1;
};

#endif  // OD_ODOLEITEMHANDLERBASE_H
