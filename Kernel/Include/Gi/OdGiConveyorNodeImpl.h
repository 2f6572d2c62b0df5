// OdGiConveyorNodeImpl: the source and destination plumbing shared by conveyor nodes.
#ifndef OD_ODGICONVEYORNODEIMPL_H
#define OD_ODGICONVEYORNODEIMPL_H

#include "Gi/OdGiConveyorNode.h"
#include "Gi/OdGiEmptyGeometry.h"
#include "OdArray.h"

// T is the concrete node. It may define `OdGiConveyorGeometry& entryGeometry()`,
// the geometry its sources send to; the default is the destination itself, so
// a node that would change nothing takes itself out of the chain and its
// sources talk to its destination directly.
template <class T, class Base = OdGiConveyorNode>
class OdGiConveyorNodeImpl : public Base
{
 public:
  OdGiConveyorNodeImpl() : m_input(*this), m_output(*this) {}
  // Neither the sources nor the destination are detached here: they are the
  // owner's to rewire.
  ~OdGiConveyorNodeImpl() override {}

  OdGiConveyorInput& input() override { return m_input; }
  OdGiConveyorOutput& output() override { return m_output; }

  // Appends the source (twice when added twice) and points it at the entry geometry.
  virtual void addSourceNode(OdGiConveyorOutput& sourceNode)
  {
    OdGiConveyorOutput* pSource = &sourceNode;
    m_sources.push_back(pSource);
    sourceNode.setDestGeometry(self().entryGeometry());
  }
  // Removes the first entry of the source and points it at the empty geometry;
  // a source that was never added is left alone.
  virtual void removeSourceNode(OdGiConveyorOutput& sourceNode)
  {
    typename OdArray<OdGiConveyorOutput*>::size_type index = 0;
    if (!m_sources.find(&sourceNode, index)) return;
    m_sources.removeAt(index);
    sourceNode.setDestGeometry(OdGiEmptyGeometry::kVoid());
  }
  // Stores the destination, then re-points every source, in the order added,
  // at the entry geometry (the new destination for a pass-through node).
  virtual void setDestGeometry(OdGiConveyorGeometry& destGeometry)
  {
    m_pDestGeom = &destGeometry;
    updateSources();
  }
  virtual OdGiConveyorGeometry& destGeometry() const { return *m_pDestGeom; }
  // Stores the destination without touching the sources.
  virtual void setDestGeometryOnly(OdGiConveyorGeometry& destGeometry) { m_pDestGeom = &destGeometry; }
  // A second destination a node may keep for its own use; null until set here.
  virtual void setAuxGeometry(OdGiConveyorGeometry* pGeometry) { m_pAuxGeom = pGeometry; }

  OdGiConveyorGeometry& entryGeometry() { return *m_pDestGeom; }
  OdGiConveyorGeometry* auxGeometry() const { return m_pAuxGeom; }
  const OdArray<OdGiConveyorOutput*>& sources() const { return m_sources; }

 protected:
  // Re-points every source at the entry geometry (after it changed).
  void updateSources()
  {
    OdGiConveyorGeometry& entry = self().entryGeometry();
    for (OdGiConveyorOutput* pSource : m_sources) pSource->setDestGeometry(entry);
  }

 private:
  T& self() { return static_cast<T&>(*this); }

  class InputEnd : public OdGiConveyorInput
  {
   public:
    explicit InputEnd(OdGiConveyorNodeImpl& node) : m_node(node) {}
    void addSourceNode(OdGiConveyorOutput& sourceNode) override { m_node.addSourceNode(sourceNode); }
    void removeSourceNode(OdGiConveyorOutput& sourceNode) override
    {
      m_node.removeSourceNode(sourceNode);
    }

   private:
    OdGiConveyorNodeImpl& m_node;
  };
  class OutputEnd : public OdGiConveyorOutput
  {
   public:
    explicit OutputEnd(OdGiConveyorNodeImpl& node) : m_node(node) {}
    void setDestGeometry(OdGiConveyorGeometry& destGeometry) override
    {
      m_node.setDestGeometry(destGeometry);
    }
    OdGiConveyorGeometry& destGeometry() const override { return m_node.destGeometry(); }

   private:
    OdGiConveyorNodeImpl& m_node;
  };

  InputEnd m_input;
  OutputEnd m_output;
  OdArray<OdGiConveyorOutput*> m_sources;
  OdGiConveyorGeometry* m_pAuxGeom = nullptr;
  OdGiConveyorGeometry* m_pDestGeom = &OdGiEmptyGeometry::kVoid();
};

#endif  // OD_ODGICONVEYORNODEIMPL_H
