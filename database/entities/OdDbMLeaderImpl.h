// OdDbMLeaderImpl and its records: contexts, leader roots and lines, contents.
#ifndef OD_ODDBMLEADERIMPL_H
#define OD_ODDBMLEADERIMPL_H

#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGePlane.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeScale3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdArray.h"
#include "OdCmColor.h"
#include "OdDbContextDataManager.h"
#include "OdDbEntityImpl.h"
#include "OdDbMLeader.h"
#include "OdDbObjectContextDataImpl.h"
#include "OdString.h"

class OdDbDwgFiler;
class OdDbDxfFiler;

// The common part of a content object: 1 block, 2 MText.
class CMLContent
{
 public:
  // Copies the common fields only.
  virtual CMLContent& operator=(const CMLContent& other);
  virtual ~CMLContent() = default;

  OdInt16 m_contentType;
  OdGePoint3d m_location;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  double m_rotation = 0.0;

 protected:
  explicit CMLContent(OdInt16 contentType) : m_contentType(contentType) {}
  CMLContent(const CMLContent&) = default;
};

class MLContent_Block : public CMLContent
{
 public:
  MLContent_Block() : CMLContent(1) {}
  using CMLContent::operator=;
  // Copies a whole block content.
  virtual void copyFrom(const MLContent_Block& other);

  OdDbObjectId m_blockRecordId;
  OdGeScale3d m_scale = OdGeScale3d(1.0, 1.0, 1.0);
  OdCmColor m_color = OdCmColor(OdCmEntityColor::kByBlock);
  OdGeMatrix3d m_transform;
};

class MLContent_Text : public CMLContent
{
 public:
  MLContent_Text() : CMLContent(2) {}
  using CMLContent::operator=;
  // Copies a whole MText content.
  virtual void copyFrom(const MLContent_Text& other);

  OdString m_contents;
  OdDbObjectId m_textStyleId;
  OdGeVector3d m_direction = OdGeVector3d::kXAxis;
  double m_width = 0.0;
  double m_height = 0.0;
  double m_lineSpacingFactor = 1.0;
  OdInt16 m_lineSpacingStyle = 1;
  OdCmColor m_color = OdCmColor(OdCmEntityColor::kByBlock);
  OdInt16 m_attachment = 1;
  OdInt16 m_flowDirection = 5;
  OdCmColor m_backgroundColor = OdCmColor(OdCmEntityColor::kByLayer);
  double m_backgroundScaleFactor = 0.0;
  OdUInt32 m_backgroundTransparency = 0x01000000;
  bool m_backgroundColorOn = false;
  bool m_backgroundFillOn = false;
  OdInt16 m_columnType = 0;
  bool m_autoHeight = false;
  double m_columnWidth = 0.0;
  double m_columnGutter = 0.0;
  bool m_columnFlowReversed = false;
  OdArray<double> m_columnSizes;
  bool m_wordBreak = false;
  bool m_extraFlag = false;
};

// A break of the segments of one leader line: segment index and point pairs.
struct MLLeaderLineBreak
{
  OdInt32 m_index = 0;
  OdArray<OdGePoint3d> m_startPoints;
  OdArray<OdGePoint3d> m_endPoints;
};

// One leader line: a polyline ending at its root's connection point, with
// per-line values that apply where their override bit is set.
struct MLLeaderLine
{
  enum { kLineType = 0, kLineColor, kLineTypeId, kLineWeight, kArrowSize, kArrowSymbolId };

  void setLineType(OdInt16 type);
  void setLineColor(const OdCmColor& color);
  void setLineTypeId(const OdDbObjectId& id);
  void setLineWeight(OdInt32 weight);
  void setArrowSize(double size);
  void setArrowSymbolId(const OdDbObjectId& id);
  bool isOverridden(int bit) const { return (m_overrideFlags >> bit) & 1; }
  void setOverride(int bit, bool on);

