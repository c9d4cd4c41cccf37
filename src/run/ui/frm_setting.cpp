/*
 * Builds the romaji display dialog from a table of kana groups. Each selectable group writes its
 * option index into a SharedState byte through a member pointer. Each fixed group shows one
 * spelling selected and leaves the others disabled. Choices go into the shared state the moment
 * they are clicked, and the constructor records the opening values so Cancel can write them back.
 * A separate pair of buttons switches every option caption between upper and lower case and stores
 * that case.
 */
#include "run/ui/frm_setting.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/shared_state.h"
#include "layouts/option_dialog_layouts.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "platform/ui/widget_colors.h"
#include "run/run_colors.h"
#include "run/ui/frm_main.h"

namespace kt {

namespace {
// Used only for the heading label's text.
constexpr uint32_t kHeadingBlue = 0xC00000;

}  // namespace

// One frame of the dialog: its options and the spelling it sets (none for a fixed group).
struct frmSetting::Group {
  // Object name of the group box, which Frame() looks up.
  const char* frame;
  const char16_t* caption;
  // Prefix of the radio buttons' object names, such as "OptJi_0", and the key of the group's entry
  // in options_, which ChooseSpelling uses to find its buttons.
  const char* options;
  // One caption per option; an option's index is the value stored in the spelling byte.
  std::vector<const char16_t*> captions;
  // The SharedState byte this group sets; null marks a fixed group, which is shown but never
  // stored.
  uint8_t SharedState::*spelling = nullptr;
  int fixedChoice = 0;  // a fixed group: the option that stands selected
};

// The selectable groups in the order the load selects them, then the fixed ones.
static const std::vector<frmSetting::Group>& Groups() {
  // The first seven entries must be the selectable ones, matching openingSpellings_'s size of 7.
  // The constructor and Cancel index this table by the same k and dereference spelling with no
  // null check.
  static const std::vector<frmSetting::Group> all = {
      {"Ji", u"ジ", "OptJi", {u"ZI", u"JI"}, &SharedState::SpellJi},
      {"Fu", u"フ", "OptFu", {u"HU", u"FU"}, &SharedState::SpellFu},
      {"Sha", u"シャ シュ シェ ショ", "OptSha", {u"SYA SYU SYE SYO", u"SHA SHU SHE SHO"}, &SharedState::SpellSha},
      {"Nn", u"ン", "OptN", {u"NN", u"XN"}, &SharedState::SpellNn},
      {"Frame2", u"カ ク コ", "OptKa", {u"KA KU KO", u"CA CU CO"}, &SharedState::SpellKa},
      {"Cha", u"チャ チュ チェ チョ", "OptCha", {u"TYA TYU TYE TYO", u"CHA CHU CHE CHO", u"CYA CYU CYE CYO"},
       &SharedState::SpellCha},
      {"Frame1", u"ウォ", "OptWho", {u"WHO", u"ULO", u"UXO"}, &SharedState::SpellWho},
      {"Shi", u"シ", "OptShi", {u"SI", u"SHI"}, nullptr, 0},
      {"Chi", u"チ", "OptChi", {u"TI", u"CHI"}, nullptr, 0},
      {"Tsu", u"ツ", "OptTsu", {u"TU", u"TSU"}, nullptr, 0},
      {"Wi", u"ウィ ウェ", "OptWi", {u"WHI WHE", u"WI  WE"}, nullptr, 1},
      {"Fwa", u"ファ フォ", "OptFa", {u"FWA FWO", u"FA  FO"}, nullptr, 1},
      {"Ja", u"ジャ ジュ ジェ ジョ", "OptJa", {u"ZYA ZYU ZYE ZYO", u"JA  JU  JE  JO", u"JYA JYU JYE JYO"}, nullptr, 1},
      {"Fi", u"フィ フェ", "OptFi", {u"FWI FWE", u"FI  FE", u"FYI FYE"}, nullptr, 1},
  };
  return all;
}

frmSetting::frmSetting(frmMain& main, SharedState& state)
    : OptionDialog(main, state, QStringLiteral("ローマ字表示設定")) {
  const QString gothic = kGothicFont.toString();
  for (const Group& g : Groups()) {
    auto* frame = new QGroupBox(QString::fromUtf16(g.caption), this);
    frame->setObjectName(QLatin1String(g.frame));
    frame->setFont(SpecFont(gothic, 12, true));
    // Only selectable groups get the dark red caption, the same colour as the label asking the
    // user to choose.
    if (g.spelling) SetTextColor(frame, run_colors::kDarkRed);
    frames_.push_back(frame);
    std::vector<QRadioButton*> options;
    for (size_t i = 0; i < g.captions.size(); ++i) {
      auto* option = new QRadioButton(QString::fromUtf16(g.captions[i]), frame);
      // Names such as "OptCha_2": the array prefix and the option's index.
      option->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(g.options)).arg(i));
      option->setFont(SpecFont(gothic, 11.25, true));
      SetTextColor(option, 0x000000);
      options.push_back(option);
    }
    if (!g.spelling) {
      // Shown for information: the fixed spelling in navy and underlined, the others disabled.
      for (size_t i = 0; i < options.size(); ++i) {
        options[i]->setEnabled(int(i) == g.fixedChoice);
        options[i]->setChecked(int(i) == g.fixedChoice);
        options[i]->setFocusPolicy(Qt::NoFocus);
      }
      SetTextColor(options[size_t(g.fixedChoice)], run_colors::kNavy);
      // The fixed option stays enabled so it reads normally, but it ignores the mouse, so it
      // cannot be pressed.
      options[size_t(g.fixedChoice)]->setAttribute(Qt::WA_TransparentForMouseEvents);
      Underline(options, g.fixedChoice);
    } else {
      for (size_t i = 0; i < options.size(); ++i)
        connect(options[i], &QRadioButton::clicked, this, [this, &g, i] { ChooseSpelling(g, int(i)); });
    }
    // Entries are pushed in table order, so options_[k] belongs to Groups()[k]; the load relies on
    // this.
    options_.push_back({QLatin1String(g.options), options});
  }
  Shape1 = new QFrame(this);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  Shape1->setFrameShape(QFrame::Box);
  Shape1->setLineWidth(2);
  // A group of their own: left to auto-exclusivity, the pair would share it with every option of
  // the frames below the window.
  auto* caseGroup = new QButtonGroup(this);
  for (int i = 0; i < 2; ++i) {
    Option1[size_t(i)] = new QRadioButton(i == 0 ? QStringLiteral("大文字") : QStringLiteral("小文字"), this);
    Option1[size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
    Option1[size_t(i)]->setFont(SpecFont(gothic, 9.75, true));
    // Ids 0 and 1 match ChooseCase's index and the stored case, 0 for upper and 1 for lower.
    caseGroup->addButton(Option1[size_t(i)], i);
    connect(Option1[size_t(i)], &QRadioButton::clicked, this, [this, i] { ChooseCase(i); });
  }
  QLabel* heading = AddLabel(this, QStringLiteral("Label2"),
                             QStringLiteral("下に掲げるカナ（28個）は、表示されるローマ字に係わりなく、いずれの入力も可能です。"));
  heading->setFont(SpecFont(gothic, 9, true));
  SetTextColor(heading, kHeadingBlue);
  QLabel* choose = AddLabel(this, QStringLiteral("Label1_0"),
                            QStringLiteral("「ジ」「フ」「ン」「シャシュシェショ」「カクコ」「チャチュチェチョ」「ウォ」については表示する文字を選択してください。"));
  SetTextColor(choose, run_colors::kDarkRed);
  QLabel* fixed = AddLabel(this, QStringLiteral("Label1_1"), QStringLiteral("その他のカナの表示は青色のローマ字に固定です。"));
  SetTextColor(fixed, run_colors::kNavy);
  QLabel* nn = AddLabel(this, QStringLiteral("Label3_1"),
                        QStringLiteral("「ン」に関しては、続く文字が 子音の N と Y の時および母音の時に NN (XN)、通常は N で表示されます。小さいカナは「ウォ」の「ォ」以外単独では打ちません。"));
  for (QLabel* l : {choose, nn}) l->setWordWrap(true);
  for (QPushButton* b : {Command1, Command2}) b->setFont(SpecFont(kPGothicFont.toString(), 9));
  // OK first in the tab order: it holds the focus when the window opens.
  setTabOrder(Command1, Command2);

  // Load: the main window's size, the layout of the display size, then the values.
  setFixedSize(main.size());
  ApplySizeLayout(RomajiDialogLayout());
  // ChooseCase writes the case back as 0 or 1, and openingCase_ is read after that. For example, a
  // stored 2 opens as lower case, becomes 1, and Cancel restores 1.
  ChooseCase(state_.RomajiCase() == 0 ? 0 : 1);
  openingCase_ = state_.RomajiCase();
  for (size_t k = 0; k < openingSpellings_.size(); ++k) {
    const Group& g = Groups()[k];
    // The byte is recorded before the range check, so Cancel restores even a value that has no
    // option.
    const uint8_t value = state_.*g.spelling;
    openingSpellings_[k] = value;
    // A hand-edited value with no option of its own stays as it is, with nothing selected.
    if (value < options_[k].second.size()) ChooseSpelling(g, value);
  }
  PreviewKeys();
  Command1->setFocus();
  // Set last: during the load, ChooseSpelling and ChooseCase leave the focus alone; after it,
  // every click sends the focus back to OK.
  loadFinished_ = true;
}

