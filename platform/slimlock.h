#pragma once

#include <memory>
#include <mutex>

// A lock, and conditions to wait on under it, for threads that hand work to
// each other many times a second. On Windows they are the system's slim lock
// and condition variable, which wait in the process: the C++ library's mutex
// and condition variable wait on kernel events, under Wine each wait a round
// trip to its server, which cost the deployment's copying a quarter of its
// time. Used as std::mutex, with std::unique_lock and std::lock_guard.
class SlimLock
{
public:
    class Condition
    {
    public:
        Condition();
        ~Condition();
        Condition(const Condition &) = delete;
        Condition &operator=(const Condition &) = delete;

        // Unlocks held while it waits, and locks it again before it returns;
        // it may return without a wake, as any condition variable may.
        void wait(std::unique_lock<SlimLock> &held);
        void wakeOne();
        void wakeAll();

    private:
        struct Native;
        const std::unique_ptr<Native> native;
    };

    SlimLock();
    ~SlimLock();
    SlimLock(const SlimLock &) = delete;
    SlimLock &operator=(const SlimLock &) = delete;

    void lock();
    void unlock();

private:
    struct Native;
    const std::unique_ptr<Native> native;
};
