#include "platform/Mailbox.h"

#include <utility>

namespace sl {

void Mailbox::Post(std::function<void()> work) {
    const std::lock_guard lock(mutex);
    waiting.push_back(std::move(work));
}

void Mailbox::Deliver() {
    std::unique_lock lock(mutex);
    const auto due = std::exchange(waiting, {});
    lock.unlock();
    for (const auto& work : due) Guarded(typeid(Mailbox), "Deliver", work);
}

}  // namespace sl