  double m_landingDistance = 0.0;
  OdArray<OdGePoint3d> m_vertices;
  OdArray<MLLeaderLineBreak> m_breaks;
  OdInt32 m_lineIndex = 0;
  OdInt32 m_leaderIndex = 0;
  OdInt16 m_lineType = 1;
  OdCmColor m_lineColor = OdCmColor(OdCmEntityColor::kByBlock);
  OdDbObjectId m_lineTypeId;
  OdInt32 m_lineWeight = -2;
  double m_arrowSize = 0.0;
  OdDbObjectId m_arrowSymbolId;
  OdUInt32 m_overrideFlags = 0;
};

// One attachment place at the content and the leader lines that end there.
struct MLLeaderRoot
{
  bool m_connectionPointSet = false;
  bool m_directionSet = false;
  OdGePoint3d m_connectionPoint;
  OdGeVector3d m_direction;
  OdArray<OdGePoint3d> m_breakStartPoints;
  OdArray<OdGePoint3d> m_breakEndPoints;
  OdInt32 m_leaderIndex = 0;
  double m_landingDistance = 0.0;
  OdArray<MLLeaderLine> m_leaderLines;
  OdInt16 m_attachmentDirection = 0;
};

struct MLArrowheadEntry
{
  OdUInt8 m_arrowIndex = 0;
  OdDbObjectId m_arrowSymbolId;
};

struct MLBlockAttribute
{
  OdDbObjectId m_attDefId;
  OdString m_text;
  OdInt16 m_index = 0;
  double m_width = 0.0;
};

// The scale-dependent data of a multileader: content placement, roots and the
// content object, which the record owns.
class OdDbMLeaderAnnotContextImpl : public OdDbAnnotScaleObjectContextDataImpl
{
 public:
  OdDbMLeaderAnnotContextImpl() = default;
  OdDbMLeaderAnnotContextImpl(const OdDbMLeaderAnnotContextImpl& other);
  OdDbMLeaderAnnotContextImpl& operator=(const OdDbMLeaderAnnotContextImpl& other);
  ~OdDbMLeaderAnnotContextImpl() override;

  // After loading a DWG file of AC1015 or older: moves a block content that
  // the old layout placed on the wrong side of a single straight leader.
  // pObject is the owning object; the base's step is not run.
  OdResult upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                            OdAuditInfo* pAuditInfo = nullptr) override;

  virtual OdResult readDwgData(OdDbDwgFiler* pFiler);
  virtual void writeDwgData(OdDbDwgFiler* pFiler) const;
  // Without braces the section has no opening 300 and closing 301 groups.
  OdResult readDxfData(OdDbDxfFiler* pFiler, bool withoutBraces);
  void writeDxfData(OdDbDxfFiler* pFiler, bool withoutBraces) const;

  void clearContent();
  // Keeps the present content when the kind is the present one; kinds other
  // than 1 and 2 leave no content. Answers the content (null for none).
  CMLContent* createContent(OdInt16 kind);
  // The content when it is of the given kind, else null.
  CMLContent* content(OdInt16 kind) const;
  // Replaces the content with a copy of pSource (none for a null source or
  // another kind).
  void setContentCopy(const CMLContent* pSource);
  // Rebuilds m_plane from the stored origin and axes.
  void updatePlane();

  OdArray<MLLeaderRoot> m_leaderRoots;
  double m_contentScale = 1.0;
  OdGePoint3d m_contentBasePoint;
  double m_textHeight = 0.0;
  double m_arrowSize = 0.0;
  double m_landingGap = 0.0;
  OdInt16 m_textLeftAttachmentType = 0;
  OdInt16 m_textRightAttachmentType = 0;
  OdInt16 m_textAlignmentType = 0;
  OdInt16 m_blockConnectionType = 0;
  bool m_hasMText = false;
  bool m_hasBlock = false;
  OdGePlane m_plane;
  OdGePoint3d m_planeOrigin;
  OdGeVector3d m_planeXAxis;
  OdGeVector3d m_planeYAxis;
  bool m_planeNormalReversed = false;
  OdInt16 m_contentKind = 0;
  OdInt16 m_textTopAttachmentType = 9;
  OdInt16 m_textBottomAttachmentType = 9;
  CMLContent* m_pContent = nullptr;
};

class OdDbMLeaderImpl : public OdDbEntityImpl
{
 public:
  OdDbMLeaderImpl();
  ~OdDbMLeaderImpl() override;

