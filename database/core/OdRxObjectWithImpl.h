// OdRxObjectWithImpl<X, XImpl>: a run-time object that is no database object and its record in one block.
#ifndef OD_ODRXOBJECTWITHIMPL_H
#define OD_ODRXOBJECTWITHIMPL_H

// What the pseudo-constructors of such classes create. X keeps its record as
// `XImpl* m_pImpl` and takes it in a constructor. The public part is built
// first and handed no record; the record, a member, is built next and handed
// to it then. Destruction clears the pointer first, so that X frees nothing,
// and lets the member go before the public part.
template <class X, class XImpl>
class OdRxObjectWithImpl : public X
{
 public:
  OdRxObjectWithImpl() : X(static_cast<XImpl*>(nullptr)) { this->m_pImpl = &m_implObject; }
  ~OdRxObjectWithImpl() override { this->m_pImpl = nullptr; }

  OdRxObjectWithImpl(const OdRxObjectWithImpl&) = delete;
  OdRxObjectWithImpl& operator=(const OdRxObjectWithImpl&) = delete;

 private:
  XImpl m_implObject;
};

#endif  // OD_ODRXOBJECTWITHIMPL_H
