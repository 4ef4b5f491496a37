#include "platform/slimlock.h"

#include <windows.h>

struct SlimLock::Native
{
    SRWLOCK lock = SRWLOCK_INIT;
};

struct SlimLock::Condition::Native
{
    CONDITION_VARIABLE condition = CONDITION_VARIABLE_INIT;
};

SlimLock::SlimLock()
    : native(new Native)
{
}

SlimLock::~SlimLock() = default;

void SlimLock::lock()
{
    AcquireSRWLockExclusive(&native->lock);
}

void SlimLock::unlock()
{
    ReleaseSRWLockExclusive(&native->lock);
}

SlimLock::Condition::Condition()
    : native(new Native)
{
}

SlimLock::Condition::~Condition() = default;

void SlimLock::Condition::wait(std::unique_lock<SlimLock> &held)
{
    SleepConditionVariableSRW(&native->condition, &held.mutex()->native->lock, INFINITE, 0);
}

void SlimLock::Condition::wakeOne()
{
    WakeConditionVariable(&native->condition);
}

void SlimLock::Condition::wakeAll()
{
    WakeAllConditionVariable(&native->condition);
}
