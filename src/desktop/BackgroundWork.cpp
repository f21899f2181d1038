#include "desktop/BackgroundWork.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

namespace kormela {

BackgroundWork::Ticket BackgroundWork::begin()
{
    forgetFinished();
    auto deadline = std::make_shared<const Deadline>(std::chrono::steady_clock::now() + patience_);
    deadlines_.emplace_back(deadline);
    return deadline;
}

void BackgroundWork::settle()
{
    forgetFinished();
    if (deadlines_.empty())
        return;

    QTimer wakeUp;
    do {
        wakeUp.start(patienceLeft());
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Only a running QEventLoop does this by itself.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (patienceLeft() > 0ms);
}

Milliseconds BackgroundWork::patienceLeft()
{
    forgetFinished();
    if (deadlines_.empty())
        return 0ms;
    return std::max(0ms, std::chrono::ceil<Milliseconds>(*deadlines_.back().lock() - std::chrono::steady_clock::now()));
}

void BackgroundWork::forgetFinished()
{
    std::erase_if(deadlines_, [](const auto& deadline) { return deadline.expired(); });
}

} // namespace kormela
