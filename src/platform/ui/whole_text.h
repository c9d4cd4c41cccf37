#pragma once

class QLabel;
class QWidget;

namespace kt {

// A label that shows a figure or a caption stays whole: it grows to its text in the font it is
// drawn with, keeping the side its alignment holds (a right-aligned figure grows left, a centred
// caption both ways). A text that fits leaves the box as designed. A wrapped paragraph keeps its
// box and is narrowed just enough for its lines to fit it; multi-line texts, pictures and labels
// kept at their designed width are left alone.
void FitToText(QLabel* label);

// Every label of the window fitted now and again whenever a text or a font changes or a part of
// the window is shown. Installed once per window; the layouts apply it after every display size.
void KeepTextsWhole(QWidget* window);

// For a figure whose box cannot grow (a column's line beside it): the font is narrowed just enough
// for the text to fit `width` pixels, and is back to its normal width when the text fits.
void NarrowToFit(QLabel* label, int width);

// For a label the design sizes smaller than its text on purpose: it keeps its box and clips.
void KeepDesignedWidth(QLabel* label);

}  // namespace kt
