// A process-wide single instance of a plain class, made on first access from any thread.
#pragma once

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

protected:
    SingletonBase() = default;
    ~SingletonBase() = default;
    SingletonBase(const SingletonBase&) = delete;
    SingletonBase& operator=(const SingletonBase&) = delete;

private:
    static T* CreateInstanceOfT() { return new T(); }  // never deleted: lives for the process
};
