#pragma once
#include <QDialog>
#include <functional>
#include <memory>

#include "ranking/entry_data.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace kt {

struct SharedState;

// What the record-entry form needs of the world around it; tests put fakes in.
struct FormSoufuHooks {
  std::function<void()> closeKeyGuide;              // unloads the key guide when it is shown
  std::function<bool(const QString& url)> openUrl;  // the mail link and the entry page; null: the desktop
  std::function<void(QWidget* mainWindow)> showCopyNotice;  // null: frmCopyOK, modal
};

// 名前と記録のエントリー: the user's best times in the four modes with the points, the overall level
// and the check number; sending puts the entry text on the clipboard and opens the mailer, or shows
// the copy notice when the mail is started by hand.
class FormSoufu : public QDialog {
  Q_OBJECT

 public:
  // Reads the four time logs; the width is the main window's, the rest follows the display size.
  FormSoufu(SharedState& state, QWidget* mainWindow, FormSoufuHooks hooks = {});

  const EntryData& data() const { return data_; }

  // The mail link's click: checks, stores the choices, closes the form and sends.
  void Send();
  // The entry page link's click.
  void OpenEntryPage();

  QLabel* Label1 = nullptr;  // the mail link
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;  // the entry page link
  QLabel* Label9 = nullptr;
  QLabel* Label10 = nullptr;
  QLabel* Label11[2] = {};
  QLabel* Label12 = nullptr;
  QLabel* Label13 = nullptr;
  QLineEdit* Text2 = nullptr;       // the handle name
  QPlainTextEdit* Text1 = nullptr;  // the preview
  QGroupBox* Frame1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  QGroupBox* Frame3 = nullptr;
  QRadioButton* Option1[2] = {};  // mailer started by the program, by hand
  QRadioButton* Option2[2] = {};  // 新規, 更新
  QPushButton* Command1 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void ChooseMailer(int k);
  void ChooseKind(int k);
  void SetLinkColor(QLabel* link, uint32_t bgr);
  // The mail link or the entry page; a failure is said to `messageParent`, then `afterFailure` runs.
  void Open(const QString& url, QWidget* messageParent, std::function<void()> afterFailure = {});

  SharedState& state_;
  QWidget* mainWindow_;
  FormSoufuHooks hooks_;
  EntryData data_;
};

// The menu's loader: the form sized and placed below the main window's menu bar, its frame top
// `frameTop` (screen pixels), not yet shown.
std::unique_ptr<QDialog> LoadFormSoufu(QWidget* mainWindow, SharedState& state, int frameTop, FormSoufuHooks hooks);

}  // namespace kt
