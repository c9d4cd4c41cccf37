#pragma once
#include <QDateTime>

namespace kt {

// Where date and time stamps come from, so that tests can fix the day.
class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual QDateTime now() const = 0;
  // Seconds since midnight, as the session clock counts them.
  double secondsSinceMidnight() const;
};

class SystemClock final : public WallClock {
 public:
  QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class FixedClock final : public WallClock {
 public:
  explicit FixedClock(QDateTime at) : at_(std::move(at)) {}
  QDateTime now() const override { return at_; }
  void set(QDateTime at) { at_ = std::move(at); }
  void advanceSeconds(qint64 s) { at_ = at_.addSecs(s); }

 private:
  QDateTime at_;
};

}  // namespace kt
