#pragma once
#include <QObject>
#include <atomic>
#include <optional>
#include <thread>

#include "history/heavy_scan.h"

namespace kt {

// ScanHeavyHistory on a worker thread, so that the window that waits for it stays responsive and
// can be closed. Its signals arrive on the thread the job lives in.
class HeavyScanJob : public QObject {
  Q_OBJECT
 public:
  explicit HeavyScanJob(HeavyScanRequest request, QObject* parent = nullptr);
  // Cancels a scan still running and waits for its thread.
  ~HeavyScanJob() override;

  void Start();
  // Stops the scan at its next file and waits for it: no cache is written from what it had read,
  // and neither signal follows.
  void Cancel();
  bool Running() const { return worker_.joinable(); }
  // The lists once Finished has been signalled.
  const std::optional<HeavyScanResult>& Result() const { return result_; }

 signals:
  void ShapeFilled(int shape);
  void Finished();

 private:
  HeavyScanRequest request_;
  std::atomic<bool> cancel_{false};
  std::optional<HeavyScanResult> result_;
  std::thread worker_;
};

}  // namespace kt
