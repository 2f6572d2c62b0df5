// Group code kinds: three byte tables filled from the ranges below.
#include "OdDxfCode.h"

#include <array>

namespace
{
using namespace OdDxfCode;

struct Range
{
  int first;
  int last;
  Type kind;
};

// Codes not listed are kUnknown.
constexpr Range kRanges[] = {
  {-4, -4, kString},          {-2, -2, kHardPointerId},   {-1, -1, kSoftPointerId},
  {0, 4, kString},            {5, 5, kHandle},            {6, 8, kName},
  {9, 9, kString},            {10, 19, kPoint},           {20, 49, kDouble},
  {50, 59, kAngle},           {60, 79, kInteger16},       {90, 99, kInteger32},
  {100, 102, kString},        {105, 105, kHandle},        {110, 119, kPoint},
  {120, 149, kDouble},        {160, 169, kInteger64},     {170, 179, kInteger16},
  {210, 219, kPoint},         {220, 220, kDouble},        {221, 223, kPoint},
  {230, 230, kDouble},        {231, 233, kPoint},         {270, 279, kInteger16},
  {280, 289, kInteger8},      {290, 299, kBool},          {300, 309, kString},
  {310, 319, kBinaryChunk},   {320, 329, kObjectId},      {330, 339, kSoftPointerId},
  {340, 349, kHardPointerId}, {350, 359, kSoftOwnershipId}, {360, 369, kHardOwnershipId},
  {370, 389, kInteger16},     {390, 399, kObjectId},      {400, 409, kInteger16},
  {410, 419, kString},        {420, 429, kInteger32},     {430, 439, kString},
  {440, 459, kInteger32},     {460, 469, kDouble},        {470, 479, kString},
  {999, 1002, kString},       {1003, 1003, kLayerName},   {1004, 1004, kBinaryChunk},
  {1005, 1005, kHandle},      {1010, 1013, kPoint},       {1020, 1023, kDouble},
  {1030, 1033, kDouble},      {1040, 1042, kDouble},      {1070, 1070, kInteger16},
  {1071, 1071, kInteger32},   {5001, 5001, kDouble},      {5002, 5002, kPoint},
  {5003, 5003, kInteger16},   {5004, 5004, kAngle},       {5005, 5005, kString},
  {5006, 5006, kHardPointerId}, {5008, 5008, kAngle},     {5009, 5009, kPoint},
  {5010, 5010, kInteger32},   {5020, 5020, kString},
};

template <int First, int Last>
constexpr std::array<unsigned char, Last - First + 1> makeTable()
{
  std::array<unsigned char, Last - First + 1> table{};
  for (const Range& range : kRanges)
  {
    for (int code = range.first; code <= range.last; ++code)
    {
      if (code >= First && code <= Last)
        table[code - First] = static_cast<unsigned char>(range.kind);
    }
  }
  return table;
}

constexpr auto kLowCodes = makeTable<-6, 479>();
constexpr auto kExtendedDataCodes = makeTable<999, 1071>();
constexpr auto kResultCodes = makeTable<5000, 5020>();
}  // namespace

OdDxfCodeType oddbDxfCodeType(int code)
{
  if (code >= -6 && code <= 479)
    return Type(kLowCodes[code + 6]);
  if (code >= 999 && code <= 1071)
    return Type(kExtendedDataCodes[code - 999]);
  if (code >= 5000 && code <= 5020)
    return Type(kResultCodes[code - 5000]);
  return kUnknown;
}
