#include "layouts/main_window_layout.h"

namespace kt {

namespace {

MainWindowLayout SizeFour(bool romajiUiGothic) {
  MainWindowLayout l;
  l.clientWidth = 9840;
  l.clientHeight = 5430;
  l.moji = {165, 270, 240, 2895, 180, 240, 50, romajiUiGothic ? 11 : 12};
  l.kana = {210, 300, 240, 945, 225, 225, 44, 11};
  l.kanaSpare = {5160, 5880, 210, 225};
  l.rowBars = {0, 300, 240, 945, 9270, 225, 1, 0};
  l.indicator = {150, 300, 0, 2580, 135, 150, 20, 0};
  l.lapTime = {0, 8850, 240, 2895, 735, 240, 1, 9};
  l.big = {330, 120, 0, 45, 330, 345, 15, 16};
  l.bigCurrentTop = 30;
  l.picture1 = {2280, 3990, 5220, 465};
  l.start = {"Start", {1650, 300, 1695, 405}, 12};
  l.cover = {8520, 2895, 1050, 1920};
  l.spareMoji = {5640, 5880, 180, 240};
  l.line1 = {TwipsLine{285, 900, 9550}, TwipsLine{285, 2400, 9550}};
  l.shape1 = {TwipsRect{270, 945, 45, 1440}, TwipsRect{9540, 945, 45, 1440}};
  l.shape2 = {TwipsRect{270, 915, 9315, 45}, TwipsRect{270, 2370, 9315, 45}};
  l.labels = {
      {"Label2", {7530, 375, 570, 240}, 12},
      {"Label3", {420, 315, 735, 360}, 16},
      {"Label4", {7500, 5160, 1965, 195}, 10},
      {"Label5", {0, 0, 10125, 45}, 0},
      {"Label6", {0, 5040, 10005, 45}, 0},
      {"Label7", {0, 390, 2850, 240}, 12},
      {"Label8", {4920, 2550, 2055, 255}, 10},
      {"Label9", {3960, 2550, 3135, 255}, 10},
      {"Label10", {8250, 2535, 420, 240}, 10},
      {"Label12", {7710, 2550, 555, 240}, 10},
      {"Label13", {8760, 2550, 450, 240}, 10},
      {"lblMissNo", {9120, 2530, 390, 240}, 11},
      {"KeikaTime", {8280, 315, 1155, 360}, 16},
  };
  return l;
}

}  // namespace

MainWindowLayout MainWindowLayoutFor(int /*displaySize*/, bool romajiUiGothic) {
  return SizeFour(romajiUiGothic);
}

WarningBoxLayout WarningBoxLayoutFor(int /*displaySize*/, bool compact) {
  WarningBoxLayout l;
  l.messageLeft = 240;
  l.messageWidth = 4100;
  l.messageHeight = 195;
  l.messageFontPoints = 10;
  l.buttonFontPoints = 9;
  if (compact) {
    l.button = {4410, 0, 810, 330};
  } else {
    l.messageTop = 240;
    l.button = {0, 660, 1095, 375};
    l.boxWidth = 4395;
    l.boxHeightAboveFrame = 975;
  }
  return l;
}

PanelTravel PanelTravelFor(int displaySize) {
  switch (displaySize) {
    case 1: return {5415, 4500, 120};
    case 2: return {5130, 4200, 120};
    case 3: return {4560, 3735, 105};
    case 5: return {3705, 3075, 90};
    default: return {3990, 3270, 90};
  }
}

}  // namespace kt
