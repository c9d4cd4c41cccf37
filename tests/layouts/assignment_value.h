#pragma once
#include <vector>

#include "layouts/layout_table.h"

namespace kt {

// The value a layout list leaves on a control's property (the last assignment wins), or -1.
inline double Value(const std::vector<Assignment>& list, ControlId control, Prop prop) {
  double v = -1;
  for (const Assignment& a : list)
    if (a.control == control && a.prop == prop) v = a.value;
  return v;
}

}  // namespace kt