// A linear search by object name; it returns nullptr for an unknown name.
QGroupBox* frmSetting::Frame(const QString& name) const {
  for (QGroupBox* f : frames_)
    if (f->objectName() == name) return f;
  return nullptr;
}

const std::vector<QRadioButton*>& frmSetting::Options(const QString& array) const {
  // An unknown array name gets this static empty vector, so the returned reference stays valid.
  static const std::vector<QRadioButton*> none;
  for (const auto& [name, options] : options_)
    if (name == array) return options;
  return none;
}

// Underlines only the option at index; an index outside the list removes every underline.
void frmSetting::Underline(const std::vector<QRadioButton*>& options, int index) {
  for (size_t i = 0; i < options.size(); ++i) {
    QFont font = options[i]->font();
    font.setUnderline(int(i) == index);
    options[i]->setFont(font);
  }
}

// The index must be within the group's options, as both callers ensure. Checking the button
// unchecks its siblings through their shared group box.
void frmSetting::ChooseSpelling(const Group& group, int index) {
  state_.*group.spelling = uint8_t(index);
  const std::vector<QRadioButton*>& options = Options(QLatin1String(group.options));
  options[size_t(index)]->setChecked(true);
  Underline(options, index);
  if (loadFinished_) Command1->setFocus();
}

