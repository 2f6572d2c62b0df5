// OdMTextLine: one laid-out line of multi-line text and its line spacing.
#ifndef OD_ODMTEXTLINE_H
#define OD_ODMTEXTLINE_H

class OdMTextLine
{
 public:
  double m_textHeight = 0.0;  // largest text height of the line's fragments
  double m_tallestHeight = 0.0;  // height of the tallest fragment
  double m_tallestTextHeight = 0.0;  // text height of that fragment
  double m_stackedHeight = 0.0;  // largest stacked-fraction height
  double m_spacingHeight = 0.0;  // text height kept when at-least spacing applies

  // Height the line aligns on: for spacing style 1 (at least) the largest of
  // spacing, stacked and tallest heights, else the text height.
  double alignmentHeight(int spacingStyle) const;
  // Space below the line for a spacing factor.
  double spacingBelow(double factor) const;
};

#endif  // OD_ODMTEXTLINE_H
