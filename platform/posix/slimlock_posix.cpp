#include "platform/slimlock.h"

#include <condition_variable>

struct SlimLock::Native
{
    std::mutex lock;
};

struct SlimLock::Condition::Native
{
    std::condition_variable condition;
};

SlimLock::SlimLock()
    : native(new Native)
{
}

SlimLock::~SlimLock() = default;

void SlimLock::lock()
{
    native->lock.lock();
}

void SlimLock::unlock()
{
    native->lock.unlock();
}

SlimLock::Condition::Condition()
    : native(new Native)
{
}

SlimLock::Condition::~Condition() = default;

void SlimLock::Condition::wait(std::unique_lock<SlimLock> &held)
{
    std::unique_lock<std::mutex> inner(held.mutex()->native->lock, std::adopt_lock);
    native->condition.wait(inner);
    inner.release();
}

void SlimLock::Condition::wakeOne()
{
    native->condition.notify_one();
}

void SlimLock::Condition::wakeAll()
{
    native->condition.notify_all();
}
