// OdGrDataSaverR14: the proxy graphics writer of the R14 layout, which has no model transforms.
#ifndef OD_ODGRDATASAVERR14_H
#define OD_ODGRDATASAVERR14_H

#include "OdGrDataTransformer.h"

// Folds every pushed model transform into its current matrix, which it
// applies to the geometry; no transform records are written. A pop without a
// matching push keeps the current matrix.
class OdGrDataSaverR14 : public OdGrDataTransformer
{
 public:
  OdGrDataSaverR14();
  explicit OdGrDataSaverR14(const OdGeMatrix3d& xform);
  ~OdGrDataSaverR14() override;

  void pushModelTransform(const OdGeVector3d& normal) override;
  void pushModelTransform(const OdGeMatrix3d& xfm) override;
  void popModelTransform() override;

 private:
  struct Node
  {
    OdGeMatrix3d matrix;
    Node* pNext;
  };
  Node* m_pStack = nullptr;
};

#endif  // OD_ODGRDATASAVERR14_H
