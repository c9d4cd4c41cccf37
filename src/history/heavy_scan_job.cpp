/*
 * Runs ScanHeavyHistory on a worker thread and relays its progress and result to the job's own
 * thread by queued calls. Start launches at most one worker at a time. Cancel sets the flag and
 * joins, and every queued call checks that flag before it emits.
 */
#include "history/heavy_scan_job.h"

#include <memory>

namespace kt {

HeavyScanJob::HeavyScanJob(HeavyScanRequest request, QObject* parent) : QObject(parent), request_(std::move(request)) {}

HeavyScanJob::~HeavyScanJob() { Cancel(); }

void HeavyScanJob::Start() {
  if (worker_.joinable()) return;
  cancel_ = false;
  worker_ = std::thread([this] {
    std::optional<HeavyScanResult> result = ScanHeavyHistory(
        request_,
        [this](int shape) {
          QMetaObject::invokeMethod(
              this, [this, shape] { if (!cancel_) emit ShapeFilled(shape); }, Qt::QueuedConnection);
        },
        &cancel_);
    // Handed over on the job's own thread, after the worker is joined: nothing is shared meanwhile.
    auto handed = std::make_shared<std::optional<HeavyScanResult>>(std::move(result));
    QMetaObject::invokeMethod(
        this,
        [this, handed] {
          // After a Cancel has joined, the thread is no longer joinable, so a late result is
          // dropped rather than joined twice.
          if (cancel_ || !worker_.joinable()) return;
          worker_.join();
          result_ = std::move(*handed);
          emit Finished();
        },
        Qt::QueuedConnection);
  });
}

void HeavyScanJob::Cancel() {
  cancel_ = true;
  if (worker_.joinable()) worker_.join();
}

}  // namespace kt
