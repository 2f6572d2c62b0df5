// OdSiVisitor: receives the entities a spatial index query reports.
#ifndef OD_SI_ODSIVISITOR_H
#define OD_SI_ODSIVISITOR_H

class OdSiEntity;

class OdSiVisitor
{
public:
  // Called once per reported entity. completelyInside is true when the entity was
  // reported as part of a tree node that lies wholly within the query shape.
  virtual void visit(OdSiEntity* entity, bool completelyInside) = 0;

protected:
  ~OdSiVisitor() = default;
};

#endif  // OD_SI_ODSIVISITOR_H
