// Decimal texts of numbers for the SVG and JavaScript writers.
//
// The two std::to_chars forms give exactly the characters std::to_chars gives
// for the same arguments (the correctly rounded decimal value, ties to even),
// independent of any locale, but compute the common case - a value of a
// drawing's size and a handful of decimals - with integer arithmetic, several
// times faster. Everything else is handed to std::to_chars itself.
#ifndef CX_WRITERNUMBERTEXT_H
#define CX_WRITERNUMBERTEXT_H

#include <charconv>

namespace writer_text
{
// std::to_chars(first, last, value, std::chars_format::fixed, decimals).
std::to_chars_result toCharsFixed(char* first, char* last, double value, int decimals);

// std::to_chars(first, last, value, std::chars_format::general, 6): the text of
// printf "%g" and of an output stream's default double format.
std::to_chars_result toCharsGeneral(char* first, char* last, double value);

// The coordinate text of the writers: fixed notation with `decimals` decimals,
// then ".00" (or else one trailing "0") and a bare "." cut. The end of the
// text, or null for NaN, infinities and texts that do not fit [first, last).
char* coordinateText(char* first, char* last, double value, int decimals);
}  // namespace writer_text

// A coordinate on its way into a TextSink: the value, the writer's decimals and
// the line printed (with the text "0" written) when the value has no text.
struct CoordinateText
{
  double Value;
  int Decimals;
  const char* Error;
};

#endif  // CX_WRITERNUMBERTEXT_H
