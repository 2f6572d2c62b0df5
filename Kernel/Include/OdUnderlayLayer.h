// OdUnderlayLayer: a layer of an underlay document, by name and on/off state.
#ifndef OD_ODUNDERLAYLAYER_H
#define OD_ODUNDERLAYLAYER_H

#include "OdString.h"

// A plain value that its users hold through a pointer from create or copy and
// give back through destroy.
class OdUnderlayLayer
{
 public:
  enum State
  {
    kOff = 0,
    kOn = 1
  };

  // A new layer: empty name, on.
  static OdUnderlayLayer* create();
  // A new layer with the name and state of another.
  static OdUnderlayLayer* copy(const OdUnderlayLayer& source);
  // Deletes a layer made by create or copy; null is ignored.
  static void destroy(OdUnderlayLayer* pLayer);

  OdString name() const { return m_name; }
  void setName(const OdString& name) { m_name = name; }
  State state() const { return m_state; }
  void setState(State state) { m_state = state; }
  // Takes the state and name of another layer.
  void assign(const OdUnderlayLayer& source);

 private:
  OdUnderlayLayer() = default;

  OdString m_name;
  State m_state = kOn;
};

#endif  // OD_ODUNDERLAYLAYER_H
