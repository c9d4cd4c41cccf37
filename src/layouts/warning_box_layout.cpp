/*
 * Builds, once, the frmKeikoku table of placement steps for the five display sizes; each per-size
 * list gives sizes 1 to 5, from the largest values down. The steps for the message Label1 and the
 * button Command1 are pushed in order, and some apply only in compact or only in normal mode, so
 * later steps restate fields set by earlier ones. The box's fixed size and the centring step come
 * only in normal mode.
 */
#include "layouts/warning_box_layout.h"

namespace kt {

namespace {

WindowLayout Build() {
  WindowLayout w;
  w.window = "frmKeikoku";
  w.sizes = {true, true, true, true, true};
  auto& s = w.steps;
  const FontSizes messageFont{{12, 12, 11, 10, 9}};
  const FontSizes buttonFont{{11, 11, 10, 9, 8}};
  s.push_back(PlaceStep{{"Label1"},
                        -1,
                        {{{330, kKeep, 5760, 270}, {315, kKeep, 5280, 255}, {270, kKeep, 4680, 225}, {240, kKeep, 4100, 195},
                          {225, kKeep, 3810, 180}}},
                        messageFont});
  s.push_back(PlaceStep{{"Command1"}, -1, {}, buttonFont});
  // In compact mode only the button's left, width and height change, and its top stays as
  // designed.
  s.push_back(PlaceStep{{"Command1"},
                        -1,
                        {{{5985, kKeep, 1035, 420}, {5610, kKeep, 1035, 420}, {4980, kKeep, 930, 375}, {4410, kKeep, 810, 330},
                          {4110, kKeep, 750, 300}}},
                        {},
                        InMode::Compact});
  // In normal mode Label1 gets a top of its own at each size, and its left and size stay as set
  // above.
  s.push_back(PlaceStep{{"Label1"},
                        -1,
                        {{{kKeep, 330}, {kKeep, 315}, {kKeep, 270}, {kKeep, 240}, {kKeep, 225}}},
                        {},
                        InMode::Normal});
  s.push_back(PlaceStep{{"Command1"},
                        -1,
                        {{{kKeep, 975, 1485, 510}, {kKeep, 855, 1410, 480}, {kKeep, 750, 1245, 435}, {kKeep, 660, 1095, 375},
                          {kKeep, 615, 1020, 345}}},
                        {},
                        InMode::Normal});
  s.push_back(WindowSizeStep{WindowSizeStep::Rule::Fixed,
                             {6390, 5430, 5025, 4395, 4080},
                             {1485, 1380, 1170, 975, 900},
                             InMode::Normal});
  // The largest size in normal mode raises both fonts.
  s.push_back(PlaceStep{{"Label1"}, -1, {}, {{14, 0, 0, 0, 0}}, InMode::Normal});
  s.push_back(PlaceStep{{"Command1"}, -1, {}, {{12, 0, 0, 0, 0}}, InMode::Normal});
  // Placed after the layout: the button centred across the box.
  s.push_back(PlaceStep{{"Command1"},
                        -1,
                        {{{0, kKeep, 1485}, {0, kKeep, 1410}, {0, kKeep, 1245}, {0, kKeep, 1095}, {0, kKeep, 1020}}},
                        {},
                        InMode::Normal,
                        true});
  return w;
}

}  // namespace

const WindowLayout& WarningBoxLayout() {
  // A function-local static: Build runs on the first call only, and every caller shares that one
  // table.
  static const WindowLayout layout = Build();
  return layout;
}

}  // namespace kt
