#include "platform/ui/message_box.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace kt {

QString ProgramTitle() { return QStringLiteral("ｶﾅﾄﾋﾞ"); }

namespace {

// A message of many lines (every file of a records folder copied as another user) would run off
// the screen with its OK button: its first lines are shown, and how many more there are.
QString ShownPart(const QString& text) {
  constexpr qsizetype kShownLines = 10;
  const QStringList lines = text.split(u'\n');
  if (lines.size() <= kShownLines) return text;
  return lines.first(kShownLines - 1).join(u'\n') +
         QStringLiteral("\nほか %1 件（Ctrl+C ですべてコピーできます）").arg(lines.size() - (kShownLines - 1));
}

class MessageBox final : public QMessageBox {
 public:
  MessageBox(QWidget* parent, const QString& text)
      : QMessageBox(QMessageBox::NoIcon, ProgramTitle(), ShownPart(text), QMessageBox::Ok, parent), whole_(text) {
    setTextFormat(Qt::PlainText);  // messages quote paths and names
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Copy)) {
      QGuiApplication::clipboard()->setText(whole_);
      return;
    }
    QMessageBox::keyPressEvent(event);
  }

 private:
  const QString whole_;
};

// Keys typed in a stream by someone who has not seen the box yet do nothing to it: it takes a key
// only once the keyboard has been quiet for a moment since it appeared.
class QuietKeysFirst final : public QObject {
 public:
  explicit QuietKeysFirst(QWidget* box) : box_(box) {
    quiet_.start();
    qApp->installEventFilter(this);
  }
  ~QuietKeysFirst() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget != box_ && !box_->isAncestorOf(widget)) return false;
    if (quiet_.elapsed() >= kQuietMs) return false;
    quiet_.restart();
    return true;
  }

 private:
  static constexpr qint64 kQuietMs = 500;
  QWidget* box_;
  QElapsedTimer quiet_;
};

// Something that holds a window's hand-off messages back, found among the window's children.
class HandOffHold final : public QObject {
 public:
  HandOffHold(QWidget* window, std::function<bool()> busy) : QObject(window), busy(std::move(busy)) {}
  const std::function<bool()> busy;
};

bool Held(const QWidget* window) {
  for (const QObject* child : window->children())
    if (const auto* hold = dynamic_cast<const HandOffHold*>(child); hold && hold->busy()) return true;
  return false;
}

using Owners = std::vector<QPointer<QWidget>>;

// The owners are free when none is busy and no other dialog is open over them: during a run, or
// while the windows at its end take the name and the keys, the message waits.
bool Free(const Owners& owners) {
  if (std::any_of(owners.begin(), owners.end(), [](const QPointer<QWidget>& w) { return w && Held(w); })) return false;
  const QWidget* modal = QApplication::activeModalWidget();
  return !modal || std::find(owners.begin(), owners.end(), modal) != owners.end();
}

void ShowFailureWhenFree(const Owners& owners, const QString& text, const std::function<void()>& afterFailure) {
  QWidget* owner = nullptr;
  for (const QPointer<QWidget>& w : owners)
    if (w) {
      owner = w;
      break;
    }
  if (!owners.empty() && !owner) return;
  if (!Free(owners)) {
    QTimer::singleShot(100, qApp, [=] { ShowFailureWhenFree(owners, text, afterFailure); });
    return;
  }
  MessageBox box(owner, text);
  box.setTextInteractionFlags(Qt::TextSelectableByMouse);
  const QuietKeysFirst quiet(&box);
  box.exec();
  if (afterFailure) afterFailure();
}

}  // namespace

void ShowMessage(QWidget* parent, const QString& text) {
  MessageBox box(parent, text);
  box.exec();
}

void OpenOrShowWhere(QWidget* parent, const QString& fileOrUrl, std::function<void()> afterFailure,
                     std::chrono::milliseconds failureLimit) {
  Owners owners;
  for (QWidget* w = parent; w; w = w->parentWidget()) owners.emplace_back(w);
  OpenWithShell(
      fileOrUrl, nullptr,
      [owners, fileOrUrl, afterFailure = std::move(afterFailure)](OpenOutcome outcome) {
        if (outcome != OpenOutcome::Opened)
          ShowFailureWhenFree(owners, CannotOpenMessage(fileOrUrl, outcome), afterFailure);
      },
      failureLimit);
}

void HoldHandOffMessagesWhile(QWidget* window, std::function<bool()> busy) { new HandOffHold(window, std::move(busy)); }

void ShowUnreadable(QWidget* window, const QString& message) {
  if (message.isEmpty()) return;
  ShowMessage(window->isVisible() || !window->parentWidget() ? window : window->parentWidget(), message);
}

}  // namespace kt
