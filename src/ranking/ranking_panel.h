#pragma once
#include <QString>
#include <array>
#include <optional>

#include "ranking/ranking_data.h"

namespace kt {

enum class ValueColor : unsigned char { ButtonText, Blue, Red };

// One block of the position panel: overall (0) or a mode (1..4).
struct PanelBlock {
  QString value;
  ValueColor color = ValueColor::ButtonText;
  QString level;
  QString rank;
};

inline constexpr int kPanelBlockCount = 5;
// A block left out is one whose row the table lacks: the panel keeps what it showed.
using PanelBlocks = std::array<std::optional<PanelBlock>, kPanelBlockCount>;

ValueColor PointsColor(double points);
ValueColor TimeColor(double seconds);

// The user's current or attainable position, times or deviation scores in the mode blocks.
PanelBlocks UserPosition(const RankingData& data, RowKind kind, bool deviation);

// The participant of an overall row, found in each mode table by name; the user's own rows never
// answer to a name.
PanelBlocks ParticipantPosition(const RankingData& data, int overallRow, bool deviation);

// The first participant row of a table with the name, 0 when none.
int FindParticipant(const RankingTable& table, const QString& name);

// The one-line standing written to the memo: 21 characters overall and 19 per mode.
QString BuildSummary(const RankingData& data, RowKind kind);

}  // namespace kt
