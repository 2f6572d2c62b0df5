// OdGeSwLnEventCatcher: the receiver of the sweep engine's events.
#ifndef OD_GE_ODGESWLNEVENTCATCHER_H
#define OD_GE_ODGESWLNEVENTCATCHER_H

class OdGeSwLnActiveList;
class OdGeSwLnEvent;

// Called once per event, in sweep order, before the event changes anything:
// point is the event's (x, y) in the sweep frame, active the segments the
// sweep line cuts in the slab that ends at the event, from bottom (begin) to
// top; event names the segments that start, end or cross there. The catcher
// must not resize the segment array while the sweep runs.
class OdGeSwLnEventCatcher
{
public:
  virtual void catchEvent(const double* point, const OdGeSwLnActiveList& active,
                          const OdGeSwLnEvent& event) = 0;

protected:
  ~OdGeSwLnEventCatcher() = default;
};

#endif  // OD_GE_ODGESWLNEVENTCATCHER_H
