// OdMLSegment: where one element line of a multiline passes a vertex and where it is broken.
#ifndef OD_ODMLSEGMENT_H
#define OD_ODMLSEGMENT_H

#include "Ge/OdGeDoubleArray.h"
#include "OdArray.h"

// One element of one multiline vertex. m_SegParams[0] is the distance from
// the vertex along its miter to the element line; the values after it are
// distances along the vertex direction from that point, alternately the
// start and the end of a visible span (an odd count: the last span runs on
// to the next vertex). m_AreaFillParams are kept, filed and scaled with the
// multiline; nothing else reads them.
struct OdMLSegment
{
  OdGeDoubleArray m_AreaFillParams;
  OdGeDoubleArray m_SegParams;
};

typedef OdArray<OdMLSegment> OdMLSegmentArray;

#endif  // OD_ODMLSEGMENT_H
