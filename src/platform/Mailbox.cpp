/*
 * Swaps the waiting list out under the lock and runs it outside, so that work may itself post
 * without a deadlock.
 */
#include "platform/Mailbox.h"

#include "engine/core/Faults.h"

namespace sl {

void Mailbox::Add(std::unique_ptr<Work> work) {
    const std::lock_guard lock(mutex);
    waiting.push_back(std::move(work));
}

void Mailbox::Deliver() {
    {
        const std::lock_guard lock(mutex);
        due.swap(waiting);
    }
    for (const auto& work : due) Guarded(typeid(Mailbox), "Deliver", [&] { work->Run(); });
    due.clear();
}

}  // namespace sl
