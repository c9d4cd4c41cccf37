#pragma once
#include <climits>

class QLabel;
class QWidget;

namespace kt {

// Where a label's box may grow, in its parent's coordinates: from `left`, the first pixel column it
// may take, up to `right`, the first it may not.
struct FitLimit {
  int left = INT_MIN;
  int right = INT_MAX;
  bool operator==(const FitLimit&) const = default;
};

// A label stays whole in the font it is drawn with. A line wider than its designed box grows the
// box on the side its alignment leaves free (a right-aligned figure to the left, a centred caption
// both ways), up to the label's limit; where the limit leaves too little room the font is
// narrowed, down to a floor; a figure that does not fit even then shows the dash, until it fits
// again. A wrapped paragraph keeps its box and is narrowed until its lines fit it. A text that fits
// is shown in the designed box and font. Multi-line and rich texts, pictures and labels kept at
// their designed width are left alone.
void Fit(QLabel* label);
// The same, with the label held to `limit` from now on, until a layout places it anew.
void Fit(QLabel* label, FitLimit limit);

// A figure set in a cell built for it (its parent, a label without text): when the figure grows
// past the cell, the cell grows with it, to the right, away from the caption before it.
void SetInCell(QLabel* figure);

// For a label the design sizes smaller than its text on purpose: it keeps its box and clips.
void KeepDesignedWidth(QLabel* label);

// Every label of the window fitted now, and again, once, when its own text, font or box changes or
// it is shown. The layouts apply it after every display size; limits given before hold no more.
void KeepTextsWhole(QWidget* window);

// The width a label needs to show its whole text on one line in its font: the text, the frame,
// the margins and the indent.
int LabelTextRoom(const QLabel* label);

}  // namespace kt
