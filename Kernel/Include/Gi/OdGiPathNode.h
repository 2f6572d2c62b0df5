// OdGiPathNode: one link of the chain of drawables through which an entity is drawn.
#ifndef OD_ODGIPATHNODE_H
#define OD_ODGIPATHNODE_H

#include "Gs/OdGsMarker.h"
#include "OdaCommon.h"

class OdDbStub;
class OdGiDrawable;

// A vectorizer draws nested drawables (block references and what they hold)
// through a chain of nodes, the innermost first; each node names its drawable
// and the node of the drawable that holds it.
class OdGiPathNode
{
 public:
  virtual ~OdGiPathNode() = default;
  // The node of the holding drawable; null at the outermost level.
  virtual const OdGiPathNode* parent() const = 0;
  // The database stub of the drawable; null for a transient drawable.
  virtual OdDbStub* persistentDrawableId() const = 0;
  // The drawable itself when it is transient; null otherwise.
  virtual const OdGiDrawable* transientDrawable() const = 0;
  // The GS marker of the sub-entity the node stands for; 0 for none, which
  // is what a node that does not say answers.
  virtual OdGsMarker selectionMarker() const { return 0; }
};

#endif  // OD_ODGIPATHNODE_H