  static OdDbMLeaderImpl* getImpl(const OdDbMLeader* pLeader)
  {
    return static_cast<OdDbMLeaderImpl*>(pLeader->impl());
  }

  bool isAnnotative() const { return m_annotative; }
  // The per-scale contexts of an annotative multileader; empty when new.
  OdDbContextDataManager* contextDataManager() override { return &m_contextDataManager; }

  // The DWG record after the common entity part; answers eMakeMeProxy for
  // a record version it does not know.
  virtual OdResult readDwgData(OdDbDwgFiler* pFiler);
  virtual void writeDwgData(OdDbDwgFiler* pFiler) const;
  // The DXF groups of the "AcDbMLeader" subclass; pContext null means the
  // own context.
  virtual OdResult readDxfData(OdDbDxfFiler* pFiler, OdDbMLeaderAnnotContextImpl* pContext);
  virtual void writeDxfData(OdDbDxfFiler* pFiler, const OdDbMLeaderAnnotContextImpl* pContext) const;

  // After an id-translating read: points each block attribute at the
  // attribute definition its 1-based index names in the content block and
  // drops entries without one.
  void relinkBlockAttributes();

  void setOverride(int bit, bool on);
  bool isOverridden(int bit) const { return bit >= 0 && bit < 32 && ((m_overrideFlags >> bit) & 1); }
  // The own context's content of the given kind, else null.
  CMLContent* content(OdInt16 kind) const { return m_context.content(kind); }

  OdDbMLeaderAnnotContextImpl m_context;
  OdArray<MLBlockAttribute> m_blockAttributes;
  OdArray<MLArrowheadEntry> m_arrowheads;
  OdInt16 m_contentType = 0;
  OdUInt32 m_overrideFlags = 0;
  OdDbObjectId m_mleaderStyleId;
  OdInt16 m_leaderLineType = 1;
  OdCmColor m_leaderLineColor = OdCmColor(OdCmEntityColor::kByBlock);
  OdDbObjectId m_leaderLineTypeId;
  OdInt32 m_leaderLineWeight = -2;
  bool m_enableDogleg = true;
  bool m_enableLanding = true;
  double m_doglegLength = 0.0;
  OdDbObjectId m_arrowSymbolId;
  double m_arrowSize = 4.0;
  OdDbObjectId m_textStyleId;
  OdInt16 m_textAngleType = 0;
  OdInt16 m_textAlignmentType = 0;
  OdCmColor m_textColor = OdCmColor(OdCmEntityColor::kByBlock);
  bool m_enableFrameText = false;
  OdDbObjectId m_blockContentId;
  OdCmColor m_blockColor = OdCmColor(OdCmEntityColor::kByBlock);
  OdGeScale3d m_blockScale = OdGeScale3d(1.0, 1.0, 1.0);
  double m_blockRotationSet = 0.0;
  bool m_textDirectionNegative = false;
  double m_blockRotation = 0.0;
  OdInt16 m_blockConnectionType = 0;
  OdInt16 m_textAlignInEditor = 0;
  bool m_annotative = false;
  OdInt16 m_textAttachmentPoint = 1;
  double m_scale = 1.0;
  OdInt16 m_textAttachmentDirection = 0;
  bool m_extendLeaderToText = false;
  OdInt32 m_pendingLayout = 0;
  OdDbContextDataManager m_contextDataManager;
};

// Walks the contexts of one multileader: the per-scale ones of an annotative
// multileader that has them, else its own context once.
class MLContextIterator
{
 public:
  explicit MLContextIterator(OdDbMLeaderImpl* pLeader);
  bool done() const { return m_index >= m_contexts.size(); }
  void next() { ++m_index; }
  OdDbMLeaderAnnotContextImpl* context() const { return done() ? nullptr : m_contexts[m_index]; }

 private:
  OdArray<OdDbMLeaderAnnotContextImpl*> m_contexts;
  unsigned m_index = 0;
};

// Adds the "ACAD_MLEADERVER" version marker xdata (version 2), or raises a
// marker of version 1 to 2; removeMLeaderVersion drops the marker.
void markMLeaderVersion(OdDbObject* pObject);
void removeMLeaderVersion(OdDbObject* pObject);

#endif  // OD_ODDBMLEADERIMPL_H
