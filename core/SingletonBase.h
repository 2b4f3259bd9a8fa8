// A process-wide single instance of a plain class, made on first access from any thread.
#pragma once

#include <atomic>

// T derives from SingletonBase<T> and may keep its constructor private by befriending
// SingletonBase<T>. The instance lives until the process ends.
template <typename T>
class SingletonBase {
public:
    static T& Instance() {
        // Function-local statics are constructed exactly once, even under concurrent first calls.
        static T* const sInstance = CreateInstanceOfT();
        return *sInstance;
    }
    // The instance once it has been fully made, else null; never makes it.
    static T* IfMade() { return made_.load(std::memory_order_acquire); }

protected:
    SingletonBase() = default;
    ~SingletonBase() = default;
    SingletonBase(const SingletonBase&) = delete;
    SingletonBase& operator=(const SingletonBase&) = delete;

private:
    static T* CreateInstanceOfT() {  // never deleted: lives for the process
        T* instance = new T();
        made_.store(instance, std::memory_order_release);
        return instance;
    }

    static inline std::atomic<T*> made_{nullptr};
};
