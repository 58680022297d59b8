// The main of every test executable: GoogleTest's, with a time limit. A program still running when its
// limit comes says which test case it is in and ends itself, so that a hang can be read from the log;
// killed by ctest instead, it would leave nothing (its output is still in Wine's buffers).
//   VENEER_TEST_TIME_LIMIT=SECONDS   set by veneer_add_test a little below ctest's limit; unset: none
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;

constexpr int ExitTimeLimit = 124; // what timeout(1) answers

// Which test case runs, written by the listener and read by the watchdog.
struct CurrentTest {
    std::mutex Lock;
    std::condition_variable Finished;
    std::string Name;
    Clock::time_point Since = Clock::now();
    bool Done = false;
};

class CurrentTestListener : public testing::EmptyTestEventListener {
public:
    explicit CurrentTestListener(CurrentTest& current) : FCurrent(current) {}
    void OnTestStart(const testing::TestInfo& test) override {
        const std::lock_guard lock(FCurrent.Lock);
        FCurrent.Name = std::string(test.test_suite_name()) + "." + test.name();
        FCurrent.Since = Clock::now();
    }
    void OnTestEnd(const testing::TestInfo&) override {
        const std::lock_guard lock(FCurrent.Lock);
        FCurrent.Name.clear();
        FCurrent.Since = Clock::now();
    }

private:
    CurrentTest& FCurrent;
};

[[noreturn]] void EndNow() {
    std::fflush(stdout);
    std::fflush(stderr);
#ifdef _WIN32
    // Another thread may sit in a modal loop holding locks that ExitProcess's clean-up would wait for.
    TerminateProcess(GetCurrentProcess(), ExitTimeLimit);
#endif
    std::_Exit(ExitTimeLimit);
}

void Watch(CurrentTest& current, std::chrono::seconds limit) {
    const Clock::time_point start = Clock::now();
    std::unique_lock lock(current.Lock);
    if (current.Finished.wait_until(lock, start + limit, [&] { return current.Done; })) return;
    const auto seconds = [](Clock::duration d) {
        return static_cast<long>(std::chrono::duration_cast<std::chrono::seconds>(d).count());
    };
    const Clock::time_point now = Clock::now();
    if (current.Name.empty())
        std::fprintf(stderr, "\nTIME LIMIT: %ld s reached between test cases (the last ended %ld s ago)\n",
                     seconds(now - start), seconds(now - current.Since));
    else
        std::fprintf(stderr, "\nTIME LIMIT: %ld s reached in %s (running for %ld s)\n", seconds(now - start),
                     current.Name.c_str(), seconds(now - current.Since));
    EndNow();
}

std::chrono::seconds TimeLimitFromEnvironment() {
    const char* text = std::getenv("VENEER_TEST_TIME_LIMIT");
    const long seconds = text ? std::strtol(text, nullptr, 10) : 0;
    return std::chrono::seconds(seconds > 0 ? seconds : 0);
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    CurrentTest current;
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    auto* listener = new CurrentTestListener(current);
    listeners.Append(listener);
    std::thread watchdog;
    if (const std::chrono::seconds limit = TimeLimitFromEnvironment(); limit.count() > 0)
        watchdog = std::thread(Watch, std::ref(current), limit);
    const int result = RUN_ALL_TESTS();
    {
        const std::lock_guard lock(current.Lock);
        current.Done = true;
    }
    current.Finished.notify_all();
    if (watchdog.joinable()) watchdog.join();
    delete listeners.Release(listener);
    return result;
}
