// TextStyleRef<T>: the text style reference of a text implementation base.
#ifndef OD_TEXTSTYLEREF_H
#define OD_TEXTSTYLEREF_H

#include "OdDbObjectId.h"

// Adds the text style id after the members of T (the entity implementation
// for texts, attributes and multi-line texts); it owns nothing.
template <class T>
class TextStyleRef : public T
{
 public:
  OdDbObjectId m_textStyleId;
};

#endif  // OD_TEXTSTYLEREF_H
