// The SISL routines the NURBS curve calls. sisl.h declares the public ones;
// the length and point approximation routines are declared by SISL's private header
// only, which also defines macros that would leak into our code, so they are
// declared here with their library signatures.
#ifndef OD_GE_NURBSISL_H
#define OD_GE_NURBSISL_H

#include <sisl.h>

#include "OdArray.h"

extern "C" {
// Length of a curve within a geometric tolerance.
void s1251(SISLCurve* curve, double epsge, double* length, int* stat);
// Approximation of a point sequence (points, parameters, count, dimension,
// parameter mode, derivatives, tolerances per coordinate, derivatives kept at the
// left and right end, tolerance share, iterations) by a spline.
void s1342(double ep[], double epar[], int im, int idim, int ipar, double etang[], double eeps[],
           int ilend, int irend, double afctol, int itmax, SISLCurve** rc, double emxerr[],
           int* jstat);
}

// Replaces the array's elements by count values from source.
template <class T, class A>
void odgeNurbAssign(OdArray<T, A>& array, const T* source, int count)
{
  array.clear();
  if (count <= 0 || !source)
    return;
  array.reserve(static_cast<typename OdArray<T, A>::size_type>(count));
  for (int i = 0; i < count; ++i)
    array.append(source[i]);
}

#endif  // OD_GE_NURBSISL_H
