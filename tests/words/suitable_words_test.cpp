// The lists are typed in classrooms and offices: none of the words chosen to fill them may be
// sexual or insulting.
#include "words/word_list_support.h"

namespace kt::list_test {
namespace {

TEST(WordLists, NoSexualOrInsultingFillers) {
  const std::set<QString> unsuitable = {
      u"ばか"_qs,       u"へたくそ"_qs, u"のろま"_qs,   u"いやらしい"_qs, u"キャバレー"_qs,   u"グラマー"_qs,
      u"セクシー"_qs,   u"ブラジャー"_qs, u"ホステス"_qs, u"ランジェリー"_qs, u"尻が軽い"_qs, u"英雄色を好む"_qs,
  };
  for (int mode = 0; mode < kWordModeCount; ++mode) {
    for (const WordListRow& row : Rows(mode))
      EXPECT_FALSE(unsuitable.contains(row.WordText)) << "mode " << mode << " " << row.Index << " " << Utf8(row.WordText);
  }
}

}  // namespace
}  // namespace kt::list_test
