/*
 * Defines the main window's whole menu structure as one constant array of MenuRow records: the
 * menu bar, then the mnuTimea popup, then the mnuEscape popup. Each row names its parent, and
 * parents precede their children, so code that builds menus in table order finds every parent
 * already made. Rows spell out only the fields they need; trailing fields take MenuRow's defaults
 * of arg 0, no before step, Own placement and no copy source. MainMenuTable hands out the array
 * for building, and FindMenuRow looks up a single row by object name.
 */
#include "run/menu_table.h"

#include <cstring>

namespace kt {

namespace {

using enum MenuKind;
using enum MenuBefore;
using enum MenuPlacement;

// Checkable rows start unchecked: kCheckable sets bit 4 only, whereas kChecked adds bit 8. Only
// mnuConti uses kChecked, so of the EndAfterNext pair, mnuConti (arg 0) starts ticked and mnuOnce
// (arg 1) does not. Rows sharing a command form a group whose args are the values chosen: Mode 0
// to 3, DisplaySize 1 to 5, Countdown 0 to 3. In the two-item option groups the first row passes
// 0, except the SaveInterrupted pair, where the first row passes 1. mnuFontA_1 and mnuFontA_2
// start checkable and disabled.
constexpr uint8_t kCheck = kCheckable;
// In this table kKeep appears only on window items of the popup's mnuShousaiP branch, and never
// with another flag, so those rows start visible, enabled and not checkable. Five of them,
// mnuTopLP and the four FormD copies, name a bar row in copyOf and follow its enabled state.
// mnuSougouP and mnuRenJissekiP name none, and mnuTop99P follows mnuTop99 without kKeep. Each
// popup copy repeats its bar row's command, arg, before step and placement, so both paths open the
// same window the same way.
constexpr uint8_t kKeep = kKeepOnScreen;
// kCompact rows start hidden like any kHidden row: mnucc, mnubb, mnudd, mnuee, mnuShousaiP, mnuhh
// and mnuSizeP. mnuTimeb, mnuaa and mnuNormal start shown. Children of the kCompact rows carry no
// hidden flag, so they appear with their parent. Popup copies write the key name into the caption
// and leave shortcut empty, so they register no key sequence; in compact mode
// ReadyKeyInCompactMode maps those keys by name instead, for example Ctrl+F3 to mode 2 or F6 to
// mnuSougouP. The popup size items call DisplaySizeP rather than the bar's DisplaySize.
constexpr uint8_t kCompact = kHidden;  // popup items shown only in compact mode

// clang-format off
constexpr MenuRow kRows[] = {
  // name               parent          caption                                   shortcut     start      kind       command              arg  before           placement
  {"mnuFile",          "",             u"ファイル(&F)",                           "",          kShown,    Menu,      ""},
  {"mnuYarinaoshi",    "mnuFile",      u"やり直し     Esc",                       "",          kShown,    Item,      "Yarinaoshi"},
  {"mnuKugiriC",       "mnuFile",      u"-",                                      "",          kShown,    Separator, ""},
  {"mnuEnd",           "mnuFile",      u"終了(&X)",                               "",          kShown,    Item,      "End"},

  {"mnuTrial",         "",             u"練習モード(&T)",                         "",          kShown,    Menu,      ""},
  {"mnuKiso1500",      "mnuTrial",     u"基本常用語(&1)",                         "Ctrl+F1",   kCheck,    Item,      "Mode",              0},
  {"mnuKakuchouA",     "mnuTrial",     u"カタカナ語(&2)",                         "Ctrl+F2",   kCheck,    Item,      "Mode",              1},
  {"mnuKakuchouH",     "mnuTrial",     u"漢　字(&3)",                             "Ctrl+F3",   kCheck,    Item,      "Mode",              2},
  {"mnuKakuchouO",     "mnuTrial",     u"慣用句・ことわざ(&4)",                   "Ctrl+F4",   kCheck,    Item,      "Mode",              3},
  {"mnuKugiri1",       "mnuTrial",     u"-",                                      "",          kShown,    Separator, ""},
  {"mnuRenshuu",       "mnuTrial",     u"苦手語句練習(&N)...",                    "Ctrl+N",    kShown,    Window,    "frmNigate",         0,   ResetIfRunning,  AtMain},

  // The target tree is filled in by the targets' own code.
  {"mnuMokuhyou",      "",             u"目標設定(&M)",                           "",          kShown,    Menu,      ""},

  {"mnuShousai",       "",             u"結果表示(&K)",                           "",          kShown,    Menu,      ""},
  {"mnuTopL",          "mnuShousai",   u"トップ15(&T)...",                        "F5",        kShown,    Window,    "FormT",             0,   TopListFromMenu, AtMain},
  {"mnuTop99",         "mnuShousai",   u"トップ99(&Q)",                           "Ctrl+F5",   kShown,    Item,      "WriteTop99Report"},
  {"mnuRom",           "mnuShousai",   u"カナ別成績(&K)",                         "",          kShown,    Window,    "frmRomeBetu",       0,   None,            AtMain},
  {"mnugugiri101",     "mnuShousai",   u"-",                                      "",          kShown,    Separator, ""},
  {"mnuKako10",        "mnuShousai",   u"前回の記録詳細(&S)",                     "Ctrl+S",    kShown,    Window,    "FormD",             0,   DetailKind,      AtMain},
  {"mnuBest",          "mnuShousai",   u"最高記録詳細(&B)",                       "Ctrl+B",    kShown,    Window,    "FormD",             1,   DetailKind,      AtMain},
  {"mnuFewMiss",       "mnuShousai",   u"１-４ミス最高記録詳細(&F)",              "Ctrl+F",    kShown,    Window,    "FormD",             11,  DetailKind,      AtMain},
  {"mnuNoMiss",        "mnuShousai",   u"ノーミス最高記録詳細(&O)",               "Ctrl+O",    kShown,    Window,    "FormD",             10,  DetailKind,      AtMain},
  {"mnuKugiri",        "mnuShousai",   u"-",                                      "",          kShown,    Separator, ""},
  {"mnuSougou",        "mnuShousai",   u"総合成績(&G)",                           "F6",        kShown,    Window,    "frmSougou",         0,   None,            Own},
  {"mnuRenJisseki",    "mnuShousai",   u"練習実績(&R)",                           "F7",        kShown,    Window,    "frmRireki",         0,   None,            AtMain},
  {"mnuZenrireki",     "mnuShousai",   u"日別練習履歴(&D)",                       "Ctrl+F7",   kShown,    Window,    "frmAllRireki",      0,   None,            CentreOnMain},
  {"mnuKidou",         "mnuShousai",   u"月別起動履歴(&M)",                       "Shift+F7",  kShown,    Window,    "frmKidou",          0,   None,            CentreOnMain},
  {"mnuz",             "mnuShousai",   u"-",                                      "",          kHidden,   Separator, ""},
  {"mnuZenkoku",       "mnuShousai",   u"全国ランキング(&Z)",                     "Ctrl+Z",    kHidden,   Window,    "frmWebrkg",         0,   None,            CentreOnMain},

  {"mnuOption",        "",             u"オプション(&O)",                         "",          kShown,    Menu,      ""},
  {"mnuGuid",          "mnuOption",    u"キーのガイドを表示(&G)",                 "",          kShown,    Item,      "ToggleKeyGuide"},
  {"mnuSepa96",        "mnuOption",    u"-",                                      "",          kShown,    Separator, ""},
  {"mnuSize",          "mnuOption",    u"文字・画面サイズ設定(&S)",               "",          kShown,    Menu,      ""},
  {"mnuPoint_1",       "mnuSize",      u"最大(&G)",                               "",          kCheck,    Item,      "DisplaySize",       1},
  {"mnuPoint_2",       "mnuSize",      u"大(&L)",                                 "",          kCheck,    Item,      "DisplaySize",       2},
  {"mnuPoint_3",       "mnuSize",      u"中(&M)",                                 "",          kCheck,    Item,      "DisplaySize",       3},
  {"mnuPoint_4",       "mnuSize",      u"小(&S)",                                 "",          kCheck,    Item,      "DisplaySize",       4},
  {"mnuPoint_5",       "mnuSize",      u"最小(&A)",                               "",          kCheck,    Item,      "DisplaySize",       5},
  {"mnuFont",          "mnuOption",    u"フォント設定(&F)",                       "",          kShown,    Menu,      ""},
  {"mnuFontA_0",       "mnuFont",      u"ゴシック(&G)",                           "",          kCheck,    Item,      "Font",              0},
  {"mnuFontA_1",       "mnuFont",      u"明朝(&M)",                               "",          kCheck | kDisabled, Item, "Font",           1},
  {"mnuFontA_2",       "mnuFont",      u"UI Gothic(&U)",                          "",          kCheck | kDisabled, Item, "Font",           2},
  {"mnuBigMoji",       "mnuOption",    u"流れる文字設定(&B)",                     "",          kShown,    Menu,      ""},
  {"mnuBigY",          "mnuBigMoji",   u"流れる文字を表示する(&Y)",               "",          kCheck,    Item,      "FlowingCharsOff",   0},
  {"mnuBigN",          "mnuBigMoji",   u"流れる文字を表示しない(&N)",             "",          kCheck,    Item,      "FlowingCharsOff",   1},
  {"mnuCountDown",     "mnuOption",    u"カウントダウン設定(&C)",                 "",          kShown,    Menu,      ""},
  {"mnu3",             "mnuCountDown", u"３秒後にスタート(&3)",                   "",          kCheck,    Item,      "Countdown",         0},
  {"mnu2",             "mnuCountDown", u"２秒後にスタート(&2)",                   "",          kCheck,    Item,      "Countdown",         1},
  {"mnu1",             "mnuCountDown", u"１秒後にスタート(&1)",                   "",          kCheck,    Item,      "Countdown",         2},
  {"mnu0",             "mnuCountDown", u"すぐにスタート(&0)",                     "",          kCheck,    Item,      "Countdown",         3},
  {"mnuKekkaSettei",   "mnuOption",    u"結果表示設定(&K)",                       "",          kShown,    Menu,      ""},
  {"mnuHyoujiAri",     "mnuKekkaSettei", u"一回ごとに詳細を表示する(&Y)",         "",          kCheck,    Item,      "NoDetailAfterRun",  0},
  {"mnuHyoujiNshi",    "mnuKekkaSettei", u"一回ごとに詳細を表示しない(&N)",       "",          kCheck,    Item,      "NoDetailAfterRun",  1},
  {"mnuGuideSettei",   "mnuOption",    u"キーのガイド設定(&D)",                   "",          kShown,    Menu,      ""},
  {"mnuZenbuGuide",    "mnuGuideSettei", u"全文字ガイドする(&A)",                 "",          kCheck,    Item,      "GuideMissOnly",     0},
  {"mnuMissGuide",     "mnuGuideSettei", u"ミスした文字だけガイドする(&M)",       "",          kCheck,    Item,      "GuideMissOnly",     1},
  {"mnuMissOto",       "mnuOption",    u"ミスの音設定(&O)",                       "",          kShown,    Menu,      ""},
  {"mnuOtoY",          "mnuMissOto",   u"音を出す(&Y)",                           "",          kCheck,    Item,      "SoundOff",          0},
  {"mnuOtoN",          "mnuMissOto",   u"音を出さない(&N)",                       "",          kCheck,    Item,      "SoundOff",          1},
  {"mnuEsc",           "mnuOption",    u"Esc等履歴設定(&E)",                      "",          kShown,    Menu,      ""},
  {"mnuEscY",          "mnuEsc",       u"中断した記録も保存する(&Y)",             "",          kCheck,    Item,      "SaveInterrupted",   1},
  {"mnuEscN",          "mnuEsc",       u"中断した記録は保存しない(&N)",           "",          kCheck,    Item,      "SaveInterrupted",   0},
  {"mnuTP99",          "mnuOption",    u"TOP99保存設定(&T)",                      "",          kShown,    Menu,      ""},
  {"mnuUwagaki",       "mnuTP99",      u"常に上書き保存する(&U)",                 "",          kCheck,    Item,      "Top99PerDate",      0},
  {"mnuHiduke",        "mnuTP99",      u"日付単位で保存する(&H)",                 "",          kCheck,    Item,      "Top99PerDate",      1},
  {"mnuQQ",            "mnuOption",    u"-",                                      "",          kShown,    Separator, ""},
  {"mnuKeikaTime",     "mnuOption",    u"経過タイム等表示設定(&Q)...",            "",          kShown,    Window,    "frmKeikaTime"},
  {"mnuFontSettei",    "mnuOption",    u"ローマ字表示設定(&R)...",                "",          kShown,    Window,    "frmSetting",        0,   None,            AtMain},
  {"mnuIndicator",     "mnuOption",    u"目標インジケーター設定(&M)...",          "",          kShown,    Window,    "frmIndicator"},
  {"mnuNigateSettei",  "mnuOption",    u"苦手語句設定(&N)...",                    "",          kShown,    Window,    "frmNigaSettei"},
  {"mnuMissJougen",    "mnuOption",    u"ミス制限設定(&U)...",                    "",          kShown,    Window,    "frmMiss"},

  {"mnuSekai",         "",             u"ランキング(&W)",                         "",          kShown,    Menu,      ""},
  {"mnuWeb",           "mnuSekai",     u"ネットランキングに接続(&H)...",          "F8",        kShown,    Item,      "OpenRankingSite"},
  {"mnuMail",          "mnuSekai",     u"記録を送付してエントリーする(&E)...",    "F9",        kShown,    Window,    "FormSoufu"},

  {"mnuHelp",          "",             u"ヘルプ(&H)",                             "",          kShown,    Menu,      ""},
  {"mnuReadMe",        "mnuHelp",      u"ReadMe(&R)",                             "",          kShown,    Item,      "OpenReadMe"},

  // The main popup. The clock's and the mode switch's captions are set each time it opens.
  {"mnuTimea",         "",             u"",                                       "",          kHidden,   Menu,      ""},
  {"mnuTimeb",         "mnuTimea",     u"",                                       "",          kShown,    Menu,      ""},
  {"mnuConti",         "mnuTimeb",     u"練習続行(&C)",                           "",          kChecked,  Item,      "EndAfterNext",      0},
  {"mnuOnce",          "mnuTimeb",     u"あと１回で終了(&O)",                     "",          kCheck,    Item,      "EndAfterNext",      1},
  {"mnuKugiriZ",       "mnuTimeb",     u"-",                                      "",          kShown,    Separator, ""},
  {"mnuEndb",          "mnuTimeb",     u"終了(&X)",                               "",          kShown,    Item,      "End"},
  {"mnuaa",            "mnuTimea",     u"-",                                      "",          kShown,    Separator, ""},
  {"mnuNormal",        "mnuTimea",     u"",                                       "",          kShown,    Item,      "ToggleCompact"},
  // Chosen, it does nothing: the Esc key itself abandons the run.
  {"mnucc",            "mnuTimea",     u"やり直し                     Esc",       "",          kCompact,  Item,      "Nothing"},
  {"mnubb",            "mnuTimea",     u"-",                                      "",          kCompact,  Separator, ""},
  {"mnudd",            "mnuTimea",     u"練習モード(&T)",                         "",          kCompact,  Menu,      ""},
  {"mnuKiso1500P",     "mnudd",        u"基本常用語(&1)          Ctrl+F1",        "",          kCheck,    Item,      "Mode",              0},
  {"mnuKakuchouAP",    "mnudd",        u"カタカナ語(&2)             Ctrl+F2",     "",          kCheck,    Item,      "Mode",              1},
  {"mnuKakuchouHP",    "mnudd",        u"漢　字(&3)                 Ctrl+F3",     "",          kCheck,    Item,      "Mode",              2},
  {"mnuKakuchouOP",    "mnudd",        u"慣用句・ことわざ(&4)      Ctrl+F4",      "",          kCheck,    Item,      "Mode",              3},
  {"mnuee",            "mnuTimea",     u"目標設定(&M)",                           "",          kCompact,  Menu,      ""},
  {"mnuNashiP",        "mnuee",        u"なし(&N)",                               "",          kCheck,    Item,      "TargetP",           0},
  {"mnuJikoshinP",     "mnuee",        u"自己ベスト(&K)",                         "",          kCheck,    Item,      "TargetP",           1},
  {"mnuJikoshin05P",   "mnuee",        u"ベスト(-)0.5秒(&1)",                     "",          kCheck,    Item,      "TargetP",           2},
  {"mnuJikoshin10P",   "mnuee",        u"ベスト(-)1.0秒(&2)",                     "",          kCheck,    Item,      "TargetP",           3},
  {"mnuJikoshin20P",   "mnuee",        u"ベスト(-)2.0秒(&3)",                     "",          kCheck,    Item,      "TargetP",           4},
  {"mnuShousaiP",      "mnuTimea",     u"結果表示(&K)",                           "",          kCompact,  Menu,      ""},
  {"mnuTopLP",         "mnuShousaiP",  u"トップ15(&T)...                       F5", "",        kKeep,     Window,    "FormT",             0,   TopListFromMenu, AtMain,       "mnuTopL"},
  {"mnuTop99P",        "mnuShousaiP",  u"トップ99(&Q)                        Ctrl+F5", "",     kShown,    Item,      "WriteTop99Report",  0,   None,            Own,          "mnuTop99"},
  {"mnuff",            "mnuShousaiP",  u"-",                                      "",          kShown,    Separator, ""},
  {"mnuKako10P",       "mnuShousaiP",  u"前回の記録詳細(&S)             Ctrl+S",  "",          kKeep,     Window,    "FormD",             0,   DetailKind,      AtMain,       "mnuKako10"},
  {"mnuBestP",         "mnuShousaiP",  u"最高記録詳細(&B)               Ctrl+B",  "",          kKeep,     Window,    "FormD",             1,   DetailKind,      AtMain,       "mnuBest"},
  {"mnuFewMissP",      "mnuShousaiP",  u"１-４ミス最高記録詳細(&F)      Ctrl+F",  "",          kKeep,     Window,    "FormD",             11,  DetailKind,      AtMain,       "mnuFewMiss"},
  {"mnuNoMissP",       "mnuShousaiP",  u"ノーミス最高記録詳細(&O)       Ctrl+O",  "",          kKeep,     Window,    "FormD",             10,  DetailKind,      AtMain,       "mnuNoMiss"},
  {"mnugg",            "mnuShousaiP",  u"-",                                      "",          kShown,    Separator, ""},
  {"mnuSougouP",       "mnuShousaiP",  u"総合成績(&G)                      F6",   "",          kKeep,     Window,    "frmSougou",         0,   None,            Own},
  {"mnuRenJissekiP",   "mnuShousaiP",  u"練習実績(&R)                      F7",   "",          kKeep,     Window,    "frmRireki",         0,   None,            AtMain},
  {"mnuhh",            "mnuTimea",     u"-",                                      "",          kCompact,  Separator, ""},
  {"mnuSizeP",         "mnuTimea",     u"文字・画面サイズ設定(&S)",               "",          kCompact,  Menu,      ""},
  {"mnuPointP_1",      "mnuSizeP",     u"最大(&G)",                               "",          kCheck,    Item,      "DisplaySizeP",      1},
  {"mnuPointP_2",      "mnuSizeP",     u"大(&L)",                                 "",          kCheck,    Item,      "DisplaySizeP",      2},
  {"mnuPointP_3",      "mnuSizeP",     u"中(&M)",                                 "",          kCheck,    Item,      "DisplaySizeP",      3},
  {"mnuPointP_4",      "mnuSizeP",     u"小(&S)",                                 "",          kCheck,    Item,      "DisplaySizeP",      4},
  {"mnuPointP_5",      "mnuSizeP",     u"最小(&A)",                               "",          kCheck,    Item,      "DisplaySizeP",      5},

  // The redo popup, the only menu of a run in compact mode.
  {"mnuEscape",        "",             u"",                                       "",          kHidden,   Menu,      ""},
  {"mnuYarinaoshiP",   "mnuEscape",    u"やり直し     Esc",                       "",          kShown,    Item,      "Yarinaoshi"},
};
// clang-format on

}  // namespace

// Returns a span over the static array, valid for the whole program and covering every row. Nine
// rows have an empty parent: the seven bar menus of kTopMenus and the popup roots mnuTimea and
// mnuEscape. Both roots start hidden, as do mnuz and mnuZenkoku. Window rows with no trailing
// fields, such as mnuKeikaTime or mnuMissJougen, load their window with no before step and let it
// place itself. The four FormD rows share one window and differ only in the arg stored as
// DetailKind before loading.
std::span<const MenuRow> MainMenuTable() { return kRows; }

// Scans the rows in table order with a case-sensitive strcmp and returns the first whose name
// matches; name must be a null-terminated string. Array controls are found by their full name with
// the index, such as mnuPoint_3. A popup copy leads to its bar row through a second lookup:
// FindMenuRow("mnuTopLP") gives a row whose copyOf is "mnuTopL", and looking that up gives the
// bar's F5 item. Every item name that ReadyKeyInCompactMode returns is a row under mnuShousaiP and
// resolves here.
const MenuRow* FindMenuRow(const char* name) {
  // The pointer returned points into the static array, so it stays valid for the program's life
  // and is never freed.
  for (const MenuRow& row : kRows)
    if (std::strcmp(row.name, name) == 0) return &row;
  // Any name not in the table, such as the bare "mnuPoint", ends here with nullptr, which the
  // caller has to test before reading the row.
  return nullptr;
}

}  // namespace kt
