// OdTableVariant: the value of a table cell or table style override, a variant that also holds colours, ids and cell formats.
#ifndef OD_ODTABLEVARIANT_H
#define OD_ODTABLEVARIANT_H

#include "OdCmColor.h"
#include "OdDbObjectId.h"
#include "OdString.h"
#include "OdVariant.h"

// The kinds of OdVariant plus three of its own. The colour and the format data
// are kept in storage of their own that the storage word points to; the id
// lives in the word. Getters of the own kinds throw OdError_InvalidVariantType
// for any other kind, like those of OdVariant.
class OdTableVariant : public OdVariant
{
 public:
  enum TableType
  {
    kCmColor = kNextType,  // 10
    kObjectId,             // 11
    kFormatData            // 12
  };

  // The format of a cell: two 32-bit settings and the format text.
  struct FormatData
  {
    OdInt32 dataType = 0;
    OdInt32 unitType = 0;
    OdString format;
  };

  // The factory of a type code: the table kinds' own, else OdVariant's.
  static const TypeFactory* typeFactory(int type);

  OdTableVariant() = default;
  // The plain OdVariant copy: a source holding a kind OdVariant does not know
  // throws OdError_InvalidVariantType.
  OdTableVariant(const OdVariant& source);
  OdTableVariant(const OdTableVariant& source);
  ~OdTableVariant() override;

  // Copies kind and value. The table kinds are copied only from another table
  // variant; from any other class of variant the plain OdVariant copy applies,
  // which refuses kinds it does not know before changing anything.
  OdTableVariant& operator=(const OdVariant& source);
  OdTableVariant& operator=(const OdTableVariant& source);

  const OdCmColor& getCmColor() const;
  const OdDbObjectId& getCmObjectId() const;
  const FormatData& getCmFormatData() const;

  OdTableVariant& setCmColor(const OdCmColor& value);
  OdTableVariant& setCmObjectId(const OdDbObjectId& value);
  OdTableVariant& setCmFormatData(const FormatData& value);

 protected:
  void changeType(int newType, OdUInt32& type, void* pData) override;
};

#endif  // OD_ODTABLEVARIANT_H
