// Field and table cell variants: switching between their own kinds and OdVariant's, copying, and assignment across variant classes.
#include <gtest/gtest.h>

#include "OdCmColor.h"
#include "OdError.h"
#include "OdFieldVariant.h"
#include "OdTableVariant.h"

namespace
{
// Ids here are made up: compare their stub addresses, never what they point at.
OdDbStub* stubOf(const OdDbObjectId& id)
{
  return id;
}

const OdDbObjectId kId(reinterpret_cast<OdDbStub*>(0x10));

template <class F>
OdResult codeOf(F&& f)
{
  try
  {
    f();
  }
  catch (const OdError& error)
  {
    return error.code();
  }
  return eOk;
}

OdCmColor rgb(OdUInt8 red, OdUInt8 green, OdUInt8 blue)
{
  OdCmColor color;
  color.setRGB(red, green, blue);
  return color;
}

OdTableVariant::FormatData formatData(OdInt32 first, OdInt32 second, const wchar_t* text)
{
  OdTableVariant::FormatData data;
  data.dataType = first;
  data.unitType = second;
  data.format = text;
  return data;
}

TEST(OdTableVariantTest, OwnKindsReplaceEachOtherAndOdVariantKinds)
{
  OdTableVariant variant;
  EXPECT_EQ(OdVariant::kVoid, variant.varType());
  variant.setString(L"a string that the colour replaces");
  variant.setCmColor(rgb(1, 2, 3));
  EXPECT_EQ(OdTableVariant::kCmColor, variant.varType());
  EXPECT_EQ(3, variant.getCmColor().blue());
  EXPECT_EQ(eInvalidVariantType, codeOf([&] { variant.getCmObjectId(); }));
  EXPECT_EQ(eInvalidVariantType, codeOf([&] { variant.getCmFormatData(); }));
  EXPECT_EQ(eInvalidVariantType, codeOf([&] { variant.getString(); }));

  variant.setCmFormatData(formatData(4, 5, L"%lu2%pr3"));
  EXPECT_EQ(OdTableVariant::kFormatData, variant.varType());
  EXPECT_EQ(4, variant.getCmFormatData().dataType);
  EXPECT_EQ(5, variant.getCmFormatData().unitType);
  EXPECT_EQ(OdString(L"%lu2%pr3"), variant.getCmFormatData().format);

  // A plain integer releases the format's text (the sanitizer sees a leak).
  variant = OdVariant(OdInt32(7));
  EXPECT_EQ(OdVariant::kInt32, variant.varType());
  EXPECT_EQ(7, variant.getInt32());

  variant.setCmObjectId(kId);
  EXPECT_EQ(stubOf(kId), stubOf(variant.getCmObjectId()));
  EXPECT_EQ(eInvalidVariantType, codeOf([&] { variant.getCmColor(); }));

  // A value of the variant itself survives being set again.
  variant.setCmColor(rgb(9, 8, 7));
  variant.setCmColor(variant.getCmColor());
  EXPECT_EQ(9, variant.getCmColor().red());
  variant.setCmFormatData(formatData(1, 2, L"x"));
  variant.setCmFormatData(variant.getCmFormatData());
  EXPECT_EQ(OdString(L"x"), variant.getCmFormatData().format);
}

TEST(OdTableVariantTest, CopiesKeepEveryKindAndStayIndependent)
{
  OdTableVariant color;
  color.setCmColor(rgb(10, 20, 30));
  OdTableVariant format;
  format.setCmFormatData(formatData(1, 2, L"text"));
  OdTableVariant id;
  id.setCmObjectId(kId);
  OdTableVariant text;
  text.setString(L"plain");

  for (const OdTableVariant* pSource : {&color, &format, &id, &text})
  {
    OdTableVariant copy(*pSource);
    OdTableVariant assigned;
    assigned.setCmColor(rgb(0, 0, 0));
    assigned = *pSource;
    OdTableVariant throughBase;
    throughBase = static_cast<const OdVariant&>(*pSource);
    for (const OdTableVariant* pCopy : {&copy, &assigned, &throughBase})
      EXPECT_EQ(pSource->varType(), pCopy->varType());
  }
  OdTableVariant copy(color);
  copy.setCmColor(rgb(1, 1, 1));
  EXPECT_EQ(10, color.getCmColor().red());
  OdTableVariant formatCopy(format);
  EXPECT_EQ(OdString(L"text"), formatCopy.getCmFormatData().format);
  const OdTableVariant& same = formatCopy;
  formatCopy = same;
  EXPECT_EQ(OdString(L"text"), formatCopy.getCmFormatData().format);

  // The OdVariant constructor knows none of the table kinds.
  EXPECT_EQ(eInvalidVariantType, codeOf([&] { OdTableVariant fromBase(static_cast<const OdVariant&>(color)); }));
  OdTableVariant fromPlain(static_cast<const OdVariant&>(text));
  EXPECT_EQ(OdString(L"plain"), fromPlain.getString());
}

// Codes 10 to 13 mean different kinds in the two classes: a value crosses
// only when OdVariant knows its kind, and a refused one changes nothing.
TEST(VariantClassesTest, OwnKindsNeverCrossBetweenClasses)
{
  OdFieldVariant field;
  field.setObjectId(kId);
  OdTableVariant table;
  table.setCmColor(rgb(10, 20, 30));

  EXPECT_EQ(eInvalidVariantType, codeOf([&] { table = static_cast<const OdVariant&>(field); }));
  EXPECT_EQ(OdTableVariant::kCmColor, table.varType());
  EXPECT_EQ(20, table.getCmColor().green());

  EXPECT_EQ(eInvalidVariantType, codeOf([&] { field = static_cast<const OdVariant&>(table); }));
  EXPECT_EQ(OdFieldVariant::kObjectId, field.varType());
  EXPECT_EQ(stubOf(kId), stubOf(field.getObjectId()));

  OdFieldVariant point;
  point.setPoint3d(OdGePoint3d(1, 2, 3));
  table.setCmFormatData(formatData(1, 2, L"kept"));
  EXPECT_EQ(eInvalidVariantType, codeOf([&] { table = static_cast<const OdVariant&>(point); }));
  EXPECT_EQ(OdString(L"kept"), table.getCmFormatData().format);

  // OdVariant's own kinds cross freely and end the target's own kind.
  OdFieldVariant number;
  number.setDouble(2.5);
  table = static_cast<const OdVariant&>(number);
  EXPECT_EQ(2.5, table.getDouble());
  table.setCmColor(rgb(1, 2, 3));
  EXPECT_EQ(eInvalidVariantType, codeOf([&] { field = static_cast<const OdVariant&>(table); }));
  EXPECT_EQ(OdFieldVariant::kObjectId, field.varType());
  OdTableVariant word;
  word.setString(L"w");
  field = static_cast<const OdVariant&>(word);
  EXPECT_EQ(OdString(L"w"), field.getString());
}

TEST(OdFieldVariantTest, AssignmentThroughTheBaseFollowsTheSourcesClass)
{
  OdFieldVariant id;
  id.setObjectId(kId);
  // An integer replaces the id.
  id = OdVariant(OdInt32(5));
  EXPECT_EQ(OdVariant::kInt32, id.varType());
  EXPECT_EQ(5, id.getInt32());

  // From another field variant seen as a plain variant: the typed path.
  OdFieldVariant point;
  point.setPoint2d(OdGePoint2d(1, 2));
  OdFieldVariant target;
  target.setBuffer(OdBinaryData());
  target = static_cast<const OdVariant&>(point);
  EXPECT_EQ(OdFieldVariant::kPoint2d, target.varType());
  EXPECT_EQ(OdGePoint2d(1, 2), target.getPoint2d());
  target.setPoint3d(OdGePoint3d(4, 5, 6));
  EXPECT_EQ(eInvalidVariantType, codeOf([&] { target.getPoint2d(); }));

  // The OdVariant constructor does not know the field kinds; the copy does.
  EXPECT_EQ(eInvalidVariantType, codeOf([&] { OdFieldVariant fromBase(static_cast<const OdVariant&>(point)); }));
  OdFieldVariant copy(point);
  EXPECT_EQ(OdGePoint2d(1, 2), copy.getPoint2d());
  OdFieldVariant fromPlain(OdVariant(true));
  EXPECT_TRUE(fromPlain.getBool());
}
}  // namespace
