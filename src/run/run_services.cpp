#include "run/run_services.h"

#include "run/shared_state.h"

namespace kt {

void NoRecordKeeping::FinishRun(SharedState& state, const RunText&, const RunResult&,
                                const std::function<void()>& resetToReady) {
  state.JuniIndex = 100;
  resetToReady();
}

}  // namespace kt