void frmSetting::ChooseCase(int index) {
  Option1[size_t(index)]->setChecked(true);
  Underline({Option1[0], Option1[1]}, index);
  ApplyRomajiCase();
  if (loadFinished_) Command1->setFocus();
}

// Rewrites every caption in the chosen case from its current text, fixed groups included, then
// stores 0 for upper and 1 for lower.
void frmSetting::ApplyRomajiCase() {
  const bool upper = Option1[0]->isChecked();
  for (auto& [name, options] : options_)
    for (QRadioButton* option : options) option->setText(upper ? option->text().toUpper() : option->text().toLower());
  state_.RomajiCase() = upper ? 0 : 1;
}

// Clicks changed the state directly, so the seven spellings and the case recorded at load are put
// back before reject.
void frmSetting::Cancel() {
  for (size_t k = 0; k < openingSpellings_.size(); ++k) state_.*Groups()[k].spelling = openingSpellings_[k];
  state_.RomajiCase() = openingCase_;
  reject();
}

// Does nothing unless the widget is a frmMain. The dialog, already sized to the main window, is
// moved to that window's frame corner, title bar included, and exec blocks until it closes.
void ShowRomajiSetupAtStart(QWidget* mainWindow, SharedState& state) {
  auto* main = qobject_cast<frmMain*>(mainWindow);
  if (!main) return;
  frmSetting dialog(*main, state);
  dialog.move(main->frameGeometry().topLeft());
  dialog.exec();
}

}  // namespace kt
