#pragma once

#include <QObject>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>

#include "platform/Services.h"

namespace glyphwick {

// Runs a registry change on a thread of its own, one at a time, and hands its result back on
// the GUI thread through the event loop. Meanwhile the window stays responsive and the
// application shows the busy cursor.
class RegistryWorker {
  public:
    using Job = std::function<RegistryResult(const std::atomic<bool>& cancel)>;

    RegistryWorker() = default;
    // Cancels a job still running and waits for it; its result is never handed back.
    ~RegistryWorker();
    RegistryWorker(const RegistryWorker&) = delete;
    RegistryWorker& operator=(const RegistryWorker&) = delete;

    bool Busy() const { return busy_; }
    // While another job runs, done gets a failure at once.
    void Start(Job job, std::function<void(RegistryResult)> done);
    // Asks the running job to stop; its result still comes through done.
    void Cancel() { cancel_ = true; }

  private:
    void Finish(RegistryResult result, const std::function<void(RegistryResult)>& done);

    QObject receiver_;  // lives on the GUI thread; results are queued to it
    // A QThread rather than a bare thread: QProcess in it needs Qt's event dispatcher.
    std::unique_ptr<QThread> thread_;
    std::atomic<bool> cancel_{false};
    bool busy_ = false;
};

}  // namespace glyphwick
