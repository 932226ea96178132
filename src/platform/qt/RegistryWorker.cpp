/*
 * Runs one job at a time on a fresh QThread and queues its result back to receiver_'s thread.
 * Start() sets busy_ and the cursor, and Finish() undoes both before it calls done, so done may
 * start the next job. The job's thread shares only cancel_ with the others.
 */
#include "platform/qt/RegistryWorker.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <utility>

namespace glyphwick {

RegistryWorker::~RegistryWorker() {
    cancel_ = true;
    if (thread_ != nullptr) {
        thread_->wait();
    }
    // Finish() has not run for this job, so the cursor set by Start() is restored here.
    if (busy_) {
        QGuiApplication::restoreOverrideCursor();
    }
}

void RegistryWorker::Start(Job job, std::function<void(RegistryResult)> done) {
    if (busy_) {
        done({false, QCoreApplication::translate(
                         "RegistryWorker", "an earlier change to the registry is still running")});
        return;
    }
    busy_ = true;
    cancel_ = false;
    QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    thread_.reset(QThread::create([this, job = std::move(job), done = std::move(done)]() mutable {
        RegistryResult result = job(cancel_);
        QMetaObject::invokeMethod(
            &receiver_,
            [this, result = std::move(result), done = std::move(done)] { Finish(result, done); },
            Qt::QueuedConnection);
    }));
    thread_->start();
}

void RegistryWorker::Finish(RegistryResult result,
                            const std::function<void(RegistryResult)>& done) {
    // The result is queued before the thread has quite ended, and the next Start() destroys this
    // QThread, which must not happen while it runs.
    thread_->wait();
    busy_ = false;
    QGuiApplication::restoreOverrideCursor();
    done(std::move(result));
}

}  // namespace glyphwick
