#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Component;

// Where in the frame a suspended routine is looked at again.
enum class RoutinePhase { Update, EndOfFrame };

// What a suspended routine waits for. The scheduler polls `ready` in its phase each frame.
struct RoutineWait {
    RoutinePhase phase = RoutinePhase::Update;
    std::function<bool()> ready;
};

// Shared between a running routine and the handles that watch it.
struct RoutineState {
    uint64_t id = 0;
    bool done = false;
};

// Awaitables. Everything that can be `co_await`ed in a routine is listed here or has IsDone().
struct NextFrame {};
struct EndOfFrame {};
struct WaitSeconds {  // game time: scaled, stops while the time scale is 0
    double seconds;
};
struct WaitRealSeconds {  // real time: ignores the time scale
    double seconds;
};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

template <class T>
concept Completable = requires(const T& t) {
    { t.IsDone() } -> std::convertible_to<bool>;
};

class Routine;
class RoutineHandle;

namespace routine_detail {
// Reads the clock of the running engine; kept out of line so this header needs no engine include.
uint64_t FrameCount();
double GameTime();
double RealTime();
// Starts a child routine under the same owner as the routine that awaits it.
RoutineHandle StartChild(Component* owner, Routine child);

struct WaitAwaiter {
    RoutineWait wait;
    RoutineWait* slot;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) { *slot = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace routine_detail

// A coroutine resumed by the frame loop.
// With GCC 12, keep awaited temporaries simple: a lambda capturing a shared_ptr inside a temporary
// awaitable (`co_await WaitUntil{[p] {...}}`) has crashed when the frame released it. Name such
// conditions and routines in a local before awaiting them. Create it by calling a function returning Routine, then
// hand it to Component::StartRoutine or co_await it from another routine.
class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr exception;
        Component* owner = nullptr;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        routine_detail::WaitAwaiter await_transform(NextFrame) {
            const uint64_t frame = routine_detail::FrameCount();
            return {{RoutinePhase::Update, [frame] { return routine_detail::FrameCount() > frame; }}, &wait};
        }
        routine_detail::WaitAwaiter await_transform(EndOfFrame) {
            return {{RoutinePhase::EndOfFrame, [] { return true; }}, &wait};
        }
        routine_detail::WaitAwaiter await_transform(WaitSeconds w) {
            const double until = routine_detail::GameTime() + w.seconds;
            return {{RoutinePhase::Update, [until] { return routine_detail::GameTime() >= until - 1e-9; }},
                    &wait};
        }
        routine_detail::WaitAwaiter await_transform(WaitRealSeconds w) {
            const double until = routine_detail::RealTime() + w.seconds;
            return {{RoutinePhase::Update, [until] { return routine_detail::RealTime() >= until - 1e-9; }},
                    &wait};
        }
        routine_detail::WaitAwaiter await_transform(WaitUntil w) {
            return {{RoutinePhase::Update, std::move(w.condition)}, &wait};
        }
        routine_detail::WaitAwaiter await_transform(WaitWhile w) {
            return {{RoutinePhase::Update, [c = std::move(w.condition)] { return !c(); }}, &wait};
        }
        routine_detail::WaitAwaiter await_transform(Routine&& child);
        template <Completable T>
        routine_detail::WaitAwaiter await_transform(T watched) {
            return {{RoutinePhase::Update, [watched = std::move(watched)] { return watched.IsDone(); }},
                    &wait};
        }
        template <Completable T>
        routine_detail::WaitAwaiter await_transform(const std::shared_ptr<T>& operation) {
            return {{RoutinePhase::Update, [operation] { return !operation || operation->IsDone(); }}, &wait};
        }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : m_Handle(std::exchange(o.m_Handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            m_Handle = std::exchange(o.m_Handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(m_Handle); }
    std::coroutine_handle<promise_type> Release() { return std::exchange(m_Handle, {}); }

  private:
    explicit Routine(std::coroutine_handle<promise_type> h) : m_Handle(h) {}
    void Reset() {
        if (m_Handle)
            m_Handle.destroy();
        m_Handle = {};
    }
    std::coroutine_handle<promise_type> m_Handle;
};

// Watches a started routine; it stays valid after the routine ends.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : m_State(std::move(state)) {}
    bool IsRunning() const { return m_State && !m_State->done; }
    uint64_t Id() const { return m_State ? m_State->id : 0; }
    bool IsDone() const { return !IsRunning(); }

  private:
    std::shared_ptr<RoutineState> m_State;
};

inline routine_detail::WaitAwaiter Routine::promise_type::await_transform(Routine&& child) {
    RoutineHandle handle = routine_detail::StartChild(owner, std::move(child));
    return {{RoutinePhase::Update, [handle] { return !handle.IsRunning(); }}, &wait};
}

}  // namespace engine
