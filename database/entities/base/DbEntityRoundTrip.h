// Round-trip records of the common entity properties that older file versions cannot hold.
#ifndef OD_DBENTITYROUNDTRIP_H
#define OD_DBENTITYROUNDTRIP_H

#include "OdResBuf.h"
#include "OdString.h"

// The first item of the chain (from its head) of group code 1000 whose text
// is exactly the marker; null when there is none. pPrevious receives the item
// before it (null when the marker is the head), so that the record can be
// unlinked.
OdResBuf* oddbFindResBufMarker(OdResBuf* pHead, const OdString& marker,
                               OdResBuf** pPrevious = nullptr);

// The markers of the entity round-trip records in the "ACAD" extended data.
namespace OdDbEntityRoundTrip
{
extern const wchar_t kLineWeight[];   // "RTLwPs"
extern const wchar_t kTrueColor[];    // "RTTcAl"
extern const wchar_t kMaterial[];     // "RTMaterial"
extern const wchar_t kShadowFlags[];  // "RTShadowFlags"
extern const wchar_t kVisualStyle[];  // "RTVisualStyle"
extern const wchar_t kFaceStyle[];    // "RTFaceStyle"
extern const wchar_t kEdgeStyle[];    // "RTEdgeStyle"
extern const wchar_t kHatchBounds[];  // "ASC_BOUNDS"
}  // namespace OdDbEntityRoundTrip

#endif  // OD_DBENTITYROUNDTRIP_H
