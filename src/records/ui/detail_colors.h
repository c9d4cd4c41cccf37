#pragma once
#include <cstdint>

// Colour numbers of the record-detail window (0x00BBGGRR; from 0x80000000 on, system colours).
namespace kt::detail_colors {

constexpr uint32_t kWindowBack = 0x80000005;
constexpr uint32_t kButtonFace = 0x8000000F;
constexpr uint32_t kButtonText = 0x80000012;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kMaroon = 0x000080;
constexpr uint32_t kNavy = 0x800000;
constexpr uint32_t kBlue = 0xFF0000;
constexpr uint32_t kGrey = 0x808080;
constexpr uint32_t kSilver = 0xC0C0C0;
constexpr uint32_t kLightGrey = 0xE0E0E0;     // a gap letter, the meter's value boxes
constexpr uint32_t kFastWordColor = 0xFEE3C7;  // light blue
constexpr uint32_t kSlowWordColor = 0xF0D8FE;  // light pink
constexpr uint32_t kHoverColor = 0xC0FFFF;     // light yellow
constexpr uint32_t kCursorMissColor = 0xC0C0FF;
constexpr uint32_t kCursorColor = 0xFFC0C0;
constexpr uint32_t kFirstHalfPace = 0xFF8080;
constexpr uint32_t kSecondHalfPace = 0xFF00FF;

}  // namespace kt::detail_colors
