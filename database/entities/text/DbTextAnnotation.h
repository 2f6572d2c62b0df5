// The annotation-scale factors of single-line text: reported height and text box.
#ifndef OD_DBTEXTANNOTATION_H
#define OD_DBTEXTANNOTATION_H

class OdDbText;

// s0 / s1: the scale of the text's default annotation context data (1 when
// none) over that of its current one, when the current one is present, not
// the default one and its scale not 0 within 1e-10; else 1. The stored
// height belongs to the default scale.
double oddbTextAnnotationHeightFactor(const OdDbText* pText);
// The same factor for an annotative text, else 1.
double oddbTextAnnotationBoxFactor(const OdDbText* pText);

#endif  // OD_DBTEXTANNOTATION_H
