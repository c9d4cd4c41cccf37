#pragma once
#include <cstdint>

// Colour numbers of the run's windows (0x00BBGGRR; from 0x80000000 on, system colours).
namespace kt::run_colors {

constexpr uint32_t kWindowBack = 0x80000005;
constexpr uint32_t kButtonFace = 0x8000000F;
constexpr uint32_t kButtonText = 0x80000012;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kDarkRed = 0x0000C0;
constexpr uint32_t kBlue = 0xFF0000;
constexpr uint32_t kYellow = 0x0FFFFF;
constexpr uint32_t kGrey = 0x808080;
constexpr uint32_t kDarkGrey = 0x404040;
constexpr uint32_t kTyped = kGrey;     // a typed romaji cell
constexpr uint32_t kDone = 0xC0C0C0;   // a completed display cell
constexpr uint32_t kPlaceName = 0xC00000;
constexpr uint32_t kNavy = 0x800000;     // the option dialogs' hints and fixed spellings

}  // namespace kt::run_colors
