// OdGiTransformed<Base>: a stack of model transforms on top of a drawing context.
#ifndef OD_ODGITRANSFORMED_H
#define OD_ODGITRANSFORMED_H

#include <vector>

#include "Ge/OdGeMatrix3d.h"
#include "Ge/OdGeVector3d.h"

// Base derives from OdGiGeometry. Each pushed level holds the product of the
// matrices pushed so far and, once asked for, its inverse; a level's inverse
// is computed at most once and is dropped with its level. Pushes and pops are
// balanced by the drawables; a pop on an empty stack does nothing.
template <class Base>
class OdGiTransformed : public Base
{
 public:
  // Pushes previous current matrix x xfm (xfm itself on an empty stack).
  void pushModelTransform(const OdGeMatrix3d& xfm) override
  {
    Level level;
    level.modelToWorld = m_levels.empty() ? xfm : m_levels.back().modelToWorld * xfm;
    m_levels.push_back(level);
  }
  // Pushes the plane-to-world matrix of the normal through the virtual
  // matrix form, so that a derived class's push runs.
  void pushModelTransform(const OdGeVector3d& normal) override
  {
    pushModelTransform(OdGeMatrix3d::planeToWorld(normal));
  }
  void popModelTransform() override
  {
    if (!m_levels.empty()) m_levels.pop_back();
  }
  // The top level's matrix; the identity on an empty stack.
  OdGeMatrix3d getModelToWorldTransform() const override
  {
    return m_levels.empty() ? OdGeMatrix3d::kIdentity : m_levels.back().modelToWorld;
  }
  // The top level's inverse (OdGeMatrix3d::inverse, computed on the first
  // request and kept); the identity on an empty stack.
  OdGeMatrix3d getWorldToModelTransform() const override
  {
    if (m_levels.empty()) return OdGeMatrix3d::kIdentity;
    const Level& top = m_levels.back();
    if (!top.inverseValid)
    {
      top.worldToModel = top.modelToWorld.inverse();
      top.inverseValid = true;
    }
    return top.worldToModel;
  }

 protected:
  // Whether a matrix is pushed (without one, model is world).
  bool hasModelTransform() const { return !m_levels.empty(); }

 private:
  struct Level
  {
    OdGeMatrix3d modelToWorld;
    mutable OdGeMatrix3d worldToModel;
    mutable bool inverseValid = false;
  };
  std::vector<Level> m_levels;
};

#endif  // OD_ODGITRANSFORMED_H
