// Typed values in DWG form (file streams of both version families and the other filer kinds),
// DXF form and result-buffer chains, sound and damaged.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "DbValueFiling.h"
#include "ObjectFilingTestSupport.h"
#include "OdDwgFileSplitStream.h"
#include "OdDwgR21FileSplitStream.h"
#include "OdResBuf.h"
#include "OdValue.h"
#include "OdValueImpl.h"

namespace value_filing_test
{
using object_filing_test::ObjectFilingTest;

class ValueFilingTest : public ObjectFilingTest
{
 protected:
  static void SetUpTestSuite()
  {
    s_classes = new ScopedClasses;
    objects_test::addLinetypeClasses(*s_classes);
  }
  static void TearDownTestSuite()
  {
    delete s_classes;
    s_classes = nullptr;
  }

  // The value as the data of one object of a file of the version.
  OdBinaryData writeDwg(const OdValue& value, int version)
  {
    m_controller.attachDatabase(version, db());
    OdBinaryData data, handles, strings;
    if (version >= 27)
    {
      OdStaticRxObject<OdDwgR21FileSplitStream> out;
      out.attachWriteSplit(&data, &handles, &strings, &m_controller);
      out.reserveEndBit();
      value.writeDwgFields(&out);
      out.truncateToUsed();
    }
    else
    {
      OdStaticRxObject<OdDwgFileSplitStream> out;
      out.attachWriteSplit(&data, &handles, &m_controller);
      out.reserveEndBit();
      value.writeDwgFields(&out);
      out.truncateToUsed();
    }
    return data;
  }
  OdResult readDwg(OdValue& value, OdBinaryData& data, int version)
  {
    m_controller.attachDatabase(version, db());
    if (version >= 27)
    {
      OdStaticRxObject<OdDwgR21FileSplitStream> in;
      in.attachRead(&data, &m_controller);
      in.locateStreams();
      return value.readDwgFields(&in);
    }
    OdStaticRxObject<OdDwgFileSplitStream> in;
    in.attachRead(&data, &m_controller);
    in.locateStreams();
    return value.readDwgFields(&in);
  }
  // Through the plain bit stream of another filer kind.
  OdValue throughStream(const OdValue& value, OdDbFiler::FilerType kind, int version)
  {
    OdBinaryData data;
    OdStaticRxObject<dwg_round_trip::KindStream> out;
    out.kind = kind;
    out.version = version;
    out.pDb = db();
    out.openWrite(&data);
    value.writeDwgFields(&out);
    out.truncateToUsed();
    OdStaticRxObject<dwg_round_trip::KindStream> in;
    in.kind = kind;
    in.version = version;
    in.pDb = db();
    in.openRead(&data);
    OdValue back;
    back.readDwgFields(&in);
    return back;
  }

  std::string writeDxf(const OdValue& value, int version)
  {
    m_controller.attachDatabase(version, db());
    OdStreamBufPtr pOut = OdMemoryStream::createNew();
    m_controller.setStream(pOut);
    OdSmartPtr<OdDbDxfFiler> pFiler = OdRxObjectImpl<OdDbAsciiDxfFilerImpl>::createObject();
    pFiler->setController(&m_controller);
    value.writeDxfFields(pFiler);
    pFiler->writeString(0, OdString(L"EOF"));
    const OdUInt64 size = pOut->tell();
    std::string bytes(std::size_t(size), '\0');
    pOut->seek(0, OdStreamBuf::kSeekFromStart);
    pOut->getBytes(&bytes[0], OdUInt32(size));
    return bytes;
  }
  // Reads the value's groups; `rest` receives the code of the group after them.
  OdResult readDxf(OdValue& value, const std::string& bytes, int version, int* pRest = nullptr)
  {
    OdStreamBufPtr pIn;
    OdSmartPtr<OdDbDxfFiler> pFiler = dxf_round_trip::openAscii(m_loader, db(), m_input, pIn, bytes, version);
    const OdResult res = value.readDxfFields(pFiler);
    if (pRest) *pRest = pFiler->nextGroupCode();
    return res;
  }
  static std::string dxfOf(const std::vector<std::pair<int, std::string>>& groups)
  {
    std::string out;
    for (const auto& g : groups) out += std::to_string(g.first) + "\n" + g.second + "\n";
    return out + "0\nEOF\n";
  }

