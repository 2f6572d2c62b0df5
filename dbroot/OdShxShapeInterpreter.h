// OdShxShapeInterpreter: runs one SHX shape definition and collects its geometry.
#ifndef OD_ODSHXSHAPEINTERPRETER_H
#define OD_ODSHXSHAPEINTERPRETER_H

#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "OdArray.h"
#include "OdResult.h"
#include "OdTextCharProps.h"

class OdShxFont;
class OdShxGlyph;

// Made on the stack for one request over a font's byte array (read in place).
// It produces the contours, arcs and circles of the program (into the output
// glyph when storing geometry), an extents box, whether anything visible was
// drawn, and the pen position where the program ends.
//
// Hostile fonts are bounded: every byte read past the end of the data throws
// OdError_InvalidIndex; the bytes one request may read in all (subshapes and
// companion fonts included) are limited, and so is the location stack, so a
// small file cannot make a character cost unbounded time or memory.
class OdShxShapeInterpreter
{
 public:
  // Bytes one request may read, subshapes included; a program that needs more
  // fails with eKeyNotFound, keeping what it drew.
  static constexpr OdUInt32 kMaxBytesPerRequest = 1u << 18;
  // Points the location stack keeps; further pushes are ignored.
  static constexpr unsigned kMaxLocationDepth = 64;

  OdShxShapeInterpreter(const OdArray<OdUInt8>& data, bool includePenUpMoves);

  // Runs the definition of `code`: eOk, or eKeyNotFound when the code is not in
  // the index, when the nesting of subshapes passes three levels, when a
  // subshape fails or when the byte budget runs out. The end point receives the
  // current point unless the code itself is missing or the nesting limit is
  // hit. skipVertical makes code 14 skip its command whatever the direction.
  OdResult drawShape(OdShxFont& font, OdUInt16 code, OdGePoint2d& endPoint, bool skipVertical);

  // ---- State set before and read after drawShape ----
  double m_xScale = 1.0;
  double m_yScale = 1.0;
  OdGePoint2d m_current;
  bool m_extentsOn = true;
  bool m_geometryOn = true;
  bool m_hasGeometry = false;
  // Extents box: a minimum above the maximum means empty (the first point
  // added replaces it).
  OdGePoint2d m_extMin;
  OdGePoint2d m_extMax;
  OdTextCharProps m_props;
  OdUInt32 m_fontFlags = 0;
  OdShxGlyph* m_pOutput = nullptr;
  bool m_storeGeometry = false;

  // Sets the extents to the empty box.
  void setEmptyExtents();

 private:
  OdUInt8 readByte();
  OdInt8 readSByte() { return static_cast<OdInt8>(readByte()); }
  OdUInt16 readWordHighFirst();
  bool budgetExhausted() const { return *m_pBytesRead > kMaxBytesPerRequest; }

  OdResult execute(OdShxFont& font, OdUInt8 command, int& dotCounter, bool skipVertical);
  void skipCommand();
  OdResult subshape(OdShxFont& font);
  OdResult runSubshape(OdShxFont& font, OdUInt16 code, bool skipVertical);
  OdResult runInCompanion(OdShxFont& font, OdUInt16 code, bool skipVertical);

  void addToExtents(const OdGePoint2d& point);
  void startSegment(const OdGePoint2d& point);
  void lineTo(const OdGePoint2d& point);
  void flush();
  void arc(const OdGePoint2d& center, double a0, double a1, double radius);
  void octantArc(unsigned startOffset, unsigned endOffset, double radius, OdInt8 octants);
  // False when the displacement is (0, 0) (end of a code 13 list).
  bool bulgeArc();

  bool drawsNow() const { return m_penDown || m_includePenUp; }

  const OdUInt8* m_pData;
  OdUInt32 m_size;
  OdUInt32 m_pos = 0;
  bool m_penDown = true;
  bool m_includePenUp;
  OdArray<OdGePoint2d> m_locations;
  OdArray<OdGePoint3d> m_pending;
  OdUInt32 m_depth = 0;
  // Shared with the interpreters of companion fonts this request starts.
  OdUInt32 m_ownBytesRead = 0;
  OdUInt32* m_pBytesRead;
};

#endif  // OD_ODSHXSHAPEINTERPRETER_H