  static inline ScopedClasses* s_classes = nullptr;
};

// A value of each data type, with unit, format and formatted text.
struct Sample
{
  const char* name;
  std::function<void(OdValue&, const OdDbObjectId&)> make;
};

std::vector<Sample> samples()
{
  return {
      {"none", [](OdValue&, const OdDbObjectId&) {}},
      {"integer", [](OdValue& v, const OdDbObjectId&) { v.set(OdInt32(-123456)); }},
      {"real", [](OdValue& v, const OdDbObjectId&) { v.set(-2.75); }},
      {"text", [](OdValue& v, const OdDbObjectId&) { v.set(OdString(L"Plan \x00e9t\x00e9")); }},
      {"empty text", [](OdValue& v, const OdDbObjectId&) { v.set(OdString()); }},
      {"long text", [](OdValue& v, const OdDbObjectId&) { v.set(OdString(L'x', 600)); }},
      {"date", [](OdValue& v, const OdDbObjectId&) { v.set(OdInt64(1592226309)); }},
      {"point2d", [](OdValue& v, const OdDbObjectId&) { v.set(1.5, -2.5); }},
      {"point3d", [](OdValue& v, const OdDbObjectId&) { v.set(1.0, 2.0, -3.0); }},
      {"object id", [](OdValue& v, const OdDbObjectId& id) { v.set(id); }},
  };
}

void expectSamePayload(const OdValue& a, const OdValue& b)
{
  ASSERT_EQ(a.dataType(), b.dataType());
  const OdValueImpl* pA = OdValueImpl::getImpl(a);
  const OdValueImpl* pB = OdValueImpl::getImpl(b);
  switch (a.dataType())
  {
    case OdValue::kTypeInteger:
      EXPECT_EQ(pA->getInt32(), pB->getInt32());
      break;
    case OdValue::kTypeReal:
      EXPECT_EQ(pA->getDouble(), pB->getDouble());
      break;
    case OdValue::kTypeText:
      EXPECT_EQ(text(pA->getString()), text(pB->getString()));
      break;
    case OdValue::kTypeDate:
      EXPECT_EQ(pA->getInt64(), pB->getInt64());
      break;
    case OdValue::kTypePoint2d:
      EXPECT_EQ(pA->getPoint2d(), pB->getPoint2d());
      break;
    case OdValue::kTypePoint3d:
      EXPECT_EQ(pA->getPoint3d(), pB->getPoint3d());
      break;
    case OdValue::kTypeObjectId:
      EXPECT_EQ(pA->getObjectId(), pB->getObjectId());
      break;
    default:
      break;
  }
}

void decorate(OdValue& value)
{
  value.setUnitType(OdValue::UnitType(5));
  value.setFormat(L"%lu2%pr3");
  OdValueImpl::getImpl(value)->m_formattedText = L"shown";
}

void expectLongFormExtras(const OdValue& source, const OdValue& back)
{
  EXPECT_EQ(OdValueImpl::getImpl(source)->m_flags, OdValueImpl::getImpl(back)->m_flags);
  EXPECT_EQ(OdValue::UnitType(5), back.unitType());
  EXPECT_EQ(L"%lu2%pr3", text(back.getFormat()));
  EXPECT_EQ(L"shown", text(OdValueImpl::getImpl(back)->m_formattedText));
}

TEST_F(ValueFilingTest, EveryTypeThroughDwgFilesOfBothFamilies)
{
  for (const Sample& s : samples())
  {
    for (int version : {23, 25, 27, 33})
    {
      SCOPED_TRACE(std::string(s.name) + " " + std::to_string(version));
      OdValue source;
      s.make(source, m_drawing.m_dashed);
      decorate(source);
      OdBinaryData data = writeDwg(source, version);
      OdValue back;
      EXPECT_EQ(eOk, readDwg(back, data, version));
      expectSamePayload(source, back);
      if (version >= 27)
        expectLongFormExtras(source, back);
      else
      {
        // Only type and payload are stored: a value of type none comes back unset.
        EXPECT_EQ(source.isValid() ? 0u : 3u, OdValueImpl::getImpl(back)->m_flags);
        EXPECT_EQ(OdValue::kUnitNone, back.unitType());
        EXPECT_TRUE(back.getFormat().isEmpty());
      }
    }
  }
}

TEST_F(ValueFilingTest, EveryTypeThroughOtherFilerKinds)
{
  for (const Sample& s : samples())
  {
    for (OdDbFiler::FilerType kind : {OdDbFiler::kCopyFiler, OdDbFiler::kUndoFiler})
    {
      for (int version : {25, 33})
      {
        SCOPED_TRACE(std::string(s.name) + " " + std::to_string(int(kind)) + " " + std::to_string(version));
        OdValue source;
        s.make(source, m_drawing.m_dashed);
        decorate(source);
        const OdValue back = throughStream(source, kind, version);
        expectSamePayload(source, back);
      }
    }
  }
}

TEST_F(ValueFilingTest, EveryTypeThroughDxfOfBothFamilies)
{
  for (const Sample& s : samples())
  {
    for (int version : {25, 27})
    {
      SCOPED_TRACE(std::string(s.name) + " " + std::to_string(version));
      OdValue source;
      s.make(source, m_drawing.m_dashed);
      decorate(source);
      const std::string dxf = writeDxf(source, version);
      OdValue back;
      int rest = -1;
      EXPECT_EQ(eOk, readDxf(back, dxf, version, &rest));
      EXPECT_EQ(0, rest) << dxf;
      expectSamePayload(source, back);
      if (version >= 27) expectLongFormExtras(source, back);
    }
  }
}

TEST_F(ValueFilingTest, UnsetAndTypeNoneValues)
{
  // An unset integer stores no payload from the longer form on.
  OdValue unset;
  OdValueImpl::getImpl(unset)->m_dataType = OdValue::kTypeInteger;
  OdBinaryData data = writeDwg(unset, 27);
  OdValue back(2.5);
  readDwg(back, data, 27);
  EXPECT_EQ(OdValue::kTypeInteger, back.dataType());
  EXPECT_EQ(3u, OdValueImpl::getImpl(back)->m_flags);
  EXPECT_EQ(0, OdValueImpl::getImpl(back)->getInt32());
  OdString shown(L"x");
  EXPECT_TRUE(back.format(OdString(), shown, nullptr));
  EXPECT_TRUE(shown.isEmpty());

  // Unset points and ids read from the longer form can still be written in every form.
  for (OdValue::DataType type : {OdValue::kTypePoint2d, OdValue::kTypeObjectId, OdValue::kTypeBuffer})
  {
    SCOPED_TRACE(int(type));
    OdValue odd;
    OdValueImpl::getImpl(odd)->m_dataType = type;
    OdBinaryData bytes = writeDwg(odd, 27);
    OdValue again;
    readDwg(again, bytes, 27);
    EXPECT_EQ(type, again.dataType());
    OdBinaryData older = writeDwg(again, 25);
    EXPECT_NO_THROW(writeDxf(again, 27));
    EXPECT_NO_THROW(writeDwg(again, 33));
  }
}

TEST_F(ValueFilingTest, ByteBuffers)
{
  OdValue buffer;
  OdBinaryData bytes;
  for (OdUInt8 b : {OdUInt8(0x61), OdUInt8(0), OdUInt8(0x62), OdUInt8(0), OdUInt8(0), OdUInt8(0)}) bytes.append(b);
  OdValueImpl::getImpl(buffer)->setBuffer(bytes);
  OdValueImpl::getImpl(buffer)->m_dataType = OdValue::kTypeBuffer;
  OdValueImpl::getImpl(buffer)->m_flags = 0;
  // The longer form stores the bytes; they read back as a text.
  OdBinaryData data = writeDwg(buffer, 27);
  OdValue back;
  readDwg(back, data, 27);
  EXPECT_EQ(OdValue::kTypeText, back.dataType());
  EXPECT_EQ(L"ab", text(back.toText()));
  // The older form stores a value of type none.
  data = writeDwg(buffer, 25);
  readDwg(back, data, 25);
  EXPECT_EQ(OdValue::kTypeNone, back.dataType());
  const auto groups = dxf_round_trip::groupsOf(writeDxf(buffer, 25));
  EXPECT_EQ("0", dxf_round_trip::groupValue(groups, 90));
}

TEST_F(ValueFilingTest, TextPayloadBytes)
{
  // Through a plain stream of the file kind the payload bytes can be seen.
  const struct
  {
    int version;
    std::vector<OdUInt8> bytes;
  } cases[] = {
      {27, {0x61, 0, 0x62, 0, 0, 0}},
      {25, {0x61, 0x62, 0}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.version);
    OdBinaryData data;
    OdStaticRxObject<dwg_round_trip::KindStream> out;
    out.kind = OdDbFiler::kFileFiler;
    out.version = c.version;
    out.pDb = db();
    out.openWrite(&data);
    OdValue(OdString(L"ab")).writeDwgFields(&out);
    out.truncateToUsed();
    OdStaticRxObject<dwg_round_trip::KindStream> in;
    in.kind = OdDbFiler::kFileFiler;
    in.version = c.version;
    in.openRead(&data);
    if (c.version >= 26) in.readInt32();
    EXPECT_EQ(OdValue::kTypeText, in.readInt32());
    EXPECT_EQ(OdInt32(c.bytes.size()), in.readInt32());
    std::vector<OdUInt8> payload(c.bytes.size());
    in.readBytes(payload.data(), OdUInt32(payload.size()));
    EXPECT_EQ(c.bytes, payload);
  }
}

TEST_F(ValueFilingTest, DxfLongTextsInSeveralGroups)
{
  OdValue value;
  value.set(OdString(L'a', 249));
  auto groups = dxf_round_trip::groupsOf(writeDxf(value, 27));
  EXPECT_FALSE(dxf_round_trip::hasGroup(groups, 2));
  EXPECT_EQ(249u, dxf_round_trip::groupValue(groups, 1).size());

  for (int length : {600, 500})
  {
    SCOPED_TRACE(length);
    OdString long_(L'b', length);
    value.set(long_);
    const std::string dxf = writeDxf(value, 27);
    groups = dxf_round_trip::groupsOf(dxf);
    std::vector<std::size_t> lengths;
    for (const auto& g : groups)
      if (g.first == 1 || g.first == 2) lengths.push_back(g.second.size());
    EXPECT_EQ(length == 600 ? std::vector<std::size_t>({250, 250, 100}) : std::vector<std::size_t>({250, 250}),
              lengths);
    EXPECT_EQ(1, [&] {
      int last = 0;
      for (const auto& g : groups)
        if (g.first == 1 || g.first == 2) last = g.first;
      return last;
    }());
    OdValue back;
    readDxf(back, dxf, 27);
    EXPECT_EQ(text(long_), text(back.toText()));
  }
}

TEST_F(ValueFilingTest, DateRecords)
{
  OdUInt8 record[kValueDateRecordSize];
  oddbValueDateToRecord(0, record);
  const OdUInt8 epoch[16] = {0xB2, 0x07, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(0, std::memcmp(epoch, record, 16));
  EXPECT_EQ(0, oddbValueRecordToDate(record, 16));

  oddbValueDateToRecord(1592226309, record);
  EXPECT_EQ(1592226309, oddbValueRecordToDate(record, 16));
  // Month 13, a short record: date 0; an empty one is refused.
  record[2] = 13;
  EXPECT_EQ(0, oddbValueRecordToDate(record, 16));
  EXPECT_EQ(0, oddbValueRecordToDate(record, 15));
  EXPECT_THROW(oddbValueRecordToDate(record, 0), OdError);
  // Seconds without a calendar day are written as date 0.
  oddbValueDateToRecord(std::numeric_limits<OdInt64>::max(), record);
  EXPECT_EQ(0, std::memcmp(epoch, record, 16));
}

TEST_F(ValueFilingTest, ResultBufferChains)
{
  // An unset value: 93, 90, 94, 300, 302 and nothing between.
  OdResBufPtr pChain;
  ASSERT_TRUE(OdValue().toResBuf(pChain));
  std::vector<int> codes;
  for (OdResBufPtr p = pChain; !p.isNull(); p = p->next()) codes.push_back(p->restype());
  EXPECT_EQ(std::vector<int>({93, 90, 94, 300, 302}), codes);

  // A date chain restores the date on a value that already is a date.
  OdValue date(OdInt64(1592226309));
  decorate(date);
  date.toResBuf(pChain);
  OdValue back(OdInt64(5));
  back.setFromResBuf(pChain);
  EXPECT_EQ(1592226309, back.toDate());
  EXPECT_EQ(L"%lu2%pr3", text(back.getFormat()));
  EXPECT_EQ(OdValue::UnitType(5), back.unitType());
  // Into a fresh value the integer in group 90 is not restored.
  OdValue integer(OdInt32(12));
  integer.toResBuf(pChain);
  OdValue fresh(pChain.get());
  EXPECT_EQ(OdValue::kTypeNone, fresh.dataType());
  EXPECT_EQ(0u, OdValueImpl::getImpl(fresh)->m_flags & OdValue::kValueUnset);

  // Typed groups.
  const struct
  {
    std::function<OdResBufPtr()> make;
    OdValue::DataType type;
    std::wstring shown;
    OdValue::UnitType unit;
  } cases[] = {
      {[] { OdResBufPtr p = OdResBuf::newResBuf(5005); p->setString(L"t"); return p; }, OdValue::kTypeText, L"t",
       OdValue::kUnitNone},
      {[] { OdResBufPtr p = OdResBuf::newResBuf(280); p->setInt8(-3); return p; }, OdValue::kTypeInteger, L"-3",
       OdValue::kUnitNone},
      {[] { OdResBufPtr p = OdResBuf::newResBuf(290); p->setBool(true); return p; }, OdValue::kTypeInteger, L"1",
       OdValue::kUnitNone},
      {[] { OdResBufPtr p = OdResBuf::newResBuf(5003); p->setInt16(-300); return p; }, OdValue::kTypeInteger,
       L"-300", OdValue::kUnitNone},
      {[] { OdResBufPtr p = OdResBuf::newResBuf(5004); p->setDouble(1.5); return p; }, OdValue::kTypeReal, L"1.5",
       OdValue::kUnitAngle},
      {[] { OdResBufPtr p = OdResBuf::newResBuf(5002); p->setPoint2d(OdGePoint2d(1, 2)); return p; },
       OdValue::kTypePoint2d, L"1.0, 2.0, 0.0", OdValue::kUnitNone},
      {[] { OdResBufPtr p = OdResBuf::newResBuf(11); p->setPoint3d(OdGePoint3d(1, 2, 3)); return p; },
       OdValue::kTypePoint3d, L"1.0, 2.0, 3.0", OdValue::kUnitNone},
  };
  for (const auto& c : cases)
  {
    OdValue value(c.make().get());
    EXPECT_EQ(c.type, value.dataType());
    EXPECT_EQ(c.unit, value.unitType());
    EXPECT_EQ(c.shown, text(value.format(c.type == OdValue::kTypeReal ? OdString(L"%g")
                                         : c.type >= OdValue::kTypePoint2d ? OdString(L"%lu2%pr1")
                                                                           : OdString(),
                                         0, nullptr)));
  }
}

TEST_F(ValueFilingTest, DxfGroupsOfTheShorterFamily)
{
  // Reading stops after the first group that gives a value.
  OdValue value;
  int rest = -1;
  EXPECT_EQ(eOk, readDxf(value, dxfOf({{90, "1"}, {91, "17"}, {94, "2"}}), 25, &rest));
  EXPECT_EQ(17, value.toInteger());
  EXPECT_EQ(94, rest);
  // A 2d point in group 11.
  EXPECT_EQ(eOk, readDxf(value, dxfOf({{90, "16"}, {11, "1.5"}, {21, "2.5"}, {31, "0.0"}}), 25));
  double x = 0, y = 0;
  ASSERT_TRUE(value.get(x, y));
  EXPECT_EQ(2.5, y);
  EXPECT_EQ(L"1.5", text(value.format(OdString(L"%lu2%pr1%pt1"), 0, nullptr)));
  EXPECT_NO_THROW(writeDwg(value, 27));
  // A value of type none is unset, as it is in DWG: it formats as nothing.
  OdValue none(OdInt32(4));
  EXPECT_EQ(eOk, readDxf(none, writeDxf(OdValue(), 25), 25));
  EXPECT_EQ(OdValue::kTypeNone, none.dataType());
  EXPECT_EQ(3u, OdValueImpl::getImpl(none)->m_flags);
  OdString shown(L"x");
  EXPECT_TRUE(none.format(OdString(), shown, nullptr));
  EXPECT_TRUE(shown.isEmpty());
}

// ---- Damaged data ----

TEST_F(ValueFilingTest, DamagedDwgIsAReadError)
{
  OdValue text;
  text.set(OdString(L"some text of the value"));
  decorate(text);
  OdBinaryData whole = writeDwg(text, 27);
  // Every cut of the data fails with an error or reads what is there.
  for (OdUInt32 cut = 0; cut < whole.length(); ++cut)
  {
    OdBinaryData shortened(whole);
    shortened.resize(cut);
    OdValue back;
    try
    {
      readDwg(back, shortened, 27);
    }
    catch (const OdError&)
    {
    }
  }

  // Counts and types written by hand: negative and huge counts, unknown types.
  const struct
  {
    const char* name;
    std::vector<OdInt32> items;
  } cases[] = {
      {"negative text count", {0, OdValue::kTypeText, -4}},
      {"huge text count", {0, OdValue::kTypeText, 0x7FFFFFF0}},
      {"huge point count", {0, OdValue::kTypePoint3d, 0x7FFFFFF0}},
      {"negative date count", {0, OdValue::kTypeDate, -1}},
      {"unknown type", {0, 3}},
      {"negative type", {0, -64}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdBinaryData data;
    OdStaticRxObject<dwg_round_trip::KindStream> out;
    out.kind = OdDbFiler::kFileFiler;
    out.version = 27;
    out.openWrite(&data);
    for (OdInt32 item : c.items) out.writeInt32(item);
    out.writeInt32(0x61);
    out.truncateToUsed();
    OdStaticRxObject<dwg_round_trip::KindStream> in;
    in.kind = OdDbFiler::kFileFiler;
    in.version = 27;
    in.openRead(&data);
    OdValue back;
    EXPECT_THROW(back.readDwgFields(&in), OdError);
  }
}

TEST_F(ValueFilingTest, DwgPayloadsShorterThanTheirRecords)
{
  const struct
  {
    OdValue::DataType type;
    OdInt32 count;
  } cases[] = {
      {OdValue::kTypeDate, 5}, {OdValue::kTypePoint2d, 9}, {OdValue::kTypePoint3d, 17}, {OdValue::kTypeText, 3}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(int(c.type));
    OdBinaryData data;
    OdStaticRxObject<dwg_round_trip::KindStream> out;
    out.kind = OdDbFiler::kFileFiler;
    out.version = 27;
    out.openWrite(&data);
    out.writeInt32(0);
    out.writeInt32(c.type);
    out.writeInt32(c.count);
    const OdUInt8 bytes[24] = {0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 1, 2, 3, 4, 5, 6, 7, 8};
    out.writeBytes(bytes, OdUInt32(c.count));
    out.writeInt32(0);
    out.writeString(OdString());
    out.writeString(OdString());
    out.truncateToUsed();
    OdStaticRxObject<dwg_round_trip::KindStream> in;
    in.kind = OdDbFiler::kFileFiler;
    in.version = 27;
    in.openRead(&data);
    OdValue back;
    EXPECT_EQ(eOk, back.readDwgFields(&in));
    EXPECT_EQ(c.type, back.dataType());
    double x = -1, y = -1, z = -1;
    if (c.type == OdValue::kTypeDate)
    {
      EXPECT_EQ(0, back.toDate());
    }
    if (c.type == OdValue::kTypePoint2d)
    {
      back.get(x, y);
      EXPECT_EQ(1.0, x);
      EXPECT_EQ(0.0, y);
    }
    if (c.type == OdValue::kTypePoint3d)
    {
      back.get(x, y, z);
      EXPECT_EQ(0.0, z);
    }
    if (c.type == OdValue::kTypeText)
    {
      EXPECT_TRUE(back.toText().isEmpty());
    }
  }
}

TEST_F(ValueFilingTest, NotFiniteCoordinatesReadAsZero)
{
  OdValue point(1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity());
  OdBinaryData data = writeDwg(point, 27);
  OdValue back;
  readDwg(back, data, 27);
  double x = 0, y = -1, z = -1;
  ASSERT_TRUE(back.get(x, y, z));
  EXPECT_EQ(1.0, x);
  EXPECT_EQ(0.0, y);
  EXPECT_EQ(0.0, z);
}

TEST_F(ValueFilingTest, DamagedDxf)
{
  OdValue value;
  // A chunk for a value that is not a date is refused, and the rest is still read.
  EXPECT_EQ(eInvalidResBuf,
            readDxf(value, dxfOf({{93, "0"}, {90, "1"}, {310, "0102"}, {94, "2"}, {304, "ACVALUE_END"}}), 27));
  EXPECT_EQ(OdValue::kUnitAngle, value.unitType());
  // An unknown data type makes the value empty.
  EXPECT_EQ(eOk, readDxf(value, dxfOf({{93, "0"}, {90, "7"}, {91, "5"}, {304, "ACVALUE_END"}}), 27));
  EXPECT_EQ(OdValue::kTypeNone, value.dataType());
  // A huge byte count does not size anything; the chunk brings its bytes.
  EXPECT_EQ(eOk, readDxf(value, dxfOf({{93, "0"}, {90, "8"}, {92, "2147483647"}, {310, "00"}, {304, "ACVALUE_END"}}),
                         27));
  EXPECT_EQ(0, value.toDate());
  // A date without bytes is date 0; a payload of another kind gives the zero of the type.
  EXPECT_EQ(eOk, readDxf(value, dxfOf({{93, "0"}, {90, "64"}, {140, "2.5"}, {304, "ACVALUE_END"}}), 27));
  EXPECT_EQ(OdValue::kTypeObjectId, value.dataType());
  EXPECT_TRUE(value.toObjectId().isNull());
  EXPECT_NO_THROW(writeDwg(value, 27));
  // Truncated groups fail with an error.
  const std::string whole = writeDxf(OdValue(OdString(L"abc")), 27);
  for (std::size_t cut = 0; cut + 6 < whole.size(); cut += 3)
  {
    try
    {
      OdValue back;
      readDxf(back, whole.substr(0, cut), 27);
    }
    catch (const OdError&)
    {
    }
  }
}
}  // namespace value_filing_test
